/*
 * Tests population evaluation across worker counts: it builds a fixed population over one sheet,
 * decodes it with different thread counts and compares the results bit for bit. population_job
 * makes the run, the candidate parts and 42 seeded, mutated chromosomes from random seed 9, so two
 * jobs with the same arguments start identical. evaluate creates fresh per-worker memos and decode
 * inputs on each call, then writes the results into the population in place. The tests also cover
 * the helpers that clamp the worker count and split the population into blocks, a single worker
 * copying a duplicate, and a stop raised from the progress callback.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "nesting/parallel_evaluation.h"
#include "nesting_builders.h"
#include "nesting_run_support.h"

namespace {

// A sheet with a defect and mixed parts, and a population of 42 seeded by
// every strategy with both rules, then mutated once each.
struct population_job {
    t_optimizer_global_any run;
    t_sheet_candidates candidates;
    std::vector<t_chromosome_nested_any> population;

    explicit population_job(int cutter_type = 0, int size = 42)
    {
        run.parameters.resolution = 0.5;
        run.parameters.cutter_diameter = 0.2;
        run.parameters.cutter_type = std::int8_t(cutter_type);
        add_sheet(run, polygon_sheet(rectangle(0, 0, 24, 16), holes_of(circle_hole(12, 8, 2))));
        for (int i = 0; i < 3; ++i)
            add_part(run, polygon_part(asymmetric_outline(), {0, 90, 180, 270}, {}, 1));
        for (int i = 0; i < 4; ++i)
            add_part(run, polygon_part(rectangle(0, 0, 3, 2), {0, 90}));
        add_part(run, circle_part(0, 0, 1.5));
        EXPECT_TRUE(prepare_run(run));
        candidates = select_parts_for_sheet(run.best_solution.part_sheet, run.parts, run.sheets, run.part_order,
                                            run.sheet_order, 0, run.parameters.precision);
        t_random_generator random;
        random.seed(9);
        for (int a = 0; a < size; ++a) {
            population.push_back(seeded_chromosome(run, candidates.list, a, random));
            population.back().mutate(random, 0.1);
        }
    }

    void evaluate(int threads, t_engine_callback progress = {})
    {
        // Memos are sized for at least one worker, because a thread count of 0 or below still runs
        // one worker (evaluation_worker_count maps 0 and -5 to 1).
        worker_memos memos(run, threads < 1 ? 1 : threads);
        t_decode_inputs in = decode_inputs(run, run.sheets[0], candidates.list);
        in.progress = progress;
        evaluate_population(population.data(), int(population.size()), threads, in, memos.plain, memos.offset);
    }
};

bool same_bits(const t_chromosome_nested_any& a, const t_chromosome_nested_any& b)
{
    // Compares object representations, so 0.0 and -0.0 count as different and two NaNs match only
    // when their bits match; this is stricter than ==.
    const auto bits = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    if (a.decoded != b.decoded || a.placed_count != b.placed_count || a.order != b.order ||
        a.option_bytes != b.option_bytes || a.rule != b.rule || !bits(a.covered_area, b.covered_area) ||
        !bits(a.bounds.min_corner.x, b.bounds.min_corner.x) || !bits(a.bounds.max_corner.x, b.bounds.max_corner.x) ||
        !bits(a.bounds.min_corner.y, b.bounds.min_corner.y) || !bits(a.bounds.max_corner.y, b.bounds.max_corner.y))
        return false;
    // placed_count is already known to be equal in both, so a's count bounds both piece arrays.
    for (int i = 0; i < a.placed_count; ++i) {
        const t_piece_with_offset_any& p = a.pieces[std::size_t(i)];
        const t_piece_with_offset_any& q = b.pieces[std::size_t(i)];
        if (p.part_index != q.part_index || p.orientation != q.orientation || p.mirrored != q.mirrored ||
            !bits(p.grid_offset.x, q.grid_offset.x) || !bits(p.grid_offset.y, q.grid_offset.y))
            return false;
    }
    return true;
}

TEST(ParallelEvaluation, EveryThreadCountAboveOneGivesTheSameBits)
{
    for (int cutter_type : {0, 1}) {
        // The two-thread result is the reference; one thread is left out because a single worker
        // copies duplicates instead of decoding them.
        population_job reference(cutter_type);
        reference.evaluate(2);
        int placed = 0;
        for (const auto& c : reference.population) {
            ASSERT_EQ(c.decoded, 1);
            placed += c.placed_count;
        }
        // More than four placed pieces per chromosome on average, so the comparison covers real
        // placements and not empty decodes.
        EXPECT_GT(placed, 42 * 4);
        for (int threads : {3, 4, 8}) {
            SCOPED_TRACE(testing::Message() << "cutter_type " << cutter_type << ", " << threads << " threads");
            // A fresh job each time, because evaluate overwrites the population; seed 9 rebuilds
            // exactly the reference's input.
            population_job job(cutter_type);
            job.evaluate(threads);
            for (std::size_t i = 0; i < job.population.size(); ++i)
                EXPECT_TRUE(same_bits(job.population[i], reference.population[i])) << i;
        }
    }
}

TEST(ParallelEvaluation, OneWorkerCopiesADuplicateInsteadOfDecodingIt)
{
    // Zero and negative counts behave as one worker.
    for (int threads : {1, 0, -2}) {
        SCOPED_TRACE(threads);
        population_job job;
        // Chromosome 30 becomes chromosome 7 in another order.
        job.population[30].assign(job.population[7]);
        std::reverse(job.population[30].order.begin(), job.population[30].order.end());
        job.evaluate(threads);
        // The single worker treats 30 as a duplicate of 7 despite the reversed order and copies 7
        // whole, order included.
        EXPECT_EQ(job.population[30].order, job.population[7].order);
        EXPECT_TRUE(same_bits(job.population[30], job.population[7]));
    }
    // With several workers the duplicate is decoded in its own order.
    population_job job;
    job.population[30].assign(job.population[7]);
    std::reverse(job.population[30].order.begin(), job.population[30].order.end());
    // Saved before evaluation to show that several workers leave the duplicate's own order
    // unchanged.
    const std::vector<int> own_order = job.population[30].order;
    job.evaluate(4);
    EXPECT_EQ(job.population[30].order, own_order);
    EXPECT_EQ(job.population[30].decoded, 1);
}

TEST(ParallelEvaluation, WorkerCountsAndBlocks)
{
    // The worker count is clamped to between 1 and the population size: 8 workers for 5
    // chromosomes give 5, and an empty population still gives 1.
    EXPECT_EQ(evaluation_worker_count(0, 42), 1);
    EXPECT_EQ(evaluation_worker_count(-5, 42), 1);
    EXPECT_EQ(evaluation_worker_count(4, 42), 4);
    EXPECT_EQ(evaluation_worker_count(8, 5), 5);
    EXPECT_EQ(evaluation_worker_count(8, 0), 1);
    using blocks = std::vector<t_population_block>;
    // Block size is 42 / 4 rounded up, which is 11; the last block takes the remaining 9.
    EXPECT_EQ(evaluation_blocks(42, 4), (blocks{{0, 11}, {11, 11}, {22, 11}, {33, 9}}));
    // Blocks of 2 for 5 chromosomes make only 3 blocks, fewer than the 4 workers.
    EXPECT_EQ(evaluation_blocks(5, 4), (blocks{{0, 2}, {2, 2}, {4, 1}}));
    EXPECT_EQ(evaluation_blocks(5, 5), (blocks{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(evaluation_blocks(3, 8), (blocks{{0, 1}, {1, 1}, {2, 1}}));
}

TEST(ParallelEvaluation, SmallPopulationWithManyThreadsIsDecodedWhole)
{
    population_job job(0, 3);
    job.evaluate(8);
    for (const auto& c : job.population)
        EXPECT_EQ(c.decoded, 1);
}

struct stop_probe {
    // Atomic because the callback may run on worker threads.
    std::atomic<int> calls{0};
    t_optimizer_global_any* run = nullptr;
};

void stop_on_first_progress(void* data)
{
    auto* probe = static_cast<stop_probe*>(data);
    ++probe->calls;
    // Raises the run's stop flag on the very first progress report.
    probe->run->stop_flag = run_flag_set;
}

TEST(ParallelEvaluation, AStopFromProgressReturnsWithNoWorkerAlive)
{
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        population_job job;
        stop_probe probe;
        probe.run = &job.run;
        job.evaluate(threads, {stop_on_first_progress, &probe});
        const int calls = probe.calls;
        // If no call arrives during the pause, no worker was still running after evaluate
        // returned.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_EQ(probe.calls, calls);
        int undecoded = 0;
        for (const auto& c : job.population)
            undecoded += c.decoded == 0;
        // With 4 threads more than 34 must stay undecoded, so at most 7 chromosomes were decoded
        // after the stop; with 1 thread at most 1.
        EXPECT_GT(undecoded, 42 - 2 * threads);
    }
}

}  // namespace
