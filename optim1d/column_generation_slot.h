#pragma once

class t_optimizer_global_1d;
class t_random_generator;
struct t_part_1d_int_array;
struct t_solution_global_1d;
struct t_stock_1d_int_array;

// The column-generation strategy's place in the portfolio (square pieces, no
// piece limit). It fills the reset solution completely: bars, both tables
// and the totals, through the pattern-based solver.
void run_column_generation_slot(t_solution_global_1d& solution, const t_part_1d_int_array& parts,
                                const t_stock_1d_int_array& stock, int kerf, int level, int waste_max,
                                int waste_min, t_optimizer_global_1d& optimizer, t_random_generator& generator);
