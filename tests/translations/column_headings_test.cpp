/*
 * Checks the column-heading builders: each takes a set of columns and a position and returns the
 * heading of the column placed there, built from the loaded UI texts, or an empty text when no
 * column stands there. The structs below only carry, per column name, a position that starts at
 * -1. The fixture loads English before each test. The tests cover the parts grid in its start
 * layout, one or more positions of each other builder, the unplaced position -1, a heading after a
 * language switch, and wide variants that must give the same characters as the narrow ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "translations/column_headings.h"
#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

// Stand-ins for the column sets: the builders read only the positions of
// members named as the columns.
struct column {
    // -1 marks a column that is not in the grid. Asking for -1 gives the heading of the first
    // unplaced column in the builder's own order, which need not be the first member declared
    // here.
    std::int32_t position = -1;
};

struct parts_columns {
    column index, use_it, shape, length, width, quantity, material, label, edge_band_top, edge_band_left,
        edge_band_bottom, edge_band_right, grinding_top, grinding_left, grinding_bottom, grinding_right, a1, a2,
        customer, rotation_step, allow_mirror, grain, allow_rotation, color;
};

// The start layout of the parts grid.
parts_columns parts_start_layout()
{
    // index and use_it both stand at 0, and the expected heading at 0 is "#", so the builder
    // reaches index before use_it. shape, rotation_step, allow_mirror, a1, a2 and color stay at
    // -1, and nothing stands at 17.
    parts_columns c;
    c.index.position = 0;
    c.use_it.position = 0;
    c.length.position = 1;
    c.width.position = 2;
    c.quantity.position = 3;
    c.material.position = 4;
    c.allow_rotation.position = 5;
    c.grain.position = 6;
    c.label.position = 7;
    c.edge_band_top.position = 8;
    c.edge_band_left.position = 9;
    c.edge_band_bottom.position = 10;
    c.edge_band_right.position = 11;
    c.grinding_top.position = 12;
    c.grinding_left.position = 13;
    c.grinding_bottom.position = 14;
    c.grinding_right.position = 15;
    c.customer.position = 16;
    return c;
}

struct stock_columns {
    column index, use_it, shape, length, width, quantity, material, label, trim_top, trim_left, trim_bottom, trim_right,
        priority, price, grain, a1, a2;
};

struct pieces_2d_columns {
    column index, length, height, label, edge_band_top, edge_band_left, edge_band_right, edge_band_bottom, grinding_top,
        grinding_left, grinding_right, grinding_bottom, customer, color, rotated, left, top, right, bottom, price, mass;
};

struct pieces_1d_columns {
    column index, length, height, label, grinding_left, grinding_right, customer, color, ox_rotated, oy_rotated,
        oz_rotated, start_bottom, start_top, end_bottom, end_top, angle1, angle2, price, mass, area;
};

struct results_1d_columns {
    column index, image, length, width, quantity, material, label, pieces, waste, waste_percent, price, mass, area;
};

struct materials_stats_2d_columns {
    column index, material, size_of_parts, size_of_parts_percent, reused_waste, garbage_waste, reused_waste_percent,
        garbage_waste_percent, size_of_stock, length_of_cuts, price_of_parts, price_of_stock, count_parts;
};

struct materials_stats_1d_columns {
    column index, material, height, size_of_parts, size_of_parts_percent, reused_waste, garbage_waste,
        reused_waste_percent, garbage_waste_percent, size_of_stock, price_of_parts, price_of_stock, count_parts;
};

struct waste_2d_columns {
    column index, length, width, quantity, material, label, price, grain, trim_top, trim_left, trim_bottom, trim_right,
        mass;
};

struct waste_1d_columns {
    column index, length, width, quantity, material, label, price, a1, a2, mass, area;
};

struct bars_columns {
    column name, ox, oy, oz, label, mass, area, picture;
};

struct size_utilization_columns {
    column length, width, quantity, utilization, waste, waste_percent;
};

struct wastes_2d_columns {
    column index, length, width, left, top, right, bottom, label, mass;
};

struct cuts_2d_columns {
    column index, left, top, right, bottom, thickness, level;
};

// The language-name tables are filled before load_ui_language is called with a name, as in every
// fixture of these tests.
class column_headings : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        load_ui_language("English");
    }
    ui_text_table_guard guard;
};

// short_sides picks between the side alone ("Top" at 8) and the side joined to its kind at a colon
// ("Top:Edge bands"). Columns without a side give the same heading either way. 17 holds no column,
// so its heading is empty.
TEST_F(column_headings, parts_grid_in_its_start_layout)
{
    const parts_columns c = parts_start_layout();
    const struct {
        std::int32_t position;
        bool short_sides;
        const char* expected;
    } cases[] = {
        {0, true, "#"},
        {1, true, "Length"},
        {5, true, "Rotation"},
        {6, true, "Texture"},
        {7, false, "Label"},
        {8, true, "Top"},
        {8, false, "Top:Edge bands"},
        {11, false, "Right:Edge bands"},
        {13, true, "Left"},
        {13, false, "Left:Grinding"},
        {16, true, "Customer"},
        {17, true, ""},
        // The columns out of the grid stand at -1; color comes first of them
        // in the builder's order.
        {-1, false, "Color"},
    };
    // The failure message names the position and whether the short or the long form was asked for,
    // since several cases share a position.
    for (const auto& k : cases)
        EXPECT_EQ(parts_grid_column_heading(c, k.position, k.short_sides).str(), k.expected)
            << k.position << (k.short_sides ? " short" : " long");
}

// Only the members set here are placed; every other member stays at -1. Some cases reach a column
// the same builder names differently in another place: pieces_2d at 6 (right) gives the bare side,
// while grinding_right at 16 gives "Right:Grinding" in the long form.
TEST_F(column_headings, each_builder_names_its_columns)
{
    stock_columns stock;
    stock.trim_bottom.position = 10;
    stock.priority.position = 12;
    stock.use_it.position = 0;
    pieces_2d_columns pieces_2d;
    pieces_2d.grinding_right.position = 16;
    pieces_2d.right.position = 6;
    pieces_1d_columns pieces_1d;
    pieces_1d.oy_rotated.position = 3;
    pieces_1d.start_bottom.position = 2;
    pieces_1d.end_top.position = 4;
    pieces_1d.angle2.position = 5;
    results_1d_columns results_1d;
    results_1d.index.position = 0;
    results_1d.waste_percent.position = 6;
    materials_stats_2d_columns stats_2d;
    stats_2d.price_of_parts.position = 3;
    stats_2d.size_of_parts_percent.position = 4;
    materials_stats_1d_columns stats_1d;
    stats_1d.size_of_parts.position = 1;
    stats_1d.height.position = 2;
    stats_1d.price_of_stock.position = 3;
    waste_2d_columns waste_2d;
    waste_2d.trim_left.position = 2;
    waste_1d_columns waste_1d;
    waste_1d.a1.position = 2;
    bars_columns bars;
    bars.oz.position = 1;
    bars.picture.position = 2;
    size_utilization_columns size_utilization;
    size_utilization.utilization.position = 1;
    size_utilization.waste_percent.position = 2;
    wastes_2d_columns wastes;
    wastes.label.position = 1;
    wastes.bottom.position = 2;
    cuts_2d_columns cuts;
    cuts.level.position = 6;
    cuts.top.position = 1;

    // The headings are built while the array is filled, so each is an owned std::string rather
    // than a pointer into a temporary.
    const struct {
        std::string heading;
        const char* expected;
    } cases[] = {
        {stock_grid_column_heading(stock, 0, true).str(), "Enabled"},
        {stock_grid_column_heading(stock, 10, true).str(), "Bottom"},
        {stock_grid_column_heading(stock, 10, false).str(), "Bottom:Trim"},
        {stock_grid_column_heading(stock, 12, false).str(), "Priority"},
        {pieces_2d_column_heading(pieces_2d, 16, true).str(), "Right"},
        {pieces_2d_column_heading(pieces_2d, 16, false).str(), "Right:Grinding"},
        {pieces_2d_column_heading(pieces_2d, 6, false).str(), "Right"},
        {pieces_1d_column_heading(pieces_1d, 3).str(), "Rotated Y"},
        {pieces_1d_column_heading(pieces_1d, 2).str(), "Left - Bottom"},
        {pieces_1d_column_heading(pieces_1d, 4).str(), "Right - Top"},
        {pieces_1d_column_heading(pieces_1d, 5).str(), "Angle 2"},
        // index is not among the columns the 1D results builder names.
        {results_1d_column_heading(results_1d, 0).str(), ""},
        {results_1d_column_heading(results_1d, 6).str(), "Waste %"},
        {materials_stats_2d_column_heading(stats_2d, 3).str(), "Price (Utilized parts)"},
        {materials_stats_2d_column_heading(stats_2d, 4).str(), "Area of utilized parts %"},
        {materials_stats_1d_column_heading(stats_1d, 1).str(), "Total utilized length"},
        {materials_stats_1d_column_heading(stats_1d, 2).str(), "Width"},
        {materials_stats_1d_column_heading(stats_1d, 3).str(), "Price (Utilized Stock)"},
        {waste_2d_column_heading(waste_2d, 2).str(), "Left:Trim"},
        {waste_1d_column_heading(waste_1d, 2).str(), "Angle 1"},
        {bars_column_heading(bars, 1).str(), "Rotation Oz"},
        {bars_column_heading(bars, 2).str(), "Image"},
        {size_utilization_column_heading(size_utilization, 1).str(), "Utilization of parts"},
        {size_utilization_column_heading(size_utilization, 2).str(), "Waste %"},
        {wastes_2d_column_heading(wastes, 1).str(), "Label"},
        {wastes_2d_column_heading(wastes, 2).str(), "Bottom"},
        {cuts_2d_column_heading(cuts, 6).str(), "Level"},
        {cuts_2d_column_heading(cuts, 1).str(), "Top"},
        {cuts_2d_column_heading(cuts, 9).str(), ""},
    };
    for (const auto& k : cases)
        EXPECT_EQ(k.heading, k.expected);
}

// Every member of both default-built sets stands at -1. The 2D materials set gives "Material"
// although index is declared before it, so the builder's order decides which unplaced column is
// named.
TEST_F(column_headings, position_minus_one_names_the_first_unplaced_column)
{
    EXPECT_EQ(materials_stats_2d_column_heading(materials_stats_2d_columns{}, -1).str(), "Material");
    EXPECT_EQ(bars_column_heading(bars_columns{}, -1).str(), "Name");
}

TEST_F(column_headings, follow_a_language_switch)
{
    // The loader in slot 15 is replaced so that it writes only four entries, and the test expects
    // "Deutsch" to run it. Entries the lambda leaves alone keep the English loaded in SetUp. The
    // bytes given for "Länge" must match the wide text at 859.
    ui_language_loaders[15] = [] {
        std::strcpy(ui_texts.rotated, "Gedreht");
        std::strcpy(ui_texts.top, "Oben");
        std::strcpy(ui_texts.edge_bands, "Kanten");
        std::strcpy(ui_texts.length, "L\xC3\xA4nge");
    };
    load_ui_language("Deutsch");
    pieces_1d_columns pieces_1d;
    pieces_1d.ox_rotated.position = 7;
    const parts_columns parts = parts_start_layout();
    // The rotation heading is the loaded "rotated" text with the axis letter appended after a
    // blank. With "Gedreht" loaded, slot 7 (ox_rotated) gives "Gedreht X".
    EXPECT_EQ(pieces_1d_column_heading(pieces_1d, 7).str(), "Gedreht X");
    EXPECT_EQ(parts_grid_column_heading(parts, 8, false).str(), "Oben:Kanten");
    EXPECT_EQ(parts_grid_column_heading(parts, 8, true).str(), "Oben");
    // The wide builder turns the same UTF-8 bytes into one UTF-16 character per letter.
    EXPECT_EQ(parts_grid_column_heading_wide(parts, 1, true).str(), u"L\u00E4nge");
}

TEST_F(column_headings, wide_variants_give_the_same_characters)
{
    const parts_columns parts = parts_start_layout();
    // The loop runs from -1 to 17, which covers the unplaced column, every position placed by the
    // start layout and the empty one after it, each in both forms.
    for (std::int32_t position = -1; position < 18; ++position)
        for (const bool short_sides : {false, true})
            EXPECT_EQ(parts_grid_column_heading_wide(parts, position, short_sides).to_utf8(),
                      parts_grid_column_heading(parts, position, short_sides));
    // Every column of these sets stands at -1, and both give "#", so index comes first in the
    // order of the stock and 1D waste builders.
    const stock_columns stock{};
    EXPECT_EQ(stock_grid_column_heading_wide(stock, -1, false).str(), u"#");
    EXPECT_EQ(waste_1d_column_heading_wide(waste_1d_columns{}, -1).str(), u"#");
}

} // namespace
