#include "products/product_picture_service.h"

#include <QFile>
#include <QImage>
#include <memory>
#include <string>

#include "grids/grid_cells.h"
#include "products/product_picture_files.h"
#include "translations/ui_texts.h"
#include "ui/application.h"
#include "ui/cell_thumbnail.h"
#include "ui/dialog_responder.h"
#include "ui/modal_result.h"
#include "ui/picture.h"
#include "ui/picture_editor_dlg.h"
#include "ui/ui_text.h"

namespace {

const QString mark = QStringLiteral("...");

std::string folder_path(const my_w_string& folder)
{
    return folder.to_utf8().str();
}

QString from_path(const std::string& path)
{
    return QString::fromStdString(path);
}

std::u16string name_of(const QString& name)
{
    return trim_blanks(name).toStdU16String();
}

QSize fixed_size(const TProfGrid& grid, int col)
{
    const QVariant data = grid.column_custom_data(col);
    return data.canConvert<QSize>() && data.typeId() == QMetaType::QSize ? data.toSize() : QSize();
}

QSize thumbnail_size(const TProfGrid& grid, int col)
{
    const QSize fixed = fixed_size(grid, col);
    if (fixed.isValid())
        return fixed;
    const int width = grid.column(col).width;
    return QSize(width, width);
}

bool shows_mark(const TProfGrid& grid, int col)
{
    return !fixed_size(grid, col).isValid();
}

// The image of the file by its extension; null when it is none or cannot
// be read as one.
QImage read_image(const QByteArray& bytes, const QString& path)
{
    const char* format = nullptr;
    switch (picture_format_of_file(path)) {
    case TPicture::format::jpeg: format = "JPEG"; break;
    case TPicture::format::png: format = "PNG"; break;
    case TPicture::format::bmp: format = "BMP"; break;
    case TPicture::format::none: return QImage();
    }
    return QImage::fromData(bytes, format);
}

QImage load_image(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return read_image(file.readAll(), path);
}

// The cell's thumbnail from the product's picture; false (the cell left as
// it was) when there is no readable picture.
bool put_thumbnail(TProfGrid& grid, int col, int row, const std::string& folder, const QString& name)
{
    const std::string path = find_product_picture(folder, name_of(name));
    if (path.empty())
        return false;
    const QImage image = load_image(from_path(path));
    if (image.isNull())
        return false;
    const QSize size = thumbnail_size(grid, col);
    set_cell_picture_stretched(grid, col, row, image, size.width(), size.height());
    return true;
}

void clear_cell(TProfGrid& grid, int col, int row)
{
    grid.set_picture(col, row, QImage());
    grid.set_text(col, row, shows_mark(grid, col) ? mark : QString());
}

}  // namespace

void set_picture_column_thumbnail_size(TProfGrid& grid, int col, QSize size)
{
    grid.set_column_custom_data(col, QVariant(size));
}

void show_product_picture_cell(TProfGrid& grid, int col, int row, const my_w_string& folder, const QString& name)
{
    clear_cell(grid, col, row);
    put_thumbnail(grid, col, row, folder_path(folder), name);
}

void product_renamed_picture(TProfGrid& grid, int col, int row, const my_w_string& folder, const QString& old_name,
                             const QString& new_name)
{
    const std::string path = folder_path(folder);
    if (!trim_blanks(old_name).isEmpty())
        move_product_picture(path, name_of(old_name), name_of(new_name));
    show_product_picture_cell(grid, col, row, folder, new_name);
}

bool delete_product_picture(TProfGrid& grid, int col, int row, const my_w_string& folder, const QString& name)
{
    if (grid.cell(col, row).picture.isNull())
        return false;
    const QString question = ui_text(ui_texts.delete_caption) + QStringLiteral("?") +
                             ui_text(ui_texts.this_operation_cannot_be_reversed);
    if (MessageDlg(question, mtConfirmation, mbYesNo) != mrYes)
        return false;
    delete_product_pictures(folder_path(folder), name_of(name));
    clear_cell(grid, col, row);
    return true;
}

void edit_product_picture(TProfGrid& grid, int col, int row, const my_w_string& folder, const QString& name)
{
    const QString trimmed = trim_blanks(name);
    if (trimmed.isEmpty()) {
        MessageDlg(ui_text(ui_texts.cannot_be_empty) + QStringLiteral("[") + ui_text(ui_texts.name) +
                       QStringLiteral("]"),
                   mtError, mbOK);
        return;
    }
    const std::string pictures = folder_path(folder);
    const std::u16string file_name = name_of(trimmed);

    std::unique_ptr<Tf_PictureEditorDlg> own_dialog;
    Tf_PictureEditorDlg* dialog = f_PictureEditorDlg;
    if (!dialog) {
        own_dialog = std::make_unique<Tf_PictureEditorDlg>();
        dialog = own_dialog.get();
    }
    dialog->picture_file_name.clear();
    dialog->picture_file_name = from_path(find_product_picture(pictures, file_name));
    if (dialog->ShowModal() != mrOk)
        return;
    const QString chosen = dialog->picture_file_name;
    if (chosen.isEmpty()) {
        delete_product_picture(grid, col, row, folder, trimmed);
        return;
    }
    const std::string chosen_path = QFile::encodeName(chosen).toStdString();
    // Confirming the dialog on the product's own picture is no new choice.
    if (is_own_product_picture(pictures, file_name, chosen_path))
        return;

    // The file is read once: the bytes that load as an image are the bytes
    // written, never re-encoded.
    QImage image;
    QByteArray bytes;
    {
        t_busy_cursor busy;
        QFile file(chosen);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        image = read_image(bytes, chosen);
    }
    if (image.isNull()) {
        MessageDlg(ui_text(ui_texts.error_loading_file), mtError, mbOK);
        return;
    }
    t_picture_write_result result;
    {
        t_busy_cursor busy;
        result = write_product_picture(pictures, file_name, chosen_path, bytes.toStdString());
    }
    if (result.outcome == t_picture_write_outcome::failed) {
        MessageDlg(ui_text(ui_texts.cannot_save_the_file) + QStringLiteral(": ") + from_path(result.path), mtError,
                   mbOK);
        return;
    }
    clear_cell(grid, col, row);
    const QSize size = thumbnail_size(grid, col);
    set_cell_picture_stretched(grid, col, row, image, size.width(), size.height());
}

void redraw_product_thumbnails(TProfGrid& grid, int col, int name_col, const my_w_string& folder)
{
    t_busy_cursor busy;
    t_grid_update update(grid);
    const std::string pictures = folder_path(folder);
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        put_thumbnail(grid, col, row, pictures, grid.text(name_col, row));
}
