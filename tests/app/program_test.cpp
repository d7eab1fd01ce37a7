// The whole program driven in-process: the store, the Documents folder and
// the temporary folder all lie in a scratch folder, every dialog goes
// through the scripted responder, and a timer closes the main window once
// the message loop runs.

#include "app/program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../core/scratch_folder.h"
#include "../engine/engine_jobs.h"
#include "../platform/scoped_env.h"
#include "data_file_names.h"
#include "app/lang_choose_window.h"
#include "app/main_window.h"
#include "dialogs/interface_settings_window.h"
#include "products/product_editors.h"
#include "dialogs/technical_settings_windows.h"
#include "exchange/image_size_window.h"
#include "engine/cutting_engine.h"
#include "platform/registry.h"
#include "platform/single_instance_lock.h"
#include "reports/print_options_2d_window.h"
#include "storage/app_settings.h"
#include "ui/application.h"
#include "ui/image_control.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/prof_grid.h"
#include "qt_printers.h"
#include "scripted_responder.h"
#include "storage/extra_info.h"
#include "storage/project_file.h"
#include "storage/project_files.h"
#include "translations/ui_language.h"
#include "translations/ui_language_loaders.h"
#include "translations/ui_texts.h"
#include "ui/toolkit_translations.h"

namespace {

namespace fs = std::filesystem;

// Index into ui_language_loaders and the chooser's list; the first-run tests pass it to pick this
// language and the German-text tests restore its loader through scoped_test_german.
constexpr int german = 15;  // Deutsch in the language tables

// German has no texts of its own yet: the tests give it two.
void load_test_german()
{
    copy_ui_text(ui_texts.usage_terms, "Nutzungsbedingungen");
    copy_ui_text(ui_texts.file, "Datei");
}

// Swaps the loader at index german for load_test_german for one test and puts the earlier loader
// back on destruction. A test that later assigns another loader to that slot is undone by this
// destructor too, because previous_ was taken at construction.
class scoped_test_german {
public:
    scoped_test_german() : previous_(ui_language_loaders[german]) { ui_language_loaders[german] = load_test_german; }
    ~scoped_test_german() { ui_language_loaders[german] = previous_; }

private:
    // The loader found at construction, written back by the destructor.
    ui_language_loader previous_;
};

// Members are built in declaration order, so the scratch folder exists before the three variables
// point the store, Documents and the temporary folder into it. They are destroyed in reverse, so
// the variables are restored before the folder goes.
class Program : public ::testing::Test {
protected:
    scratch_folder folder;
    // The program's store is kept under this folder, so each test starts with an empty store and
    // leaves the real one untouched.
    scoped_env store{"KERFWISE_CONFIG_HOME", folder.file("store").c_str()};
    scoped_env documents{"KERFWISE_DOCUMENTS", folder.file("Documents").c_str()};
    scoped_env temporary{"TMPDIR", folder.file("tmp").c_str()};
    // Declared after the environment members, so German's test texts are installed for the whole
    // test and removed before the folder is deleted.
    scoped_test_german german_texts;
    // Whatever the test does while the loop runs, then the window closes.
    std::function<void()> in_loop;
    // Context object of the single-shot timer in run(). Resetting it after the run drops a timer
    // that never fired, so its lambda cannot run later with a reference to the finished run's
    // local flag.
    std::unique_ptr<QObject> timer_owner;

    // The program's last fallback folder lies under TMPDIR, and TMPDIR points here, so it must
    // exist before a run.
    void SetUp() override
    {
        fs::create_directories(folder.file("tmp"));
        // A request to end the loop that an earlier test left (File > Exit
        // of a window shown alone) is consumed here, not by our loop.
        if (Application()->Terminated())
            Application()->Run();
    }
    // ui_texts and the toolkit translations are process-wide; without this a test that switched to
    // German, Arabic or Farsi would leave later tests comparing English texts against another
    // language.
    void TearDown() override
    {
        load_ui_language("English");
        load_toolkit_translations("English");
    }

    // A text of the toolkit's own, as its buttons show it.
    static QString toolkit_cancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

    // The working folder a run uses when the scratch Documents folder is writable, with a trailing
    // slash, so work() with no name matches the WorkingDir value the program stores.
    std::string work(const std::string& name = "") const
    {
        return folder.file("Documents") + "/Brindlemoor/Kerfwise 5/" + name;
    }

