/*
 * Implements the material catalogue as a list of types looked up by exact name, with appends that
 * skip names already held, XML rows named "material", and file load and save through the shared
 * catalogue helpers under the element "rectangular". add_type_named and merge_missing_types set
 * modified, clear resets it, and add_missing_types never touches it.
 */
#include "core/job/sheets_bars_fractional_array.h"

#include "core/job/catalogue_file.h"
#include "core/job/catalogue_rows.h"

void t_sheets_bars_fractional_array::clear()
{
    items.clear();
    modified = 0;
}

int t_sheets_bars_fractional_array::find_by_name(const my_w_string& name) const
{
    return find_named(items, name);
}

bool t_sheets_bars_fractional_array::add_type_named(const my_w_string& name)
{
    if (name.is_empty() || find_by_name(name) >= 0)
        return false;
    items.emplace_back(name);
    modified = 1;
    return true;
}

bool t_sheets_bars_fractional_array::merge_missing_types(const t_sheets_bars_fractional_array& other)
{
    if (other.items.empty())
        return false;
    // The count of appended types is ignored here, so modified becomes 1 whenever other has any
    // type, even when every name was already present.
    append_missing_named(items, other.items);
    modified = 1;
    return true;
}

bool t_sheets_bars_fractional_array::add_missing_types(const t_sheets_bars_fractional_array& other)
{
    return append_missing_named(items, other.items);
}

void t_sheets_bars_fractional_array::write_xml(pugi::xml_node parent) const
{
    write_named_rows(parent, "material", items);
}

int t_sheets_bars_fractional_array::read_xml(pugi::xml_node parent)
{
    read_named_rows(parent, "material", items);
    return 1;
}

bool t_sheets_bars_fractional_array::save_file(const my_w_string& path)
{
    return save_catalogue_file(*this, path, "rectangular");
}

bool t_sheets_bars_fractional_array::load_file(const my_w_string& path)
{
    return load_catalogue_file(*this, path, "rectangular");
}
