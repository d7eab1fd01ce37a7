/*
 * Builds the engine with its three optimiser facades and result lists, runs a job through the
 * rectangular, linear and free-shape passes in turn, and relays the optimisers' callbacks. A run
 * first checks the job's numbers: decimals mixed with fractions, or fractions off the rounding
 * step, end it with a coded outcome before any pass runs. The linear and free-shape passes run
 * only while stop_flag is still 0. Progress relays stop their optimiser once stop_flag is 1 and
 * call the caller's progress function only on the run's thread. While a run lasts, running_engine
 * points at its engine, so the nesting's poll function, which gets no user data, can still reach
 * it.
 */
#include "engine/cutting_engine.h"

#include <chrono>
#include <cstring>

#include "nesting/morvane_interface.h"
#include "optim1d/tovr1d_interface.h"
#include "optim2d/tovr_2d_int_interface.h"

t_cutting_engine* cutting_engine = nullptr;

namespace {

// The engine whose run is in progress, for the nesting's poll function,
// which gets no user data; null between runs.
std::atomic<t_cutting_engine*> running_engine{nullptr};

// Seconds since start on a monotonic clock.
double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Marks a run in progress for as long as it lives, on every way out.
class t_run_scope {
public:
    // exchange installs this engine and keeps the one before it, so a run started inside another
    // gives the outer engine back on exit rather than null.
    explicit t_run_scope(t_cutting_engine& engine) : previous(running_engine.exchange(&engine)) {}
    ~t_run_scope() { running_engine.store(previous); }
    t_run_scope(const t_run_scope&) = delete;
    t_run_scope& operator=(const t_run_scope&) = delete;

private:
    t_cutting_engine* previous;
};

} // namespace

t_cutting_engine::t_cutting_engine()
{
    std::strcpy(version_text, "2026.1.18.1");
    engine_free_shape = std::make_unique<t_Morvane_interface>();
    // Dereferences engine_free_shape, so it must come after the facade is made on the line before.
    register_free_shape_relays();
    engine_2d = std::make_unique<t_tovr_2d_int_interface>();
    // The engine is passed as user data; each static relay casts it back.
    engine_2d->set_callbacks(this, relay_2d_progress, relay_2d_solution);
    engine_1d = std::make_unique<t_tovr1d_interface>();
    engine_1d->set_callbacks(this, relay_1d_progress, relay_1d_solutions, relay_1d_progress_2, ignore_1d_notification);
    sheets_2d = std::make_unique<t_list_of_sheets_2d>();
    bars_1d = std::make_unique<t_list_of_bars>();
    sheets_free_shape = std::make_unique<t_list_of_sheets_any>();
}

t_cutting_engine::~t_cutting_engine()
{
    engine_2d.reset();
    engine_1d.reset();
    engine_free_shape.reset();
    clear_results();
}

const char* t_cutting_engine::version_2d_engine() const { return engine_2d->get_version(); }

const char* t_cutting_engine::version_1d_engine() const { return engine_1d->get_version(); }

// Empties the result lists, statistics and used edge bands; totals and timings stay, and
// run_all_materials resets those itself.
void t_cutting_engine::clear_results()
{
    sheets_2d->clear();
    bars_1d->clear();
    sheets_free_shape->clear();
    used_stock_2d.clear();
    used_parts_2d.clear();
    reusable_waste_2d.clear();
    garbage_waste_2d.clear();
    utilization_2d.clear();
    used_stock_1d.clear();
    used_parts_1d.clear();
    reusable_waste_1d.clear();
    garbage_waste_1d.clear();
    utilization_1d.clear();
    used_stock_free_shape.clear();
    used_parts_free_shape.clear();
    utilization_free_shape.clear();
    // A run that ends at its checks builds no new consumption, and an accept
    // after it must not consume the previous run's bands.
    used_edge_bands.clear();
}

// The first enabled part that has an enabled stock item of an equal material ends the search;
// empty lists give false.
bool t_cutting_engine::has_material_to_optimize() const
{
    for (const t_part_fractional_or_true_shape& part : parts.items) {
        if (!part.use_it)
            continue;
        for (const t_stock_fractional_or_true_shape& item : stock.items) {
            if (item.use_it && item.material.equals(part.material))
                return true;
        }
    }
    return false;
}

// True as soon as any placed piece on any rectangular sheet names a band on any edge; no sheets
// gives false.
bool t_cutting_engine::has_2d_pieces_with_edge_bands() const
{
    for (const t_list_single_link::t_node* node = sheets_2d->head; node; node = node->next) {
        for (const t_piece_fractional_2d& piece : t_list_of_sheets_2d::item(node)->pieces) {
            const t_edge_bands_4_edges_type& bands = piece.edge_band;
            if (!bands.top_name.is_empty() || !bands.left_name.is_empty() || !bands.bottom_name.is_empty() ||
                !bands.right_name.is_empty())
                return true;
        }
    }
    return false;
}

