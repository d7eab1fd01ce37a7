// The optimisation command driven through the main window: seeds and Runs
// entries, the checks before a run, the outcome messages, Stop, the
// progress bar and the results page it leaves.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <string>
#include <thread>
#include <vector>

#include "../engine/engine_jobs.h"
#include "app/main_window_controls.h"
#include "app/optimization_progress_window.h"
#include "core/base/text_to_fractional.h"
#include "core/geometry/my_circle.h"
#include "core/geometry/shape_with_list_of_holes.h"
#include "grids/grids.h"
#include "main_window_fixture.h"
#include "ui/application.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"
#include "ui/canvas.h"

namespace {

// Fixture that runs the optimisation through a real main window. It prepares engine_ with
// make_quick and makes progress_ the program's progress window. Each test fills engine_, then
// calls shown() or start() so the global main-window pointer names the window under test.
class main_window_run : public main_window_fixture {
protected:
    main_window_run()
    {
        make_quick(engine_);
        // Runs report progress through this global, so progress_ must be installed before any
        // Start.
        f_optimization_progress_window = &progress_;
    }
    ~main_window_run() override
    {
        // Both globals are cleared before progress_ and the fixture's window are destroyed, so
        // nothing reached through them later points at a dead object.
        f_optimization_progress_window = nullptr;
        f_main_window = nullptr;
    }

    // The window over the job now in the engine, as the program has it.
    Tf_main_window& shown()
    {
        Tf_main_window& w = window();
        // The run code reaches the window through this global, so every Start and progress call in
        // a test depends on shown() having been called first.
        f_main_window = &w;
        return w;
    }

    // A 2D job that needs more than one sheet.
    void sheet_job()
    {
        // The pieces need 5×600×400 + 4×350×300 = 1,620,000 square units. One 1500×1000 sheet
        // holds only 1,500,000, so the layout must use at least two sheets.
        add_part(engine_, "Oak", "600", "400", 5);
        add_part(engine_, "Oak", "350", "300", 4);
        add_stock(engine_, "Oak", "1500", "1000", 4);
    }

    // Calls the Start button's handler directly, through shown(), so the global pointer is set
    // first.
    void start() { shown().start_tbClick(); }

    std::vector<QString> entry_captions()
    {
        // Reads the captions of the Runs menu entries in menu order.
        std::vector<QString> captions;
        for (int i = 0; i < window().runs_mi->Count(); ++i)
            captions.push_back(window().runs_mi->Items(i)->text());
        return captions;
    }

    // Every piece's place on every sheet, to compare two runs.
    std::string layout_of_sheets()
    {
        std::string text;
        // Writes "id@x,y " for each piece and "| " after each sheet. Two runs give equal strings
        // only when the same pieces sit at the same places on sheets in the same order.
        for (const t_solution_fractional_2d* sheet : items_of(*engine_.sheets_2d)) {
            for (const t_piece_fractional_2d& piece : sheet->pieces)
                text += std::to_string(piece.id) + "@" + std::to_string(piece.top_x.to_double()) + "," +
                        std::to_string(piece.top_y.to_double()) + " ";
            text += "| ";
        }
        return text;
    }

    Tf_optimization_progress_window progress_;
};

TEST_F(main_window_run, seeds_and_runs_entries)
{
    sheet_job();
    start();
    // The first Start adds the entry "1" and sets both the rectangular and the linear seed to 1.
    EXPECT_EQ(entry_captions(), std::vector<QString>{"1"});
    EXPECT_EQ(engine_.parameters.rectangular.random_seed, 1);
    EXPECT_EQ(engine_.parameters.linear.random_seed, 1);
    const std::string first_layout = layout_of_sheets();
    ASSERT_FALSE(first_layout.empty());

    start();
    // A second Start adds entry "2", which is then the only checked entry. Its Tag holds the run
    // number.
    EXPECT_EQ(entry_captions(), (std::vector<QString>{"1", "2"}));
    TMenuItem* first = window().runs_mi->Items(0);
    TMenuItem* second = window().runs_mi->Items(1);
    EXPECT_EQ(second->Tag, 2);
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());

