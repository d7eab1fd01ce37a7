/*
 * The constructor saves the global state these tests change (column tables, three UI switches, the
 * editor's product columns, project files and the cutting engine pointer) before resetting it, and
 * the destructor puts each back.
 */
#pragma once
// What the product editor tests share: English texts, the program's start
// layout of the column tables with the editor's own copy, a private store
// and working folder, the scripted responder and a cutting engine for the
// catalogues the editor reads.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>
#include <memory>

#include "../core/scratch_folder.h"
#include "../platform/scoped_env.h"
#include "../translations/ui_text_table_guard.h"
#include "../ui/prof_grid_checks.h"
#include "engine/cutting_engine.h"
#include "products/product_parts_grid_columns.h"
#include "scripted_responder.h"
#include "storage/app_settings.h"
#include "storage/grid_column_layouts.h"
#include "storage/project_files.h"
#include "translations/ui_language.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"

class products_fixture : public ::testing::Test {
protected:
    // `saved_columns_` is copied in the initializer list, before the body re-initialises the same
    // tables.
    products_fixture() : saved_columns_(app_settings.ui_settings.columns)
    {
        load_ui_language("English");
        const t_settings_UI& ui = app_settings.ui_settings;
        saved_switches_[0] = ui.group_parts_after_loading_from_file;
        saved_switches_[1] = ui.same_edge_bands_for_all_edges;
        saved_switches_[2] = ui.same_grinding_for_all_edges;
        t_columns_settings& c = app_settings.ui_settings.columns;
        init_grid_column_tables(c);
        set_default_grid_columns_visibility(c);
        enforce_fixed_columns_visibility(c);
        saved_product_columns_ = product_parts_grid_columns;
        // The editor's own product column table is saved, then rebuilt from the freshly reset
        // demand columns.
        copy_product_parts_grid_columns(c.parts);
        saved_files_ = project_files;
        // Both folders lie inside the scratch folder and end in "/".
        project_files.working_dir = to_w_string(QString::fromStdString(folder.file("work")) + "/");
        project_files.products_dir = to_w_string(QString::fromStdString(folder.file("work/products")) + "/");
        // The fixture owns a fresh engine and points the global at it. The destructor body resets
        // the pointer before members are destroyed, so the global is back on the previous engine
        // before `engine_` is freed.
        previous_engine_ = cutting_engine;
        engine_ = std::make_unique<t_cutting_engine>();
        cutting_engine = engine_.get();
    }
    ~products_fixture() override
    {
        cutting_engine = previous_engine_;
        project_files = saved_files_;
        product_parts_grid_columns = saved_product_columns_;
        t_settings_UI& ui = app_settings.ui_settings;
        ui.group_parts_after_loading_from_file = saved_switches_[0];
        ui.same_edge_bands_for_all_edges = saved_switches_[1];
        ui.same_grinding_for_all_edges = saved_switches_[2];
        app_settings.ui_settings.columns = saved_columns_;
    }

    const t_parts_columns& columns() const { return product_parts_grid_columns; }
    QString file(const char* name) const { return QString::fromStdString(folder.file(name)); }

    ui_text_table_guard texts;
    scratch_folder folder;
    // Points KERFWISE_CONFIG_HOME at the scratch folder's "store". This needs `folder` declared
    // above it, because members are built in declaration order.
    scoped_env store{"KERFWISE_CONFIG_HOME", folder.file("store").c_str()};
    t_scripted_responder dialogs;

private:
    t_columns_settings saved_columns_;
    std::uint8_t saved_switches_[3] = {};
    t_parts_columns saved_product_columns_;
    t_project_files_kwf5 saved_files_;
    t_cutting_engine* previous_engine_ = nullptr;
    std::unique_ptr<t_cutting_engine> engine_;
};
