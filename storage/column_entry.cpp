/*
 * Reads and writes one column entry and answers the width, visibility and order questions the
 * column layouts ask of it.
 */
#include "storage/column_entry.h"

#include <cstdlib>

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

void column_entry::write_xml(pugi::xml_node element) const
{
    xml_append_int(element, "i", position);
    xml_append_flag(element, "v", visible != 0);
    xml_append_int(element, "w", width);
}

void column_entry::read_xml(pugi::xml_node element)
{
    // An unplaced entry keeps its visible flag. For a placed entry, any "v" other than 1, such as
    // 2, gives 0.
    if (position != -1)
        xml_read_child(element, "v", [&](const char* text) { visible = xml_text_to_integer(text) == 1 ? 1 : 0; });
    xml_read_int_or<std::int32_t>(element, "w", width, -1);
}

int column_width_or_default(const column_entry& entry)
{
    // A width of 0 or -1 gives 70; a width of 120 stays 120.
    return entry.width > 0 ? entry.width : 70;
}

bool is_column_shown(const column_entry& entry)
{
    // A placed, visible entry whose width is -1, as read from a file without "w", is not shown.
    return entry.visible && entry.position != -1 && entry.width > 0;
}

int compare_column_positions(const column_entry& a, const column_entry& b)
{
    if (a.position < b.position)
        return -1;
    if (a.position > b.position)
        return 1;
    return 0;
}

void sort_columns_by_position(column_entry* entries, int count)
{
    // A null array, or one with fewer than two entries, needs no sorting.
    if (!entries || count < 2)
        return;
    std::qsort(entries, static_cast<std::size_t>(count), sizeof(column_entry), [](const void* a, const void* b) {
        return compare_column_positions(*static_cast<const column_entry*>(a), *static_cast<const column_entry*>(b));
    });
}
