/*
 * Converts settings font descriptions to and from Qt fonts, measuring sizes in points against the
 * primary screen's logical pixels per inch.
 */
#include "ui/cad_font_conversion.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "ui/text_conversion.h"

int screen_pixels_per_inch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

void set_cad_font_from_tfont(t_cad_font& description, const QFont& font)
{
    const int pixels_per_inch = screen_pixels_per_inch();
    int points = font.pointSize();
    if (points <= 0 && font.pixelSize() > 0)
        points = static_cast<int>(std::lround(font.pixelSize() * 72.0 / pixels_per_inch));
    description.size = points;
    description.pixels_per_inch = pixels_per_inch;
    description.name = to_w_string(font.family());
    description.bold = font.bold() ? 1 : 0;
    description.italic = font.italic() ? 1 : 0;
}

void set_tfont_from_cad_font(QFont& font, const t_cad_font& description)
{
    if (description.size > 0)
        font.setPointSize(description.size);
    font.setFamily(to_qstring(description.name));
    font.setBold(description.bold != 0);
    font.setItalic(description.italic != 0);
    // Underline and strike-out are cleared, since the description has no flags for them.
    font.setUnderline(false);
    font.setStrikeOut(false);
}
