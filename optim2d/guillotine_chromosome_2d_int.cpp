/*
 * Decodes guillotine layout chromosomes into one sheet's layout, and mutates and ranks them.
 * decode starts from the whole sheet as one free rectangle and walks the order. For each position,
 * find_block picks a block of identical pieces, shaped rows x columns from the factor table,
 * together with a free rectangle and a first-cut direction. t_guillotine_decoder::place then lays
 * the pieces and their inner cuts, splits the rest of the rectangle by two guillotine cuts and
 * tries to rejoin a leftover with the rectangle it was cut from. measure_free_rectangles fills the
 * free-area measures that compare ranks by.
 */
#include "optim2d/guillotine_chromosome_2d_int.h"

#include <algorithm>
#include <cstdlib>

#include "core/base/tolerance.h"
#include "optim2d/layout_record_helpers.h"
#include "optim2d/layout_work_arrays.h"
#include "optim2d/part_fits_in_waste.h"

namespace {

// The fields a join reads and writes, named for joining along one axis: Q
// follows P along it (right of P along x, below P along y). Joining along y
// is joining along x with the axes exchanged.
struct t_join_axis {
    // Member pointers let the one join routine serve both axes. join_along_x and join_along_y name
    // the same roles with x and y exchanged.
    int32_t t_waste_2d_int::*low;         // x1 | y1
    int32_t t_waste_2d_int::*high;        // x2 | y2
    int32_t t_waste_2d_int::*size_along;  // length | width
    int32_t t_waste_2d_int::*size_across;
    int32_t t_waste_2d_int::*side_cut;  // the cut along the low edge across: top | left
    int32_t t_waste_2d_int::*low_cut;   // left | top
    int32_t t_waste_2d_int::*high_cut;  // right | bottom
    int32_t t_cutline_2d_int::*cut_low;  // x1 | y1
    int32_t t_cutline_2d_int::*cut_high;
    int32_t t_cutline_2d_int::*cut_across;  // y1 | x1
    int32_t t_cutline_2d_int::*cut_across_high;
};

// Along x the low edge across is the top, so the side cut is the top cut, and P's right cut
// separates it from Q.
constexpr t_join_axis join_along_x{.low = &t_waste_2d_int::x1,
                                   .high = &t_waste_2d_int::x2,
                                   .size_along = &t_waste_2d_int::length,
                                   .size_across = &t_waste_2d_int::width,
                                   .side_cut = &t_waste_2d_int::top_cut,
                                   .low_cut = &t_waste_2d_int::left_cut,
                                   .high_cut = &t_waste_2d_int::right_cut,
                                   .cut_low = &t_cutline_2d_int::x1,
                                   .cut_high = &t_cutline_2d_int::x2,
                                   .cut_across = &t_cutline_2d_int::y1,
                                   .cut_across_high = &t_cutline_2d_int::y2};
constexpr t_join_axis join_along_y{.low = &t_waste_2d_int::y1,
                                   .high = &t_waste_2d_int::y2,
                                   .size_along = &t_waste_2d_int::width,
                                   .size_across = &t_waste_2d_int::length,
                                   .side_cut = &t_waste_2d_int::left_cut,
                                   .low_cut = &t_waste_2d_int::top_cut,
                                   .high_cut = &t_waste_2d_int::bottom_cut,
                                   .cut_low = &t_cutline_2d_int::y1,
                                   .cut_high = &t_cutline_2d_int::y2,
                                   .cut_across = &t_cutline_2d_int::x1,
                                   .cut_across_high = &t_cutline_2d_int::x2};

// Whether two cuts cover the same range across the joining axis.
bool same_span_across(const t_cutline_2d_int& a, const t_cutline_2d_int& b, const t_join_axis& axis)
{
    // min and max make the test independent of which end of each cut was stored first.
    const int32_t a1 = a.*axis.cut_across;
    const int32_t a2 = a.*axis.cut_across_high;
    const int32_t b1 = b.*axis.cut_across;
    const int32_t b2 = b.*axis.cut_across_high;
    return std::min(a1, a2) == std::min(b1, b2) && std::max(a1, a2) == std::max(b1, b2);
}

// The first candidate always wins. After that, a rectangle smaller by more than 0.01 wins, and one
// of equal area needs a larger leftover metric. So blocks go into the tightest rectangle, and ties
// favour the larger leftover.
bool leftover_metric_accepts(const t_guillotine_block& best, const t_waste_2d_int& r, double metric)
{
    const double area = static_cast<double>(r.length) * static_cast<double>(r.width);
    if (best.rectangle < 0)
        return true;
    if (area < best.area - 0.01)
        return true;
    return equal_within(area, best.area, 0.01) && metric > best.metric;
}

struct t_leftovers {
    double horizontal_first = 0.0;        // H: the larger leftover with a horizontal first cut
    double vertical_first = 0.0;          // V
    double horizontal_first_small = 0.0;  // h
    double vertical_first_small = 0.0;    // v
};

// The block sits in the corner of r. A horizontal first cut leaves a strip below of lr*(wr-by) and
// a piece beside the block of by*(lr-bx); a vertical first cut leaves bx*(wr-by) below and
// wr*(lr-bx) beside. For example, r = 1000x500 with a 400x200 block gives H = V = 300000 and h = v
// = 120000.
t_leftovers leftovers(const t_waste_2d_int& r, int32_t bx, int32_t by)
{
    const double lr = r.length;
    const double wr = r.width;
    const double h1 = lr * (wr - by);
    const double h2 = static_cast<double>(by) * (lr - bx);
    const double v1 = static_cast<double>(bx) * (wr - by);
    const double v2 = wr * (lr - bx);
    return {std::max(h1, h2), std::max(v1, v2), std::min(h1, h2), std::min(v1, v2)};
}

// Shared part of both acceptance rules: a cut length limit decides the
// direction outright; else a block spanning the rectangle does.
bool direction_by_limits(const t_waste_2d_int& r, int32_t bx, int32_t by, int32_t cut_limit, const t_leftovers& l,
                         int32_t& direction, double& metric)
{
    // A limit shorter than r's width rules out a vertical cut across it, so the first cut is
    // horizontal (0). A limit shorter than r's length forces vertical (1). The metric is the
    // matching larger leftover.
    if (cut_limit > 0 && cut_limit < r.width) {
        direction = 0;
        metric = l.horizontal_first;
        return true;
    }
    if (cut_limit > 0 && cut_limit < r.length) {
        direction = 1;
        metric = l.vertical_first;
        return true;
    }
    // With no limit that decides, a block as long as r leaves nothing beside it, so the first cut
    // is vertical. A block as wide as r gives horizontal.
    metric = std::max(l.vertical_first, l.horizontal_first);
    if (r.length == bx) {
        direction = 1;
        return true;
    }
    if (r.width == by) {
        direction = 0;
        return true;
    }
    // false leaves the direction to the caller's own rule. The metric is already set to the larger
    // of H and V.
    return false;
}

}  // namespace

