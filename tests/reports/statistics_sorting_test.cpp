// Sorting and copying in the statistics grids: size columns by value, the
// others by the grid's own comparison, the row numbers and the kept entry
// indexes after every sort, and the copy keys.

#include <gtest/gtest.h>

#include <QString>

#include "../core/comma_locale.h"
#include "../core/fraction_values.h"
#include "../translations/ui_text_table_guard.h"
#include "grids/clipboard_copy.h"
#include "reports/reports.h"
#include "storage/number_texts.h"
#include "statistics_pages.h"
#include "translations/ui_language.h"
#include "ui/clipboard.h"

namespace {

// Fixture for the sorting tests. The guard member is declared before pages, so it is built before
// the pages and destroyed after them.
class statistics_sorting : public ::testing::Test {
protected:
    // The order matters: the column tables and their visibility must exist before pages.set_up
    // lays the grids out from the app_settings columns, and sorting can only be wired once the
    // grids in pages.c exist.
    statistics_sorting()
    {
        load_ui_language("English");
        app_settings.ui_settings.set_defaults();
        init_grid_column_tables();
        set_default_grid_columns_visibility();
        pages.set_up(app_settings.ui_settings.columns);
        setup_statistics_grid_sorting(pages.c);
    }

    // Offcuts of the lengths, all 50 wide.
    void fill_wastes(TProfGrid& grid, std::initializer_list<const char*> lengths)
    {
        t_statistical_waste_array_2d wastes;
        // The i-th length becomes entry i, each with material Oak and quantity 1, so kept_indexes
        // can show where each entry went after a sort.
        for (const char* length : lengths) {
            t_statistical_waste_2d& waste = wastes.items.emplace_back();
            waste.length = frac(length);
            waste.width = frac("50");
            waste.material.assign_utf8("Oak");
            waste.quantity = 1;
        }
        fill_reused_waste_2d(grid, wastes);
    }

    static std::vector<QString> column(const TProfGrid& grid, int col)
    {
        std::vector<QString> texts;
        // Starts after the fixed header rows, so element 0 is the first data row whatever the
        // header height.
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
            texts.push_back(grid.text(col, row));
        return texts;
    }

    static std::vector<int> kept_indexes(const TProfGrid& grid)
    {
        std::vector<int> indexes;
        // After a sort this gives the entry order, so a sort that moved the texts but not the kept
        // indexes would fail.
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
            indexes.push_back(entry_index_of_row(grid, row));
        return indexes;
    }

