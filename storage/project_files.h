#pragma once
// The working folder: the paths of its data files and sub-folders, the
// creation of those folders, and the two per-user store values through which
// the folder and the interface language survive a restart.
//
// Start-up: load_language_display_names, read_working_dir_from_registry,
// then (folder settled) set_paths_and_create_folders, load_data_files (false:
// first run) and read_language_from_registry. Exit: save_working_dir, then
// save_stock_file_with_backup. Another folder picked by the user:
// set_paths_and_create_folders, load_data_files and, when that is false,
// copy_data_files_from_folder from the folder used before.

#include <string>
#include <vector>

#include "core/base/my_w_string.h"
#include "translations/language_names.h"

// The key of the program in the per-user store.
inline constexpr const char* program_registry_key = "Software\\Brindlemoor\\Kerfwise\\5.9";

class t_project_files_kwf5 {
public:
    // Derives every path from working_dir (which ends with "/") and creates
    // the sub-folders and backup folders that are missing. False only when
    // the working folder itself neither exists nor can be created.
    bool set_paths_and_create_folders();
    // Writes working_dir into WorkingDir of the key, creating the key.
    void save_working_dir(const std::string& key) const;

    my_w_string working_dir;
    my_w_string demand_file;  // the parts-list file open now, empty when none
    my_w_string stock_file;
    my_w_string extra_components_file;
    my_w_string materials_file;
    my_w_string edge_bands_file;
    my_w_string products_file;
    my_w_string products_complex_file;
    my_w_string parts_dir;
    my_w_string projects_dir;
    my_w_string extra_components_dir;
    my_w_string materials_dir;
    my_w_string edge_bands_dir;
    my_w_string products_dir;
    my_w_string products_complex_dir;
    my_w_string results_dir;
    my_w_string extensions_dir;
};

extern t_project_files_kwf5 project_files;

// The stored working folder, trimmed and ending with "/", replaces
// destination; a missing key or value leaves destination as it was (then
// trimmed). Store errors are swallowed.
void read_working_dir_from_registry(my_w_string& destination, const std::string& key);

// The stored interface language: empty when the key is missing, "English"
// when the value is missing or names no language. A value holding "&" loses
// its first character (the accelerator mark of a menu caption).
my_w_string read_language_from_registry(const std::string& key);

// The languages' own names for display, in language-index order.
extern my_w_string language_display_names[language_count];
void load_language_display_names();