void t_tovr_2d_int_chromosome_guillotine::allocate_genes()
{
    allocate_block_genes();
    // Every direction gene starts at 0, a horizontal first cut.
    direction_genes.assign(static_cast<size_t>(std::max(part_count, 0)), 0);
}

void t_tovr_2d_int_chromosome_guillotine::allocate_with_layout()
{
    allocate_genes();
    // The layout arrays get the same sizes per piece as the working sheet: 6e + 2 cuts and 8e + 4
    // rectangles.
    const size_t e = capacity > 0 ? static_cast<size_t>(capacity) : 0;
    pieces.assign(e, t_piece_2d_int{});
    cuts.assign(6 * e + 2, t_cutline_2d_int{});
    wastes.assign(8 * e + 4, t_waste_2d_int{});
}

void t_tovr_2d_int_chromosome_guillotine::release()
{
    release_block_genes();
    direction_genes = {};
    // destroy then frees the base layout arrays and zeroes their counts.
    destroy();
}

bool t_tovr_2d_int_chromosome_guillotine::accept_by_leftover(const t_guillotine_block& best, const t_waste_2d_int& r,
                                                             int32_t bx, int32_t by, int32_t cut_limit,
                                                             int32_t& direction, double& metric) const
{
    const t_leftovers l = leftovers(r, bx, by);
    if (!direction_by_limits(r, bx, by, cut_limit, l, direction, metric)) {
        // Vertical wins when V exceeds H by more than 0.01. On a tie, vertical is chosen only when
        // h exceeds v by more than 0.01. In the 1000x500 example both tie, so the direction is 0.
        if (l.vertical_first - l.horizontal_first > 0.01)
            direction = 1;
        else if (equal_within(l.vertical_first, l.horizontal_first, 0.01))
            direction = l.horizontal_first_small - l.vertical_first_small > 0.01 ? 1 : 0;
        else
            direction = 0;
    }
    return leftover_metric_accepts(best, r, metric);
}

