#pragma once

#include <cstdint>
#include <vector>

#include "optim2d/basic_sheet_2d_int.h"

// One finished sheet of a rectangular result.
class t_solution_single_sheet_2d_int : public t_basic_sheet_2d_int {
public:
    // Values cleared, relative cuts freed, then the layout arrays freed.
    void destroy();
    void copy_from(const t_solution_single_sheet_2d_int& source);
    // One more constructed record at the end of the array; the caller fills
    // it and raises the count.
    void grow_wastes();
    void grow_cuts();

    int32_t used_length = 0;  // largest x2 of a placed piece
    int32_t used_width = 0;   // largest y2 of a placed piece
    double placed_area = 0.0;
    double utilisation = 0.0;  // placed area x 100 / sheet area
    double largest_waste = 0.0;
    double second_waste = 0.0;
    double third_waste = 0.0;
    double cut_area = 0.0;
    double garbage_waste = 0.0;  // wastes with a side below the minimal useful size
    double waste_area = 0.0;
    int32_t cut_length = 0;
    int32_t stock_index = -1;
    // Multi-stage layouts: the cuts rewritten relative to the piece of
    // material each one cuts.
    std::vector<t_cutline_2d_int> relative_cuts;
    int32_t relative_cut_count = 0;

private:
    void clear_values();
};
