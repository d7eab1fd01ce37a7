#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/job/parameters_any.h"
#include "nesting/grid_array.h"
#include "nesting/parts_any_array.h"
#include "nesting/poll_function.h"
#include "nesting/solution_global_any.h"
#include "nesting/stock_any_array.h"
#include "optim1d/engine_callback.h"
#include "optim2d/tovr_2d_int_interface.h"

class t_chromosome_nested_any;
class t_random_generator;
struct t_sheet_candidates;

// The most orientations a part may keep: one per degree. A part given more
// ends the run's preparation with nothing to place instead of filling
// memory with outlines and grids.
inline constexpr int max_part_orientations = 360;

// Run flag values: both 1 while no run is in progress; a run sets both to 0;
// a stop sets stop_flag to 1 and the run sets idle_flag back when it ends.
enum : std::uint8_t { run_flag_clear = 0, run_flag_set = 1 };

// The largest population of a layout search.
inline constexpr int max_population_size = 42;

// What one population search of a run did: the sheet position it searched,
// its population and the generations it bred.
struct t_population_trace {
    int sheet_position = 0;
    int population = 0;
    int generations = 0;
};

// What the rectangle pre-pass does for a job (classify_rectangle_case).
enum : int { rectangle_case_none = 0, rectangle_case_only = 1, rectangle_case_then_search = 2 };

// The optimiser object of a free-shape nesting run. The facade fills the
// parts, sheets and parameters; a run prepares them (prepare_outlines, then
// prepare_grids), searches the sheets one after another and releases
// everything once the finished callback has read the result.
//
// The preparation ends early, releasing the parts, sheets, grids and best
// solution and setting idle_flag, when stop_flag is set at one of its
// checks, or when the job cannot be prepared within bounds (a part with
// more than max_part_orientations orientations, a grid past the strip cap).
// Either way the run then finds nothing to place.
//
// stop_flag and idle_flag are read and written on several threads (the
// poll function may ask for a stop from a worker); they are atomic.
class t_optimizer_global_any {
public:
    int part_variant_count = 0;
    t_parameters_any parameters;
    TGridArray offset_outline_grids;
    // Built only when cutter_type is 1.
    TGridArray plain_outline_grids;
    TGridArray sheet_grids;
    std::vector<int> sheet_order;
    // By bounding-box area: the order the search offers parts in.
    std::vector<int> part_order;
    // By gross area; kept beside the part order.
    std::vector<int> part_area_order;
    double x_scale = 1.0;
    t_parts_any_array parts;
    t_stock_any_array sheets;
    t_solution_global_any best_solution;
    std::uint8_t mirrored_frame = 0;
    std::uint8_t swapped_axes = 0;
    std::atomic<std::uint8_t> stop_flag{run_flag_set};
    std::atomic<std::uint8_t> idle_flag{run_flag_set};
    double rect_multiplier = 1.0;
    // Every population search of the last run, in order; kept for
    // measurements and emptied when the next run starts.
    std::vector<t_population_trace> population_traces;
    // The rectangular optimiser of the rectangle pre-pass: it exists only
    // while the pre-pass runs, so that its progress callback can stop it.
    std::unique_ptr<t_tovr_2d_int_interface> rect_optimizer;

    t_optimizer_global_any() = default;
    t_optimizer_global_any(const t_optimizer_global_any&) = delete;
    t_optimizer_global_any& operator=(const t_optimizer_global_any&) = delete;

    // First phase: arcs, measures, orders and group ids. False when the
    // preparation ended (a stop).
    bool prepare_outlines(t_poll_function poll);
    // Second phase: the placement frame, the prepared outlines and every
    // grid. False when the preparation ended (a stop or a job past the caps).
    bool prepare_grids(t_poll_function poll);
    bool prepare_parts(t_poll_function poll);
    bool prepare_sheets(t_poll_function poll);
    void set_transform_flags();

    // One whole run, synchronous. poll and end may be null; the callback
    // records are called when set. The outcome is only readable inside the
    // finished callback: the run releases its input and results afterwards.
    void run(t_poll_function poll, t_poll_function end, const t_engine_callback& progress,
             const t_engine_callback& finished, const t_engine_callback& prepared);
    // The two passes over the sheets; true when either replaced the best
    // solution.
    bool search();
    // Fills the sheets in order into the working solution with layout
    // searches of population parameter `population`.
    void search_sheets(t_solution_global_any& working, int population);
    // The best layout found for the candidates of one sheet, into result
    // (allocated for them).
    void search_sheet_layout(const t_sheet_candidates& candidates, const t_stock_any& sheet, int population,
                             t_chromosome_nested_any& result);
    void search_population(const t_sheet_candidates& candidates, const t_stock_any& sheet, int population,
                           t_chromosome_nested_any& result);
    // Carries every piece of the best solution back from the placement
    // frame into its sheet's own frame.
    void orient_results();

    void free_orders();
    // Clears the parts, the sheets, the three grid arrays and the best
    // solution.
    void release();
    // The construction state: both run flags 1, x_scale 1, no orders,
    // transform flags 0, no variants.
    void reset_state();

    // ---- Rectangle pre-pass (rectangle_pass*.cpp) ----
    // When every part and sheet is an axis-parallel rectangle and no sheet
    // has a defect, the rectangular optimiser lays the job out on an integer
    // scale and its layouts become the best solution.
    //
    // rectangle_case_none: the free-shape search alone; rectangle_case_only:
    // the pre-pass decides; rectangle_case_then_search: the pre-pass, then
    // the search competes with its layouts (some part may also turn by less
    // than a quarter turn). On the latter two rect_multiplier is set.
    int classify_rectangle_case();
    // The whole pre-pass in its calling order: constructs rect_optimizer,
    // sets its callbacks and settings, feeds and runs it, then deletes it.
    // When the rectangular optimiser places something, its solution
    // callback resets best_solution to the current counts and fills it;
    // otherwise best_solution stays as it was. A set stop_flag ends the
    // rectangular run at its next progress call.
    void run_rectangle_pass();
    // Kerf, level and seed to rect_optimizer.
    void set_rectangle_pass_settings();
    // Parts and sheets to rect_optimizer, then its nested run.
    void feed_rectangle_pass();
    // Fills layout from one rectangular result sheet, in the sheets' own
    // frame.
    void convert_rectangle_sheet(const t_solution_single_sheet_2d_int& sheet, t_solution_single_sheet_any& layout) const;

private:
    // What the search loops of the current run call and draw from; only
    // set while a run is in progress.
    t_poll_function run_poll = nullptr;
    t_engine_callback run_progress;
    t_random_generator* run_random = nullptr;
    int stagnation_limit = 1;
    // The sheet position the layout search works on.
    int searched_position = 0;
    // Whether every part of the run is like every other; handed to each
    // chromosome in its driver byte.
    std::uint8_t parts_all_equal = 0;

    bool stopped() const { return stop_flag.load() != 0; }
    // A chromosome of the candidates, not yet seeded.
    void allocate_chromosome(t_chromosome_nested_any& chromosome, const t_sheet_candidates& candidates) const;
    // Records the decoded layout of sheet position b in the working
    // solution and repeats it on the equal sheets that follow; returns the
    // position of the last sheet that took it.
    int record_layout(t_solution_global_any& working, const t_chromosome_nested_any& layout, int b);

    // When stop_flag is set: frees the orders, releases, sets idle_flag and
    // answers true.
    bool stop_check();
    // Ends the preparation with nothing to place.
    bool abandon_preparation();
};
