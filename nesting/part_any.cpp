/*
 * Measures, compares and prepares a free-shape part for nesting, and answers orientation queries
 * on the result. compute_measures fills the areas and perimeter from the definition.
 * prepare_polygon or prepare_circle then starts from a clean slate and builds the working-frame
 * outline or circle, the distinct orientations with their holes, and the cutter-grown outlines,
 * each moved to start at the origin with its box kept as extents. copy_preparation lets an equal
 * part reuse that work, and allocate_variants sizes the variant list from the kept orientations.
 */
#include "nesting/part_any.h"

#include <cmath>
#include <cstddef>

#include "core/base/tolerance.h"
#include "core/geometry/angles.h"
#include "core/job/parameters_any.h"
#include "core/results/solution_any.h"
#include "nesting/cutter_allowance.h"
#include "nesting/outline_checks.h"
#include "nesting/start_transform.h"

namespace {

// Holes are matched by their position in the list, so equal sets listed in a different order
// compare unequal.
bool holes_equal(const std::vector<t_hole_any>& a, const std::vector<t_hole_any>& b, double tolerance)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t h = 0; h < a.size(); ++h)
        if (!a[h].equals_within(b[h], tolerance))
            return false;
    return true;
}

// Only polygon holes are reoriented; a circle hole has no winding to set.
void make_hole_counter_clockwise(t_hole_any& hole, double tolerance)
{
    if (hole.shape.polygon)
        hole.shape.polygon->make_counter_clockwise(tolerance);
}

void translate_holes(std::vector<t_hole_any>& holes, double dx, double dy)
{
    for (t_hole_any& hole : holes)
        hole.shape.translate(dx, dy);
}

// Keeps a box's size and puts its minimum corner at the origin.
void store_as_extents(t_bounding_box& box)
{
    // Example: a box from (2, 3) to (7, 5) becomes (0, 0) to (5, 2), and width and height are then
    // recomputed from the new corners.
    box.max_corner.set(box.max_corner.x - box.min_corner.x, box.max_corner.y - box.min_corner.y);
    box.min_corner.set(0, 0);
    box.recompute_size();
}

// Moves the polygon so that its bounds start at (0, 0) and returns the
// move.
t_real_point normalise(t_my_polygon& polygon)
{
    polygon.compute_bounds();
    // Example: bounds that start at (-4, 1) give the move (4, -1).
    const t_real_point move(-polygon.bounds.min_corner.x, -polygon.bounds.min_corner.y);
    polygon.translate(move.x, move.y);
    return move;
}

double hole_area(t_hole_any& hole)
{
    hole.shape.compute_bounds();
    hole.shape.compute_area();
    // The absolute value makes the result independent of the hole's winding.
    return std::fabs(outline_area(hole.shape));
}

}  // namespace

void t_part_any::release()
{
    *this = t_part_any();
}

// Resets only derived data; the definition fields (kind, outline, circle, holes, angles, measures)
// survive, so a part can be prepared again.
void t_part_any::clear_preparation()
{
    turned_holes.clear();
    orientation_holes.clear();
    offset_frame_holes.clear();
    working_outline.reset();
    orientation_outlines.clear();
    offset_outlines.clear();
    working_circle.reset();
    normalised_circle.reset();
    offset_circle.reset();
    variants.clear();
    variant_count = 0;
    kept_angles.clear();
}

void t_part_any::start_preparation()
{
    clear_preparation();
    // A part given without any orientation still has its own.
    if (angles.empty())
        angles.push_back(0.0);
    // Stays zero until a preparation keeps orientations, so an unusable part ends with none.
    orientation_count = 0;
}

void t_part_any::compute_measures()
{
    if (kind == kind_circle && circle) {
        circle->compute_bounds();
        circle->compute_area();
        gross_area = circle->area;
        perimeter = 2 * geometry_pi * circle->radius;
    } else if (kind == kind_polygon && outline) {
        outline->compute_bounds();
        outline->compute_area();
        outline->compute_perimeter();
        gross_area = outline->area;
        perimeter = outline->perimeter;
    } else {
        // A kind without its matching shape measures as zero.
        gross_area = 0;
        perimeter = 0;
    }
    // gross_area keeps whatever sign the outline's area has, while net_area starts from its
    // magnitude. Example: gross -100 with holes of area 10 and 5 gives net_area 85.
    net_area = std::fabs(gross_area);
    for (t_hole_any& hole : holes)
        net_area -= hole_area(hole);
    // fill_area starts equal to net_area; mark_usable_holes later adds back the area of each hole
    // that can take parts.
    fill_area = net_area;
}

