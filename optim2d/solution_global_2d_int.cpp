/*
 * Keeps a whole multi-sheet result: a single-linked list that owns its sheet solutions, together
 * with totals over them and per-part and per-stock index arrays. compute_totals gathers the sheets
 * into the totals and refreshes each sheet's own waste and cut figures. is_better_than then ranks
 * a candidate against the best result so far using those totals. copy_from makes deep copies of
 * the sheets, and reset_for_attempt empties the list before a new attempt while keeping the part
 * and stock counts.
 */
#include "optim2d/solution_global_2d_int.h"

#include <algorithm>
#include <cstdlib>

#include "core/base/tolerance.h"

namespace {

// Tolerance handed to compare_within for the floating-point area comparisons below.
constexpr double same_value = 1e-6;

// Multiplies in double because a product such as 50000 × 50000 would overflow int32.
double rectangle_area(int32_t length, int32_t width)
{
    return static_cast<double>(length) * static_cast<double>(width);
}

}  // namespace

t_solution_global_2d_int::~t_solution_global_2d_int()
{
    delete_sheets();
}

void t_solution_global_2d_int::delete_sheets()
{
    // Each sheet is deleted through its node before free_nodes releases the nodes themselves.
    for (t_node* node = head; node; node = node->next)
        delete sheet_of_node(node);
    free_nodes();
}

// Touches only the scalar totals; the sheets, the two arrays and the two counts are left alone.
void t_solution_global_2d_int::zero_values()
{
    total_waste_area = 0.0;
    largest_waste = 0.0;
    waste_count = 0;
    placed_count = 0;
    cut_count = 0;
    placed_area = 0.0;
    utilisation = 0.0;
    sheet_area = 0.0;
    waste_area = 0.0;
    last_used_length = 0;
    last_used_width = 0;
    last_length = 0;
    last_width = 0;
}

void t_solution_global_2d_int::clear()
{
    delete_sheets();
    zero_values();
    part_placement = {};
    stock_use = {};
    stock_count = 0;
    part_count = 0;
}

void t_solution_global_2d_int::copy_from(const t_solution_global_2d_int& source)
{
    // The guard matters because clear() would otherwise delete the very sheets about to be copied.
    if (&source == this)
        return;
    clear();
    for (t_node* node = source.head; node; node = node->next) {
        // Every sheet is duplicated, so the two lists never share a sheet.
        auto* sheet = new t_solution_single_sheet_2d_int;
        sheet->copy_from(*sheet_of_node(node));
        append(sheet);
    }
    total_waste_area = source.total_waste_area;
    largest_waste = source.largest_waste;
    waste_count = source.waste_count;
    placed_count = source.placed_count;
    cut_count = source.cut_count;
    part_placement = source.part_placement;
    stock_use = source.stock_use;
    stock_count = source.stock_count;
    part_count = source.part_count;
    placed_area = source.placed_area;
    utilisation = source.utilisation;
    sheet_area = source.sheet_area;
    waste_area = source.waste_area;
    last_used_length = source.last_used_length;
    last_used_width = source.last_used_width;
    last_length = source.last_length;
    last_width = source.last_width;
}

void t_solution_global_2d_int::reset_for_attempt()
{
    delete_sheets();
    // Negative counts give empty arrays.
    part_placement.assign(static_cast<size_t>(std::max(part_count, 0)), -1);
    stock_use.assign(static_cast<size_t>(std::max(stock_count, 0)), -1);
    zero_values();
}

void t_solution_global_2d_int::delete_sheets_from(int first)
{
    if (first <= 0) {
        delete_sheets();
        return;
    }
    // When the list is shorter than first, node_at gives no node and nothing is deleted.
    t_node* previous = node_at(first - 1);
    if (!previous)
        return;
    while (previous->next) {
        delete sheet_of_node(previous->next);
        remove_node(previous->next, previous);
    }
}

void t_solution_global_2d_int::append_sheet(t_solution_single_sheet_2d_int* sheet)
{
    append(sheet);
}

t_solution_single_sheet_2d_int* t_solution_global_2d_int::sheet_at(int position) const
{
    return static_cast<t_solution_single_sheet_2d_int*>(item_at(position));
}

t_solution_single_sheet_2d_int* t_solution_global_2d_int::sheet_of_node(const t_node* node)
{
    return static_cast<t_solution_single_sheet_2d_int*>(item_of_node(node));
}

