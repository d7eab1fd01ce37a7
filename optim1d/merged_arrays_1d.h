#pragma once

#include <vector>

#include "optim1d/part_record_1d_int.h"
#include "optim1d/stock_1d_int.h"

// Runs of equal records collapsed into one entry with a count, as column
// generation needs them.
struct t_part_1d_array_merged {
    struct t_entry {
        int length = 0;
        int count = 1;
        int first = 0; // position in the part array of the run's first record
        double angle_1 = 90.0;
        double angle_2 = 90.0;
    };

    std::vector<t_entry> items;

    int count() const { return static_cast<int>(items.size()); }

    // A new entry for every record that differs from its predecessor. map
    // gets one entry per part index up to the largest present (-1 where no
    // record has that index) naming the entry of the record.
    void build(const t_part_1d_int_array& parts, std::vector<int>& map);
};

struct t_stock_1d_array_merged {
    struct t_entry {
        int length = 0;
        int count = 1;
        double price = 0.0;
        int first = 0;
    };

    std::vector<t_entry> items;

    int count() const { return static_cast<int>(items.size()); }

    void build(const t_stock_1d_int_array& stock, std::vector<int>& map);
};
