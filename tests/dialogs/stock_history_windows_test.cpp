#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../core/scratch_folder.h"
#include "../translations/ui_text_table_guard.h"
#include "dialogs/history_records.h"
#include "dialogs/inventory_history_window.h"
#include "dialogs/waste_history_window.h"
#include "grids/stock_backups.h"
#include "grids/stock_commands_host.h"
#include "ui/text_conversion.h"
#include "scripted_responder.h"
#include "storage/app_settings.h"
#include "storage/grid_column_layouts.h"
#include "translations/ui_language.h"

namespace {

// Saves what the window shows when KW_SCREENSHOT_DIR names a folder.
void screenshot(QWidget& window, const char* name)
{
    const QByteArray folder = qgetenv("KW_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

t_history_record record(const char* material, const char* comment)
{
    t_history_record r;
    const char* values[] = {"2024/1/5 9:03", material, "1 1/2", "0.25", "job.xml", comment};
    for (int i = 0; i < 6; ++i)
        set_history_field(r, history_field_names[i], values[i]);
    return r;
}

class stock_history_windows : public ::testing::Test {
protected:
    stock_history_windows()
    {
        load_ui_language("English");
        t_columns_settings& c = app_settings.ui_settings.columns;
        init_grid_column_tables(c);
        set_default_grid_columns_visibility(c);
        enforce_fixed_columns_visibility(c);
    }

    ui_text_table_guard texts;
    scratch_folder folder;
    t_scripted_responder dialogs;
};

TEST_F(stock_history_windows, the_waste_window_tells_pending_edits_from_file_edits)
{
    const std::string path = folder.file("history2d.xml");
    t_history_list file;
    file.records = {record("Oak", "a"), record("Birch", "b")};
    ASSERT_TRUE(save_history_records(file, path));

    Tf_history_waste_window window(" (2D)");
    window.load_history_file(my_w_string(path.c_str()));
    TProfGrid& grid = window.history_grid();
    const int pending_row = grid.append_row();
    grid.set_text(waste_history_comment_column, pending_row, "p");
    window.set_pending_row_count(1);
    ASSERT_EQ(grid.RowCount() - grid.FixedRows(), 3);
    EXPECT_EQ(grid.text(1, grid.FixedRows() + 1), "Birch");

    dialogs.expect_modal(mrOk, [&](TForm& form) {
        screenshot(form, "waste_history_window");
        EXPECT_FALSE(grid.set_value_by_user(1, grid.FixedRows(), QVariant("Pine"))) << "only comments are edited";
        EXPECT_TRUE(grid.set_value_by_user(waste_history_comment_column, pending_row, QVariant("checked")));
    });
    t_waste_history_outcome outcome = window.show_modal();
    EXPECT_TRUE(outcome.pending_comment_edited);
    EXPECT_FALSE(outcome.file_comment_edited);
    EXPECT_FALSE(outcome.cleared);

    dialogs.expect_modal(mrOk, [&](TForm&) {
        dialogs.expect_message(mrYes);
        window.clear_bClick();
    });
    outcome = window.show_modal();
    EXPECT_TRUE(outcome.cleared);
    EXPECT_EQ(dialogs.texts().last(), "Delete all data?");
    ASSERT_TRUE(window.save_history_from_grid(0, my_w_string(path.c_str())));
    ASSERT_TRUE(load_history_records(file, path));
    EXPECT_TRUE(file.empty());
}

TEST_F(stock_history_windows, an_unreadable_history_is_reported_and_never_written_over)
{
    const std::string path = folder.file("history1d.xml");
    {
        std::ofstream out(path);
        out << "<history><record";
    }
    Tf_history_waste_window window(" (1D)");
    dialogs.expect_message(mrOk);
    window.load_history_file(my_w_string(path.c_str()));
    EXPECT_EQ(dialogs.texts().last(), "Error: " + QString::fromStdString(path));
    EXPECT_FALSE(window.save_history_from_grid(0, my_w_string(path.c_str())));
    EXPECT_EQ(scratch_folder::read(path), "<history><record");
}

TEST_F(stock_history_windows, the_backup_window_previews_the_selected_copy)
{
    const QString work = QString::fromStdString(folder.file("work")) + "/";
    QDir().mkpath(work + "backup/stock");
    t_stock_fractional_or_true_shape_array copy;
    for (int i = 0; i < 3; ++i) {
        t_stock_fractional_or_true_shape item;
        item.length.parse_text("2800");
        item.width.parse_text("2070");
        item.quantity = i + 1;
        copy.items.push_back(item);
    }
    ASSERT_TRUE(copy.save_file(to_w_string(work + "backup/stock/stock2d_2024_1_5_9_3_7.xml")));

    TfInventoryHistory window;
    window.set_working_folder(to_w_string(work));
    fill_stock_backup_list(window.sgInventoryHistory, list_stock_backups(to_w_string(work + "backup/stock/")));
    dialogs.expect_modal(mr_restore_backup, [&](TForm& form) {
        screenshot(form, "stock_backup_window");
        EXPECT_EQ(window.sgPreview.RowCount() - window.sgPreview.FixedRows(), 3);
    });
    EXPECT_EQ(window.ShowModal(), mr_restore_backup);
}

}  // namespace
