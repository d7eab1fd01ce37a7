#include "platform/duktape/duktape_heap.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Each block carries its size in front, because the engine's free function
// is not told how much it frees. The header keeps the block's alignment.
struct alignas(std::max_align_t) t_block_header {
    std::size_t size;
};

t_script_heap_data& data_of(void* udata)
{
    return *static_cast<t_script_heap_data*>(udata);
}

// Whether the heap may grow by more bytes now.
bool may_grow(t_script_heap_data& data, std::size_t more)
{
    if (data.allocation_budget_armed) {
        if (data.allocations_left == 0)
            return false;
        --data.allocations_left;
    }
    if (!data.limits_armed)
        return true;
    if (!data.growth_capped && data.stop_requested.load(std::memory_order_relaxed)) {
        data.growth_capped = true;
        data.growth_base = data.bytes_in_use;
    }
    std::size_t limit = data.cap_lifted ? SIZE_MAX : script_heap_memory_cap;
    if (data.growth_capped)
        limit = std::min(limit, data.growth_base + script_heap_stop_allowance);
    return more <= limit && data.bytes_in_use <= limit - more;
}

void note_size(t_script_heap_data& data, std::size_t old_size, std::size_t new_size)
{
    data.bytes_in_use = data.bytes_in_use - old_size + new_size;
    data.peak_bytes = std::max(data.peak_bytes, data.bytes_in_use);
}

void* heap_alloc(void* udata, duk_size_t size)
{
    t_script_heap_data& data = data_of(udata);
    if (size > SIZE_MAX - sizeof(t_block_header) || !may_grow(data, size))
        return nullptr;
    auto* block = static_cast<t_block_header*>(std::malloc(sizeof(t_block_header) + size));
    if (block == nullptr)
        return nullptr;
    block->size = size;
    note_size(data, 0, size);
    return block + 1;
}

void heap_free(void* udata, void* ptr)
{
    if (ptr == nullptr)
        return;
    t_block_header* block = static_cast<t_block_header*>(ptr) - 1;
    note_size(data_of(udata), block->size, 0);
    std::free(block);
}

void* heap_realloc(void* udata, void* ptr, duk_size_t size)
{
    if (ptr == nullptr)
        return heap_alloc(udata, size);
    if (size == 0) {
        heap_free(udata, ptr);
        return nullptr;
    }
    t_script_heap_data& data = data_of(udata);
    t_block_header* block = static_cast<t_block_header*>(ptr) - 1;
    const std::size_t old_size = block->size;
    // A shrinking call never fails: the engine relies on it.
    if (size > old_size && (size > SIZE_MAX - sizeof(t_block_header) || !may_grow(data, size - old_size)))
        return nullptr;
    auto* moved = static_cast<t_block_header*>(std::realloc(block, sizeof(t_block_header) + size));
    if (moved == nullptr)
        return size <= old_size ? ptr : nullptr;
    moved->size = size;
    note_size(data, old_size, size);
    return moved + 1;
}

void fatal_relay(void* udata, const char* msg)
{
    script_fatal_handler(udata, msg);
}

}  // namespace

duk_context* create_script_heap(t_script_heap_data* data)
{
    if (data == nullptr)
        return duk_create_heap(nullptr, nullptr, nullptr, nullptr, fatal_relay);
    return duk_create_heap(heap_alloc, heap_realloc, heap_free, data, fatal_relay);
}

void destroy_script_heap(duk_context* heap)
{
    if (heap == nullptr)
        return;
    duk_memory_functions functions{};
    duk_get_memory_functions(heap, &functions);
    if (functions.alloc_func != heap_alloc) {
        duk_destroy_heap(heap);
        return;
    }
    // The engine calls every finalizer still pending before it frees the
    // heap, and a finalizer is script code: it could loop or take memory
    // without end on the thread that destroys the heap, after the run.
    // With the stop set and the script's own limits armed, a finalizer call
    // fails at once, or at its first check or allocation past the allowance.
    t_script_heap_data& data = data_of(functions.udata);
    data.stop_requested.store(true);
    const t_script_heap_limits limits(data);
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
