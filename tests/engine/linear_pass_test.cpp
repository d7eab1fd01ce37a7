/*
 * Tests of the linear pass. Each test loads a quick-configured engine with parts and stock, calls
 * run_all_materials, and checks the bars, pieces, prices and statistics it leaves behind. The
 * fixture sets the kerf to zero and points the file-level `watched` at its engine. This lets
 * watch_stock_records, passed as the run's callback, read the 1D facade's stock and part records
 * during the run. SetUp resets the three counters for each test, and TearDown clears the pointer.
 */
#include "engine_jobs.h"

#include "optim1d/end_angles_1d.h"
#include "optim1d/tovr1d_interface.h"

namespace {

// The callback dereferences this without a check, so it must point at a live engine whenever run()
// is used; SetUp sets it and TearDown clears it.
t_cutting_engine* watched = nullptr;
// Keeps the largest record count seen over every call of the callback, not the count from the last
// call.
int most_stock_records = 0;
int first_stock_length = 0;
int first_part_length = 0;

// Looks at the facade while it runs: its records are gone afterwards.
void watch_stock_records()
{
    t_tovr1d_interface& facade = *watched->engine_1d;
    int length = 0, priority = 0, id = 0;
    double price = 0, a1 = 0, a2 = 0;
    int n = 0;
    // Probes indices 0, 1, 2, … until get_stock fails, so n ends as the number of stock records
    // the facade holds at that moment.
    while (facade.get_stock(n, length, price, priority, a1, a2, id))
        ++n;
    most_stock_records = std::max(most_stock_records, n);
    // Record 0 holds the length actually fed to the facade, which can differ from the demanded
    // length once trims or grinding are applied.
    if (facade.get_stock(0, length, price, priority, a1, a2, id))
        first_stock_length = length;
    if (facade.get_part(0, length, a1, a2, id))
        first_part_length = length;
}

class LinearPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        make_quick(engine);
        // A zero kerf makes piece lengths add up exactly, so the expected counts per bar can be
        // worked out by plain sums.
        engine.parameters.linear.cutter_thickness = frac("0");
        watched = &engine;
        most_stock_records = 0;
        first_stock_length = 0;
        first_part_length = 0;
    }
    void TearDown() override { watched = nullptr; }

    // Runs with grouping off and 0 as the last argument; the callback records facade state while
    // the run is in progress.
    t_error_with_info run() { return engine.run_all_materials(watch_stock_records, 0, 0); }
    std::vector<t_solution_fractional_1d*> bars() const { return items_of(*engine.bars_1d); }

    t_cutting_engine engine;
};

TEST_F(LinearPass, GroupsByMaterialAndWidth)
{
    // Linear by kind, as their widths are not 0.
    add_part(engine, "pipe", "500", "30", 2, "thin").kind = 1;
    add_part(engine, "pipe", "500", "40", 1, "thick").kind = 1;
    add_part(engine, "pipe", "700", "30", 1, "thin long").kind = 1;
    add_stock(engine, "pipe", "2000", "30", 3).kind = 1;
    // A bar of the right width but another material serves nobody.
    add_stock(engine, "rod", "2000", "40", 3).kind = 1;
    // The 40-wide "thick" part has no pipe bar of width 40, and the rod bar matches no part's
    // material. So only 3 of the 4 pieces are placed, and the run reports 9, the same code the
    // rectangular tests expect when a material falls short.
    EXPECT_EQ(run().error_code, 9);
    EXPECT_EQ(engine.placed_1d, 3);
    const auto result = bars();
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(utf8(result[0]->material), "pipe");
    EXPECT_EQ(text_of(result[0]->width), "30");
    // Two thin 500 pieces plus the 700 piece need 1700, which fits one 2000 bar with zero kerf.
    EXPECT_EQ(result[0]->num_pieces(), 3);
}

TEST_F(LinearPass, NetLengthFedFullLengthReturned)
{
    add_part(engine, "pipe", "1000", "0", 12, "leg");
    t_stock_fractional_or_true_shape& bar = add_stock(engine, "pipe", "6000", "0", 100, "bar");
    bar.trim.left_thick = frac("10");
    bar.trim.right_thick = frac("10");
    ASSERT_EQ(run().error_code, 0);
    // 6000 minus trims of 10 and 10 gives 5980, the net length handed to the facade.
    EXPECT_EQ(first_stock_length, 5980);
    // Although 100 bars are in stock, no more than 12 stock records are fed, which matches the 12
    // pieces demanded.
    EXPECT_EQ(most_stock_records, 12);
    const auto result = bars();
    ASSERT_FALSE(result.empty());
    for (const t_solution_fractional_1d* b : result) {
        EXPECT_EQ(text_of(b->length), "6000");
        EXPECT_EQ(text_of(b->trim.left_thick), "10");
        EXPECT_EQ(utf8(b->label), "bar");
        EXPECT_EQ(utf8(b->pieces[0].label), "leg");
        // The size of the parts plus the waste adds back up to the full 6000, so the trims are
        // counted in the waste.
        EXPECT_EQ(b->size_of_parts + b->waste, b->length);
    }
    EXPECT_EQ(placed_pieces(*engine.bars_1d), 12);
}

