// The multi-stage settings at start-up: the program's own run, with the
// store, the Documents folder and the temporary folder in a scratch folder.
// The values kept in the store replace those of technical.xml, and those the
// user confirmed come back at the next start.

#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../core/scratch_folder.h"
#include "../platform/scoped_env.h"
#include "app/main_window.h"
#include "app/program.h"
#include "dialogs/technical_settings_2d_window.h"
#include "dialogs/technical_settings_multi_stages_2d_window.h"
#include "engine/cutting_engine.h"
#include "platform/registry.h"
#include "ui/application.h"
#include "scripted_responder.h"
#include "storage/project_files.h"
#include "translations/ui_language.h"

namespace {

namespace fs = std::filesystem;

// Members are built in the order they are declared, so folder exists before the three scoped_env
// initializers call folder.file; each variable points the store, the Documents folder or the
// temporary folder into the scratch folder for the whole test.
class multi_stage_start_up : public ::testing::Test {
protected:
    scratch_folder folder;
    scoped_env store_home{"KERFWISE_CONFIG_HOME", folder.file("store").c_str()};
    scoped_env documents{"KERFWISE_DOCUMENTS", folder.file("Documents").c_str()};
    scoped_env temporary{"TMPDIR", folder.file("tmp").c_str()};
    // Set by a test before run(); it is called once from inside the program's event loop, while
    // the main window is open.
    std::function<void()> in_loop;

    void SetUp() override
    {
        fs::create_directories(folder.file("tmp"));
        // Each run ends by closing the main window; when the application reports itself
        // terminated, Run is called again before this test starts the program.
        if (Application()->Terminated())
            Application()->Run();
        fs::create_directories(work());
        // The job gets stock to work with: one row of Oak, 2800 x 2070, quantity 4.
        scratch_folder::write(work("stock2d.xml"),
                              "<?xml version=\"1.0\"?><data><stock><row><material>Oak</material><length>2800</length>"
                              "<width>2070</width><quantity>4</quantity></row></stock></data>");
        // WorkingDir points at work(), the same folder where write_technical_file puts
        // technical.xml, so that file is the one the run loads.
        store([this](t_registry& r) { r.write_string("WorkingDir", work()); });
    }
    // A run may load another interface language; English is loaded again so the next test starts
    // from it.
    void TearDown() override { load_ui_language("English"); }

    std::string work(const std::string& name = "") const
    {
        // For example, work("technical.xml") gives <scratch>/Documents/Brindlemoor/Kerfwise
        // 5/technical.xml; the default empty name gives the folder itself, with its trailing
        // slash.
        return folder.file("Documents") + "/Brindlemoor/Kerfwise 5/" + name;
    }

    // Opens the program key with creation allowed, lets write fill it, then closes it. A failing
    // ASSERT here returns only from this helper, and the calling test carries on.
    static void store(const std::function<void(t_registry&)>& write)
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key(program_registry_key, true));
        write(registry);
        ASSERT_TRUE(registry.close_key());
    }

    // A technical.xml whose multi-stage values differ from every built-in
    // one, written by hand between two runs.
    void write_technical_file()
    {
        t_technical_parameters_fractional parameters;
        t_parameters_2d_fractional& p = parameters.rectangular;
        // Six stages, where the built-in value checked below is 2.
        p.number_of_stages = 6;
        p.first_direction_multi_stages = 1;
        p.size_tolerance.set_decimal(3);
        p.only_pieces_of_the_same_size_in_a_strip = 1;
        p.single_piece_strips = 1;
        p.cut_all_strips_first = 1;
        // Not a multi-stage value: finding 77 in the job shows that the file's other fields are
        // still read.
        p.optimization_level = 77;
        ASSERT_TRUE(parameters.save_file(my_w_string(work("technical.xml").c_str()), true, true, false));
    }

    // Runs the program; what in_loop reads of the job is taken while the
    // main window is up.
    void run(t_scripted_responder& dialogs)
    {
        QObject owner;
        bool loop_ran = false;
        // The timer fires once run_program has started its event loop. It is owned by a local
        // object, so a timer that never fired is dropped when run() returns instead of firing in a
        // later test.
        QTimer::singleShot(0, &owner, [&] {
            loop_ran = true;
            if (in_loop)
                in_loop();
            // Closing the main window is what lets run_program return; without it the run would
            // not end.
            f_main_window->Close();
        });
        // run_program must report 0, and the lambda must have run at least once.
        EXPECT_EQ(run_program(*Application(), {}), 0);
        EXPECT_TRUE(loop_ran);
        EXPECT_TRUE(dialogs.all_answered());
    }

    // Returns a copy, so a test holds the values as they stood when it was called, even after the
    // program changes them.
    static t_parameters_2d_fractional job() { return cutting_engine->parameters.rectangular; }
};

