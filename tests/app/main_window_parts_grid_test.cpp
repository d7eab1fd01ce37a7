/*
 * Drives the main window's parts grid, and in places the stock grid, through the fixture's window:
 * cell edits with refusal and correction, Tab, Ctrl+V and Ctrl+C, typed keys, the texture chooser,
 * the print button, the export items and the "more" menu. Every dialog the window raises is
 * answered by the fixture's `dialogs_` from an answer queued beforehand with `expect_message`,
 * `expect_print` or `expect_save`. Afterwards its `texts`, `records` and `all_answered` show which
 * dialogs came up. Column positions are read from the application settings, so the tests follow
 * whatever column order those settings hold.
 */
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "../storage/xlsx_reader.h"
#include "grids/grid_table_readers.h"
#include "main_window_fixture.h"
#include "storage/list_separator.h"
#include "app/main_window_controls.h"
#include "ui/clipboard.h"
#include "ui/combo_box_ex.h"
#include "ui/menu_item.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"

namespace {

class main_window_parts_grid : public main_window_fixture {
protected:
    TProfGrid& parts() { return *window().sgParts; }
    // Positions come from the settings rather than fixed numbers, so a reordered grid still finds
    // its length, width and other columns.
    const t_parts_columns& c() { return app_settings.ui_settings.columns.parts; }
    // Header rows are counted in `RowCount`, so they are taken off to get the rows holding parts.
    int data_rows() { return parts().RowCount() - parts().FixedRows(); }
};

TEST_F(main_window_parts_grid, a_refused_length_keeps_the_editor_open_and_a_good_one_is_stored)
{
    TProfGrid& grid = parts();
    // The first data row is the one right under the fixed header rows.
    const int row = grid.FixedRows();
    const int length = c().length.position;
    grid.set_current_cell(length, row);
    ASSERT_TRUE(grid.begin_edit(length, row));
    grid.set_editor_text("abc");
    // The answer is queued before `end_edit`, since the refusal shows its message while `end_edit`
    // runs.
    dialogs_.expect_message(mrOk);
    // A refused value makes `end_edit` return false, keeps the editor open and stores nothing in
    // the cell.
    EXPECT_FALSE(grid.end_edit());
    EXPECT_TRUE(grid.EditorMode());
    EXPECT_EQ(dialogs_.texts().size(), 1);
    EXPECT_TRUE(grid.text(length, row).isEmpty());

    // The surrounding spaces are dropped, so the cell stores "700" alone.
    grid.set_editor_text("  700 ");
    EXPECT_TRUE(grid.end_edit());
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(grid.text(length, row), "700");
    EXPECT_TRUE(window().parts_modified);
    // The first typed value already enables printing.
    EXPECT_TRUE(window().parts_grid_print_tb->isEnabled());
}

TEST_F(main_window_parts_grid, tab_in_the_last_column_of_the_last_row_appends_a_row)
{
    TProfGrid& grid = parts();
    const int rows = data_rows();
    // The last visible column is used because Tab moves among shown columns, and hidden ones after
    // it do not count.
    grid.set_current_cell(grid.last_visible_col(), grid.RowCount() - 1);
    EXPECT_TRUE(grid.key_down(VK_TAB, TShiftState{}));
    EXPECT_EQ(data_rows(), rows + 1);
}

TEST_F(main_window_parts_grid, ctrl_v_pastes_the_clipboard_and_cleans_the_pasted_rows)
{
    TProfGrid& grid = parts();
    // Three rows with tab-separated length and width; the middle row's "abc" is not a length, so
    // that whole row is dropped, leaving 700 x 300 and then 900 x 400, which is why the second
    // row's width is 400.
    set_clipboard_text("700\t300\nabc\t100\n900\t400\n");
    grid.set_current_cell(c().length.position, grid.FixedRows());
    dialogs_.expect_message(mrOk);
    // The shift state with its second flag set stands for the held Ctrl of Ctrl+V.
    EXPECT_TRUE(grid.key_down('V', TShiftState{false, true, false}));
    EXPECT_EQ(dialogs_.texts(), QStringList{"Some invalid values have been removed."});
    ASSERT_EQ(data_rows(), 2);
    EXPECT_EQ(grid.text(c().length.position, grid.FixedRows()), "700");
    EXPECT_EQ(grid.text(c().width.position, grid.FixedRows() + 1), "400");
    EXPECT_TRUE(window().parts_modified);
}

TEST_F(main_window_parts_grid, ctrl_c_puts_the_selection_on_the_clipboard)
{
    TProfGrid& grid = parts();
    grid.set_text(c().length.position, grid.FixedRows(), "700");
    grid.set_current_cell(c().length.position, grid.FixedRows());
    EXPECT_TRUE(grid.key_down('C', TShiftState{false, true, false}));
    EXPECT_EQ(clipboard_text(), "700");
}

TEST_F(main_window_parts_grid, the_print_button_prints_the_grid_and_its_extra_components_to_the_chosen_pdf)
{
    TProfGrid& grid = parts();
    grid.set_text(c().length.position, grid.FixedRows(), "700");
    grid.set_text(c().width.position, grid.FixedRows(), "300");
    window().update_parts_toolbar();
    const QString folder = QString::fromStdString(working_folder("work"));
    // Queues the PDF name the print dialog answers with, clicks the button, checks that the file
    // begins with "%PDF" and returns its size so two prints can be compared.
    const auto print_to = [&](const QString& pdf) {
        dialogs_.expect_print(pdf);
        window().parts_grid_print_tb->click();
        QFile file(pdf);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
        EXPECT_TRUE(file.read(5).startsWith("%PDF"));
        return file.size();
    };
    const qint64 parts_alone = print_to(folder + "parts.pdf");

    // One extra component in the engine must add its part to the printout, making the second file
    // larger than the first.
    t_extra_component_of_parts hinge;
    hinge.name = my_w_string(u"hinge");
    hinge.quantity = fractional_double(4);
    cutting_engine->extra_components_of_parts.items.push_back(hinge);
    // The extra components' title and grid follow in the same file.
    EXPECT_GT(print_to(folder + "parts-and-extras.pdf"), parts_alone);
    EXPECT_TRUE(dialogs_.all_answered());
}

TEST_F(main_window_parts_grid, the_export_item_writes_the_shown_rows_to_the_chosen_csv)
{
    TProfGrid& grid = parts();
    grid.set_text(c().length.position, grid.FixedRows(), "700");
    grid.set_text(c().width.position, grid.FixedRows(), "300");
    const QString csv = QString::fromStdString(working_folder("work")) + "parts.csv";
    // The save dialog is answered with this path, so the export writes there without a person
    // choosing.
    dialogs_.expect_save(csv);
    window().parts_export_mi->trigger();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("700")) << text.toStdString();
    EXPECT_TRUE(text.contains("300")) << text.toStdString();
    // Filling cells with `set_text` and then exporting leave the parts list marked as unmodified.
    EXPECT_FALSE(window().parts_modified);
}

