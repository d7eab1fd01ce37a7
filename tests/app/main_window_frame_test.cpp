// Showing and closing the main window, File > Exit, the help and the
// extensions commands, and the two panel layouts.

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>

#include "../case_names.h"
#include "arrange/dragged_piece_labels.h"
#include "grids/grids.h"
#include "ui/text_conversion.h"
#include "storage/history_records.h"
#include "exchange/export_data_extensions_window.h"
#include "main_window_fixture.h"
#include "ui/application.h"
#include "ui/combo_box.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/prof_grid.h"
#include "app/online_help.h"
#include "storage/parts_list_file.h"

namespace {

using main_window_show = main_window_fixture;
using main_window_close = main_window_fixture;
using main_window_layout = main_window_fixture;
using main_window_commands = main_window_fixture;

// Reads a data row by counting past the grid's fixed header rows, with the column position taken
// from its settings entry. Data row 0 is therefore the first row under the header, however many
// header rows the grid has.
QString cell(const TProfGrid& grid, const column_entry& column, int data_row)
{
    return grid.text(column.position, grid.FixedRows() + data_row);
}

TEST_F(main_window_show, shows_the_engine_job_in_the_grids_and_marks_it_changed)
{
    // The example project and the two catalogue names are in place before the window is built, so
    // the window shows them from the start.
    engine_.load_example_project();
    materials_types.add_type_named(my_w_string("Oak"));
    materials_types.add_type_named(my_w_string("Pine"));
    Tf_main_window& w = window();

    // Checks the window title and the start sizes of the first panes of the two splitters.
    EXPECT_EQ(w.windowTitle(), "Kerfwise 5.18.21.4");
    EXPECT_EQ(w.spt_parts_stock->sizes().value(0), 350);
    EXPECT_EQ(w.pBasicSplitter->sizes().value(0), 450);

    const t_columns_settings& columns = app_settings.ui_settings.columns;
    ASSERT_GT(engine_.parts.count(), 0);
    EXPECT_EQ(cell(*w.sgParts, columns.parts.label, 0), to_qstring(engine_.parts.items.at(0).label));
    EXPECT_EQ(w.sgParts->RowCount() - w.sgParts->FixedRows(), engine_.parts.count());
    // The number of data rows in each grid matches the engine's parts and stock counts.
    EXPECT_EQ(w.sgStock->RowCount() - w.sgStock->FixedRows(), static_cast<int>(engine_.stock.items.size()));
    EXPECT_EQ(cell(*w.sgStock, columns.stock.material, 0), to_qstring(engine_.stock.items.at(0).material));

    // An empty first item, then the catalogue's names.
    ASSERT_EQ(w.cb_material_types->count(), 3);
    // The material box holds three entries: the empty first item, then "Oak" and "Pine".
    EXPECT_EQ(w.cb_material_types->itemText(0), "");
    EXPECT_EQ(w.cb_edge_bands->itemText(0), "");

    // With accept_state at 0, the results accept-undo button is disabled.
    EXPECT_EQ(w.accept_state, 0);
    EXPECT_FALSE(w.results_accept_undo_tb->isEnabled());
    // The loaded parts count as changed and their save button is on, while the stock is not marked
    // changed.
    EXPECT_TRUE(w.parts_modified);
    EXPECT_TRUE(w.parts_save_tb->isEnabled());
    EXPECT_FALSE(w.stock_modified);
    EXPECT_TRUE(w.results_from_file);
    EXPECT_TRUE(w.pc_results->isHidden());
    EXPECT_TRUE(w.pending_history_1d && w.pending_history_2d);
}

TEST_F(main_window_show, an_empty_job_is_not_marked_changed)
{
    // With no project loaded, the parts count as unchanged and their save button is off.
    Tf_main_window& w = window();
    EXPECT_FALSE(w.parts_modified);
    EXPECT_FALSE(w.parts_save_tb->isEnabled());
    // One blank row waits for the first part.
    EXPECT_EQ(w.sgParts->RowCount() - w.sgParts->FixedRows(), 1);
}

TEST_F(main_window_show, the_dialogs_start_in_the_working_folders)
{
    // Each file dialog starts in the project folder it deals with: parts for loading, projects for
    // saving, and results for both the DXF save and spd_results.
    Tf_main_window& w = window();
    EXPECT_EQ(w.od_load_parts.InitialDir, to_qstring(project_files.parts_dir));
    EXPECT_EQ(w.sd_save_project.InitialDir, to_qstring(project_files.projects_dir));
    EXPECT_EQ(w.sdDXF.InitialDir, to_qstring(project_files.results_dir));
    EXPECT_EQ(w.spd_results.InitialDir, to_qstring(project_files.results_dir));
}

// --- the close query ------------------------------------------------------

class main_window_close_query : public main_window_fixture {
protected:
    // The example project leaves the parts marked changed, so Close asks about saving. parts_file_
    // is a path in the scratch folder that does not exist yet; it becomes the target once a test
    // sets it as the demand file.
    main_window_close_query()
    {
        engine_.load_example_project();
        window();
        parts_file_ = folder_.file("parts.xml");
    }

