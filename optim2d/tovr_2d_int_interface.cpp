/*
 * A facade that loads parts, stock and parameters into the optimiser driver, runs it, and reads
 * the result back. Every setter goes through accepts_settings, so it does nothing while the driver
 * is running. The result getters check results_readable, which holds when no run is on or when the
 * driver is reporting inside the solution callback. Per-sheet getters find their sheet through
 * sheet_at. It keeps a cursor into the result's linked list of sheets, so reading sheet s and then
 * s + 1 takes one step instead of a walk from the head. run_kind clears that cursor before and
 * after each run.
 */
#include "optim2d/tovr_2d_int_interface.h"

// Both callback slots start cleared, so a run without set_callbacks has no functions stored in
// them.
t_tovr_2d_int_interface::t_tovr_2d_int_interface()
{
    progress.clear();
    solution.clear();
}

// The same user_data pointer goes to both callbacks.
void t_tovr_2d_int_interface::set_callbacks(void* user_data, t_callback_function progress_function,
                                            t_callback_function solution_function)
{
    progress.function = progress_function;
    progress.user_data = user_data;
    solution.function = solution_function;
    solution.user_data = user_data;
}

// A negative kerf is stored as 0, so -3 becomes 0.
void t_tovr_2d_int_interface::set_cutter_thickness(int32_t kerf)
{
    set_parameter(&t_parameters_2d_int::kerf, kerf < 0 ? 0 : kerf);
}

void t_tovr_2d_int_interface::set_minimal_break_width(int32_t value)
{
    set_parameter(&t_parameters_2d_int::minimal_break_width, value < 0 ? 0 : value);
}

void t_tovr_2d_int_interface::set_minimal_break_length(int32_t value)
{
    set_parameter(&t_parameters_2d_int::minimal_break_length, value < 0 ? 0 : value);
}

// A level of 0 or below is stored as 1. Higher values pass unchanged.
void t_tovr_2d_int_interface::set_optimization_level(int32_t level)
{
    set_parameter(&t_parameters_2d_int::level, level <= 0 ? 1 : level);
}

void t_tovr_2d_int_interface::set_random_seed(int32_t seed)
{
    set_parameter(&t_parameters_2d_int::random_seed, seed);
}

void t_tovr_2d_int_interface::set_cut_all_strips_first(uint8_t value)
{
    set_parameter(&t_parameters_2d_int::cut_all_strips_first, value);
}

// Only 0, 1 and 2 are kept; anything else, for example 5 or -1, is stored as 2.
void t_tovr_2d_int_interface::set_first_direction(int32_t direction)
{
    set_parameter(&t_parameters_2d_int::first_direction, direction >= 0 && direction <= 2 ? direction : 2);
}

void t_tovr_2d_int_interface::set_single_piece_strips(uint8_t value)
{
    set_parameter(&t_parameters_2d_int::single_piece_strips, value);
}

// Unlike the other setters this one does not clamp. A value other than 0 or 1 is dropped, and the
// previous waste type stays.
void t_tovr_2d_int_interface::set_waste_type(int32_t waste_type)
{
    if (accepts_settings() && (waste_type == 0 || waste_type == 1))
        optimizer.parameters.waste_type = waste_type;
}

// Any positive value is stored as 1, and zero or a negative value as 0.
void t_tovr_2d_int_interface::set_only_same_size_in_strip(int32_t value)
{
    set_parameter(&t_parameters_2d_int::only_same_size_in_a_strip, value > 0 ? 1 : 0);
}

// A stage count of 0 or below falls back to 2.
void t_tovr_2d_int_interface::set_number_of_stages(int32_t stages)
{
    set_parameter(&t_parameters_2d_int::number_of_stages, stages <= 0 ? 2 : stages);
}

void t_tovr_2d_int_interface::set_size_tolerance(int32_t tolerance)
{
    set_parameter(&t_parameters_2d_int::size_tolerance, tolerance < 0 ? 0 : tolerance);
}

// A length of 0 or below is stored as 0.
void t_tovr_2d_int_interface::set_maximal_cut_length(int32_t length)
{
    set_parameter(&t_parameters_2d_int::maximal_cut_length, length <= 0 ? 0 : length);
}

// Passed through unchecked, negative values included.
void t_tovr_2d_int_interface::set_minimal_useful_size(int32_t size)
{
    set_parameter(&t_parameters_2d_int::minimal_useful_size, size);
}

