/*
 * Resets every parameter to zero except level, which gets 100. The single-sheet optimiser's
 * constructor then overrides level and number_of_stages.
 */
#include "optim2d/parameters_2d_int.h"

void t_parameters_2d_int::set_defaults()
{
    kerf = 0;
    minimal_break_width = 0;
    minimal_break_length = 0;
    level = 100;
    cut_all_strips_first = 0;
    first_direction = 0;
    size_tolerance = 0;
    maximal_cut_length = 0;
    minimal_useful_size = 0;
    number_of_stages = 0;
    only_same_size_in_a_strip = 0;
    single_piece_strips = 0;
    waste_type = 0;
    random_seed = 0;
}
