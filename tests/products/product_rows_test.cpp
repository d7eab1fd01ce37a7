/*
 * Tests how `fill_products_grid`, `t_product_rows` and `read_products_grid` work together. Filling
 * gives each data row its own copy of a catalogue product, and that copy follows its row through
 * sorts and deletions until it is freed. Reading rebuilds the catalogue in row order from the cell
 * texts and drops rows whose name is blank. A row without a copy, such as one added by a paste,
 * reads back with no parts.
 */
#include <gtest/gtest.h>

#include "core/job/product_catalogues.h"
#include "products/product_rows.h"
#include "products_fixture.h"

namespace {

// Every product built here carries one empty part. A read-back part count of 1 or 2 therefore
// shows a copy was used, while 0 shows a row that had none.
t_product_simple named(const char* name, const char* label = "")
{
    t_product_simple p;
    p.name = my_w_string(name);
    p.label = my_w_string(label);
    p.parts.items.emplace_back();
    return p;
}

class product_rows_test : public products_fixture {
protected:
    void fill(const t_products_simple_array& catalogue)
    {
        // For each filled row the callback writes "..." into column 3 of that row.
        fill_products_grid<t_product_simple>(grid, rows, catalogue,
                                             [this](int row, const QString&) { grid.set_text(3, row, "..."); });
    }

    TProfGrid grid{4, 1, 1, 1};
    t_product_rows<t_product_simple> rows;
};

TEST_F(product_rows_test, an_empty_catalogue_leaves_no_data_row_and_reads_back_empty)
{
    // Extra rows are made first so the test shows that filling an empty catalogue cuts the grid
    // back to its fixed rows.
    grid.setRowCount(4);
    t_products_simple_array catalogue;
    fill(catalogue);
    EXPECT_EQ(grid.RowCount(), grid.FixedRows());
    // The stale item shows that reading replaces the catalogue's contents rather than adding to
    // them.
    catalogue.items.push_back(named("stale"));
    read_products_grid(grid, rows, catalogue);
    EXPECT_EQ(catalogue.count(), 0);
}

TEST_F(product_rows_test, each_row_owns_its_own_copy_until_freed)
{
    t_products_simple_array catalogue;
    catalogue.items = {named("Cabinet", "C"), named("Shelf", "S")};
    fill(catalogue);
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(column_texts(grid, 0), (QStringList{"1", "2"}));
    t_product_simple* cabinet = rows.product_of(grid, 1);
    ASSERT_NE(cabinet, nullptr);
    EXPECT_NE(cabinet, &catalogue[0]);
    // The copy gains a second part, so the read-back count of 2 for Cabinet proves the copy, not
    // the catalogue element, is what gets read.
    cabinet->parts.items.emplace_back();

    // A sort moves the rows with their copies.
    grid.sort_by_column(1, false);
    // Column 1 holds the name, and with false Shelf sorts above Cabinet. The Cabinet copy
    // therefore moves with its row to row 2.
    EXPECT_EQ(rows.product_of(grid, 2), cabinet);

    // Reading follows row order after the sort, so Shelf becomes the first item.
    read_products_grid(grid, rows, catalogue);
    ASSERT_EQ(catalogue.count(), 2);
    EXPECT_TRUE(catalogue[0].name.equals_utf8("Shelf"));
    EXPECT_EQ(catalogue[1].parts.count(), 2);
    EXPECT_TRUE(catalogue[1].label.equals_utf8("C"));

    rows.free_all(grid);
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(rows.product_of(grid, 1), nullptr);
    EXPECT_EQ(grid.RowCount(), 3) << "the rows stay";
    EXPECT_EQ(grid.RowData(1).toInt(), 0);
}

TEST_F(product_rows_test, rows_are_read_by_their_cells_and_rows_without_a_name_are_left_out)
{
    t_products_simple_array catalogue;
    catalogue.items = {named("Cabinet", "C"), named("Shelf", "S")};
    fill(catalogue);
    grid.set_text(1, 1, "  Cupboard  ");
    grid.set_text(2, 1, " new ");
    // A name of only spaces leaves the Shelf row out of the result.
    grid.set_text(1, 2, "   ");
    // The new row gets no copy, so it reads back with 0 parts.
    const int pasted = grid.append_row();  // a row a paste made: no copy
    grid.set_text(1, pasted, "Pasted");
    grid.set_text(2, pasted, "P");

    read_products_grid(grid, rows, catalogue);
    ASSERT_EQ(catalogue.count(), 2);
    EXPECT_TRUE(catalogue[0].name.equals_utf8("Cupboard"));
    EXPECT_TRUE(catalogue[0].label.equals_utf8("new"));
    EXPECT_EQ(catalogue[0].parts.count(), 1);
    EXPECT_TRUE(catalogue[1].name.equals_utf8("Pasted"));
    EXPECT_EQ(catalogue[1].parts.count(), 0);
}

TEST_F(product_rows_test, a_freed_or_deleted_row_never_reaches_a_copy)
{
    t_products_simple_array catalogue;
    catalogue.items = {named("A"), named("B")};
    fill(catalogue);
    // Only row 1's copy is released, taking the count from 2 to 1.
    rows.free_row(grid, 1);
    EXPECT_EQ(rows.product_of(grid, 1), nullptr);
    EXPECT_EQ(rows.count(), 1);
    // Deleting the freed row moves B's row up to row 1, and its copy comes with it.
    grid.delete_row(1);
    ASSERT_NE(rows.product_of(grid, 1), nullptr);
    EXPECT_TRUE(rows.product_of(grid, 1)->name.equals_utf8("B"));
    EXPECT_EQ(rows.product_of(grid, 0), nullptr) << "a header row holds none";
}

}  // namespace
