#pragma once
// The commands of the parts list on the data page: new, append a row,
// delete rows, open (and append), import (and append), save (as), the clean
// up after a paste, grouping identical rows, the extra components and the
// labels of the parts, and the toolbar state they leave.
//
// The parts live in the grid, which the user edits, and in the engine's
// parts list; the extra components of the parts live only in the engine.
// parts_modified says the list differs from its file; the current file and
// the open project's file name follow each command as the table of the
// commands' tests shows. Every command that changes the parts clears all
// results; save, export, print, labels and append a row keep them.
//
// A file is always read into lists of its own first: the engine's parts
// and extra components change only once the file has loaded, and a file
// that does not load says so ("Error: path") and changes nothing.

#include <functional>
#include <string>

#include "core/base/my_w_string.h"
#include "engine/cutting_engine.h"
#include "grids/grid_output.h"
#include "ui/combo_box.h"
#include "ui/file_dialogs.h"
#include "ui/prof_grid.h"
#include "storage/adhesive_labels_settings.h"
#include "storage/column_sets.h"

// What the commands work on; the main window hands in its own.
struct t_parts_list_context {
    TProfGrid& grid;
    const t_parts_columns& columns;
    // The Grain option: rows carry grain codes, not rotation permissions.
    bool grain_option;
    bool& parts_modified;
    t_cutting_engine& engine;
    // The current parts file and the open project's file name.
    my_w_string& current_file;
    std::string& project_file_name;
    TComboBox& materials_combo;
    TComboBox& edge_bands_combo;
    TOpenDialog& open_dialog;
    TSaveDialog& save_dialog;
    TOpenDialog& import_dialog;
    bool group_after_loading;
    std::function<void()> clear_all_results;
    std::function<void()> update_toolbar;
};

// The enabled states of the parts toolbar.
struct t_parts_toolbar_state {
    bool save = false;
    bool labels = false;
    bool print = false;
    bool delete_rows = false;
    bool new_list = false;
};
t_parts_toolbar_state parts_toolbar_state(const TProfGrid& grid, const t_parts_columns& columns,
                                          bool parts_modified, int extra_components_of_parts);

// The default name offered by save, save as and export.
QString default_parts_file_name();

void new_parts_list(t_parts_list_context& c);
void append_parts_row(t_parts_list_context& c);
void delete_parts_rows(t_parts_list_context& c);
void open_parts_list(t_parts_list_context& c);
void open_and_append_parts_list(t_parts_list_context& c);
void import_parts(t_parts_list_context& c);
void import_and_append_parts(t_parts_list_context& c);
// True when the list was saved; false when cancelled or the save failed.
bool save_parts_list(t_parts_list_context& c);
void save_parts_list_as(t_parts_list_context& c);
void finish_parts_paste(t_parts_list_context& c, int first_row, int last_row);
void group_identical_parts(t_parts_list_context& c);
void edit_parts_extra_components(t_parts_list_context& c);
void print_parts_labels(t_parts_list_context& c, t_adhesive_labels_settings& demand_labels);
// The grid as shown to a delimited-text file or a workbook, its blank rows
// dropped first; nothing is written when no data row remains. The list and
// the results stay as they were.
void export_parts_grid(t_parts_list_context& c, t_grid_output& output, TSaveDialog& dialog);
// The print dialog, then the grid printed under the list's title and, when
// the parts have extra components, their grid after it in the same job.
void print_parts_grid(t_parts_list_context& c, t_grid_output& output);

// Every cell of the data rows outside the fixed columns becomes white.
void reset_parts_grid_colours(TProfGrid& grid);

// Whether the engine holds results of any kind: sheets, bars or free-shape
// sheets.
bool has_results(const t_cutting_engine& engine);
