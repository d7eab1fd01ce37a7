/*
 * Draws a sheet layout into an offscreen bitmap, then gives the finished picture to an image
 * control. Any std::exception thrown while sizing or drawing becomes two error boxes and a false
 * result. size_bitmap_or_throw is the default sizer, and image_too_big_text picks the second box's
 * wording from the magnification.
 */
#include "views/sheet_image.h"

#include <cmath>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "ui/dialog_responder.h"
#include "translations/ui_texts.h"

namespace {

// The readable name of the exception's class ("std::bad_alloc").
QString class_name_of(const std::exception& e)
{
    const char* mangled = typeid(e).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, which the unique_ptr frees with std::free. On a
    // non-zero status the raw typeid name is shown instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : mangled);
}

}  // namespace

void size_bitmap_or_throw(TBitmap& bitmap, int width, int height)
{
    bitmap.set_size(width, height);
    // A null image after a non-empty size request is taken as refused memory. A zero or negative
    // size is never checked.
    if (width > 0 && height > 0 && bitmap.image().isNull())
        throw t_bitmap_error(
            fill_ui_text(ui_texts.picture_cannot_be_made, {std::to_string(width), std::to_string(height)}));
}

QString image_too_big_text(double magnification, const QString& support_address)
{
    // Within 1e-6 of 100 counts as unmagnified, which selects the message that asks the user to
    // write to support_address.
    if (std::fabs(magnification - 100.0) <= 1e-6)
        return QStringLiteral("Image too big ! Please contact us at ") + support_address +
               QStringLiteral(" if you get this error !");
    return QStringLiteral("Image too big ! Scaled back to 100% !");
}

bool render_sheet_to_image(TImage& image, const t_solution_fractional_2d& result, const t_sheet_layout_drawing& drawing,
                           double magnification, const t_cad_font& font,
                           const t_edge_bands_fractional_array& edge_bands, const QString& support_address,
                           const t_bitmap_sizer& size_bitmap)
{
    image.Canvas().Font.assign_cad_font(font);
    try {
        // The text is measured on the bitmap in the same font: a control
        // that shows no picture yet has nothing to measure with.
        TBitmap bitmap(1, 1);
        bitmap.Canvas().Font.assign_cad_font(font);
        const int text_height_a = bitmap.Canvas().TextHeight(u"A");
        // The scale is checked only after the text has been measured, and before the bitmap is
        // sized; the control is still untouched at this point.
        if (!(drawing.scale > 0.0))
            return false;
        const int width = image.width(), height = image.height();
        size_bitmap(bitmap, width, height);
        // With "A" 12 pixels high, the control must be at least 25 pixels wide and 25 high.
        if (2 * text_height_a >= width || 2 * text_height_a >= height)
            return false;
        // This is a copy, so the caller's drawing keeps its own canvas size, offsets and cut
        // colour.
        t_sheet_layout_drawing d = drawing;
        d.canvas_width = bitmap.Width();
        d.canvas_height = bitmap.Height();
        d.offset_x = 0;
        d.offset_y = 0;
        d.cuts_in_lime = true;
        draw_sheet_layout(bitmap.Canvas(), result, d, edge_bands);
        image.set_picture(bitmap.image());
        image.update();
        return true;
    } catch (const std::exception& e) {
        MessageDlg(class_name_of(e) + QString::fromUtf8(e.what()), mtError, mbOK);
        MessageDlg(image_too_big_text(magnification, support_address), mtError, mbOK);
        return false;
    }
}
