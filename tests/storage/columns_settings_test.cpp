/*
 * Tests how the column settings write to and read from XML and how import orders are read,
 * deduplicated and saved to the per-user store. The XML tests cover four things: the round trip,
 * which elements each writer switch emits, and that positions and visible flags come from the
 * start layout rather than the file. placed_settings gives every column a position, and
 * scrambled_settings then gives each visited set its own widths and flags, so that for_each_set
 * can compare two settings objects set by set. The store tests point the store at a per-process
 * temporary folder through scoped_env for the length of each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "../platform/scoped_env.h"
#include "platform/registry.h"
#include "storage/columns_settings.h"
#include "storage/grid_column_layouts.h"
#include "xml_support.h"

namespace {

// Gives every entry of a set a width and flag that differ from the start
// layout's and from any other set's.
template <typename Set>
void scramble(Set& set, int seed)
{
    // i counts the columns in Set::columns() order. For seed 2 the first column gets width 200 and
    // visible 0, and the second gets 201 and visible 1, so neighbouring seeds start on opposite
    // flags.
    int i = 0;
    for (const column_member<Set>& column : Set::columns()) {
        (set.*column.entry).width = seed * 100 + i;
        (set.*column.entry).visible = static_cast<std::uint8_t>((seed + i) % 2);
        ++i;
    }
}

// Places every column, so that the file's visible flags are taken too.
template <typename Set>
void place_all(Set& set)
{
    // Positions run 0, 1, 2, … in Set::columns() order. Reading skips the file's visible flag for
    // a column at position -1, as the start-layout test shows.
    int i = 0;
    for (const column_member<Set>& column : Set::columns())
        (set.*column.entry).position = i++;
}

// The visitor form of the settings: every set with its element name and
// the writer switch it belongs to ('a' always, '1', '2', 'f').
template <typename Visit, typename... Settings>
void for_each_set(Visit visit, Settings&... s)
{
    // Each call expands the pack to the same member of every settings object. With two objects,
    // for example, it becomes visit("parts", a.parts, b.parts), which lets a lambda compare sets
    // pairwise. cuts_2d, waste_1d and the other sets not named here are never visited, so callers
    // that need cuts_2d and waste_1d handle them directly.
    visit("parts", s.parts...);
    visit("stock", s.stock...);
    visit("results_1d", s.results_1d...);
    visit("import_bars", s.import_bars...);
    visit("bars", s.bars...);
    visit("utilized_parts_1d", s.utilized_parts_1d...);
    visit("utilized_stock_1d", s.utilized_stock_1d...);
    visit("materials_stats_1d", s.materials_stats_1d...);
    visit("final_stats_1d", s.final_stats_1d...);
    visit("pieces_1d", s.pieces_1d...);
    visit("utilized_parts_2d", s.utilized_parts_2d...);
    visit("utilized_stock_2d", s.utilized_stock_2d...);
    visit("materials_stats_2d", s.materials_stats_2d...);
    visit("summary_2d", s.summary_2d...);
    visit("final_stats_2d", s.final_stats_2d...);
    visit("pieces_2d", s.pieces_2d...);
    visit("import_sheet_bars", s.import_sheet_bars...);
    visit("sheets_bars", s.sheets_bars...);
    visit("utilized_parts_any", s.utilized_parts_any...);
    visit("utilized_stock_any", s.utilized_stock_any...);
    visit("materials_stats_any", s.materials_stats_any...);
    visit("final_stats_any", s.final_stats_any...);
    visit("pieces_any", s.pieces_any...);
    visit("edge_bands", s.edge_bands...);
    visit("extra_components", s.extra_components...);
    visit("extra_components_of_parts", s.extra_components_of_parts...);
    visit("products", s.products...);
    visit("product_parts", s.product_parts...);
}

t_columns_settings placed_settings()
{
    t_columns_settings settings;
    // Placing every visited set and then cuts_2d and waste_1d means a later read takes the file's
    // visible flags for all of them.
    for_each_set([](const char*, auto& set) { place_all(set); }, settings);
    place_all(settings.cuts_2d);
    place_all(settings.waste_1d);
    return settings;
}

t_columns_settings scrambled_settings()
{
    t_columns_settings settings = placed_settings();
    int seed = 1;
    // seed is captured by reference, so the visited sets get seeds 1, 2, 3, … in for_each_set
    // order. cuts_2d and waste_1d then take the next two seeds.
    for_each_set([&](const char*, auto& set) { scramble(set, seed++); }, settings);
    scramble(settings.cuts_2d, seed++);
    scramble(settings.waste_1d, seed++);
    // The null second entry and the -1 in the parts order check that empty slots survive the round
    // trip.
    settings.import_parts_as_string.items = {my_utf8_string("Length"), std::nullopt};
    settings.import_stock_as_string.items = {my_utf8_string("Price")};
    settings.import_parts_order = {0, 3, 1, -1, 2};
    settings.import_stock_order = {0, 1, 2};
    return settings;
}

// Writes a fresh columns node under the given switches and returns its child element names, which
// the switch cases compare against the space-joined macro lists below.
std::string element_names(const t_columns_settings& settings, bool write_1d, bool write_2d, bool write_any)
{
    pugi::xml_document document;
    pugi::xml_node columns = document.append_child("columns");
    settings.write_xml(columns, write_1d, write_2d, write_any);
    return child_names(columns);
}

TEST(columns_settings, every_stored_set_and_list_reads_back)
{
    const t_columns_settings written = scrambled_settings();
    pugi::xml_document document;
    pugi::xml_node columns = document.append_child("columns");
    // All three switches are on, so every set is written. The read then starts from
    // placed_settings, which means every column takes the file's width and visible flag.
    written.write_xml(columns, true, true, true);

    t_columns_settings read = placed_settings();
    read.read_xml(columns);
    for_each_set([](const char* name, const auto& set, const auto& expected) {
        EXPECT_TRUE(set == expected) << name;
    }, read, written);
    // Both items come back, the null one included, so the count is 2 and not 1.
    EXPECT_EQ(read.import_parts_as_string.count(), 2);
    EXPECT_EQ(read.import_parts_as_string.items[0]->str(), "Length");
    EXPECT_FALSE(read.import_parts_as_string.items[1]);
    EXPECT_EQ(read.import_stock_as_string.items.at(0)->str(), "Price");
    EXPECT_EQ(read.import_parts_order, written.import_parts_order);
    EXPECT_EQ(read.import_stock_order, written.import_stock_order);
    // The sets whose elements stay empty keep what they had.
    EXPECT_EQ(read.cuts_2d.index.width, 70);
    // waste_1d is unchanged in the same way as cuts_2d.
    EXPECT_EQ(read.waste_1d.index.width, 70);
}

// elements is the expected space-separated list of child names in the order they are written.
struct switch_case {
    const char* what;
    bool write_1d, write_2d, write_any;
    const char* elements;
};

// gtest prints a parameter through this overload, so a case shows only its what text.
void PrintTo(const switch_case& c, std::ostream* os)
{
    *os << c.what;
}

class columns_settings_switches : public ::testing::TestWithParam<switch_case> {};

TEST_P(columns_settings_switches, write_the_sets_of_their_kind)
{
    const switch_case& c = GetParam();
    // Default settings are enough here, because only the element names are compared.
    EXPECT_EQ(element_names(t_columns_settings(), c.write_1d, c.write_2d, c.write_any), c.elements);
}

// The order inside these strings is the write order, so the cases must join them as first, 1D, 2D,
// any, last. KW_FIRST and KW_LAST are written under every switch combination.
#define KW_FIRST "parts stock import_parts_as_string import_stock_as_string "
#define KW_1D                                                                                             \
    "results_1d import_bars bars utilized_parts_1d utilized_stock_1d waste_1d materials_stats_1d "        \
    "final_stats_1d pieces_1d "
#define KW_2D                                                                                             \
    "utilized_parts_2d utilized_stock_2d waste_2d materials_stats_2d summary_2d final_stats_2d pieces_2d " \
    "cuts_2d cuts_relative_2d wastes_2d import_sheet_bars sheets_bars "
#define KW_ANY "utilized_parts_any utilized_stock_any materials_stats_any final_stats_any pieces_any "
#define KW_LAST                                                                                           \
    "edge_bands extra_components extra_components_of_parts products product_parts import_parts_order_count " \
    "import_stock_order_count"

// Each case joins the switch's group lists between the fixed first and last groups. For example,
// "linear" expects the KW_1D names straight after import_stock_as_string.
const switch_case switch_cases[] = {
    {"none", false, false, false, KW_FIRST KW_LAST},
    {"linear", true, false, false, KW_FIRST KW_1D KW_LAST},
    {"rectangular", false, true, false, KW_FIRST KW_2D KW_LAST},
    {"free shape", false, false, true, KW_FIRST KW_ANY KW_LAST},
    {"exit save and project", true, true, false, KW_FIRST KW_1D KW_2D KW_LAST},
    {"all", true, true, true, KW_FIRST KW_1D KW_2D KW_ANY KW_LAST},
};

INSTANTIATE_TEST_SUITE_P(cases, columns_settings_switches, ::testing::ValuesIn(switch_cases),
                         case_name<switch_case>);

TEST(columns_settings, sets_left_out_of_the_file_keep_their_values)
{
    const t_columns_settings written = scrambled_settings();
    pugi::xml_document document;
    pugi::xml_node columns = document.append_child("columns");
    // The any switch is off, so no any set reaches the file, and reading must leave those sets as
    // they were before.
    written.write_xml(columns, true, true, false);
    // A missing column element leaves that one entry alone.
    columns.child("parts").remove_child("label");

    t_columns_settings read = placed_settings();
    const t_columns_settings before = read;
    read.read_xml(columns);
    // The any sets match the copy taken before reading, not the scrambled values.
    EXPECT_TRUE(read.utilized_parts_any == before.utilized_parts_any);
    EXPECT_TRUE(read.utilized_stock_any == before.utilized_stock_any);
    EXPECT_TRUE(read.materials_stats_any == before.materials_stats_any);
    EXPECT_TRUE(read.final_stats_any == before.final_stats_any);
    EXPECT_TRUE(read.pieces_any == before.pieces_any);
    // Only the removed label entry keeps its old width. The length entry next to it still takes
    // the written width.
    EXPECT_EQ(read.parts.label.width, before.parts.label.width);
    EXPECT_EQ(read.parts.length.width, written.parts.length.width);
    EXPECT_TRUE(read.pieces_2d == written.pieces_2d);

    // An empty columns element changes none of the visited sets.
    t_columns_settings untouched = placed_settings();
    pugi::xml_document empty;
    untouched.read_xml(parse_fragment(empty, "<columns/>"));
    for_each_set([](const char* name, const auto& set, const auto& expected) {
        EXPECT_TRUE(set == expected) << name;
    }, untouched, before);
}

TEST(columns_settings, positions_come_from_the_start_layout_and_not_from_the_file)
{
    t_columns_settings settings;
    init_grid_column_tables(settings);
    set_default_grid_columns_visibility(settings);
    pugi::xml_document document;
    // The file gives length index 9 and shape index 2, but the start layout decides both
    // positions. The cuts_2d and waste_2d widths of 3 are not taken either.
    settings.read_xml(parse_fragment(document,
                                     "<columns><parts>"
                                     "<length><i>9</i><v>0</v><w>90</w></length>"
                                     "<shape><i>2</i><v>1</v><w>40</w></shape>"
                                     "</parts>"
                                     "<cuts_2d><index><v>0</v><w>3</w></index></cuts_2d>"
                                     "<waste_2d><index><v>0</v><w>3</w></index></waste_2d></columns>"));
    // length stays at its start-layout position 1 whatever the file's index says, while its
    // visible flag and width come from the file.
    EXPECT_EQ(settings.parts.length.position, 1);
    EXPECT_EQ(settings.parts.length.visible, 0);
    EXPECT_EQ(settings.parts.length.width, 90);
    // shape is unplaced at -1, so its width of 40 is taken but its visible flag is not.
    EXPECT_EQ(settings.parts.shape.position, -1);
    EXPECT_EQ(settings.parts.shape.visible, 0);  // not placed: the file's 1 is not taken
    EXPECT_EQ(settings.parts.shape.width, 40);
    EXPECT_EQ(settings.cuts_2d.index.visible, 1);
    EXPECT_EQ(settings.cuts_2d.index.width, 70);
    EXPECT_EQ(settings.waste_2d.index.width, 70);
}

// expected is the order read back. The placeholder import_X_order in elements is rewritten for
// each kind.
struct order_case {
    const char* what;
    const char* elements;  // inside "columns", for the parts order
    std::vector<std::int32_t> expected;
};

void PrintTo(const order_case& c, std::ostream* os)
{
    *os << c.what;
}

class import_order_reading : public ::testing::TestWithParam<order_case> {};

// Every occurrence is replaced, and the search resumes after the inserted text, so a replacement
// that contains from cannot loop. For example, import_X_order_count becomes
// import_parts_order_count.
std::string with_prefix(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST_P(import_order_reading, gives_the_stored_entries_without_duplicates)
{
    const order_case& c = GetParam();
    // Each case runs once for parts and once for stock by rewriting the placeholder names, and
    // both kinds must read alike.
    for (const char* kind : {"parts", "stock"}) {
        t_columns_settings settings;
        // The tables are set up first so the order starts from its default, which the no-count
        // case must clear.
        init_grid_column_tables(settings);
        const std::string elements = with_prefix(c.elements, "import_X_order", std::string("import_") + kind + "_order");
        pugi::xml_document document;
        settings.read_xml(parse_fragment(document, "<columns>" + elements + "</columns>"));
        const std::vector<std::int32_t>& order =
            std::string(kind) == "parts" ? settings.import_parts_order : settings.import_stock_order;
        EXPECT_EQ(order, c.expected) << kind;
    }
}

// Each case traces the read rule. For example, a count of 3 with entries 4, -1, 4 keeps the first
// 4 and the -1 and turns the later 4 into -1, which gives {4, -1, -1}. An entry missing below the
// count reads as -1. A count beyond the stored entries stops after the last one present.
const order_case order_cases[] = {
    {"no count drops the default", "<import_X_order0>4</import_X_order0>", {}},
    {"duplicates taken out", "<import_X_order_count>3</import_X_order_count><import_X_order0>4</import_X_order0>"
     "<import_X_order1>4</import_X_order1><import_X_order2>7</import_X_order2>", {4, -1, 7}},
    {"a removed entry between duplicates", "<import_X_order_count>3</import_X_order_count>"
     "<import_X_order0>4</import_X_order0><import_X_order1>-1</import_X_order1><import_X_order2>4</import_X_order2>",
     {4, -1, -1}},
    {"missing entry below the count reads as removed", "<import_X_order_count>3</import_X_order_count>"
     "<import_X_order0>5</import_X_order0><import_X_order2>6</import_X_order2>", {5, -1, 6}},
    {"negative count reads as 0", "<import_X_order_count>-4</import_X_order_count>"
     "<import_X_order0>5</import_X_order0>", {}},
    {"huge count stops after the last entry held", "<import_X_order_count>2147483647</import_X_order_count>"
     "<import_X_order0>0</import_X_order0><import_X_order1>2</import_X_order1>", {0, 2}},
    {"count below the entries held", "<import_X_order_count>1</import_X_order_count>"
     "<import_X_order0>3</import_X_order0><import_X_order1>2</import_X_order1>", {3}},
    {"count 0", "<import_X_order_count>0</import_X_order_count><import_X_order0>3</import_X_order0>", {}},
    {"every copy after the first", "<import_X_order_count>5</import_X_order_count><import_X_order0>0</import_X_order0>"
     "<import_X_order1>2</import_X_order1><import_X_order2>2</import_X_order2><import_X_order3>0</import_X_order3>"
     "<import_X_order4>2</import_X_order4>", {0, 2, -1, -1, -1}},
};

INSTANTIATE_TEST_SUITE_P(cases, import_order_reading, ::testing::ValuesIn(order_cases), case_name<order_case>);

TEST(columns_settings, import_orders_are_written_by_index)
{
    t_columns_settings settings;
    settings.import_parts_order = {0, 7};
    pugi::xml_document document;
    pugi::xml_node columns = document.append_child("columns");
    // With every switch off, both import orders are still written.
    settings.write_xml(columns, false, false, false);
    // The count element comes first, and the entries follow it at once, numbered by their index in
    // the vector.
    EXPECT_EQ(xml_text(columns.child("import_parts_order_count")), "<import_parts_order_count>2</import_parts_order_count>");
    EXPECT_EQ(xml_text(columns.child("import_parts_order_count").next_sibling()), "<import_parts_order0>0</import_parts_order0>");
    EXPECT_EQ(xml_text(columns.child("import_parts_order1")), "<import_parts_order1>7</import_parts_order1>");
    EXPECT_EQ(xml_text(columns.last_child()), "<import_stock_order_count>0</import_stock_order_count>");
}

TEST(columns_settings, duplicate_removal_keeps_the_first_column_of_each_code)
{
    t_columns_settings settings;
    // The first column of each code is kept, later copies become -1, existing -1 entries stay, and
    // the length never changes. For example, {1, 1, -1, 3, 1, 3} becomes {1, -1, -1, 3, -1, -1}.
    settings.import_parts_order = {1, 1, -1, 3, 1, 3};
    settings.import_stock_order = {-1, -1, 2, 2};
    settings.remove_duplicate_import_orders();
    EXPECT_EQ(settings.import_parts_order, (std::vector<std::int32_t>{1, -1, -1, 3, -1, -1}));
    EXPECT_EQ(settings.import_stock_order, (std::vector<std::int32_t>{-1, -1, 2, -1}));
}

class import_orders_in_the_store : public ::testing::Test {
protected:
    // The process id in the folder name keeps concurrent test processes from sharing a store.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("kw_storage_registry_" + std::to_string(::getpid()));
    void SetUp() override
    {
        // SetUp clears anything a crashed earlier run left behind before it makes the folder
        // again.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

// The key that both store tests write under and read from.
const char* const kKey = "Software\\Brindlemoor\\Kerfwise\\5.9";

TEST_F(import_orders_in_the_store, written_as_integers_beside_the_other_values)
{
    scoped_env redirect("KERFWISE_CONFIG_HOME", folder.c_str());
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key(kKey, true));
        registry.write_string("WorkingDir", "/home/me/Kerfwise/");
        registry.write_integer("import_parts_order_count", 9);
        registry.write_integer("import_parts_order8", 8);
    }
    t_columns_settings settings;
    settings.import_parts_order = {0, 4, -1};
    settings.import_stock_order = {2};
    settings.save_import_orders_to_registry(kKey);

    t_registry registry;
    ASSERT_TRUE(registry.open_key_read_only(kKey));
    // The save leaves unrelated values under the key in place.
    EXPECT_EQ(registry.read_string("WorkingDir"), "/home/me/Kerfwise/");
    // The new count of 3 replaces the stale 9.
    EXPECT_EQ(registry.read_integer("import_parts_order_count"), 3);
    EXPECT_EQ(registry.read_integer("import_parts_order0"), 0);
    EXPECT_EQ(registry.read_integer("import_parts_order1"), 4);
    EXPECT_EQ(registry.read_integer("import_parts_order2"), -1);
    EXPECT_EQ(registry.read_integer("import_stock_order_count"), 1);
    EXPECT_EQ(registry.read_integer("import_stock_order0"), 2);
    // The orders are stored as integers, so reading one as a string throws.
    EXPECT_THROW(registry.read_string("import_stock_order0"), t_registry_error);
}

TEST_F(import_orders_in_the_store, an_unopenable_key_is_skipped)
{
    // The store's folder cannot be made below a plain file.
    const std::filesystem::path blocked = folder / "plain";
    std::ofstream(blocked) << "x";
    // The store is pointed below a plain file, where create_directories cannot make a folder.
    scoped_env redirect("KERFWISE_CONFIG_HOME", (blocked / "sub").c_str());
    t_columns_settings settings;
    settings.import_parts_order = {0, 1};
    // A key that cannot be opened and an empty key name are both skipped without an exception, and
    // the plain file stays a regular file.
    EXPECT_NO_THROW(settings.save_import_orders_to_registry(kKey));
    EXPECT_NO_THROW(settings.save_import_orders_to_registry(""));
    EXPECT_TRUE(std::filesystem::is_regular_file(blocked));
}

}  // namespace
