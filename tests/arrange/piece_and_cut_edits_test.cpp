// Deleting and moving pieces, and the cut edits: cut test, adding,
// re-linking at a T-junction, turning and removing cuts.

#include <gtest/gtest.h>

#include "arrange_harness.h"

namespace {

// Three pieces in a row on a 308 x 100 sheet, parted by two cuts.
void three_in_a_row(t_manual_arrange_2d& model)
{
    load_sheet(model, 308, 100, {}, 4, {{0, 0, 100, 100, 1}, {104, 0, 204, 100, 2}, {208, 0, 308, 100, 3}},
               {{100, 0, 100, 100, 4}, {204, 0, 204, 100, 4}}, {});
}

}  // namespace

TEST(PieceRemoval, TheOnlyPieceOfACutlessSheetBecomesAFreeRectangle)
{
    t_manual_arrange_2d model;
    load_sheet(model, 300, 200, {}, 4, {{10, 20, 110, 70, 5}}, {}, {});
    callback_counter counter;
    counter.attach(model);
    model.delete_piece(0);
    const model_state state = state_of(model);
    EXPECT_EQ(state.piece_count, 0);
    EXPECT_EQ(state.cut_count, 0);
    ASSERT_EQ(state.waste_count, 1);
    EXPECT_EQ(find_waste(model, 10, 20, 110, 70), 0);
    EXPECT_EQ(state.area, 0.0);
    EXPECT_EQ(counter.calls, 1);
    model.delete_piece(3);  // outside the list: nothing but the notification
    EXPECT_EQ(state_of(model), state);
    EXPECT_EQ(counter.calls, 2);
}

TEST(PieceRemoval, APieceBetweenKeptPiecesLeavesItsCutsAndItsOwnRectangle)
{
    t_manual_arrange_2d model;
    three_in_a_row(model);
    model.delete_piece(1);
    const model_state state = state_of(model);
    EXPECT_EQ(state.cut_count, 2);
    ASSERT_EQ(state.waste_count, 1);
    EXPECT_EQ(find_waste(model, 104, 0, 204, 100), 0);
    // Indices follow the positions.
    EXPECT_EQ(std::get<7>(state.pieces[1]), 1);
    EXPECT_EQ(std::get<8>(state.pieces[1]), 3);
    EXPECT_DOUBLE_EQ(state.area, 20000.0);
}

TEST(PieceMove, ARefusedMoveChangesNothingAndDoesNotNotify)
{
    struct row {
        const char* what;
        int mode;
        int x, y, length, width;
    };
    const row rows[] = {
        {"too long for the freed place", 0, 104, 0, 110, 100},
        {"onto another piece", 0, 10, 10, 50, 50},
        {"nested layouts refuse every move", 1, 104, 0, 100, 100},
    };
    for (const row& r : rows) {
        t_manual_arrange_2d model;
        three_in_a_row(model);
        model.set_mode(r.mode);
        callback_counter counter;
        counter.attach(model);
        const model_state before = state_of(model);
        uint8_t ok = 1;
        model.move_piece(1, r.x, r.y, r.x + r.length, r.y + r.width, 0, 0, ok);
        EXPECT_EQ(ok, 0) << r.what;
        EXPECT_EQ(state_of(model), before) << r.what;
        EXPECT_EQ(counter.calls, 0) << r.what;
    }
}

TEST(PieceMove, AMoveWithinTheFreedPlaceEndsLastInTheList)
{
    t_manual_arrange_2d model;
    load_sheet(model, 204, 204, {}, 4, {{0, 0, 100, 100, 1}, {0, 104, 204, 204, 2}},
               {{0, 100, 204, 100, 4}, {100, 0, 100, 100, 4}}, {{104, 0, 204, 100}});
    callback_counter counter;
    counter.attach(model);
    uint8_t ok = 0;
    model.move_piece(0, 150, 0, 250, 100, 1, 0, ok);  // into the right half of the freed place
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(counter.calls, 1);
    const model_state state = state_of(model);
    ASSERT_EQ(state.piece_count, 2);
    EXPECT_EQ(std::get<8>(state.pieces[0]), 2);
    EXPECT_EQ(state.pieces[1], std::make_tuple(104, 0, 204, 100, 100, 100, 1, 1, 1));
    EXPECT_EQ(find_cut(model, 100, 0, 100, 100), 1);
    EXPECT_EQ(find_waste(model, 0, 0, 100, 100), 0);
    EXPECT_EQ(check_model(model), "");
    EXPECT_EQ(check_coverage(model), "");
}

