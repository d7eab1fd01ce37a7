#pragma once

#include <string>

#include "storage/settings_show_results.h"
#include "storage/settings_ui.h"

// Every setting of the user interface that is not a technical parameter of
// the optimisers. The program keeps one, app_settings: built with the
// defaults before start-up, filled from "interface.xml" in the working
// folder when that file exists, edited by the settings windows and written
// back at exit.
//
// The interface file: root "data" holding "interface_settings" (the display
// settings) and then "interface_layout" (the window layout).
class t_app_settings {
public:
    // The version of the settings module, shown in the About window.
    const char* version() const { return version_; }

    // Writes the import column orders of parts and stock to the key of the
    // per-user store. Called at exit.
    void save_import_column_order(const std::string& key_path) const;

    // Writes the interface file through a temporary file and a rename, with
    // a decimal point whatever the user's locale. The switches choose which
    // column sets are written (the exit passes on, on, off).
    bool save_file(const std::string& path, bool write_1d, bool write_2d, bool write_any) const;
    // False, every setting as it was, when the file cannot be parsed or has
    // no root "data". Otherwise each part present is read by its reader's
    // rules; nothing is reset first.
    bool load_file(const std::string& path);

    t_settings_show_results show_results;
    t_settings_UI ui_settings;

private:
    char version_[16] = "2026.3.10.0";
};

extern t_app_settings app_settings;

// The start-layout steps acting on the column layouts of app_settings.
void init_grid_column_tables();
void set_default_grid_columns_visibility();
void enforce_fixed_columns_visibility();
