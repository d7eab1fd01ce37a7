#include "platform/duktape/duktape_stop_check.h"

extern "C" int kw_duktape_stop_check(void* heap_udata)
{
    const auto* data = static_cast<const t_script_heap_data*>(heap_udata);
    return data != nullptr && data->stop_requested.load(std::memory_order_relaxed) ? 1 : 0;
}
