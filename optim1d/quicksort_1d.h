#pragma once

#include <utility>
#include <vector>

// The one in-place quicksort behind every order of the linear optimiser. Its
// exact procedure matters: records that compare equal on every key keep the
// order this partitioning leaves them in, and results must repeat run after
// run. compare(a, b) returns <0 when a sorts before b, >0 when after.
template <class T, class Compare>
void quicksort_1d(std::vector<T>& a, int first, int last, Compare compare)
{
    while (first < last) {
        const T pivot = a[(first + last) / 2];
        int i = first;
        int j = last;
        do {
            while (compare(a[i], pivot) < 0)
                ++i;
            while (compare(a[j], pivot) > 0)
                --j;
            if (i <= j) {
                std::swap(a[i], a[j]);
                ++i;
                --j;
            }
        } while (j >= i);
        // The two ranges are independent; recursing into the smaller one
        // keeps the stack shallow and leaves the result unchanged.
        if (j - first < last - i) {
            if (first < j)
                quicksort_1d(a, first, j, compare);
            first = i;
        } else {
            if (i < last)
                quicksort_1d(a, i, last, compare);
            last = j;
        }
    }
}

template <class T, class Compare>
void quicksort_1d(std::vector<T>& a, Compare compare)
{
    if (a.size() > 1)
        quicksort_1d(a, 0, static_cast<int>(a.size()) - 1, compare);
}

// Three-way comparison of two exactly comparable keys.
template <class K>
int compare_keys(const K& a, const K& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}
