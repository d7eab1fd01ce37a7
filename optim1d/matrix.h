#pragma once

#include <cstddef>
#include <vector>

// Dense row-major matrix of the simplex tableau. Storage is one block with a
// fixed row stride, so dropping trailing columns costs nothing and a pivot
// never allocates.
template <typename T> class t_matrix {
public:
    // Largest number of entries one matrix may hold. Beyond it the tableau
    // would take more memory (and pivot time) than any sensible cutting job
    // needs, so the solve is declined rather than attempted.
    static constexpr long long max_entries = 1LL << 22;

    // Sizes the matrix and sets every entry to 0, dropping earlier storage.
    // With a size of 0 no storage is kept. Returns false, leaving the
    // matrix empty, when the size is negative, beyond max_entries or cannot
    // be allocated.
    bool create(int rows, int columns);
    void clear();
    void release();
    // Forgets the last k columns; the row stride stays.
    void drop_last_columns(int k);

    T* operator[](int row) { return data_.data() + static_cast<std::size_t>(row) * stride_; }
    const T* operator[](int row) const { return data_.data() + static_cast<std::size_t>(row) * stride_; }

    int rows = 0;
    int columns = 0;

private:
    std::vector<T> data_;
    int stride_ = 0;
};

using t_matrix_double = t_matrix<double>;
using t_matrix_int = t_matrix<int>;

extern template class t_matrix<double>;
extern template class t_matrix<int>;
