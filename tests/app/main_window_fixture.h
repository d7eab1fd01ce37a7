#pragma once
// A main window over a fresh engine, a temporary working folder and a
// temporary per-user store, with the English texts and the start layout of
// the grid columns, as start-up leaves them before the window is shown.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <filesystem>
#include <memory>

#include "../core/scratch_folder.h"
#include "../platform/scoped_env.h"
#include "../translations/ui_text_table_guard.h"
#include "app/main_window.h"
#include "engine/cutting_engine.h"
#include "scripted_responder.h"
#include "storage/app_settings.h"
#include "storage/materials_types.h"
#include "storage/project_files.h"
#include "translations/ui_language.h"
#include "ui/toolkit_translations.h"

// Two pictures of the window, the first above the second, saved as one.
inline bool save_one_above_the_other(const QPixmap& top, const QPixmap& bottom, const QString& path)
{
    QImage both(top.width(), top.height() + bottom.height(), QImage::Format_RGB32);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, top);
    painter.drawPixmap(0, top.height(), bottom);
    painter.end();
    return both.save(path);
}

class main_window_fixture : public ::testing::Test {
protected:
    main_window_fixture()
        : store_("KERFWISE_CONFIG_HOME", folder_.file("store").c_str()), previous_engine_(cutting_engine),
          previous_files_(project_files)
    {
        load_ui_language("English");
        load_toolkit_translations("English");
        app_settings.show_results.set_defaults();
        app_settings.ui_settings.set_defaults();
        init_grid_column_tables();
        set_default_grid_columns_visibility();
        enforce_fixed_columns_visibility();
        materials_types.clear();
        cutting_engine = &engine_;
        use_working_folder("work");
    }

    ~main_window_fixture() override
    {
        window_.reset();
        // A language command leaves the toolkit's texts in its language.
        load_toolkit_translations("English");
        cutting_engine = previous_engine_;
        project_files = previous_files_;
        materials_types.clear();
    }

    // Makes the folder (under the scratch folder) the working folder.
    void use_working_folder(const std::string& name)
    {
        project_files = t_project_files_kwf5();
        project_files.working_dir = my_w_string(working_folder(name).c_str());
        ASSERT_TRUE(project_files.set_paths_and_create_folders());
    }

    // The path of a folder under the scratch folder, ending with "/".
    std::string working_folder(const std::string& name) const { return folder_.file(name) + "/"; }

    // The window, constructed and shown on first use.
    Tf_main_window& window()
    {
        if (!window_) {
            window_ = std::make_unique<Tf_main_window>();
            window_->show();
        }
        return *window_;
    }

    bool window_exists() const { return window_ != nullptr; }

    scratch_folder folder_;
    scoped_env store_;
    ui_text_table_guard texts_;
    t_cutting_engine engine_;
    t_scripted_responder dialogs_;

private:
    t_cutting_engine* previous_engine_;
    t_project_files_kwf5 previous_files_;
    std::unique_ptr<Tf_main_window> window_;
};
