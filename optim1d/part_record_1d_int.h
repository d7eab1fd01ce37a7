#pragma once

#include <cstddef>
#include <vector>

// One demanded piece in the integer units of the linear optimiser. The
// facade holds one record per piece, not per part row.
struct t_part_1d_int {
    int use_mark = 0; // work mark of the single-bar optimiser
    int length = 0;
    int priority = 0; // part orders sort by it first, ascending
    int id = 0;       // the caller's identifier
    int index = 0;    // position in the facade's part array; per-part tables use it
    double angle_1 = 90.0; // leading end, degrees
    double angle_2 = 90.0; // trailing end, degrees
    double value = 0.0;

    // Equal length, angles and value (within 1e-6); priority, id and index
    // play no part.
    bool equals(const t_part_1d_int& other) const;
    bool differs(const t_part_1d_int& other) const { return !equals(other); }

    // The smaller of the folds of the two ends (90 for a square piece).
    double sharpest_fold(double tolerance) const;
    // What the slanted ends of a piece of this width add to its span.
    double angle_overlap(int width, double tolerance) const;
    double trailing_angle(bool turned_x, bool turned_y, bool turned_z) const;
    double leading_angle(bool turned_x, bool turned_y, bool turned_z) const;
};

struct t_part_1d_int_array {
    std::vector<t_part_1d_int> items;

    int count() const { return static_cast<int>(items.size()); }
    bool empty() const { return items.empty(); }
    t_part_1d_int& operator[](int i) { return items[static_cast<std::size_t>(i)]; }
    const t_part_1d_int& operator[](int i) const { return items[static_cast<std::size_t>(i)]; }

    // True also for an empty array.
    bool all_ends_square() const;

    void sort_by_length();          // length ascending
    void sort_by_priority_length(); // priority up, length down, index up
    void sort_by_priority_value();  // priority up, value down
};
