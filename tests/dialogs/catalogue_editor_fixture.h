#pragma once
// What the catalogue editor tests share: English texts, a private store and
// working folder with its picture folders, the scripted responder and the
// look chooser behind the program's pointer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <memory>

#include "../core/scratch_folder.h"
#include "../platform/scoped_env.h"
#include "../translations/ui_text_table_guard.h"
#include "dialogs/choose_color_pattern_window.h"
#include "scripted_responder.h"
#include "storage/project_files.h"
#include "translations/ui_language.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"

// Saves what the window shows when KW_SCREENSHOT_DIR names a folder.
inline void save_editor_screenshot(QWidget& window, const char* name)
{
    const QByteArray folder = qgetenv("KW_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    const bool shown = window.isVisible();
    window.show();
    QApplication::processEvents();
    window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
    if (!shown)
        window.hide();
}

// The texts of a grid column from the first data row.
inline QStringList column_texts(const TProfGrid& grid, int col)
{
    QStringList texts;
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        texts << grid.text(col, row);
    return texts;
}

class catalogue_editor_fixture : public ::testing::Test {
protected:
    catalogue_editor_fixture()
    {
        load_ui_language("English");
        saved_files_ = project_files;
        project_files.working_dir = to_w_string(QString::fromStdString(folder.file("work")) + "/");
        project_files.edge_bands_dir = to_w_string(QString::fromStdString(folder.file("work/edgebands")) + "/");
        project_files.materials_dir = to_w_string(QString::fromStdString(folder.file("work/materials")) + "/");
        chooser_ = std::make_unique<TfChooseColorPattern_window>();
        previous_chooser_ = fChooseColorPattern_window;
        fChooseColorPattern_window = chooser_.get();
    }
    ~catalogue_editor_fixture() override
    {
        fChooseColorPattern_window = previous_chooser_;
        project_files = saved_files_;
    }

    QString work_file(const char* name) const { return QString::fromStdString(folder.file("work")) + "/" + name; }

    // A picture file of the given size and colour.
    static void write_picture(const QString& path, int width, int height, QColor colour)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path)) << path.toStdString();
    }

    // The chooser answers OK with colour or picture chosen.
    void expect_chooser(bool picture)
    {
        dialogs.expect_modal(mrOk, [picture](TForm& form) {
            auto& chooser = static_cast<TfChooseColorPattern_window&>(form);
            (picture ? chooser.rbPattern : chooser.rbColor)->setChecked(true);
        });
    }

    ui_text_table_guard texts;
    scratch_folder folder;
    scoped_env store{"KERFWISE_CONFIG_HOME", folder.file("store").c_str()};
    t_scripted_responder dialogs;

private:
    t_project_files_kwf5 saved_files_;
    std::unique_ptr<TfChooseColorPattern_window> chooser_;
    TfChooseColorPattern_window* previous_chooser_ = nullptr;
};
