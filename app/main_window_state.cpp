// The window state kept in the per-user store, and the display options
// exchanged with the interface settings. The rules live in window_state.h;
// these methods copy the controls into its values and back.

#include <QCheckBox>
#include <QToolButton>

#include "app/main_window.h"
#include "app/window_state.h"
#include "grids/grid_column_setup.h"
#include "grids/parts_grid_operations.h"
#include "grids/results_1d_grid_operations.h"
#include "grids/stock_grid_operations.h"
#include "ui/menu_item.h"
#include "ui/panel.h"
#include "ui/prof_grid.h"
#include "ui/silent_setters.h"
#include "storage/app_settings.h"
#include "storage/project_files.h"

namespace {

// One control of the switches: a check box, a menu item or the mirror
// button, with the switch it holds.
struct t_switch_control {
    // Pointer to the switch's field in t_window_switches. switches_of reads through it and
    // set_switches writes through it, so each row ties one field to exactly one control.
    bool t_window_switches::*value;
    QCheckBox* check_box = nullptr;
    QAction* menu_item = nullptr;
    // Neither loop checks this pointer. A row whose check_box and menu_item are both null is
    // treated as a button, so such a row has to carry a button.
    QToolButton* button = nullptr;
};

// Aggregate initialisation leaves any trailing pointer null. {&s::x, w.cb} fills check_box only,
// {&s::x, nullptr, w.mi} fills menu_item, and the first row fills button. A field of
// t_window_switches with no row here is never read from or written to a control.
std::vector<t_switch_control> switch_controls(const Tf_main_window& w)
{
    using s = t_window_switches;
    return {
        {&s::results_2D_mirror_b, nullptr, nullptr, w.results_2D_mirror_b},
        {&s::settings_2_panels_mi, nullptr, w.settings_2_panels_mi},
        {&s::parts_cols_index_cb, w.parts_cols_index_cb},
        {&s::parts_cols_texture_cb, w.parts_cols_texture_cb},
        {&s::parts_cols_edgeband_cb, w.parts_cols_edgeband_cb},
        {&s::parts_cols_grinding_cb, w.parts_cols_grinding_cb},
        {&s::parts_cols_customer_cb, w.parts_cols_customer_cb},
        {&s::stock_col_index_cb, w.stock_col_index_cb},
        {&s::stock_col_trim_cb, w.stock_col_trim_cb},
        {&s::stock_col_priority_cb, w.stock_col_priority_cb},
        {&s::results_2D_GroupSimilarLayouts_mi, nullptr, w.results_2D_GroupSimilarLayouts_mi},
        {&s::results_2D_show_piece_sizes_cb, w.results_2D_show_piece_sizes_cb},
        {&s::results_2D_show_piece_label_cb, w.results_2D_show_piece_label_cb},
        {&s::results_2D_ShowCustomerName_mi, nullptr, w.results_2D_ShowCustomerName_mi},
        {&s::results_2D_ShowCant_mi, nullptr, w.results_2D_ShowCant_mi},
        {&s::results_2D_show_piece_index_only_mi, nullptr, w.results_2D_show_piece_index_only_mi},
        {&s::results_2D_TotalCuttingLength_mi, nullptr, w.results_2D_TotalCuttingLength_mi},
        {&s::results_2D_show_material_mi, nullptr, w.results_2D_show_material_mi},
        {&s::results_2D_show_label_sheet_mi, nullptr, w.results_2D_show_label_sheet_mi},
        {&s::results_2D_show_utilization_mi, nullptr, w.results_2D_show_utilization_mi},
        {&s::results_2D_show_utilization_percent_mi, nullptr, w.results_2D_show_utilization_percent_mi},
        {&s::results_2D_show_sheet_index_mi, nullptr, w.results_2D_show_sheet_index_mi},
        {&s::results_2D_ShowWasteSizes_mi, nullptr, w.results_2D_ShowWasteSizes_mi},
        {&s::results_2D_ShowWasteLabel_mi, nullptr, w.results_2D_ShowWasteLabel_mi},
        {&s::results_2D_show_cut_index_mi, nullptr, w.results_2D_show_cut_index_mi},
        {&s::results_1D_GroupIdentical_pieces_mi, nullptr, w.results_1D_GroupIdentical_pieces_mi},
        {&s::results_1D_show_piece_sizes_cb, w.results_1D_show_piece_sizes_cb},
        {&s::results_1D_show_piece_label_cb, w.results_1D_show_piece_label_cb},
        {&s::results_1D_ShowWasteSize_mi, nullptr, w.results_1D_ShowWasteSize_mi},
        {&s::results_1D_ShowCustomerName_mi, nullptr, w.results_1D_ShowCustomerName_mi},
        {&s::results_1D_pieces_as_text_cb, w.results_1D_pieces_as_text_cb},
        {&s::results_1D_col_material_mi, nullptr, w.results_1D_col_material_mi},
        {&s::results_1D_col_label_mi, nullptr, w.results_1D_col_label_mi},
        {&s::results_1D_col_waste_mi, nullptr, w.results_1D_col_waste_mi},
        {&s::results_1D_col_waste_percent_mi, nullptr, w.results_1D_col_waste_percent_mi},
        {&s::results_1D_col_price_mi, nullptr, w.results_1D_col_price_mi},
    };
}

t_window_switches switches_of(const Tf_main_window& w)
{
    // Starts from a default-constructed value. Any field without a row in switch_controls keeps
    // its default.
    t_window_switches switches;
    for (const t_switch_control& control : switch_controls(w)) {
        // The control pointers are tried in a fixed order: check box, then menu item, then button.
        // This must match the order set_switches uses.
        if (control.check_box)
            switches.*control.value = control.check_box->isChecked();
        else if (control.menu_item)
            switches.*control.value = control.menu_item->isChecked();
        else
            switches.*control.value = control.button->isChecked();
    }
    return switches;
}

// Sets the controls without running their handlers.
void set_switches(Tf_main_window& w, const t_window_switches& switches)
{
    // Writes go through the same table as switches_of, so what switches_of reads comes back
    // unchanged after set_switches.
    for (const t_switch_control& control : switch_controls(w)) {
        const bool on = switches.*control.value;
        if (control.check_box)
            set_checkbox_silently(control.check_box, on);
        else if (control.menu_item)
            set_menu_item_checked_silently(control.menu_item, on);
        else {
            // The button has no silent setter here. The blocker mutes its signals only until the
            // end of this else block, so setChecked runs no toggle handler.
            const QSignalBlocker quiet(control.button);
            control.button->setChecked(on);
        }
    }
}

// The grids whose widths are kept, by prefix in the order they are written.
std::vector<std::pair<TProfGrid*, bool>> width_grids(const Tf_main_window& w)
{
    // The order must match width_family_prefixes(). layout_of gives the i-th grid the i-th prefix
    // with no bounds check, so that list needs at least these 18 entries. The bool becomes the
    // family's third field; only pgMiscel1D and pgMiscel2D carry true. pg_summary_2d and pg_price
    // are absent, so their widths come only from set_default_result_column_widths.
    return {{w.sgParts, false},           {w.sgStock, false},           {w.pgUtilizedParts1D, false},
            {w.pgUtilizedStock1D, false}, {w.pgReusedWaste1D, false},   {w.pgGarbageWaste1D, false},
            {w.pgMaterialStatistics1D, false}, {w.pgMiscel1D, true},    {w.pgUtilizedParts2D, false},
            {w.pgUtilizedStock2D, false}, {w.pgReusedWaste2D, false},   {w.pgGarbageWaste2D, false},
            {w.pgMaterialStatistics2D, false}, {w.g_cuts_2d, false},    {w.pgMiscel2D, true},
            {w.pg_edge_bands, false},     {w.pg_extra_components, false}, {w.g_results_1d, false}};
}

// Captures the state currently on screen. save_ui_state stores it, and load_ui_state hands it to
// load_window_state as the starting values.
t_window_layout layout_of(const Tf_main_window& w)
{
    t_window_layout layout;
    // QList::value returns 0 for a missing index, so a splitter with fewer than two panes yields 0
    // instead of failing.
    layout.demand_panel_height = w.spt_parts_stock->sizes().value(0);
    layout.stock_panel_height = w.spt_parts_stock->sizes().value(1);
    layout.basic_data_width = w.pBasicSplitter->sizes().value(0);
    layout.basic_results_width = w.pBasicSplitter->sizes().value(1);
    // The file filter last chosen in the stock import dialog is kept with the layout.
    layout.open_inventory_filter_index = w.od_import_stock.FilterIndex;
    layout.parts_stock_min_size = w.spt_parts_stock->MinSize();
    layout.basic_min_size = w.pBasicSplitter->MinSize();
    const std::vector<const char*>& prefixes = width_family_prefixes();
    const auto grids = width_grids(w);
    // One family per grid, holding as many widths as the grid has columns right now, e.g. a
    // 5-column grid stores 5 widths.
    for (std::size_t i = 0; i < grids.size(); ++i) {
        t_width_family family{prefixes[i], {}, grids[i].second};
        for (int col = 0; col < grids[i].first->ColCount(); ++col)
            family.widths.push_back(grids[i].first->column(col).width);
        layout.width_families.push_back(std::move(family));
    }
    return layout;
}

// The first pane takes its stored size and the second the rest of the
// splitter, not less than the splitter's minimum: the second pane fills
// whatever the first leaves.
void keep_first_pane(TSplitter* splitter, int first)
{
    // Keeps the stored size for the first pane. For example, sizes {300, 500} and first = 200 give
    // total 800 and setSizes({200, max(MinSize, 600)}).
    const QList<int> sizes = splitter->sizes();
    // Already at the stored size, so the splitter is left alone.
    if (sizes.value(0) == first)
        return;
    const int total = sizes.value(0) + sizes.value(1);
    // When first is near or above the total, the second pane still gets MinSize. For example,
    // total 800, first 780 and MinSize 100 ask for {780, 100}.
    splitter->setSizes({first, std::max(splitter->MinSize(), total - first)});
}

void set_every_column_width(TProfGrid* grid, int width)
{
    for (int col = 0; col < grid->ColCount(); ++col)
        grid->set_column_width(col, width);
}

}  // namespace

