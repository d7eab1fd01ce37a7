#pragma once
// What the product editors ask of the products' pictures: the picture cell
// of a products-grid row, a picture following its product's new name, and
// the picture editor opened from a row. For now the cell shows only the
// "..." mark and nothing is read, moved or edited on disk; the thumbnails,
// the renames of picture files and the editor come with the pictures
// themselves, behind these same calls.

#include <QString>

#include "core/base/my_w_string.h"
#include "ui/prof_grid.h"

// The picture cell of a row whose product is named name, its pictures kept
// in folder: the "..." mark (and, once pictures are shown, the thumbnail).
void show_product_picture_cell(TProfGrid& grid, int col, int row, const my_w_string& folder, const QString& name);

// A product was renamed in its row: its picture follows the new name.
// old_name is empty when the row had no name before; then the picture of
// the new name, if any, is looked up and shown.
void product_renamed_picture(TProfGrid& grid, int col, int row, const my_w_string& folder, const QString& old_name,
                             const QString& new_name);

// The picture editor for the row's product (a double click on its picture
// cell). Nothing yet.
void edit_product_picture(TProfGrid& grid, int col, int row, const my_w_string& folder, const QString& name);
