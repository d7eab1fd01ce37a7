/*
 * Implements the tableau matrix's storage for double and int entries: create sizes and zeroes it,
 * clear zeroes in place, release frees it, and dropping columns only narrows the visible width.
 */
#include "optim1d/matrix.h"

#include <algorithm>
#include <new>

template <typename T> bool t_matrix<T>::create(int new_rows, int new_columns)
{
    release();
    if (new_rows < 0 || new_columns < 0)
        return false;
    // Multiplied in long long so that, say, 65536 by 65536 cannot overflow int before the limit
    // check.
    const long long entries = static_cast<long long>(new_rows) * new_columns;
    if (entries > max_entries)
        return false;
    if (entries > 0) {
        try {
            data_.assign(static_cast<std::size_t>(entries), T{});
        } catch (const std::bad_alloc&) {
            data_.clear();
            return false;
        }
        // With zero entries the stride stays 0, yet rows and columns still record sizes such as 0
        // by 5.
        stride_ = new_columns;
    }
    rows = new_rows;
    columns = new_columns;
    return true;
}

template <typename T> void t_matrix<T>::clear()
{
    std::fill(data_.begin(), data_.end(), T{});
}

template <typename T> void t_matrix<T>::release()
{
    data_.clear();
    data_.shrink_to_fit();
    stride_ = 0;
    rows = 0;
    columns = 0;
}

template <typename T> void t_matrix<T>::drop_last_columns(int k)
{
    columns = std::max(0, columns - k);
}

template class t_matrix<double>;
template class t_matrix<int>;
