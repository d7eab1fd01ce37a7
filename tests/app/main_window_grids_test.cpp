/*
 * Tests of the main window's parts and stock grids through the fixture's window. They cover the
 * two merged header rows of the parts grid with their check boxes, and the texture check box that
 * swaps the grain and rotation columns. They also cover a Ctrl+V paste that is refused when it is
 * too large. Column positions always come from the settings' column entries, and the header and
 * hidden columns are checked on the table view returned by grid_widget as well as on the grid
 * itself.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTableView>

#include "app/main_window_controls.h"
#include "grid_state.h"
#include "main_window_fixture.h"
#include "storage/delimited_text_table.h"
#include "ui/clipboard.h"
#include "ui/menu_item.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"

namespace {

using main_window_grids = main_window_fixture;

// The parts column entries from the settings, which give each column's position and visibility.
const t_parts_columns& parts_set()
{
    return app_settings.ui_settings.columns.parts;
}

}  // namespace

// The parts grid has two fixed rows. Single columns such as length and material span both rows.
// The edge band and grinding groups span four columns in row 0, with the side names in row 1.
TEST_F(main_window_grids, the_parts_grid_shows_merged_header_rows_with_check_boxes_in_row_1)
{
    Tf_main_window& w = window();
    const t_parts_columns& p = parts_set();
    QTableView* header = grid_widget(w.sgParts)->fixed_rows_view();
    const QAbstractItemModel* model = header->model();

    EXPECT_EQ(w.sgParts->FixedRows(), 2);
    // Single columns take both header rows; the groups one cell over their sides.
    EXPECT_EQ(header->rowSpan(0, p.length.position), 2);
    EXPECT_EQ(header->rowSpan(0, p.material.position), 2);
    EXPECT_EQ(header->columnSpan(0, p.edge_band_top.position), 4);
    EXPECT_EQ(header->rowSpan(0, p.edge_band_top.position), 1);
    EXPECT_EQ(header->columnSpan(0, p.grinding_top.position), 4);
    EXPECT_EQ(model->data(model->index(0, p.edge_band_top.position)).toString(), "Edge bands (Name)");
    EXPECT_EQ(model->data(model->index(1, p.edge_band_right.position)).toString(), "Right");
    EXPECT_EQ(model->data(model->index(0, p.length.position)).toString(), "Length");

    // Row 1 of the enabled and rotation columns holds their check boxes.
    EXPECT_EQ(header->rowSpan(0, 0), 1);
    // Row 1 of column 0 holds a checked box and the rotation column an unchecked one. Other
    // columns, such as length, have no check state.
    EXPECT_EQ(model->data(model->index(1, 0), Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(model->data(model->index(1, p.allow_rotation.position), Qt::CheckStateRole), Qt::Unchecked);
    EXPECT_FALSE(model->data(model->index(1, p.length.position), Qt::CheckStateRole).isValid());
}

TEST_F(main_window_grids, ticking_grain_swaps_texture_and_rotation_and_the_cells_keep_their_values)
{
    Tf_main_window& w = window();
    const t_parts_columns& p = parts_set();
    TProfGrid& grid = *w.sgParts;
    QTableView* view = grid_widget(&grid);
    // The first data row gets a length, a grain value of 2 and an unchecked rotation, so the test
    // can show that hiding and showing columns keeps the cells.
    const int row = grid.FixedRows();
    grid.set_text(p.length.position, row, "500");
    grid.set_custom_data(p.grain.position, row, 2);
    grid.set_checked(p.allow_rotation.position, row, false);

    // For one state, checks the grid's flags, the view's hidden columns, the stock grid's grain
    // column and the three cell values.
    const auto expect_grain_shown = [&](bool shown) {
        EXPECT_EQ(grid.column_visible(p.grain.position), shown);
        EXPECT_EQ(grid.column_visible(p.allow_rotation.position), !shown);
        EXPECT_EQ(view->isColumnHidden(p.grain.position), !shown);
        EXPECT_EQ(view->isColumnHidden(p.allow_rotation.position), shown);
        EXPECT_EQ(w.sgStock->column_visible(app_settings.ui_settings.columns.stock.grain.position), shown);
        EXPECT_EQ(grid.text(p.length.position, row), "500");
        EXPECT_EQ(grid.custom_data(p.grain.position, row).toInt(), 2);
        EXPECT_FALSE(grid.checked(p.allow_rotation.position, row));
    };
    const bool was_checked = w.parts_cols_texture_cb->isChecked();
    expect_grain_shown(was_checked);
    // Each click swaps which of grain and rotation is shown, writes grain's visibility into the
    // settings, and changes the stock grid's grain column too.
    w.parts_cols_texture_cb->click();
    expect_grain_shown(!was_checked);
    EXPECT_EQ(p.grain.visible != 0, !was_checked);
    w.parts_cols_texture_cb->click();
    expect_grain_shown(was_checked);
}

// Ctrl+V in either grid of the main window: a paste of more lines than the
// table import takes rows is refused before any of it is done, so the grid,
// the job's changed mark and its runs stay as they were.
TEST_F(main_window_grids, a_paste_of_more_lines_than_the_import_takes_is_refused_in_both_grids)
{
    Tf_main_window& w = window();
    // One line more than the import takes: with a limit of 1000, the clipboard holds 1001 lines.
    const int limit = static_cast<int>(import_table_max_rows);
    set_clipboard_text(QString("700\t300\t1\r\n").repeated(limit + 1));
    // A runs entry is added so the test can check that the refused paste leaves the runs alone.
    w.add_runs_entry(4);
    const struct {
        const char* name;
        TProfGrid* grid;
        int length_col;
    } grids[] = {
        {"parts", w.sgParts, parts_set().length.position},
        {"stock", w.sgStock, app_settings.ui_settings.columns.stock.length.position},
    };
    for (const auto& g : grids) {
        SCOPED_TRACE(g.name);
        TProfGrid& grid = *g.grid;
        grid.set_text(g.length_col, grid.FixedRows(), "450");
        grid.set_current_cell(g.length_col, grid.FixedRows());
        // The grid is recorded after the edit and before the paste, so the comparison only covers
        // what Ctrl+V could change.
        const QStringList before = grid_state(grid);
        dialogs_.expect_message(mrOk);

        // key_down reports the key as handled even though the paste is refused.
        EXPECT_TRUE(grid.key_down('V', TShiftState{false, true, false}));

        // Takes the last message, or an empty text when none came, so that a missing message fails
        // the check instead of indexing an empty list.
        EXPECT_EQ(dialogs_.texts().isEmpty() ? QString() : dialogs_.texts().back(),
                  QString("A paste takes at most %1 rows.").arg(limit));
        EXPECT_EQ(grid_state(grid), before);
    }
    // One refusal message per grid, and neither the changed mark nor the single runs entry was
    // touched.
    EXPECT_EQ(dialogs_.texts().size(), 2);
    EXPECT_FALSE(w.parts_modified);
    EXPECT_EQ(w.runs_mi->Count(), 1) << "the runs were kept";
}
