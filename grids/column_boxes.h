#pragma once
// The check boxes above the parts and stock grids that show or hide their
// optional columns. Each handler writes the box's state into the column
// sets, then rebuilds the headers of the data grid and of its two statistics
// grids. The data grids show their row numbers by their own Index boxes, the
// statistics grids by the layout settings' flag; the 2D statistics grid is
// laid out with the data grid's set, the 1D one with its own. No handler
// touches cell contents.
//
// The main window's handlers of the same names pass its grids and boxes.

#include "ui/prof_grid.h"
#include "storage/columns_settings.h"

struct t_column_box_grids {
    TProfGrid& parts;
    TProfGrid& utilized_parts_2d;
    TProfGrid& utilized_parts_1d;
    TProfGrid& stock;
    TProfGrid& utilized_stock_2d;
    TProfGrid& utilized_stock_1d;
};

// The states of the eight boxes.
struct t_column_boxes {
    bool parts_index = true;
    bool parts_texture = true;
    bool parts_edgeband = false;
    bool parts_grinding = false;
    bool parts_customer = true;
    bool stock_index = true;
    bool stock_trim = false;
    bool stock_priority = false;
};

void parts_cols_index_cbClick(const t_column_box_grids& grids, t_columns_settings& columns, const t_column_boxes& boxes);
void parts_cols_texture_cbClick(const t_column_box_grids& grids, t_columns_settings& columns,
                                const t_column_boxes& boxes);
void parts_cols_edgeband_cbClick(const t_column_box_grids& grids, t_columns_settings& columns,
                                 const t_column_boxes& boxes);
void parts_cols_grinding_cbClick(const t_column_box_grids& grids, t_columns_settings& columns,
                                 const t_column_boxes& boxes);
void parts_cols_customer_cbClick(const t_column_box_grids& grids, t_columns_settings& columns,
                                 const t_column_boxes& boxes);
void stock_col_index_cbClick(const t_column_box_grids& grids, t_columns_settings& columns, const t_column_boxes& boxes);
void stock_col_trim_cbClick(const t_column_box_grids& grids, t_columns_settings& columns, const t_column_boxes& boxes);
void stock_col_priority_cbClick(const t_column_box_grids& grids, t_columns_settings& columns,
                                const t_column_boxes& boxes);

// The header rebuilds that follow each handler, also run when the window is
// shown and a project opened.
void rebuild_parts_grid_headers(const t_column_box_grids& grids, const t_columns_settings& columns,
                                const t_column_boxes& boxes);
void rebuild_stock_grid_headers(const t_column_box_grids& grids, const t_columns_settings& columns,
                                const t_column_boxes& boxes);
