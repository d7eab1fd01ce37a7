#pragma once
// The grids of the data page and their neighbours: the parts, stock and 1D
// results grids (their columns and headers, the column boxes, rows to records
// and back, cleaning and cell checks, CSV and workbook exports), the parts
// commands and handlers, the clipboard copy, the stock commands and
// handlers, the catalogue combo boxes, and the import of parts and stock
// from tables with its readers.

#include "grids/catalogue_combos.h"
#include "grids/clipboard_copy.h"
#include "grids/column_boxes.h"
#include "grids/extra_components_of_parts_grid.h"
#include "grids/fit_column_widths.h"
#include "grids/grain_images.h"
#include "grids/grid_cells.h"
#include "grids/grid_column_setup.h"
#include "grids/grid_export.h"
#include "grids/grid_headers.h"
#include "grids/grid_row_look.h"
#include "grids/grid_table_readers.h"
#include "grids/grid_value_checks.h"
#include "grids/import_data_window.h"
#include "grids/import_table_check.h"
#include "grids/import_grid_converters.h"
#include "grids/parts_commands.h"
#include "grids/parts_grid_cleaning.h"
#include "grids/parts_grid_handlers.h"
#include "grids/parts_grid_operations.h"
#include "grids/parts_neighbour_windows.h"
#include "grids/results_1d_grid_operations.h"
#include "grids/stock_backups.h"
#include "grids/stock_commands.h"
#include "grids/stock_commands_host.h"
#include "grids/waste_history.h"
#include "grids/xml_spreadsheet_export.h"
#include "grids/stock_grid_handlers.h"
#include "grids/stock_grid_operations.h"
#include "grids/table_import.h"
#include "grids/unplaced_parts.h"
