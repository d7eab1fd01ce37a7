#pragma once
// The one door between the user interface and the optimisers. The caller
// fills the job arrays (parts, stock, catalogues, parameters) directly, then
// calls run_all_materials with its progress function; the run checks the
// job's numbers, runs the rectangular and linear passes material by
// material, and leaves the results, their statistics and totals and the
// coded outcome in the public members, where the caller reads them.
//
// Every part and stock item must carry its index in its list as its id: the
// optimisers hand the ids back and the engine indexes its lists with them
// (an id outside the lists is skipped, never used).
//
// Threads: a run is one synchronous call. The progress function belongs to
// the caller and is only ever called on the thread that entered the run; a
// relay reached on any other thread only tests the stop flag and stops its
// optimiser. request_stop may be called from any thread.

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "core/base/error_with_info.h"
#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "core/job/edge_bands_fractional_array.h"
#include "core/job/extra_components_array.h"
#include "core/job/extra_components_of_parts_array.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/job/stock_fractional_or_true_shape_array.h"
#include "core/job/technical_parameters_fractional.h"
#include "core/results/list_of_sheets_2d.h"
#include "core/results/result_statistics.h"
#include "core/results/solution_any.h"
#include "core/results/solution_fractional_1d.h"

class t_Morvane_interface;
class t_tovr_2d_int_interface;
class t_tovr1d_interface;

// Reports that work goes on; it carries no measure of progress.
using engine_progress_fn = void (*)();

class t_cutting_engine {
public:
    t_cutting_engine();
    ~t_cutting_engine();
    t_cutting_engine(const t_cutting_engine&) = delete;
    t_cutting_engine& operator=(const t_cutting_engine&) = delete;

    // Checks the job, runs the passes and returns a copy of outcome.
    t_error_with_info run_all_materials(engine_progress_fn progress, uint8_t group_layouts_rectangular,
                                        uint8_t group_layouts_free_shape);
    void request_stop() { stop_flag = 1; }
    const char* version() const { return version_text; }
    const char* version_2d_engine() const;
    const char* version_1d_engine() const;
    void clear_results();
    // Some enabled part has an enabled stock item of exactly its material.
    bool has_material_to_optimize() const;
    bool has_2d_pieces_with_edge_bands() const;

    // Input checks: a place names the offending value (parts 0..P-1, extra
    // components of parts P..P+E-1, stock P+E..P+E+S-1, the catalogue's
    // components P+E+S.., the parameters -1..-6 and -11..-14, a caller's
    // extra value -35, nothing -100).
    bool find_non_whole_value_in_parts_and_parameters(const fractional_double* extra, int extra_count, double& value);
    bool find_non_whole_value_in_input(double& value);
    bool find_fraction_in_parts_and_parameters(const fractional_double* extra, int extra_count,
                                               fractional_double& value);
    bool find_fraction_in_input(fractional_double& value);
    bool fractions_fit_step_in_parts_and_parameters(const fractional_double* extra, int extra_count, int exponent,
                                                    fractional_double& value, int& place) const;
    bool fractions_fit_step_in_input(int exponent, fractional_double& value, int& place) const;

    // Replaces the job's parts and stock with the built-in example.
    void load_example_project();

    // Accepting the results into the job: the demand shrinks by the pieces
    // placed, the stock by the sheets and bars used (their reusable leftovers
    // join it), the catalogues by what the job consumes. One level of undo
    // gives back the five lists exactly as they were. Accept does nothing
    // while its undo is possible; undo does nothing without an accept.
    void accept_results();
    void undo_accept_results();

    // The rectangular pass and its parts.
    t_error_with_info run_2d(engine_progress_fn progress);
    void set_parameters_2d(double scale);
    void feed_and_run_2d_engine(const t_parts_fractional_or_true_shape_array& selected_parts, int piece_count,
                                const t_stock_fractional_or_true_shape_array& selected_sheets, int sheet_count);
    // The used stock, parts, offcuts, edge bands (with their costs) and
    // totals, counted from the layouts alone: so after a run, after a hand
    // edit that deleted or inserted pieces, and for layouts read from a
    // project, which come without them.
    void compute_statistics_2d();
    void compute_edge_band_use_2d();
    void compute_totals_2d();

    // The linear pass and its parts.
    t_error_with_info run_1d(engine_progress_fn progress);
    void set_parameters_1d(double scale);
    void feed_and_run_1d_engine(const t_parts_fractional_or_true_shape_array& selected_parts, int piece_count,
                                const t_stock_fractional_or_true_shape_array& selected_bars, int bar_count);
    void collect_1d_results(t_tovr1d_interface& facade, t_list_of_bars& bars,
                            const t_parts_fractional_or_true_shape_array& job_parts,
                            const t_stock_fractional_or_true_shape_array& job_stock, double scale,
                            int fraction_index, const t_technical_parameters_fractional& job_parameters);
    void compute_statistics_1d();
    void compute_totals_1d();

