// The results views as the main window wires them: the sheet page (tabs,
// image, scroll bars, zoom, mirror, switches, grouping, the tab hint), the
// 1D results grid (options, columns, sorting, widths, keys) and the
// Tabular command.

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/product_identity.h"
#include "arrange/sheet_mouse_editing.h"
#include "engine/cutting_engine.h"
#include "exchange/export_cuts_options_advanced_window.h"
#include "exchange/results_1d_grid_output.h"
#include "grids/grid_export.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/image_control.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/printer.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_print.h"
#include "ui/scroll_bar.h"
#include "ui/ui_text.h"
#include "storage/app_settings.h"
#include "views/results_1d_view.h"
#include "views/tabular_view_window.h"

namespace {

// Gathers everything a 1D fill needs into one value: the show options from the page's check boxes
// and menu items, the kerf and precision of the linear parameters, and the font and digit counts
// of the results settings. It is rebuilt on every fill, so a changed option or setting takes
// effect at the next refill.
t_results_1d_fill results_1d_fill_of(const Tf_main_window& w)
{
    t_results_1d_fill f;
    f.show_sizes = w.results_1D_show_piece_sizes_cb->isChecked();
    f.show_labels = w.results_1D_show_piece_label_cb->isChecked();
    f.show_customers = w.results_1D_ShowCustomerName_mi->isChecked();
    f.show_waste_size = w.results_1D_ShowWasteSize_mi->isChecked();
    f.grouped = w.results_1D_GroupIdentical_pieces_mi->isChecked();
    // Without an engine, the kerf and precision keep the values t_results_1d_fill starts with.
    if (cutting_engine) {
        f.kerf = cutting_engine->parameters.linear.cutter_thickness;
        f.precision = cutting_engine->parameters.linear.precision;
    }
    f.font = app_settings.show_results.font;
    f.digits_percent = app_settings.show_results.num_digits_percent;
    f.digits_price = app_settings.show_results.num_digits_price;
    return f;
}

// The one path to the stored 1D column settings. It returns a reference, so the column options,
// the sort comparison and the resize handler all read and change the same object in app_settings.
t_results_1d_columns& results_1d_columns()
{
    return app_settings.ui_settings.columns.results_1d;
}

}  // namespace

