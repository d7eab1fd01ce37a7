// The statistics pages filled from a small job run through the real engine:
// every grid cell by cell against the engine's lists, the text forms of
// sizes, percentages, prices and counts, the summary and cut-list cells,
// the merge of identical bars and clearing.

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include "../engine/engine_jobs.h"
#include "../translations/ui_text_table_guard.h"
#include "reports/reports.h"
#include "statistics_pages.h"
#include "storage/cut_list_text.h"
#include "translations/ui_language.h"
#include "ui/prof_grid_view.h"
#include "ui/text_conversion.h"

namespace {

// Converts to QString so the wide texts of the engine lists compare directly with grid cells.
QString q(const my_w_string& text)
{
    return to_qstring(text);
}

// The text the grids are expected to show for a size. A fraction stays a fraction, e.g. "300 1/2".
QString size(const fractional_double& value)
{
    return size_text(value);
}

// Each test gets a fresh fixture, so pages, engine and settings from one test never reach the
// next.
class statistics_fill : public ::testing::Test {
protected:
    statistics_fill()
    {
        // The tests compare against English headers such as "Length" and "Running time (s)".
        load_ui_language("English");
        app_settings.show_results.set_defaults();
        app_settings.ui_settings.set_defaults();
        init_grid_column_tables();
        set_default_grid_columns_visibility();
        // set_up needs the column tables built and their visibility set by the lines above.
        pages.set_up(columns());
    }

    // The same column settings that lay out the utilized grids, so the tests can find cells by
    // their positions.
    const t_columns_settings& columns() const { return app_settings.ui_settings.columns; }

    // Two sheet materials, one with trims, offcuts big and small, a band
    // on the doors, and a bar material.
    void run_job()
    {
        // The job has three materials. Oak and Pine fill the 2D lists, and Pipe, with width "0",
        // fills the 1D lists.
        make_quick(engine);
        add_part(engine, "Oak", "600", "400", 4, "door").edge_band.top_name.assign_utf8("ABS");
        add_part(engine, "Oak", "300", "200", 3);
        // One piece a sheet: one layout cut four times.
        add_part(engine, "Pine", "500", "500", 4);
        add_part(engine, "Pipe", "700", "0", 3);
        // Oak has a 10-unit trim on each side.
        add_stock(engine, "Oak", "1000", "900", 4, "slab").trim =
            t_trim_rect_fractional(frac("10"), frac("10"), frac("10"), frac("10"));
        add_stock(engine, "Pine", "600", "550", 4);
        add_stock(engine, "Pipe", "2200", "0", 3);
        // The same useful-size limit of 150 applies to sheets and to bars.
        engine.parameters.rectangular.minimal_useful_size = frac("150");
        engine.parameters.linear.minimal_useful_size = frac("150");
        const t_error_with_info outcome = engine.run_all_materials([] {}, 1, 0);
        // An ASSERT in this helper returns only from run_job, and the calling test then goes on.
        ASSERT_EQ(outcome.error_code, 0);
        ASSERT_TRUE(engine.sheets_2d && engine.sheets_2d->count > 0);
        ASSERT_TRUE(engine.bars_1d && engine.bars_1d->count > 0);
        // Both statistics are computed here, so every test that calls run_job can fill either kind
        // of grid.
        engine.compute_statistics_2d();
        engine.compute_statistics_1d();
    }