TEST_F(LinearPass, GrindingOfBothEndsLengthensThePiece)
{
    t_part_fractional_or_true_shape& part = add_part(engine, "pipe", "1000", "0", 1, "leg");
    part.grinding.left_thick = frac("3");
    part.grinding.right_thick = frac("5");
    add_stock(engine, "pipe", "3000", "0", 1);
    for (const std::uint8_t add : {1, 0}) {
        SCOPED_TRACE(int(add));
        engine.parameters.linear.add_grinding_thickness_to_part_size = add;
        ASSERT_EQ(run().error_code, 0);
        // With the flag on, 1000 + 3 + 5 = 1008 is fed; with it off, the demanded 1000 is fed
        // unchanged.
        EXPECT_EQ(first_part_length, add ? 1008 : 1000);
    }
}

TEST_F(LinearPass, EqualBarsAlwaysMerge)
{
    add_part(engine, "pipe", "1000", "0", 4);
    add_stock(engine, "pipe", "2000", "0", 5);
    ASSERT_EQ(run().error_code, 0);
    const auto result = bars();
    ASSERT_EQ(result.size(), 1u);
    // Four 1000 pieces at zero kerf fill two 2000 bars with two pieces each. The two bars are
    // identical, so they become one result of quantity 2, and the stock used is 2 × 2000 = 4000.
    EXPECT_EQ(result[0]->quantity, 2);
    ASSERT_EQ(engine.used_stock_1d.count(), 1);
    EXPECT_EQ(engine.used_stock_1d[0].quantity, 2);
    ASSERT_EQ(engine.used_parts_1d.count(), 1);
    EXPECT_EQ(engine.used_parts_1d[0].quantity, 4);
    EXPECT_EQ(engine.totals_1d.count_parts, 4);
    EXPECT_EQ(text_of(engine.totals_1d.size_of_stock), "4000");
}

TEST_F(LinearPass, BarsOfAnotherMaterialNeverMerge)
{
    // The empty material name counts as a material of its own, separate from "x".
    add_part(engine, "", "1000", "0", 2);
    add_part(engine, "x", "1000", "0", 2);
    add_stock(engine, "", "2000", "0", 1);
    add_stock(engine, "x", "2000", "0", 1);
    ASSERT_EQ(run().error_code, 0);
    const auto result = bars();
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(utf8(result[0]->material), "");
    EXPECT_EQ(utf8(result[1]->material), "x");
    EXPECT_EQ(result[1]->quantity, 1);
}

TEST_F(LinearPass, AngledPiecesKeepTheirPartsAnglesTurned)
{
    t_part_fractional_or_true_shape& part = add_part(engine, "pipe", "500", "0", 6);
    part.angle_1 = 45;
    part.angle_2 = 90;
    add_stock(engine, "pipe", "2000", "0", 3);
    ASSERT_EQ(run().error_code, 0);
    int turned = 0;
    for (const t_solution_fractional_1d* bar : bars()) {
        for (const t_piece_fractional_1d& piece : bar->pieces) {
            turned += piece.rotated_ox + piece.rotated_oy + piece.rotated_oz;
            EXPECT_EQ(piece.original_a1, 45);
            EXPECT_EQ(piece.original_a2, 90);
            // Whatever turn the optimiser chose, the cut angles must be the part angles
            // transformed by the same helpers, while original_a1 and original_a2 keep the part's
            // values.
            EXPECT_EQ(piece.a1, piece_leading_angle(45, 90, piece.rotated_ox, piece.rotated_oy, piece.rotated_oz));
            EXPECT_EQ(piece.a2, piece_trailing_angle(45, 90, piece.rotated_ox, piece.rotated_oy, piece.rotated_oz));
            // About Y alone: 45 and 90 are cut as 90 and 135.
            if (!piece.rotated_ox && piece.rotated_oy && !piece.rotated_oz) {
                EXPECT_EQ(piece.a1, 90);
                EXPECT_EQ(piece.a2, 135);
            }
        }
    }
    // The pieces pair their slanted ends by turning.
    EXPECT_GT(turned, 0);
}