    // Runs the program; the window is closed from the loop.
    void run(const QStringList& arguments = {})
    {
        // A zero-delay single shot fires only once run_program has entered the message loop, so
        // in_loop sees the fully started program. Closing the main window from there ends the loop
        // and lets run_program return.
        timer_owner = std::make_unique<QObject>();
        bool loop_ran = false;
        // ASSERT_NE inside the lambda only leaves the lambda; the window is then not closed from
        // here.
        QTimer::singleShot(0, timer_owner.get(), [this, &loop_ran] {
            loop_ran = true;
            ASSERT_NE(f_main_window, nullptr);
            if (in_loop)
                in_loop();
            f_main_window->Close();
        });
        // run_program reports 0 both for a normal exit and for the refused starts tested below.
        EXPECT_EQ(run_program(*Application(), arguments), 0);
        // False when run_program returned before its loop ran, as after a refused start, which
        // run() treats as a failure.
        EXPECT_TRUE(loop_ran);
        timer_owner.reset();
    }

    // A first run answered in language index, then Yes or No to the terms.
    void script_first_run(t_scripted_responder& dialogs, int language, TModalResult terms)
    {
        // The chooser comes first; its preselected index 10 is checked, then replaced by the
        // wanted language before the window is closed with OK. The terms message follows and gets
        // the given answer.
        dialogs.expect_modal(mrOk, [language](TForm& form) {
            auto& window = dynamic_cast<Tf_choose_lang_window&>(form);
            EXPECT_EQ(window.rgLanguage->ItemIndex(), 10);
            window.rgLanguage->setItemIndex(language);
        });
        dialogs.expect_message(terms);
    }

    // Returns "(none)" when the key or the value is absent, so a test can tell "never stored" from
    // any stored text.
    static std::string stored(const char* name)
    {
        t_registry registry;
        if (!registry.open_key_read_only(program_registry_key) || !registry.value_exists(name))
            return "(none)";
        return registry.read_string(name);
    }

    // ASSERT_TRUE in a void helper only returns from the helper; the calling test goes on, with
    // the failure recorded.
    static void store_value(const char* name, const std::string& value)
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key(program_registry_key, true));
        registry.write_string(name, value);
        registry.close_key();
    }

    // A working folder from an earlier run.
    void make_earlier_run()
    {
        // One stock row of Oak is enough for the tests that check which stock got loaded. Storing
        // the folder as WorkingDir is what later runs find, so they show no first-run dialogs.
        fs::create_directories(work());
        scratch_folder::write(work("stock2d.xml"),
                              "<?xml version=\"1.0\"?><data><stock><row><material>Oak</material><length>2800</length>"
                              "<width>2070</width><quantity>4</quantity></row></stock></data>");
        store_value("WorkingDir", work());
    }
};

// The scoped block destroys the first responder before the checks, so its script does not carry
// over into the second run.
TEST_F(Program, FirstRunRefusedWritesNothingAndStaysAFirstRun)
{
    {
        // Expected: the chooser, then the terms in German.
        t_scripted_responder dialogs;
        script_first_run(dialogs, german, mrNo);
        EXPECT_EQ(run_program(*Application(), {}), 0);
        // The terms were shown in the language chosen just before.
        ASSERT_EQ(dialogs.records().size(), 2u);
        EXPECT_EQ(dialogs.records()[1].text, "Nutzungsbedingungen");
        EXPECT_EQ(dialogs.records()[1].buttons, TMsgDlgButtons(mbYesNo));
    }
    // A refused start leaves no data file, no stored folder and no live main window or engine.
    EXPECT_FALSE(fs::exists(work("stock2d.xml")));
    EXPECT_EQ(stored("WorkingDir"), "(none)");
    EXPECT_EQ(f_main_window, nullptr);
    EXPECT_EQ(cutting_engine, nullptr);

    // A second start shows the same two dialogs, so the refusal was not recorded as a finished
    // first run.
    t_scripted_responder dialogs;
    // Index 10 is the chooser's preselection, left as it was.
    script_first_run(dialogs, 10, mrNo);
    run_program(*Application(), {});
    EXPECT_EQ(dialogs.records().size(), 2u);
}

TEST_F(Program, FirstRunInItalianAsksForTheItalianTerms)
{
    t_scripted_responder dialogs;
    script_first_run(dialogs, find_language_index("Italian"), mrNo);
    EXPECT_EQ(run_program(*Application(), {}), 0);
    ASSERT_EQ(dialogs.records().size(), 2u);
    const std::string terms = dialogs.records()[1].text.toStdString();
    // rfind with position 0 tests that the text begins with the Italian heading; nine line breaks
    // mean ten lines.
    EXPECT_EQ(terms.rfind("Termini della licenza:\n1. Il software ", 0), 0u) << terms;
    EXPECT_EQ(std::count(terms.begin(), terms.end(), '\n'), 9);
    // Equal to the global table, so the terms text came from the Italian texts loaded after the
    // choice.
    EXPECT_EQ(terms, ui_texts.usage_terms);
}

