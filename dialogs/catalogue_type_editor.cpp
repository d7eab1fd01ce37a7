/*
 * Keeps one look object per data row, owned by the editor in looks_ and reached from the row's
 * look cell through a t_look_ref pointer, which look_of honours only while looks_ still holds it.
 * give_look, append_look_row and the OnRowsAdded handler create these objects. show_look turns one
 * into a thumbnail or a background colour. The "..." button leads through the colour-or-picture
 * dialog either to the colour dialog or to a copy of a picture file, under a new numbered name,
 * into picture_folder().
 */
#include "dialogs/catalogue_type_editor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>

#include "dialogs/choose_color_pattern_window.h"
#include "grids/grid_row_look.h"
#include "grids/path_texts.h"
#include "platform/atomic_file.h"
#include "platform/file_names.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "translations/ui_texts.h"

namespace {

// Text of every data row's button cell; the column takes no typing, so it stays.
constexpr const char* button_caption = "...";

// A look object on its cell, of a type no export or copy takes for a
// number.
struct t_look_ref {
    t_opt_mat* look = nullptr;
};

t_opt_mat* look_pointer(const QVariant& data)
{
    // A cell holding no t_look_ref, such as typed text or an empty value, gives null.
    return data.canConvert<t_look_ref>() ? data.value<t_look_ref>().look : nullptr;
}

// The picture of the folder, by the file-name part of its stored name, so
// that a name taken from a foreign catalogue never reads outside the
// folder; null when it is missing or does not read.
QImage folder_picture(const QString& folder, const my_w_string& stored_name)
{
    const QString name = file_name_part(to_qstring(stored_name));
    // An empty name, "." or ".." would name the folder itself or its parent rather than a file in
    // it.
    if (folder.isEmpty() || name.isEmpty() || name == "." || name == "..")
        return QImage();
    const QString path = folder + name;
    if (!QFileInfo(path).isFile())
        return QImage();
    QImage picture;
    if (!picture.load(path))
        return QImage();
    return picture;
}

}  // namespace