    std::string parts_file_;
};

// With a demand file set, Yes saves straight to it without a file dialog. The question is a
// yes/no/cancel message, the changed mark is cleared, and the saved file loads back with the
// engine's part count.
TEST_F(main_window_close_query, yes_saves_the_parts_and_closes)
{
    project_files.demand_file = my_w_string(parts_file_.c_str());
    dialogs_.expect_message(mrYes);
    EXPECT_TRUE(window().Close());
    EXPECT_EQ(dialogs_.records().at(0).text, "The parts have been changed! Do you want to save the changes?");
    EXPECT_EQ(dialogs_.records().at(0).buttons, mbYesNoCancel);
    EXPECT_TRUE(std::filesystem::exists(parts_file_));
    EXPECT_FALSE(window().parts_modified);

    t_parts_fractional_or_true_shape_array saved;
    t_extra_components_of_parts_array extras;
    ASSERT_TRUE(load_parts_file(my_w_string(parts_file_.c_str()), saved, extras));
    EXPECT_EQ(saved.count(), engine_.parts.count());
}

// Without a demand file, Yes opens a save dialog that proposes a name starting with
// "PIECES_KWF5_". That dialog is record 1 because the question is record 0. The chosen name gets
// ".xml" added and becomes the demand file.
TEST_F(main_window_close_query, yes_without_a_parts_file_asks_for_one)
{
    dialogs_.expect_message(mrYes);
    dialogs_.expect_save(QString::fromStdString(folder_.file("chosen")));
    EXPECT_TRUE(window().Close());
    EXPECT_TRUE(dialogs_.records().at(1).file_name.startsWith("PIECES_KWF5_"));
    EXPECT_TRUE(std::filesystem::exists(folder_.file("chosen.xml")));
    EXPECT_EQ(to_qstring(project_files.demand_file), QString::fromStdString(folder_.file("chosen.xml")));
}

// The demand file lies in a folder that does not exist, so the save fails. An error message naming
// the path is answered Ok, Close returns false, the window stays visible and the parts stay marked
// changed.
TEST_F(main_window_close_query, a_failed_save_keeps_the_window_open)
{
    const std::string unwritable = folder_.file("missing/parts.xml");
    project_files.demand_file = my_w_string(unwritable.c_str());
    dialogs_.expect_message(mrYes);
    dialogs_.expect_message(mrOk);
    EXPECT_FALSE(window().Close());
    EXPECT_EQ(dialogs_.records().at(1).text, "Cannot save the file: " + QString::fromStdString(unwritable));
    EXPECT_EQ(dialogs_.records().at(1).message_kind, mtError);
    EXPECT_TRUE(window().parts_modified);
    EXPECT_TRUE(window().isVisible());
}

TEST_F(main_window_close_query, cancelling_the_save_dialog_keeps_the_window_open)
{
    // Yes followed by an empty name from the save dialog also stops the close.
    dialogs_.expect_message(mrYes);
    dialogs_.expect_save(QString());
    EXPECT_FALSE(window().Close());
    EXPECT_TRUE(window().isVisible());
}

// The label is edited in the stock grid. After Cancel the engine's stock still lacks it, so the
// grid was not taken into the engine.
TEST_F(main_window_close_query, cancel_keeps_the_window_and_the_engine_stock)
{
    const t_columns_settings& columns = app_settings.ui_settings.columns;
    const int row = window().sgStock->FixedRows();
    window().sgStock->set_text(columns.stock.label.position, row, "edited");
    dialogs_.expect_message(mrCancel);
    EXPECT_FALSE(window().Close());
    EXPECT_TRUE(window().isVisible());
    EXPECT_NE(to_qstring(engine_.stock.items.at(0).label), "edited");
}

TEST_F(main_window_close_query, no_closes_without_saving_but_takes_the_stock_grid_into_the_engine)
{
    // No skips saving the parts, yet the edited stock grid still reaches the engine, and the
    // stock's changed mark is cleared.
    const t_columns_settings& columns = app_settings.ui_settings.columns;
    const int row = window().sgStock->FixedRows();
    window().sgStock->set_text(columns.stock.label.position, row, "edited");
    window().stock_modified = true;
    dialogs_.expect_message(mrNo);
    EXPECT_TRUE(window().Close());
    EXPECT_FALSE(std::filesystem::exists(parts_file_));
    EXPECT_EQ(to_qstring(engine_.stock.items.at(0).label), "edited");
    EXPECT_FALSE(window().stock_modified);
}

TEST_F(main_window_close_query, an_unwritable_working_folder_offers_the_folder_chooser_and_closes_anyway)
{
    // The parts are marked unchanged, so no save question comes. Removing the working folder makes
    // the stock save fail: an error, then the folder chooser (cancelled here), then the error
    // again, in that order. The window closes anyway.
    window().parts_modified = false;
    const std::filesystem::path gone = folder_.path() / "work";
    std::filesystem::remove_all(gone);
    dialogs_.expect_message(mrOk);
    dialogs_.expect_folder(QString());
    dialogs_.expect_message(mrOk);
    EXPECT_TRUE(window().Close());
    const QString message = "Cannot save the file: " + to_qstring(project_files.stock_file);
    EXPECT_EQ(dialogs_.texts(), QStringList({message, "Working folder", message}));
}

TEST_F(main_window_close_query, an_empty_parts_grid_is_not_offered_for_saving)
{
    // The parts are marked changed, but the grid is emptied, so Close asks nothing and no dialog
    // is recorded.
    window().parts_modified = true;
    reset_parts_grid(*window().sgParts);
    EXPECT_TRUE(window().Close());
    EXPECT_TRUE(dialogs_.records().empty());
}

// --- the close handler ----------------------------------------------------

TEST_F(main_window_close, writes_the_histories_clears_the_results_and_completes_the_catalogues)
{
    // Sets up one pending 2D history record, a 2D result of one sheet, and new names in the
    // material and edge band boxes. Closing writes only history2d.xml, since there is no 1D
    // record. It also empties the sheets, releases the pending 2D list and the hint window, and
    // adds the typed names to the materials catalogue and the engine's edge bands.
    Tf_main_window& w = window();
    // append_owned hands the record to the list, so the test never deletes it.
    auto* record = new t_what_to_save_to_history_2d;
    record->material = my_w_string("Oak");
    w.pending_history_2d->append_owned(record);
    engine_.sheets_2d = std::make_unique<t_list_of_sheets_2d>();
    engine_.sheets_2d->append_owned(new t_solution_fractional_2d());
    w.cb_material_types->add_item("Walnut");
    w.cb_edge_bands->add_item("ABS white");

    EXPECT_TRUE(w.Close());
    EXPECT_TRUE(std::filesystem::exists(folder_.file("work/history2d.xml")));
    EXPECT_FALSE(std::filesystem::exists(folder_.file("work/history1d.xml")));
    EXPECT_EQ(engine_.sheets_2d->count, 0);
    EXPECT_FALSE(w.pending_history_2d);
    EXPECT_TRUE(w.hint_window.isNull());
    bool walnut = false;
    for (const auto& type : materials_types.items)
        walnut = walnut || type.name.equals_utf8("Walnut");
    EXPECT_TRUE(walnut);
    bool band = false;
    for (const auto& item : engine_.edge_bands.items)
        band = band || item.name.equals_utf8("ABS white");
    EXPECT_TRUE(band);
}

TEST_F(main_window_close, the_drag_panel_gives_up_its_pieces)
{
    // Labels on the drag panel are destroyed only while the panel is shown. With the panel hidden,
    // the one label added afterwards is still its child.
    Tf_main_window& w = window();
    w.pTmp->show();
    new t_dragged_piece_label(w.pTmp, t_piece_fractional_2d{});
    new t_dragged_piece_label(w.pTmp, t_piece_fractional_2d{});
    w.destroy_dragged_piece_labels();
    EXPECT_TRUE(w.pTmp->findChildren<t_dragged_piece_label*>().isEmpty());

    w.pTmp->hide();
    new t_dragged_piece_label(w.pTmp, t_piece_fractional_2d{});
    w.destroy_dragged_piece_labels();
    EXPECT_EQ(w.pTmp->findChildren<t_dragged_piece_label*>().size(), 1);
}

// --- File > Exit ------------------------------------------------------------

TEST_F(main_window_commands, exit_runs_the_close_query_first)
{
    // Exit runs the same close query as Close. With Cancel, the window stays visible and the
    // application keeps running.
    engine_.load_example_project();
    Tf_main_window& w = window();
    dialogs_.expect_message(mrCancel);
    w.mm_exit_mi->trigger();
    EXPECT_EQ(dialogs_.records().size(), 1u);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(Application()->Terminated());

    // With No, the window hides and the edited stock label reaches the engine. The pending 1D
    // history is released and the application is marked terminated.
    const int row = w.sgStock->FixedRows();
    w.sgStock->set_text(app_settings.ui_settings.columns.stock.label.position, row, "from the grid");
    dialogs_.expect_message(mrNo);
    w.mm_exit_mi->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(to_qstring(engine_.stock.items.at(0).label), "from the grid");
    EXPECT_FALSE(w.pending_history_1d);
    EXPECT_TRUE(Application()->Terminated());
}

// --- help and extensions --------------------------------------------------

struct help_case {
    // The name of the case in the test output.
    const char* what;
    // The language set in the results settings before help is opened.
    const char* language;
    // Whether that language should open the Romanian page.
    bool romanian;
};

// Lets gtest print a case by its name.
void PrintTo(const help_case& c, std::ostream* out)
{
    *out << c.what;
}

class main_window_help : public main_window_fixture, public ::testing::WithParamInterface<help_case> {};

// Triggers online help after setting the language. It expects exactly one opened address, the
// Romanian page or the English one, and that address lies under ".example.com/".
TEST_P(main_window_help, opens_the_page_of_the_language)
{
    app_settings.show_results.set_language(GetParam().language);
    window().mm_online_help_mi->trigger();
    ASSERT_EQ(dialogs_.opened_urls().size(), 1u);
    const std::string& expected =
        GetParam().romanian ? online_help_settings.romanian_page : online_help_settings.english_page;
    EXPECT_EQ(dialogs_.opened_urls().at(0).toString().toStdString(), expected);
    EXPECT_TRUE(QString::fromStdString(expected).contains(".example.com/"));
}

// Both spellings "Română" and "Romana" pick the Romanian page, but lower-case "romana" picks the
// English one, as every other language does.
INSTANTIATE_TEST_SUITE_P(languages, main_window_help,
                         ::testing::Values(help_case{"romanian_own_name", "Română", true},
                                           help_case{"romanian_english_name", "Romana", true},
                                           help_case{"english", "English", false},
                                           help_case{"other_case", "romana", false},
                                           help_case{"german", "Deutsch", false}),
                         described_case_name<help_case>);

TEST_F(main_window_commands, extensions_opens_its_window_and_its_item_stays_hidden)
{
    // The extensions window lives on the stack and is reached through the global pointer only
    // during the call. The pointer is cleared right after.
    Tf_export_data_extensions_window extensions;
    f_export_data_extensions_window = &extensions;
    // The modal run is answered Ok and recorded with the window's class name as its text.
    dialogs_.expect_modal(mrOk);
    // Without extensions the window offers the unsaved demonstration, so
    // closing it asks about saving.
    dialogs_.expect_message(mrNo);
    window().extensions_miClick();
    f_export_data_extensions_window = nullptr;
    ASSERT_EQ(dialogs_.records().size(), 2u);
    EXPECT_EQ(dialogs_.records().at(0).text, "Tf_export_data_extensions_window");
    // After the command, both the extensions item and the parameterized products item are hidden.
    EXPECT_FALSE(window().extensions_mi->isVisible());
    EXPECT_FALSE(window().products_parameterized_mi->isVisible());
}

// --- the two panel layouts ------------------------------------------------

TEST_F(main_window_layout, side_by_side_and_two_pages_move_the_panels)
{
    // Starts in the single-page layout, with pData and the results inside the basic panel. The
    // basic panel reaches the window's last pixel row, since bottom() is inclusive.
    Tf_main_window& w = window();
    ASSERT_FALSE(w.settings_2_panels_mi->isChecked());
    EXPECT_TRUE(w.pcMain->isHidden());
    EXPECT_FALSE(w.pBasic->isHidden());
    EXPECT_EQ(w.pData->parentWidget(), w.pBasicData);
    EXPECT_EQ(w.pc_results->parentWidget(), w.pBasicResults);
    EXPECT_EQ(w.tb_results_menu->parentWidget(), w.pBasicResults);
    EXPECT_EQ(w.pBasic->geometry().bottom(), w.height() - 1);

    // Switching to two pages moves pData and the results onto their tabs. The results toolbar
    // moves onto the window, right under the menu, and the page control sits right under the
    // toolbar; the +1 comes from the inclusive bottom edges.
    w.settings_2_panels_mi->trigger();
    EXPECT_TRUE(w.settings_2_panels_mi->isChecked());
    EXPECT_TRUE(w.pBasic->isHidden());
    EXPECT_FALSE(w.pcMain->isHidden());
    EXPECT_EQ(w.pcMain->currentWidget(), w.tsData);
    EXPECT_EQ(w.pData->parentWidget(), w.tsData);
    EXPECT_EQ(w.pc_results->parentWidget(), w.tsResults);
    EXPECT_EQ(w.tb_results_menu->parentWidget(), &w);
    EXPECT_EQ(w.pData->size(), w.tsData->size());
    EXPECT_EQ(w.tb_results_menu->geometry().top(), w.MainMenu1->geometry().bottom() + 1);
    EXPECT_EQ(w.pcMain->geometry().top(), w.tb_results_menu->geometry().bottom() + 1);

    // Switching back returns pData to the basic panel at that panel's size and hides the page
    // control.
    w.settings_2_panels_mi->trigger();
    EXPECT_FALSE(w.settings_2_panels_mi->isChecked());
    EXPECT_EQ(w.pData->parentWidget(), w.pBasicData);
    EXPECT_EQ(w.pData->size(), w.pBasicData->size());
    EXPECT_TRUE(w.pcMain->isHidden());
    // The toolbar left the window: the panels start right under the menu.
    EXPECT_EQ(w.pBasic->geometry().top(), w.MainMenu1->geometry().bottom() + 1);
}

TEST_F(main_window_layout, narrowing_the_window_shrinks_the_data_half_first)
{
    // The window is narrowed from 1100 to 1000 wide. The data pane ends at 350, while the results
    // pane keeps the width it had at 1100.
    Tf_main_window& w = window();
    w.resize(1100, 700);
    const int results_before = w.pBasicSplitter->sizes().value(1);
    w.resize(1000, 700);
    EXPECT_EQ(w.pBasicSplitter->sizes().value(0), 350);
    EXPECT_EQ(w.pBasicSplitter->sizes().value(1), results_before);
}

}  // namespace

