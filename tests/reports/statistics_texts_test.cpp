/*
 * Checks that the statistics pages take their tab captions, column headers, header hints and row
 * names from the loaded interface language. The fixture loads English, builds the column tables
 * and their visibility, and lays the statistics grids out from the global column settings; each
 * test then calls apply_statistics_texts and reads captions and cells back. Header positions come
 * from the column layout, so a moved or hidden column keeps its header at its new place, and
 * switching languages replaces the texts while data cells stay as they were.
 */
#include <gtest/gtest.h>

#include "../translations/ui_text_table_guard.h"
#include "statistics_pages.h"
#include "ui/page_control.h"
#include "ui/prof_grid.h"
#include "reports/statistics_texts.h"
#include "storage/app_settings.h"
#include "translations/ui_language.h"
#include "ui/ui_text.h"

namespace {

class statistics_texts : public ::testing::Test {
protected:
    // Column tables and their visibility must exist before setup_statistics_grid_columns lays the
    // grids out from columns().
    statistics_texts()
    {
        load_ui_language("English");
        init_grid_column_tables();
        set_default_grid_columns_visibility();
        setup_statistics_grid_columns(pages.c, columns());
    }
    // Returns the global column settings, so the fixture and every test read the same layout.
    const t_columns_settings& columns() const { return app_settings.ui_settings.columns; }

