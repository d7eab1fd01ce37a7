#pragma once

#include <vector>

#include "optim1d/activity.h"
#include "optim1d/matrix.h"

// Dense two-phase tableau simplex for the pattern LP:
//   minimise sum cost_j x_j  subject to  sum count_kj x_j >= demand_k, x >= 0.
// The tableau is built afresh for every solve and released at its end.
class TSimplex {
public:
    TSimplex();

    // columns: the pattern columns (their counts are the coefficients of the
    // first `rows` part types); costs: one per column; rhs: one demand per
    // row; fixed_values: one per column, -1 for a free column (empty = all
    // free). A fixed column is moved to the right-hand side.
    // On success: objective of the free columns, the dual price of every
    // row, the value of each row's basic variable, the tableau column of each
    // row's basic variable, and for every free tableau column its pattern
    // column. Returns false when the restricted problem is infeasible, does
    // not settle within the pivot limit, or is too large to build.
    bool solve(const std::vector<TActivity>& columns, int rows, const std::vector<double>& costs,
               const std::vector<double>& rhs, const std::vector<int>& fixed_values, double& objective,
               std::vector<double>& duals, std::vector<double>& basic_values, std::vector<int>& basis_out,
               std::vector<int>& free_column_map);

    const char* version() const { return version_text_; }

    // Pivots allowed per phase before it is cut off (guards against cycling).
    static constexpr int max_pivots_per_phase = 200;

private:
    bool build_tableau(const std::vector<TActivity>& columns, int rows, const std::vector<double>& costs,
                       const std::vector<double>& rhs, const std::vector<int>& fixed_values,
                       std::vector<int>& free_column_map);
    bool solve_two_phase();
    bool drive_out_artificials();
    bool iterate(bool maximise);
    int entering_column_max() const;
    int entering_column_min() const;
    int leaving_row(int e) const;
    void pivot(int r, int e);
    void get_duals(std::vector<double>& duals) const;
    void release();

    double& first_value() { return rhs_[rows_ + 1][0]; }
    double& second_value() { return rhs_[rows_][0]; }

    t_matrix_double a_;
    t_matrix_double objective_1_;
    t_matrix_double objective_2_;
    t_matrix_double rhs_;
    t_matrix_int basis_;
    char version_text_[20];
    int rows_ = 0;
    int free_columns_ = 0;
};
