#pragma once
// The statistics pages of the main window: their tabs and grids as the
// statistics operations reach them, the one-time column set-up of their
// grids, and the texts of every tab and header in the current language.
// The fills of the statistics come with the statistics themselves and
// never touch the header rows, so the texts survive every fill.

class TProfGrid;
class TTabSheet;
class t_columns_settings;

struct t_statistics_controls {
    TTabSheet* tsResults = nullptr;
    TTabSheet* tsUtilizedParts2D = nullptr;
    TTabSheet* tsUtilizedParts1D = nullptr;
    TTabSheet* tsUtilizedStock2D = nullptr;
    TTabSheet* tsUtilizedStock1D = nullptr;
    TTabSheet* tsTaieturi2D = nullptr;
    TTabSheet* tsReusedWaste2D = nullptr;
    TTabSheet* tsReusedWaste1D = nullptr;
    TTabSheet* tsGarbageWaste2D = nullptr;
    TTabSheet* tsGarbageWaste1D = nullptr;
    TTabSheet* tsMaterialStatistics2D = nullptr;
    TTabSheet* tsMaterialStatistics1D = nullptr;
    TTabSheet* ts_summary = nullptr;
    TTabSheet* tsMiscel2D = nullptr;
    TTabSheet* tsMiscel1D = nullptr;
    TTabSheet* ts_extra_components = nullptr;
    TTabSheet* ts_edge_bands = nullptr;
    TTabSheet* ts_price = nullptr;
    // The result tabs that clearing hides with the statistics.
    TTabSheet* ts_results_2d = nullptr;
    TTabSheet* ts_results_1d = nullptr;
    TTabSheet* ts_statistics = nullptr;
    TTabSheet* ts_stats_2D = nullptr;
    TTabSheet* ts_stats_1D = nullptr;

    TProfGrid* pgUtilizedParts2D = nullptr;
    TProfGrid* pgUtilizedStock2D = nullptr;
    TProfGrid* g_cuts_2d = nullptr;
    TProfGrid* pgReusedWaste2D = nullptr;
    TProfGrid* pgGarbageWaste2D = nullptr;
    TProfGrid* pgMaterialStatistics2D = nullptr;
    TProfGrid* pg_summary_2d = nullptr;
    TProfGrid* pgMiscel2D = nullptr;
    TProfGrid* pgUtilizedParts1D = nullptr;
    TProfGrid* pgUtilizedStock1D = nullptr;
    TProfGrid* pgReusedWaste1D = nullptr;
    TProfGrid* pgGarbageWaste1D = nullptr;
    TProfGrid* pgMaterialStatistics1D = nullptr;
    TProfGrid* pgMiscel1D = nullptr;
    TProfGrid* pg_extra_components = nullptr;
    TProfGrid* pg_edge_bands = nullptr;
    TProfGrid* pg_price = nullptr;
    // The 1D results grid of the results page, emptied with the statistics.
    TProfGrid* g_results_1d = nullptr;
};

// Gives every statistics grid its header rows, its fixed row-number column
// and as many columns as its headings need (the utilized grids: every
// column their column set places; the 2D ones take the sets of the data
// page's parts and stock grids), and the row names' rows of the
// miscellaneous and price grids. No statistics grid is editable.
void setup_statistics_grid_columns(const t_statistics_controls& controls, const t_columns_settings& columns);

// The captions of the statistics tabs (and of the results page), the
// header rows of the statistics grids and the row names of the
// miscellaneous and price grids.
void apply_statistics_texts(const t_statistics_controls& controls, const t_columns_settings& columns);