    // The first entry repeats its run: same seeds, same layout, no entry.
    first->trigger();
    // Replaying entry 1 restores seed 1 for both kinds and rebuilds the same sheets. It adds no
    // menu entry and moves the check mark back to entry 1.
    EXPECT_EQ(engine_.parameters.rectangular.random_seed, 1);
    EXPECT_EQ(engine_.parameters.linear.random_seed, 1);
    EXPECT_EQ(layout_of_sheets(), first_layout);
    EXPECT_EQ(entry_captions(), (std::vector<QString>{"1", "2"}));
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(second->isChecked());

    // Start goes on from the newest entry; the linear seed from the last run.
    start();
    // The rectangular seed follows the newest entry, going from 2 to 3. The linear seed follows
    // the last run, the replay of entry 1, going from 1 to 2.
    EXPECT_EQ(engine_.parameters.rectangular.random_seed, 3);
    EXPECT_EQ(engine_.parameters.linear.random_seed, 2);
    EXPECT_EQ(entry_captions(), (std::vector<QString>{"1", "2", "3"}));
    // After a successful run the window is enabled again, no run is flagged and accept_state is 1.
    // No dialog appeared; if one did, its text is printed on failure.
    EXPECT_TRUE(window().isEnabled());
    EXPECT_FALSE(window().run_in_progress);
    EXPECT_EQ(window().accept_state, 1);
    EXPECT_TRUE(dialogs_.records().empty()) << dialogs_.texts().join("|").toStdString();
}

