/*
 * Gives each catalogue an entry for every edge-band name and material that a parts or stock list
 * uses but the catalogue lacks, and reports whether any entry was added; the two material
 * functions share one template over a list's records.
 */
#include "engine/catalogue_additions.h"

namespace {

template <typename List>
bool add_missing_material_types(t_sheets_bars_fractional_array& types, const List& list)
{
    bool added = false;
    // The addition is called before "|| added" so that every record is offered; with the operands
    // swapped, the first addition would short-circuit all later ones.
    for (const auto& record : list.items)
        added = types.add_type_named(record.material) || added;
    return added;
}

} // namespace

bool add_missing_edge_bands_from_parts(t_edge_bands_fractional_array& bands,
                                       const t_parts_fractional_or_true_shape_array& parts)
{
    bool added = false;
    for (const t_part_fractional_or_true_shape& part : parts.items) {
        const t_edge_bands_4_edges_type& edges = part.edge_band;
        // Each part offers its four edge names in a fixed order (top, left, bottom, right).
        for (const my_w_string* name : {&edges.top_name, &edges.left_name, &edges.bottom_name, &edges.right_name}) {
            // A known name would only add the new band's quantity, 0.
            if (!name->is_empty() && bands.find_by_name(*name) < 0)
                added = bands.add_band(t_edge_band_fractional(*name)) || added;
        }
    }
    return added;
}

bool add_missing_material_types_from_parts(t_sheets_bars_fractional_array& types,
                                           const t_parts_fractional_or_true_shape_array& parts)
{
    return add_missing_material_types(types, parts);
}

bool add_missing_material_types_from_stock(t_sheets_bars_fractional_array& types,
                                           const t_stock_fractional_or_true_shape_array& stock)
{
    return add_missing_material_types(types, stock);
}
