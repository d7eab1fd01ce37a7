/*
 * Checks the heading builders of every grid against the English texts and the start layout of the
 * column tables. Before each test the fixture loads English, builds the column tables and applies
 * the default visibility, and afterwards it puts back the global ui_texts. Each builder maps a
 * position in a set to a caption. Its bool chooses between the bare caption and the caption
 * followed by a colon and its group, and the wide variants return UTF-16 text.
 */
#include <gtest/gtest.h>

#include <string>

#include "storage/grid_column_layouts.h"
#include "translations/column_headings.h"
#include "translations/ui_language.h"

namespace {

// The heading builders over the real column settings in their start layout.
class start_layout_headings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before load_ui_language changes the global texts, so TearDown can restore them for
        // the tests that follow.
        saved_texts_ = ui_texts;
        fill_language_name_tables();
        load_ui_language("English");
        init_grid_column_tables(columns);
        set_default_grid_columns_visibility(columns);
    }
    void TearDown() override { ui_texts = saved_texts_; }

    t_columns_settings columns;

private:
    t_ui_texts saved_texts_;
};

TEST_F(start_layout_headings, name_the_columns_of_every_table)
{
    const t_columns_settings& c = columns;
    // Position 17 of the parts set holds no column and gives an empty heading. Position -1 picks
    // the leading caption of the sets that have one, such as Material, # or Name. Positions read
    // from c.parts and c.stock are also asked of product_parts and utilized_stock_2d, so these
    // cases need those sets placed alike in the start layout. Position 6 gives Level in
    // cuts_relative_2d but nothing in cuts_2d.
    const struct {
        std::string heading;
        const char* expected;
    } cases[] = {
        {parts_grid_column_heading(c.parts, 0, true).str(), "#"},
        {parts_grid_column_heading(c.parts, 1, true).str(), "Length"},
        {parts_grid_column_heading(c.parts, 5, true).str(), "Rotation"},
        {parts_grid_column_heading(c.parts, 6, true).str(), "Texture"},
        {parts_grid_column_heading(c.parts, 17, true).str(), ""},
        {parts_grid_column_heading(c.parts, c.parts.edge_band_top.position, true).str(), "Top"},
        {parts_grid_column_heading(c.parts, c.parts.edge_band_top.position, false).str(), "Top:Edge bands"},
        {parts_grid_column_heading(c.product_parts, c.parts.grinding_right.position, false).str(), "Right:Grinding"},
        {stock_grid_column_heading(c.stock, 0, true).str(), "#"},
        {stock_grid_column_heading(c.stock, c.stock.trim_left.position, false).str(), "Left:Trim"},
        {stock_grid_column_heading(c.utilized_stock_2d, c.stock.price.position, true).str(), "Price"},
        {results_1d_column_heading(c.results_1d, 0).str(), ""},
        {results_1d_column_heading(c.results_1d, 8).str(), "Pieces"},
        {pieces_2d_column_heading(c.pieces_2d, 3, true).str(), "Top"},
        {pieces_2d_column_heading(c.pieces_2d, 12, true).str(), "Right"},
        {pieces_2d_column_heading(c.pieces_2d, 12, false).str(), "Right:Edge bands"},
        {pieces_1d_column_heading(c.pieces_1d, 2).str(), "Left - Bottom"},
        {pieces_1d_column_heading(c.pieces_1d, 3).str(), "Right - Bottom"},
        {cuts_2d_column_heading(c.cuts_relative_2d, 6).str(), "Level"},
        {cuts_2d_column_heading(c.cuts_2d, 6).str(), ""},
        {wastes_2d_column_heading(c.wastes_2d, 3).str(), "Top"},
        {materials_stats_2d_column_heading(c.materials_stats_2d, -1).str(), "Material"},
        {materials_stats_1d_column_heading(c.materials_stats_1d, -1).str(), "Material"},
        {waste_2d_column_heading(c.waste_2d, -1).str(), "#"},
        {waste_1d_column_heading(c.waste_1d, -1).str(), "#"},
        {bars_column_heading(c.bars, -1).str(), "Name"},
        {size_utilization_column_heading(c.size_utilization, -1).str(), "Length"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(k.heading, k.expected);
}

TEST_F(start_layout_headings, wide_variants_take_the_same_sets)
{
    const t_columns_settings& c = columns;
    // These use the same sets and English texts as the narrow builders, returned as UTF-16.
    // Position 8 of the parts set is the top edge band, so the false flag adds its group.
    EXPECT_EQ(parts_grid_column_heading_wide(c.parts, 8, false).str(), u"Top:Edge bands");
    EXPECT_EQ(stock_grid_column_heading_wide(c.stock, 1, true).str(), u"Length");
    EXPECT_EQ(pieces_2d_column_heading_wide(c.pieces_2d, 7, true).str(), u"Rotated");
    EXPECT_EQ(pieces_1d_column_heading_wide(c.pieces_1d, 5).str(), u"Customer");
    EXPECT_EQ(results_1d_column_heading_wide(c.results_1d, 6).str(), u"Waste %");
    EXPECT_EQ(materials_stats_2d_column_heading_wide(c.materials_stats_2d, -1).str(), u"Material");
    EXPECT_EQ(materials_stats_1d_column_heading_wide(c.materials_stats_1d, -1).str(), u"Material");
    EXPECT_EQ(waste_2d_column_heading_wide(c.waste_2d, -1).str(), u"#");
    EXPECT_EQ(waste_1d_column_heading_wide(c.waste_1d, -1).str(), u"#");
    EXPECT_EQ(bars_column_heading_wide(c.bars, -1).str(), u"Name");
    EXPECT_EQ(size_utilization_column_heading_wide(c.size_utilization, -1).str(), u"Length");
}

} // namespace
