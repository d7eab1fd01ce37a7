/*
 * Wraps a single-sheet optimizer. The setters copy sheet size, trims, parameters and part records
 * into the optimizer, most of them only while its idle flag is 1, and they clamp negative sizes to
 * zero. The run methods pass a layout kind and the stored progress and solution callbacks to the
 * optimizer's run. The getters read the optimizer's result record; counts and records come back
 * empty or false unless the optimizer is idle. Call set_part_count before set_part, because
 * set_part refuses any index at or past the stored count.
 */
#include "optim2d/tovr_2d_int_ss_interface.h"

#include <algorithm>

namespace {

// Clamps a size below zero to 0 and keeps other values, e.g. -5 gives 0 and 7 stays 7.
int32_t not_negative(int32_t value)
{
    return value < 0 ? 0 : value;
}

}  // namespace

void t_tovr_2d_int_ss_interface::set_callbacks(void* user_data, void (*progress_function)(void*),
                                               void (*solution_function)(void*))
{
    // Both callbacks get the same user_data, and a later call replaces both pairs.
    progress.function = progress_function;
    progress.user_data = user_data;
    solution.function = solution_function;
    solution.user_data = user_data;
}

void t_tovr_2d_int_ss_interface::set_parameters(const t_parameters_2d_int& parameters)
{
    // Copies the whole block as given, so level and break sizes skip the clamping that the single
    // setters apply.
    if (idle())
        optimizer.parameters = parameters;
}

void t_tovr_2d_int_ss_interface::set_level(int32_t level)
{
    // A level of 0 or below becomes 1, e.g. -3 gives 1.
    if (idle())
        optimizer.parameters.level = level <= 0 ? 1 : level;
}

void t_tovr_2d_int_ss_interface::set_minimal_break_width(int32_t value)
{
    if (idle())
        optimizer.parameters.minimal_break_width = not_negative(value);
}

void t_tovr_2d_int_ss_interface::set_minimal_break_length(int32_t value)
{
    if (idle())
        optimizer.parameters.minimal_break_length = not_negative(value);
}

void t_tovr_2d_int_ss_interface::set_mutation_rate(double rate)
{
    // A rate outside 0..1, or NaN (where both comparisons are false), leaves the old rate in
    // place.
    if (rate >= 0.0 && rate <= 1.0)
        optimizer.mutation_rate = rate;
}

void t_tovr_2d_int_ss_interface::set_stagnation_limit(int32_t limit)
{
    optimizer.stagnation_limit = limit;
}

void t_tovr_2d_int_ss_interface::set_sheet_length(int32_t length)
{
    optimizer.sheet.length = length;
}

void t_tovr_2d_int_ss_interface::set_sheet_width(int32_t width)
{
    if (idle())
        optimizer.sheet.width = not_negative(width);
}

void t_tovr_2d_int_ss_interface::set_top_trim(int32_t value)
{
    if (idle())
        optimizer.sheet.trims.top = not_negative(value);
}

void t_tovr_2d_int_ss_interface::set_left_trim(int32_t value)
{
    if (idle())
        optimizer.sheet.trims.left = not_negative(value);
}

void t_tovr_2d_int_ss_interface::set_bottom_trim(int32_t value)
{
    if (idle())
        optimizer.sheet.trims.bottom = not_negative(value);
}

void t_tovr_2d_int_ss_interface::set_right_trim(int32_t value)
{
    if (idle())
        optimizer.sheet.trims.right = not_negative(value);
}

void t_tovr_2d_int_ss_interface::set_part_count(int32_t n)
{
    if (!idle())
        return;
    // A count of zero or below frees the part array rather than keeping an empty one.
    if (n <= 0) {
        optimizer.parts.destroy();
        optimizer.part_count = 0;
        return;
    }
    // The array is reallocated only when its size changes, but the loop below resets every record
    // either way, so parts set earlier are cleared. Each id becomes the all-ones value and each
    // index becomes its position.
    if (n != optimizer.parts.count)
        optimizer.parts.reset(n);
    optimizer.part_count = n;
    for (int32_t i = 0; i < n; ++i) {
        t_part_2d_int& part = optimizer.parts[i];
        part.length = 0;
        part.width = 0;
        part.rotation = 0;
        part.transposed = 0;
        part.id = static_cast<uint32_t>(-1);
        part.index = i;
        part.fit_count = 0;
    }
}

void t_tovr_2d_int_ss_interface::set_part_count_only(int32_t n)
{
    // Only ever lowers the count to the records filled: a count beyond the
    // array would make the run read records that do not exist.
    optimizer.part_count = std::clamp(n, 0, optimizer.parts.count);
}