void t_solution_global_2d_int::compute_totals(int32_t minimal_useful_size)
{
    // largest_waste survives zero_values and is only raised by the sheets, so it never falls
    // between calls.
    const double kept_largest = largest_waste;
    zero_values();
    largest_waste = kept_largest;
    for (t_node* node = head; node; node = node->next) {
        t_solution_single_sheet_2d_int& sheet = *sheet_of_node(node);
        waste_count += sheet.waste_count;
        placed_count += sheet.piece_count;
        cut_count += sheet.cut_count;
        placed_area += sheet.placed_area;
        // Adds the sheet's delivered waste_area before the loop below recomputes it from the
        // rectangles; total_waste_area collects the recomputed values.
        waste_area += sheet.waste_area;
        sheet_area += rectangle_area(sheet.length, sheet.width);
        largest_waste = std::max(largest_waste, sheet.largest_waste);

        sheet.waste_area = 0.0;
        sheet.garbage_waste = 0.0;
        for (int32_t i = 0; i < sheet.waste_count; ++i) {
            const t_waste_2d_int& waste = sheet.wastes[static_cast<size_t>(i)];
            const double area = rectangle_area(waste.length, waste.width);
            sheet.waste_area += area;
            if (waste.length < minimal_useful_size || waste.width < minimal_useful_size)
                sheet.garbage_waste += area;
            total_waste_area += area;
        }
        sheet.cut_area = 0.0;
        sheet.cut_length = 0;
        for (int32_t i = 0; i < sheet.cut_count; ++i) {
            const t_cutline_2d_int& cut = sheet.cuts[static_cast<size_t>(i)];
            // For an axis-parallel cut, |dx| + |dy| is its length.
            const int32_t length = std::abs(cut.x2 - cut.x1) + std::abs(cut.y2 - cut.y1);
            sheet.cut_length += length;
            sheet.cut_area += static_cast<double>(length) * cut.thickness;
        }
        // After the loop these hold the figures of the last sheet in the list.
        last_used_length = sheet.used_length;
        last_used_width = sheet.used_width;
        last_length = sheet.length;
        last_width = sheet.width;
    }
    // A percentage, for example 6000 placed on 10000 gives 60; with no sheet area, utilisation
    // stays 0.
    if (sheet_area > 0.0)
        utilisation = placed_area / sheet_area * 100.0;
}

bool t_solution_global_2d_int::is_better_than(const t_solution_global_2d_int& best,
                                              const t_solution_comparison_2d_int& rules) const
{
    // A candidate that places nothing never wins.
    if (placed_count == 0)
        return false;
    if (int c = compare_within(placed_area, best.placed_area, same_value); c != 0)
        return c > 0;
    // Less material first. On the same sheet area with the same placed area
    // the delivered wastes differ only by what the saw turned to dust, so the
    // larger waste area is the better layout there, as every layout optimiser
    // ranks its own layouts; preferring the smaller one would discard each
    // layout that a longer search made cheaper to cut.
    if (int c = compare_within(sheet_area, best.sheet_area, same_value); c != 0)
        return c < 0;
    if (int c = compare_within(waste_area, best.waste_area, same_value); c != 0)
        return c > 0;
    // For waste type 1, the extent used on the last sheet decides, and the smaller one is better.
    // Staged layouts compare length or width by first_direction; others compare the sheet's longer
    // side. A square sheet compares the smaller used extent and decides even on a tie.
    if (rules.waste_type == 1) {
        if (rules.n_stages) {
            if (rules.first_direction != 0) {
                if (last_used_length != best.last_used_length)
                    return last_used_length < best.last_used_length;
            } else if (last_used_width != best.last_used_width) {
                return last_used_width < best.last_used_width;
            }
        } else if (last_width < last_length) {
            if (last_used_length != best.last_used_length)
                return last_used_length < best.last_used_length;
        } else if (last_length < last_width) {
            if (last_used_width != best.last_used_width)
                return last_used_width < best.last_used_width;
        } else {
            const int32_t mine = std::min(last_used_length, last_used_width);
            const int32_t theirs = std::min(best.last_used_length, best.last_used_width);
            return mine < theirs;
        }
    }
    if (int c = compare_within(largest_waste, best.largest_waste, same_value); c != 0)
        return c > 0;
    // A full tie returns false, so best is kept.
    return waste_count < best.waste_count;
}
