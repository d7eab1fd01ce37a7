/*
 * Saves and loads the parts-list file, a "data" root holding the "parts" section and, when
 * present, "extra_components_in_demand". Both loaders share load_parts_sections, which differs
 * only in the parts array type. The lists are cleared only after the document parses and the root
 * is found, and numbers are written and read inside a t_neutral_locale_scope.
 */
#include "storage/parts_list_file.h"

#include "core/job/catalogue_file.h"

namespace {

template <typename Parts>
bool load_parts_sections(const my_w_string& path, Parts& parts, t_extra_components_of_parts_array& extra_components,
                         bool* shape_damaged)
{
    // Reset first, so a failure before any reading still reports no damage.
    if (shape_damaged)
        *shape_damaged = false;
    pugi::xml_document document;
    if (!load_document(document, path))
        return false;
    pugi::xml_node root = document.child("data");
    if (!root)
        return false;
    t_neutral_locale_scope neutral;
    // Clearing happens only after both checks above, so an unreadable file leaves the lists as
    // they were.
    parts.clear();
    bool whole = true;
    if (pugi::xml_node rows = root.child("parts"))
        whole = parts.read_xml(rows) != 0;
    extra_components.clear();
    // The extra components are read even when the parts were damaged.
    if (pugi::xml_node rows = root.child("extra_components_in_demand"))
        extra_components.read_xml(rows);
    if (!whole && shape_damaged)
        *shape_damaged = true;
    return whole;
}

}  // namespace

bool save_parts_file(const my_w_string& path, const t_parts_fractional_or_true_shape_array& parts,
                     const t_extra_components_of_parts_array& extra_components)
{
    pugi::xml_document document;
    {
        // The locale scope ends before save_document, so only the building of the tree runs under
        // it.
        t_neutral_locale_scope neutral;
        pugi::xml_node root = document.append_child("data");
        parts.write_xml(root.append_child("parts"));
        // The extras section is left out when the list is empty.
        if (extra_components.count() > 0)
            extra_components.write_xml(root.append_child("extra_components_in_demand"));
    }
    return save_document(document, path);
}

bool load_parts_file(const my_w_string& path, t_parts_fractional_or_true_shape_array& parts,
                     t_extra_components_of_parts_array& extra_components, bool* shape_damaged)
{
    return load_parts_sections(path, parts, extra_components, shape_damaged);
}

bool load_parts_file_as_strings(const my_w_string& path, t_parts_as_string_array& parts,
                                t_extra_components_of_parts_array& extra_components, bool* shape_damaged)
{
    return load_parts_sections(path, parts, extra_components, shape_damaged);
}