TEST_F(Program, FirstRunAcceptedShowsTheExampleJobAndKeepsTheLanguage)
{
    {
        t_scripted_responder dialogs;
        script_first_run(dialogs, german, mrYes);
        // The example job is loaded, shown in the parts grid and marked changed, which is why
        // closing asks to save.
        in_loop = [&] {
            EXPECT_GT(cutting_engine->parts.count(), 0);
            EXPECT_GT(f_main_window->sgParts->RowCount(), f_main_window->sgParts->FixedRows());
            EXPECT_TRUE(f_main_window->parts_modified);
            EXPECT_EQ(toolkit_cancel(), "Abbrechen") << "the toolkit's texts follow the chosen language";
            // The changed example job is offered for saving; not now.
            dialogs.expect_message(mrNo);
        };
        run();
        EXPECT_TRUE(dialogs.all_answered());
    }
    // Accepting writes every data file of data_file_names into the working folder.
    for (const char* name : data_file_names)
        EXPECT_TRUE(fs::is_regular_file(work(name))) << name;
    EXPECT_EQ(stored("WorkingDir"), work());
    // The language is stored by its own name, as the chooser lists it.
    EXPECT_EQ(stored("Language"), "Deutsch");

    // The next start is no first run, and in German.
    t_scripted_responder dialogs;
    in_loop = [] {
        EXPECT_FALSE(first_run);
        EXPECT_EQ(current_language.to_utf8().str(), "Deutsch");
        // "Datei" is one of the two texts load_test_german supplies, so the stored language was
        // loaded at start.
        EXPECT_EQ(f_main_window->mm_file_mi->text(), "Datei");
        EXPECT_EQ(toolkit_cancel(), "Abbrechen");
    };
    run();
}

TEST_F(Program, NormalStartSavesInOrderAndKeepsTheFolder)
{
    // A known folder with stock, so the start is no first run.
    make_earlier_run();
    t_scripted_responder dialogs;
    in_loop = [&] {
        EXPECT_FALSE(first_run);
        EXPECT_EQ(cutting_engine->stock.count(), 1);
        EXPECT_EQ(project_files.working_dir.to_utf8().str(), work());
    };
    run();
    // On failure prints every dialog text, joined by "|".
    EXPECT_TRUE(dialogs.records().empty()) << dialogs.texts().join("|").toStdString();
    // Each data file must be written no earlier than the one before it in data_file_names. Equal
    // times pass, since file times may be coarser than the gap between two saves; min() lets the
    // first file pass.
    fs::file_time_type previous = fs::file_time_type::min();
    for (const char* name : data_file_names) {
        ASSERT_TRUE(fs::is_regular_file(work(name))) << name;
        EXPECT_GE(fs::last_write_time(work(name)), previous) << name;
        previous = fs::last_write_time(work(name));
    }
    EXPECT_EQ(stored("WorkingDir"), work());
}

TEST_F(Program, AStartInArabicOrFarsiKeepsTheWindowsLeftToRight)
{
    make_earlier_run();
    // Both are stored by their own names, as the chooser lists them.
    for (const char* language : {"العربية", "فارسی"}) {
        SCOPED_TRACE(language);
        store_value("Language", language);
        t_scripted_responder dialogs;
        in_loop = [] {
            // A translated Cancel shows that the toolkit's catalogue for the language was loaded,
            // so the direction check below is not trivially met.
            EXPECT_NE(toolkit_cancel(), "Cancel") << "the toolkit's catalogue of the language is loaded";
            // Lets any pending layout-direction events be delivered before the direction is read.
            QApplication::processEvents();
            EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
            QStringList mirrored;
            for (const QWidget* widget : QApplication::allWidgets())
                if (widget->isRightToLeft())
                    mirrored << widget->objectName();
            // On failure names at most the first eight mirrored widgets.
            EXPECT_EQ(mirrored.size(), 0) << mirrored.mid(0, 8).join(", ").toStdString();
        };
        run();
    }
}