TEST_F(main_window_run, f9_anywhere_and_x_only_outside_text_editors)
{
    sheet_job();
    Tf_main_window& w = shown();
    QApplication::setActiveWindow(&w);

    w.settings_2_panels_mi->setChecked(false);
    QLineEdit* editor = w.cb_material_types->lineEdit();
    ASSERT_NE(editor, nullptr);
    w.cb_material_types->show();
    editor->setFocus();
    // An X typed into the material combo's line editor stays text, so the Runs menu stays empty.
    QKeyEvent x_key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(editor, &x_key);
    EXPECT_EQ(w.runs_mi->Count(), 0);

    QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    // F9 sent to the same editor still starts a run and adds one entry.
    QApplication::sendEvent(editor, &f9);
    EXPECT_EQ(w.runs_mi->Count(), 1);

    w.start_tb->setFocus();
    QKeyEvent x_again(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    // With focus on the Start button, X starts a second run.
    QApplication::sendEvent(w.start_tb, &x_again);
    EXPECT_EQ(w.runs_mi->Count(), 2);
}

// The checks before a run: each ends the command with its message.
TEST_F(main_window_run, parts_without_length_reset_the_grid)
{
    add_stock(engine_, "Oak", "1500", "1000", 1);
    Tf_main_window& w = shown();
    // This adds three data rows that hold no piece, while the engine has no parts.
    w.sgParts->setRowCount(w.sgParts->FixedRows() + 3);
    // The scripted responder is given its answer before Start. The check's message box is answered
    // with OK.
    dialogs_.expect_message(mrOk);
    start();
    ASSERT_EQ(dialogs_.records().size(), 1u);
    EXPECT_EQ(dialogs_.records()[0].text, "You must enter at least one piece.");
    EXPECT_EQ(dialogs_.records()[0].message_kind, mtError);
    // After the error, the parts grid is cut back to a single empty data row below the fixed rows.
    EXPECT_EQ(w.sgParts->RowCount(), w.sgParts->FixedRows() + 1);
    EXPECT_EQ(w.runs_mi->Count(), 0);
}

TEST_F(main_window_run, empty_stock_resets_the_stock_grid)
{
    // There is a piece but no stock at all. The run is refused with the "not all pieces" text, and
    // the stock grid is reset to one data row.
    add_part(engine_, "Oak", "600", "400", 1);
    Tf_main_window& w = shown();
    dialogs_.expect_message(mrOk);
    start();
    ASSERT_EQ(dialogs_.records().size(), 1u);
    EXPECT_TRUE(dialogs_.records()[0].text.startsWith("Not all pieces have been optimized."));
    EXPECT_EQ(w.sgStock->RowCount(), w.sgStock->FixedRows() + 1);
    EXPECT_EQ(w.runs_mi->Count(), 0);
}

TEST_F(main_window_run, all_parts_or_all_stock_disabled_focus_their_grid)
{
    struct check {
        bool parts_enabled;
        QString message;
        // Pointer to the window member that holds the grid the check should focus.
        TProfGrid* Tf_main_window::*grid;
    };
    // In the first case the only part is switched off and the stock is on. The second case is the
    // reverse.
    for (const check& c : {check{false, "PIECES: The data cannot be empty!", &Tf_main_window::sgParts},
                           check{true, "Stock: The data cannot be empty!", &Tf_main_window::sgStock}}) {
        SCOPED_TRACE(c.message.toStdString());
        engine_.parts.clear();
        engine_.stock.clear();
        add_part(engine_, "Oak", "600", "400", 1).use_it = c.parts_enabled ? 1 : 0;
        add_stock(engine_, "Oak", "1500", "1000", 1).use_it = c.parts_enabled ? 0 : 1;
        Tf_main_window& w = shown();
        // Both grids are refilled from the arrays just changed, so the window checks the same rows
        // the engine holds.
        parts_array_to_grid(*w.sgParts, engine_.parts, app_settings.ui_settings.columns.parts);
        stock_array_to_grid(*w.sgStock, engine_.stock, app_settings.ui_settings.columns.stock);
        TProfGrid* grid = w.*(c.grid);
        // The cursor is put on the last column and focus moved to Start. The check's move to the
        // first data cell, and its focus on the grid, can then be seen.
        grid->set_current_cell(grid->ColCount() - 1, grid->FixedRows());
        w.start_tb->setFocus();

        // Each case gets a responder of its own, so records() holds only that case's message.
        t_scripted_responder dialogs;
        dialogs.expect_message(mrOk);
        start();
        ASSERT_EQ(dialogs.records().size(), 1u);
        EXPECT_EQ(dialogs.records()[0].text, c.message);
        EXPECT_EQ(w.focusWidget(), grid_widget(grid));
        EXPECT_EQ(grid->Col(), grid->FixedCols());
        EXPECT_EQ(grid->Row(), grid->FixedRows());
        EXPECT_EQ(w.runs_mi->Count(), 0);
    }
}

TEST_F(main_window_run, materials_differing_in_case_do_not_run)
{
    // Only the case of the material names differs. The run is refused with an information message,
    // which shows the names are compared case by case, and no entry is added.
    add_part(engine_, "oak", "600", "400", 1);
    add_stock(engine_, "Oak", "1500", "1000", 1);
    Tf_main_window& w = shown();
    dialogs_.expect_message(mrOk);
    start();
    ASSERT_EQ(dialogs_.records().size(), 1u);
    EXPECT_TRUE(dialogs_.records()[0].text.startsWith("The optimization was not performed!"));
    EXPECT_EQ(dialogs_.records()[0].message_kind, mtInformation);
    EXPECT_EQ(w.runs_mi->Count(), 0);
}

TEST_F(main_window_run, results_accepted_earlier_are_cleared_by_the_next_start)
{
    sheet_job();
    Tf_main_window& w = shown();
    start();
    ASSERT_EQ(w.runs_mi->Count(), 1);
    // Accepting disables the Runs menu; a refused run then still clears.
    w.runs_mi->setEnabled(false);
    // Changing the stock to Pine leaves the Oak piece without stock, so the next Start is refused.
    // Refilling the grid makes the window see the change.
    engine_.stock.items[0].material = my_w_string(u"Pine");
    stock_array_to_grid(*w.sgStock, engine_.stock, app_settings.ui_settings.columns.stock);
    dialogs_.expect_message(mrOk);
    start();
    // Even a refused Start empties and re-enables the Runs menu, drops the sheets and hides the
    // results pages.
    EXPECT_EQ(w.runs_mi->Count(), 0);
    EXPECT_TRUE(w.runs_mi->isEnabled());
    EXPECT_EQ(engine_.sheets_2d->count, 0);
    EXPECT_FALSE(w.pc_results->isVisible());
}

// The outcomes with messages, from jobs that produce them.
TEST_F(main_window_run, too_few_sheets_warn_and_mark_the_unplaced_rows)
{
    // The sheet is 900,000 square units. One 900×800 piece (720,000) plus the two 600×400 pieces
    // (480,000) already exceed it, so some pieces are left over.
    add_part(engine_, "Oak", "600", "400", 2);
    add_part(engine_, "Oak", "900", "800", 3);
    add_stock(engine_, "Oak", "1000", "900", 1);
    Tf_main_window& w = shown();
    dialogs_.expect_message(mrOk);
    start();
    ASSERT_EQ(dialogs_.records().size(), 1u);
    EXPECT_TRUE(dialogs_.records()[0].text.startsWith("Not all pieces have been optimized."));
    EXPECT_EQ(dialogs_.records()[0].message_kind, mtWarning);
    // The second data row is the 900×800 part. Column 1 is marked fuchsia, and column 0 keeps its
    // own colour.
    const int second_row = w.sgParts->FixedRows() + 1;
    EXPECT_EQ(w.sgParts->cell(1, second_row).color, clFuchsia);
    EXPECT_EQ(w.sgParts->cell(0, second_row).color == clFuchsia, false);
    // The sheet that was cut is shown.
    EXPECT_EQ(w.tc_sheets->count(), 1);
    EXPECT_EQ(w.runs_mi->Count(), 1);
    // The next run clears the marks.
    dialogs_.expect_message(mrOk);
    start();
    // Once another run has been made and clear_results called, the mark is gone.
    w.clear_results();
    EXPECT_NE(w.sgParts->cell(1, second_row).color, clFuchsia);
}

TEST_F(main_window_run, a_value_that_does_not_scale_names_it)
{
    add_part(engine_, "Oak", "600", "400", 1);
    // The stock length has too many digits to scale. The message ends with the offending text
    // exactly as typed.
    add_stock(engine_, "Oak", "123456789.123", "1000", 1);
    shown();
    dialogs_.expect_message(mrOk);
    start();
    ASSERT_GE(dialogs_.records().size(), 1u);
    EXPECT_EQ(dialogs_.records()[0].text.toStdString(),
              "The number is too big or it has too many digits after the decimal separator!: 123456789.123");
    EXPECT_EQ(dialogs_.records()[0].message_kind, mtError);
}

TEST_F(main_window_run, mixed_numbers_leave_the_pages_empty_and_still_add_an_entry)
{
    // A decimal value and a mixed fraction in the same job cannot be combined.
    add_part(engine_, "Oak", "10.5", "400", 1);
    add_part(engine_, "Oak", "600", "20 1/2", 1);
    add_stock(engine_, "Oak", "1500", "1000", 1);
    Tf_main_window& w = shown();
    dialogs_.expect_message(mrOk);
    start();
    ASSERT_EQ(dialogs_.records().size(), 1u);
    // The message lists each offending value with the grid's name and its 1-based data row.
    EXPECT_EQ(dialogs_.records()[0].text, "You cannot mix fractional values with real values!\n"
                                          "PIECES; Row=1; Value=10.5\n"
                                          "PIECES; Row=2; Value=20 1/2\n");
    EXPECT_FALSE(w.pc_results->isVisible());
    // This failure still adds a Runs entry, but it leaves accept_state at 0 and the results pages
    // hidden.
    EXPECT_EQ(w.runs_mi->Count(), 1);
    EXPECT_EQ(w.accept_state, 0);
}

TEST_F(main_window_run, a_fraction_finer_than_the_step_names_the_setting)
{
    add_part(engine_, "Oak", "600", "400", 1);
    add_stock(engine_, "Oak", "1500", "1000", 1);
    // A cut thickness of 1/64 is finer than the rounding step, which the message shows as 1/32.
    // The setting is named with its value written as a mixed number.
    engine_.parameters.rectangular.cutter_thickness = text_to_fractional(u"1/64");
    shown();
    dialogs_.expect_message(mrOk);
    start();
    ASSERT_EQ(dialogs_.records().size(), 1u);
    EXPECT_EQ(dialogs_.records()[0].text, "The fractional values must be rounded to: 1/32\n"
                                          "Cut thickness=0 1/64\n");
}

TEST_F(main_window_run, stop_at_once_keeps_the_window_disabled_until_the_engine_returns)
{
    sheet_job();
    Tf_main_window& w = shown();
    bool enabled_after_stop = true;
    bool progress_shown_after_stop = true;
    bool progress_shown_during_run = false;
    // Stop is pressed in the first progress call that shows the window;
    // the next one looks at the windows.
    int step = 0;
    // With an interval of zero, the timer fires on every pass of the event loop while start() is
    // busy. This lets the test act in the middle of the run.
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // In the first tick after the progress window appears, the test records it, saves a
        // picture to the test output folder and presses Stop.
        if (step == 0 && progress_.isVisible()) {
            progress_shown_during_run = true;
            progress_.grab().save(QString::fromUtf8(KW_TEST_OUTPUT_DIR "/progress-window.png"));
            progress_.bbStop->click();
            step = 1;
        } else if (step == 1) {
            enabled_after_stop = w.isEnabled();
            progress_shown_after_stop = progress_.isVisible();
            step = 2;
            watch.stop();
        }
    });
    watch.start();
    dialogs_.expect_message(mrOk);
    start();
    EXPECT_TRUE(progress_shown_during_run);
    EXPECT_FALSE(enabled_after_stop);
    EXPECT_FALSE(progress_shown_after_stop);
    // Once start() returns, the main window is enabled again and the progress window is still
    // hidden.
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(progress_.isVisible());
    ASSERT_EQ(dialogs_.records().size(), 1u);
    // Stop leaves a partial layout, so the "not all pieces" message follows, and the run still
    // gets its entry.
    EXPECT_TRUE(dialogs_.records()[0].text.startsWith("Not all pieces have been optimized."));
    EXPECT_EQ(w.runs_mi->Count(), 1);
}

