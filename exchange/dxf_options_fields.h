#pragma once
// What the two DXF options windows share: the font height box shown and
// read in the user's number format and checked on OK, and the layer name
// boxes read trimmed, an empty one giving the default layer "0".

#include <QLineEdit>
#include <QString>

#include "core/base/my_w_string.h"

enum class t_font_height_fault { none, not_a_number, not_above_zero };

// The general number format ("%g") with the user's decimal separator: 50,
// 12.5 (or 12,5).
QString font_height_text(double height);

// The trimmed text as a number in the user's number format. A text that is
// not a number, or not a finite one ("inf", "nan"), is not a number.
t_font_height_fault check_font_height(const QString& text, double* height = nullptr);

// The check of OK: on a fault an error box with its message, the focus on
// the box, and false.
bool accept_font_height(QLineEdit* box);

// The name trimmed of blanks, or "0" when nothing is left.
my_w_string layer_name_from_box(const QLineEdit* box);
