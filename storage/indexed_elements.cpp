/*
 * Reads and names lists stored as a count element beside elements named prefix plus a decimal
 * index. indexed_element_name builds the element names; indexed_element_count reads the stored
 * count, then scans the parent's element children and parses each name with index_in_name. It
 * returns one past the highest index found below the count, so the count is trusted only as far as
 * the elements really present.
 */
#include "storage/indexed_elements.h"

#include <algorithm>
#include <cstring>

#include "core/base/xml_value.h"

namespace {

// The index of an element named prefix + a decimal number written without
// leading zeros, as the writers name them; -1 for any other name.
long long index_in_name(const char* name, const char* prefix)
{
    const std::size_t prefix_length = std::strlen(prefix);
    if (std::strncmp(name, prefix, prefix_length) != 0)
        return -1;
    const char* digits = name + prefix_length;
    const std::size_t length = std::strlen(digits);
    // Rejects an empty suffix, more than ten digits (so the sum below stays far inside long long)
    // and a leading zero unless the suffix is just "0": "c07" gives -1, "c0" gives 0.
    if (length == 0 || length > 10 || (digits[0] == '0' && length > 1))
        return -1;
    long long index = 0;
    for (const char* c = digits; *c; ++c) {
        if (*c < '0' || *c > '9')
            return -1;
        index = index * 10 + (*c - '0');
    }
    return index;
}

}  // namespace

std::string indexed_element_name(const char* prefix, int index)
{
    return prefix + std::to_string(index);
}

int indexed_element_count(pugi::xml_node parent, const char* count_name, const char* prefix)
{
    long long stored = 0;
    xml_read_int(parent, count_name, stored);
    // A zero or negative count gives 0 without scanning the children.
    if (stored <= 0)
        return 0;
    long long last = -1;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) {
            const long long index = index_in_name(child.name(), prefix);
            // A non-matching name gives -1, which never raises last; indexes at or past the stored
            // count are ignored.
            if (index < stored)
                last = std::max(last, index);
        }
    // Example: count 5 with children c0, c1 and c3 gives last 3 and a result of 4; count 5 with no
    // matching child gives 0.
    return static_cast<int>(last + 1);
}