namespace {

// show_index_columns(false) removes the fixed column and hides column 0 in the four listed grids,
// while pgMiscel2D keeps column 0 shown. true gives pgUtilizedStock1D one visible fixed column
// again.
TEST_F(main_window_show, index_columns_and_the_grid_font_reach_the_listed_grids)
{
    Tf_main_window& w = window();
    w.show_index_columns(false);
    for (TProfGrid* grid : {w.pgUtilizedParts2D, w.g_cuts_2d, w.pg_edge_bands, w.g_results_1d}) {
        EXPECT_EQ(grid->FixedCols(), 0);
        EXPECT_FALSE(grid->column_visible(0));
    }
    // Not one of the listed grids.
    EXPECT_TRUE(w.pgMiscel2D->column_visible(0));
    w.show_index_columns(true);
    EXPECT_EQ(w.pgUtilizedStock1D->FixedCols(), 1);
    EXPECT_TRUE(w.pgUtilizedStock1D->column_visible(0));

    // apply_grid_font carries the setting's size of 17 to each listed grid, and every column of
    // the 2D summary grid gets a minimum width of 25.
    app_settings.ui_settings.font_grid.size = 17;
    w.apply_grid_font();
    for (TProfGrid* grid : {w.sgParts, w.sgStock, w.g_results_1d, w.pg_price, w.pgMiscel1D})
        EXPECT_EQ(grid->Font().pointSize(), 17);
    for (int col = 0; col < w.pg_summary_2d->ColCount(); ++col)
        EXPECT_EQ(w.pg_summary_2d->column(col).min_width, 25);
}

TEST_F(main_window_close_query, the_saved_file_shows_in_the_parts_toolbar)
{
    // After Yes saves to the demand file, the parts toolbar shows the file name, with the full
    // path as its tooltip, and the save button is off.
    project_files.demand_file = my_w_string(parts_file_.c_str());
    dialogs_.expect_message(mrYes);
    EXPECT_TRUE(window().Close());
    EXPECT_EQ(window().lFileName->text(), "parts.xml");
    EXPECT_EQ(window().lFileName->toolTip(), QString::fromStdString(parts_file_));
    EXPECT_FALSE(window().parts_save_tb->isEnabled());
}

}  // namespace
