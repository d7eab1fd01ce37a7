/*
 * One type serves as both the edge-band catalogue and the per-run consumption table, keyed by the
 * first record with an exact name. assign, merge_adding_quantities and consume_quantity set
 * modified, while clear and read_xml reset it. For consumption, add_edge_band_consumption adds
 * each banded side's length, and set_costs_from_catalogue later turns those lengths into costs at
 * the catalogue's prices.
 */
#include "core/job/edge_bands_fractional_array.h"

#include "core/job/catalogue_file.h"
#include "core/job/catalogue_rows.h"
#include "core/job/edge_bands_4_edges_type.h"

void t_edge_bands_fractional_array::clear()
{
    items.clear();
    modified = 0;
}

t_edge_bands_fractional_array& t_edge_bands_fractional_array::assign(const t_edge_bands_fractional_array& other)
{
    // Self-assignment returns without marking the catalogue modified.
    if (&other == this)
        return *this;
    items = other.items;
    modified = 1;
    return *this;
}

int t_edge_bands_fractional_array::find_by_name(const my_w_string& name) const
{
    return find_named(items, name);
}

bool t_edge_bands_fractional_array::add_band(const t_edge_band_fractional& band)
{
    if (band.name.is_empty())
        return false;
    const int index = find_by_name(band);
    // A held name only gains the new band's quantity; its other fields are dropped and false is
    // returned.
    if (index >= 0) {
        items[index].quantity += band.quantity;
        return false;
    }
    items.push_back(band);
    return true;
}

bool t_edge_bands_fractional_array::merge_adding_quantities(const t_edge_bands_fractional_array& other)
{
    // An empty other leaves modified as it was.
    if (other.items.empty())
        return true;
    merge_named_quantities(items, other.items);
    modified = 1;
    return true;
}

bool t_edge_bands_fractional_array::add_missing_bands(const t_edge_bands_fractional_array& other)
{
    // Unlike the other merges, this one leaves modified untouched.
    return append_missing_named(items, other.items);
}

void t_edge_bands_fractional_array::consume_quantity(const my_w_string& name, const fractional_double& amount)
{
    consume_named_quantity(items, name, amount);
    modified = 1;
}

int t_edge_bands_fractional_array::drawing_color_of(const char16_t* name) const
{
    const int index = find_by_name(my_w_string(name));
    // An unknown band or one with a texture file gets 255 instead of its colour.
    if (index < 0 || !items[index].filename.is_empty())
        return 255;
    return items[index].color;
}

bool t_edge_bands_fractional_array::add_edge_band_consumption(const t_edge_bands_4_edges_type& edges,
                                                              const fractional_double& length,
                                                              const fractional_double& width, int repeat,
                                                              const fractional_double& tolerance)
{
    // Top and bottom run along the length, and left and right along the width.
    const struct {
        const my_w_string& name;
        const fractional_double& side;
    } sides[] = {
        {edges.top_name, length},
        {edges.bottom_name, length},
        {edges.left_name, width},
        {edges.right_name, width},
    };
    for (const auto& side : sides) {
        if (side.name.is_empty())
            continue;
        // Each side adds (side + tolerance) * repeat: length 600, tolerance 20 and repeat 3 give
        // 1860 for the top and 1860 for the bottom.
        fractional_double amount = side.side + tolerance;
        amount *= repeat;
        const int index = find_by_name(side.name);
        if (index < 0) {
            // A name not yet held is appended with this amount and a price of 0.
            add_quantity_by_name(side.name, amount);
            continue;
        }
        // The step is given no price per length: a held record's cost grows
        // by the amount at the cost it already holds, which stays 0 for a
        // record this step appended.
        t_edge_band_fractional& record = items[index];
        record.quantity += amount;
        record.price += amount.to_double() * record.price;
    }
    return true;
}

bool t_edge_bands_fractional_array::add_quantity_by_name(const my_w_string& name, const fractional_double& amount)
{
    // An empty name and a held name both return false; true means a record was appended.
    if (name.is_empty())
        return false;
    const int index = find_by_name(name);
    if (index >= 0) {
        items[index].quantity += amount;
        return false;
    }
    t_edge_band_fractional record(name);
    record.quantity = amount;
    items.push_back(record);
    return true;
}

void t_edge_bands_fractional_array::set_costs_from_catalogue(const t_edge_bands_fractional_array& catalogue)
{
    for (t_edge_band_fractional& record : items) {
        const int index = catalogue.find_by_name(record.name);
        // The price is overwritten with the cost: 1860 at 0.01 per unit of length gives 18.6, and
        // a name the catalogue lacks costs 0.
        record.price = index < 0 ? 0.0 : record.quantity.to_double() * catalogue.items[index].price;
    }
}

void t_edge_bands_fractional_array::write_xml(pugi::xml_node parent) const
{
    write_named_rows(parent, "edge_band", items);
}

int t_edge_bands_fractional_array::read_xml(pugi::xml_node parent)
{
    // clear sets modified to 0; read_named_rows then keeps only the rows that have a name.
    clear();
    read_named_rows(parent, "edge_band", items);
    return 1;
}

bool t_edge_bands_fractional_array::save_file(const my_w_string& path)
{
    // The save sets modified to 0 on success and to 1 on failure.
    return save_catalogue_file(*this, path, "edge_bands");
}

int t_edge_bands_fractional_array::load_file(const my_w_string& path)
{
    // The bool result becomes 1 or 0; a failed load leaves the records as they were.
    return load_catalogue_file(*this, path, "edge_bands");
}
