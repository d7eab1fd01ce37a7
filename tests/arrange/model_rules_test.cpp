// The model's setters, its consistency rules (which cuts may go, in which
// order, and how free rectangles join across a removed cut).

#include <gtest/gtest.h>

#include "arrange_harness.h"

TEST(ManualArrangeSetters, ClampAsTheModelExpects)
{
    t_manual_arrange_2d model;
    int mode = -5;
    model.get_mode(mode);
    EXPECT_EQ(mode, 0);
    model.set_mode(2);
    model.set_mode(3);
    model.set_mode(-1);
    model.get_mode(mode);
    EXPECT_EQ(mode, 2);

    struct clamp_case {
        const char* what;
        void (t_manual_arrange_2d::*set)(int);
        int given;
        int t_parameters_2d_int::*member;
        int stored;
    };
    const clamp_case cases[] = {
        {"first direction", &t_manual_arrange_2d::set_first_direction, 5, &t_parameters_2d_int::first_direction, 2},
        {"first direction", &t_manual_arrange_2d::set_first_direction, 1, &t_parameters_2d_int::first_direction, 1},
        {"stages", &t_manual_arrange_2d::set_number_of_stages, 0, &t_parameters_2d_int::number_of_stages, 2},
        {"stages", &t_manual_arrange_2d::set_number_of_stages, 3, &t_parameters_2d_int::number_of_stages, 3},
        {"cut length", &t_manual_arrange_2d::set_maximal_cut_length, -7, &t_parameters_2d_int::maximal_cut_length, 0},
        {"kerf", &t_manual_arrange_2d::set_kerf, -1, &t_parameters_2d_int::kerf, 0},
        {"break", &t_manual_arrange_2d::set_minimal_break_width, -3, &t_parameters_2d_int::minimal_break_width, 0},
        {"tolerance", &t_manual_arrange_2d::set_size_tolerance, -2, &t_parameters_2d_int::size_tolerance, 0},
        {"useful size", &t_manual_arrange_2d::set_minimal_useful_size, -4, &t_parameters_2d_int::minimal_useful_size,
         -4},
    };
    for (const clamp_case& c : cases) {
        (model.*c.set)(c.given);
        EXPECT_EQ(model.parameters().*c.member, c.stored) << c.what << " " << c.given;
    }
}

TEST(ManualArrangeSetters, RecordsAreNormalisedAndTheAreaFollowsTheSlots)
{
    t_manual_arrange_2d model;
    int count = -1;
    model.get_piece_count(count);
    EXPECT_EQ(count, 0);
    model.set_sheet(500, 300, 1, 2, 3, 4);
    model.set_cut_count(1);
    model.set_piece_count(2);
    model.set_waste_count(1);
    model.set_cut(0, 10, 50, 10, 20, 4);
    int x1, y1, x2, y2, t;
    model.get_cut(0, x1, y1, x2, y2, t);
    EXPECT_EQ(std::make_tuple(x1, y1, x2, y2, t), std::make_tuple(10, 20, 10, 50, 4));

    uint8_t rotated = 0;
    int part = 0;
    model.set_piece(0, 30, 40, 10, 20, 1, 7);
    model.get_piece(0, x1, y1, x2, y2, rotated, part);
    EXPECT_EQ(std::make_tuple(x1, y1, x2, y2, int(rotated), part), std::make_tuple(10, 20, 30, 40, 1, 7));
    model.set_piece(1, 30, 20, 10, 40, 0, 8);  // only one pair reversed: kept as given
    model.get_piece(1, x1, y1, x2, y2, rotated, part);
    EXPECT_EQ(std::make_tuple(x1, y1, x2, y2), std::make_tuple(30, 20, 10, 40));

    model.set_piece(1, 0, 0, 10, 10, 0, 8);
    model.set_piece(1, 0, 0, 20, 10, 0, 8);  // the same slot again
    double area = 0;
    model.get_used_area(area);
    EXPECT_DOUBLE_EQ(area, 400.0 + 200.0);
    EXPECT_EQ(model.layout()->pieces[1].part_index, 1);

    // Indices outside the list change nothing and answer nothing.
    x1 = -99;
    model.get_piece(2, x1, y1, x2, y2, rotated, part);
    model.set_cut(3, 1, 1, 1, 1, 1);
    EXPECT_EQ(x1, -99);

    model.set_cut_count(0);
    int cuts, pieces, wastes;
    model.get_cut_count(cuts);
    model.get_piece_count(pieces);
    model.get_waste_count(wastes);
    EXPECT_EQ(std::make_tuple(cuts, pieces, wastes), std::make_tuple(0, 2, 1));
    EXPECT_EQ(model.layout()->length, 500);
}

