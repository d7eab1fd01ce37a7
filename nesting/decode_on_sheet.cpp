/*
 * Decodes a chromosome: walks its order, places each candidate part on a working bitmap of the
 * sheet by the chromosome's rule, and stamps each placed part into that bitmap. decode_on_sheet
 * makes two passes and calls place_lowest or place_smallest_bounds for each position not yet
 * placed. Both pick their grids and memos by cutter_type (plain outlines when it is non-zero,
 * grown outlines otherwise) and try only the variants of the current pass. The memos are shared by
 * all positions of one decode and reset at its start. Each tried variant and each position reports
 * progress and checks the run flags, and a stop ends the decode early with what is placed so far.
 */
#include "nesting/decode_on_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/base/tolerance.h"
#include "core/job/parameters_any.h"
#include "nesting/bounds_array.h"
#include "nesting/chromosome_nested_any.h"
#include "nesting/cutter_allowance.h"
#include "nesting/parts_any_array.h"
#include "nesting/stock_any.h"
#include "nesting/x_grid.h"

namespace {

bool searches_plain_outlines(const t_decode_inputs& inputs)
{
    return inputs.parameters->cutter_type != 0;
}

const TGridArray& search_grids(const t_decode_inputs& inputs)
{
    return searches_plain_outlines(inputs) ? *inputs.plain_outline_grids : *inputs.offset_outline_grids;
}

t_bounds_array& search_memos(const t_decode_inputs& inputs)
{
    return searches_plain_outlines(inputs) ? *inputs.plain_outline_memos : *inputs.offset_outline_memos;
}

const t_part_any& part_of_gene(const t_chromosome_nested_any& chromosome, const t_decode_inputs& inputs, int gene)
{
    (void)chromosome;
    // The chromosome argument is unused; the gene indexes the candidate list, whose entry indexes
    // the parts.
    return (*inputs.parts)[(*inputs.candidates)[std::size_t(gene)]];
}

bool allowed_in_pass(const t_chromosome_nested_any& chromosome, int gene, int v, int pass)
{
    const std::vector<std::uint8_t>& bytes = chromosome.option_bytes[std::size_t(gene)];
    const bool marked = std::size_t(v) < bytes.size() && bytes[std::size_t(v)] != 0;
    // Each variant belongs to exactly one pass: marked ones to pass 0, all others, including
    // variants past the byte array, to pass 1.
    return pass == 0 ? marked : !marked;
}

// The grid of a variant, or null when the variant has none (a variant
// wider or taller than every usable sheet is never rasterised).
const t_x_grid* variant_grid(const TGridArray& grids, const t_part_any& part, int v)
{
    const int index = part.variants[std::size_t(v)].grid_index;
    if (index < 0 || index >= grids.count)
        return nullptr;
    const t_x_grid& grid = grids[index];
    return grid.row_count > 0 ? &grid : nullptr;
}

// Whether a variant is tried: only in its pass, after reporting, and only
// when it has a grid; stop is set when the run asks the decode to end.
struct t_variant_turn {
    const t_x_grid* grid = nullptr;
    bool stop = false;
};

t_variant_turn variant_turn(const t_chromosome_nested_any& chromosome, const t_decode_inputs& inputs,
                            const TGridArray& grids, const t_part_any& part, int gene, int v, int pass)
{
    t_variant_turn turn;
    // Progress is reported and the flags are read only for variants of this pass, and before the
    // grid lookup.
    if (!allowed_in_pass(chromosome, gene, v, pass))
        return turn;
    inputs.report();
    turn.stop = inputs.stopped();
    if (!turn.stop)
        turn.grid = variant_grid(grids, part, v);
    return turn;
}

t_bounding_box extended_by_candidate(const t_bounding_box& bounds, const t_x_grid& part, t_x_units column, double y,
                                     const t_decode_inputs& inputs)
{
    t_bounding_box box = bounds;
    // The column is in grid units and becomes a length by dividing by x_scale; the box grows by
    // the grid's rightmost extent and by its row count times the pitch.
    box.extend_by_size(double(column) / inputs.x_scale, y,
                       t_real_point(double(part.rightmost) / inputs.x_scale, part.row_count * inputs.row_pitch));
    return box;
}

double sheet_height(const t_stock_any& sheet)
{
    // A missing circle or outline gives a height of 0, which makes every placement fail the height
    // test in the decode.
    if (sheet.is_circle())
        return sheet.circle ? 2 * sheet.circle->radius : 0.0;
    return sheet.normalised_outline ? sheet.normalised_outline->bounds.height : 0.0;
}

}  // namespace

