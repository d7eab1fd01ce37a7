// Cut, copy and paste of cells in the catalogue editors, and where the
// editors and the look chooser stand when they are shown.

#include <gtest/gtest.h>

#include <QLayout>
#include <QScreen>
#include <QToolButton>
#include <functional>

#include "catalogue_editor_fixture.h"
#include "dialogs/edge_band_types_window.h"
#include "dialogs/extra_components_window.h"
#include "dialogs/material_types_window.h"
#include "grid_state.h"
#include "storage/delimited_text_table.h"
#include "ui/clipboard.h"

namespace {

// The shift state sent with every X, C and V key press in this file; only its middle flag is set.
// key_down returning true means the grid took the press.
const TShiftState clipboard_ctrl{false, true, false};

// Joins the texts of an inclusive block with '|', row by row and left to right within a row, so
// columns 1..2 of rows 1..2 give (1,1)|(2,1)|(1,2)|(2,2). A failed comparison then shows the whole
// block at once.
QString texts_of_block(const TProfGrid& grid, int col1, int row1, int col2, int row2)
{
    QStringList texts;
    for (int row = row1; row <= row2; ++row)
        for (int col = col1; col <= col2; ++col)
            texts << grid.text(col, row);
    return texts.join('|');
}

// The current cell goes to the top-left corner first and the selection is set after it. A failed
// ASSERT here returns only from this helper, not from the calling test.
void select_block(TProfGrid& grid, int col1, int row1, int col2, int row2)
{
    ASSERT_TRUE(grid.set_current_cell(col1, row1));
    grid.setSelection(QRect(QPoint(col1, row1), QPoint(col2, row2)));
}

// An edge band whose thickness is parsed from text, so fractions such as "1 1/2" can be given.
t_edge_band_fractional clip_band(const char* name, const char* thickness, double price)
{
    t_edge_band_fractional b{my_w_string(name)};
    b.thickness.parse_text(thickness);
    b.price = price;
    return b;
}

t_extra_component clip_component(const char* name, const char* unit, double price, const char* quantity)
{
    t_extra_component c;
    c.name = my_w_string(name);
    c.unit = my_w_string(unit);
    c.price = price;
    c.quantity.parse_text(quantity);
    return c;
}

// The message for a field that is neither a real nor a fractional number; typed and pasted cases
// both expect it.
const QString not_a_fraction = "The value must be a real or fractional number. Try to replace the comma with the "
                               "dot if you want to enter a real number.";

class catalogue_clipboard : public catalogue_editor_fixture {
protected:
    // Each window starts with two named data rows under its header row, so the tests can copy rows
    // 1 and 2 and expect an appended row to be row 3.
    catalogue_clipboard()
    {
        t_edge_bands_fractional_array bands;
        bands.items = {clip_band("Oak", "1 1/2", 2.5), clip_band("Beech", "2", 3)};
        bands_window.fill_grid_from_edge_bands(bands);
        t_sheets_bars_fractional_array types;
        types.items = {t_sheet_bar_type(my_w_string("Birch")), t_sheet_bar_type(my_w_string("Pine"))};
        types_window.fill_grid_from_types(types);
        t_extra_components_array components;
        components.items = {clip_component("Hinge", "pc", 1.25, "10"), clip_component("Screw", "box", 4, "3 1/2")};
        components_window.fill_grid_from_components(components);
    }

    // last_text_col is where copies and cuts stop, so the look and button columns stay out of the
    // block.
    struct editor_ref {
        const char* name;
        t_catalogue_editor* editor;
        int last_text_col;  // the block a copy takes runs from the name to here
    };
    std::vector<editor_ref> editors()
    {
        // Edge bands run from the name to the price, material types take the name alone, and extra
        // components run to the label.
        return {{"edge bands", &bands_window, TfCantTypes_form::price_col},
                {"material types", &types_window, Tf_sheets_bars_types_form::name_col},
                {"extra components", &components_window, Tf_ExtraComponents_form::label_col}};
    }

