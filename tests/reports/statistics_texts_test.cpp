#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../translations/ui_text_table_guard.h"
#include "ui/page_control.h"
#include "ui/prof_grid.h"
#include "reports/statistics_texts.h"
#include "storage/app_settings.h"
#include "translations/ui_language.h"

namespace {

// Every tab and grid of the statistics pages, as the main window holds
// them.
class statistics_pages {
public:
    statistics_pages()
    {
        TTabSheet** tabs[] = {&c.tsResults, &c.tsUtilizedParts2D, &c.tsUtilizedParts1D, &c.tsUtilizedStock2D,
                              &c.tsUtilizedStock1D, &c.tsTaieturi2D, &c.tsReusedWaste2D, &c.tsReusedWaste1D,
                              &c.tsGarbageWaste2D, &c.tsGarbageWaste1D, &c.tsMaterialStatistics2D,
                              &c.tsMaterialStatistics1D, &c.ts_summary, &c.tsMiscel2D, &c.tsMiscel1D,
                              &c.ts_extra_components, &c.ts_edge_bands, &c.ts_price};
        for (TTabSheet** tab : tabs)
            *tab = new TTabSheet(&pages, "design");
        TProfGrid** grids[] = {&c.pgUtilizedParts2D, &c.pgUtilizedStock2D, &c.g_cuts_2d, &c.pgReusedWaste2D,
                               &c.pgGarbageWaste2D, &c.pgMaterialStatistics2D, &c.pg_summary_2d, &c.pgMiscel2D,
                               &c.pgUtilizedParts1D, &c.pgUtilizedStock1D, &c.pgReusedWaste1D,
                               &c.pgGarbageWaste1D, &c.pgMaterialStatistics1D, &c.pgMiscel1D,
                               &c.pg_extra_components, &c.pg_edge_bands, &c.pg_price};
        for (TProfGrid** grid : grids) {
            owned.push_back(std::make_unique<TProfGrid>());
            *grid = owned.back().get();
        }
    }

    TPageControl pages;
    t_statistics_controls c;
    std::vector<std::unique_ptr<TProfGrid>> owned;
};

class statistics_texts : public ::testing::Test {
protected:
    statistics_texts()
    {
        load_ui_language("English");
        init_grid_column_tables();
        set_default_grid_columns_visibility();
        setup_statistics_grid_columns(pages.c, columns());
    }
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
    EXPECT_EQ(pages.c.pgMiscel2D->text(0, 12), "Running time (s)");
    EXPECT_EQ(pages.c.pgMiscel1D->text(0, 8), "Utilized parts (Price)");
    EXPECT_EQ(pages.c.pg_price->text(0, 5), "Total");
}

TEST_F(statistics_texts, utilized_grids_name_the_columns_their_layouts_place)
{
    apply_statistics_texts(pages.c, columns());
    const TProfGrid& parts = *pages.c.pgUtilizedParts2D;
    const t_parts_columns& set = columns().utilized_parts_2d;
    EXPECT_EQ(parts.text(set.length.position, 0), "Length");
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
    copy_ui_text(ui_texts.utilized_parts, "Piese utilizate");
    copy_ui_text(ui_texts.material, "Materialul");
    apply_statistics_texts(pages.c, columns());
    EXPECT_EQ(pages.c.tsUtilizedParts1D->Caption(), "Piese utilizate");
    EXPECT_EQ(pages.c.pgMaterialStatistics1D->text(1, 0), "Materialul");
    load_ui_language("English");
    apply_statistics_texts(pages.c, columns());
    EXPECT_EQ(pages.c.tsUtilizedParts1D->Caption(), "Utilized parts");
    EXPECT_EQ(pages.c.pgMaterialStatistics1D->text(1, 0), "Material");
}

}  // namespace
