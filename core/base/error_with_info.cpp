/*
 * Clears the base codes and details, then sets all five exact values to a plain zero.
 */
#include "core/base/error_with_info.h"

void t_error_with_info::reset()
{
    t_error_with_info_simple::reset();
    for (fractional_double& detail : fractional_info)
        detail.set_decimal(0.0);
}
