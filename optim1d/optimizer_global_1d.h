#pragma once

#include <memory>
#include <vector>

#include "optim1d/engine_callback.h"
#include "optim1d/optimizer_single_bar_1d.h"
#include "optim1d/part_record_1d_int.h"
#include "optim1d/solution_global_1d.h"
#include "optim1d/stock_1d_int.h"

class t_random_generator;

// First fit over bars opened for every record of T (strategies 18 and 19).
void first_fit_1d(t_solution_global_1d& s, const t_part_1d_int_array& p, const t_stock_1d_int_array& t,
                  int piece_limit, int kerf);

// Turns the facade's part and stock records into the best set of cut bars
// it finds: sorted working copies of the stock, priority groups, and per
// group a portfolio of numbered strategies whose best result is kept; a
// second pass on squared copies of angled pieces; and a search over a range
// of stock lengths. Everything runs on the caller's thread.
class t_optimizer_global_1d {
public:
    t_optimizer_global_1d();
    ~t_optimizer_global_1d();
    t_optimizer_global_1d(const t_optimizer_global_1d&) = delete;
    t_optimizer_global_1d& operator=(const t_optimizer_global_1d&) = delete;

    void run(const t_engine_callback& progress, const t_engine_callback& strategy_progress,
             const t_engine_callback& finished);
    void run_length_range(const t_engine_callback& progress, const t_engine_callback& strategy_progress,
                          const t_engine_callback& length_step, const t_engine_callback& finished);
    void stop()
    {
        idle = 1;
        stop_requested = 1;
    }

    void run_strategy_portfolio(t_solution_global_1d& target, const t_part_1d_int_array& a,
                                const t_stock_1d_int_array& d, const t_stock_1d_int_array& f,
                                const t_stock_1d_int_array& e, const t_stock_1d_int_array& g,
                                t_random_generator& generator);

    // Bar-filling strategies: the single-bar optimiser decides each bar.
    void fill_sequential(t_solution_global_1d& s, const t_part_1d_int_array& p, const t_stock_1d_int_array& t,
                         t_random_generator& generator);
    void fill_sequential_first_generation(t_solution_global_1d& s, const t_part_1d_int_array& p,
                                          const t_stock_1d_int_array& t, t_random_generator& generator);
    void fill_choosing_least_waste(t_solution_global_1d& s, const t_part_1d_int_array& p,
                                   const t_stock_1d_int_array& t, int bound, t_random_generator& generator);
    void fill_choosing_most_used(t_solution_global_1d& s, const t_part_1d_int_array& p,
                                 const t_stock_1d_int_array& t, int bound, t_random_generator& generator);
    void fill_bar_by_bar(t_solution_global_1d& s, const t_part_1d_int_array& p, const t_stock_1d_int_array& t,
                         t_random_generator& generator);

    // Direct placement strategies.
    void best_fit_window(t_solution_global_1d& s, const t_part_1d_int_array& p, const t_stock_1d_int_array& t);
    void enumerate_values(t_solution_global_1d& s, const t_part_1d_int_array& p, const t_stock_1d_int_array& t);
    // First fit and best fit count every piece as square; a bar holding
    // angled pieces of p is laid again in its order with the real ends, so
    // its remnant is what is really left. A piece the real ends no longer
    // leave room for is taken off the bar.
    void reclose_angled_bars(t_solution_global_1d& s, const t_part_1d_int_array& p);
    // Better piece orders on the bars of s; true when some bar changed.
    bool permute_bar_pieces(t_solution_global_1d& s);
    bool bar_cuts_chain(const t_solution_single_bar_1d& bar) const;
    // Longest pieces first on every bar without an angled piece.
    void order_square_bars(t_solution_global_1d& s) const;

