#pragma once
// Result sheets in user units and parts grids as the main window sets them
// up, for the tests of loading, writing back and the editing commands.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arrange/manual_arrange_2d.h"
#include "arrange/sheet_transfer.h"
#include "core/job/edge_bands_fractional_array.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/job/stock_fractional_or_true_shape_array.h"
#include "core/results/solution_fractional_2d.h"
#include "grids/grid_column_setup.h"
#include "grids/parts_grid_operations.h"
#include "ui/prof_grid.h"
#include "storage/app_settings.h"
#include "storage/grid_column_layouts.h"
#include "translations/ui_language.h"
#include "../translations/ui_text_table_guard.h"
#include "tests/support/text_checks.h"

inline fractional_double fd(double x)
{
    fractional_double f;
    f.set_decimal(x);
    return f;
}

template <typename R>
void set_rect(R& r, double x1, double y1, double x2, double y2)
{
    r.top_x = fd(x1);
    r.top_y = fd(y1);
    r.bottom_x = fd(x2);
    r.bottom_y = fd(y2);
    r.length = fd(x2 - x1);
    r.width = fd(y2 - y1);
}

inline t_piece_fractional_2d piece_at(double x1, double y1, double x2, double y2, int part_id)
{
    t_piece_fractional_2d p;
    set_rect(p, x1, y1, x2, y2);
    p.id = part_id;
    return p;
}

inline t_waste_fractional_2d waste_at(double x1, double y1, double x2, double y2)
{
    t_waste_fractional_2d w;
    set_rect(w, x1, y1, x2, y2);
    return w;
}

inline t_cut_fractional cut_at(double x1, double y1, double x2, double y2, double thickness)
{
    t_cut_fractional c;
    c.top_x = fd(x1);
    c.top_y = fd(y1);
    c.bottom_x = fd(x2);
    c.bottom_y = fd(y2);
    c.thickness = fd(thickness);
    return c;
}

inline t_solution_fractional_2d board(double length, double width)
{
    t_solution_fractional_2d s;
    s.sheet.length = fd(length);
    s.sheet.width = fd(width);
    s.sheet.bottom_x = s.sheet.length;
    s.sheet.bottom_y = s.sheet.width;
    s.sheet.id = 0;
    s.quantity = 1;
    s.sheet.material = my_w_string(u"Oak");
    return s;
}

// A sheet 1000 x 500 (blade 4): piece 0 of part 0 at the left, 400 x 500;
// the cut after it; piece 1 of part 1, 300 x 200, at the top of the rest,
// with a cut below it and one beside it; two wastes.
inline t_solution_fractional_2d two_piece_sheet()
{
    t_solution_fractional_2d s = board(1000, 500);
    s.pieces = {piece_at(0, 0, 400, 500, 0), piece_at(404, 0, 704, 200, 1)};
    s.cuts = {cut_at(400, 0, 400, 500, 4), cut_at(404, 200, 1000, 200, 4), cut_at(704, 0, 704, 200, 4)};
    s.wastes = {waste_at(708, 0, 1000, 200), waste_at(404, 204, 1000, 500)};
    return s;
}

// The English texts, the start layout of the column sets, a parts grid set
// up with them, the job's lists and 2D parameters (blade 4).
class sheet_test : public ::testing::Test {
protected:
    sheet_test() : grid(5, 5, 0, 2)
    {
        load_ui_language("English");
        init_grid_column_tables(columns);
        set_default_grid_columns_visibility(columns);
        enforce_fixed_columns_visibility(columns);
        setup_parts_grid_columns(grid, columns.parts);
        grid.setRowCount(grid.FixedRows() + 1);
        parameters.cutter_thickness = fd(4);
        parameters.minimal_useful_size = fd(0);
        parameters.which_optimization_engine = 0;
        parameters.trim_everything_from_beginning = 0;
        parameters.subtract_band_thickness_from_part_size = 0;
        parameters.add_grinding_thickness_to_part_size = 0;
        stock.items.resize(1);
        stock[0].length = fd(1000);
        stock[0].width = fd(500);
        stock[0].id = 0;
    }

    // A part in the grid and the parts list; returns its id.
    int add_part(double length, double width, const char* label = "", const char* material = "Oak")
    {
        t_part_fractional_or_true_shape part;
        part.length = fd(length);
        part.width = fd(width);
        part.label = my_w_string(label);
        part.material = my_w_string(material);
        part.quantity = 1;
        part.id = parts.count();
        append_part_row(grid, part, columns.parts);
        parts.append_part(part, 1);
        return part.id;
    }
    int row_of(int part_id) const { return grid.FixedRows() + part_id; }

    t_parts_grid_source source(bool grain_column = false) const
    {
        return t_parts_grid_source{&grid, &columns.parts, grain_column, &catalogue};
    }
    t_write_back_job job(double multiplier) const
    {
        return t_write_back_job{&parameters, multiplier, &stock, -100};
    }
    // Loads the sheet, lets the edit run, and writes back what the model
    // holds.
    void load(t_solution_fractional_2d& s, double multiplier = 1.0)
    {
        ASSERT_TRUE(load_sheet_into_model(model, s, parameters, multiplier));
    }
    void write_back(t_solution_fractional_2d& s, double multiplier = 1.0, bool grain_column = false)
    {
        write_back_sheet_from_model(model, s, source(grain_column), job(multiplier));
    }

    ui_text_table_guard texts_;
    t_columns_settings columns;
    TProfGrid grid;
    t_parameters_2d_fractional parameters;
    t_parts_fractional_or_true_shape_array parts;
    t_stock_fractional_or_true_shape_array stock;
    t_edge_bands_fractional_array catalogue;
    t_manual_arrange_2d model;
};

inline double d(const fractional_double& f)
{
    return f.to_double();
}
