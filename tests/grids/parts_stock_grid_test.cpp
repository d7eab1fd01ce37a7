/*
 * Checks that the parts, stock and one-dimensional results grids get the expected columns, merged
 * headers and visibility, and that part and stock lists keep their values on a trip into a
 * TProfGrid and back. Each test sets a grid up with a set_up helper and finds columns through the
 * positions held in columns(). It then fills the grid with an *_array_to_grid call and reads it
 * back with the matching *_grid_to_array call. The parts and stock grids put two header rows above
 * the data, so the first item sits on row 2. Column 0 of the parts grid carries the row number and
 * the enabled check box.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "core/job/edge_bands_fractional_array.h"
#include "grid_fixtures.h"
#include "grids/fit_column_widths.h"
#include "grids/results_1d_grid_operations.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/text_conversion.h"

namespace {

// Builds a fractional_double from a whole part and an optional fraction; with the defaults it is a
// plain whole number, and number(12, 3, 4) is twelve and three quarters, which the grid shows as
// "12 3/4".
fractional_double number(double whole, std::int64_t numerator = 0, std::int64_t denominator = 1)
{
    fractional_double value;
    value.whole = whole;
    value.numerator = numerator;
    value.denominator = denominator;
    return value;
}

// Three parts that each hit different cases: a door with every text field, two edge bands, a
// grinding fraction, grain 2 and rotation -1; a disabled shelf with a fractional length and its
// quantity left at the default; and a bar with only a length and a quantity.
t_parts_fractional_or_true_shape_array three_parts()
{
    t_parts_fractional_or_true_shape_array parts;
    t_part_fractional_or_true_shape door;
    door.length = number(600);
    door.width = number(400.5);
    door.quantity = 2;
    door.material = my_w_string(u"Oak");
    door.label = my_w_string(u"door");
    door.customer = my_w_string(u"Smith");
    // ABS comes back as the top band: in the round trip the catalogue's thickness of 2 for ABS
    // lands in top_thick.
    door.edge_band = t_edge_bands_4_edges_type(u"ABS", u"", u"PVC", u"");
    door.grinding.top_thick = number(1, 1, 2);
    door.grain = 2;
    door.allow_rotation = -1;
    parts.items.push_back(door);

    t_part_fractional_or_true_shape shelf;
    shelf.length = number(12, 3, 4);
    shelf.width = number(8);
    shelf.use_it = 0;
    shelf.allow_rotation = 0;
    parts.items.push_back(shelf);

    t_part_fractional_or_true_shape bar;
    bar.length = number(2500);
    bar.quantity = 7;
    parts.items.push_back(bar);
    return parts;
}

// Reads a cell through a column entry's position, so tests need not hard-code column indexes.
QString cell(const TProfGrid& grid, const column_entry& entry, int row)
{
    return grid.text(entry.position, row);
}

}  // namespace

using PartsGrid = grids_test;
using StockGrid = grids_test;
using Results1dGrid = grids_test;

TEST_F(PartsGrid, HeaderMergesSingleColumnsAndGroupsAndFollowsTheFlags)
{
    TProfGrid grid;
    t_parts_columns& c = columns().parts;
    c.customer.visible = 0;
    c.edge_band_left.visible = 1;
    set_up_parts_grid(grid);

    // The customer and left edge band flags change only visibility, not the number of columns.
    EXPECT_EQ(grid.ColCount(), 17);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.FixedCols(), 1);
    // A single column merges downward across both header rows, here column 1 from row 0 to row 1.
    EXPECT_EQ(grid.merged_range(c.length.position, 1), QRect(QPoint(1, 0), QPoint(1, 1)));
    // Grouped columns merge sideways on row 0 only: the four edge band columns span 8 to 11 and
    // the four grinding columns span 12 to 15.
    EXPECT_EQ(grid.merged_range(c.edge_band_right.position, 0), QRect(QPoint(8, 0), QPoint(11, 0)));
    EXPECT_EQ(grid.merged_range(c.grinding_top.position, 0), QRect(QPoint(12, 0), QPoint(15, 0)));
    // Inside a group, row 1 is left unmerged so each member keeps its own caption.
    EXPECT_TRUE(grid.merged_range(c.edge_band_top.position, 1).isNull());
    EXPECT_FALSE(grid.column_visible(c.customer.position));
    EXPECT_TRUE(grid.column_visible(c.edge_band_left.position));
    // Only the left band was switched on, so the top band stays hidden.
    EXPECT_FALSE(grid.column_visible(c.edge_band_top.position));
    EXPECT_TRUE(grid.column_visible(c.material.position));  // not one of the switched columns
    EXPECT_EQ(grid.column(c.length.position).format, TColumnFormat::number);
    EXPECT_EQ(grid.column(c.allow_rotation.position).format, TColumnFormat::check_box);

    // Setting the header up again with the first flag false hides column 0 and leaves no fixed
    // columns.
    setup_parts_grid_header(grid, false, true, true, true, true, c);
    EXPECT_FALSE(grid.column_visible(0));
    EXPECT_EQ(grid.FixedCols(), 0);
    // 17 columns less 8 grouped ones leave 9 single columns, plus 2 groups, gives 11 ranges;
    // keeping the first set's ranges as well would give 22.
    EXPECT_EQ(grid.merged_ranges().size(), 17u - 8u + 2u);  // set up again, not doubled
}

TEST_F(PartsGrid, PartsGoToTheGridAndBackWithGrain)
{
    TProfGrid grid;
    set_up_parts_grid(grid);
    const t_parts_columns& c = columns().parts;
    int changes = 0;
    grid.OnCellChanged = [&](TProfGrid&, int, int) { ++changes; };
    parts_array_to_grid(grid, three_parts(), c);
    // Filling the grid raises no change events, but the handler is put back afterwards.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(grid.OnCellChanged);

    // Two header rows plus three parts.
    ASSERT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.text(0, 2), "1");
    EXPECT_EQ(grid.text(0, 4), "3");
    EXPECT_FALSE(grid.checked(0, 3));
    EXPECT_EQ(cell(grid, c.width, 2), "400.5");
    EXPECT_EQ(cell(grid, c.length, 3), "12 3/4");
    EXPECT_EQ(cell(grid, c.grinding_top, 2), "1 1/2");
    // Grain is held as custom data, not as text; the shelf, whose grain was never set, stores 3
    // and reads back as 0.
    EXPECT_EQ(grid.custom_data(c.grain.position, 2).toInt(), 2);
    EXPECT_EQ(grid.custom_data(c.grain.position, 3).toInt(), 3);

    // Emptying the shelf's quantity cell makes it read back as 1.
    grid.set_text(c.quantity.position, 3, "");
    t_edge_bands_fractional_array catalogue;
    t_edge_band_fractional abs(u"ABS");
    abs.thickness = number(2);
    catalogue.add_band(abs);
    t_parts_fractional_or_true_shape_array back;
    // The target starts with 9 items but ends with 3, so reading replaces the list rather than
    // appending to it.
    back.items.resize(9);
    // With both flags on, grain is kept and every part's allow_rotation comes back as -1; the
    // catalogue gives the ABS band its thickness of 2.
    parts_grid_to_array(back, grid, c, true, true, &catalogue);

    ASSERT_EQ(back.count(), 3);
    const t_parts_fractional_or_true_shape_array original = three_parts();
    for (int i = 0; i < 3; ++i) {
        // Ids are given afresh from 0 in row order.
        EXPECT_EQ(back[i].id, i);
        EXPECT_EQ(back[i].length, original[i].length);
        EXPECT_EQ(back[i].width, original[i].width);
        EXPECT_EQ(back[i].allow_rotation, -1);
    }
    EXPECT_EQ(back[0].quantity, 2);
    EXPECT_EQ(back[1].quantity, 1);  // emptied: 1
    EXPECT_EQ(back[0].grain, 2);
    EXPECT_EQ(back[1].grain, 0);  // no direction
    EXPECT_EQ(back[1].use_it, 0);
    EXPECT_TRUE(back[0].edge_band.same_names(original[0].edge_band));
    EXPECT_EQ(back[0].edge_band.top_thick, number(2));
    EXPECT_EQ(back[0].grinding.top_thick, number(1, 1, 2));
    EXPECT_TRUE(back[0].customer.equals_utf8("Smith"));
}

TEST_F(PartsGrid, WithoutGrainTheRotationBoxDecidesAndZeroLengthsAreSkipped)
{
    TProfGrid grid;
    set_up_parts_grid(grid);
    const t_parts_columns& c = columns().parts;
    parts_array_to_grid(grid, three_parts(), c);
    // A zero length on the door's row makes the reader skip that part.
    grid.set_text(c.length.position, 2, "0");

    t_parts_fractional_or_true_shape_array back;
    // With both flags off, grain reads back as -1 and allow_rotation comes from the rotation check
    // box.
    parts_grid_to_array(back, grid, c, false, false);
    ASSERT_EQ(back.count(), 2);
    // The skipped door takes no id, so the shelf gets 0 and the bar 1.
    EXPECT_EQ(back[0].id, 0);
    EXPECT_EQ(back[0].length, number(12, 3, 4));
    EXPECT_EQ(back[0].allow_rotation, 0);
    EXPECT_EQ(back[0].grain, -1);
    EXPECT_EQ(back[1].allow_rotation, 1);
    EXPECT_EQ(back[1].id, 1);
}

TEST_F(PartsGrid, AnEmptyListLeavesOneBlankEnabledRow)
{
    TProfGrid grid;
    set_up_parts_grid(grid);
    parts_array_to_grid(grid, three_parts(), columns().parts);
    // Filling with an empty list removes the old rows but leaves one blank row, numbered 1,
    // checked and with row data 1.
    parts_array_to_grid(grid, t_parts_fractional_or_true_shape_array(), columns().parts);
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.text(0, 2), "1");
    EXPECT_TRUE(grid.checked(0, 2));
    EXPECT_EQ(grid.RowData(2).toInt(), 1);
    EXPECT_TRUE(parts_grid_is_empty(grid, columns().parts));
    EXPECT_EQ(grid.merged_range(1, 0), QRect(QPoint(1, 0), QPoint(1, 1)));  // the header stays
}

TEST_F(PartsGrid, EmptinessAndDeletingEmptyRows)
{
    TProfGrid grid;
    set_up_parts_grid(grid);
    const t_parts_columns& c = columns().parts;
    // Rows 2 to 5 carry only a check mark, a grain value or a label of spaces, and none of these
    // makes a row count as filled.
    grid.setRowCount(6);
    grid.set_checked(0, 3, true);
    grid.set_custom_data(c.grain.position, 4, 1);
    grid.set_text(c.label.position, 5, " ");
    EXPECT_TRUE(parts_grid_is_empty(grid, c));

    grid.set_text(c.label.position, 4, "keep");
    EXPECT_FALSE(parts_grid_is_empty(grid, c));
    int changes = 0;
    grid.OnCellChanged = [&](TProfGrid&, int, int) { ++changes; };
    // Only the row labelled "keep" survives; it moves up to row 2 and is renumbered 1, with no
    // change events raised.
    delete_empty_parts_rows(grid, c);
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.text(c.label.position, 2), "keep");
    EXPECT_EQ(grid.text(0, 2), "1");
    EXPECT_EQ(changes, 0);

    grid.set_text(c.label.position, 2, "");
    // When every row is empty, one blank row is still kept.
    delete_empty_parts_rows(grid, c);
    EXPECT_EQ(grid.RowCount(), 3);  // one blank row stays
    reset_parts_grid(grid);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_TRUE(grid.checked(0, 2));
}

TEST_F(PartsGrid, ColumnLayoutShowsByEntryAndKeepsAutomaticWidths)
{
    TProfGrid grid;
    set_up_parts_grid(grid);
    t_parts_columns c = columns().parts;
    // A width of 0 in an entry keeps the grid's present width, here 77, while a nonzero width such
    // as 123 is applied.
    c.label.width = 123;
    c.material.width = 0;
    c.customer.visible = 0;
    grid.set_column_width(c.material.position, 77);
    apply_parts_column_layout(grid, c);
    EXPECT_EQ(grid.column(c.label.position).width, 123);
    EXPECT_EQ(grid.column(c.material.position).width, 77);
    EXPECT_FALSE(grid.column_visible(c.customer.position));
    EXPECT_TRUE(grid.column_visible(0));
}

TEST_F(StockGrid, StockGoesToTheGridAndBack)
{
    TProfGrid grid;
    set_up_stock_grid(grid);
    const t_stock_columns& c = columns().stock;
    // 13 columns, with the four trim columns grouped under one header on row 0, from 8 to 11.
    EXPECT_EQ(grid.ColCount(), 13);
    EXPECT_EQ(grid.merged_range(c.trim_left.position, 0), QRect(QPoint(8, 0), QPoint(11, 0)));

    t_stock_fractional_or_true_shape_array stock;
    t_stock_fractional_or_true_shape sheet;
    sheet.length = number(2800);
    sheet.width = number(2070);
    sheet.quantity = 5;
    sheet.material = my_w_string(u"Oak");
    // A large price with a fraction checks that no precision is lost through the cell text.
    sheet.price = 1234567.25;
    sheet.trim.left_thick = number(10);
    sheet.priority = 3;
    sheet.grain = 1;
    stock.items.push_back(sheet);
    t_stock_fractional_or_true_shape bar;
    bar.length = number(6000);
    bar.use_it = 0;
    stock.items.push_back(bar);
    stock_array_to_grid(grid, stock, c);
    // Row 3 is the bar; an emptied price reads back as 0 and an emptied quantity as 1.
    grid.set_text(c.price.position, 3, "");
    grid.set_text(c.quantity.position, 3, "");

    t_stock_fractional_or_true_shape_array back;
    // With the flag on, grain is kept; with it off, grain reads back as -1.
    stock_grid_to_array(back, grid, true, c);
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back[0].id, 0);
    EXPECT_EQ(back[1].id, 1);
    EXPECT_EQ(back[0].price, 1234567.25);
    EXPECT_EQ(back[0].trim.left_thick, number(10));
    EXPECT_EQ(back[0].priority, 3);
    EXPECT_EQ(back[0].grain, 1);
    EXPECT_EQ(back[0].quantity, 5);
    EXPECT_EQ(back[1].quantity, 1);
    EXPECT_EQ(back[1].price, 0.0);
    EXPECT_EQ(back[1].use_it, 0);
    // The bar was given no width, and it comes back zero.
    EXPECT_TRUE(back[1].width.is_zero());

    stock_grid_to_array(back, grid, false, c);
    EXPECT_EQ(back[0].grain, -1);
}

TEST_F(Results1dGrid, ColumnsVisibilityAndHeaders)
{
    TProfGrid grid;
    const t_results_1d_columns& c = columns().results_1d;
    setup_results_1d_grid_columns(grid, c);
    EXPECT_EQ(grid.ColCount(), 9);
    // The five flags control, in order, material, label, waste, waste percent and price.
    set_results_1d_columns_visibility(grid, false, true, false, true, false, c);
    EXPECT_FALSE(grid.column_visible(c.material.position));
    EXPECT_TRUE(grid.column_visible(c.label.position));
    EXPECT_FALSE(grid.column_visible(c.waste.position));
    EXPECT_TRUE(grid.column_visible(c.waste_percent.position));
    EXPECT_FALSE(grid.column_visible(c.price.position));

    // Captions go on row 0, and column 0 gets an empty one.
    set_results_1d_grid_headers(grid);
    QStringList captions;
    for (int col = 0; col < grid.ColCount(); ++col)
        captions << grid.text(col, 0);
    EXPECT_EQ(captions, (QStringList{"", "Length", "Material", "Quantity", "Label", "Waste", "Waste %", "Price",
                                     "Pieces"}));
}

TEST_F(PartsGrid, ColumnWidthsFitTheHeadings)
{
    TProfGrid grid;
    QFont font;
    font.setPointSize(14);
    grid.setFont(font);
    // Each placed column gets its heading's text width plus 9, and this is written into the shared
    // columns() settings.
    fit_column_widths_to_headers(grid);
    const t_columns_settings& c = columns();
    EXPECT_EQ(c.parts.length.width, text_width(font, "Length") + 9);
    EXPECT_EQ(c.parts.edge_band_top.width, text_width(font, "Top") + 9);
    EXPECT_EQ(c.stock.price.width, text_width(font, "Price") + 9);
    // The used-stock price column takes the same width as the stock price column.
    EXPECT_EQ(c.utilized_stock_1d.price.width, c.stock.price.width);
    EXPECT_EQ(c.results_1d.pieces.width, text_width(font, "Pieces") + 9);
    // The shape column is not placed in these grids, so its width stays at 70.
    EXPECT_EQ(c.parts.shape.width, 70);  // not placed: left alone
}
