/*
 * Holds the list of demanded extra components with a saved flag. The flag drops to 0 whenever the
 * content may differ from what was saved: copies, assigns, merges, multiplications and reads of
 * rows all clear it.
 */
#include "core/job/extra_components_of_parts_array.h"

#include "core/job/catalogue_rows.h"

t_extra_components_of_parts_array::t_extra_components_of_parts_array(const t_extra_components_of_parts_array& other)
    : items(other.items), saved(0)
{
}

int t_extra_components_of_parts_array::find_by_name(const my_w_string& name) const
{
    return find_named(items, name);
}

void t_extra_components_of_parts_array::clear()
{
    // Clearing keeps saved at 1 only when the list was already empty, since nothing then changes;
    // clearing a saved list that holds entries resets it to 0.
    saved = (saved && items.empty()) ? 1 : 0;
    items.clear();
}

t_extra_components_of_parts_array& t_extra_components_of_parts_array::assign(
    const t_extra_components_of_parts_array& other)
{
    if (&other == this)
        return *this;
    items = other.items;
    saved = 0;
    return *this;
}

void t_extra_components_of_parts_array::merge_adding_quantities(const t_extra_components_of_parts_array& other)
{
    if (other.items.empty())
        return;
    merge_named_quantities(items, other.items);
    saved = 0;
}

void t_extra_components_of_parts_array::multiply_quantities(int factor)
{
    // A factor of 1 or an empty list changes nothing and leaves saved alone; a factor of 3 turns a
    // quantity of 2 into 6.
    if (factor == 1 || items.empty())
        return;
    for (t_extra_component_of_parts& item : items)
        item.quantity *= factor;
    saved = 0;
}

void t_extra_components_of_parts_array::write_xml(pugi::xml_node parent) const
{
    write_named_rows(parent, "row", items);
}

int t_extra_components_of_parts_array::read_xml(pugi::xml_node parent)
{
    clear();
    read_named_rows(parent, "row", items);
    // saved is cleared only when rows were actually read; an empty read keeps what clear left.
    if (!items.empty())
        saved = 0;
    return 1;
}
