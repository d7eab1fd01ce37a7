/*
 * Tests the rectangular cutting facade end to end through the harness. Each job is loaded with
 * load, run with run_job or run_kind, and the result that the solution callback reads back is
 * checked with check_result. Parameterised suites sweep generated jobs over seeds and the three
 * layout kinds. They check the layout rules, that a seed gives a repeatable result, and that level
 * 8 does no worse than level 1. The single tests pin down an exact full-sheet layout, stock
 * priority, grain and rotation rules, setter clamping, that the facade refuses changes while a run
 * is on, runs without stock, and a minimal break value that lasts only for the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "facade_harness.h"
#include "optim2d/tovr_2d_int_interface.h"

namespace {

// Counts the pieces read back over all sheets, independently of the facade's own placed count.
int count_placed(const run_result& r)
{
    int n = 0;
    for (const sheet_result& s : r.sheets)
        n += static_cast<int>(s.pieces.size());
    return n;
}

// Builds instance names such as "seed_3_nested" from seed 3 and the nested kind; the kind text
// comes from the PrintTo overload in the harness header.
std::string seed_and_kind(const ::testing::TestParamInfo<std::tuple<int, layout_kind>>& info)
{
    return "seed_" + std::to_string(std::get<0>(info.param)) + "_" +
           ::testing::PrintToString(std::get<1>(info.param));
}

class generated_jobs : public ::testing::TestWithParam<std::tuple<int, layout_kind>> {};

TEST_P(generated_jobs, every_sheet_holds_the_layout_invariants)
{
    const auto [seed, kind] = GetParam();
    const job_recipe job = generated_job(seed);
    const run_result r = run_job(job, kind);
    // Exactly one solution callback per run: none would mean no result was read, two would mean
    // read_result ran twice.
    ASSERT_EQ(r.calls, 1);
    // Nested layouts are cut around each piece, not edge to edge.
    EXPECT_EQ(check_result(job, r, kind != layout_kind::nested), "");
    // Only guillotine runs must place something; the other kinds pass here with an empty result as
    // long as the rules hold.
    if (kind == layout_kind::guillotine) {
        EXPECT_GT(count_placed(r), 0);
    }
}

TEST_P(generated_jobs, the_same_seed_gives_the_same_result)
{
    const auto [seed, kind] = GetParam();
    const job_recipe job = generated_job(seed);
    const run_result a = run_job(job, kind);
    // Each run_job builds its own harness and facade, so equal keys show that the seed alone fixes
    // the result, not state left over from the first run.
    const run_result b = run_job(job, kind);
    EXPECT_EQ(result_key(a), result_key(b));
    EXPECT_TRUE(a.placements == b.placements);
}

// Range(1, 9) gives seeds 1 to 8, so each test of the suite runs 8 × 3 = 24 times.
INSTANTIATE_TEST_SUITE_P(seeds, generated_jobs,
                         ::testing::Combine(::testing::Range(1, 9),
                                            ::testing::Values(layout_kind::guillotine, layout_kind::n_stages,
                                                              layout_kind::nested)),
                         seed_and_kind);

// Sums length × width of every placed piece in double, so neither the product nor the total can
// overflow int32.
double placed_area(const run_result& r)
{
    double area = 0.0;
    for (const sheet_result& s : r.sheets)
        for (const t_piece_2d_int& p : s.pieces)
            area += static_cast<double>(p.length) * p.width;
    return area;
}

// Adds the full length × width of each stock record cut, trims included, looked up by stock_index;
// the index must be in range, which check_result verifies for the same result.
double sheet_area(const job_recipe& job, const run_result& r)
{
    double area = 0.0;
    for (const sheet_result& s : r.sheets) {
        const stock_recipe& stock = job.stock[static_cast<size_t>(s.stock_index)];
        area += static_cast<double>(stock.length) * stock.width;
    }
    return area;
}

// The population the running layout optimiser was built with.
size_t population_of(const t_tovr_2d_int_interface& f, layout_kind kind)
{
    // Called from the progress hook, so it sees the population of the optimiser that is running at
    // that report.
    const t_optimizer_ss_2d_int& layer = f.driver().single_sheet->optimizer;
    switch (kind) {
    case layout_kind::nested: return layer.nested.population.size();
    case layout_kind::n_stages: return layer.n_stages.population.size();
    // Any kind other than nested and n_stages, that is guillotine, reads the guillotine optimiser.
    default: return layer.guillotine.population.size();
    }
}

class level_jobs : public ::testing::TestWithParam<std::tuple<int, layout_kind>> {};

// A level above 5 adds population runs after the single-chromosome attempts
// of level 1: the layout optimisers see that population, every sheet still
// holds, and the result is never worse than the one of level 1.
TEST_P(level_jobs, a_higher_level_reaches_the_layouts_and_never_loses)
{
    const auto [seed, kind] = GetParam();
    job_recipe job = generated_job(seed);
    // Baseline run at the recipe's level, which is 1 unless the recipe sets another.
    const run_result first = run_job(job, kind);

    job.level = 8;
    harness h;
    load(h.facade, job);
    std::set<size_t> populations;
    // Records the population size at every progress report; the set keeps each distinct size once.
    h.on_progress = [&] { populations.insert(population_of(h.facade, kind)); };
    run_kind(h.facade, kind);
    const run_result& higher = h.result;

    // Small jobs keep the level as it is: 4P chromosomes (2P when nested)
    // with P = 1 first, then P = 8.
    const size_t per_level = kind == layout_kind::nested ? 2 : 4;
    // For example, guillotine must show 4 (P = 1) and 32 (P = 8); nested shows 2 and 16.
    EXPECT_TRUE(populations.count(per_level)) << "level 1 attempts";
    EXPECT_TRUE(populations.count(8 * per_level)) << "population runs";
    EXPECT_EQ(check_result(job, higher, kind != layout_kind::nested), "");
    // Placed area is compared first; only when it ties must the higher level use no more sheet
    // area.
    EXPECT_GE(placed_area(higher), placed_area(first));
    if (placed_area(higher) == placed_area(first)) {
        EXPECT_LE(sheet_area(job, higher), sheet_area(job, first));
    }
}

// Seeds 1 to 3 only, so 9 instances per test of this suite.
INSTANTIATE_TEST_SUITE_P(seeds, level_jobs,
                         ::testing::Combine(::testing::Range(1, 4),
                                            ::testing::Values(layout_kind::guillotine, layout_kind::n_stages,
                                                              layout_kind::nested)),
                         seed_and_kind);

TEST(facade_2d, a_part_as_large_as_the_sheet_fills_it)
{
    // One part of 1000 × 500 with rotation 0 on one stock record of exactly that size.
    job_recipe job{{{1000, 500, 0}}, {{1000, 500}}};
    const run_result r = run_job(job);
    ASSERT_EQ(r.sheets.size(), 1u);
    ASSERT_EQ(r.sheets[0].pieces.size(), 1u);
    const t_piece_2d_int& p = r.sheets[0].pieces[0];
    // The piece covers the sheet from (0, 0) to its far corner, which is why no waste record and
    // zero waste area follow.
    EXPECT_EQ(std::make_tuple(p.x1, p.y1, p.x2, p.y2), std::make_tuple(0, 0, 1000, 500));
    EXPECT_TRUE(r.sheets[0].wastes.empty());
    EXPECT_DOUBLE_EQ(r.total_waste, 0.0);
}

TEST(facade_2d, a_layout_repeats_on_identical_sheets_and_the_rest_goes_on_the_next_group)
{
    // Twelve quarters of a 100 x 100 sheet: the layout of four would repeat
    // three times, but only two identical sheets come first by priority.
    job_recipe job;
    job.parts.assign(12, part_recipe{50, 50, 0});
    // Record 0 has priority 1 and records 1 and 2 priority 0; the test expects records 1 and 2
    // first, each holding four parts, and the last four parts on record 0.
    job.stock = {{100, 100, {}, 1}, {100, 100, {}, 0}, {100, 100, {}, 0}};
    const run_result r = run_job(job);
    EXPECT_EQ(check_result(job, r, true), "");
    ASSERT_EQ(r.sheets.size(), 3u);
    EXPECT_EQ(r.placed, 12);
    EXPECT_EQ(r.sheets[0].stock_index, 1);
    EXPECT_EQ(r.sheets[1].stock_index, 2);
    EXPECT_EQ(r.sheets[2].stock_index, 0);
}

TEST(facade_2d, an_unplaced_part_reports_the_stock_count)
{
    // Both parts may turn; the 300 × 300 part fits a 400 × 400 sheet, the 2000 × 50 part fits none
    // of the seven.
    job_recipe job{{{300, 300, 1}, {2000, 50, 1}}, {}};
    job.stock.assign(7, stock_recipe{400, 400});
    const run_result r = run_job(job);
    EXPECT_EQ(check_result(job, r, true), "");
    ASSERT_EQ(r.placements.size(), 2u);
    // The unplaced part 1 reports the stock count 7 as sheet, stock index and stock id, with its
    // id 1000 + 1 from load.
    EXPECT_EQ(r.placements[1], (placement{7, 7, 1001, 7}));
    EXPECT_EQ(r.placed, 1);
}

TEST(facade_2d, grain_and_rotation_rules_decide_which_parts_are_offered)
{
    // A part that fits only turned: never offered when it may not turn; on a
    // sheet with grain rules, turned when the grains differ.
    job_recipe no_turn{{{300, 500, 0}}, {{600, 400}}};
    // On a 600 × 400 sheet the 300 × 500 part fits only as 500 × 300, and rotation 0 forbids
    // turning it.
    EXPECT_EQ(run_job(no_turn).placed, 0);

    // The part's grain 2 differs from the sheet's grain 1, so load uses set_part_with_grain and
    // the part is expected laid 500 long and flagged rotated.
    job_recipe cross_grain{{{300, 500, 0, 2}}, {{600, 400, {}, 0, 1}}};
    const run_result r = run_job(cross_grain);
    ASSERT_EQ(r.placed, 1);
    EXPECT_EQ(r.sheets[0].pieces[0].length, 500);
    EXPECT_EQ(r.sheets[0].pieces[0].rotated, 1);

    // With equal grains the part stays 300 × 500, whose 500 exceeds the 400 width, so nothing is
    // placed.
    job_recipe same_grain{{{300, 500, 0, 1}}, {{600, 400, {}, 0, 1}}};
    EXPECT_EQ(run_job(same_grain).placed, 0);
}

TEST(facade_2d, setters_take_the_documented_values)
{
    t_tovr_2d_int_interface f;
    // A reference into the driver's parameters, so each check reads the value stored by the setter
    // just before it.
    const t_parameters_2d_int& p = f.driver().parameters;
    // Expected stored values: first direction 3 becomes 2, stages 0 become 2, level -4 becomes 1,
    // negative kerf and cut length become 0, and 7 becomes 1 for same-size strips.
    f.set_first_direction(3);
    EXPECT_EQ(p.first_direction, 2);
    f.set_waste_type(1);
    // The second waste type of 5 must be ignored, leaving the 1 set just before.
    f.set_waste_type(5);
    EXPECT_EQ(p.waste_type, 1);
    f.set_number_of_stages(0);
    EXPECT_EQ(p.number_of_stages, 2);
    f.set_optimization_level(-4);
    EXPECT_EQ(p.level, 1);
    f.set_cutter_thickness(-3);
    EXPECT_EQ(p.kerf, 0);
    f.set_maximal_cut_length(-1);
    EXPECT_EQ(p.maximal_cut_length, 0);
    f.set_only_same_size_in_strip(7);
    EXPECT_EQ(p.only_same_size_in_a_strip, 1);
    EXPECT_EQ(p.minimal_break_width, -1);  // unset until set

    f.set_stock_count(1);
    // Stock record 0 is 100 × 50 with no trims, id 9, priority 0, grain 255 and a price of -2.0;
    // reading it back must give a price of 0.0.
    f.set_stock(0, 100, 50, 0, 0, 0, 0, 9, 0, 255, -2.0);
    int32_t l = 0, w = 0, t = 0, le = 0, b = 0, r = 0, priority = 0;
    uint32_t id = 0;
    uint8_t grain = 0;
    // Starts at -1 so the assertion proves the getter wrote the price.
    double price = -1.0;
    f.get_stock(0, l, w, t, le, b, r, id, priority, grain, price);
    EXPECT_EQ(price, 0.0);
    EXPECT_STREQ(f.get_version(), "4.7.13.11");
}

TEST(facade_2d, nothing_changes_while_a_run_is_on_even_after_a_stop)
{
    job_recipe job = generated_job(3);
    harness h;
    load(h.facade, job);
    int progress_calls = 0;
    h.on_progress = [&] {
        ++progress_calls;
        t_tovr_2d_int_interface& f = h.facade;
        // Inside a run the result getters report nothing yet: no sheets and no placed parts.
        EXPECT_EQ(f.get_sheet_count(), 0);
        EXPECT_EQ(f.get_placed_part_count(), 0);
        f.stop();
        // After the stop request the run is still on: none of these may land.
        f.set_cutter_thickness(77);
        f.set_random_seed(77);
        f.set_part_count(0);
        f.set_stock_count(0);
        f.set_part(0, 1, 1, 0, 1);
        // A second run started from inside the first must not run; the test still expects exactly
        // one solution callback.
        f.run_guillotine();
    };
    int32_t part_count_inside = -1;
    // Inside the solution callback the part count is still the job's, and the kerf change made
    // there must not land either.
    h.on_solution = [&] {
        part_count_inside = h.facade.get_part_count();
        h.facade.set_cutter_thickness(88);
    };
    h.facade.run_guillotine();

    EXPECT_GT(progress_calls, 0);
    ASSERT_EQ(h.result.calls, 1);
    EXPECT_EQ(part_count_inside, static_cast<int32_t>(job.parts.size()));
    EXPECT_EQ(check_result(job, h.result, true), "");
    // Kerf and seed still hold the loaded values, so neither the 77 nor the 88 took effect.
    EXPECT_EQ(h.facade.driver().parameters.kerf, job.kerf);
    EXPECT_EQ(h.facade.driver().parameters.random_seed, job.seed);

    // Afterwards the facade is empty and takes a new job.
    EXPECT_EQ(h.facade.get_sheet_count(), 0);
    EXPECT_EQ(h.facade.get_part_count(), 0);
    EXPECT_EQ(h.facade.get_stock_count(), 0);
    // Once the run is over the setters take effect again.
    h.facade.set_cutter_thickness(5);
    EXPECT_EQ(h.facade.driver().parameters.kerf, 5);
}

TEST(facade_2d, a_run_without_stock_returns_quietly_and_leaves_the_facade_usable)
{
    harness h;
    job_recipe job{{{100, 100, 1}}, {}};
    load(h.facade, job);
    // Without stock the run returns without calling the solution callback, so calls stays 0.
    h.facade.run_guillotine();
    EXPECT_EQ(h.result.calls, 0);

    job.stock = {{200, 200}};
    // Reloading the same harness with one 200 × 200 record makes the next run place the 100 × 100
    // part.
    load(h.facade, job);
    EXPECT_EQ(h.facade.get_stock_count(), 1);
    h.facade.run_guillotine();
    EXPECT_EQ(h.result.calls, 1);
    EXPECT_EQ(h.result.placed, 1);
}

// Only the minimal break width is set; during the run the unset length (-1) must take the width's
// 25, and after the run it must read -1 again.
TEST(facade_2d, an_unset_minimal_break_takes_the_other_for_the_run_only)
{
    harness h;
    load(h.facade, job_recipe{{{100, 100, 1}, {60, 60, 1}}, {{400, 300}}});
    h.facade.set_minimal_break_width(25);
    bool seen_in_progress = false;
    h.on_progress = [&] {
        seen_in_progress = true;
        EXPECT_EQ(h.facade.driver().parameters.minimal_break_length, 25);
    };
    h.facade.run_guillotine();
    EXPECT_TRUE(seen_in_progress);
    EXPECT_EQ(h.facade.driver().parameters.minimal_break_width, 25);
    EXPECT_EQ(h.facade.driver().parameters.minimal_break_length, -1);
}

}  // namespace