QImage make_thumbnail(const QImage& picture)
{
    QImage thumbnail(thumbnail_width, thumbnail_height, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched without keeping proportions: a 640 x 480 picture (4:3) is drawn at 32 x 16 (2:1).
    painter.drawImage(QRect(0, 0, thumbnail_width, thumbnail_height), picture);
    return thumbnail;
}

t_catalogue_type_editor::t_catalogue_type_editor(TForm& form, const t_catalogue_editor_design& design,
                                                 const t_type_editor_design& looks)
    : t_catalogue_editor(form, design), looks_design_(looks)
{
    // The button column shows a button in each cell and is read-only, so its "..." caption cannot
    // be overwritten.
    pg_data.set_column_button(looks.button_col, true);
    pg_data.set_column_read_only(looks.button_col, true);
    pg_data.merge_cells(looks.look_col, 0, looks.button_col, 0);
    pg_data.OnButtonClicked = [this](TProfGrid&, int col, int row) {
        if (col == looks_design_.button_col)
            choose_look(row);
    };
    pg_data.OnColumnResized = [this](TProfGrid&, int col, int old_width) { column_resized(col, old_width); };
    // Rows a paste adds are new rows of the window.
    pg_data.OnRowsAdded = [this](TProfGrid&, int first_row, int count) {
        // Each added row gets what append_look_row gives, but with no source record and the
        // design's new-row colour; numbering then runs on from the first added row.
        for (int row = first_row; row < first_row + count; ++row) {
            set_source(row, -1);
            pg_data.set_text(looks_design_.button_col, row, button_caption);
            give_look(row, looks_design_.new_row_colour);
            show_look(row);
        }
        renumber_grid_index_column(pg_data, first_row);
        update_toolbar();
    };

    opdPicture.Filter =
        "*.jpg;*.jpeg;*.bmp|*.jpg;*.jpeg;*.bmp|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|"
        "Bitmaps (*.bmp)|*.bmp";
    odColor.Color = clWhite;
}

t_catalogue_type_editor::~t_catalogue_type_editor()
{
    // The grid is a member of the base class and outlives this body, so its cells are cleared of
    // references to the looks before the looks are freed.
    free_look_objects();
}

void t_catalogue_type_editor::free_look_objects()
{
    for (int row = pg_data.FixedRows(); row < pg_data.RowCount(); ++row)
        pg_data.set_custom_data(looks_design_.look_col, row, QVariant());
    looks_.clear();
}

t_opt_mat* t_catalogue_type_editor::look_of(int row) const
{
    if (!pg_data.is_data_row(row))
        return nullptr;
    t_opt_mat* look = look_pointer(pg_data.custom_data(looks_design_.look_col, row));
    // Only objects of this window count (a paste never brings one, but a
    // stray value must not be taken for one).
    const bool owned = std::any_of(looks_.begin(), looks_.end(), [look](const auto& held) { return held.get() == look; });
    return owned ? look : nullptr;
}

t_opt_mat& t_catalogue_type_editor::give_look(int row, TColor colour)
{
    // An existing look is returned unchanged: the colour only applies to a new object, so a caller
    // that needs a given colour sets it afterwards.
    if (t_opt_mat* look = look_of(row))
        return *look;
    // Held by unique_ptr, each object keeps its address when looks_ grows, so the pointer stored
    // in the cell stays valid.
    looks_.push_back(std::make_unique<t_opt_mat>());
    t_opt_mat& look = *looks_.back();
    look.colour = colour;
    pg_data.set_custom_data(looks_design_.look_col, row, QVariant::fromValue(t_look_ref{&look}));
    return look;
}

void t_catalogue_type_editor::release_look(int row)
{
    // With no look on the row, look is null and the erase below removes nothing, since every held
    // pointer comes from make_unique.
    t_opt_mat* look = look_of(row);
    pg_data.set_custom_data(looks_design_.look_col, row, QVariant());
    looks_.erase(std::remove_if(looks_.begin(), looks_.end(), [look](const auto& held) { return held.get() == look; }),
                 looks_.end());
}

void t_catalogue_type_editor::show_look(int row)
{
    const int col = looks_design_.look_col;
    const t_opt_mat* look = look_of(row);
    if (!look) {
        pg_data.set_picture(col, row, QImage());
        pg_data.set_cell_color(col, row, clDefault);
        return;
    }
    if (look->picture.is_empty()) {
        pg_data.set_picture(col, row, QImage());
        pg_data.set_cell_color(col, row, look->colour);
        return;
    }
    // The file is read again at each call, and a stored name is cut to its file-name part first.
    const QImage picture = folder_picture(picture_folder(), look->picture);
    if (picture.isNull()) {
        pg_data.set_picture(col, row, QImage());
        // For example, a named picture whose file was deleted shows white unless the design asks
        // for the row's colour.
        pg_data.set_cell_color(col, row, looks_design_.missing_picture_shows_colour ? look->colour : clWhite);
        return;
    }
    pg_data.set_cell_color(col, row, clDefault);
    pg_data.set_picture(col, row, make_thumbnail(picture));
}

int t_catalogue_type_editor::source_of(int row) const
{
    bool ok = false;
    // Row data that is unset or not a number gives -1, the same as a row made in the window.
    const int index = pg_data.RowData(row).toInt(&ok);
    return ok ? index : -1;
}

void t_catalogue_type_editor::set_source(int row, int index)
{
    pg_data.setRowData(row, index);
}

int t_catalogue_type_editor::append_look_row(TColor colour, const my_w_string& picture)
{
    const int row = pg_data.append_row();
    set_source(row, -1);
    pg_data.set_text(looks_design_.button_col, row, button_caption);
    t_opt_mat& look = give_look(row, colour);
    // Set again because give_look keeps the colour of a look the row already had.
    look.colour = colour;
    look.picture = picture;
    show_look(row);
    return row;
}

void t_catalogue_type_editor::choose_look(int row)
{
    // Header rows, and a dialog not yet created, make the command do nothing.
    if (!pg_data.is_data_row(row) || !fChooseColorPattern_window)
        return;
    if (fChooseColorPattern_window->ShowModal() != mrOk)
        return;
    // The colour branch makes sure the row has a look, black when new, for choose_colour to write
    // into; the picture branch makes its look only after the copy succeeds.
    if (fChooseColorPattern_window->rbColor->isChecked()) {
        t_opt_mat& look = give_look(row, clBlack);
        choose_colour(look, row);
    } else {
        choose_picture(row);
    }
}

void t_catalogue_type_editor::choose_colour(t_opt_mat& look, int row)
{
    if (!odColor.Execute())
        return;
    look.colour = odColor.Color;
    look.picture = my_w_string();
    // The colour replaces a thumbnail at once.
    show_look(row);
}

void t_catalogue_type_editor::choose_picture(int row)
{
    const QString folder = picture_folder();
    // The folder, with any missing parents, is made before the dialog, so the copy below has a
    // place to go.
    QDir().mkpath(folder);
    if (!opdPicture.Execute())
        return;
    const QString chosen = opdPicture.FileName;
    QImage picture;
    bool loaded = false;
    {
        t_busy_cursor busy;
        loaded = picture.load(chosen);
    }
    if (!loaded) {
        MessageDlg(ui_text(ui_texts.error_loading_file), mtError, mbOK);
        return;
    }
    const QFileInfo info(chosen);
    const QString base = info.completeBaseName();
    const QString extension = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    const int number = find_free_picture_number(base.toStdString(), folder.toStdString());
    // For example, "oak.jpg" with number 3 becomes "oak_3.jpg"; a file without an extension gets
    // none.
    const QString name = base + "_" + QString::number(number) + extension;
    const QString target = folder + name;
    bool saved = false;
    {
        t_busy_cursor busy;
        QFile source(chosen);
        // The original bytes are copied, not the decoded image, and the copy counts only when
        // reading raised no error and the atomic write succeeded.
        if (source.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = source.readAll();
            saved = source.error() == QFileDevice::NoError &&
                    write_file_atomically(target.toStdString(), bytes.toStdString());
        }
    }
    if (!saved) {
        // The row keeps the look it had: the new name names no file.
        show_cannot_save_file(target);
        return;
    }
    t_opt_mat& look = give_look(row, clWhite);
    look.colour = clWhite;
    look.picture = to_w_string(name);
    pg_data.set_cell_color(looks_design_.look_col, row, clDefault);
    // The thumbnail comes from the image already in memory, instead of show_look reading the new
    // file again.
    pg_data.set_picture(looks_design_.look_col, row, make_thumbnail(picture));
}

void t_catalogue_type_editor::delete_selected_row()
{
    const QRect selection = pg_data.Selection();
    if (!selection.isEmpty() && pg_data.is_data_row(selection.top()) &&
        MessageDlg(ui_text(ui_texts.delete_piece_question), mtConfirmation, mbYesNo) == mrYes) {
        // Only the selection's top row is deleted, however many rows the selection spans.
        const int row = selection.top();
        pg_data.cancel_edit();
        // The look is released while the row still holds its reference; deleting the row first
        // would leave the object behind in looks_.
        release_look(row);
        pg_data.delete_row(row);
        // Renumbering is needed only when a later row has moved up into this index.
        if (pg_data.is_data_row(row))
            renumber_grid_index_column(pg_data, row);
    }
    update_toolbar();
}

void t_catalogue_type_editor::column_resized(int col, int old_width)
{
    if (col != looks_design_.button_col)
        return;
    // For example, a drag of the button column from 20 to 35 gives a change of 15: the look column
    // grows by 15 and the button column returns to 20.
    const int change = pg_data.column(col).width - old_width;
    pg_data.set_column_width(looks_design_.look_col, pg_data.column(looks_design_.look_col).width + change);
    pg_data.set_column_width(col, old_width);
}