void Tf_main_window::connect_results_views()
{
    // The 2D page is given pointers to controls the window already has, so the page and the window
    // work on the same widgets.
    t_results_page_2d_controls c;
    c.tc_sheets = tc_sheets;
    c.im_sheet = im_sheet;
    c.sb_horizontal = sb_sheet_horizontal;
    c.sb_vertical = sb_sheet_vertical;
    c.scale_cb = results_2D_scale_cb;
    c.status_bar = StatusBar1;
    c.mirror_b = results_2D_mirror_b;
    c.show_piece_sizes_cb = results_2D_show_piece_sizes_cb;
    c.show_piece_label_cb = results_2D_show_piece_label_cb;
    c.show_cut_index_mi = results_2D_show_cut_index_mi;
    c.total_cutting_length_mi = results_2D_TotalCuttingLength_mi;
    c.show_waste_sizes_mi = results_2D_ShowWasteSizes_mi;
    c.show_material_mi = results_2D_show_material_mi;
    c.show_label_sheet_mi = results_2D_show_label_sheet_mi;
    c.show_utilization_percent_mi = results_2D_show_utilization_percent_mi;
    c.show_sheet_index_mi = results_2D_show_sheet_index_mi;
    c.show_utilization_mi = results_2D_show_utilization_mi;
    c.show_customer_name_mi = results_2D_ShowCustomerName_mi;
    c.group_similar_layouts_mi = results_2D_GroupSimilarLayouts_mi;
    c.show_piece_index_only_mi = results_2D_show_piece_index_only_mi;
    c.show_cant_mi = results_2D_ShowCant_mi;
    c.show_waste_label_mi = results_2D_ShowWasteLabel_mi;
    c.hint_window = hint_window.data();
    c.timer_quantity_hint = timer_quantity_hint;
    // The page calls back into the window to load the shown sheet into the arranger and to refill
    // the 2D statistics. Both lambdas capture this, so the page must not outlive the window.
    results_page_2d = new t_results_page_2d(
        c, sheet_view, [this](bool multiplier_ok) { load_sheet_into_arranger(multiplier_ok); },
        [this] { fill_statistics_2d(); }, QString::fromUtf8(maker_support_email));
    // As a child of the window, the page is deleted with it, which keeps the captured this valid
    // for the page's whole life.
    results_page_2d->setParent(this);
    // The option items check and uncheck themselves; their handlers read
    // the new mark.
    for (QMenu* menu : {pm_results_2d_additional, pm_results_1d_additional, pm_results_1d_columns})
        for (QAction* action : menu->actions())
            if (auto* item = dynamic_cast<TMenuItem*>(action))
                item->setAutoCheck(true);
    // Connecting comes after setAutoCheck, so even the first click on an option item finds its
    // mark already flipped.
    results_page_2d->connect_controls();

    // The 1D page: every option refills the grid; the columns button opens
    // the column options.
    results_1D_columns_b = named(new QToolButton(p_results_1d_options), "results_1D_columns_b");
    results_1D_columns_b->setText("Columns");
    // InstantPopup opens the column menu as soon as the button is pressed.
    attach_drop_down(results_1D_columns_b, pm_results_1d_columns, QToolButton::InstantPopup);
    // The option bar wraps its controls in its own layout, which has no
    // insert: the last control is taken out and put back after the button.
    if (QLayout* bar = p_results_1d_options->layout()) {
        // takeAt returns null for an empty layout, which the check below covers. With controls A,
        // B, C and a last item D, the bar becomes A, B, C, button, D.
        QLayoutItem* last = bar->takeAt(bar->count() - 1);
        bar->addWidget(results_1D_columns_b);
        if (last)
            bar->addItem(last);
    }
    // All three boxes, the text-mode one included, run the same refill, and that refill chooses
    // between text and graphic.
    for (QCheckBox* box : {results_1D_show_piece_sizes_cb, results_1D_show_piece_label_cb,
                           results_1D_pieces_as_text_cb})
        connect(box, &QCheckBox::clicked, this, guarded([this] { results_1D_show_piece_sizes_cbClick(); }));
    for (QAction* item : {static_cast<QAction*>(results_1D_GroupIdentical_pieces_mi),
                          static_cast<QAction*>(results_1D_ShowCustomerName_mi),
                          static_cast<QAction*>(results_1D_ShowWasteSize_mi)})
        connect(item, &QAction::triggered, this, guarded([this] { results_1D_show_piece_sizes_cbClick(); }));
    // Each column item is paired with a pointer to its column_entry member, so one loop connects
    // all five.
    const std::pair<TMenuItem*, column_entry t_results_1d_columns::*> options[] = {
        {results_1D_col_material_mi, &t_results_1d_columns::material},
        {results_1D_col_label_mi, &t_results_1d_columns::label},
        {results_1D_col_waste_mi, &t_results_1d_columns::waste},
        {results_1D_col_waste_percent_mi, &t_results_1d_columns::waste_percent},
        {results_1D_col_price_mi, &t_results_1d_columns::price}};
    // The bindings are copied in by init-capture, because structured bindings cannot be named in a
    // lambda capture before C++20. set_results_1d_column_option then gets the entry as a reference
    // into the stored settings, together with the item's new mark.
    for (const auto& [item, entry] : options)
        connect(item, &QAction::triggered, this, guarded([this, item = item, entry = entry] {
            set_results_1d_column_option(*g_results_1d, results_1d_columns().*entry, item->isChecked());
        }));
    // The comparison reads the column settings on every call, so a column switched on or off after
    // connecting still sorts correctly.
    g_results_1d->OnCompareCells = [](TProfGrid& grid, int col, int row1, int row2) {
        return compare_results_1d_cells(grid, col, row1, row2, results_1d_columns());
    };
    g_results_1d->OnEndSort = [](TProfGrid& grid, int) { renumber_results_1d_rows(grid); };
    // A resize passes on the old width, the column settings and the text-mode mark, plus the
    // refill as a callback.
    g_results_1d->OnColumnResized = [this](TProfGrid& grid, int col, int old_width) {
        results_1d_column_resized(grid, col, old_width, results_1d_columns(), results_1D_pieces_as_text_cb->isChecked(),
                                  [this] { results_1D_show_piece_sizes_cbClick(); });
    };
    // The grid's letter keys carry the upper-case letter, as Qt's key codes do.
    g_results_1d->OnKeyDown = [this](TProfGrid&, TKey key, TShiftState shift, bool&) {
        // Only Ctrl is passed on; any other modifier arrives as none. The print and save members
        // are read when the key arrives, not when this lambda is made, so assigning them just
        // below is in time.
        results_1d_key_down(key, shift.ctrl ? Qt::ControlModifier : Qt::NoModifier, print_results_1d_grid,
                            save_results_1d_grid);
    };
    // The grid printed and saved as it stands, from its keys and from the
    // results toolbar on the 1D page.
    print_results_1d_grid = [this] {
        // Without a print dialog, printing does nothing. The :: prefix calls the free function
        // rather than this member of the same name.
        if (PrintDialog1)
            ::print_results_1d_grid(*PrintDialog1, *g_results_1d);
    };
    // Likewise this calls the free save function, given the grid and sd_statistics.
    save_results_1d_grid = [this] { ::save_results_1d_grid(*g_results_1d, sd_statistics); };

    connect(results_view_as_tabular_tb, &QToolButton::clicked, this,
            guarded([this] { results_view_as_tabular_tbClick(); }));
    connect(results_to_dxf_tb, &QToolButton::clicked, this, guarded([this] { results_to_dxf_tbClick(); }));
}