bool t_tovr_2d_int_chromosome_guillotine::accept_by_gene(const t_guillotine_block& best, const t_waste_2d_int& r,
                                                         int32_t bx, int32_t by, int32_t cut_limit, int32_t part,
                                                         int32_t& direction, double& metric) const
{
    const t_leftovers l = leftovers(r, bx, by);
    if (!direction_by_limits(r, bx, by, cut_limit, l, direction, metric))
        direction = direction_genes[static_cast<size_t>(part)];
    return leftover_metric_accepts(best, r, metric);
}

t_guillotine_block t_tovr_2d_int_chromosome_guillotine::find_block(int32_t g, const t_parts_array_2d_int& parts,
                                                                   const t_stock_2d_int& sheet,
                                                                   const t_factorization_array& divisors,
                                                                   const t_parameters_2d_int& parameters,
                                                                   const std::vector<t_waste_2d_int>& work_wastes) const
{
    // rectangle -1 in best means no block was found; decode then skips this position.
    t_guillotine_block best;
    const int32_t p = order[static_cast<size_t>(g)];
    const int64_t lx = size_x(parts, p);
    const int64_t ly = size_y(parts, p);
    if (lx <= 0 || ly <= 0)
        return best;
    const int64_t k = parameters.kerf;
    const int32_t cut_limit = parameters.maximal_cut_length;
    const bool may_turn = parts[p].rotation != 0;
    const bool square = parts[p].length == parts[p].width;
    // A turned block is tried only for a rotatable part that is not square, and only when every
    // part of its same-size run could be turned as well. Otherwise turning the block would turn
    // parts that may not rotate.
    const bool turned_allowed = may_turn && !square &&
                                turnable_run[static_cast<size_t>(g)] >= same_run[static_cast<size_t>(g)];

    // Whether a block bx x by may go into r: the fit test with kerf and
    // breaks, and no cut longer than the limit.
    auto block_fits = [&](const t_waste_2d_int& r, int64_t bx, int64_t by) {
        // With a cut limit, at least one side of r must be within the limit, and so must both
        // sides of the block.
        if (cut_limit > 0 && !((cut_limit >= r.width || cut_limit >= r.length) && cut_limit >= bx && cut_limit >= by))
            return false;
        t_part_2d_int block;
        block.length = static_cast<int32_t>(bx);
        block.width = static_cast<int32_t>(by);
        return part_fits_in_waste(block, r, 0, sheet, parameters);
    };
    auto try_block = [&](int32_t ri, const t_waste_2d_int& r, int32_t columns, int32_t rows, bool turned, int64_t bx,
                         int64_t by) {
        if (!block_fits(r, bx, by))
            return false;
        int32_t direction = 0;
        double metric = 0.0;
        // leftover_rule 1 picks the direction from the leftover areas; any other value takes it
        // from the direction gene.
        const bool accepted =
            leftover_rule == 1
                ? accept_by_leftover(best, r, static_cast<int32_t>(bx), static_cast<int32_t>(by), cut_limit, direction,
                                     metric)
                : accept_by_gene(best, r, static_cast<int32_t>(bx), static_cast<int32_t>(by), cut_limit, p, direction,
                                 metric);
        if (!accepted)
            return false;
        best.rectangle = ri;
        best.columns = columns;
        best.rows = rows;
        best.turned = turned;
        best.direction = direction;
        best.count = columns * rows;
        best.area = static_cast<double>(r.length) * static_cast<double>(r.width);
        best.metric = metric;
        return true;
    };

    for (int32_t ri = 0; ri < waste_count; ++ri) {
        const t_waste_2d_int& r = work_wastes[static_cast<size_t>(ri)];
        // A cheap test on the raw size first, before the trim allowances are worked out.
        if (!((r.length >= lx && r.width >= ly) || (may_turn && r.length >= ly && r.width >= lx)))
            continue;
        // Border trims on the left and top shrink the usable size; those on the right and bottom
        // are accounted for in ax and ay below.
        const t_trim_allowances a = trim_allowances(r, sheet, static_cast<int32_t>(k));
        const int64_t ux = static_cast<int64_t>(r.length) - a.left;
        const int64_t uy = static_cast<int64_t>(r.width) - a.top;
        if (!((ux >= lx && uy >= ly) || (may_turn && ux >= ly && uy >= lx)))
            continue;
        // Adding one kerf lets n pieces with n-1 kerfs fit as n*(l+k) <= ax. For example, ux =
        // 1000, k = 5, right = 0 and lx = 245 give ax = 1005 and nx = 4, with 4*245 + 3*5 = 995 <=
        // 1000.
        int64_t ax = ux + k - a.right;
        int64_t ay = uy + k - a.bottom;
        if (cut_limit > 0) {
            ax = std::min<int64_t>(ax, cut_limit);
            ay = std::min<int64_t>(ay, cut_limit);
        }
        // nx and ny count unturned pieces along x and y; rx and ry count turned pieces, whose
        // sizes are exchanged.
        int64_t nx = std::max<int64_t>(0, ax / (lx + k));
        int64_t ny = std::max<int64_t>(0, ay / (ly + k));
        int64_t rx = std::max<int64_t>(0, ax / (ly + k));
        int64_t ry = std::max<int64_t>(0, ay / (lx + k));
        if (nx == 0 && a.right == 0 && uy >= ly)
            nx = 1;
        if (ny == 0 && a.bottom == 0 && ux >= lx)
            ny = 1;
        if (rx == 0 && a.right == 0 && uy >= lx)
            rx = 1;
        if (ry == 0 && a.bottom == 0 && ux >= ly)
            ry = 1;
        const int64_t most = std::max(nx * ny, rx * ry);
        // The block may hold no more than the run of identical parts from g on, no more than the
        // rectangle's grid allows, and no more than the factor table covers.
        int64_t j = std::min<int64_t>(same_run[static_cast<size_t>(g)], most);
        j = std::min<int64_t>(j, divisors.count);
        bool accepted_here = false;
        // Tries block sizes from the largest down. Each rectangle stops at the first size that
        // gives an accepted block, and j >= best.count keeps a later rectangle from taking a
        // smaller block than the best so far.
        while (j > 0 && j >= best.count) {
            // Every rows x columns shape of j pieces is tried. For j = 6 that is 1x6, 2x3, 3x2 and
            // 6x1.
            for (const auto& [x_count, y_count] : divisors[static_cast<int32_t>(j)].pairs) {
                if (x_count <= nx && y_count <= ny) {
                    if (try_block(ri, r, x_count, y_count, false, x_count * lx + (x_count - 1) * k,
                                  y_count * ly + (y_count - 1) * k))
                        accepted_here = true;
                }
                // Once an unturned block was accepted in this rectangle, the turned one is still
                // tried only when try_rotated is 1.
                if ((accepted_here && try_rotated != 1) || !turned_allowed)
                    continue;
                if (x_count <= rx && y_count <= ry) {
                    if (try_block(ri, r, x_count, y_count, true, x_count * ly + (x_count - 1) * k,
                                  y_count * lx + (y_count - 1) * k))
                        accepted_here = true;
                }
            }
            if (accepted_here)
                break;
            --j;
        }
    }
    return best;
}

