// The statistics pages of the results with the Cuts tab's templates
// button, and the marks of the parts a run left unplaced.

#include <QCheckBox>
#include <QToolButton>

#include "app/main_window.h"
#include "engine/cutting_engine.h"
#include "exchange/export_cuts_options_advanced_window.h"
#include "grids/unplaced_parts.h"
#include "reports/reports.h"
#include "storage/app_settings.h"
#include "ui/application.h"

// The :: prefix calls the free function of the same name. Without it the call would resolve to
// this member and recurse. Every fill and clear member below follows this pattern.
void Tf_main_window::fill_statistics_2d()
{
    ::fill_statistics_2d(statistics_controls(), *cutting_engine, app_settings);
}

void Tf_main_window::fill_utilized_stock_2d()
{
    ::fill_utilized_stock_2d(*pgUtilizedStock2D, cutting_engine->used_stock_2d, app_settings.ui_settings.columns.stock);
}

void Tf_main_window::fill_utilized_parts_2d()
{
    ::fill_utilized_parts_2d(*pgUtilizedParts2D, cutting_engine->used_parts_2d, app_settings.ui_settings.columns.parts);
}

void Tf_main_window::fill_reused_waste_2d()
{
    ::fill_reused_waste_2d(*pgReusedWaste2D, cutting_engine->reusable_waste_2d);
}

void Tf_main_window::fill_garbage_waste_2d()
{
    ::fill_garbage_waste_2d(*pgGarbageWaste2D, cutting_engine->garbage_waste_2d);
}

void Tf_main_window::fill_material_statistics_2d()
{
    ::fill_material_statistics_2d(*pgMaterialStatistics2D, cutting_engine->utilization_2d);
}

void Tf_main_window::fill_cuts_statistics_2d()
{
    ::fill_cuts_statistics_2d(*g_cuts_2d, cutting_engine->sheets_2d.get(),
                              app_settings.show_results.export_cuts_settings,
                              cutting_engine->parameters.rectangular.which_optimization_engine);
}

void Tf_main_window::fill_miscellaneous_2d()
{
    ::fill_miscellaneous_2d(*pgMiscel2D, cutting_engine->totals_2d);
}

void Tf_main_window::fill_summary_2d()
{
    ::fill_summary_2d(*pg_summary_2d, cutting_engine->sheets_2d.get());
}

void Tf_main_window::fill_statistics_1d()
{
    ::fill_statistics_1d(statistics_controls(), *cutting_engine, app_settings);
}

void Tf_main_window::fill_utilized_stock_1d()
{
    ::fill_utilized_stock_1d(*pgUtilizedStock1D, cutting_engine->used_stock_1d,
                             app_settings.ui_settings.columns.utilized_stock_1d);
}

void Tf_main_window::fill_utilized_parts_1d()
{
    ::fill_utilized_parts_1d(*pgUtilizedParts1D, cutting_engine->used_parts_1d,
                             app_settings.ui_settings.columns.utilized_parts_1d);
}

void Tf_main_window::fill_reused_waste_1d()
{
    ::fill_reused_waste_1d(*pgReusedWaste1D, cutting_engine->reusable_waste_1d);
}

void Tf_main_window::fill_garbage_waste_1d()
{
    ::fill_garbage_waste_1d(*pgGarbageWaste1D, cutting_engine->garbage_waste_1d);
}

void Tf_main_window::fill_material_statistics_1d()
{
    ::fill_material_statistics_1d(*pgMaterialStatistics1D, cutting_engine->utilization_1d);
}

// Only the 1D miscellaneous page also receives the show_results settings.
void Tf_main_window::fill_miscellaneous_1d()
{
    ::fill_miscellaneous_1d(*pgMiscel1D, cutting_engine->totals_1d, app_settings.show_results);
}

void Tf_main_window::merge_identical_bars_1d()
{
    // Nothing is merged when no 1D bar list exists.
    if (cutting_engine->bars_1d)
        ::merge_identical_bars_1d(*cutting_engine->bars_1d);
}

void Tf_main_window::fill_extra_components_statistics()
{
    ::fill_extra_components_statistics(*pg_extra_components, cutting_engine->extra_components_of_parts,
                                       cutting_engine->extra_components);
}

void Tf_main_window::fill_edge_bands_statistics()
{
    ::fill_edge_bands_statistics(*pg_edge_bands, cutting_engine->used_edge_bands);
}

void Tf_main_window::fill_price_summary()
{
    ::fill_price_summary(statistics_controls());
}

void Tf_main_window::clear_statistics()
{
    ::clear_statistics(statistics_controls());
}

void Tf_main_window::connect_statistics_grids()
{
    // Sorting is set up on the statistics grids before the templates button is connected. The
    // button's handler is wrapped by guarded.
    setup_statistics_grid_sorting(statistics_controls());
    connect(settings_cuts_b, &QToolButton::clicked, this, guarded([this] { settings_cuts_bClick(); }));
}

void Tf_main_window::settings_cuts_bClick()
{
    const t_list_of_sheets_2d* sheets = cutting_engine ? cutting_engine->sheets_2d.get() : nullptr;
    // Returns without doing anything when there is no engine, no 2D sheet list, an empty list, or
    // no advanced export options window.
    if (!sheets || sheets->count == 0 || !f_export_cuts_options_advanced_window)
        return;
    // The template window is run with the first sheet and index 0. The cuts page is refilled only
    // when it returns true.
    if (run_cut_list_templates_window(*f_export_cuts_options_advanced_window, *sheets->at(0), 0))
        fill_cuts_statistics_2d();
}

// The parts texture check box is passed as the grain flag. Both the 2D sheets and the 1D bars go
// along, either of which may be null.
void Tf_main_window::mark_unplaced_parts()
{
    ::mark_unplaced_parts(*sgParts, app_settings.ui_settings.columns.parts, parts_cols_texture_cb->isChecked(),
                          cutting_engine->sheets_2d.get(), cutting_engine->bars_1d.get());
}
