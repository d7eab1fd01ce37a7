#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/base/random_generator.h"
#include "optim1d/int_solver.h"
#include "optim1d/simplex.h"

namespace {

struct lp_result {
    bool ok = false;
    double objective = 0;
    std::vector<double> duals, basic_values;
    std::vector<int> basis, map;
};

std::vector<TActivity> make_columns(const std::vector<std::vector<int>>& counts)
{
    std::vector<TActivity> columns;
    for (const auto& c : counts) {
        TActivity a(static_cast<int>(c.size()));
        a.counts = c;
        columns.push_back(a);
    }
    return columns;
}

lp_result solve_lp(const std::vector<std::vector<int>>& counts, const std::vector<double>& costs,
                   const std::vector<double>& demand, const std::vector<int>& fixed = {})
{
    TSimplex simplex;
    lp_result r;
    r.ok = simplex.solve(make_columns(counts), static_cast<int>(demand.size()), costs, demand, fixed, r.objective,
                         r.duals, r.basic_values, r.basis, r.map);
    return r;
}

// Value of every pattern column in an LP result (0 for the non-basic ones).
std::vector<double> column_values(const lp_result& r, int n)
{
    std::vector<double> x(static_cast<std::size_t>(n), 0.0);
    for (std::size_t i = 0; i < r.basis.size(); ++i)
        if (r.basis[i] < static_cast<int>(r.map.size()))
            x[r.map[r.basis[i]]] = r.basic_values[i];
    return x;
}

TEST(Simplex, VersionText)
{
    EXPECT_STREQ(TSimplex().version(), "1.0.0.2");
}

TEST(Simplex, SingleColumnFractionalOptimum)
{
    lp_result r = solve_lp({{2}}, {1}, {3});
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.objective, 1.5, 1e-9);
    EXPECT_NEAR(r.duals[0], 0.5, 1e-9);
    EXPECT_NEAR(column_values(r, 1)[0], 1.5, 1e-9);
}

TEST(Simplex, TwoTypesKnownOptimumAndDuals)
{
    // Patterns (2,0), (0,3), (1,1) at cost 1 each for demand (4, 6): two of
    // each of the first two patterns; the mixed pattern prices out at 1/6.
    lp_result r = solve_lp({{2, 0}, {0, 3}, {1, 1}}, {1, 1, 1}, {4, 6});
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.objective, 4, 1e-9);
    EXPECT_NEAR(r.duals[0], 0.5, 1e-9);
    EXPECT_NEAR(r.duals[1], 1.0 / 3, 1e-9);
    std::vector<double> x = column_values(r, 3);
    EXPECT_NEAR(x[0], 2, 1e-9);
    EXPECT_NEAR(x[1], 2, 1e-9);
    EXPECT_NEAR(x[2], 0, 1e-9);
}

TEST(Simplex, EmptyColumnNeverEnters)
{
    lp_result r = solve_lp({{0, 0}, {1, 0}, {0, 1}}, {0.001, 2, 3}, {5, 1});
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.objective, 13, 1e-9);
    for (int b : r.basis)
        EXPECT_NE(r.map.at(b), 0);
}

TEST(Simplex, InfeasibleWhenARowIsUncovered)
{
    EXPECT_FALSE(solve_lp({{1, 0}, {2, 0}}, {1, 1}, {3, 1}).ok);
    EXPECT_FALSE(solve_lp({}, {}, {1}).ok);
}

TEST(Simplex, DegenerateTieKeepsArtificialOutOfBasis)
{
    // Both rows tie in the ratio test: the row with the smaller basic column
    // leaves, and the other row's artificial stays basic at 0 until phase 1
    // ends. The problem is feasible and must be solved.
    lp_result r = solve_lp({{1, 1}}, {1}, {2, 2});
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.objective, 2, 1e-9);
    EXPECT_NEAR(r.duals[0] + r.duals[1], 1, 1e-9);
    EXPECT_NEAR(column_values(r, 1)[0], 2, 1e-9);
    for (int b : r.basis)
        EXPECT_LT(b, 1 + 2); // a pattern or surplus column, never an artificial
}

TEST(Simplex, RowWithNothingLeftToProduce)
{
    // A row whose demand is already 0 (as after fixing columns in the integer
    // search) keeps its artificial basic at 0 through phase 1; it must not
    // make the feasible problem fail.
    lp_result r = solve_lp({{1, 0}, {3, 0}}, {1, 2}, {2, 0});
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.objective, 4.0 / 3, 1e-9);
    EXPECT_NEAR(column_values(r, 2)[1], 2.0 / 3, 1e-9);
    EXPECT_NEAR(r.duals[1], 0, 1e-9);
}

TEST(Simplex, FixedColumnsMoveToTheRightHandSide)
{
    // Column 0 fixed at 3 over-produces row 0 (demand 2) and covers 3 of
    // row 1's 5: only 2 more of row 1 are needed from the free column.
    lp_result r = solve_lp({{1, 1}, {0, 1}, {1, 0}}, {1, 1, 1}, {2, 5}, {3, -1, -1});
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.objective, 2, 1e-9);
    ASSERT_EQ(r.map.size(), 2u);
    EXPECT_EQ(r.map[0], 1);
    EXPECT_EQ(r.map[1], 2);
    std::vector<double> x = column_values(r, 3);
    EXPECT_NEAR(x[1], 2, 1e-9);
    EXPECT_NEAR(x[2], 0, 1e-9);
}