TEST_F(LinearPass, FractionModeGivesMixedFractions)
{
    engine.parameters.linear.cutter_thickness = frac("1/8");
    add_part(engine, "pipe", "500 1/2", "0", 3);
    add_stock(engine, "pipe", "2000", "0", 1);
    ASSERT_EQ(run().error_code, 0);
    const t_solution_fractional_1d& bar = *engine.bars_1d->at(0);
    EXPECT_EQ(text_of(bar.length), "2000");
    ASSERT_EQ(bar.num_pieces(), 3);
    for (const t_piece_fractional_1d& piece : bar.pieces) {
        EXPECT_EQ(text_of(piece.length), "500 1/2");
        // The length must be stored in lowest terms, so its denominator is 2.
        EXPECT_EQ(piece.length.denominator, 2);
    }
    // 2000 - 3 x 500 1/2 - the kerfs.
    EXPECT_GT(bar.waste.numerator, 0);
    // Even with fractional lengths and 1/8 kerfs, the size of the parts plus the waste must equal
    // the bar length exactly.
    EXPECT_EQ(bar.size_of_parts + bar.waste, bar.length);
}

TEST_F(LinearPass, PricesAndWasteStatistics)
{
    engine.parameters.linear.minimal_useful_size = frac("300");
    // With the minimal useful size at 300, the 200 leftover counts as garbage and the 500 leftover
    // as reusable.
    engine.parameters.linear.precision = 1;
    add_part(engine, "pipe", "900", "0", 2);   // one bar: 200 left over, garbage
    add_part(engine, "pipe", "1500", "0", 1);  // one bar: 500 left over, reusable
    add_part(engine, "pipe", "1999.5", "0", 1); // one bar: 0.5 left, not listed
    add_stock(engine, "pipe", "2000", "0", 5).price = 30;
    ASSERT_EQ(run().error_code, 0);
    ASSERT_EQ(engine.garbage_waste_1d.count(), 1);
    EXPECT_EQ(text_of(engine.garbage_waste_1d[0].length), "200");
    ASSERT_EQ(engine.reusable_waste_1d.count(), 1);
    EXPECT_EQ(text_of(engine.reusable_waste_1d[0].length), "500");
    // A leftover is valued at the bar's price per unit of length: 500 × 30 / 2000 = 7.5.
    EXPECT_DOUBLE_EQ(engine.reusable_waste_1d[0].value, 500.0 * 30 / 2000);
    for (const t_solution_fractional_1d* bar : bars()) {
        for (const t_piece_fractional_1d& piece : bar->pieces)
            EXPECT_DOUBLE_EQ(piece.price, piece.length.to_double() * 30 / 2000);
        EXPECT_DOUBLE_EQ(bar->solution_cost, bar->size_of_parts.to_double() * 30 / 2000);
        // A bar's waste counts as garbage only when it is below the minimal useful size of 300.
        EXPECT_EQ(bar->garbage_waste == bar->waste, bar->waste < 300.0);
    }
    EXPECT_DOUBLE_EQ(engine.totals_1d.price_of_stock, 90);
    // Three bars at 30 each give 90. The parts total 900 × 2 + 1500 + 1999.5 = 5299.5 out of 3 ×
    // 2000 = 6000.
    EXPECT_DOUBLE_EQ(engine.totals_1d.size_of_parts_percent, 100.0 * 5299.5 / 6000);

    // Per unit of length.
    t_cutting_engine e;
    make_quick(e);
    // With price_per_what set to 1, the stock price is per unit of length: the bar costs 2000 ×
    // 0.01 = 20, and a 900 piece costs 9.
    e.parameters.price_per_what = 1;
    add_part(e, "pipe", "900", "0", 2);
    add_stock(e, "pipe", "2000", "0", 1).price = 0.01;
    ASSERT_EQ(e.run_all_materials(nullptr, 0, 0).error_code, 0);
    const t_solution_fractional_1d& bar = *e.bars_1d->at(0);
    EXPECT_DOUBLE_EQ(bar.bar_price, 20);
    EXPECT_DOUBLE_EQ(bar.pieces[0].price, 9);
    EXPECT_DOUBLE_EQ(bar.solution_cost, bar.size_of_parts.to_double() * 0.01);
}

TEST_F(LinearPass, IdsOutsideTheListsAreSkipped)
{
    // Ids that match no part or stock record drop the label and price, but the piece is still cut
    // at its length.
    add_part(engine, "pipe", "500", "0", 1, "kept").id = 99;
    add_stock(engine, "pipe", "2000", "0", 1, "bar").id = -5;
    engine.stock[0].price = 30;
    ASSERT_EQ(run().error_code, 0);
    const t_solution_fractional_1d& bar = *engine.bars_1d->at(0);
    EXPECT_TRUE(bar.label.is_empty());
    EXPECT_EQ(bar.solution_cost, 0.0);
    ASSERT_EQ(bar.num_pieces(), 1);
    EXPECT_TRUE(bar.pieces[0].label.is_empty());
    EXPECT_EQ(bar.pieces[0].price, 0.0);
    EXPECT_EQ(text_of(bar.pieces[0].length), "500");
}

} // namespace