TEST_F(Program, SettingsWindowsLiveFromTheStartAndABladeSetForBarsSurvivesARestart)
{
    make_earlier_run();
    {
        t_scripted_responder dialogs;
        in_loop = [&] {
            // The settings and product windows are created at start, before any menu opens them.
            ASSERT_NE(f_interface_settings_window, nullptr);
            ASSERT_NE(f_technical_settings_1D_window, nullptr);
            ASSERT_NE(f_technical_settings_general_window, nullptr);
            EXPECT_NE(f_product_simple_choose_window, nullptr);
            EXPECT_NE(f_product_parameterized_choose_window, nullptr);
            // The settings menu entry only counts as live once editor commands are enabled.
            f_main_window->enable_editor_commands();
            EXPECT_TRUE(f_main_window->settings_interface_set_mi->isEnabled());
            // mrNone leaves closing to the window: the callback types 4 and clicks the window's
            // own OK, so the value goes through the window's OK handling into the engine.
            dialogs.expect_modal(mrNone, [](TForm&) {
                f_technical_settings_1D_window->eGrosimeaTaieturii1D->setText("4");
                f_technical_settings_1D_window->bOK->click();
            });
            // Opens the 1D technical settings modally; the scripted callback above runs inside
            // this call.
            f_main_window->settings_technical_1d_miClick();
            EXPECT_DOUBLE_EQ(cutting_engine->parameters.linear.cutter_thickness.to_double(), 4.0);
        };
        run();
    }
    t_scripted_responder dialogs;
    in_loop = [&] {
        // The value was saved with the job at exit and read back at the second start.
        EXPECT_DOUBLE_EQ(cutting_engine->parameters.linear.cutter_thickness.to_double(), 4.0);
        // The main window's first showing filled the window from the job.
        EXPECT_EQ(f_technical_settings_1D_window->eGrosimeaTaieturii1D->text(), QString("4"));
    };
    run();
}

TEST_F(Program, PictureSizeAndLayoutPrintOptionsComeFromTheStoreAtStartAndTheSizeGoesBackAtExit)
{
    make_earlier_run();
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key(program_registry_key, true));
        // 1500 goes through unchanged; the vertical count of 0 and the top margin of 80 are read
        // back as 1 and 50.
        registry.write_integer("ImageLargestSize", 1500);
        registry.write_integer("SheetsPerPageHorizontal", 3);
        // Nothing on a page would divide by zero when printed.
        registry.write_integer("SheetsPerPageVertical", 0);
        registry.write_integer("TopPrinterMargin", 80);
        registry.close_key();
    }
    t_scripted_responder dialogs;
    in_loop = [&] {
        // Both windows exist during the run and are gone after it.
        ASSERT_NE(f_image_size_window, nullptr);
        ASSERT_NE(f_print_options_2d_window, nullptr);
        EXPECT_EQ(f_image_size_window->image_largest_size(), 1500);
        const t_print_options& options = app_settings.show_results.print_options;
        EXPECT_EQ(options.sheets_per_page_horizontal, 3);
        // The stored 0 is read as 1.
        EXPECT_EQ(options.sheets_per_page_vertical, 1);
        // The stored 80 is read as 50.
        EXPECT_EQ(options.print_margins.top_percent, 50);
        // Typed into the window, not the store: the exit writes it back.
        f_image_size_window->eImageLargestSize->setText("2048");
    };
    run();
    EXPECT_EQ(f_image_size_window, nullptr);
    EXPECT_EQ(f_print_options_2d_window, nullptr);
    t_registry registry;
    ASSERT_TRUE(registry.open_key_read_only(program_registry_key));
    EXPECT_EQ(registry.read_integer("ImageLargestSize"), 2048);
    // The store keeps 0 even though the start used 1.
    EXPECT_EQ(registry.read_integer("SheetsPerPageVertical"), 0) << "the options window never writes the store";
    // print_options is global; resetting it stops the 3 and the 50 reaching later tests.
    app_settings.show_results.print_options = t_print_options();
}

TEST_F(Program, UnusableStoredFolderGivesTheDocumentsFolder)
{
    // A plain file, so any path beneath it fails to open as a folder.
    scratch_folder::write(folder.file("plain"), "x");
    store_value("WorkingDir", folder.file("plain") + "/gone/");
    t_scripted_responder dialogs;
    // With no usable folder stored, the start counts as a first run.
    script_first_run(dialogs, 10, mrYes);
    // The changed example job is offered for saving at close; declined.
    in_loop = [&] { dialogs.expect_message(mrNo); };
    run();
    // Documents was usable, so the job went there and no warning was shown.
    EXPECT_TRUE(fs::is_regular_file(work("stock2d.xml")));
    EXPECT_EQ(stored("WorkingDir"), work());
}