    ui_text_table_guard guard;
    statistics_pages pages;
};

TEST_F(statistics_texts, captions_headers_and_row_names)
{
    apply_statistics_texts(pages.c, columns());
    EXPECT_EQ(pages.c.tsResults->Caption(), "Results + Statistics");
    EXPECT_EQ(pages.c.tsUtilizedStock1D->Caption(), "Utilized bars");
    EXPECT_EQ(pages.c.tsGarbageWaste2D->Caption(), "Disposed waste");
    EXPECT_EQ(pages.c.tsMiscel1D->Caption(), "Other statistics");

    const TProfGrid& materials = *pages.c.pgMaterialStatistics2D;
    EXPECT_EQ(materials.text(0, 0), "#");
    EXPECT_EQ(materials.text(3, 0), "Total used area %");
    EXPECT_EQ(materials.text(8, 0), "Price (PIECES)");
    EXPECT_EQ(materials.text(10, 0), "Number of utilized parts");
    EXPECT_EQ(pages.c.g_cuts_2d->text(6, 0), "Cuts");
    EXPECT_EQ(pages.c.pgMiscel2D->text(1, 0), "Value");
    // In the other-statistics grid, column 0 names each row and column 1 holds its value.
    EXPECT_EQ(pages.c.pgMiscel2D->text(0, 12), "Running time (s)");
    EXPECT_EQ(pages.c.pgMiscel1D->text(0, 8), "Utilized parts (Price)");
    EXPECT_EQ(pages.c.pg_price->text(0, 5), "Total");
}

TEST_F(statistics_texts, utilized_grids_name_the_columns_their_layouts_place)
{
    apply_statistics_texts(pages.c, columns());
    const TProfGrid& parts = *pages.c.pgUtilizedParts2D;
    const t_parts_columns& set = columns().parts;
    // Headers are looked up at the positions the parts layout gives, not at fixed indexes.
    EXPECT_EQ(parts.text(set.length.position, 0), "Length");
    // Edge columns use two header rows: the group name sits in row 0 above the top edge, and each
    // edge is named in row 1.
    EXPECT_EQ(parts.text(set.edge_band_top.position, 0), "Edge bands");
    EXPECT_EQ(parts.text(set.edge_band_right.position, 1), "Right");
    EXPECT_EQ(parts.text(set.grinding_left.position, 1), "Left");
    EXPECT_FALSE(parts.cell(set.edge_band_top.position, 0).hint.isEmpty());
    // The 1D twin carries no edge-band hint.
    EXPECT_TRUE(pages.c.pgUtilizedParts1D->cell(columns().utilized_parts_1d.edge_band_top.position, 0).hint.isEmpty());

    const TProfGrid& stock = *pages.c.pgUtilizedStock1D;
    const t_stock_columns& stock_set = columns().utilized_stock_1d;
    EXPECT_EQ(stock.text(stock_set.trim_top.position, 0), "Trim");
    EXPECT_EQ(stock.cell(stock_set.length.position, 0).hint, "Sheet size for cutting");
}

TEST_F(statistics_texts, follow_the_language)
{
    // Only these two entries of the text table are replaced, and apply_statistics_texts must pick
    // them up.
    copy_ui_text(ui_texts.utilized_parts, "Piese utilizate");
    copy_ui_text(ui_texts.material, "Materialul");
    apply_statistics_texts(pages.c, columns());
    EXPECT_EQ(pages.c.tsUtilizedParts1D->Caption(), "Piese utilizate");
    EXPECT_EQ(pages.c.pgMaterialStatistics1D->text(1, 0), "Materialul");
    // Reloading English and applying again restores the English texts.
    load_ui_language("English");
    apply_statistics_texts(pages.c, columns());
    EXPECT_EQ(pages.c.tsUtilizedParts1D->Caption(), "Utilized parts");
    EXPECT_EQ(pages.c.pgMaterialStatistics1D->text(1, 0), "Material");
}

TEST_F(statistics_texts, headers_go_where_a_moved_and_hidden_layout_puts_them)
{
    // A copy of the layout with material and length swapped, material hidden, and stock label and
    // quantity swapped; other is built from it.
    t_columns_settings moved = columns();
    std::swap(moved.parts.material.position, moved.parts.length.position);
    moved.parts.material.visible = false;
    std::swap(moved.stock.label.position, moved.stock.quantity.position);
    statistics_pages other;
    other.set_up(moved);
    const TProfGrid& parts = *other.c.pgUtilizedParts2D;
    // The hidden material column still gets its header at its moved position.
    EXPECT_EQ(parts.text(columns().parts.length.position, 0), "Material");
    EXPECT_EQ(parts.text(columns().parts.material.position, 0), "Length");
    const TProfGrid& stock = *other.c.pgUtilizedStock2D;
    EXPECT_EQ(stock.text(columns().stock.quantity.position, 0), "Label");
    EXPECT_EQ(stock.cell(columns().stock.quantity.position, 0).hint, "A short description of the sheet");
    // The 1D grids keep their own layouts.
    EXPECT_EQ(other.c.pgUtilizedParts1D->text(columns().utilized_parts_1d.length.position, 0), "Length");
}

TEST_F(statistics_texts, a_language_switch_renews_texts_and_keeps_data)
{
    apply_statistics_texts(pages.c, columns());
    TProfGrid& waste = *pages.c.pgReusedWaste2D;
    // One header row and one data row.
    waste.setRowCount(2);
    waste.set_text(1, 1, "250 1/2");
    pages.c.pgMiscel2D->set_text(1, 3, "9");
    // Fills language_names_english and language_count used by the loop.
    fill_language_name_tables();
    for (int i = 0; i < language_count; ++i) {
        load_ui_language(language_names_english[i]);
        apply_statistics_texts(pages.c, columns());
        // Every grid here heads column 0 with # in any language.
        for (TProfGrid* grid : {pages.c.pgMaterialStatistics2D, pages.c.pgReusedWaste1D, pages.c.g_cuts_2d,
                                pages.c.pg_summary_2d, pages.c.pg_extra_components, pages.c.pg_edge_bands,
                                pages.c.pg_price, pages.c.pgUtilizedParts2D, pages.c.pgUtilizedStock1D})
            EXPECT_EQ(grid->text(0, 0), "#") << language_names_english[i];
        // Each text is compared with the table of the language just loaded.
        EXPECT_EQ(pages.c.tsUtilizedParts2D->Caption(), ui_text(ui_texts.utilized_parts));
        EXPECT_EQ(waste.text(1, 0), ui_text(ui_texts.length));
        EXPECT_EQ(pages.c.pgMiscel2D->text(0, 3), ui_text(ui_texts.number_of_utilized_parts));
        EXPECT_EQ(pages.c.pgUtilizedStock1D->cell(columns().utilized_stock_1d.priority.position, 0).hint,
                  ui_text(ui_texts.priority_hint));
    }
    load_ui_language("English");
    apply_statistics_texts(pages.c, columns());
    EXPECT_EQ(pages.c.tsUtilizedParts2D->Caption(), "Utilized parts");
    EXPECT_EQ(pages.c.pgMiscel2D->text(0, 3), "Number of utilized parts");
    // After all the switches the data cells still hold what was set before.
    EXPECT_EQ(waste.text(1, 1), "250 1/2");
    EXPECT_EQ(pages.c.pgMiscel2D->text(1, 3), "9");
}

}  // namespace
