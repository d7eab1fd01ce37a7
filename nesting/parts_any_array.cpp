/*
 * Orders, groups and counts a list of parts, and decides which of their holes can take other
 * pieces. Two orderings by key are built with a quicksort that keeps a permutation of part indices
 * in step with the keys. assign_group_ids and count_grid_variants walk such an order and treat
 * only neighbouring parts as the same, so equal parts must be adjacent in it. mark_usable_holes
 * reads the prepared turned holes, offset outlines and sheet defects, so it runs after
 * preparation, and it adds usable hole areas to fill_area.
 */
#include "nesting/parts_any_array.h"

#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>

#include "core/base/tolerance.h"
#include "core/results/solution_any.h"
#include "nesting/stock_any_array.h"

namespace {

bool sorts_before(const t_keyed_index& a, const t_keyed_index& b, double tolerance)
{
    // A positive compare_within result sorts first; keys equal within tolerance fall back to the
    // lower index, so ties come out in a fixed order whatever the input order.
    const int c = compare_within(a.key, b.key, tolerance);
    return c > 0 || (c == 0 && a.index < b.index);
}

std::vector<int> sorted_by(const std::vector<t_part_any>& parts, double (*key)(const t_part_any&),
                           double tolerance)
{
    std::vector<int> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<t_keyed_index> pairs(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        pairs[i] = {static_cast<int>(i), key(parts[i])};
    // With 0 or 1 part the order stays the identity, and the sort, which needs lo <= hi, is not
    // called.
    if (pairs.size() > 1)
        sort_keyed_order(pairs, order, 0, static_cast<int>(pairs.size()) - 1, tolerance);
    return order;
}

double bounds_area(const t_part_any& part)
{
    // Uses the bounds left by compute_measures; a part with neither shape counts as 0.
    const t_bounding_box* box = nullptr;
    if (part.kind == t_part_any::kind_circle && part.circle)
        box = &part.circle->bounds;
    else if (part.outline)
        box = &part.outline->bounds;
    return box ? box->width * box->height : 0.0;
}

// The box of the shape a part occupies when nested in a hole: its offset
// outline or offset circle in the working frame.
bool fits_box(double width, double height, const t_bounding_box& room)
{
    // The boxes are compared as given, without turning either one, and equal sizes fit.
    return width <= room.width && height <= room.height;
}

bool some_part_fits(const std::vector<t_part_any>& parts, const t_bounding_box& room)
{
    for (const t_part_any& part : parts) {
        if (!part.usable)
            continue;
        if (part.is_circle()) {
            // A circle fits by its grown diameter, a polygon when the grown box of any kept
            // orientation fits.
            if (part.offset_circle && fits_box(2 * part.offset_circle->radius, 2 * part.offset_circle->radius, room))
                return true;
            continue;
        }
        for (const TOffsetPolygon& grown : part.offset_outlines)
            if (fits_box(grown.bounds.width, grown.bounds.height, room))
                return true;
    }
    return false;
}

bool some_defect_fits(const t_stock_any_array& sheets, const t_bounding_box& room)
{
    for (const t_stock_any& sheet : sheets.items)
        for (const t_hole_any& defect : sheet.turned_defects)
            if (const t_bounding_box* box = defect.shape.get_bounds(); box && fits_box(box->width, box->height, room))
                return true;
    return false;
}

}  // namespace

void sort_keyed_order(std::vector<t_keyed_index>& pairs, std::vector<int>& order, int lo, int hi,
                      double tolerance)
{
    // The pivot is copied, so the swaps below cannot change it.
    const t_keyed_index pivot = pairs[static_cast<std::size_t>((lo + hi) / 2)];
    int i = lo;
    int j = hi;
    while (i <= j) {
        while (sorts_before(pairs[std::size_t(i)], pivot, tolerance))
            ++i;
        while (sorts_before(pivot, pairs[std::size_t(j)], tolerance))
            --j;
        if (i < j) {
            std::swap(pairs[std::size_t(i)], pairs[std::size_t(j)]);
            std::swap(order[std::size_t(i)], order[std::size_t(j)]);
            ++i;
            --j;
        } else if (i == j) {
            ++i;
            --j;
        }
    }
    // After the scan, every element in lo..j sorts no later than the pivot and every one in i..hi
    // no earlier, so each side can be sorted on its own.
    if (lo < j)
        sort_keyed_order(pairs, order, lo, j, tolerance);
    if (i < hi)
        sort_keyed_order(pairs, order, i, hi, tolerance);
}

void t_parts_any_array::clear()
{
    parts.clear();
    group_ids.clear();
    distinct_run_count = 0;
    repeated_part_count = 0;
}

void t_parts_any_array::sort_orders(std::vector<int>& area_order, std::vector<int>& bounds_order,
                                    double tolerance) const
{
    // gross_area keeps its sign, so it is sorted as stored and not by magnitude.
    area_order = sorted_by(parts, [](const t_part_any& p) { return p.gross_area; }, tolerance);
    bounds_order = sorted_by(parts, bounds_area, tolerance);
}

void t_parts_any_array::assign_group_ids(const std::vector<int>& order, double tolerance)
{
    group_ids.assign(parts.size(), 0);
    int group = 0;
    // Example: an order A, A, B, A gives the group ids 0, 0, 1, 2, so equal parts that are not
    // adjacent land in different groups. The reference point counts in this comparison.
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (!(*this)[order[i]].equals((*this)[order[i - 1]], tolerance, false))
            ++group;
        group_ids[std::size_t(order[i])] = group;
    }
}

