/*
 * Checks fit_column_widths_to_headers on the English start layout with a measurer that makes every
 * character 7 pixels wide, so each width shows which text was measured. Fitted columns get the
 * caption width plus the margin of 6 passed in, plus one, while the rest keep the default 70. A
 * few columns are sized differently: row numbers measure a run of three or four letters, the 1D
 * results pieces column measures fifty letters without margins, and the bars name adds 32 for its
 * picture. Fitting leaves positions and visibility untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "storage/column_width_fitting.h"
#include "storage/grid_column_layouts.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"

namespace {

// Every character 7 pixels wide, so a width tells which caption was measured.
int seven_per_character(const my_w_string& text)
{
    // Each character counts 7, so Length measures 6 times 7, which is 42.
    return 7 * text.length();
}

int fitted(const char* caption)
{
    // Gives the expected width of a fitted caption. For Length, 7 times 6 plus 6 plus 1 gives 49.
    return 7 * static_cast<int>(std::string(caption).size()) + 6 + 1;
}

class width_fitting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the English texts are loaded, and put back in TearDown.
        saved_texts_ = ui_texts;
        fill_language_name_tables();
        load_ui_language("English");
        init_grid_column_tables(columns);
        set_default_grid_columns_visibility(columns);
        // The 6 passed here is the margin that fitted() adds back.
        fit_column_widths_to_headers(columns, seven_per_character, 6);
    }
    void TearDown() override { ui_texts = saved_texts_; }

    t_columns_settings columns;

private:
    t_ui_texts saved_texts_;
};

TEST_F(width_fitting, parts_and_stock_columns_fit_their_captions)
{
    // Columns holding boxes, edge bands, grinding, trim or an unplaced colour keep 70, as do some
    // columns of the results and statistics sets. The bars label takes its caption alone, 5 times
    // 7, and the 1D pieces height column is fitted to Width.
    const struct {
        const char* what;
        int width;
        int expected;
    } cases[] = {
        {"parts row number: four letters A", columns.parts.index.width, 4 * 7 + 6 + 1},
        {"parts length", columns.parts.length.width, fitted("Length")},
        {"parts quantity", columns.parts.quantity.width, fitted("Quantity")},
        {"parts customer, not the header's Customer name", columns.parts.customer.width, fitted("Customer")},
        {"parts texture", columns.parts.grain.width, fitted("Texture")},
        {"parts rotation", columns.parts.allow_rotation.width, fitted("Rotation")},
        {"parts edge band keeps its width", columns.parts.edge_band_top.width, 70},
        {"parts grinding keeps its width", columns.parts.grinding_right.width, 70},
        {"parts enabled box keeps its width", columns.parts.use_it.width, 70},
        {"parts unplaced colour keeps its width", columns.parts.color.width, 70},
        {"stock row number", columns.stock.index.width, 4 * 7 + 6 + 1},
        {"stock price", columns.stock.price.width, fitted("Price")},
        {"stock priority", columns.stock.priority.width, fitted("Priority")},
        {"stock texture", columns.stock.grain.width, fitted("Texture")},
        {"stock trim keeps its width", columns.stock.trim_left.width, 70},
        {"1D results row number: three letters", columns.results_1d.index.width, 3 * 7 + 6 + 1},
        {"1D results waste percent", columns.results_1d.waste_percent.width, fitted("Waste %")},
        {"1D results pieces: fifty letters, no margins", columns.results_1d.pieces.width, 50 * 7},
        {"1D results price keeps its width", columns.results_1d.price.width, 70},
        {"1D utilized parts row number", columns.utilized_parts_1d.index.width, 3 * 7 + 6 + 1},
        {"1D utilized parts texture keeps its width", columns.utilized_parts_1d.grain.width, 70},
        {"2D utilized parts texture", columns.utilized_parts_2d.grain.width, fitted("Texture")},
        {"2D utilized stock texture keeps its width", columns.utilized_stock_2d.grain.width, 70},
        {"1D waste statistics price", columns.waste_1d.price.width, fitted("Price")},
        {"1D waste statistics mass keeps its width", columns.waste_1d.mass.width, 70},
        {"2D materials statistics count keeps its width", columns.materials_stats_2d.count_parts.width, 70},
        {"1D pieces width, which has no column", columns.pieces_1d.height.width, fitted("Width")},
        {"1D pieces start corner", columns.pieces_1d.start_bottom.width, fitted("Left - Bottom")},
        {"2D pieces place column", columns.pieces_2d.top.width, fitted("Top")},
        {"2D pieces rotated keeps its width", columns.pieces_2d.rotated.width, 70},
        {"bars name: caption and the picture", columns.bars.name.width, 7 * 4 + 32},
        {"bars label: caption alone", columns.bars.label.width, 7 * 5},
        {"size utilization waste percent", columns.size_utilization.waste_percent.width, fitted("Waste %")},
        {"size utilization width keeps its width", columns.size_utilization.width.width, 70},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.width, c.expected) << c.what;
}

TEST_F(width_fitting, positions_and_visibility_stay)
{
    // Built the same way but never fitted, this is the reference for what fitting must leave
    // alone; only the parts set is compared.
    t_columns_settings unfitted;
    init_grid_column_tables(unfitted);
    set_default_grid_columns_visibility(unfitted);
    for (const column_member<t_parts_columns>& column : t_parts_columns::columns()) {
        EXPECT_EQ((columns.parts.*column.entry).position, (unfitted.parts.*column.entry).position) << column.name;
        EXPECT_EQ((columns.parts.*column.entry).visible, (unfitted.parts.*column.entry).visible) << column.name;
    }
}

TEST(column_width, a_width_that_is_not_positive_gives_seventy)
{
    // A width of 0 or below falls back to 70, while any positive width, even 1, is returned
    // unchanged.
    EXPECT_EQ(column_width_or_default(column_entry{1, 0, 1}), 70);
    EXPECT_EQ(column_width_or_default(column_entry{1, -1, 1}), 70);
    EXPECT_EQ(column_width_or_default(column_entry{1, 1, 1}), 1);
    EXPECT_EQ(column_width_or_default(column_entry{1, 123, 1}), 123);
}

}  // namespace
