#pragma once
// Keeping the material and edge-band combo boxes (the grids' in-cell
// choosers, the editors of products and catalogues) and the catalogues in
// step. The first item of every box filled here is empty: no material, no
// band. Items are looked up without regard to letter case, so the helpers
// that add to a box never add a name twice.

#include "core/job/edge_bands_fractional_array.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/job/sheets_bars_fractional_array.h"
#include "core/job/stock_fractional_or_true_shape_array.h"

class TComboBox;
class TComboBoxEx;
class TImageList;

// Clears the box, makes it sorted, adds the empty item and the name of every
// type with a name, as stored.
void fill_combo_with_material_types(TComboBox& combo, const t_sheets_bars_fractional_array& types);
// The same with the bands' trimmed names.
void fill_combo_with_edge_bands(TComboBox& combo, const t_edge_bands_fractional_array& bands);

// Fills the box with an empty item without picture, then one item per band
// in catalogue order (empty names included) captioned with its untrimmed
// name and showing a 16 by 16 swatch made into the image list: a band
// without texture is a square of its colour; a band with a texture shows
// the picture of that name in the working folder's edge-band folder (made
// when missing), or a white square with a black border when the picture is
// missing or cannot be read. Only the file-name part of the stored texture
// name is used, so a name taken from a foreign catalogue never reads
// outside the edge-band folder.
void fill_combo_ex_with_edge_band_swatches(TComboBoxEx& combo, TImageList& images,
                                           const t_edge_bands_fractional_array& bands);

// Offers every item after the first to the catalogue as a new band of that
// name with default values; a known name keeps its band as it is.
void add_edge_bands_from_combo(t_edge_bands_fractional_array& bands, const TComboBox& combo);
// Offers every item after the first as a new material type of that name.
void add_material_types_from_combo(t_sheets_bars_fractional_array& types, const TComboBox& combo);

// Adds the trimmed, non-empty names that the box lacks: every edge band of
// every part (top, left, bottom, right), every part material, every stock
// material.
void add_part_edge_band_names_to_combo(TComboBox& combo, const t_parts_fractional_or_true_shape_array& parts);
void add_part_materials_to_combo(TComboBox& combo, const t_parts_fractional_or_true_shape_array& parts);
void add_stock_materials_to_combo(TComboBox& combo, const t_stock_fractional_or_true_shape_array& stock);
