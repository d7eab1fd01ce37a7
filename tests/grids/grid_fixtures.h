#pragma once
// What the grids tests share: the English texts and the program's start
// layout of the column sets, put back after each test, and parts and stock
// grids set up as the main window sets them up. grids_test works on the
// column sets of app_settings; grids_fixture on sets of its own, with a
// responder that records every message.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "grids/grid_column_setup.h"
#include "grids/parts_grid_operations.h"
#include "grids/stock_grid_operations.h"
#include "storage/app_settings.h"
#include "storage/grid_column_layouts.h"
#include "translations/ui_language.h"
#include "../case_names.h"
#include "../translations/ui_text_table_guard.h"
#include "scripted_responder.h"
#include "tests/support/text_checks.h"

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
        setup_parts_grid_header(grid, true, columns().parts);
    }
    void set_up_stock_grid(TProfGrid& grid)
    {
        setup_stock_grid_columns(grid, columns().stock);
        setup_stock_grid_header(grid, true, columns().stock);
    }

private:
    ui_text_table_guard texts_;
    t_columns_settings saved_columns_;
};

class grids_fixture : public ::testing::Test {
protected:
    grids_fixture()
    {
        load_ui_language("English");
        init_grid_column_tables(columns);
        set_default_grid_columns_visibility(columns);
        enforce_fixed_columns_visibility(columns);
    }

    // A parts grid set up from the parts set, with data_rows blank rows.
    std::unique_ptr<TProfGrid> parts_grid(int data_rows = 1)
    {
        auto grid = std::make_unique<TProfGrid>(5, 5, 0, 2);
        setup_parts_grid_columns(*grid, columns.parts);
        grid->setRowCount(grid->FixedRows() + data_rows);
        return grid;
    }
    std::unique_ptr<TProfGrid> stock_grid(int data_rows = 1)
    {
        auto grid = std::make_unique<TProfGrid>(5, 5, 0, 2);
        setup_stock_grid_columns(*grid, columns.stock);
        grid->setRowCount(grid->FixedRows() + data_rows);
        return grid;
    }

    // The texts of the messages shown so far.
    QStringList messages() const { return dialogs.texts(); }

    ui_text_table_guard texts_;
    t_columns_settings columns;
    t_scripted_responder dialogs;
};

// A stock item of the given sizes (fraction texts) and quantity.
inline t_stock_fractional_or_true_shape stock_item(const char* length, const char* width, int quantity,
                                                   const char* label = "")
{
    t_stock_fractional_or_true_shape s;
    s.length.parse_text(length);
    s.width.parse_text(width);
    s.quantity = quantity;
    s.label = my_w_string(label);
    return s;
}

inline std::string text_of(const TProfGrid& grid, int col, int row)
{
    return grid.text(col, row).toStdString();
}

// A data-model text from UTF-8.
inline my_w_string w(const std::string& text)
{
    return my_w_string(text.c_str());
}