TEST_F(Program, TemporaryFallbackIsNeverStored)
{
    // Both the stored folder and Documents lie under a plain file, leaving the temporary folder as
    // the only choice.
    scratch_folder::write(folder.file("plain"), "x");
    scoped_env no_documents("KERFWISE_DOCUMENTS", (folder.file("plain") + "/Documents").c_str());
    store_value("WorkingDir", folder.file("plain") + "/gone/");
    t_scripted_responder dialogs;
    // The fallback warning comes before the first-run dialogs, so its answer is queued first.
    dialogs.expect_message(mrOk);
    script_first_run(dialogs, 10, mrYes);
    std::string used;
    in_loop = [&] {
        // Read during the run, since the path is taken before the window closes.
        used = project_files.working_dir.to_utf8().str();
        dialogs.expect_message(mrNo);
    };
    run();
    // The per-user folder under TMPDIR: the user id keeps different users apart.
    const std::string temporary_folder = folder.file("tmp") + "/kerfwise-" + std::to_string(getuid()) + "/";
    EXPECT_EQ(used, temporary_folder + "Brindlemoor/Kerfwise 5/");
    EXPECT_TRUE(fs::is_regular_file(used + "stock2d.xml"));
    // The stored value still names the failing folder, never the temporary one.
    EXPECT_EQ(stored("WorkingDir"), folder.file("plain") + "/gone/");
    // The person was told first, with both folders passed over.
    ASSERT_FALSE(dialogs.records().empty());
    const QString notice = dialogs.records()[0].text;
    EXPECT_EQ(dialogs.records()[0].message_kind, mtWarning);
    // The notice names each folder passed over with its error, then the one used.
    EXPECT_TRUE(notice.contains(QString::fromStdString(folder.file("plain") + "/gone/ cannot be written: ")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QString::fromStdString(temporary_folder + "Brindlemoor/Kerfwise 5/ instead")));
    EXPECT_TRUE(notice.contains("does not survive a reboot"));
}

// Notes, at its first message, whether the run has written anything yet.
class t_write_watching_responder : public t_scripted_responder {
public:
    // written is called once, when the first message arrives.
    explicit t_write_watching_responder(std::function<bool()> written) : written_(std::move(written)) {}

    // Checks before the base class records the dialog, so an empty records() marks the first
    // message.
    TModalResult message_dialog(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons) override
    {
        // Only the first message is checked; later ones leave the flag alone.
        if (records().empty())
            written_at_first_message = written_();
        return t_scripted_responder::message_dialog(text, kind, buttons);
    }

    // Starts true, so a run that shows no message at all fails the EXPECT_FALSE.
    bool written_at_first_message = true;

private:
    std::function<bool()> written_;
};

