/*
 * Solves the pattern LP with a dense two-phase tableau. build_tableau lays out the free pattern
 * columns, a surplus and an artificial column per row, a phase-1 row and a cost row. Every pivot
 * reduces both rows, so once phase 1 has driven the artificial sum to zero, the artificial columns
 * are dropped and the already reduced cost row is swapped in for phase 2 to minimise. The two
 * objective values sit in two extra rows of rhs_, the duals come from the surplus columns, and
 * every solve ends by releasing the tableau.
 */
#include "optim1d/simplex.h"

#include <cmath>
#include <cstring>

namespace {
// Tolerance for entering columns, the ratio test and its ties, and the end of phase 1; ratio_start
// exceeds any real ratio.
constexpr double eps = 1e-6;
constexpr double ratio_start = 1.7e308;
} // namespace

TSimplex::TSimplex()
{
    std::memset(version_text_, 0, sizeof version_text_);
    std::strcpy(version_text_, "1.0.0.2");
}

void TSimplex::release()
{
    a_.release();
    objective_1_.release();
    objective_2_.release();
    rhs_.release();
    basis_.release();
}

bool TSimplex::build_tableau(const std::vector<TActivity>& columns, int rows, const std::vector<double>& costs,
                             const std::vector<double>& rhs, const std::vector<int>& fixed_values,
                             std::vector<int>& free_column_map)
{
    const int n = static_cast<int>(columns.size());
    auto is_fixed = [&](int c) { return !fixed_values.empty() && fixed_values[c] >= 0; };
    int f = 0;
    for (int c = 0; c < n; ++c)
        if (!is_fixed(c))
            ++f;
    rows_ = rows;
    free_columns_ = f;
    const int m = rows;
    // Columns 0..f-1 hold the free patterns, f..f+m-1 the surplus columns (-1) and f+m..f+2m-1 the
    // artificials (+1); rhs_ holds the m demands, then the phase-2 value, then the phase-1 value.
    const int width = f + 2 * m;
    if (!a_.create(m, width) || !objective_1_.create(1, width) || !objective_2_.create(1, width) ||
        !rhs_.create(m + 2, 1) || !basis_.create(1, m))
        return false;

    std::vector<double> b(rhs.begin(), rhs.begin() + m);
    free_column_map.assign(static_cast<std::size_t>(f), -1);
    int i = 0;
    for (int c = 0; c < n; ++c) {
        const TActivity& col = columns[c];
        auto count = [&](int k) { return k < static_cast<int>(col.counts.size()) ? col.counts[k] : 0; };
        if (is_fixed(c)) {
            // A fixed column is charged to the right-hand side: demand 5 with a fixed column
            // cutting 2 pieces at value 3 leaves -1, which is clamped to 0 below.
            for (int k = 0; k < m; ++k)
                b[k] -= static_cast<double>(count(k)) * fixed_values[c];
            continue;
        }
        double sum = 0;
        for (int k = 0; k < m; ++k) {
            a_[k][i] = count(k);
            sum += count(k);
        }
        // With the artificials basic, a column's phase-1 entry is its count sum over all rows (-1
        // for a surplus column), and first_value starts at the total demand.
        objective_1_[0][i] = sum;
        objective_2_[0][i] = costs[c];
        free_column_map[i] = c;
        ++i;
    }
    double total = 0;
    for (int j = 0; j < m; ++j) {
        a_[j][f + j] = -1;
        a_[j][f + m + j] = 1;
        // With non-negative counts a row already over-produced by the fixed
        // columns holds for every x >= 0; as demand 0 it keeps the start
        // basis feasible, which a negative demand would not.
        rhs_[j][0] = b[j] > 0 ? b[j] : 0;
        total += rhs_[j][0];
        objective_1_[0][f + j] = -1;
        basis_[0][j] = f + m + j;
    }
    first_value() = total;
    second_value() = 0;
    return true;
}

int TSimplex::entering_column_max() const
{
    int best_column = -1;
    double best = 0;
    const double* row = objective_1_[0];
    for (int j = 0; j < objective_1_.columns; ++j)
        if (row[j] >= eps && row[j] + eps >= best) {
            best = row[j];
            best_column = j;
        }
    return best_column;
}

int TSimplex::entering_column_min() const
{
    int best_column = -1;
    double best = 0;
    const double* row = objective_1_[0];
    for (int j = 0; j < objective_1_.columns; ++j)
        if (row[j] <= eps && row[j] + eps <= best) {
            best = row[j];
            best_column = j;
        }
    return best_column;
}

int TSimplex::leaving_row(int e) const
{
    int best_row = -1;
    double best = ratio_start;
    for (int i = 0; i < rows_; ++i) {
        const double coefficient = a_[i][e];
        if (coefficient < eps)
            continue;
        const double ratio = rhs_[i][0] / coefficient;
        // Minimum ratio over coefficients of at least eps, with near-ties going to the smaller
        // basic column index; -1 means no row limits the entering column.
        if (ratio <= best - eps) {
            best = ratio;
            best_row = i;
        } else if (std::fabs(ratio - best) <= eps && basis_[0][i] < basis_[0][best_row]) {
            best = ratio;
            best_row = i;
        }
    }
    return best_row;
}

