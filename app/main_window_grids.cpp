// The grids of the main window: their one-time set-up, fonts, index
// columns, and the stock toolbar.

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

#include "ui/menu_item.h"
#include <initializer_list>

#include "app/main_window.h"
#include "engine/cutting_engine.h"
#include "grids/grids.h"
#include "ui/cad_font_conversion.h"
#include "ui/prof_grid.h"
#include "ui/ui_text.h"
#include "reports/statistics_texts.h"
#include "storage/app_settings.h"

namespace {

t_columns_settings& columns()
{
    return app_settings.ui_settings.columns;
}

}  // namespace

void Tf_main_window::setup_grids()
{
    // The columns are set up first, because the sort and format calls below address them by index.
    setup_stock_grid_columns(*sgStock, columns().stock);
    setup_parts_grid_columns(*sgParts, columns().parts);
    setup_results_1d_grid_columns(*g_results_1d, columns().results_1d);
    setup_statistics_grid_columns(statistics_controls(), columns());
    for (TProfGrid* grid : {pgUtilizedParts2D, pgUtilizedStock2D, g_cuts_2d, pg_summary_2d, pgReusedWaste2D,
                            pgGarbageWaste2D, pgMaterialStatistics2D, pgUtilizedParts1D, pgUtilizedStock1D,
                            pgReusedWaste1D, pgGarbageWaste1D, pgMaterialStatistics1D, pg_extra_components,
                            pg_edge_bands})
        grid->set_column_sortable(0, false);
    connect_statistics_grids();
    // The rotation position comes from the parts column settings and may be negative or past the
    // grid's columns. The check-box format is applied only when it is in range.
    const int rotation = columns().parts.allow_rotation.position;
    if (rotation >= 0 && rotation < pgUtilizedParts2D->ColCount())
        pgUtilizedParts2D->set_column_format(rotation, TColumnFormat::check_box);
    set_result_grids_min_widths();
}

std::vector<TProfGrid*> Tf_main_window::result_grids() const
{
    // Seventeen grids, including the miscellaneous and price grids that the fixed lists in
    // setup_grids and show_index_columns leave out; g_results_1d is not among them.
    return {pg_summary_2d,       pgUtilizedParts2D, pgUtilizedStock2D,      g_cuts_2d,        pgReusedWaste2D,
            pgGarbageWaste2D,    pgMaterialStatistics2D, pgMiscel2D,        pgUtilizedParts1D, pgUtilizedStock1D,
            pgReusedWaste1D,     pgGarbageWaste1D,  pgMaterialStatistics1D, pgMiscel1D,       pg_edge_bands,
            pg_extra_components, pg_price};
}

void Tf_main_window::set_result_grids_min_widths()
{
    // Only columns that exist when this runs get the minimum width of 25.
    for (TProfGrid* grid : result_grids())
        for (int col = 0; col < grid->ColCount(); ++col)
            grid->set_column_min_width(col, 25);
}

void Tf_main_window::show_index_columns(bool visible)
{
    for (TProfGrid* grid : {pgUtilizedParts2D, pgUtilizedStock2D, g_cuts_2d, pg_summary_2d, pgReusedWaste2D,
                            pgGarbageWaste2D, pgMaterialStatistics2D, pgUtilizedParts1D, pgUtilizedStock1D,
                            pgReusedWaste1D, pgGarbageWaste1D, pgMaterialStatistics1D, pg_extra_components,
                            pg_edge_bands, g_results_1d}) {
        // A visible index column is also frozen as the one fixed column, and hiding it unfreezes
        // it.
        grid->setFixedCols(visible ? 1 : 0);
        grid->set_column_visible(0, visible);
    }
}

void Tf_main_window::apply_grid_font()
{
    std::vector<TProfGrid*> grids = result_grids();
    grids.push_back(sgParts);
    grids.push_back(sgStock);
    grids.push_back(g_results_1d);
    for (TProfGrid* grid : grids) {
        // Each grid's current font is the starting point, and the grid font setting is applied on
        // top of it.
        QFont font = grid->Font();
        set_tfont_from_cad_font(font, app_settings.ui_settings.font_grid);
        grid->setFont(font);
    }
}

void Tf_main_window::update_stock_toolbar()
{
    // Sort, sticker print and print share the print flag, while delete row and clear grid share
    // the remove flag.
    const t_stock_toolbar_state state = stock_toolbar_state(*sgStock, columns().stock);
    for (QToolButton* button : {stock_sort_tb, stock_labels_print_tb, stock_print_tb})
        button->setEnabled(state.print);
    stock_delete_row_tb->setEnabled(state.remove);
    stock_clear_grid_mi->setEnabled(state.remove);
}
