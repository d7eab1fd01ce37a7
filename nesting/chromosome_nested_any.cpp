/*
 * Builds, seeds, varies and ranks the chromosomes of a sheet's layout search, and turns a decoded
 * one into a layout. allocate sizes the order, the pieces and the option bytes of each gene from
 * the candidate list; initialise then sets the identity order, fills the bytes through
 * fill_options_by_strategy and picks the placement rule. mutate clears the decoded flag and assign
 * carries it over; compare reads only the results a decode leaves, the covered area and the
 * bounds. transfer_to_layout reads the first placed_count pieces and rebuilds their shapes from
 * the parts, so it needs a decoded chromosome.
 */
#include "nesting/chromosome_nested_any.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "core/base/random_generator.h"
#include "core/base/tolerance.h"
#include "core/job/parameters_any.h"
#include "nesting/cutter_allowance.h"
#include "nesting/part_any.h"
#include "nesting/parts_any_array.h"
#include "nesting/solution_single_sheet_any.h"
#include "nesting/stock_any.h"

namespace {

// Copies only the scalar placement fields; the target's outline, circle and holes stay as they
// were, so assign never duplicates shapes.
void copy_placement(t_piece_with_offset_any& to, const t_piece_with_offset_any& from)
{
    to.kind = from.kind;
    to.mirrored = from.mirrored;
    to.orientation = from.orientation;
    to.part_index = from.part_index;
    to.part_id = from.part_id;
    to.position = from.position;
    to.grid_offset = from.grid_offset;
}

// Strategies by their starting variant: lowest, narrowest, smallest area.
int start_variant(const t_part_any& part, int pick, double tolerance)
{
    // pick is the strategy's position within its block of six, divided by 2, so each start variant
    // appears once alone and once with its mirrored twin.
    switch (pick) {
    case 0: return part.lowest_variant(tolerance);
    case 1: return part.narrowest_variant(tolerance);
    default: return part.smallest_area_variant();
    }
}

}  // namespace

void fill_options_by_strategy(const t_part_any& part, int strategy, std::vector<std::uint8_t>& options,
                              t_random_generator& random, double tolerance)
{
    // Every byte is cleared first, so a strategy outside 0 to 20 leaves all variants unmarked; set
    // ignores indices outside the bytes, such as the -1 a failed lookup gives.
    const int length = static_cast<int>(options.size());
    std::fill(options.begin(), options.end(), std::uint8_t(0));
    const auto set = [&](int v) {
        if (v >= 0 && v < length)
            options[std::size_t(v)] = 1;
    };
    // The twin of v is v + 1 when that variant has the same orientation and is mirrored;
    // otherwise, or past the end of either array, it is -1, which set ignores.
    const auto twin_of = [&](int v) {
        if (v < 0 || v + 1 >= length || std::size_t(v + 1) >= part.variants.size())
            return -1;
        const t_orientation_variant& next = part.variants[std::size_t(v + 1)];
        return next.orientation_index == part.variants[std::size_t(v)].orientation_index && next.mirrored ? v + 1 : -1;
    };
    const auto set_with_twin = [&](int v, bool twin) {
        set(v);
        if (twin)
            set(twin_of(v));
    };

    // Example: strategy 3 gives pick 1, so the narrowest variant and, because 3 is odd, its
    // mirrored twin.
    if (strategy >= 0 && strategy <= 5) {
        set_with_twin(start_variant(part, strategy / 2, tolerance), strategy % 2 == 1);
    } else if (strategy >= 6 && strategy <= 11) {
        // Strategies 6 to 11 also mark the variant turned 180 degrees from the start one, with its
        // twin on odd numbers; without a start variant the turn is not looked up.
        const int v = start_variant(part, (strategy - 6) / 2, tolerance);
        const bool twin = strategy % 2 == 1;
        set_with_twin(v, twin);
        if (v >= 0)
            set_with_twin(part.turned_variant(v, 180, tolerance), twin);
    } else if (strategy >= 12 && strategy <= 17) {
        // Strategies 12 to 17 walk three quarter turns from the start variant and mark each one;
        // the walk stops early when a turn gives a negative index. Example: 13 gives the lowest
        // variant, its turns and all their twins.
        int v = start_variant(part, (strategy - 12) / 2, tolerance);
        const bool twin = strategy % 2 == 1;
        set_with_twin(v, twin);
        for (int step = 0; step < 3 && v >= 0; ++step) {
            v = part.turned_variant(v, 90, tolerance);
            set_with_twin(v, twin);
        }
    } else if (strategy == 18) {
        // Strategy 18 marks every unmirrored variant, and also any byte beyond the part's variant
        // list.
        for (int v = 0; v < length; ++v)
            if (std::size_t(v) >= part.variants.size() || !part.variants[std::size_t(v)].mirrored)
                set(v);
    } else if (strategy == 19) {
        std::fill(options.begin(), options.end(), std::uint8_t(1));
    } else if (strategy == 20) {
        // Strategy 20 draws one bit per byte, so the number of draws equals the option length.
        for (std::uint8_t& byte : options)
            byte = static_cast<std::uint8_t>(random.next_bit());
    }
}

