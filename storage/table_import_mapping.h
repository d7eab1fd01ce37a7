#pragma once
// The column mapping of the table import of parts and stock, on the texts of
// the import grid's heading row, without any window: the field chooser's
// items, the headings pre-filled from the order the user chose last time,
// and the headings the user confirmed turned into the new order and the
// mapping of fields to table columns.
//
// Field codes: parts 1 Length, 2 Width, 3 Quantity, 4 Material, 5 Rotation,
// 6 Texture, 7 Label, 8 to 11 edge bands top, left, bottom, right, 12 to 15
// grinding top, left, bottom, right, 16 Customer; stock 1 Length, 2 Width,
// 3 Quantity, 4 Material, 5 Texture, 6 Label, 7 to 10 trims top, left,
// bottom, right, 11 Priority, 12 Price. Code 0 is the row-number column,
// -1 a column without a field. The texts are those of the current language,
// read at each call; a side is named as the group, "-" and the side
// ("Edge bands-Top").

#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/my_w_string.h"
#include "storage/column_sets.h"

enum class t_import_kind { parts, stock };

// The chooser's items in order: an empty item first. Parts: Length, Width,
// Quantity, Material, Texture with the grain option or Rotation without it,
// Label, the edge bands and the grinding of the sides top, left, right,
// bottom, Customer. Stock: Length, Width, Quantity, Material, Texture only
// with the grain option, Label, Price, the trims of the sides top, left,
// right, bottom, Priority.
std::vector<my_w_string> import_chooser_items(t_import_kind kind, bool grain_option);

// The text of a field code; empty for a code that names no field.
my_w_string import_field_text(t_import_kind kind, int code);
// The code of a heading equal to a field's text (every field of the kind,
// whatever the grain option); -1 for any other heading, the empty one too.
int import_field_code(t_import_kind kind, const my_w_string& heading);

// The headings of a table of column_count columns before the user maps it:
// "#" for column 0; for a column i within the stored order the text of its
// code, or nothing (the heading stays as it is) for a code that names no
// field; an empty heading for every column past the order.
std::vector<std::optional<my_w_string>> import_headings_from_order(t_import_kind kind,
                                                                   const std::vector<std::int32_t>& order,
                                                                   int column_count);

// The order and the mapping that the confirmed headings (one per column,
// column 0 the row numbers) give: order[0] 0, then each column's code or -1;
// the mapping's index entry at 0, each field's entry at the column whose
// heading names it (the later column when two do), every other entry -1.
void import_order_and_mapping_from_headings(const std::vector<my_w_string>& headings,
                                            std::vector<std::int32_t>& order, t_parts_columns& mapping);
void import_order_and_mapping_from_headings(const std::vector<my_w_string>& headings,
                                            std::vector<std::int32_t>& order, t_stock_columns& mapping);