void Tf_main_window::show_sheet()
{
    // During a run the engine's results are being replaced, so requests to show a sheet are
    // dropped until run_in_progress is cleared.
    if (run_in_progress)
        return;
    results_page_2d->show_sheet();
}

void Tf_main_window::set_sheet_scale()
{
    results_page_2d->set_sheet_scale();
}

void Tf_main_window::redraw_sheet()
{
    results_page_2d->redraw_sheet();
    // The sheet editor, when there is one, is told only after the redraw, so it sees the new
    // picture.
    if (sheet_editor())
        sheet_editor()->picture_replaced();
}

void Tf_main_window::fill_results_1d_as_text()
{
    // All three fills do nothing without an engine or without 1D bars, and each one rebuilds its
    // options from the current controls.
    if (cutting_engine && cutting_engine->bars_1d)
        ::fill_results_1d_as_text(*g_results_1d, *cutting_engine->bars_1d, results_1d_columns(),
                                  results_1d_fill_of(*this));
}

// Fills a grid passed in, not g_results_1d, with the same columns and options.
void Tf_main_window::fill_results_1d_as_text(TProfGrid& grid)
{
    if (cutting_engine && cutting_engine->bars_1d)
        ::fill_results_1d_as_text(grid, *cutting_engine->bars_1d, results_1d_columns(), results_1d_fill_of(*this));
}

void Tf_main_window::fill_results_1d_graphic()
{
    if (cutting_engine && cutting_engine->bars_1d)
        ::fill_results_1d_graphic(*g_results_1d, *cutting_engine->bars_1d, results_1d_columns(),
                                  results_1d_fill_of(*this));
}

void Tf_main_window::results_1D_show_piece_sizes_cbClick()
{
    // This is the one handler for every 1D option: the pieces-as-text box decides whether the grid
    // is filled as text or drawn.
    if (results_1D_pieces_as_text_cb->isChecked())
        fill_results_1d_as_text();
    else
        fill_results_1d_graphic();
}