bool t_part_any::equals(const t_part_any& other, double tolerance, bool ignore_reference_point) const
{
    if (kind != other.kind || holes.size() != other.holes.size())
        return false;
    // A circle part compares only its circle and holes; its angles, mirroring and reference point
    // are not looked at.
    if (kind == kind_circle) {
        if (!circle || !other.circle || !circle->equals_within(*other.circle, tolerance))
            return false;
    } else {
        if (!equal_within(rotation_step, other.rotation_step, tolerance) || allow_mirror != other.allow_mirror ||
            orientation_count != other.orientation_count || angles.size() != other.angles.size())
            return false;
        // Angles are compared pairwise, in their listed order.
        for (std::size_t k = 0; k < angles.size(); ++k)
            if (!equal_within(angles[k], other.angles[k], tolerance))
                return false;
        if (!ignore_reference_point && (!equal_within(reference_point.x, other.reference_point.x, tolerance) ||
                                        !equal_within(reference_point.y, other.reference_point.y, tolerance)))
            return false;
        if (!outline || !other.outline || !outline->equals_within(*other.outline, tolerance))
            return false;
    }
    return holes_equal(holes, other.holes, tolerance);
}

void t_part_any::prepare_polygon(const t_parameters_any& parameters, bool mirrored_frame)
{
    const double tolerance = parameters.precision;
    const int corner = parameters.starting_corner;
    const int direction = parameters.starting_direction;
    start_preparation();
    // The test comes after start_preparation, so an unusable part is left cleared, with no
    // orientations, but with its angles list made non-empty.
    usable = kind == kind_polygon && outline && polygon_is_usable(*outline, tolerance);
    if (!usable)
        return;

    outline->compute_bounds();
    working_outline = std::make_unique<t_my_polygon>(*outline);
    apply_start_transform(*working_outline, corner, direction);
    working_outline->compute_bounds();
    // The reference point comes from the defined outline, not the working one, with the current
    // reference point passed in; every orientation rotates about it.
    reference_point = outline->get_reference_point(parameters.rotation_center, reference_point);

    turn_holes_into_working_frame(holes, turned_holes, parameters);

    // Orientations whose outline and holes repeat an earlier kept one are
    // the same placement and are dropped.
    for (const double angle : angles) {
        // In a mirrored working frame a turn appears reversed, so the angle is negated;
        // kept_angles still records the defined angle.
        const double turn = mirrored_frame ? -angle : angle;
        t_my_polygon turned(*working_outline);
        turned.make_counter_clockwise(tolerance);
        turned.rotate(reference_point, turn);
        const t_real_point move = normalise(turned);
        std::vector<t_hole_any> turned_set(turned_holes);
        for (t_hole_any& hole : turned_set) {
            make_hole_counter_clockwise(hole, tolerance);
            hole.rotate(reference_point, turn);
            hole.shape.compute_bounds();
        }
        // The holes get the outline's own move, so they stay in place relative to it.
        translate_holes(turned_set, move.x, move.y);

        bool duplicate = false;
        // Each new orientation is checked against every kept one, not only the last, and the first
        // angle of a repeating set is the one kept.
        for (std::size_t j = 0; j < orientation_outlines.size() && !duplicate; ++j)
            duplicate = orientation_outlines[j].equals_within(turned, tolerance) &&
                        holes_equal(orientation_holes[j], turned_set, tolerance);
        if (duplicate)
            continue;
        orientation_outlines.push_back(std::move(turned));
        orientation_holes.push_back(std::move(turned_set));
        kept_angles.push_back(angle);
    }
    // orientation_count now equals the number of kept orientations, which index
    // orientation_outlines, orientation_holes and kept_angles alike.
    orientation_count = static_cast<int>(kept_angles.size());

    // Further offset outlines are the first one turned: offsetting commutes
    // with turning, and growing once is the expensive step.
    const double cutter = effective_cutter_diameter(parameters);
    const double growth = cutter_growth(parameters);
    offset_outlines.resize(kept_angles.size());
    offset_frame_holes.resize(kept_angles.size());
    for (std::size_t i = 0; i < kept_angles.size(); ++i) {
        TOffsetPolygon& grown = offset_outlines[i];
        t_my_polygon& plain = orientation_outlines[i];
        if (i == 0)
            grown.assign_polygon(plain);
        else
            grown.assign(offset_outlines[0]);
        // The saved corners come from the plain outline's bounds, read before those bounds are
        // turned into extents below.
        grown.offset_min_corner = plain.bounds.min_corner;
        grown.offset_max_corner = plain.bounds.max_corner;
        if (i == 0) {
            grown.offset_in_place(growth, tolerance, parameters.offset_tolerance);
        } else {
            // Rotating about the origin is enough, since normalise then moves the result to start
            // at (0, 0). Example: kept angles 0 and 90 turn the first grown outline by 90, or by
            // -90 in a mirrored frame.
            const double delta = kept_angles[i] - kept_angles[0];
            grown.rotate(t_real_point(), mirrored_frame ? -delta : delta);
        }
        normalise(grown);

        // The plain outline sits inside the grown one by the distance it
        // actually grew, which with whole rows can exceed the diameter.
        offset_frame_holes[i] = orientation_holes[i];
        // The holes shift by growth, the amount by which the plain outline sits inside the grown
        // one.
        translate_holes(offset_frame_holes[i], growth, growth);

        store_as_extents(plain.bounds);
        store_as_extents(grown.bounds);
        // Example: with a cutter of 2, saved corners (0, 0) and (40, 20) become (-2, -2) and (42,
        // 22).
        grown.offset_min_corner.set(grown.offset_min_corner.x - cutter, grown.offset_min_corner.y - cutter);
        grown.offset_max_corner.set(grown.offset_max_corner.x + cutter, grown.offset_max_corner.y + cutter);
    }
}

