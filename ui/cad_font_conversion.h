#pragma once
// A settings font description to and from a window font. These live here,
// not in the description's class, so that the settings stay free of Qt.

#include <QFont>

#include "storage/cad_font.h"

// Size in points, pixels per inch (the screen's, as every window font has),
// a copy of the family name, bold and italic. Whether the description
// counts as set is left alone.
void set_cad_font_from_tfont(t_cad_font& description, const QFont& font);
// The font takes the description's size, name, and exactly the styles it
// names: bold and italic by its flags, every other style removed. A size
// that is not positive leaves the font's size as it was.
void set_tfont_from_cad_font(QFont& font, const t_cad_font& description);

// The screen's logical pixels per inch; 96 without a screen.
int screen_pixels_per_inch();