TEST_F(Program, ReadOnlyWorkingFolderIsNamedBeforeAnythingIsWritten)
{
    // GTEST_SKIP ends the test here, before the folder's permissions are changed.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders, so the folder would be used";
    make_earlier_run();
    const std::string before = scratch_folder::read(work("stock2d.xml"));
    // Read and execute only: the folder is listed and its files read, but nothing can be created
    // or changed in it.
    fs::permissions(work(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string temporary_folder = folder.file("tmp") + "/kerfwise-" + std::to_string(getuid()) + "/";
    // The temporary subfolder existing at the first message would mean the program wrote before
    // warning.
    t_write_watching_responder dialogs([&] { return fs::exists(temporary_folder + "Brindlemoor"); });
    dialogs.expect_message(mrOk);
    script_first_run(dialogs, 10, mrYes);
    in_loop = [&] { dialogs.expect_message(mrNo); };
    run();
    // Write access is given back so the scratch folder can be removed.
    fs::permissions(work(), fs::perms::owner_all);

    ASSERT_FALSE(dialogs.records().empty());
    EXPECT_FALSE(dialogs.written_at_first_message);
    EXPECT_EQ(dialogs.records()[0].text.toStdString(),
              "The working folder " + work() + " cannot be written: Permission denied.\n"
              "This run of the program works in the temporary folder " + temporary_folder +
              "Brindlemoor/Kerfwise 5/ instead, which does not survive a reboot. The files in the folder above "
              "are not touched.");
    // The person's files are as they were, and the folder is still theirs.
    EXPECT_EQ(scratch_folder::read(work("stock2d.xml")), before);
    // Only the file from the earlier run is there: nothing was added to the folder.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(work()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"stock2d.xml"});
    // The stored folder is kept, since the temporary one is never stored.
    EXPECT_EQ(stored("WorkingDir"), work());
}

// The notice comes before the data files load, and so before the texts
// would otherwise be loaded: the person's language is loaded for it.
TEST_F(Program, TemporaryFallbackIsAnnouncedInTheStoredLanguage)
{
    // Both stored and Documents folders fail with ENOTDIR, so the notice lists two folders, each
    // with its error.
    scratch_folder::write(folder.file("plain"), "x");
    scoped_env no_documents("KERFWISE_DOCUMENTS", (folder.file("plain") + "/Documents").c_str());
    store_value("WorkingDir", folder.file("plain") + "/gone/");
    store_value("Language", "Deutsch");
    // The real German texts in place of the two test texts; the fixture's scoped_test_german puts
    // the earlier loader back.
    ui_language_loaders[german] = load_ui_texts_german;
    t_scripted_responder dialogs;
    dialogs.expect_message(mrOk);
    script_first_run(dialogs, 10, mrYes);
    in_loop = [&] { dialogs.expect_message(mrNo); };
    // As a fresh process finds the table.
    std::memset(&ui_texts, 0, sizeof ui_texts);
    run();

    // The same per-user temporary folder as in the other fallback tests.
    const std::string temporary_folder = folder.file("tmp") + "/kerfwise-" + std::to_string(getuid()) + "/";
    ASSERT_FALSE(dialogs.records().empty());
    EXPECT_EQ(dialogs.records()[0].text.toStdString(),
              "In den Arbeitsordner " + folder.file("plain") + "/gone/ kann nicht geschrieben werden: " +
                  std::strerror(ENOTDIR) + ".\nIn den Arbeitsordner " + folder.file("plain") +
                  "/Documents/Brindlemoor/Kerfwise 5/ kann nicht geschrieben werden: " + std::strerror(ENOTDIR) +
                  ".\nDieser Programmlauf arbeitet stattdessen im temporären Ordner " + temporary_folder +
                  "Brindlemoor/Kerfwise 5/, der einen Neustart nicht übersteht. Die Dateien in den obigen Ordnern "
                  "bleiben unverändert.");
    EXPECT_EQ(dialogs.records()[0].message_kind, mtWarning);
}

// run() is not used: the loop never starts, so run()'s callback would never fire.
TEST_F(Program, NoUsableFolderEndsTheProgram)
{
    scratch_folder::write(folder.file("plain"), "x");
    scoped_env no_documents("KERFWISE_DOCUMENTS", (folder.file("plain") + "/Documents").c_str());
    // TMPDIR under the plain file as well, so the last fallback fails too.
    scoped_env no_temporary("TMPDIR", (folder.file("plain") + "/tmp").c_str());
    t_scripted_responder dialogs;
    dialogs.expect_message(mrOk);
    EXPECT_EQ(run_program(*Application(), {}), 0);
    // The single notice is the only dialog; no chooser follows it.
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_TRUE(dialogs.records()[0].text.startsWith("Cannot create working folder: " + QString::fromStdString(
                                                                                            folder.file("plain"))))
        << dialogs.records()[0].text.toStdString();
    EXPECT_TRUE(dialogs.records()[0].text.contains("support@example.com"));
    // Nothing is stored when no folder could be made.
    EXPECT_EQ(stored("WorkingDir"), "(none)");
}

TEST_F(Program, SecondCopyIsRefused)
{
    // The test holds the lock, so the program's own attempt to take it finds it held.
    t_single_instance_lock held;
    ASSERT_EQ(held.acquire(), t_single_instance_lock::outcome::acquired);
    t_scripted_responder dialogs;
    dialogs.expect_message(mrOk);
    EXPECT_EQ(run_program(*Application(), {}), 0);
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text, "There is already a running process called kerfwise.exe. Two instances of "
                                         "the same application are not allowed to run in the same time!");
    EXPECT_EQ(dialogs.records()[0].message_kind, mtError);
    // The refusal comes before any working folder is made.
    EXPECT_FALSE(fs::exists(folder.file("Documents")));
}

TEST_F(Program, ProjectOnTheCommandLine)
{
    make_earlier_run();
    {
        // The working folder's band catalogue gives White a thickness of 2.
        t_edge_bands_fractional_array catalogue;
        catalogue.items.emplace_back(u"White").thickness = frac("2");
        ASSERT_TRUE(catalogue.save_file(my_w_string(work("edgebands.xml").c_str())));
    }
    const std::string project = folder.file("kitchen.kwf");
    {
        t_cutting_engine job;
        make_quick(job);
        // The part's edge band names White on one edge and Walnut on another.
        add_part(job, "Birch", "600", "400", 2, "door").edge_band =
            t_edge_bands_4_edges_type(u"White", u"Walnut", u"", u"");
        add_stock(job, "Birch", "2800", "2070", 1);
        // The project's own White has thickness 1 and must not replace the existing one.
        job.edge_bands.items.emplace_back(u"White").thickness = frac("1");
        // Only the sources set here go into the file.
        t_project_sources sources;
        sources.parts = &job.parts;
        sources.stock = &job.stock;
        sources.edge_bands = &job.edge_bands;
        ASSERT_TRUE(write_project_file(my_w_string(project.c_str()), sources));
    }
    t_scripted_responder dialogs;
    in_loop = [&] {
        // One row: the quantity of 2 is a field of that row.
        EXPECT_EQ(cutting_engine->parts.count(), 1);
        // The name alone, without its folder.
        EXPECT_EQ(extra_info.project_file_name, "kitchen.kwf");
        const t_edge_bands_fractional_array& bands = cutting_engine->edge_bands;
        // White from the catalogue plus Walnut, which only the part names, added at load.
        ASSERT_EQ(bands.count(), 2);
        EXPECT_EQ(utf8(bands.items[0].name), "White");
        EXPECT_EQ(bands.items[0].thickness.to_double(), 2.0);  // the existing band stays
        EXPECT_EQ(utf8(bands.items[1].name), "Walnut");
        dialogs.expect_message(mrNo);
    };
    // A path passed as an argument is opened as a project at start.
    run({QString::fromStdString(project)});

}

TEST_F(Program, ProjectOnTheCommandLineThatCannotBeReadIsNamedAndTheJobStays)
{
    make_earlier_run();
    const std::string project = folder.file("cut.kwf");
    {
        t_cutting_engine job;
        make_quick(job);
        add_part(job, "Birch", "600", "400", 2, "door");
        add_stock(job, "Birch", "2800", "2070", 1);
        t_project_sources sources;
        sources.parts = &job.parts;
        sources.stock = &job.stock;
        ASSERT_TRUE(write_project_file(my_w_string(project.c_str()), sources));
        // Cut to half its length so reading fails partway through.
        const std::string bytes = scratch_folder::read(project);
        scratch_folder::write(project, bytes.substr(0, bytes.size() / 2));
    }
    t_scripted_responder dialogs;
    // The error is shown before the loop runs, so its answer is queued beforehand.
    dialogs.expect_message(mrOk);
    in_loop = [&] {
        // The working folder's stock, not the file's.
        ASSERT_EQ(cutting_engine->stock.count(), 1);
        EXPECT_EQ(utf8(cutting_engine->stock.items[0].material), "Oak");
        EXPECT_EQ(cutting_engine->parts.count(), 0);
        // A failed load sets no project name.
        EXPECT_EQ(extra_info.project_file_name, "");
    };
    run({QString::fromStdString(project)});
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].message_kind, mtError);
    // Two lines: the failing path, then the reader's message with the byte position.
    const QStringList lines = dialogs.records()[0].text.split('\n');
    ASSERT_EQ(lines.size(), 2) << dialogs.records()[0].text.toStdString();
    EXPECT_EQ(lines[0].toStdString(), "Error: " + project);
    EXPECT_TRUE(lines[1].contains(" at byte ")) << lines[1].toStdString();
}

