/*
 * Tests the public t_Morvane_interface run driver end to end, through a run_recorder that logs
 * each callback, counts calls and copies results during the finished callback. The tests cover
 * callback order and which thread makes each call, result reading inside and after the finished
 * callback, and equal layouts for equal seeds and for different thread counts. They also cover
 * stops from other threads, from poll and from preparation, and how the optimisation level maps to
 * passes, populations and generations. Further tests cover repeating, skipping and undefined
 * sheets and parts, and whether the rectangle pre-pass ends the job by itself or is followed by
 * the search. The populations actually run are read from f.optimizer.population_traces.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../case_names.h"
#include "facade_support.h"

namespace {

using sequence = std::vector<std::string>;

// Defines count chamfered squares with ids 100 + p, so a piece's part_id can be checked against
// its part_index.
void define_squares(t_Morvane_interface& f, int count, double size, double step = 90)
{
    f.set_part_count(count);
    for (int p = 0; p < count; ++p)
        define_polygon_part(f, p, chamfered_box(size, size), step, 100 + p);
}

// Defines one box sheet per size, at the origin, with ids 200 + s.
void define_sheets(t_Morvane_interface& f, const std::vector<std::pair<double, double>>& sizes)
{
    f.set_sheet_count(int(sizes.size()));
    for (int s = 0; s < int(sizes.size()); ++s)
        define_polygon_sheet(f, s, box(0, 0, sizes[std::size_t(s)].first, sizes[std::size_t(s)].second), 200 + s);
}

// Polygons with arcs and notches, a frame with a hole, circles, on three
// sheets of two sizes, one with a defect: enough work for populations.
void define_busy_job(t_Morvane_interface& f, int level, int threads, int seed = 5)
{
    f.set_resolution(0.25);
    f.set_optimization_level(level);
    f.set_num_threads(threads);
    f.set_random_seed(seed);
    f.set_part_count(14);
    // Parts 0 to 3 carry an arc vertex, part 4 is a 9 by 8 frame with a hole, parts 5 to 9 are 2.5
    // by 1.5 boxes, and parts 10 to 13 are circles of radius 2.2 to 2.5.
    for (int p = 0; p < 4; ++p)
        define_polygon_part(f, p, {{0, 0}, {7, 0}, {7, 2, true, 5.5, 3.5, 0}, {4, 5}, {1, 5}, {1, 3}, {0, 3}}, 90, p,
                            {}, 1);
    define_polygon_part(f, 4, box(0, 0, 9, 8), 90, 4, {{box(1.5, 1.5, 6, 5), 0, 0, 0, 1, 3}});
    for (int p = 5; p < 10; ++p)
        define_polygon_part(f, p, box(0, 0, 2.5, 1.5), 90, p);
    for (int p = 10; p < 14; ++p)
        define_circle_part(f, p, 1.2 + 0.1 * p, p);
    f.set_sheet_count(3);
    define_polygon_sheet(f, 0, box(0, 0, 18, 12), 20, {{{}, 12, 8, 1.5, 0, 1}});
    define_polygon_sheet(f, 1, box(0, 0, 14, 10), 21);
    define_polygon_sheet(f, 2, box(0, 0, 14, 10), 22);
}

// Runs the busy job and returns all result values joined into one string, so two runs can be
// compared for equality; every run must finish once and place something.
std::string run_busy_job(int level, int threads, int seed = 5)
{
    t_Morvane_interface f;
    define_busy_job(f, level, threads, seed);
    run_recorder recorder;
    recorder.run(f);
    EXPECT_EQ(recorder.finished.load(), 1);
    EXPECT_GT(recorder.placed_at_finish, 0);
    return all_values(recorder.results);
}

TEST(NestingRunCallbacks, SearchPathOrderAndThreads)
{
    t_Morvane_interface f;
    define_busy_job(f, 30, 4);
    run_recorder recorder;
    recorder.run(f);
    // The calling thread sees preparation, polls, one finished callback and then end, in that
    // order, with none of these ordered callbacks made from elsewhere.
    EXPECT_EQ(recorder.sequence, (sequence{"prepared", "poll", "finished", "end"}));
    EXPECT_EQ(recorder.sequence_off_thread.load(), 0);
    EXPECT_TRUE(recorder.idle_at_finish);
    EXPECT_GT(recorder.progress.load(), 0);
    // The workers of the populations call poll and progress themselves.
    EXPECT_GT(recorder.off_thread_calls.load(), 0);
    EXPECT_TRUE(f.idle());
}

// Each round leaves out either the parts or the sheets; a run with nothing to nest stops after the
// prepared callback and its poll.
TEST(NestingRunCallbacks, NoPartsOrNoSheetsEndAfterThePreparedCallback)
{
    for (const bool parts : {false, true}) {
        SCOPED_TRACE(parts ? "no sheets" : "no parts");
        t_Morvane_interface f;
        if (parts)
            define_squares(f, 3, 2);
        else
            define_sheets(f, {{10, 10}});
        run_recorder recorder;
        recorder.run(f);
        EXPECT_EQ(recorder.sequence, (sequence{"prepared", "poll"}));
        EXPECT_EQ(recorder.finished.load(), 0);
        EXPECT_TRUE(f.idle());
    }
}

TEST(NestingRunCallbacks, AStopDuringThePreparationGivesNoFinishedCallback)
{
    t_Morvane_interface f;
    define_busy_job(f, 30, 4);
    run_recorder recorder;
    // Stopping on the third poll falls within preparation here, so no finished callback follows
    // and the parts are cleared.
    recorder.on_poll = [&] {
        if (recorder.poll.load() == 3)
            f.stop();
    };
    recorder.run(f);
    EXPECT_EQ(recorder.sequence, (sequence{"prepared", "poll"}));
    EXPECT_EQ(recorder.prepared.load(), 1);
    EXPECT_EQ(recorder.finished.load(), 0);
    EXPECT_TRUE(f.idle());
    EXPECT_EQ(f.optimizer.parts.count(), 0);
}

TEST(NestingRunResults, ReadableInAnyOrderInsideTheFinishedCallbackAndGoneAfter)
{
    t_Morvane_interface f;
    f.set_resolution(0.25);
    define_squares(f, 12, 4.5, 0);
    define_sheets(f, {{10, 10}, {9.5, 9.5}, {10, 9.6}, {10, 10}});
    run_recorder recorder;
    std::vector<read_layout> backwards;
    // Preset to 77 so the test can see which outputs the out-of-range queries write and which they
    // leave alone.
    int out_of_range_sheet = -1, out_of_range_kind = 77, pieces = 77, sheet_index = 77;
    double covered = 77, coverage = 77;
    recorder.on_finished = [&] {
        // Reading the sheets in the order 2, 0, 1 must give the same values as the recorder's read
        // in order.
        backwards = read_results(f, {2, 0, 1});
        // Indexes -1, 3 and 5 are all outside the three result sheets: piece count and covered
        // area come back 0, while kind, coverage and sheet index keep 77.
        f.get_result_sheet_stock(-1, out_of_range_kind, out_of_range_sheet, sheet_index);
        f.get_result_piece_count(3, pieces, sheet_index, sheet_index);
        f.get_result_sheet_coverage(5, covered, coverage, sheet_index, sheet_index);
    };
    recorder.run(f);
    ASSERT_EQ(recorder.results.size(), 3u);
    EXPECT_EQ(all_values(backwards), all_values(recorder.results));
    for (const read_layout& layout : recorder.results) {
        EXPECT_EQ(layout.pieces.size(), 4u);
        EXPECT_EQ(layout.sheet_id, 200 + layout.sheet_index);
        // Four 4.5 by 4.5 squares fit each sheet, each chamfer taking off 0.005.
        EXPECT_NEAR(layout.covered_area, 4 * (4.5 * 4.5 - 0.005), 1e-9);
    }
    EXPECT_EQ(out_of_range_sheet, 4);
    EXPECT_EQ(out_of_range_kind, 77);
    EXPECT_EQ(pieces, 0);
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(coverage, 77);
    EXPECT_EQ(sheet_index, 77);

    // Once the finished callback has returned, the results are gone, and every count and area
    // query returns 0.
    EXPECT_EQ(f.get_result_sheet_count(), 0);
    EXPECT_EQ(f.get_placed_part_count(), 0);
    EXPECT_EQ(f.get_sheet_area(0), 0);
    pieces = 5;
    f.get_result_piece_count(0, pieces, sheet_index, sheet_index);
    EXPECT_EQ(pieces, 0);
}

TEST(NestingRunDeterminism, EqualInputAndSeedGiveEqualLayouts)
{
    EXPECT_EQ(run_busy_job(30, 1), run_busy_job(30, 1));
    // A different seed must change the layout, so the equality above is not met by a run that
    // ignores the seed.
    EXPECT_NE(run_busy_job(30, 1, 5), run_busy_job(30, 1, 6));
}

TEST(NestingRunDeterminism, ThreadCountsGiveIdenticalLayouts)
{
    for (const int level : {30, 43}) {
        SCOPED_TRACE(level);
        const std::string two = run_busy_job(level, 2);
        for (const int threads : {3, 4, 8})
            EXPECT_EQ(run_busy_job(level, threads), two) << threads << " threads";
    }
    const std::string one = run_busy_job(30, 1);
    // Thread counts of 0 and -3 must give the same layout as one thread.
    EXPECT_EQ(run_busy_job(30, 0), one);
    EXPECT_EQ(run_busy_job(30, -3), one);
}

TEST(NestingRunStops, FromAnotherThreadEndTheRun)
{
    t_Morvane_interface f;
    define_busy_job(f, 400, 4);
    run_recorder recorder;
    std::atomic<bool> done{false};
    std::atomic<bool> stopped_a_run{false};
    std::thread stopper([&] {
        // The stopper waits for 20 progress calls, or for the run to end on its own, and records
        // whether a run was still going when it stopped.
        while (recorder.progress.load() < 20 && !done.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stopped_a_run = !f.idle();
        f.stop();
    });
    recorder.run(f);
    done = true;
    stopper.join();
    EXPECT_TRUE(stopped_a_run.load());
    // A stop from another thread mid-search still ends with exactly one finished and one end
    // callback.
    EXPECT_EQ(recorder.finished.load(), 1);
    EXPECT_EQ(recorder.end.load(), 1);
    EXPECT_TRUE(f.idle());
}

TEST(NestingRunStops, FromThePollFunctionAtSeveralPointsLeaveNoWorkerBehind)
{
    const int threads_before = live_thread_count();
    // Stop points spread from preparation well into the search, by poll count.
    for (const int at : {1, 5, 12, 40, 150, 600, 3000}) {
        SCOPED_TRACE(at);
        t_Morvane_interface f;
        define_busy_job(f, 43, 4);
        run_recorder recorder;
        recorder.on_poll = [&] {
            if (recorder.poll.load() >= at)
                f.stop();
        };
        recorder.run(f);
        // No worker thread may outlive the run, and end must come exactly when finished did.
        EXPECT_EQ(live_thread_count(), threads_before);
        EXPECT_EQ(recorder.end.load(), recorder.finished.load());
        EXPECT_LE(recorder.finished.load(), 1);
        EXPECT_TRUE(f.idle());
        EXPECT_EQ(f.get_result_sheet_count(), 0);
    }
}

TEST(NestingRunStops, AStopAfterTheFirstPassDeliversItsSolution)
{
    t_Morvane_interface f;
    define_busy_job(f, 30, 1);
    run_recorder recorder;
    // One thread: every poll comes on this thread, and the best solution
    // holds layouts first right after the first pass.
    recorder.on_poll = [&] {
        // With one thread, every poll comes on this thread, and the first placed parts in
        // best_solution mark the end of the first pass.
        if (f.optimizer.best_solution.placed_count > 0 && recorder.finished.load() == 0)
            f.stop();
    };
    recorder.run(f);
    ASSERT_EQ(recorder.finished.load(), 1);
    EXPECT_GT(recorder.placed_at_finish, 0);
    for (const t_population_trace& trace : f.optimizer.population_traces)
        EXPECT_EQ(trace.population, 1);
}

struct level_case {
    std::string what;
    int level;
    // Population sizes of the searches, in the order they run.
    std::vector<int> populations;
    // The fewest generations each search must have run.
    int stagnation_limit;
};

void PrintTo(const level_case& c, std::ostream* os)
{
    *os << c.what;
}

class NestingRunLevels : public testing::TestWithParam<level_case> {};

TEST_P(NestingRunLevels, PassesPopulationsAndStagnation)
{
    t_Morvane_interface f;
    f.set_optimization_level(GetParam().level);
    f.set_resolution(0.5);
    define_squares(f, 5, 2.5);
    define_sheets(f, {{10, 10}});
    run_recorder recorder;
    recorder.run(f);
    EXPECT_EQ(recorder.placed_at_finish, 5);
    std::vector<int> populations;
    for (const t_population_trace& trace : f.optimizer.population_traces) {
        populations.push_back(trace.population);
        EXPECT_EQ(trace.sheet_position, 0);
        // Each search here runs on sheet position 0 and lasts at least the stagnation limit.
        EXPECT_GE(trace.generations, GetParam().stagnation_limit);
    }
    EXPECT_EQ(populations, GetParam().populations);
}

INSTANTIATE_TEST_SUITE_P(Levels, NestingRunLevels,
                         testing::Values(level_case{"level 1 one pass", 1, {1}, 1},
                                         level_case{"level 30 two passes", 30, {1, 30}, 1},
                                         level_case{"level 42 one search per sheet", 42, {1, 42}, 1},
                                         level_case{"level 43 two searches per sheet", 43, {1, 1, 42, 42}, 1},
                                         level_case{"level 250 stagnation 3", 250, {1, 1, 42, 42}, 3}),
                         described_case_name<level_case>);

TEST(NestingRunSheets, EqualSheetsRepeatTheLayoutAndTheLastIsSearchedAfresh)
{
    t_Morvane_interface f;
    f.set_resolution(0.5);
    define_squares(f, 40, 4.9);
    // Ten equal 10 by 10 sheets each hold four 4.9 squares, for 40 parts in all.
    define_sheets(f, std::vector<std::pair<double, double>>(10, {10, 10}));
    run_recorder recorder;
    recorder.run(f);
    ASSERT_EQ(recorder.results.size(), 10u);
    EXPECT_EQ(recorder.placed_at_finish, 40);
    std::vector<int> searched;
    for (const t_population_trace& trace : f.optimizer.population_traces)
        searched.push_back(trace.sheet_position);
    // Only the first sheet and the last are searched; the eight between repeat the first layout.
    EXPECT_EQ(searched, (std::vector<int>{0, 9}));
    std::vector<int> parts_seen(40, 0);
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(recorder.results[std::size_t(r)].sheet_index, r);
        EXPECT_EQ(recorder.results[std::size_t(r)].pieces.size(), 4u);
        for (const t_piece_with_offset_any& piece : recorder.results[std::size_t(r)].pieces) {
            ++parts_seen[std::size_t(piece.part_index)];
            EXPECT_EQ(piece.part_id, 100 + piece.part_index);
        }
    }
    // Each of the 40 parts appears exactly once across all ten sheets.
    EXPECT_EQ(parts_seen, std::vector<int>(40, 1));
}

TEST(NestingRunSheets, SheetsThatTakeNothingAreSkippedWithTheirEqualSuccessors)
{
    // Too small for any part by area.
    {
        t_Morvane_interface f;
        f.set_resolution(0.5);
        define_squares(f, 4, 3);
        // A 2 by 2 sheet cannot take a 3 by 3 square by area, so it is skipped along with its
        // equal neighbour, leaving one search.
        define_sheets(f, {{2, 2}, {2, 2}, {20, 20}});
        run_recorder recorder;
        recorder.run(f);
        ASSERT_EQ(recorder.results.size(), 1u);
        EXPECT_EQ(recorder.results[0].sheet_index, 2);
        EXPECT_EQ(f.optimizer.population_traces.size(), 1u);
    }
    // Room by area, but no part fits the strip.
    {
        t_Morvane_interface f;
        f.set_resolution(0.25);
        // Sets the count to 2, with no parts drawn since the size is 0, before both parts are
        // redefined as 10 by 2 with no turns.
        define_squares(f, 2, 0, 0);
        for (int p = 0; p < 2; ++p)
            define_polygon_part(f, p, chamfered_box(10, 2), 0, p);
        define_sheets(f, {{30, 1}, {30, 1}, {30, 30}});
        run_recorder recorder;
        recorder.run(f);
        ASSERT_EQ(recorder.results.size(), 1u);
        EXPECT_EQ(recorder.results[0].sheet_index, 2);
        std::vector<int> searched;
        for (const t_population_trace& trace : f.optimizer.population_traces)
            searched.push_back(trace.sheet_position);
        // The first 30 by 1 strip is searched and found empty; its equal successor at position 1
        // is skipped without a search.
        EXPECT_EQ(searched, (std::vector<int>{0, 2}));
    }
}

TEST(NestingRunSheets, UndefinedPartsAndSheetsTakeNoPart)
{
    t_Morvane_interface f;
    f.set_resolution(0.5);
    f.set_part_count(4);
    define_polygon_part(f, 0, box(0, 0, 3, 3), 90, 0);
    // Part 1 is defined as another kind, with all-zero values.
    f.define_part_with_rotation_step(1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);  // another kind
    define_polygon_part(f, 3, box(0, 0, 3, 3), 90, 3);                       // part 2 left undefined
    f.set_sheet_count(3);
    // Sheet 0 is defined by define_sheet rather than as a polygon sheet; only sheet 2 ends up
    // taking parts.
    f.define_sheet(0, 5, 4, 0, 0, 0, 0, 0, 0, 50);
    define_polygon_sheet(f, 2, box(0, 0, 10, 10), 52);  // sheet 1 left undefined
    run_recorder recorder;
    recorder.run(f);
    ASSERT_EQ(recorder.finished.load(), 1);
    // Only the two 3 by 3 polygon parts, 0 and 3, are placed, both on sheet 2.
    EXPECT_EQ(recorder.placed_at_finish, 2);
    ASSERT_EQ(recorder.results.size(), 1u);
    EXPECT_EQ(recorder.results[0].sheet_index, 2);
    for (const t_piece_with_offset_any& piece : recorder.results[0].pieces)
        EXPECT_TRUE(piece.part_index == 0 || piece.part_index == 3);
}

}  // namespace

namespace {

// Rectangles, one with a hole, two that only fit turned, on rectangular
// sheets: the rectangle pre-pass takes the job.
void define_rectangle_job(t_Morvane_interface& f, double step, int corner = 0)
{
    f.set_resolution(0.25);
    f.set_optimization_level(20);
    f.set_starting_corner(std::uint8_t(corner));
    f.set_part_count(7);
    // Part 0 is 6 by 4 with a hole; parts 1 and 2 are 9 tall, which exceeds the sheets' height of
    // 7, so they fit only turned to 9 by 2.
    define_polygon_part(f, 0, box(0, 0, 6, 4), step, 0, {{box(1, 1, 2, 1.5), 0, 0, 0, 1, 4}});
    for (int p = 1; p < 3; ++p)
        define_polygon_part(f, p, box(0, 0, 2, 9), step, p);
    for (int p = 3; p < 7; ++p)
        define_polygon_part(f, p, box(0, 0, 3.5, 2.5), step, p);
    define_sheets(f, {{12, 7}, {12, 7}});
}

TEST(NestingRunRectanglePass, RectanglesAloneTakeThePrePassWithoutEndOrSearch)
{
    std::string first;
    for (const int corner : {0, 2}) {
        SCOPED_TRACE(corner);
        t_Morvane_interface f;
        define_rectangle_job(f, 90, corner);
        run_recorder recorder;
        std::vector<std::string> faults;
        // Checks the layouts while results are still readable, with a tolerance of 1e-6.
        recorder.on_finished = [&] { faults = facade_layout_faults(f, recorder.results, {0, 1e-6}); };
        recorder.run(f);
        // With step 90, the pre-pass alone answers the job: no end callback follows and no
        // population is traced.
        EXPECT_EQ(recorder.sequence, (sequence{"prepared", "poll", "finished"}));
        EXPECT_TRUE(recorder.idle_at_finish);
        EXPECT_TRUE(f.optimizer.population_traces.empty());
        EXPECT_EQ(recorder.placed_at_finish, 7);
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
        bool turned = false;
        for (const read_layout& layout : recorder.results)
            for (const double angle : layout.angles)
                turned = turned || angle == 90;
        // At least one piece must report 90, which the 2 by 9 parts need to fit.
        EXPECT_TRUE(turned);
        // The pre-pass lays out in the sheets' own frame from their corner.
        if (first.empty())
            first = all_values(recorder.results);
        else
            EXPECT_EQ(all_values(recorder.results), first);
        // Results are gone after the run, as with any other job.
        EXPECT_EQ(f.get_result_sheet_count(), 0);
        EXPECT_TRUE(f.idle());
    }
}

TEST(NestingRunRectanglePass, AFinerStepLetsTheSearchCompeteWithThePrePass)
{
    t_Morvane_interface f;
    // Step 45 adds angles between quarter turns, so the search runs after the pre-pass.
    define_rectangle_job(f, 45);
    run_recorder recorder;
    std::vector<std::string> faults;
    // Layouts that come from the search are checked with the looser tolerance of 2e-3.
    recorder.on_finished = [&] { faults = facade_layout_faults(f, recorder.results, {0, 2e-3}); };
    recorder.run(f);
    EXPECT_EQ(recorder.sequence, (sequence{"prepared", "poll", "finished", "end"}));
    EXPECT_FALSE(f.optimizer.population_traces.empty());
    EXPECT_EQ(recorder.placed_at_finish, 7);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
}

}  // namespace
