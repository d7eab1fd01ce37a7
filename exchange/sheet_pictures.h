#pragma once
// Sheet layouts saved as pictures (JPEG, PNG or BMP by the file name's
// extension): the picture of the selected sheet, or one picture per sheet
// of the result list, numbered from 0. Each picture's larger side has the
// length the user asked for; the drawing looks like the sheet on the
// results page, with the switches of that page.

#include <QString>
#include <functional>
#include <optional>

#include "core/job/edge_bands_fractional_array.h"
#include "core/results/list_of_sheets_2d.h"
#include "storage/cad_font.h"
#include "views/sheet_image.h"
#include "views/sheet_layout.h"

class TSaveDialog;

// A picture's size and the scale of the drawing in it.
struct t_sheet_picture_size {
    int width = 0;
    int height = 0;
    double scale = 0.0;
};

// The larger of the sheet's two sides gets largest_side pixels, less a
// margin of text_height on both ends; the other side follows the scale and
// is truncated to whole pixels (a square sheet is measured by its width).
t_sheet_picture_size sheet_picture_size(double length, double width, int largest_side, int text_height);

// The height of "A" in the font, in screen pixels: the pictures' margin.
int picture_margin(const t_cad_font& font);

// What every picture of a command is drawn with.
struct t_sheet_picture_job {
    // Pixels of the larger side.
    int largest_side = 720;
    // The margin is measured in the print font; the texts are drawn in the
    // drawing font.
    t_cad_font print_font;
    t_cad_font font;
    // The results page's switches; scale, margins and sheet index are each
    // picture's own.
    t_sheet_layout_drawing drawing;
    const t_edge_bands_fractional_array* edge_bands = nullptr;
    QString support_address;
    t_bitmap_sizer size_bitmap = size_bitmap_or_throw;
};

// Draws the sheet (index from 0 in its list) and saves it under the name;
// false when nothing was saved, after an error box naming the file.
bool save_sheet_picture(const t_solution_fractional_2d& sheet, int sheet_index, const t_sheet_picture_job& job,
                        const QString& file_name);

// The file of sheet index when all are saved under the chosen name: its
// folder and file name, "_", the index and its extension, the name losing a
// final ".jpeg", ".bmp" or ".png" in any letter case ("sheet.png" gives
// "sheet_0.png"; "plan.gif" gives "plan.gif_0.gif").
QString numbered_picture_name(const QString& chosen, int index);

// Every sheet under its numbered name, in list order; stops at the first
// picture that could not be saved. True when all were saved.
bool save_all_sheet_pictures(const t_list_of_sheets_2d& sheets, const t_sheet_picture_job& job,
                             const QString& chosen);

// The commands. choose_largest_side shows the image size window and gives
// the size after OK, nothing otherwise; job_for gives the drawing of the
// sheets (its largest side is set here). A cancelled dialog or window ends
// the command without a trace.
using t_largest_side_chooser = std::function<std::optional<int>()>;
// The sheet at the selected index, saved under a name offered as "Sheet_"
// and the time stamp; nothing without such a sheet.
void save_sheet_image(TSaveDialog& dialog, const t_list_of_sheets_2d* sheets, int selected_index,
                      const t_largest_side_chooser& choose_largest_side, t_sheet_picture_job job);
// The dialog opens as last left.
void save_all_sheet_images(TSaveDialog& dialog, const t_list_of_sheets_2d* sheets,
                           const t_largest_side_chooser& choose_largest_side, t_sheet_picture_job job);
