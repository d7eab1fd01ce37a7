#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "core/base/random_generator.h"
#include "optim1d/optimizer_global_1d.h"

namespace {

struct t_valued_piece {
    int length;
    double a1 = 90, a2 = 90, value = 0;
};

// An optimiser holding the given records (index = position), with working
// arrays in the orders a strategy receives them.
struct t_setup {
    t_optimizer_global_1d o;
    t_part_1d_int_array p;
    t_stock_1d_int_array t;
    t_solution_global_1d s;
    t_random_generator g;

    t_setup(const std::vector<int>& stock_lengths, const std::vector<t_valued_piece>& pieces, int kerf = 0)
    {
        o.kerf = kerf;
        o.idle = 0; // as inside a run: strategies stop when the optimiser is idle
        for (size_t i = 0; i < pieces.size(); ++i) {
            t_part_1d_int r;
            r.length = pieces[i].length;
            r.angle_1 = pieces[i].a1;
            r.angle_2 = pieces[i].a2;
            r.value = pieces[i].value;
            r.index = r.id = static_cast<int>(i);
            o.parts.items.push_back(r);
        }
        for (size_t i = 0; i < stock_lengths.size(); ++i) {
            t_stock_1d_int r;
            r.length = stock_lengths[i];
            r.price = r.length;
            r.index = r.id = static_cast<int>(i);
            o.stock.items.push_back(r);
        }
        p = o.parts;
        t = o.stock;
        s.prepare(p.count(), t.count());
        g.seed(1);
    }

    // Part lengths of each bar, in cutting order.
    std::vector<std::vector<int>> bars() const
    {
        std::vector<std::vector<int>> r;
        for (const auto& bar : s.bars) {
            r.emplace_back();
            for (const auto& piece : bar->pieces)
                r.back().push_back(o.parts[piece.part_index].length);
        }
        return r;
    }

    std::vector<int> bar_stock() const
    {
        std::vector<int> r;
        for (const auto& bar : s.bars)
            r.push_back(bar->stock_index);
        return r;
    }
};

using t_bars = std::vector<std::vector<int>>;

} // namespace

TEST(FirstFit, PlacesEachPieceOnTheFirstBarThatHoldsIt)
{
    t_setup x({1000, 1000}, {{600}, {400}, {395}}, 5);
    first_fit_1d(x.s, x.p, x.t, 0, 5);
    EXPECT_EQ(x.bars(), (t_bars{{600, 395}, {400}}));
    EXPECT_DOUBLE_EQ(x.s.bar(0).closing.waste, 0);   // 395 fits without its kerf
    EXPECT_DOUBLE_EQ(x.s.bar(1).closing.waste, 595); // 1000 - 400 - 5
    EXPECT_EQ(x.s.bars_with_waste, 1);
    EXPECT_DOUBLE_EQ(x.s.waste, 595);
    EXPECT_EQ(x.s.placed_length, 1395);
    EXPECT_EQ(x.s.used_length, 2000);
    EXPECT_EQ(x.s.part_stock, (std::vector<int>{0, 1, 0}));
}

TEST(FirstFit, PieceLimitAndEmptyBarsRemoved)
{
    t_setup x({1000, 1000, 1000, 1000}, {{100}, {100}, {100}});
    first_fit_1d(x.s, x.p, x.t, 1, 0);
    EXPECT_EQ(x.bars(), (t_bars{{100}, {100}, {100}}));
    EXPECT_EQ(x.s.stock_bar, (std::vector<int>{0, 1, 2, -1}));
    EXPECT_DOUBLE_EQ(x.s.price, 3000); // the empty bar's price is taken back
    EXPECT_EQ(x.s.bars_with_waste, 3);
}

TEST(BestFit, TakesTheTightestBarWithinTheWindow)
{
    // 650 takes bar 0 (free 350); 300 goes to bar 0, which it leaves
    // tighter than bar 1 would; 900 then needs bar 1.
    t_setup x({1000, 1000, 1000}, {{650}, {300}, {900}});
    x.o.best_fit_window(x.s, x.p, x.t);
    EXPECT_EQ(x.bars(), (t_bars{{650, 300}, {900}}));
}