TEST_F(main_window_parts_grid, the_export_items_write_the_chosen_file_type_under_its_extension)
{
    Tf_main_window& w = window();
    const t_stock_columns& stock_columns = app_settings.ui_settings.columns.stock;
    parts().set_text(c().length.position, parts().FixedRows(), "701");
    parts().set_text(c().width.position, parts().FixedRows(), "301");
    w.sgStock->set_text(stock_columns.length.position, w.sgStock->FixedRows(), "2801");
    w.sgStock->set_text(stock_columns.width.position, w.sgStock->FixedRows(), "2071");
    // Each case names the menu item, the length text that must come back from the file, the type
    // picked in the dialog, the name typed and the name expected on disk.
    struct export_case {
        QAction* item;
        const char* length;
        int file_type;  // 1 workbook, 2 CSV, as the dialog lists them
        const char* typed;
        const char* written;
    };
    const export_case cases[] = {
        {w.parts_export_mi, "701", 1, "parts-book", "parts-book.xlsx"},
        {w.parts_export_mi, "701", 2, "parts-text", "parts-text.csv"},
        {w.stock_export_mi, "2801", 1, "stock-book", "stock-book.xlsx"},
        {w.stock_export_mi, "2801", 2, "stock-text", "stock-text.csv"},
        // A foreign extension is kept and the chosen type's follows it.
        {w.parts_export_mi, "701", 2, "parts.v2", "parts.v2.csv"},
    };
    const std::string folder = working_folder("work");
    for (const export_case& e : cases) {
        SCOPED_TRACE(e.written);
        // The file type is handed to the save answer as well, as if picked in the dialog's type
        // list.
        dialogs_.expect_save(QString::fromStdString(folder + e.typed), e.file_type);
        e.item->trigger();
        const std::string written = folder + e.written;
        ASSERT_TRUE(std::filesystem::is_regular_file(written));
        // No stray file is left under the typed name with ".xml" added.
        EXPECT_FALSE(std::filesystem::exists(folder + e.typed + ".xml"));
        // Read back as the table import reads such a file.
        if (e.file_type == 2) {
            TProfGrid read;
            ASSERT_TRUE(import_text_file_to_grid(read, my_w_string(written.c_str()), user_list_separator()));
            bool found = false;
            for (int row = 0; row < read.RowCount(); ++row)
                for (int col = 0; col < read.ColCount(); ++col)
                    found |= read.text(col, row) == e.length;
            EXPECT_TRUE(found);
        } else {
            bool found = false;
            // In the workbook the length must be stored as a number cell, type 'n', whose value
            // reads as the same text.
            for (const auto& [ref, cell] : read_xlsx_cells(written))
                found |= cell.type == 'n' && cell.value == e.length;
            EXPECT_TRUE(found);
        }
    }
    EXPECT_TRUE(dialogs_.all_answered());
    // One dialog record per case shows that each export raised its save dialog and nothing else.
    EXPECT_EQ(dialogs_.records().size(), std::size(cases)) << dialogs_.texts().join("|").toStdString();
}

}  // namespace

