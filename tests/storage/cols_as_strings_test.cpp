/*
 * Checks how t_cols_as_strings stores optional UTF-8 texts as XML. write_xml emits a count element
 * and one cN child per entry, writing an absent entry as an empty element, and read_xml rebuilds
 * the list from those children. The table-driven cases pin down how the count and the children
 * actually held limit the list that reading yields.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "storage/cols_as_strings.h"
#include "xml_support.h"

namespace {

// Entries as texts, an absent one as "-".
std::vector<std::string> entries(const t_cols_as_strings& list)
{
    std::vector<std::string> out;
    for (const std::optional<my_utf8_string>& item : list.items)
        out.push_back(item ? item->str() : "-");
    return out;
}

TEST(cols_as_strings, an_absent_entry_is_written_empty_and_read_back_absent)
{
    t_cols_as_strings list;
    // The middle entry is absent and the last mixes non-ASCII bytes with &, < and >, so one run
    // checks both the empty element and the escaping.
    list.items = {my_utf8_string("Length"), std::nullopt, my_utf8_string("L\xc3\xa4nge & <x>")};
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("import_parts_as_string");
    list.write_xml(element);
    EXPECT_EQ(xml_text(element), "<import_parts_as_string><count>3</count><c0>Length</c0><c1></c1>"
                                 "<c2>L\xc3\xa4nge &amp; &lt;x&gt;</c2></import_parts_as_string>");

    t_cols_as_strings back;
    // Four stale entries go in before reading; getting exactly three back shows that read_xml
    // replaces the list rather than overwriting it in place.
    back.items = {my_utf8_string("old"), my_utf8_string("old"), my_utf8_string("old"), my_utf8_string("old")};
    back.read_xml(element);
    EXPECT_EQ(entries(back), (std::vector<std::string>{"Length", "-", "L\xc3\xa4nge & <x>"}));
}

struct read_case {
    const char* what;
    const char* element;
    std::vector<std::string> expected;
};

void PrintTo(const read_case& c, std::ostream* os)
{
    *os << c.what;
}

class cols_as_strings_reading : public ::testing::TestWithParam<read_case> {};

TEST_P(cols_as_strings_reading, keeps_to_the_count_and_the_elements_held)
{
    const read_case& c = GetParam();
    t_cols_as_strings list;
    // No expected list keeps this entry, so every read starts the list afresh, even when the
    // element has no count.
    list.items = {my_utf8_string("left over")};
    pugi::xml_document document;
    list.read_xml(parse_fragment(document, c.element));
    EXPECT_EQ(entries(list), c.expected);
}

// The list ends at the last cN held below the count. Count 5 with only c0 and c2 gives three
// entries, and a count of 2000000000 with c0 and c1 gives two.
const read_case read_cases[] = {
    {"no count gives no entries", "<l><c0>a</c0></l>", {}},
    {"count 0", "<l><count>0</count><c0>a</c0></l>", {}},
    {"negative count reads as 0", "<l><count>-3</count><c0>a</c0></l>", {}},
    {"count below the elements held", "<l><count>1</count><c0>a</c0><c1>b</c1></l>", {"a"}},
    {"missing middle entry is absent", "<l><count>3</count><c0>a</c0><c2>c</c2></l>", {"a", "-", "c"}},
    {"huge count stops after the last element held",
     "<l><count>2000000000</count><c0>a</c0><c1>b</c1></l>", {"a", "b"}},
    {"count past the elements held", "<l><count>5</count><c0>a</c0><c2>c</c2></l>", {"a", "-", "c"}},
    {"elements beyond the count do not stretch it", "<l><count>2</count><c0>a</c0><c7>h</c7></l>", {"a"}},
    {"names with leading zeros are no entries", "<l><count>4</count><c0>a</c0><c03>d</c03></l>", {"a"}},
    {"malformed count reads its digits", "<l><count>2x</count><c0>a</c0><c1>b</c1><c2>c</c2></l>", {"a", "b"}},
};

INSTANTIATE_TEST_SUITE_P(cases, cols_as_strings_reading, ::testing::ValuesIn(read_cases), case_name<read_case>);

}  // namespace