    // Steps of a run.
    void prepare_stock(t_part_1d_int_array& a, t_stock_1d_int_array& d, t_stock_1d_int_array& f,
                       t_stock_1d_int_array& e, t_stock_1d_int_array& g);
    void build_stock_groups(const t_stock_1d_int_array& d);
    // The portfolio on squared copies of p, re-laid with the real angles.
    void run_squared_pass(t_solution_global_1d& local, const t_part_1d_int_array& p, const t_stock_1d_int_array& d,
                          const t_stock_1d_int_array& f, const t_stock_1d_int_array& e,
                          const t_stock_1d_int_array& g, t_random_generator& generator);
    void redecode_bars(t_solution_global_1d& local);

    // Callbacks of the single-bar optimiser (user data: this optimiser,
    // context: the fill context of the strategy).
    static void stop_on_stagnation(void* user_data, void* context);
    static void stop_after_first_generation(void* user_data, void* context);
    static void collect_repeated_bars(void* user_data, void* context);
    static void collect_single_bar(void* user_data, void* context);
    static void record_trial(void* user_data, void* context);

    t_engine_callback progress, strategy_progress, length_step;
    unsigned char stop_requested = 0;
    std::unique_ptr<t_optimizer_single_bar_1d> single_bar;
    int stagnation = 0;
    int stagnation_limit = 10;
    int trial_piece_count = 0;
    double trial_waste = 0.0;
    double trial_price = 0.0;
    double trial_value = 0.0;
    long long nodes = 0;
    unsigned char all_prices_equal = 1;
    int group_count = 0;
    std::vector<int> group_last;
    int random_seed = 0;
    int range_minimum = 0;
    int range_maximum = 0;
    int range_step = 1;
    unsigned char turn_x_allowed = 1;
    unsigned char turn_y_allowed = 1;
    unsigned char turn_z_allowed = 1;
    int level = 1;
    int optimization_type = 0;
    int angled_cut_sharing = 0;
    int max_pieces = 0;
    t_part_1d_int_array parts;
    t_stock_1d_int_array stock;
    int waste_max = 0; // L
    int waste_min = 0; // G
    int bar_width = 0;
    int kerf = 0;
    double tolerance = 1e-5;
    t_solution_global_1d best;
    unsigned char idle = 1;
    int placed_count = 0;

    // What a strategy's single-bar runs report back through.
    struct t_fill_context {
        t_solution_global_1d* solution = nullptr;
        const t_part_1d_int_array* parts = nullptr;
        const t_stock_1d_int_array* stock = nullptr;
        std::vector<int> candidate_map; // single-bar part record -> position in parts
        int start = 0;                  // position in stock of the bar's record
        int usable = 0;                 // records of stock a pattern may be repeated on
    };

private:
    // The optimiser's settings that every use of the single-bar optimiser
    // shares (its tolerance included).
    void configure_single_bar_settings();
    enum class t_fill_kind { repeated, single, trial };
    void configure_single_bar(const t_stock_1d_int& r, t_fill_context& context, t_fill_kind kind, bool grouping,
                              int population);
    bool offer(t_fill_context& context, const t_stock_1d_int& r);
    void build_bar(t_fill_context& context, int bar_number, int stock_position);
    void fill_choosing(t_solution_global_1d& s, const t_part_1d_int_array& p, const t_stock_1d_int_array& t,
                       int bound, bool most_used, t_random_generator& generator);
    void fill_sequential_with(t_solution_global_1d& s, const t_part_1d_int_array& p, const t_stock_1d_int_array& t,
                              int population, t_single_bar_callback generation, t_random_generator& generator);
    void compute_positions(t_solution_global_1d& s);
    void finish_run(const t_engine_callback& finished);
    void run_group(t_solution_global_1d& target, const t_part_1d_int_array& a, const t_stock_1d_int_array& d,
                   const t_stock_1d_int_array& f, const t_stock_1d_int_array& e, const t_stock_1d_int_array& g,
                   t_random_generator& generator);
    void enumerate_stock_orders();
    void enumerate_bar_subsets(int length, int depth, int used, double value);
    void evaluate_stock_order();

    // State of one value enumeration.
    struct t_enumeration;
    t_enumeration* enumeration_ = nullptr;
};
