#pragma once
// A hint window: a small label in the style of tool tips, shown at a
// rectangle the caller computes for its text.

#include <QRect>
#include <QString>

class QLabel;

// The size of the window that shows the text wrapped at max_width pixels
// (padding included; never wider than max_width), placed at (0, 0).
QRect calc_hint_rect(const QLabel& hint, const QString& text, int max_width);
// Shows the text in the window at the rectangle (screen coordinates).
void activate_hint(QLabel& hint, const QRect& rect, const QString& text);
