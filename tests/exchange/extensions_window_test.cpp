/*
 * Tests the extensions window, which lists the .js files of the extensions folder, edits them in
 * tabs and runs the edited script against the current cutting engine. The fixture points the
 * global extensions folder at a temporary folder, sets the code font size and swaps the global
 * cutting engine for a local one holding one part; TearDown destroys the window and then restores
 * those globals. Dialogs are answered from a queue in t_scripted_responder, and each dialog shown
 * is recorded so its text, caption and buttons can be checked. Script runs are followed through
 * the window's current run: helpers poll its console, its end or a pending alert, and wait_for_run
 * calls the timer handler by hand until no run is left.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "../engine/engine_jobs.h"
#include "engine/cutting_engine.h"
#include "exchange/export_data_extensions_window.h"
#include "exchange/script_bridge.h"
#include "exchange/script_run.h"
#include "script_runs.h"
#include "scripted_responder.h"
#include "storage/app_settings.h"
#include "storage/project_files.h"
#include "translations/ui_language.h"
#include "ui/panel.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The exact question shown when closing with unsaved entries. Both the close and the delete tests
// compare the dialog text against it.
const QString unsaved_question = "Some extensions are not saved. Do you want to save them to disk?";

class ExtensionsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language is loaded first so that every dialog text compared below is the English
        // one.
        load_ui_language("English");
        ASSERT_TRUE(dir.isValid());
        // The folder path ends in a slash so that file names can be appended to it directly.
        folder = dir.path().toStdString() + "/extensions/";
        fs::create_directories(folder);
        // The global folder, font size and engine are saved here and restored in TearDown, so one
        // test's changes never reach the next.
        saved_extensions_dir = project_files.extensions_dir;
        project_files.extensions_dir = my_w_string(folder.c_str());
        saved_font_size = app_settings.ui_settings.font_code.size;
        app_settings.ui_settings.font_code.size = 12;
        saved_engine = cutting_engine;
        cutting_engine = &engine;
        // The one part (oak 600 by 500, quantity 2, label door) is what scripts see as parts[0].
        add_part(engine, "oak", "600", "500", 2, "door");
    }

    void TearDown() override
    {
        // The window is destroyed before the globals are restored, so it never sees the saved
        // values in place of the test's folder and engine.
        window.reset();
        cutting_engine = saved_engine;
        project_files.extensions_dir = saved_extensions_dir;
        app_settings.ui_settings.font_code.size = saved_font_size;
    }

    void write(const std::string& name, const std::string& text)
    {
        // Written in binary mode so the exact bytes land on disk, without newline translation.
        std::ofstream(folder + name, std::ios::binary) << text;
    }

    std::string read(const std::string& name)
    {
        // Read back in binary mode so the CRLF line breaks written by saving stay visible.
        std::ifstream file(folder + name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    Tf_export_data_extensions_window& shown()
    {
        // Each call replaces any earlier window, so a test that loops can show a fresh window on
        // every pass.
        window = std::make_unique<Tf_export_data_extensions_window>();
        window->FormShow();
        return *window;
    }

    QStringList list() const
    {
        QStringList names;
        for (int i = 0; i < window->lb_extensions->count(); ++i)
            names << window->lb_extensions->item(i)->text();
        return names;
    }

    QStringList tabs() const
    {
        QStringList titles;
        for (int i = 0; i < window->tc_codes->count(); ++i)
            titles << window->tc_codes->tabText(i);
        return titles;
    }

    void click_entry(int row)
    {
        window->lb_extensions->setCurrentRow(row);
        // Setting the row alone does not open the entry; the click handler is called by hand, just
        // as a real click would trigger it.
        window->lb_extensionsClick();
    }

    // Runs the editor's text and waits, serving events, until the timer
    // finished the run.
    void run_and_wait(const QString& script)
    {
        window->pm_code->setPlainText(script);
        window->tb_code_runClick();
        wait_for_run();
    }

    void wait_for_run()
    {
        // One minute is a hang guard only; the ASSERT after the loop fails the test if a run is
        // still there.
        const auto give_up = std::chrono::steady_clock::now() + 60s;
        while (window->run_exists() && std::chrono::steady_clock::now() < give_up) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            // Calling the timer handler by hand moves the run's output to the console and ends the
            // run, without depending on when the real timer fires.
            window->Timer1Timer();
        }
        ASSERT_FALSE(window->run_exists());
    }

    // Waits, without serving events, until the running script has written
    // the line (or the run has ended); false when it never came.
    bool wait_for_console_line(const std::u16string& line)
    {
        const auto give_up = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < give_up) {
            // The run's console is read directly because no events are served here, so nothing is
            // moved to the visible console yet. A missing run means it ended before the line was
            // seen.
            const t_script_run* run = window->current_run();
            if (run == nullptr)
                return false;
            for (const std::u16string& written : run->console.lines())
                if (written == line)
                    return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    // Waits, without serving events, until the run's worker has ended;
    // false when it did not within a minute. The timer cannot run meanwhile,
    // so a stopped run that a busy machine slows down is not handed over.
    bool wait_for_worker_end()
    {
        const auto give_up = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < give_up) {
            const t_script_run* run = window->current_run();
            if (run == nullptr || run->has_ended())
                return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    // Waits, without serving events, until the running script waits in
    // alert for this thread.
    bool wait_for_alert()
    {
        const auto give_up = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < give_up) {
            const t_script_run* run = window->current_run();
            if (run == nullptr)
                return false;
            if (run->alert_pending())
                return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    bool close_query()
    {
        bool can_close = true;
        // FormCloseQuery clears can_close when the window must stay open, so true means the window
        // may close.
        window->FormCloseQuery(can_close);
        return can_close;
    }

    QTemporaryDir dir;
    std::string folder;
    // Answers queued on this object before an action are used in order by the dialogs that action
    // opens, and every dialog shown is recorded.
    t_scripted_responder dialogs;
    t_cutting_engine engine;
    std::unique_ptr<Tf_export_data_extensions_window> window;
    my_w_string saved_extensions_dir;
    int saved_font_size = 0;
    t_cutting_engine* saved_engine = nullptr;
};

// An empty folder offers one unsaved entry named basic, holding the default script. Closing asks
// the unsaved question with Yes, No and Cancel: Cancel keeps the window open, and No closes it
// without writing basic.js.
TEST_F(ExtensionsWindow, AnEmptyFolderOffersTheUnsavedDemonstration)
{
    Tf_export_data_extensions_window& w = shown();
    EXPECT_EQ(list(), QStringList{"basic*"});
    EXPECT_EQ(tabs(), QStringList{"basic*"});
    EXPECT_EQ(w.pm_code->toPlainText(), QString::fromUtf8(default_extension_script()));
    EXPECT_EQ(w.unsaved_count, 1);
    EXPECT_TRUE(w.tb_save_current_extension->isEnabled());
    EXPECT_TRUE(w.tb_save_all_extensions->isEnabled());
    EXPECT_TRUE(w.tb_delete_extension->isEnabled());
    EXPECT_TRUE(w.tb_rename_extension->isEnabled());
    EXPECT_TRUE(w.tb_code_run->isEnabled());
    EXPECT_FALSE(w.tb_console_export->isEnabled());
    EXPECT_FALSE(w.tb_console_clear->isEnabled());
    EXPECT_FALSE(w.tb_code_stop->isEnabled());
    EXPECT_EQ(w.cb_code_font->currentText(), "12");
    EXPECT_EQ(w.pm_code->font().pointSize(), 12);

    dialogs.expect_message(mrCancel);
    EXPECT_FALSE(close_query());
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text, unsaved_question);
    EXPECT_EQ(dialogs.records()[0].buttons, mbYesNoCancel);
    dialogs.expect_message(mrNo);
    EXPECT_TRUE(close_query());
    EXPECT_FALSE(fs::exists(folder + "basic.js"));
}

TEST_F(ExtensionsWindow, ListsOnlyJsFilesLyingDirectlyInTheFolder)
{
    write("b.JS", "// b");
    write("a.js", "console.log('a');");
    write(" lead.js", "x");
    write("trail .js", "x");
    write("marked*.js", "x");
    write("con.js", "// a name the dialog would refuse, but the file is there");
    write("notes.txt", "x");
    fs::create_directories(folder + "sub");
    write("sub/inner.js", "x");
    fs::create_directories(folder + "dir.js");
    // outside.js lies in the temporary root, outside the extensions folder, and link.js points to
    // it.
    std::ofstream(dir.path().toStdString() + "/outside.js") << "secret";
    fs::create_symlink(dir.path().toStdString() + "/outside.js", folder + "link.js");

    Tf_export_data_extensions_window& w = shown();
    EXPECT_EQ(list(), (QStringList{"a", "b", "con"}));
    // Only the first entry is opened as a tab when the window is shown.
    EXPECT_EQ(tabs(), QStringList{"a"});
    EXPECT_EQ(w.pm_code->toPlainText(), "console.log('a');");
    EXPECT_EQ(w.lb_extensions->currentRow(), 0);
    EXPECT_EQ(w.unsaved_count, 0);
    EXPECT_FALSE(w.tb_save_current_extension->isEnabled());
    EXPECT_FALSE(w.tb_save_all_extensions->isEnabled());
    // The capitalised ending is read and written as it was found.
    click_entry(1);
    EXPECT_EQ(w.pm_code->toPlainText(), "// b");
    w.pm_code->appendPlainText("// more");
    w.tb_save_current_extensionClick();
    // The appended line is saved with a CRLF break and no trailing break, and the file keeps its
    // found name b.JS.
    EXPECT_EQ(read("b.JS"), "// b\r\n// more");
    EXPECT_FALSE(fs::exists(folder + "b.js"));
}

// An entry is counted once however often its text changes. Switching list entries opens tabs, and
// switching tabs selects the matching list row. Save current and save all clear the marks and
// lower the count, and no dialog appears along the way.
TEST_F(ExtensionsWindow, MarksAndTheUnsavedCountFollowEditsTabsAndSaves)
{
    write("a.js", "A");
    write("b.js", "B");
    Tf_export_data_extensions_window& w = shown();
    w.pm_code->setPlainText("A1");
    w.pm_code->setPlainText("A2");
    EXPECT_EQ(w.unsaved_count, 1);
    EXPECT_EQ(list(), (QStringList{"a*", "b"}));
    EXPECT_TRUE(w.tb_save_current_extension->isEnabled());
    EXPECT_TRUE(w.tb_save_all_extensions->isEnabled());

    click_entry(1);
    EXPECT_EQ(tabs(), (QStringList{"a*", "b"}));
    EXPECT_EQ(w.pm_code->toPlainText(), "B");
    EXPECT_FALSE(w.tb_save_current_extension->isEnabled());
    w.pm_code->setPlainText("B1");
    EXPECT_EQ(w.unsaved_count, 2);

    w.tc_codes->setCurrentIndex(0);
    EXPECT_EQ(w.pm_code->toPlainText(), "A2");
    EXPECT_EQ(w.lb_extensions->currentRow(), 0);
    EXPECT_TRUE(w.tb_save_current_extension->isEnabled());
    EXPECT_EQ(w.unsaved_count, 2);

    w.tb_save_current_extensionClick();
    EXPECT_EQ(read("a.js"), "A2");
    EXPECT_EQ(w.unsaved_count, 1);
    EXPECT_EQ(list(), (QStringList{"a", "b*"}));
    EXPECT_FALSE(w.tb_save_current_extension->isEnabled());
    EXPECT_TRUE(w.tb_save_all_extensions->isEnabled());

    w.tb_save_all_extensionsClick();
    EXPECT_EQ(read("b.js"), "B1");
    EXPECT_EQ(w.unsaved_count, 0);
    EXPECT_EQ(tabs(), (QStringList{"a", "b"}));
    EXPECT_FALSE(w.tb_save_all_extensions->isEnabled());
    EXPECT_TRUE(dialogs.records().empty());
}

// The entered name " c " is trimmed to c. Renaming marks the entry as unsaved, and saving writes
// c.js while a.js stays on disk.
TEST_F(ExtensionsWindow, RenameMarksTheEntryAndSavingWritesTheNewName)
{
    write("a.js", "A");
    Tf_export_data_extensions_window& w = shown();
    dialogs.expect_input(true, " c ");
    w.tb_rename_extensionClick();
    EXPECT_EQ(dialogs.records().at(0).caption, "New extension");
    EXPECT_EQ(dialogs.records().at(0).text, "Name");
    EXPECT_EQ(list(), QStringList{"c*"});
    EXPECT_EQ(tabs(), QStringList{"c*"});
    EXPECT_EQ(w.unsaved_count, 1);
    EXPECT_TRUE(w.tb_save_all_extensions->isEnabled());
    w.tb_save_current_extensionClick();
    EXPECT_EQ(read("c.js"), "A");
    EXPECT_EQ(read("a.js"), "A");
    EXPECT_EQ(w.unsaved_count, 0);
}

// Delete asks first, and No keeps the file. Yes removes the file even though the entry was edited,
// drops its unsaved mark from the count, and opens the next entry. Deleting the last entry
// disables the details panel and the delete, rename and run buttons.
TEST_F(ExtensionsWindow, DeleteAsksAndRemovesTheFileOfAMarkedEntry)
{
    write("a.js", "A");
    write("b.js", "B");
    Tf_export_data_extensions_window& w = shown();
    w.pm_code->setPlainText("edited");
    ASSERT_EQ(list(), (QStringList{"a*", "b"}));

    dialogs.expect_message(mrNo);
    w.tb_delete_extensionClick();
    EXPECT_EQ(dialogs.records().at(0).text, "Do you want to delete the program?");
    EXPECT_TRUE(fs::exists(folder + "a.js"));

    dialogs.expect_message(mrYes);
    w.tb_delete_extensionClick();
    EXPECT_FALSE(fs::exists(folder + "a.js"));
    EXPECT_EQ(list(), QStringList{"b"});
    EXPECT_EQ(tabs(), QStringList{"b"});
    EXPECT_EQ(w.pm_code->toPlainText(), "B");
    EXPECT_EQ(w.unsaved_count, 0);
    EXPECT_FALSE(w.tb_save_all_extensions->isEnabled());
    // Save all cannot bring the deleted file back.
    w.tb_save_all_extensionsClick();
    EXPECT_FALSE(fs::exists(folder + "a.js"));

    dialogs.expect_message(mrYes);
    w.tb_delete_extensionClick();
    EXPECT_TRUE(list().isEmpty());
    EXPECT_FALSE(w.p_extension_details->isEnabled());
    EXPECT_FALSE(w.tb_delete_extension->isEnabled());
    EXPECT_FALSE(w.tb_rename_extension->isEnabled());
    EXPECT_FALSE(w.tb_code_run->isEnabled());
}

// Closing with Yes saves every marked entry it can. a.js is written, but x.js fails because a
// folder is in its way; that shows an error box, leaves x marked and refuses to close. Once the
// folder is gone, Yes closes and writes x.js. The records are the name input, the question and the
// error.
TEST_F(ExtensionsWindow, ClosingWithYesKeepsTheWindowWhenAFileCannotBeWritten)
{
    write("a.js", "A");
    Tf_export_data_extensions_window& w = shown();
    w.pm_code->setPlainText("A1");
    dialogs.expect_input(true, "x");
    w.tb_new_extensionClick();
    w.pm_code->setPlainText("X1");
    EXPECT_EQ(w.unsaved_count, 2);
    // A folder in the way of the new file.
    fs::create_directories(folder + "x.js");

    dialogs.expect_message(mrYes);
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(close_query());
    ASSERT_EQ(dialogs.records().size(), 3u);
    EXPECT_EQ(dialogs.records()[2].text, "Cannot save the file: " + QString::fromStdString(folder) + "x.js");
    EXPECT_EQ(read("a.js"), "A1");
    EXPECT_EQ(list(), (QStringList{"a", "x*"}));
    EXPECT_EQ(w.unsaved_count, 1);

    fs::remove(folder + "x.js");
    dialogs.expect_message(mrYes);
    EXPECT_TRUE(close_query());
    EXPECT_EQ(read("x.js"), "X1");
}

// Each refused name shows an error box and the name dialog opens again, so the records alternate
// input and box; the final cancelled input gives 2n + 1 records. Dots and path separators are
// refused, so no evil.js appears anywhere in the temporary folder.
TEST_F(ExtensionsWindow, TheNameDialogRefusesWithItsMessagesAndAsksAgain)
{
    write("a.js", "A");
    Tf_export_data_extensions_window& w = shown();
    const char* refused[][2] = {
        {"   ", "The name cannot be empty!"},
        {"x*", "Last character cannot be *"},
        {"a", "Already an existing extension with this name. Choose a different name!"},
        {"..", nullptr},
        {".", nullptr},
        {"../evil", nullptr},
        {"sub/evil", nullptr},
        {"a\\b", nullptr},
    };
    for (const auto& r : refused) {
        dialogs.expect_input(true, r[0]);
        dialogs.expect_message(mrOk);
    }
    dialogs.expect_input(false);
    w.tb_new_extensionClick();
    const auto& records = dialogs.records();
    ASSERT_EQ(records.size(), 2 * std::size(refused) + 1);
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        const t_dialog_record& box = records[2 * i + 1];
        EXPECT_EQ(box.message_kind, mtError);
        if (refused[i][1])
            EXPECT_EQ(box.text, refused[i][1]) << refused[i][0];
        else
            EXPECT_EQ(box.text, "The name cannot be . or .. and cannot hold any of \\ / : * ? \" < > |. "
                                "Choose a different name!")
                << refused[i][0];
    }
    // Each new question starts from the refused answer.
    EXPECT_EQ(records[2].caption, "New extension");
    EXPECT_EQ(list(), QStringList{"a"});
    for (const auto& entry : fs::directory_iterator(dir.path().toStdString()))
        EXPECT_NE(entry.path().filename(), "evil.js");

    dialogs.expect_input(true, "new one");
    w.tb_new_extensionClick();
    EXPECT_EQ(list(), (QStringList{"a", "new one"}));
    EXPECT_EQ(tabs(), (QStringList{"a", "new one"}));
    // A new entry starts with this placeholder text and is not counted as unsaved until it is
    // edited.
    EXPECT_EQ(w.pm_code->toPlainText(), "//Your code here...");
    EXPECT_EQ(w.unsaved_count, 0);
    EXPECT_FALSE(w.tb_save_current_extension->isEnabled());
}

// The console shows the run's output once the run has ended: console.log joins its arguments with
// spaces, warnings get a "Warning: " prefix, and a thrown error appears as its own line with no
// dialog.
TEST_F(ExtensionsWindow, ARunShowsItsConsoleWhenItHasEnded)
{
    Tf_export_data_extensions_window& w = shown();
    run_and_wait("console.log('parts', parts.length, parts[0].label);\nconsole.warning('w');");
    EXPECT_EQ(w.m_console->toPlainText(), "parts 1 door\nWarning: w");
    EXPECT_TRUE(w.tb_console_export->isEnabled());
    EXPECT_TRUE(w.tb_console_clear->isEnabled());
    EXPECT_FALSE(w.tb_code_stop->isEnabled());
    EXPECT_FALSE(w.Timer1->isActive());

    run_and_wait("throw new Error('boom');");
    EXPECT_EQ(w.m_console->toPlainText(), "Error: boom");
    EXPECT_TRUE(dialogs.records().empty());
}

// A second Start while a run is going starts nothing new. The script's alert is answered through
// the responder, showing its arguments joined by a space, and the script goes on afterwards.
TEST_F(ExtensionsWindow, StartTwiceStartsOneRunAndItsAlertIsAnswered)
{
    Tf_export_data_extensions_window& w = shown();
    w.pm_code->setPlainText("alert('hello', 1); console.log('after');");
    dialogs.expect_show_message();
    w.tb_code_runClick();
    EXPECT_TRUE(w.run_exists());
    EXPECT_TRUE(w.tb_code_stop->isEnabled());
    w.tb_code_runClick();
    wait_for_run();
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text, "hello 1");
    EXPECT_EQ(w.m_console->toPlainText(), "after");
}

TEST_F(ExtensionsWindow, StopEndsAnEndlessLoop)
{
    Tf_export_data_extensions_window& w = shown();
    w.pm_code->setPlainText("console.log('looping'); while (true) {}");
    w.tb_code_runClick();
    QCoreApplication::processEvents();
    w.tb_code_stopClick();
    wait_for_run();
    // Whether the first line came before the stop depends on the worker.
    EXPECT_TRUE(w.m_console->toPlainText().endsWith("RangeError: execution timeout"))
        << w.m_console->toPlainText().toStdString();
}

// The pattern (a+)+ on 34 a's and a trailing '!' backtracks inside the engine's matcher. Closing
// must still stop it within 5 s, and the console ends with the timeout line.
TEST_F(ExtensionsWindow, ClosingWhileTheScriptIsInsideABuiltInEndsItSoon)
{
    Tf_export_data_extensions_window& w = shown();
    // Backtracks for minutes inside the regular-expression matcher.
    w.pm_code->setPlainText("console.log('matching'); /(a+)+$/.test('a'.repeat(34) + '!');");
    w.tb_save_current_extensionClick();
    w.tb_code_runClick();
    ASSERT_TRUE(wait_for_console_line(u"matching"));
    const auto closing = std::chrono::steady_clock::now();
    EXPECT_TRUE(close_query());
    // A hang guard, far above the figure the benchmark measures.
    EXPECT_LT(std::chrono::steady_clock::now() - closing, 5s);
    EXPECT_FALSE(w.run_exists());
    EXPECT_EQ(w.m_console->toPlainText(), "matching\nRangeError: execution timeout");
}

TEST_F(ExtensionsWindow, ClosingWhileTheScriptSearchesALongTextEndsItSoon)
{
    Tf_export_data_extensions_window& w = shown();
    // Compares the needle almost whole at each of 16 million places: about
    // a minute inside one built-in.
    w.pm_code->setPlainText("var h = 'a'.repeat(1 << 24), n = 'a'.repeat(1 << 16) + 'b';\n"
                            "console.log('searching');\nconsole.log(h.indexOf(n));");
    w.tb_save_current_extensionClick();
    w.tb_code_runClick();
    ASSERT_TRUE(wait_for_console_line(u"searching"));
    // Only so that the stop finds the script deep inside the search; the
    // expectations hold whenever it comes.
    std::this_thread::sleep_for(200ms);
    const auto closing = std::chrono::steady_clock::now();
    EXPECT_TRUE(close_query());
    // A hang guard, far above the figure the benchmark measures.
    EXPECT_LT(std::chrono::steady_clock::now() - closing, 10s);
    EXPECT_FALSE(w.run_exists());
    EXPECT_EQ(w.m_console->toPlainText(), "searching\nRangeError: execution timeout");
}

// Stop pressed while the script searches a long text: the search finds
// nothing, and what the script makes of that (its own verdict thrown, equal
// strings found different) is not the run's result; the console's last
// line says that the run was stopped.
TEST_F(ExtensionsWindow, StopDuringALongSearchShowsTheRunAsStoppedNotTheScriptsVerdict)
{
    Tf_export_data_extensions_window& w = shown();
    // The fixture scripts call began() first, which lets wait_for_script_work see that the script
    // has started its work.
    w.before_run_starts = add_script_began;
    for (const char* fixture :
         {"script-stopped-search-throws-wrong-verdict.js", "script-stopped-search-equal-strings-different.js"}) {
        w.pm_code->setPlainText(QString::fromStdString("began();\n" + script_fixture(fixture)));
        w.tb_code_runClick();
        ASSERT_TRUE(w.run_exists()) << fixture;
        // Building the texts takes the worker a few milliseconds, the search
        // a minute.
        ASSERT_TRUE(wait_for_script_work(*w.current_run(), 300ms)) << fixture;
        ASSERT_FALSE(w.current_run()->has_ended()) << fixture;
        w.tb_code_stopClick();
        ASSERT_TRUE(wait_for_worker_end()) << fixture;
        wait_for_run();
        // After Stop, the console holds only the timeout line and nothing from the script's
        // reaction to the failed search.
        EXPECT_EQ(w.m_console->toPlainText(), QString("RangeError: execution timeout")) << fixture;
        EXPECT_FALSE(w.tb_code_stop->isEnabled());
    }
}

// A script held where no stop reaches it must not hold the window: closing
// it, or the timer once Stop had time to work, hands the run over to its
// worker, and Start works again.
TEST_F(ExtensionsWindow, AScriptThatDoesNotEndAfterStopIsLeftToEndOnItsOwn)
{
    // The last console line expected when a held script is handed over to its worker.
    const QString handed_over =
        "The script did not end after Stop: it is left to end on its own, and what it writes from now on is dropped";
    // The first pass closes the window and the second presses Stop and lets the timer hand the run
    // over. After that pass, Start must work again.
    for (const bool close : {true, false}) {
        Tf_export_data_extensions_window& w = shown();
        w.before_run_starts = add_script_hold;
        const std::size_t before = script_runs_handed_over();
        w.pm_code->setPlainText("console.log('holding'); hold(); console.log('after');");
        w.tb_save_current_extensionClick();
        w.tb_code_runClick();
        ASSERT_TRUE(wait_for_console_line(u"holding"));
        const auto stopping = std::chrono::steady_clock::now();
        if (close) {
            EXPECT_TRUE(close_query());
        } else {
            w.tb_code_stopClick();
            wait_for_run();
        }
        // A hang guard: the wait is script_stop_grace.
        EXPECT_LT(std::chrono::steady_clock::now() - stopping, 10s);
        EXPECT_FALSE(w.run_exists());
        EXPECT_FALSE(w.tb_code_stop->isEnabled());
        EXPECT_EQ(w.m_console->toPlainText(), "holding\n" + handed_over);
        EXPECT_EQ(script_runs_handed_over(), before + 1);
        if (!close) {
            run_and_wait("console.log('again');");
            EXPECT_EQ(w.m_console->toPlainText(), "again");
        }
        // Releasing the hold lets the handed-over worker finish, and the test waits for it so that
        // no worker outlives the test.
        script_hold_released = true;
        EXPECT_TRUE(wait_for_handed_over_runs(before));
        // Saving wrote basic.js. Removing it lets the next pass see an empty folder again and get
        // the unsaved demonstration.
        fs::remove(folder + "basic.js");
    }
}

// Pictures of the console after a stopped backtracking match and after a
// syntax error at the end of a script, for a person to look at; written
// only when KW_SCREENSHOT_DIR names a folder.
TEST_F(ExtensionsWindow, ScreenshotOfTheConsoleAfterStopAndAfterASyntaxError)
{
    const QString shots = qEnvironmentVariable("KW_SCREENSHOT_DIR");
    if (shots.isEmpty())
        GTEST_SKIP() << "KW_SCREENSHOT_DIR is not set";
    Tf_export_data_extensions_window& w = shown();
    w.resize(849, 597);
    w.show();
    w.pm_code->setPlainText("console.log('matching');\n/(a+)+$/.test('a'.repeat(34) + '!');");
    w.tb_code_runClick();
    ASSERT_TRUE(wait_for_console_line(u"matching"));
    w.tb_code_stopClick();
    wait_for_run();
    EXPECT_TRUE(w.grab().save(shots + "/extensions-stopped.png"));
    // The missing closing brace makes this script a syntax error at its end.
    run_and_wait("if (parts.length > 0) {\n  console.log(parts.length);\n  console.log('x');");
    EXPECT_TRUE(w.grab().save(shots + "/extensions-syntax-error.png"));
    w.hide();
}

// The script is left waiting in alert on the first pass while the window is closed, and on the
// second while it is destroyed. Neither may hang, and no alert box is ever recorded, even after
// events are served.
TEST_F(ExtensionsWindow, ClosingOrDestroyingWhileTheScriptWaitsInAlertDoesNotHang)
{
    for (const bool destroy : {false, true}) {
        Tf_export_data_extensions_window& w = shown();
        w.pm_code->setPlainText("alert('block'); console.log('went on');");
        w.tb_save_current_extensionClick();
        w.tb_code_runClick();
        // This thread serves no events, so no box is shown.
        ASSERT_TRUE(wait_for_alert());
        if (destroy) {
            window.reset();
        } else {
            EXPECT_TRUE(close_query());
            EXPECT_FALSE(w.run_exists());
            EXPECT_FALSE(w.tb_code_stop->isEnabled());
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.records().empty());
        // The saved basic.js is removed so the next pass starts from an empty folder again.
        fs::remove(folder + "basic.js");
    }
}

// Export suggests a name of the form Results_ followed by the date and time fields, with the txt
// ending and an overwrite prompt. é becomes its two UTF-8 bytes, and lines are joined by CRLF with
// no trailing break.
TEST_F(ExtensionsWindow, TheConsoleIsExportedAsUtf8WithCrLfAndCleared)
{
    Tf_export_data_extensions_window& w = shown();
    run_and_wait("console.log('a\\u00e9'); console.log('b');");
    const QString path = dir.path() + "/out.txt";
    dialogs.expect_save(path);
    w.tb_console_exportClick();
    const t_dialog_record& dialog = dialogs.records().at(0);
    EXPECT_TRUE(QRegularExpression("^Results_\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d$").match(dialog.file_name).hasMatch())
        << dialog.file_name.toStdString();
    EXPECT_EQ(dialog.default_ext, "txt");
    EXPECT_TRUE(dialog.overwrite_prompt);
    std::ifstream file(path.toStdString(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str(), "a\xC3\xA9\r\nb");

    dialogs.expect_save(dir.path() + "/missing/out.txt");
    dialogs.expect_message(mrOk);
    w.tb_console_exportClick();
    // A save path in a missing folder gives an error box. It is the third record, after the two
    // save dialogs.
    EXPECT_EQ(dialogs.records().at(2).text, "Cannot save the file: " + dir.path() + "/missing/out.txt");

    w.tb_console_clearClick();
    // Clearing empties the console and disables both console buttons.
    EXPECT_TRUE(w.m_console->toPlainText().isEmpty());
    EXPECT_FALSE(w.tb_console_export->isEnabled());
    EXPECT_FALSE(w.tb_console_clear->isEnabled());
}

TEST_F(ExtensionsWindow, TheStatusBarShowsTheCaretAndTheFontSizeApplies)
{
    Tf_export_data_extensions_window& w = shown();
    w.pm_code->setPlainText("ab\ncde");
    QTextCursor cursor = w.pm_code->textCursor();
    cursor.setPosition(5);
    w.pm_code->setTextCursor(cursor);
    EXPECT_EQ(w.sb_extensions->currentMessage(), "2: 3");

    w.cb_code_font->setCurrentIndex(w.cb_code_font->findText("16"));
    EXPECT_EQ(w.pm_code->font().pointSize(), 16);
    EXPECT_EQ(w.m_console->font().pointSize(), 16);
    // The chosen size applies to both the editor and the console, but the stored setting keeps 12.
    EXPECT_EQ(app_settings.ui_settings.font_code.size, 12);
    // Setting the text marked the demonstration as edited, so closing asks the unsaved question,
    // which is answered No.
    dialogs.expect_message(mrNo);
    EXPECT_TRUE(close_query());
}

}  // namespace
