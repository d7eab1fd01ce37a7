#pragma once
// Measures that windows use to size controls to their captions.

#include <QFont>
#include <QString>

class QWidget;

// The width in pixels of a single line of text in the font.
int text_width(const QFont& font, const QString& text);
// The height of a line of text in the font.
int text_height(const QFont& font);
// The width of the check mark box of check boxes and menu items.
int check_indicator_width(const QWidget* widget = nullptr);
