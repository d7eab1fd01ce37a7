#pragma once
// The grids as the main window sets them up, on the grid model alone: the
// column sets in their start layout, English texts, and a responder that
// records every message.

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <memory>
#include <string>

#include "grids/grid_column_setup.h"
#include "platform/ui/prof_grid.h"
#include "../case_names.h"
#include "scripted_responder.h"
#include "storage/columns_settings.h"
#include "storage/grid_column_layouts.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"

class grids_fixture : public ::testing::Test {
protected:
    grids_fixture()
    {
        saved_texts_ = ui_texts;
        fill_language_name_tables();
        load_ui_language("English");
        init_grid_column_tables(columns);
        set_default_grid_columns_visibility(columns);
        enforce_fixed_columns_visibility(columns);
    }
    ~grids_fixture() override { ui_texts = saved_texts_; }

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

    t_columns_settings columns;
    t_scripted_responder dialogs;

private:
    t_ui_texts saved_texts_;
};

inline std::string text_of(const TProfGrid& grid, int col, int row)
{
    return grid.text(col, row).toStdString();
}

inline std::string utf8(const my_w_string& text)
{
    return text.to_utf8().str();
}
