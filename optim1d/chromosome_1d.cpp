/*
 * Ranks two bar orders: placed length decides first, and only on a tie does consumed length,
 * compared within tolerance, decide.
 */
#include "optim1d/chromosome_1d.h"

#include "core/base/tolerance.h"

bool t_chromosome_1d::better_than(const t_chromosome_1d& candidate, const t_chromosome_1d& reference,
                                  double tolerance)
{
    if (candidate.placed_length != reference.placed_length)
        return candidate.placed_length > reference.placed_length;
    return compare_within(candidate.consumed_length, reference.consumed_length, tolerance) == -1;
}
