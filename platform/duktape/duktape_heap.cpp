#include "platform/duktape/duktape_heap.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool budget_allows(void* udata)
{
    auto* data = static_cast<t_script_heap_data*>(udata);
    if (!data->allocation_budget_armed)
        return true;
    if (data->allocations_left == 0)
        return false;
    --data->allocations_left;
    return true;
}

void* counting_alloc(void* udata, duk_size_t size)
{
    return budget_allows(udata) ? std::malloc(size) : nullptr;
}

void* counting_realloc(void* udata, void* ptr, duk_size_t size)
{
    // A shrinking or freeing call must never fail: the engine relies on it.
    if (size == 0 || ptr == nullptr) {
        if (size == 0) {
            std::free(ptr);
            return nullptr;
        }
        return budget_allows(udata) ? std::malloc(size) : nullptr;
    }
    return budget_allows(udata) ? std::realloc(ptr, size) : nullptr;
}

void counting_free(void* udata, void* ptr)
{
    (void)udata;
    std::free(ptr);
}

void fatal_relay(void* udata, const char* msg)
{
    script_fatal_handler(udata, msg);
}

}  // namespace

duk_context* create_script_heap(t_script_heap_data* data)
{
    if (data != nullptr && data->counting_allocator)
        return duk_create_heap(counting_alloc, counting_realloc, counting_free, data, fatal_relay);
    return duk_create_heap(nullptr, nullptr, nullptr, data, fatal_relay);
}

void destroy_script_heap(duk_context* heap)
{
    if (heap != nullptr)
        duk_destroy_heap(heap);
}

void script_fatal_handler(void* heap_udata, const char* msg)
{
    (void)heap_udata;
    const char* text = msg != nullptr ? msg : "(no message)";
    std::fprintf(stderr, "Script engine failure: %s\n", text);
    std::fflush(stderr);
    std::abort();
}