// A negative count is treated as 0. Parts must be sized here before set_part can fill them,
// because set_part rejects any index at or past the count.
void t_tovr_2d_int_interface::set_part_count(int32_t n)
{
    if (accepts_settings())
        optimizer.facade_parts.reset(n > 0 ? n : 0);
}

// A call while running, or with an index outside the current part count, is dropped silently.
// Grain is reset to 255 (no grain rule), and the part keeps its own index.
void t_tovr_2d_int_interface::set_part(int32_t i, int32_t length, int32_t width, uint8_t rotation, uint32_t id)
{
    if (!accepts_settings() || i < 0 || i >= optimizer.facade_parts.count)
        return;
    t_part_2d_int& part = optimizer.facade_parts[i];
    part.length = length;
    part.width = width;
    part.rotation = rotation;
    part.id = id;
    part.transposed = 0;
    part.index = i;
    part.grain = 255;
}

// Unlike set_part, this leaves the rotation field as it was and sets the grain instead.
void t_tovr_2d_int_interface::set_part_with_grain(int32_t i, int32_t length, int32_t width, uint8_t grain, uint32_t id)
{
    if (!accepts_settings() || i < 0 || i >= optimizer.facade_parts.count)
        return;
    t_part_2d_int& part = optimizer.facade_parts[i];
    part.length = length;
    part.width = width;
    part.grain = grain;
    part.id = id;
    part.transposed = 0;
    part.index = i;
}

// A negative count is treated as 0, and set_stock only accepts indices below it.
void t_tovr_2d_int_interface::set_stock_count(int32_t n)
{
    if (accepts_settings())
        optimizer.facade_stock.reset(n > 0 ? n : 0);
}

// Trims are passed in the order top, left, bottom, right. A negative price leaves the sheet's
// earlier price in place.
void t_tovr_2d_int_interface::set_stock(int32_t i, int32_t length, int32_t width, int32_t top_trim,
                                        int32_t left_trim, int32_t bottom_trim, int32_t right_trim, uint32_t id,
                                        int32_t priority, uint8_t grain, double price)
{
    if (!accepts_settings() || i < 0 || i >= optimizer.facade_stock.count)
        return;
    t_stock_2d_int& sheet = optimizer.facade_stock[i];
    sheet.length = length;
    sheet.width = width;
    sheet.trims = t_trim_2d_int(top_trim, left_trim, bottom_trim, right_trim);
    sheet.id = id;
    sheet.priority = priority;
    sheet.grain = grain;
    if (price >= 0.0)
        sheet.price = price;
    sheet.index = i;
}

int32_t t_tovr_2d_int_interface::get_part_count() const
{
    return optimizer.facade_parts.count;
}

int32_t t_tovr_2d_int_interface::get_stock_count() const
{
    return optimizer.facade_stock.count;
}

// An out-of-range index leaves every output untouched. The check does not depend on the running
// state.
void t_tovr_2d_int_interface::get_part(int32_t i, int32_t& length, int32_t& width, uint8_t& rotation, uint32_t& id,
                                       int32_t& unused) const
{
    if (i < 0 || i >= optimizer.facade_parts.count)
        return;
    const t_part_2d_int& part = optimizer.facade_parts[i];
    length = part.length;
    width = part.width;
    rotation = part.rotation;
    id = part.id;
    unused = 0;
}

void t_tovr_2d_int_interface::get_stock(int32_t i, int32_t& length, int32_t& width, int32_t& top_trim,
                                        int32_t& left_trim, int32_t& bottom_trim, int32_t& right_trim, uint32_t& id,
                                        int32_t& priority, uint8_t& grain, double& price) const
{
    if (i < 0 || i >= optimizer.facade_stock.count)
        return;
    const t_stock_2d_int& sheet = optimizer.facade_stock[i];
    length = sheet.length;
    width = sheet.width;
    top_trim = sheet.trims.top;
    left_trim = sheet.trims.left;
    bottom_trim = sheet.trims.bottom;
    right_trim = sheet.trims.right;
    id = sheet.id;
    priority = sheet.priority;
    grain = sheet.grain;
    price = sheet.price;
}

// The kind flag is set to 1 only for the length of the blocking run and reset to 0 afterwards. The
// cursor is cleared on both sides because it points into the previous result's list.
void t_tovr_2d_int_interface::run_kind(uint8_t t_optimizer_global_2d_int::*kind)
{
    if (optimizer.is_running())
        return;  // a callback cannot start a second run inside the first
    cursor_sheet = -1;
    cursor_node = nullptr;
    optimizer.*kind = 1;
    optimizer.run(progress, solution);
    optimizer.*kind = 0;
    cursor_sheet = -1;
    cursor_node = nullptr;
}

