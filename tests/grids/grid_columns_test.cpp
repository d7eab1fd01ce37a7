/*
 * Checks how the parts, stock and 1D results grids get their columns, headers, layouts and column
 * visibility. It also checks how the column check boxes of the main window act on six grids at
 * once, and how row numbering and the disabled-row look work. The fixture gives each test a column
 * set; column_boxes sets up the six grids with their headers, so each box handler can be run and
 * its effect read back from the grids and the column set. In the parts grid, column 0 is the
 * enabled box, 5 rotation, 6 texture, 7 label, 8 to 11 edge bands, 12 to 15 grinding and 16
 * customer. In the stock grid, 5 is grain, 7 price, 8 to 11 trims and 12 priority.
 */
#include "grids/column_boxes.h"
#include "grids/grid_headers.h"
#include "grids/grid_row_look.h"
#include "grids/results_1d_grid_operations.h"
#include "grid_fixtures.h"

namespace {

// Shortcuts to the parts and stock column sets of the fixture's columns.
class grid_columns : public grids_fixture {
protected:
    const t_parts_columns& p = columns.parts;
    const t_stock_columns& s = columns.stock;
};

// Seventeen columns under two fixed header rows. Columns 0 (enabled) and 5 (rotation) are
// check-box columns, and data rows start checked in both. Header row 1 holds boxes too: checked
// for enabled and unchecked for rotation. Neither box column nor column 6 can be sorted.
TEST_F(grid_columns, the_parts_grid_is_set_up_from_its_column_set)
{
    auto grid = parts_grid(2);
    ASSERT_EQ(grid->ColCount(), 17);
    EXPECT_EQ(grid->FixedRows(), 2);
    EXPECT_EQ(grid->column(0).format, TColumnFormat::check_box);
    EXPECT_EQ(grid->column(5).format, TColumnFormat::check_box) << "rotation";
    EXPECT_TRUE(grid->checked(0, 2)) << "new rows start enabled";
    EXPECT_TRUE(grid->checked(5, 3)) << "new rows may rotate";
    EXPECT_TRUE(grid->has_check_box(0, 1));
    EXPECT_TRUE(grid->checked(0, 1));
    EXPECT_TRUE(grid->has_check_box(5, 1));
    EXPECT_FALSE(grid->checked(5, 1));
    EXPECT_TRUE(grid->column(0).center_vertically);
    for (int col : {0, 5, 6})
        EXPECT_FALSE(grid->column(col).sortable) << col;
    EXPECT_TRUE(grid->column(1).sortable);
    EXPECT_EQ(grid->column(0).min_width, 20);
    EXPECT_EQ(grid->column(16).min_width, 50);
}

// The stock grid has 13 columns with its enabled box aligned left, and its grain column 5 cannot
// be sorted.
TEST_F(grid_columns, the_stock_and_results_grids_are_set_up_from_theirs)
{
    auto stock = stock_grid(1);
    ASSERT_EQ(stock->ColCount(), 13);
    EXPECT_EQ(stock->column(0).format, TColumnFormat::check_box);
    EXPECT_EQ(stock->column(0).check_box_alignment, taLeftJustify);
    EXPECT_TRUE(stock->checked(0, 1));
    EXPECT_FALSE(stock->column(5).sortable) << "grain";

    // The grid is built with no fixed rows or columns; the setup gives it one of each and nine
    // columns.
    TProfGrid results(3, 3, 0, 0);
    setup_results_1d_grid_columns(results, columns.results_1d);
    ASSERT_EQ(results.ColCount(), 9);
    EXPECT_EQ(results.FixedRows(), 1);
    EXPECT_EQ(results.FixedCols(), 1);
    EXPECT_FALSE(results.column(0).sortable);
    EXPECT_FALSE(results.column(8).sortable);
    EXPECT_TRUE(results.column(1).sortable);
    EXPECT_EQ(results.column(4).min_width, 10);

    // The expectations pair the five flags with columns 2, 4, 5, 6 and 7 in that order: each false
    // hides its column and each true shows it.
    set_results_1d_columns_visibility(results, false, true, false, true, false, columns.results_1d);
    EXPECT_FALSE(results.column_visible(2));
    EXPECT_TRUE(results.column_visible(4));
    EXPECT_FALSE(results.column_visible(5));
    EXPECT_TRUE(results.column_visible(6));
    EXPECT_FALSE(results.column_visible(7));
    set_results_1d_grid_headers(results);
    EXPECT_EQ(text_of(results, 6, 0), "Waste %");
    EXPECT_EQ(text_of(results, 8, 0), "Pieces");
}

// Running setup_parts_grid_header twice gives the same result as running it once. A group caption
// in row 0 is merged over its four sides (8 to 11, 12 to 15), with one side per cell in row 1. A
// single column such as Length is merged down both header rows, while columns 0 and 5 stay
// unmerged because their box sits in row 1 under the caption.
TEST_F(grid_columns, a_header_rebuild_merges_the_groups_and_keeps_captions_and_hints)
{
    auto grid = parts_grid(1);
    set_parts_grid_headers(*grid, p);
    setup_parts_grid_header(*grid, true, p);
    setup_parts_grid_header(*grid, true, p);
    EXPECT_EQ(text_of(*grid, 1, 0), "Length");
    EXPECT_EQ(text_of(*grid, 8, 0), "Edge bands (Name)");
    EXPECT_EQ(text_of(*grid, 9, 1), "Left");
    EXPECT_EQ(text_of(*grid, 12, 0), "Grinding");
    EXPECT_EQ(text_of(*grid, 16, 0), "Customer name");
    EXPECT_EQ(grid->cell(6, 0).hint.toStdString(), "Texture direction");
    EXPECT_EQ(grid->merged_range(1, 1), QRect(QPoint(1, 0), QPoint(1, 1)));
    EXPECT_EQ(grid->merged_range(10, 0), QRect(QPoint(8, 0), QPoint(11, 0)));
    EXPECT_EQ(grid->merged_range(14, 0), QRect(QPoint(12, 0), QPoint(15, 0)));
    EXPECT_TRUE(grid->merged_range(10, 1).isNull()) << "one side per cell in row 1";
    EXPECT_TRUE(grid->merged_range(0, 0).isNull()) << "caption above, box below";
    EXPECT_TRUE(grid->merged_range(5, 0).isNull());
    EXPECT_EQ(grid->FixedCols(), 1);

    auto stock = stock_grid(1);
    set_stock_grid_headers(*stock, s);
    // Called with false, unlike the parts call with true; afterwards the stock grid has no fixed
    // column and column 0 is hidden.
    setup_stock_grid_header(*stock, false, s);
    EXPECT_EQ(text_of(*stock, 8, 0), "Trim");
    EXPECT_EQ(stock->cell(12, 0).hint.toStdString(), "Priority to cut a piece. Zero (0) is the highest priority.");
    EXPECT_EQ(stock->merged_range(9, 0), QRect(QPoint(8, 0), QPoint(11, 0)));
    EXPECT_EQ(stock->merged_range(7, 1), QRect(QPoint(7, 0), QPoint(7, 1)));
    EXPECT_EQ(stock->FixedCols(), 0);
    EXPECT_FALSE(stock->column_visible(0));
}

// A width of 0 or below is laid out as 70, and other widths are used as given. Label visible 0
// hides column 7. The edge-band group follows its top side, so setting edge_band_top shows 8 to
// 11, while edge_band_right's own width still applies to column 11.
TEST_F(grid_columns, layouts_give_widths_and_seventy_for_a_width_that_is_not_positive)
{
    auto grid = parts_grid(1);
    columns.parts.length.width = 0;
    columns.parts.width.width = -1;
    columns.parts.quantity.width = 123;
    columns.parts.label.visible = 0;
    columns.parts.edge_band_top.visible = 1;
    columns.parts.edge_band_right.width = 90;
    apply_parts_column_layout(*grid, columns.parts);
    EXPECT_EQ(grid->column(1).width, 70);
    EXPECT_EQ(grid->column(2).width, 70);
    EXPECT_EQ(grid->column(3).width, 123);
    EXPECT_FALSE(grid->column_visible(7));
    for (int col = 8; col < 12; ++col)
        EXPECT_TRUE(grid->column_visible(col)) << "the group follows its first side";
    EXPECT_EQ(grid->column(11).width, 90);
    EXPECT_FALSE(grid->column_visible(12));
    EXPECT_TRUE(grid->column_visible(6));
    EXPECT_FALSE(grid->column_visible(5));

    auto stock = stock_grid(1);
    columns.stock.priority.visible = 1;
    columns.stock.price.width = 0;
    apply_stock_column_layout(*stock, columns.stock);
    EXPECT_TRUE(stock->column_visible(12));
    EXPECT_EQ(stock->column(7).width, 70);
    EXPECT_FALSE(stock->column_visible(8));
}

// The six grids of the main window with their column boxes.
class column_boxes : public grid_columns {
protected:
    // Sets up the three parts grids and the three stock grids from the single parts or stock
    // column set, then builds their headers through the same bundle the box handlers use.
    column_boxes()
    {
        for (TProfGrid* grid : {&parts, &utilized_parts_2d, &utilized_parts_1d})
            setup_parts_grid_columns(*grid, columns.parts);
        for (TProfGrid* grid : {&stock, &utilized_stock_2d, &utilized_stock_1d})
            setup_stock_grid_columns(*grid, columns.stock);
        rebuild_parts_grid_headers(grids, columns, boxes);
        rebuild_stock_grid_headers(grids, columns, boxes);
    }

