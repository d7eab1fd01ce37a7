#pragma once
// The pages of what a job costs beyond its sheets and bars: the extra
// components the parts demand, the edge bands the 2D pieces take, and the
// table that adds the prices of the 2D pieces, the 1D pieces, the edge
// bands and the extra components.
//
// The table adds the numbers the fills wrote, kept with their cells, never
// their texts read back, so the user's decimal separator cannot change a
// price.

#include "core/job/edge_bands_fractional_array.h"
#include "core/job/extra_components_array.h"
#include "core/job/extra_components_of_parts_array.h"
#include "reports/statistics_texts.h"
#include "ui/prof_grid.h"

// Name, unit, quantity and price (the quantity times the price per unit of
// the first catalogue entry of that exact name); unit and price stay empty
// for a name the catalogue lacks.
void fill_extra_components_statistics(TProfGrid& grid, const t_extra_components_of_parts_array& demanded,
                                      const t_extra_components_array& catalogue);
// Name, length used and the price the engine keeps for that use.
void fill_edge_bands_statistics(TProfGrid& grid, const t_edge_bands_fractional_array& used);
// The five rows from the filled grids; a kind whose grids are empty (their
// values cleared) adds 0.
void fill_price_summary(const t_statistics_controls& controls);