void t_part_any::prepare_circle(const t_parameters_any& parameters, bool mirrored_frame)
{
    const double tolerance = parameters.precision;
    const int corner = parameters.starting_corner;
    const int direction = parameters.starting_direction;
    start_preparation();
    usable = kind == kind_circle && circle && circle_is_usable(*circle, tolerance);
    if (!usable)
        return;

    circle->compute_bounds();
    // A circle asks for its reference point with the fixed argument 1, not with
    // parameters.rotation_center.
    reference_point = circle->get_reference_point(1, reference_point);
    working_circle = std::make_unique<t_my_circle>(*circle);
    apply_start_transform(*working_circle, corner, direction);
    working_circle->compute_bounds();
    normalised_circle = std::make_unique<t_my_circle>(*working_circle);
    // The move comes from the working circle's bounds, so the normalised circle starts at (0, 0).
    const t_real_point move(-working_circle->bounds.min_corner.x, -working_circle->bounds.min_corner.y);
    normalised_circle->translate(move.x, move.y);

    turn_holes_into_working_frame(holes, turned_holes, parameters);

    // Turning a circle only turns its holes: orientations that give the
    // same hole arrangement are one placement (without holes, just one).
    for (const double angle : angles) {
        const double turn = mirrored_frame ? -angle : angle;
        std::vector<t_hole_any> turned_set(turned_holes);
        for (t_hole_any& hole : turned_set) {
            // Holes first follow the circle's move to the origin and then turn about the
            // normalised centre, so they stay in place relative to it.
            hole.shape.translate(move.x, move.y);
            make_hole_counter_clockwise(hole, tolerance);
            hole.rotate(normalised_circle->center, turn);
            hole.shape.compute_bounds();
        }
        bool duplicate = false;
        for (std::size_t j = 0; j < orientation_holes.size() && !duplicate; ++j)
            duplicate = holes_equal(orientation_holes[j], turned_set, tolerance);
        if (duplicate)
            continue;
        // orientation_outlines stays empty for a circle; only orientation_holes and kept_angles
        // grow.
        orientation_holes.push_back(std::move(turned_set));
        kept_angles.push_back(angle);
    }
    orientation_count = static_cast<int>(kept_angles.size());

    const double cutter = effective_cutter_diameter(parameters);
    offset_circle = std::make_unique<TOffsetCircle>();
    // The offset circle starts as the normalised one, and its saved extents come from the
    // normalised bounds before the radius grows.
    offset_circle->assign(*normalised_circle);
    offset_circle->min_x = normalised_circle->bounds.min_corner.x;
    offset_circle->max_x = normalised_circle->bounds.max_corner.x;
    offset_circle->min_y = normalised_circle->bounds.min_corner.y;
    offset_circle->max_y = normalised_circle->bounds.max_corner.y;
    offset_circle->grow_radius(cutter_growth(parameters));
    offset_circle->compute_bounds();
    // After growing, the circle is moved back to start at (0, 0), and the holes in the offset
    // frame get the same move.
    const t_real_point grown_move(-offset_circle->bounds.min_corner.x, -offset_circle->bounds.min_corner.y);
    offset_circle->translate(grown_move.x, grown_move.y);
    offset_frame_holes = orientation_holes;
    for (std::vector<t_hole_any>& set : offset_frame_holes)
        translate_holes(set, grown_move.x, grown_move.y);

    store_as_extents(normalised_circle->bounds);
    store_as_extents(offset_circle->bounds);
    // As with polygons, the saved extents are widened by the cutter diameter on every side.
    offset_circle->min_x -= cutter;
    offset_circle->max_x += cutter;
    offset_circle->min_y -= cutter;
    offset_circle->max_y += cutter;
}

