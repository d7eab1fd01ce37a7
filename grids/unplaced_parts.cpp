/*
 * Marks the parts a run left unplaced in the parts grid. It reads the grid into a fresh parts
 * list, subtracts every placed piece, weighted by its sheet's or bar's repeat count, from the part
 * at the piece's id, and maps each part back to the grid row it came from. Rows of enabled parts
 * with a non-zero remaining quantity are painted, all inside one update bracket.
 */
#include "grids/unplaced_parts.h"

#include <vector>

#include "grids/grid_cells.h"
#include "grids/parts_grid_operations.h"
#include "ui/canvas.h"
#include "storage/number_texts.h"

namespace {

// The grid row each part of the list was read from: the reader skips rows
// whose length is empty or zero, so part k is the k-th row that has one.
std::vector<int> rows_of_parts(const TProfGrid& grid, const t_parts_columns& column_table)
{
    // Uses the same rule as the reader: a length that is empty or parses to zero is skipped. If
    // rows 3 and 5 have lengths and row 4 does not, part 1 maps to row 5.
    std::vector<int> rows;
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        const my_w_string length = cell_w_text(grid, column_table.length.position, row);
        if (!length.is_empty() && !text_to_fractional(length.c_str()).is_zero())
            rows.push_back(row);
    }
    return rows;
}

template <typename Pieces>
void take_off_placed(t_parts_fractional_or_true_shape_array& parts, const Pieces& pieces, int repeats)
{
    // Each piece takes off the whole repeat count. A sheet cut 3 times that holds two pieces of
    // part 2 takes 6 off that part's quantity.
    for (const auto& piece : pieces)
        if (piece.id >= 0 && piece.id < parts.count())
            parts[piece.id].quantity -= repeats;
}

}  // namespace

void mark_unplaced_parts(TProfGrid& grid, const t_parts_columns& column_table, bool use_grain_column,
                         const t_list_of_sheets_2d* sheets, const t_list_of_bars* bars)
{
    // Held until the function returns, so all painting lands in one update of the grid.
    t_grid_update update(grid);
    t_parts_fractional_or_true_shape_array parts;
    // The last argument is false, as the header states for this call; the list is only a local
    // copy for counting.
    parts_grid_to_array(parts, grid, column_table, use_grain_column, false);

    if (sheets)
        for (auto* node = sheets->head; node; node = node->next)
            take_off_placed(parts, sheets->item(node)->pieces, sheets->item(node)->quantity);
    if (bars)
        for (auto* node = bars->head; node; node = node->next)
            take_off_placed(parts, bars->item(node)->pieces, bars->item(node)->quantity);

    const std::vector<int> rows = rows_of_parts(grid, column_table);
    // Both bounds are checked so that a list and a row map of different lengths cannot index past
    // either one.
    for (int k = 0; k < parts.count() && k < static_cast<int>(rows.size()); ++k) {
        if (parts[k].use_it == 0 || parts[k].quantity == 0)
            continue;
        // Starts at column 1, so column 0 keeps its colour.
        for (int col = 1; col < grid.ColCount(); ++col)
            grid.set_cell_color(col, rows[static_cast<std::size_t>(k)], clFuchsia);
    }
}
