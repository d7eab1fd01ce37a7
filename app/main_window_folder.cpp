// The working-folder command and the folders the file dialogs start in.

#include <filesystem>
#include <system_error>

#include "app/main_window.h"
#include "engine/cutting_engine.h"
#include "grids/grids.h"
#include "platform/can_write_to_folder.h"
#include "ui/application.h"
#include "ui/combo_box.h"
#include "ui/dialog_responder.h"
#include "ui/prof_grid.h"
#include "ui/ui_text.h"
#include "storage/app_settings.h"
#include "storage/data_files.h"
#include "storage/materials_types.h"
#include "storage/project_files.h"

namespace {

// Two folder paths name the same folder: compared after resolving links,
// "." and "..", so a second spelling of the current folder is no change.
bool same_folder(const my_w_string& a, const my_w_string& b)
{
    // One error_code serves both calls, and it is checked right after each of them.
    std::error_code error;
    const std::filesystem::path pa = std::filesystem::weakly_canonical(std::filesystem::path(a.str()), error);
    // If either path cannot be resolved, the raw strings are compared instead.
    if (error)
        return a == b;
    const std::filesystem::path pb = std::filesystem::weakly_canonical(std::filesystem::path(b.str()), error);
    if (error)
        return a == b;
    // Appending an empty element gives both paths a trailing separator, so "/a/b" and "/a/b/"
    // compare equal.
    return (pa / "").lexically_normal() == (pb / "").lexically_normal();
}

}  // namespace

// Parts dialogs start in the parts folder and project dialogs in the projects folder. The results,
// DXF and statistics dialogs start in the results folder. This must run again after the folders
// change.
void Tf_main_window::set_dialog_folders()
{
    const QString parts_dir = to_qstring(project_files.parts_dir);
    sd_save_parts.InitialDir = parts_dir;
    sd_export_parts.InitialDir = parts_dir;
    od_load_parts.InitialDir = parts_dir;
    const QString projects_dir = to_qstring(project_files.projects_dir);
    sd_save_project.InitialDir = projects_dir;
    od_load_project.InitialDir = projects_dir;
    const QString results_dir = to_qstring(project_files.results_dir);
    sd_results.InitialDir = results_dir;
    spd_results.InitialDir = results_dir;
    sdDXF.InitialDir = results_dir;
    sd_statistics.InitialDir = results_dir;
}

// Returns -1 when the user cancels or picks the current folder. Returns 0 when the chosen folder
// cannot be written to, and keeps that folder in refused_working_folder. Returns 1 after
// switching.
int Tf_main_window::choose_working_folder()
{
    const my_w_string previous = project_files.working_dir;
    QString folder = to_qstring(previous);
    if (!SelectDirectory(ui_text(ui_texts.working_folder), folder, true))
        return -1;
    // The slash is added before the write test and the comparison, so a stored working folder
    // always ends with one.
    if (!folder.endsWith('/'))
        folder += '/';
    const my_w_string chosen = to_w_string(folder);
    if (!can_write_to_folder(chosen.to_utf8().c_str())) {
        refused_working_folder = folder;
        return 0;
    }
    if (same_folder(chosen, previous))
        return -1;

    project_files.working_dir = chosen;
    // The new folder is saved and its subfolders are made before the dialogs point into them and
    // the data files load.
    project_files.save_working_dir(program_registry_key);
    project_files.set_paths_and_create_folders();
    set_dialog_folders();

    t_busy_cursor busy;
    // When the new folder's data files fail to load, the files of the previous folder are copied
    // in instead, and the result is still 1.
    if (load_data_files(*cutting_engine)) {
        stock_array_to_grid(*sgStock, cutting_engine->stock, app_settings.ui_settings.columns.stock);
        update_stock_toolbar();
        fill_combo_with_material_types(*cb_material_types, materials_types);
        fill_combo_with_edge_bands(*cb_edge_bands, cutting_engine->edge_bands);
    } else {
        copy_data_files_from_folder(previous);
    }
    return 1;
}
