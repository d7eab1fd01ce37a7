/*
 * Formats, checks and reads the values of the DXF options windows' boxes. The font height is shown
 * and parsed with the default QLocale, and layer names are read as trimmed text.
 */
#include "exchange/dxf_options_fields.h"

#include <QLocale>
#include <cmath>

#include "translations/ui_texts.h"
#include "ui/dialog_responder.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

QString font_height_text(double height)
{
    QLocale locale;
    // There is no group separator and at most six significant digits, so 1234.5 is shown as
    // 1234.5, never 1,234.5.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(height, 'g', 6);
}

t_font_height_fault check_font_height(const QString& text, double* height)
{
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return t_font_height_fault::not_a_number;
    if (height)
        *height = value;
    // A finite number is stored before its sign is checked, so "-3" sets height to -3 and still
    // reports not_above_zero.
    return value > 0 ? t_font_height_fault::none : t_font_height_fault::not_above_zero;
}

bool accept_font_height(QLineEdit* box)
{
    const t_font_height_fault fault = check_font_height(box->text());
    if (fault == t_font_height_fault::none)
        return true;
    MessageDlg(fault == t_font_height_fault::not_a_number ? ui_text(ui_texts.value_must_be_real_number)
                                                          : ui_text(ui_texts.value_above_zero),
               mtError, mbOK);
    box->setFocus();
    return false;
}

my_w_string layer_name_from_box(const QLineEdit* box)
{
    const QString name = box->text().trimmed();
    return name.isEmpty() ? my_w_string(u"0") : to_w_string(name);
}
