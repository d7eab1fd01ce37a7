#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/random_generator.h"
#include "facade_harness.h"
#include "layout_kind_checks.h"
#include "stage_count.h"

namespace {

struct stage_settings {
    int32_t stages = 2;
    int32_t first_direction = 0;
    uint8_t only_same_size = 0;
    int32_t tolerance = 0;
    uint8_t single_piece_strips = 0;
    int32_t cut_limit = 0;
    uint8_t strips_first = 0;
};

run_result run_n_stages(const job_recipe& job, const stage_settings& s)
{
    harness h;
    load(h.facade, job);
    h.facade.set_number_of_stages(s.stages);
    h.facade.set_first_direction(s.first_direction);
    h.facade.set_only_same_size_in_strip(s.only_same_size);
    h.facade.set_size_tolerance(s.tolerance);
    h.facade.set_single_piece_strips(s.single_piece_strips);
    h.facade.set_maximal_cut_length(s.cut_limit);
    h.facade.set_cut_all_strips_first(s.strips_first);
    run_kind(h.facade, layout_kind::n_stages);
    return h.result;
}

std::string describe(const stage_settings& s)
{
    return "stages " + std::to_string(s.stages) + ", first direction " + std::to_string(s.first_direction) +
           ", same size " + std::to_string(s.only_same_size) + " within " + std::to_string(s.tolerance) +
           ", single " + std::to_string(s.single_piece_strips) + ", cut limit " + std::to_string(s.cut_limit) +
           ", strips first " + std::to_string(s.strips_first);
}

class generated_n_stage_jobs : public ::testing::TestWithParam<int> {};

// Every sheet the facade returns can be cut in the stages set, judged from
// the pieces as they lie, and its cut levels say the same.
TEST_P(generated_n_stage_jobs, never_need_more_stages_than_set)
{
    const int seed = GetParam();
    const job_recipe job = generated_job(seed);
    t_random_generator rng;
    rng.seed(seed * 13 + 5);
    stage_settings s;
    s.stages = static_cast<int32_t>(rng.next_in_range(1, 6));
    s.first_direction = static_cast<int32_t>(rng.next_in_range(0, 3));
    s.only_same_size = static_cast<uint8_t>(rng.next_in_range(0, 3) == 0);
    s.tolerance = static_cast<int32_t>(rng.next_in_range(0, 40));
    s.single_piece_strips = static_cast<uint8_t>(rng.next_in_range(0, 4) == 0);
    s.cut_limit = rng.next_in_range(0, 4) == 0 ? 700 : 0;
    s.strips_first = static_cast<uint8_t>(rng.next_bit());
    SCOPED_TRACE(describe(s));

    const run_result r = run_n_stages(job, s);
    ASSERT_EQ(r.calls, 1);
    EXPECT_EQ(check_result(job, r, true), "");
    const bool horizontal_first = s.first_direction != 1;
    for (size_t i = 0; i < r.sheets.size(); ++i) {
        SCOPED_TRACE("sheet " + std::to_string(i));
        const stock_recipe& stock = job.stock[static_cast<size_t>(r.sheets[i].stock_index)];
        const t_basic_sheet_2d_int layout = layout_of(r.sheets[i], stock);
        EXPECT_EQ(check_stages(layout, job.kerf, horizontal_first, s.stages), "");
        EXPECT_EQ(check_cut_levels(layout, stock_of(stock), job.kerf, horizontal_first, s.stages), "");
    }

    const run_result again = run_n_stages(job, s);
    EXPECT_EQ(result_key(again), result_key(r));
}

INSTANTIATE_TEST_SUITE_P(seeds, generated_n_stage_jobs, ::testing::Range(1, 61));

// Parts as wide as the sheet's usable width go to the linear optimiser as one
// strip per sheet, parted by cuts across the strip. One stage cuts across the
// strip only when the first direction is vertical; otherwise the sheets are
// laid out as n-stage layouts, one part to a strip.
TEST(n_stages_strips, the_hand_over_keeps_within_the_stages)
{
    job_recipe job;
    job.kerf = 4;
    for (int i = 0; i < 5; ++i)
        job.parts.push_back({300, 580, 0});
    for (int i = 0; i < 3; ++i)
        job.stock.push_back({2000, 600, t_trim_2d_int(10, 10, 10, 10)});
    struct expectation {
        int32_t stages, first_direction;
        bool handed_over;
        size_t sheets;
    };
    const expectation cases[] = {{1, 1, true, 1}, {1, 0, false, 3}, {1, 2, false, 3}, {2, 0, true, 1}};
    for (const expectation& e : cases) {
        stage_settings s;
        s.stages = e.stages;
        s.first_direction = e.first_direction;
        SCOPED_TRACE(describe(s));
        const run_result r = run_n_stages(job, s);
        EXPECT_EQ(check_result(job, r, true), "");
        EXPECT_EQ(r.sheets.size(), e.sheets);
        for (const sheet_result& sheet : r.sheets) {
            EXPECT_EQ(check_stages(layout_of(sheet, job.stock[0]), job.kerf, e.first_direction != 1, e.stages), "");
            // The strip's own cuts all lie on level 0.
            bool all_level_0 = true;
            for (const t_cutline_2d_int& c : sheet.cuts)
                all_level_0 = all_level_0 && c.level == 0;
            EXPECT_EQ(all_level_0, e.handed_over);
        }
    }
}

}  // namespace
