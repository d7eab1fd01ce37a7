#include <gtest/gtest.h>

#include "facade_harness.h"

namespace {

// Nested runs clear their own stop byte at the start of every search, the
// free-rectangle fills included; a stop asked for at the first report must
// still end the run with one valid result.
TEST(facade_layout_kinds, a_stop_during_a_nested_run_still_reports_a_valid_result)
{
    const job_recipe job = generated_job(4);
    harness h;
    load(h.facade, job);
    int reports = 0;
    h.on_progress = [&] {
        ++reports;
        h.facade.stop();
    };
    h.facade.run_nested();
    ASSERT_EQ(h.result.calls, 1);
    EXPECT_EQ(check_result(job, h.result, false), "");
    EXPECT_GT(reports, 0);
}

}  // namespace
