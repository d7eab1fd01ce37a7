/*
 * Tests the statistics that sum results per material: rectangular sheets and linear bars fold into
 * one entry per material with each amount multiplied by the sheet or bar count, percentages are
 * taken against the stock size, and totals add up all entries. Offcut statistics group wastes of
 * equal size, angles and material. The sheet and bar builders use fixed amounts so each expected
 * sum can be traced by hand.
 */
#include <gtest/gtest.h>

#include "fraction_values.h"

#include <string>

#include "core/results/result_statistics.h"

namespace {

// Each sheet has 2800 × 2070 of stock, 3000000 of parts and 2796000 of waste, of which 96000 is
// garbage, so 2700000 counts as reused.
t_solution_fractional_2d sheet(const char16_t* material, int quantity, int pieces)
{
    t_solution_fractional_2d s;
    s.sheet.material = my_w_string(material);
    s.sheet.length = frac("2800");
    s.sheet.width = frac("2070");
    s.sheet.sheet_price = 40;
    s.quantity = quantity;
    s.pieces.resize(static_cast<std::size_t>(pieces));
    s.size_of_parts = frac("3000000");
    s.waste_surface = frac("2796000");
    s.garbage_waste = frac("96000");
    s.cut_length = frac("10000 1/2");
    s.solution_cost = 30;
    s.mass = frac("1.5");
    return s;
}

// A bar's waste 999 3/4 less its garbage 99 3/4 leaves 900 reused.
t_solution_fractional_1d bar(const char16_t* material, const char* width, int quantity)
{
    t_solution_fractional_1d b;
    b.material = my_w_string(material);
    b.length = frac("6000");
    b.width = frac(width);
    b.quantity = quantity;
    b.size_of_parts = frac("5000 1/4");
    b.waste = frac("999 3/4");
    b.garbage_waste = frac("99 3/4");
    b.pieces.resize(2);
    b.solution_cost = 8;
    b.bar_price = 10;
    b.mass = frac("2");
    b.area = frac("0.5");
    return b;
}

// Lists the material of each entry in order, each followed by a semicolon, e.g. "A;B;".
std::string materials(const auto& array)
{
    std::string text;
    for (const auto& item : array.items)
        text += item.material.to_utf8().str() + ";";
    return text;
}

TEST(ResultStatistics, RectangularSheetsAddPerMaterialTimesTheirCount)
{
    t_material_utilization_array_2d entries;
    entries.reserve(1); // fewer than are added: the array grows
    // Material A with count 3 and 4 pieces, then count 1 and 2 pieces: A stands for 4 sheets and 3
    // × 4 + 1 × 2 = 14 parts.
    entries.add_sheet(sheet(u"A", 3, 4));
    entries.add_sheet(sheet(u"B", 1, 1));
    entries.add_sheet(sheet(u"A", 1, 2));
    EXPECT_EQ(materials(entries), "A;B;");
    const t_material_utilization_2d& a = entries[0];
    EXPECT_DOUBLE_EQ(a.size_of_stock.to_double(), 4 * 2800.0 * 2070.0);
    EXPECT_DOUBLE_EQ(a.size_of_parts.to_double(), 4 * 3000000.0);
    EXPECT_DOUBLE_EQ(a.reused_waste.to_double(), 4 * 2700000.0);
    EXPECT_DOUBLE_EQ(a.garbage_waste.to_double(), 4 * 96000.0);
    // 4 × 10000 1/2 = 40002.
    EXPECT_EQ(text_of(a.length_of_cuts), "40002");
    EXPECT_EQ(a.count_parts, 3 * 4 + 2);
    EXPECT_EQ(a.price_of_parts, 4 * 30.0);
    EXPECT_EQ(a.price_of_stock, 4 * 40.0);
    EXPECT_EQ(text_of(a.mass), "6");

    entries.compute_percentages();
    // Percentages are against the stock, so the single-sheet ratio holds for the sum of 4 sheets.
    EXPECT_NEAR(a.size_of_parts_percent, 100.0 * 3000000 / (2800.0 * 2070), 1e-9);
    EXPECT_NEAR(a.garbage_waste_percent, 100.0 * 96000 / (2800.0 * 2070), 1e-9);

    t_totals_2d totals;
    totals.running_time = 2.5;
    totals.sum_entries(entries);
    EXPECT_DOUBLE_EQ(totals.size_of_stock.to_double(), 5 * 2800.0 * 2070.0);
    EXPECT_EQ(totals.count_parts, 15);
    EXPECT_EQ(totals.price_of_stock, 200);
    EXPECT_NEAR(totals.reused_waste_percent, 100.0 * 2700000 / (2800.0 * 2070), 1e-9);
    // sum_entries leaves running_time as it was.
    EXPECT_EQ(totals.running_time, 2.5);

    // reserve also empties the array, and summing no entries gives percentages of 0.
    entries.reserve(4);
    EXPECT_EQ(entries.count(), 0);
    totals.sum_entries(entries);
    EXPECT_EQ(totals.size_of_parts_percent, 0.0);
    EXPECT_EQ(totals.count_parts, 0);
}

TEST(ResultStatistics, LinearBarsKeepTheFirstWidth)
{
    t_material_utilization_array_1d entries;
    entries.add_bar(bar(u"Steel", "40", 2));
    // Both Steel bars merge although their widths differ; the entry keeps 40 from the first.
    entries.add_bar(bar(u"Steel", "60", 1));
    ASSERT_EQ(entries.count(), 1);
    const t_material_utilization_1d& e = entries[0];
    EXPECT_EQ(text_of(e.width), "40");
    // 3 bars × 6000 = 18000; parts 3 × 5000 1/4 = 15000 3/4; reused 3 × 900 = 2700; garbage 3 × 99
    // 3/4 = 299 1/4.
    EXPECT_EQ(text_of(e.size_of_stock), "18000");
    EXPECT_EQ(text_of(e.size_of_parts), "15000 3/4");
    EXPECT_EQ(text_of(e.reused_waste), "2700");
    EXPECT_EQ(text_of(e.garbage_waste), "299 1/4");
    EXPECT_EQ(e.count_parts, 6);
    EXPECT_EQ(e.price_of_stock, 30);
    EXPECT_EQ(text_of(e.area), "1.5");

    entries.add_bar(bar(u"Zero", "1", 1));
    entries[1].size_of_stock = fractional_double();
    entries.compute_percentages();
    EXPECT_NEAR(entries[0].size_of_parts_percent, 100 * 15000.75 / 18000, 1e-9);
    EXPECT_EQ(entries[1].size_of_parts_percent, 0.0); // no stock: a finite 0

    t_totals_1d totals;
    totals.sum_entries(entries);
    // Mass 3 × 2 + 1 × 2 = 8 and parts 6 + 2 = 8.
    EXPECT_EQ(text_of(totals.mass), "8");
    EXPECT_EQ(totals.count_parts, 8);
}

TEST(ResultStatistics, OffcutsGroupBySizeAndMaterial)
{
    t_statistical_waste_array_1d linear;
    linear.reserve(1);
    for (const char16_t* material : {u"A", u"B", u"A", u"B"})
        linear.add_waste(frac("750"), 90, 45, my_w_string(u"r"), my_w_string(material), 1, frac("40"), 0.01);
    // An angle of 45.1 opens a third entry; the next call differs by only 0.0000001 and joins the
    // first A entry despite its other label, so 2 + 5 = 7.
    linear.add_waste(frac("750"), 90, 45.1, my_w_string(), my_w_string(u"A"), 3, frac("40"), 0.01);
    linear.add_waste(frac("750.0000001"), 90, 45.0000001, my_w_string(), my_w_string(u"A"), 5, frac("40"), 0.01);
    EXPECT_EQ(materials(linear), "A;B;A;");
    EXPECT_EQ(linear[0].quantity, 7u);
    EXPECT_EQ(linear[1].quantity, 2u);
    EXPECT_EQ(linear[2].angle_2, 45.1);
    // 7.5 is the length 750 times the 0.01 passed last.
    EXPECT_DOUBLE_EQ(linear[0].value, 7.5);
    EXPECT_EQ(text_of(linear[0].width), "40");

    t_statistical_waste_array_2d rectangular;
    t_waste_fractional_2d offcut;
    offcut.length = frac("600");
    offcut.width = frac("300");
    offcut.label = my_w_string(u"R1");
    for (const char16_t* material : {u"A", u"B", u"A", u"B"})
        rectangular.add_waste(offcut, my_w_string(material), 1, 1, 0.5);
    offcut.label = my_w_string(u"R2");
    // R2 with grain 2 gets its own entry, valued 600 × 300 × 0.5 = 90000.
    rectangular.add_waste(offcut, my_w_string(u"A"), 2, 1, 0.5);
    EXPECT_EQ(materials(rectangular), "A;B;A;");
    EXPECT_EQ(rectangular[0].quantity, 2u);
    EXPECT_EQ(rectangular[1].quantity, 2u);
    EXPECT_EQ(rectangular[0].label.to_utf8().str(), "R1");
    EXPECT_EQ(text_of(rectangular[1].length), "600");
    EXPECT_EQ(rectangular[2].grain, 2);
    EXPECT_DOUBLE_EQ(rectangular[2].value, 90000);
}

} // namespace