    TProfGrid parts, utilized_parts_2d, utilized_parts_1d, stock, utilized_stock_2d, utilized_stock_1d;
    // Holds references to the six grids declared before it; members are built in declaration
    // order, so the grids exist when this is built.
    t_column_box_grids grids{parts, utilized_parts_2d, utilized_parts_1d, stock, utilized_stock_2d, utilized_stock_1d};
    t_column_boxes boxes;
};

// Turning the texture box off hides texture 6 and shows rotation 5 in the parts and 2D used-parts
// grids. It also hides grain 5 in the stock and 2D used-stock grids and leaves the 1D used parts
// alone. Cell contents survive both ways, and turning the box on again restores each column.
TEST_F(column_boxes, the_grain_box_swaps_texture_and_rotation_and_the_cells_keep_their_values)
{
    EXPECT_TRUE(parts.column_visible(6));
    EXPECT_FALSE(parts.column_visible(5));
    // The 1D used-parts grid hides the texture column from the start.
    EXPECT_FALSE(utilized_parts_1d.column_visible(6)) << "no grain for bars";
    parts.set_text(6, 2, "kept");
    parts.set_checked(5, 2, false);

    boxes.parts_texture = false;
    parts_cols_texture_cbClick(grids, columns, boxes);
    EXPECT_FALSE(parts.column_visible(6));
    EXPECT_TRUE(parts.column_visible(5));
    EXPECT_FALSE(utilized_parts_2d.column_visible(6));
    EXPECT_TRUE(utilized_parts_2d.column_visible(5));
    EXPECT_FALSE(stock.column_visible(5));
    EXPECT_FALSE(utilized_stock_2d.column_visible(5));
    EXPECT_FALSE(utilized_parts_1d.column_visible(5)) << "the 1D statistics do not change";
    EXPECT_EQ(text_of(parts, 6, 2), "kept");
    EXPECT_FALSE(parts.checked(5, 2));

    boxes.parts_texture = true;
    parts_cols_texture_cbClick(grids, columns, boxes);
    EXPECT_TRUE(parts.column_visible(6));
    EXPECT_FALSE(parts.column_visible(5));
    EXPECT_TRUE(stock.column_visible(5));
    EXPECT_TRUE(utilized_stock_2d.column_visible(5));
}

// Turning an index box off hides column 0 and drops the fixed column in the editable grid only;
// the used-parts and used-stock grids keep theirs.
TEST_F(column_boxes, the_index_boxes_hide_the_row_numbers_of_the_data_grids_only)
{
    boxes.parts_index = false;
    parts_cols_index_cbClick(grids, columns, boxes);
    EXPECT_FALSE(parts.column_visible(0));
    EXPECT_EQ(parts.FixedCols(), 0);
    EXPECT_TRUE(utilized_parts_2d.column_visible(0));
    EXPECT_EQ(utilized_parts_1d.FixedCols(), 1);
    boxes.parts_index = true;
    parts_cols_index_cbClick(grids, columns, boxes);
    EXPECT_TRUE(parts.column_visible(0));
    EXPECT_EQ(parts.FixedCols(), 1);

    boxes.stock_index = false;
    stock_col_index_cbClick(grids, columns, boxes);
    EXPECT_FALSE(stock.column_visible(0));
    EXPECT_EQ(stock.FixedCols(), 0);
    EXPECT_TRUE(utilized_stock_1d.column_visible(0));
}

// The edge-band box shows 8 to 11 in all three parts grids. The grinding box shows 12 to 15 in the
// parts and 2D grids, but in the 1D grid only left 13 and right 15. The customer box hides 16
// everywhere. The trim box works like grinding on stock columns 8 to 11, where the 1D grid keeps
// only 9 and 11.
TEST_F(column_boxes, the_group_boxes_show_their_sides_and_the_1d_grids_follow_on_the_left_and_right)
{
    boxes.parts_edgeband = true;
    parts_cols_edgeband_cbClick(grids, columns, boxes);
    for (TProfGrid* grid : {&parts, &utilized_parts_2d, &utilized_parts_1d})
        for (int col = 8; col < 12; ++col)
            EXPECT_TRUE(grid->column_visible(col)) << col;
    EXPECT_EQ(parts.merged_range(9, 0), QRect(QPoint(8, 0), QPoint(11, 0)));

    boxes.parts_grinding = true;
    parts_cols_grinding_cbClick(grids, columns, boxes);
    for (int col = 12; col < 16; ++col) {
        EXPECT_TRUE(parts.column_visible(col)) << col;
        EXPECT_TRUE(utilized_parts_2d.column_visible(col)) << col;
    }
    EXPECT_FALSE(utilized_parts_1d.column_visible(12)) << "top";
    EXPECT_TRUE(utilized_parts_1d.column_visible(13)) << "left";
    EXPECT_FALSE(utilized_parts_1d.column_visible(14)) << "bottom";
    EXPECT_TRUE(utilized_parts_1d.column_visible(15)) << "right";

    boxes.parts_customer = false;
    parts_cols_customer_cbClick(grids, columns, boxes);
    for (TProfGrid* grid : {&parts, &utilized_parts_2d, &utilized_parts_1d})
        EXPECT_FALSE(grid->column_visible(16));

    boxes.stock_trim = true;
    stock_col_trim_cbClick(grids, columns, boxes);
    for (int col = 8; col < 12; ++col) {
        EXPECT_TRUE(stock.column_visible(col)) << col;
        EXPECT_TRUE(utilized_stock_2d.column_visible(col)) << col;
    }
    EXPECT_FALSE(utilized_stock_1d.column_visible(8));
    EXPECT_TRUE(utilized_stock_1d.column_visible(9));
    EXPECT_FALSE(utilized_stock_1d.column_visible(10));
    EXPECT_TRUE(utilized_stock_1d.column_visible(11));
}

// The handler writes only columns.stock. The 2D used-stock grid is laid out from that set and
// shows priority, while the 1D grid keeps its own set and hides it.
TEST_F(column_boxes, the_priority_box_acts_on_the_stock_set_and_so_on_the_2d_statistics)
{
    boxes.stock_priority = true;
    stock_col_priority_cbClick(grids, columns, boxes);
    EXPECT_TRUE(stock.column_visible(12));
    EXPECT_TRUE(utilized_stock_2d.column_visible(12)) << "laid out from the stock set";
    EXPECT_FALSE(utilized_stock_1d.column_visible(12)) << "keeps its own";
    EXPECT_EQ(columns.utilized_stock_2d.priority.visible, 0) << "only the stock set is written";
}

// A user click on a header box toggles it and raises OnCheckBoxClick with its column and row.
// set_column_checked then clears data rows 2 and 3; the header box was already cleared by the
// click.
TEST_F(grid_columns, a_header_check_box_click_raises_the_check_box_event)
{
    auto grid = parts_grid(2);
    int clicks = 0;
    grid->OnCheckBoxClick = [&](TProfGrid&, int col, int row) {
        ++clicks;
        EXPECT_EQ(col, 0);
        EXPECT_EQ(row, 1);
    };
    grid->toggle_check_box_by_user(0, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(grid->checked(0, 1));
    grid->set_column_checked(0, false);
    EXPECT_FALSE(grid->checked(0, 2));
    EXPECT_FALSE(grid->checked(0, 3));
    EXPECT_FALSE(grid->checked(0, 1)) << "header boxes are not data rows";
}

}  // namespace

namespace {

// Numbering starts at the given row: with no number above it starts at 1, and when the row above
// holds 10, row 4 becomes 11. Starting from row 0 still leaves header row 1 blank and numbers data
// rows from 1.
TEST(grid_row_look, row_numbers_start_at_one_or_continue_from_the_row_above)
{
    TProfGrid grid(3, 5, 0, 2);
    renumber_grid_index_column(grid, 2);
    EXPECT_EQ(text_of(grid, 0, 2), "1");
    EXPECT_EQ(text_of(grid, 0, 4), "3");
    grid.set_value(0, 3, 10);
    renumber_grid_index_column(grid, 4);
    EXPECT_EQ(text_of(grid, 0, 4), "11");
    EXPECT_EQ(text_of(grid, 0, 2), "1") << "rows above are left alone";
    renumber_grid_index_column(grid, 0);
    EXPECT_EQ(text_of(grid, 0, 1), "") << "header rows are never numbered";
    EXPECT_EQ(text_of(grid, 0, 3), "2");
}

// A disabled row gets silver text in every column and false row data; enabling it gives black text
// and true. The call for header row 1 leaves its default colour, and the call for row 9, beyond
// the four rows, is accepted.
TEST(grid_row_look, disabled_rows_are_silver_and_header_rows_are_left_alone)
{
    TProfGrid grid(3, 4, 0, 2);
    set_grid_row_enabled_look(grid, 3, false);
    for (int col = 0; col < 3; ++col)
        EXPECT_EQ(grid.cell(col, 3).font_color, clSilver);
    EXPECT_FALSE(grid.RowData(3).toBool());
    set_grid_row_enabled_look(grid, 3, true);
    EXPECT_EQ(grid.cell(2, 3).font_color, clBlack);
    EXPECT_TRUE(grid.RowData(3).toBool());
    set_grid_row_enabled_look(grid, 1, false);
    set_grid_row_enabled_look(grid, 9, false);
    EXPECT_EQ(grid.cell(0, 1).font_color, clDefault);
}

}  // namespace