TEST(Simplex, DeclinesATableauBeyondTheCap)
{
    // 1500 rows need 1500 x 3001 entries, beyond the cap: no solve, no crash.
    const int m = 1500;
    std::vector<std::vector<int>> counts;
    std::vector<double> demand(m, 1), costs;
    for (int k = 0; k < m; ++k) {
        counts.emplace_back(m, 0);
        counts.back()[k] = 1;
        costs.push_back(1);
    }
    EXPECT_FALSE(solve_lp(counts, costs, demand).ok);
}

// On random small pattern LPs the result must be optimal: primal feasible,
// dual feasible (no column with negative reduced cost, no negative dual) and
// with equal primal and dual objectives.
TEST(Simplex, RandomProblemsSatisfyOptimalityConditions)
{
    t_random_generator rng;
    rng.seed(7);
    for (int trial = 0; trial < 300; ++trial) {
        const int m = 1 + static_cast<int>(rng.next_in_range(0, 6));
        const int n = 1 + static_cast<int>(rng.next_in_range(0, 10));
        std::vector<std::vector<int>> counts;
        std::vector<double> costs, demand;
        for (int k = 0; k < m; ++k)
            demand.push_back(rng.next_in_range(0, 25));
        for (int j = 0; j < n + m; ++j) {
            std::vector<int> c(m, 0);
            if (j < m)
                c[j] = 1 + rng.next_in_range(0, 3); // keeps every problem feasible
            else
                for (int k = 0; k < m; ++k)
                    c[k] = rng.next_in_range(0, 4);
            counts.push_back(c);
            costs.push_back(1 + rng.next_in_range(0, 9));
        }
        lp_result r = solve_lp(counts, costs, demand);
        ASSERT_TRUE(r.ok) << "trial " << trial;
        std::vector<double> x = column_values(r, n + m);
        double primal = 0, dual = 0;
        for (int j = 0; j < n + m; ++j) {
            ASSERT_GE(x[j], -1e-9);
            primal += costs[j] * x[j];
            double reduced = costs[j];
            for (int k = 0; k < m; ++k)
                reduced -= r.duals[k] * counts[j][k];
            ASSERT_GE(reduced, -1e-6) << "trial " << trial << " column " << j;
        }
        for (int k = 0; k < m; ++k) {
            double produced = 0;
            for (int j = 0; j < n + m; ++j)
                produced += counts[j][k] * x[j];
            ASSERT_GE(produced, demand[k] - 1e-6) << "trial " << trial;
            ASSERT_GE(r.duals[k], -1e-9);
            dual += r.duals[k] * demand[k];
        }
        ASSERT_NEAR(primal, r.objective, 1e-6) << "trial " << trial;
        ASSERT_NEAR(dual, r.objective, 1e-6) << "trial " << trial;
    }
}

struct int_case {
    const char* name;
    std::vector<std::vector<int>> counts;
    std::vector<double> costs, demand;
    int node_limit;
    bool ok;
    std::vector<double> values;
};

TEST(IntSolver, Dives)
{
    const std::vector<int_case> cases = {
        {"root fractional, limit 1", {{2}}, {1}, {3}, 1, true, {1.5}},
        {"root whole", {{2}}, {1}, {4}, 1, true, {2}},
        // x0 = 1.5 is fixed to 1; the remaining demand 1 goes to column 1.
        {"dive to whole", {{2}, {1}}, {1, 1}, {3}, 10, true, {1, 1}},
        {"limit reached restores root", {{2}, {1}}, {1, 1}, {3}, 1, true, {1.5, 0}},
        {"infeasible root", {{0}}, {1}, {3}, 5, false, {-7}},
    };
    for (const int_case& c : cases) {
        std::vector<TActivity> columns = make_columns(c.counts);
        for (TActivity& a : columns)
            a.value = c.ok ? 0 : -7; // the caller's values stay where the search sets nothing
        TIntSolver solver;
        double objective = 0;
        std::vector<double> duals;
        EXPECT_EQ(
            solver.solve(columns, static_cast<int>(c.demand.size()), c.costs, c.demand, c.node_limit, objective, duals),
            c.ok)
            << c.name;
        for (std::size_t j = 0; j < columns.size(); ++j)
            EXPECT_NEAR(columns[j].value, c.values[j], 1e-9) << c.name << " column " << j;
    }
}

TEST(IntSolver, DualsOfTheRootAtNodeLimitOne)
{
    std::vector<TActivity> columns = make_columns({{2, 0}, {0, 3}, {1, 1}});
    TIntSolver solver;
    double objective = 0;
    std::vector<double> duals;
    ASSERT_TRUE(solver.solve(columns, 2, {1, 1, 1}, {5, 6}, 1, objective, duals));
    EXPECT_NEAR(columns[0].value, 2.5, 1e-9);
    EXPECT_NEAR(columns[1].value, 2, 1e-9);
    ASSERT_EQ(duals.size(), 2u);
    EXPECT_NEAR(duals[0], 0.5, 1e-9);
    EXPECT_NEAR(duals[1], 1.0 / 3, 1e-9);
}

} // namespace