int t_parts_any_array::count_grid_variants(const std::vector<int>& order, double tolerance,
                                           bool ignore_reference_point)
{
    distinct_run_count = 0;
    repeated_part_count = 0;
    if (order.empty())
        return 0;
    auto variants_of = [this](int p) {
        const t_part_any& part = (*this)[p];
        return part.orientation_count * part.variants_per_orientation();
    };
    // Example: an order A, A, A, B, C, C counts the variants of A, B and C once each, with
    // distinct_run_count 3 and repeated_part_count 2.
    int total = variants_of(order[0]);
    distinct_run_count = 1;
    for (std::size_t i = 1; i < order.size(); ++i) {
        const t_part_any& part = (*this)[order[i]];
        if (!part.equals((*this)[order[i - 1]], tolerance, ignore_reference_point)) {
            total += variants_of(order[i]);
            ++distinct_run_count;
        } else if (i == 1 || !part.equals((*this)[order[i - 2]], tolerance, ignore_reference_point)) {
            ++repeated_part_count;
        }
    }
    return total;
}

void t_parts_any_array::mark_usable_holes(const t_stock_any_array& sheets)
{
    for (t_part_any& part : parts) {
        for (std::size_t h = 0; h < part.holes.size(); ++h) {
            t_hole_any& hole = part.holes[h];
            // Compared in the working frame, where the other parts' offset
            // outlines and the sheets' defects are.
            bool usable = false;
            // A hole can take pieces only when its definition allows it, its part was prepared as
            // usable, and a turned copy of it exists.
            if (hole.allow_parts_inside && part.usable && h < part.turned_holes.size()) {
                t_hole_any& turned = part.turned_holes[h];
                turned.shape.compute_bounds();
                if (const t_bounding_box* room = turned.shape.get_bounds())
                    usable = some_part_fits(parts, *room) || some_defect_fits(sheets, *room);
            }
            // The flag is written to every copy of hole h, in each frame and orientation, so that
            // all copies agree.
            const std::uint8_t flag = usable ? 1 : 0;
            hole.second_flag = flag;
            if (h < part.turned_holes.size())
                part.turned_holes[h].second_flag = flag;
            for (std::vector<t_hole_any>& set : part.orientation_holes)
                if (h < set.size())
                    set[h].second_flag = flag;
            for (std::vector<t_hole_any>& set : part.offset_frame_holes)
                if (h < set.size())
                    set[h].second_flag = flag;
            if (usable) {
                hole.shape.compute_area();
                // This undoes the hole's subtraction in compute_measures; a second call would add
                // the area again.
                part.fill_area += std::fabs(outline_area(hole.shape));
            }
        }
    }
}
