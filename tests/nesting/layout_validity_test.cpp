#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "free_layout_checks.h"
#include "nesting_builders.h"
#include "nesting_run_support.h"

namespace {

bool has_fault(const std::vector<std::string>& faults, const std::string& what)
{
    for (const std::string& f : faults)
        if (f.find(what) == 0)
            return true;
    return false;
}

t_piece_with_offset_any placed_rectangle(int part_index, double x, double y, double w, double h)
{
    t_piece_with_offset_any piece;
    piece.kind = shape_kind::polygon;
    piece.part_index = part_index;
    piece.outline = std::make_unique<t_my_polygon>(rectangle(x, y, w, h));
    return piece;
}

// A sheet 20 x 10 with a defect, a frame part with a usable hole and a
// small square, laid out by hand.
struct hand_layout {
    t_parts_any_array parts;
    t_stock_any sheet = polygon_sheet(rectangle(0, 0, 20, 10), holes_of(circle_hole(17, 7, 1)));
    std::vector<t_piece_with_offset_any> pieces;

    hand_layout()
    {
        parts.parts.push_back(polygon_part(rectangle(0, 0, 6, 6), {0, 90}, holes_of(polygon_hole(rectangle(1, 1, 4, 4)))));
        parts.parts.push_back(polygon_part(rectangle(0, 0, 2, 2), {0, 90}));
        for (t_part_any& part : parts.parts)
            prepare(part);
        pieces.push_back(placed_rectangle(0, 0, 0, 6, 6));
        pieces.back().holes = holes_of(polygon_hole(rectangle(1, 1, 4, 4)));
        // Inside the frame's hole, touching its edge: allowed.
        pieces.push_back(placed_rectangle(1, 1, 1, 2, 2));
        pieces.push_back(placed_rectangle(1, 7, 0, 2, 2));
    }

