// The parts list on the data page: its toolbar and commands, the parts
// grid's events and the copy of its selection. The work is the grids'; these
// methods hand them the window's grid, dialogs, choosers and state.

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/main_window_grid_output.h"
#include "engine/cutting_engine.h"
#include "grids/grids.h"
#include "ui/clipboard.h"
#include "ui/combo_box.h"
#include "ui/combo_box_ex.h"
#include "ui/menu_item.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"
#include "ui/text_conversion.h"
#include "storage/app_settings.h"
#include "storage/extra_info.h"
#include "storage/project_files.h"

namespace {

// Read from app_settings on every call, so each command and grid event sees the column layout as
// it stands then.
const t_parts_columns& parts_columns()
{
    return app_settings.ui_settings.columns.parts;
}

// The commands' view of the window, valid for one command.
t_parts_list_context list_context(Tf_main_window& w)
{
    // Built anew for each command: the texture box is read now, and both callbacks capture the
    // window by reference. The integer setting for grouping after loading becomes a bool by
    // comparison with zero.
    return t_parts_list_context{*w.sgParts,
                                parts_columns(),
                                w.parts_cols_texture_cb->isChecked(),
                                w.parts_modified,
                                *cutting_engine,
                                project_files.demand_file,
                                extra_info.project_file_name,
                                *w.cb_material_types,
                                *w.cb_edge_bands,
                                w.od_load_parts,
                                w.sd_save_parts,
                                w.od_import_parts,
                                app_settings.ui_settings.group_parts_after_loading_from_file != 0,
                                [&w] { w.clear_all_results(); },
                                [&w] { w.update_parts_toolbar(); }};
}

t_parts_handler_context handler_context(Tf_main_window& w, t_parts_list_context& list)
{
    // Adds the interface settings and a results-toolbar callback to a list context; every caller
    // keeps that list in a local that lives through the whole handler call.
    return {list, app_settings.ui_settings, [&w] { w.update_results_toolbar(); }};
}

template <typename Command>
void run(Tf_main_window& w, Command command)
{
    // The context is a named local, so commands that take it by non-const reference can be passed,
    // whether free functions or lambdas.
    t_parts_list_context c = list_context(w);
    command(c);
}

void run_parts_key_command(Tf_main_window& w, t_parts_key_command command)
{
    // Runs the command a key chose through the same method its toolbar button runs; none does
    // nothing, and start_run goes to start_tbClick.
    switch (command) {
    case t_parts_key_command::none: break;
    case t_parts_key_command::append_row: w.append_parts_row(); break;
    case t_parts_key_command::start_run: w.start_tbClick(); break;
    case t_parts_key_command::delete_rows: w.delete_parts_rows(); break;
    case t_parts_key_command::copy: w.copy_parts_selection(); break;
    case t_parts_key_command::new_list: w.new_parts_list(); break;
    case t_parts_key_command::open: w.open_parts_list(); break;
    case t_parts_key_command::print: w.print_parts_grid(); break;
    case t_parts_key_command::save: w.save_parts_list(); break;
    case t_parts_key_command::paste: w.paste_into_parts_grid(); break;
    }
}

}  // namespace

void Tf_main_window::update_parts_toolbar()
{
    // Every button's enabled state comes from one state computed from the grid, the column layout,
    // the modified flag and the count of the engine's extra components of parts.
    const t_parts_toolbar_state state = parts_toolbar_state(*sgParts, parts_columns(), parts_modified,
                                                            cutting_engine->extra_components_of_parts.count());
    parts_save_tb->setEnabled(state.save);
    parts_labels_print_tb->setEnabled(state.labels);
    parts_grid_print_tb->setEnabled(state.print);
    parts_delete_row_tb->setEnabled(state.delete_rows);
    parts_new_tb->setEnabled(state.new_list);
    const QString path = to_qstring(project_files.demand_file);
    // The label shows only the file name and the tooltip the full path; with an empty path both
    // are empty.
    lFileName->setText(QFileInfo(path).fileName());
    lFileName->setToolTip(path);
}

void Tf_main_window::new_parts_list()
{
    grid_widget(sgParts)->setFocus();
    run(*this, ::new_parts_list);
}

void Tf_main_window::append_parts_row()
{
    grid_widget(sgParts)->setFocus();
    run(*this, ::append_parts_row);
}

void Tf_main_window::delete_parts_rows()
{
    run(*this, ::delete_parts_rows);
}