// Assigning a default-built chromosome frees every vector and puts each field back to its initial
// value.
void t_chromosome_nested_any::release()
{
    *this = t_chromosome_nested_any();
}

void t_chromosome_nested_any::allocate(const t_parts_any_array& parts, const std::vector<int>& list, int n)
{
    // A non-positive n gives zero genes and empty arrays. Genes past the end of list keep empty
    // option bytes and a length of 0.
    gene_count = n > 0 ? n : 0;
    const std::size_t size = std::size_t(gene_count);
    order.assign(size, 0);
    pieces.assign(size, t_piece_with_offset_any());
    option_bytes.assign(size, {});
    option_lengths.assign(size, 0);
    for (std::size_t g = 0; g < size && g < list.size(); ++g) {
        const t_part_any& part = parts[list[g]];
        // One byte per variant. Example: 4 orientations with 2 variants each give 8 bytes.
        const int length = part.orientation_count * part.variants_per_orientation();
        option_lengths[g] = length > 0 ? length : 0;
        option_bytes[g].assign(std::size_t(option_lengths[g]), 0);
    }
    placed_count = 0;
    decoded = 0;
}

void t_chromosome_nested_any::initialise(const t_parts_any_array& parts, int a, const std::vector<int>& list, int n,
                                         t_random_generator& random)
{
    // Needs order already sized to gene_count, so allocate must run first.
    std::iota(order.begin(), order.end(), 0);
    // Example: a = 25 gives strategy 4 (the smallest-area variant alone) and, since 25 > 20, the
    // smallest-bounds rule; a = 4 gives the same bytes with the lowest rule.
    const int strategy = a % seeding_strategy_count;
    for (int g = 0; g < n && g < gene_count && std::size_t(g) < list.size(); ++g)
        fill_options_by_strategy(parts[list[std::size_t(g)]], strategy, option_bytes[std::size_t(g)], random,
                                 tolerance);
    rule = a > seeding_strategy_count - 1 ? placement_rule_smallest_bounds : placement_rule_lowest;
    decoded = 0;
}

bool t_chromosome_nested_any::equals(const t_chromosome_nested_any& other) const
{
    // Two chromosomes that differ only in their order count as equal.
    if (rule != other.rule || gene_count != other.gene_count)
        return false;
    return option_lengths == other.option_lengths && option_bytes == other.option_bytes;
}

void t_chromosome_nested_any::assign(const t_chromosome_nested_any& other)
{
    if (this == &other)
        return;
    gene_count = other.gene_count;
    order = other.order;
    option_bytes = other.option_bytes;
    option_lengths = other.option_lengths;
    // pieces keeps its existing entries and their shapes; only the first placed_count entries take
    // the other's placement fields.
    pieces.resize(other.pieces.size());
    for (int i = 0; i < other.placed_count && std::size_t(i) < other.pieces.size(); ++i)
        copy_placement(pieces[std::size_t(i)], other.pieces[std::size_t(i)]);
    placed_count = other.placed_count;
    covered_area = other.covered_area;
    second_area = other.second_area;
    bounds = other.bounds;
    rule = other.rule;
    decoded = other.decoded;
    driver_byte = other.driver_byte;
    tolerance = other.tolerance;
}

void t_chromosome_nested_any::mutate(t_random_generator& random, double rate)
{
    // Drawing q needs two distinct positions, so a chromosome with 0 or 1 gene is left untouched
    // and keeps its decoded flag.
    if (gene_count <= 1)
        return;
    const std::uint32_t n = static_cast<std::uint32_t>(gene_count);
    const std::uint32_t p = random.next_in_range(0, n);
    std::uint32_t q = random.next_in_range(0, n);
    // q is redrawn until it differs from p, so the swap always exchanges two different positions.
    while (q == p)
        q = random.next_in_range(0, n);
    std::swap(order[p], order[q]);
    const std::uint32_t g = random.next_in_range(0, n);
    const int length = option_lengths[g];
    // k is drawn even for a gene without option bytes, so the rule draw comes after the same calls
    // either way.
    const std::uint32_t k = random.next_in_range(0, static_cast<std::uint32_t>(length > 0 ? length : 0));
    if (length > 0)
        option_bytes[g][k] = static_cast<std::uint8_t>(1 - option_bytes[g][k]);
    if (random.next_unit() < rate)
        rule = static_cast<std::uint8_t>(1 - rule);
    // Any change voids the results of an earlier decode.
    decoded = 0;
}

