// The check boxes that show and hide the optional columns of the parts and
// stock grids, and the header captions of those grids. The work is the
// grids' own; these methods hand it the window's grids and boxes.

#include <QCheckBox>

#include "app/main_window.h"
#include "grids/column_boxes.h"
#include "grids/grid_headers.h"
#include "ui/prof_grid.h"
#include "storage/app_settings.h"

namespace {

t_columns_settings& columns()
{
    return app_settings.ui_settings.columns;
}

using t_box_handler = void (*)(const t_column_box_grids&, t_columns_settings&, const t_column_boxes&);

// Hands the handler the window's six grids and the boxes' states.
void run_box_handler(Tf_main_window& w, t_box_handler handler)
{
    t_column_boxes boxes;
    boxes.parts_index = w.parts_cols_index_cb->isChecked();
    boxes.parts_texture = w.parts_cols_texture_cb->isChecked();
    boxes.parts_edgeband = w.parts_cols_edgeband_cb->isChecked();
    boxes.parts_grinding = w.parts_cols_grinding_cb->isChecked();
    boxes.parts_customer = w.parts_cols_customer_cb->isChecked();
    boxes.stock_index = w.stock_col_index_cb->isChecked();
    boxes.stock_trim = w.stock_col_trim_cb->isChecked();
    boxes.stock_priority = w.stock_col_priority_cb->isChecked();
    const t_column_box_grids grids{*w.sgParts, *w.pgUtilizedParts2D, *w.pgUtilizedParts1D,
                                   *w.sgStock, *w.pgUtilizedStock2D, *w.pgUtilizedStock1D};
    handler(grids, columns(), boxes);
}

}  // namespace

void Tf_main_window::set_parts_grid_headers()
{
    ::set_parts_grid_headers(*sgParts, columns().parts);
}

void Tf_main_window::set_stock_grid_headers()
{
    ::set_stock_grid_headers(*sgStock, columns().stock);
}

// Only a click by the user (or a test's click()) runs a handler: the window
// sets the boxes from the column sets with setChecked, which leaves the
// columns to the header rebuild that follows it.
void Tf_main_window::connect_column_boxes()
{
    const std::pair<QCheckBox*, void (Tf_main_window::*)()> wiring[] = {
        {parts_cols_index_cb, &Tf_main_window::parts_cols_index_cbClick},
        {parts_cols_texture_cb, &Tf_main_window::parts_cols_texture_cbClick},
        {parts_cols_edgeband_cb, &Tf_main_window::parts_cols_edgeband_cbClick},
        {parts_cols_grinding_cb, &Tf_main_window::parts_cols_grinding_cbClick},
        {parts_cols_customer_cb, &Tf_main_window::parts_cols_customer_cbClick},
        {stock_col_index_cb, &Tf_main_window::stock_col_index_cbClick},
        {stock_col_trim_cb, &Tf_main_window::stock_col_trim_cbClick},
        {stock_col_priority_cb, &Tf_main_window::stock_col_priority_cbClick},
    };
    for (const auto& [box, method] : wiring)
        connect(box, &QCheckBox::clicked, this, [this, method = method] { (this->*method)(); });
}

void Tf_main_window::parts_cols_index_cbClick()
{
    run_box_handler(*this, ::parts_cols_index_cbClick);
}

void Tf_main_window::parts_cols_texture_cbClick()
{
    run_box_handler(*this, ::parts_cols_texture_cbClick);
}

void Tf_main_window::parts_cols_edgeband_cbClick()
{
    run_box_handler(*this, ::parts_cols_edgeband_cbClick);
}

void Tf_main_window::parts_cols_grinding_cbClick()
{
    run_box_handler(*this, ::parts_cols_grinding_cbClick);
}

void Tf_main_window::parts_cols_customer_cbClick()
{
    run_box_handler(*this, ::parts_cols_customer_cbClick);
}

void Tf_main_window::stock_col_index_cbClick()
{
    run_box_handler(*this, ::stock_col_index_cbClick);
}

void Tf_main_window::stock_col_trim_cbClick()
{
    run_box_handler(*this, ::stock_col_trim_cbClick);
}

void Tf_main_window::stock_col_priority_cbClick()
{
    run_box_handler(*this, ::stock_col_priority_cbClick);
}
