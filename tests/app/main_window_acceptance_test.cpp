// Accepting a result into the stock through the main window: the button's
// states, the waste-history records of an acceptance, undo, the stock save
// and the records' way into the history files.

#include <gtest/gtest.h>

#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../core/comma_locale.h"
#include "../engine/engine_jobs.h"
#include "app/optimization_progress_window.h"
#include "dialogs/inventory_history_window.h"
#include "dialogs/waste_history_window.h"
#include "grids/stock_commands_host.h"
#include "engine/cutting_engine.h"
#include "grids/grids.h"
#include "main_window_fixture.h"
#include "storage/history_records.h"
#include "ui/menu_item.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"

namespace {

namespace fs = std::filesystem;

// Walks the owning list from head through each node's next and collects every record's material as
// UTF-8, in list order, so a test can compare the order of pending records with a plain vector. An
// empty list gives an empty vector.
template <typename Record>
std::vector<std::string> materials_of(const t_owning_list<Record>& records)
{
    std::vector<std::string> names;
    for (const auto* node = records.head; node; node = node->next)
        names.push_back(utf8(t_owning_list<Record>::item(node)->material));
    return names;
}

// Three materials with parts and stock: Oak and Birch as sheets, and Pine with width "0", which
// the tests find among the 1D (bar) history records rather than the 2D ones.
class main_window_acceptance : public main_window_fixture {
protected:
    main_window_acceptance()
    {
        make_quick(engine_);
        // The progress window is the fixture's own member, so the global pointer to it must not
        // outlive the fixture.
        f_optimization_progress_window = &progress_;
        add_part(engine_, "Oak", "600.5", "400.25", 3);
        add_part(engine_, "Birch", "350", "300", 2);
        add_part(engine_, "Pine", "700.5", "0", 3);
        add_stock(engine_, "Oak", "1500", "1000", 3);
        add_stock(engine_, "Birch", "1000", "800", 2);
        add_stock(engine_, "Pine", "3000", "0", 2);
    }
    // Both globals are cleared here because they point at objects owned by this fixture. A later
    // test would otherwise reach a destroyed window.
    ~main_window_acceptance() override
    {
        f_optimization_progress_window = nullptr;
        f_main_window = nullptr;
    }

    // Registers the window as the global main window before pressing start, so code that reaches
    // the window through the global finds this one during the run.
    Tf_main_window& run()
    {
        Tf_main_window& w = window();
        f_main_window = &w;
        w.start_tbClick();
        return w;
    }

    // Path of a history file in the scratch folder's work/ folder. history("") gives the folder
    // with a trailing slash, whose parent_path is that folder.
    std::string history(const char* name) { return folder_.file("work/") + name; }

