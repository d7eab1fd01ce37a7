/*
 * Tests compute_common_multiplier and its sheet and inserted-part variants, which find the
 * smallest power of ten that turns every value taking part into a whole number. The run helper
 * passes parts, stock, parameters, a mode and extra values, and keeps the multiplier, the power
 * and, on failure, the text of the value that could not be scaled. The tests pin down which job
 * values take part in each mode, the multiplier limit of 1e9, and the bound on how large a scaled
 * value may grow.
 */
#include <gtest/gtest.h>

#include "fraction_values.h"

#include <string>
#include <vector>

#include "core/results/common_multiplier.h"

namespace {

t_part_fractional_or_true_shape part(const char* length, const char* width)
{
    t_part_fractional_or_true_shape p;
    p.length = frac(length);
    p.width = frac(width);
    p.grinding.clear();
    return p;
}

struct t_outcome {
    bool ok = false;
    double multiplier = 0;
    int power = -1;
    std::string offending;
};

t_outcome run(const t_parts_fractional_or_true_shape_array& parts, const t_stock_fractional_or_true_shape_array& stock,
              const t_technical_parameters_fractional& parameters, int mode,
              const std::vector<fractional_double>& extra = {})
{
    t_outcome out;
    fractional_double offending;
    int index = -1;
    // Extra values go in as a pointer and a count, and an empty vector becomes a null pointer with
    // count 0.
    out.ok = compute_common_multiplier(parts, stock, parameters, extra.empty() ? nullptr : extra.data(),
                                       static_cast<int>(extra.size()), mode, out.multiplier, out.power, offending,
                                       index);
    // Each run expects the index out-parameter to be 0, whether or not the scaling fails.
    EXPECT_EQ(index, 0);
    if (!out.ok)
        out.offending = text_of(offending);
    return out;
}

t_outcome run_values(std::initializer_list<const char*> texts, int mode = 1)
{
    std::vector<fractional_double> values;
    for (const char* text : texts)
        values.push_back(frac(text));
    // Empty parts and stock with default parameters leave the listed values to decide the result.
    return run({}, {}, t_technical_parameters_fractional(), mode, values);
}

TEST(CommonMultiplier, SmallestPowerThatMakesEveryValueWhole)
{
    // 1200 is whole, 600.5 needs one decimal and 3.25 needs two, so the multiplier is 10^2 = 100
    // with power 2.
    const t_outcome a = run_values({"1200", "600.5", "3.25"});
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(a.multiplier, 100);
    EXPECT_EQ(a.power, 2);

    // The result is 10, so a remainder this small after scaling counts as whole instead of forcing
    // 10^10.
    const t_outcome b = run_values({"0.1000000001"});
    EXPECT_TRUE(b.ok);
    EXPECT_EQ(b.multiplier, 10);

    // 12 3/4 is 12.75 and 0 1/8 is 0.125, which needs three decimals, giving 1000 and power 3.
    const t_outcome c = run_values({"12 3/4", "0 1/8"});
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.multiplier, 1000);
    EXPECT_EQ(c.power, 3);

    // The sign does not matter: -0.5 needs one decimal, just as 0.5 would.
    const t_outcome d = run_values({"7", "-0.5"});
    EXPECT_TRUE(d.ok);
    EXPECT_EQ(d.multiplier, 10);
}

TEST(CommonMultiplier, FailuresNameTheOffendingValue)
{
    // A third is never whole: the multiplier runs past the limit.
    const t_outcome third = run_values({"10", "0 1/3", "0.5"});
    EXPECT_FALSE(third.ok);
    EXPECT_EQ(third.offending, "0 1/3");
    // On failure the multiplier is left at the 1e9 limit that was reached while trying to make a
    // third whole.
    EXPECT_EQ(third.multiplier, 1e9);

    // A whole value that passes the first pass and fails the second.
    const t_outcome big = run_values({"3000000", "0.01"});
    // 0.01 asks for 100, and 3000000 is whole at 1 but grows to 3e8 at 100, so it fails and is
    // named while the multiplier stays 100.
    EXPECT_FALSE(big.ok);
    EXPECT_EQ(big.offending, "3000000");
    EXPECT_EQ(big.multiplier, 100);

    // Too large to scale at all, either way: the scaled values become ints.
    EXPECT_EQ(run_values({"300000000"}).ok, false);
    const t_outcome negative = run_values({"-300000000"});
    EXPECT_FALSE(negative.ok);
    EXPECT_EQ(negative.offending, "-300000000");
    // 214748364 passes with either sign while 300000000 fails, so the bound lies between them.
    EXPECT_TRUE(run_values({"-214748364"}).ok);
    EXPECT_TRUE(run_values({"214748364"}).ok);
    // The scaled value of a decimal passes the limit before it is whole.
    const t_outcome fine = run_values({"2000000.001"});
    EXPECT_FALSE(fine.ok);
    EXPECT_EQ(fine.offending, "2000000.001");
}