void t_part_any::copy_preparation(const t_part_any& source)
{
    // Copying from itself would clear the source first, so that case is skipped.
    if (&source == this)
        return;
    clear_preparation();
    usable = source.usable;
    // Owned shapes are deep-copied, so the two parts share no storage.
    if (source.working_outline)
        working_outline = std::make_unique<t_my_polygon>(*source.working_outline);
    if (source.working_circle)
        working_circle = std::make_unique<t_my_circle>(*source.working_circle);
    if (source.normalised_circle)
        normalised_circle = std::make_unique<t_my_circle>(*source.normalised_circle);
    if (source.offset_circle)
        offset_circle = std::make_unique<TOffsetCircle>(*source.offset_circle);
    reference_point = source.reference_point;
    orientation_outlines = source.orientation_outlines;
    offset_outlines = source.offset_outlines;
    kept_angles = source.kept_angles;
    orientation_count = source.orientation_count;
    variant_count = source.variant_count;
    variants = source.variants;
    turned_holes = source.turned_holes;
    orientation_holes = source.orientation_holes;
    offset_frame_holes = source.offset_frame_holes;

    // Equal parts have equal hole shapes, but each hole's index value is
    // the caller's own and goes back with the placed piece.
    auto restamp = [this](std::vector<t_hole_any>& set) {
        // Only the first min(set size, own hole count) holes are restamped.
        for (std::size_t h = 0; h < set.size() && h < holes.size(); ++h)
            set[h].index = holes[h].index;
    };
    restamp(turned_holes);
    for (std::vector<t_hole_any>& set : orientation_holes)
        restamp(set);
    for (std::vector<t_hole_any>& set : offset_frame_holes)
        restamp(set);
}

void t_part_any::allocate_variants()
{
    // Example: 3 kept orientations with mirroring allowed give 6 default variants; variant_count
    // stays 0 until they are filled.
    variants.assign(static_cast<std::size_t>(orientation_count * variants_per_orientation()),
                    t_orientation_variant());
    variant_count = 0;
}

int t_part_any::variant_of_orientation(int orientation, int first_variant) const
{
    // Returns the first variant at or after first_variant that has this orientation; when there is
    // none, the orientation number itself is returned as a variant index.
    for (std::size_t v = static_cast<std::size_t>(first_variant); v < variants.size(); ++v)
        if (variants[v].orientation_index == orientation)
            return static_cast<int>(v);
    return orientation;
}

template <typename Measure>
int t_part_any::best_orientation(Measure measure, double tolerance) const
{
    // The first minimum wins, and a later orientation replaces it only when smaller by more than
    // tolerance. Example: heights 10, 9.9995 and 9.5 with tolerance 0.001 pick index 2.
    int best = 0;
    for (int i = 1; i < static_cast<int>(orientation_outlines.size()); ++i)
        if (measure(orientation_outlines[std::size_t(i)]) + tolerance <
            measure(orientation_outlines[std::size_t(best)]))
            best = i;
    return best;
}

int t_part_any::lowest_variant(double tolerance) const
{
    if (orientation_count <= 0)
        return -1;
    // A circle skips the search, since it has no orientation outlines to measure.
    const int orientation =
        is_circle() ? 0 : best_orientation([](const t_my_polygon& p) { return p.bounds.height; }, tolerance);
    return variant_of_orientation(orientation, 0);
}

int t_part_any::narrowest_variant(double tolerance) const
{
    if (orientation_count <= 0)
        return -1;
    const int orientation =
        is_circle() ? 0 : best_orientation([](const t_my_polygon& p) { return p.bounds.width; }, tolerance);
    // Unlike the other picks, this search starts at variant 1.
    return variant_of_orientation(orientation, 1);
}

int t_part_any::smallest_area_variant() const
{
    if (orientation_count <= 0)
        return -1;
    // Strictly smaller replaces, without tolerance.
    const int orientation = is_circle() ? 0 : best_orientation([](const t_my_polygon& p) {
        return p.bounds.width * p.bounds.height;
    }, 0.0);
    return variant_of_orientation(orientation, 0);
}

int t_part_any::turned_variant(int from, double delta, double tolerance) const
{
    // An orientation index outside kept_angles counts as angle 0.
    const auto angle_of = [this](std::size_t v) {
        const int o = variants[v].orientation_index;
        return o >= 0 && o < static_cast<int>(kept_angles.size()) ? kept_angles[std::size_t(o)] : 0.0;
    };
    if (from < 0 || static_cast<std::size_t>(from) >= variants.size())
        return -1;
    // Example: from at angle 90 with delta 90 looks for 180; a later variant at 180 is returned,
    // while a variant at 270 reached first ends the search with -1.
    const double target = angle_of(std::size_t(from)) + delta;
    for (std::size_t v = std::size_t(from) + 1; v < variants.size(); ++v) {
        const double a = angle_of(v);
        if (equal_within(a, target, tolerance))
            return static_cast<int>(v);
        // The early exit is exhaustive only when the variants after from rise in angle.
        if (a > target + tolerance)
            return -1;
    }
    return -1;
}
