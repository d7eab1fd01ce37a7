/*
 * Routes stop requests of a script heap to the engine's hooks. A thread-local pointer names the
 * heap whose script the current thread runs. Scoped limit objects arm the memory rules and set
 * that pointer, and they restore both when they end.
 */
#include "platform/duktape/duktape_stop_check.h"

#include <cstring>

namespace {

// The engine's native stack check has no heap to ask, so the thread says
// which heap's script it runs.
thread_local t_script_heap_data* limited_heap = nullptr;

}  // namespace

t_script_heap_limits::t_script_heap_limits(t_script_heap_data& data, t_purpose purpose)
    : data_(data),
      outer_(limited_heap),
      outer_armed_(data.limits_armed),
      outer_growth_capped_(data.growth_capped),
      outer_growth_base_(data.growth_base),
      outer_cap_lifted_(data.cap_lifted)
{
    data_.limits_armed = true;
    // A report scope caps growth from the current size and lifts the overall cap, but it leaves
    // limited_heap unchanged, so the native checks behave as they did outside the scope.
    if (purpose == t_purpose::report) {
        data_.growth_capped = true;
        data_.growth_base = data_.bytes_in_use;
        data_.cap_lifted = true;
    } else {
        limited_heap = &data_;
    }
}

t_script_heap_limits::~t_script_heap_limits()
{
    data_.limits_armed = outer_armed_;
    data_.growth_capped = outer_growth_capped_;
    data_.growth_base = outer_growth_base_;
    data_.cap_lifted = outer_cap_lifted_;
    // Restores the pointer the constructor found, so nested scopes unwind in reverse order.
    limited_heap = outer_;
}

extern "C" int kw_duktape_stop_check(void* heap_udata)
{
    const auto* data = static_cast<const t_script_heap_data*>(heap_udata);
    return data != nullptr && data->stop_requested.load(std::memory_order_relaxed) ? 1 : 0;
}

extern "C" int kw_duktape_native_stop_check(void)
{
    const t_script_heap_data* data = limited_heap;
    return data != nullptr && data->stop_requested.load(std::memory_order_relaxed) ? 1 : 0;
}

extern "C" int kw_duktape_memcmp(const void* a, const void* b, std::size_t length)
{
    // Short comparisons always get the true answer; only long ones are cut short after a stop.
    if (length >= script_stop_comparison_length) {
        const t_script_heap_data* data = limited_heap;
        if (data != nullptr && data->stop_requested.load(std::memory_order_relaxed))
            return 1;
    }
    return std::memcmp(a, b, length);
}
