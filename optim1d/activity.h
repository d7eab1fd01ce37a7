#pragma once

#include <vector>

// One cutting pattern: how many pieces of each part type one bar of one
// stock type yields. It is also a column of the pattern LP, whose solvers
// write into value how often the pattern is to be cut.
class TActivity {
public:
    TActivity() = default;
    explicit TActivity(int part_type_count);

    // Unset stock type, zero counts and reals; the number of types stays.
    void clear();
    int piece_count() const;

    int stock_type = -1;
    std::vector<int> counts;
    int part_type_count = 0;
    double value = 0;
    // Stock type length minus used length.
    double remaining_length = 0;
    // Sum of count times part-type length.
    double used_length = 0;
    // Sum of dual price times count, filled by pricing.
    double pricing_value = 0;
};
