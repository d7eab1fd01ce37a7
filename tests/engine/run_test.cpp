/*
 * Tests how t_cutting_engine runs every material through its rectangular and linear passes. The
 * tests cover the placed counts, which error code a run reports when several materials fail, a
 * stop asked for from inside the progress function, which thread the relays call the progress
 * function on, and what a run that ends at its checks clears. Progress functions take no
 * arguments, so record_progress reaches the tests through file-level state: it logs the calling
 * thread and runs a one-shot hook that a test sets before calling run_all_materials. The fixture
 * clears that state in SetUp and again in TearDown, so one test's hook cannot fire in the next.
 */
#include "engine_jobs.h"

#include <functional>
#include <pugixml.hpp>
#include <thread>

namespace {

// Progress functions take no arguments: the tests reach their engine and
// their records through these.
t_cutting_engine* test_engine = nullptr;
// Each progress call appends the id of the thread it ran on, so calls_on can count the calls per
// thread.
std::vector<std::thread::id> progress_threads;
// A one-shot hook: record_progress empties it before calling it, so a hook that wants to run again
// must reassign itself, as stop_after_first does.
std::function<void()> on_progress;

void record_progress()
{
    progress_threads.push_back(std::this_thread::get_id());
    if (on_progress) {
        // Taken out first, so that a relay called from here cannot recurse.
        std::function<void()> once = std::move(on_progress);
        // A moved-from std::function is valid but unspecified, so the explicit reset makes sure it
        // is empty before once runs and perhaps sets a new hook.
        on_progress = nullptr;
        once();
    }
}

class EngineRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        make_quick(engine);
        test_engine = &engine;
        // Cleared here as well as in TearDown because this state is shared by every test in the
        // file.
        progress_threads.clear();
        on_progress = nullptr;
    }
    void TearDown() override
    {
        test_engine = nullptr;
        on_progress = nullptr;
    }

    int calls_on(std::thread::id thread) const
    {
        // Counts the recorded progress calls made on the given thread, and gives zero when none
        // ran there.
        return static_cast<int>(std::count(progress_threads.begin(), progress_threads.end(), thread));
    }

    t_cutting_engine engine;
};

// The example project's 54 enabled parts split into 24 rectangular and 30 linear pieces, and both
// passes place all of them, so the totals of the two passes add up to 54.
TEST_F(EngineRun, ExampleJobPlacesEveryPiece)
{
    engine.load_example_project();
    EXPECT_EQ(engine.parts.saved, 0);
    EXPECT_EQ(engine.stock.saved, 0);
    EXPECT_TRUE(engine.has_material_to_optimize());
    EXPECT_EQ(engine.parts.count_enabled_parts(), 54);
    EXPECT_EQ(engine.parts[5].is_linear(), true);
    EXPECT_EQ(engine.stock[1].is_linear(), true);

    const t_error_with_info result = engine.run_all_materials(record_progress, 1, 0);
    EXPECT_EQ(result.error_code, 0);
    EXPECT_EQ(engine.placed_2d, 24);
    EXPECT_EQ(engine.placed_1d, 30);
    EXPECT_EQ(placed_pieces(*engine.sheets_2d), 24);
    EXPECT_EQ(placed_pieces(*engine.bars_1d), 30);
    EXPECT_EQ(engine.totals_2d.count_parts + engine.totals_1d.count_parts, 54);
    EXPECT_FALSE(progress_threads.empty());
    EXPECT_EQ(engine.stop_flag, 1);
    EXPECT_STREQ(engine.version(), "2026.1.18.1");
    // Only checked as non-empty, because their text comes from the layout engines themselves.
    EXPECT_STRNE(engine.version_2d_engine(), "");
    EXPECT_STRNE(engine.version_1d_engine(), "");
}

// One row of the table that OutcomeRule walks: a job that fills a fresh engine, then the code, the
// offending value and the placed count the run must end with.
struct t_outcome_case {
    const char* name;
    std::function<void(t_cutting_engine&)> job;
    int code;
    double value; // the offending value of code 8
    int placed;   // by the materials that ran, kept whatever the code
};