namespace {

// Builds one layout from a chromosome's genes: blocks of identical pieces go
// into free rectangles, and what each block leaves of its rectangle is
// divided by two guillotine cuts into the rectangles that later blocks use.
// Neighbouring leftovers that line up are joined again, which keeps them
// large and removes the cut between them.
class t_guillotine_decoder {
public:
    t_guillotine_decoder(t_tovr_2d_int_chromosome_guillotine& chromosome, const t_parts_array_2d_int& parts,
                         const t_stock_2d_int& sheet, const t_parameters_2d_int& parameters,
                         std::vector<t_piece_2d_int>& pieces, std::vector<t_cutline_2d_int>& cuts,
                         std::vector<t_waste_2d_int>& wastes)
        : c_(chromosome), parts_(parts), sheet_(sheet), k_(parameters.kerf),
          cut_limit_(parameters.maximal_cut_length), pieces_(pieces), cuts_(cuts), wastes_(wastes)
    {
    }

    void place(int32_t g, const t_guillotine_block& block);

private:
    // Rectangles are reached through slot_at, but cuts are indexed directly.
    t_waste_2d_int& rect(int32_t i) { return slot_at(wastes_, i); }
    t_cutline_2d_int& cut(int32_t i) { return cuts_[static_cast<size_t>(i)]; }

    int32_t add_cut(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness, int32_t level, int32_t flag)
    {
        return c_.add_cut(x1, y1, x2, y2, thickness, level, flag, cuts_);
    }
    int32_t append_rect(const t_waste_2d_int& r) { return c_.add_rectangle(r, wastes_); }
    void add_piece(int32_t part, int32_t x1, int32_t y1, int32_t lx, int32_t ly)
    {
        c_.add_piece(parts_, part, x1, y1, lx, ly, pieces_);
    }
    bool join(t_waste_2d_int& p, const t_waste_2d_int& q, const t_join_axis& axis);
    void remove_cut(int32_t slot, int32_t replacement, t_waste_2d_int& pending);

