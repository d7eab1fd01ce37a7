/*
 * Checks the placement frame across all eight combinations of corner 0 to 3 and direction 0 or 1.
 * turn_back_to_sheet_frame must undo apply_start_transform on an outline, a hole and a position.
 * start_transform_mirrors must agree with whether the signed area changes sign. A part prepared at
 * 30 degrees must turn back as the outline rotated by +30, not -30.
 */
#include <gtest/gtest.h>

#include "nesting/piece_with_offset_any.h"
#include "nesting/result_frame.h"
#include "nesting/start_transform.h"
#include "nesting_builders.h"

namespace {

struct frame {
    int corner;
    int direction;
};

// A point that the start transform can carry like a shape.
struct movable_point {
    // Each mirror negates one coordinate, reflecting across an axis through the origin.
    t_real_point p;
    void rotate(const t_real_point& centre, double angle) { rotate_point_about(p, centre, angle); }
    void mirror_x() { p.x = -p.x; }
    void mirror_y() { p.y = -p.y; }
};

// Each of the four corners appears with both directions, once each.
constexpr frame all_frames[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}};

t_piece_with_offset_any asymmetric_piece()
{
    t_piece_with_offset_any piece;
    piece.kind = 0;
    // The hole carries index 7 and the piece sits at (11, 4), so the tests can check that both
    // survive the round trip.
    piece.outline = std::make_unique<t_my_polygon>(asymmetric_outline());
    piece.holes.push_back(polygon_hole(make_polygon({{2, 1}, {3, 1}, {2.5, 2.5}}), 7));
    piece.position.set(11, 4);
    return piece;
}

// Compares vertex by vertex in stored order, so the same shape starting from another vertex fails.
// Arc centres are compared only on arc edges. The ASSERT_EQ leaves the function early when the
// counts differ.
void expect_same_vertices(const t_my_polygon& a, const t_my_polygon& b)
{
    ASSERT_EQ(a.count(), b.count());
    for (int i = 0; i < a.count(); ++i) {
        EXPECT_NEAR(a.vertices[size_t(i)].x, b.vertices[size_t(i)].x, 1e-9) << i;
        EXPECT_NEAR(a.vertices[size_t(i)].y, b.vertices[size_t(i)].y, 1e-9) << i;
        EXPECT_EQ(a.edges[size_t(i)].is_arc, b.edges[size_t(i)].is_arc) << i;
        EXPECT_EQ(a.edges[size_t(i)].direction, b.edges[size_t(i)].direction) << i;
        if (a.edges[size_t(i)].is_arc) {
            EXPECT_NEAR(a.edges[size_t(i)].center.x, b.edges[size_t(i)].center.x, 1e-9) << i;
            EXPECT_NEAR(a.edges[size_t(i)].center.y, b.edges[size_t(i)].center.y, 1e-9) << i;
        }
    }
}

TEST(PlacementFrame, TurningBackUndoesTheStartTransformInEveryFrame)
{
    for (const frame f : all_frames) {
        SCOPED_TRACE(testing::Message() << "corner " << f.corner << " direction " << f.direction);
        const t_piece_with_offset_any original = asymmetric_piece();
        t_piece_with_offset_any piece(original);
        apply_start_transform(*piece.outline, f.corner, f.direction);
        apply_start_transform(piece.holes[0], f.corner, f.direction);
        // The position is wrapped so apply_start_transform moves it exactly as it moves the
        // outline and hole. The result is then copied back.
        movable_point position{piece.position};
        apply_start_transform(position, f.corner, f.direction);
        piece.position = position.p;
        turn_back_to_sheet_frame(piece, f.corner, f.direction);
        expect_same_vertices(*piece.outline, *original.outline);
        expect_same_vertices(*piece.holes[0].shape.polygon, *original.holes[0].shape.polygon);
        EXPECT_EQ(piece.holes[0].index, 7);
        EXPECT_NEAR(piece.position.x, 11, 1e-9);
        EXPECT_NEAR(piece.position.y, 4, 1e-9);
    }
}

TEST(PlacementFrame, MirroredFlagTellsWhetherTheTransformReflects)
{
    for (const frame f : all_frames) {
        t_my_polygon p = asymmetric_outline();
        const double before = p.signed_area();
        apply_start_transform(p, f.corner, f.direction);
        // A reflection reverses the vertex order and flips the sign of the signed area, while a
        // rotation keeps the sign.
        const bool reflected = (p.signed_area() < 0) != (before < 0);
        EXPECT_EQ(start_transform_mirrors(f.corner, f.direction), reflected)
            << "corner " << f.corner << " direction " << f.direction;
    }
}

TEST(PlacementFrame, OrientationTurnedBackKeepsItsPhysicalSense)
{
    // A part prepared with the angle 30 and turned back from any frame is
    // the defined outline turned by +30: in mirrored frames the angle is
    // used negated.
    for (const frame f : all_frames) {
        SCOPED_TRACE(testing::Message() << "corner " << f.corner << " direction " << f.direction);
        t_part_any part = polygon_part(asymmetric_outline(), {30});
        // The part is prepared in the frame's parameters with that frame's mirror flag, as the
        // optimizer would see it.
        part.prepare_polygon(frame_parameters(f.corner, f.direction), start_transform_mirrors(f.corner, f.direction));
        ASSERT_EQ(part.orientation_count, 1);
        t_piece_with_offset_any piece;
        piece.outline = std::make_unique<t_my_polygon>(part.orientation_outlines[0]);
        turn_back_to_sheet_frame(piece, f.corner, f.direction);

        t_my_polygon expected = asymmetric_outline();
        expected.rotate(t_real_point(), 30);
        EXPECT_TRUE(same_shape(*piece.outline, expected, 1e-6));
        t_my_polygon wrong_sense = asymmetric_outline();
        wrong_sense.rotate(t_real_point(), -30);
        EXPECT_FALSE(same_shape(*piece.outline, wrong_sense, 1e-6));
    }
}

}  // namespace