// Building blocks: a rectangular material that runs cleanly, one without
// sheets, one that cannot be scaled, one whose part does not fit; the same
// for bars.
void good_sheets(t_cutting_engine& e, const char* m)
{
    add_part(e, m, "600", "500", 2);
    add_stock(e, m, "2000", "1000", 2);
}
// Parts but no stock for material m; on its own this ends in code 9, as the table shows.
void sheets_missing(t_cutting_engine& e, const char* m) { add_part(e, m, "600", "500", 1); }
void sheets_unscalable(t_cutting_engine& e, const char* m)
{
    add_part(e, m, "600", "500", 1);
    // A sheet length of 1000000000 is what the run reports as the offending value alongside code
    // 8.
    add_stock(e, m, "1000000000", "1000", 1);
}
void sheets_too_small(t_cutting_engine& e, const char* m)
{
    add_part(e, m, "600", "500", 1);
    // A 300 by 300 sheet cannot hold the 600 by 500 part, which makes this a shortfall rather than
    // missing stock.
    add_stock(e, m, "300", "300", 1);
}
void good_bars(t_cutting_engine& e, const char* m)
{
    // A width of "0" makes both part and stock linear: three 500 pieces to place on two 2000 bars.
    add_part(e, m, "500", "0", 3);
    add_stock(e, m, "2000", "0", 2);
}
void bars_unscalable(t_cutting_engine& e, const char* m)
{
    add_part(e, m, "500", "0", 1);
    // The bar length 900000000 comes back as the offending value of code 8.
    add_stock(e, m, "900000000", "0", 1);
}
void bars_missing(t_cutting_engine& e, const char* m) { add_part(e, m, "500", "0", 1); }

// The rules these rows pin down are as follows. An error of the rectangular pass wins over one of
// the linear pass. Within a pass, a later missing-stock 9 or scaling 8 replaces the earlier code.
// A shortfall never replaces an 8. The placed count includes pieces of materials that ran cleanly.
const t_outcome_case outcome_cases[] = {
    {"everything placed, stock left over",
     [](t_cutting_engine& e) {
         good_sheets(e, "a");
         // Three extra 2500 by 1200 sheets stay unused; placed is the 2 sheet pieces plus the 3
         // bar pieces, which makes 5.
         add_stock(e, "a", "2500", "1200", 3);
         good_bars(e, "p");
     },
     0, 0, 5},
    {"rectangular 9 wins over linear 8",
     [](t_cutting_engine& e) {
         sheets_missing(e, "a");
         bars_unscalable(e, "p");
     },
     9, 0, 0},
    {"linear 8 when the rectangular pass is clean",
     [](t_cutting_engine& e) {
         good_sheets(e, "a");
         // The two pieces of "a" stay placed even though the run reports code 8, so placed is 2.
         bars_unscalable(e, "p");
     },
     8, 900000000, 2},
    {"a later 8 replaces a missing-stock 9 of the same pass",
     [](t_cutting_engine& e) {
         sheets_missing(e, "a");
         sheets_unscalable(e, "b");
     },
     8, 1000000000, 0},
    {"a later missing-stock 9 replaces an 8 of the same pass",
     [](t_cutting_engine& e) {
         sheets_unscalable(e, "b");
         sheets_missing(e, "a");
     },
     9, 0, 0},
    {"a shortfall never replaces an 8",
     [](t_cutting_engine& e) {
         sheets_unscalable(e, "b");
         sheets_too_small(e, "c");
     },
     8, 1000000000, 0},
    {"missing bars replace an 8 of the linear pass",
     [](t_cutting_engine& e) {
         bars_unscalable(e, "p");
         bars_missing(e, "q");
     },
     9, 0, 0},
    {"a free shape that fits no sheet falls short in its own pass",
     [](t_cutting_engine& e) {
         // "a" still places its 2 pieces, while the glass part fits no 100 by 100 sheet and gives
         // 9 from the free-shape pass.
         good_sheets(e, "a");
         // Its rotation step makes it a free shape.
         add_part(e, "glass", "300", "200", 1).rotation_step = 45;
         add_stock(e, "glass", "100", "100", 1);
     },
     9, 0, 2},
};

TEST_F(EngineRun, OutcomeRule)
{
    for (const t_outcome_case& c : outcome_cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each case, so that no parts, stock or results carry over from the
        // previous row.
        t_cutting_engine e;
        make_quick(e);
        c.job(e);
        const t_error_with_info result = e.run_all_materials(nullptr, 0, 0);
        EXPECT_EQ(result.error_code, c.code);
        EXPECT_EQ(e.outcome.error_code, c.code);
        // fractional_info[0] holds the offending value for code 8 and zero in every other row.
        EXPECT_DOUBLE_EQ(result.fractional_info[0].to_double(), c.value);
        EXPECT_EQ(e.stop_flag, 1);
        EXPECT_EQ(placed_pieces(*e.sheets_2d) + placed_pieces(*e.bars_1d), c.placed);
    }
}