    t_tovr_2d_int_chromosome_guillotine& c_;
    const t_parts_array_2d_int& parts_;
    const t_stock_2d_int& sheet_;
    const int32_t k_;
    const int32_t cut_limit_;
    std::vector<t_piece_2d_int>& pieces_;
    std::vector<t_cutline_2d_int>& cuts_;
    std::vector<t_waste_2d_int>& wastes_;
};

// Q follows P along the axis (lies right of it along x, below it along y):
// they become one rectangle when they have the same extent across the axis,
// their cuts on the low side across line up, and the cut between them is
// theirs alone. The cut between them then only runs up to that side cut,
// which is extended over Q.
bool t_guillotine_decoder::join(t_waste_2d_int& p, const t_waste_2d_int& q, const t_join_axis& axis)
{
    // The two must be the same size across the axis, and not empty across it.
    if (p.*axis.size_across != q.*axis.size_across || q.*axis.size_across == 0)
        return false;
    // A joined rectangle whose length would exceed the cut limit could not be cut off in one cut.
    if (cut_limit_ > 0 && static_cast<int64_t>(p.*axis.size_along) + q.*axis.size_along > cut_limit_)
        return false;
    const int32_t ps = p.*axis.side_cut;
    const int32_t qs = q.*axis.side_cut;
    // The side cuts must be both absent, or both present on the same line, with P's side cut
    // ending within a kerf of where Q's begins.
    if (ps >= 0 || qs >= 0) {
        if (ps < 0 || qs < 0 || cut(ps).*axis.cut_across != cut(qs).*axis.cut_across ||
            std::abs(cut(ps).*axis.cut_high - cut(qs).*axis.cut_low) > k_)
            return false;
    }
    // Q has to start within a kerf of P's end.
    if (std::abs(p.*axis.high - q.*axis.low) > k_)
        return false;
    // P's far cut must be the very cut on Q's near side.
    const int32_t between = p.*axis.high_cut;
    if (between < 0 || q.*axis.low_cut != between)
        return false;
    const int32_t q_far = q.*axis.high_cut;
    // The cuts on either outer side must cover the same span across as the cut between them, or
    // the joined rectangle would not be bounded by straight guillotine edges.
    if (q_far >= 0 && !same_span_across(cut(q_far), cut(between), axis))
        return false;
    const int32_t p_low = p.*axis.low_cut;
    if (p_low >= 0 && !same_span_across(cut(p_low), cut(between), axis))
        return false;

    if (ps >= 0) {
        // The cut between is shortened to end at the side cut's line, and P's side cut is
        // stretched to Q's end, taking the larger flag of the two.
        cut(between).*axis.cut_across_high = cut(ps).*axis.cut_across;
        cut(ps).*axis.cut_high = cut(qs).*axis.cut_high;
        cut(ps).flag = std::max(cut(ps).flag, cut(qs).flag);
    }
    // P now reaches Q's far edge, and its far cut is Q's. The size and trims are then recomputed.
    p.*axis.high = q.*axis.high;
    p.*axis.high_cut = q_far;
    set_size_and_border_trims(p, sheet_);
    return true;
}

// Takes cut `slot` out of the list: the last cut moves into its place, and
// every link is redirected, those to the removed cut to `replacement` (the
// cut that now does its work). `pending` is the rectangle not yet stored.
void t_guillotine_decoder::remove_cut(int32_t slot, int32_t replacement, t_waste_2d_int& pending)
{
    const int32_t last = c_.cut_count - 1;
    // The last cut is about to move into slot, so a replacement that is the last cut must be
    // referred to by its new index. For example, removing cut 4 of 0..9 with replacement 9 moves
    // cut 9 to slot 4, and links to either 4 or 9 end up at 4.
    if (replacement == last)
        replacement = slot;
    if (slot != last)
        cut(slot) = cut(last);
    c_.cut_count -= 1;
    auto relink = [&](int32_t& link) {
        if (link == slot)
            link = replacement;
        else if (link == last)
            link = slot;
    };
    auto relink_all = [&](t_waste_2d_int& r) {
        relink(r.top_cut);
        relink(r.left_cut);
        relink(r.bottom_cut);
        relink(r.right_cut);
    };
    for (int32_t i = 0; i < c_.waste_count; ++i)
        relink_all(rect(i));
    // The pending rectangle is not in the list yet, so it is relinked separately.
    relink_all(pending);
}

void t_guillotine_decoder::place(int32_t g, const t_guillotine_block& block)
{
    // Room for the two trim strips and R, so that no reference below moves.
    slot_at(wastes_, c_.waste_count + 3);
    const int32_t p = c_.order[static_cast<size_t>(g)];
    const int32_t columns = block.columns;
    const int32_t rows = block.rows;
    const int32_t count = columns * rows;
    // A turned block flips the rotation gene of every part it holds, so size_x and size_y below
    // return the turned sizes. The flips stay in the chromosome.
    if (block.turned)
        for (int32_t q = g; q < g + count; ++q)
            c_.rotation_genes[static_cast<size_t>(c_.order[static_cast<size_t>(q)])] ^= 1;
    const int32_t lx = c_.size_x(parts_, p);
    const int32_t ly = c_.size_y(parts_, p);
    const int32_t k = k_;
    const int32_t bx = columns * lx + (columns - 1) * k;
    const int32_t by = rows * ly + (rows - 1) * k;
    int32_t d = block.direction;
    c_.placed_area += static_cast<double>(lx) * static_cast<double>(ly) * count;

    const int32_t ri = block.rectangle;
    t_waste_2d_int r = rect(ri);
    const t_trim_allowances a = trim_allowances(r, sheet_, k);
    // A block that fills r's usable width, or length, leaves only one leftover, so that decides
    // the direction whatever was chosen. The direction used is written back into the part's gene.
    if (r.width - a.top - a.bottom == by)
        d = 0;
    else if (r.length - a.left - a.right == bx)
        d = 1;
    c_.direction_genes[static_cast<size_t>(p)] = static_cast<uint8_t>(d);

    const int32_t x0 = r.x1 + a.left;
    const int32_t y0 = r.y1 + a.top;
    c_.used_length = std::max(c_.used_length, x0 + bx);
    c_.used_width = std::max(c_.used_width, y0 + by);

    // Pieces are laid column by column: position g + col*rows + row. For example, with 2 columns
    // of 3 rows, positions g to g+2 fill column 0.
    for (int32_t col = 0; col < columns; ++col) {
        if (col > 0) {
            // The cut starts where col pieces and col-1 kerfs end; for col 1 that is x0 + lx.
            // Inner cuts get level 0 and flag 1.
            const int32_t x = x0 + col * lx + (col - 1) * k;
            add_cut(x, y0, x, y0 + by, k, 0, 1);
        }
        for (int32_t row = 0; row < rows; ++row) {
            if (row > 0) {
                const int32_t y = y0 + row * ly + (row - 1) * k;
                // A row cut spans only its own column's width, since the column cuts come first.
                add_cut(x0 + col * (lx + k), y, x0 + (col + 1) * lx + col * k, y, k, 0, 1);
            }
            add_piece(c_.order[static_cast<size_t>(g + col * rows + row)], x0 + col * (lx + k), y0 + row * (ly + k),
                      lx, ly);
        }
    }

    // A left trim allowance becomes its own rectangle, marked as a trim strip and with no parent,
    // as tall as the block reaches, with a level-2 cut along its edge. A top allowance below gets
    // a level-3 cut over the block's width.
    if (a.left > 0) {
        t_waste_2d_int strip = r;
        strip.x2 = a.left - k;
        strip.y2 = y0 + by;
        set_size_and_border_trims(strip, sheet_);
        strip.parent = -1;
        strip.trim_strip = 1;
        append_rect(strip);
        add_cut(a.left - k, r.y1, a.left - k, y0 + by, k, 2, 0);
    }
    if (a.top > 0) {
        t_waste_2d_int strip = r;
        strip.x1 = x0;
        strip.x2 = x0 + bx;
        strip.y2 = a.top - k;
        set_size_and_border_trims(strip, sheet_);
        strip.parent = -1;
        strip.trim_strip = 1;
        append_rect(strip);
        add_cut(x0, a.top - k, x0 + bx, a.top - k, k, 3, 0);
    }

    // With d = 1, the first cut is vertical: R is everything right of the block at r's full
    // height, and r shrinks to the area below the block, as wide as the block. With d = 0, R lies
    // below the block across r's full length, and r becomes the area right of the block, as tall
    // as the block.
    t_waste_2d_int big = r;  // R: the part of r beside the block across its whole extent
    big.parent = ri;
    if (d == 1) {
        big.x1 = x0 + bx + k;
        set_size_and_border_trims(big, sheet_);
        big.trim_strip = lies_in_trim(sheet_.trims.right, big.length, big.trims.right);
        r.y1 = y0 + by + k;
        r.x2 = x0 + bx;
        set_size_and_border_trims(r, sheet_);
        r.trim_strip = lies_in_trim(sheet_.trims.bottom, r.width, r.trims.bottom);
        // The cut is still recorded when the leftover has zero or slightly negative size, as long
        // as it is not squeezed by a whole kerf. Its flag carries the block's column count, and in
        // the other branch its row count.
        if (big.length > -k) {
            const int32_t c = add_cut(big.x1 - k, big.y1, big.x1 - k, r.y2, cut_thickness(k, big.length), 0, columns);
            big.left_cut = c;
            r.right_cut = c;
        }
        if (r.width > -k)
            r.top_cut = add_cut(r.x1, r.y1 - k, r.x2, r.y1 - k, cut_thickness(k, r.width), 0, 1);
    } else {
        big.y1 = y0 + by + k;
        set_size_and_border_trims(big, sheet_);
        big.trim_strip = lies_in_trim(sheet_.trims.bottom, big.width, big.trims.bottom);
        r.x1 = x0 + bx + k;
        r.y2 = y0 + by;
        set_size_and_border_trims(r, sheet_);
        r.trim_strip = lies_in_trim(sheet_.trims.right, r.length, r.trims.right);
        if (big.width > -k) {
            const int32_t c = add_cut(big.x1, big.y1 - k, r.x2, big.y1 - k, cut_thickness(k, big.width), 0, rows);
            big.top_cut = c;
            r.bottom_cut = c;
        }
        if (r.length > -k)
            r.left_cut = add_cut(r.x1 - k, r.y1, r.x1 - k, r.y2, cut_thickness(k, r.length), 0, 1);
    }

    // r is a copy of the used rectangle, so its parent is that rectangle's parent. A join is tried
    // only when both that parent and r hold material.
    const int32_t pi = r.parent;
    if (pi >= 0 && r.length > 0 && r.width > 0 && rect(pi).length > 0 && rect(pi).width > 0) {
        t_waste_2d_int& parent = rect(pi);
        // The smaller leftover r is tried first, along x after a vertical first cut and along y
        // after a horizontal one.
        const bool r_joined = join(parent, r, d == 1 ? join_along_x : join_along_y);
        if (r_joined) {
            big.parent = pi;
            // A joined r collapses to an empty, unlinked rectangle that keeps slot ri, so no
            // indexes shift.
            r.x2 = r.x1;
            r.y2 = r.y1;
            set_rectangle_size(r);
            clear_cut_links(r);
            // The cut along r's joined side was written last and is now
            // covered by the parent's extended cut.
            c_.cut_count -= 1;
        } else if (big.length > 0 && big.width > 0) {
            // Only when r could not be joined is R tried, along the other axis.
            const bool big_joined = join(parent, big, d == 1 ? join_along_y : join_along_x);
            if (big_joined) {
                big.parent = pi;
                // r is stored before remove_cut so that its links are redirected too, and it is
                // then read back.
                rect(ri) = r;
                // R's separating cut is no longer needed; the links to it move to the parent's
                // matching cut.
                if (d == 1)
                    remove_cut(big.left_cut, parent.left_cut, big);
                else
                    remove_cut(big.top_cut, parent.top_cut, big);
                r = rect(ri);
                big.x2 = big.x1;
                big.y2 = big.y1;
                set_rectangle_size(big);
                clear_cut_links(big);
            }
        }
    }
    // The used rectangle's slot is reused for r, even when r is now empty. R is appended only if
    // it holds material.
    rect(ri) = r;
    if (big.length > 0 && big.width > 0)
        append_rect(big);
}

}  // namespace

