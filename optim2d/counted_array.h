#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// An owned array of records with its count. The count may be lowered below
// the array's size by a caller that filled fewer records.
template <typename T>
class t_counted_array {
public:
    t_counted_array() = default;
    explicit t_counted_array(int32_t n) { reset(n); }

    // Frees the old records and holds n freshly constructed ones.
    void reset(int32_t n)
    {
        records.clear();
        if (n < 0)
            n = 0;
        records.resize(static_cast<size_t>(n));
        count = n;
    }
    void destroy() { reset(0); }

    T& operator[](int32_t i) { return records[static_cast<size_t>(i)]; }
    const T& operator[](int32_t i) const { return records[static_cast<size_t>(i)]; }

    std::vector<T> records;
    int32_t count = 0;
};
