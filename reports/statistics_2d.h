#pragma once
// The 2D statistics page of a result: the placed parts and the used sheets
// laid out as the data page's grids, the reusable and disposed offcuts, the
// materials, the cut lists, the other statistics and the summary of every
// layout. Read from the engine after it computed its 2D statistics.
//
// Every data row keeps the index of the list entry it shows (the used
// sheet, the placed part, the offcut, the material, the layout), in its
// row data or, in the two utilized grids, in its row-number cell.

#include "core/results/list_of_sheets_2d.h"
#include "core/results/result_statistics.h"
#include "engine/cutting_engine.h"
#include "reports/statistics_texts.h"
#include "storage/app_settings.h"
#include "ui/prof_grid.h"

// The eight grids in their order. The utilized grids follow the column
// layouts of the data page's parts and stock grids.
void fill_statistics_2d(const t_statistics_controls& controls, const t_cutting_engine& engine,
                        const t_app_settings& settings);

void fill_utilized_stock_2d(TProfGrid& grid, const t_stock_fractional_or_true_shape_array& used,
                            const t_stock_columns& columns);
void fill_utilized_parts_2d(TProfGrid& grid, const t_parts_fractional_or_true_shape_array& placed,
                            const t_parts_columns& columns);
// Length, width, material and quantity of each kind of offcut.
void fill_reused_waste_2d(TProfGrid& grid, const t_statistical_waste_array_2d& wastes);
void fill_garbage_waste_2d(TProfGrid& grid, const t_statistical_waste_array_2d& wastes);
void fill_material_statistics_2d(TProfGrid& grid, const t_material_utilization_array_2d& utilization);
// One row per layout with its cut list written by the templates; the layout
// kind is the 2D optimiser of the job (0 guillotine, 1 nested, 2 stages).
void fill_cuts_statistics_2d(TProfGrid& grid, const t_list_of_sheets_2d* sheets,
                             const t_export_cuts_settings& templates, int layout_kind);
// The twelve values beside their row names; the grid keeps its size.
void fill_miscellaneous_2d(TProfGrid& grid, const t_totals_2d& totals);
void fill_summary_2d(TProfGrid& grid, const t_list_of_sheets_2d* sheets);

// The summary cells of one layout: one line per kind of piece (size and
// label) or of offcut (size), "3x - 600x400-door", joined by line feeds.
QString summary_pieces_text(const t_solution_fractional_2d& sheet);
QString summary_wastes_text(const t_solution_fractional_2d& sheet);
