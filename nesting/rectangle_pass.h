#pragma once

// The scaling and the callbacks of the rectangle pre-pass, beside the
// optimiser's own members (optimizer_global_any.h).

class t_optimizer_global_any;
class t_part_any;
class t_parts_any_array;
class t_piece_with_offset_any;
class t_stock_any_array;

// The rectangular optimiser's callbacks; user_data is the nesting
// optimiser. Progress passes a nesting stop on; the solution turns the
// rectangular result into the best solution.
void rectangle_pass_progress(void* user_data);
void rectangle_pass_solution(void* user_data);

// The common power of ten that makes every part's and sheet's bounding-box
// width and height and the cutter diameter (a negative one counts as 0)
// whole within 1e-6 while no scaled value passes common_multiplier_limit.
// False, with offending set to the value that stands in the way, when there
// is none.
bool find_common_multiplier(const t_parts_any_array& parts, const t_stock_any_array& sheets, double cutter_diameter,
                            double& multiplier, double& offending);
// Raises multiplier (and raises, the number of times it grew tenfold) until
// value * multiplier is whole; false when the multiplier or the scaled value
// passes the limit first.
bool find_multiplier_for_value(double value, double& multiplier, int& raises);
// Whether value * multiplier stays within the limit.
bool check_multiplied_value(double value, double multiplier);

// The angle a placed piece reports: its part's kept angle at the piece's
// orientation index, or the quarter turn for a turned pre-pass piece of a
// part that keeps fewer orientations than that index.
double reported_orientation_angle(const t_part_any& part, const t_piece_with_offset_any& piece);