TEST_F(EngineRun, StopFromTheProgressFunctionSkipsLaterWork)
{
    good_sheets(engine, "a");
    good_sheets(engine, "b");
    good_bars(engine, "p");
    // A clean first run proves that the job places everything, so the 9 of the stopped run below
    // can only come from the stop.
    ASSERT_EQ(engine.run_all_materials(nullptr, 0, 0).error_code, 0);
    ASSERT_EQ(engine.totals_1d.count_parts, 3);
    // Stop as soon as the first material has its sheets.
    std::function<void()> stop_after_first;
    // The hook re-arms itself until sheets exist, because record_progress consumes it on every
    // call.
    stop_after_first = [&] {
        if (engine.sheets_2d->count > 0)
            engine.request_stop();
        else
            on_progress = stop_after_first;
    };
    on_progress = stop_after_first;

    const t_error_with_info result = engine.run_all_materials(record_progress, 0, 0);
    // The stop comes after material "a" has its 2 pieces, so "b" and the bars never run and their
    // times and linear totals stay zero.
    EXPECT_EQ(result.error_code, 9);
    EXPECT_EQ(engine.placed_2d, 2);
    EXPECT_EQ(engine.bars_1d->count, 0);
    EXPECT_EQ(engine.seconds_1d, 0.0);
    EXPECT_EQ(engine.seconds_free_shape, 0.0);
    EXPECT_EQ(engine.totals_1d.running_time, 0.0);
    EXPECT_EQ(engine.totals_1d.count_parts, 0);
    // The statistics of what was produced are built.
    ASSERT_EQ(engine.utilization_2d.count(), 1);
    EXPECT_EQ(utf8(engine.utilization_2d[0].material), "a");
    EXPECT_EQ(engine.totals_2d.count_parts, 2);
    EXPECT_EQ(engine.used_parts_2d.count_enabled_parts(), 2);
    EXPECT_EQ(engine.stop_flag, 1);
}

TEST_F(EngineRun, RelaysOnAnotherThreadNeverCallTheProgressFunction)
{
    good_sheets(engine, "a");
    good_bars(engine, "p");
    const std::thread::id run_thread = std::this_thread::get_id();
    std::thread::id other;
    // The hook runs on the first progress call and calls every relay from a new thread while
    // run_all_materials is still in progress.
    on_progress = [&] {
        std::thread worker([&] {
            other = std::this_thread::get_id();
            t_cutting_engine::relay_2d_progress(&engine);
            t_cutting_engine::relay_1d_progress(&engine);
            t_cutting_engine::relay_1d_progress_2(&engine);
            t_cutting_engine::relay_free_shape_progress(&engine);
            t_cutting_engine::relay_free_shape_progress_2();
            // A stop asked for on a worker reaches the facades all the same.
            engine.request_stop();
            t_cutting_engine::relay_2d_progress(&engine);
        });
        // Joined inside the hook, so all the relay calls finish before the run goes on.
        worker.join();
    };
    const t_error_with_info result = engine.run_all_materials(record_progress, 0, 0);
    // None of the worker's relay calls reached record_progress; only calls from the run's own
    // thread did.
    EXPECT_EQ(calls_on(other), 0);
    EXPECT_GT(calls_on(run_thread), 0);
    // The stop asked for on the worker ends the run with code 9 before any bar is cut.
    EXPECT_EQ(result.error_code, 9);
    EXPECT_EQ(engine.bars_1d->count, 0);
}

TEST_F(EngineRun, PollRelayReachesOnlyTheRunningEngine)
{
    good_sheets(engine, "a");
    // The relay without an argument has only the global cutting_engine to go by, so the test
    // points it here and restores it at the end.
    t_cutting_engine* const old_global = cutting_engine;
    cutting_engine = &engine;
    engine.progress_callback = record_progress;

    // No run in progress: nothing happens, though the global points at an
    // engine with a progress function.
    t_cutting_engine::relay_free_shape_progress_2();
    EXPECT_TRUE(progress_threads.empty());

    int calls_before = 0;
    // During the run, one relay call made from inside the progress function adds exactly one
    // recorded call.
    on_progress = [&] {
        calls_before = static_cast<int>(progress_threads.size());
        t_cutting_engine::relay_free_shape_progress_2();
        EXPECT_EQ(static_cast<int>(progress_threads.size()), calls_before + 1);
    };
    engine.run_all_materials(record_progress, 0, 0);
    EXPECT_GT(calls_before, 0);

    progress_threads.clear();
    // Once the run has ended, the relay does nothing again.
    t_cutting_engine::relay_free_shape_progress_2();
    EXPECT_TRUE(progress_threads.empty());
    cutting_engine = old_global;
}

