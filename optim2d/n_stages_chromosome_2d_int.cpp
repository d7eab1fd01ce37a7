/*
 * Decodes an order and rotation chromosome into an n-stage guillotine layout, and mutates it.
 * decode walks the genes, and for each one find_block searches the free rectangles for the largest
 * block it can make from up to same_run[g] genes, ranking candidates with accept. place_block then
 * lays the block out with its cuts and splits its rectangle into a remainder on the same stage and
 * one on the next. Stages alternate between horizontal and vertical strips, and first_direction
 * sets the first. mutate keeps same_run and turnable_run current by calling compute_runs.
 */
#include "optim2d/n_stages_chromosome_2d_int.h"

#include <algorithm>
#include <cstdlib>

#include "core/base/tolerance.h"
#include "optim2d/layout_record_helpers.h"
#include "optim2d/layout_work_arrays.h"
#include "optim2d/order_rotation_genes.h"
#include "optim2d/part_fits_in_waste.h"
#include "optim2d/sheet_layout_operations.h"

namespace {

// Pieces of size `size` (plus a kerf after each) that go into `room`.
int32_t count_along(int64_t room, int32_t size, int32_t kerf)
{
    // The caller adds a kerf to the room, since n pieces need only n - 1 kerfs: a room of 104 for
    // 100 usable, size 30 and kerf 4 gives 104 / 34 = 3 pieces, which span 98.
    const int64_t step = static_cast<int64_t>(size) + kerf;
    // A zero or negative step or room gives 0, which also keeps the division from a zero step.
    if (step <= 0 || room <= 0)
        return 0;
    return static_cast<int32_t>(std::min<int64_t>(room / step, INT32_MAX));
}

int32_t block_extent(int32_t count, int32_t size, int32_t kerf)
{
    // Three pieces of 30 with kerf 4 span 3*30 + 2*4 = 98.
    return count * size + (count - 1) * kerf;
}

}  // namespace

void t_tovr_2d_int_chromosome_n_stages::allocate_genes()
{
    allocate_block_genes();
}

void t_tovr_2d_int_chromosome_n_stages::allocate_with_layout()
{
    allocate_genes();
    // The record arrays are sized from the capacity estimate: 3 cuts and 4 rectangles per
    // estimated piece, plus 2 and 4 more. A negative capacity gives empty arrays.
    const size_t e = static_cast<size_t>(std::max(capacity, 0));
    pieces.assign(e, t_piece_2d_int{});
    cuts.assign(3 * e + 2, t_cutline_2d_int{});
    wastes.assign(4 * e + 4, t_waste_2d_int{});
}

void t_tovr_2d_int_chromosome_n_stages::release()
{
    release_block_genes();
    destroy();
}

bool t_tovr_2d_int_chromosome_n_stages::is_last_stage(int32_t stage, uint8_t strip, int32_t stages)
{
    // With 4 stages, stages 2 and 3 are last; with 2 stages only rectangles made by a split (strip
    // 1) are last; with 1 stage every rectangle is.
    if (stages == 1)
        return true;
    if (stages == 2)
        return strip == 1;
    return stage + 2 >= stages;
}

void t_tovr_2d_int_chromosome_n_stages::mutate(const t_parts_array_2d_int& parts, double rate, int32_t individual,
                                               t_random_generator& rng)
{
    // The five sorted seeds keep their order and only turn parts.
    mutate_order_and_rotation(order, rotation_genes, parts, rate, individual > 4, rng);
    // find_block reads same_run and turnable_run by gene position, so they are recomputed from the
    // mutated genes here, before the next decode.
    compute_runs(parts);
}

int t_tovr_2d_int_chromosome_n_stages::compare(const t_tovr_2d_int_chromosome_n_stages& a,
                                               const t_tovr_2d_int_chromosome_n_stages& b)
{
    // The used extent counts across the first stage's strips.
    const int32_t ua = a.first_direction != 0 ? a.used_length : a.used_width;
    const int32_t ub = a.first_direction != 0 ? b.used_length : b.used_width;
    // Layouts are ranked by compare_layouts with a 0.001 tolerance and a's waste_type test as its
    // flag. The used extent is the length when first_direction is nonzero and the width otherwise.
    return compare_layouts(a, b, a.waste_type == 1, ua, ub, 0.001);
}

