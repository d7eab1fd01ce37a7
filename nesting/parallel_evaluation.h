#pragma once

#include <span>
#include <vector>

#include "nesting/decode_on_sheet.h"

class t_bounds_array;
class t_chromosome_nested_any;

// One worker's share of a population: the contiguous block start ..
// start + size - 1, and what its decodes read. Its memo arrays are the
// worker's own.
struct t_nesting_thread_args {
    t_chromosome_nested_any* chromosomes = nullptr;
    int start = 0;
    int size = 0;
    t_decode_inputs inputs;
};

// The workers an evaluation of n chromosomes uses: num_threads, taken as 1
// when below 1 (the facade stores any value), and no more than n (at
// least 1).
int evaluation_worker_count(int num_threads, int n);

// The blocks {start, size} of a population of n split among `workers`:
// n / workers rounded up each, the last one shorter; workers whose block
// would start at n or beyond get none.
struct t_population_block {
    int start = 0;
    int size = 0;

    bool operator==(const t_population_block&) const = default;
};
std::vector<t_population_block> evaluation_blocks(int n, int workers);

// Decodes chromosomes start .. start + size - 1 of its record in turn, each
// on its own working grid, reporting after each and ending its block at a
// stop.
void evaluate_chromosome_block(t_nesting_thread_args& args);
// The start routine of a worker thread.
int nesting_worker_main(t_nesting_thread_args* args);

// Decodes a population of n with `workers` threads (above 1), each taking a
// contiguous block of n / workers rounded up; worker i uses memo arrays i.
// The caller waits in slices of about a tenth of a second, calling the
// progress record between them, and returns only when every started worker
// has ended. A worker that cannot be started leaves its block undecoded.
// plain_memos is empty when cutter_type is not 1.
void evaluate_population_in_threads(t_chromosome_nested_any* population, int n, int workers,
                                    const t_decode_inputs& shared, std::span<t_bounds_array> plain_memos,
                                    std::span<t_bounds_array> offset_memos);
// Decodes a population on the caller's thread with memo arrays 0; a
// chromosome equal to an earlier one takes that one's order and layout
// instead of being decoded.
void evaluate_population_inline(t_chromosome_nested_any* population, int n, const t_decode_inputs& shared,
                                std::span<t_bounds_array> plain_memos, std::span<t_bounds_array> offset_memos);
// The inline path for one worker, the threaded one for more; num_threads
// goes through evaluation_worker_count.
void evaluate_population(t_chromosome_nested_any* population, int n, int num_threads,
                         const t_decode_inputs& shared, std::span<t_bounds_array> plain_memos,
                         std::span<t_bounds_array> offset_memos);
