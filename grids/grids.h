#pragma once
// The grids of the data page and their neighbours: the operations on the
// parts, stock and 1D results grids, the catalogue combo boxes, and the
// import of parts and stock from tables with its readers.

#include "grids/catalogue_combos.h"
#include "grids/fit_column_widths.h"
#include "grids/grid_table_readers.h"
#include "grids/import_data_window_fake.h"
#include "grids/import_grid_converters.h"
#include "grids/parts_grid_operations.h"
#include "grids/results_1d_grid_operations.h"
#include "grids/stock_grid_operations.h"
#include "grids/table_import.h"