void t_tovr_2d_int_chromosome_n_stages::copy_genes(const t_tovr_2d_int_chromosome_n_stages& source)
{
    if (this == &source)
        return;
    copy_block_genes(source);
    first_direction = source.first_direction;
}

void t_tovr_2d_int_chromosome_n_stages::copy_from(const t_tovr_2d_int_chromosome_n_stages& source)
{
    if (this == &source)
        return;
    copy_genes(source);
    // Genes and statistics are copied; the piece, cut and waste records are not.
    copy_shared_statistics(source);
}

void t_tovr_2d_int_chromosome_n_stages::measure_free_rectangles(const std::vector<t_waste_2d_int>& free_rectangles,
                                                                int32_t count)
{
    // Trim strips count here (true), so free_area and the three largest include them.
    measure_wastes(free_rectangles, count, true, free_area, largest_free, second_free, third_free);
}

bool t_tovr_2d_int_chromosome_n_stages::accept(const t_n_stages_block& best, const t_waste_2d_int& r, int32_t bx,
                                               int32_t by, int32_t orientation, int32_t cut_limit, double& metric)
{
    // The metric is the larger of the two pieces left after the first cut. For r 100 by 50 and a
    // block 30 by 20, cutting across leaves 100 by 30 or 20 by 70, so across is 3000; cutting
    // along leaves 30 by 30 or 50 by 70, so along is 3500.
    const double lr = r.length;
    const double wr = r.width;
    const double across = std::max(lr * (wr - by), by * (lr - bx));  // horizontal stage cuts
    const double along = std::max(bx * (wr - by), wr * (lr - bx));   // vertical stage cuts
    // A cut limit shorter than the rectangle's width gives vertical strips a metric of 0; a limit
    // shorter than its length does the same for horizontal strips.
    if (cut_limit > 0 && cut_limit < r.width)
        metric = orientation == 0 ? across : 0.0;
    else if (cut_limit > 0 && cut_limit < r.length)
        metric = orientation == 1 ? along : 0.0;
    else
        metric = orientation == 0 ? across : along;
    // The first candidate is always taken. After that a smaller rectangle wins, and at the same
    // area within 0.001 the larger metric wins.
    if (best.rectangle < 0)
        return true;
    const double area = rectangle_area(r.length, r.width);
    const int c = compare_within(area, best.area, 0.001);
    if (c < 0)
        return true;
    return c == 0 && metric > best.metric;
}