// Parts and stock grids get their layout from the column settings. All other kept grids get a flat
// width with a few wide columns, and pg_summary_2d and pg_price are set here too.
void Tf_main_window::set_default_result_column_widths()
{
    const t_columns_settings& columns = app_settings.ui_settings.columns;
    apply_parts_column_layout(*sgParts, columns.parts);
    apply_stock_column_layout(*sgStock, columns.stock);
    for (TProfGrid* grid :
         {pgUtilizedParts1D, pgUtilizedStock1D, pgReusedWaste1D, pgGarbageWaste1D, pgMaterialStatistics1D})
        set_every_column_width(grid, 70);
    set_every_column_width(pgMiscel1D, 200);
    set_every_column_width(g_results_1d, 70);
    // The guard stops an empty grid from passing column -1.
    if (g_results_1d->ColCount() > 0)
        g_results_1d->set_column_width(g_results_1d->ColCount() - 1, 500);
    for (TProfGrid* grid : {pgUtilizedParts2D, pgUtilizedStock2D, pgReusedWaste2D, pgGarbageWaste2D,
                            pgMaterialStatistics2D, g_cuts_2d})
        set_every_column_width(grid, 70);
    // Column 6 is widened only when the grid has at least seven columns.
    if (g_cuts_2d->ColCount() > 6)
        g_cuts_2d->set_column_width(6, 300);
    set_every_column_width(pgMiscel2D, 200);
    set_every_column_width(pg_summary_2d, 70);
    // Widens the last two columns. With 5 columns it touches 3 and 4; with 1, column 0; with 0,
    // none.
    for (int col = std::max(0, pg_summary_2d->ColCount() - 2); col < pg_summary_2d->ColCount(); ++col)
        pg_summary_2d->set_column_width(col, 150);
    set_every_column_width(pg_edge_bands, 70);
    set_every_column_width(pg_extra_components, 70);
    set_every_column_width(pg_price, 120);
}

