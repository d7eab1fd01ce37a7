/*
 * Sorts fixed-size records in place by repeated downward passes of neighbour swaps, exchanging the
 * bytes through swap_bytes.
 */
#include "core/base/bubble_sort.h"

bool bubble_sort(void* records, int count, size_t record_size, int (*compare)(const void*, const void*))
{
    // Invalid arguments and fewer than two records return false with nothing moved.
    if (!records || count < 2 || record_size == 0 || !compare)
        return false;
    unsigned char* base = static_cast<unsigned char*>(records);
    bool swapped_any = false;
    int lower = 0;
    for (;;) {
        int smallest_swapped = -1;
        for (int i = count - 2; i >= lower; --i) {
            unsigned char* a = base + static_cast<size_t>(i) * record_size;
            unsigned char* b = a + record_size;
            if (compare(a, b) < 0) {
                swap_bytes(a, b, record_size);
                smallest_swapped = i;
            }
        }
        if (smallest_swapped < 0)
            break;
        swapped_any = true;
        // No pair below the lowest swap was out of order in this pass, so the next pass stops
        // there.
        lower = smallest_swapped;
    }
    return swapped_any;
}

void swap_bytes(void* a, void* b, size_t n)
{
    unsigned char* x = static_cast<unsigned char*>(a);
    unsigned char* y = static_cast<unsigned char*>(b);
    size_t i = 0;
    do {
        const unsigned char held = x[i];
        x[i] = y[i];
        y[i] = held;
        ++i;
    } while (i < n);
}