t_n_stages_block t_tovr_2d_int_chromosome_n_stages::find_block(int32_t g, const t_parts_array_2d_int& parts,
                                                               const t_stock_2d_int& sheet,
                                                               const t_factorization_array& divisors,
                                                               const t_parameters_2d_int& parameters,
                                                               const std::vector<t_waste_2d_int>& work_wastes) const
{
    t_n_stages_block best;
    const int32_t p = order[static_cast<size_t>(g)];
    const t_part_2d_int& part = parts[p];
    const int32_t lx = size_x(parts, p);
    const int32_t ly = size_y(parts, p);
    const int32_t k = parameters.kerf;
    const int32_t stages = parameters.number_of_stages;
    const int32_t limit = parameters.maximal_cut_length;
    // run bounds how many genes from g a single block may take.
    const int32_t run = same_run[static_cast<size_t>(g)];
    // Turned blocks are tried only for rotatable, non-square parts whose turnable run covers the
    // whole run.
    const bool may_turn = part.rotation != 0 && turnable_run[static_cast<size_t>(g)] >= run && lx != ly;

    for (int32_t ri = 0; ri < waste_count; ++ri) {
        const t_waste_2d_int& r = work_wastes[static_cast<size_t>(ri)];
        const int32_t stage = r.link;
        // A rectangle whose stage is already at the stage count can take no strip.
        if (stage + 1 > stages)
            continue;
        // Rectangles that the single part fits in neither way are skipped before any counting.
        if (!part_fits_in_waste(part, r, 0, sheet, parameters) &&
            !(part.rotation != 0 && part_fits_in_waste(part, r, 1, sheet, parameters)))
            continue;
        const t_trim_allowances a = trim_allowances(r, sheet, k);
        // ux and uy are the room left past the top and left allowances; the right and bottom ones
        // come off in the counts below.
        const int64_t ux = static_cast<int64_t>(r.length) - a.left;
        const int64_t uy = static_cast<int64_t>(r.width) - a.top;
        // Stage 0 runs in first_direction's orientation and each later stage turns: with
        // first_direction 1, stage 0 gives o 1 (vertical strips) and stage 1 gives o 0.
        const int32_t o = (stage + first_direction) % 2;
        const bool last = is_last_stage(stage, r.mark, stages);

        // nx and ny count upright pieces along x and y; rx and ry count turned ones, with ly lying
        // along x.
        int32_t nx = count_along(ux + k - a.right, lx, k);
        int32_t ny = count_along(uy + k - a.bottom, ly, k);
        int32_t rx = count_along(ux + k - a.right, ly, k);
        int32_t ry = count_along(uy + k - a.bottom, lx, k);
        // A strip of the last stage holds one row (horizontal strips) or one
        // column (vertical strips); single piece strips ask the same of every
        // strip.
        const bool one_column = o == 1 && (last || parameters.single_piece_strips != 0);
        const bool one_row = o == 0 && (last || parameters.single_piece_strips != 0);
        if (one_column) {
            nx = std::min(nx, 1);
            rx = std::min(rx, 1);
        }
        if (one_row) {
            ny = std::min(ny, 1);
            ry = std::min(ry, 1);
        }
        // Pieces side by side along a strip of this stage are parted by cuts
        // of the next stage, pieces stacked across it by cuts of the stage
        // after that, unless a single piece spans the strip's whole length;
        // neither may lie beyond the stages set.
        int32_t& beside = o == 0 ? nx : ny;
        int32_t& beside_turned = o == 0 ? rx : ry;
        int32_t& stacked = o == 0 ? ny : nx;
        int32_t& stacked_turned = o == 0 ? ry : rx;
        const int32_t strip_length = o == 0 ? r.length : r.width;
        // When stage + 1 reaches the stage count there is no next-stage cut to part pieces beside
        // each other, so at most one goes beside; with 3 stages this holds from stage 2 on.
        if (stage + 1 >= stages) {
            beside = std::min(beside, 1);
            beside_turned = std::min(beside_turned, 1);
        }
        if (stage + 2 >= stages) {
            // A piece at least as long as the strip needs no cut beside it, so it may still be
            // stacked; this mirrors row_level and column_level in place_block.
            if ((o == 0 ? lx : ly) < strip_length)
                stacked = std::min(stacked, 1);
            if ((o == 0 ? ly : lx) < strip_length)
                stacked_turned = std::min(stacked_turned, 1);
        }

        // Whether a block of X x Y pieces of sx by sy may go into r.
        auto allowed = [&](int32_t columns, int32_t rows, int32_t sx, int32_t sy, int32_t& bx, int32_t& by) {
            // For o 0, a strip 50 wide with pieces 48 tall passes a size_tolerance of 2 and fails
            // one of 1; the difference counts either way.
            if (last && parameters.only_same_size_in_a_strip) {
                const int32_t across_strip = o == 0 ? r.width - sy : r.length - sx;
                if (std::abs(across_strip) > parameters.size_tolerance)
                    return false;
            }
            bx = block_extent(columns, sx, k);
            by = block_extent(rows, sy, k);
            t_part_2d_int block;
            block.length = bx;
            block.width = by;
            // The whole block is tested as one upright part, bx by by, against r, the sheet and
            // the parameters.
            if (!part_fits_in_waste(block, r, 0, sheet, parameters))
                return false;
            // For horizontal strips the cut along the strip spans r's length, so the limit must
            // reach that length, and it must also reach the block's height unless the block fills
            // the length. Vertical strips use the same test with x and y swapped.
            if (limit > 0) {
                if (o == 0 && !(limit >= r.length && (limit >= by || bx == r.length)))
                    return false;
                if (o == 1 && !(limit >= r.width && (limit >= bx || by == r.width)))
                    return false;
            }
            return true;
        };

        // Counts go from the largest possible, capped by the run, down to the best count that
        // earlier rectangles found. The product is taken in 64 bits, and each count's divisor
        // pairs are read as columns and rows.
        const int64_t most = std::max(static_cast<int64_t>(nx) * ny, static_cast<int64_t>(rx) * ry);
        int32_t j = static_cast<int32_t>(std::min<int64_t>(run, most));
        bool accepted_here = false;
        // j >= best.count keeps a later rectangle from settling for a smaller block than one
        // already found. After an accept in this rectangle the loop stops once that count's pairs
        // are done.
        while (j > 0 && j >= best.count) {
            const t_factorizare& pairs = divisors[j];
            for (uint32_t q = 0; q < pairs.pair_count; ++q) {
                const int32_t columns = pairs.pairs[q].first;
                const int32_t rows = pairs.pairs[q].second;
                int32_t bx = 0;
                int32_t by = 0;
                double metric = 0.0;
                if (columns <= nx && rows <= ny && allowed(columns, rows, lx, ly, bx, by) &&
                    accept(best, r, bx, by, o, limit, metric)) {
                    // The stored area is r's own, so accept compares rectangles, not blocks.
                    best = {ri, columns, rows, false, j, rectangle_area(r.length, r.width), metric};
                    accepted_here = true;
                }
                // Once this rectangle has an accepted block, turned pairs are tried only when
                // try_rotated is 1; a part that may not turn never tries them.
                if ((accepted_here && try_rotated != 1) || !may_turn)
                    continue;
                if (columns <= rx && rows <= ry && allowed(columns, rows, ly, lx, bx, by) &&
                    accept(best, r, bx, by, o, limit, metric)) {
                    best = {ri, columns, rows, true, j, rectangle_area(r.length, r.width), metric};
                    accepted_here = true;
                }
            }
            --j;
            if (accepted_here)
                break;
        }
    }
    return best;
}

