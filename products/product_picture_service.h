#pragma once
// What the product editors ask of the products' pictures, on the products
// grid's picture cell of a row: the thumbnail of the product's picture file
// (products/product_picture_files.h tells where the files are), the file
// moved along a rename, the picture editor and the deletion of the
// picture.
//
// The picture column decides how its cells look. By default (the simple
// products editor) a thumbnail is square and as wide as the column at the
// time it is made, and the cell also holds the "..." mark that invites a
// double click. A column given a fixed thumbnail size (the parameterized
// editor, whose separate button column carries the "..." mark) shows
// thumbnails of that size and no mark.
//
// A picture file that cannot be read simply gives no thumbnail. Names are
// the row's name cell, trimmed here; folder ends with "/".

#include <QSize>
#include <QString>

#include "core/base/my_w_string.h"
#include "ui/prof_grid.h"

// The thumbnails of the column get that fixed size, and its cells no mark.
void set_picture_column_thumbnail_size(TProfGrid& grid, int col, QSize size);

// The picture cell of a row whose product is named name: the thumbnail
// when the product has a readable picture, and the "..." mark (default
// columns).
void show_product_picture_cell(TProfGrid& grid, int col, int row, const my_w_string& folder, const QString& name);

// A product was renamed in its row: its picture file follows the new name
// (never replacing a file of that name) and the cell shows the new name's
// picture. old_name is empty when the row had no name before; then the
// picture of the new name, if any, is looked up and shown.
void product_renamed_picture(TProfGrid& grid, int col, int row, const my_w_string& folder, const QString& old_name,
                             const QString& new_name);

// The picture editor for the row's product, named name: the dialog opens
// on the product's picture; a picture cleared there is deleted (after the
// user confirms); a new one is written for the product and replaces the
// thumbnail. A file that is no image, or a picture that cannot be written,
// is reported and changes nothing.
void edit_product_picture(TProfGrid& grid, int col, int row, const my_w_string& folder, const QString& name);

// Deletes the product's picture files after the user confirms, when the
// row's cell shows a thumbnail; the cell is left without one. True when
// the files went.
bool delete_product_picture(TProfGrid& grid, int col, int row, const my_w_string& folder, const QString& name);

// Every data row's thumbnail made again at the column's size (the column
// was resized), the names read from name_col; rows whose picture is
// missing or unreadable keep what they show.
void redraw_product_thumbnails(TProfGrid& grid, int col, int name_col, const my_w_string& folder);