TEST(CutEdits, CutTestAndAddition)
{
    struct row {
        const char* what;
        int x, y;
        uint8_t type;
        int thickness;
        bool made;
    };
    // A 200 x 100 free rectangle on a sheet with a top trim of 10; kerf 4.
    const row rows[] = {
        {"a cut at 8 parts off a trim strip", 50, 8, 1, 4, true},
        {"a cut inside the trim that stops short of its line", 50, 2, 1, 4, false},
        {"thicker than the kerf", 50, 50, 1, 5, false},
        {"negative thickness", 50, 50, 1, -1, false},
        {"outside every free rectangle", 250, 50, 1, 4, false},
        {"along the rectangle's edge", 50, 100, 1, 0, false},
        {"vertical", 120, 50, 2, 4, true},
    };
    for (const row& r : rows) {
        t_manual_arrange_2d model;
        load_sheet(model, 200, 100, {10, 0, 0, 0}, 4, {}, {}, {{0, 0, 200, 100, 10, 0, 0, 0}});
        callback_counter counter;
        counter.attach(model);
        uint8_t allowed = 0;
        model.can_cut_at(r.x, r.y, r.type, r.thickness, allowed);
        EXPECT_EQ(allowed != 0, r.made) << r.what;
        const model_state before = state_of(model);
        uint8_t ok = 0;
        int cut, cut_waste, first, second;
        model.add_cut(r.x, r.y, r.type, r.thickness, ok, cut, cut_waste, first, second);
        EXPECT_EQ(ok != 0, r.made) << r.what;
        EXPECT_EQ(counter.calls, 1) << r.what;
        if (!r.made) {
            EXPECT_EQ(state_of(model), before) << r.what;
            EXPECT_EQ(std::make_tuple(cut, cut_waste, first, second), std::make_tuple(-1, -1, -1, -1));
            continue;
        }
        EXPECT_EQ(cut, 0);
        EXPECT_EQ(cut_waste, 0);
        EXPECT_EQ(check_model(model), "") << r.what;
        EXPECT_EQ(check_coverage(model), "") << r.what;
    }

    t_manual_arrange_2d model;
    load_sheet(model, 200, 100, {10, 0, 0, 0}, 4, {}, {}, {{0, 0, 200, 100, 10, 0, 0, 0}});
    uint8_t ok = 0;
    int cut, cut_waste, first, second;
    model.add_cut(50, 8, 1, 4, ok, cut, cut_waste, first, second);
    const int upper = find_waste(model, 0, 0, 200, 8);
    const int lower = find_waste(model, 0, 12, 200, 100);
    ASSERT_GE(upper, 0);
    ASSERT_GE(lower, 0);
    EXPECT_EQ(model.layout()->wastes[upper].trim_strip, 1);
    EXPECT_EQ(model.layout()->wastes[lower].trim_strip, 0);
    EXPECT_EQ(find_cut(model, 0, 8, 200, 8), 0);
}