void t_tovr_2d_int_interface::run_guillotine()
{
    run_kind(&t_optimizer_global_2d_int::guillotine);
}

void t_tovr_2d_int_interface::run_nested()
{
    run_kind(&t_optimizer_global_2d_int::nested);
}

void t_tovr_2d_int_interface::run_n_stages()
{
    run_kind(&t_optimizer_global_2d_int::n_stages);
}

// This only sets the driver's idle flag to 1 and returns at once. It does not wait for the run to
// finish.
void t_tovr_2d_int_interface::stop()
{
    optimizer.idle = 1;
}

// Returns 0 whenever the result is not readable.
int32_t t_tovr_2d_int_interface::get_placed_part_count() const
{
    return results_readable() ? optimizer.placed_part_count : 0;
}

int32_t t_tovr_2d_int_interface::get_sheet_count() const
{
    return results_readable() ? optimizer.best.count : 0;
}

// The output is left untouched when the result is not readable.
void t_tovr_2d_int_interface::get_total_waste_area(double& area) const
{
    if (results_readable())
        area = optimizer.best.total_waste_area;
}

// part_id is written for any valid index, even while running. The other outputs depend on the
// result. Example: with 4 stock records and a placement of -1, sheet_position, stock_index and
// stock_id all become 4.
void t_tovr_2d_int_interface::get_part_placement(int32_t i, int32_t& sheet_position, int32_t& stock_index,
                                                 int64_t& part_id, int64_t& stock_id) const
{
    if (i < 0 || i >= optimizer.facade_parts.count)
        return;
    part_id = optimizer.facade_parts[i].id;
    const t_solution_global_2d_int& best = optimizer.best;
    if (!results_readable() || best.count == 0 || static_cast<size_t>(i) >= best.part_placement.size()) {
        sheet_position = stock_index = -1;
        stock_id = -1;
        return;
    }
    // The placement holds a stock index. The sheet position is then looked up in stock_use under
    // that index.
    const int32_t placed_on = best.part_placement[static_cast<size_t>(i)];
    if (placed_on < 0 || placed_on >= optimizer.facade_stock.count) {
        sheet_position = stock_index = optimizer.facade_stock.count;
        stock_id = optimizer.facade_stock.count;
        return;
    }
    stock_index = placed_on;
    sheet_position = best.stock_use[static_cast<size_t>(placed_on)];
    stock_id = optimizer.facade_stock[placed_on].id;
}

// If s equals the cursor, the cached node is reused. If s is one past the cursor and a node is
// cached, it steps to next. Any other s, for example going from 3 back to 1, is found again with
// node_at. A null return means the result is not readable or s is out of range.
const t_solution_single_sheet_2d_int* t_tovr_2d_int_interface::sheet_at(int32_t s)
{
    const t_solution_global_2d_int& best = optimizer.best;
    if (!results_readable() || s < 0 || s >= best.count)
        return nullptr;
    if (s != cursor_sheet) {
        if (cursor_sheet != -1 && s == cursor_sheet + 1 && cursor_node)
            cursor_node = cursor_node->next;
        else
            cursor_node = best.node_at(s);
        cursor_sheet = s;
    }
    return t_solution_global_2d_int::sheet_of_node(cursor_node);
}

// stock_id is -1 whenever the sheet's stock index lies outside the facade stock.
void t_tovr_2d_int_interface::sheet_origin(const t_solution_single_sheet_2d_int& sheet, int32_t& stock_index,
                                           int64_t& stock_id) const
{
    stock_index = sheet.stock_index;
    stock_id = sheet.stock_index >= 0 && sheet.stock_index < optimizer.facade_stock.count
                   ? static_cast<int64_t>(optimizer.facade_stock[sheet.stock_index].id)
                   : -1;
}

// When the result is unreadable or has no sheets, both outputs are set to -1. When s is simply out
// of range, they are left untouched.
void t_tovr_2d_int_interface::get_sheet_stock(int32_t s, int32_t& stock_index, int64_t& stock_id)
{
    if (!results_readable() || optimizer.best.count == 0) {
        stock_index = -1;
        stock_id = -1;
        return;
    }
    if (const t_solution_single_sheet_2d_int* sheet = sheet_at(s))
        sheet_origin(*sheet, stock_index, stock_id);
}

