/*
 * Copies one grid's rows onto the end of another. append_row_for widens the destination when
 * needed and adds one row. append_grid_rows then walks the source's header rows, then its data
 * rows, and copies each cell into the new row according to its kind. One t_grid_update spans the
 * whole copy.
 */
#include "views/grid_append.h"

namespace {

// The destination is widened before the row is added, so the new row already has a cell for every
// source column. A destination that is already wider keeps its width.
int append_row_for(TProfGrid& destination, const TProfGrid& source)
{
    if (destination.ColCount() < source.ColCount())
        destination.setColCount(source.ColCount());
    return destination.append_row();
}

}  // namespace

void append_grid_rows(TProfGrid& destination, const TProfGrid& source)
{
    const t_grid_update update(destination);
    // Both bounds are tested: a source with fewer rows than fixed rows copies only the rows it
    // has.
    for (int row = 0; row < source.FixedRows() && row < source.RowCount(); ++row) {
        const int to = append_row_for(destination, source);
        for (int col = 0; col < source.ColCount(); ++col) {
            // A cell inside a merged range that is not the range's start is skipped, so its
            // destination cell keeps whatever append_row gave it.
            if (!source.merged_range(col, row).isNull() && !source.is_merge_start(col, row))
                continue;
            destination.set_value(col, to, source.value(col, row));
            destination.set_cell_font_style(col, to, true, true);
        }
    }
    // Data rows start right after the fixed rows; a source with no rows beyond them adds nothing
    // here.
    for (int row = source.FixedRows(); row < source.RowCount(); ++row) {
        const int to = append_row_for(destination, source);
        for (int col = 0; col < source.ColCount(); ++col) {
            const TProfGridCell& cell = source.cell(col, row);
            if (cell.has_check_box) {
                destination.set_check_box(col, to, true);
                destination.set_checked(col, to, cell.checked);
            } else if (!cell.picture.isNull()) {
                destination.set_picture(col, to, cell.picture);
                destination.set_picture_alignment(col, to, cell.picture_alignment);
                destination.set_custom_data(col, to, cell.custom_data);
            } else {
                destination.set_value(col, to, cell.value);
                // A column the program marked through its custom data
                // marks its copied values with 3.
                if (source.column_custom_data(col).toBool())
                    destination.set_custom_data(col, to, 3);
            }
        }
    }
}