TEST(CutEdits, RelinkingAtATJunctionMakesTheMeetingCutRunThrough)
{
    t_manual_arrange_2d model;
    // P vertical at x = 100; A meets it from the left at y = 50, B continues
    // A one kerf after P's line.
    load_sheet(model, 200, 100, {}, 4, {{0, 0, 100, 50, 1}, {0, 54, 100, 100, 2}, {104, 0, 200, 50, 3},
                                        {104, 54, 200, 100, 4}},
               {{100, 0, 100, 100, 4}, {0, 50, 100, 50, 4}, {104, 50, 200, 50, 4}}, {});
    int through, first, second;
    uint8_t ok = 0;
    model.relink_cuts(0, 1, 2, through, first, second, ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(std::make_tuple(through, first, second), std::make_tuple(1, 0, 2));
    const model_state state = state_of(model);
    EXPECT_EQ(state.cuts[1], std::make_tuple(0, 50, 200, 50, 4));
    EXPECT_EQ(state.cuts[0], std::make_tuple(100, 0, 100, 50, 4));
    EXPECT_EQ(state.cuts[2], std::make_tuple(100, 54, 100, 100, 4));
    EXPECT_EQ(check_model(model), "");

    // Three cuts of one orientation, or other modes, are refused.
    model.relink_cuts(1, 1, 1, through, first, second, ok);
    EXPECT_EQ(ok, 0);
    model.set_mode(t_manual_arrange_2d::mode_multi_stage);
    model.relink_cuts(0, 1, 2, through, first, second, ok);
    EXPECT_EQ(ok, 0);
}

TEST(CutEdits, TurningACutAtAJunctionAddsTheContinuationAndSplitsTheCut)
{
    // The vertical cut at x = 100 (kerf 4) is met from the left by a cut at
    // y = 50; right of it lies one free rectangle.
    for (const bool pieces_on_the_left : {true, false}) {
        t_manual_arrange_2d model;
        std::vector<piece_spec> pieces;
        std::vector<waste_spec> wastes{{104, 0, 200, 100}};
        if (pieces_on_the_left)
            pieces = {{0, 0, 100, 50, 1}, {0, 54, 100, 100, 2}};
        else
            wastes.insert(wastes.end(), {{0, 0, 100, 50}, {0, 54, 100, 100}});
        load_sheet(model, 200, 100, {}, 4, pieces, {{100, 0, 100, 100, 4}, {0, 50, 100, 50, 4}}, wastes);
        callback_counter counter;
        counter.attach(model);
        uint8_t allowed = 0;
        model.can_change_cut_orientation(0, 100, 52, allowed);
        EXPECT_EQ(allowed, 1);
        uint8_t ok = 0;
        model.change_cut_orientation(0, 100, 52, ok);
        EXPECT_EQ(ok, 1);
        EXPECT_EQ(counter.calls, 1);
        EXPECT_EQ(check_model(model), "");
        EXPECT_EQ(check_coverage(model), "");
        if (pieces_on_the_left) {
            // Each part of the old cut still parts a piece from the free area.
            EXPECT_GE(find_cut(model, 0, 50, 200, 50), 0);
            EXPECT_GE(find_cut(model, 100, 0, 100, 50), 0);
            EXPECT_GE(find_cut(model, 100, 54, 100, 100), 0);
            EXPECT_GE(find_waste(model, 104, 0, 200, 50), 0);
            EXPECT_GE(find_waste(model, 104, 54, 200, 100), 0);
        } else {
            // Nothing holds the cuts: all of them go, the free area is one.
            EXPECT_EQ(state_of(model).cut_count, 0);
            EXPECT_EQ(find_waste(model, 0, 0, 200, 100), 0);
        }
    }
}

TEST(CutEdits, ATurnThatLeavesNoThroughCutIsNeitherOfferedNorMade)
{
    // Four parts around a free area, cut as a guillotine sheet. Turning at
    // (600, 300) would carry the cut at x = 600 down across the free area to
    // the cut at y = 700: then every cut ends on the next in a ring and none
    // runs through the sheet. With one piece only, the ring would hold free
    // rectangles, and a piece laid into one of them could not be cut out.
    const std::vector<cut_spec> cuts{
        {0, 300, 1000, 300, 4}, {600, 0, 600, 300, 4}, {400, 304, 400, 1000, 4}, {404, 700, 1000, 700, 4}};
    struct row {
        const char* what;
        std::vector<piece_spec> pieces;
        std::vector<waste_spec> wastes;
    };
    const row rows[] = {
        {"four pieces",
         {{0, 0, 600, 300, 1}, {604, 0, 1000, 300, 2}, {0, 304, 400, 1000, 3}, {404, 704, 1000, 1000, 4}},
         {{404, 304, 1000, 700}}},
        {"one piece",
         {{0, 0, 600, 300, 1}},
         {{604, 0, 1000, 300}, {0, 304, 400, 1000}, {404, 704, 1000, 1000}, {404, 304, 1000, 700}}},
    };
    for (const row& r : rows) {
        t_manual_arrange_2d model;
        load_sheet(model, 1000, 1000, {}, 4, r.pieces, cuts, r.wastes);
        ASSERT_EQ(check_guillotine(model, true), "") << r.what;
        callback_counter counter;
        counter.attach(model);
        const model_state before = state_of(model);
        uint8_t allowed = 1;
        model.can_change_cut_orientation(0, 600, 300, allowed);
        EXPECT_EQ(allowed, 0) << r.what;
        EXPECT_EQ(state_of(model), before) << r.what;
        EXPECT_EQ(counter.calls, 0) << r.what;
        uint8_t ok = 1;
        model.change_cut_orientation(0, 600, 300, ok);
        EXPECT_EQ(ok, 0) << r.what;
        EXPECT_EQ(counter.calls, 1) << r.what;
        EXPECT_EQ(state_of(model).pieces, before.pieces) << r.what;
        EXPECT_EQ(check_model(model), "") << r.what;
        EXPECT_EQ(check_guillotine(model, true), "") << r.what;
        // Whatever free rectangle takes the next piece, the saw still cuts it out.
        uint8_t placed = 0;
        int used, first_waste, second_waste, first_cut, second_cut;
        model.place_piece(990, 990, 890, 890, 0, 0, 9, used, first_waste, second_waste, first_cut, second_cut,
                          placed);
        if (placed) {
            EXPECT_EQ(check_guillotine(model), "") << r.what;
        }
    }
}

TEST(CutEdits, AClickFartherThanTheCutIsLongChangesNothing)
{
    t_manual_arrange_2d model;
    load_sheet(model, 200, 300, {}, 4, {{0, 0, 100, 50, 1}, {0, 54, 100, 100, 2}},
               {{100, 0, 100, 100, 4}, {0, 50, 100, 50, 4}}, {{104, 0, 200, 100}, {0, 104, 200, 300}});
    const model_state before = state_of(model);
    uint8_t ok = 1;
    model.can_change_cut_orientation(0, 100, 160, ok);
    EXPECT_EQ(ok, 0);
    model.change_cut_orientation(0, 100, 160, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(state_of(model), before);
    model.change_cut_orientation(7, 100, 50, ok);  // no such cut
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(state_of(model), before);
}

TEST(CutEdits, ACutThinnerThanTheKerfIsNotCarriedPastAJunction)
{
    // Found by the generated edits (seed 15671, after 67 edits): the piece at
    // (365, 793) was laid with only 3 units left above it, so its placement
    // cut at y = 790 is 3 thick, backed by the full cut at y = 784. Turning
    // the cut at x = 558 there used to carry the thin cut on into the free
    // area right of it, where nothing backs it: a piece laid above it then
    // ended 3 units from the piece below, with a kerf of 6.
    t_manual_arrange_2d model;
    load_sheet(model, 906, 1458, t_trim_2d_int(2, 10, 2, 10), 6,
               {{10, 398, 281, 784, 1}, {365, 793, 430, 1452, 2}, {436, 793, 501, 1452, 3}},
               {{558, 0, 558, 1458, 6},
                {0, 784, 558, 784, 6},
                {0, 392, 558, 392, 6},
                {359, 790, 359, 1458, 6},
                {365, 790, 558, 790, 3},
                {430, 793, 430, 1458, 6},
                {365, 1452, 430, 1452, 6},
                {281, 398, 281, 784, 6},
                {501, 793, 501, 1458, 6},
                {436, 1452, 501, 1452, 6},
                {4, 398, 4, 784, 6}},
               {{564, 0, 906, 1458},
                {365, 790, 558, 790},
                {0, 790, 359, 1458},
                {0, 0, 558, 392},
                {287, 398, 558, 784},
                {0, 398, 4, 784, 0, 0, 0, 0, 1},
                {507, 793, 558, 1458}});
    ASSERT_EQ(check_model(model), "");

    uint8_t allowed = 1;
    model.can_change_cut_orientation(0, 558, 939, allowed);
    EXPECT_EQ(allowed, 0);
    uint8_t ok = 1;
    model.change_cut_orientation(0, 558, 939, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(check_model(model), "");
    EXPECT_EQ(check_coverage(model), "");

    int used, first, second, first_cut, second_cut;
    // The edits that followed: a piece laid at the bottom right, then one
    // right above it.
    model.place_piece(900, 1400, 965, 2059, 0, 0, 4, used, first, second, first_cut, second_cut, ok);
    EXPECT_EQ(ok, 1);
    model.place_piece(897, 614, 962, 1273, 0, 1, 5, used, first, second, first_cut, second_cut, ok);
    EXPECT_EQ(check_model(model), "");
    EXPECT_EQ(check_coverage(model), "");
}

TEST(PieceRemoval, APieceLaidAgainstAThinTrimCutAndTakenOffAgainLeavesTheSheetAsItWas)
{
    // The bottom trim of 2 is cut by a cut of its own width, narrower than
    // the kerf of 3. A piece leaving 2 units above that band gets a
    // placement cut of 2 there, which leans on the trim band; taking the
    // piece off must remove it again, as nothing can lie beyond a band at
    // the sheet's edge. (Found by the generated edits, seed 19569.)
    t_manual_arrange_2d model;
    load_sheet(model, 300, 100, t_trim_2d_int(0, 0, 2, 0), 3, {{200, 0, 300, 98, 1}},
               {{0, 98, 300, 98, 2}, {197, 0, 197, 98, 3}}, {{0, 0, 197, 98}});
    model.clean_up_cuts();
    const layout_shape before = shape_of(model);
    int used, first, second, first_cut, second_cut;
    uint8_t ok = 0;
    model.place_piece(10, 10, 60, 106, 0, 1, 1, used, first, second, first_cut, second_cut, ok);
    ASSERT_EQ(ok, 1);
    ASSERT_GE(find_cut(model, 0, 96, 197, 96), 0) << describe(state_of(model));
    ASSERT_EQ(check_model(model), "");
    model.delete_piece(1);
    EXPECT_EQ(check_model(model), "");
    EXPECT_EQ(check_coverage(model), "");
    EXPECT_TRUE(shape_of(model) == before) << describe(state_of(model));
}

TEST(PieceRemoval, APieceLaidAgainstAThinBandBackedByAFullCutAndTakenOffAgainLeavesTheSheetAsItWas)
{
    // A cut of 5 (kerf 6) leans on a full cut below it: the band is thin but
    // backed, so the placement cut laid against it from above may go again
    // with the piece. (Found by the generated edits, seed 121450.)
    t_manual_arrange_2d model;
    load_sheet(model, 400, 300, {}, 6, {{0, 206, 400, 300, 1}, {206, 0, 400, 195, 2}},
               {{0, 200, 400, 200, 6}, {0, 195, 400, 195, 5}, {200, 0, 200, 195, 6}}, {{0, 0, 200, 195}});
    model.clean_up_cuts();
    const layout_shape before = shape_of(model);
    int used, first, second, first_cut, second_cut;
    uint8_t ok = 0;
    model.place_piece(190, 10, 240, 199, 0, 2, 3, used, first, second, first_cut, second_cut, ok);
    ASSERT_EQ(ok, 1);
    ASSERT_EQ(check_model(model), "");
    model.delete_piece(2);
    EXPECT_EQ(check_model(model), "");
    EXPECT_EQ(check_coverage(model), "");
    EXPECT_TRUE(shape_of(model) == before) << describe(state_of(model));
}

TEST(PieceRemoval, TheFreedAreaAndItsNeighboursBecomeOneWhereNoCutPartsThem)
{
    // From a generated sheet: the piece at x = 408 is one unit long, laid
    // between a band of 2 left over from an earlier cut and the right trim,
    // with an empty record beyond each thin cut. Taking it off removes its
    // three cuts one at a time; the rectangles that grow over them must end
    // as one free area, not as three records meeting with no cut between.
    t_manual_arrange_2d model;
    load_sheet(model, 415, 1384, t_trim_2d_int(2, 25, 0, 2), 6,
               {{319, 170, 400, 774, 1}, {325, 780, 400, 817, 2}, {408, 175, 409, 1384, 3}, {25, 878, 226, 1384, 4}},
               {{226, 0, 226, 1384, 6}, {232, 164, 415, 164, 6}, {313, 170, 313, 1384, 6}, {400, 170, 400, 1384, 6},
                {319, 774, 400, 774, 6}, {319, 780, 319, 1384, 6}, {325, 817, 400, 817, 6}, {406, 170, 406, 1384, 2},
                {408, 170, 415, 170, 5}, {409, 175, 409, 1384, 6}, {19, 0, 19, 1384, 6}, {25, 872, 226, 872, 6}},
               {{319, 780, 319, 1384},
                {406, 170, 406, 1384},
                {408, 170, 415, 170, 0, 0, 0, 2},
                {232, 0, 415, 164, 2, 0, 0, 2},
                {232, 170, 313, 1384},
                {325, 823, 400, 1384},
                {0, 0, 19, 1384, 2, 25, 0, 0, 1},
                {25, 0, 226, 872, 2}});
    ASSERT_EQ(check_model(model), "");
    ASSERT_EQ(check_guillotine(model, true), "");
    model.delete_piece(2);
    EXPECT_EQ(check_model(model), "");
    EXPECT_EQ(check_coverage(model), "");
    EXPECT_EQ(check_guillotine(model, true), "");
    EXPECT_GE(find_waste(model, 406, 170, 415, 1384), 0) << describe(state_of(model));
}