TEST(BestFit, NeverLooksBeyondTheBarAfterTheHighestUsed)
{
    // Bars 500, 500, 2000: 400 takes bar 0; the 1500 arrives while the
    // window is bars 0 and 1 and stays unplaced although bar 2 could hold
    // it; 450 then takes bar 1.
    t_setup x({500, 500, 2000}, {{400}, {1500}, {450}});
    x.o.best_fit_window(x.s, x.p, x.t);
    EXPECT_EQ(x.bars(), (t_bars{{400}, {450}}));
    EXPECT_EQ(x.s.part_stock[1], -1);
}

TEST(OrderSquareBars, LongestPiecesFirstUnlessAPieceIsAngled)
{
    t_setup x({2000, 2000}, {{300}, {700}, {500}, {300, 45, 90}, {700}});
    auto bar = [&](std::vector<int> parts) {
        auto b = std::make_unique<t_solution_single_bar_1d>();
        for (int i : parts)
            b->pieces.push_back({0, 0, 0, i});
        x.s.bars.push_back(std::move(b));
    };
    bar({0, 1, 2});
    bar({3, 4});
    x.o.order_square_bars(x.s);
    EXPECT_EQ(x.bars(), (t_bars{{700, 500, 300}, {300, 700}}));
}

TEST(SequentialFill, RepeatsThePatternOnTheRecordsLeft)
{
    // Each 6000 bar takes 3 x 2000; the pattern could repeat 5 times but
    // only 3 records exist; the rest stays unplaced.
    std::vector<t_valued_piece> pieces(15, {2000});
    t_setup x({6000, 6000, 6000}, pieces);
    x.o.fill_sequential(x.s, x.p, x.t, x.g);
    EXPECT_EQ(x.s.bar_count(), 3);
    EXPECT_EQ(x.s.placed_length, 18000);
    EXPECT_EQ(x.bar_stock(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(std::count(x.s.part_stock.begin(), x.s.part_stock.end(), -1), 6);
    EXPECT_EQ(x.s.used_length, 18000);
}

TEST(SequentialFill, RepeatedBarsCarryTheirOwnValues)
{
    t_setup x({1000, 1000}, {{500, 90, 90, 1}, {500, 90, 90, 1}, {500, 90, 90, 5}, {500, 90, 90, 5}});
    x.o.optimization_type = 2;
    x.o.fill_sequential(x.s, x.p, x.t, x.g);
    ASSERT_EQ(x.s.bar_count(), 2);
    EXPECT_DOUBLE_EQ(x.s.bar(0).value + x.s.bar(1).value, 12);
    EXPECT_DOUBLE_EQ(x.s.value, 12);
    EXPECT_NE(x.s.bar(0).value, x.s.bar(1).value);
}

TEST(SequentialFill, OnlyRecordsOfTheFirstLengthTakeItsBars)
{
    // Waste limits make the portfolio run this fill on several lengths: its
    // bars are laid out on 1000 and must not be booked on the 3000 record.
    t_setup x({1000, 3000}, {{900}, {900}, {900}});
    x.o.fill_sequential(x.s, x.p, x.t, x.g);
    ASSERT_EQ(x.s.bar_count(), 1);
    EXPECT_EQ(x.bar_stock(), (std::vector<int>{0}));
}

TEST(LeastWasteChoice, TriesEachLengthOnceAndKeepsTheEarliestOfEqualWastes)
{
    // Records 5000, 5000, 6000 (ascending): pieces 2400 x 2 leave 200 on a
    // 5000 bar and 1200 on 6000, so the first 5000 record wins each step.
    t_setup x({5000, 5000, 6000}, {{2400}, {2400}, {2400}, {2400}});
    x.o.fill_choosing_least_waste(x.s, x.p, x.t, 1000000, x.g);
    EXPECT_EQ(x.bars(), (t_bars{{2400, 2400}, {2400, 2400}}));
    EXPECT_EQ(x.bar_stock(), (std::vector<int>{0, 1}));
    EXPECT_EQ(x.s.used_length, 10000);
}

TEST(LeastWasteChoice, StopsAtARecordShorterThanEveryPieceLeft)
{
    // Ascending 500, 3000: the 500 record cannot hold the 800 pieces, which
    // ends the trial round before 3000 is tried.
    t_setup x({500, 3000}, {{800}, {800}});
    x.o.fill_choosing_least_waste(x.s, x.p, x.t, 1000000, x.g);
    EXPECT_EQ(x.s.bar_count(), 0);
}

TEST(MostUsedChoice, PrefersTheBarThatUsesMoreLength)
{
    // 6000 uses 5900 (waste 100), 5000 uses 4995 (waste 5): the 6000 wins
    // although its waste is larger.
    t_setup x({5000, 6000}, {{5900}, {4995}});
    x.o.fill_choosing_most_used(x.s, x.p, x.t, 1000000, x.g);
    ASSERT_GE(x.s.bar_count(), 1);
    EXPECT_EQ(x.bars()[0], (std::vector<int>{5900}));
    EXPECT_EQ(x.bar_stock()[0], 1);
}

TEST(BarByBar, FillsRecordsInOrderUntilOneHoldsNothing)
{
    t_setup x({1000, 400, 1000}, {{600}, {600}, {300}});
    x.o.fill_bar_by_bar(x.s, x.p, x.t, x.g);
    // 1000: 600 + 300 (in the exact fill's order); 400: nothing fits, the
    // strategy ends there although the last 1000 could take the other 600.
    EXPECT_EQ(x.bars(), (t_bars{{300, 600}}));
}

TEST(BarFilling, APieceAsLongAsTheBarFillsIt)
{
    using t_fill = void (*)(t_setup&);
    const std::pair<const char*, t_fill> strategies[] = {
        {"bar by bar", [](t_setup& x) { x.o.fill_bar_by_bar(x.s, x.p, x.t, x.g); }},
        {"sequential", [](t_setup& x) { x.o.fill_sequential(x.s, x.p, x.t, x.g); }},
        {"least waste", [](t_setup& x) { x.o.fill_choosing_least_waste(x.s, x.p, x.t, 1000000, x.g); }},
        {"most used", [](t_setup& x) { x.o.fill_choosing_most_used(x.s, x.p, x.t, 1000000, x.g); }},
    };
    for (const auto& [name, fill] : strategies) {
        t_setup x({1000, 1000}, {{1000}, {1000}}, 5);
        fill(x);
        EXPECT_EQ(x.bars(), (t_bars{{1000}, {1000}})) << name;
        EXPECT_DOUBLE_EQ(x.s.waste, 0) << name;
    }
}

TEST(ValueEnumeration, FindsTheMostValuableBarsWithinItsBudget)
{
    // One 600 and one 1000 bar: 500 + 500 (worth 6) on the 1000 and 400
    // (worth 2) on the 600 beat 600 + 400 and 500 (worth 6).
    t_setup x({600, 1000}, {{600, 90, 90, 1}, {500, 90, 90, 3}, {500, 90, 90, 3}, {400, 90, 90, 2}});
    x.o.optimization_type = 2;
    x.o.enumerate_values(x.s, x.p, x.t);
    EXPECT_DOUBLE_EQ(x.s.value, 8);
    EXPECT_LE(x.o.nodes, 1000);
}

TEST(ValueEnumeration, BudgetCapsTheNodesOfAllOrders)
{
    std::vector<t_valued_piece> pieces;
    for (int i = 0; i < 14; ++i)
        pieces.push_back({100 + 7 * i, 90, 90, 1.0 + i});
    t_setup x({700, 800, 900, 1000}, pieces);
    x.o.optimization_type = 2;
    x.o.level = 1;
    x.o.enumerate_values(x.s, x.p, x.t);
    EXPECT_EQ(x.o.nodes, 1000);
    // The first bar's subsets alone exhaust the budget: that order is not
    // compared, and no other is tried.
    EXPECT_EQ(x.s.bar_count(), 0);
}

TEST(FirstFit, AngledBarsAreClosedWithTheirRealEnds)
{
    // Width 1, kerf 7: the 30-degree cut shared between 500 and 493 is 14
    // along the bar and the pieces overlap by only 1.73, so the pair needs
    // 1005.27 of the 1000 bar although, counted square, 493 fits without its
    // kerf. It comes off; 500 alone ends on the slant, closed by a cut of 14.
    t_setup x({1000, 2000}, {{500, 90, 30}, {493, 150, 90}, {1500}}, 7);
    x.o.bar_width = 1;
    x.o.angled_cut_sharing = 1;
    first_fit_1d(x.s, x.p, x.t, 0, 7);
    ASSERT_EQ(x.bars(), (t_bars{{500, 493}, {1500}}));
    x.o.reclose_angled_bars(x.s, x.p);
    EXPECT_EQ(x.bars(), (t_bars{{500}, {1500}}));
    EXPECT_NEAR(x.s.bar(0).closing.waste, 1000 - 500 - 14, 1e-9);
    EXPECT_NEAR(x.s.bar(0).closing.remnant_angle, 150, 1e-9);
    EXPECT_DOUBLE_EQ(x.s.bar(1).closing.waste, 2000 - 1500 - 7); // square bars stay as they were
    EXPECT_NEAR(x.s.waste, 486 + 493, 1e-9);
    EXPECT_EQ(x.s.bars_with_waste, 2);
    EXPECT_EQ(x.s.placed_length, 2000);
    EXPECT_EQ(x.s.part_stock, (std::vector<int>{0, -1, 1}));
}

TEST(PiecePermutation, ReordersMitredPiecesToShareCuts)
{
    // Pieces 90/45, 90/90, 90/45 in that order on a 1100 bar (width 50): the
    // square piece between the mitres keeps them apart. An order that puts
    // the two mitres together consumes 50 less.
    t_setup x({1100}, {{400, 90, 45}, {200}, {400, 90, 45}});
    x.o.bar_width = 50;
    auto bar = std::make_unique<t_solution_single_bar_1d>();
    bar->length = 1100;
    bar->pieces = {{0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 2}};
    x.s.bars.push_back(std::move(bar));
    EXPECT_TRUE(x.o.permute_bar_pieces(x.s));
    const auto& pieces = x.s.bar(0).pieces;
    // The two mitres are neighbours now, the second turned to share the cut.
    int first_mitre = -1;
    for (int i = 0; i < 3; ++i)
        if (pieces[static_cast<size_t>(i)].part_index != 1) {
            first_mitre = i;
            break;
        }
    ASSERT_GE(first_mitre, 0);
    ASSERT_LT(first_mitre, 2);
    EXPECT_NE(pieces[static_cast<size_t>(first_mitre) + 1].part_index, 1);

    // Square pieces chain already: nothing to do.
    t_setup y({1000}, {{400}, {300}});
    auto square = std::make_unique<t_solution_single_bar_1d>();
    square->length = 1000;
    square->pieces = {{0, 0, 0, 0}, {0, 0, 0, 1}};
    y.s.bars.push_back(std::move(square));
    EXPECT_TRUE(y.o.bar_cuts_chain(y.s.bar(0)));
    EXPECT_FALSE(y.o.permute_bar_pieces(y.s));
}

TEST(PrepareStock, DropsWhatCanNeverBeUsed)
{
    // Twelve equal 6000 bars for five pieces keep five; a 100 bar (shorter
    // than every piece), a bar of no length, and a piece longer than every
    // bar all go.
    std::vector<int> stock(12, 6000);
    stock.push_back(100);
    stock.push_back(0);
    t_setup x(stock, {{1000}, {2000}, {3000}, {1500}, {0}, {7000}, {2500}});
    t_part_1d_int_array a = x.o.parts;
    a.sort_by_length();
    t_stock_1d_int_array d, f, e, g;
    x.o.prepare_stock(a, d, f, e, g);
    EXPECT_EQ(d.count(), 5);
    EXPECT_EQ(f.count(), 5);
    std::vector<int> lengths;
    for (const auto& p : a.items)
        lengths.push_back(p.length);
    EXPECT_EQ(lengths, (std::vector<int>{3000, 2500, 2000, 1500, 1000}));
    EXPECT_TRUE(e.empty());
}

TEST(PrepareStock, PriceOrdersOnlyForPriceOptimisation)
{
    t_setup x({6000, 5000, 4000}, {{1000}});
    x.o.optimization_type = 1;
    x.o.stock[0].price = 10;
    x.o.stock[1].price = 6;
    x.o.stock[2].price = 6;
    t_part_1d_int_array a = x.o.parts;
    t_stock_1d_int_array d, f, e, g;
    x.o.prepare_stock(a, d, f, e, g);
    auto lengths = [](const t_stock_1d_int_array& s) {
        std::vector<int> l;
        for (const auto& r : s.items)
            l.push_back(r.length);
        return l;
    };
    EXPECT_EQ(lengths(d), (std::vector<int>{4000, 5000, 6000}));
    EXPECT_EQ(lengths(f), (std::vector<int>{6000, 5000, 4000}));
    EXPECT_EQ(lengths(e), (std::vector<int>{4000, 5000, 6000}));
    EXPECT_EQ(lengths(g), (std::vector<int>{5000, 4000, 6000})); // 6/5000 < 6/4000 < 10/6000? 10/6000 = .00167
    EXPECT_EQ(x.o.all_prices_equal, 0);
}

TEST(FirstFit, BladeWidthNearTheTopOfTheIntRangeDoesNotWrap)
{
    // No kerf fits after a piece, so each piece fills its bar.
    t_setup x({1000, 1000}, {{600}, {300}}, INT_MAX);
    first_fit_1d(x.s, x.p, x.t, 0, INT_MAX);
    EXPECT_EQ(x.bars(), (t_bars{{600}, {300}}));
    EXPECT_DOUBLE_EQ(x.s.waste, 0);
    EXPECT_EQ(x.s.bars_with_waste, 0);
}

TEST(SquaredPass, CopiesGrowByTheKerfAlongTheSharpestFold)
{
    // A 1000 piece with a 45 degree end and kerf 4: 4 / cos 45 = 5.66 rounds
    // up to 6, so its squared copy is 1002 long and fits a 1002 bar but not
    // a 1001 bar. What comes back is laid with the real piece.
    struct t_case {
        int bar;
        int bars;
    };
    for (const t_case& c : {t_case{1002, 1}, t_case{1001, 0}}) {
        SCOPED_TRACE(c.bar);
        t_setup x({c.bar}, {{1000, 45, 90}}, 4);
        x.o.run_squared_pass(x.s, x.p, x.t, x.t, {}, {}, x.g);
        ASSERT_EQ(x.s.bar_count(), c.bars);
        if (c.bars == 0)
            continue;
        EXPECT_EQ(x.s.placed_length, 1000);
        EXPECT_EQ(x.s.bar(0).placed_length, 1000);
        EXPECT_EQ(x.s.part_stock[0], 0);
    }
}

TEST(SquaredPass, ABarKeptInItsSquaredLayoutCountsTheRealLengths)
{
    // Two 400 pieces with a 45 degree end, squared to 402 each (kerf 4). Laid
    // with their real ends (width 50) they share a cut and leave a waste of
    // about 240, which the limits L = 100, G = 250 forbid: the re-lay keeps
    // one piece only, so the bar keeps its squared layout. Its placed
    // length is still that of the real pieces.
    t_setup x({1000}, {{400, 90, 45}, {400, 90, 45}}, 4);
    x.o.bar_width = 50;
    x.o.waste_max = 100;
    x.o.waste_min = 250;
    auto bar = std::make_unique<t_solution_single_bar_1d>();
    bar->length = 1000;
    bar->pieces = {{0, 0, 0, 0}, {0, 0, 0, 1}};
    bar->placed_length = 804;
    bar->closing.waste = 1000 - 808 - 4;
    x.s.bars.push_back(std::move(bar));
    x.s.placed_length = 804;
    x.o.redecode_bars(x.s);
    EXPECT_EQ(x.s.bar(0).piece_count(), 2);
    EXPECT_EQ(x.s.bar(0).placed_length, 800);
    EXPECT_EQ(x.s.placed_length, 800);
    EXPECT_DOUBLE_EQ(x.s.waste, 188);
}