    // Members are built in declaration order. The guard exists before the constructor body loads a
    // language and is destroyed after pages and engine.
    ui_text_table_guard guard;
    statistics_pages pages;
    t_cutting_engine engine;
};

TEST_F(statistics_fill, two_dimensional_grids_show_the_engine_lists_cell_by_cell)
{
    run_job();
    fill_statistics_2d(pages.c, engine, app_settings);

    // Offcuts: length, width, material, quantity as a number.
    ASSERT_GT(engine.reusable_waste_2d.count() + engine.garbage_waste_2d.count(), 0);
    // Both offcut grids are checked the same way. Row 0 is the header, so entry i sits in row 1 +
    // i.
    for (auto [grid, list] : {std::pair{pages.c.pgReusedWaste2D, &engine.reusable_waste_2d},
                              std::pair{pages.c.pgGarbageWaste2D, &engine.garbage_waste_2d}}) {
        ASSERT_EQ(grid->RowCount(), 1 + list->count());
        for (int i = 0; i < list->count(); ++i) {
            const t_statistical_waste_2d& waste = (*list)[i];
            const int row = 1 + i;
            EXPECT_EQ(grid->text(0, row), QString::number(row));
            EXPECT_EQ(grid->text(1, row), size(waste.length));
            EXPECT_EQ(grid->text(2, row), size(waste.width));
            EXPECT_EQ(grid->text(3, row), q(waste.material));
            // The quantity is stored as an int value, not text, so the value itself is compared.
            EXPECT_EQ(grid->value(4, row), QVariant(static_cast<int>(waste.quantity)));
            // Each row keeps the index of its list entry, so a selected row can be mapped back to
            // the engine list.
            EXPECT_EQ(entry_index_of_row(*grid, row), i);
        }
    }

    // Two materials in the order the engine met them.
    const TProfGrid& materials = *pages.c.pgMaterialStatistics2D;
    // Only Oak and Pine are sheet materials, so Pipe never appears in the 2D material grid.
    ASSERT_EQ(engine.utilization_2d.count(), 2);
    ASSERT_EQ(materials.RowCount(), 3);
    for (int i = 0; i < 2; ++i) {
        const t_material_utilization_2d& m = engine.utilization_2d[i];
        const int row = 1 + i;
        // The columns in order 1 to 10: percent with 2 decimals, both prices with 3, and the part
        // count as a number.
        const QVariant expected[] = {q(m.material),
                                     size(m.size_of_parts),
                                     QString::number(m.size_of_parts_percent, 'f', 2),
                                     size(m.reused_waste),
                                     size(m.garbage_waste),
                                     size(m.size_of_stock),
                                     size(m.length_of_cuts),
                                     QString::number(m.price_of_parts, 'f', 3),
                                     QString::number(m.price_of_stock, 'f', 3),
                                     QVariant(m.count_parts)};
        // Column 0 holds the row number and is not compared here.
        for (int col = 1; col <= 10; ++col)
            EXPECT_EQ(materials.value(col, row), expected[col - 1]) << "column " << col;
    }
    EXPECT_EQ(materials.text(1, 1), "Oak");
    EXPECT_EQ(materials.text(1, 2), "Pine");

    // One row per layout, the repeat count an unsigned number.
    const auto layouts = items_of(*engine.sheets_2d);
    const TProfGrid& cuts = *pages.c.g_cuts_2d;
    const TProfGrid& summary = *pages.c.pg_summary_2d;
    // Both the cut list and the summary have one row per distinct layout, not one per sheet cut.
    ASSERT_EQ(cuts.RowCount(), 1 + static_cast<int>(layouts.size()));
    ASSERT_EQ(summary.RowCount(), 1 + static_cast<int>(layouts.size()));
    bool some_layout_repeats = false;
    for (std::size_t r = 0; r < layouts.size(); ++r) {
        const t_solution_fractional_2d& layout = *layouts[r];
        const int row = 1 + static_cast<int>(r);
        // A layout used on several sheets shows up as quantity > 1, not as repeated rows.
        some_layout_repeats = some_layout_repeats || layout.quantity > 1;
        EXPECT_EQ(cuts.text(1, row), size(layout.sheet.length));
        EXPECT_EQ(cuts.text(2, row), size(layout.sheet.width));
        EXPECT_EQ(cuts.text(3, row), q(layout.sheet.material));
        EXPECT_EQ(cuts.value(4, row), QVariant(static_cast<unsigned>(layout.quantity)));
        EXPECT_EQ(cuts.text(5, row), q(layout.sheet.label));
        // The default templates start each cut list with "//New sheet", a CRLF, then the first X
        // cut.
        EXPECT_TRUE(cuts.text(6, row).startsWith("//New sheet\r\nX")) << cuts.text(6, row).toStdString();
        EXPECT_EQ(summary.text(1, row), size(layout.sheet.length));
        EXPECT_EQ(summary.value(3, row), QVariant(static_cast<unsigned>(layout.quantity)));
        EXPECT_EQ(summary.text(4, row), q(layout.sheet.material));
        // These are the same texts whose format summary_texts checks.
        EXPECT_EQ(summary.text(6, row), summary_pieces_text(layout));
        EXPECT_EQ(summary.text(7, row), summary_wastes_text(layout));
        EXPECT_EQ(entry_index_of_row(summary, row), static_cast<int>(r));
    }
    // The Pine job, with one piece to a sheet, is what should give a repeated layout.
    EXPECT_TRUE(some_layout_repeats);
    // The first layout is an Oak slab, so its stock label shows.
    EXPECT_EQ(cuts.text(5, 1), "slab");

    // The utilized grids in the data grids' columns, each row keeping its
    // entry's index in its row-number cell.
    const TProfGrid& stock = *pages.c.pgUtilizedStock2D;
    const t_stock_columns& s = columns().stock;
    // Utilized grids may have several fixed header rows, so row numbers start at FixedRows, not at
    // 1.
    ASSERT_EQ(stock.RowCount(), stock.FixedRows() + engine.used_stock_2d.count());
    for (int i = 0; i < engine.used_stock_2d.count(); ++i) {
        const int row = stock.FixedRows() + i;
        EXPECT_EQ(stock.text(s.material.position, row), q(engine.used_stock_2d[i].material));
        EXPECT_EQ(stock.text(s.length.position, row), size(engine.used_stock_2d[i].length));
        // In these grids the entry index sits in the cell of the index column, not in a separate
        // row mapping.
        EXPECT_EQ(entry_index_of_cell(stock, s.index.position, row), i);
    }
    const TProfGrid& parts = *pages.c.pgUtilizedParts2D;
    const t_parts_columns& p = columns().parts;
    ASSERT_EQ(parts.RowCount(), parts.FixedRows() + engine.used_parts_2d.count());
    for (int i = 0; i < engine.used_parts_2d.count(); ++i) {
        const int row = parts.FixedRows() + i;
        EXPECT_EQ(parts.text(p.label.position, row), q(engine.used_parts_2d[i].label));
        EXPECT_EQ(parts.text(p.width.position, row), size(engine.used_parts_2d[i].width));
        EXPECT_EQ(entry_index_of_cell(parts, p.index.position, row), i);
    }

    // The other statistics: sums of both materials.
    const TProfGrid& misc = *pages.c.pgMiscel2D;
    // Misc rows 1, 2, 3, 9 and 12 hold parts size, percent, count, parts price and running time.
    // Column 0 holds the row's caption.
    const t_totals_2d& t = engine.totals_2d;
    EXPECT_EQ(misc.text(1, 1), size(t.size_of_parts));
    EXPECT_EQ(misc.text(1, 2), QString::number(t.size_of_parts_percent, 'f', 2));
    EXPECT_EQ(misc.value(1, 3), QVariant(t.count_parts));
    // 4 doors + 3 small Oak + 4 Pine = 11. The 3 Pipe pieces are 1D and not counted.
    EXPECT_EQ(t.count_parts, 4 + 3 + 4);
    EXPECT_EQ(misc.value(1, 9), QVariant(t.price_of_parts));
    EXPECT_EQ(misc.value(1, 12), QVariant(t.running_time));
    EXPECT_EQ(misc.text(0, 12), "Running time (s)");
}

TEST_F(statistics_fill, one_dimensional_grids_and_their_decimals)
{
    run_job();
    // A one-digit percent setting shows in the misc percent rows but not in the material grid.
    app_settings.show_results.num_digits_percent = 1;
    fill_statistics_1d(pages.c, engine, app_settings);

    const TProfGrid& materials = *pages.c.pgMaterialStatistics1D;
    // One bar material plus the header row.
    ASSERT_EQ(materials.RowCount(), 2);
    const t_material_utilization_1d& m = engine.utilization_1d[0];
    EXPECT_EQ(materials.text(1, 1), "Pipe");
    // Three 700 Pipe parts give 2100.
    EXPECT_EQ(materials.text(2, 1), "2100");
    // Three decimals in the material grid whatever the settings say.
    EXPECT_EQ(materials.text(3, 1), QString::number(m.size_of_parts_percent, 'f', 3));
    EXPECT_EQ(materials.text(6, 1), size(m.size_of_stock));
    EXPECT_EQ(materials.text(7, 1), QString::number(m.price_of_parts, 'f', 3));
    EXPECT_EQ(materials.value(9, 1), QVariant(3));

    const TProfGrid& misc = *pages.c.pgMiscel1D;
    const t_totals_1d& t = engine.totals_1d;
    // Row 1 is the total parts length (2100) and row 2 the piece count (3).
    EXPECT_EQ(misc.text(1, 1), "2100");
    EXPECT_EQ(misc.text(1, 2), "3");
    EXPECT_EQ(misc.text(1, 5), QString::number(t.reused_waste_percent, 'f', 1));
    EXPECT_EQ(misc.text(1, 7), QString::number(t.garbage_waste_percent, 'f', 1));
    EXPECT_EQ(misc.text(1, 8), QString::number(t.price_of_parts, 'f', 3));

    const t_statistical_waste_array_1d& reused = engine.reusable_waste_1d;
    const TProfGrid& waste = *pages.c.pgReusedWaste1D;
    ASSERT_EQ(waste.RowCount(), 1 + reused.count());
    for (int i = 0; i < reused.count(); ++i) {
        // Offcut lengths use a fixed 3 decimals.
        EXPECT_EQ(waste.text(1, 1 + i), size_text_fixed(reused[i].length, 3));
        EXPECT_EQ(waste.text(2, 1 + i), q(reused[i].material));
        EXPECT_EQ(waste.value(3, 1 + i), QVariant(static_cast<int>(reused[i].quantity)));
    }
    const TProfGrid& stock = *pages.c.pgUtilizedStock1D;
    EXPECT_EQ(stock.RowCount(), stock.FixedRows() + engine.used_stock_1d.count());
    const TProfGrid& parts = *pages.c.pgUtilizedParts1D;
    EXPECT_EQ(parts.RowCount(), parts.FixedRows() + engine.used_parts_1d.count());
    // The first utilized 1D part has the Pipe part's length of 700.
    EXPECT_EQ(parts.text(columns().utilized_parts_1d.length.position, parts.FixedRows()), "700");
}

TEST_F(statistics_fill, one_dimensional_text_forms)
{
    // Remainders with and without decimals, 3 decimals whatever num_digits.
    app_settings.show_results.num_digits = 1;
    // A hand-made list with one decimal and one fractional length.
    t_statistical_waste_array_1d wastes;
    wastes.items.resize(2);
    wastes[0].length = frac("100.25");
    wastes[1].length = frac("300 1/2");
    fill_reused_waste_1d(*pages.c.pgReusedWaste1D, wastes);
    EXPECT_EQ(pages.c.pgReusedWaste1D->text(1, 1), "100.250");
    EXPECT_EQ(pages.c.pgReusedWaste1D->text(1, 2), "300 1/2");

    t_totals_1d totals;
    totals.reused_waste = frac("12.345");
    totals.reused_waste_percent = 12.345;
    totals.price_of_parts = 2.5;
    totals.running_time = 0.25;
    totals.count_parts = 7;
    // The fill also receives the show-results settings for the digit counts.
    fill_miscellaneous_1d(*pages.c.pgMiscel1D, totals, app_settings.show_results);
    const TProfGrid& misc = *pages.c.pgMiscel1D;
    EXPECT_EQ(misc.text(1, 2), "7");
    // Row 4 follows num_digits = 1, so 12.345 shows as "12.3".
    EXPECT_EQ(misc.text(1, 4), "12.3");
    // Row 5 is the percent, with the default percent digits from set_defaults: 12.345 shows as
    // "12.35".
    EXPECT_EQ(misc.text(1, 5), "12.35");
    // The price gets three decimals, so 2.5 shows as "2.500". Running time at row 10 gets an "s"
    // suffix.
    EXPECT_EQ(misc.text(1, 8), "2.500");
    EXPECT_EQ(misc.text(1, 10), "0.25s");
}

// A layout of pieces and offcuts by size and label.
t_solution_fractional_2d layout_of(std::initializer_list<std::tuple<const char*, const char*, const char*>> pieces,
                                   std::initializer_list<std::pair<const char*, const char*>> wastes)
{
    // Pieces and offcuts keep the given order, which the summary's grouping order depends on. An
    // empty label sets no text.
    t_solution_fractional_2d layout;
    for (const auto& [length, width, label] : pieces) {
        t_piece_fractional_2d& piece = layout.pieces.emplace_back();
        piece.length = frac(length);
        piece.width = frac(width);
        piece.label.assign_utf8(label);
    }
    for (const auto& [length, width] : wastes) {
        t_waste_fractional_2d& waste = layout.wastes.emplace_back();
        waste.length = frac(length);
        waste.width = frac(width);
    }
    return layout;
}

// Pieces are grouped by exact length, width and label, in order of first appearance. Each group is
// written as "Nx - LxW", plus "-label" when the label is not empty. For case 1, doors at positions
// 0, 2 and 3 give "3x - 600x400-door", then "1x - 300x200". The offcuts give 400x100 twice, so
// "2x", then the 10x900 once. An empty layout gives two empty texts.
TEST_F(statistics_fill, summary_texts)
{
    struct summary_case {
        t_solution_fractional_2d layout;
        const char* pieces;
        const char* wastes;
    } cases[] = {
        {layout_of({{"600", "400", "door"}, {"300", "200", ""}, {"600", "400", "door"}, {"600", "400", "door"}},
                   {{"400", "100"}, {"10", "900"}, {"400", "100"}}),
         "3x - 600x400-door\n1x - 300x200", "2x - 400x100\n1x - 10x900"},
        // Each kind's repeats follow it directly.
        {layout_of({{"500", "300", "shelf"}, {"500", "300", "shelf"}, {"200", "100", ""}, {"200", "100", ""}},
                   {{"50", "50"}, {"50", "50"}}),
         "2x - 500x300-shelf\n2x - 200x100", "2x - 50x50"},
        // Other labels and the turned size are kinds of their own.
        {layout_of({{"600", "400", "door"}, {"600", "400", "Door"}, {"400", "600", "door"}}, {}),
         "1x - 600x400-door\n1x - 600x400-Door\n1x - 400x600-door", ""},
        {layout_of({{"250 1/2", "100", ""}}, {}), "1x - 250 1/2x100", ""},
        {layout_of({}, {}), "", ""},
    };
    for (const summary_case& c : cases) {
        EXPECT_EQ(summary_pieces_text(c.layout), c.pieces);
        EXPECT_EQ(summary_wastes_text(c.layout), c.wastes);
    }
}

// With before_sheet empty the cell starts straight with the X prefix, and "|" separates the cuts.
// The whole cell must equal what build_cut_list_text_2d makes for the first layout.
TEST_F(statistics_fill, the_cut_list_follows_the_templates)
{
    run_job();
    t_export_cuts_settings templates;
    templates.before_sheet = my_w_string(u"");
    templates.X_prefix = my_w_string(u"PX=");
    templates.separator = my_w_string(u"|");
    fill_cuts_statistics_2d(*pages.c.g_cuts_2d, engine.sheets_2d.get(), templates, 0);
    const QString cell = pages.c.g_cuts_2d->text(6, 1);
    EXPECT_TRUE(cell.startsWith("PX=")) << cell.toStdString();
    EXPECT_TRUE(cell.contains("|Y")) << cell.toStdString();
    my_w_string expected;
    build_cut_list_text_2d(*engine.sheets_2d->at(0), expected, templates, 0, 0);
    EXPECT_EQ(cell, q(expected));
}

// The 2D misc grid has 12 value rows plus the header.
TEST_F(statistics_fill, miscellaneous_2d_forms)
{
    t_totals_2d totals;
    totals.size_of_parts = frac("1000 1/2");
    totals.size_of_parts_percent = 55.556;
    totals.count_parts = 9;
    totals.price_of_parts = 12.5;
    totals.price_of_stock = 40;
    totals.running_time = 0.25;
    fill_miscellaneous_2d(*pages.c.pgMiscel2D, totals);
    const TProfGrid& misc = *pages.c.pgMiscel2D;
    EXPECT_EQ(misc.RowCount(), 13);
    EXPECT_EQ(misc.text(1, 1), "1000 1/2");
    // 55.556 is shown with two decimals as "55.56". A percent row left at zero shows "0.00".
    EXPECT_EQ(misc.text(1, 2), "55.56");
    EXPECT_EQ(misc.text(1, 6), "0.00");
    // The count stays an int, while prices and running time stay doubles: 40 becomes 40.0 and 0.25
    // stays 0.25.
    EXPECT_EQ(misc.value(1, 3).typeId(), QMetaType::Int);
    EXPECT_EQ(misc.value(1, 10), QVariant(40.0));
    EXPECT_EQ(misc.value(1, 12), QVariant(0.25));
}

// A bar of the material with pieces of the lengths.
t_solution_fractional_1d* bar_of(const char* label, int quantity, std::initializer_list<const char*> pieces)
{
    // Allocated with new. Ownership passes to the list through append_owned.
    auto* bar = new t_solution_fractional_1d;
    bar->material.assign_utf8("Pipe");
    bar->length = frac("2000");
    bar->label.assign_utf8(label);
    bar->quantity = quantity;
    for (const char* length : pieces)
        bar->pieces.emplace_back().length = frac(length);
    return bar;
}

// Each bar is written as "label:piece count" with its quantity, in list order, so the tests check
// both merging and order.
std::vector<std::pair<std::string, int>> bars_of(const t_list_of_bars& bars)
{
    std::vector<std::pair<std::string, int>> out;
    for (const t_solution_fractional_1d* bar : items_of(bars))
        out.emplace_back(utf8(bar->label) + ":" + std::to_string(bar->num_pieces()), bar->quantity);
    return out;
}

// A bar merges into the first earlier bar with the same label and the same pieces in the same
// order. Its quantity is added there and it is removed, and the call returns how many bars were
// removed. In case 2, the two later "a" bars add 2 + 4 to the first, giving 7, with 2 removed. "b"
// keeps its place after "a". Different labels, or the same pieces in a different order, do not
// merge.
TEST_F(statistics_fill, identical_bars_merge_into_the_first)
{
    using bars = std::vector<std::pair<std::string, int>>;
    struct merge_case {
        std::vector<t_solution_fractional_1d*> input;
        bars expected;
        int merged;
    };
    merge_case cases[] = {
        {{bar_of("a", 1, {"700"}), bar_of("a", 2, {"700"})}, {{"a:1", 3}}, 1},
        {{bar_of("a", 1, {"700"}), bar_of("b", 1, {"500"}), bar_of("a", 2, {"700"}), bar_of("a", 4, {"700"})},
         {{"a:1", 7}, {"b:1", 1}},
         2},
        // Equal but for the label.
        {{bar_of("a", 1, {"700"}), bar_of("b", 1, {"700"})}, {{"a:1", 1}, {"b:1", 1}}, 0},
        {{bar_of("a", 1, {"700", "300"}), bar_of("a", 1, {"300", "700"})}, {{"a:2", 1}, {"a:2", 1}}, 0},
        {{}, {}, 0},
    };
    for (merge_case& c : cases) {
        t_list_of_bars list;
        for (t_solution_fractional_1d* bar : c.input)
            list.append_owned(bar);
        EXPECT_EQ(merge_identical_bars_1d(list), c.merged);
        EXPECT_EQ(bars_of(list), c.expected);
        EXPECT_EQ(list.count, static_cast<int>(c.expected.size()));
        // The tail stays right: a bar appended now comes last.
        list.append_owned(bar_of("z", 1, {"1"}));
        EXPECT_EQ(bars_of(list).back().first, "z:1");
        // "z" matches no other bar, so nothing merges.
        EXPECT_EQ(merge_identical_bars_1d(list), 0);
    }
}

TEST_F(statistics_fill, extra_components_and_edge_bands)
{
    t_extra_components_of_parts_array demanded;
    // "handle" has a fractional quantity and "knob" is lower case, unlike the catalogue's "Knob".
    for (auto [name, quantity] : {std::pair{"hinge", "8"}, std::pair{"handle", "2 1/2"}, std::pair{"knob", "3"}}) {
        t_extra_component_of_parts& entry = demanded.items.emplace_back();
        entry.name.assign_utf8(name);
        entry.quantity = frac(quantity);
    }
    t_extra_components_array catalogue;
    // "hinge" appears twice in the catalogue with different units and prices.
    for (auto [name, unit, price] : {std::tuple{"hinge", "pcs", 0.5}, std::tuple{"handle", "m", 2.0},
                                     std::tuple{"hinge", "box", 9.0}, std::tuple{"Knob", "pcs", 1.0}}) {
        t_extra_component& component = catalogue.items.emplace_back();
        component.name.assign_utf8(name);
        component.unit.assign_utf8(unit);
        component.price = price;
    }
    TProfGrid& grid = *pages.c.pg_extra_components;
    // The price is the quantity times the price of the first catalogue entry with the same name.
    // Hinge: 8 × 0.5 = 4.0 with unit "pcs", and the "box" entry is not used. Handle: 2 1/2 × 2.0 =
    // 5.0.
    fill_extra_components_statistics(grid, demanded, catalogue);
    // One row per demanded component plus the header. Entries found only in the catalogue add no
    // rows.
    ASSERT_EQ(grid.RowCount(), 4);
    struct row_values {
        const char* name;
        const char* unit;
        const char* quantity;
        QVariant price;
    } expected[] = {{"hinge", "pcs", "8", QVariant(4.0)},
                    {"handle", "m", "2 1/2", QVariant(5.0)},
                    // Not in the catalogue: the lookup is case-sensitive.
                    {"knob", "", "3", QVariant()}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(grid.text(0, 1 + i), QString::number(1 + i));
        EXPECT_EQ(grid.text(1, 1 + i), expected[i].name);
        EXPECT_EQ(grid.text(2, 1 + i), expected[i].unit);
        EXPECT_EQ(grid.text(3, 1 + i), expected[i].quantity);
        EXPECT_EQ(grid.value(4, 1 + i), expected[i].price);
    }

    t_edge_bands_fractional_array used;
    t_edge_band_fractional& band = used.items.emplace_back();
    band.name.assign_utf8("ABS");
    band.quantity = frac("2400 1/2");
    band.price = 1.25;
    fill_edge_bands_statistics(*pages.c.pg_edge_bands, used);
    EXPECT_EQ(pages.c.pg_edge_bands->text(1, 1), "ABS");
    // The band length keeps its fraction. Row 3 shows the band's price field as text.
    EXPECT_EQ(pages.c.pg_edge_bands->text(2, 1), "2400 1/2");
    EXPECT_EQ(pages.c.pg_edge_bands->text(3, 1), "1.25");

    // Price rows: 1 is 2D parts, 2 is 1D parts, 3 is edge bands (1.25), 4 is extras (4 + 5 = 9),
    // and 5 is the total, 1.25 + 9 = 10.25.
    fill_price_summary(pages.c);
    const TProfGrid& price = *pages.c.pg_price;
    // No 2D or 1D statistics filled: those rows keep 0.
    EXPECT_DOUBLE_EQ(price.value(1, 1).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(price.value(1, 2).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(price.value(1, 3).toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(price.value(1, 4).toDouble(), 9.0);
    EXPECT_DOUBLE_EQ(price.value(1, 5).toDouble(), 10.25);
}

TEST_F(statistics_fill, the_price_table_adds_the_filled_kinds)
{
    run_job();
    // Prices that show the sums: parts priced by their stock.
    fill_statistics_2d(pages.c, engine, app_settings);
    fill_statistics_1d(pages.c, engine, app_settings);
    // Zeroing the engine total while the misc grid gets 3.0004 shows that the price table reads
    // the filled grids, not the engine totals.
    engine.totals_1d.price_of_parts = 0;
    t_totals_1d totals = engine.totals_1d;
    totals.price_of_parts = 3.0004;
    fill_miscellaneous_1d(*pages.c.pgMiscel1D, totals, app_settings.show_results);
    t_totals_2d totals_2d = engine.totals_2d;
    totals_2d.price_of_parts = 20.5;
    fill_miscellaneous_2d(*pages.c.pgMiscel2D, totals_2d);
    fill_edge_bands_statistics(*pages.c.pg_edge_bands, engine.used_edge_bands);
    fill_price_summary(pages.c);
    const TProfGrid& price = *pages.c.pg_price;
    EXPECT_DOUBLE_EQ(price.value(1, 1).toDouble(), 20.5);
    // The number, not its text with three decimals.
    EXPECT_DOUBLE_EQ(price.value(1, 2).toDouble(), 3.0004);
    // The total adds the 2D, 1D and edge band rows. Extras were never filled here, so they add
    // nothing.
    EXPECT_DOUBLE_EQ(price.value(1, 5).toDouble(), 20.5 + 3.0004 + price.value(1, 3).toDouble());
}

TEST_F(statistics_fill, clearing_leaves_headers_names_and_zero_prices)
{
    run_job();
    fill_statistics_2d(pages.c, engine, app_settings);
    fill_statistics_1d(pages.c, engine, app_settings);
    fill_edge_bands_statistics(*pages.c.pg_edge_bands, engine.used_edge_bands);
    fill_price_summary(pages.c);
    // Three tabs are made visible first, so the hiding done by clear_statistics can be seen.
    for (TTabSheet* page : {pages.c.ts_price, pages.c.ts_stats_2D, pages.c.ts_results_1d})
        page->setTabVisible(true);

    // Clearing drops every data row, keeps fixed header rows and their captions, and hides the
    // result tabs.
    clear_statistics(pages.c);
    for (TProfGrid* grid : {pages.c.pgUtilizedStock1D, pages.c.pgUtilizedParts1D, pages.c.pgReusedWaste1D,
                            pages.c.pgGarbageWaste1D, pages.c.pgMaterialStatistics1D, pages.c.pgUtilizedStock2D,
                            pages.c.pgUtilizedParts2D, pages.c.pgReusedWaste2D, pages.c.pgGarbageWaste2D,
                            pages.c.pgMaterialStatistics2D, pages.c.g_cuts_2d, pages.c.pg_edge_bands,
                            pages.c.pg_extra_components, pages.c.g_results_1d})
        EXPECT_EQ(grid->RowCount(), grid->FixedRows());
    EXPECT_EQ(pages.c.pgUtilizedParts2D->text(columns().parts.length.position, 0), "Length");
    // The misc grids keep 12 (2D) and 10 (1D) captioned rows with empty value cells.
    for (auto [grid, rows] : {std::pair{pages.c.pgMiscel2D, 12}, std::pair{pages.c.pgMiscel1D, 10}}) {
        ASSERT_EQ(grid->RowCount(), rows + 1);
        for (int row = 1; row <= rows; ++row) {
            EXPECT_TRUE(grid->cell_is_empty(1, row)) << row;
            EXPECT_FALSE(grid->text(0, row).isEmpty()) << row;
        }
    }
    // All five price rows go back to the number 0.
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(pages.c.pg_price->value(1, row), QVariant(0));
    for (TTabSheet* page : {pages.c.ts_results_2d, pages.c.ts_results_1d, pages.c.ts_statistics,
                            pages.c.ts_stats_2D, pages.c.ts_stats_1D, pages.c.ts_extra_components,
                            pages.c.ts_edge_bands, pages.c.ts_price})
        EXPECT_FALSE(page->TabVisible());

    // A price table refilled now finds no kind filled.
    fill_price_summary(pages.c);
    EXPECT_DOUBLE_EQ(pages.c.pg_price->value(1, 5).toDouble(), 0.0);
}

}  // namespace

namespace {

TEST(statistics_number_cells, show_as_plain_numbers_of_the_users_locale)
{
    // A default-built QLocale copies the current default so it can be restored at the end.
    const QLocale previous;
    // German uses a decimal comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TProfGrid grid(2, 3);
    grid.set_value(1, 1, QVariant(1234.25));
    grid.set_value(1, 2, QVariant(12));
    TProfGridView view(grid);
    // The view shows 1234.25 as "1234,25" with no group separator, and the int 12 as "12".
    EXPECT_EQ(view.model()->data(view.index_of(1, 1), Qt::DisplayRole).toString(), "1234,25");
    EXPECT_EQ(view.model()->data(view.index_of(1, 2), Qt::DisplayRole).toString(), "12");
    // What the exports and prints read stays the number itself.
    EXPECT_EQ(grid.value(1, 1).toDouble(), 1234.25);
    // EXPECT failures do not end the test, so the old default locale is always restored here.
    QLocale::setDefault(previous);
}

}  // namespace