int t_chromosome_nested_any::compare(const t_chromosome_nested_any& other) const
{
    if (decoded && !other.decoded)
        return 1;
    if (!decoded && other.decoded)
        return -1;
    // Two undecoded chromosomes, or two decoded ones that placed nothing, tie.
    if (!decoded || (placed_count == 0 && other.placed_count == 0))
        return 0;
    const double t = tolerance;
    // Example with tolerance 0.01: areas of 50.000 and 50.005 tie, so the one whose bounds top is
    // lower wins; tops equal within 0.01 fall to the nearer right end.
    if (covered_area > other.covered_area + t)
        return 1;
    if (covered_area < other.covered_area - t)
        return -1;
    if (bounds.max_corner.y < other.bounds.max_corner.y - t)
        return 1;
    if (bounds.max_corner.y > other.bounds.max_corner.y + t)
        return -1;
    if (bounds.max_corner.x < other.bounds.max_corner.x - t)
        return 1;
    if (bounds.max_corner.x > other.bounds.max_corner.x + t)
        return -1;
    return 0;
}

void t_chromosome_nested_any::transfer_to_layout(const t_parts_any_array& parts, const t_stock_any& sheet,
                                                 t_solution_single_sheet_any& layout,
                                                 const t_parameters_any& parameters, bool mirrored_frame,
                                                 bool swapped_axes) const
{
    // The layout gets exactly placed_count pieces.
    layout.piece_count = placed_count;
    layout.allocate_pieces();
    // The placement frame starts at the lower corner of what the sheet's
    // grid was built from: for a circular sheet, the circle less its edge
    // margin.
    t_real_point low;
    if (sheet.is_circle() && sheet.working_circle) {
        const double r = sheet.working_circle->radius - sheet.edge_margin;
        low.set(sheet.working_circle->center.x - r, sheet.working_circle->center.y - r);
    } else if (sheet.working_outline) {
        low = sheet.working_outline->bounds.min_corner;
    }
    // The saved corners were widened by the cutter as the preparation used
    // it, where a negative diameter is none.
    const double cutter = parameters.cutter_type != 0 ? effective_cutter_diameter(parameters) : 0.0;
    // Shapes are turned about the origin and then moved by their bounds, so where the working
    // shape sits before the move does not matter.
    const t_real_point origin;
    // Mirrors about y when the axes are swapped, else about x; outlines, circles and holes all use
    // the same choice.
    const auto mirror = [swapped_axes](auto& shape) {
        if (swapped_axes)
            shape.mirror_y();
        else
            shape.mirror_x();
    };

    for (int i = 0; i < placed_count; ++i) {
        t_piece_with_offset_any& piece = layout.pieces[std::size_t(i)];
        const t_piece_with_offset_any& placed = pieces[std::size_t(i)];
        copy_placement(piece, placed);
        piece.outline.reset();
        piece.circle.reset();
        piece.holes.clear();
        const t_part_any& part = parts[placed.part_index];
        const int o = placed.orientation;
        // In a mirrored frame the kept angle is negated.
        const double angle = mirrored_frame ? -part.kept_angles[std::size_t(o)] : part.kept_angles[std::size_t(o)];
        t_real_point move;
        if (part.is_circle()) {
            piece.circle = std::make_unique<t_my_circle>(*part.working_circle);
            piece.circle->rotate(origin, angle);
            if (placed.mirrored)
                mirror(*piece.circle);
            piece.circle->compute_bounds();
            const t_bounding_box& box = piece.circle->bounds;
            // Puts the shape's minimum corner at grid_offset + low - offset minimum - cutter.
            // Example: grid_offset.x 10, low.x 5, turned min x -3, offset min_x -1 and no cutter
            // give move.x = 10 + 5 - (-4) = 19, so the min x lands at 16.
            move.set(placed.grid_offset.x + low.x - (box.min_corner.x + part.offset_circle->min_x) - cutter,
                     placed.grid_offset.y + low.y - (box.min_corner.y + part.offset_circle->min_y) - cutter);
            piece.circle->translate(move.x, move.y);
            piece.circle->compute_bounds();
        } else {
            piece.outline = std::make_unique<t_my_polygon>(*part.working_outline);
            piece.outline->rotate(origin, angle);
            if (placed.mirrored)
                mirror(*piece.outline);
            piece.outline->compute_bounds();
            const t_bounding_box& box = piece.outline->bounds;
            const TOffsetPolygon& grown = part.offset_outlines[std::size_t(o)];
            move.set(placed.grid_offset.x + low.x - (box.min_corner.x + grown.offset_min_corner.x) - cutter,
                     placed.grid_offset.y + low.y - (box.min_corner.y + grown.offset_min_corner.y) - cutter);
            piece.outline->translate(move.x, move.y);
            piece.outline->compute_bounds();
        }
        // position records the move that was applied, not the grid offset.
        piece.position = move;
        piece.holes = part.turned_holes;
        // Holes take the same turn, mirror and move as their outline, so they stay where they are
        // inside it.
        for (t_hole_any& hole : piece.holes) {
            hole.rotate(origin, angle);
            if (placed.mirrored)
                mirror(hole);
            hole.shape.translate(move.x, move.y);
            hole.shape.compute_bounds();
        }
        // The id is taken from the part itself rather than from the stored placement.
        piece.orientation = o;
        piece.part_id = part.id;
    }
    // The totals and bounds come straight from the decode.
    layout.covered_area = covered_area;
    layout.second_area = second_area;
    layout.bounds = bounds;
}