TEST_F(multi_stage_start_up, without_stored_values_the_job_gets_the_built_in_ones)
{
    write_technical_file();
    t_scripted_responder dialogs;
    t_parameters_2d_fractional seen;
    in_loop = [&] { seen = job(); };
    run(dialogs);
    // Built-ins win over the file's multi-stage values: 2 stages, not 6; direction 0, not 1; a
    // zero tolerance, not 3.
    EXPECT_EQ(seen.number_of_stages, 2);
    EXPECT_EQ(seen.first_direction_multi_stages, 0);
    EXPECT_TRUE(seen.size_tolerance.is_zero());
    EXPECT_EQ(seen.only_pieces_of_the_same_size_in_a_strip, 0);
    EXPECT_EQ(seen.single_piece_strips, 0);
    EXPECT_EQ(seen.cut_all_strips_first, 0);
    EXPECT_EQ(seen.optimization_level, 77) << "the other fields come from the file";

    // The window wrote its values at exit.
    t_registry registry;
    // Read after the program has exited: what the window stored on closing is the built-in 2
    // stages and a tolerance of "0".
    ASSERT_TRUE(registry.open_key_read_only(program_registry_key));
    EXPECT_EQ(registry.read_integer("NumberOfStages"), 2);
    EXPECT_EQ(registry.read_string("HeightTolerance"), "0");
}

// One row of the table: what names the test, stored writes to the store before the run, and stages
// and direction are what the job must then hold.
struct stored_case {
    const char* what;
    std::function<void(t_registry&)> stored;
    int stages;
    int direction;
};

class multi_stage_start_up_stored : public multi_stage_start_up,
                                    public ::testing::WithParamInterface<stored_case> {};

TEST_P(multi_stage_start_up_stored, replace_those_of_the_settings_file)
{
    write_technical_file();
    // Written after technical.xml, so both sources exist and the store must win.
    store(GetParam().stored);
    t_scripted_responder dialogs;
    t_parameters_2d_fractional seen;
    in_loop = [&] { seen = job(); };
    run(dialogs);
    EXPECT_EQ(seen.number_of_stages, GetParam().stages);
    EXPECT_EQ(seen.first_direction_multi_stages, GetParam().direction);
}

// stored: 3 stages with Horizontal2Stages true gives direction 0. 40 lies above the range and
// gives 10. -2 lies below it and gives 1. When Horizontal2Stages is stored as a string, the stored
// 5 is not taken and the built-in 2 stays.
INSTANTIATE_TEST_SUITE_P(
    table, multi_stage_start_up_stored,
    ::testing::Values(stored_case{"stored",
                                  [](t_registry& r) {
                                      r.write_integer("NumberOfStages", 3);
                                      r.write_bool("Horizontal2Stages", true);
                                  },
                                  3, 0},
                      stored_case{"above_the_range", [](t_registry& r) { r.write_integer("NumberOfStages", 40); }, 10,
                                  0},
                      stored_case{"below_the_range", [](t_registry& r) { r.write_integer("NumberOfStages", -2); }, 1,
                                  0},
                      stored_case{"wrong_type_ends_the_reading",
                                  [](t_registry& r) {
                                      r.write_string("Horizontal2Stages", "no");
                                      r.write_integer("NumberOfStages", 5);
                                  },
                                  2, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// Two runs: the first confirms values in the settings windows, and the second starts from a
// technical.xml edited in between.
TEST_F(multi_stage_start_up, values_confirmed_in_the_window_come_back_at_the_next_start)
{
    {
        t_scripted_responder dialogs;
        in_loop = [&] {
            // Scripted before the menu command opens the window. The nested multi-stage
            // expectation is queued before the advanced button is clicked, because that click
            // opens the second modal window at once.
            dialogs.expect_modal(mrNone, [&](TForm&) {
                Tf_technical_settings_2D_window& w = *f_technical_settings_2D_window;
                w.rb2Stages->click();
                dialogs.expect_modal(mrNone, [&](TForm&) {
                    Tf_technical_settings_multi_stages_2D_window& m = *f_technical_settings_multi_stages_2D_window;
                    m.udNumberOfStages->setPosition(3);
                    m.rbVertical->setChecked(true);
                    // OK in the multi-stage window confirms 3 stages and the vertical direction;
                    // control then comes back to the outer lambda.
                    m.bbOk->click();
                });
                w.b_advanced_multi_stages->click();
                // OK in the outer window confirms everything; mrNone because the window closes
                // itself through this button.
                w.bbOk->click();
            });
            f_main_window->settings_technical_2d_miClick();
            EXPECT_EQ(job().number_of_stages, 3);
            // Both values are checked straight after the command, before the window closes and the
            // values are stored.
            EXPECT_EQ(job().which_optimization_engine, 2);
        };
        run(dialogs);
    }
    // Edited by hand in between.
    write_technical_file();

    t_scripted_responder dialogs;
    t_parameters_2d_fractional seen;
    int shown_stages = 0;
    in_loop = [&] {
        seen = job();
        // Reads the spin of the multi-stage window without opening it; it must already show the
        // stored 3.
        shown_stages = f_technical_settings_multi_stages_2D_window->udNumberOfStages->Position();
    };
    run(dialogs);
    // The stored 3 wins over the file's 6 at the second start.
    EXPECT_EQ(seen.number_of_stages, 3);
    EXPECT_EQ(seen.first_direction_multi_stages, 1);
    EXPECT_EQ(shown_stages, 3);
}

}  // namespace
