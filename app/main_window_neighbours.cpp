// The main window's doors to the neighbouring subsystems: the hand
// editing's drag panel, the statistics texts and the Accept button.

#include "app/main_window.h"
#include "arrange/sheet_mouse_editing.h"
#include "dialogs/accept_button.h"
#include "ui/panel.h"
#include "reports/statistics_texts.h"
#include "storage/app_settings.h"
#include "storage/project_files.h"

// Gathers the window's statistics tab sheets and grids into one struct so the free function that
// writes their texts can reach them; built anew on each call, so it holds the members as they are
// at that moment.
t_statistics_controls Tf_main_window::statistics_controls() const
{
    // Any field of the struct not assigned below keeps what its default construction gives.
    t_statistics_controls c;
    c.tsResults = tsResults;
    c.tsUtilizedParts2D = tsUtilizedParts2D;
    c.tsUtilizedParts1D = tsUtilizedParts1D;
    c.tsUtilizedStock2D = tsUtilizedStock2D;
    c.tsUtilizedStock1D = tsUtilizedStock1D;
    c.tsTaieturi2D = tsTaieturi2D;
    c.tsReusedWaste2D = tsReusedWaste2D;
    c.tsReusedWaste1D = tsReusedWaste1D;
    c.tsGarbageWaste2D = tsGarbageWaste2D;
    c.tsGarbageWaste1D = tsGarbageWaste1D;
    c.tsMaterialStatistics2D = tsMaterialStatistics2D;
    c.tsMaterialStatistics1D = tsMaterialStatistics1D;
    c.ts_summary = ts_summary;
    c.tsMiscel2D = tsMiscel2D;
    c.tsMiscel1D = tsMiscel1D;
    c.ts_extra_components = ts_extra_components;
    c.ts_edge_bands = ts_edge_bands;
    c.ts_price = ts_price;
    c.ts_results_2d = ts_results_2d;
    c.ts_results_1d = ts_results_1d;
    c.ts_statistics = ts_statistics;
    c.ts_stats_2D = ts_stats_2D;
    c.ts_stats_1D = ts_stats_1D;
    c.pgUtilizedParts2D = pgUtilizedParts2D;
    c.pgUtilizedStock2D = pgUtilizedStock2D;
    c.g_cuts_2d = g_cuts_2d;
    c.pgReusedWaste2D = pgReusedWaste2D;
    c.pgGarbageWaste2D = pgGarbageWaste2D;
    c.pgMaterialStatistics2D = pgMaterialStatistics2D;
    c.pg_summary_2d = pg_summary_2d;
    c.pgMiscel2D = pgMiscel2D;
    c.pgUtilizedParts1D = pgUtilizedParts1D;
    c.pgUtilizedStock1D = pgUtilizedStock1D;
    c.pgReusedWaste1D = pgReusedWaste1D;
    c.pgGarbageWaste1D = pgGarbageWaste1D;
    c.pgMaterialStatistics1D = pgMaterialStatistics1D;
    c.pgMiscel1D = pgMiscel1D;
    c.pg_extra_components = pg_extra_components;
    c.pg_edge_bands = pg_edge_bands;
    c.pg_price = pg_price;
    c.g_results_1d = g_results_1d;
    return c;
}

// Passes the call on to the sheet editor returned by sheet_editor().
void Tf_main_window::destroy_dragged_piece_labels()
{
    sheet_editor()->destroy_dragged_piece_labels();
}

// The leading :: names the free function; without it the call would resolve to this member and
// call itself. The column settings from app_settings go along with the controls.
void Tf_main_window::apply_statistics_texts()
{
    ::apply_statistics_texts(statistics_controls(), app_settings.ui_settings.columns);
}

// Likewise calls the free function, handing it the button and accept_state, which decides between
// Accept and Undo Accept.
void Tf_main_window::update_accept_button()
{
    ::update_accept_button(results_accept_undo_tb, accept_state);
}