void t_tovr_2d_int_ss_interface::set_part(int32_t i, int32_t length, int32_t width, uint8_t rotation, uint32_t id,
                                          int32_t fit_count, uint8_t transposed)
{
    // Indexes at or past part_count are refused, so set_part_count must come first. The index
    // field is rewritten to i so that it stays equal to the position.
    if (!idle() || i < 0 || i >= optimizer.part_count || i >= optimizer.parts.count)
        return;
    t_part_2d_int& part = optimizer.parts[i];
    part.length = length;
    part.width = width;
    part.rotation = rotation;
    part.id = id;
    part.fit_count = fit_count;
    part.transposed = transposed;
    part.index = i;
}

int32_t t_tovr_2d_int_ss_interface::get_cut_count() const
{
    // Counts read 0 while a run is active, so a loop bounded by them reads nothing during that
    // time.
    return idle() ? optimizer.result.cut_count : 0;
}

int32_t t_tovr_2d_int_ss_interface::get_piece_count() const
{
    return idle() ? optimizer.result.piece_count : 0;
}

int32_t t_tovr_2d_int_ss_interface::get_waste_count() const
{
    return idle() ? optimizer.result.waste_count : 0;
}

void t_tovr_2d_int_ss_interface::get_used_extents(int32_t& used_length, int32_t& used_width) const
{
    used_length = optimizer.result.used_length;
    used_width = optimizer.result.used_width;
}

bool t_tovr_2d_int_ss_interface::get_cut(int32_t i, t_cutline_2d_int& cut) const
{
    const t_augumented_sheet_2d_int& r = optimizer.result;
    if (!idle() || i < 0 || i >= r.cut_count)
        return false;
    cut = r.cuts[static_cast<size_t>(i)];
    return true;
}

bool t_tovr_2d_int_ss_interface::get_waste(int32_t i, t_waste_2d_int& waste) const
{
    const t_augumented_sheet_2d_int& r = optimizer.result;
    if (!idle() || i < 0 || i >= r.waste_count)
        return false;
    waste = r.wastes[static_cast<size_t>(i)];
    return true;
}

bool t_tovr_2d_int_ss_interface::get_piece(int32_t i, int32_t copy, t_piece_2d_int& piece) const
{
    const t_augumented_sheet_2d_int& r = optimizer.result;
    if (!idle() || i < 0 || i >= r.piece_count || copy < 0 || copy >= optimizer.copies)
        return false;
    // Copy k's records follow copy 0's in one array, spaced piece_count apart: with 5 pieces,
    // piece 2 of copy 3 is at 2 + 3*5 = 17.
    const size_t in_copy = static_cast<size_t>(i) + static_cast<size_t>(copy) * static_cast<size_t>(r.piece_count);
    if (in_copy >= r.pieces.size())
        return false;
    const t_piece_2d_int& taken = r.pieces[in_copy];
    // Geometry comes from copy 0's record; only the identity fields come from copy k.
    piece = r.pieces[static_cast<size_t>(i)];
    piece.rotated = taken.rotated;
    piece.part_index = taken.part_index;
    piece.part_id = taken.part_id;
    return true;
}

int32_t t_tovr_2d_int_ss_interface::get_part_layer(int32_t i) const
{
    const t_augumented_sheet_2d_int& r = optimizer.result;
    // Also returns -1 when the result holds fewer layer entries than part_count.
    if (!idle() || i < 0 || i >= optimizer.part_count || static_cast<size_t>(i) >= r.part_layers.size())
        return -1;
    return r.part_layers[static_cast<size_t>(i)];
}

void t_tovr_2d_int_ss_interface::run(t_layout_kind_2d kind, int32_t order_kind, t_factorization_array& divisors,
                                     t_random_generator& rng)
{
    // Forwards both stored callbacks, each with its user data, to the optimizer's run.
    optimizer.run(kind, order_kind, divisors, rng, progress.function, progress.user_data, solution.function,
                  solution.user_data);
}

void t_tovr_2d_int_ss_interface::run_guillotine(int32_t order_kind, t_factorization_array& divisors,
                                                t_random_generator& rng)
{
    // The three run methods differ only in the layout kind they pass.
    run(layout_guillotine, order_kind, divisors, rng);
}

void t_tovr_2d_int_ss_interface::run_n_stages(int32_t order_kind, t_factorization_array& divisors,
                                              t_random_generator& rng)
{
    run(layout_n_stages, order_kind, divisors, rng);
}

void t_tovr_2d_int_ss_interface::run_nested(int32_t order_kind, t_factorization_array& divisors,
                                            t_random_generator& rng)
{
    run(layout_nested, order_kind, divisors, rng);
}
