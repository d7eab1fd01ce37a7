/*
 * Tests column_entry, which holds the position, width and visibility flag of one grid column, and
 * the column sets built from such entries. An entry is written as i, v and w children, but reading
 * takes only the width and, for a placed entry, the flag, so a position set in code survives a
 * read. Every stored set lists its entries through columns(), which drives the typed round trip.
 * The file-order cases fix the element order per set, and the last test checks sets whose element
 * lists are empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <typeinfo>

#include <cxxabi.h>
#include <set>
#include <string>
#include <vector>

#include "storage/column_sets.h"
#include "xml_support.h"

namespace {

// Each case starts from a default entry, with visible 1 and width 70, and changes only the
// position.
struct entry_case {
    const char* what;
    int position;  // before reading
    const char* children;
    int visible;  // after reading, from 1 before
    int width;    // after reading, from 70 before
};

void PrintTo(const entry_case& c, std::ostream* os)
{
    *os << c.what;
}

class column_entry_reading : public ::testing::TestWithParam<entry_case> {};

TEST_P(column_entry_reading, takes_width_and_placed_visibility_only)
{
    const entry_case& c = GetParam();
    column_entry entry;
    entry.position = c.position;
    pugi::xml_document document;
    entry.read_xml(parse_fragment(document, std::string("<length>") + c.children + "</length>"));
    EXPECT_EQ(entry.position, c.position);  // never from the file
    EXPECT_EQ(entry.visible, c.visible);
    EXPECT_EQ(entry.width, c.width);
}

// Only an exact 1 reads as visible: 2 and yes both give 0, while a leading blank is allowed. A
// missing v keeps the flag, but a missing w sets the width to -1 instead of keeping 70. An
// unplaced entry at -1 takes no flag from the file.
const entry_case entry_cases[] = {
    {"position in the file is ignored", 1, "<i>9</i><v>1</v><w>80</w>", 1, 80},
    {"placed entry hidden by v 0", 1, "<i>1</i><v>0</v><w>80</w>", 0, 80},
    {"v 2 reads as hidden", 3, "<v>2</v><w>80</w>", 0, 80},
    {"v 1 with blanks", 3, "<v> 1</v><w>80</w>", 1, 80},
    {"v without digits reads as hidden", 3, "<v>yes</v><w>80</w>", 0, 80},
    {"missing v keeps the flag", 3, "<w>80</w>", 1, 80},
    {"unplaced entry ignores v 0", -1, "<v>0</v><w>55</w>", 1, 55},
    {"missing w gives width -1", 2, "<v>1</v>", 1, -1},
    {"malformed w reads its digits", 2, "<w>12px</w>", 1, 12},
    {"empty element", 2, "", 1, -1},
};

INSTANTIATE_TEST_SUITE_P(cases, column_entry_reading, ::testing::ValuesIn(entry_cases), case_name<entry_case>);

// The writer stores the position in i even though reading ignores it, and a zero width and flag
// still come out as 0.
TEST(column_entry, written_as_position_flag_and_width)
{
    column_entry entry;
    entry.position = 4;
    entry.width = 0;
    entry.visible = 0;
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("label");
    entry.write_xml(element);
    EXPECT_EQ(xml_text(element), "<label><i>4</i><v>0</v><w>0</w></label>");
}

// A column is shown only with a position of 0 or more, a width above 0 and a non-zero flag. A
// width of 1 is enough, and position 0 counts as placed.
TEST(column_entry, shown_only_when_visible_placed_and_wide)
{
    struct {
        int position, width, visible;
        bool shown;
    } const cases[] = {{0, 70, 1, true}, {-1, 70, 1, false}, {3, 0, 1, false},
                       {3, -1, 1, false}, {3, 1, 1, true},   {3, 70, 0, false}};
    for (const auto& c : cases) {
        column_entry entry;
        entry.position = c.position;
        entry.width = c.width;
        entry.visible = static_cast<std::uint8_t>(c.visible);
        EXPECT_EQ(is_column_shown(entry), c.shown) << c.position << " " << c.width << " " << c.visible;
    }
    // Braced entries give position, width and visible, in that order.
    EXPECT_TRUE(is_column_shown(column_entry{0, 70, 2}));  // any non-zero flag
}

TEST(column_entry, sorting_by_position)
{
    std::vector<column_entry> entries(5);
    const int positions[] = {3, 1, 2, -1, 1};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].position = positions[i];
        entries[i].width = static_cast<int>(i);
    }
    // Each width is set to the entry's starting index to mark where it came from. The entry that
    // started at position 3 has width 0 and must end last.
    sort_columns_by_position(entries.data(), static_cast<int>(entries.size()));
    std::vector<int> sorted;
    for (const column_entry& entry : entries)
        sorted.push_back(entry.position);
    EXPECT_EQ(sorted, (std::vector<int>{-1, 1, 1, 2, 3}));
    EXPECT_EQ(entries.back().width, 0);  // whole entries move

    // compare_column_positions looks only at positions and returns -1, 0 or 1, so entries that
    // differ only in width and flag compare equal.
    EXPECT_EQ(compare_column_positions(column_entry{1, 0, 0}, column_entry{2, 0, 0}), -1);
    EXPECT_EQ(compare_column_positions(column_entry{2, 0, 0}, column_entry{1, 0, 0}), 1);
    EXPECT_EQ(compare_column_positions(column_entry{2, 5, 0}, column_entry{2, 9, 1}), 0);
    sort_columns_by_position(nullptr, 0);  // nothing to sort
}

// A default pieces set counts 0, so no column starts out placed. Once every listed column gets its
// own position, the count is 20.
TEST(column_counters, count_every_placed_column_of_the_set)
{
    t_pieces_1d_columns pieces;
    EXPECT_EQ(count_pieces_1d_columns(pieces), 0);
    int position = 0;
    for (const auto& column : t_pieces_1d_columns::columns())
        (pieces.*column.entry).position = position++;
    EXPECT_EQ(count_pieces_1d_columns(pieces), 20);  // mass and area too
    // Hiding mass and zeroing the width of area change nothing, because counting looks at
    // placement only, unlike is_column_shown.
    pieces.mass.visible = 0;
    pieces.area.width = 0;
    EXPECT_EQ(count_pieces_1d_columns(pieces), 20);  // hidden columns still count
    // reset_positions unplaces every column, so the count drops back to 0 while the flags and
    // widths stay.
    pieces.reset_positions();
    EXPECT_EQ(count_pieces_1d_columns(pieces), 0);
    EXPECT_EQ(pieces.mass.visible, 0);  // reset keeps flags and widths
    EXPECT_EQ(pieces.area.width, 0);

    t_parts_columns parts;
    parts.index.position = 0;
    // Counting goes by entry, not by distinct position, so index and use_it both at 0, plus
    // length, give 3.
    parts.use_it.position = 0;  // shares its position: still two entries
    parts.length.position = 1;
    EXPECT_EQ(count_parts_grid_columns(parts), 3);
}

// Every set that the settings file keeps, read back through its own writer.
template <typename Set>
class stored_column_sets : public ::testing::Test {};

using stored_set_types =
    ::testing::Types<t_parts_columns, t_stock_columns, t_results_1d_columns, t_pieces_2d_columns,
                     t_pieces_1d_columns, t_pieces_any_columns, t_materials_stats_2d_columns,
                     t_materials_stats_1d_columns, t_materials_stats_any_columns, t_final_stats_2d_columns,
                     t_final_stats_1d_columns, t_final_stats_any_columns, t_summary_2d_columns, t_bars_columns,
                     t_edge_bands_columns, t_extra_components_columns, t_extra_components_of_parts_columns,
                     t_sheets_bars_columns, t_products_columns>;

// Test names from the set types, without their "t_" and "_columns".
class set_type_names {
public:
    // Demangles the type name through abi::__cxa_demangle, whose malloc-allocated buffer the
    // unique_ptr frees with std::free, and falls back to the raw typeid name when demangling
    // fails. It then cuts t_ from the front and _columns from the back, so t_parts_columns becomes
    // parts. The length check keeps a name that is nothing but the suffix intact.
    template <typename T>
    static std::string GetName(int)
    {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        std::string text = status == 0 && name ? name.get() : typeid(T).name();
        if (text.rfind("t_", 0) == 0)
            text.erase(0, 2);
        const std::string suffix = "_columns";
        if (text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
            text.erase(text.size() - suffix.size());
        return text;
    }
};

TYPED_TEST_SUITE(stored_column_sets, stored_set_types, set_type_names);

TYPED_TEST(stored_column_sets, every_column_is_written_once_and_read_back)
{
    using Set = TypeParam;
    // Distinct names, each naming a different entry.
    std::set<std::string> names;
    std::set<const column_entry*> entries;
    Set probe;
    for (const column_member<Set>& column : Set::columns()) {
        names.insert(column.name);
        entries.insert(&(probe.*column.entry));
    }
    ASSERT_EQ(names.size(), Set::columns().size());
    ASSERT_EQ(entries.size(), Set::columns().size());
    // Each set holds nothing but column_entry members, so a member missing from columns() makes
    // sizeof larger than the listed count times the entry size.
    EXPECT_EQ(sizeof(Set), Set::columns().size() * sizeof(column_entry));  // no entry left out of the list

    // Distinct positions, widths from 100 upward and alternating flags make every entry different.
    // A writer or reader that swaps two names therefore fails the comparison below.
    Set written;
    int i = 0;
    for (const column_member<Set>& column : Set::columns()) {
        column_entry& entry = written.*column.entry;
        entry.position = i;
        entry.width = 100 + i;
        entry.visible = static_cast<std::uint8_t>(i % 2);
        ++i;
    }
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("set");
    written.write_xml(element);

    // A multiset is used so that a name written twice shows up as a mismatch instead of collapsing
    // into one.
    std::multiset<std::string> written_names;
    for (pugi::xml_node child : element.children())
        written_names.insert(child.name());
    EXPECT_EQ(written_names, std::multiset<std::string>(names.begin(), names.end()));

    // Positions are set as in written before reading, because read_xml never takes them from the
    // file and applies v only to placed entries. Without this step, read would differ from written
    // even with a correct reader.
    Set read;
    i = 0;
    for (const column_member<Set>& column : Set::columns())
        (read.*column.entry).position = i++;
    read.read_xml(element);
    EXPECT_TRUE(read == written);
}

struct file_order_case {
    const char* what;
    std::string (*written)();
    const char* expected;
};

void PrintTo(const file_order_case& c, std::ostream* os)
{
    *os << c.what;
}

// Returns the names of the children that a default set writes, in order. The expected strings give
// them separated by spaces.
template <typename Set>
std::string written_order()
{
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("set");
    Set().write_xml(element);
    return child_names(element);
}

class column_set_file_order : public ::testing::TestWithParam<file_order_case> {};

// The element order of each set's writer is fixed here, so reordering what a writer emits changes
// the stored files and fails this test.
TEST_P(column_set_file_order, matches_the_files_of_older_versions)
{
    EXPECT_EQ(GetParam().written(), GetParam().expected);
}

const file_order_case file_order_cases[] = {
    {"parts", written_order<t_parts_columns>,
     "index use_it shape length width quantity material label edge_band_top edge_band_left edge_band_bottom "
     "edge_band_right grinding_top grinding_left grinding_bottom grinding_right a1 a2 customer rotation_step "
     "allow_mirror grain color allow_rotation"},
    {"stock", written_order<t_stock_columns>,
     "index use_it shape length width quantity material label trim_top trim_left trim_bottom trim_right "
     "priority price grain a1 a2"},
    {"bars", written_order<t_bars_columns>, "name label ox oy oz mass area picture"},
    {"extra components", written_order<t_extra_components_columns>, "name part_no unit price label quantity"},
    {"extra components of parts", written_order<t_extra_components_of_parts_columns>, "name index quantity"},
    {"results 1d", written_order<t_results_1d_columns>,
     "index image length width quantity material label waste waste_percent pieces price mass area"},
    {"materials stats 2d", written_order<t_materials_stats_2d_columns>,
     "index material size_of_parts size_of_parts_percent reused_waste reused_waste_percent garbage_waste "
     "garbage_waste_percent size_of_stock length_of_cuts price_of_parts price_of_stock count_parts"},
    {"materials stats 1d", written_order<t_materials_stats_1d_columns>,
     "index material size_of_parts size_of_parts_percent reused_waste reused_waste_percent garbage_waste "
     "garbage_waste_percent size_of_stock height price_of_parts price_of_stock count_parts"},
    {"final stats 2d", written_order<t_final_stats_2d_columns>,
     "index size_of_parts size_of_parts_percent reused_waste reused_waste_percent garbage_waste "
     "garbage_waste_percent size_of_stock length_of_cuts price_of_parts price_of_stock count_parts running_time"},
    {"final stats 1d", written_order<t_final_stats_1d_columns>,
     "index size_of_parts size_of_parts_percent reused_waste reused_waste_percent garbage_waste "
     "garbage_waste_percent size_of_stock price_of_parts price_of_stock count_parts running_time"},
    {"pieces 2d", written_order<t_pieces_2d_columns>,
     "index length height label edge_band_left edge_band_top edge_band_bottom edge_band_right grinding_left "
     "grinding_right customer color grinding_top grinding_bottom rotated left top right bottom price mass"},
    {"pieces 1d", written_order<t_pieces_1d_columns>,
     "index length height label grinding_left grinding_right customer color ox_rotated oy_rotated oz_rotated "
     "start_bottom start_top end_bottom end_top angle1 angle2 price mass area"},
    {"pieces any", written_order<t_pieces_any_columns>,
     "index length height label customer color left top right bottom rotation_angle mirror offset_x offset_y "
     "price"},
    {"summary 2d", written_order<t_summary_2d_columns>,
     "index shape length width quantity material label pieces wastes cuts cuts_relative"},
};

INSTANTIATE_TEST_SUITE_P(sets, column_set_file_order, ::testing::ValuesIn(file_order_cases),
                         case_name<file_order_case>);

// The content gives index i 5, v 0 and w 9, yet the cuts and 1D waste sets keep visible 1 and
// width 70 after reading. Four sets also leave the output element without children, because their
// stored element lists are empty.
TEST(column_sets, empty_element_sets_write_nothing_and_ignore_content)
{
    pugi::xml_document document;
    pugi::xml_node content = parse_fragment(document, "<x><index><i>5</i><v>0</v><w>9</w></index></x>");

    t_cuts_2d_columns cuts;
    cuts.index.position = 0;
    cuts.read_xml(content);
    EXPECT_EQ(cuts.index.visible, 1);
    EXPECT_EQ(cuts.index.width, 70);

    t_waste_1d_columns waste;
    waste.index.position = 0;
    waste.read_xml(content);
    EXPECT_EQ(waste.index.width, 70);

    pugi::xml_document out;
    pugi::xml_node element = out.append_child("cuts_2d");
    cuts.write_xml(element);
    t_wastes_2d_columns().write_xml(element);
    t_waste_2d_columns().write_xml(element);
    waste.write_xml(element);
    EXPECT_FALSE(element.first_child());
}

}  // namespace