void t_tovr_2d_int_chromosome_guillotine::decode(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                                                 const t_factorization_array& divisors,
                                                 const t_parameters_2d_int& parameters,
                                                 std::vector<t_piece_2d_int>& work_pieces,
                                                 std::vector<t_cutline_2d_int>& work_cuts,
                                                 std::vector<t_waste_2d_int>& work_wastes)
{
    start_decoding(sheet, work_wastes);

    t_guillotine_decoder decoder(*this, parts, sheet, parameters, work_pieces, work_cuts, work_wastes);
    int32_t g = 0;
    // A position with no block is skipped. A placed block uses up as many positions as it has
    // pieces, because those positions form its run of identical parts.
    while (g < part_count) {
        const t_guillotine_block block = find_block(g, parts, sheet, divisors, parameters, work_wastes);
        if (block.rectangle < 0) {
            ++g;
            continue;
        }
        decoder.place(g, block);
        g += block.columns * block.rows;
    }
    // The measures are taken over the free rectangles left after the last block, which compare
    // then ranks.
    measure_free_rectangles(work_wastes, waste_count);
}

void t_tovr_2d_int_chromosome_guillotine::mutate(const t_parts_array_2d_int& parts, double rate, int32_t individual,
                                                 t_random_generator& rng)
{
    const int32_t n = part_count;
    if (n <= 0)
        return;
    const uint32_t un = static_cast<uint32_t>(n);
    // One step more than n * rate, rounded down. For example, n = 20 and rate 0.1 give 3 steps.
    const int64_t steps = static_cast<int64_t>(n * rate) + 1;
    for (int64_t s = 0; s < steps; ++s) {
        // Only individuals after index 9 get their order swapped; every individual gets rotation
        // and direction flips.
        if (individual > 9) {
            const uint32_t a = rng.next_in_range(0, un);
            const uint32_t b = rng.next_in_range(0, un);
            std::swap(order[a], order[b]);
        }
        const uint32_t turn = rng.next_in_range(0, un);
        // Rotation flips only for parts that may rotate, while any direction gene may flip.
        if (parts[static_cast<int32_t>(turn)].rotation != 0)
            rotation_genes[turn] ^= 1;
        const uint32_t flip = rng.next_in_range(0, un);
        direction_genes[flip] ^= 1;
    }
    // The order and the rotation genes may have changed, so the runs must be rebuilt before the
    // next decode.
    compute_runs(parts);
}

