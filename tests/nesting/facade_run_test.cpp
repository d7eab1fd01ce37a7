/*
 * Runs whole jobs through the facade and checks the finished layouts. One job mixes part kinds and
 * is run from every starting corner and direction; the other uses outlines made of two vertices
 * joined by arcs. Each run goes through run_recorder, and faults are gathered in its finish
 * callback from the results recorded up to then.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "facade_support.h"

namespace {

// Parts of every kind the nesting takes: a polygon with an arc edge, a
// frame whose hole takes small squares, squares and circles, on two sheets
// with a circular defect.
void define_mixed_job(t_Morvane_interface& f, int corner = 0, int direction = 0)
{
    f.set_resolution(0.25);
    f.set_starting_corner(std::uint8_t(corner));
    f.set_starting_direction(std::uint8_t(direction));
    f.set_part_count(8);
    // The third vertex carries an arc flag and the centre (5, 3), which gives this polygon its arc
    // edge.
    define_polygon_part(f, 0, {{0, 0}, {8, 0}, {8, 3, true, 5, 3, 0}, {5, 6}, {0, 6}}, 90, 1000);
    define_polygon_part(f, 1, box(0, 0, 10, 10), 90, 1001, {{box(2, 2, 6, 6), 0, 0, 0, 1, 5}});
    for (int p = 2; p < 5; ++p)
        define_polygon_part(f, p, box(0, 0, 2.5, 2), 90, 1000 + p);
    for (int p = 5; p < 8; ++p)
        define_circle_part(f, p, 1.5, 1000 + p);
    f.set_sheet_count(2);
    for (int s = 0; s < 2; ++s)
        define_polygon_sheet(f, s, box(0, 0, 24, 16), 500 + s, {{{}, 16, 9, 1.5, 0, 9}});
}

TEST(NestingFacadeRun, MixedJobIsPlacedValidlyFromEveryCornerAndDirection)
{
    for (int corner = 0; corner < 4; ++corner)
        for (int direction = 0; direction < 2; ++direction) {
            SCOPED_TRACE(testing::Message() << "corner " << corner << " direction " << direction);
            t_Morvane_interface f;
            define_mixed_job(f, corner, direction);
            f.set_optimization_level(5);
            run_recorder recorder;
            std::vector<std::string> faults;
            recorder.on_finished = [&] { faults = facade_layout_faults(f, recorder.results, {0, 2e-3}); };
            recorder.run(f);
            ASSERT_EQ(recorder.finished.load(), 1);
            EXPECT_EQ(recorder.placed_at_finish, 8);
            // The streamed message is evaluated only when the expectation fails, so faults.front()
            // is reached only when faults holds at least one entry.
            EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
            int pieces = 0;
            for (const read_layout& layout : recorder.results)
                pieces += int(layout.pieces.size());
            // The pieces across all recorded layouts must add up to the placed count.
            EXPECT_EQ(pieces, recorder.placed_at_finish);
        }
}

// Outlines of two vertices closed by arcs, given as the facade takes arcs
// (by their centres), are nested and come back with their true areas.
TEST(NestingFacadeRun, OutlinesOfTwoVerticesAndArcsArePlaced)
{
    const struct {
        std::vector<facade_vertex> outline;
        double area;
    } shapes[] = {
        {{{0, 0}, {4, 0, true, 2, 0, 0}}, 2 * 3.141592653589793},                        // half disc
        {{{0, 0, true, 1.5, 0, 0}, {3, 0, true, 1.5, 0, 0}}, 2.25 * 3.141592653589793},  // two half arcs
        {{{0, 0, true, 2, 2, 0}, {4, 0, true, 2, -2, 0}}, 4 * 3.141592653589793 - 8},   // lens
    };
    t_Morvane_interface f;
    f.set_resolution(0.25);
    f.set_part_count(6);
    for (int p = 0; p < 6; ++p)
        define_polygon_part(f, p, shapes[p / 2].outline, 90, 1000 + p, {}, 1);
    f.set_sheet_count(1);
    define_polygon_sheet(f, 0, box(0, 0, 20, 12), 500);
    f.set_optimization_level(2);
    run_recorder recorder;
    std::vector<std::string> faults;
    recorder.on_finished = [&] { faults = facade_layout_faults(f, recorder.results, {0, 2e-3}); };
    recorder.run(f);
    ASSERT_EQ(recorder.finished.load(), 1);
    EXPECT_EQ(recorder.placed_at_finish, 6);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
    int pieces = 0;
    for (const read_layout& layout : recorder.results)
        for (const t_piece_with_offset_any& piece : layout.pieces) {
            ASSERT_TRUE(piece.outline);
            // The outline is copied, so computing its area leaves the recorded piece unchanged.
            t_my_polygon outline = *piece.outline;
            outline.compute_area();
            EXPECT_NEAR(outline.area, shapes[(piece.part_id - 1000) / 2].area, 1e-6) << piece.part_id;
            ++pieces;
        }
    EXPECT_EQ(pieces, 6);
}

}  // namespace
