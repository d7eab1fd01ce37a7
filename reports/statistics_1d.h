#pragma once
// The 1D statistics page of a result: the placed parts and used bars in
// column layouts of their own, the reusable and disposed remainders, the
// materials and the other statistics; and the merge of identical bars of
// the result list, which the results display runs before it shows the bars
// anywhere, so that every row it fills names a bar that stays in the list.

#include "core/results/result_statistics.h"
#include "core/results/solution_fractional_1d.h"
#include "engine/cutting_engine.h"
#include "reports/statistics_texts.h"
#include "storage/app_settings.h"
#include "ui/prof_grid.h"

// Folds every later bar of the same layout into the first of its group,
// adding its repeat count; the first keeps its place and the others their
// order. Returns how many bars went.
int merge_identical_bars_1d(t_list_of_bars& bars);

// Merges (finding nothing when the display merged first), then fills the six
// grids in their order.
void fill_statistics_1d(const t_statistics_controls& controls, t_cutting_engine& engine,
                        const t_app_settings& settings);

void fill_utilized_stock_1d(TProfGrid& grid, const t_stock_fractional_or_true_shape_array& used,
                            const t_stock_columns& columns);
void fill_utilized_parts_1d(TProfGrid& grid, const t_parts_fractional_or_true_shape_array& placed,
                            const t_parts_columns& columns);
// Length (3 decimals when not whole), material and quantity.
void fill_reused_waste_1d(TProfGrid& grid, const t_statistical_waste_array_1d& wastes);
void fill_garbage_waste_1d(TProfGrid& grid, const t_statistical_waste_array_1d& wastes);
void fill_material_statistics_1d(TProfGrid& grid, const t_material_utilization_array_1d& utilization);
// The ten values beside their row names, with the decimals of the interface
// settings; the price of the pieces keeps its number with its cell.
void fill_miscellaneous_1d(TProfGrid& grid, const t_totals_1d& totals, const t_settings_show_results& digits);