TEST_F(EngineRun, RunEndingAtItsChecksLeavesNoResultsOrBandUse)
{
    // One part with a top edge band named "oak" gives exactly one entry in used_edge_bands after a
    // clean run.
    add_part(engine, "a", "600", "500", 1).edge_band.top_name.assign_utf8("oak");
    add_stock(engine, "a", "2000", "1000", 1);
    ASSERT_EQ(engine.run_all_materials(nullptr, 0, 0).error_code, 0);
    EXPECT_TRUE(engine.has_2d_pieces_with_edge_bands());
    ASSERT_EQ(engine.used_edge_bands.count(), 1);
    EXPECT_EQ(engine.totals_2d.count_parts, 1);

    // With these fractional sizes the run stops at its checks with code 10, and everything the
    // first run built must be gone.
    engine.parts[0].length = frac("600.5");
    engine.stock[0].width = frac("1000 1/2");
    // backup_parts is filled so the test can see that the ended run empties it.
    engine.backup_parts = engine.parts;
    EXPECT_EQ(engine.run_all_materials(nullptr, 0, 0).error_code, 10);
    EXPECT_EQ(engine.sheets_2d->count, 0);
    EXPECT_EQ(engine.used_edge_bands.count(), 0);
    EXPECT_EQ(engine.totals_2d.count_parts, 0);
    EXPECT_EQ(engine.totals_2d.running_time, 0.0);
    EXPECT_EQ(engine.backup_parts.count(), 0);
    EXPECT_FALSE(engine.has_2d_pieces_with_edge_bands());
}

TEST_F(EngineRun, PartsEnabledByAnyTextInTheFileCountAsTheirQuantity)
{
    // Two rows of quantity 2 as a file may hold them: one enabled by "2",
    // one whose "x" is no number and leaves it out. The demand is the
    // enabled quantity, and a run that places it reports all placed.
    pugi::xml_document file;
    ASSERT_TRUE(file.load_string(
        "<parts>"
        "<row><length>500</length><width>300</width><quantity>2</quantity><material>Oak</material>"
        "<use_it>2</use_it></row>"
        "<row><length>400</length><width>200</width><quantity>2</quantity><material>Oak</material>"
        "<use_it>x</use_it></row>"
        "</parts>"));
    // read_xml turns use_it "2" into 1 and "x" into 0, so only the first row's quantity of 2
    // counts as demand.
    engine.parts.read_xml(file.child("parts"));
    ASSERT_EQ(engine.parts.count(), 2);
    EXPECT_EQ(engine.parts[0].use_it, 1);
    EXPECT_EQ(engine.parts[1].use_it, 0);
    EXPECT_EQ(engine.parts.count_enabled_parts(), 2);
    // One 2800 by 2070 sheet holds both 500 by 300 pieces, so the placed count matches the demand
    // of 2.
    add_stock(engine, "Oak", "2800", "2070", 1);

    const t_error_with_info result = engine.run_all_materials(record_progress, 1, 0);
    EXPECT_EQ(result.error_code, 0) << "every enabled piece was placed";
    EXPECT_EQ(engine.placed_2d, 2);
    EXPECT_EQ(placed_pieces(*engine.sheets_2d), 2);
}

TEST(EngineQueries, HasMaterialToOptimize)
{
    struct t_case {
        const char* part_material;
        uint8_t part_enabled;
        const char* stock_material;
        uint8_t stock_enabled;
        bool expected;
    };
    // Materials match case-sensitively ("wood" against "Wood" fails), both part and stock must be
    // enabled, and two empty names match each other.
    const t_case cases[] = {
        {"wood", 1, "wood", 1, true},
        {"wood", 1, "wood", 0, false},
        {"wood", 0, "wood", 1, false},
        {"wood", 1, "Wood", 1, false},
        {"", 1, "", 1, true},
    };
    for (const t_case& c : cases) {
        t_cutting_engine engine;
        add_part(engine, c.part_material, "10", "10", 1).use_it = static_cast<int8_t>(c.part_enabled);
        // A stock of another material comes first, so a match can only come from the second stock,
        // whose use_it each case sets.
        add_stock(engine, "other", "10", "10", 1);
        add_stock(engine, c.stock_material, "10", "10", 1).use_it = c.stock_enabled;
        EXPECT_EQ(engine.has_material_to_optimize(), c.expected) << c.part_material << "/" << c.stock_material;
    }
}

} // namespace
