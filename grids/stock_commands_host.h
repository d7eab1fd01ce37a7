#pragma once
// What the stock commands, the stock grid's handlers and the stock history
// commands need from the window that owns the stock grid, and the windows of
// other subsystems they open. The main window implements it; tests use a
// fake that records the calls.
//
// The grid is the master copy of the stock; engine_stock() is the list that
// commands read the grid into before they save, print or group it.

#include <QString>

#include "core/job/edge_bands_fractional_array.h"
#include "grids/grid_output.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/job/stock_fractional_or_true_shape_array.h"
#include "ui/modal_result.h"
#include "storage/column_sets.h"

class TProfGrid;
struct t_adhesive_labels_settings;

// The modal result of the stock backup window's Restore button.
inline constexpr TModalResult mr_restore_backup = static_cast<TModalResult>(100);

// The four trims of one stock row as the trim dialog shows and returns them.
struct t_trim_dialog_values {
    QString length, width;                  // shown only
    QString top, left, bottom, right;       // edited
    bool same_for_all = false;
};

class t_stock_commands_host : public t_grid_output {
public:
    virtual ~t_stock_commands_host() = default;

    // --- the window's own controls and state -------------------------------
    virtual TProfGrid& stock_grid() = 0;
    virtual TProfGrid& parts_grid() = 0;
    // The Grain option of the parts columns.
    virtual bool grain_option() = 0;
    virtual t_stock_fractional_or_true_shape_array& engine_stock() = 0;
    virtual t_parts_fractional_or_true_shape_array& engine_parts() = 0;
    // The edge-band catalogue whose thicknesses a run gives the parts.
    virtual const t_edge_bands_fractional_array& edge_band_catalogue() = 0;
    // Any 2D, 1D or free-shape result in the engine.
    virtual bool has_results() = 0;
    virtual void clear_all_results() = 0;
    virtual void update_results_toolbar() = 0;
    virtual void update_stock_toolbar() = 0;
    // The grid takes the keyboard focus and shows its current cell.
    virtual void focus_stock_grid() = 0;
    // Adds the materials of the list that the material combo lacks.
    virtual void add_stock_materials_to_combo(const t_stock_fractional_or_true_shape_array& stock) = 0;
    // Adds one name to the material combo when it lacks it.
    virtual void add_material_name(const QString& name) = 0;
    // After a failed stock save: the user may pick another working folder.
    virtual void choose_working_folder() = 0;
    virtual void start_optimisation() = 0;
    // The stock grid's selection as text on the clipboard, and the
    // clipboard's text.
    virtual void copy_stock_selection_to_clipboard() = 0;
    virtual QString clipboard_text() = 0;
    virtual void set_accept_state(int state) = 0;

    // --- windows of other subsystems ----------------------------------------
    // The stock labels window; false unless it closes with OK, when it has
    // written its values back into settings.
    virtual bool edit_stock_labels(t_adhesive_labels_settings& settings) = 0;
    // The labels print dialog; false when cancelled.
    virtual bool choose_labels_printer(const QString& job_title) = 0;
    virtual void print_stock_labels(const t_stock_fractional_or_true_shape_array& stock) = 0;
    // The optimal stock size window over the parts; true when it closed with
    // OK on a selected row, which becomes item.
    virtual bool find_optimal_stock_size(const t_parts_fractional_or_true_shape_array& parts,
                                         t_stock_fractional_or_true_shape& item) = 0;
    // The trim dialog; true on OK with the edited values.
    virtual bool edit_trims(t_trim_dialog_values& values) = 0;
    // The stock backup window over its filled list grid (backup_list()),
    // previewing backups of the working folder; returns how it closed.
    virtual TProfGrid& backup_list() = 0;
    virtual TModalResult show_stock_backups(const my_w_string& working_dir) = 0;
};