TEST_F(main_window_run, progress_bar_goes_round_and_other_threads_only_count)
{
    Tf_main_window& w = shown();
    w.clear_results();
    // After 250 calls from the UI thread, run_counter reads 249. The bar has gone round and shows
    // 49 instead of climbing on.
    for (int i = 0; i < 250; ++i)
        report_run_progress();
    EXPECT_EQ(w.run_counter, 249);
    EXPECT_EQ(progress_.pb_optimization_progress->value(), 49);

    const int counted_before = progress_calls_off_ui_thread();
    std::vector<std::thread> workers;
    // Four threads make 100 calls each. The off-thread tally grows by exactly 400, while the
    // counter and the bar stay as the UI thread left them.
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([] {
            for (int i = 0; i < 100; ++i)
                report_run_progress();
        });
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(progress_calls_off_ui_thread() - counted_before, 400);
    EXPECT_EQ(w.run_counter, 249);
    EXPECT_EQ(progress_.pb_optimization_progress->value(), 49);
}

TEST_F(main_window_run, free_shapes_on_worker_threads_move_the_bar_only_from_the_ui_thread)
{
    Tf_main_window& w = shown();
    // Four worker threads are asked for, so the free-shape engine can call the progress function
    // from more than one thread.
    engine_.parameters.true_shape.num_threads = 4;
    engine_.parameters.true_shape.optimization_level = 3;
    engine_.parameters.true_shape.resolution = 10;
    t_part_fractional_or_true_shape& part = add_part(engine_, "Glass", "0", "0", 8);
    part.kind = 0;
    part.rotation_step = 90;
    part.shape = std::make_unique<t_shape_with_list_of_holes>();
    part.shape->main_shape = std::make_unique<TBaseShape>();
    part.shape->main_shape->circle = std::make_unique<t_my_circle>();
    // A circle of radius 50 centred at (50,50) fills a 100×100 box. Eight of them go on two
    // 400×300 glass sheets. Bounds and area are computed here, before the run uses them.
    part.shape->main_shape->circle->center.set(50, 50);
    part.shape->main_shape->circle->radius = 50;
    part.shape->main_shape->compute_bounds();
    part.shape->main_shape->compute_area();
    add_stock(engine_, "Glass", "400", "300", 2);

    int moves = 0;
    int moves_off_ui_thread = 0;
    // A direct connection runs the lambda in whichever thread changed the bar's value, so a change
    // made off the UI thread would be counted.
    QObject::connect(
        progress_.pb_optimization_progress, &QProgressBar::valueChanged, &w,
        [&](int) {
            ++moves;
            if (QThread::currentThread() != qApp->thread())
                ++moves_off_ui_thread;
        },
        Qt::DirectConnection);
    w.clear_results();
    const int off_thread_before = progress_calls_off_ui_thread();
    // The engine is called without the window's Start path, with report_run_progress as its
    // callback.
    const t_error_with_info outcome = engine_.run_all_materials(&report_run_progress, 0, 0);
    EXPECT_EQ(outcome.error_code, 0);
    EXPECT_GT(engine_.sheets_free_shape->count, 0);
    EXPECT_GT(moves, 0);
    EXPECT_EQ(moves_off_ui_thread, 0);
    EXPECT_GT(w.run_counter, 0);
    // The engine keeps the workers' calls away from the window altogether.
    EXPECT_EQ(progress_calls_off_ui_thread(), off_thread_before);
}

}  // namespace
