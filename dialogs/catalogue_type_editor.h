#pragma once
// The part that the two editors of types with a look share (edge bands and
// material types): the look object of each row on its look cell, the
// thumbnail of a texture picture, the "..." command that chooses a colour
// or copies a picture into the catalogue's picture folder, the deletion of
// a row with its look, and the column resize rule of the button column.
//
// Every data row also carries, as its row data, the index of the catalogue
// record it was filled from (none for a new row), so that reading the grid
// keeps the fields the grid does not show.

#include <QImage>
#include <memory>
#include <vector>

#include "core/base/my_w_string.h"
#include "dialogs/catalogue_editor.h"
#include "ui/canvas.h"
#include "ui/color_dialog.h"

// The look of one row: a plain colour, or a picture of the catalogue's
// picture folder (file name without folder) that replaces it.
struct t_opt_mat {
    TColor colour = clBlack;
    my_w_string picture;
};

constexpr int thumbnail_width = 32;
constexpr int thumbnail_height = 16;

// The picture drawn stretched into a new 32 x 16 image.
QImage make_thumbnail(const QImage& picture);

struct t_type_editor_design {
    int look_col = 2;
    int button_col = 3;
    // The colour of a new row's look.
    TColor new_row_colour = clBlack;
    // A picture file that is missing or does not read: the row's colour
    // when true, white otherwise.
    bool missing_picture_shows_colour = false;
};

class t_catalogue_type_editor : public t_catalogue_editor {
public:
    t_catalogue_type_editor(TForm& form, const t_catalogue_editor_design& design, const t_type_editor_design& looks);
    ~t_catalogue_type_editor() override;

    // The catalogue's picture folder (ending with "/").
    virtual QString picture_folder() const = 0;

    void free_look_objects();
    // The row's look object; null when it has none.
    t_opt_mat* look_of(int row) const;
    // The row's look object, made with the colour when it has none.
    t_opt_mat& give_look(int row, TColor colour);
    // The look cell as the look object says: a thumbnail of an existing,
    // readable picture, else the background colour.
    void show_look(int row);
    // The index of the catalogue record the row was filled from; -1 for a
    // row made in the window.
    int source_of(int row) const;
    void set_source(int row, int index);

    // Appends a data row with the "..." button and a look object; returns
    // its index.
    int append_look_row(TColor colour, const my_w_string& picture);

    // The "..." command of a row.
    void choose_look(int row);
    // Deletes the selection's top row with its look after the question.
    void delete_selected_row();
    // Keeps the button column's width: a drag of it resizes the look
    // column instead.
    void column_resized(int col, int old_width);

    TOpenDialog opdPicture;
    TColorDialog odColor;

protected:
    t_type_editor_design looks_design_;

private:
    void release_look(int row);
    void choose_colour(t_opt_mat& look, int row);
    void choose_picture(int row);

    std::vector<std::unique_ptr<t_opt_mat>> looks_;
};
