/*
 * Implements t_stock_commands_host for tests without a main window. The stock and parts grids are
 * real TProfGrid objects whose columns are set up from app_settings, and every other call is
 * either recorded or answered from public fields. A call that would act on the window appends a
 * short text to calls, so a test can check which calls happened and in what order. Dialog and
 * printer calls return answers set beforehand and keep what they were given in labels_shown,
 * trims_shown and parts_seen. Tests read and change all of these fields directly.
 */
#pragma once
// A stand-in for the window that owns the stock grid: real parts and stock
// grids set up as the main window sets them up, engine lists of its own, a
// record of the window calls and scripted answers for the neighbouring
// windows.

#include <QString>
#include <QStringList>
#include <memory>

#include "core/job/edge_bands_fractional_array.h"
#include "grids/grid_column_setup.h"
#include "grids/stock_commands_host.h"
#include "ui/prof_grid.h"
#include "storage/adhesive_labels_settings.h"
#include "storage/app_settings.h"

class t_fake_stock_commands_host : public t_stock_commands_host {
public:
    // Each grid gets the column setup of the matching main-window grid, then exactly one data row
    // below its fixed rows, so a test starts with a single empty editable row. The backups grid
    // keeps its constructor layout of 2 by 2 with one fixed row.
    t_fake_stock_commands_host()
        : stock(std::make_unique<TProfGrid>(5, 5, 0, 2)), parts(std::make_unique<TProfGrid>(5, 5, 0, 2)),
          backups(std::make_unique<TProfGrid>(2, 2, 0, 1))
    {
        t_columns_settings& c = app_settings.ui_settings.columns;
        setup_stock_grid_columns(*stock, c.stock);
        stock->setRowCount(stock->FixedRows() + 1);
        setup_parts_grid_columns(*parts, c.parts);
        parts->setRowCount(parts->FixedRows() + 1);
    }

    TProfGrid& stock_grid() override { return *stock; }
    TProfGrid& parts_grid() override { return *parts; }
    bool grain_option() override { return grain; }
    t_stock_fractional_or_true_shape_array& engine_stock() override { return engine_stock_list; }
    t_parts_fractional_or_true_shape_array& engine_parts() override { return engine_parts_list; }
    const t_edge_bands_fractional_array& edge_band_catalogue() override { return bands; }
    bool has_results() override { return results; }
    void clear_all_results() override
    {
        results = false;
        calls << "clear_all_results";
    }
    void update_results_toolbar() override { calls << "update_results_toolbar"; }
    void update_stock_toolbar() override { calls << "update_stock_toolbar"; }
    void focus_stock_grid() override { calls << "focus"; }
    // Sends each stock material through add_material_name, so the same filtering of empty and
    // repeated names applies.
    void add_stock_materials_to_combo(const t_stock_fractional_or_true_shape_array& list) override
    {
        for (int i = 0; i < list.count(); ++i)
            add_material_name(QString::fromStdString(list[i].material.to_utf8().str()));
    }
    // Skips empty names and names already present; QStringList::contains compares with case, so
    // "Oak" and "oak" both get in here.
    void add_material_name(const QString& name) override
    {
        if (!name.isEmpty() && !materials.contains(name))
            materials << name;
    }
    void choose_working_folder() override { calls << "choose_working_folder"; }
    void start_optimisation() override { calls << "start"; }
    void copy_stock_selection_to_clipboard() override { calls << "copy"; }
    QString clipboard_text() override { return clipboard; }
    void set_accept_state(int state) override { accept_state = state; }

    // Records the path and the separator character, for example "csv out.csv ;", and returns the
    // outcome set in export_succeeds.
    bool export_grid_to_text_file(TProfGrid&, const QString& path, char separator) override
    {
        calls << QStringLiteral("csv %1 %2").arg(path).arg(separator);
        return export_succeeds;
    }
    // Returns excel_code as the export's result code; the default is 0.
    int export_grid_to_excel(TProfGrid&, const QString& path) override
    {
        calls << "xlsx " + path;
        return excel_code;
    }
    void show_grid_export_error(int code, const QString& path) override
    {
        calls << QStringLiteral("export error %1 %2").arg(code).arg(path);
    }
    bool choose_grid_printer() override { return printer_chosen; }
    void print_grid(TProfGrid&, const QString& title) override { calls << "print " + title; }
    void print_grid_and_next(TProfGrid&, const QString& title, const TProfGrid&, const QString& next_header,
                             double) override
    {
        calls << "print " + title + " then " + next_header;
    }
    // Keeps a copy of the settings as the dialog received them. The two print flags are replaced
    // only when the answer is OK, so a cancelled dialog leaves the settings untouched.
    bool edit_stock_labels(t_adhesive_labels_settings& settings) override
    {
        labels_shown = settings;
        if (labels_answer_ok) {
            settings.print_1d = labels_print_1d;
            settings.print_2d = labels_print_2d;
        }
        return labels_answer_ok;
    }
    bool choose_labels_printer(const QString& job_title) override
    {
        calls << "labels printer " + job_title;
        return printer_chosen;
    }
    void print_stock_labels(const t_stock_fractional_or_true_shape_array& list) override
    {
        calls << QStringLiteral("print labels %1").arg(list.count());
    }
    // Notes how many parts were passed; when size_found is false, item is left as it was.
    bool find_optimal_stock_size(const t_parts_fractional_or_true_shape_array& list,
                                 t_stock_fractional_or_true_shape& item) override
    {
        parts_seen = list.count();
        if (!size_found)
            return false;
        item = found_item;
        return true;
    }
    // Keeps the values shown; they are replaced by trims_answer only when trims_answer_ok is true.
    bool edit_trims(t_trim_dialog_values& values) override
    {
        trims_shown = values;
        if (!trims_answer_ok)
            return false;
        values = trims_answer;
        return true;
    }
    TProfGrid& backup_list() override { return *backups; }
    // Lets a test fill or inspect the backups grid through on_backups_shown while the dialog is
    // up, then returns backups_answer.
    TModalResult show_stock_backups(const my_w_string&) override
    {
        if (on_backups_shown)
            on_backups_shown(*backups);
        return backups_answer;
    }

    // The host owns the grids through unique_ptr so the constructor can give them their sizes.
    std::unique_ptr<TProfGrid> stock;
    std::unique_ptr<TProfGrid> parts;
    std::unique_ptr<TProfGrid> backups;
    t_stock_fractional_or_true_shape_array engine_stock_list;
    t_parts_fractional_or_true_shape_array engine_parts_list;
    t_edge_bands_fractional_array bands;
    // Defaults: grain on, results present so that clear_all_results has something to clear, and
    // accept state 1.
    bool grain = true;
    bool results = true;
    int accept_state = 1;
    // Texts appended by the window calls, in the order the calls were made.
    QStringList calls;
    QStringList materials;
    QString clipboard;

    // Scripted answers. The boolean defaults make every export, printer choice and dialog succeed,
    // while the backups dialog answers mrCancel.
    bool export_succeeds = true;
    int excel_code = 0;
    bool printer_chosen = true;
    bool labels_answer_ok = true;
    std::uint8_t labels_print_1d = 1;
    std::uint8_t labels_print_2d = 1;
    t_adhesive_labels_settings labels_shown;
    bool size_found = true;
    t_stock_fractional_or_true_shape found_item;
    // Stays -1 until find_optimal_stock_size is called.
    int parts_seen = -1;
    bool trims_answer_ok = true;
    t_trim_dialog_values trims_answer;
    t_trim_dialog_values trims_shown;
    TModalResult backups_answer = mrCancel;
    std::function<void(TProfGrid&)> on_backups_shown;
};