TEST(ManualArrangeRules, WithoutASheetEveryEditRefusesSilently)
{
    t_manual_arrange_2d model;
    callback_counter counter;
    counter.attach(model);
    uint8_t ok = 1;
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    model.place_piece(0, 0, 10, 10, 0, 0, 1, a, b, c, d, e, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(std::make_tuple(a, b, c, d, e), std::make_tuple(-1, -1, -1, -1, -1));
    model.delete_piece(0);
    model.remove_cut(0);
    model.move_piece(0, 0, 0, 1, 1, 0, 0, ok);
    model.add_cut(5, 5, 1, 0, ok, a, b, c, d);
    model.change_cut_orientation(0, 0, 0, ok);
    model.can_remove_cut(0, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(counter.calls, 0);
    EXPECT_EQ(model.layout(), nullptr);
}

namespace {

// A 200 x 100 sheet split by a vertical cut at x = 100 into two free
// rectangles of the same height.
void two_halves(t_manual_arrange_2d& model)
{
    load_sheet(model, 204, 100, {}, 4, {}, {{100, 0, 100, 100, 4}}, {{0, 0, 100, 100}, {104, 0, 204, 100}});
}

}  // namespace

TEST(ManualArrangeRules, RemovingACutJoinsTheRectanglesOnBothSidesOverItsBand)
{
    t_manual_arrange_2d model;
    two_halves(model);
    callback_counter counter;
    counter.attach(model);
    model.remove_cut(0);
    EXPECT_EQ(counter.calls, 1);
    const model_state state = state_of(model);
    ASSERT_EQ(state.waste_count, 1);
    EXPECT_EQ(find_waste(model, 0, 0, 204, 100), 0);
    EXPECT_EQ(state.cut_count, 0);
}

TEST(ManualArrangeRules, ASingleRectangleBesideARemovedCutGrowsByItsThickness)
{
    t_manual_arrange_2d model;
    load_sheet(model, 204, 100, {}, 4, {}, {{100, 0, 100, 100, 3}}, {{103, 0, 204, 100}});
    model.remove_cut(0);
    EXPECT_EQ(find_waste(model, 100, 0, 204, 100), 0);
}

TEST(ManualArrangeRules, ACutThatAPieceTouchesStays)
{
    t_manual_arrange_2d model;
    load_sheet(model, 204, 100, {}, 4, {{0, 0, 100, 100, 1}}, {{100, 0, 100, 100, 4}}, {{104, 0, 204, 100}});
    callback_counter counter;
    counter.attach(model);
    uint8_t ok = 1;
    model.can_remove_cut(0, ok);
    EXPECT_EQ(ok, 0);
    const model_state before = state_of(model);
    model.remove_cut(0);
    EXPECT_EQ(state_of(model), before);
    EXPECT_EQ(counter.calls, 1);
    model.can_remove_cut(5, ok);
    EXPECT_EQ(ok, 0);
}

TEST(ManualArrangeRules, FreeRectanglesOfDifferentStretchesKeepTheirCut)
{
    // Joining would leave two free rectangles facing each other with no cut
    // between them; pieces laid into both could touch.
    t_manual_arrange_2d model;
    load_sheet(model, 204, 100, {}, 4, {}, {{100, 0, 100, 100, 4}},
               {{0, 0, 100, 50}, {0, 50, 100, 100}, {104, 0, 204, 100}});
    uint8_t ok = 1;
    model.can_remove_cut(0, ok);
    EXPECT_EQ(ok, 0);
}

TEST(ManualArrangeRules, FreeRectanglesThatShareOnlyOneEndKeepTheirCut)
{
    // One rectangle on each side, but over different stretches of the cut:
    // joined, they would not be one rectangle.
    const struct {
        const char* what;
        waste_spec right;
    } cases[] = {
        {"start together, end apart", {104, 0, 204, 60}},
        {"start apart, end together", {104, 40, 204, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t_manual_arrange_2d model;
        load_sheet(model, 204, 100, {}, 4, {}, {{100, 0, 100, 100, 4}}, {{0, 0, 100, 100}, c.right});
        uint8_t ok = 1;
        model.can_remove_cut(0, ok);
        EXPECT_EQ(ok, 0);
        EXPECT_FALSE(model.is_cut_removable(0));
    }
}

TEST(ManualArrangeRules, CleanUpKeepsACutWhileAKeptCutEndsOnIt)
{
    // Piece left of a vertical cut that ends on a horizontal cut no piece
    // touches: the horizontal one stays as long as the vertical one does.
    t_manual_arrange_2d model;
    load_sheet(model, 200, 104, {}, 4, {{0, 54, 100, 104, 1}},
               {{0, 50, 200, 50, 4}, {100, 54, 100, 104, 4}},
               {{0, 0, 200, 50}, {104, 54, 200, 104}});
    model.clean_up_cuts();
    EXPECT_EQ(state_of(model).cut_count, 2);
    EXPECT_FALSE(model.is_cut_removable(0));

    // Without the piece the vertical cut goes first, then the horizontal one.
    model.delete_piece(0);
    const model_state state = state_of(model);
    EXPECT_EQ(state.cut_count, 0) << describe(state);
    ASSERT_EQ(state.waste_count, 1) << describe(state);
    EXPECT_EQ(find_waste(model, 0, 0, 200, 104), 0);
}

TEST(ManualArrangeRules, CleanUpOrdersChainsAndLeavesCycles)
{
    // A chain: cut 1 ends on cut 0, so 0 must wait. Listed first, it would be
    // kept if taken in list order; in the right order both go.
    t_manual_arrange_2d chain;
    load_sheet(chain, 200, 104, {}, 4, {}, {{0, 50, 200, 50, 4}, {100, 54, 100, 104, 4}},
               {{0, 0, 200, 50}, {0, 54, 100, 104}, {104, 54, 200, 104}});
    chain.clean_up_cuts();
    EXPECT_EQ(state_of(chain).cut_count, 0);
    EXPECT_EQ(find_waste(chain, 0, 0, 200, 104), 0) << describe(state_of(chain));

    // Two cuts ending on each other are never taken; an unrelated cut goes.
    t_manual_arrange_2d cycle;
    load_sheet(cycle, 300, 300, {}, 4, {},
               {{10, 50, 100, 50, 4}, {100, 0, 100, 50, 4}, {200, 0, 200, 300, 4}},
               {{204, 0, 300, 300}, {150, 0, 200, 300}});
    cycle.clean_up_cuts();
    const model_state state = state_of(cycle);
    ASSERT_EQ(state.cut_count, 2);
    EXPECT_EQ(state.cuts[0], std::make_tuple(10, 50, 100, 50, 4));
    EXPECT_EQ(state.cuts[1], std::make_tuple(100, 0, 100, 50, 4));
    EXPECT_EQ(find_waste(cycle, 150, 0, 300, 300), 0);
}

TEST(ManualArrangeRules, CleanUpLeavesNoCutThatAnotherPassWouldTake)
{
    // Left of the cut at x = 100 lie two free rectangles that meet with no
    // cut between them; once they are one, nothing holds the cut.
    t_manual_arrange_2d model;
    load_sheet(model, 300, 100, {}, 4, {}, {{100, 0, 100, 100, 4}},
               {{0, 0, 100, 50}, {0, 50, 100, 100}, {104, 0, 300, 100}});
    model.clean_up_cuts();
    const model_state once = state_of(model);
    EXPECT_EQ(once.cut_count, 0) << describe(once);
    EXPECT_EQ(find_waste(model, 0, 0, 300, 100), 0) << describe(once);
    model.clean_up_cuts();
    EXPECT_EQ(state_of(model), once);
}
