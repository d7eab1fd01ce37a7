#include "platform/duktape/duktape_stop_check.h"

namespace {

// The engine's native stack check has no heap to ask, so the thread says
// which heap's script it runs.
thread_local t_script_heap_data* limited_heap = nullptr;

}  // namespace

t_script_heap_limits::t_script_heap_limits(t_script_heap_data& data)
    : data_(data), outer_(limited_heap), outer_armed_(data.limits_armed)
{
    data_.limits_armed = true;
    limited_heap = &data_;
}

t_script_heap_limits::~t_script_heap_limits()
{
    data_.limits_armed = outer_armed_;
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
