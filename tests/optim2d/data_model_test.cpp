/*
 * Tests the 2D integer data model: whether a part fits a free rectangle of a sheet under kerf,
 * minimal break and edge trims, how parts are copied transposed, and when two stock records count
 * as the same sheet. It also covers how solution and working sheets grow, copy, reset and swap
 * their arrays. The fit rule is a parameterised suite: each `fit_case` row names itself through
 * `described_case_name`, so a failing row shows its description. The other tests each build their
 * objects by hand and check one method.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "../case_names.h"
#include "layer_harness.h"
#include "optim2d/optim2d.h"

namespace {

t_part_2d_int make_part(int length, int width)
{
    return make_part_2d(length, width, 255, 0);
}

// One row of the fit table. `what` is both the test name and the failure message.
struct fit_case {
    const char* what;
    int part_length;
    int part_width;
    // Rows use 0 for the part as given and 1 for the part turned.
    int orientation;
    t_waste_2d_int rect;
    t_trim_2d_int trims;
    int kerf;
    int break_length;
    int break_width;
    // The result `part_fits_in_waste` should return for this row.
    bool fits;
};

// Test names show the case's description, not its bytes.
void PrintTo(const fit_case& c, std::ostream* os)
{
    *os << c.what;
}

class fit_test : public ::testing::TestWithParam<fit_case> {};

TEST_P(fit_test, decides_as_expected)
{
    const fit_case& c = GetParam();
    t_parameters_2d_int parameters;
    parameters.kerf = c.kerf;
    parameters.minimal_break_length = c.break_length;
    parameters.minimal_break_width = c.break_width;
    const t_stock_2d_int sheet = make_sheet_2d(1000, 500, c.trims);
    // Every row uses a 1000 x 500 sheet. Worked from the rows: a 200-long rectangle with kerf 4
    // and break 30 takes 197, which leaves 3, below one kerf. It takes 166, which leaves 34 = 30 +
    // 4. It refuses 167, which leaves 33, and 195, which leaves 5: more than a kerf but under
    // break plus kerf.
    EXPECT_EQ(part_fits_in_waste(make_part(c.part_length, c.part_width), c.rect, c.orientation, sheet, parameters),
              c.fits)
        << c.what;
}

// The sheet is 1000 x 500; the free rectangle 100..300 x 100..200 touches no edge.
const fit_case fit_cases[] = {
    {"exactly as long as an inner rectangle", 200, 50, 0, make_waste_rectangle(100, 100, 300, 200), {}, 4, 30, 0, true},
    {"shorter by less than one kerf", 197, 50, 0, make_waste_rectangle(100, 100, 300, 200), {}, 4, 30, 0, true},
    {"leftover longer than a kerf but below the break", 190, 50, 0, make_waste_rectangle(100, 100, 300, 200), {}, 4, 30, 0,
     false},
    {"leftover of break plus kerf", 166, 50, 0, make_waste_rectangle(100, 100, 300, 200), {}, 4, 30, 0, true},
    {"leftover one below break plus kerf", 167, 50, 0, make_waste_rectangle(100, 100, 300, 200), {}, 4, 30, 0, false},
    {"leftover one more than a kerf", 195, 50, 0, make_waste_rectangle(100, 100, 300, 200), {}, 4, 30, 0, false},
    {"break applies across the width too", 100, 80, 0, make_waste_rectangle(100, 100, 300, 200), {}, 4, 0, 30, false},
    {"width leftover of break plus kerf", 100, 66, 0, make_waste_rectangle(100, 100, 300, 200), {}, 4, 0, 30, true},
    {"width leftover one below break plus kerf", 100, 67, 0, make_waste_rectangle(100, 100, 300, 200), {}, 4, 0, 30,
     false},
    {"longer than the rectangle", 201, 50, 0, make_waste_rectangle(100, 100, 300, 200), {}, 0, 0, 0, false},
    {"turned fits where unturned does not", 50, 200, 1, make_waste_rectangle(100, 100, 300, 200), {}, 0, 0, 0, true},
    {"unturned does not fit", 50, 200, 0, make_waste_rectangle(100, 100, 300, 200), {}, 0, 0, 0, false},
    // At the left edge a left trim below the kerf costs the kerf, not the trim.
    {"left trim smaller than kerf loses the kerf", 197, 50, 0, make_waste_rectangle(0, 100, 200, 200), {0, 2, 0, 0}, 4, 0, 0,
     false},
    {"left trim smaller than kerf, piece leaves the kerf", 196, 50, 0, make_waste_rectangle(0, 100, 200, 200), {0, 2, 0, 0}, 4,
     0, 0, true},
    // An edge without a trim needs no cut: a part reaching it keeps every unit.
    {"no left trim costs no kerf", 1000, 50, 0, make_waste_rectangle(0, 100, 1000, 200), {}, 4, 30, 0, true},
    {"no top trim costs no kerf", 50, 500, 0, make_waste_rectangle(100, 0, 300, 500), {}, 4, 0, 30, true},
    {"a part as large as the sheet", 1000, 500, 0, make_waste_rectangle(0, 0, 1000, 500), {}, 4, 30, 30, true},
    {"left trim larger than kerf counts whole", 191, 50, 0, make_waste_rectangle(0, 100, 200, 200), {0, 10, 0, 0}, 4, 0, 0,
     false},
    {"right trim at the sheet edge", 990, 50, 0, make_waste_rectangle(0, 100, 1000, 200), {0, 0, 0, 10}, 0, 0, 0, true},
    {"right trim exceeded", 991, 50, 0, make_waste_rectangle(0, 100, 1000, 200), {0, 0, 0, 10}, 0, 0, 0, false},
    {"top and bottom trims", 50, 480, 0, make_waste_rectangle(100, 0, 300, 500), {10, 0, 10, 0}, 0, 0, 0, true},
    {"top and bottom trims exceeded", 50, 481, 0, make_waste_rectangle(100, 0, 300, 500), {10, 0, 10, 0}, 0, 0, 0, false},
    {"zero length never fits", 0, 50, 0, make_waste_rectangle(100, 100, 300, 200), {}, 0, 0, 0, false},
    {"negative width never fits", 50, -5, 0, make_waste_rectangle(100, 100, 300, 200), {}, 0, 0, 0, false},
};

// The generated names replace non-alphanumerics with underscores, so two descriptions differing
// only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(cases, fit_test, ::testing::ValuesIn(fit_cases), described_case_name<fit_case>);

// A sheet of width 0 holds nothing, even though the 100 x 50 rectangle given would hold a 10 x 10
// part.
TEST(fit, sheet_without_area_holds_nothing)
{
    t_parameters_2d_int parameters;
    const t_stock_2d_int sheet = make_sheet_2d(100, 0);
    EXPECT_FALSE(part_fits_in_waste(make_part(10, 10), make_waste_rectangle(0, 0, 100, 50), 0, sheet, parameters));
}

// A break of 2147483647 plus a kerf of 10 is beyond the int range. The expected false shows the
// sum is not left to wrap.
TEST(fit, extreme_sizes_do_not_wrap)
{
    t_parameters_2d_int parameters;
    parameters.kerf = 10;
    parameters.minimal_break_length = 2147483647;
    const t_stock_2d_int sheet = make_sheet_2d(1000, 500);
    // With 32-bit sums the break plus kerf would wrap negative and let the part in.
    EXPECT_FALSE(part_fits_in_waste(make_part(100, 50), make_waste_rectangle(100, 100, 300, 200), 0, sheet, parameters));
}

// The target is sized to 4 before the copy. Grain 1 and 2 swap, while 0 and 255 stay. Length and
// width swap, and id and rotation carry over unchanged.
TEST(parts_array, copy_transposed_turns_sizes_and_grain)
{
    t_parts_array_2d_int parts(4);
    const uint8_t grains[] = {0, 1, 2, 255};
    for (int i = 0; i < 4; ++i) {
        parts[i] = make_part(10 + i, 20 + i);
        parts[i].grain = grains[i];
        parts[i].id = 7u + static_cast<uint32_t>(i);
        parts[i].rotation = 1;
    }
    t_parts_array_2d_int turned(4);
    parts.copy_transposed(turned);
    const uint8_t expected_grains[] = {0, 2, 1, 255};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(turned[i].length, 20 + i);
        EXPECT_EQ(turned[i].width, 10 + i);
        EXPECT_EQ(turned[i].grain, expected_grains[i]);
        EXPECT_EQ(turned[i].id, parts[i].id);
        EXPECT_EQ(turned[i].rotation, 1);
    }
}

// `id` and `index` are ignored, and a price difference of 1e-7 still counts as the same sheet, but
// one of 1e-5 does not. One trim or the grain differing makes the sheets different.
TEST(stock, same_sheet_ignores_identity_and_tiny_price_differences)
{
    t_stock_2d_int a = make_sheet_2d(2000, 1000, {10, 10, 10, 10});
    a.price = 12.5;
    a.id = 1;
    a.index = 0;
    t_stock_2d_int b = a;
    b.id = 2;
    b.index = 5;
    b.price = 12.5 + 1e-7;
    EXPECT_TRUE(a.is_same_sheet(b));

    t_stock_2d_int pricier = a;
    pricier.price = 12.5 + 1e-5;
    EXPECT_FALSE(a.is_same_sheet(pricier));

    t_stock_2d_int other_trim = a;
    other_trim.trims.right = 11;
    EXPECT_FALSE(a.is_same_sheet(other_trim));

    t_stock_2d_int other_grain = a;
    other_grain.grain = 1;
    EXPECT_FALSE(a.is_same_sheet(other_grain));
}

// `grow_wastes` appends one default record, with parent -1, and leaves `waste_count` and the
// records before it as they were.
TEST(solution_sheet, grow_wastes_appends_a_constructed_record)
{
    t_solution_single_sheet_2d_int sheet;
    sheet.wastes.resize(3);
    for (auto& w : sheet.wastes)
        w.parent = 4;
    sheet.waste_count = 3;
    sheet.grow_wastes();
    EXPECT_EQ(sheet.waste_count, 3);
    ASSERT_EQ(sheet.wastes.size(), 4u);
    EXPECT_EQ(sheet.wastes[3].parent, -1);
    EXPECT_EQ(sheet.wastes[0].parent, 4);

    // Spare records beyond the count never pass for the new one.
    sheet.cuts.resize(6);
    for (auto& c : sheet.cuts)
        c.thickness = 9;
    sheet.cut_count = 2;
    // The cuts hold 6 records with a count of 2. Afterwards only 3 remain: the 2 counted ones keep
    // thickness 9, and the appended third has thickness 0.
    sheet.grow_cuts();
    EXPECT_EQ(sheet.cut_count, 2);
    ASSERT_EQ(sheet.cuts.size(), 3u);
    EXPECT_EQ(sheet.cuts[2].thickness, 0);
    EXPECT_EQ(sheet.cuts[1].thickness, 9);
}

// `copy_from` copies only as many records as the counts say, so 5 pieces with a count of 2 become
// 2. The copy keeps its values after the source changes, and copying a sheet onto itself leaves
// its sizes alone.
TEST(solution_sheet, copy_is_deep_and_sized_to_counts)
{
    t_solution_single_sheet_2d_int source;
    source.length = 100;
    source.width = 50;
    source.pieces.resize(5);
    source.piece_count = 2;
    source.pieces[1].x2 = 33;
    source.cuts.resize(4);
    source.cut_count = 1;
    source.relative_cuts.resize(1);
    source.relative_cut_count = 1;
    source.relative_cuts[0].thickness = 3;
    source.stock_index = 6;
    source.waste_area = 12.0;

    t_solution_single_sheet_2d_int copy;
    copy.copy_from(source);
    EXPECT_EQ(copy.pieces.size(), 2u);
    EXPECT_EQ(copy.pieces[1].x2, 33);
    EXPECT_EQ(copy.cuts.size(), 1u);
    EXPECT_EQ(copy.relative_cuts[0].thickness, 3);
    EXPECT_EQ(copy.stock_index, 6);
    EXPECT_EQ(copy.waste_area, 12.0);
    source.pieces[1].x2 = 1;
    EXPECT_EQ(copy.pieces[1].x2, 33);

    copy.copy_from(copy);
    EXPECT_EQ(copy.pieces.size(), 2u);

    // `destroy` clears the counts, sets `stock_index` back to -1 and empties the arrays.
    copy.destroy();
    EXPECT_EQ(copy.piece_count, 0);
    EXPECT_EQ(copy.stock_index, -1);
    EXPECT_TRUE(copy.relative_cuts.empty());
}

// `allocate` sizes the arrays from `part_count`: for 3 parts this test expects 3 pieces, 20 cuts
// and 28 wastes. `reset` sets each part layer back to -1 and clears the counts and the used
// length.
TEST(working_layout, allocate_reset_and_copy)
{
    t_augumented_sheet_2d_int layout;
    layout.part_count = 3;
    layout.allocate();
    EXPECT_EQ(layout.pieces.size(), 3u);
    EXPECT_EQ(layout.cuts.size(), 20u);
    EXPECT_EQ(layout.wastes.size(), 28u);
    layout.part_layers[1] = 0;
    layout.piece_count = 1;
    layout.used_length = 9;
    layout.reset();
    EXPECT_EQ(layout.part_layers[1], -1);
    EXPECT_EQ(layout.piece_count, 0);
    EXPECT_EQ(layout.used_length, 0);

    layout.piece_count = 1;
    layout.pieces[0].x2 = 40;
    layout.part_layers[2] = 0;
    layout.placed_area = 7.0;
    // The target is allocated for the same part count before `copy_from`, which copies the pieces,
    // the part layers, the area and the count.
    t_augumented_sheet_2d_int target;
    target.part_count = 3;
    target.allocate();
    target.copy_from(layout);
    EXPECT_EQ(target.pieces[0].x2, 40);
    EXPECT_EQ(target.part_layers[2], 0);
    EXPECT_EQ(target.placed_area, 7.0);
    EXPECT_EQ(target.piece_count, 1);
}

// `swap_arrays` exchanges the three vectors with the caller's, so the caller's `pieces` ends up
// with the sheet's old 2 records. `piece_count` stays 2, though the sheet now holds 7 pieces.
TEST(basic_sheet, swap_arrays_exchanges_storage_not_counts)
{
    t_basic_sheet_2d_int sheet;
    sheet.pieces.resize(2);
    sheet.piece_count = 2;
    std::vector<t_waste_2d_int> wastes(5);
    std::vector<t_cutline_2d_int> cuts(1);
    std::vector<t_piece_2d_int> pieces(7);
    sheet.swap_arrays(wastes, cuts, pieces);
    EXPECT_EQ(sheet.wastes.size(), 5u);
    EXPECT_EQ(sheet.cuts.size(), 1u);
    EXPECT_EQ(sheet.pieces.size(), 7u);
    EXPECT_EQ(pieces.size(), 2u);
    EXPECT_EQ(sheet.piece_count, 2);
}

}  // namespace
