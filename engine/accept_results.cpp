// Accepting a run's results into the job, and the one level of undo.
//
// The five lists an accept changes are kept whole beforehand: each backup
// takes over the records themselves and the job goes on with copies, so
// that an undo gives back every record exactly as it was (the record copy
// rules normalise a few fields of free shapes).

#include <algorithm>
#include <utility>

#include "engine/cutting_engine.h"
#include "engine/pass_support.h"

namespace {

// The job goes on with a copy of its records; the backup keeps the records
// themselves.
template <typename List>
void keep_for_undo(List& live, List& backup)
{
    backup.items = std::move(live.items);
    live.items = backup.items;
}

// The live list takes the backup's records back; the backup is left empty.
template <typename List>
void take_back(List& live, List& backup)
{
    live.items = std::move(backup.items);
    backup.items.clear();
}

// Takes amount pieces from the parts a placed piece belongs to, in list
// order, each part giving what it has until the amount is covered.
template <typename Piece>
void take_from_parts(t_parts_fractional_or_true_shape_array& parts, const Piece& piece, const my_w_string& material,
                     int amount)
{
    for (t_part_fractional_or_true_shape& part : parts.items) {
        if (amount <= 0)
            return;
        if (!piece.belongs_to_part(part) || !part.material.equals(material))
            continue;
        const int taken = std::max(0, std::min(part.quantity, amount));
        part.quantity -= taken;
        amount -= taken;
    }
}

// The stock item a result names loses the sheets or bars cut from it; an id
// outside the list (stale after an earlier accept, or from a damaged file)
// names nothing and takes nothing.
t_stock_fractional_or_true_shape* take_from_stock(t_stock_fractional_or_true_shape_array& stock, int id, int amount)
{
    t_stock_fractional_or_true_shape* item = record_of_id(stock, id);
    if (item)
        item->quantity -= amount;
    return item;
}

// A reusable waste rectangle as a new sheet. A price per unit of area stays
// as it is; a price per sheet goes with the share of the sheet's area.
t_stock_fractional_or_true_shape leftover_sheet(const t_waste_fractional_2d& waste,
                                                const t_solution_fractional_2d& sheet,
                                                const t_stock_fractional_or_true_shape& from, bool price_per_area)
{
    t_stock_fractional_or_true_shape item;
    item.kind = 2;
    item.length = waste.length;
    item.width = waste.width;
    item.quantity = sheet.quantity;
    item.grain = from.grain;
    item.price = price_per_area ? from.price
                                : price_per_unit(from.price, from.length.to_double() * from.width.to_double()) *
                                      waste.length.to_double() * waste.width.to_double();
    item.label.assign(waste.label);
    item.material.assign(sheet.sheet.material);
    item.trim.assign(waste.trim);
    return item;
}

// The remnant of a bar as a new bar. It lies at the bar's far end: its
// first end is the last cut, square because the engine never shares angled
// cuts, its second the bar's own second end.
t_stock_fractional_or_true_shape leftover_bar(const t_solution_fractional_1d& bar,
                                              const t_stock_fractional_or_true_shape& from, bool price_per_length)
{
    t_stock_fractional_or_true_shape item;
    item.kind = 1;
    item.length = bar.waste;
    item.width = bar.width;
    item.angle_1 = 90.0;
    item.angle_2 = bar.a2;
    item.quantity = bar.quantity;
    item.grain = from.grain;
    if (price_per_length)
        item.price = from.price;
    else if (from.length.to_double() > 1e-6)
        item.price = bar.waste.to_double() * from.price / from.length.to_double();
    else
        item.price = bar.width.to_double() * price_per_unit(from.price, from.width.to_double());
    item.material.assign(bar.material);
    return item;
}

// Equal items become one: every item with a quantity (a negative one too,
// where grouped results took more from a row than it held) takes over the
// quantity of each later item equal to it. No item is left below 0, and
// the emptied ones go, the others keeping their order.
void merge_equal_items(t_stock_fractional_or_true_shape_array& stock)
{
    std::vector<t_stock_fractional_or_true_shape>& items = stock.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].quantity == 0)
            continue;
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (items[j].quantity != 0 && items[i].equals(items[j])) {
                items[i].quantity += items[j].quantity;
                items[j].quantity = 0;
            }
        }
    }
    std::erase_if(items, [](const t_stock_fractional_or_true_shape& item) { return item.quantity <= 0; });
}

} // namespace