    // Built anew for each test, after the fixture's language and store are set up.
    TfCantTypes_form bands_window;
    Tf_sheets_bars_types_form types_window;
    Tf_ExtraComponents_form components_window;
};

// Copies rows 1-2, pastes them into an appended empty row 3 and checks both the grid and the
// records read back from it.
TEST_F(catalogue_clipboard, a_copied_block_pasted_elsewhere_gives_the_same_cells)
{
    for (const editor_ref& e : editors()) {
        SCOPED_TRACE(e.name);
        TProfGrid& grid = e.editor->pg_data;
        // A known clipboard text, so the next check shows that the copy replaced it.
        set_clipboard_text("before");
        select_block(grid, catalogue_name_col, 1, e.last_text_col, 2);
        ASSERT_TRUE(grid.key_down('C', clipboard_ctrl));
        EXPECT_EQ(clipboard_text(), grid.selection_text());
        const QString copied = texts_of_block(grid, catalogue_name_col, 1, e.last_text_col, 2);

        // Pasted below the last row, the block adds a row and fills it
        // and the empty row it started on.
        e.editor->append_row();
        // A one-cell selection is enough; the paste takes the block's full size from that corner.
        select_block(grid, catalogue_name_col, 3, catalogue_name_col, 3);
        ASSERT_TRUE(grid.key_down('V', clipboard_ctrl));
        // The header row, the two original rows, row 3 and the row the second pasted line adds
        // make five.
        ASSERT_EQ(grid.RowCount(), 5);
        EXPECT_EQ(texts_of_block(grid, catalogue_name_col, 3, e.last_text_col, 4), copied);
        EXPECT_EQ(texts_of_block(grid, catalogue_name_col, 1, e.last_text_col, 2), copied) << "the copy stays";
        // Column 0 holds the row numbers.
        EXPECT_EQ(grid.text(0, 4), "4") << "the added row is numbered";
    }
    // A row a paste adds is a full row of its window: a look and its button.
    EXPECT_NE(bands_window.look_of(4), nullptr);
    // A row added by a paste also gets the "..." caption in its button column.
    EXPECT_EQ(bands_window.pg_data.text(TfCantTypes_form::button_col, 4), "...");
    EXPECT_NE(types_window.look_of(4), nullptr);
    // What was pasted reads back as what was copied.
    t_edge_bands_fractional_array bands;
    // Rows 1-4 read as items 0-3, so item 2 is the pasted Oak and item 3 the pasted Beech.
    bands_window.read_edge_bands_from_grid(bands);
    ASSERT_EQ(bands.count(), 4);
    EXPECT_TRUE(bands.items[3].name.equals_utf8("Beech"));
    EXPECT_TRUE(bands.items[2].thickness == bands.items[0].thickness);
    EXPECT_EQ(bands.items[2].price, 2.5);
    t_extra_components_array components;
    components_window.read_components_from_grid(components);
    ASSERT_EQ(components.count(), 4);
    EXPECT_TRUE(components.items[3].quantity == components.items[1].quantity);
    EXPECT_EQ(components.items[2].price, 1.25);
    // None of the pastes showed a dialog.
    EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(catalogue_clipboard, a_paste_with_a_value_typing_refuses_is_refused_whole_with_the_same_message)
{
    // bad is the field that the paste carries, typed alone into column col of row 1.
    struct refused_case {
        const char* name;
        t_catalogue_editor* editor;
        int col;       // where the bad field lands
        QString paste; // pasted from the name cell of the first row
        const char* bad;
        QString message;
    };
    // Fields are split by tabs and lines by CRLF or LF. Several bad fields sit on a later line,
    // which shows that valid earlier lines are not pasted either.
    const refused_case cases[] = {
        {"thickness not a number", &bands_window, TfCantTypes_form::thickness_col, "Ash\tabc\t1\r\nElm\t1\t1\r\n",
         "abc", not_a_fraction},
        {"thickness below zero", &bands_window, TfCantTypes_form::thickness_col, "Ash\t2\t1\nElm\t-1\t1", "-1",
         "The value must be greater or equal to zero: -1"},
        {"price a fraction", &bands_window, TfCantTypes_form::price_col, "Ash\t2\t1/2", "1/2", "Invalid number"},
        {"price below zero", &bands_window, TfCantTypes_form::price_col, "Ash\t2\t-0.5", "-0.5",
         "The value must be greater or equal to zero: -0.5"},
        {"component price", &components_window, Tf_ExtraComponents_form::price_col, "Nut\tpc\tx\t1",
         "x", "The price must be a real number!"},
        {"component quantity", &components_window, Tf_ExtraComponents_form::quantity_col,
         "Nut\tpc\t1\t2\r\nBolt\tpc\t1\t1,5\r\nWasher\tpc\t1\t1", "1,5", not_a_fraction},
    };
    for (const refused_case& c : cases) {
        SCOPED_TRACE(c.name);
        TProfGrid& grid = c.editor->pg_data;
        // Typing the field into its cell gives the message ...
        dialogs.expect_message(mrOk);
        // A refused value returns false and leaves the cell editor open, so it is cancelled before
        // the paste.
        EXPECT_FALSE(grid.set_value_by_user(c.col, 1, QString(c.bad)));
        grid.cancel_edit();
        ASSERT_EQ(dialogs.records().back().text, c.message);

        // ... and the paste that holds it gives the same and changes nothing.
        const QStringList before = grid_state(grid);
        set_clipboard_text(c.paste);
        // The paste starts at the name cell, so the fields fall into columns in the order of the
        // name column onward.
        select_block(grid, catalogue_name_col, 1, catalogue_name_col, 1);
        dialogs.expect_message(mrOk);
        ASSERT_TRUE(grid.key_down('V', clipboard_ctrl));
        EXPECT_EQ(dialogs.records().back().text, c.message);
        EXPECT_EQ(dialogs.records().back().message_kind, mtError);
        EXPECT_EQ(grid_state(grid), before);
    }
    // Every answer that was queued was taken, so each typing and each paste showed a message.
    EXPECT_TRUE(dialogs.all_answered());
}

TEST_F(catalogue_clipboard, pasted_fields_are_taken_as_typed_and_clipped_at_the_last_column)
{
    // Trimmed as typed texts are; a look takes no text; the button column
    // keeps its caption.
    set_clipboard_text(" Ash \t 3/4 \t 2 \tred\tblue");
    select_block(bands_window.pg_data, catalogue_name_col, 2, catalogue_name_col, 2);
    ASSERT_TRUE(bands_window.pg_data.key_down('V', clipboard_ctrl));
    EXPECT_EQ(texts_of_block(bands_window.pg_data, TfCantTypes_form::name_col, 2, TfCantTypes_form::button_col, 2),
              "Ash|3/4|2||...");
    // "green" falls on the look column of a material type and is dropped.
    set_clipboard_text(" Spruce \tgreen");
    select_block(types_window.pg_data, catalogue_name_col, 1, catalogue_name_col, 1);
    ASSERT_TRUE(types_window.pg_data.key_down('V', clipboard_ctrl));
    EXPECT_EQ(texts_of_block(types_window.pg_data, Tf_sheets_bars_types_form::name_col, 1,
                             Tf_sheets_bars_types_form::button_col, 1),
              "Spruce||...");
    ASSERT_NE(types_window.look_of(1), nullptr) << "the row keeps its look";

    // Fields past the last column are dropped; a paste from a later column
    // starts there.
    TProfGrid& grid = components_window.pg_data;
    // The paste starts at the selection's top-left, the unit cell. Its first four fields fill unit
    // through label; "extra" and "more" lie past the last column and are dropped.
    set_clipboard_text("pcs\t 0.5 \t2\tbin 4\textra\tmore");
    select_block(grid, Tf_ExtraComponents_form::unit_col, 2, Tf_ExtraComponents_form::label_col, 2);
    ASSERT_TRUE(grid.key_down('V', clipboard_ctrl));
    EXPECT_EQ(texts_of_block(grid, Tf_ExtraComponents_form::name_col, 2, Tf_ExtraComponents_form::label_col, 2),
              "Screw|pcs|0.5|2|bin 4");
    // A single line pasted onto an existing row adds no row.
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_TRUE(dialogs.records().empty());
}

// With no data rows and no selection, the paste begins a row at the name column. The trailing CRLF
// does not make a third row.
TEST_F(catalogue_clipboard, a_paste_into_an_empty_catalogue_starts_a_row_at_the_name)
{
    components_window.fill_grid_from_components(t_extra_components_array());
    set_clipboard_text("Glue\tl\t7\t2\r\nTape\tm\t1\t10\r\n");
    ASSERT_TRUE(components_window.pg_data.key_down('V', clipboard_ctrl));
    t_extra_components_array components;
    components_window.read_components_from_grid(components);
    ASSERT_EQ(components.count(), 2);
    EXPECT_TRUE(components.items[1].name.equals_utf8("Tape"));
    EXPECT_TRUE(components.items[1].quantity == fractional_double(10));
    EXPECT_EQ(column_texts(components_window.pg_data, 0), QStringList({"1", "2"}));
    EXPECT_TRUE(components_window.btnExport->isEnabled()) << "Export follows the names";

    // A last line without a line end is still pasted.
    bands_window.fill_grid_from_edge_bands(t_edge_bands_fractional_array());
    set_clipboard_text("Walnut\t0.8");
    ASSERT_TRUE(bands_window.pg_data.key_down('V', clipboard_ctrl));
    t_edge_bands_fractional_array bands;
    bands_window.read_edge_bands_from_grid(bands);
    ASSERT_EQ(bands.count(), 1);
    EXPECT_TRUE(bands.items[0].name.equals_utf8("Walnut"));
    EXPECT_EQ(bands.items[0].color, clWhite) << "a new band's look";
}

// A paste of more lines than the table import takes rows is refused before
// its fields are checked or a row is started for it, in a catalogue with rows
// and in an empty one.
TEST_F(catalogue_clipboard, a_paste_of_more_lines_than_the_import_takes_is_refused_whole)
{
    // One line more than the import takes is enough for the refusal.
    const int limit = static_cast<int>(import_table_max_rows);
    set_clipboard_text(QString("Walnut\r\n").repeated(limit + 1));
    const QString refusal = QString("A paste takes at most %1 rows.").arg(limit);
    for (const editor_ref& e : editors()) {
        // Each editor is tried with rows selected and emptied to the header, which makes six
        // cases.
        for (const bool empty : {false, true}) {
            SCOPED_TRACE(std::string(e.name) + (empty ? ", empty" : ", with rows"));
            TProfGrid& grid = e.editor->pg_data;
            if (empty) {
                // quiet holds the grid's change handlers off for this scope while the grid is cut
                // back to its fixed rows.
                t_grid_change_handlers_off quiet(grid);
                grid.setRowCount(grid.FixedRows());
            } else {
                select_block(grid, catalogue_name_col, grid.FixedRows(), catalogue_name_col, grid.FixedRows());
            }
            const QStringList before = grid_state(grid);
            dialogs.expect_message(mrOk);

            ASSERT_TRUE(grid.key_down('V', clipboard_ctrl));

            // Reads back() only when a record exists, so a missing message fails the check instead
            // of reading an empty list.
            EXPECT_EQ(dialogs.records().empty() ? QString() : dialogs.records().back().text, refusal);
            EXPECT_EQ(grid_state(grid), before);
        }
    }
    // Exactly one message per case: the refusal, with no field message before it.
    EXPECT_EQ(dialogs.records().size(), 6u);
}

// Cuts rows 1-2 of each editor and pastes them back in the same place.
TEST_F(catalogue_clipboard, cut_empties_the_cells_and_a_paste_brings_them_back)
{
    for (const editor_ref& e : editors()) {
        SCOPED_TRACE(e.name);
        TProfGrid& grid = e.editor->pg_data;
        const QStringList whole = grid_state(grid);
        select_block(grid, catalogue_name_col, 1, e.last_text_col, 2);
        // Taken before the cut, since the cut empties the cells it came from.
        const QString block = grid.selection_text();
        ASSERT_TRUE(grid.key_down('X', clipboard_ctrl));
        EXPECT_EQ(clipboard_text(), block);
        for (int row = 1; row <= 2; ++row)
            for (int col = catalogue_name_col; col <= e.last_text_col; ++col)
                EXPECT_TRUE(grid.cell_is_empty(col, row)) << col << "," << row;
        // With both named rows emptied, no name is left, so Print turns off.
        EXPECT_TRUE(e.editor->grid_has_no_names());
        EXPECT_FALSE(e.editor->btnPrint->isEnabled()) << "Print follows the names";
        EXPECT_EQ(grid.text(0, 2), "2") << "the row numbers stay";

        // The selection still starts at row 1's name cell, so the paste refills exactly the cut
        // block.
        ASSERT_TRUE(grid.key_down('V', clipboard_ctrl));
        EXPECT_EQ(grid_state(grid), whole);
        EXPECT_TRUE(e.editor->btnPrint->isEnabled());
    }
    // The look objects are no cell text: a cut leaves them.
    EXPECT_NE(bands_window.look_of(1), nullptr);
}

// While a cell editor is open, each clipboard key is left unhandled (key_down returns false) and
// neither the grid nor the clipboard changes.
TEST_F(catalogue_clipboard, the_keys_leave_an_open_cell_editor_alone)
{
    TProfGrid& grid = bands_window.pg_data;
    set_clipboard_text("Ash");
    ASSERT_TRUE(grid.begin_edit(TfCantTypes_form::name_col, 1));
    const QStringList before = grid_state(grid);
    for (TKey key : {TKey('X'), TKey('C'), TKey('V')})
        EXPECT_FALSE(grid.key_down(key, clipboard_ctrl)) << char(key);
    EXPECT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid_state(grid), before);
    EXPECT_EQ(clipboard_text(), "Ash");
    grid.cancel_edit();
}

TEST_F(catalogue_clipboard, the_editors_and_the_chooser_are_centred_and_the_chooser_has_its_designed_size)
{
    // An owner placed away from the screen's corner, so a window centred on it is told apart from
    // one centred on the desktop.
    QWidget owner;
    owner.setGeometry(140, 90, 900, 640);
    TfCantTypes_form bands(&owner);
    Tf_sheets_bars_types_form types(&owner);
    TfChooseColorPattern_window chooser(&owner);
    Tf_ExtraComponents_form components(&owner);
    const struct {
        const char* name;
        TForm* window;
        bool on_owner;
    } cases[] = {
        {"edge bands", &bands, true},
        {"material types", &types, true},
        {"chooser", &chooser, true},
        // Designed to stand in the middle of the desktop.
        {"extra components", &components, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each modal run is answered with Cancel, so ShowModal returns once the window has been
        // placed.
        dialogs.expect_modal(mrCancel);
        c.window->ShowModal();
        const QPoint centre = c.on_owner ? owner.geometry().center()
                                         : c.window->screen()->availableGeometry().center();
        // One pixel of slack allows for halving an odd width or height.
        EXPECT_LE((c.window->geometry().center() - centre).manhattanLength(), 1)
            << c.window->geometry().x() << "," << c.window->geometry().y();
    }
    EXPECT_EQ(types.width(), 300);
    // Activating the layout settles the chooser's sizes before they are measured.
    chooser.layout()->activate();
    EXPECT_EQ(chooser.size(), QSize(337, 114));
    EXPECT_EQ(chooser.p_bottom->height(), 35);
    // The radio buttons stand in the client area at their designed places.
    EXPECT_EQ(chooser.rbPattern->mapTo(&chooser, QPoint(0, 0)), QPoint(200, 32));
    // The radio button fits inside the chooser's width and ends above the top of the bottom panel.
    EXPECT_LE(chooser.right_of(chooser.rbPattern), chooser.width());
    EXPECT_LE(chooser.bottom_of(chooser.rbPattern), chooser.p_bottom->mapTo(&chooser, QPoint(0, 0)).y());
}

}  // namespace
