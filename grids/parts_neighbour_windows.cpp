#include "grids/parts_neighbour_windows.h"

namespace {

t_cancelling_parts_windows stand_in;
t_parts_neighbour_windows* current = &stand_in;

}  // namespace

t_parts_neighbour_windows& parts_neighbour_windows()
{
    return *current;
}

void set_parts_neighbour_windows(t_parts_neighbour_windows* windows)
{
    current = windows ? windows : &stand_in;
}
