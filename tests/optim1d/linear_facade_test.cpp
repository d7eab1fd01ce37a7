/*
 * Drives the linear optimiser through t_tovr1d_interface the way a caller does. Setters load
 * parts, stock and settings, run() optimises, and five callbacks report progress, each strategy
 * slot, each stock length tried and the finished result. t_job passes itself as the callback user
 * data and, in the finished callback, copies everything the getters answer into a t_result,
 * because the bars are released once that callback returns. Tests check known optima, what the
 * getters answer inside and outside the result, that setters stay closed during a run, clamping,
 * the bar cursor, and the stock-length search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <ostream>
#include <vector>

#include "optim1d/tovr1d_interface.h"

namespace {

// An id of -1 makes t_job assign 100 plus the piece's position, which the tests then expect back
// as part ids.
struct t_piece {
    int length;
    double a1 = 90, a2 = 90;
    int id = -1; // defaults to the position
};

// The four vectors run in parallel, one entry per piece in the order the bar reports them.
struct t_bar_read {
    int stock_index = -1, stock_id = -1, piece_count = -1;
    double waste = -1, remnant_angle = 0, stock_angle = 0;
    std::vector<int> part_ids;
    std::vector<int> lengths;
    std::vector<std::array<unsigned char, 3>> turns;
    std::vector<std::array<double, 4>> positions;
};

// Everything the finished callback could read, as a caller reads it.
struct t_result {
    int finished_calls = 0;
    int placed = -1;
    double total_waste = -1;
    std::vector<t_bar_read> bars;
    // Starts at -2 for each part so a getter that wrote nothing would stand out. Unplaced parts
    // read -1.
    std::vector<int> part_bar; // per part record, from get_part_placement
};

// The facade holds this job's address as callback user data, so a t_job must stay where it is from
// construction until its last run.
struct t_job {
    t_tovr1d_interface f;
    t_result result;
    std::function<void(t_job&)> on_progress, on_strategy, on_length_step;
    std::vector<int> lengths_tried;
    int strategy_calls = 0;

    // Every stock record gets price 1, priority 0 and id 500 plus its position; tests that need
    // other stock data overwrite records with set_stock.
    t_job(const std::vector<int>& stock, const std::vector<t_piece>& pieces, int kerf = 0)
    {
        f.set_callbacks(this, &progress, &finished, &strategy, &length_step);
        f.set_cutter_thickness(kerf);
        f.set_part_count(static_cast<int>(pieces.size()));
        for (size_t i = 0; i < pieces.size(); ++i) {
            const t_piece& p = pieces[i];
            f.set_part(static_cast<int>(i), p.length, p.a1, p.a2, p.id >= 0 ? p.id : static_cast<int>(i) + 100);
        }
        f.set_stock_count(static_cast<int>(stock.size()));
        for (size_t i = 0; i < stock.size(); ++i)
            f.set_stock(static_cast<int>(i), stock[i], 1.0, 0, static_cast<int>(i) + 500);
    }

    static t_job& of(void* user) { return *static_cast<t_job*>(user); }
    static void progress(void* user)
    {
        if (of(user).on_progress)
            of(user).on_progress(of(user));
    }
    // The count is raised before the hook runs, so a hook that tests strategy_calls == 2 acts
    // during the second announcement.
    static void strategy(void* user)
    {
        ++of(user).strategy_calls;
        if (of(user).on_strategy)
            of(user).on_strategy(of(user));
    }
    // During a length search the length being tried is read from stock record 0. It is pushed
    // before the hook runs, so hooks can use lengths_tried.back().
    static void length_step(void* user)
    {
        t_job& j = of(user);
        int length = 0, id = 0;
        j.f.get_stock_length(0, length, id);
        j.lengths_tried.push_back(length);
        if (j.on_length_step)
            j.on_length_step(j);
    }
    static void finished(void* user)
    {
        t_job& j = of(user);
        t_tovr1d_interface& f = j.f;
        t_result& r = j.result;
        ++r.finished_calls;
        r.placed = f.get_placed_part_count();
        r.total_waste = f.get_total_waste();
        r.bars.clear();
        for (int b = 0; b < f.get_bar_count(); ++b) {
            t_bar_read bar;
            f.get_bar_stock(b, bar.stock_index, bar.stock_id);
            // This call and the next overwrite stock_index and stock_id with the same bar's values
            // from get_bar_stock.
            f.get_bar_piece_count(b, bar.piece_count, bar.stock_index, bar.stock_id);
            f.get_bar_waste_and_angles(b, bar.waste, bar.remnant_angle, bar.stock_angle, bar.stock_index,
                                       bar.stock_id);
            for (int i = 0; i < bar.piece_count; ++i) {
                int stock_index, part_index, stock_id, part_id;
                unsigned char x, y, z;
                f.get_bar_piece(b, i, stock_index, part_index, x, y, z, stock_id, part_id);
                std::array<double, 4> pos;
                f.get_bar_piece_position(b, i, pos[0], pos[1], pos[2], pos[3]);
                int length, id;
                double a1, a2;
                // The piece's length comes from the part record named by part_index, not from its
                // positions.
                f.get_part(part_index, length, a1, a2, id);
                bar.part_ids.push_back(part_id);
                bar.lengths.push_back(length);
                bar.turns.push_back({x, y, z});
                bar.positions.push_back(pos);
            }
            r.bars.push_back(bar);
        }
        r.part_bar.clear();
        for (int i = 0; i < f.get_part_count(); ++i) {
            int bar = -2, id, stock_index, stock_id;
            f.get_part_placement(i, bar, id, stock_index, stock_id);
            r.part_bar.push_back(bar);
        }
    }

    // The returned reference is into this job, so it stays valid only while the job lives.
    t_result& run()
    {
        f.run();
        return result;
    }
};

// Bars as sorted piece lengths, the bars in reading order.
std::vector<std::vector<int>> layout(const t_result& r)
{
    std::vector<std::vector<int>> l;
    for (const t_bar_read& b : r.bars) {
        l.push_back(b.lengths);
        // Sorting each bar's lengths, then the bars, makes the comparison ignore both piece order
        // and bar order.
        std::sort(l.back().begin(), l.back().end());
    }
    std::sort(l.begin(), l.end());
    return l;
}

int stock_length_used(const t_result& r, const std::vector<int>& stock)
{
    int used = 0;
    // Sums the stock lengths of the records the bars use. Each stock_index must be a valid
    // position in stock.
    for (const t_bar_read& b : r.bars)
        used += stock[static_cast<size_t>(b.stock_index)];
    return used;
}

} // namespace

TEST(LinearFacade, SquareJobsReachTheirKnownOptimum)
{
    struct t_case {
        const char* name;
        std::vector<int> stock;
        int kerf;
        std::vector<t_piece> pieces;
        std::vector<std::vector<int>> expected;
        double waste;
        int used;
    };
    const std::vector<t_case> cases = {
        {"two full bars", {1000, 1000, 1000, 1000, 1000}, 0, {{500}, {300}, {500}, {400}, {300}},
         {{300, 300, 400}, {500, 500}}, 0, 2000},
        {"kerf between pieces", {1000, 1000, 1000}, 5, {{495}, {500}, {330}, {330}, {330}},
         {{330, 330, 330}, {495, 500}}, 0, 2000},
        {"the shorter bar when it is enough", {1000, 600}, 0, {{550}}, {{550}}, 50, 600},
        {"one long bar beats two", {1000, 600}, 0, {{550}, {400}}, {{400, 550}}, 50, 1000},
        {"three stock lengths", {3000, 2000, 2500, 3000}, 10, {{1490}, {1490}, {990}, {990}, {1240}, {1250}},
         {{990, 990}, {1240, 1250}, {1490, 1490}}, 0, 7500},
    };
    for (const t_case& c : cases) {
        t_job job(c.stock, c.pieces, c.kerf);
        const t_result& r = job.run();
        EXPECT_EQ(r.finished_calls, 1) << c.name;
        EXPECT_EQ(layout(r), c.expected) << c.name;
        EXPECT_NEAR(r.total_waste, c.waste, 1e-9) << c.name;
        EXPECT_EQ(stock_length_used(r, c.stock), c.used) << c.name;
        EXPECT_EQ(r.placed, static_cast<int>(c.pieces.size())) << c.name;
        // The result is gone once the callback has returned.
        EXPECT_EQ(job.f.get_bar_count(), 0) << c.name;
        EXPECT_EQ(job.f.get_total_waste(), 0.0) << c.name;
        // The placed count stays readable after the bars are released.
        EXPECT_EQ(job.f.get_placed_part_count(), static_cast<int>(c.pieces.size())) << c.name;
    }
}

// With kerf 4, the 600 piece runs from 0 to 600 and the 300 piece from 604 to 904. Square ends
// make the top positions equal the bottom ones. The closing cut takes another 4, so waste is 1000
// - 904 - 4 = 92.
TEST(LinearFacade, ResultsNameTheCallersIdentifiersAndPositions)
{
    t_job job({1000, 1000}, {{600}, {300}}, 4);
    const t_result& r = job.run();
    ASSERT_EQ(r.bars.size(), 1u);
    const t_bar_read& bar = r.bars[0];
    EXPECT_EQ(bar.stock_id, 500 + bar.stock_index);
    // Square bars carry their longest piece first.
    EXPECT_EQ(bar.part_ids, (std::vector<int>{100, 101}));
    EXPECT_EQ(bar.positions[0], (std::array<double, 4>{0, 600, 0, 600}));
    EXPECT_EQ(bar.positions[1], (std::array<double, 4>{604, 904, 604, 904}));
    EXPECT_DOUBLE_EQ(bar.waste, 1000 - 904 - 4);
    EXPECT_EQ(r.part_bar, (std::vector<int>{0, 0}));
}

// The 1200 piece fits no bar, and the pieces of length 0 and -5 are never placed. The zero-length
// bar goes unused, and 700 + 300 share one 1000 bar.
TEST(LinearFacade, WhatCannotBeCutStaysUnplaced)
{
    // A piece longer than every bar, a piece and a bar of no length.
    t_job job({1000, 0, 1000}, {{1200}, {0}, {700}, {-5}, {300}});
    const t_result& r = job.run();
    EXPECT_EQ(layout(r), (std::vector<std::vector<int>>{{300, 700}}));
    EXPECT_EQ(r.placed, 2);
    EXPECT_EQ(r.part_bar, (std::vector<int>{-1, -1, 0, -1, 0}));
}

// The piece of 500 is longer than both bars of 100 and 200, so both cases end with no bars but one
// finished call.
TEST(LinearFacade, NothingToCutStillFinishesOnce)
{
    for (bool pieces : {false, true}) {
        t_job job({100, 200}, pieces ? std::vector<t_piece>{{500}} : std::vector<t_piece>{});
        const t_result& r = job.run();
        EXPECT_EQ(r.finished_calls, 1);
        EXPECT_EQ(r.placed, 0);
        EXPECT_TRUE(r.bars.empty());
    }
}

// Turned about Y, the second piece's 45-degree end meets the first piece's. Their faces overlap by
// 50/tan45 = 50, so 525 + 525 - 50 = 1000 fills the bar exactly with kerf 0.
TEST(LinearFacade, MitredPiecesShareCutsOnOneBar)
{
    // Two 525 pieces with ends 90/45 on a 50-wide profile fill a 1000 bar
    // when the second turns to share the mitre; without turns they need two.
    for (bool turns : {true, false}) {
        t_job job({1000, 1000}, {{525, 90, 45}, {525, 90, 45}});
        job.f.set_bar_width(50);
        job.f.set_ox_rotation_allowed(turns);
        job.f.set_oy_rotation_allowed(turns);
        job.f.set_oz_rotation_allowed(turns);
        const t_result& r = job.run();
        EXPECT_EQ(r.placed, 2);
        ASSERT_EQ(r.bars.size(), turns ? 1u : 2u) << turns;
        if (turns) {
            const t_bar_read& bar = r.bars[0];
            EXPECT_NEAR(bar.waste, 0, 1e-9);
            // Bottom faces meet at 525, top faces at 475.
            EXPECT_NEAR(bar.positions[0][1], 525, 1e-9);
            EXPECT_NEAR(bar.positions[1][0], 525, 1e-9);
            EXPECT_NEAR(bar.positions[0][3], 475, 1e-9);
            EXPECT_NEAR(bar.positions[1][2], 475, 1e-9);
            EXPECT_EQ(bar.turns[1], (std::array<unsigned char, 3>{0, 1, 0}));
        }
    }
}

// With sharing on, the closing cut follows the piece's 60-degree end, so the remnant starts at 180
// - 60 = 120 degrees. With kerf 0 it keeps 1000 - 400 = 600.
TEST(LinearFacade, AngledCutSharingLeavesTheSlantOnTheRemnant)
{
    t_job job({1000}, {{400, 90, 60}});
    job.f.set_angled_cut_sharing(1);
    job.f.set_cutter_thickness(0);
    const t_result& r = job.run();
    ASSERT_EQ(r.bars.size(), 1u);
    EXPECT_DOUBLE_EQ(r.bars[0].remnant_angle, 120);
    EXPECT_NEAR(r.bars[0].waste, 600, 1e-9);
}

TEST(LinearFacade, SharpMitreWithKerfNeverOverflows)
{
    // A fold of 2e-6 degrees: the squared copy's kerf along the bar is about
    // 3e9 units, more than an int holds. That copy fits no bar; the real
    // piece (profile of no width) is still cut.
    t_job job({6000, 6000}, {{500, 90, 0.000002}, {2000, 90, 45}}, 100);
    const t_result& r = job.run();
    EXPECT_EQ(r.placed, 2);
    EXPECT_EQ(r.bars.size(), 1u);
    // Both pieces fit one bar, and the total waste must not come out negative.
    EXPECT_GE(r.total_waste, 0);
}

TEST(LinearFacade, PriorityGroupsAreFilledInTurn)
{
    // Priority 0: one 1000 bar; priority 1: two 2000 bars. The 1000 takes
    // what it can first; only the leftovers go to priority 1.
    t_job job({2000, 1000, 2000}, {{600}, {400}, {900}, {700}});
    // These calls replace the records the constructor made, keeping their ids, to give the 1000
    // bar priority 0 and the 2000 bars priority 1.
    job.f.set_stock(0, 2000, 1.0, 1, 500);
    job.f.set_stock(1, 1000, 1.0, 0, 501);
    job.f.set_stock(2, 2000, 1.0, 1, 502);
    const t_result& r = job.run();
    ASSERT_EQ(r.bars.size(), 2u);
    EXPECT_EQ(r.bars[0].stock_id, 501);
    std::vector<int> first = r.bars[0].lengths;
    std::sort(first.begin(), first.end());
    // 600 + 400 fill the priority-0 bar of 1000 exactly, and the remaining 900 and 700 share one
    // 2000 bar.
    EXPECT_EQ(first, (std::vector<int>{400, 600}));
    EXPECT_EQ(r.bars[1].lengths.size(), 2u);
    EXPECT_EQ(r.placed, 4);
}

TEST(LinearFacade, SameSeedSameResult)
{
    const std::vector<int> stock = {2400, 2400, 2400, 3000, 3000, 1800};
    std::vector<t_piece> pieces;
    for (int i = 0; i < 14; ++i)
        pieces.push_back({300 + 97 * (i % 7), i % 3 == 0 ? 45.0 : 90.0, i % 4 == 0 ? 120.0 : 90.0});
    auto run = [&](int seed) {
        t_job job(stock, pieces, 3);
        job.f.set_bar_width(40);
        job.f.set_optimization_level(4);
        job.f.set_random_seed(seed);
        t_result r = job.run();
        return r;
    };
    // Two separate facades with the same seed must agree on ids, turns, stock records and exact
    // positions, not just on totals.
    const t_result a = run(11), b = run(11);
    ASSERT_EQ(a.bars.size(), b.bars.size());
    for (size_t i = 0; i < a.bars.size(); ++i) {
        EXPECT_EQ(a.bars[i].part_ids, b.bars[i].part_ids);
        EXPECT_EQ(a.bars[i].turns, b.bars[i].turns);
        EXPECT_EQ(a.bars[i].stock_index, b.bars[i].stock_index);
        EXPECT_EQ(a.bars[i].positions, b.bars[i].positions);
    }
    EXPECT_EQ(a.total_waste, b.total_waste);
    EXPECT_EQ(a.placed, 14);
}

TEST(LinearFacade, StrategyProgressAnnouncesEverySlot)
{
    struct t_case {
        const char* name;
        std::vector<t_piece> pieces;
        int max_pieces;
        int calls;
    };
    // 21 slots; column generation (square pieces, no piece limit) announces
    // itself once more; angled pieces run the portfolio again on squared
    // copies, which may use column generation.
    const t_case cases[] = {
        {"square", {{500}, {300}}, 0, 22},
        {"square with a piece limit", {{500}, {300}}, 2, 21},
        {"angled", {{500, 45, 90}, {300}}, 0, 21 + 22},
    };
    for (const t_case& c : cases) {
        t_job job({1000, 1000}, c.pieces);
        job.f.set_max_pieces_per_bar(c.max_pieces);
        job.run();
        EXPECT_EQ(job.strategy_calls, c.calls) << c.name;
    }
}

TEST(LinearFacade, StopFromACallbackStillDeliversTheBestResult)
{
    t_job job({1000, 1000, 1000, 1000}, {{500}, {300}, {500}, {400}, {300}});
    // The first slot has run when the second announcement arrives, so stopping here still leaves a
    // complete result: all five pieces placed.
    job.on_strategy = [](t_job& j) {
        if (j.strategy_calls == 2) // the first slot has produced a result
            j.f.stop();
    };
    const t_result& r = job.run();
    EXPECT_EQ(r.finished_calls, 1);
    EXPECT_EQ(job.strategy_calls, 2);
    EXPECT_EQ(r.placed, 5);
    EXPECT_FALSE(r.bars.empty());
}

TEST(LinearFacade, SettersAreClosedForTheWholeRun)
{
    // Neither a callback nor a stop request reopens them: the records and
    // settings the optimiser still reads stay as they were.
    t_job job({1000, 1000}, {{600}, {300}});
    // Every setter, a stop and a nested run are tried from inside the progress and strategy
    // callbacks. The assertions after the run show that the records and settings are unchanged and
    // the optimiser's kerf, level, seed and Y-turn keep their defaults.
    auto meddle = [](t_job& j) {
        j.f.stop();
        j.f.set_part_count(0);
        j.f.set_stock_count(7);
        j.f.set_part(0, 5, 90, 90, 1);
        j.f.set_stock(0, 5, 1, 0, 1);
        j.f.set_cutter_thickness(77);
        j.f.set_bar_width(9);
        j.f.set_optimization_level(50);
        j.f.set_random_seed(123);
        j.f.set_stock_length_range(10, 20, 1);
        j.f.set_oy_rotation_allowed(0);
        j.f.run(); // no nested run either
    };
    job.on_strategy = meddle;
    job.on_progress = meddle;
    const t_result& r = job.run();
    EXPECT_EQ(r.finished_calls, 1);
    EXPECT_EQ(job.f.get_part_count(), 2);
    int length, id;
    double a1, a2, price;
    int priority;
    job.f.get_part(0, length, a1, a2, id);
    EXPECT_EQ(length, 600);
    job.f.get_stock(0, length, price, priority, a1, a2, id);
    EXPECT_EQ(length, 1000);
    EXPECT_EQ(job.f.optimizer.stock.count(), 2);
    EXPECT_EQ(job.f.optimizer.kerf, 0);
    EXPECT_EQ(job.f.get_bar_width(), 0);
    EXPECT_EQ(job.f.optimizer.level, 1);
    EXPECT_EQ(job.f.optimizer.random_seed, 0);
    EXPECT_EQ(job.f.optimizer.turn_y_allowed, 1);

    // Inside the finished callback too.
    t_job after({1000}, {{600}});
    // The progress, strategy and length-step hooks are null here, and the run still finishes.
    after.f.set_callbacks(&after, nullptr,
                          [](void* user) {
                              auto& j = *static_cast<t_job*>(user);
                              j.f.set_part_count(0);
                              j.f.set_cutter_thickness(5);
                          },
                          nullptr, nullptr);
    after.f.run();
    EXPECT_EQ(after.f.get_part_count(), 1);
    EXPECT_EQ(after.f.optimizer.kerf, 0);
    // And open again once the run is over.
    after.f.set_cutter_thickness(5);
    EXPECT_EQ(after.f.optimizer.kerf, 5);
}

TEST(LinearFacade, SettingsAreClampedAsDocumented)
{
    t_tovr1d_interface f;
    t_optimizer_global_1d& o = f.optimizer;
    EXPECT_STREQ(f.get_version(), "3.11.4.4");
    f.set_optimization_level(0);
    EXPECT_EQ(o.level, 1);
    // The level is clamped to the range 1..200.
    f.set_optimization_level(250);
    EXPECT_EQ(o.level, 200);
    // An unknown type falls back to 0. Sharing accepts only 0 and 1, so 2 becomes 0.
    f.set_optimization_type(3);
    EXPECT_EQ(o.optimization_type, 0);
    f.set_optimization_type(2);
    EXPECT_EQ(o.optimization_type, 2);
    f.set_angled_cut_sharing(2);
    EXPECT_EQ(o.angled_cut_sharing, 0);
    // Any non-zero value allows the turn: both 5 and -1 read back as 1.
    for (int v : {5, -1}) {
        f.set_oz_rotation_allowed(0);
        f.set_oz_rotation_allowed(v);
        EXPECT_EQ(o.turn_z_allowed, 1);
    }
    f.set_cutter_thickness(-3);
    f.set_bar_width(-3);
    f.set_max_pieces_per_bar(-1);
    f.set_waste_less_equal_to(-1);
    f.set_waste_greater_equal_to(-1);
    // Negative kerf, width, piece limit and waste limits all come back so that their sum is 0.
    EXPECT_EQ(o.kerf + o.bar_width + o.max_pieces + o.waste_max + o.waste_min, 0);

    f.set_part_count(3);
    // An end angle of 180 resets both angles to 90 and a negative value becomes 0, but priority 2
    // is kept. The write to index 3 is outside the three records and is ignored.
    f.set_part_with_details(0, 100, 45, 180, -3, 2, 9);
    f.set_part_with_details(1, 100, 45, 135, 4, 0, 9);
    f.set_part_with_details(3, 100, 45, 135, 4, 0, 9); // out of range
    EXPECT_EQ(o.parts[0].angle_1, 90);
    EXPECT_EQ(o.parts[0].angle_2, 90);
    EXPECT_EQ(o.parts[0].value, 0);
    EXPECT_EQ(o.parts[0].priority, 2);
    EXPECT_EQ(o.parts[1].angle_1, 45);
    EXPECT_EQ(o.parts[1].angle_2, 135);
    EXPECT_EQ(o.parts[1].index, 1);

    f.set_stock_count(1);
    f.set_stock(0, 700, 2, 0, 4);
    // A negative length rejects the whole record, so length 700 and id 4 stay, not id 5.
    f.set_stock(0, -1, 3, 0, 5);
    int length, id;
    f.get_stock_length(0, length, id);
    EXPECT_EQ(length, 700);
    EXPECT_EQ(id, 4);
    length = -9;
    // A failed read leaves its outputs as they were.
    EXPECT_FALSE(f.get_stock_length(1, length, id));
    EXPECT_EQ(length, -9);

    // A minimum above the maximum and a step of 0 are both rejected, so the maximum stays 0 until
    // a valid range arrives.
    f.set_stock_length_range(100, 50, 10);
    f.set_stock_length_range(0, 100, 0);
    EXPECT_EQ(o.range_maximum, 0);
    f.set_stock_length_range(0, 5000, 10);
    EXPECT_EQ(o.range_maximum, 5000);
}

TEST(LinearFacade, BarGettersOutsideTheResultAnswerNothing)
{
    t_job job({1000}, {{600}});
    job.f.set_callbacks(&job, nullptr,
                        [](void* user) {
                            auto& f = static_cast<t_job*>(user)->f;
                            double p[4] = {7, 7, 7, 7};
                            // The single bar holds one piece, so piece 1 and bar 1 do not exist.
                            // The position getter zeroes its outputs on failure, while
                            // get_bar_piece leaves them as they were.
                            EXPECT_FALSE(f.get_bar_piece_position(0, 1, p[0], p[1], p[2], p[3]));
                            EXPECT_EQ(p[0] + p[1] + p[2] + p[3], 0.0);
                            int stock_index = 7, part_index = 7, stock_id = 7, part_id = 7;
                            unsigned char x = 7, y = 7, z = 7;
                            EXPECT_FALSE(f.get_bar_piece(0, 1, stock_index, part_index, x, y, z, stock_id, part_id));
                            EXPECT_FALSE(f.get_bar_piece(1, 0, stock_index, part_index, x, y, z, stock_id, part_id));
                            EXPECT_EQ(part_index, 7);
                            EXPECT_TRUE(f.get_bar_piece(0, 0, stock_index, part_index, x, y, z, stock_id, part_id));
                            EXPECT_EQ(part_id, 100);
                        },
                        nullptr, nullptr);
    job.f.run();
    // Afterwards the placement tables are gone: pieces read as unplaced.
    int bar = 5, id, stock_index, stock_id;
    // The call still succeeds after the run, but reports bar -1 and stock index -1.
    EXPECT_TRUE(job.f.get_part_placement(0, bar, id, stock_index, stock_id));
    EXPECT_EQ(bar, -1);
    EXPECT_EQ(stock_index, -1);
}

namespace {

// Reads bar b through the getters and checks it against the optimiser's own
// bar, and that the cursor now names that bar.
void expect_bar_through_the_cursor(t_tovr1d_interface& f, int b)
{
    // Each read is compared with optimizer.best.bar(b). Afterwards the cursor must hold index b
    // and point at that same bar object.
    int stock_index = -9, stock_id = -9, piece_count = -9;
    ASSERT_TRUE(f.get_bar_piece_count(b, piece_count, stock_index, stock_id)) << "bar " << b;
    const t_solution_single_bar_1d& bar = f.optimizer.best.bar(b);
    EXPECT_EQ(stock_index, bar.stock_index) << "bar " << b;
    EXPECT_EQ(piece_count, bar.piece_count()) << "bar " << b;
    double waste = -1, remnant_angle, stock_angle;
    ASSERT_TRUE(f.get_bar_waste_and_angles(b, waste, remnant_angle, stock_angle, stock_index, stock_id));
    EXPECT_EQ(waste, bar.closing.waste) << "bar " << b;
    EXPECT_EQ(f.get_cursor_bar(), b);
    EXPECT_EQ(f.get_cursor_node(), &bar);
}

} // namespace

TEST(LinearFacade, BarCursorFollowsTheReadsAndNeverNamesAnEarlierResult)
{
    // Seven bars of different lengths, one piece each.
    std::vector<int> stock;
    std::vector<t_piece> pieces;
    // Stock lengths run from 1000 to 1060 and pieces from 900 to 960. Any two pieces together
    // exceed the longest bar, so the result has seven bars.
    for (int i = 0; i < 7; ++i) {
        stock.push_back(1000 + 10 * i);
        pieces.push_back({900 + 10 * i});
    }
    t_job job(stock, pieces);
    EXPECT_EQ(job.f.get_cursor_bar(), -1);
    EXPECT_EQ(job.f.get_cursor_node(), nullptr);
    struct t_reader {
        t_tovr1d_interface* f;
        int calls = 0;
    } reader{&job.f};
    job.f.set_callbacks(&reader, nullptr,
                        [](void* user) {
                            t_reader& r = *static_cast<t_reader*>(user);
                            ++r.calls;
                            t_tovr1d_interface& f = *r.f;
                            ASSERT_EQ(f.get_bar_count(), 7);
                            EXPECT_EQ(f.get_cursor_bar(), -1);
                            // The order includes repeats and backward jumps (5 to 2, 6 to 0), so
                            // the cursor must move to any bar, not just the next one.
                            for (int b : {0, 1, 2, 5, 2, 2, 6, 0})
                                expect_bar_through_the_cursor(f, b);
                            // A bar that does not exist leaves the cursor.
                            int stock_index, stock_id;
                            EXPECT_FALSE(f.get_bar_stock(7, stock_index, stock_id));
                            // A failed read of bar 7 leaves the cursor on bar 0, the last bar read
                            // successfully.
                            EXPECT_EQ(f.get_cursor_bar(), 0);
                        },
                        nullptr, nullptr);
    job.f.run();
    EXPECT_EQ(reader.calls, 1);
    // The bars are gone: so is the cursor.
    EXPECT_EQ(job.f.get_cursor_bar(), -1);
    EXPECT_EQ(job.f.get_cursor_node(), nullptr);
}

TEST(StockLengthSearch, EachLengthsBarsAreReadAfreshThroughTheCursor)
{
    // Every length replaces the bars: a cursor left on the last length's
    // bar would read a freed bar of another length.
    t_job job({}, {{600}, {600}, {600}, {400}});
    int steps = 0;
    job.on_length_step = [&steps](t_job& j) {
        ++steps;
        EXPECT_EQ(j.f.get_cursor_bar(), -1);
        EXPECT_EQ(j.f.get_cursor_node(), nullptr);
        const int bars = j.f.get_bar_count();
        ASSERT_GT(bars, 1);
        expect_bar_through_the_cursor(j.f, bars - 1);
        expect_bar_through_the_cursor(j.f, 0);
    };
    // The lengths 1000, 1100, 1200 and 1300 give the four steps expected.
    job.f.set_stock_length_range(1000, 1300, 100);
    job.run();
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(job.result.finished_calls, 1);
    EXPECT_EQ(job.f.get_cursor_bar(), -1);
}

TEST(StockLengthSearch, TriesEachLengthAndKeepsTheBest)
{
    // Pieces 600 x 4: 1000 needs 4 bars (4000), 1200 needs 2 (2400), 1400
    // needs 2 (2800). The best length is 1200, with as many records as bars.
    t_job job({}, {{600}, {600}, {600}, {600}});
    job.f.set_stock_length_range(1000, 1400, 200);
    const t_result& r = job.run();
    EXPECT_EQ(job.lengths_tried, (std::vector<int>{1000, 1200, 1400}));
    EXPECT_EQ(r.finished_calls, 1);
    EXPECT_EQ(r.bars.size(), 2u);
    EXPECT_EQ(job.f.optimizer.stock.count(), 2);
    int length, id;
    job.f.get_stock_length(1, length, id);
    EXPECT_EQ(length, 1200);
    // After the search the stock table holds two 1200 records, so a second run optimises that
    // stock and tries no lengths.
    EXPECT_EQ(job.f.optimizer.range_minimum, 0); // the range is spent
    // A second run is a normal run on the stock found.
    job.f.run();
    EXPECT_EQ(job.lengths_tried.size(), 3u);
    EXPECT_EQ(job.result.bars.size(), 2u);
}

TEST(StockLengthSearch, StartsAtTheLongestPieceAndStopsWhenAsked)
{
    t_job job({}, {{500}, {650}, {400}});
    job.f.set_stock_length_range(100, 900, 100);
    job.on_length_step = [](t_job& j) {
        EXPECT_GT(j.f.get_bar_count(), 0); // answers for the length just tried
        if (j.lengths_tried.size() == 2)
            j.f.stop();
    };
    const t_result& r = job.run();
    // The search starts at the longest piece, 650, and steps from there to 750, ignoring the grid
    // of the range. Stopping on the second step ends it, and the best result found still places
    // all three pieces.
    EXPECT_EQ(job.lengths_tried, (std::vector<int>{650, 750}));
    EXPECT_EQ(r.finished_calls, 1);
    EXPECT_EQ(r.placed, 3);
}

TEST(StockLengthSearch, RangeBelowTheLongestPieceFinishesAtOnce)
{
    // The shorter pieces would fit, but no length of the range cuts them all.
    t_job job({}, {{300}, {650}, {200}});
    job.f.set_stock_length_range(100, 600, 100);
    const t_result& r = job.run();
    EXPECT_TRUE(job.lengths_tried.empty());
    EXPECT_EQ(r.finished_calls, 1);
    EXPECT_EQ(r.placed, 0);
    // No length was tried, so the range is not spent and is kept.
    EXPECT_EQ(job.f.optimizer.range_maximum, 600); // the range stays
}

namespace {

struct t_length_row {
    int length = 0;
    int bars = 0;
    int placed = 0; // pieces on the bars, from the placements

    // The defaulted comparison and the stream operator let whole rows be compared in one assertion
    // and printed when they differ.
    bool operator==(const t_length_row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const t_length_row& row)
{
    return out << row.length << ": " << row.bars << " bars, " << row.placed << " placed";
}

// The rows a stock-length search reports, one per length it tried.
std::vector<t_length_row> length_rows(const std::vector<t_piece>& pieces, int minimum, int maximum, int step)
{
    // A fresh job for each call, so searches over different ranges share no state.
    t_job job({}, pieces);
    std::vector<t_length_row> rows;
    job.on_length_step = [&rows](t_job& j) {
        t_length_row row{j.lengths_tried.back(), j.f.get_bar_count(), 0};
        for (int i = 0; i < j.f.get_part_count(); ++i) {
            int bar = -1, id, stock_index, stock_id;
            j.f.get_part_placement(i, bar, id, stock_index, stock_id);
            // Placed pieces are counted from the placement table, not from the bars.
            row.placed += bar >= 0 ? 1 : 0;
        }
        rows.push_back(row);
    };
    job.f.set_stock_length_range(minimum, maximum, step);
    job.run();
    return rows;
}

} // namespace

TEST(StockLengthSearch, EveryLengthTriedCutsTheWholeDemandWithItsFewestBars)
{
    // Sorted longest first, the shortest piece is the last: a search that
    // started there gave rows for 1000 to 1002 with the 1003 left out.
    const std::vector<t_piece> pieces = {{300}, {1003}, {300}, {300}};
    // Lengths 1000 to 1002 cannot hold the 1003 piece, so only 1003, 1004 and 1005 are tried. Each
    // uses two bars: 1003 alone, and 300 × 3 = 900 on the other.
    const std::vector<t_length_row> rows = length_rows(pieces, 1000, 1005, 1);
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int length = 1003 + static_cast<int>(i);
        EXPECT_EQ(rows[i], (t_length_row{length, 2, 4}));
        // The same length searched alone.
        EXPECT_EQ(length_rows(pieces, length, length, 1), std::vector<t_length_row>{rows[i]});
    }
}

TEST(StockLengthSearch, ARangeReachingTheTopOfIntEnds)
{
    t_job job({}, {{100}, {100}});
    job.f.set_stock_length_range(INT_MAX - 10, INT_MAX, 7);
    const t_result& r = job.run();
    // The second length is INT_MAX - 3. The next step of 7 would pass INT_MAX, so the search ends
    // after two lengths.
    EXPECT_EQ(job.lengths_tried, (std::vector<int>{INT_MAX - 10, INT_MAX - 3}));
    EXPECT_EQ(r.finished_calls, 1);
    EXPECT_EQ(r.placed, 2);
}