bool t_decode_inputs::stopped() const
{
    // An absent flag never stops the decode; a present one stops it once it is non-zero.
    return (idle_flag && idle_flag->load(std::memory_order_relaxed) != 0) ||
           (stop_flag && stop_flag->load(std::memory_order_relaxed) != 0);
}

void t_decode_inputs::report() const
{
    // Runs the progress callback first, then the poll.
    progress();
    call_poll(poll);
}

bool place_lowest(const t_chromosome_nested_any& chromosome, const t_decode_inputs& inputs, const t_x_grid& working,
                  int gene, int pass, double height, t_placement_choice& choice)
{
    const t_part_any& part = part_of_gene(chromosome, inputs, gene);
    const TGridArray& grids = search_grids(inputs);
    t_bounds_array& memos = search_memos(inputs);
    const double tolerance = inputs.parameters->precision;
    // best_y starts at the sheet height, so only rows lower than the top by more than the
    // tolerance can be taken.
    double best_y = height;
    bool taken = false;
    // limit holds the best row found so far, so later variants search no higher than it.
    int limit = 0;
    t_bounding_box taken_bounds;
    for (int v = 0; v < part.variant_count && std::size_t(v) < part.variants.size(); ++v) {
        const t_variant_turn turn = variant_turn(chromosome, inputs, grids, part, gene, v, pass);
        if (turn.stop)
            return taken;
        const t_x_grid* grid = turn.grid;
        if (!grid)
            continue;
        const int index = part.variants[std::size_t(v)].grid_index;
        // The memo is kept per grid index across the genes of one decode and is updated by this
        // search.
        t_grid_memo& memo = memos[index];
        const int lim = working.row_count - grid->row_count;
        // A variant taller than the working grid fits at no row.
        if (lim < 0)
            continue;
        t_x_units column = 0;
        int row = 0;
        // Circles: a later variant wins only when it is lower by more than the tolerance; ties
        // keep the earlier one, and no row cap is shared between variants.
        if (part.is_circle()) {
            int row_limit = lim;
            if (working.find_position(*grid, memo, row_limit, column, row)) {
                const double y = row * inputs.row_pitch;
                if (y < best_y - tolerance) {
                    best_y = y;
                    choice = {column, row, v};
                    memo.column = column;
                    taken = true;
                }
            }
            continue;
        }
        // Once a position is taken, the search is capped at the best row so far. Example: with row
        // 12 taken from variant 0, variant 1 with lim 30 searches up to row 12.
        int row_limit = taken ? std::min(limit, lim) : lim;
        if (!working.find_position(*grid, memo, row_limit, column, row)) {
            // On a failure the memo's row rises to the limit find_position left, and that limit
            // becomes the cap when something is already taken.
            memo.row = std::max(memo.row, row_limit);
            if (taken)
                limit = row_limit;
            continue;
        }
        const double y = row * inputs.row_pitch;
        const t_bounding_box candidate = extended_by_candidate(chromosome.bounds, *grid, column, y, inputs);
        bool take = false;
        // A lower row wins outright; a row equal within the tolerance wins only when it leaves the
        // layout bounds smaller.
        if (y < best_y - tolerance)
            take = true;
        else if (taken && equal_within(y, best_y, tolerance))
            take = candidate.has_smaller_area(taken_bounds);
        if (take) {
            best_y = y;
            choice = {column, row, v};
            memo.column = column;
            taken_bounds = candidate;
            taken = true;
        }
        // The cap shrinks to the row just found even when that position was not taken.
        limit = taken ? std::min(row_limit, row) : row_limit;
    }
    return taken;
}

