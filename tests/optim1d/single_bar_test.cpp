#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

#include "core/base/random_generator.h"
#include "optim1d/optimizer_single_bar_1d.h"

namespace {

struct t_piece_recipe {
    int length;
    double a1 = 90, a2 = 90, value = 0;
};

// Drives one single-bar run the way the global optimiser does and keeps
// what the finished callback could read.
struct t_bar_run {
    t_optimizer_single_bar_1d opt;
    std::vector<std::vector<t_bar_piece_1d>> bars;
    double waste = -1, remnant_angle = 0, stock_angle = 0, value = 0;
    int pieces = -1;
    int generations = 0;
    int stagnant = 0;
    int stagnation_limit = 10; // 0: stop at the first generation

    t_bar_run(int bar_length, int kerf, const std::vector<t_piece_recipe>& specs)
    {
        opt.stock.length = bar_length;
        opt.kerf = kerf;
        opt.set_part_count(static_cast<int>(specs.size()));
        for (size_t i = 0; i < specs.size(); ++i) {
            t_part_1d_int& p = opt.parts.items[i];
            p.length = specs[i].length;
            p.angle_1 = specs[i].a1;
            p.angle_2 = specs[i].a2;
            p.value = specs[i].value;
            p.index = static_cast<int>(i);
        }
        opt.set_callbacks(this, &on_generation, &on_finished, nullptr);
    }

    static void on_generation(void* user, void*)
    {
        auto* self = static_cast<t_bar_run*>(user);
        ++self->generations;
        self->stagnant = self->opt.get_improved_flag() ? 0 : self->stagnant + 1;
        if (self->stagnation_limit == 0 || self->stagnant >= self->stagnation_limit)
            self->opt.stop();
    }

    static void on_finished(void* user, void*)
    {
        auto* self = static_cast<t_bar_run*>(user);
        t_optimizer_single_bar_1d& o = self->opt;
        self->pieces = o.get_piece_count();
        self->waste = o.get_waste_and_angles(self->remnant_angle, self->stock_angle);
        self->value = o.get_value_sum();
        self->bars.clear();
        for (int b = 0; b < o.get_bar_count(); ++b) {
            self->bars.emplace_back();
            t_bar_piece_1d piece;
            for (int i = 0; o.get_bar_piece(i, b, piece); ++i)
                self->bars.back().push_back(piece);
        }
    }

    void run(int seed = 1)
    {
        t_random_generator g;
        g.seed(seed);
        opt.run(g);
    }

    // Lengths of the first bar's pieces, sorted (cutting order aside).
    std::vector<int> first_bar_lengths() const
    {
        std::vector<int> l;
        if (!bars.empty())
            for (const t_bar_piece_1d& p : bars[0])
                l.push_back(opt.parts.items[static_cast<size_t>(p.part_index)].length);
        std::sort(l.begin(), l.end());
        return l;
    }
};

std::vector<t_piece_recipe> square(std::initializer_list<int> lengths)
{
    std::vector<t_piece_recipe> v;
    for (int l : lengths)
        v.push_back({l});
    return v;
}

} // namespace

TEST(SingleBar, SquareFillsReachTheKnownBestPattern)
{
    struct t_case {
        const char* name;
        int bar, kerf;
        std::vector<t_piece_recipe> pieces;
        int exact_limit; // exact fill up to this bar length
        std::vector<int> expected;
        double waste;
    };
    const std::vector<t_case> cases = {
        {"exact: 500 + 5 + 495 fills the bar", 1000, 5, square({500, 495}), 200000, {495, 500}, 0},
        {"exact finds the subset greedy misses", 1000, 0, square({450, 300, 300, 400}), 200000, {300, 300, 400}, 0},
        {"greedy beyond the exact limit", 1000, 0, square({450, 300, 300, 400}), 999, {300, 450}, 250},
        {"greedy: a piece equal to what is left ends the bar, no kerf", 1000, 10, square({600, 390, 5}), 0,
         {390, 600}, 0},
        {"greedy: the last kerf shrinks to the room left", 1000, 10, square({600, 385}), 0, {385, 600}, 0},
        {"exact with kerf: 3 x 330 + 2 kerf = 1000", 1000, 5, square({330, 330, 330, 400}), 200000,
         {330, 330, 330}, 0},
        {"nothing fits", 100, 0, square({200, 300}), 200000, {}, 100},
        {"exact: a blade near the top of the int range fits after no piece", 1000, INT_MAX, square({600, 300}),
         200000, {600}, 0},
        {"greedy: a blade near the top of the int range fits after no piece", 1000, INT_MAX, square({600, 300}), 0,
         {600}, 0},
    };
    for (const t_case& c : cases) {
        t_bar_run r(c.bar, c.kerf, c.pieces);
        r.opt.set_exact_fill_max_length(c.exact_limit);
        r.opt.group_repeated_bars_enabled = 0;
        r.run();
        EXPECT_EQ(r.first_bar_lengths(), c.expected) << c.name;
        EXPECT_DOUBLE_EQ(r.waste, c.waste) << c.name;
        EXPECT_EQ(r.pieces, static_cast<int>(c.expected.size())) << c.name;
    }
}

