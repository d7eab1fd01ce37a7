/*
 * Compares two stock sheets by size, trims, priority and grain exactly, and by price within 1e-6.
 */
#include "optim2d/stock_2d_int.h"

#include "core/base/tolerance.h"

bool t_stock_2d_int::is_same_sheet(const t_stock_2d_int& other) const
{
    return length == other.length && width == other.width && trims.equals(other.trims) &&
           priority == other.priority && grain == other.grain && equal_within(price, other.price, 1e-6);
}