bool place_smallest_bounds(const t_chromosome_nested_any& chromosome, const t_decode_inputs& inputs,
                           const t_x_grid& working, int gene, int pass, t_placement_choice& choice)
{
    const t_part_any& part = part_of_gene(chromosome, inputs, gene);
    const TGridArray& grids = search_grids(inputs);
    const double tolerance = inputs.parameters->precision;
    const double pitch = inputs.row_pitch;
    const t_bounding_box& layout = chromosome.bounds;

    // widest and tallest cover every variant, or only the first for a circle; best starts as the
    // layout grown by them plus one, and rows whose part top would pass best's top are not
    // scanned.
    double widest = 0;
    double tallest = 0;
    const int sized = part.is_circle() ? std::min(part.variant_count, 1) : part.variant_count;
    for (int v = 0; v < sized && std::size_t(v) < part.variants.size(); ++v)
        if (const t_x_grid* grid = variant_grid(grids, part, v)) {
            widest = std::max(widest, double(grid->rightmost) / inputs.x_scale);
            tallest = std::max(tallest, grid->row_count * pitch);
        }
    t_bounding_box best = layout;
    best.grow_from_origin(widest + 1.0, tallest + 1.0);

    bool taken = false;
    for (int v = 0; v < part.variant_count && std::size_t(v) < part.variants.size(); ++v) {
        const t_variant_turn turn = variant_turn(chromosome, inputs, grids, part, gene, v, pass);
        if (turn.stop)
            return taken;
        const t_x_grid* grid = turn.grid;
        if (!grid)
            continue;
        const int lim = working.row_count - grid->row_count;
        if (lim < 0)
            continue;
        // Columns past last_column would leave the working grid.
        const t_x_units last_column = working.width_units - grid->width_units;
        for (int r = 0; r <= lim && (grid->row_count + r) * pitch <= best.max_corner.y; ++r) {
            t_x_units column = 0;
            while (column <= last_column) {
                t_x_units jump = column;
                int next_row = 0;
                // On a collision a positive next_row means the row cannot hold the part, so r
                // skips ahead by next_row (the loop adds the last step: r = 4 with next_row 3 goes
                // to 7); otherwise the scan moves to jump, or one column on when jump does not
                // advance.
                if (working.collides(*grid, column, r, jump, next_row)) {
                    if (next_row > 0) {
                        r += next_row - 1;
                        break;
                    }
                    column = jump > column ? jump : column + 1;
                    continue;
                }
                // Only the leftmost free column of each row is a candidate; the scan then goes to
                // the next row.
                const t_bounding_box candidate = extended_by_candidate(layout, *grid, column, r * pitch, inputs);
                // Only a strictly smaller area replaces best, so ties keep the earlier variant and
                // the lower row.
                if (candidate.has_smaller_area(best)) {
                    best = candidate;
                    choice = {column, r, v};
                    taken = true;
                }
                break;
            }
            // Each candidate contains the layout, so once best fits inside it no later row can
            // give a smaller area and this variant's rows stop.
            if (best.fits_inside(layout, tolerance))
                break;
        }
    }
    return taken;
}

