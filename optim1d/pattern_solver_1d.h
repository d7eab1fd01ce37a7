#pragma once

#include <cstdint>
#include <vector>

#include "optim1d/activity.h"

class t_optimizer_global_1d;
class t_random_generator;
struct t_part_1d_int_array;
struct t_solution_global_1d;
struct t_stock_1d_int_array;

// A run of equal pieces still to be cut. Lengths include one kerf, so a
// pattern's lengths add up to at most its stock type's length (which also
// includes one kerf) without further kerf terms.
struct t_pattern_part_type {
    int64_t length = 0;
    int demand = 0;
    int first = 0; // position in the part array of the first record not yet cut
};

struct t_pattern_stock_type {
    int64_t length = 0;
    int count = 0; // bars still available
    double price = 0;
    int first = 0; // position in the stock array of the first record not yet used
};

// Working state of one pattern-solver run.
struct t_pattern_work {
    std::vector<t_pattern_part_type> part_types;
    std::vector<t_pattern_stock_type> stock_types;
    std::vector<TActivity> patterns;
    int64_t kerf = 0;
    int level = 1;
    int waste_max = 0; // L: a remnant w is acceptable when w <= L ...
    int waste_min = 0; // G: ... or w >= G, or when both are 0
    // Knapsack buffers, kept across pricing calls of one run; between calls
    // every entry is unreached (-1).
    std::vector<double> knapsack_value;
    std::vector<int> knapsack_type;
    std::vector<int> knapsack_reached;
    // Set once a knapsack ran past its step budget: the bars are too long
    // for that pricing, which the rest of the run then no longer tries.
    bool knapsack_too_costly = false;

    bool waste_limited() const { return waste_max != 0 || waste_min != 0; }
    bool waste_acceptable(double w) const { return !waste_limited() || w <= waste_max || w >= waste_min; }
};

// Solves a linear cutting problem over cutting patterns: an exhaustive search
// when the problem is small enough, otherwise the LP relaxation with column
// generation; whole bars of the solution are cut, the rest is solved again,
// and the final remainder goes to a fill strategy.
class TPatternSolver1D {
public:
    static constexpr int max_enumerated_patterns = 1000;
    static constexpr int max_generated_patterns = 300;
    // Longest stock type (in length units plus one kerf) that the pricing
    // knapsack takes on; its arrays need 16 bytes per unit of length.
    static constexpr int64_t max_knapsack_length = int64_t{1} << 24;
    // Steps one knapsack may take (reached lengths times part types). Long
    // bars in fine units with many short part types reach nearly every
    // length, and hundreds of pricing calls of that size would hold up the
    // whole portfolio.
    static constexpr int64_t max_knapsack_steps = int64_t{1} << 25;

    // Appends the bars it cuts to solution (reset by the caller, tables
    // sized) and marks its tables. parts and stock are the global optimiser's
    // sorted working arrays; all pieces must have square ends. The global
    // optimiser and the generator serve the final fill.
    static void run(t_solution_global_1d& solution, const t_part_1d_int_array& parts, const t_stock_1d_int_array& stock,
                    int kerf, int level, int waste_max, int waste_min, t_optimizer_global_1d& optimizer,
                    t_random_generator& generator);

    // The steps of a run, each on the run's working state.
    static void make_initial_patterns(t_pattern_work& w);
    // False when there are more than max_enumerated_patterns patterns.
    static bool enumerate_patterns(t_pattern_work& w);
    static bool solve_by_enumeration(t_pattern_work& w);
    static void search_cheapest_cover(t_pattern_work& w);
    static bool solve_by_bounded_search(t_pattern_work& w);
    static void solve_by_column_generation(t_pattern_work& w);
    // The stock type of the new pattern, or -1 when no pattern prices out.
    static int find_improving_pattern(t_pattern_work& w, const std::vector<double>& duals, TActivity& pattern);
    static bool price_greedy(const t_pattern_work& w, int stock_type, const std::vector<double>& duals,
                             TActivity& pattern);
    static bool price_knapsack(t_pattern_work& w, int stock_type, const std::vector<double>& duals, TActivity& pattern);
    // Part types by dual price per unit of length, largest first.
    static std::vector<int> sort_by_ratio(const t_pattern_work& w, const std::vector<double>& duals);
    static void clear_patterns(t_pattern_work& w) { w.patterns.clear(); }
};
