#pragma once
// A sheet layout drawn into an offscreen bitmap the size of an image
// control and shown in that control: the sheet on the results page and the
// picture behind image exports.

#include <QString>
#include <functional>

#include "core/job/edge_bands_fractional_array.h"
#include "core/results/solution_fractional_2d.h"
#include "ui/bitmap.h"
#include "ui/image_control.h"
#include "storage/cad_font.h"
#include "views/sheet_layout.h"

// The bitmap could not be made (the picture's memory was refused).
class t_bitmap_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Gives the bitmap its size; throws when it cannot. The program's own
// throws t_bitmap_error for a picture that cannot be made.
using t_bitmap_sizer = std::function<void(TBitmap& bitmap, int width, int height)>;
void size_bitmap_or_throw(TBitmap& bitmap, int width, int height);

// Draws the result into a bitmap of the control's size and gives the
// control a copy; true when the image was drawn.
//
// drawing holds the scale, margins, mirror, precision, minimal useful size
// and every switch of the drawing; its canvas size and offsets are the
// bitmap's (offsets 0) and its cuts are lime, whatever it says.
// magnification (percent, 100 the unmagnified fit) only chooses the
// message after a failure.
//
// Silently false, the control left as it was: a scale not above 0, or a
// control not wider and higher than twice the height of "A" in the font.
// A failure while the bitmap is made or drawn (any std::exception) shows
// its class name and message in an error box, then "Image too big !" with
// either the request to write to support_address (at 100 %) or "Scaled back
// to 100% !"; the result is false, and a caller that magnified draws again
// at 100 %.
bool render_sheet_to_image(TImage& image, const t_solution_fractional_2d& result, const t_sheet_layout_drawing& drawing,
                           double magnification, const t_cad_font& font,
                           const t_edge_bands_fractional_array& edge_bands, const QString& support_address,
                           const t_bitmap_sizer& size_bitmap = size_bitmap_or_throw);

// The second error box's text after a failed drawing.
QString image_too_big_text(double magnification, const QString& support_address);
