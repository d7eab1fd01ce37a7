#pragma once
// What the chooser tests share: the English texts, the program's start
// layout of the column sets (put back after each test), a responder that
// fails on any dialog not expected, and parts and products to show.

#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <utility>

#include "core/job/product_complex.h"
#include "core/job/product_simple.h"
#include "products/product_parts_grid_columns.h"
#include "storage/app_settings.h"
#include "storage/grid_column_layouts.h"
#include "translations/ui_language.h"
#include "ui/prof_grid.h"
#include "../translations/ui_text_table_guard.h"
#include "scripted_responder.h"

class chooser_test : public ::testing::Test {
protected:
    chooser_test() : saved_columns_(app_settings.ui_settings.columns), saved_editor_columns_(product_parts_grid_columns)
    {
        load_ui_language("English");
        t_columns_settings& c = app_settings.ui_settings.columns;
        init_grid_column_tables(c);
        set_default_grid_columns_visibility(c);
        enforce_fixed_columns_visibility(c);
        copy_product_parts_grid_columns(c.parts);
    }
    ~chooser_test() override
    {
        app_settings.ui_settings.columns = saved_columns_;
        product_parts_grid_columns = saved_editor_columns_;
    }

    const t_parts_columns& columns() const { return app_settings.ui_settings.columns.parts; }

    // The text of a data cell (data_row counts from the first data row).
    QString at(const TProfGrid& grid, const column_entry& entry, int data_row) const
    {
        return grid.text(entry.position, grid.FixedRows() + data_row);
    }
    int data_rows(const TProfGrid& grid) const { return grid.RowCount() - grid.FixedRows(); }

    t_scripted_responder dialogs_;

private:
    ui_text_table_guard texts_;
    t_columns_settings saved_columns_;
    t_parts_columns saved_editor_columns_;
};

inline t_part_fractional_or_true_shape simple_part(int length, int width, int quantity, const char* material,
                                                   const char* top_band = "", const char* right_band = "")
{
    t_part_fractional_or_true_shape part;
    part.length = fractional_double(length);
    part.width = fractional_double(width);
    part.quantity = quantity;
    part.material = my_w_string(material);
    part.edge_band.top_name = my_w_string(top_band);
    part.edge_band.right_name = my_w_string(right_band);
    return part;
}

inline t_part_as_string formula_part(const char16_t* length, const char16_t* width, int quantity = 1)
{
    t_part_as_string part;
    part.length_as_string = my_w_string(length);
    part.width_as_string = my_w_string(width);
    part.quantity = quantity;
    return part;
}

// A product with the variables L = 600 and W = 400 and the given formulas.
inline t_product_complex cabinet_with(std::initializer_list<std::pair<const char16_t*, const char16_t*>> formulas)
{
    t_product_complex product;
    product.name = my_w_string("Cabinet");
    for (const auto& [name, value] : {std::pair{u"L", 600.0}, std::pair{u"W", 400.0}}) {
        t_variable& variable = product.variables.items.emplace_back();
        variable.set_name(name);
        variable.value = value;
    }
    for (const auto& [length, width] : formulas)
        product.parts.items.push_back(formula_part(length, width));
    return product;
}
