/*
 * Implements the handlers of the column check boxes. Each handler sets the visible flags of the
 * affected entries in the parts or stock column sets from its box's state, then rebuilds the
 * headers, which read those flags back. set_visible applies one state to a list of member
 * pointers, so the sides of edge bands, grinding or trims change together. The two index handlers
 * change no flags: they rebuild the headers and then set the data grid's fixed column count.
 */
#include "grids/column_boxes.h"

#include <initializer_list>

#include "grids/grid_column_setup.h"

namespace {

// The flag is written as 1 or 0 and is read elsewhere by comparing it with 0.
template <typename Set>
void set_visible(Set& set, std::initializer_list<column_entry Set::*> entries, bool visible)
{
    for (column_entry Set::*entry : entries)
        (set.*entry).visible = visible ? 1 : 0;
}

using P = t_parts_columns;
using S = t_stock_columns;

// Member pointers, so one list serves every t_parts_columns instance the handlers pass in.
const std::initializer_list<column_entry P::*> edge_bands = {&P::edge_band_top, &P::edge_band_left,
                                                             &P::edge_band_bottom, &P::edge_band_right};
const std::initializer_list<column_entry P::*> grinding = {&P::grinding_top, &P::grinding_left, &P::grinding_bottom,
                                                           &P::grinding_right};
const std::initializer_list<column_entry S::*> trims = {&S::trim_top, &S::trim_left, &S::trim_bottom, &S::trim_right};

}  // namespace

void rebuild_parts_grid_headers(const t_column_box_grids& grids, const t_columns_settings& columns,
                                const t_column_boxes& boxes)
{
    // The statistics grids show row numbers by the layout flag, whatever the Index boxes say;
    // those boxes govern only the data grids.
    const bool statistics_index = columns.statistics_index_column != 0;
    setup_parts_grid_header(grids.parts, boxes.parts_index, columns.parts);
    setup_parts_grid_header(grids.utilized_parts_2d, statistics_index, columns.parts);
    setup_parts_grid_header(grids.utilized_parts_1d, statistics_index, columns.utilized_parts_1d);
}

void rebuild_stock_grid_headers(const t_column_box_grids& grids, const t_columns_settings& columns,
                                const t_column_boxes& boxes)
{
    const bool statistics_index = columns.statistics_index_column != 0;
    setup_stock_grid_header(grids.stock, boxes.stock_index, columns.stock);
    setup_stock_grid_header(grids.utilized_stock_2d, statistics_index, columns.stock);
    setup_stock_grid_header(grids.utilized_stock_1d, statistics_index, columns.utilized_stock_1d);
}

void parts_cols_index_cbClick(const t_column_box_grids& grids, t_columns_settings& columns, const t_column_boxes& boxes)
{
    rebuild_parts_grid_headers(grids, columns, boxes);
    // This is set after the rebuild, so the Index box has the last word: one fixed column when row
    // numbers are shown, none otherwise.
    grids.parts.setFixedCols(boxes.parts_index ? 1 : 0);
}

void parts_cols_texture_cbClick(const t_column_box_grids& grids, t_columns_settings& columns,
                                const t_column_boxes& boxes)
{
    // Grain and rotation are exclusive in the data set and the 2D set: showing grain hides
    // rotation, and hiding grain shows it. The stock sets follow only the grain flag, and both
    // kinds of header rebuild because each shows a grain column.
    const bool grain = boxes.parts_texture;
    for (t_parts_columns* set : {&columns.parts, &columns.utilized_parts_2d}) {
        set->grain.visible = grain ? 1 : 0;
        set->allow_rotation.visible = grain ? 0 : 1;
    }
    columns.stock.grain.visible = grain ? 1 : 0;
    columns.utilized_stock_2d.grain.visible = grain ? 1 : 0;
    rebuild_parts_grid_headers(grids, columns, boxes);
    rebuild_stock_grid_headers(grids, columns, boxes);
}

void parts_cols_edgeband_cbClick(const t_column_box_grids& grids, t_columns_settings& columns,
                                 const t_column_boxes& boxes)
{
    // Edge bands switch all four sides in all three parts sets, the 1D set included.
    for (t_parts_columns* set : {&columns.parts, &columns.utilized_parts_2d, &columns.utilized_parts_1d})
        set_visible(*set, edge_bands, boxes.parts_edgeband);
    rebuild_parts_grid_headers(grids, columns, boxes);
}

// A bar has no top or bottom to grind: the 1D set follows on the left and
// right only.
void parts_cols_grinding_cbClick(const t_column_box_grids& grids, t_columns_settings& columns,
                                 const t_column_boxes& boxes)
{
    for (t_parts_columns* set : {&columns.parts, &columns.utilized_parts_2d})
        set_visible(*set, grinding, boxes.parts_grinding);
    // Only left and right here; the 1D set's top and bottom grinding flags keep whatever value
    // they had.
    set_visible<P>(columns.utilized_parts_1d, {&P::grinding_left, &P::grinding_right}, boxes.parts_grinding);
    rebuild_parts_grid_headers(grids, columns, boxes);
}

void parts_cols_customer_cbClick(const t_column_box_grids& grids, t_columns_settings& columns,
                                 const t_column_boxes& boxes)
{
    for (t_parts_columns* set : {&columns.parts, &columns.utilized_parts_2d, &columns.utilized_parts_1d})
        set->customer.visible = boxes.parts_customer ? 1 : 0;
    rebuild_parts_grid_headers(grids, columns, boxes);
}

void stock_col_index_cbClick(const t_column_box_grids& grids, t_columns_settings& columns, const t_column_boxes& boxes)
{
    rebuild_stock_grid_headers(grids, columns, boxes);
    // As for the parts grid, the fixed column count is set after the rebuild so the Stock Index
    // box decides it.
    grids.stock.setFixedCols(boxes.stock_index ? 1 : 0);
}

void stock_col_trim_cbClick(const t_column_box_grids& grids, t_columns_settings& columns, const t_column_boxes& boxes)
{
    for (t_stock_columns* set : {&columns.stock, &columns.utilized_stock_2d})
        set_visible(*set, trims, boxes.stock_trim);
    // The 1D stock set likewise changes only its left and right trims.
    set_visible<S>(columns.utilized_stock_1d, {&S::trim_left, &S::trim_right}, boxes.stock_trim);
    rebuild_stock_grid_headers(grids, columns, boxes);
}

void stock_col_priority_cbClick(const t_column_box_grids& grids, t_columns_settings& columns,
                                const t_column_boxes& boxes)
{
    // Priority is switched in the data set only; the statistics sets' priority flags stay as they
    // are, although their grids rebuild too.
    columns.stock.priority.visible = boxes.stock_priority ? 1 : 0;
    rebuild_stock_grid_headers(grids, columns, boxes);
}
