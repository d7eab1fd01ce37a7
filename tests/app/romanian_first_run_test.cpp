// A first run in which Romanian is chosen in the language window asks for
// the Romanian terms, whatever language start-up had loaded before it.

#include "app/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../core/scratch_folder.h"
#include "../platform/scoped_env.h"
#include "app/lang_choose_window.h"
#include "platform/registry.h"
#include "scripted_responder.h"
#include "storage/project_files.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui/application.h"

namespace {

namespace fs = std::filesystem;

class romanian_first_run : public ::testing::Test {
protected:
    scratch_folder folder;
    scoped_env store{"KERFWISE_CONFIG_HOME", folder.file("store").c_str()};
    scoped_env documents{"KERFWISE_DOCUMENTS", folder.file("Documents").c_str()};
    scoped_env temporary{"TMPDIR", folder.file("tmp").c_str()};

    void SetUp() override
    {
        fs::create_directories(folder.file("tmp"));
        if (Application()->Terminated())
            Application()->Run();
    }
    void TearDown() override { load_ui_language("English"); }

    // The terms the first run asks for after Romanian is chosen; they are
    // refused, so the program ends there.
    static std::string terms_after_choosing_romanian()
    {
        t_scripted_responder dialogs;
        dialogs.expect_modal(mrOk, [](TForm& form) {
            dynamic_cast<Tf_choose_lang_window&>(form).rgLanguage->setItemIndex(find_language_index("Romana"));
        });
        dialogs.expect_message(mrNo);
        EXPECT_EQ(run_program(*Application(), {}), 0);
        EXPECT_EQ(dialogs.records().size(), 2u);
        return dialogs.records().size() == 2 ? dialogs.records()[1].text.toStdString() : std::string();
    }
};

TEST_F(romanian_first_run, shows_the_romanian_terms_over_whatever_start_up_loaded)
{
    // No stored language (English at start-up), then Italian stored: the
    // Italian set supplies the terms too, so only a load of Romanian after
    // it can show the Romanian ones.
    for (const char* stored_language : {"", "Italiano"}) {
        SCOPED_TRACE(stored_language);
        if (*stored_language) {
            t_registry registry;
            ASSERT_TRUE(registry.open_key(program_registry_key, true));
            registry.write_string("Language", stored_language);
            registry.close_key();
        }
        const std::string terms = terms_after_choosing_romanian();
        EXPECT_EQ(terms.rfind("1. Programul este oferit ", 0), 0u) << terms;
        EXPECT_EQ(std::count(terms.begin(), terms.end(), '\n'), 10);
        EXPECT_EQ(terms.find("Termini"), std::string::npos);
        EXPECT_EQ(terms.find("Terms"), std::string::npos);
        EXPECT_EQ(terms, ui_texts.usage_terms);
    }
}

}  // namespace
