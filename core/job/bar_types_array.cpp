/*
 * Keeps the bar material catalogue and maps it to "material" rows through the shared named-row
 * helpers; lookup finds the first exact name.
 */
#include "core/job/bar_types_array.h"

#include "core/job/catalogue_rows.h"

void t_bar_types_array::clear()
{
    items.clear();
    modified = 0;
}

int t_bar_types_array::find_by_name(const my_w_string& name) const
{
    return find_named(items, name);
}

void t_bar_types_array::write_xml(pugi::xml_node parent) const
{
    write_named_rows(parent, "material", items);
}

int t_bar_types_array::read_xml(pugi::xml_node parent)
{
    // Clearing first also sets modified back to 0.
    clear();
    read_named_rows(parent, "material", items);
    return 1;
}
