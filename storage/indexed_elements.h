#pragma once

#include <string>

#include <pugixml.hpp>

// Lists stored as a count element beside elements named prefix + index in
// decimal ("c0", "c1", ... or "import_parts_order0", ...).

// Name of entry index of such a list.
std::string indexed_element_name(const char* prefix, int index);

// The number of entries to read: the count element's integer, 0 when it is
// missing or negative, and never more than one past the last entry below it
// that the parent really holds, so a count spoilt in the file cannot make a
// huge array of entries that are not there.
int indexed_element_count(pugi::xml_node parent, const char* count_name, const char* prefix);
