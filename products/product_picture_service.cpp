/*
 * Stubs for the picture calls: the cell only shows the "..." mark, a rename shows the new name's
 * cell the same way, and the picture editor does nothing; folder and names are not read.
 */
#include "products/product_picture_service.h"

void show_product_picture_cell(TProfGrid& grid, int col, int row, const my_w_string& folder, const QString& name)
{
    (void)folder;
    (void)name;
    grid.set_text(col, row, QStringLiteral("..."));
}

void product_renamed_picture(TProfGrid& grid, int col, int row, const my_w_string& folder, const QString& old_name,
                             const QString& new_name)
{
    (void)old_name;
    show_product_picture_cell(grid, col, row, folder, new_name);
}

void edit_product_picture(TProfGrid& grid, int col, int row, const my_w_string& folder, const QString& name)
{
    (void)grid;
    (void)col;
    (void)row;
    (void)folder;
    (void)name;
}
