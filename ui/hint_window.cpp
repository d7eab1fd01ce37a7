/*
 * Measures and shows a word-wrapped hint label. calc_hint_rect sizes the text with the label's own
 * font so the caller can place the box, and activate_hint then sets the same padding as the
 * label's margin, so the text wraps as it was measured.
 */
#include "ui/hint_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace {

constexpr int hint_padding = 3;

}  // namespace

QRect calc_hint_rect(const QLabel& hint, const QString& text, int max_width)
{
    const QFontMetrics metrics(hint.font());
    // Kept at least 1, so a max_width of 6 or less still gives a positive wrap width.
    const int inner = std::max(max_width - 2 * hint_padding, 1);
    // The tall box leaves room for any number of wrapped lines, so only the width wraps; with
    // max_width 200 the text wraps at 194 pixels.
    const QRect text_rect = metrics.boundingRect(QRect(0, 0, inner, 100000), Qt::TextWordWrap, text);
    return QRect(0, 0, std::min(text_rect.width() + 2 * hint_padding, max_width),
                 text_rect.height() + 2 * hint_padding);
}

void activate_hint(QLabel& hint, const QRect& rect, const QString& text)
{
    hint.setWordWrap(true);
    hint.setMargin(hint_padding);
    hint.setText(text);
    hint.setGeometry(rect);
    hint.show();
    hint.raise();
}
