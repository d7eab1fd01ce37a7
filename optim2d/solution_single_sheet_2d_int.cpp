#include "optim2d/solution_single_sheet_2d_int.h"

void t_solution_single_sheet_2d_int::clear_values()
{
    used_length = 0;
    used_width = 0;
    placed_area = 0.0;
    utilisation = 0.0;
    largest_waste = 0.0;
    second_waste = 0.0;
    third_waste = 0.0;
    cut_area = 0.0;
    garbage_waste = 0.0;
    waste_area = 0.0;
    cut_length = 0;
    stock_index = -1;
}

void t_solution_single_sheet_2d_int::destroy()
{
    clear_values();
    relative_cuts = {};
    relative_cut_count = 0;
    t_basic_sheet_2d_int::destroy();
}

void t_solution_single_sheet_2d_int::copy_from(const t_solution_single_sheet_2d_int& source)
{
    t_basic_sheet_2d_int::copy_from(source);
    if (&source == this)
        return;
    relative_cuts = copy_leading(source.relative_cuts, source.relative_cut_count);
    relative_cut_count = source.relative_cut_count;
    placed_area = source.placed_area;
    utilisation = source.utilisation;
    largest_waste = source.largest_waste;
    second_waste = source.second_waste;
    third_waste = source.third_waste;
    cut_area = source.cut_area;
    garbage_waste = source.garbage_waste;
    waste_area = source.waste_area;
    cut_length = source.cut_length;
    stock_index = source.stock_index;
    used_length = source.used_length;
    used_width = source.used_width;
}

// The record after the count is the one the caller fills next: it must be
// freshly constructed even when the array holds spare records beyond the
// count (a cut array sized for the nested cuts, for one).
void t_solution_single_sheet_2d_int::grow_wastes()
{
    wastes.resize(static_cast<size_t>(waste_count > 0 ? waste_count : 0));
    wastes.emplace_back();
}

void t_solution_single_sheet_2d_int::grow_cuts()
{
    cuts.resize(static_cast<size_t>(cut_count > 0 ? cut_count : 0));
    cuts.emplace_back();
}