    // The free-shape pass and its parts: every material with an enabled
    // free shape (part or sheet) has all its non-linear parts nested on all
    // its sheets.
    t_error_with_info run_free_shape(engine_progress_fn progress);
    void set_parameters_free_shape();
    void feed_and_run_free_shape_engine(const t_parts_fractional_or_true_shape_array& selected_parts, int piece_count,
                                        const t_stock_fractional_or_true_shape_array& selected_sheets,
                                        int sheet_count);
    // Fills a new result sheet from result sheet r of the nesting facade;
    // only inside its finished callback.
    void convert_free_shape_solution(int r, t_solution_any& sheet);
    void compute_statistics_free_shape();
    void compute_totals_free_shape();
    // The nesting facade's callback records: the engine's relays with the
    // engine as their user data.
    void register_free_shape_relays();

    // Relays the optimisers call with the engine as their user data.
    static void relay_2d_progress(void* engine);
    static void relay_2d_solution(void* engine);
    static void relay_1d_progress(void* engine);
    static void relay_1d_progress_2(void* engine);
    static void relay_1d_solutions(void* engine);
    static void ignore_1d_notification(void* engine);
    static void relay_free_shape_progress(void* engine);
    static void relay_free_shape_solutions(void* engine);
    static void ignore_free_shape_notification(void* engine);
    static void ignore_free_shape_notification_2(void* engine);
    // The nesting's poll function, which gets no user data: it reaches the
    // engine whose run is in progress, and does nothing between runs.
    static void relay_free_shape_progress_2();

    char version_text[52] = {};
    t_parts_fractional_or_true_shape_array backup_parts;
    t_extra_components_of_parts_array backup_extra_components_of_parts;
    t_stock_fractional_or_true_shape_array backup_stock;
    t_edge_bands_fractional_array backup_edge_bands;
    t_extra_components_array backup_extra_components;
    // 1 from an accept until its undo or the next run, and only then: the
    // backups alone cannot tell (an empty parts list backs up as empty).
    // Whoever empties backup_parts outside the engine clears it too.
    uint8_t results_accepted = 0;
    double scale_1d = 1.0;
    double scale_2d = 1.0;
    int decimals_2d = 0;
    int placed_2d = 0;
    int placed_1d = 0;
    int placed_free_shape = 0;
    int last_placed_2d = 0;
    int last_sheet_count_2d = 0;
    int last_placed_1d = 0;
    int last_bar_count_1d = 0;
    int last_sheet_count_free_shape = 0;
    int last_placed_free_shape = 0;
    t_parts_fractional_or_true_shape_array parts;
    t_stock_fractional_or_true_shape_array stock;
    t_extra_components_of_parts_array extra_components_of_parts;
    t_edge_bands_fractional_array edge_bands;
    t_extra_components_array extra_components;
    engine_progress_fn progress_callback = nullptr;
    std::unique_ptr<t_tovr_2d_int_interface> engine_2d;
    std::unique_ptr<t_tovr1d_interface> engine_1d;
    std::unique_ptr<t_Morvane_interface> engine_free_shape;
    int fraction_check_index = -100;
    int whole_check_index = -100;
    // 1 while idle or after a stop request, 0 while a run goes on; written
    // by request_stop from any thread.
    std::atomic<uint8_t> stop_flag{1};
    double seconds_2d = 0.0;
    double seconds_1d = 0.0;
    double seconds_free_shape = 0.0;
    uint8_t layouts_merged_2d = 0;
    uint8_t layouts_merged_free_shape = 0;
    t_technical_parameters_fractional parameters;
    std::unique_ptr<t_list_of_sheets_2d> sheets_2d;
    std::unique_ptr<t_list_of_bars> bars_1d;
    std::unique_ptr<t_list_of_sheets_any> sheets_free_shape;
    t_stock_fractional_or_true_shape_array used_stock_2d;
    t_stock_fractional_or_true_shape_array used_stock_1d;
    t_stock_fractional_or_true_shape_array used_stock_free_shape;
    t_parts_fractional_or_true_shape_array used_parts_2d;
    t_parts_fractional_or_true_shape_array used_parts_1d;
    t_parts_fractional_or_true_shape_array used_parts_free_shape;
    t_statistical_waste_array_2d reusable_waste_2d;
    t_statistical_waste_array_2d garbage_waste_2d;
    t_statistical_waste_array_1d reusable_waste_1d;
    t_statistical_waste_array_1d garbage_waste_1d;
    t_edge_bands_fractional_array used_edge_bands;
    t_material_utilization_array_2d utilization_2d;
    t_material_utilization_array_1d utilization_1d;
    t_material_utilization_array_any utilization_free_shape;
    t_totals_2d totals_2d;
    t_totals_1d totals_1d;
    t_totals_any totals_free_shape;
    t_error_with_info outcome;
    uint8_t group_layouts_2d = 0;
    uint8_t group_layouts_free_shape = 0;

private:
    // The progress function, called only on the run's own thread.
    void report_progress() const;
    // What every progress relay does: stop the facade when a stop was asked
    // for, and report progress on the run's thread.
    void relay_progress(void (*stop_facade)(t_cutting_engine&), bool report_before_stop);
    void stop_free_shape_facade();

    // The material being laid out by the rectangular pass; the solution
    // relay stamps it on each new sheet before comparing it for grouping.
    my_w_string material_2d;
    // The material the linear pass is cutting, likewise.
    my_w_string material_1d;
    // The material the free-shape pass is nesting, likewise.
    my_w_string material_free_shape;
    // The thread that entered the run in progress.
    std::atomic<std::thread::id> run_thread;
};

// The program's one engine; start-up creates it and shutdown deletes it.
extern t_cutting_engine* cutting_engine;
