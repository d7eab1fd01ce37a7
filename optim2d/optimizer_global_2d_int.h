#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/random_generator.h"
#include "optim1d/engine_callback.h"
#include "optim2d/factorization_array.h"
#include "optim2d/tovr_2d_int_ss_interface.h"
#include "optim2d/parameters_2d_int.h"
#include "optim2d/part_record_2d_int.h"
#include "optim2d/solution_global_2d_int.h"
#include "optim2d/solution_single_sheet_2d_int.h"
#include "optim2d/stock_2d_int.h"
#include "optim2d/strip_sheet_2d_int.h"

class t_tovr1d_interface;


// Rank of a candidate sheet against the best sheet of a pass: below 0 the
// candidate is better, above 0 worse.
int sheet_rank_by_area(const t_solution_single_sheet_2d_int& candidate, const t_solution_single_sheet_2d_int& best,
                       const t_solution_comparison_2d_int& rules);
int sheet_rank_by_utilisation(const t_solution_single_sheet_2d_int& candidate,
                              const t_solution_single_sheet_2d_int& best, const t_solution_comparison_2d_int& rules);

// Effort of the attempt schedule for a job of this size measure.
struct t_attempt_schedule_2d_int {
    int32_t repetitions = 0;       // phase 1, per order kind and sheet rule
    int32_t stagnation_limit = 0;
    int32_t population = 0;        // phase 2; no phase 2 when 5 or less
    int32_t population_runs = 0;
};
t_attempt_schedule_2d_int plan_attempts(int32_t size_measure, int32_t level, bool single_part);

// Solves a whole rectangular job sheet after sheet: strip jobs go to the
// linear optimiser, every other job runs a schedule of attempts through the
// single-sheet layer and keeps the best multi-sheet solution.
class t_optimizer_global_2d_int {
public:
    t_optimizer_global_2d_int();
    ~t_optimizer_global_2d_int();
    t_optimizer_global_2d_int(const t_optimizer_global_2d_int&) = delete;
    t_optimizer_global_2d_int& operator=(const t_optimizer_global_2d_int&) = delete;

    // The whole run; the solution callback is called once at its end (not
    // at all without parts or stock), and the result can only be read then.
    void run(const t_engine_callback& progress_callback, const t_engine_callback& solution_callback);

    // Whether a run is on, from its start until it returns, stop requests
    // and callbacks included: the facade takes no records or settings then.
    bool is_running() const { return running; }
    // Inside the solution callback: the result is complete and readable.
    bool is_reporting() const { return reporting; }

    int32_t better_flag = 0;
    uint8_t sheet_choice_rule = 0;  // 0: by placed area, 1: by utilisation
    int32_t pass_start = 0;
    int32_t current_stock = -1;
    int32_t order_kind_count = 5;
    std::vector<int32_t> single_to_attempt_part;
    std::vector<int32_t> single_to_facade_part;
    std::vector<int32_t> sorted_to_facade_stock;
    std::vector<int32_t> sorted_to_facade_part;
    std::vector<int32_t> facade_to_sorted_part;
    std::unique_ptr<t_tovr_2d_int_ss_interface> single_sheet;
    std::unique_ptr<t_solution_single_sheet_2d_int> best_of_pass;
    std::unique_ptr<t_solution_single_sheet_2d_int> candidate;
    std::vector<uint8_t> part_in_pass;   // by facade part index
    std::vector<uint8_t> stock_in_pass;  // by facade stock index
    std::unique_ptr<t_tovr1d_interface> linear;  // only during a strip run
    t_strip_kind_2d_int strip_kind = strip_kind_none;
    t_solution_global_2d_int working;
    t_engine_callback progress;
    t_parameters_2d_int parameters;
    t_solution_global_2d_int best;
    t_parts_array_2d_int facade_parts;
    t_parts_array_2d_int sorted_parts;
    t_parts_array_2d_int attempt_parts;
    t_stock_array_2d_int facade_stock;
    t_stock_array_2d_int sorted_stock;
    t_stock_array_2d_int attempt_stock;
    int32_t stagnation_limit = 5;
    // 1 when no run is active or a stop was requested.
    uint8_t idle = 1;
    int32_t placed_part_count = 0;
    double mutation_rate = 0.4;
    uint8_t guillotine = 0;
    uint8_t n_stages = 0;
    uint8_t nested = 0;

private:
    void prepare();
    void run_schedule();
    void attempt(int32_t population, int32_t order_kind, uint8_t rule);
    void set_up_single_sheet(const t_stock_2d_int& sheet, int32_t population);
    // Offers the parts still to place; returns how many were considered
    // (offered or not) and sets offered.
    int32_t offer_parts(const t_stock_2d_int& sheet, int32_t& offered);
    void run_single_sheet(int32_t order_kind);
    void take_single_sheet_result();
    t_solution_single_sheet_2d_int* sheet_from_copy(int32_t copy) const;
    int32_t size_measure() const;
    t_solution_comparison_2d_int comparison_rules() const;

    // Runs the strip job through the linear optimiser into best.
    void run_strips();
    void take_strip_result();
    static void strip_progress_relay(void* driver);
    static void strip_finished_relay(void* driver);
    void report(const t_engine_callback& solution_callback);
    void free_run_arrays();

    static void progress_relay(void* driver);
    static void solution_relay(void* driver);

    bool running = false;
    bool reporting = false;
    std::vector<int32_t> group_ends;  // one past the last sorted stock record of each priority group
    t_factorization_array divisors;
    t_random_generator random;
};
