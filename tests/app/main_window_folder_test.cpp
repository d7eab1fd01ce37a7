// The working-folder command.

#include <filesystem>

#include "main_window_fixture.h"
#include "platform/registry.h"
#include "ui/combo_box.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"
#include "storage/data_files.h"

namespace {

// Every test here starts with the example project loaded in the engine and the window already
// built and shown. Each call to choose_working_folder therefore runs against a window that holds
// stock rows, with "work" under the scratch folder as the working folder.
class main_window_folder : public main_window_fixture {
protected:
    main_window_folder()
    {
        engine_.load_example_project();
        window();
    }

    // Reads the "WorkingDir" value under the program's key of the per-user store, and returns an
    // empty string when that key cannot be opened.
    std::string stored_working_dir()
    {
        t_registry store;
        if (!store.open_key_read_only(program_registry_key))
            return {};
        return store.read_string("WorkingDir");
    }
};

// An empty answer from the folder dialog counts as cancel, and the command returns -1. The dialog
// was opened at the current working folder with creating folders allowed, and the working folder
// is kept.
TEST_F(main_window_folder, cancelling_changes_nothing)
{
    dialogs_.expect_folder(QString());
    EXPECT_EQ(window().choose_working_folder(), -1);
    EXPECT_EQ(dialogs_.records().at(0).initial_dir.toStdString(), working_folder("work"));
    EXPECT_TRUE(dialogs_.records().at(0).allow_create);
    EXPECT_EQ(project_files.working_dir.to_utf8().c_str(), working_folder("work"));
}

// "other" is created so that "other/../work" passes through a real folder and names the current
// working folder. The command treats that as no change: it returns -1 and stores nothing.
TEST_F(main_window_folder, the_current_folder_by_another_spelling_is_no_change)
{
    std::filesystem::create_directories(folder_.path() / "other");
    dialogs_.expect_folder(QString::fromStdString(folder_.file("other/../work")));
    EXPECT_EQ(window().choose_working_folder(), -1);
    EXPECT_EQ(project_files.working_dir.to_utf8().c_str(), working_folder("work"));
    EXPECT_EQ(stored_working_dir(), "");
}

// "nowhere/deeper" does not exist, and the command returns 0, a result distinct from the -1 of
// cancel. The old working folder stays and nothing is stored.
TEST_F(main_window_folder, a_folder_that_cannot_be_written_keeps_the_old_one)
{
    dialogs_.expect_folder(QString::fromStdString(folder_.file("nowhere/deeper")));
    EXPECT_EQ(window().choose_working_folder(), 0);
    EXPECT_EQ(project_files.working_dir.to_utf8().c_str(), working_folder("work"));
    EXPECT_EQ(stored_working_dir(), "");
}

TEST_F(main_window_folder, a_new_empty_folder_gets_the_data_files_and_the_objects_stay)
{
    // The stock is saved first so the old folder holds a stock file before the switch.
    ASSERT_TRUE(save_stock_file_with_backup(engine_.stock, project_files.working_dir, project_files.stock_file));
    const std::filesystem::path fresh = folder_.path() / "fresh";
    std::filesystem::create_directories(fresh);
    const int stock_rows = window().sgStock->RowCount();

    dialogs_.expect_folder(QString::fromStdString(fresh.string()));
    // The fresh, empty folder gets the data files (stock2d.xml and a parts subfolder). The new
    // path is stored with a trailing "/", and the parts open dialog follows it. The stock grid
    // keeps its row count, so the objects stay as they were.
    EXPECT_EQ(window().choose_working_folder(), 1);
    EXPECT_EQ(project_files.working_dir.to_utf8().c_str(), fresh.string() + "/");
    EXPECT_EQ(stored_working_dir(), fresh.string() + "/");
    EXPECT_TRUE(std::filesystem::exists(fresh / "stock2d.xml"));
    EXPECT_TRUE(std::filesystem::is_directory(fresh / "parts"));
    EXPECT_EQ(window().od_load_parts.InitialDir.toStdString(), fresh.string() + "/parts/");
    EXPECT_EQ(window().sgStock->RowCount(), stock_rows);
}

// The other folder already holds a stock file of one sheet with its own label. Choosing it
// replaces the engine's stock, so the grid shows exactly one data row under its fixed rows,
// carrying that label.
TEST_F(main_window_folder, a_folder_with_a_stock_file_loads_it)
{
    // Another folder holding a stock of one sheet.
    const std::string other = working_folder("other");
    {
        t_stock_fractional_or_true_shape_array one;
        // The sheet is copied from the example's first one, so only its label tells it apart.
        one.items.push_back(engine_.stock.items.at(0));
        one.items.at(0).label = my_w_string("the other sheet");
        std::filesystem::create_directories(other);
        ASSERT_TRUE(one.save_file(my_w_string((other + "stock2d.xml").c_str())));
    }
    dialogs_.expect_folder(QString::fromStdString(other));
    EXPECT_EQ(window().choose_working_folder(), 1);
    ASSERT_EQ(engine_.stock.items.size(), 1u);
    // Column positions come from the settings, and the label is read from the first row below the
    // header.
    const t_columns_settings& columns = app_settings.ui_settings.columns;
    const TProfGrid& grid = *window().sgStock;
    EXPECT_EQ(grid.RowCount() - grid.FixedRows(), 1);
    EXPECT_EQ(grid.text(columns.stock.label.position, grid.FixedRows()), "the other sheet");
}

}  // namespace
