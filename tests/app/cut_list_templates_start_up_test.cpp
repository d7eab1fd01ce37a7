// The cut-list templates at start-up: the program's own run, with the
// store, the Documents folder and the temporary folder in a scratch folder.
// The templates kept in the store replace those of interface.xml, and the
// settings file takes them at exit.

#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "../core/scratch_folder.h"
#include "../platform/scoped_env.h"
#include "app/main_window.h"
#include "app/program.h"
#include "exchange/export_cuts_options_advanced_window.h"
#include "platform/registry.h"
#include "scripted_responder.h"
#include "storage/app_settings.h"
#include "storage/project_files.h"
#include "translations/ui_language.h"
#include "ui/application.h"

namespace {

namespace fs = std::filesystem;

class cut_list_templates_start_up : public ::testing::Test {
protected:
    scratch_folder folder;
    // Members are initialised in declaration order, so `folder` exists before the three
    // environment values are taken from its paths.
    scoped_env store_home{"KERFWISE_CONFIG_HOME", folder.file("store").c_str()};
    scoped_env documents{"KERFWISE_DOCUMENTS", folder.file("Documents").c_str()};
    scoped_env temporary{"TMPDIR", folder.file("tmp").c_str()};

    void SetUp() override
    {
        // `TMPDIR` now names this folder, so it is created before the program can write temporary
        // files there.
        fs::create_directories(folder.file("tmp"));
        // Starts the application again when an earlier run left it terminated, so `run_program`
        // finds it running.
        if (Application()->Terminated())
            Application()->Run();
        fs::create_directories(work());
        // The work folder gets a one-row stock file before start-up. Storing `WorkingDir` makes
        // the program use this folder rather than a real one.
        scratch_folder::write(work("stock2d.xml"),
                              "<?xml version=\"1.0\"?><data><stock><row><material>Oak</material><length>2800</length>"
                              "<width>2070</width><quantity>4</quantity></row></stock></data>");
        store([this](t_registry& r) { r.write_string("WorkingDir", work()); });
    }
    void TearDown() override
    {
        // The run changes the global language and cut-list templates, so both are put back for
        // later tests.
        load_ui_language("English");
        app_settings.show_results.set_defaults();
    }

    // The fixed sub-path under Documents is where the program's files are expected; an empty name
    // gives the folder with a trailing slash.
    std::string work(const std::string& name = "") const
    {
        return folder.file("Documents") + "/Brindlemoor/Kerfwise 5/" + name;
    }

    static void store(const std::function<void(t_registry&)>& write)
    {
        t_registry registry;
        // An `ASSERT` in this helper returns only from `store`, not from the calling test, so a
        // later check is what shows a failed store.
        ASSERT_TRUE(registry.open_key(program_registry_key, true));
        write(registry);
        ASSERT_TRUE(registry.close_key());
    }

    void run(const std::function<void()>& in_loop)
    {
        t_scripted_responder dialogs;
        QObject owner;
        bool loop_ran = false;
        // The zero timer fires once the event loop inside `run_program` starts. Closing the main
        // window afterwards lets `run_program` return. Tying the timer to `owner` drops it if it
        // never fired.
        QTimer::singleShot(0, &owner, [&] {
            loop_ran = true;
            in_loop();
            f_main_window->Close();
        });
        EXPECT_EQ(run_program(*Application(), {}), 0);
        // `loop_ran` catches a program that returned before entering its loop; `all_answered`
        // checks that every scripted dialog was met.
        EXPECT_TRUE(loop_ran);
        EXPECT_TRUE(dialogs.all_answered());
    }
};

TEST_F(cut_list_templates_start_up, stored_templates_win_over_the_settings_file_and_reach_it_at_exit)
{
    t_app_settings file_settings;
    file_settings.show_results.export_cuts_settings.X_prefix = my_w_string(u"FILE-X");
    file_settings.show_results.export_cuts_settings.Y_prefix = my_w_string(u"FILE-Y");
    ASSERT_TRUE(file_settings.save_file(work("interface.xml"), true, true, false));
    // Only the X prefix is in the store, so X must come from the store and Y from the settings
    // file.
    store([](t_registry& r) { r.write_string("code_X_coord_prefix", "REG-X"); });

    my_w_string x_prefix;
    my_w_string y_prefix;
    QString shown;
    run([&] {
        x_prefix = app_settings.show_results.export_cuts_settings.X_prefix;
        y_prefix = app_settings.show_results.export_cuts_settings.Y_prefix;
        // This `ASSERT` returns only from the lambda: `shown` stays empty, the check below fails,
        // and the window is still closed.
        ASSERT_NE(f_export_cuts_options_advanced_window, nullptr);
        shown = f_export_cuts_options_advanced_window->e_X_coord_prefix->text();
    });
    EXPECT_EQ(x_prefix, my_w_string(u"REG-X"));
    EXPECT_EQ(y_prefix, my_w_string(u"FILE-Y"));
    EXPECT_EQ(shown, "REG-X");
    // After exit the advanced-options window is gone and its global pointer is null.
    EXPECT_EQ(f_export_cuts_options_advanced_window, nullptr);

    // The settings file now holds the stored prefix; the window wrote
    // nothing into the store at exit.
    t_app_settings saved;
    ASSERT_TRUE(saved.load_file(work("interface.xml")));
    EXPECT_EQ(saved.show_results.export_cuts_settings.X_prefix, my_w_string(u"REG-X"));
    EXPECT_EQ(saved.show_results.export_cuts_settings.Y_prefix, my_w_string(u"FILE-Y"));
    t_registry registry;
    ASSERT_TRUE(registry.open_key_read_only(program_registry_key));
    EXPECT_FALSE(registry.value_exists("code_Y_coord_prefix"));
}

}  // namespace
