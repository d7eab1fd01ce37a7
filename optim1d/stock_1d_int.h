#pragma once

#include <cstddef>
#include <vector>

// One stock bar in the integer units of the linear optimiser.
struct t_stock_1d_int {
    int length = 0;
    int priority = 0; // stock orders sort by it first; groups are filled in turn
    int id = 0;       // the caller's identifier
    int index = 0;    // position in the facade's stock array
    double price = 1.0;
    double angle_1 = 90.0;
    double angle_2 = 90.0;

    // Equal length and priority, angles and price within 1e-6.
    bool equals(const t_stock_1d_int& other) const;
    bool differs(const t_stock_1d_int& other) const { return !equals(other); }
};

struct t_stock_1d_int_array {
    std::vector<t_stock_1d_int> items;

    int count() const { return static_cast<int>(items.size()); }
    bool empty() const { return items.empty(); }
    t_stock_1d_int& operator[](int i) { return items[static_cast<std::size_t>(i)]; }
    const t_stock_1d_int& operator[](int i) const { return items[static_cast<std::size_t>(i)]; }

    // Maximal runs of equal length in array order; on the optimiser's stock
    // orders this counts the distinct lengths within each priority.
    int count_length_runs() const;

    // Price keys compare within the optimiser's tolerance (1e-5).
    void sort_by_length_price();            // length down, price up
    void sort_by_priority_length_up();      // priority up, length up, price up
    void sort_by_priority_length_down();    // priority up, length down, price up
    void sort_by_priority_price();          // priority up, price up, length up
    void sort_by_priority_unit_price();     // priority up, price per length up, length up
};