TEST(SingleBar, UseMarksTellPlacedFromFreeRecords)
{
    t_bar_run r(1000, 0, square({450, 300, 300, 400}));
    r.opt.group_repeated_bars_enabled = 0;
    r.run();
    std::vector<int> marks;
    for (const auto& p : r.opt.parts.items)
        marks.push_back(p.use_mark);
    EXPECT_EQ(marks, (std::vector<int>{-1, 0, 0, 0}));
}

TEST(SingleBar, GreedyDropsItsLastPieceOnceForAWasteBetweenTheLimits)
{
    // 600 + 10 + 350 leaves 40 - 10 (kerf) = 30, between L = 5 and G = 100:
    // the 350 comes off again, leaving 390, which is not tested again.
    t_bar_run r(1000, 10, square({600, 350}));
    r.opt.set_exact_fill_max_length(0);
    r.opt.waste_max = 5;
    r.opt.waste_min = 100;
    r.opt.group_repeated_bars_enabled = 0;
    r.run();
    EXPECT_EQ(r.first_bar_lengths(), (std::vector<int>{600}));
    EXPECT_DOUBLE_EQ(r.waste, 390);
}

TEST(SingleBar, GreedyKeepsARemnantEqualToEitherLimit)
{
    // 600 + 10 + 350 + 10 leaves exactly 30: a remnant at most L or at least
    // G is acceptable, so only limits strictly around 30 drop the 350.
    struct t_limits {
        int waste_max, waste_min;
        double waste;
    };
    const t_limits cases[] = {{30, 100, 30}, {5, 30, 30}, {29, 31, 390}};
    for (const t_limits& c : cases) {
        t_bar_run r(1000, 10, square({600, 350}));
        r.opt.set_exact_fill_max_length(0);
        r.opt.waste_max = c.waste_max;
        r.opt.waste_min = c.waste_min;
        r.opt.group_repeated_bars_enabled = 0;
        r.run();
        EXPECT_DOUBLE_EQ(r.waste, c.waste) << c.waste_max << " " << c.waste_min;
    }
}

TEST(SingleBar, ExactFillChoosesTheLongestAcceptableWaste)
{
    // Reachable: 300, 600, 900 (kerf 0). Waste 100 at 900 is between L = 50
    // and G = 200, so 600 (waste 400) is chosen.
    t_bar_run r(1000, 0, square({300, 300, 300}));
    r.opt.waste_max = 50;
    r.opt.waste_min = 200;
    r.opt.group_repeated_bars_enabled = 0;
    r.run();
    EXPECT_EQ(r.first_bar_lengths(), (std::vector<int>{300, 300}));
    EXPECT_DOUBLE_EQ(r.waste, 400);
}

TEST(SingleBar, PieceLimitBeatenByExactFillFallsBackToGreedy)
{
    // Exact: 4 x 250; with at most 3 pieces the greedy fill gives 400 + 250 + 250.
    t_bar_run r(1000, 0, square({400, 250, 250, 250, 250}));
    r.opt.max_pieces = 3;
    r.opt.group_repeated_bars_enabled = 0;
    r.run();
    EXPECT_EQ(r.first_bar_lengths(), (std::vector<int>{250, 250, 400}));
    EXPECT_DOUBLE_EQ(r.waste, 100);
}