void Tf_main_window::open_parts_list()
{
    run(*this, ::open_parts_list);
}

void Tf_main_window::open_and_append_parts_list()
{
    run(*this, ::open_and_append_parts_list);
}

void Tf_main_window::import_parts()
{
    run(*this, ::import_parts);
}

void Tf_main_window::import_and_append_parts()
{
    run(*this, ::import_and_append_parts);
}

bool Tf_main_window::save_parts_list()
{
    // Not through run(), which drops the command's result: this one returns whether the list was
    // saved.
    t_parts_list_context c = list_context(*this);
    return ::save_parts_list(c);
}

void Tf_main_window::save_parts_list_as()
{
    run(*this, ::save_parts_list_as);
}

void Tf_main_window::print_parts_labels()
{
    // The labels setting is read when the command runs, not when the button was connected.
    run(*this, [](t_parts_list_context& c) { ::print_parts_labels(c, app_settings.show_results.demand_labels); });
}

void Tf_main_window::export_parts_grid()
{
    // The output lives in this frame and the lambda captures it by reference; run() finishes the
    // export before it goes out of scope.
    t_window_grid_output<t_grid_output> output;
    run(*this, [&](t_parts_list_context& c) { ::export_parts_grid(c, output, sd_export_parts); });
}

void Tf_main_window::print_parts_grid()
{
    t_window_grid_output<t_grid_output> output;
    run(*this, [&](t_parts_list_context& c) { ::print_parts_grid(c, output); });
}

void Tf_main_window::edit_parts_extra_components()
{
    run(*this, ::edit_parts_extra_components);
}

void Tf_main_window::finish_parts_paste(int first_row, int last_row)
{
    run(*this, [=](t_parts_list_context& c) { ::finish_parts_paste(c, first_row, last_row); });
}

void Tf_main_window::group_identical_parts()
{
    run(*this, ::group_identical_parts);
}

void Tf_main_window::reset_parts_grid_colours()
{
    ::reset_parts_grid_colours(*sgParts);
}

void Tf_main_window::copy_parts_selection()
{
    copy_parts_selection_to_clipboard(*sgParts);
}

void Tf_main_window::paste_into_parts_grid()
{
    // A refused paste neither starts a row nor clears the results.
    const QString text = clipboard_text();
    if (!paste_within_row_limit(text))
        return;
    // The range is kept in members, not locals, because paste_text fires OnPastePlainText for
    // pasted rows, and that handler widens the range through the same members.
    const t_paste_range range = begin_parts_paste(*sgParts);
    paste_first_row = range.first_row;
    paste_last_row = range.last_row;
    sgParts->paste_text(text);
    // Reads the members back after the paste, so the range covers every row the handler added.
    finish_parts_paste(paste_first_row, paste_last_row);
}