void t_tovr_2d_int_chromosome_n_stages::add_cut_above(const t_waste_2d_int& q, int32_t level, int32_t flag,
                                                      int32_t kerf, std::vector<t_cutline_2d_int>& work_cuts)
{
    // The cut lies a kerf above q's top edge. With kerf 4 and q.width -2 it is 2 thick; at q.width
    // -4 or less no cut is made, since its thickness would be 0 or less.
    if (q.width > -kerf)
        add_cut(q.x1, q.y1 - kerf, q.x2, q.y1 - kerf, cut_thickness(kerf, q.width), level, flag, work_cuts);
}

void t_tovr_2d_int_chromosome_n_stages::add_cut_left_of(const t_waste_2d_int& q, int32_t level, int32_t flag,
                                                        int32_t kerf, std::vector<t_cutline_2d_int>& work_cuts)
{
    // Works as add_cut_above does, along q's left edge.
    if (q.length > -kerf)
        add_cut(q.x1 - kerf, q.y1, q.x1 - kerf, q.y2, cut_thickness(kerf, q.length), level, flag, work_cuts);
}

void t_tovr_2d_int_chromosome_n_stages::place_block(const t_n_stages_block& block, const t_parts_array_2d_int& parts,
                                                    int32_t g, const t_stock_2d_int& sheet, int32_t kerf,
                                                    std::vector<t_piece_2d_int>& work_pieces,
                                                    std::vector<t_cutline_2d_int>& work_cuts,
                                                    std::vector<t_waste_2d_int>& work_wastes)
{
    const int32_t k = kerf;
    const int32_t columns = block.columns;
    const int32_t rows = block.rows;
    const int32_t p = order[static_cast<size_t>(g)];
    const int32_t lx = size_x(parts, p);
    const int32_t ly = size_y(parts, p);
    const int32_t bx = block_extent(columns, lx, k);
    const int32_t by = block_extent(rows, ly, k);

    // r is a local copy; after the layout it is written back shrunk, and rest is appended as a new
    // rectangle.
    t_waste_2d_int r = work_wastes[static_cast<size_t>(block.rectangle)];
    const t_trim_allowances a = trim_allowances(r, sheet, k);
    const int32_t tt = a.top;
    const int32_t tl = a.left;
    const int32_t stage = r.link;
    const int32_t o = (stage + first_direction) % 2;
    // Pieces start past the top and left allowances, and used_length and used_width grow to the
    // block's far corner.
    const int32_t x0 = r.x1 + tl;
    const int32_t y0 = r.y1 + tt;
    used_length = std::max(used_length, x0 + bx);
    used_width = std::max(used_width, y0 + by);

    auto trim_strip = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        // A trim strip takes r's fields, then its own corners, no parent and the trim flag, which
        // tells it apart from usable waste.
        t_waste_2d_int s = r;
        s.x1 = x1;
        s.y1 = y1;
        s.x2 = x2;
        s.y2 = y2;
        set_rectangle_size(s);
        s.parent = -1;
        s.trim_strip = 1;
        add_rectangle(s, work_wastes);
    };

    t_waste_2d_int rest;  // the rest of r's strip, on r's own stage
    rest.link = stage;
    rest.mark = 1;
    clear_cut_links(rest);
    rest.parent = -1;

    if (o == 0) {
        // Horizontal strips: the block's columns are parted by cuts of the
        // next stage, the pieces within a column by cuts after that, unless a
        // single column spans the whole strip.
        const int32_t row_level = columns == 1 && bx >= r.length ? stage : stage + 2;
        for (int32_t c = 0; c < columns; ++c) {
            // Column c starts at x0 + c*(lx + k), and the cut before it lies at x0 + c*lx +
            // (c-1)*k; with x0 10, lx 30 and kerf 4, column 1 spans 44..74 after a cut at 40.
            if (c > 0)
                add_cut(x0 + c * lx + (c - 1) * k, r.y1, x0 + c * lx + (c - 1) * k, y0 + by, k, stage + 1, 1,
                        work_cuts);
            else if (tl >= 1)
                add_cut(r.x1 + tl - k, r.y1, r.x1 + tl - k, y0 + by, k, stage + 1, 1, work_cuts);
            const int32_t cx1 = x0 + c * (lx + k);
            const int32_t cx2 = x0 + (c + 1) * lx + c * k;
            for (int32_t w = 0; w < rows; ++w) {
                if (w > 0)
                    add_cut(cx1, y0 + w * ly + (w - 1) * k, cx2, y0 + w * ly + (w - 1) * k, k, row_level, 1,
                            work_cuts);
                else if (tt > 0)
                    add_cut(cx1, r.y1 + tt - k, cx2, r.y1 + tt - k, k, row_level, 1, work_cuts);
                // Genes fill the block column by column: with 2 rows, genes g and g+1 go down
                // column 0, and g+2 and g+3 down column 1.
                add_piece(parts, order[static_cast<size_t>(g + c * rows + w)], cx1, y0 + w * (ly + k), lx, ly,
                          work_pieces);
            }
        }
        if (tl > 0)
            trim_strip(r.x1, r.y1, tl - k, y0 + by);
        if (tt > 0)
            for (int32_t c = 0; c < columns; ++c)
                trim_strip(x0 + c * (lx + k), r.y1, x0 + c * (lx + k) + lx, tt - k);

        // The rest of the strip lies below the block, the rest beside it
        // stays in r.
        rest.x1 = r.x1;
        // For r 0..100 by 0..50 without trims, kerf 4 and a 2 by 1 block of 30 by 20, bx is 64, so
        // rest becomes 0..100 by 24..50 and r becomes 68..100 by 0..20.
        rest.y1 = y0 + by + k;
        rest.x2 = r.x2;
        rest.y2 = r.y2;
        r.x1 = x0 + bx + k;
        r.y2 = y0 + by;
    } else {
        // Vertical strips: rows parted by cuts of the next stage, the pieces
        // within a row by cuts after that, unless a single row spans the
        // whole strip.
        const int32_t column_level = rows == 1 && by >= r.width ? stage : stage + 2;
        for (int32_t w = 0; w < rows; ++w) {
            if (w > 0)
                add_cut(r.x1, y0 + w * ly + (w - 1) * k, x0 + bx, y0 + w * ly + (w - 1) * k, k, stage + 1, 1,
                        work_cuts);
            else if (tt > 0)
                add_cut(r.x1, r.y1 + tt - k, x0 + bx, r.y1 + tt - k, k, stage + 1, 1, work_cuts);
            const int32_t ry1 = y0 + w * (ly + k);
            const int32_t ry2 = y0 + (w + 1) * ly + w * k;
            for (int32_t c = 0; c < columns; ++c) {
                if (c > 0)
                    add_cut(x0 + c * lx + (c - 1) * k, ry1, x0 + c * lx + (c - 1) * k, ry2, k, column_level, 1,
                            work_cuts);
                else if (tl > 0)
                    add_cut(tl - k, ry1, tl - k, ry2, k, stage + 2, 0, work_cuts);
                // Here genes fill the block row by row: with 2 columns, g and g+1 go along row 0.
                add_piece(parts, order[static_cast<size_t>(g + w * columns + c)], x0 + c * (lx + k), ry1, lx, ly,
                          work_pieces);
            }
        }
        if (tl > 0)
            for (int32_t w = 0; w < rows; ++w)
                trim_strip(r.x1, y0 + w * (ly + k), tl - k, y0 + w * (ly + k) + ly);
        if (tt > 0)
            trim_strip(r.x1, r.y1, x0 + bx, tt - k);

        // The rest of the strip lies right of the block, the rest below it
        // stays in r.
        rest.x1 = x0 + bx + k;
        rest.y1 = r.y1;
        rest.x2 = r.x2;
        rest.y2 = r.y2;
        // r keeps the part below the block within the block's width; rest takes everything right
        // of the block over r's full height.
        r.y1 = y0 + by + k;
        r.x2 = x0 + bx;
    }

    // Split, the cut across the strip first: it stays on r's stage, the cut
    // beside the block belongs to the next one.
    set_size_and_border_trims(rest, sheet);
    set_size_and_border_trims(r, sheet);
    // A remainder that lies wholly in the sheet trim of its far side is flagged as trim; for o 0,
    // a rest 8 tall against a bottom trim of 10 is a trim strip.
    rest.trim_strip = o == 0 ? lies_in_trim(sheet.trims.bottom, rest.width, rest.trims.bottom)
                             : lies_in_trim(sheet.trims.right, rest.length, rest.trims.right);
    r.trim_strip = o == 0 ? lies_in_trim(sheet.trims.right, r.length, r.trims.right)
                          : lies_in_trim(sheet.trims.bottom, r.width, r.trims.bottom);
    // r, the part beside the block, moves to the next stage and counts as a split rectangle for
    // is_last_stage.
    r.link = stage + 1;
    r.mark = 1;
    // r is written back at its own index before rest is appended, so it keeps its place in the
    // list.
    work_wastes[static_cast<size_t>(block.rectangle)] = r;
    // The cut between rest and the block stays on r's stage, flagged with the row count (the
    // column count for vertical strips). It is made even for an empty rest, provided rest's size
    // is above minus the kerf.
    if (o == 0)
        add_cut_above(rest, stage, rows, k, work_cuts);
    else
        add_cut_left_of(rest, stage, columns, k, work_cuts);
    // An empty or inverted rest is not stored; r is stored regardless and later cleared by
    // remove_empty_wastes in decode.
    if (rest.length > 0 && rest.width > 0)
        add_rectangle(rest, work_wastes);
    // The cut beside the block belongs to the next stage, flagged with the column count (the row
    // count for vertical strips).
    if (o == 0)
        add_cut_left_of(r, stage + 1, columns, k, work_cuts);
    else
        add_cut_above(r, stage + 1, rows, k, work_cuts);
}