    ui_text_table_guard guard;
    statistics_pages pages;
};

TEST_F(statistics_sorting, size_columns_sort_by_value_and_rows_are_renumbered)
{
    TProfGrid& grid = *pages.c.pgReusedWaste2D;
    // Entries 0 to 3 are 100, 99, 1000 and 99 1/2. By value they order 99 (entry 1), 99 1/2 (3),
    // 100 (0), 1000 (2), which gives the expected indexes; a text sort would put 1000 before 99.
    fill_wastes(grid, {"100", "99", "1000", "99 1/2"});
    grid.sort_by_header_click(1);
    EXPECT_EQ(column(grid, 1), (std::vector<QString>{"99", "99 1/2", "100", "1000"}));
    // Row numbers restart at 1 in the new order.
    EXPECT_EQ(column(grid, 0), (std::vector<QString>{"1", "2", "3", "4"}));
    EXPECT_EQ(kept_indexes(grid), (std::vector<int>{1, 3, 0, 2}));
    // The next click sorts the other way.
    grid.sort_by_header_click(1);
    EXPECT_EQ(column(grid, 1), (std::vector<QString>{"1000", "100", "99 1/2", "99"}));
    EXPECT_EQ(column(grid, 0), (std::vector<QString>{"1", "2", "3", "4"}));
    EXPECT_EQ(grid.sorted_column(), 1);
    EXPECT_FALSE(grid.sorted_ascending());
    // The row-number column does not sort.
    EXPECT_FALSE(grid.column(0).sortable);
    // Each of these grids shows its own sort indicator colour.
    EXPECT_EQ(grid.SortIndicatorColor(), clNavy);
    EXPECT_EQ(pages.c.pgGarbageWaste2D->SortIndicatorColor(), clBlack);
    EXPECT_EQ(pages.c.pg_summary_2d->SortIndicatorColor(), clMaroon);
}

TEST_F(statistics_sorting, other_columns_take_the_default_comparison)
{
    // In the 2D material grid the sheets' area is not a numeric column: its
    // fraction texts sort by the grid's own comparison, which reads "1000"
    // as a number but "250 1/2" as a text.
    t_material_utilization_array_2d materials;
    for (auto [name, stock] : {std::pair{"b", "250 1/2"}, std::pair{"a", "1000"}, std::pair{"c", "90"}}) {
        t_material_utilization_2d& m = materials.items.emplace_back();
        m.material.assign_utf8(name);
        m.size_of_stock = frac(stock);
        m.size_of_parts = frac(stock);
    }
    TProfGrid& grid = *pages.c.pgMaterialStatistics2D;
    fill_material_statistics_2d(grid, materials);
    // Column 6 sorts by the grid's own comparison; its order is kept so it can be shown to differ
    // from the value order of column 2 below.
    grid.sort_by_column(6, true);
    std::vector<QString> by_default;
    for (int row = 1; row < grid.RowCount(); ++row)
        by_default.push_back(grid.text(6, row));
    // Column 2 holds the same texts and sorts by value.
    grid.sort_by_column(2, true);
    EXPECT_EQ(column(grid, 2), (std::vector<QString>{"90", "250 1/2", "1000"}));
    // Names follow their rows: c had 90, b had 250 1/2 and a had 1000.
    EXPECT_EQ(column(grid, 1), (std::vector<QString>{"c", "b", "a"}));
    EXPECT_NE(by_default, column(grid, 2));
    grid.sort_by_column(1, true);
    EXPECT_EQ(column(grid, 1), (std::vector<QString>{"a", "b", "c"}));
    // Materials were added as b, a, c, so sorting by name gives entries 1, 0, 2.
    EXPECT_EQ(kept_indexes(grid), (std::vector<int>{1, 0, 2}));
}

TEST_F(statistics_sorting, a_decimal_comma_column_sorts_by_value)
{
    comma_locale_scope comma;
    if (!comma.active())
        GTEST_SKIP() << "no decimal-comma locale can be built here";
    TProfGrid& grid = *pages.c.pgReusedWaste2D;
    fill_wastes(grid, {"10.5", "9.75", "10.25", "100"});
    // The stored 10.5 is shown with the locale's decimal comma.
    EXPECT_EQ(grid.text(1, 1), "10,5");
    grid.sort_by_header_click(1);
    // By value: 9.75, 10.25, 10.5, 100; a plain text order of these texts would differ.
    EXPECT_EQ(column(grid, 1), (std::vector<QString>{"9,75", "10,25", "10,5", "100"}));
    // A text with a point reads as the same number.
    EXPECT_EQ(compare_number_texts(u"10.5", u"10,25"), 1);
    EXPECT_EQ(compare_number_texts(u"10.5", u"10,5"), 0);
}

TEST_F(statistics_sorting, every_sortable_grid_renumbers_after_a_sort)
{
    for (TProfGrid* grid : {pages.c.g_cuts_2d, pages.c.pg_summary_2d, pages.c.pgGarbageWaste2D,
                            pages.c.pgReusedWaste1D, pages.c.pgGarbageWaste1D, pages.c.pgMaterialStatistics1D,
                            pages.c.pg_extra_components, pages.c.pg_edge_bands, pages.c.pgUtilizedParts1D,
                            pages.c.pgUtilizedStock2D}) {
        ASSERT_TRUE(grid->OnEndSort) << "a grid without its end of sort";
        // Two data rows, b above a in column 1, and a stale row number 7, so only renumbering
        // after the sort brings back 1 and 2.
        grid->setRowCount(grid->FixedRows() + 2);
        grid->set_text(1, grid->FixedRows(), "b");
        grid->set_text(1, grid->FixedRows() + 1, "a");
        grid->set_text(0, grid->FixedRows(), "7");
        grid->sort_by_column(1, true);
        EXPECT_EQ(grid->text(0, grid->FixedRows()), "1");
        EXPECT_EQ(grid->text(0, grid->FixedRows() + 1), "2");
    }
    // These grids have no sortable column at all.
    for (TProfGrid* grid : {pages.c.pgMiscel2D, pages.c.pgMiscel1D, pages.c.pg_price})
        for (int col = 0; col < grid->ColCount(); ++col)
            EXPECT_FALSE(grid->column(col).sortable);
}

TEST_F(statistics_sorting, copy_keys)
{
    const t_columns_settings& columns = app_settings.ui_settings.columns;
    t_parts_fractional_or_true_shape_array placed;
    for (auto [length, label] : {std::pair{"600", "door"}, std::pair{"300", "shelf"}}) {
        t_part_fractional_or_true_shape& part = placed.items.emplace_back();
        part.length = frac(length);
        part.width = frac("200");
        part.quantity = 1;
        part.label.assign_utf8(label);
    }
    TProfGrid& parts = *pages.c.pgUtilizedParts2D;
    fill_utilized_parts_2d(parts, placed, columns.parts);
    // Selects every column of both part rows.
    parts.setSelection(QRect(0, parts.FixedRows(), parts.ColCount(), 2));
    // Seeded so that a copy can be seen replacing it.
    set_clipboard_text("before");
    // Ctrl+X is not handled by this grid; Ctrl+C is, and writes the selection.
    EXPECT_FALSE(parts.key_down('X', TShiftState{.ctrl = true}));
    EXPECT_TRUE(parts.key_down('C', TShiftState{.ctrl = true}));
    const QString copied = clipboard_text();
    // The parts grid copies through parts_selection_clipboard_text with its column settings, and
    // its rows end in CRLF.
    EXPECT_EQ(copied, parts_selection_clipboard_text(parts, columns.parts));
    EXPECT_TRUE(copied.contains("door")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("\r\n"));

    // The other grids copy their selected cells as they show them.
    TProfGrid& wastes = *pages.c.pgReusedWaste2D;
    fill_wastes(wastes, {"100", "200 1/2"});
    // Columns 1 and 2, rows 1 and 2: length and width of both offcuts. Cells are joined by tabs
    // and rows by CRLF, with no line end after the last row.
    wastes.setSelection(QRect(1, 1, 2, 2));
    // A lower-case c copies too.
    EXPECT_TRUE(wastes.key_down('c', TShiftState{.ctrl = true}));
    EXPECT_EQ(clipboard_text(), "100\t50\r\n200 1/2\t50");
    // Without Ctrl the key is not handled.
    EXPECT_FALSE(wastes.key_down('C', TShiftState{}));
}

}  // namespace
