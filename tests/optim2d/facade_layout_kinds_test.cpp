#include <gtest/gtest.h>

#include "facade_harness.h"

namespace {

int32_t placed_pieces(const run_result& r)
{
    int32_t n = 0;
    for (const sheet_result& s : r.sheets)
        n += static_cast<int32_t>(s.pieces.size());
    return n;
}

// Whole jobs through the facade with the nested and the n-stages kinds:
// every sheet holds the layout invariants (nested cuts lie around the
// pieces, so only strip layouts are replayed as saw cuts), and the same
// seed gives the same result.
class generated_kind_jobs : public ::testing::TestWithParam<std::tuple<int, layout_kind>> {};

TEST_P(generated_kind_jobs, hold_the_layout_invariants_and_repeat)
{
    const auto [seed, kind] = GetParam();
    const job_spec job = generated_job(seed);
    const run_result r = run_job(job, kind);
    ASSERT_EQ(r.calls, 1);
    EXPECT_EQ(check_result(job, r, kind == layout_kind::n_stages), "");
    EXPECT_GT(placed_pieces(r), 0);
    EXPECT_EQ(r.placed, placed_pieces(r));
    const run_result again = run_job(job, kind);
    EXPECT_EQ(result_key(again), result_key(r));
}

INSTANTIATE_TEST_SUITE_P(seeds, generated_kind_jobs,
                         ::testing::Combine(::testing::Range(1, 6),
                                            ::testing::Values(layout_kind::nested, layout_kind::n_stages)));

// A stop asked for at the first report still ends in one valid result.
TEST(facade_layout_kinds, a_stop_during_a_nested_run_still_reports_a_valid_result)
{
    const job_spec job = generated_job(4);
    harness h;
    load(h.facade, job);
    h.on_progress = [&] { h.facade.stop(); };
    h.facade.run_nested();
    ASSERT_EQ(h.result.calls, 1);
    EXPECT_EQ(check_result(job, h.result, false), "");
}

}  // namespace
