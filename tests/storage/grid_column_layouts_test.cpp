/*
 * Tests the column layout tables of the grids. init_grid_column_tables places each table's columns
 * one per position. set_default_grid_columns_visibility sets the start visible flags.
 * enforce_fixed_columns_visibility corrects flags read from a settings file. The helpers walk
 * Set::columns(), a list of named member pointers, to print the shown columns in position order or
 * to list the placed positions. The product and statistics sets are copies of the parts and stock
 * sets and are compared whole with ==. start_layout applies init before the visibility defaults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "storage/grid_column_layouts.h"
#include "xml_support.h"

namespace {

// The columns a table shows, left to right; columns sharing a position are
// joined by "/".
template <typename Set>
std::string shown_columns(const Set& set)
{
    // The map keeps positions in ascending order, so the text reads left to right.
    std::map<int, std::string> by_position;
    for (const column_member<Set>& column : Set::columns()) {
        if (!is_column_shown(set.*column.entry))
            continue;
        std::string& names = by_position[(set.*column.entry).position];
        names += (names.empty() ? "" : "/") + std::string(column.name);
    }
    std::string out;
    for (const auto& [position, names] : by_position)
        out += (out.empty() ? "" : " ") + names;
    return out;
}

// Positions of the placed columns, ascending.
template <typename Set>
std::vector<int> placed_positions(const Set& set)
{
    std::vector<int> positions;
    for (const column_member<Set>& column : Set::columns())
        if ((set.*column.entry).position != -1)
            positions.push_back((set.*column.entry).position);
    std::sort(positions.begin(), positions.end());
    return positions;
}

// For example, zero_to(2, 1) gives {0, 0, 1, 2}. The extra zeros stand for columns that share
// place 0.
std::vector<int> zero_to(int last, int extra_zeros = 0)
{
    std::vector<int> out(static_cast<std::size_t>(extra_zeros), 0);
    for (int i = 0; i <= last; ++i)
        out.push_back(i);
    return out;
}

t_columns_settings start_layout()
{
    t_columns_settings columns;
    init_grid_column_tables(columns);
    set_default_grid_columns_visibility(columns);
    return columns;
}

TEST(grid_column_layouts, every_table_gets_one_column_per_place)
{
    t_columns_settings columns;
    init_grid_column_tables(columns);
    // Only the row number and the enabled box share a place.
    EXPECT_EQ(placed_positions(columns.parts), zero_to(16, 1));
    EXPECT_EQ(placed_positions(columns.stock), zero_to(12, 1));
    EXPECT_EQ(placed_positions(columns.results_1d), zero_to(8));
    EXPECT_EQ(placed_positions(columns.pieces_2d), zero_to(17));
    EXPECT_EQ(placed_positions(columns.pieces_1d), zero_to(5));
    EXPECT_EQ(placed_positions(columns.cuts_2d), zero_to(5));
    EXPECT_EQ(placed_positions(columns.cuts_relative_2d), zero_to(6));
    EXPECT_EQ(placed_positions(columns.wastes_2d), zero_to(6));
    EXPECT_EQ(columns.parts.use_it.position, 0);
    EXPECT_EQ(columns.parts.index.position, 0);

    // The counts include both columns at place 0: parts has places 0 to 16, plus one shared
    // column, for 18.
    EXPECT_EQ(count_parts_grid_columns(columns.parts), 18);
    EXPECT_EQ(count_stock_grid_columns(columns.stock), 14);
    EXPECT_EQ(count_results_1d_columns(columns.results_1d), 9);
    EXPECT_EQ(count_pieces_2d_columns(columns.pieces_2d), 18);
    EXPECT_EQ(count_pieces_1d_columns(columns.pieces_1d), 6);
    EXPECT_EQ(count_cuts_2d_columns(columns.cuts_relative_2d), 7);
    EXPECT_EQ(count_wastes_2d_columns(columns.wastes_2d), 7);

    // The sets without a start layout stay unplaced.
    EXPECT_EQ(columns.waste_2d.count_placed(), 0);
    EXPECT_EQ(columns.import_parts_mapping.count_placed(), 0);
    EXPECT_EQ(columns.utilized_parts_any.count_placed(), 0);
    EXPECT_EQ(columns.materials_stats_2d.count_placed(), 0);

    EXPECT_TRUE(columns.product_parts == columns.parts);
    EXPECT_TRUE(columns.utilized_parts_1d == columns.parts);
    EXPECT_TRUE(columns.utilized_parts_2d == columns.parts);
    EXPECT_TRUE(columns.utilized_stock_1d == columns.stock);
    EXPECT_TRUE(columns.utilized_stock_2d == columns.stock);

    // The parts import order leaves out 5, while the stock order runs 0 to 12 unbroken.
    EXPECT_EQ(columns.import_parts_order,
              (std::vector<std::int32_t>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(columns.import_stock_order, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(columns.statistics_index_column, 1);
}

struct layout_case {
    const char* what;
    std::string (*shown)(const t_columns_settings&);
    const char* expected;
};

void PrintTo(const layout_case& c, std::ostream* os)
{
    *os << c.what;
}

class start_layout_tables : public ::testing::TestWithParam<layout_case> {};

TEST_P(start_layout_tables, show_their_start_columns_in_order)
{
    // Each case prints one member set of a fresh start layout.
    EXPECT_EQ(GetParam().shown(start_layout()), GetParam().expected);
}

// A lambda without captures converts to the function pointer that layout_case holds.
#define KW_SHOWN(member) [](const t_columns_settings& c) { return shown_columns(c.member); }

const layout_case layout_cases[] = {
    {"parts", KW_SHOWN(parts), "index/use_it length width quantity material grain label customer"},
    {"product parts", KW_SHOWN(product_parts), "index/use_it length width quantity material grain label customer"},
    {"utilized parts 2d", KW_SHOWN(utilized_parts_2d),
     "index/use_it length width quantity material grain label customer"},
    {"utilized parts 1d", KW_SHOWN(utilized_parts_1d), "index/use_it length quantity material label customer"},
    {"stock", KW_SHOWN(stock), "index/use_it length width quantity material grain label price"},
    {"utilized stock 2d", KW_SHOWN(utilized_stock_2d), "index/use_it length width quantity material grain label price"},
    {"utilized stock 1d", KW_SHOWN(utilized_stock_1d), "index/use_it length quantity material label price"},
    {"results 1d", KW_SHOWN(results_1d), "length material quantity waste pieces"},
    {"pieces 2d", KW_SHOWN(pieces_2d),
     "index length height top left bottom right rotated label edge_band_top edge_band_left edge_band_bottom "
     "edge_band_right grinding_top grinding_left grinding_bottom grinding_right customer"},
    {"pieces 1d", KW_SHOWN(pieces_1d), "index length start_bottom end_bottom label customer"},
    {"cuts", KW_SHOWN(cuts_2d), "index top left bottom right thickness"},
    {"relative cuts", KW_SHOWN(cuts_relative_2d), "index top left bottom right thickness level"},
    {"wastes", KW_SHOWN(wastes_2d), "index length width top left bottom right"},
};

INSTANTIATE_TEST_SUITE_P(tables, start_layout_tables, ::testing::ValuesIn(layout_cases), case_name<layout_case>);

// Flags of the sets that have no place yet: their start visible flags.
TEST(grid_column_layouts, start_flags_of_unplaced_sets)
{
    const t_columns_settings columns = start_layout();
    EXPECT_EQ(columns.waste_2d.quantity.visible, 1);
    EXPECT_EQ(columns.waste_2d.grain.visible, 0);
    EXPECT_EQ(columns.waste_2d.trim_right.visible, 0);
    EXPECT_EQ(columns.waste_1d.width.visible, 0);
    EXPECT_EQ(columns.waste_1d.material.visible, 1);
    EXPECT_EQ(columns.waste_1d.area.visible, 0);
    EXPECT_EQ(columns.pieces_1d.angle1.visible, 0);
    EXPECT_EQ(columns.pieces_1d.angle2.visible, 0);
    EXPECT_EQ(columns.pieces_1d.area.visible, 1);
    EXPECT_EQ(columns.pieces_2d.mass.visible, 1);
    EXPECT_EQ(columns.parts.edge_band_top.visible, 0);
    EXPECT_EQ(columns.parts.allow_rotation.visible, 0);
    EXPECT_EQ(columns.stock.priority.visible, 0);
}

// What a settings file may have left that the grids do not allow.
t_columns_settings after_a_wayward_file()
{
    // Turns on columns the grids do not allow, turns off required ones and changes two widths. The
    // comments mark the choices enforcement must keep.
    t_columns_settings columns = start_layout();
    columns.parts.shape.visible = 1;
    columns.parts.allow_mirror.visible = 1;
    columns.parts.color.visible = 1;
    columns.parts.a1.visible = 1;
    columns.parts.length.visible = 0;
    columns.parts.width.visible = 0;
    columns.parts.material.visible = 0;
    columns.parts.label.visible = 0;
    columns.parts.customer.visible = 0;  // the user's choice, kept
    columns.parts.length.width = 123;
    columns.stock.a2.visible = 1;
    columns.stock.price.visible = 0;
    columns.stock.trim_top.visible = 1;  // the user's choice, kept
    columns.results_1d.index.visible = 1;
    columns.results_1d.mass.visible = 1;
    columns.results_1d.pieces.visible = 0;
    columns.results_1d.label.visible = 1;  // the user's choice, kept
    columns.utilized_parts_1d.width.visible = 1;
    columns.product_parts.length.width = 5;
    columns.waste_2d.label.visible = 1;
    columns.waste_1d.width.visible = 1;
    columns.pieces_1d.angle1.visible = 1;
    columns.pieces_2d.top.visible = 0;
    return columns;
}

TEST(grid_column_layouts, forced_columns_after_reading)
{
    t_columns_settings columns = after_a_wayward_file();
    enforce_fixed_columns_visibility(columns);
    // length, width, material and label are shown again. shape, allow_mirror, color and a1 are
    // hidden again. The hidden customer stays hidden.
    EXPECT_EQ(shown_columns(columns.parts), "index/use_it length width quantity material grain label");
    EXPECT_EQ(shown_columns(columns.stock),
              "index/use_it length width quantity material grain label price trim_top");
    // index and mass are hidden again, pieces is shown again, and the chosen label stays.
    EXPECT_EQ(shown_columns(columns.results_1d), "length material quantity label waste pieces");
    EXPECT_EQ(columns.parts.a1.visible, 0);

    // The statistics and product grids follow the parts and stock grids again.
    EXPECT_TRUE(columns.product_parts == columns.parts);
    // product_parts is copied from parts again, so its width of 5 gives way to parts' 123.
    EXPECT_EQ(columns.product_parts.length.width, 123);
    // After the copy, the 1d utilized sets drop width again.
    EXPECT_EQ(shown_columns(columns.utilized_parts_1d), "index/use_it length quantity material label");
    EXPECT_EQ(shown_columns(columns.utilized_stock_1d), "index/use_it length quantity material label price");

    const t_columns_settings start = start_layout();
    // The sets the grids fix are put back to their start state, including pieces_2d.top.
    EXPECT_TRUE(columns.waste_2d == start.waste_2d);
    EXPECT_TRUE(columns.waste_1d == start.waste_1d);
    EXPECT_TRUE(columns.pieces_1d == start.pieces_1d);
    EXPECT_TRUE(columns.pieces_2d == start.pieces_2d);
}

TEST(grid_column_layouts, the_rotation_column_shows_exactly_when_the_grain_column_does_not)
{
    // In all four cases allow_rotation in parts and in utilized_parts_2d ends up the opposite of
    // grain, while utilized_parts_1d never shows it.
    for (std::uint8_t grain : {0, 1}) {
        for (std::uint8_t rotation : {0, 1}) {
            t_columns_settings columns = start_layout();
            columns.parts.grain.visible = grain;
            columns.parts.allow_rotation.visible = rotation;
            enforce_fixed_columns_visibility(columns);
            EXPECT_EQ(columns.parts.grain.visible, grain);
            EXPECT_EQ(columns.parts.allow_rotation.visible, grain ? 0 : 1);
            EXPECT_EQ(columns.utilized_parts_1d.allow_rotation.visible, 0);
            EXPECT_EQ(columns.utilized_parts_2d.allow_rotation.visible, grain ? 0 : 1);
        }
    }
}

TEST(grid_column_layouts, default_visibility_resets_what_the_user_changed)
{
    t_columns_settings columns = after_a_wayward_file();
    // Every visible flag returns to the start layout, while widths keep what the file gave.
    set_default_grid_columns_visibility(columns);
    const t_columns_settings start = start_layout();
    EXPECT_EQ(shown_columns(columns.parts), shown_columns(start.parts));
    EXPECT_EQ(shown_columns(columns.stock), shown_columns(start.stock));
    EXPECT_EQ(shown_columns(columns.results_1d), shown_columns(start.results_1d));
    EXPECT_TRUE(columns.waste_1d == start.waste_1d);
    EXPECT_EQ(columns.parts.length.width, 123);  // widths are not its business
    // The product parts width becomes 123 rather than 5, so resetting visibility also copies parts
    // over product_parts again.
    EXPECT_EQ(columns.product_parts.length.width, 123);
}

}  // namespace
