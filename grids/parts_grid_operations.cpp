#include "grids/parts_grid_operations.h"

#include <cmath>

#include "core/job/edge_bands_fractional_array.h"
#include "engine/cutting_engine.h"
#include "grids/column_set_grid.h"
#include "grids/grid_row_cleaning.h"

namespace {

using P = t_parts_columns;

constexpr column_entry P::*number_columns[] = {&P::length,        &P::width,           &P::quantity,
                                               &P::grinding_top,  &P::grinding_left,   &P::grinding_bottom,
                                               &P::grinding_right};
constexpr column_entry P::*grinding_columns[] = {&P::grinding_top, &P::grinding_left, &P::grinding_bottom,
                                                 &P::grinding_right};
constexpr column_entry P::*edge_band_columns[] = {&P::edge_band_top, &P::edge_band_left, &P::edge_band_bottom,
                                                  &P::edge_band_right};
constexpr column_entry P::*text_columns[] = {&P::material,        &P::label,         &P::edge_band_top,
                                             &P::edge_band_left,  &P::edge_band_bottom, &P::edge_band_right,
                                             &P::customer};

int index_col(const t_parts_columns& c)
{
    return std::max(c.index.position, 0);
}

template <typename Part>
auto& edge_band_name(Part& part, int side)
{
    auto& e = part.edge_band;
    return side == 0 ? e.top_name : side == 1 ? e.left_name : side == 2 ? e.bottom_name : e.right_name;
}

template <typename Part>
auto& grinding_value(Part& part, int side)
{
    auto& g = part.grinding;
    return side == 0 ? g.top_thick : side == 1 ? g.left_thick : side == 2 ? g.bottom_thick : g.right_thick;
}

void part_to_row(TProfGrid& grid, int row, const t_part_fractional_or_true_shape& part, const t_parts_columns& c)
{
    set_row_number_and_enabled(grid, index_col(c), row, part.use_it != 0);
    set_cell_number(grid, c.length.position, row, part.length);
    set_cell_number(grid, c.width.position, row, part.width);
    grid.set_text(c.quantity.position, row, QString::number(part.quantity));
    set_cell_w_text(grid, c.material.position, row, part.material);
    set_cell_w_text(grid, c.label.position, row, part.label);
    set_cell_w_text(grid, c.customer.position, row, part.customer);
    for (int side = 0; side < 4; ++side) {
        set_cell_w_text(grid, (c.*edge_band_columns[side]).position, row, edge_band_name(part, side));
        set_cell_number(grid, (c.*grinding_columns[side]).position, row, grinding_value(part, side));
    }
    if (c.allow_rotation.position >= 0)
        grid.set_checked(c.allow_rotation.position, row, part.allow_rotation != 0);
    if (c.grain.position >= 0)
        grid.set_custom_data(c.grain.position, row, grain_picture_of(part.grain));
}

}  // namespace

void setup_parts_grid_columns(TProfGrid& grid, const t_parts_columns& c)
{
    setup_data_grid_columns(grid, grid_column_count(c), index_col(c), positions_of(c, number_columns),
                            {index_col(c), c.allow_rotation.position});
}

void setup_parts_grid_header(TProfGrid& grid, bool index_flag, bool, bool, bool, bool, const t_parts_columns& c)
{
    setup_two_row_header(grid, index_flag, index_col(c),
                         {positions_of(c, edge_band_columns), positions_of(c, grinding_columns)},
                         {&c.width, &c.edge_band_top, &c.edge_band_left, &c.edge_band_bottom, &c.edge_band_right,
                          &c.grinding_top, &c.grinding_left, &c.grinding_bottom, &c.grinding_right, &c.customer,
                          &c.allow_rotation, &c.grain});
}

void parts_array_to_grid(TProfGrid& grid, const t_parts_fractional_or_true_shape_array& parts,
                         const t_parts_columns& c)
{
    refill_data_rows(grid, index_col(c), parts.count(), [&](int row, int i) { part_to_row(grid, row, parts[i], c); });
}

void parts_grid_to_array(t_parts_fractional_or_true_shape_array& parts, const TProfGrid& grid,
                         const t_parts_columns& c, bool grain_option, bool catalogue_thickness,
                         const t_edge_bands_fractional_array* catalogue)
{
    if (!catalogue && cutting_engine)
        catalogue = &cutting_engine->edge_bands;
    parts.clear();
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        t_part_fractional_or_true_shape part;
        if (!read_number_cell(grid, c.length.position, row, part.length) || part.length.is_zero())
            continue;
        read_number_cell(grid, c.width.position, row, part.width);
        part.quantity = read_quantity_cell(grid, c.quantity.position, row);
        part.material = cell_w_text(grid, c.material.position, row);
        part.label = cell_w_text(grid, c.label.position, row);
        part.customer = cell_w_text(grid, c.customer.position, row);
        for (int side = 0; side < 4; ++side) {
            edge_band_name(part, side) = cell_w_text(grid, (c.*edge_band_columns[side]).position, row);
            read_number_cell(grid, (c.*grinding_columns[side]).position, row, grinding_value(part, side));
        }
        if (grain_option) {
            part.grain = static_cast<int8_t>(grain_of_picture(grid.custom_data(c.grain.position, row)));
            part.allow_rotation = -1;
        } else {
            part.grain = -1;
            part.allow_rotation = grid.checked(c.allow_rotation.position, row) ? 1 : 0;
        }
        if (catalogue_thickness && catalogue)
            part.edge_band.set_thicknesses_from_catalogue(*catalogue);
        part.use_it = grid.checked(index_col(c), row) ? 1 : 0;
        part.id = parts.count();
        parts.items.push_back(std::move(part));
    }
}

int clean_parts_grid_rows(int first_row, int last_row, TProfGrid& grid, const t_parts_columns& c)
{
    t_grid_row_cleaning cleaning(grid, index_col(c), c.length.position, c.width.position, c.quantity.position);
    cleaning.text_columns = positions_of(c, text_columns);
    cleaning.reset_columns = positions_of(c, grinding_columns);
    cleaning.grain_column = c.grain.position;
    return cleaning.run(first_row, last_row);
}

bool parts_grid_is_empty(const TProfGrid& grid, const t_parts_columns& c)
{
    return data_rows_empty(grid, index_col(c));
}

void reset_parts_grid(TProfGrid& grid)
{
    t_grid_change_handlers_off quiet(grid);
    reset_to_one_blank_row(grid, 0);
}

void apply_parts_column_layout(TProfGrid& grid, const t_parts_columns& c)
{
    apply_column_layout(grid, c);
}

void delete_empty_parts_rows(TProfGrid& grid, const t_parts_columns& c)
{
    delete_empty_rows(grid, index_col(c));
}
