/*
 * Zeroes both codes and every integer and decimal detail.
 */
#include "core/base/error_with_info_simple.h"

void t_error_with_info_simple::reset()
{
    error_code = 0;
    second_code = 0;
    for (int& d : int_info)
        d = 0;
    for (double& d : double_info)
        d = 0.0;
}
