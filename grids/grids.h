#pragma once
// The grids of the data page and their neighbours: the parts, stock and 1D
// results grids (their columns and headers, the column boxes, rows to records
// and back, cleaning and cell checks), the catalogue combo boxes, and the
// import of parts and stock from tables with its readers.

#include "grids/catalogue_combos.h"
#include "grids/column_boxes.h"
#include "grids/fit_column_widths.h"
#include "grids/grain_images.h"
#include "grids/grid_cells.h"
#include "grids/grid_column_setup.h"
#include "grids/grid_headers.h"
#include "grids/grid_row_look.h"
#include "grids/grid_table_readers.h"
#include "grids/grid_value_checks.h"
#include "grids/import_data_window_fake.h"
#include "grids/import_grid_converters.h"
#include "grids/parts_grid_cleaning.h"
#include "grids/parts_grid_operations.h"
#include "grids/results_1d_grid_operations.h"
#include "grids/stock_grid_operations.h"
#include "grids/table_import.h"
#include "grids/unplaced_parts.h"