TEST(SingleBar, RepeatedPatternsGroupOntoFurtherBars)
{
    t_bar_run r(1000, 0, square({500, 500, 500, 500, 500, 500, 500}));
    r.run();
    ASSERT_EQ(r.bars.size(), 3u);
    std::vector<int> used;
    for (const auto& bar : r.bars) {
        ASSERT_EQ(bar.size(), 2u);
        for (const auto& p : bar)
            used.push_back(p.part_index);
    }
    std::sort(used.begin(), used.end());
    EXPECT_EQ(std::adjacent_find(used.begin(), used.end()), used.end()) << "a record on two bars";
    int free_records = 0;
    for (const auto& p : r.opt.parts.items)
        free_records += p.use_mark == -1;
    EXPECT_EQ(free_records, 1);
}

TEST(SingleBar, EachRepeatedBarIsWorthItsOwnRecords)
{
    // Equal in length and angles but not in value: the repetition takes the
    // records worth 5 each, the pattern those worth 1.
    t_bar_run r(1000, 0, {{500, 90, 90, 1}, {500, 90, 90, 1}, {500, 90, 90, 5}, {500, 90, 90, 5}});
    std::vector<double> values;
    r.opt.set_callbacks(&values, nullptr,
                        [](void* user, void* context) {
                            auto* o = static_cast<t_optimizer_single_bar_1d*>(context);
                            for (int b = 0; b < o->get_bar_count(); ++b)
                                static_cast<std::vector<double>*>(user)->push_back(o->get_bar_value_sum(b));
                        },
                        &r.opt);
    r.run();
    EXPECT_EQ(values, (std::vector<double>{2, 10}));
}

TEST(SingleBar, OnlyAsManyEqualPartsAsFitOneBarAreOffered)
{
    t_optimizer_single_bar_1d o;
    o.stock.length = 1000;
    o.set_part_count(11);
    for (auto& p : o.parts.items)
        p.length = 100;
    std::vector<t_part_1d_int> working;
    std::vector<int> record_of;
    o.select_fitting_parts(working, record_of);
    EXPECT_EQ(working.size(), 10u);
}

TEST(SingleBar, PiecesAndBarsWithoutLengthNeverTakePart)
{
    t_bar_run r(1000, 0, square({0, -50, 400, 0}));
    r.run();
    ASSERT_EQ(r.bars.size(), 1u);
    EXPECT_EQ(r.first_bar_lengths(), (std::vector<int>{400}));

    for (int bar : {0, -100}) {
        t_bar_run empty(bar, 0, {{0}, {-5}, {30, 45, 90}});
        empty.opt.bar_width = 100; // the slanted part's span would come out negative
        empty.run();
        EXPECT_TRUE(empty.bars.empty()) << bar;
        EXPECT_EQ(empty.pieces, 0);
    }
}

TEST(SingleBar, BarTooLongForTheExactFillArraysFillsGreedily)
{
    // 20,000,000 units would need 180 MB of work arrays: the greedy fill
    // (9M + 6M, waste 5M) answers instead of the exact 6M + 6M + 8M.
    t_bar_run r(20000000, 0, square({9000000, 6000000, 6000000, 8000000}));
    r.opt.set_exact_fill_max_length(2000000000);
    r.opt.group_repeated_bars_enabled = 0;
    r.run();
    EXPECT_EQ(r.first_bar_lengths(), (std::vector<int>{6000000, 9000000}));
    EXPECT_DOUBLE_EQ(r.waste, 5000000);
    EXPECT_TRUE(r.opt.reached.empty());
}

TEST(SingleBar, ExactFillReusesItsArraysOnBarsOfTheSameLength)
{
    t_bar_run r(1000, 0, square({450, 300, 300, 400}));
    r.opt.group_repeated_bars_enabled = 0;
    r.run();
    // Second run on the same length with other parts: stale reach from the
    // first run must not leak into it.
    r.opt.set_part_count(2);
    r.opt.parts.items[0].length = 450;
    r.opt.parts.items[1].length = 500;
    r.run();
    EXPECT_EQ(r.opt.sized_for_length, 1000);
    EXPECT_EQ(r.first_bar_lengths(), (std::vector<int>{450, 500}));
    EXPECT_DOUBLE_EQ(r.waste, 50);
}

