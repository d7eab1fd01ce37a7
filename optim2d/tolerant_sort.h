#pragma once

#include <utility>
#include <vector>

// A stable merge sort for three-way comparators that need not be strict weak
// orders (tolerance comparisons, orders that call some pairs equal without
// being transitive). It never reads outside the range whatever the
// comparator answers, and the same input always gives the same output.
// compare(a, b) < 0 means a goes before b; an element only overtakes an
// earlier one when the comparator says so.
template <typename T, typename Compare>
void tolerant_sort(T* records, int count, Compare compare)
{
    if (count < 2)
        return;
    std::vector<T> buffer(static_cast<size_t>(count));
    T* from = records;
    T* to = buffer.data();
    for (int width = 1; width < count; width *= 2) {
        for (int left = 0; left < count; left += 2 * width) {
            const int middle = left + width < count ? left + width : count;
            const int right = left + 2 * width < count ? left + 2 * width : count;
            int i = left;
            int j = middle;
            int out = left;
            while (i < middle && j < right) {
                if (compare(from[j], from[i]) < 0)
                    to[out++] = std::move(from[j++]);
                else
                    to[out++] = std::move(from[i++]);
            }
            while (i < middle)
                to[out++] = std::move(from[i++]);
            while (j < right)
                to[out++] = std::move(from[j++]);
        }
        std::swap(from, to);
    }
    if (from != records) {
        for (int i = 0; i < count; ++i)
            records[i] = std::move(from[i]);
    }
}

template <typename T, typename Compare>
void tolerant_sort(std::vector<T>& records, Compare compare)
{
    tolerant_sort(records.data(), static_cast<int>(records.size()), compare);
}