void t_tovr_2d_int_chromosome_n_stages::decode(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                                               const t_factorization_array& divisors,
                                               const t_parameters_2d_int& parameters,
                                               std::vector<t_piece_2d_int>& work_pieces,
                                               std::vector<t_cutline_2d_int>& work_cuts,
                                               std::vector<t_waste_2d_int>& work_wastes)
{
    start_decoding(sheet, work_wastes);

    int32_t g = 0;
    while (g < part_count) {
        const t_n_stages_block block = find_block(g, parts, sheet, divisors, parameters, work_wastes);
        // A gene with no block in any rectangle is passed over, and decoding never returns to it.
        if (block.rectangle < 0) {
            ++g;
            continue;
        }
        const int32_t count = block.columns * block.rows;
        // place_block sizes the block from size_x and size_y without swapping them, so a turned
        // block's rotation genes are flipped first.
        if (block.turned)
            for (int32_t q = g; q < g + count; ++q)
                rotation_genes[static_cast<size_t>(order[static_cast<size_t>(q)])] ^= 1;
        const int32_t p = order[static_cast<size_t>(g)];
        // The block holds count pieces of the first gene's size; a 3 by 2 block of 30 by 20 adds
        // 3600.
        placed_area += rectangle_area(size_x(parts, p), size_y(parts, p)) * count;
        place_block(block, parts, g, sheet, parameters.kerf, work_pieces, work_cuts, work_wastes);
        // All the genes the block used are consumed together.
        g += count;
    }
    // Splits leave empty or inverted rectangles behind; they hold no area.
    remove_empty_wastes(work_wastes, waste_count);
    measure_free_rectangles(work_wastes, waste_count);
}