void Tf_main_window::load_sheet_into_arranger(bool multiplier_ok)
{
    // A multiplier of 0 makes the load refuse: the sheet is not edited.
    layout_multiplier = multiplier_ok ? sheet_view.layout_multiplier : 0.0;
    if (sheet_editor())
        sheet_editor()->sheet_replaced();
    load_sheet_into_arranger(shown_sheet());
}

void Tf_main_window::results_view_as_tabular_tbClick()
{
    // Without an engine there is nothing to tabulate.
    if (!cutting_engine)
        return;
    // The window is made on first use and then kept. Its services are set only at that moment, so
    // every later showing uses the same ones.
    if (!f_tabular_view_window) {
        f_tabular_view_window = new Tf_tabular_view_window(this);
        t_tabular_view_services& services = f_tabular_view_window->services;
        // The cut program is written with the templates confirmed in the
        // templates window; the Cuts grid follows them at once.
        services.run_cut_program_options = [this](const t_solution_fractional_2d& sheet, int list_kind) {
            // Returns false when there is no advanced-options window or the templates window is
            // not confirmed. The cuts statistics are refilled only after a confirmation.
            if (!f_export_cuts_options_advanced_window ||
                !run_cut_list_templates_window(*f_export_cuts_options_advanced_window, sheet, list_kind))
                return false;
            fill_cuts_statistics_2d();
            return true;
        };
        services.export_grid_to_text_file = [](const TProfGrid& grid, const QString& path, char separator) {
            return ::export_grid_to_text_file(grid, path, QChar(separator));
        };
        services.export_grid_to_excel = [](const TProfGrid& grid, const QString& path) {
            return ::export_grid_to_excel(grid, path);
        };
        services.show_grid_export_error = [](int result, const QString& path) { ::show_grid_export_error(result, path); };
        // One printer for the window's life, so the chosen printer stays
        // chosen between prints.
        auto printer = std::make_shared<TPrinter>();
        // The dialog and the print share one printer through the pointer both lambdas hold.
        services.run_print_dialog = [printer] { return run_print_dialog(*printer); };
        services.print_grid = [printer](TProfGrid& grid, const QString& title, const QString& header,
                                        double header_distance) {
            printer->set_title(title);
            t_grid_print_settings settings;
            settings.header = header;
            settings.header_distance = header_distance;
            ::print_grid(*printer, grid, settings);
        };
    }
    Tf_tabular_view_window& window = *f_tabular_view_window;
    // The active results page picks the source; on any other page the method returns without
    // showing the window.
    TTabSheet* page = pc_results->ActivePage();
    if (page == ts_results_1d) {
        const t_list_of_bars* bars = cutting_engine->bars_1d.get();
        // The selected row names its bar even after a sort; without a
        // selected row the first bar is shown, and without bars nothing.
        const int row = g_results_1d->Row();
        // results_1d_bar_of_row maps the row back to its bar, so after a sort row 1 may give, say,
        // bar 3. A header row falls back to bar 0.
        const int index = g_results_1d->is_data_row(row) ? results_1d_bar_of_row(*g_results_1d, row) : 0;
        // The method stops here on a missing bar list, on a negative index from the mapping, or on
        // an index at or past the bar count.
        if (!bars || index < 0 || index >= bars->count)
            return;
        window.set_source(tabular_mode_bar_1d, nullptr, bars->at(index), index, false, false);
    } else if (page == ts_results_2d) {
        const t_solution_fractional_2d* sheet = results_page_2d->selected_sheet();
        if (!sheet)
            return;
        // The mode is the engine number plus one, so engine 0 gives mode 1. The sheet index is the
        // current tab, and the edge band and grinding marks come from the parts grid's column
        // boxes.
        window.set_source(cutting_engine->parameters.rectangular.which_optimization_engine + 1, sheet, nullptr,
                          tc_sheets->currentIndex(), parts_cols_edgeband_cb->isChecked(),
                          parts_cols_grinding_cb->isChecked());
    } else {
        return;
    }
    // Only a window closed with OK refills the 2D statistics.
    if (window.ShowModal() == mrOk)
        fill_statistics_2d();
}