t_error_with_info t_cutting_engine::run_all_materials(engine_progress_fn progress, uint8_t group_layouts_rectangular,
                                                      uint8_t group_layouts_free_shape_switch)
{
    // Set before anything else, so relays during the run find this engine; the scope clears it on
    // every return, the early check returns included.
    const t_run_scope scope(*this);
    // Lets report_progress tell the run's own thread from the optimisers' threads.
    run_thread.store(std::this_thread::get_id());
    group_layouts_2d = group_layouts_rectangular;
    group_layouts_free_shape = group_layouts_free_shape_switch;
    stop_flag = 0;

    // A new run can be accepted; the last accept can no longer be undone.
    backup_parts.clear();
    backup_stock.clear();
    results_accepted = 0;
    clear_results();
    seconds_2d = seconds_1d = seconds_free_shape = 0.0;
    // A pass that does not run (a stop, a failed check) leaves no totals of
    // an earlier run behind.
    totals_2d = t_totals_2d();
    totals_1d = t_totals_1d();
    totals_free_shape = t_totals_any();

    // The job is in decimals or in fractions: a fraction beside a decimal
    // that is not whole cannot share one integer scale.
    double non_whole = 0.0;
    fractional_double fraction;
    find_non_whole_value_in_input(non_whole);
    find_fraction_in_input(fraction);
    // -100 means nothing was found, so both places set means a non-whole decimal and a fraction in
    // one job: error 10 carries both places and both values.
    if (whole_check_index != -100 && fraction_check_index != -100) {
        outcome.reset();
        outcome.error_code = 10;
        outcome.int_info[0] = whole_check_index;
        outcome.int_info[1] = fraction_check_index;
        outcome.double_info[0] = non_whole;
        outcome.fractional_info[0] = fraction;
        stop_flag = 1;
        return outcome;
    }
    int place = -100;
    // The step's exponent is the rounding index plus one; a fraction off that step gives error 11
    // with its place.
    if (!fractions_fit_step_in_input(parameters.round_to_fractional_power_of_2_index + 1, fraction, place)) {
        outcome.reset();
        outcome.error_code = 11;
        outcome.int_info[0] = place;
        outcome.fractional_info[0] = fraction;
        stop_flag = 1;
        return outcome;
    }

    // Counted before the passes run, so the end can compare it with what all passes placed.
    const int demand = parts.count_enabled_parts();
    placed_2d = placed_1d = placed_free_shape = 0;

    auto start = std::chrono::steady_clock::now();
    const t_error_with_info outcome_2d = run_2d(progress);
    seconds_2d = seconds_since(start);
    totals_2d.running_time = seconds_2d;

    t_error_with_info outcome_1d;
    if (stop_flag == 0) {
        start = std::chrono::steady_clock::now();
        outcome_1d = run_1d(progress);
        seconds_1d = seconds_since(start);
        totals_1d.running_time = seconds_1d;
    }

    t_error_with_info outcome_free_shape;
    if (stop_flag == 0) {
        start = std::chrono::steady_clock::now();
        outcome_free_shape = run_free_shape(progress);
        seconds_free_shape = seconds_since(start);
        totals_free_shape.running_time = seconds_free_shape;
    }

    // The run is over, so the flag goes back to idle.
    stop_flag = 1;
    outcome.reset();
    // Outcomes are examined in the order 2D, free shape, 1D, whatever the run order; the first
    // nonzero error code becomes the result.
    const t_error_with_info* const in_order[] = {&outcome_2d, &outcome_free_shape, &outcome_1d};
    for (const t_error_with_info* pass : in_order) {
        if (pass->error_code != 0) {
            outcome = *pass;
            return outcome;
        }
    }
    // With every pass succeeding but, say, 9 placed against a demand of 10, the outcome is still
    // error 9.
    if (placed_2d + placed_1d + placed_free_shape < demand)
        outcome.error_code = 9;
    return outcome;
}

void t_cutting_engine::report_progress() const
{
    // Nothing is called without a callback, or on any thread but the one that entered the run.
    if (progress_callback && std::this_thread::get_id() == run_thread.load())
        progress_callback();
}

// report_before_stop orders the two steps: the 2D relay reports and then stops, while the 1D and
// free-shape relays stop and then report.
void t_cutting_engine::relay_progress(void (*stop_facade)(t_cutting_engine&), bool report_before_stop)
{
    if (report_before_stop)
        report_progress();
    if (stop_flag == 1)
        stop_facade(*this);
    if (!report_before_stop)
        report_progress();
}

void t_cutting_engine::stop_free_shape_facade()
{
    // The destructor resets engine_free_shape, so it may already be null here.
    if (engine_free_shape)
        engine_free_shape->stop();
}

void t_cutting_engine::register_free_shape_relays()
{
    t_Morvane_interface& f = *engine_free_shape;
    // Each record pairs a relay with this engine as its user data.
    f.progress_callback = {&relay_free_shape_progress, this};
    f.finished_callback = {&relay_free_shape_solutions, this};
    f.prepared_callback = {&ignore_free_shape_notification_2, this};
    f.reserved_callback = {&ignore_free_shape_notification, this};
}

void t_cutting_engine::relay_2d_progress(void* engine)
{
    static_cast<t_cutting_engine*>(engine)->relay_progress([](t_cutting_engine& e) { e.engine_2d->stop(); }, true);
}

void t_cutting_engine::relay_1d_progress(void* engine)
{
    static_cast<t_cutting_engine*>(engine)->relay_progress([](t_cutting_engine& e) { e.engine_1d->stop(); }, false);
}

// The second 1D progress callback does exactly what the first does.
void t_cutting_engine::relay_1d_progress_2(void* engine) { relay_1d_progress(engine); }

void t_cutting_engine::ignore_1d_notification(void*) {}

void t_cutting_engine::relay_free_shape_progress(void* engine)
{
    static_cast<t_cutting_engine*>(engine)->relay_progress([](t_cutting_engine& e) { e.stop_free_shape_facade(); },
                                                           false);
}

void t_cutting_engine::relay_free_shape_progress_2()
{
    // Between runs running_engine is null and the poll does nothing.
    if (t_cutting_engine* engine = running_engine.load())
        relay_free_shape_progress(engine);
}

void t_cutting_engine::ignore_free_shape_notification(void*) {}

void t_cutting_engine::ignore_free_shape_notification_2(void*) {}
