/*
 * Draws sheet layouts into an off-screen image and saves each one in the format that its file name
 * picks. The commands take a file name from the save dialog and a size from the chooser, and they
 * set the largest side on their own copy of the job. The savers then measure the margin, size the
 * image with sheet_picture_size, draw through render_sheet_to_image and save. Any failure shows an
 * error box that names the file.
 */
#include "exchange/sheet_pictures.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "storage/date_time.h"
#include "translations/ui_texts.h"
#include "ui/application.h"
#include "ui/bitmap.h"
#include "ui/dialog_responder.h"
#include "ui/file_dialogs.h"
#include "ui/image_control.h"
#include "ui/save_bitmap.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "views/sheet_coordinates.h"

t_sheet_picture_size sheet_picture_size(double length, double width, int largest_side, int text_height)
{
    t_sheet_picture_size size;
    // Example: length 2800, width 2070, largest side 720 and text height 20 give room 680 and a
    // scale of about 0.2429, so the width is 720 and the height is trunc(502.71 + 40) = 542.
    const double room = largest_side - 2.0 * text_height;
    if (length > width) {
        size.width = largest_side;
        size.scale = length > 0.0 ? room / length : 0.0;
        size.height = trunc_to_int(width * size.scale + 2.0 * text_height);
    } else {
        size.height = largest_side;
        // A sheet without extent gets no scale, so nothing is drawn.
        size.scale = width > 0.0 ? room / width : 0.0;
        size.width = trunc_to_int(2.0 * text_height + length * size.scale);
    }
    return size;
}

int picture_margin(const t_cad_font& font)
{
    // The 1 by 1 bitmap only provides a canvas on which the font can be set and measured.
    TBitmap measure(1, 1);
    measure.Canvas().Font.assign_cad_font(font);
    return measure.Canvas().TextHeight(u"A");
}

namespace {

void report_not_saved(const QString& file_name)
{
    MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + file_name, mtError, mbOK);
}

// Draws into the image, sized for the sheet; false when nothing was drawn.
bool draw_sheet_picture(TImage& image, const t_solution_fractional_2d& sheet, int sheet_index,
                        const t_sheet_picture_job& job)
{
    const int h = picture_margin(job.print_font);
    const t_sheet_picture_size size =
        sheet_picture_size(sheet.sheet.length.to_double(), sheet.sheet.width.to_double(), job.largest_side, h);
    // A largest side below twice the margin makes room negative, and the sizes can then be
    // negative, so they are clamped to zero here.
    image.resize(std::max(size.width, 0), std::max(size.height, 0));
    t_sheet_layout_drawing d = job.drawing;
    d.scale = size.scale;
    // The margin the size rule leaves on both sides: the frame and its size
    // texts stand inside the picture, as on the results page.
    d.margin_x = h;
    d.margin_y = h;
    d.sheet_index = sheet_index;
    static const t_edge_bands_fractional_array no_edge_bands;
    return render_sheet_to_image(image, sheet, d, 100.0, job.font, job.edge_bands ? *job.edge_bands : no_edge_bands,
                                 job.support_address, job.size_bitmap);
}

bool save_drawn_picture(TImage& image, const t_solution_fractional_2d& sheet, int sheet_index,
                        const t_sheet_picture_job& job, const QString& file_name)
{
    // Saving is not tried when drawing fails; both failures end in the same box naming the file.
    const bool saved = draw_sheet_picture(image, sheet, sheet_index, job) &&
                       save_bitmap_by_extension(image.picture(), file_name);
    if (!saved)
        report_not_saved(file_name);
    return saved;
}

}  // namespace

bool save_sheet_picture(const t_solution_fractional_2d& sheet, int sheet_index, const t_sheet_picture_job& job,
                        const QString& file_name)
{
    // Never shown: it only holds the picture while it is saved.
    TImage image;
    return save_drawn_picture(image, sheet, sheet_index, job, file_name);
}

QString numbered_picture_name(const QString& chosen, int index)
{
    // With no slash, lastIndexOf gives -1, so the folder is empty and the whole text is the name;
    // only '/' separates the folder.
    const int slash = chosen.lastIndexOf('/');
    const QString folder = chosen.left(slash + 1);
    QString name = chosen.mid(slash + 1);
    const int dot = name.lastIndexOf('.');
    // The extension is taken before the chop and appended again, so "C:/out/Plan.PNG" with index 3
    // gives "C:/out/Plan_3.PNG". A name without a dot gives "name_3", and since ".jpg" is not in
    // the list, "a.jpg" gives "a.jpg_0.jpg".
    const QString extension = dot >= 0 ? name.mid(dot) : QString();
    for (const char* known : {".jpeg", ".bmp", ".png"})
        if (name.endsWith(QLatin1String(known), Qt::CaseInsensitive)) {
            name.chop(static_cast<int>(std::strlen(known)));
            break;
        }
    return folder + name + "_" + QString::number(index) + extension;
}

bool save_all_sheet_pictures(const t_list_of_sheets_2d& sheets, const t_sheet_picture_job& job,
                             const QString& chosen)
{
    // One image serves every sheet, and each draw resizes it for its own sheet.
    TImage image;
    for (int i = 0; i < sheets.count; ++i)
        if (!save_drawn_picture(image, *sheets.at(i), i, job, numbered_picture_name(chosen, i)))
            return false;
    return true;
}

void save_sheet_image(TSaveDialog& dialog, const t_list_of_sheets_2d* sheets, int selected_index,
                      const t_largest_side_chooser& choose_largest_side, t_sheet_picture_job job)
{
    // The selected tab must name a sheet of the list.
    if (!sheets || selected_index < 0 || selected_index >= sheets->count)
        return;
    // The offered name is set before the dialog runs; after OK, FileName holds the name the user
    // chose.
    dialog.FileName = ui_text(ui_texts.sheet) + "_" + to_qstring(make_timestamp_text());
    if (!dialog.Execute())
        return;
    // A missing chooser is treated like a cancelled window.
    const std::optional<int> largest_side = choose_largest_side ? choose_largest_side() : std::nullopt;
    if (!largest_side)
        return;
    // job is a copy, so the largest side set here does not reach the caller.
    job.largest_side = *largest_side;
    t_busy_cursor busy;
    save_sheet_picture(*sheets->at(selected_index), selected_index, job, dialog.FileName);
}

void save_all_sheet_images(TSaveDialog& dialog, const t_list_of_sheets_2d* sheets,
                           const t_largest_side_chooser& choose_largest_side, t_sheet_picture_job job)
{
    if (!sheets || sheets->count == 0)
        return;
    // FileName is not set here, so the dialog keeps the name it held from its last use.
    if (!dialog.Execute())
        return;
    const std::optional<int> largest_side = choose_largest_side ? choose_largest_side() : std::nullopt;
    if (!largest_side)
        return;
    job.largest_side = *largest_side;
    t_busy_cursor busy;
    save_all_sheet_pictures(*sheets, job, dialog.FileName);
}
