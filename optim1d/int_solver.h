#pragma once

#include <deque>
#include <vector>

#include "optim1d/activity.h"
#include "optim1d/simplex.h"

// One node of the integer search: which pattern columns are fixed, and to
// what.
class TFixedSolution {
public:
    TFixedSolution() = default;
    explicit TFixedSolution(int n) : fixed_values(static_cast<std::size_t>(n), -1), column_count(n) {}

    std::vector<int> fixed_values; // per pattern column; -1 = free
    int column_count = 0;
    int fixed_count = 0;
    double fixed_cost = 0; // sum of fixed value times column cost
};

// Depth-first dive over the pattern LP: a fractional pattern count is fixed
// to its floor and the LP solved again, until the solution is whole or the
// node limit is reached.
class TIntSolver {
public:
    // Writes the value of the pattern columns it settles (the others keep
    // the caller's values) and the dual prices of the rows. Returns true when
    // at least one LP was solved; when the root LP fails the duals are left
    // as they were.
    bool solve(std::vector<TActivity>& columns, int rows, const std::vector<double>& costs,
               const std::vector<double>& rhs, int node_limit, double& objective, std::vector<double>& duals);

private:
    TSimplex simplex_;
    std::deque<TFixedSolution> pending_;
};
