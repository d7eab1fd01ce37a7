#pragma once
// Plain fills of the statistics pages: per material the utilisation of the
// run, the run's totals on the miscellaneous pages, the extra components of
// the parts, the edge bands used and the price summary. Small on purpose;
// the full statistics pages take their place. Header rows and row names
// (apply_statistics_texts) are never touched.

#include "core/job/edge_bands_fractional_array.h"
#include "core/job/extra_components_of_parts_array.h"
#include "core/results/result_statistics.h"
#include "reports/statistics_texts.h"

class TProfGrid;

void fill_statistics_2d(const t_statistics_controls& controls, const t_material_utilization_array_2d& utilization,
                        const t_totals_2d& totals);
void fill_statistics_1d(const t_statistics_controls& controls, const t_material_utilization_array_1d& utilization,
                        const t_totals_1d& totals);
void fill_extra_components_statistics(const t_statistics_controls& controls,
                                      const t_extra_components_of_parts_array& components);
// One row per band used: name, length used and its price.
void fill_edge_bands_statistics(const t_statistics_controls& controls, const t_edge_bands_fractional_array& used);
// The price rows: rectangular, linear, edge bands, extra components, total.
void fill_price_summary(const t_statistics_controls& controls, double price_2d, double price_1d,
                        double price_edge_bands, double price_extra_components);

// Empties every statistics grid and the 1D results grid down to one blank
// data row (the values of the miscellaneous and price grids only, so their
// row names stay) and hides the statistics pages.
void clear_statistics(const t_statistics_controls& controls, TProfGrid& results_1d);
