/*
 * Builds nested, non-guillotine layouts on two skylines. decode walks the gene order, and
 * find_position scans both skylines in up to two orientations for the lowest, then leftmost, spot.
 * add_piece records the piece and note_piece updates the extents, the placed area and both
 * skylines. repack slides each piece of a guillotine layout towards the origin, in list order,
 * without moving it further right, and then places the parts that are left over. The static
 * comparers rank whole layouts against each other: candidates of the search, a transposed sheet
 * against the plain one, and a re-packed layout against a nested one.
 */
#include "optim2d/nested_chromosome_2d_int.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/geometry/scan_line.h"
#include "core/base/tolerance.h"
#include "optim2d/layout_work_arrays.h"
#include "optim2d/order_rotation_genes.h"

namespace {

// Saturates a 64-bit sum into the int32 range so that edges near INT32_MAX cannot wrap.
int32_t clamp_to_int(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Raises one skyline behind a piece that spans [lo, hi) along the skyline
// and ends at `top` across it; `base` is where the piece begins across it.
void raise_skyline(std::vector<t_skyline_segment>& sky, int32_t& count, int32_t lo, int32_t hi, int32_t base,
                   int32_t top, int32_t kerf, int32_t extent, int32_t limit)
{
    // reach is where the span the piece occupies along the skyline ends, its kerf included, capped
    // at the skyline's extent; raised is the new height, capped at limit.
    const int32_t reach = clamp_to_int(std::min<int64_t>(static_cast<int64_t>(hi) + kerf, extent));
    const int32_t raised = clamp_to_int(std::min<int64_t>(static_cast<int64_t>(top) + kerf, limit));
    int32_t d = -1;
    int32_t height_d = 0;
    int32_t a = -1;
    int32_t height_a = 0;
    int32_t highest = INT32_MIN;
    // Segments are scanned in order. d ends as the last segment starting at or before lo, and a as
    // the last segment touching [lo, reach). highest is the tallest touched segment before
    // raising, and every touched segment is lifted to raised.
    for (int32_t i = 0; i < count; ++i) {
        t_skyline_segment& s = sky[static_cast<size_t>(i)];
        if (s.start <= lo) {
            d = i;
            height_d = s.height;
        }
        if (int_ranges_overlap(s.start, clamp_to_int(static_cast<int64_t>(s.start) + s.length), lo, reach)) {
            a = i;
            height_a = s.height;
            highest = std::max(highest, s.height);
            if (s.height < raised)
                s.height = raised;
        }
    }
    // A piece whose span touches no segment leaves the skyline unchanged.
    if (a < 0)
        return;
    // The split at lo happens only when nothing under the span stood above the piece's base;
    // otherwise the raised height also covers the part of segment d before lo. Example: a single
    // segment {0,100,0} with lo 10, hi 30, base 0, top 20 and kerf 2 becomes {0,10,0} plus
    // {10,90,22}, and a moves to the second of these.
    if (d >= 0 && sky[static_cast<size_t>(d)].start != lo && highest <= base) {
        // The span before the piece keeps its old height. The raised span
        // begins at the piece itself, not a kerf later: a later piece to the
        // left must then end a whole kerf before this one.
        t_skyline_segment& before = sky[static_cast<size_t>(d)];
        t_skyline_segment rest = before;
        rest.start = lo;
        rest.length = before.start + before.length - lo;
        before.length = lo - before.start;
        before.height = height_d;
        sky.insert(sky.begin() + d + 1, rest);
        ++count;
        ++a;
    }
    // Behind the piece and its kerf the old height comes back.
    const int64_t split = static_cast<int64_t>(hi) + kerf;
    t_skyline_segment& last = sky[static_cast<size_t>(a)];
    t_skyline_segment rest;
    rest.start = clamp_to_int(split);
    rest.length = clamp_to_int(static_cast<int64_t>(last.start) + last.length - split);
    rest.height = height_a;
    last.length = clamp_to_int(split - last.start);
    sky.insert(sky.begin() + a + 1, rest);
    ++count;
    normalise_skyline(sky, count, extent, limit);
    // Drops the vector's tail beyond count after normalisation, so its size matches count again.
    sky.resize(static_cast<size_t>(count));
}

// From segment j on, the segments a piece of `size` plus its kerf spans:
// whether they make room for it (a piece may end within the last kerf
// before the end of the skyline) and the largest height among them.
bool run_fits(const std::vector<t_skyline_segment>& sky, int32_t count, int32_t j, int32_t size, int32_t kerf,
              int32_t& height)
{
    // Walks segments from j until their lengths cover size plus kerf, keeping the tallest.
    // Example: lengths 5 and 5 with heights 3 and 7, size 8 and kerf 2 need 10, which they cover,
    // at height 7. With size 9 they reach the end at a sum of 10, which is still at least 9, so
    // the piece fits and ends inside the last kerf.
    const int64_t need = static_cast<int64_t>(size) + kerf;
    int64_t sum = 0;
    int32_t h = sky[static_cast<size_t>(j)].height;
    int32_t m = j;
    while (m < count && sum < need) {
        sum += sky[static_cast<size_t>(m)].length;
        h = std::max(h, sky[static_cast<size_t>(m)].height);
        ++m;
    }
    height = h;
    return sum >= need || (m == count && sum >= size);
}

// Keeps the lowest candidate, then the leftmost; of equal ones the first.
void offer_position(t_nested_position& best, int32_t x, int32_t y, int32_t orientation, int32_t x_segment,
                    int32_t y_segment)
{
    // Strict comparisons keep the earlier offer on a tie, so the start orientation and the
    // x-skyline win equal positions.
    if (y < best.y || (y == best.y && x < best.x)) {
        best.found = true;
        best.x = x;
        best.y = y;
        best.orientation = orientation;
        best.x_segment = x_segment;
        best.y_segment = y_segment;
    }
}

// Linear search for the array position of a part by its index field; -1 when no part carries it.
int32_t position_of_part_index(const t_parts_array_2d_int& parts, int32_t index)
{
    for (int32_t p = 0; p < parts.count; ++p)
        if (parts[p].index == index)
            return p;
    return -1;
}

}  // namespace

void t_nested_skylines::reset(int32_t sheet_length, int32_t sheet_width)
{
    // Both skylines start at height 0, one segment covering the whole length and one covering the
    // whole width.
    x.assign(1, t_skyline_segment{0, sheet_length, 0});
    x_count = 1;
    y.assign(1, t_skyline_segment{0, sheet_width, 0});
    y_count = 1;
}

void t_nested_skylines::add_piece(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t kerf, int32_t sheet_length,
                                  int32_t sheet_width)
{
    // On the x-skyline the piece spans x1 to x2 and lifts it to y2; on the y-skyline the roles and
    // the sheet extents are swapped.
    raise_skyline(x, x_count, x1, x2, y1, y2, kerf, sheet_length, sheet_width);
    raise_skyline(y, y_count, y1, y2, x1, x2, kerf, sheet_width, sheet_length);
}

void t_tovr_2d_int_chromosome_nested::allocate_genes()
{
    allocate_shared_genes();
}

void t_tovr_2d_int_chromosome_nested::allocate_with_layout()
{
    allocate_genes();
    // A decoding never places more pieces than there are parts, whatever
    // the estimate says.
    const size_t c = static_cast<size_t>(std::max({capacity, part_count, 0}));
    pieces.assign(c, t_piece_2d_int{});
    // Four free-rectangle records per piece plus four.
    wastes.assign(4 * c + 4, t_waste_2d_int{});
    cuts = {};
    cut_count = 0;
}

void t_tovr_2d_int_chromosome_nested::release()
{
    release_shared_genes();
    t_basic_sheet_2d_int::destroy();
}

void t_tovr_2d_int_chromosome_nested::copy_genes(const t_tovr_2d_int_chromosome_nested& source)
{
    if (this == &source)
        return;
    copy_shared_genes(source);
}

void t_tovr_2d_int_chromosome_nested::copy_from(const t_tovr_2d_int_chromosome_nested& source)
{
    if (this == &source)
        return;
    copy_genes(source);
    copy_shared_statistics(source);
    // A nested layout keeps no cuts. The skyline sizes are copied because compare ranks by
    // x_skyline_size.
    cut_count = 0;
    x_skyline_size = source.x_skyline_size;
    y_skyline_size = source.y_skyline_size;
}

void t_tovr_2d_int_chromosome_nested::reset_layout()
{
    piece_count = 0;
    waste_count = 0;
    cut_count = 0;
    placed_area = 0.0;
    free_area = 0.0;
    largest_free = second_free = third_free = 0.0;
    used_length = 0;
    used_width = 0;
    // 255 marks a part as not placed; add_piece sets its entry to 0.
    std::fill(placed.begin(), placed.end(), 255);
}

t_nested_position t_tovr_2d_int_chromosome_nested::find_position(const t_part_2d_int& part,
                                                                 const t_nested_skylines& skylines,
                                                                 const t_stock_2d_int& sheet,
                                                                 int32_t start_orientation, int32_t kerf)
{
    t_nested_position best;
    // Starting at the sheet's far corner means only positions below the sheet width, or on it and
    // left of its length, can be offered.
    best.x = sheet.length;
    best.y = sheet.width;
    // The far edges a piece may reach: it needs no kerf behind it there.
    const int64_t end_x = static_cast<int64_t>(sheet.length) - sheet.trims.right;
    const int64_t end_y = static_cast<int64_t>(sheet.width) - sheet.trims.bottom;
    int32_t orientations[2] = {start_orientation, 1 - start_orientation};
    // Square or fixed parts are tried in the start orientation only.
    const int tried = part.rotation != 0 && part.length != part.width ? 2 : 1;

    for (int t = 0; t < tried; ++t) {
        const int32_t o = orientations[t];
        const int32_t lx = o ? part.width : part.length;
        const int32_t ly = o ? part.length : part.width;
        for (int32_t j = 0; j < skylines.x_count; ++j) {
            const t_skyline_segment& s = skylines.x[static_cast<size_t>(j)];
            // A run's height is at least its first segment's height, so a segment already as high
            // as the best y cannot improve on it.
            if (s.height >= best.y)
                continue;
            int32_t y = 0;
            if (!run_fits(skylines.x, skylines.x_count, j, lx, kerf, y))
                continue;
            // An x-skyline candidate starts at the segment's start and sits on the tallest height
            // of its run. It must end within the far trim lines.
            if (static_cast<int64_t>(y) + ly <= end_y && static_cast<int64_t>(s.start) + lx <= end_x)
                offer_position(best, s.start, y, o, j, -1);
        }
    }
    for (int t = 0; t < tried; ++t) {
        const int32_t o = orientations[t];
        const int32_t lx = o ? part.width : part.length;
        const int32_t ly = o ? part.length : part.width;
        for (int32_t j = 0; j < skylines.y_count; ++j) {
            const t_skyline_segment& s = skylines.y[static_cast<size_t>(j)];
            int32_t x = 0;
            if (!run_fits(skylines.y, skylines.y_count, j, ly, kerf, x))
                continue;
            // A y-skyline candidate is the mirror case: y is the segment's start and x is the
            // tallest run height. The y pass has no early skip, and both passes offer into the
            // same best.
            if (static_cast<int64_t>(x) + lx <= end_x && static_cast<int64_t>(s.start) + ly <= end_y)
                offer_position(best, x, s.start, o, -1, j);
        }
    }
    return best;
}

t_piece_2d_int& t_tovr_2d_int_chromosome_nested::add_piece(const t_parts_array_2d_int& parts, int32_t p, int32_t x,
                                                           int32_t y, int32_t orientation,
                                                           std::vector<t_piece_2d_int>& work_pieces)
{
    const t_part_2d_int& part = parts[p];
    t_piece_2d_int& piece = slot_at(work_pieces, piece_count++);
    piece.length = orientation ? part.width : part.length;
    piece.width = orientation ? part.length : part.width;
    piece.x1 = x;
    piece.y1 = y;
    piece.x2 = x + piece.length;
    piece.y2 = y + piece.width;
    // rotated is relative to the part as given: turning a part that was already transposed gives
    // 0.
    piece.rotated = static_cast<uint8_t>((orientation + part.transposed) % 2);
    piece.part_index = part.index;
    piece.part_id = part.id;
    placed[static_cast<size_t>(p)] = 0;
    return piece;
}

void t_tovr_2d_int_chromosome_nested::note_piece(const t_piece_2d_int& piece, t_nested_skylines& skylines,
                                                 int32_t kerf)
{
    // The extents grow monotonically. The skylines use the chromosome's own length and width as
    // their limits, so decode and repack set these first.
    used_length = std::max(used_length, piece.x2);
    used_width = std::max(used_width, piece.y2);
    placed_area += rectangle_area(piece.length, piece.width);
    skylines.add_piece(piece.x1, piece.y1, piece.x2, piece.y2, kerf, length, width);
}

bool t_tovr_2d_int_chromosome_nested::place_part(const t_parts_array_2d_int& parts, int32_t p,
                                                 const t_stock_2d_int& sheet, t_nested_skylines& skylines,
                                                 std::vector<t_piece_2d_int>& work_pieces, int32_t kerf)
{
    const t_nested_position at =
        find_position(parts[p], skylines, sheet, rotation_genes[static_cast<size_t>(p)], kerf);
    if (!at.found)
        return false;
    // The gene is overwritten with the orientation actually used, so a later decode tries that one
    // first. A part that finds no position leaves its gene alone and stays marked 255.
    rotation_genes[static_cast<size_t>(p)] = static_cast<uint8_t>(at.orientation);
    note_piece(add_piece(parts, p, at.x, at.y, at.orientation, work_pieces), skylines, kerf);
    return true;
}

void t_tovr_2d_int_chromosome_nested::decode(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                                             std::vector<t_piece_2d_int>& work_pieces, int32_t kerf)
{
    length = sheet.length;
    width = sheet.width;
    reset_layout();
    t_nested_skylines skylines;
    skylines.reset(sheet.length, sheet.width);
    // Parts that find no position are skipped, and the parts after them are still tried.
    for (int32_t i = 0; i < part_count; ++i)
        place_part(parts, order[static_cast<size_t>(i)], sheet, skylines, work_pieces, kerf);
    // These counts are the third key of compare.
    x_skyline_size = skylines.x_count;
    y_skyline_size = skylines.y_count;
}

bool clear_of_later_pieces(const t_tovr_2d_int_chromosome_guillotine& guillotine, int32_t index, int32_t x, int32_t y,
                           int32_t kerf)
{
    const t_piece_2d_int& moved = guillotine.pieces[static_cast<size_t>(index)];
    // Compares centres. Two pieces clash when their centres are closer, by more than the 0.01
    // tolerance, than their half sizes plus a kerf on both axes. Example: two pieces 10 long need
    // their centres at least 12 apart along x when the kerf is 2, unless y already separates them.
    // Only later pieces are checked, because earlier ones are already in the skylines.
    const double cx = x + moved.length / 2.0;
    const double cy = y + moved.width / 2.0;
    for (int32_t j = index + 1; j < guillotine.piece_count; ++j) {
        const t_piece_2d_int& q = guillotine.pieces[static_cast<size_t>(j)];
        const double dx = std::fabs(cx - (q.x1 + q.length / 2.0));
        const double dy = std::fabs(cy - (q.y1 + q.width / 2.0));
        if (compare_within(dx, (moved.length + q.length) / 2.0 + kerf, 0.01) < 0 &&
            compare_within(dy, (moved.width + q.width) / 2.0 + kerf, 0.01) < 0)
            return false;
    }
    return true;
}

void t_tovr_2d_int_chromosome_nested::repack(const t_tovr_2d_int_chromosome_guillotine& guillotine,
                                             const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                                             int32_t kerf)
{
    length = sheet.length;
    width = sheet.width;
    const size_t n = static_cast<size_t>(std::max(part_count, 0));
    // Copies the guillotine genes only when they match this chromosome's part count.
    if (guillotine.order.size() == n) {
        order = guillotine.order;
        rotation_genes = guillotine.rotation_genes;
        placed = guillotine.placed;
    } else {
        // A guillotine run that laid out nothing leaves no genes behind.
        for (size_t i = 0; i < n; ++i)
            order[i] = static_cast<int32_t>(i);
        std::fill(rotation_genes.begin(), rotation_genes.end(), 0);
        std::fill(placed.begin(), placed.end(), 255);
    }
    piece_count = 0;
    waste_count = 0;
    cut_count = 0;
    placed_area = 0.0;
    free_area = 0.0;
    used_length = 0;
    used_width = 0;
    t_nested_skylines skylines;
    skylines.reset(sheet.length, sheet.width);
    const int64_t end_x = static_cast<int64_t>(sheet.length) - sheet.trims.right;
    const int64_t end_y = static_cast<int64_t>(sheet.width) - sheet.trims.bottom;

    // Pieces keep their guillotine dimensions and orientation, and a copy of each record is
    // placed, so the part fields carry over. Only the position changes.
    for (int32_t i = 0; i < guillotine.piece_count; ++i) {
        const t_piece_2d_int& g = guillotine.pieces[static_cast<size_t>(i)];
        t_nested_position best;
        best.x = sheet.length;
        best.y = sheet.width;
        // Along x: the first segment that takes the piece no further right.
        for (int32_t j = 0; j < skylines.x_count; ++j) {
            const t_skyline_segment& s = skylines.x[static_cast<size_t>(j)];
            // Skips segments that would carry the piece right of its old x2, and segments already
            // no lower than the best y. The first fitting, clear segment is taken and the scan
            // stops.
            if (static_cast<int64_t>(s.start) + g.length > g.x2 || s.height >= best.y)
                continue;
            int32_t y = 0;
            if (!run_fits(skylines.x, skylines.x_count, j, g.length, kerf, y))
                continue;
            if (static_cast<int64_t>(y) + g.width <= end_y && static_cast<int64_t>(s.start) + g.length <= end_x &&
                clear_of_later_pieces(guillotine, i, s.start, y, kerf)) {
                offer_position(best, s.start, y, 0, j, -1);
                break;
            }
        }
        // Along y: every segment.
        for (int32_t j = 0; j < skylines.y_count; ++j) {
            const t_skyline_segment& s = skylines.y[static_cast<size_t>(j)];
            // Skips y-skyline segments whose own height plus the piece length would end right of
            // the old x2. Every fitting, clear segment is offered, so the lowest, then leftmost,
            // position wins.
            if (static_cast<int64_t>(s.height) + g.length > g.x2)
                continue;
            int32_t x = 0;
            if (!run_fits(skylines.y, skylines.y_count, j, g.width, kerf, x))
                continue;
            if (static_cast<int64_t>(x) + g.length <= end_x && static_cast<int64_t>(s.start) + g.width <= end_y &&
                clear_of_later_pieces(guillotine, i, x, s.start, kerf))
                offer_position(best, x, s.start, 0, -1, j);
        }
        // A piece with nowhere to go marks its part as not placed, so the pass after the loop
        // tries it afresh.
        if (!best.found) {
            const int32_t p = position_of_part_index(parts, g.part_index);
            if (p >= 0)
                placed[static_cast<size_t>(p)] = 255;
            continue;
        }
        t_piece_2d_int& piece = slot_at(pieces, piece_count++);
        piece = g;
        piece.x1 = best.x;
        piece.y1 = best.y;
        piece.x2 = best.x + g.length;
        piece.y2 = best.y + g.width;
        note_piece(piece, skylines, kerf);
    }

    // Leftover parts are placed in gene order with the normal search, into this chromosome's own
    // piece array.
    if (piece_count < part_count)
        for (size_t i = 0; i < n; ++i) {
            const int32_t p = order[i];
            if (placed[static_cast<size_t>(p)] == 255)
                place_part(parts, p, sheet, skylines, pieces, kerf);
        }
    x_skyline_size = skylines.x_count;
    y_skyline_size = skylines.y_count;
    // The free-rectangle measures are zeroed here.
    largest_free = second_free = third_free = 0.0;
}

void t_tovr_2d_int_chromosome_nested::mutate(const t_parts_array_2d_int& parts, double rate, int32_t individual,
                                             t_random_generator& rng)
{
    // The five sorted seeds keep their order and only turn parts.
    mutate_order_and_rotation(order, rotation_genes, parts, rate, individual > 4, rng);
}

int t_tovr_2d_int_chromosome_nested::compare(const t_tovr_2d_int_chromosome_nested& a,
                                             const t_tovr_2d_int_chromosome_nested& b)
{
    // Uncovered area is the sheet area less the placed area, compared with a 0.01 tolerance. Equal
    // layouts fall through to the used width and then to the x-skyline size.
    const double uncovered_a = rectangle_area(a.length, a.width) - a.placed_area;
    const double uncovered_b = rectangle_area(b.length, b.width) - b.placed_area;
    const int c = compare_within(uncovered_a, uncovered_b, 0.01);
    if (c != 0)
        return c;
    if (a.used_width != b.used_width)
        return a.used_width < b.used_width ? -1 : 1;
    if (a.x_skyline_size != b.x_skyline_size)
        return a.x_skyline_size < b.x_skyline_size ? -1 : 1;
    return 0;
}

bool t_tovr_2d_int_chromosome_nested::is_better(const t_tovr_2d_int_chromosome_nested& a,
                                                const t_tovr_2d_int_chromosome_nested& b)
{
    return compare(a, b) < 0;
}

bool t_tovr_2d_int_chromosome_nested::is_better_transposed(const t_tovr_2d_int_chromosome_nested& transposed,
                                                           const t_tovr_2d_int_chromosome_nested& normal,
                                                           int32_t minimal_useful_size)
{
    // More placed area wins first, with a 1e-6 tolerance. When they are also equal on the other
    // keys, the answer is false, and the plain layout is kept.
    const int by_area = compare_within(transposed.placed_area, normal.placed_area, 1e-6);
    if (by_area != 0)
        return by_area > 0;
    // The strip left free along each layout's own y axis: one that stays
    // useful beats one that does not; otherwise the larger strip wins.
    const int32_t ft = transposed.width - transposed.used_width;
    const int32_t fn = normal.width - normal.used_width;
    const int32_t u = minimal_useful_size;
    // Example: with a useful size of 100, a transposed free strip of 80 against a plain strip of
    // 150 makes the plain layout win. Strips that are both useful, or both not, go on to compare
    // their areas.
    if (ft < u && u <= fn)
        return false;
    if (fn < u && u <= ft)
        return true;
    const int by_strip = compare_within(rectangle_area(transposed.length, ft), rectangle_area(normal.length, fn), 0.01);
    if (by_strip != 0)
        return by_strip > 0;
    return transposed.x_skyline_size < normal.x_skyline_size;
}

bool t_tovr_2d_int_chromosome_nested::is_better_final(const t_tovr_2d_int_chromosome_nested& repacked,
                                                      const t_tovr_2d_int_chromosome_nested& nested,
                                                      int32_t minimal_useful_size)
{
    const int by_area = compare_within(repacked.placed_area, nested.placed_area, 1e-6);
    if (by_area != 0)
        return by_area > 0;
    // Ties on placed area go to the layout with more free area; the free length along x then
    // applies the useful-size rule.
    const int by_free = compare_within(repacked.free_area, nested.free_area, 1e-6);
    if (by_free != 0)
        return by_free > 0;
    const int32_t fr = repacked.length - repacked.used_length;
    const int32_t fn = nested.length - nested.used_length;
    const int32_t u = minimal_useful_size;
    if (fr < u && u <= fn)
        return false;
    if (fn < u && u <= fr)
        return true;
    // The repacked layout wins when its largest free rectangle is more than 0.001 larger, and
    // loses when it is more than 0.01 smaller. A difference between those bounds falls through to
    // the second and third largest rectangles and then to fewer waste records.
    const double d = repacked.largest_free - nested.largest_free;
    if (d > 0.001)
        return true;
    if (std::fabs(d) > 0.01)
        return false;
    const int by_second = compare_within(repacked.second_free, nested.second_free, 0.01);
    if (by_second != 0)
        return by_second > 0;
    const int by_third = compare_within(repacked.third_free, nested.third_free, 0.01);
    if (by_third != 0)
        return by_third > 0;
    return repacked.waste_count < nested.waste_count;
}

void t_tovr_2d_int_chromosome_nested::write_to_sheet(t_augumented_sheet_2d_int& layout) const
{
    write_shared_to_sheet(layout);
    // The cut count is forced to 0 because a nested layout records no cuts.
    layout.cut_count = 0;
}