void Tf_main_window::load_ui_state()
{
    // The current state is passed by reference as the starting values, so anything
    // load_window_state does not overwrite keeps what the controls show now.
    t_window_switches switches = switches_of(*this);
    t_window_layout layout = layout_of(*this);
    // A value of the wrong type ends the reading; what came before it is
    // applied all the same.
    load_window_state(program_registry_key, switches, layout, app_settings);

    // Only these two switches are pushed back to their controls here, both without running
    // handlers. The other switches read from the store are not applied by this method.
    set_menu_item_checked_silently(settings_2_panels_mi, switches.settings_2_panels_mi);
    {
        const QSignalBlocker quiet(results_2D_mirror_b);
        results_2D_mirror_b->setChecked(switches.results_2D_mirror_b);
    }
    // The stored demand panel height goes to the first pane, and the stock panel takes the rest.
    keep_first_pane(spt_parts_stock, layout.demand_panel_height);
    const auto grids = width_grids(*this);
    // Families are matched to grids by position, in the order width_grids and layout_of share.
    // Each stored width is applied by its column index.
    for (std::size_t i = 0; i < grids.size(); ++i)
        for (std::size_t col = 0; col < layout.width_families[i].widths.size(); ++col)
            grids[i].first->set_column_width(static_cast<int>(col), layout.width_families[i].widths[col]);
    // The data pane takes its stored width, and the results pane fills what remains.
    keep_first_pane(pBasicSplitter, layout.basic_data_width);
}

