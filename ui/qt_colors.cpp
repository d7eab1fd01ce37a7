/*
 * Splits a canvas colour's three low bytes into Qt's red, green and blue, and packs them back.
 */
#include "ui/qt_colors.h"

QColor to_qcolor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor to_tcolor(const QColor& color)
{
    return static_cast<TColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
}