    Tf_optimization_progress_window progress_;
};

TEST_F(main_window_acceptance, accept_undo_accept_and_the_next_run)
{
    Tf_main_window& w = run();
    ASSERT_GT(engine_.sheets_2d->count, 0);
    ASSERT_GT(engine_.bars_1d->count, 0);
    // accept_state 1 offers Accept, 2 offers Undo Accept, and 0 disables the button, as the sort
    // test below shows.
    EXPECT_EQ(w.accept_state, 1);
    EXPECT_TRUE(w.results_accept_undo_tb->isEnabled());
    EXPECT_EQ(w.results_accept_undo_tb->text(), "Accept");

    w.results_accept_undo_tb->click();
    EXPECT_EQ(w.accept_state, 2);
    EXPECT_EQ(w.results_accept_undo_tb->text(), "Undo Accept");
    EXPECT_EQ(w.results_accept_undo_tb->toolTip(), "Undo Accept");
    EXPECT_TRUE(w.results_accept_undo_tb->isEnabled());
    // While an acceptance stands, the runs menu item is disabled.
    EXPECT_FALSE(w.runs_mi->isEnabled());
    // One pending record per accepted material, in the order the materials were added: Oak and
    // Birch for sheets, Pine for bars.
    EXPECT_EQ(materials_of(*w.pending_history_2d), (std::vector<std::string>{"Oak", "Birch"}));
    EXPECT_EQ(materials_of(*w.pending_history_1d), (std::vector<std::string>{"Pine"}));
    EXPECT_TRUE(w.stock_modified);
    EXPECT_TRUE(fs::exists(utf8(project_files.stock_file)));
    EXPECT_FALSE(fs::is_empty(folder_.file("work/backup/stock")));
    // The stock grid shows the engine's stock after the acceptance: the
    // used sheets are gone, offcuts may have joined.
    t_stock_fractional_or_true_shape_array shown;
    // Reads the stock grid back into an array so its row count can be compared with the engine's
    // stock after the acceptance.
    stock_grid_to_array(shown, *w.sgStock, false, app_settings.ui_settings.columns.stock);
    EXPECT_EQ(shown.count(), engine_.stock.count());
    // Accepting only queues the records; the history file is written later.
    EXPECT_FALSE(fs::exists(history("history2d.xml"))) << "records wait until the results go";

    w.results_accept_undo_tb->click();
    EXPECT_EQ(w.accept_state, 1);
    EXPECT_EQ(w.results_accept_undo_tb->text(), "Accept");
    EXPECT_TRUE(w.runs_mi->isEnabled());
    EXPECT_EQ(w.pending_history_2d->count, 0);
    EXPECT_EQ(w.pending_history_1d->count, 0);
    EXPECT_TRUE(w.parts_modified);
    // Undo brings back the three stock rows the fixture added.
    EXPECT_EQ(engine_.stock.count(), 3);

    w.results_accept_undo_tb->click();
    EXPECT_EQ(w.accept_state, 2);
    EXPECT_EQ(w.pending_history_2d->count, 2);

    // The next run writes the pending records first: only the second
    // acceptance's. Every piece was placed, so a new one is entered.
    add_part(engine_, "Oak", "100", "100", 1);
    // Writes the engine's parts, with the new Oak part, into the parts grid so the grid and the
    // engine agree before the second run.
    parts_array_to_grid(*w.sgParts, engine_.parts, app_settings.ui_settings.columns.parts);
    w.start_tbClick();
    EXPECT_EQ(w.accept_state, 1);
    EXPECT_EQ(w.pending_history_2d->count, 0);
    t_what_to_save_to_history_2d_array file_2d;
    // The first acceptance was undone, so the flushed file holds only the second acceptance's
    // records: two for sheets and one for bars.
    ASSERT_TRUE(file_2d.load_file(my_w_string(history("history2d.xml").c_str())));
    EXPECT_EQ(file_2d.count(), 2);
    t_what_to_save_to_history_1d_array file_1d;
    ASSERT_TRUE(file_1d.load_file(my_w_string(history("history1d.xml").c_str())));
    EXPECT_EQ(file_1d.count(), 1);
    // No dialog may appear during the whole round; on failure the texts of any that did are
    // printed.
    EXPECT_TRUE(dialogs_.records().empty()) << dialogs_.texts().join("|").toStdString();
}

TEST_F(main_window_acceptance, records_follow_the_sorted_material_rows_and_keep_their_numbers_in_a_comma_locale)
{
    // With a comma as decimal separator, shown numbers use the comma while the history file must
    // still hold plain numbers.
    comma_locale_scope comma;
    ASSERT_TRUE(comma.active());
    project_files.demand_file = my_w_string((folder_.file("work/") + "my.cabinet.xml").c_str());
    Tf_main_window& w = run();
    TProfGrid& grid = *w.pgMaterialStatistics2D;
    ASSERT_EQ(grid.text(1, grid.FixedRows()), "Oak") << "the engine's order";
    // Sorting the statistics grid by material puts Birch before Oak, and the pending records must
    // follow that row order instead of the engine's.
    grid.sort_by_column(1, true);
    ASSERT_EQ(grid.text(1, grid.FixedRows()), "Birch");
    ASSERT_TRUE(grid.text(2, grid.FixedRows() + 1).contains(QChar(0x2c))) << "the grid shows the user's separator";

    w.accept_or_undo_solution();
    ASSERT_EQ(materials_of(*w.pending_history_2d), (std::vector<std::string>{"Birch", "Oak"}));
    // Oak is at index 1 after the sort.
    const t_what_to_save_to_history_2d* oak = w.pending_history_2d->at(1);
    const t_material_utilization_2d* oak_entry = nullptr;
    for (const auto& entry : engine_.utilization_2d.items)
        if (entry.material.equals_utf8("Oak"))
            oak_entry = &entry;
    ASSERT_NE(oak_entry, nullptr);
    // 3 pieces of 600.5 by 400.25 give 3 * 240350.125 = 721050.375, which must equal the engine's
    // size_of_parts for Oak.
    EXPECT_DOUBLE_EQ(oak->total_used.to_double(), 3 * 600.5 * 400.25);
    EXPECT_DOUBLE_EQ(oak->total_used.to_double(), oak_entry->size_of_parts.to_double());
    EXPECT_DOUBLE_EQ(oak->garbage_waste.to_double(), oak_entry->garbage_waste.to_double());
    // The demand file my.cabinet.xml loses only its last extension, so the inner dot stays in the
    // record's file name.
    EXPECT_EQ(utf8(oak->file_name), "my.cabinet");
    const std::string time = utf8(oak->time);
    // The record's time holds exactly five '/' separators.
    EXPECT_EQ(std::count(time.begin(), time.end(), '/'), 5) << time;
    const t_what_to_save_to_history_1d* pine = t_history_1d_records::item(w.pending_history_1d->head);
    EXPECT_DOUBLE_EQ(pine->total_used.to_double(), 3 * 700.5);

    // Clearing the results writes the pending records, and the raw XML must hold 721050.375 with a
    // point despite the comma locale.
    w.clear_all_results();
    t_what_to_save_to_history_2d_array file;
    ASSERT_TRUE(file.load_file(my_w_string(history("history2d.xml").c_str())));
    ASSERT_EQ(file.count(), 2);
    EXPECT_DOUBLE_EQ(file[1].total_used.to_double(), 3 * 600.5 * 400.25);
    EXPECT_NE(scratch_folder::read(history("history2d.xml")).find("<total_used_area>721050.375</total_used_area>"), std::string::npos);
}

TEST_F(main_window_acceptance, a_stock_file_that_cannot_be_saved_is_reported_and_the_acceptance_holds)
{
    Tf_main_window& w = run();
    // The stock file is pointed into a folder that does not exist, so saving the stock fails.
    project_files.stock_file = my_w_string((folder_.file("work/") + "gone/stock2d.xml").c_str());
    dialogs_.expect_message(mrOk);
    // The folder dialog that follows the error message is answered with an empty string, as if
    // cancelled.
    dialogs_.expect_folder(QString());
    w.accept_or_undo_solution();
    ASSERT_GE(dialogs_.records().size(), 2u);
    EXPECT_EQ(dialogs_.records()[0].text, "Cannot save the file: " + to_qstring(project_files.stock_file));
    EXPECT_EQ(dialogs_.records()[1].what, t_dialog_record::kind::folder);
    // The failed save does not roll back the acceptance: the state, the pending records and the
    // sheet's accepted flag all hold.
    EXPECT_EQ(w.accept_state, 2);
    EXPECT_EQ(w.results_accept_undo_tb->text(), "Undo Accept");
    EXPECT_EQ(w.pending_history_2d->count, 2);
    EXPECT_TRUE(engine_.sheets_2d->at(0)->accepted);
}

TEST_F(main_window_acceptance, nothing_to_accept_without_results_and_a_stock_sort_disables_the_button)
{
    Tf_main_window& w = window();
    // The state is forced to 1 with no run done; with no sheet and no bar, accepting must change
    // nothing.
    w.accept_state = 1;
    w.accept_or_undo_solution();
    EXPECT_EQ(w.accept_state, 1) << "no sheet and no bar";
    EXPECT_EQ(w.pending_history_2d->count, 0);

    run();
    // Sorting the stock grid after a run sets accept_state to 0 and disables the button. A click
    // on the disabled button then queues no records.
    w.sgStock->sort_by_column(app_settings.ui_settings.columns.stock.length.position, true);
    EXPECT_EQ(w.accept_state, 0);
    EXPECT_FALSE(w.results_accept_undo_tb->isEnabled());
    w.results_accept_undo_tb->click();
    EXPECT_EQ(w.pending_history_2d->count, 0);
}

TEST_F(main_window_acceptance, records_that_cannot_join_an_unreadable_history_go_beside_it_at_close)
{
    Tf_main_window& w = run();
    // The history file is replaced with XML that cannot be loaded as a history. The 2D records
    // stay pending, the file stays as written, and the 1D file is still written.
    scratch_folder::write(history("history2d.xml"), "<history><record/></history>");
    w.accept_or_undo_solution();
    w.clear_all_results();
    EXPECT_EQ(w.pending_history_2d->count, 2) << "kept pending";
    EXPECT_EQ(scratch_folder::read(history("history2d.xml")), "<history><record/></history>");
    EXPECT_TRUE(fs::exists(history("history1d.xml")));

    // At close, the 2D records that could not join the file go into a new file in the same folder.
    // history_fallbacks records that file, and the exit message names both paths.
    EXPECT_TRUE(w.Close());
    ASSERT_EQ(w.history_fallbacks.size(), 1u);
    EXPECT_EQ(utf8(w.history_fallbacks[0].history_file), history("history2d.xml"));
    const std::string beside = utf8(w.history_fallbacks[0].new_file);
    t_what_to_save_to_history_2d_array kept;
    ASSERT_TRUE(kept.load_file(w.history_fallbacks[0].new_file));
    EXPECT_EQ(kept.count(), 2);
    EXPECT_EQ(fs::path(beside).parent_path(), fs::path(history("")).parent_path());
    EXPECT_EQ(utf8(exit_save_failure_message({}, w.history_fallbacks)),
              "Cannot save the file:\n" + history("history2d.xml") + "\nThe waste history records were saved in: " +
                  beside);
}

}  // namespace