    std::vector<std::string> faults(double clearance = 0.5) const
    {
        return layout_faults(sheet, pieces, int(pieces.size()), parts, {clearance, 1e-3});
    }
};

TEST(FreeLayoutChecker, AcceptsAValidLayoutWithAPieceInAHole)
{
    const hand_layout layout;
    EXPECT_TRUE(layout.faults().empty()) << layout.faults().front();
}

TEST(FreeLayoutChecker, CatchesEachSpoiledLayout)
{
    struct spoil {
        const char* fault;
        void (*apply)(std::vector<t_piece_with_offset_any>&);
    };
    const spoil spoils[] = {
        {"overlap", [](auto& p) { p[2].outline->translate(-1.5, 0.5); }},
        {"overlap", [](auto& p) { p[1].outline->translate(3.5, 0); }},  // across the frame's hole edge
        {"outside the sheet", [](auto& p) { p[2].outline->translate(12, 0); }},
        {"outside the sheet", [](auto& p) { p[2].outline->translate(0, -0.2); }},
        {"on a defect", [](auto& p) { p[2].outline->translate(8.5, 5.5); }},
        {"clearance", [](auto& p) { p[2].outline->translate(-0.8, 0); }},
        {"shape", [](auto& p) { p[2].outline = std::make_unique<t_my_polygon>(rectangle(7, 0, 2, 2.5)); }},
    };
    for (const spoil& s : spoils) {
        SCOPED_TRACE(s.fault);
        hand_layout layout;
        s.apply(layout.pieces);
        for (auto& piece : layout.pieces)
            piece.outline->compute_bounds();
        EXPECT_TRUE(has_fault(layout.faults(), s.fault));
    }
    // A defect wholly inside a piece, no edge crossing.
    hand_layout covered;
    covered.pieces[2].outline = std::make_unique<t_my_polygon>(rectangle(15.5, 5.5, 3, 3));
    covered.parts[1].outline = std::make_unique<t_my_polygon>(rectangle(0, 0, 3, 3));
    EXPECT_TRUE(has_fault(covered.faults(), "on a defect"));
}

// A job with arcs, holes that take other parts, circles and defects.
void add_job(t_optimizer_global_any& run, bool circular_sheet)
{
    const std::vector<double> quarter_turns = {0, 90, 180, 270};
    if (circular_sheet)
        add_sheet(run, circle_sheet(0, 0, 11, holes_of(polygon_hole(rectangle(4, -3, 2, 2)))));
    else
        add_sheet(run, polygon_sheet(rectangle(0, 0, 24, 14), holes_of(circle_hole(18, 9, 1.5), polygon_hole(make_polygon({{3, 10}, {6, 10}, {4, 12.5}})))));
    add_sheet(run, polygon_sheet(make_polygon({{0, 0}, {20, 0}, {20, 8, 0.3}, {0, 8}})));
    for (int i = 0; i < 2; ++i)
        add_part(run, polygon_part(asymmetric_outline(), quarter_turns, {}, 1));
    add_part(run, polygon_part(rectangle(0, 0, 9, 8), {0, 90}, holes_of(polygon_hole(rectangle(1.5, 1.5, 6, 5)))));
    add_part(run, circle_part(0, 0, 1.6));
    add_part(run, circle_part(0, 0, 2.5, {0, 90}, holes_of(circle_hole(1, 0, 0.6))));
    for (int i = 0; i < 5; ++i)
        add_part(run, polygon_part(rectangle(0, 0, 2, 1.5), {0, 90}));
    add_part(run, polygon_part(make_polygon({{0, 0}, {5, 0}, {5, 1.5, -0.5}, {1.5, 1.5}, {1.5, 4}, {0, 4}}), quarter_turns, {}, 1));
}

TEST(FreeLayoutDecoding, LayoutsAreValidForEveryFrameRuleAndCutter)
{
    int placed = 0;
    for (int sheet_kind = 0; sheet_kind < 2; ++sheet_kind)
        for (int cutter_type = 0; cutter_type < 2; ++cutter_type)
            for (int corner = 0; corner < 4; ++corner)
                for (int direction = 0; direction < 2; ++direction)
                    for (const int a : {corner % 2 ? 19 : 0, corner % 2 ? 40 : 21}) {
                        SCOPED_TRACE(testing::Message() << "circular " << sheet_kind << " cutter_type " << cutter_type
                                                        << " corner " << corner << " direction " << direction
                                                        << " seed index " << a);
                        t_optimizer_global_any run;
                        run.parameters = frame_parameters(corner, direction);
                        run.parameters.resolution = 0.25;
                        run.parameters.cutter_diameter = 0.3;
                        run.parameters.cutter_type = std::int8_t(cutter_type);
                        run.parameters.allow_part_in_part = 1;
                        add_job(run, sheet_kind == 1);
                        ASSERT_TRUE(prepare_run(run));
                        const double clearance = cutter_type == 0 ? 0.6 : 0.3;
                        for (const decoded_sheet& s : lay_out_sheets(run, a)) {
                            const auto faults = layout_faults(run.sheets[s.sheet], s.layout.pieces,
                                                              s.layout.piece_count, run.parts, {clearance, 2e-3});
                            EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
                            placed += s.layout.piece_count;
                        }
                    }
    // Most parts find a place in most runs.
    EXPECT_GT(placed, 64 * 7);
}

}  // namespace

namespace {

// A circular sheet is filled inside its edge margin, in every frame.
TEST(FreeLayoutDecoding, CircularSheetKeepsItsEdgeMargin)
{
    for (int corner = 0; corner < 4; ++corner)
        for (int direction = 0; direction < 2; ++direction) {
            SCOPED_TRACE(testing::Message() << "corner " << corner << " direction " << direction);
            t_optimizer_global_any run;
            run.parameters = frame_parameters(corner, direction);
            run.parameters.resolution = 0.25;
            add_sheet(run, circle_sheet(3, -2, 8, {}, 1.5));
            for (int i = 0; i < 8; ++i)
                add_part(run, polygon_part(rectangle(0, 0, 3, 2), {0, 90}));
            ASSERT_TRUE(prepare_run(run));
            int placed = 0;
            for (const decoded_sheet& s : lay_out_sheets(run, 0))
                for (int i = 0; i < s.layout.piece_count; ++i, ++placed)
                    for (const t_real_point& p : s.layout.pieces[std::size_t(i)].outline->vertices)
                        EXPECT_LE(std::hypot(p.x - 3, p.y + 2), 8 - 1.5 + 1e-6);
            EXPECT_GE(placed, 6);
        }
}

}  // namespace
