#pragma once

#include <cstddef>

// A stable in-place sort of fixed-size records, moved byte for byte. Some
// comparators of the program are not strict weak orders, which std::sort
// must not be given; this sort only ever swaps neighbours the comparator
// calls out of order (a negative result), so equal records keep their order.
// Returns whether any swap happened.
bool bubble_sort(void* records, int count, size_t record_size, int (*compare)(const void*, const void*));

// Exchanges the first n bytes of two blocks, one byte at a time; the first
// byte is always exchanged, so both blocks must hold at least one.
void swap_bytes(void* a, void* b, size_t n);

template <typename T, typename Compare>
bool bubble_sort(T* records, int count, Compare compare)
{
    bool swapped_any = false;
    int lower = 0;
    while (count > 1) {
        int smallest_swapped = -1;
        for (int i = count - 2; i >= lower; --i) {
            if (compare(records[i], records[i + 1]) < 0) {
                T held = static_cast<T&&>(records[i]);
                records[i] = static_cast<T&&>(records[i + 1]);
                records[i + 1] = static_cast<T&&>(held);
                smallest_swapped = i;
            }
        }
        if (smallest_swapped < 0)
            break;
        swapped_any = true;
        lower = smallest_swapped;
    }
    return swapped_any;
}
