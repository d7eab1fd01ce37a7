/*
 * Edits the layout of one sheet, held as vectors of wastes, pieces and cuts, each with its own
 * count; only the records below the count are live, and the vectors may hold spare records after
 * them. Some functions tidy the records: they drop empty wastes and repeated cuts, turn stock
 * trims into waste strips, and mirror or shift the whole layout. Others derive cut data: they put
 * cuts into guillotine order, sort them by level, build cuts around the pieces of nested layouts,
 * and rewrite multi-stage cuts relative to the material they divide. build_relative_cuts reads the
 * cuts in their current order, so it belongs after the ordering steps. The remaining functions
 * merge skyline segments and provide three-way comparators for tolerant_sort.
 */
#include "optim2d/sheet_layout_operations.h"

#include <algorithm>

#include "optim2d/layout_record_helpers.h"
#include "optim2d/tolerant_sort.h"

namespace {

// Indexes with the signed counts used for records; callers keep i between 0 and the live count,
// since operator[] does no bounds check.
template <typename T>
T& at(std::vector<T>& records, int32_t i)
{
    return records[static_cast<size_t>(i)];
}

template <typename T>
const T& at(const std::vector<T>& records, int32_t i)
{
    return records[static_cast<size_t>(i)];
}

// Builds a waste rectangle, flags it as a trim strip and lets set_border_trims take its trims from
// the stock.
t_waste_2d_int make_trim_strip(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const t_stock_2d_int& stock)
{
    t_waste_2d_int strip = make_waste_rectangle(x1, y1, x2, y2);
    strip.trim_strip = 1;
    set_border_trims(strip, stock);
    return strip;
}

// Inclusive range test that accepts the bounds in either order, so within(5, 10, 0) is true.
bool within(int32_t value, int32_t a, int32_t b)
{
    return std::min(a, b) <= value && value <= std::max(a, b);
}

// True when the two ends, in either order, cover exactly from..to; a cut drawn from x 100 to 0
// spans 0..100.
bool spans_exactly(int32_t a1, int32_t a2, int32_t from, int32_t to)
{
    return std::min(a1, a2) == from && std::max(a1, a2) == to;
}

// Whether cut j lies on the line of cut i and within its span.
bool lies_within(const t_cutline_2d_int& i, const t_cutline_2d_int& j)
{
    // A cut lies within itself, which is why remove_repeated_cuts skips j == i; for example, i at
    // y 50 over x 0..100 contains j at y 50 over x 20..60.
    const bool i_horizontal = is_cut_horizontal(i);
    if (i_horizontal != is_cut_horizontal(j))
        return false;
    if (i_horizontal)
        return i.y1 == j.y1 && within(j.x1, i.x1, i.x2) && within(j.x2, i.x1, i.x2);
    return i.x1 == j.x1 && within(j.y1, i.y1, i.y2) && within(j.y2, i.y1, i.y2);
}

bool same_ends(const t_cutline_2d_int& a, const t_cutline_2d_int& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// Three-way result from relational operators only, so no subtraction can overflow.
int sign_of_difference(int64_t a, int64_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Mirrors every record's extent across [0, extent] along x or along y.
template <typename T>
void mirror_records(std::vector<T>& records, int32_t count, int32_t extent, bool along_x)
{
    // Reflects low and high and swaps them so low stays the smaller: with extent 100, x1 = 10 and
    // x2 = 30 become 70 and 90.
    for (int32_t i = 0; i < count; ++i) {
        T& r = at(records, i);
        int32_t& low = along_x ? r.x1 : r.y1;
        int32_t& high = along_x ? r.x2 : r.y2;
        const int32_t old_low = low;
        low = extent - high;
        high = extent - old_low;
    }
}

// Mirrors the whole layout across the sheet's length (along x) or width.
// Wastes exchange the trims of the two sides; a cut across that axis moves
// back by its thickness, so that what it removes again lies on the side of
// larger coordinates of its reference line.
void mirror_layout(t_basic_sheet_2d_int& sheet, int32_t extent, bool along_x)
{
    mirror_records(sheet.wastes, sheet.waste_count, extent, along_x);
    mirror_records(sheet.pieces, sheet.piece_count, extent, along_x);
    mirror_records(sheet.cuts, sheet.cut_count, extent, along_x);
    for (int32_t i = 0; i < sheet.waste_count; ++i) {
        t_trim_2d_int& trims = at(sheet.wastes, i).trims;
        if (along_x)
            std::swap(trims.left, trims.right);
        else
            std::swap(trims.top, trims.bottom);
    }
    // Worked case with extent 100: a vertical cut at x 40 with thickness 4 removes 40..44;
    // mirroring puts it at 60, and moving back by 4 gives 56, which removes 56..60, the mirror of
    // 40..44.
    for (int32_t i = 0; i < sheet.cut_count; ++i) {
        t_cutline_2d_int& c = at(sheet.cuts, i);
        if (is_cut_horizontal(c) == along_x)
            continue;
        int32_t& low = along_x ? c.x1 : c.y1;
        int32_t& high = along_x ? c.x2 : c.y2;
        low -= c.thickness;
        high -= c.thickness;
    }
}

// Moves both corners of each live record, so sizes are unchanged; spare records beyond the count
// are left as they are.
template <typename T>
void shift_records(std::vector<T>& records, int32_t count, int32_t dx, int32_t dy)
{
    for (int32_t i = 0; i < count; ++i) {
        T& r = at(records, i);
        r.x1 += dx;
        r.x2 += dx;
        r.y1 += dy;
        r.y2 += dy;
    }
}

void shift_layout(t_basic_sheet_2d_int& sheet, int32_t dx, int32_t dy)
{
    shift_records(sheet.wastes, sheet.waste_count, dx, dy);
    shift_records(sheet.pieces, sheet.piece_count, dx, dy);
    shift_records(sheet.cuts, sheet.cut_count, dx, dy);
}

t_cutline_2d_int make_side_cut(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness, uint8_t side)
{
    t_cutline_2d_int cut = make_cutline(x1, y1, x2, y2, thickness);
    cut.side = side;
    return cut;
}

}  // namespace

// Stable in-place compaction: lengths 5, 0 and 7 leave two live records, and the third moves into
// the second slot. The vector keeps its size, so stale records stay beyond the new count.
void remove_empty_wastes(std::vector<t_waste_2d_int>& wastes, int32_t& waste_count)
{
    int32_t kept = 0;
    for (int32_t i = 0; i < waste_count; ++i) {
        const t_waste_2d_int& w = at(wastes, i);
        if (w.length < 1 || w.width < 1)
            continue;
        // Skips the self-assignment while nothing has been dropped yet.
        if (kept != i)
            at(wastes, kept) = w;
        ++kept;
    }
    waste_count = kept;
}

void remove_empty_wastes(t_basic_sheet_2d_int& sheet)
{
    remove_empty_wastes(sheet.wastes, sheet.waste_count);
}

// Appends after the vector's end, not after waste_count; zero or negative n does nothing.
void grow_waste_capacity(t_basic_sheet_2d_int& sheet, int32_t n)
{
    if (n > 0)
        sheet.wastes.resize(sheet.wastes.size() + static_cast<size_t>(n));
}

void prepend_waste_slots(t_basic_sheet_2d_int& sheet, int32_t n)
{
    if (n <= 0)
        return;
    // Ensures every live record exists before the insert, so after it the old live records sit at
    // n to n + count - 1.
    if (sheet.wastes.size() < static_cast<size_t>(sheet.waste_count))
        sheet.wastes.resize(static_cast<size_t>(sheet.waste_count));
    sheet.wastes.insert(sheet.wastes.begin(), static_cast<size_t>(n), t_waste_2d_int{});
    sheet.waste_count += n;
}

// Whether the strips are laid out portrait or landscape follows the sheet's dimensions, while the
// coordinates come from the stock. Example with stock 100 × 50, left 5, right 3, top 2 and bottom
// 0 on a landscape sheet: strips 0..5 × 0..50, 97..100 × 0..50 and 5..97 × 0..2.
void add_trim_wastes(t_basic_sheet_2d_int& sheet, const t_stock_2d_int& stock)
{
    const int32_t top = stock.trims.top;
    const int32_t left = stock.trims.left;
    const int32_t bottom = stock.trims.bottom;
    const int32_t right = stock.trims.right;
    const int32_t length = stock.length;
    const int32_t width = stock.width;

    std::vector<t_waste_2d_int> strips;
    if (sheet.length >= sheet.width) {
        if (left > 0)
            strips.push_back(make_trim_strip(0, 0, left, width, stock));
        if (right > 0)
            strips.push_back(make_trim_strip(length - right, 0, length, width, stock));
        if (top > 0)
            strips.push_back(make_trim_strip(left, 0, length - right, top, stock));
        if (bottom > 0)
            strips.push_back(make_trim_strip(left, width - bottom, length - right, width, stock));
    } else {
        if (top > 0)
            strips.push_back(make_trim_strip(0, 0, length, top, stock));
        if (bottom > 0)
            strips.push_back(make_trim_strip(0, width - bottom, length, width, stock));
        if (left > 0)
            strips.push_back(make_trim_strip(0, top, left, width - bottom, stock));
        if (right > 0)
            strips.push_back(make_trim_strip(length - right, top, length, width - bottom, stock));
    }
    // The strips fill the n new front slots in the order they were pushed; with no trims, nothing
    // is prepended or copied.
    const int32_t n = static_cast<int32_t>(strips.size());
    prepend_waste_slots(sheet, n);
    std::copy(strips.begin(), strips.end(), sheet.wastes.begin());
}

void remove_repeated_cuts(t_basic_sheet_2d_int& sheet)
{
    const int32_t count = sheet.cut_count;
    // Marks are collected first and removed afterwards, so indices stay stable during the pairwise
    // scan. With two identical cuts at 0 and 1, i = 0 marks 1; then i = 1 leaves 0, because 1 is
    // marked and has the same ends.
    std::vector<char> marked(static_cast<size_t>(count), 0);
    for (int32_t i = 0; i < count; ++i) {
        const t_cutline_2d_int& a = at(sheet.cuts, i);
        for (int32_t j = 0; j < count; ++j) {
            if (j == i || marked[static_cast<size_t>(j)])
                continue;
            const t_cutline_2d_int& b = at(sheet.cuts, j);
            if (!lies_within(a, b))
                continue;
            // The twin of a cut that is already going stays, so that one of
            // two identical cuts survives.
            if (marked[static_cast<size_t>(i)] && same_ends(a, b))
                continue;
            marked[static_cast<size_t>(j)] = 1;
        }
    }
    // Stable compaction of the unmarked cuts into the leading slots.
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (marked[static_cast<size_t>(i)])
            continue;
        if (kept != i)
            at(sheet.cuts, kept) = at(sheet.cuts, i);
        ++kept;
    }
    sheet.cut_count = kept;
}

// Each region popped from the stack takes one cut that runs exactly across it, and that cut splits
// it into two regions pushed for later. Regions with no such cut are finished pieces. The order
// comes from cuts sitting exactly on region borders, so a cut that never matches one leaves the
// result short.
bool order_cuts(t_basic_sheet_2d_int& sheet, int32_t xa, int32_t ya, int32_t xb, int32_t yb)
{
    struct region {
        int32_t xa, ya, xb, yb;
    };
    const int32_t count = sheet.cut_count;
    std::vector<char> ordered(static_cast<size_t>(count), 0);
    std::vector<t_cutline_2d_int> result;
    result.reserve(static_cast<size_t>(count));
    // Depth first: the first of the two parts a cut makes is ordered whole
    // before the second, as on the saw.
    std::vector<region> pending{{xa, ya, xb, yb}};
    while (!pending.empty()) {
        const region r = pending.back();
        pending.pop_back();

        // First choice: the lowest unordered horizontal cut whose x span equals the region's width
        // and whose y lies inside the region.
        int32_t chosen = -1;
        for (int32_t i = 0; i < count; ++i) {
            const t_cutline_2d_int& c = at(sheet.cuts, i);
            if (ordered[static_cast<size_t>(i)] || !is_cut_horizontal(c) || !spans_exactly(c.x1, c.x2, r.xa, r.xb))
                continue;
            if (c.y1 < r.ya || c.y1 > r.yb)
                continue;
            if (chosen < 0 || c.y1 < at(sheet.cuts, chosen).y1)
                chosen = i;
        }
        // When an unordered vertical cut of the region's full height stands on its right edge xb,
        // the horizontal choice is dropped, and the search below picks the leftmost full-height
        // vertical cut instead.
        if (chosen >= 0) {
            for (int32_t i = 0; i < count; ++i) {
                const t_cutline_2d_int& c = at(sheet.cuts, i);
                if (!ordered[static_cast<size_t>(i)] && is_cut_vertical(c) && spans_exactly(c.y1, c.y2, r.ya, r.yb) &&
                    c.x1 == r.xb) {
                    chosen = -1;
                    break;
                }
            }
        }
        if (chosen < 0) {
            for (int32_t i = 0; i < count; ++i) {
                const t_cutline_2d_int& c = at(sheet.cuts, i);
                if (ordered[static_cast<size_t>(i)] || !is_cut_vertical(c) || !spans_exactly(c.y1, c.y2, r.ya, r.yb))
                    continue;
                if (c.x1 < r.xa || c.x1 > r.xb)
                    continue;
                if (chosen < 0 || c.x1 < at(sheet.cuts, chosen).x1)
                    chosen = i;
            }
        }
        if (chosen < 0)
            continue;
        const t_cutline_2d_int& c = at(sheet.cuts, chosen);
        ordered[static_cast<size_t>(chosen)] = 1;
        result.push_back(c);
        if (is_cut_horizontal(c)) {
            // The second part is pushed first so the first part is popped next. For region
            // 0,0,100,50 and a horizontal cut at y 20 with thickness 4, region 0,0,100,20 is
            // ordered before 0,24,100,50.
            pending.push_back({r.xa, c.y1 + c.thickness, r.xb, r.yb});
            pending.push_back({r.xa, r.ya, r.xb, c.y1});
        } else {
            pending.push_back({c.x1 + c.thickness, r.ya, r.xb, r.yb});
            pending.push_back({r.xa, r.ya, c.x1, r.yb});
        }
    }
    // The cuts are written back only when all of them were placed, so on failure sheet.cuts is
    // untouched.
    if (static_cast<int32_t>(result.size()) != count)
        return false;
    std::copy(result.begin(), result.end(), sheet.cuts.begin());
    return true;
}

int compare_cuts_by_level(const t_cutline_2d_int& a, const t_cutline_2d_int& b)
{
    if (a.level != b.level)
        return a.level < b.level ? -1 : 1;
    // Vertical cuts on one level order by y1, then by x1; horizontal cuts order by x1, then by y1.
    if (is_cut_vertical(a) && is_cut_vertical(b)) {
        if (a.y1 != b.y1)
            return a.y1 < b.y1 ? -1 : 1;
        return sign_of_difference(a.x1, b.x1);
    }
    if (is_cut_horizontal(a) && is_cut_horizontal(b)) {
        if (a.x1 != b.x1)
            return a.x1 < b.x1 ? -1 : 1;
        return sign_of_difference(a.y1, b.y1);
    }
    return 0;
}

// Sorts only the leading cut_count records.
void sort_cuts_by_level(t_basic_sheet_2d_int& sheet)
{
    tolerant_sort(sheet.cuts.data(), sheet.cut_count, compare_cuts_by_level);
}

void mirror_x(t_basic_sheet_2d_int& sheet, int32_t sheet_length)
{
    mirror_layout(sheet, sheet_length, true);
}

void mirror_y(t_basic_sheet_2d_int& sheet, int32_t sheet_width)
{
    mirror_layout(sheet, sheet_width, false);
}

void shift_x(t_basic_sheet_2d_int& sheet, int32_t d)
{
    if (d > 0)
        shift_layout(sheet, d, 0);
}

void shift_y(t_basic_sheet_2d_int& sheet, int32_t d)
{
    if (d > 0)
        shift_layout(sheet, 0, d);
}

// For each piece, adds up to four side cuts whose ends run round the piece in one turning
// direction: top x1 to x2, right y1 to y2, bottom x2 to x1, left y2 to y1. A side lying on the
// sheet edge gets no cut.
void build_nested_cuts(t_solution_single_sheet_2d_int& sheet, int32_t kerf)
{
    if (sheet.piece_count <= 0)
        return;
    const int32_t length = sheet.length;
    const int32_t width = sheet.width;
    std::vector<t_cutline_2d_int> cuts;
    cuts.reserve(4 * static_cast<size_t>(sheet.piece_count));
    // A piece nearer than one kerf to the top or left edge (a trim thinner
    // than the kerf) still gets its cut there, but starting on the edge and
    // only as thick as the material left, like the cuts at the far edges.
    auto before = [kerf](int32_t start) { return std::max(start - kerf, 0); };
    for (int32_t i = 0; i < sheet.piece_count; ++i) {
        const t_piece_2d_int& p = at(sheet.pieces, i);
        if (p.y1 > 0)
            cuts.push_back(make_side_cut(p.x1, before(p.y1), p.x2, before(p.y1), p.y1 - before(p.y1), 3));
        if (p.x2 < length)
            cuts.push_back(make_side_cut(p.x2, p.y1, p.x2, p.y2, std::min(kerf, length - p.x2), 4));
        if (p.y2 < width)
            cuts.push_back(make_side_cut(p.x2, p.y2, p.x1, p.y2, std::min(kerf, width - p.y2), 1));
        if (p.x1 > 0)
            cuts.push_back(make_side_cut(before(p.x1), p.y2, before(p.x1), p.y1, p.x1 - before(p.x1), 2));
    }
    // The count is the number of cuts made, while the vector is padded to four per piece with
    // default records; the old cuts are replaced.
    sheet.cut_count = static_cast<int32_t>(cuts.size());
    cuts.resize(4 * static_cast<size_t>(sheet.piece_count));
    sheet.cuts = std::move(cuts);
}

void build_relative_cuts(t_solution_single_sheet_2d_int& sheet)
{
    const int32_t count = sheet.cut_count;
    if (count <= 0)
        return;
    sheet.relative_cuts = copy_leading(sheet.cuts, count);
    sheet.relative_cut_count = count;
    // Tracks the far coordinate of each cut, reduced as enclosing cuts are subtracted.
    std::vector<int64_t> position(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const t_cutline_2d_int& c = at(sheet.cuts, i);
        position[static_cast<size_t>(i)] = is_cut_horizontal(c) ? c.y2 : c.x2;
    }
    // For each cut j, later cuts up to the first one on a lower level are rebased when their level
    // differs from j's by an even number and they lie beyond j. Example: j horizontal at y 100 on
    // level 0 and k horizontal at y 150 on level 2 give k a relative y of 50; a level-1 cut is
    // skipped.
    for (int32_t j = 0; j < count; ++j) {
        const int32_t level_j = at(sheet.relative_cuts, j).level;
        const bool horizontal_j = is_cut_horizontal(at(sheet.cuts, j));
        for (int32_t k = j + 1; k < count; ++k) {
            const int32_t level_k = at(sheet.relative_cuts, k).level;
            if (level_k < level_j)
                break;
            if ((level_k - level_j) % 2 != 0 || position[static_cast<size_t>(j)] >= position[static_cast<size_t>(k)])
                continue;
            position[static_cast<size_t>(k)] -= position[static_cast<size_t>(j)];
            const t_cutline_2d_int& rj = at(sheet.relative_cuts, j);
            t_cutline_2d_int& rk = at(sheet.relative_cuts, k);
            // The axis rebased follows j's direction, not k's.
            if (horizontal_j) {
                rk.y1 -= rj.y1;
                rk.y2 -= rj.y2;
            } else {
                rk.x1 -= rj.x1;
                rk.x2 -= rj.x2;
            }
        }
    }
}

void normalise_skyline(std::vector<t_skyline_segment>& segments, int32_t& count, int32_t extent,
                       int32_t height_limit)
{
    // Segments with a negative height or a length below 1 become empty (length and height 0);
    // heights above the limit are capped.
    for (int32_t i = 0; i < count; ++i) {
        t_skyline_segment& s = at(segments, i);
        if (s.height < 0 || s.length < 1) {
            s.length = 0;
            s.height = 0;
        }
        if (s.height > height_limit)
            s.height = height_limit;
    }
    // Passes repeat until none merges. Within a pass, i stays put after a merge, so the grown
    // segment is tested against its new neighbour. Example: (0, 10, h5), (10, 0, h0), (10, 20, h5)
    // give (0, 30, h5).
    bool changed = true;
    while (changed) {
        changed = false;
        int32_t i = 0;
        while (i + 1 < count) {
            t_skyline_segment& s = at(segments, i);
            const t_skyline_segment& next = at(segments, i + 1);
            if (s.height != next.height && next.length >= 1) {
                ++i;
                continue;
            }
            s.length += next.length;
            // The clamp is computed in 64 bits so start + length cannot overflow; start is never
            // changed by a merge.
            if (static_cast<int64_t>(s.start) + s.length > extent)
                s.length = extent - s.start;
            // Closes the gap left by the absorbed segment; the vector keeps its size and only
            // count drops.
            std::move(segments.begin() + i + 2, segments.begin() + count, segments.begin() + i + 1);
            --count;
            changed = true;
        }
    }
}

// Compares doubled centres with summed sizes, avoiding any halving. Example: p at y 0..10 and q at
// y 10..20, both 10 wide, give |dy| = 20 ≥ 20, so they are apart in y and p comes first by y1.
int compare_pieces_nested(const t_piece_2d_int& p, const t_piece_2d_int& q)
{
    const int64_t dy = static_cast<int64_t>(p.y1) + p.y2 - (static_cast<int64_t>(q.y1) + q.y2);
    const int64_t dx = static_cast<int64_t>(p.x1) + p.x2 - (static_cast<int64_t>(q.x1) + q.x2);
    const bool y_apart = (dy < 0 ? -dy : dy) >= static_cast<int64_t>(p.width) + q.width;
    const bool x_apart = (dx < 0 ? -dx : dx) >= static_cast<int64_t>(p.length) + q.length;
    // Pieces apart on both axes always give -1, whichever is passed first.
    if (y_apart && x_apart)
        return -1;
    if (y_apart)
        return p.y1 < q.y1 ? -1 : 1;
    return p.x1 < q.x1 ? -1 : 1;
}

int compare_ints(int32_t a, int32_t b)
{
    return sign_of_difference(a, b);
}