void decode_on_sheet(t_chromosome_nested_any& chromosome, const t_decode_inputs& inputs, t_x_grid& working)
{
    const t_parameters_any& parameters = *inputs.parameters;
    const t_stock_any& sheet = *inputs.sheet;
    const double height = sheet_height(sheet);
    const int n = chromosome.gene_count;
    // Results are cleared first; decoded is still set at the end when the decode stops early.
    chromosome.placed_count = 0;
    chromosome.covered_area = 0;
    chromosome.bounds.reset();

    // A sheet without a usable grid is marked decoded with nothing placed.
    const bool has_grid = sheet.grid_index >= 0 && sheet.grid_index < inputs.sheet_grids->count &&
                          (*inputs.sheet_grids)[sheet.grid_index].row_count > 0;
    if (!has_grid) {
        chromosome.decoded = 1;
        return;
    }
    working.assign((*inputs.sheet_grids)[sheet.grid_index]);
    t_bounds_array& memos = search_memos(inputs);
    // Memos are reset before every decode because they describe an earlier working grid.
    for (t_grid_memo& memo : memos.records)
        memo = t_grid_memo{0, -1};

    // With cutter_type 1 a part is searched with its own outline and its
    // grown outline is stamped: the grown grid starts k rows lower-left.
    int k = 0;
    // k is the cutter diameter rounded up to whole rows: a cutter of 2.5 with a pitch of 1 gives
    // trunc 2, which is not within precision of 2.5, so k is 3.
    if (parameters.cutter_type == 1 && inputs.row_pitch > 0) {
        const double cutter = effective_cutter_diameter(parameters);
        k = static_cast<int>(std::trunc(cutter / inputs.row_pitch));
        if (!equal_within(k * inputs.row_pitch, cutter, parameters.precision))
            ++k;
    }
    // Example: with k 3, x_scale 4 and pitch 1 the shift is 12 units.
    const t_x_units stamp_shift = static_cast<t_x_units>(std::trunc(k * inputs.x_scale * inputs.row_pitch));

    std::vector<std::uint8_t> placed(std::size_t(n > 0 ? n : 0), 0);
    // A part without a group id forms its own group under its part index.
    const auto group_of = [&](int gene) {
        const int p = (*inputs.candidates)[std::size_t(gene)];
        return std::size_t(p) < inputs.parts->group_ids.size() ? inputs.parts->group_ids[std::size_t(p)] : p;
    };
    bool stop = false;
    for (int pass = 0; pass < 2 && !stop; ++pass) {
        // Pass 1 is skipped when pass 0 placed every gene.
        if (chromosome.placed_count >= n)
            break;
        for (int u = 0; u < n; ++u) {
            // placed is indexed by position in the order, not by gene.
            if (placed[std::size_t(u)])
                continue;
            const int gene = chromosome.order[std::size_t(u)];
            const t_part_any& part = (*inputs.parts)[(*inputs.candidates)[std::size_t(gene)]];
            // An identical part has just failed; with no other variant it
            // would fail again.
            if (u > 0 && !placed[std::size_t(u - 1)] && part.variant_count <= 1 &&
                group_of(gene) == group_of(chromosome.order[std::size_t(u - 1)]))
                continue;
            inputs.report();
            if (inputs.stopped()) {
                stop = true;
                break;
            }
            t_placement_choice choice;
            const bool found = chromosome.rule == placement_rule_smallest_bounds
                                   ? place_smallest_bounds(chromosome, inputs, working, gene, pass, choice)
                                   : place_lowest(chromosome, inputs, working, gene, pass, height, choice);
            // A choice at or above the sheet height is dropped; place_smallest_bounds does not
            // check the height itself.
            if (!found || choice.row * inputs.row_pitch >= height)
                continue;
            const t_orientation_variant& variant = part.variants[std::size_t(choice.variant)];
            t_piece_with_offset_any& piece = chromosome.pieces[std::size_t(chromosome.placed_count)];
            piece.set_placement(part, variant.orientation_index, variant.mirrored, double(choice.column),
                                choice.row * inputs.row_pitch, inputs.x_scale);
            t_real_point size;
            if (part.is_circle())
                size.set(part.offset_circle->bounds.width, part.offset_circle->bounds.height);
            else {
                const TOffsetPolygon& grown = part.offset_outlines[std::size_t(variant.orientation_index)];
                size.set(grown.bounds.width, grown.bounds.height);
            }
            // The layout bounds grow by the grown outline's size at the piece's grid offset, so
            // they include the cutter allowance.
            chromosome.bounds.extend_by_size(piece.grid_offset.x, piece.grid_offset.y, size);
            ++chromosome.placed_count;
            // The covered area sums the parts' net areas.
            chromosome.covered_area += part.net_area;
            t_x_units column = choice.column;
            int row = choice.row;
            // With cutter_type 1 the search used the plain outline, so the grown grid is stamped k
            // rows and stamp_shift units down-left of the found position.
            if (parameters.cutter_type == 1) {
                column -= stamp_shift;
                row -= k;
            }
            // The grown grid is stamped whichever grids were searched, so later searches see the
            // grown outline as occupied.
            working.stamp((*inputs.offset_outline_grids)[variant.grid_index], column, row);
            placed[std::size_t(u)] = 1;
        }
    }
    chromosome.decoded = 1;
}
