/*
 * Runs whole jobs through the facade harness and checks that parts sharing one width, or one
 * length once turned, are laid as strips between the sheet trims. strip_job builds the base job
 * and turned transposes it. Each test runs a job, then checks the result with check_result and
 * with counts or piece positions. Other tests cover repeat runs, the cuts a nested run keeps, a
 * sheet whose trims break the common width, and a stop from the progress callback.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "facade_harness.h"

namespace {

// Parts 100 wide on sheets whose usable width is 100: top and bottom trims
// 10, a left trim narrower than the kerf and a right trim of 20.
job_recipe strip_job()
{
    job_recipe job;
    // Trims run top, left, bottom, right, so usable width is 120 - 10 - 10 = 100, the part width,
    // and usable length is 1000 - 3 - 20 = 977.
    job.kerf = 4;
    for (int32_t length : {300, 200, 450, 120, 640, 300, 75, 510})
        job.parts.push_back({length, 100, 0});
    job.stock.assign(3, stock_recipe{1000, 120, {10, 3, 10, 20}});
    return job;
}

// The same job turned by 90 degrees: strips along y.
job_recipe turned(const job_recipe& job)
{
    job_recipe t = job;
    for (part_recipe& p : t.parts)
        std::swap(p.length, p.width);
    for (stock_recipe& s : t.stock) {
        std::swap(s.length, s.width);
        // Top trades with left and bottom with right, so {10, 3, 10, 20} becomes {3, 10, 20, 10}.
        s.trims = {s.trims.left, s.trims.top, s.trims.right, s.trims.bottom};
    }
    return t;
}

TEST(strip_run, a_common_width_job_is_cut_in_strips_that_hold_the_invariants)
{
    const job_recipe job = strip_job();
    for (layout_kind kind : {layout_kind::guillotine, layout_kind::n_stages}) {
        const run_result r = run_job(job, kind);
        ASSERT_EQ(r.calls, 1);
        EXPECT_EQ(check_result(job, r, true), "");
        EXPECT_EQ(r.placed, 8);
        ASSERT_EQ(r.sheets.size(), 3u);
        for (const sheet_result& s : r.sheets) {
            for (const t_piece_2d_int& p : s.pieces)
                EXPECT_EQ(std::make_pair(p.y1, p.y2), std::make_pair(10, 110));
            // Relative cuts are filled only for the n-stage kind.
            EXPECT_EQ(s.relative_cuts.empty(), kind != layout_kind::n_stages);
        }
    }
}

TEST(strip_run, a_common_length_job_is_cut_in_strips_along_y)
{
    const job_recipe job = turned(strip_job());
    const run_result r = run_job(job);
    EXPECT_EQ(check_result(job, r, true), "");
    EXPECT_EQ(r.placed, 8);
    // After turning, the left trim is 10, so every strip spans x from 10 to 110.
    for (const sheet_result& s : r.sheets)
        for (const t_piece_2d_int& p : s.pieces)
            EXPECT_EQ(std::make_pair(p.x1, p.x2), std::make_pair(10, 110));
}

TEST(strip_run, the_same_seed_gives_the_same_strips)
{
    const job_recipe job = strip_job();
    EXPECT_EQ(result_key(run_job(job)), result_key(run_job(job)));
}

TEST(strip_run, nested_strips_keep_their_cuts_along_the_bottom_and_right_trims)
{
    job_recipe job = strip_job();
    job.parts = {{976, 100, 0}};  // reaches the right trim exactly
    job.stock.resize(1);
    const run_result r = run_job(job, layout_kind::nested);
    EXPECT_EQ(check_result(job, r, false), "");
    ASSERT_EQ(r.sheets.size(), 1u);
    ASSERT_EQ(r.sheets[0].pieces.size(), 1u);
    const t_piece_2d_int& p = r.sheets[0].pieces[0];
    // The piece starts after the left trim of 3 and ends at 3 + 976 = 979.
    EXPECT_EQ(std::make_tuple(p.x1, p.y1, p.x2, p.y2), std::make_tuple(3, 10, 979, 110));
    bool bottom = false, right = false;
    // Looks for kerf-thick cuts along the strip's lower edge at y 110 and at its end at x 979,
    // which the test takes as sides 1 and 4.
    for (const t_cutline_2d_int& c : r.sheets[0].cuts) {
        bottom |= c.side == 1 && c.y1 == 110 && c.thickness == 4;
        right |= c.side == 4 && c.x1 == 979 && c.thickness == 4;
    }
    EXPECT_TRUE(bottom);
    EXPECT_TRUE(right);
}

TEST(strip_run, a_sheet_with_other_trims_sends_the_job_to_the_sheet_layouts)
{
    // The second sheet's usable width is 90: a strip laid on it would cross
    // its bottom trim. The job is laid out sheet by sheet instead.
    job_recipe job = strip_job();
    // The second sheet leaves 120 - 20 - 10 = 90, less than the part width of 100.
    job.stock = {{1000, 120, {10, 3, 10, 20}}, {1000, 120, {20, 0, 10, 0}}, {1000, 120, {10, 3, 10, 20}}};
    const run_result r = run_job(job);
    EXPECT_EQ(check_result(job, r, true), "");
    EXPECT_GT(r.placed, 0);
}

TEST(strip_run, a_stop_from_the_progress_callback_still_reports_the_strips)
{
    harness h;
    const job_recipe job = strip_job();
    load(h.facade, job);
    // Stops the run at its first progress report; the single result call must still hold a valid
    // layout.
    h.on_progress = [&] { h.facade.stop(); };
    h.facade.run_guillotine();
    ASSERT_EQ(h.result.calls, 1);
    EXPECT_EQ(check_result(job, h.result, true), "");
}

}  // namespace
