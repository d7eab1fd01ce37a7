// Loading a result sheet into the editing model and writing the model back.

#include <climits>
#include <cmath>

#include "arrange/layout_units.h"
#include "arrange_harness.h"
#include "sheet_fixtures.h"

namespace {

// One case for to_layout_units: the value and multiplier, whether scaling must succeed, and the
// int expected when it does.
struct scaling_case {
    const char* name;
    double value;
    double multiplier;
    bool ok;
    int expected;
};
// Lets gtest print a case by its name in failure messages.
void PrintTo(const scaling_case& c, std::ostream* os) { *os << c.name; }

class layout_scaling : public ::testing::TestWithParam<scaling_case> {};

TEST_P(layout_scaling, rounds_halves_to_even_and_refuses_what_does_not_fit)
{
    const scaling_case& c = GetParam();
    // out is preset so that a refused case can be seen to leave it untouched.
    int out = -777;
    EXPECT_EQ(to_layout_units(c.value, c.multiplier, out), c.ok);
    EXPECT_EQ(out, c.ok ? c.expected : -777);
}

// Halves round to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, and 0.125 times 100 = 12.5 gives
// 12. 244.5 times 10 is exact, and INT_MAX itself fits. 3e9, and 3e8 times 10, do not fit. A zero
// multiplier and NaN are refused. Each test is named after its case.
INSTANTIATE_TEST_SUITE_P(
    cases, layout_scaling,
    ::testing::Values(scaling_case{"half_down_to_even", 2.5, 1.0, true, 2},
                      scaling_case{"half_up_to_even", 3.5, 1.0, true, 4},
                      scaling_case{"negative_half", -2.5, 1.0, true, -2},
                      scaling_case{"scaled_half", 0.125, 100.0, true, 12},
                      scaling_case{"tenths", 244.5, 10.0, true, 2445},
                      scaling_case{"largest_int", 2147483647.0, 1.0, true, INT_MAX},
                      scaling_case{"past_the_int_range", 3e9, 1.0, false, 0},
                      scaling_case{"multiplied_past_the_range", 3e8, 10.0, false, 0},
                      scaling_case{"no_multiplier", 5.0, 0.0, false, 0},
                      scaling_case{"not_a_number", std::nan(""), 1.0, false, 0}),
    [](const ::testing::TestParamInfo<scaling_case>& info) { return std::string(info.param.name); });

using sheet_loading = sheet_test;

TEST_F(sheet_loading, scales_the_sheet_and_writes_the_same_sizes_back)
{
    t_solution_fractional_2d s = board(244.5, 122);
    s.pieces = {piece_at(0, 0, 60.5, 40, 0)};
    s.wastes = {waste_at(64.5, 0, 244.5, 122), waste_at(0, 44, 60.5, 122)};
    s.cuts = {cut_at(60.5, 0, 60.5, 122, 4), cut_at(0, 40, 60.5, 40, 4)};
    add_part(60.5, 40);
    // With multiplier 10 the sheet becomes 2445 x 1220, the 60.5 x 40 piece becomes 605 x 400, and
    // the blade of 4 becomes a cut 40 thick.
    load(s, 10.0);

    int length, width, t, l, b, r;
    // The last four outputs are not checked here; the trim test checks them.
    model.get_sheet(length, width, t, l, b, r);
    EXPECT_EQ(length, 2445);
    EXPECT_EQ(width, 1220);
    int x1, y1, x2, y2, part;
    uint8_t rotated;
    model.get_piece(0, x1, y1, x2, y2, rotated, part);
    EXPECT_EQ(std::make_tuple(x1, y1, x2, y2), std::make_tuple(0, 0, 605, 400));
    int thickness;
    model.get_cut(0, x1, y1, x2, y2, thickness);
    EXPECT_EQ(std::make_tuple(x1, y1, x2, y2, thickness), std::make_tuple(605, 0, 605, 1220, 40));

    // Writing back divides by the same multiplier, which returns the sheet's own sizes.
    write_back(s, 10.0);
    EXPECT_DOUBLE_EQ(d(s.sheet.length), 244.5);
    ASSERT_EQ(s.num_pieces(), 1);
    EXPECT_DOUBLE_EQ(d(s.pieces[0].length), 60.5);
    EXPECT_DOUBLE_EQ(d(s.pieces[0].width), 40);
    EXPECT_EQ(s.pieces[0].rotated, 0);
    // Cut length is the total of both cuts, 122 for the vertical one and 60.5 for the horizontal
    // one. size_of_parts is the piece's area, 2420.
    EXPECT_DOUBLE_EQ(d(s.cut_length), 122 + 60.5);
    EXPECT_DOUBLE_EQ(d(s.size_of_parts), 60.5 * 40);
}

TEST_F(sheet_loading, a_sheet_that_cannot_be_scaled_empties_the_model)
{
    t_solution_fractional_2d good = two_piece_sheet();
    load(good);
    ASSERT_NE(model.layout(), nullptr);

    t_solution_fractional_2d huge = board(3e9, 500);
    // 3e9 does not fit in an int, so loading fails and the model is emptied instead of keeping the
    // earlier sheet.
    EXPECT_FALSE(load_sheet_into_model(model, huge, parameters, 1.0));
    EXPECT_EQ(model.layout(), nullptr);
    // Nothing of the sheet loaded before is left to edit.
    model.delete_piece(0);
    EXPECT_EQ(model.layout(), nullptr);

    t_solution_fractional_2d fine = two_piece_sheet();
    // A zero multiplier is refused too, even for a sheet that loads with 1.0.
    EXPECT_FALSE(load_sheet_into_model(model, fine, parameters, 0.0));
}

// The sheet as the engine leaves it when trims are cut first: the layout
// of the usable area with the trim strips put in front.
t_solution_fractional_2d trimmed_sheet(double trim)
{
    // The usable area is 2780 x 2050. After trims of 10 on every side, the written-back sheet
    // below measures 2800 x 2070, with the trim strips and their cuts added.
    t_solution_fractional_2d s = board(2780, 2050);
    s.pieces = {piece_at(0, 0, 1000, 2050, 0)};
    s.cuts = {cut_at(1000, 0, 1000, 2050, 4)};
    s.wastes = {waste_at(1004, 0, 2780, 2050)};
    t_trim_rect_fractional trims;
    trims.set_all(fd(trim));
    s.add_trims(trims, fd(4));
    return s;
}

TEST_F(sheet_loading, with_trims_cut_first_the_model_holds_the_usable_area_only)
{
    parameters.trim_everything_from_beginning = 1;
    stock[0].trim.set_all(fd(10));
    add_part(1000, 2050);
    t_solution_fractional_2d s = trimmed_sheet(10);
    ASSERT_EQ(s.num_trims, 4);
    // Before the trims the sheet had one waste and one cut, so the rest are trim strips and trim
    // cuts.
    const int strips = s.num_wastes() - 1;
    const int trim_cuts = s.num_cuts() - 1;
    const t_solution_fractional_2d before = s;
    load(s);

    EXPECT_EQ(s.num_trims, 4);
    int length, width, t, l, b, r;
    model.get_sheet(length, width, t, l, b, r);
    // The model holds only the usable area, with no trims, and the piece moves from x = 10 to 0.
    EXPECT_EQ(std::make_tuple(length, width, t, l, b, r), std::make_tuple(2780, 2050, 0, 0, 0, 0));
    int x1, y1, x2, y2, part, thickness;
    uint8_t rotated;
    model.get_piece(0, x1, y1, x2, y2, rotated, part);
    EXPECT_EQ(x1, 0);
    int n;
    model.get_waste_count(n);
    EXPECT_EQ(n, s.num_wastes() - strips);
    model.get_cut_count(n);
    ASSERT_EQ(n, s.num_cuts() - trim_cuts);
    model.get_cut(0, x1, y1, x2, y2, thickness);
    EXPECT_EQ(std::make_tuple(x1, y1, x2, y2), std::make_tuple(1000, 0, 1000, 2050));

    // Writing back puts the trims around the area again: 2780 + 20 = 2800 and 2050 + 20 = 2070,
    // with the piece back at x = 10.
    write_back(s);
    EXPECT_DOUBLE_EQ(d(s.sheet.length), 2800);
    EXPECT_DOUBLE_EQ(d(s.sheet.width), 2070);
    EXPECT_EQ(s.num_wastes(), before.num_wastes());
    EXPECT_EQ(s.num_cuts(), before.num_cuts());
    EXPECT_TRUE(s.same_layout(before, 1e-6));
    EXPECT_DOUBLE_EQ(d(s.pieces[0].top_x), 10);
    // The relative cuts do not gain a second set of trim cuts.
    EXPECT_EQ(s.num_cuts_relative(), before.num_cuts_relative());
}

TEST_F(sheet_loading, with_trims_cut_first_a_single_waste_over_the_usable_area_is_free)
{
    parameters.trim_everything_from_beginning = 1;
    t_solution_fractional_2d s = board(2800, 2070);
    s.sheet.trim.set_all(fd(10));
    // Starting at (10, 10), this waste spans 2800 - 2 times 10 = 2780 by 2050: exactly the usable
    // area.
    s.wastes = {waste_at(10, 10, 2790, 2060)};
    s.wastes[0].is_trim = 1;
    load(s);
    int n;
    model.get_waste_count(n);
    ASSERT_EQ(n, 1);
    int x1, y1, x2, y2, t, l, b, r, is_trim;
    model.get_waste(0, x1, y1, x2, y2, t, l, b, r, is_trim);
    // In the model it spans 2780 x 2050 from the origin and is no longer flagged as trim.
    EXPECT_EQ(std::make_tuple(x1, y1, x2, y2, is_trim), std::make_tuple(0, 0, 2780, 2050, 0));
}

TEST_F(sheet_loading, with_trims_cut_first_a_single_other_waste_leaves_no_rectangles_of_an_earlier_sheet)
{
    parameters.trim_everything_from_beginning = 1;
    t_solution_fractional_2d earlier = trimmed_sheet(10);
    load(earlier);
    int n;
    model.get_waste_count(n);
    ASSERT_GT(n, 0);

    // Only the top trim is cut: its strip is the sheet's one waste, and it
    // is not the usable area.
    t_solution_fractional_2d s = board(1000, 510);
    s.sheet.trim.top_thick = fd(10);
    s.pieces = {piece_at(0, 10, 1000, 510, 0)};
    s.wastes = {waste_at(0, 0, 1000, 10)};
    s.wastes[0].is_trim = 1;
    s.cuts = {cut_at(0, 10, 1000, 10, 4)};
    load(s);
    model.get_waste_count(n);
    // The strip and its cut stay out of the model, and nothing of the earlier trimmed sheet
    // remains.
    EXPECT_EQ(n, 0);
    model.get_cut_count(n);
    EXPECT_EQ(n, 0);
    // Loading leaves the sheet's own trim count at 1.
    EXPECT_EQ(s.num_trims, 1);
}

using sheet_write_back = sheet_test;

TEST_F(sheet_write_back, an_unchanged_waste_keeps_its_label_and_a_changed_one_loses_it)
{
    add_part(400, 500);
    add_part(300, 200);
    t_solution_fractional_2d s = two_piece_sheet();
    s.wastes[0].label = my_w_string(u"offcut A");
    s.wastes[1].label = my_w_string(u"offcut B");
    load(s);
    // Loading and writing back with no edit keeps both labels.
    write_back(s);
    ASSERT_EQ(s.num_wastes(), 2);
    EXPECT_EQ(utf8(s.wastes[0].label), "offcut A");
    EXPECT_EQ(utf8(s.wastes[1].label), "offcut B");

    // Taking piece 0 off frees its place; the other wastes keep their
    // corners and labels.
    model.delete_piece(0);
    write_back(s);
    EXPECT_EQ(check_model(model), "");
    ASSERT_EQ(s.num_wastes(), 3);
    int labelled = 0;
    for (const t_waste_fractional_2d& w : s.wastes) {
        // The area freed by piece 0 starts at x = 0. It is a new waste, so it has no label.
        if (d(w.top_x) == 0)
            EXPECT_EQ(utf8(w.label), "");
        else
            labelled += !w.label.is_empty();
    }
    EXPECT_EQ(labelled, 2);

    // Taking piece 1 off leaves one waste right of the first cut: changed.
    model.delete_piece(0);
    write_back(s);
    for (const t_waste_fractional_2d& w : s.wastes)
        EXPECT_EQ(utf8(w.label), "") << d(w.top_x) << "," << d(w.top_y);
}

TEST_F(sheet_write_back, pieces_take_texts_bands_and_grinding_from_their_rows_turned_with_them)
{
    add_part(400, 500, "door");
    // Part 1 is 200 x 300 but placed as 300 x 200, so the write-back finds it turned.
    const int turned = add_part(200, 300, "shelf");
    const int r = row_of(turned);
    grid.set_text(columns.parts.edge_band_top.position, r, "T");
    // The spaces around " L " are trimmed, as the bottom name "L" below shows.
    grid.set_text(columns.parts.edge_band_left.position, r, " L ");
    grid.set_text(columns.parts.edge_band_bottom.position, r, "B");
    grid.set_text(columns.parts.edge_band_right.position, r, "R");
    grid.set_text(columns.parts.grinding_top.position, r, "1");
    grid.set_text(columns.parts.grinding_right.position, r, "2");
    grid.set_text(columns.parts.customer.position, r, "Smith");

    t_solution_fractional_2d s = two_piece_sheet();  // piece 1 lies 300 x 200
    // Colour, price and mass are set on the sheet's piece, not in the grid, and the write-back
    // keeps them.
    s.pieces[1].color = 0x00FF00;
    s.pieces[1].price = 12.5;
    s.pieces[1].mass = 3.25;
    load(s);
    write_back(s);

    const t_piece_fractional_2d& p = s.pieces[1];
    EXPECT_EQ(p.rotated, 1);
    EXPECT_EQ(utf8(p.label), "shelf");
    EXPECT_EQ(utf8(p.customer), "Smith");
    // Turned a quarter: the old right side on top.
    EXPECT_EQ(utf8(p.edge_band.top_name), "R");
    EXPECT_EQ(utf8(p.edge_band.left_name), "T");
    EXPECT_EQ(utf8(p.edge_band.bottom_name), "L");
    EXPECT_EQ(utf8(p.edge_band.right_name), "B");
    // Grinding turns the same way: right 2 goes to the top, and top 1 goes to the left.
    EXPECT_DOUBLE_EQ(d(p.grinding.top_thick), 2);
    EXPECT_DOUBLE_EQ(d(p.grinding.left_thick), 1);
    EXPECT_EQ(p.color, 0x00FF00);
    EXPECT_DOUBLE_EQ(p.price, 12.5);
    EXPECT_DOUBLE_EQ(p.mass, 3.25);
    EXPECT_EQ(s.pieces[0].rotated, 0);
    EXPECT_EQ(utf8(s.pieces[0].edge_band.top_name), "");
}

struct turning_case {
    const char* name;
    bool subtract_bands;
    bool add_grinding;
    double placed_length;
    bool rotated;
};
void PrintTo(const turning_case& c, std::ostream* os) { *os << c.name; }

class turned_piece : public sheet_test, public ::testing::WithParamInterface<turning_case> {};

// A part 500 long with bands 1 thick on its left and right ends and
// grinding 2 on the left: its length as placed depends on the job.
TEST_P(turned_piece, is_judged_by_its_parts_length_as_placed)
{
    const turning_case& c = GetParam();
    t_edge_band_fractional band(u"ABS");
    band.thickness = fd(1);
    catalogue.add_band(band);
    parameters.subtract_band_thickness_from_part_size = c.subtract_bands;
    parameters.add_grinding_thickness_to_part_size = c.add_grinding;
    const int id = add_part(500, 300);
    grid.set_text(columns.parts.edge_band_left.position, row_of(id), "ABS");
    grid.set_text(columns.parts.edge_band_right.position, row_of(id), "ABS");
    grid.set_text(columns.parts.grinding_left.position, row_of(id), "2");

    t_solution_fractional_2d s = board(1000, 1000);
    // The piece is placed c.placed_length long and 100 wide; only its length is compared with what
    // the part gives.
    s.pieces = {piece_at(0, 0, c.placed_length, 100, id)};
    s.wastes = {waste_at(c.placed_length + 4, 0, 1000, 1000), waste_at(0, 104, c.placed_length, 1000)};
    s.cuts = {cut_at(c.placed_length, 0, c.placed_length, 1000, 4), cut_at(0, 100, c.placed_length, 100, 4)};
    load(s);
    write_back(s);
    EXPECT_EQ(s.pieces[0].rotated, c.rotated ? 1 : 0);
    EXPECT_EQ(utf8(s.pieces[0].edge_band.top_name), c.rotated ? "ABS" : "");
}

// The expected length depends on the job: plain 500, bands taken off 500 - 1 - 1 = 498, grinding
// added 500 + 2 = 502, both 500 - 2 + 2 = 500. When the placed length differs (500 where 498 is
// expected, or the part's width 300), the piece counts as turned and the right band moves to the
// top.
INSTANTIATE_TEST_SUITE_P(
    cases, turned_piece,
    ::testing::Values(turning_case{"plain", false, false, 500, false},
                      turning_case{"bands_taken_off", true, false, 498, false},
                      turning_case{"grinding_added", false, true, 502, false},
                      turning_case{"both", true, true, 500, false},
                      turning_case{"bands_off_but_full_length", true, false, 500, true},
                      turning_case{"other_length", false, false, 300, true}),
    [](const ::testing::TestParamInfo<turning_case>& info) { return std::string(info.param.name); });

TEST_F(sheet_write_back, the_grain_box_decides_between_grain_and_rotation)
{
    add_part(400, 500);
    const int second = add_part(300, 200);
    // Grain 2 is set as the cell's custom data, and rotation is allowed by the check box.
    grid.set_custom_data(columns.parts.grain.position, row_of(second), 2);
    grid.set_checked(columns.parts.allow_rotation.position, row_of(second), true);
    t_solution_fractional_2d s = two_piece_sheet();
    load(s);

    // With the grain column, grain comes from the row and allow_rotation is written as 255.
    // Without it, grain is 255 and allow_rotation comes from the check box.
    write_back(s, 1.0, true);
    EXPECT_EQ(s.pieces[1].grain, 2);
    EXPECT_EQ(s.pieces[1].allow_rotation, 255);
    // Part 0's row has no grain set, which gives 0.
    EXPECT_EQ(s.pieces[0].grain, 0);

    write_back(s, 1.0, false);
    EXPECT_EQ(s.pieces[1].grain, 255);
    EXPECT_EQ(s.pieces[1].allow_rotation, 1);
}

TEST_F(sheet_write_back, a_piece_whose_part_has_no_row_keeps_what_it_had)
{
    add_part(400, 500, "door");  // part 1 has no row
    t_solution_fractional_2d s = two_piece_sheet();
    s.pieces[1].label = my_w_string(u"kept");
    // Id 7 matches no row, so the write-back leaves its id and label as they were.
    s.pieces[1].id = 7;
    load(s);
    write_back(s);
    ASSERT_EQ(s.num_pieces(), 2);
    EXPECT_EQ(s.pieces[1].id, 7);
    EXPECT_EQ(utf8(s.pieces[1].label), "kept");
    EXPECT_EQ(utf8(s.pieces[0].label), "door");
}

TEST_F(sheet_write_back, edge_bands_as_placed_come_from_the_catalogue)
{
    t_edge_band_fractional band(u"PVC");
    band.thickness = fd(2);
    catalogue.add_band(band);
    const int id = add_part(500, 300);
    grid.set_text(columns.parts.edge_band_top.position, row_of(id), "PVC");
    grid.set_text(columns.parts.edge_band_right.position, row_of(id), "unknown");
    // A name not in the catalogue keeps its text but gets thickness 0.
    const t_edge_bands_4_edges_type plain = part_edge_bands_as_placed(source(), id, false);
    EXPECT_DOUBLE_EQ(d(plain.top_thick), 2);
    EXPECT_DOUBLE_EQ(d(plain.right_thick), 0);
    // Turned, the right band moves to the top and the top band to the left, together with its
    // thickness.
    const t_edge_bands_4_edges_type turned = part_edge_bands_as_placed(source(), id, true);
    EXPECT_EQ(utf8(turned.top_name), "unknown");
    EXPECT_EQ(utf8(turned.left_name), "PVC");
    EXPECT_DOUBLE_EQ(d(turned.left_thick), 2);
    // Id 5 has no row, so every name is empty.
    EXPECT_EQ(utf8(part_edge_bands_as_placed(source(), 5, false).top_name), "");
}

}  // namespace
