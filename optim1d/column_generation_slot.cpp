/*
 * Passes every argument of the column-generation slot unchanged to TPatternSolver1D::run, so the
 * slot adds no logic of its own.
 */
#include "optim1d/column_generation_slot.h"

#include "optim1d/pattern_solver_1d.h"

void run_column_generation_slot(t_solution_global_1d& solution, const t_part_1d_int_array& parts,
                                const t_stock_1d_int_array& stock, int kerf, int level, int waste_max, int waste_min,
                                t_optimizer_global_1d& optimizer, t_random_generator& generator)
{
    TPatternSolver1D::run(solution, parts, stock, kerf, level, waste_max, waste_min, optimizer, generator);
}