void Tf_main_window::connect_parts_commands()
{
    // Buttons whose commands take no argument and return nothing; save_parts_list returns a bool,
    // so its pointer has another type and is connected on its own below.
    const std::pair<QToolButton*, void (Tf_main_window::*)()> buttons[] = {
        {parts_append_row_tb, &Tf_main_window::append_parts_row},
        {parts_delete_row_tb, &Tf_main_window::delete_parts_rows},
        {parts_load_tb, &Tf_main_window::open_parts_list},
        {parts_import_tb, &Tf_main_window::import_parts},
        {parts_new_tb, &Tf_main_window::new_parts_list},
        {parts_labels_print_tb, &Tf_main_window::print_parts_labels},
        {parts_extra_comp_tb, &Tf_main_window::edit_parts_extra_components},
        {parts_grid_print_tb, &Tf_main_window::print_parts_grid},
    };
    // The init-capture copies the method pointer; a structured binding cannot be captured by name
    // in C++17.
    for (const auto& [button, method] : buttons)
        connect(button, &QToolButton::clicked, this, [this, method = method] { (this->*method)(); });
    connect(parts_save_tb, &QToolButton::clicked, this, [this] { save_parts_list(); });
    const std::pair<QAction*, void (Tf_main_window::*)()> items[] = {
        {parts_save_as_mi, &Tf_main_window::save_parts_list_as},
        {parts_load_append_mi, &Tf_main_window::open_and_append_parts_list},
        {parts_import_append_mi, &Tf_main_window::import_and_append_parts},
        {parts_group_identical_mi, &Tf_main_window::group_identical_parts},
        {parts_export_mi, &Tf_main_window::export_parts_grid},
    };
    // Menu items connect through connect_click, with the same copy of each pointer.
    for (const auto& [item, method] : items)
        connect_click(item, this, [this, method = method] { (this->*method)(); });

    // Every grid event builds a fresh list and handler context, so each sees the current settings
    // and check boxes.
    sgParts->OnCheckBoxClick = [this](TProfGrid& grid, int col, int row) {
        t_parts_list_context list = list_context(*this);
        t_parts_handler_context h = handler_context(*this, list);
        sgPartsCheckBoxChanged(h, col, row, grid.checked(col, row));
    };
    sgParts->OnSelectCell = [this](TProfGrid&, int col, int row, bool&) {
        t_parts_list_context list = list_context(*this);
        t_parts_handler_context h = handler_context(*this, list);
        sgPartsSelectCell(h, col, row);
    };
    sgParts->OnGetEditControl = [this](TProfGrid&, int col, int, QComboBox*& control) {
        // The column's kind picks the chooser the grid edits with; for the text kind no chooser is
        // given.
        switch (sgPartsGetEditControl(parts_columns(), col)) {
        case t_parts_editor::materials: control = cb_material_types; break;
        case t_parts_editor::grain: control = cb_grain; break;
        case t_parts_editor::edge_bands: control = cb_edge_bands; break;
        case t_parts_editor::text: control = nullptr; break;
        }
    };
    sgParts->OnGetEditControlResult = [this](TProfGrid&, int col, int row, QComboBox*, QString& text) {
        // Only the grain column's result is handled; for every other column the text stays as the
        // chooser gave it.
        if (col != parts_columns().grain.position)
            return;
        // The grain chooser gives its item index; the cell keeps no text.
        const int grain = std::clamp(text.toInt(), 0, 2);
        text.clear();
        t_parts_list_context list = list_context(*this);
        t_parts_handler_context h = handler_context(*this, list);
        sgPartsGetEditControlResult(h, col, row, grain);
    };
    sgParts->OnCellChanged = [this](TProfGrid&, int col, int row, const QString& old_text, QString& new_text,
                                    bool& can_exit) {
        t_parts_list_context list = list_context(*this);
        t_parts_handler_context h = handler_context(*this, list);
        can_exit = sgPartsCellChanged(h, col, row, old_text, new_text);
    };
    sgParts->OnCellCleared = [this](TProfGrid&, int, int) {
        t_parts_list_context list = list_context(*this);
        t_parts_handler_context h = handler_context(*this, list);
        sgPartsCellCleared(h);
    };
    sgParts->OnPastePlainText = [this](TProfGrid&, int, int row, const QString&) {
        // Reads and writes the paste members that paste_into_parts_grid set before the paste, so
        // the range grows row by row.
        t_paste_range range{paste_first_row, paste_last_row};
        sgPartsPastePlainText(range, row);
        paste_first_row = range.first_row;
        paste_last_row = range.last_row;
    };
    sgParts->OnKeyDown = [this](TProfGrid& grid, TKey key, TShiftState shift, bool& consumed) {
        const t_parts_key_result result = sgPartsKeyDown(grid, parts_columns(), key, shift, grid.EditorMode());
        // The key counts as consumed if the handler consumed it, chose a command, or it arrived
        // already consumed; the command runs after the flag is set.
        consumed = result.consumed || result.command != t_parts_key_command::none || consumed;
        run_parts_key_command(*this, result.command);
    };
    sgParts->OnEndSort = [this](TProfGrid&, int) {
        t_parts_list_context list = list_context(*this);
        t_parts_handler_context h = handler_context(*this, list);
        sgPartsEndSort(h);
    };
    // The statistics grids of the placed parts sort as the parts grid does,
    // ties broken from their own rows.
    for (TProfGrid* grid : {sgParts, pgUtilizedParts2D, pgUtilizedParts1D}) {
        const t_parts_columns* columns =
            grid == pgUtilizedParts1D ? &app_settings.ui_settings.columns.utilized_parts_1d : &parts_columns();
        // Captures a pointer into app_settings rather than a copy of the layout, so each sort sees
        // the column positions as they are then.
        grid->OnCompareCells = [columns](TProfGrid& g, int col, int row1, int row2) {
            return sgPartsCompareCells(g, *columns, col, row1, row2,
                                       [&g](int c, int r1, int r2) { return g.default_compare(c, r1, r2); });
        };
    }
}