TEST_F(Program, EveryFailedExitSaveIsReportedOnce)
{
    make_earlier_run();
    t_scripted_responder dialogs;
    in_loop = [&] {
        // The files cannot be written any more, whoever runs the test.
        for (const char* name : data_file_names) {
            fs::remove(work(name));
            fs::create_directories(work(name));
        }
    };
    dialogs.expect_message(mrOk);
    run();
    ASSERT_EQ(dialogs.records().size(), 1u);
    const QStringList lines = dialogs.records()[0].text.split('\n');
    // One heading line plus one line per data file.
    ASSERT_EQ(lines.size(), 1 + static_cast<int>(std::size(data_file_names)));
    EXPECT_EQ(lines[0], "Cannot save the file:");
    // Paths are listed in data_file_names order.
    for (std::size_t i = 0; i < std::size(data_file_names); ++i)
        EXPECT_EQ(lines[static_cast<int>(i) + 1].toStdString(), work(data_file_names[i]));
}

TEST_F(Program, UnreadableDataFileIsReportedAndKept)
{
    make_earlier_run();
    // Malformed XML, so loading this one file fails at start.
    scratch_folder::write(work("materials.xml"), "<data><materials>broken");
    t_scripted_responder dialogs;
    dialogs.expect_message(mrOk);
    run();
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text.toStdString(), "Error loading file.\n" + work("materials.xml"));
    bool kept = false;
    // Any file in the backup folder holding the exact broken text counts as kept.
    for (const auto& entry : fs::directory_iterator(work("backup/materials")))
        kept |= scratch_folder::read(entry.path().string()) == "<data><materials>broken";
    EXPECT_TRUE(kept);
}