namespace {

// A person's round: run, accept, undo, accept, run again; both history
// windows with a comment and a Clear; the stock backup window with a
// restore.
TEST_F(main_window_acceptance, a_round_through_the_histories_and_the_backups)
{
    // Three clicks make accept, undo, accept; the second run then flushes that acceptance, and a
    // new acceptance queues only the one Oak record.
    Tf_main_window& w = run();
    w.results_accept_undo_tb->click();
    w.results_accept_undo_tb->click();
    w.results_accept_undo_tb->click();
    ASSERT_EQ(w.accept_state, 2);
    add_part(engine_, "Oak", "100", "100", 1);
    parts_array_to_grid(*w.sgParts, engine_.parts, app_settings.ui_settings.columns.parts);
    w.start_tbClick();
    ASSERT_EQ(w.accept_state, 1);
    w.results_accept_undo_tb->click();
    ASSERT_EQ(w.pending_history_2d->count, 1) << "the second run placed only Oak";

    // The 2D history: two saved rows and one pending; a comment on each.
    dialogs_.expect_modal(mrOk, [](TForm& form) {
        auto& window = dynamic_cast<Tf_history_waste_window&>(form);
        TProfGrid& grid = window.pgHistory;
        // Three rows: the two records saved by the second run and the one pending record.
        ASSERT_EQ(grid.RowCount() - grid.FixedRows(), 3);
        // Rows 1 and 3 are the first saved record and the pending one. The check after OK shows
        // the comment reaching the file for the first and the pending record for the third.
        EXPECT_TRUE(grid.set_value_by_user(waste_history_comment_column, 1, QVariant("first oak")));
        EXPECT_TRUE(grid.set_value_by_user(waste_history_comment_column, 3, QVariant("offcut kept")));
    });
    w.show_waste_history_2d();
    EXPECT_EQ(utf8(w.pending_history_2d->at(0)->comment), "offcut kept");
    t_what_to_save_to_history_2d_array file;
    ASSERT_TRUE(file.load_file(my_w_string(history("history2d.xml").c_str())));
    ASSERT_EQ(file.count(), 2);
    EXPECT_EQ(utf8(file[0].comment), "first oak");

    // The 1D history: Clear and OK writes it empty.
    dialogs_.expect_modal(mrOk, [this](TForm& form) {
        auto& window = dynamic_cast<Tf_history_waste_window&>(form);
        EXPECT_EQ(window.pgHistory.RowCount() - window.pgHistory.FixedRows(), 1);
        // Clear asks for confirmation, answered Yes; OK then writes the 1D history with no
        // records.
        dialogs_.expect_message(mrYes);
        window.bbClearClick();
    });
    w.show_waste_history_1d();
    t_what_to_save_to_history_1d_array linear;
    ASSERT_TRUE(linear.load_file(my_w_string(history("history1d.xml").c_str())));
    EXPECT_EQ(linear.count(), 0);

    // The backups: the first acceptance's stock comes back.
    int backup_rows = 0;
    dialogs_.expect_modal(mr_restore_backup, [&](TForm& form) {
        auto& window = dynamic_cast<TfInventoryHistory&>(form);
        // One header row is subtracted; selecting row 1 picks the first backup to restore.
        backup_rows = window.sgInventoryHistory.RowCount() - 1;
        window.sgInventoryHistory.set_current_cell(0, 1);
    });
    w.show_stock_history();
    EXPECT_GE(backup_rows, 1);
    EXPECT_TRUE(w.stock_modified);

    // At close the pending record with its comment joins the file.
    EXPECT_TRUE(w.Close());
    ASSERT_TRUE(file.load_file(my_w_string(history("history2d.xml").c_str())));
    ASSERT_EQ(file.count(), 3);
    EXPECT_EQ(utf8(file[2].comment), "offcut kept");
    EXPECT_TRUE(w.history_fallbacks.empty());
}

}  // namespace