void Tf_main_window::save_ui_state()
{
    // Writes the controls and layout as they are right now.
    save_window_state(program_registry_key, switches_of(*this), layout_of(*this), app_settings);
}

void Tf_main_window::apply_display_options()
{
    // Starts from the controls. display_options_to_switches then overwrites from the interface
    // settings.
    t_window_switches switches = switches_of(*this);
    display_options_to_switches(app_settings, switches);
    // This must run before the header setup below, which reads the check boxes and menu items to
    // decide which columns to show.
    set_switches(*this, switches);

    const t_columns_settings& columns = app_settings.ui_settings.columns;
    // The input grids show the index column only if its check box is ticked. The utilised-stock
    // and utilised-parts result grids always pass true.
    setup_stock_grid_header(*sgStock, stock_col_index_cb->isChecked(), columns.stock);
    setup_stock_grid_header(*pgUtilizedStock2D, true, columns.stock);
    setup_stock_grid_header(*pgUtilizedStock1D, true, columns.utilized_stock_1d);
    setup_parts_grid_header(*sgParts, parts_cols_index_cb->isChecked(), columns.parts);
    setup_parts_grid_header(*pgUtilizedParts2D, true, columns.parts);
    setup_parts_grid_header(*pgUtilizedParts1D, true, columns.utilized_parts_1d);
    set_results_1d_columns_visibility(*g_results_1d, results_1D_col_material_mi->isChecked(),
                                      results_1D_col_label_mi->isChecked(), results_1D_col_waste_mi->isChecked(),
                                      results_1D_col_waste_percent_mi->isChecked(),
                                      results_1D_col_price_mi->isChecked(), columns.results_1d);
}

void Tf_main_window::store_display_options()
{
    // The reverse of apply_display_options: the controls' current switches are copied into the
    // interface settings.
    switches_to_display_options(switches_of(*this), app_settings);
}