TEST_F(Program, ProjectWithResultsIsOnScreenAtTheFirstShow)
{
    make_earlier_run();
    const std::string project = folder.file("shelves.kwf");
    {
        t_cutting_engine job;
        make_quick(job);
        // One sheet material and one bar material; a width of 0 makes the pipe entries bars.
        add_part(job, "Birch", "600", "400", 3);
        add_stock(job, "Birch", "2800", "2070", 1);
        add_part(job, "Pipe", "700", "0", 4);
        add_stock(job, "Pipe", "3000", "0", 2);
        // Results are computed before writing, so the project carries both result kinds.
        ASSERT_EQ(job.run_all_materials(nullptr, 0, 0).error_code, 0);
        t_project_sources sources;
        sources.parts = &job.parts;
        sources.stock = &job.stock;
        sources.parameters = &job.parameters;
        // The result lists are passed by raw pointer; job keeps owning them while the file is
        // written.
        sources.sheets_2d = job.sheets_2d.get();
        sources.bars_1d = job.bars_1d.get();
        ASSERT_TRUE(write_project_file(my_w_string(project.c_str()), sources));
    }
    t_scripted_responder dialogs;
    in_loop = [&] {
        Tf_main_window& w = *f_main_window;
        // The stored results appear at the first showing, with no run started.
        EXPECT_TRUE(w.pc_results->isVisible());
        EXPECT_EQ(w.tc_sheets->count(), 1);
        EXPECT_TRUE(w.ts_results_1d->TabVisible());
        // Loading results counts as one run in the runs menu.
        EXPECT_EQ(w.runs_mi->Count(), 1);
        // Results from a file cannot be edited by hand until the next run.
        EXPECT_FALSE(w.pTmp->isVisible());
        dialogs.expect_message(mrNo);
    };
    run({QString::fromStdString(project)});
}

// A new user's first session: the example job, Start, and the results.
TEST_F(Program, FirstRunExampleJobRunsAndShowsItsResults)
{
    t_scripted_responder dialogs;
    script_first_run(dialogs, 10, mrYes);
    in_loop = [&] {
        Tf_main_window& w = *f_main_window;
        // A real size first, so the results pages and the drawing are laid out before the run.
        w.resize(1200, 800);
        process_messages();
        // The click runs the example job before returning, so the checks below see its results.
        w.start_tb->click();
        EXPECT_TRUE(w.isEnabled());
        EXPECT_TRUE(w.pc_results->isVisible());
        EXPECT_EQ(w.pc_results->currentWidget(), w.ts_results_2d);
        EXPECT_GT(w.tc_sheets->count(), 0);
        // Sheet tabs are captioned "#" and a number, here starting at 1.
        EXPECT_EQ(w.tc_sheets->tabText(0).left(2), "#1");
        EXPECT_GT(w.g_results_1d->RowCount(), w.g_results_1d->FixedRows());
        // The last column of the first data row holds a bar picture.
        EXPECT_FALSE(
            w.g_results_1d->cell(w.g_results_1d->ColCount() - 1, w.g_results_1d->FixedRows()).picture.isNull());
        EXPECT_EQ(w.runs_mi->Count(), 1);
        process_messages();

        const QImage shot = w.grab().toImage();
        // KW_TEST_OUTPUT_DIR comes from the build; the screenshot is kept there for inspection.
        const std::string path = std::string(KW_TEST_OUTPUT_DIR) + "/results-after-example-run.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path)));
        // The drawing area shows the sheet: many colours, not a blank field.
        const QImage drawing = w.im_sheet->grab().toImage();
        QSet<QRgb> colours;
        // Every third pixel in both directions is sampled; more than three distinct colours rules
        // out a blank or single-colour area.
        for (int y = 0; y < drawing.height(); y += 3)
            for (int x = 0; x < drawing.width(); x += 3)
                colours.insert(drawing.pixel(x, y));
        EXPECT_GT(colours.size(), 3);
        // The changed example job is offered for saving; not now.
        dialogs.expect_message(mrNo);
    };
    run();
    // Every queued answer, including the one queued during the loop, was used.
    EXPECT_TRUE(dialogs.all_answered());
    for (const char* name : data_file_names)
        EXPECT_TRUE(fs::is_regular_file(work(name))) << name;
}

}  // namespace