namespace {

// Keys sent to the focused widget, as the keyboard sends them.
void type_keys(const QString& text)
{
    // Focus is looked up again for each character, since after the first key it can move from the
    // grid to the cell editor.
    for (QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent down(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &up);
        // Pending events run after each key, so whatever the key started, such as opening the
        // editor, is in place before the next one.
        QApplication::processEvents();
    }
}

void press_key(int key)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
    QApplication::processEvents();
}

TEST_F(main_window_parts_grid, a_person_types_a_value_commits_it_and_types_the_next_one)
{
    TProfGrid& grid = parts();
    // The window is activated and the grid view focused so the key events reach the grid.
    window().activateWindow();
    TProfGridView* view = grid_widget(&grid);
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QApplication::processEvents();
    const int row = grid.FixedRows();
    grid.set_current_cell(c().length.position, row);
    type_keys("700");
    // Return commits the typed text into the cell.
    press_key(Qt::Key_Return);
    EXPECT_EQ(grid.text(c().length.position, row), "700");
    // The accepted value clears the results and repaints the rows; the
    // person stays in the cell with the focus on the grid.
    EXPECT_EQ(grid.Col(), c().length.position);
    EXPECT_EQ(QApplication::focusWidget(), view);
    // Tab leaves the length cell for the next column, where the width is typed.
    press_key(Qt::Key_Tab);
    // A refused value: the message, then the editor again for a correction.
    dialogs_.expect_message(mrOk);
    // A negative width is refused, which raises the one queued message.
    type_keys("-5");
    press_key(Qt::Key_Return);
    EXPECT_EQ(dialogs_.texts().size(), 1);
    ASSERT_TRUE(grid.EditorMode());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // The refused text is selected so the next keys replace it instead of adding to it.
    editor->selectAll();
    type_keys("300");
    press_key(Qt::Key_Return);
    EXPECT_EQ(grid.text(c().width.position, row), "300");
    EXPECT_EQ(QApplication::focusWidget(), view);
    press_key(Qt::Key_Tab);
    // After the width, Tab reaches the quantity column.
    EXPECT_EQ(grid.Col(), c().quantity.position);
}

}  // namespace

namespace {

// The texture cells of both grids choose among the three grain pictures; the
// chosen item's index is the grain the cell keeps.
TEST_F(main_window_parts_grid, the_texture_editor_offers_the_three_grain_pictures_and_keeps_the_choice)
{
    // The same steps are run on the parts grid and the stock grid, each with its own grain column.
    struct grid_case {
        TProfGrid* grid;
        int grain_col;
    };
    const grid_case cases[] = {
        {window().sgParts, app_settings.ui_settings.columns.parts.grain.position},
        {window().sgStock, app_settings.ui_settings.columns.stock.grain.position},
    };
    for (const grid_case& g : cases) {
        TProfGrid& grid = *g.grid;
        const int row = grid.FixedRows();
        ASSERT_TRUE(grid.begin_edit(g.grain_col, row));
        auto* chooser = dynamic_cast<TComboBoxEx*>(grid.edit_control());
        ASSERT_NE(chooser, nullptr);
        // Exactly three items, and the loop below checks that each item shows the picture with its
        // own index.
        ASSERT_EQ(chooser->count(), 3);
        for (int item = 0; item < 3; ++item)
            EXPECT_EQ(chooser->image_index(item), item);
        // Picking the third item must store 2 as the cell's custom data and leave its text empty,
        // the picture alone showing the grain.
        chooser->setCurrentIndex(2);
        EXPECT_TRUE(grid.end_edit());
        EXPECT_EQ(grid.custom_data(g.grain_col, row).toInt(), 2);
        EXPECT_TRUE(grid.text(g.grain_col, row).isEmpty());
    }
}

}  // namespace

namespace {

TEST_F(main_window_parts_grid, the_more_menu_reaches_every_further_parts_command_in_order)
{
    Tf_main_window& w = window();
    // List equality compares order too, so a reordered menu fails as surely as a missing item.
    const QList<QAction*> expected{w.parts_save_as_mi, w.parts_export_mi, w.parts_load_append_mi,
                                   w.parts_import_append_mi, w.parts_group_identical_mi};
    EXPECT_EQ(w.pm_parts_more->actions(), expected);
    // Save As stays within reach while the list is unchanged and Save is off.
    w.update_parts_toolbar();
    EXPECT_FALSE(w.parts_save_tb->isEnabled());
    EXPECT_TRUE(w.parts_save_as_mi->isEnabled());
}

}  // namespace
