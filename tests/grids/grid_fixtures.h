#pragma once
// What the grids tests share: the English texts and the program's start
// layout of the column sets, put back after each test, and parts and stock
// grids set up as the main window sets them up.

#include <gtest/gtest.h>

#include "grids/parts_grid_operations.h"
#include "grids/stock_grid_operations.h"
#include "storage/app_settings.h"
#include "storage/grid_column_layouts.h"
#include "translations/ui_language.h"
#include "../translations/ui_text_table_guard.h"

class grids_test : public ::testing::Test {
protected:
    grids_test() : saved_columns_(app_settings.ui_settings.columns)
    {
        load_ui_language("English");
        t_columns_settings& c = app_settings.ui_settings.columns;
        init_grid_column_tables(c);
        set_default_grid_columns_visibility(c);
        enforce_fixed_columns_visibility(c);
    }
    ~grids_test() override { app_settings.ui_settings.columns = saved_columns_; }

    t_columns_settings& columns() { return app_settings.ui_settings.columns; }

    void set_up_parts_grid(TProfGrid& grid)
    {
        setup_parts_grid_columns(grid, columns().parts);
        setup_parts_grid_header(grid, true, false, false, false, false, columns().parts);
    }
    void set_up_stock_grid(TProfGrid& grid)
    {
        setup_stock_grid_columns(grid, columns().stock);
        setup_stock_grid_header(grid, true, false, false, false, columns().stock);
    }

private:
    ui_text_table_guard texts_;
    t_columns_settings saved_columns_;
};
