/*
 * Decodes a population of chromosomes, either one after another on the caller's thread or split
 * into contiguous blocks run on worker threads. Each decode gets a copy of the shared inputs that
 * points at that worker's own memo arrays, plus a fresh working grid. The threaded path counts
 * running workers under a mutex, so the caller can keep calling the progress record until the
 * count reaches zero and then join every started thread. Only the inline path reuses the result of
 * an earlier equal chromosome instead of decoding it again.
 */
#include "nesting/parallel_evaluation.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "nesting/bounds_array.h"
#include "nesting/chromosome_nested_any.h"
#include "nesting/x_grid.h"

namespace {

// A worker index beyond a span's length gets a null memo pointer, which is how an empty
// plain_memos reaches the decodes.
t_decode_inputs with_memos(const t_decode_inputs& shared, std::span<t_bounds_array> plain_memos,
                           std::span<t_bounds_array> offset_memos, std::size_t worker)
{
    t_decode_inputs inputs = shared;
    inputs.plain_outline_memos = worker < plain_memos.size() ? &plain_memos[worker] : nullptr;
    inputs.offset_outline_memos = worker < offset_memos.size() ? &offset_memos[worker] : nullptr;
    return inputs;
}

void decode_one(t_chromosome_nested_any& chromosome, const t_decode_inputs& inputs)
{
    // A fresh grid for each chromosome, so no placement state carries over from one decode to the
    // next.
    t_x_grid working;
    decode_on_sheet(chromosome, inputs, working);
}

// Counts the workers still running, so that the caller can wake up when the
// last one ends instead of at the end of its slice.
struct t_worker_tally {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};

}  // namespace

int evaluation_worker_count(int num_threads, int n)
{
    const int wanted = num_threads < 1 ? 1 : num_threads;
    // Example: num_threads 8 with n 3 gives 3; num_threads 0 gives 1; n 0 also gives 1, so an
    // empty population takes the inline path.
    return n < wanted ? (n < 1 ? 1 : n) : wanted;
}

std::vector<t_population_block> evaluation_blocks(int n, int workers)
{
    std::vector<t_population_block> blocks;
    if (n <= 0 || workers < 1)
        return blocks;
    // Example: n 10 and workers 4 give block 3 and the blocks {0,3}, {3,3}, {6,3}, {9,1}; n 9 and
    // workers 4 give only three blocks, because the fourth would start at 9.
    const int block = n / workers + (n % workers != 0 ? 1 : 0);
    for (int i = 0; i < workers; ++i) {
        const int start = i * block;
        if (start >= n)
            break;
        blocks.push_back({start, (i + 1) * block >= n ? n - start : block});
    }
    return blocks;
}

void evaluate_chromosome_block(t_nesting_thread_args& args)
{
    for (int i = args.start; i < args.start + args.size; ++i) {
        decode_one(args.chromosomes[i], args.inputs);
        args.inputs.report();
        // The stop flag is read after the decode and the report, so a block always decodes its
        // first chromosome, even when stop is already set.
        if (args.inputs.stop_flag && args.inputs.stop_flag->load() != 0)
            break;
    }
}

int nesting_worker_main(t_nesting_thread_args* args)
{
    evaluate_chromosome_block(*args);
    return 0;
}

void evaluate_population_in_threads(t_chromosome_nested_any* population, int n, int workers,
                                    const t_decode_inputs& shared, std::span<t_bounds_array> plain_memos,
                                    std::span<t_bounds_array> offset_memos)
{
    const std::vector<t_population_block> blocks = evaluation_blocks(n, workers);
    // Sized once, before any thread starts, because the threads hold references into args and its
    // elements must not move.
    std::vector<t_nesting_thread_args> args(blocks.size());
    std::vector<std::thread> threads(blocks.size());
    t_worker_tally tally;

    for (std::size_t i = 0; i < blocks.size(); ++i) {
        t_nesting_thread_args& record = args[i];
        record.chromosomes = population;
        record.start = blocks[i].start;
        record.size = blocks[i].size;
        record.inputs = with_memos(shared, plain_memos, offset_memos, i);
        {
            // The count rises before the thread exists, so the wait below cannot see zero before a
            // started worker has even begun.
            std::lock_guard lock(tally.mutex);
            ++tally.running;
        }
        try {
            // The lambda captures tally and record by reference; both outlive the thread, because
            // every joinable thread is joined before return.
            threads[i] = std::thread([&tally, &record] {
                nesting_worker_main(&record);
                std::lock_guard lock(tally.mutex);
                --tally.running;
                tally.ended.notify_all();
            });
        } catch (const std::system_error&) {
            // The block stays undecoded; undecoded chromosomes lose to any
            // decoded rival.
            std::lock_guard lock(tally.mutex);
            // Taken back here, since no thread will ever decrement it; otherwise the wait below
            // would never end.
            --tally.running;
        }
    }

    // A display that belongs to the caller's thread stays live while the
    // workers decode.
    for (;;) {
        {
            std::unique_lock lock(tally.mutex);
            // The predicate form returns true once running is zero, whether it woke by
            // notification or by timeout, and it absorbs spurious wakeups.
            if (tally.ended.wait_for(lock, std::chrono::milliseconds(100), [&tally] { return tally.running == 0; }))
                break;
        }
        // Progress runs on this thread, outside the lock, about every 100 ms at most.
        shared.progress();
    }
    // A slot whose thread failed to start still holds a default thread, which is not joinable and
    // is skipped.
    for (std::thread& thread : threads)
        if (thread.joinable())
            thread.join();
}

void evaluate_population_inline(t_chromosome_nested_any* population, int n, const t_decode_inputs& shared,
                                std::span<t_bounds_array> plain_memos, std::span<t_bounds_array> offset_memos)
{
    const t_decode_inputs inputs = with_memos(shared, plain_memos, offset_memos, 0);
    for (int i = 0; i < n; ++i) {
        // A linear search over all earlier chromosomes, so an inline evaluation of n costs up to
        // n(n-1)/2 equals calls; the first equal one found wins.
        int equal = -1;
        for (int j = 0; j < i && equal < 0; ++j)
            if (population[j].equals(population[i]))
                equal = j;
        if (equal >= 0)
            population[i].assign(population[equal]);
        else
            decode_one(population[i], inputs);
        inputs.report();
        // A stop leaves every remaining chromosome undecoded.
        if (inputs.stop_flag && inputs.stop_flag->load() != 0)
            break;
    }
}

void evaluate_population(t_chromosome_nested_any* population, int n, int num_threads,
                         const t_decode_inputs& shared, std::span<t_bounds_array> plain_memos,
                         std::span<t_bounds_array> offset_memos)
{
    const int workers = evaluation_worker_count(num_threads, n);
    if (workers <= 1)
        evaluate_population_inline(population, n, shared, plain_memos, offset_memos);
    else
        evaluate_population_in_threads(population, n, workers, shared, plain_memos, offset_memos);
}
