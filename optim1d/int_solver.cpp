/*
 * Rounds the pattern LP to whole counts by a single dive. The root LP is solved, the first basic
 * pattern column with a fractional value is fixed to its floor, and the LP is solved again with
 * that fix, until a whole solution appears or the node limit ends the search. The deque holds only
 * the current node. When the dive is cut short, the root's fractional values and objective are
 * reported instead.
 */
#include "optim1d/int_solver.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double eps = 1e-6;
// Starting bound above any realistic cost, so the first whole solution found replaces it.
constexpr double best_start = 1.7e307;

// A value counts as whole within the tolerance on either side, so that
// 2.9999999 from the simplex is 3 and not a fractional 2.
bool is_whole(double v)
{
    return std::fabs(v - std::round(v)) <= eps;
}
} // namespace

bool TIntSolver::solve(std::vector<TActivity>& columns, int rows, const std::vector<double>& costs,
                       const std::vector<double>& rhs, int node_limit, double& objective, std::vector<double>& duals)
{
    const int n = static_cast<int>(columns.size());
    pending_.clear();
    pending_.emplace_back(n);

    double best = best_start;
    std::vector<double> best_duals;
    bool have_best = false;

    bool have_root = false;
    std::vector<double> root_values;
    std::vector<int> root_basis;
    std::vector<int> root_map;
    double root_objective = 0;

    std::vector<double> node_duals, values, last_duals;
    std::vector<int> basis, map;
    double node_objective = 0;
    int processed = 0;

    while (!pending_.empty() && processed < node_limit) {
        TFixedSolution& node = pending_.front();
        if (!simplex_.solve(columns, rows, costs, rhs, node.fixed_values, node_objective, node_duals, values, basis,
                            map)) {
            // A failed LP ends the dive as if the node limit were reached, so the root result is
            // reported when one exists.
            processed = node_limit;
            break;
        }
        last_duals = node_duals;
        if (!have_root) {
            have_root = true;
            root_values = values;
            root_basis = basis;
            root_map = map;
            root_objective = node_objective;
        }

        const int free_count = static_cast<int>(map.size());
        int fractional_row = -1;
        for (int i = 0; i < rows; ++i)
            if (basis[i] < free_count && values[i] >= eps && !is_whole(values[i])) {
                fractional_row = i;
                break;
            }

        if (fractional_row < 0) {
            // The LP objective is added to fixed_cost, the cost of the columns fixed so far on
            // this path.
            const double cost = node_objective + node.fixed_cost;
            if (cost + eps < best) {
                best = cost;
                have_best = true;
                for (int i = 0; i < rows; ++i)
                    if (basis[i] < free_count && values[i] >= eps)
                        columns[map[basis[i]]].value = std::round(values[i]);
                for (int c = 0; c < n; ++c)
                    if (node.fixed_values[c] >= 0)
                        columns[c].value = node.fixed_values[c];
                best_duals = node_duals;
            }
            pending_.pop_front();
            // The first whole node ends the search; no other branch is explored.
            break;
        }

        const int column = map[basis[fractional_row]];
        // Fixed values are ints; a larger LP value (ill-conditioned) is held
        // at the largest one rather than converted out of range.
        const int floor_value = static_cast<int>(std::floor(std::min(values[fractional_row], 2147483647.0)));
        node.fixed_values[column] = floor_value;
        ++node.fixed_count;
        // Example: an LP value of 2.6 fixes the column at 2 and adds twice its cost to fixed_cost.
        node.fixed_cost += floor_value * costs[column];
        // The updated node goes to the back and the old front is dropped, so the deque again holds
        // just this node.
        pending_.push_back(std::move(node));
        pending_.pop_front();
        ++processed;
    }

    // The root values are fractional and overwrite only the columns basic at the root; the duals
    // come from the last LP solved.
    if (processed >= node_limit && have_root) {
        for (int i = 0; i < rows; ++i)
            if (root_basis[i] < static_cast<int>(root_map.size()) && root_values[i] >= eps)
                columns[root_map[root_basis[i]]].value = root_values[i];
        duals = last_duals;
        objective = root_objective;
    } else if (have_best) {
        duals = best_duals;
        objective = best;
    }
    pending_.clear();
    return have_root;
}