// The four counts share one rule: nothing while running, only a zero count
// for a sheet that does not exist.
template <typename Member>
void t_tovr_2d_int_interface::sheet_count(int32_t s, Member count_of, int32_t& count, int32_t& stock_index,
                                          int64_t& stock_id)
{
    // If the result is unreadable, nothing is written. For a missing sheet only count is set, to
    // 0, and stock_index and stock_id keep their values.
    if (!results_readable())
        return;
    const t_solution_single_sheet_2d_int* sheet = sheet_at(s);
    count = sheet ? sheet->*count_of : 0;
    if (sheet)
        sheet_origin(*sheet, stock_index, stock_id);
}

// The result is checked only through sheet_at. The index is bounded by the stored count member,
// not by the vector's size.
template <typename CountMember, typename RecordsMember, typename T>
void t_tovr_2d_int_interface::sheet_record(int32_t s, int32_t i, CountMember count_of, RecordsMember records_of,
                                           T& record, int32_t& stock_index, int64_t& stock_id)
{
    const t_solution_single_sheet_2d_int* sheet = sheet_at(s);
    if (!sheet || i < 0 || i >= sheet->*count_of)
        return;
    // The record is copied out, so the caller's value stays valid after the result changes.
    record = (sheet->*records_of)[static_cast<size_t>(i)];
    sheet_origin(*sheet, stock_index, stock_id);
}

using t_sheet = t_solution_single_sheet_2d_int;

void t_tovr_2d_int_interface::get_sheet_piece_count(int32_t s, int32_t& count, int32_t& stock_index,
                                                    int64_t& stock_id)
{
    sheet_count(s, &t_sheet::piece_count, count, stock_index, stock_id);
}

void t_tovr_2d_int_interface::get_sheet_cut_count(int32_t s, int32_t& count, int32_t& stock_index, int64_t& stock_id)
{
    sheet_count(s, &t_sheet::cut_count, count, stock_index, stock_id);
}

void t_tovr_2d_int_interface::get_sheet_waste_count(int32_t s, int32_t& count, int32_t& stock_index,
                                                    int64_t& stock_id)
{
    sheet_count(s, &t_sheet::waste_count, count, stock_index, stock_id);
}

void t_tovr_2d_int_interface::get_sheet_relative_cut_count(int32_t s, int32_t& count, int32_t& stock_index,
                                                           int64_t& stock_id)
{
    sheet_count(s, &t_sheet::relative_cut_count, count, stock_index, stock_id);
}

// The area and origin are written only when sheet s exists.
void t_tovr_2d_int_interface::get_sheet_waste_surface(int32_t s, double& area, int32_t& stock_index,
                                                      int64_t& stock_id)
{
    if (const t_sheet* sheet = sheet_at(s)) {
        area = sheet->waste_area;
        sheet_origin(*sheet, stock_index, stock_id);
    }
}

// As with the waste surface, the outputs stay untouched for a missing sheet.
void t_tovr_2d_int_interface::get_sheet_cut_length(int32_t s, int32_t& length, int32_t& stock_index,
                                                   int64_t& stock_id)
{
    if (const t_sheet* sheet = sheet_at(s)) {
        length = sheet->cut_length;
        sheet_origin(*sheet, stock_index, stock_id);
    }
}

void t_tovr_2d_int_interface::get_sheet_piece(int32_t s, int32_t i, t_piece_2d_int& piece, int32_t& stock_index,
                                              int64_t& stock_id)
{
    sheet_record(s, i, &t_sheet::piece_count, &t_sheet::pieces, piece, stock_index, stock_id);
}

void t_tovr_2d_int_interface::get_sheet_cut(int32_t s, int32_t i, t_cutline_2d_int& cut, int32_t& stock_index,
                                            int64_t& stock_id)
{
    sheet_record(s, i, &t_sheet::cut_count, &t_sheet::cuts, cut, stock_index, stock_id);
}

void t_tovr_2d_int_interface::get_sheet_waste(int32_t s, int32_t i, t_waste_2d_int& waste, int32_t& stock_index,
                                              int64_t& stock_id)
{
    sheet_record(s, i, &t_sheet::waste_count, &t_sheet::wastes, waste, stock_index, stock_id);
}

void t_tovr_2d_int_interface::get_sheet_relative_cut(int32_t s, int32_t i, t_cutline_2d_int& cut,
                                                     int32_t& stock_index, int64_t& stock_id)
{
    sheet_record(s, i, &t_sheet::relative_cut_count, &t_sheet::relative_cuts, cut, stock_index, stock_id);
}
