// The grids of the main window: their one-time set-up, fonts, index
// columns, and the window's own operations on the parts and stock grids
// (toolbars, saving the parts list, colours, headers).

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

#include "platform/ui/menu_item.h"
#include <initializer_list>

#include "app/main_window.h"
#include "engine/cutting_engine.h"
#include "grids/grids.h"
#include "platform/ui/cad_font_conversion.h"
#include "platform/ui/dialog_responder.h"
#include "platform/ui/prof_grid.h"
#include "platform/ui/ui_text.h"
#include "reports/statistics_texts.h"
#include "storage/app_settings.h"
#include "storage/date_time.h"
#include "storage/parts_list_file.h"
#include "storage/project_files.h"

namespace {

t_columns_settings& columns()
{
    return app_settings.ui_settings.columns;
}

bool engine_has_results()
{
    return (cutting_engine->sheets_2d && cutting_engine->sheets_2d->count > 0) ||
           (cutting_engine->bars_1d && cutting_engine->bars_1d->count > 0) ||
           (cutting_engine->sheets_free_shape && cutting_engine->sheets_free_shape->count > 0);
}

}  // namespace

void Tf_main_window::setup_grids()
{
    setup_stock_grid_columns(*sgStock, columns().stock);
    setup_parts_grid_columns(*sgParts, columns().parts);
    setup_results_1d_grid_columns(*g_results_1d, columns().results_1d);
    setup_statistics_grid_columns(statistics_controls(), columns());
    for (TProfGrid* grid : {pgUtilizedParts2D, pgUtilizedStock2D, g_cuts_2d, pg_summary_2d, pgReusedWaste2D,
                            pgGarbageWaste2D, pgMaterialStatistics2D, pgUtilizedParts1D, pgUtilizedStock1D,
                            pgReusedWaste1D, pgGarbageWaste1D, pgMaterialStatistics1D, pg_extra_components,
                            pg_edge_bands})
        grid->set_column_sortable(0, false);
    const int rotation = columns().parts.allow_rotation.position;
    if (rotation >= 0 && rotation < pgUtilizedParts2D->ColCount())
        pgUtilizedParts2D->set_column_format(rotation, TColumnFormat::check_box);
    set_result_grids_min_widths();
}

std::vector<TProfGrid*> Tf_main_window::result_grids() const
{
    return {pg_summary_2d,       pgUtilizedParts2D, pgUtilizedStock2D,      g_cuts_2d,        pgReusedWaste2D,
            pgGarbageWaste2D,    pgMaterialStatistics2D, pgMiscel2D,        pgUtilizedParts1D, pgUtilizedStock1D,
            pgReusedWaste1D,     pgGarbageWaste1D,  pgMaterialStatistics1D, pgMiscel1D,       pg_edge_bands,
            pg_extra_components, pg_price};
}

void Tf_main_window::set_result_grids_min_widths()
{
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
        QFont font = grid->Font();
        set_tfont_from_cad_font(font, app_settings.ui_settings.font_grid);
        grid->setFont(font);
    }
}

void Tf_main_window::update_parts_toolbar()
{
    const bool has_parts = !parts_grid_is_empty(*sgParts, columns().parts);
    parts_save_tb->setEnabled(parts_modified);
    parts_labels_print_tb->setEnabled(has_parts);
    parts_grid_print_tb->setEnabled(has_parts);
    parts_delete_row_tb->setEnabled(has_parts);
    parts_new_tb->setEnabled(has_parts || engine_has_results());
    const QString path = to_qstring(project_files.demand_file);
    lFileName->setText(QFileInfo(path).fileName());
    lFileName->setToolTip(path);
}

void Tf_main_window::update_stock_toolbar()
{
    const t_stock_toolbar_state state = stock_toolbar_state(*sgStock, columns().stock);
    for (QToolButton* button : {stock_sort_tb, stock_labels_print_tb, stock_print_tb})
        button->setEnabled(state.print);
    stock_delete_row_tb->setEnabled(state.remove);
    stock_clear_grid_mi->setEnabled(state.remove);
}

bool Tf_main_window::save_parts_list()
{
    my_w_string path = project_files.demand_file;
    if (path.is_empty()) {
        sd_save_parts.FileName = ui_text(ui_texts.pieces_upper) + "_KWF5_" + to_qstring(make_timestamp_text());
        if (!sd_save_parts.Execute())
            return false;
        path = to_w_string(sd_save_parts.FileName);
    }
    t_parts_fractional_or_true_shape_array parts;
    parts_grid_to_array(parts, *sgParts, columns().parts, parts_cols_texture_cb->isChecked(), false);
    if (!save_parts_file(path, parts, cutting_engine->extra_components_of_parts)) {
        MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + to_qstring(path), mtError, mbOK);
        return false;
    }
    project_files.demand_file = path;
    parts_modified = false;
    update_parts_toolbar();
    return true;
}

void Tf_main_window::reset_parts_grid_colours()
{
    for (int row = sgParts->FixedRows(); row < sgParts->RowCount(); ++row)
        for (int col = sgParts->FixedCols(); col < sgParts->ColCount(); ++col)
            sgParts->set_cell_color(col, row, clWhite);
}
