/*
 * Checks how `plan_attempts` scales the search effort with the size of a 2D job and how the
 * sheet-ranking functions order a candidate sheet against the best one of a pass. The first part
 * is a parameterised suite: each `plan_case` row holds the inputs and the four fields of the plan
 * it should produce. The second part builds bare solution sheets with `sheet` and checks the sign
 * each rank function returns.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "optim2d/optimizer_global_2d_int.h"

namespace {

struct plan_case {
    int32_t size_measure, level;
    bool single_part;
    int32_t repetitions, stagnation_limit, population, population_runs;
};

// Lets gtest print a case as its size and level in failure messages, instead of dumping the
// struct's bytes.
void PrintTo(const plan_case& c, std::ostream* os)
{
    *os << "size " << c.size_measure << ", level " << c.level << (c.single_part ? ", one part" : "");
}

class attempt_plan_test : public ::testing::TestWithParam<plan_case> {};

// Each row goes through `plan_attempts` once, and all four fields of the plan must match the row.
TEST_P(attempt_plan_test, scales_the_effort_with_the_job)
{
    const plan_case& c = GetParam();
    const t_attempt_schedule_2d_int plan = plan_attempts(c.size_measure, c.level, c.single_part);
    EXPECT_EQ(plan.repetitions, c.repetitions);
    EXPECT_EQ(plan.stagnation_limit, c.stagnation_limit);
    EXPECT_EQ(plan.population, c.population);
    EXPECT_EQ(plan.population_runs, c.population_runs);
}

// In the rows, the population falls from 400 at size 30 to 10 at size 10001, and repetitions fall
// from 10 to 1.
INSTANTIATE_TEST_SUITE_P(
    cases, attempt_plan_test,
    ::testing::Values(plan_case{1, 5, true, 1, 3, 5, 3},          // one part: population 5 skips phase 2
                      plan_case{1, 6, true, 1, 3, 6, 3},          // l = 1 x 7
                      plan_case{30, 1000, false, 10, 10, 400, 10},  // l = 5 x 7 = 35
                      plan_case{199, 100, false, 10, 10, 100, 3},   // l = 2 x 4
                      plan_case{200, 100, false, 5, 5, 100, 3},     // l = 2 x 3
                      plan_case{501, 1000, false, 3, 6, 200, 3},    // l = 3 x 2
                      plan_case{1000, 1000, false, 3, 6, 200, 1},   // past 600: l = 1
                      plan_case{1999, 1000, false, 2, 5, 100, 1}, plan_case{2000, 50, false, 1, 5, 50, 1},
                      plan_case{10001, 1000, false, 1, 5, 10, 1}),
    [](const ::testing::TestParamInfo<plan_case>& info) {
        // Builds names such as "size_1_level_5_one_part". gtest needs names unique within the
        // suite, so no two rows may share size, level and flag.
        const plan_case& c = info.param;
        return "size_" + std::to_string(c.size_measure) + "_level_" + std::to_string(c.level) +
               (c.single_part ? "_one_part" : "");
    });

// Fills only the fields the rank functions are tested on. The utilisation is a percentage of the
// sheet's area: 5000 placed on 100 x 100 gives 50, and on 200 x 100 gives 25.
t_solution_single_sheet_2d_int sheet(int32_t length, int32_t width, double placed, double largest, int32_t wastes,
                                     int32_t used_length = 0, int32_t used_width = 0)
{
    t_solution_single_sheet_2d_int s;
    s.length = length;
    s.width = width;
    s.piece_count = placed > 0 ? 1 : 0;
    s.placed_area = placed;
    s.utilisation = placed * 100.0 / (static_cast<double>(length) * width);
    s.largest_waste = largest;
    s.waste_count = wastes;
    s.used_length = used_length;
    s.used_width = used_width;
    return s;
}

// The candidate is the first argument and the pass's best the second. As the expectations show, a
// negative result ranks the candidate above the best, a positive one below it, and zero is a tie.
TEST(sheet_rank, ranks_candidates_against_the_best_of_a_pass)
{
    const t_solution_comparison_2d_int plain{};
    // Equal placed area on a larger sheet: by area the first stays, by
    // utilisation the smaller sheet wins.
    const auto small = sheet(100, 100, 5000, 100, 3);
    const auto large = sheet(200, 100, 5000, 9000, 1);
    EXPECT_EQ(sheet_rank_by_area(large, small, plain), 1);
    EXPECT_LT(sheet_rank_by_utilisation(small, large, plain), 0);
    // Nothing placed never wins; anything beats an empty best.
    EXPECT_EQ(sheet_rank_by_area(sheet(100, 100, 0, 0, 0), small, plain), 1);
    EXPECT_EQ(sheet_rank_by_area(small, sheet(100, 100, 0, 0, 0), plain), -1);
    // Same sheet, same area: the larger leftover, then fewer wastes.
    EXPECT_LT(sheet_rank_by_area(sheet(100, 100, 5000, 4000, 3), small, plain), 0);
    EXPECT_LT(sheet_rank_by_area(sheet(100, 100, 5000, 100, 2), small, plain), 0);
    EXPECT_EQ(sheet_rank_by_area(small, small, plain), 0);
    // Waste type 1 on a sheet longer than wide: the shorter used length wins.
    const t_solution_comparison_2d_int compact{1, false, 0};
    // With this comparison the candidate uses 120 of the length against 150. It wins although it
    // has 9 wastes and a largest waste of 0, against 1 and 900.
    EXPECT_LT(sheet_rank_by_area(sheet(200, 100, 5000, 0, 9, 120, 100), sheet(200, 100, 5000, 900, 1, 150, 50),
                                 compact),
              0);
}

}  // namespace