int t_tovr_2d_int_chromosome_guillotine::compare(const t_tovr_2d_int_chromosome_guillotine& a,
                                                 const t_tovr_2d_int_chromosome_guillotine& b)
{
    // The used extent counts along the sheet's longer side, or the smaller
    // of both on a square sheet.
    int32_t ea = 0;
    int32_t eb = 0;
    // For example, on a 3000x2000 sheet the extent compared is used_length.
    if (a.width < a.length) {
        ea = a.used_length;
        eb = b.used_length;
    } else if (a.length < a.width) {
        ea = a.used_width;
        eb = b.used_width;
    } else {
        ea = std::min(a.used_length, a.used_width);
        eb = std::min(b.used_length, b.used_width);
    }
    // The extent key counts only when waste_type is 1. A tolerance of 0.01 makes free-rectangle
    // areas that close rank equal.
    return compare_layouts(a, b, a.waste_type == 1, ea, eb, 0.01);
}

void t_tovr_2d_int_chromosome_guillotine::copy_genes(const t_tovr_2d_int_chromosome_guillotine& source)
{
    if (&source == this)
        return;
    copy_block_genes(source);
    direction_genes = source.direction_genes;
    // leftover_rule travels with the genes, so a copy decodes with the same direction rule.
    leftover_rule = source.leftover_rule;
}

