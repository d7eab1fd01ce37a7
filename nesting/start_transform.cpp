#include "nesting/start_transform.h"

bool start_transform_mirrors(int starting_corner, int starting_direction)
{
    if (starting_corner < 0 || starting_corner > 3)
        return false;
    if (starting_direction == 0)
        return starting_corner == 1 || starting_corner == 3;
    if (starting_direction == 1)
        return starting_corner == 0 || starting_corner == 2;
    return false;
}
