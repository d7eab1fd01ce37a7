#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry/hole_any.h"
#include "core/geometry/my_circle.h"
#include "core/geometry/my_polygon.h"
#include "core/geometry/offset_polygon.h"
#include "nesting/shape_kind.h"
#include "core/geometry/real_point.h"
#include "nesting/orientation_variant.h"

class t_parameters_any;

// One demanded copy of a free-shape part, a polygon with arc edges or a
// circle, with its holes. The facade defines it; before a run it is
// measured and prepared into what placement needs: one normalised outline
// per distinct orientation (symmetric duplicates dropped), the outline grown
// by the cutter, the holes in both frames, and the placement variants.
// Lengths are user units, angles degrees, and reals are compared with the
// run's precision. A prepared record is only read afterwards, by several
// threads at once.
//
// A part whose outline cannot be nested (no area above the precision, arcs
// included, a coordinate that is not finite, a radius not above the
// precision, or no outline at all) is prepared without orientations and
// with usable cleared; the run leaves it unplaced.
class t_part_any {
public:
    static constexpr std::uint8_t kind_polygon = shape_kind::polygon;
    static constexpr std::uint8_t kind_circle = shape_kind::circle;
    static constexpr std::uint8_t kind_none = shape_kind::none;

    std::uint8_t kind = kind_none;
    std::unique_ptr<t_my_polygon> outline;
    std::unique_ptr<t_my_circle> circle;
    // The holes as defined; their second flag byte says whether the hole
    // is usable (set by t_parts_any_array::mark_usable_holes).
    std::vector<t_hole_any> holes;
    // The holes after the start transform.
    std::vector<t_hole_any> turned_holes;
    // Per kept orientation, the holes in that orientation's outline frame
    // and in its offset-outline frame (empty lists for a part without holes).
    std::vector<std::vector<t_hole_any>> orientation_holes;
    std::vector<std::vector<t_hole_any>> offset_frame_holes;
    std::unique_ptr<t_my_polygon> working_outline;
    // Per kept orientation: the outline turned and moved to start at (0, 0),
    // its bounds kept as extents; and the same grown by the cutter, whose
    // saved corners hold the un-grown extent widened by the cutter diameter.
    std::vector<t_my_polygon> orientation_outlines;
    std::vector<TOffsetPolygon> offset_outlines;
    std::unique_ptr<t_my_circle> working_circle;
    std::unique_ptr<t_my_circle> normalised_circle;
    std::unique_ptr<TOffsetCircle> offset_circle;
    std::vector<t_orientation_variant> variants;
    std::uint8_t allow_mirror = 0;
    int id = -1;
    // The defined orientations; after preparation the kept ones.
    int orientation_count = 0;
    int variant_count = 0;
    int index = -1;
    std::vector<double> kept_angles;
    std::vector<double> angles;
    double net_area = 0;
    double fill_area = 0;
    double gross_area = 0;
    double rotation_step = 0;
    double perimeter = 0;
    t_real_point reference_point;
    bool usable = true;

    t_part_any() = default;
    t_part_any(const t_part_any&) = delete;
    t_part_any& operator=(const t_part_any&) = delete;
    t_part_any(t_part_any&&) = default;
    t_part_any& operator=(t_part_any&&) = default;

    int number_of_holes() const { return static_cast<int>(holes.size()); }
    bool is_circle() const { return kind == kind_circle; }
    // Placement variants per orientation: 2 when mirroring is allowed.
    int variants_per_orientation() const { return allow_mirror ? 2 : 1; }

    // Frees everything and returns to the constructed state.
    void release();

    bool equals(const t_part_any& other, double tolerance, bool ignore_reference_point) const;
    // gross_area, perimeter, net_area; fill_area = net_area.
    void compute_measures();

    // Prepares a polygon (or circle) part in the working frame of the
    // settings' starting corner and direction; mirrored_frame is
    // start_transform_mirrors of the same settings. Without any defined
    // orientation the part is prepared with the single angle 0.
    void prepare_polygon(const t_parameters_any& parameters, bool mirrored_frame);
    void prepare_circle(const t_parameters_any& parameters, bool mirrored_frame);
    // Takes the preparation of an equal, already prepared part. The part
    // keeps its own definition and the index values of its own holes.
    void copy_preparation(const t_part_any& source);
    // Room for every variant, all in the constructed state; none filled.
    void allocate_variants();

    // Orientation picks for a first placement: the variant of the lowest,
    // the narrowest or the smallest-box orientation (a circle: orientation
    // 0); -1 for a part without kept orientations.
    int lowest_variant(double tolerance) const;
    int narrowest_variant(double tolerance) const;
    int smallest_area_variant() const;
    // The first variant after `from` whose angle is that of `from` plus
    // delta; -1 when an angle beyond it comes first or none matches.
    int turned_variant(int from, double delta, double tolerance) const;

private:
    void clear_preparation();
    void start_preparation();
    int variant_of_orientation(int orientation, int first_variant) const;
    template <typename Measure>
    int best_orientation(Measure measure, double tolerance) const;
};
