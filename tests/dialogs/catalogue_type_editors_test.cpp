/*
 * Exercises the edge band and material type catalogue editors: filling each grid from a catalogue
 * array and reading it back, the checks run when a cell is committed or OK is pressed, the keys at
 * the grid's edges, deleting, sorting, column widths kept in the store, the look chooser with its
 * colour and picture paths, exports and printing. Each test gets fresh windows from the fixture
 * class below and the fixture's scratch working folder, whose picture folders only exist once a
 * test makes them. Dialog answers are queued on `dialogs` before the action that shows the dialog,
 * and the records it keeps are what the assertions read back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

#include "catalogue_editor_fixture.h"
#include "dialogs/edge_band_types_window.h"
#include "dialogs/material_types_window.h"
#include "platform/registry.h"
#include "platform/workbook_reader.h"
#include "storage/list_separator.h"
#include "tests/support/text_checks.h"

namespace {

using band_col = TfCantTypes_form;
using type_col = Tf_sheets_bars_types_form;

// Parses the thickness from text so that fractional values such as "1 1/2" can be given.
t_edge_band_fractional band(const char* name, const char* thickness, double price)
{
    t_edge_band_fractional b{my_w_string(name)};
    b.thickness.parse_text(thickness);
    b.price = price;
    return b;
}

t_sheet_bar_type type(const char* name)
{
    return t_sheet_bar_type(my_w_string(name));
}

// Each test gets fresh editor windows of its own.
class catalogue_type_editors : public catalogue_editor_fixture {
protected:
    TfCantTypes_form bands_window;
    Tf_sheets_bars_types_form types_window;
};

TEST_F(catalogue_type_editors, a_round_trip_keeps_every_field_the_grid_does_not_show)
{
    t_edge_bands_fractional_array bands;
    // The band with an empty name gets no grid row, so the grid shows two rows while the other
    // fields ride along unseen.
    bands.items = {band("Oak 2mm", "2", 1.5), band("", "1", 0), band("Beech", "1 1/2", 0.25)};
    bands.items[0].label = my_w_string("stock shelf 3");
    bands.items[0].quantity.parse_text("120 1/2");
    bands.items[0].color = 0x123456;
    bands.items[2].filename = my_w_string("beech_0.jpg");
    bands_window.fill_grid_from_edge_bands(bands);
    TProfGrid& grid = bands_window.pg_data;
    ASSERT_EQ(column_texts(grid, band_col::name_col), QStringList({"Oak 2mm", "Beech"}));
    // The index column numbers the shown rows from 1, whatever their places in the array were.
    EXPECT_EQ(column_texts(grid, band_col::index_col), QStringList({"1", "2"}));
    EXPECT_EQ(column_texts(grid, band_col::thickness_col), QStringList({"2", "1 1/2"}));
    EXPECT_EQ(column_texts(grid, band_col::button_col), QStringList({"...", "..."}));

    // A row of the user's, and one whose name is left empty.
    bands_window.append_row();
    // Row 3 is the first appended row, under the header and the two filled rows; its name is
    // trimmed on reading.
    grid.set_text(band_col::name_col, 3, "  New  ");
    // A row whose name stays empty is left out of the read, which gives three items.
    bands_window.append_row();
    t_edge_bands_fractional_array read;
    // Set beforehand to show that reading clears it.
    read.modified = 1;
    bands_window.read_edge_bands_from_grid(read);
    ASSERT_EQ(read.count(), 3);
    EXPECT_EQ(read.modified, 0);
    // Label, quantity, colour and price have no visible column in the grid, yet they come back
    // from the rows they were filled into.
    EXPECT_EQ(utf8(read.items[0].label), "stock shelf 3");
    EXPECT_TRUE(read.items[0].quantity == bands.items[0].quantity);
    EXPECT_EQ(read.items[0].color, 0x123456);
    EXPECT_DOUBLE_EQ(read.items[0].price, 1.5);
    // Item 1 is Beech, the array's third item, because the empty-named band was skipped.
    EXPECT_EQ(utf8(read.items[1].filename), "beech_0.jpg");
    EXPECT_TRUE(read.items[1].thickness == bands.items[2].thickness);
    EXPECT_EQ(utf8(read.items[2].name), "New");
    // A row the user added gets white, an empty label, zero quantity and zero price.
    EXPECT_EQ(read.items[2].color, 0xFFFFFF);
    EXPECT_TRUE(read.items[2].label.is_empty());
    EXPECT_TRUE(read.items[2].quantity.is_zero());
    EXPECT_DOUBLE_EQ(read.items[2].price, 0.0);

    t_sheets_bars_fractional_array types;
    types.items = {type("Birch ply"), type("MDF")};
    types.items[0].label = my_w_string("B");
    types.items[0].thickness.parse_text("18");
    types.items[0].mass.parse_text("12 1/4");
    types_window.fill_grid_from_types(types);
    types_window.append_row();
    types_window.pg_data.set_text(type_col::name_col, 3, "Acrylic");
    t_sheets_bars_fractional_array types_read;
    types_window.read_types_from_grid(types_read);
    ASSERT_EQ(types_read.count(), 3);
    EXPECT_EQ(utf8(types_read.items[0].label), "B");
    EXPECT_TRUE(types_read.items[0].thickness == types.items[0].thickness);
    EXPECT_TRUE(types_read.items[0].mass == types.items[0].mass);
    // A new material type that never got a look is black, a new band white.
    EXPECT_EQ(types_read.items[2].color, 0);
    EXPECT_TRUE(types_read.items[2].thickness.is_zero());
}

TEST_F(catalogue_type_editors, an_empty_catalogue_shows_the_header_alone_with_print_and_export_off)
{
    bands_window.fill_grid_from_edge_bands(t_edge_bands_fractional_array());
    // Only the header row is left.
    EXPECT_EQ(bands_window.pg_data.RowCount(), 1);
    EXPECT_FALSE(bands_window.btnPrint->isEnabled());
    EXPECT_FALSE(bands_window.btnExport->isEnabled());
    bands_window.append_row();
    // Print and Export need a named row; Delete needs only a row.
    EXPECT_FALSE(bands_window.btnPrint->isEnabled()) << "a row without a name";
    EXPECT_TRUE(bands_window.btnDelete->isEnabled());
    // A name committed as the user would commit it updates the buttons at once.
    EXPECT_TRUE(bands_window.pg_data.set_value_by_user(band_col::name_col, 1, "PVC"));
    EXPECT_TRUE(bands_window.btnPrint->isEnabled());
    EXPECT_TRUE(bands_window.btnExport->isEnabled());

    types_window.fill_grid_from_types(t_sheets_bars_fractional_array());
    EXPECT_FALSE(types_window.btnPrint->isEnabled());
    EXPECT_TRUE(types_window.btnExport->isEnabled()) << "the material types' export is always on";
}

TEST_F(catalogue_type_editors, the_check_trims_fills_unset_cells_and_finds_duplicates)
{
    // passes is check_grid's expected result for rows holding these names in turn.
    struct row_case {
        const char* title;
        std::vector<const char*> names;
        bool passes;
    };
    const row_case cases[] = {
        {"different names", {"Oak", "Beech"}, true},
        {"letter case counts", {"Oak", "oak"}, true},
        {"exact duplicate", {"Oak", "Beech", "Oak"}, false},
        {"blanks around are trimmed", {"Oak", " Oak  "}, false},
        {"one empty name passes", {"", "Oak"}, true},
        {"two empty names are duplicates", {"", "Oak", "  "}, false},
    };
    for (const row_case& c : cases) {
        SCOPED_TRACE(c.title);
        // Refills the window empty, then appends one row per name, so the names fill rows 1
        // onward.
        bands_window.fill_grid_from_edge_bands(t_edge_bands_fractional_array());
        for (const char* name : c.names) {
            bands_window.append_row();
            bands_window.pg_data.set_text(band_col::name_col, bands_window.pg_data.RowCount() - 1, name);
        }
        TProfGrid& grid = bands_window.pg_data;
        // Row 1's thickness text and price value are cleared, so the check has to fill both with
        // "0".
        grid.set_text(band_col::thickness_col, 1, QString());
        grid.set_value(band_col::price_col, 1, QVariant());
        if (!c.passes)
            dialogs.expect_message(mrOk);
        // Names are compared after trimming and with case kept. A single empty name passes, but
        // two of them, such as "" and "  ", count as duplicates.
        EXPECT_EQ(bands_window.check_grid(), c.passes);
        EXPECT_EQ(grid.text(band_col::thickness_col, 1), "0");
        EXPECT_EQ(grid.text(band_col::price_col, 1), "0");
        for (int row = 1; row < grid.RowCount(); ++row)
            EXPECT_EQ(grid.text(band_col::name_col, row), grid.text(band_col::name_col, row).trimmed());
        if (!c.passes) {
            EXPECT_EQ(dialogs.records().back().text, "Some types are duplicated! Please remove duplicates.");
            // In every failing case the first of the duplicates is in row 1, and focus moves to
            // its name cell.
            EXPECT_EQ(grid.Col(), band_col::name_col);
            EXPECT_EQ(grid.Row(), 1);
        }
    }
}

TEST_F(catalogue_type_editors, the_material_duplicate_message_names_both_rows)
{
    t_sheets_bars_fractional_array types;
    // "Oak " is trimmed to "Oak", so rows 2 and 4 collide.
    types.items = {type("MDF"), type("Oak"), type("Birch"), type("Oak ")};
    types_window.fill_grid_from_types(types);
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(types_window.check_grid());
    // The message adds the name and both row numbers to the plain duplicate text.
    EXPECT_EQ(dialogs.records().back().text, "Some types are duplicated! Please remove duplicates.: Oak (2, 4)");
    // The current row moves to the first of the pair.
    EXPECT_EQ(types_window.pg_data.Row(), 2);
}

TEST_F(catalogue_type_editors, a_failed_ok_keeps_the_window_open_until_cancel)
{
    t_edge_bands_fractional_array bands;
    bands.items = {band("Oak", "2", 1), band("Oak ", "1", 1)};
    bands_window.fill_grid_from_edge_bands(bands);
    // The queued action runs while the window is shown modal. Its first OK fails on the duplicate
    // name and the window may not close, the renamed row lets OK pass, and a third OK fails again
    // before Cancel closes the window.
    dialogs.expect_modal(mrNone, [this](TForm&) {
        dialogs.expect_message(mrOk);
        bands_window.bbOk->click();
        EXPECT_FALSE(bands_window.close_permission);
        EXPECT_EQ(bands_window.pg_data.Row(), 1) << "the earlier name is focused";
        // Another OK that passes lets it close.
        bands_window.pg_data.set_text(TfCantTypes_form::name_col, 2, "Beech");
        bands_window.bbOk->click();
        EXPECT_TRUE(bands_window.close_permission);
        dialogs.expect_message(mrOk);
        bands_window.pg_data.set_text(TfCantTypes_form::name_col, 2, "Oak");
        bands_window.bbOk->click();
        bands_window.bbCancel->click();
    });
    // The last result is Cancel.
    EXPECT_EQ(bands_window.ShowModal(), mrCancel);
    t_edge_bands_fractional_array read;
    bands_window.read_edge_bands_from_grid(read);
    // Both rows stay, since a failed OK changes no rows.
    EXPECT_EQ(read.count(), 2);
}

TEST_F(catalogue_type_editors, committed_cells_are_checked_by_column)
{
    struct commit_case {
        int col;
        const char* typed;
        // "*" stands for the not-a-number message; a null message means the text is accepted, and
        // stored is the text the cell then holds.
        const char* message;  // null: accepted
        const char* stored;
    };
    const QString not_a_number = "The value must be a real or fractional number. Try to replace the comma with the "
                                 "dot if you want to enter a real number.";
    const commit_case cases[] = {
        {band_col::thickness_col, " 1 1/2 ", nullptr, "1 1/2"},
        {band_col::thickness_col, "0", nullptr, "0"},
        {band_col::thickness_col, "0.5", nullptr, "0.5"},
        {band_col::thickness_col, "", nullptr, ""},
        {band_col::thickness_col, "-1", "The value must be greater or equal to zero: -1", nullptr},
        {band_col::thickness_col, "abc", "*", nullptr},
        {band_col::thickness_col, "1,5", "*", nullptr},
        {band_col::price_col, "2.5", nullptr, "2.5"},
        {band_col::price_col, "-0.5", "The value must be greater or equal to zero: -0.5", nullptr},
        {band_col::price_col, "1/2", "Invalid number", nullptr},
        {band_col::price_col, "x", "Invalid number", nullptr},
        {band_col::look_col, "red", nullptr, ""},
        {band_col::name_col, "  Oak ", nullptr, "Oak"},
    };
    bands_window.append_row();
    TProfGrid& grid = bands_window.pg_data;
    for (const commit_case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.col));
        // "before" is a marker: after a refused commit the cell must still hold it.
        grid.set_text(c.col, 1, "before");
        if (c.message)
            dialogs.expect_message(mrOk);
        const bool stored = grid.set_value_by_user(c.col, 1, QString(c.typed));
        // set_value_by_user returns true exactly when the text is accepted.
        EXPECT_EQ(stored, c.message == nullptr);
        if (c.message) {
            // A refused text keeps the editor open with the old value, so it is cancelled before
            // the next case.
            EXPECT_TRUE(grid.EditorMode()) << "the editor stays open";
            EXPECT_EQ(dialogs.records().back().text, QString(c.message) == "*" ? not_a_number : QString(c.message));
            EXPECT_EQ(grid.text(c.col, 1), "before");
            grid.cancel_edit();
        } else {
            EXPECT_EQ(grid.text(c.col, 1), c.stored);
        }
    }
    // The material editor trims names and drops look texts, nothing else.
    types_window.append_row();
    EXPECT_TRUE(types_window.pg_data.set_value_by_user(type_col::name_col, 1, " Oak "));
    EXPECT_EQ(types_window.pg_data.text(type_col::name_col, 1), "Oak");
    EXPECT_TRUE(types_window.pg_data.set_value_by_user(type_col::look_col, 1, "x"));
    EXPECT_EQ(types_window.pg_data.text(type_col::look_col, 1), "");
}

// Two data rows, so row 2 is the last one.
TEST_F(catalogue_type_editors, the_keys_at_the_grid_edges)
{
    t_edge_bands_fractional_array bands;
    bands.items = {band("A", "1", 0), band("B", "2", 0)};
    bands_window.fill_grid_from_edge_bands(bands);
    TProfGrid& grid = bands_window.pg_data;
    // The button column is the last column.
    const int last = band_col::button_col;

    // Tab in the last column of a row that is not the last: column 1 below.
    ASSERT_TRUE(grid.set_current_cell(last, 1));
    // Tab in the last column wraps to the name column of the next row.
    EXPECT_TRUE(grid.key_down(VK_TAB, {}));
    EXPECT_EQ(grid.Col(), band_col::name_col);
    EXPECT_EQ(grid.Row(), 2);
    // Right there on the last row appends a row with its name cell focused.
    ASSERT_TRUE(grid.set_current_cell(last, 2));
    EXPECT_TRUE(grid.key_down(VK_RIGHT, {}));
    // Moving right from the last cell adds row 3, so the grid holds the header, the two rows and
    // the new one.
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), band_col::name_col);
    EXPECT_EQ(grid.text(band_col::index_col, 3), "3");
    // Down on the last row appends too.
    EXPECT_TRUE(grid.key_down(VK_DOWN, {}));
    // Row 3 is now the last row, so Down adds row 4.
    EXPECT_EQ(grid.RowCount(), 5);
    // Left in column 1 goes to the last column of the row above ...
    ASSERT_TRUE(grid.set_current_cell(band_col::name_col, 2));
    EXPECT_TRUE(grid.key_down(VK_LEFT, {}));
    EXPECT_EQ(grid.Col(), last);
    EXPECT_EQ(grid.Row(), 1);
    // ... and does nothing on the first data row.
    ASSERT_TRUE(grid.set_current_cell(band_col::name_col, 1));
    EXPECT_TRUE(grid.key_down(VK_LEFT, {}));
    EXPECT_EQ(grid.Col(), band_col::name_col);
    EXPECT_EQ(grid.Row(), 1);
    // While a cell is edited, Left belongs to the editor.
    ASSERT_TRUE(grid.begin_edit(band_col::name_col, 2));
    // Unhandled, so the open editor moves its own caret.
    EXPECT_FALSE(grid.key_down(VK_LEFT, {}));
    grid.cancel_edit();
    // Insert and the numeric pad's plus append and still reach the grid.
    const int rows = grid.RowCount();
    // Both keys return false, so the grid still receives them, yet each one appends a row, two in
    // all.
    EXPECT_FALSE(grid.key_down(VK_INSERT, {}));
    EXPECT_FALSE(grid.key_down(VK_ADD, {}));
    EXPECT_EQ(grid.RowCount(), rows + 2);
}

TEST_F(catalogue_type_editors, delete_asks_first_and_renumbers)
{
    t_sheets_bars_fractional_array types;
    types.items = {type("A"), type("B"), type("C")};
    types_window.fill_grid_from_types(types);
    TProfGrid& grid = types_window.pg_data;
    ASSERT_TRUE(grid.set_current_cell(type_col::name_col, 2));
    // No keeps every row; Yes then deletes the current row, row 2 ("B").
    dialogs.expect_message(mrNo);
    types_window.btnDeleteClick();
    EXPECT_EQ(dialogs.records().back().text, "Do you want to delete the piece?");
    EXPECT_EQ(column_texts(grid, type_col::name_col), QStringList({"A", "B", "C"}));
    dialogs.expect_message(mrYes);
    types_window.btnDeleteClick();
    EXPECT_EQ(column_texts(grid, type_col::name_col), QStringList({"A", "C"}));
    // The index column is renumbered after the deletion.
    EXPECT_EQ(column_texts(grid, type_col::index_col), QStringList({"1", "2"}));
    t_sheets_bars_fractional_array read;
    types_window.read_types_from_grid(read);
    ASSERT_EQ(read.count(), 2);
    EXPECT_EQ(utf8(read.items[1].name), "C");
}

TEST_F(catalogue_type_editors, sorting_reads_thickness_as_numbers_and_renumbers)
{
    t_edge_bands_fractional_array bands;
    bands.items = {band("a", "10", 3), band("b", "2", 1), band("c", "1 1/2", 2)};
    bands_window.fill_grid_from_edge_bands(bands);
    TProfGrid& grid = bands_window.pg_data;
    // Thickness sorts as numbers, 1 1/2 < 2 < 10, where sorting by text would put "10" before "2".
    grid.sort_by_header_click(band_col::thickness_col);
    EXPECT_EQ(column_texts(grid, band_col::name_col), QStringList({"c", "b", "a"}));
    EXPECT_EQ(column_texts(grid, band_col::index_col), QStringList({"1", "2", "3"}));
    // Prices are a=3, b=1, c=2. A second click on the same header reverses the order, giving a, c,
    // b from highest to lowest.
    grid.sort_by_header_click(band_col::price_col);
    grid.sort_by_header_click(band_col::price_col);
    EXPECT_EQ(column_texts(grid, band_col::name_col), QStringList({"a", "c", "b"}));
    // The look column and the numbers do not sort.
    grid.sort_by_header_click(band_col::look_col);
    EXPECT_EQ(column_texts(grid, band_col::name_col), QStringList({"a", "c", "b"}));
    // Each row's record and look went with it.
    t_edge_bands_fractional_array read;
    // Records move with their rows: the first row read is a, which still carries price 3.
    bands_window.read_edge_bands_from_grid(read);
    EXPECT_EQ(utf8(read.items[0].name), "a");
    EXPECT_DOUBLE_EQ(read.items[0].price, 3);
}

TEST_F(catalogue_type_editors, resizing_the_button_column_resizes_the_look_column)
{
    TProfGrid& grid = bands_window.pg_data;
    const int look = grid.column(band_col::look_col).width;
    const int button = grid.column(band_col::button_col).width;
    // A wider button column keeps its own width and passes the 30 extra pixels to the look column.
    grid.set_column_width_by_user(band_col::button_col, button + 30);
    EXPECT_EQ(grid.column(band_col::button_col).width, button);
    EXPECT_EQ(grid.column(band_col::look_col).width, look + 30);
    grid.set_column_width_by_user(band_col::name_col, 140);
    EXPECT_EQ(grid.column(band_col::name_col).width, 140);
}

TEST_F(catalogue_type_editors, column_widths_come_from_the_store_and_go_back_at_the_end)
{
    // Without stored values, the design widths are used.
    EXPECT_EQ(bands_window.pg_data.column(0).width, 25);
    EXPECT_EQ(bands_window.pg_data.column(band_col::name_col).width, 90);
    {
        t_registry registry;
        // The number after "EdgeBand" or "Materials" is the column index of that window's grid: 1
        // is the band name, 2 is the material look column.
        ASSERT_TRUE(registry.open_key(program_registry_key, true));
        registry.write_integer("EdgeBand1", 140);
        registry.write_integer("Materials2", 55);
        // A value of the wrong type ends the reading; what came before stays.
        registry.write_string("Materials3", "not a number");
    }
    {
        // New windows read the widths when they are built; the reading stops at Materials3, so the
        // button column keeps its design width of 25.
        TfCantTypes_form bands;
        Tf_sheets_bars_types_form types;
        EXPECT_EQ(bands.pg_data.column(band_col::name_col).width, 140);
        EXPECT_EQ(bands.pg_data.column(band_col::thickness_col).width, 90);
        EXPECT_EQ(types.pg_data.column(type_col::look_col).width, 55);
        EXPECT_EQ(types.pg_data.column(type_col::button_col).width, 25);
        // When this block ends, the windows are destroyed and their widths are written back,
        // including this change and widths that were never changed.
        bands.pg_data.set_column_width(band_col::price_col, 77);
    }
    t_registry registry;
    ASSERT_TRUE(registry.open_key_read_only(program_registry_key));
    EXPECT_EQ(registry.read_integer("EdgeBand3"), 77);
    EXPECT_EQ(registry.read_integer("EdgeBand5"), 25);
    EXPECT_EQ(registry.read_integer("Materials1"), 70);
}

TEST_F(catalogue_type_editors, a_chosen_colour_replaces_the_look_at_once)
{
    QDir().mkpath(to_qstring(project_files.edge_bands_dir));
    // A 40x10 picture, to show that the thumbnail is scaled to 32x16 whatever the source size.
    write_picture(to_qstring(project_files.edge_bands_dir) + "oak_0.png", 40, 10, Qt::red);
    t_edge_bands_fractional_array bands;
    bands.items = {band("Oak", "2", 1)};
    bands.items[0].filename = my_w_string("oak_0.png");
    bands_window.fill_grid_from_edge_bands(bands);
    TProfGrid& grid = bands_window.pg_data;
    const QImage thumbnail = grid.cell(band_col::look_col, 1).picture;
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_EQ(thumbnail.size(), QSize(32, 16));
    EXPECT_EQ(thumbnail.pixelColor(16, 8), QColor(Qt::red));

    // The chooser answers with the colour option, then the colour dialog answers with a colour.
    expect_chooser(false);
    dialogs.expect_color(0x00FF00);
    grid.click_button_by_user(band_col::button_col, 1);
    EXPECT_EQ(dialogs.records().back().color, 0xFFFFFF) << "the colour dialog starts at white";
    // The chosen colour drops the picture from the look.
    EXPECT_TRUE(grid.cell(band_col::look_col, 1).picture.isNull());
    EXPECT_EQ(grid.cell(band_col::look_col, 1).color, 0x00FF00);
    // A cancelled chooser or colour dialog changes nothing.
    dialogs.expect_modal(mrCancel);
    grid.click_button_by_user(band_col::button_col, 1);
    expect_chooser(false);
    dialogs.expect_color();
    grid.click_button_by_user(band_col::button_col, 1);
    t_edge_bands_fractional_array read;
    bands_window.read_edge_bands_from_grid(read);
    EXPECT_EQ(read.items[0].color, 0x00FF00);
    // The read record keeps the colour and no longer names a picture file.
    EXPECT_TRUE(read.items[0].filename.is_empty());
}

TEST_F(catalogue_type_editors, a_chosen_picture_is_copied_under_the_first_free_number)
{
    const QString source_folder = QString::fromStdString(folder.file("pictures"));
    QDir().mkpath(source_folder);
    write_picture(source_folder + "/oak.jpg", 64, 32, Qt::blue);
    const QString pictures = to_qstring(project_files.edge_bands_dir);
    t_edge_bands_fractional_array bands;
    bands.items = {band("Oak", "2", 1), band("Oak light", "2", 1), band("Walnut", "1", 1)};
    bands_window.fill_grid_from_edge_bands(bands);
    TProfGrid& grid = bands_window.pg_data;

    expect_chooser(true);
    dialogs.expect_open(source_folder + "/oak.jpg");
    // The chosen file is copied into the band picture folder as its stem, an underscore and the
    // first free number, and the folder is created if it is missing.
    grid.click_button_by_user(band_col::button_col, 1);
    EXPECT_TRUE(QFileInfo(pictures).isDir()) << "the picture folder is made";
    ASSERT_TRUE(QFileInfo::exists(pictures + "oak_0.jpg"));
    QFile original(source_folder + "/oak.jpg"), copy(pictures + "oak_0.jpg");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), copy.readAll()) << "copied byte for byte";
    EXPECT_EQ(grid.cell(band_col::look_col, 1).picture.size(), QSize(32, 16));

    expect_chooser(true);
    dialogs.expect_open(source_folder + "/oak.jpg");
    grid.click_button_by_user(band_col::button_col, 2);
    EXPECT_TRUE(QFileInfo::exists(pictures + "oak_1.jpg"));

    // Any of the four picture extensions blocks a number.
    write_picture(pictures + "oak_2.bmp", 4, 4, Qt::black);
    expect_chooser(true);
    dialogs.expect_open(source_folder + "/oak.jpg");
    grid.click_button_by_user(band_col::button_col, 3);
    EXPECT_TRUE(QFileInfo::exists(pictures + "oak_3.jpg"));

    t_edge_bands_fractional_array read;
    bands_window.read_edge_bands_from_grid(read);
    EXPECT_EQ(utf8(read.items[0].filename), "oak_0.jpg");
    EXPECT_EQ(utf8(read.items[1].filename), "oak_1.jpg");
    EXPECT_EQ(utf8(read.items[2].filename), "oak_3.jpg");
    EXPECT_EQ(read.items[2].color, 0xFFFFFF);
    EXPECT_TRUE(dialogs.all_answered());
}

TEST_F(catalogue_type_editors, a_picture_that_does_not_load_or_copy_leaves_the_look_as_it_was)
{
    const QString source_folder = QString::fromStdString(folder.file("pictures"));
    QDir().mkpath(source_folder);
    // A .jpg file that does not hold a picture.
    scratch_folder::write((source_folder + "/broken.jpg").toStdString(), "not a picture");
    write_picture(source_folder + "/good.png", 8, 8, Qt::green);
    t_edge_bands_fractional_array bands;
    bands.items = {band("Oak", "2", 1)};
    bands.items[0].color = 0x0000FF;
    bands_window.fill_grid_from_edge_bands(bands);
    TProfGrid& grid = bands_window.pg_data;

    expect_chooser(true);
    dialogs.expect_open(source_folder + "/broken.jpg");
    dialogs.expect_message(mrOk);
    // Loading fails, so the message is shown and the colour stays.
    grid.click_button_by_user(band_col::button_col, 1);
    EXPECT_EQ(dialogs.records().back().text, "Error loading file.");
    EXPECT_EQ(grid.cell(band_col::look_col, 1).color, 0x0000FF);

    // The picture folder cannot be made: a file stands in its place.
    scratch_folder::write(folder.file("blocker"), "x");
    project_files.edge_bands_dir = to_w_string(QString::fromStdString(folder.file("blocker")) + "/");
    expect_chooser(true);
    dialogs.expect_open(source_folder + "/good.png");
    dialogs.expect_message(mrOk);
    grid.click_button_by_user(band_col::button_col, 1);
    EXPECT_EQ(dialogs.records().back().text,
              "Cannot save the file: " + QString::fromStdString(folder.file("blocker")) + "/good_0.png");
    t_edge_bands_fractional_array read;
    bands_window.read_edge_bands_from_grid(read);
    EXPECT_EQ(read.items[0].color, 0x0000FF);
    // After the failed copy, no picture name is stored.
    EXPECT_TRUE(read.items[0].filename.is_empty()) << "no name of a file that does not exist";
}

TEST_F(catalogue_type_editors, missing_or_unreadable_pictures_show_a_plain_look_at_fill)
{
    QDir().mkpath(to_qstring(project_files.edge_bands_dir));
    QDir().mkpath(to_qstring(project_files.materials_dir));
    // Unreadable files in both picture folders, while each missing file is simply absent.
    scratch_folder::write((to_qstring(project_files.edge_bands_dir) + "bad_0.jpg").toStdString(), "garbage");
    scratch_folder::write((to_qstring(project_files.materials_dir) + "bad_0.jpg").toStdString(), "garbage");
    t_edge_bands_fractional_array bands;
    bands.items = {band("Missing", "1", 0), band("Unreadable", "1", 0)};
    bands.items[0].filename = my_w_string("gone.png");
    bands.items[1].filename = my_w_string("bad_0.jpg");
    for (auto& b : bands.items)
        b.color = 0x00AA00;
    bands_window.fill_grid_from_edge_bands(bands);
    // Edge bands whose picture cannot be shown show their stored colour instead.
    for (int row : {1, 2}) {
        EXPECT_TRUE(bands_window.pg_data.cell(band_col::look_col, row).picture.isNull());
        EXPECT_EQ(bands_window.pg_data.cell(band_col::look_col, row).color, 0x00AA00);
    }
    t_sheets_bars_fractional_array types;
    types.items = {type("Missing"), type("Unreadable")};
    types.items[0].filename = my_w_string("gone.png");
    types.items[1].filename = my_w_string("bad_0.jpg");
    types.items[0].color = types.items[1].color = 0x00AA00;
    types_window.fill_grid_from_types(types);
    // Material types in the same state show white, not their stored colour.
    for (int row : {1, 2})
        EXPECT_EQ(types_window.pg_data.cell(type_col::look_col, row).color, 0xFFFFFF);
    // The stored names stay for when the files come back.
    t_edge_bands_fractional_array read;
    bands_window.read_edge_bands_from_grid(read);
    EXPECT_EQ(utf8(read.items[1].filename), "bad_0.jpg");
}

TEST_F(catalogue_type_editors, exports_write_csv_and_workbooks_and_name_failed_files)
{
    t_edge_bands_fractional_array bands;
    bands.items = {band("Oak", "1 1/2", 2.5), band("Beech", "2", 0)};
    bands_window.fill_grid_from_edge_bands(bands);
    // The CSV separator is the user's list separator, so the expected text is built from it.
    const std::string sep(1, user_list_separator());

    const QString csv = QString::fromStdString(folder.file("bands.csv"));
    dialogs.expect_save(csv);
    // Export checks the grid, asks for a file name and writes a CSV here because of the chosen
    // extension.
    bands_window.btnExportClick();
    // The proposed name starts with the window's caption and an underscore.
    EXPECT_TRUE(dialogs.records().back().file_name.startsWith("Types of edge bands_"));
    // A header row, then one row per band holding its index, name, thickness text, price and an
    // empty look field, each field followed by the separator and each line ending in CRLF.
    EXPECT_EQ(scratch_folder::read(csv.toStdString()),
              "\xEF\xBB\xBF#" + sep + "Name" + sep + "Thickness" + sep + "Price" + sep + "Color/Pattern" + sep +
                  "\r\n1" + sep + "Oak" + sep + "1 1/2" + sep + "2.5" + sep + sep + "\r\n2" + sep + "Beech" + sep + "2" +
                  sep + "0" + sep + sep + "\r\n");

    const QString workbook = QString::fromStdString(folder.file("bands.xlsx"));
    dialogs.expect_save(workbook);
    // The .xlsx name makes a workbook; row 0 is the header, so the bands are in rows 1 and 2.
    bands_window.btnExportClick();
    t_workbook_table table;
    std::string error;
    ASSERT_TRUE(read_workbook_first_sheet(workbook.toStdString(), table, error)) << error;
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1][1], "Oak");
    EXPECT_EQ(table[1][2], "1 1/2");
    EXPECT_EQ(table[1][3], "2.5");

    const QString nowhere = QString::fromStdString(folder.file("missing/bands.csv"));
    // The folder does not exist, so the save fails and the message names the file.
    dialogs.expect_save(nowhere);
    dialogs.expect_message(mrOk);
    bands_window.btnExportClick();
    EXPECT_EQ(dialogs.records().back().text, "Cannot save the file: " + nowhere);

    // A failed check ends the export before the dialog.
    bands_window.append_row();
    bands_window.append_row();
    dialogs.expect_message(mrOk);
    bands_window.btnExportClick();
    EXPECT_TRUE(dialogs.all_answered());
}

TEST_F(catalogue_type_editors, print_goes_to_the_chosen_printer_under_the_caption)
{
    t_sheets_bars_fractional_array types;
    types.items = {type("Oak"), type("Beech")};
    types_window.fill_grid_from_types(types);
    // Printing runs while the window is shown modal, and the printer writes the chosen PDF file.
    dialogs.expect_modal(mrNone, [&](TForm&) {
        const QString pdf = QString::fromStdString(folder.file("types.pdf"));
        dialogs.expect_print(pdf);
        types_window.btnPrintClick();
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        // The printer's title is the window caption.
        EXPECT_EQ(types_window.printer.Title(), "Materials types");
    });
    types_window.ShowModal();
    dialogs.expect_print(QString());
    types_window.btnPrintClick();
}

TEST_F(catalogue_type_editors, screenshots_of_the_look_editors_and_the_chooser)
{
    QDir().mkpath(to_qstring(project_files.edge_bands_dir));
    QImage texture(64, 32, QImage::Format_RGB32);
    // A varied texture rather than one colour, so the picture in the look column is visible in the
    // screenshot.
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 32; ++y)
            texture.setPixelColor(x, y, QColor(150 + (x * 3 + y) % 60, 100 + (x + y * 2) % 40, 50));
    ASSERT_TRUE(texture.save(to_qstring(project_files.edge_bands_dir) + "oak_0.png"));
    t_edge_bands_fractional_array bands;
    bands.items = {band("White PVC 2mm", "2", 0.45), band("Oak veneer", "1/2", 1.2), band("Red ABS", "1", 0.6)};
    bands.items[1].filename = my_w_string("oak_0.png");
    bands.items[2].color = 0x0000CC;
    bands_window.fill_grid_from_edge_bands(bands);
    t_sheets_bars_fractional_array types;
    types.items = {type("Birch ply"), type("MDF")};
    types.items[1].color = 0x80B0D0;
    types_window.fill_grid_from_types(types);
    for (auto [window, name] : {std::pair<TForm*, const char*>{&bands_window, "edge_band_editor"},
                                {&types_window, "material_types_editor"},
                                {fChooseColorPattern_window, "look_chooser"}}) {
        // A structured binding cannot be captured by name in C++17, so name is copied through an
        // init-capture. The screenshot is saved only when the folder variable is set, and Cancel
        // closes each window.
        dialogs.expect_modal(mrCancel, [name = name](TForm& form) { save_editor_screenshot(form, name); });
        window->ShowModal();
    }
}

}  // namespace