void TSimplex::pivot(int r, int e)
{
    const int width = a_.columns;
    const double p = a_[r][e];
    const double* pivot_row = a_[r];
    const double pivot_rhs = rhs_[r][0];
    // Row r stays unscaled until all other rows and both objective rows are reduced, so every
    // factor divides by the original pivot entry p.
    for (int i = 0; i < rows_; ++i) {
        if (i == r)
            continue;
        double* row = a_[i];
        const double factor = row[e] / p;
        if (factor == 0)
            continue;
        for (int j = 0; j < width; ++j)
            row[j] -= factor * pivot_row[j];
        rhs_[i][0] -= factor * pivot_rhs;
    }
    auto reduce = [&](t_matrix_double& objective, double& value) {
        double* row = objective[0];
        const double factor = row[e] / p;
        if (factor == 0)
            return;
        for (int j = 0; j < objective.columns; ++j)
            row[j] -= factor * pivot_row[j];
        value -= factor * pivot_rhs;
    };
    reduce(objective_1_, first_value());
    reduce(objective_2_, second_value());
    double* row = a_[r];
    for (int j = 0; j < width; ++j)
        row[j] /= p;
    rhs_[r][0] /= p;
}

bool TSimplex::iterate(bool maximise)
{
    const int e = maximise ? entering_column_max() : entering_column_min();
    if (e < 0)
        return false;
    const int r = leaving_row(e);
    if (r < 0)
        return false;
    basis_[0][r] = e;
    pivot(r, e);
    return true;
}

// Phase 1 may end with an artificial variable basic at value 0 (a degenerate
// row). Dropping its column then would leave a row without a basic variable,
// so each such artificial is first swapped for a surplus or pattern column;
// the pivot is degenerate and keeps every value. Since the surplus columns
// alone span all rows, such a column always exists.
bool TSimplex::drive_out_artificials()
{
    const int first_artificial = free_columns_ + rows_;
    for (int r = 0; r < rows_; ++r) {
        if (basis_[0][r] < first_artificial)
            continue;
        int e = -1;
        double largest = eps;
        for (int j = 0; j < first_artificial; ++j)
            if (std::fabs(a_[r][j]) > largest) {
                largest = std::fabs(a_[r][j]);
                e = j;
            }
        if (e < 0)
            return false;
        basis_[0][r] = e;
        pivot(r, e);
    }
    return true;
}

bool TSimplex::solve_two_phase()
{
    int pivots = 0;
    // At most max_pivots_per_phase + 1 pivots run; a phase 1 that stops before the artificial sum
    // reaches zero makes the solve fail.
    while (pivots <= max_pivots_per_phase && iterate(true))
        ++pivots;
    if (std::fabs(first_value()) > eps)
        return false;
    if (!drive_out_artificials())
        return false;

    a_.drop_last_columns(rows_);
    objective_1_.drop_last_columns(rows_);
    objective_2_.drop_last_columns(rows_);
    // The swapped-in row holds reduced costs, and its value is minus the current cost.
    std::swap(objective_1_, objective_2_);
    std::swap(first_value(), second_value());

    pivots = 0;
    // Phase 2 ending at the cap still succeeds, leaving a feasible basis.
    while (pivots <= max_pivots_per_phase && iterate(false))
        ++pivots;
    return true;
}

void TSimplex::get_duals(std::vector<double>& duals) const
{
    duals.assign(static_cast<std::size_t>(rows_), 0.0);
    // A surplus column has cost 0 and -1 in its row, so its final reduced cost is that row's dual
    // price.
    for (int i = 0; i < rows_; ++i)
        duals[i] = objective_1_[0][free_columns_ + i];
}

bool TSimplex::solve(const std::vector<TActivity>& columns, int rows, const std::vector<double>& costs,
                     const std::vector<double>& rhs, const std::vector<int>& fixed_values, double& objective,
                     std::vector<double>& duals, std::vector<double>& basic_values, std::vector<int>& basis_out,
                     std::vector<int>& free_column_map)
{
    bool ok = rows >= 0 && static_cast<int>(rhs.size()) >= rows && costs.size() >= columns.size() &&
              (fixed_values.empty() || fixed_values.size() >= columns.size()) &&
              build_tableau(columns, rows, costs, rhs, fixed_values, free_column_map) && solve_two_phase();
    if (ok) {
        get_duals(duals);
        // basis_out gives tableau columns; free_column_map turns those below f into pattern
        // columns.
        objective = -first_value();
        basic_values.assign(static_cast<std::size_t>(rows_), 0.0);
        basis_out.assign(static_cast<std::size_t>(rows_), -1);
        for (int i = 0; i < rows_; ++i) {
            basic_values[i] = rhs_[i][0];
            basis_out[i] = basis_[0][i];
        }
    }
    release();
    return ok;
}
