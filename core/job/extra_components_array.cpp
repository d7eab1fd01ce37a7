/*
 * Keeps the extra-components catalogue as a vector of entries with a modified flag. Lookups,
 * merges, consumption and the XML rows go through shared helpers over named rows, and the file is
 * saved or loaded under the root name "extra_components". clear and read_xml reset the flag, while
 * assign, merge and consume set it. The additions of missing names leave it as it was.
 */
#include "core/job/extra_components_array.h"

#include "core/job/catalogue_file.h"
#include "core/job/catalogue_rows.h"
#include "core/job/extra_components_of_parts_array.h"

void t_extra_components_array::clear()
{
    items.clear();
    modified = 0;
}

t_extra_components_array& t_extra_components_array::assign(const t_extra_components_array& other)
{
    if (&other == this)
        return *this;
    items = other.items;
    modified = 1;
    return *this;
}

int t_extra_components_array::find_by_name(const my_w_string& name) const
{
    return find_named(items, name);
}

bool t_extra_components_array::merge_adding_quantities(const t_extra_components_array& other)
{
    if (other.items.empty())
        return false;
    merge_named_quantities(items, other.items);
    modified = 1;
    return true;
}

void t_extra_components_array::add_missing_components(const t_extra_components_array& other)
{
    append_missing_named(items, other.items);
}

bool t_extra_components_array::add_names_used_by_parts(const t_extra_components_of_parts_array& list)
{
    for (const t_extra_component_of_parts& demanded : list.items) {
        // Empty names are passed over, and an entry appended here is found by the later checks, so
        // a name demanded twice is added once.
        if (demanded.name.is_empty() || find_by_name(demanded.name) >= 0)
            continue;
        t_extra_component added;
        added.name = demanded.name;
        items.push_back(added);
    }
    return true;
}

void t_extra_components_array::consume_quantity(const my_w_string& name, const fractional_double& amount)
{
    consume_named_quantity(items, name, amount);
    modified = 1;
}

void t_extra_components_array::write_xml(pugi::xml_node parent) const
{
    write_named_rows(parent, "row", items);
}

int t_extra_components_array::read_xml(pugi::xml_node parent)
{
    // clear runs first, so the rows read replace the catalogue, and modified is reset to 0 before
    // the reading.
    clear();
    read_named_rows(parent, "row", items);
    return 1;
}

bool t_extra_components_array::save_file(const my_w_string& path)
{
    return save_catalogue_file(*this, path, "extra_components");
}

int t_extra_components_array::load_file(const my_w_string& path)
{
    return load_catalogue_file(*this, path, "extra_components");
}