void t_cutting_engine::accept_results()
{
    if (results_accepted)
        return;
    keep_for_undo(parts, backup_parts);
    keep_for_undo(stock, backup_stock);

    const t_parameters_2d_fractional& p2 = parameters.rectangular;
    const t_parameters_1d_fractional& p1 = parameters.linear;
    const bool per_unit = parameters.price_per_what == 1;
    t_stock_fractional_or_true_shape_array leftovers;
    int possible_leftovers = 0;
    for (const t_list_single_link::t_node* node = sheets_2d->head; node; node = node->next)
        possible_leftovers += t_list_of_sheets_2d::item(node)->num_wastes();
    leftovers.items.reserve(static_cast<std::size_t>(possible_leftovers + bars_1d->count));

    for (const t_list_single_link::t_node* node = sheets_2d->head; node; node = node->next) {
        t_solution_fractional_2d& sheet = *t_list_of_sheets_2d::item(node);
        sheet.accepted = 1;
        const t_stock_fractional_or_true_shape* item = take_from_stock(stock, sheet.sheet.id, sheet.quantity);
        for (const t_piece_fractional_2d& piece : sheet.pieces)
            take_from_parts(parts, piece, sheet.sheet.material, sheet.quantity);
        if (!item)
            continue;
        for (const t_waste_fractional_2d& waste : sheet.wastes) {
            if (waste.is_trim || !(waste.length > 0.0 && waste.width > 0.0) ||
                waste.length < p2.minimal_useful_size || waste.width < p2.minimal_useful_size)
                continue;
            leftovers.items.push_back(leftover_sheet(waste, sheet, *item, per_unit));
        }
    }

    for (const t_list_single_link::t_node* node = sheets_free_shape->head; node; node = node->next) {
        const t_solution_any& sheet = *t_list_of_sheets_any::item(node);
        take_from_stock(stock, sheet.id, sheet.quantity);
        for (const TPieceAny& piece : sheet.pieces)
            take_from_parts(parts, piece, sheet.material, sheet.quantity);
    }

    for (const t_list_single_link::t_node* node = bars_1d->head; node; node = node->next) {
        t_solution_fractional_1d& bar = *t_list_of_bars::item(node);
        bar.accepted = 1;
        for (const t_piece_fractional_1d& piece : bar.pieces)
            take_from_parts(parts, piece, bar.material, bar.quantity);
        const t_stock_fractional_or_true_shape* item = take_from_stock(stock, bar.id, bar.quantity);
        if (item && bar.waste > 0.0 && !(bar.waste < p1.minimal_useful_size))
            leftovers.items.push_back(leftover_bar(bar, *item, per_unit));
    }

    std::erase_if(parts.items, [](const t_part_fractional_or_true_shape& part) { return part.quantity == 0; });
    stock.append_items(leftovers);
    merge_equal_items(stock);

    keep_for_undo(extra_components_of_parts, backup_extra_components_of_parts);
    keep_for_undo(extra_components, backup_extra_components);
    for (const t_extra_component_of_parts& entry : extra_components_of_parts.items)
        extra_components.consume_quantity(entry.name, entry.quantity);
    extra_components_of_parts.clear();

    keep_for_undo(edge_bands, backup_edge_bands);
    for (const t_edge_band_fractional& used : used_edge_bands.items)
        edge_bands.consume_quantity(used.name, used.quantity);

    // The lists now differ from their files.
    parts.saved = 0;
    stock.saved = 0;
    results_accepted = 1;
}

void t_cutting_engine::undo_accept_results()
{
    if (!results_accepted)
        return;
    take_back(parts, backup_parts);
    take_back(stock, backup_stock);
    parts.saved = 0;
    stock.saved = 0;

    for (const t_list_single_link::t_node* node = sheets_2d->head; node; node = node->next)
        t_list_of_sheets_2d::item(node)->accepted = 0;
    for (const t_list_single_link::t_node* node = bars_1d->head; node; node = node->next)
        t_list_of_bars::item(node)->accepted = 0;

    take_back(extra_components_of_parts, backup_extra_components_of_parts);
    take_back(extra_components, backup_extra_components);
    take_back(edge_bands, backup_edge_bands);
    // The catalogues may have been saved in their consumed state meanwhile.
    extra_components_of_parts.saved = 0;
    extra_components.modified = 1;
    edge_bands.modified = 1;
    results_accepted = 0;
}
