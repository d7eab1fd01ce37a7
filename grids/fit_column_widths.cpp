/*
 * Measures caption widths in the configured grid font and hands that measure, together with the
 * cell margins, to the generic width fitter.
 */
#include "grids/fit_column_widths.h"

#include <QFont>

#include "ui/cad_font_conversion.h"
#include "ui/font_metrics.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"
#include "storage/app_settings.h"
#include "storage/column_width_fitting.h"

void fit_column_widths_to_headers(const TProfGrid& grid)
{
    QFont font = grid.Font();
    // The grid's font is only the base: the layout settings' grid font is applied over it, so
    // captions are measured in the configured font.
    set_tfont_from_cad_font(font, app_settings.ui_settings.font_grid);
    constexpr int cell_margins = 2 + 4;
    fit_column_widths_to_headers(
        app_settings.ui_settings.columns,
        [&font](const my_w_string& text) { return text_width(font, to_qstring(text)); }, cell_margins);
}
