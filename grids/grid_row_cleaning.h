#pragma once
// The row cleaning that the parts and stock grids share: normalising the
// cells of a range of data rows, then deleting the rows that cannot become
// a part or a stock item.

#include <vector>

#include "platform/ui/prof_grid.h"

class t_grid_row_cleaning {
public:
    t_grid_row_cleaning(TProfGrid& grid, int index_col, int length_col, int width_col, int quantity_col)
        : grid_(grid), index_col_(index_col), length_col_(length_col), width_col_(width_col),
          quantity_col_(quantity_col)
    {
    }

    // Trimmed of blanks and control characters.
    std::vector<int> text_columns;
    // Number cells that become empty when they do not read.
    std::vector<int> reset_columns;
    // A number cell made whole (cut towards zero); one that does not read
    // becomes 0.
    int whole_column = -1;
    // Grain cells without a picture get the "no direction" one.
    int grain_column = -1;

    // With the change handlers held back: normalises rows first..last (an
    // empty length becomes 0; a quantity empty or not whole becomes 1, one
    // below 1 becomes 0), deletes the rows whose length or width does not
    // read (an empty width reads as 0), whose length is 0 or less, width
    // below 0 or quantity below 1, and renumbers. 0 when nothing was
    // deleted, 1 when a row went for its sizes, else 6. A grid left without
    // data rows keeps one blank row.
    int run(int first_row, int last_row);

private:
    void normalise(int row);
    // 0 to keep the row, else its reason.
    int reason_to_delete(int row) const;

    TProfGrid& grid_;
    int index_col_;
    int length_col_;
    int width_col_;
    int quantity_col_;
};

// The quantity of a row: 1 for an empty cell, else the whole number at the
// start of the text.
int read_quantity_cell(const TProfGrid& grid, int col, int row);

// Deletes the data rows that hold no text outside the index column, with
// the change handlers held back; renumbers when one went; a grid left
// without data rows keeps one blank row.
void delete_empty_rows(TProfGrid& grid, int index_col);
