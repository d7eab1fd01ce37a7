#include "optim1d/column_generation_slot.h"

void run_column_generation_slot(t_solution_global_1d& /*solution*/, const t_part_1d_int_array& /*parts*/,
                                const t_stock_1d_int_array& /*stock*/, int /*kerf*/, int /*level*/,
                                int /*waste_max*/, int /*waste_min*/, t_optimizer_global_1d& /*optimizer*/,
                                t_random_generator& /*generator*/)
{
}
