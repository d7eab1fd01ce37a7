#pragma once
// Canvas colours (0x00BBGGRR) to and from Qt's.

#include <QColor>

#include "ui/canvas.h"

QColor to_qcolor(TColor color);
TColor to_tcolor(const QColor& color);
