#pragma once
// Every edge-band and material name a job uses gets an entry in its
// catalogue: the loaders of parts lists and projects and the start-up call
// these, and save the catalogue when one reports an addition.

#include "core/job/edge_bands_fractional_array.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/job/sheets_bars_fractional_array.h"
#include "core/job/stock_fractional_or_true_shape_array.h"

// A default band for each name on the four edges of the parts that the
// catalogue lacks; empty names add nothing. Whether a band was added.
bool add_missing_edge_bands_from_parts(t_edge_bands_fractional_array& bands,
                                       const t_parts_fractional_or_true_shape_array& parts);
// A default material type for each material of the parts (of the stock)
// that the catalogue lacks. Whether a type was added.
bool add_missing_material_types_from_parts(t_sheets_bars_fractional_array& types,
                                           const t_parts_fractional_or_true_shape_array& parts);
bool add_missing_material_types_from_stock(t_sheets_bars_fractional_array& types,
                                           const t_stock_fractional_or_true_shape_array& stock);