TEST(SingleBar, AngledPiecesShareCutsWhenTurnsAllowIt)
{
    // Two 525 pieces with ends 90/45 on a 50-wide profile: turned about Y the
    // second shares the 45-degree cut and overlaps the first by 50, so both
    // fit a 1000 bar; without turns only one does.
    for (bool turns : {true, false}) {
        t_bar_run r(1000, 0, {{525, 90, 45}, {525, 90, 45}});
        r.opt.bar_width = 50;
        r.opt.turn_x_allowed = r.opt.turn_y_allowed = r.opt.turn_z_allowed = turns;
        r.opt.group_repeated_bars_enabled = 0;
        r.run();
        ASSERT_EQ(r.bars.size(), 1u);
        EXPECT_EQ(r.bars[0].size(), turns ? 2u : 1u) << turns;
        EXPECT_NEAR(r.waste, turns ? 0.0 : 475.0, 1e-6) << turns;
    }
}

TEST(SingleBar, EvolutionarySearchFindsTheFillingOrder)
{
    // Angled ends on a profile of no width behave like square ones for
    // length, but send the run into the order search: identity order gives
    // 450 + 300, the optimum is 300 + 300 + 400.
    std::vector<t_piece_recipe> specs = {{450, 80, 90}, {300, 80, 90}, {300, 80, 90}, {400, 80, 90}};
    t_bar_run r(1000, 0, specs);
    r.opt.population_size = 4;
    r.opt.group_repeated_bars_enabled = 0;
    r.run(7);
    EXPECT_EQ(r.first_bar_lengths(), (std::vector<int>{300, 300, 400}));
    EXPECT_GT(r.generations, 10);

    // Same seed, same result, turn flags included.
    t_bar_run again(1000, 0, specs);
    again.opt.population_size = 4;
    again.opt.group_repeated_bars_enabled = 0;
    again.run(7);
    ASSERT_EQ(again.bars.size(), r.bars.size());
    for (size_t i = 0; i < r.bars[0].size(); ++i) {
        EXPECT_EQ(again.bars[0][i].part_index, r.bars[0][i].part_index);
        EXPECT_EQ(again.bars[0][i].turned_y, r.bars[0][i].turned_y);
    }
    EXPECT_EQ(again.generations, r.generations);
}

TEST(SingleBar, AStopBeforeTheFirstGenerationKeepsTheInitialBest)
{
    t_bar_run r(1000, 0, {{450, 80, 90}, {300, 80, 90}, {300, 80, 90}, {400, 80, 90}});
    r.stagnation_limit = 0; // stop at the first generation callback
    r.opt.group_repeated_bars_enabled = 0;
    r.run();
    EXPECT_EQ(r.generations, 1);
    EXPECT_EQ(r.first_bar_lengths(), (std::vector<int>{300, 450})); // identity order
    EXPECT_DOUBLE_EQ(r.waste, 250);
}

TEST(SingleBar, ValueSumOfAngledBarsCountsThePlacedPieces)
{
    t_bar_run r(1000, 0, {{600, 80, 90, 2.5}, {400, 80, 90, 1.5}, {300, 80, 90, 7}});
    r.opt.group_repeated_bars_enabled = 0;
    r.run();
    EXPECT_EQ(r.first_bar_lengths(), (std::vector<int>{400, 600}));
    EXPECT_DOUBLE_EQ(r.value, 4.0);
}

TEST(SingleBar, SharpMitresOnAWideProfileStayFinite)
{
    // Folds of 1e-5 degrees on a 1000-wide profile with kerf 7: slants and
    // kerfs along the bar run to 1e8 and more. Such pieces cannot exist on
    // the profile and stay off the bar; a sane angled piece still goes on.
    t_bar_run r(6000, 7, {{500, 90, 0.00001}, {500, 179.99999, 90}, {800, 90, 60}});
    r.opt.bar_width = 1000;
    r.opt.group_repeated_bars_enabled = 0;
    r.run();
    EXPECT_EQ(r.first_bar_lengths(), (std::vector<int>{800}));
    EXPECT_GE(r.waste, 0.0);
    EXPECT_LE(r.waste, 6000.0);
}
