// Laying a piece into a free rectangle: corners, placement cuts, trim
// strips, the cut-beside-piece rule and the cut-length limit.

#include <gtest/gtest.h>

#include "arrange_harness.h"

namespace {

using rect = std::tuple<int, int, int, int>;
using cut = std::tuple<int, int, int, int, int>;

// A free rectangle (200,100)-(600,500) alone in a large sheet without trims.
void open_rectangle(t_manual_arrange_2d& model)
{
    load_sheet(model, 2000, 1000, {}, 4, {}, {}, {{200, 100, 600, 500}});
}

struct place_result {
    uint8_t ok = 0;
    int used = -1, first_waste = -1, second_waste = -1, first_cut = -1, second_cut = -1;
};

place_result place(t_manual_arrange_2d& model, int x, int y, int length, int width, uint8_t type, int part = 9)
{
    place_result r;
    model.place_piece(x, y, x + length, y + width, 0, type, part, r.used, r.first_waste, r.second_waste,
                      r.first_cut, r.second_cut, r.ok);
    return r;
}

std::vector<cut> cuts_of(const t_manual_arrange_2d& model)
{
    std::vector<cut> cuts = state_of(model).cuts;
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

std::vector<rect> wastes_of(const t_manual_arrange_2d& model)
{
    std::vector<rect> wastes;
    for (const t_waste_2d_int& w : model.layout()->wastes)
        wastes.emplace_back(w.x1, w.y1, w.x2, w.y2);
    std::sort(wastes.begin(), wastes.end());
    return wastes;
}

}  // namespace

TEST(Placement, EachCornerAndCutTypeGivesItsCutsAndRectangles)
{
    struct row {
        int x, y;
        uint8_t type;
        rect piece;
        std::vector<cut> cuts;
        std::vector<rect> wastes;
    };
    // A 100 x 50 piece; the drop point's quarter picks the corner.
    const row rows[] = {
        {210, 110, 1, {200, 100, 300, 150}, {{200, 150, 600, 150, 4}, {300, 100, 300, 150, 4}},
         {{200, 154, 600, 500}, {304, 100, 600, 150}}},
        {210, 110, 2, {200, 100, 300, 150}, {{200, 150, 300, 150, 4}, {300, 100, 300, 500, 4}},
         {{200, 154, 300, 500}, {304, 100, 600, 500}}},
        {450, 110, 1, {500, 100, 600, 150}, {{200, 150, 600, 150, 4}, {496, 100, 496, 150, 4}},
         {{200, 100, 496, 150}, {200, 154, 600, 500}}},
        {450, 110, 2, {500, 100, 600, 150}, {{496, 100, 496, 500, 4}, {500, 150, 600, 150, 4}},
         {{200, 100, 496, 500}, {500, 154, 600, 500}}},
        {400, 300, 1, {500, 450, 600, 500}, {{200, 446, 600, 446, 4}, {496, 450, 496, 500, 4}},
         {{200, 100, 600, 446}, {200, 450, 496, 500}}},
        {450, 350, 2, {500, 450, 600, 500}, {{496, 100, 496, 500, 4}, {500, 446, 600, 446, 4}},
         {{200, 100, 496, 500}, {500, 100, 600, 446}}},
        {210, 350, 1, {200, 450, 300, 500}, {{200, 446, 600, 446, 4}, {300, 450, 300, 500, 4}},
         {{200, 100, 600, 446}, {304, 450, 600, 500}}},
        {210, 350, 2, {200, 450, 300, 500}, {{200, 446, 300, 446, 4}, {300, 100, 300, 500, 4}},
         {{200, 100, 300, 446}, {304, 100, 600, 500}}},
    };
    for (const row& r : rows) {
        t_manual_arrange_2d model;
        open_rectangle(model);
        const model_state before = state_of(model);
        const place_result placed = place(model, r.x, r.y, 100, 50, r.type);
        ASSERT_EQ(placed.ok, 1) << r.x << "," << r.y << " type " << int(r.type);
        const t_piece_2d_int& p = model.layout()->pieces.back();
        EXPECT_EQ(rect(p.x1, p.y1, p.x2, p.y2), r.piece) << r.x << "," << r.y << " type " << int(r.type);
        EXPECT_EQ(cuts_of(model), r.cuts) << r.x << "," << r.y << " type " << int(r.type);
        EXPECT_EQ(wastes_of(model), r.wastes) << r.x << "," << r.y << " type " << int(r.type);
        EXPECT_EQ(check_model(model), "");
        EXPECT_EQ(placed.used, 0);

        // Taking the piece off gives back the rectangle it was placed in.
        model.delete_piece(0);
        EXPECT_EQ(state_of(model), before) << describe(state_of(model));
    }
}

TEST(Placement, LeftTrimExampleLaysThePieceBesideATrimStrip)
{
    t_manual_arrange_2d model;
    load_sheet(model, 2000, 1000, {0, 10, 0, 0}, 4, {}, {}, {{0, 100, 600, 500, 0, 10, 0, 0}});
    const place_result placed = place(model, 3, 103, 300, 400, 2);
    ASSERT_EQ(placed.ok, 1);
    const t_piece_2d_int& p = model.layout()->pieces[0];
    EXPECT_EQ(rect(p.x1, p.y1, p.x2, p.y2), rect(10, 100, 310, 500));
    EXPECT_EQ(cuts_of(model), (std::vector<cut>{{6, 100, 6, 500, 4}, {310, 100, 310, 500, 4}}));
    EXPECT_EQ(wastes_of(model), (std::vector<rect>{{0, 100, 6, 500}, {314, 100, 600, 500}}));
    const int strip = find_waste(model, 0, 100, 6, 500);
    ASSERT_GE(strip, 0);
    EXPECT_EQ(model.layout()->wastes[strip].trim_strip, 1);
    EXPECT_EQ(model.layout()->wastes[strip].trims.left, 10);
}

TEST(Placement, FarTrimCutsAlongThePieceSpanItsWholeSide)
{
    // Trims narrower than the kerf: the allowance (4) sets the piece back
    // and the far trim cut along the piece still reaches the piece's far
    // edge (the allowance, not the bare trim, counts there).
    t_manual_arrange_2d model;
    load_sheet(model, 1000, 500, {2, 2, 2, 2}, 4, {}, {}, {{0, 0, 1000, 500, 2, 2, 2, 2}});
    const place_result placed = place(model, 1, 1, 992, 492, 1);
    ASSERT_EQ(placed.ok, 1);
    const t_piece_2d_int& p = model.layout()->pieces[0];
    EXPECT_EQ(rect(p.x1, p.y1, p.x2, p.y2), rect(4, 4, 996, 496));
    EXPECT_EQ(placed.first_cut, -1);
    EXPECT_EQ(placed.second_cut, -1);
    EXPECT_EQ(cuts_of(model), (std::vector<cut>{{0, 0, 0, 496, 4},
                                                 {0, 496, 1000, 496, 4},
                                                 {4, 0, 996, 0, 4},
                                                 {996, 0, 996, 496, 4}}));
    EXPECT_EQ(check_model(model), "");
}

TEST(Placement, TrimsWiderThanTheKerfGetStripsOnEverySideTheFillingPieceMeets)
{
    t_manual_arrange_2d model;
    load_sheet(model, 1000, 500, {10, 10, 10, 10}, 4, {}, {}, {{0, 0, 1000, 500, 10, 10, 10, 10}});
    const layout_shape before = shape_of(model);
    ASSERT_EQ(place(model, 5, 5, 980, 480, 1).ok, 1);
    EXPECT_EQ(wastes_of(model),
              (std::vector<rect>{{0, 0, 6, 490}, {0, 494, 1000, 500}, {10, 0, 990, 6}, {994, 0, 1000, 490}}));
    EXPECT_EQ(cuts_of(model), (std::vector<cut>{{0, 490, 1000, 490, 4},
                                                 {6, 0, 6, 490, 4},
                                                 {10, 6, 990, 6, 4},
                                                 {990, 0, 990, 490, 4}}));
    for (const t_waste_2d_int& w : model.layout()->wastes)
        EXPECT_EQ(w.trim_strip, 1);
    EXPECT_EQ(check_model(model), "");
    model.delete_piece(0);
    EXPECT_EQ(shape_of(model), before) << describe(state_of(model));
}

TEST(Placement, CutBesidePieceRule)
{
    struct row {
        int minimal_break, p, w, low_trim, high_trim;
        bool at_high_end;
        bool needed;
    };
    // Kerf 4 throughout; the minimal break is the y axis's.
    const row rows[] = {
        {0, 100, 110, 0, 0, false, true},   // remainder above a kerf
        {0, 100, 104, 0, 0, false, true},   // remainder of at most a kerf is cut off
        {0, 100, 102, 0, 0, false, true},
        {0, 100, 100, 0, 0, false, false},  // exact fill
        {5, 100, 106, 0, 0, false, false},  // between a kerf and kerf plus break
        {5, 100, 110, 0, 0, false, true},
        {0, 100, 120, 10, 0, false, true},  // near trim: its allowance first
        {0, 100, 110, 10, 0, false, false},
        {0, 100, 112, 10, 0, false, true},
        {0, 100, 115, 0, 10, false, true},  // far trim: the bare trim counts
        {0, 100, 110, 0, 10, false, false},
        {0, 100, 121, 10, 10, false, true},  // both trims: both allowances
        {0, 100, 120, 10, 10, false, false},
        {0, 100, 112, 0, 10, true, true},    // at the high end the near trim is the high one
        {0, 100, 110, 0, 10, true, false},
        {5, 100, 115, 3, 0, false, false},   // allowance max(3, 5 + 4) = 9 leaves 6: no cut
        {5, 100, 120, 3, 0, false, true},
    };
    for (const row& r : rows) {
        t_manual_arrange_2d model;
        model.set_kerf(4);
        model.set_minimal_break_width(r.minimal_break);
        EXPECT_EQ(model.cut_beside_piece_needed(r.p, r.w, r.low_trim, r.high_trim, r.at_high_end, 1), r.needed)
            << "p " << r.p << " w " << r.w << " trims " << r.low_trim << "/" << r.high_trim << " break "
            << r.minimal_break;
    }
}

TEST(Placement, ExactFillMakesNoCutAndNoRectangle)
{
    t_manual_arrange_2d model;
    open_rectangle(model);
    const place_result placed = place(model, 200, 100, 400, 400, 0);
    ASSERT_EQ(placed.ok, 1);
    EXPECT_EQ(state_of(model).cut_count, 0);
    EXPECT_EQ(state_of(model).waste_count, 0);
    EXPECT_EQ(std::make_tuple(placed.first_cut, placed.second_cut, placed.first_waste, placed.second_waste),
              std::make_tuple(-1, -1, -1, -1));
}

TEST(Placement, ARemainderThinnerThanAKerfIsCutInsideItsRectangle)
{
    // Half a kerf below the piece: the cut takes just the remainder, the
    // rectangle beyond it is empty, and deleting the piece gives back the
    // rectangle. At a sheet edge the band ends on the edge.
    for (const int sheet_width : {1000, 152}) {
        t_manual_arrange_2d model;
        load_sheet(model, 2000, sheet_width, {}, 4, {}, {}, {{200, 100, 600, 152}});
        const model_state before = state_of(model);
        ASSERT_EQ(place(model, 210, 101, 100, 50, 1).ok, 1);
        EXPECT_EQ(find_cut(model, 200, 150, 600, 150), 0);
        EXPECT_EQ(model.layout()->cuts[0].thickness, 2);
        EXPECT_GE(find_waste(model, 200, 152, 600, 152), 0);
        EXPECT_EQ(check_model(model), "");
        model.delete_piece(0);
        EXPECT_EQ(state_of(model), before) << describe(state_of(model));
    }
}

TEST(Placement, SquareRectangleWithTypeZeroIsCutVerticallyFirst)
{
    t_manual_arrange_2d model;
    open_rectangle(model);
    const place_result placed = place(model, 210, 110, 100, 50, 0);
    ASSERT_EQ(placed.ok, 1);
    EXPECT_EQ(model.layout()->cuts[static_cast<size_t>(placed.first_cut)].x1, 300);
    EXPECT_FALSE(is_cut_horizontal(model.layout()->cuts[static_cast<size_t>(placed.first_cut)]));
}

TEST(Placement, MaximalCutLength)
{
    t_manual_arrange_2d model;
    load_sheet(model, 2000, 1000, {}, 4, {}, {}, {{200, 100, 600, 300}});
    uint8_t ok = 0;
    model.piece_fits_at(210, 110, 310, 160, 1, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(model.parameters().maximal_cut_length, 2000);  // 0 became the longer sheet side

    model.set_maximal_cut_length(300);  // below the rectangle's length of 400
    callback_counter counter;
    counter.attach(model);
    model.piece_fits_at(210, 110, 310, 160, 1, ok);
    EXPECT_EQ(ok, 0);
    const model_state before = state_of(model);
    EXPECT_EQ(place(model, 210, 110, 100, 50, 1).ok, 0);
    EXPECT_EQ(state_of(model), before);
    EXPECT_EQ(counter.calls, 1);  // a refused placement still notifies
    model.piece_fits_at(210, 110, 310, 160, 2, ok);  // the vertical cut is only 200 long
    EXPECT_EQ(ok, 1);
}

TEST(Placement, NestedModeAdmitsNoPlacementTest)
{
    t_manual_arrange_2d model;
    open_rectangle(model);
    model.set_mode(t_manual_arrange_2d::mode_nested);
    uint8_t ok = 1;
    model.piece_fits_at(210, 110, 310, 160, 2, ok);
    EXPECT_EQ(ok, 0);
}

TEST(Placement, APiecePushedIntoATrimDoesNotFit)
{
    // The optimiser's test keeps only the bare trim (2) at the bottom; laid
    // against the bottom edge (allowance 4) a piece of the rectangle's whole
    // usable height would reach into the top trim.
    t_manual_arrange_2d model;
    load_sheet(model, 1000, 737, {10, 0, 2, 0}, 6, {}, {}, {{0, 0, 1000, 737, 10, 0, 2, 0}});
    uint8_t ok = 1;
    model.piece_fits_at(100, 600, 200, 600 + 724, 0, ok);
    EXPECT_EQ(ok, 0);
    model.piece_fits_at(100, 10, 200, 10 + 721, 0, ok);
    EXPECT_EQ(ok, 1);

    // Ending on a bare far trim narrower than the kerf would leave a margin
    // that no cut takes off and no record holds.
    t_manual_arrange_2d edge;
    load_sheet(edge, 1000, 500, {0, 0, 0, 2}, 6, {}, {}, {{900, 0, 1000, 100, 0, 0, 0, 2}});
    edge.piece_fits_at(901, 1, 901 + 98, 51, 0, ok);
    EXPECT_EQ(ok, 0);
    edge.piece_fits_at(901, 1, 901 + 94, 51, 0, ok);
    EXPECT_EQ(ok, 1);
}

TEST(PiecePlacement, APieceLaidAgainstABottomTrimLeavesNoUncutStripAbove)
{
    // From a generated sheet: kerf 6, minimal break 8, a bottom trim of 25.
    // A 98 high piece dropped in the lower half of a free rectangle 131 high
    // lies against the trim and would leave 8 above it: more than a kerf,
    // less than a kerf plus the break, so no cut could part it off.
    t_manual_arrange_2d model;
    load_sheet(model, 1353, 235, t_trim_2d_int(0, 0, 25, 0), 6, {{0, 0, 640, 98, 1}, {646, 0, 1286, 98, 2}},
               {{1286, 0, 1286, 235, 6}, {640, 0, 640, 98, 6}, {0, 98, 1286, 98, 6}},
               {{1292, 0, 1353, 235, 0, 0, 25, 0}, {0, 104, 1286, 235, 0, 0, 25, 0}});
    model.set_minimal_break_width(8);
    const model_state before = state_of(model);
    uint8_t fits = 1;
    model.piece_fits_at(331, 226, 971, 324, 2, fits);
    EXPECT_EQ(fits, 0);
    const place_result low = place(model, 331, 226, 640, 98, 2);
    EXPECT_EQ(low.ok, 0);
    EXPECT_EQ(state_of(model), before);
    // Dropped in the upper half it lies against the cut above, and the rest
    // down to the trim is a strip of its own.
    const place_result high = place(model, 331, 110, 640, 98, 2);
    EXPECT_EQ(high.ok, 1);
    EXPECT_EQ(check_model(model), "");
    EXPECT_EQ(check_coverage(model), "");
}

TEST(PiecePlacement, AThinRemainderBelowThePieceIsCutOffOrLeftToTheTrimCut)
{
    // A piece 200 long in a free rectangle 200 x 100 at the top of the
    // sheet; the remainder below it decides the cuts.
    struct row {
        const char* what;
        int bottom_trim, kerf, minimal_break, piece_width;
        int cuts_across_y;  // horizontal cuts left below the piece
    };
    const row rows[] = {
        {"a kerf plus the minimal break is a usable strip", 0, 6, 5, 89, 1},
        {"less than that is refused by the fit test", 0, 6, 5, 90, 0},
        {"a trim under a kerf: the trim cut ends the piece", 2, 6, 0, 94, 1},
        {"a trim under a kerf plus the break: likewise", 10, 6, 13, 81, 1},
        {"room left above the trim allowance: the piece's cut, the trim left for later", 10, 6, 13, 70, 1},
    };
    for (const row& r : rows) {
        t_manual_arrange_2d model;
        load_sheet(model, 200, 100, t_trim_2d_int(0, 0, r.bottom_trim, 0), r.kerf, {}, {}, {{0, 0, 200, 100}});
        model.set_minimal_break_width(r.minimal_break);
        uint8_t fits = 0;
        model.piece_fits_at(0, 0, 200, r.piece_width, 1, fits);
        const place_result placed = place(model, 0, 0, 200, r.piece_width, 1);
        EXPECT_EQ(placed.ok, fits) << r.what;
        EXPECT_EQ(check_model(model), "") << r.what;
        EXPECT_EQ(check_coverage(model), "") << r.what;
        int horizontal = 0;
        for (const auto& c : state_of(model).cuts)
            horizontal += std::get<1>(c) == std::get<3>(c) ? 1 : 0;
        EXPECT_EQ(horizontal, placed.ok ? r.cuts_across_y : 0) << r.what;
        const layout_shape shape = shape_of(model);
        for (size_t i = 1; i < shape.cuts.size(); ++i)
            EXPECT_NE(shape.cuts[i - 1], shape.cuts[i]) << r.what << ": a cut made twice";
    }
}