void t_tovr_2d_int_chromosome_guillotine::copy_from(const t_tovr_2d_int_chromosome_guillotine& source)
{
    if (&source == this)
        return;
    copy_genes(source);
    // copy_from adds the layout measures held in the shared base to the genes.
    copy_shared_statistics(source);
}

void t_tovr_2d_int_chromosome_guillotine::measure_free_rectangles(const std::vector<t_waste_2d_int>& free_rectangles,
                                                                  int32_t count)
{
    free_area = 0.0;
    largest_free = 0.0;
    second_free = 0.0;
    third_free = 0.0;
    for (int32_t i = 0; i < count; ++i) {
        const t_waste_2d_int& r = free_rectangles[static_cast<size_t>(i)];
        // A rectangle squeezed past its edge by a block that ends within a
        // kerf of it keeps a negative size until the empty ones are removed;
        // it holds no material, and counting its negative area would rank
        // layouts by kerfs that were never cut and could end the search while
        // free material remains.
        if (r.length < 1 || r.width < 1)
            continue;
        const double area = rectangle_area(r.length, r.width);
        free_area += area;
        // Each rectangle is fed to the three-largest measures that compare_layouts ranks by, with
        // a tolerance of 0.01.
        track_three_largest(area, largest_free, second_free, third_free, 0.01);
    }
}
