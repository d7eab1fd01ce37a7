/*
 * Holds the simple products editor's own copy of the demand grid's column table.
 */
#include "products/product_parts_grid_columns.h"

t_parts_columns product_parts_grid_columns;

void copy_product_parts_grid_columns(const t_parts_columns& demand_columns)
{
    product_parts_grid_columns = demand_columns;
}
