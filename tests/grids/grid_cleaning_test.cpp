/*
 * Checks the cleaning of parts and stock grid rows: malformed cells are normalised, invalid rows
 * are deleted, and the return code gives the reason. A table of single-row cases runs through one
 * parameterised test, which also checks that cleaning raises no cell-change events. Two more tests
 * cover several rows at once, renumbering, cleaning ranges, the rule that one data row always
 * stays, and the stock grid.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "../case_names.h"
#include "grid_fixtures.h"

namespace {

// One data row of a parts grid before cleaning, and what cleaning leaves.
struct cleaning_case {
    // Names the case in test output, both through PrintTo and through described_case_name.
    const char* what;
    const char* length;
    const char* width;
    const char* quantity;
    const char* grinding;
    int result;       // of clean_parts_grid_rows
    bool kept;        // the row is still there
    // Expected quantity and top-grinding texts of the row when it is kept; they are not checked
    // when the row is deleted.
    const char* quantity_after;
    const char* grinding_after;
};

// Prints only the case name, so a failing parameter shows up as that name and not as a dump of the
// struct's bytes.
void PrintTo(const cleaning_case& c, std::ostream* os)
{
    *os << c.what;
}

// Joins the grids_test fixture with the parameter interface, so each case gets the fixture and one
// cleaning_case.
class PartsCleaning : public grids_test, public ::testing::WithParamInterface<cleaning_case> {};

}  // namespace

// Row 2 is valid but has no quantity, and row 3 holds the case. Cleaning rows 2 to 3 must return
// the case's code and set row 2's quantity to 1. On a kept row it must also trim the material and
// leave grain data 3, all without firing OnCellChanged.
TEST_P(PartsCleaning, NormalisesThenDeletes)
{
    const cleaning_case& k = GetParam();
    TProfGrid grid;
    set_up_parts_grid(grid);
    const t_parts_columns& c = columns().parts;
    grid.setRowCount(4);  // a valid row before the case's row
    grid.set_text(c.length.position, 2, "100");
    grid.set_text(c.length.position, 3, k.length);
    grid.set_text(c.width.position, 3, k.width);
    grid.set_text(c.quantity.position, 3, k.quantity);
    grid.set_text(c.grinding_top.position, 3, k.grinding);
    grid.set_text(c.material.position, 3, "  Oak \t");
    int changes = 0;
    // Counts change events, so the test can show that cleaning edits the cells without raising
    // them.
    grid.OnCellChanged = [&](TProfGrid&, int, int) { ++changes; };

    // The table's codes are 0 when nothing is deleted, 1 for an empty length or a negative or
    // unreadable width, and 6 for a zero or negative quantity. An empty width is read as zero and
    // the row is kept.
    EXPECT_EQ(clean_parts_grid_rows(2, 3, grid, c), k.result);
    EXPECT_EQ(changes, 0);
    ASSERT_EQ(grid.RowCount(), k.kept ? 4 : 3);
    EXPECT_EQ(grid.text(c.quantity.position, 2), "1");  // the valid row's empty quantity
    if (k.kept) {
        EXPECT_EQ(grid.text(c.quantity.position, 3), k.quantity_after);
        EXPECT_EQ(grid.text(c.grinding_top.position, 3), k.grinding_after);
        EXPECT_EQ(grid.text(c.material.position, 3), "Oak");
        EXPECT_EQ(grid.custom_data(c.grain.position, 3).toInt(), 3);
    }
}

// Quantities that are not whole numbers, or not numbers at all, become 1. Unreadable grinding
// becomes empty, while "1 1/2" is kept as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartsCleaning,
    ::testing::Values(
        cleaning_case{"valid_row", "600", "400", "2", "1 1/2", 0, true, "2", "1 1/2"},
        cleaning_case{"empty_width_counts_as_zero", "600", "", "2", "", 0, true, "2", ""},
        cleaning_case{"quantity_not_whole_becomes_one", "600", "400", "2.5", "", 0, true, "1", ""},
        cleaning_case{"quantity_text_becomes_one", "600", "400", "two", "", 0, true, "1", ""},
        cleaning_case{"bad_grinding_is_reset", "600", "400", "3", "x", 0, true, "3", ""},
        cleaning_case{"empty_length_deleted_for_sizes", "", "400", "2", "", 1, false, "", ""},
        cleaning_case{"negative_width_deleted_for_sizes", "600", "-1", "2", "", 1, false, "", ""},
        cleaning_case{"unreadable_width_deleted_for_sizes", "600", "abc", "2", "", 1, false, "", ""},
        cleaning_case{"zero_quantity_deleted_for_quantity", "600", "400", "0", "", 6, false, "", ""},
        cleaning_case{"negative_quantity_deleted_for_quantity", "600", "400", "-3", "", 6, false, "", ""}),
    described_case_name<cleaning_case>);

using GridCleaning = grids_test;

// Rows 2 to 5 hold lengths 0, 100, 200 and 300 with quantities 1, 0, 1 and 1 and index values 40
// to 43. Row 2 fails on its size and row 3 on its quantity, yet the code is 1, so a size fault
// outranks a quantity fault. The two rows that stay are renumbered 1 and 2.
TEST_F(GridCleaning, SizesOutrankQuantityRowsAreRenumberedAndOneRowStays)
{
    TProfGrid grid;
    set_up_parts_grid(grid);
    const t_parts_columns& c = columns().parts;
    grid.setRowCount(6);
    const char* lengths[] = {"0", "100", "200", "300"};
    const char* quantities[] = {"1", "0", "1", "1"};
    for (int i = 0; i < 4; ++i) {
        grid.set_text(c.length.position, 2 + i, lengths[i]);
        grid.set_text(c.quantity.position, 2 + i, quantities[i]);
        grid.set_value(0, 2 + i, 40 + i);
    }
    EXPECT_EQ(clean_parts_grid_rows(2, 5, grid, c), 1);
    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.text(c.length.position, 2), "200");
    EXPECT_EQ(grid.text(0, 2), "1");
    EXPECT_EQ(grid.text(0, 3), "2");

    // Rows outside the range are left alone.
    grid.set_text(c.length.position, 2, "-5");
    // Row 2 now holds -5, but only row 3 is cleaned, so nothing is deleted and the code is 0.
    EXPECT_EQ(clean_parts_grid_rows(3, 3, grid, c), 0);
    EXPECT_EQ(grid.RowCount(), 4);

    // A range beyond both ends of the grid is accepted; the -5 row is deleted with code 1 and the
    // 300 row moves up to row 2.
    EXPECT_EQ(clean_parts_grid_rows(0, 99, grid, c), 1);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.text(c.length.position, 2), "300");
    grid.set_text(c.length.position, 2, "");
    // The only data row left is invalid, so it is kept but emptied; the grid keeps one data row
    // and counts as empty.
    EXPECT_EQ(clean_parts_grid_rows(2, 2, grid, c), 1);
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_TRUE(parts_grid_is_empty(grid, c));
}

// The unreadable top trim is cleared and the valid left trim stays. Priority 2.7 becomes 2 and "x"
// becomes 0, the label is trimmed, and the row with quantity 0 is deleted with code 6. Row 3 has a
// length but no width and is kept. reset_stock_grid then leaves one empty data row.
TEST_F(GridCleaning, StockTrimsResetPriorityMadeWholeAndEmptiness)
{
    TProfGrid grid;
    set_up_stock_grid(grid);
    const t_stock_columns& c = columns().stock;
    EXPECT_TRUE(stock_grid_is_empty(grid, c));
    grid.setRowCount(5);
    grid.set_text(c.length.position, 2, "2800");
    grid.set_text(c.width.position, 2, "2070");
    grid.set_text(c.trim_top.position, 2, "ten");
    grid.set_text(c.trim_left.position, 2, "10");
    grid.set_text(c.priority.position, 2, "2.7");
    grid.set_text(c.label.position, 2, " offcut ");
    grid.set_text(c.length.position, 3, "6000");
    grid.set_text(c.priority.position, 3, "x");
    grid.set_text(c.length.position, 4, "100");
    grid.set_text(c.quantity.position, 4, "0");
    EXPECT_FALSE(stock_grid_is_empty(grid, c));

    // The stock variant takes the grid and columns first and then the first and last rows, the
    // other way round from clean_parts_grid_rows.
    EXPECT_EQ(clean_stock_grid_rows(grid, c, 2, 4), 6);
    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.text(c.trim_top.position, 2), "");
    EXPECT_EQ(grid.text(c.trim_left.position, 2), "10");
    EXPECT_EQ(grid.text(c.priority.position, 2), "2");
    EXPECT_EQ(grid.text(c.priority.position, 3), "0");
    EXPECT_EQ(grid.text(c.label.position, 2), "offcut");

    reset_stock_grid(grid);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_TRUE(stock_grid_is_empty(grid, c));
}