TEST(CommonMultiplier, JobValuesThatTakePart)
{
    t_technical_parameters_fractional parameters;
    parameters.rectangular.subtract_band_thickness_from_part_size = 1;
    parameters.rectangular.add_grinding_thickness_to_part_size = 1;
    t_parts_fractional_or_true_shape_array parts;
    parts.items = {part("600", "400"), part("1.23456", "1"), part("1.23456", "1")};
    // Part 1 is switched off and part 2 has quantity 0, so their 1.23456 never asks for a
    // multiplier, and the same holds for the disabled stock length 0.001.
    parts[1].use_it = 0;
    parts[2].quantity = 0;
    t_stock_fractional_or_true_shape_array stock;
    stock.items.resize(2);
    stock[0].length = frac("2800");
    stock[0].width = frac("2070");
    stock[1].length = frac("0.001");
    stock[1].use_it = 0;

    // Disabled parts and stock, and parts of quantity 0, take no part.
    t_outcome out = run(parts, stock, parameters, 2);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.multiplier, 1);

    parts[0].edge_band.left_thick = frac("0.4");
    parts[0].grinding.bottom_thick = frac("0.05");
    // With both switches on, the band 0.4 needs 10 and the grinding 0.05 needs 100, so 100 wins.
    EXPECT_EQ(run(parts, stock, parameters, 2).multiplier, 100);
    // The linear run never looks at bands or grinding.
    EXPECT_EQ(run(parts, stock, parameters, 1).multiplier, 1);
    parameters.rectangular.add_grinding_thickness_to_part_size = 0;
    // With grinding off only the band's 0.4 counts, giving 10, and with both switches off the
    // result drops back to 1.
    EXPECT_EQ(run(parts, stock, parameters, 2).multiplier, 10);
    parameters.rectangular.subtract_band_thickness_from_part_size = 0;
    EXPECT_EQ(run(parts, stock, parameters, 2).multiplier, 1);

    // Each run looks at its own parameters only.
    parameters.rectangular.cutter_thickness = frac("4.2");
    parameters.linear.waste_greater_equal_to = frac("0.25");
    // Mode 2 takes the cutter 4.2 and gives 10, mode 1 takes the waste limit 0.25 and gives 100,
    // and mode 3 takes neither and gives 1.
    EXPECT_EQ(run(parts, stock, parameters, 2).multiplier, 10);
    EXPECT_EQ(run(parts, stock, parameters, 1).multiplier, 100);
    EXPECT_EQ(run(parts, stock, parameters, 3).multiplier, 1);

    // Trims take part; the first value that fails is the one reported, the
    // right trim coming before the bottom one.
    stock[0].trim.bottom_thick = frac("0 1/7");
    stock[0].trim.right_thick = frac("0 1/3");
    out = run(parts, stock, parameters, 2);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.offending, "0 1/3");
}

TEST(CommonMultiplier, LayoutsAndInsertedParts)
{
    t_parameters_2d_fractional parameters;
    parameters.subtract_band_thickness_from_part_size = 0;
    parameters.add_grinding_thickness_to_part_size = 0;
    t_solution_fractional_2d sheet;
    sheet.sheet.length = frac("2800");
    sheet.sheet.width = frac("2070");
    sheet.sheet.trim.left_thick = frac("12.5");
    sheet.pieces.resize(1);
    sheet.pieces[0].length = frac("500");
    sheet.pieces[0].width = frac("300");
    // The pieces' grinding counts whatever the switches say.
    sheet.pieces[0].grinding.top_thick = frac("0.25");

    double multiplier = 0;
    int power = 0;
    fractional_double offending;
    // The sheet's trim 12.5 needs 10 and the piece grinding 0.25 needs 100, so the result is 100
    // with power 2.
    ASSERT_TRUE(compute_common_multiplier_for_sheet_2d(sheet, parameters, multiplier, power, offending));
    EXPECT_EQ(multiplier, 100);
    EXPECT_EQ(power, 2);

    int index = -1;
    t_part_fractional_or_true_shape inserted = part("100.125", "50");
    inserted.edge_band.top_thick = frac("0 1/3"); // ignored: the switch is off
    ASSERT_TRUE(compute_common_multiplier_for_inserted_part(sheet, inserted, parameters, multiplier, power, offending,
                                                            index));
    // The inserted part's length 100.125 needs three decimals, giving 1000 while the layout still
    // passes.
    EXPECT_EQ(multiplier, 1000);
    EXPECT_EQ(index, 0);

    parameters.subtract_band_thickness_from_part_size = 1;
    EXPECT_FALSE(compute_common_multiplier_for_inserted_part(sheet, inserted, parameters, multiplier, power,
                                                             offending, index));
    EXPECT_EQ(text_of(offending), "0 1/3");

    // A layout value that cannot be scaled fails the insertion.
    sheet.pieces[0].edge_band.right_thick = frac("0 1/7");
    parameters.subtract_band_thickness_from_part_size = 0;
    EXPECT_FALSE(compute_common_multiplier_for_inserted_part(sheet, part("1", "1"), parameters, multiplier, power,
                                                             offending, index));
    EXPECT_EQ(text_of(offending), "0 1/7");
}

} // namespace
