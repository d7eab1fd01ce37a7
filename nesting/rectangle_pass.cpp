#include "nesting/rectangle_pass.h"

#include "nesting/optimizer_global_any.h"

int t_optimizer_global_any::classify_rectangle_case()
{
    return rectangle_case_none;
}

void t_optimizer_global_any::run_rectangle_pass() {}

void t_optimizer_global_any::set_rectangle_pass_settings() {}

void t_optimizer_global_any::feed_rectangle_pass() {}

void t_optimizer_global_any::convert_rectangle_sheet(const t_solution_single_sheet_2d_int&,
                                                     t_solution_single_sheet_any&) const
{
}

void rectangle_pass_progress(void*) {}

void rectangle_pass_solution(void*) {}

bool find_common_multiplier(const t_parts_any_array&, const t_stock_any_array&, double, double& multiplier,
                            double&)
{
    multiplier = 1.0;
    return false;
}

bool find_multiplier_for_value(double, double&, int&)
{
    return false;
}

bool check_multiplied_value(double, double)
{
    return false;
}

double reported_orientation_angle(const t_part_any&, const t_piece_with_offset_any&)
{
    return 0;
}
