/*
 * Reads a percentage from text. Empty text, text that is not entirely a number, text out of range,
 * or a value below 0.01 gives 100.
 */
#include "views/percent_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

double parse_percent_text(const QString& text)
{
    QString t = text.trimmed();
    const int percent = static_cast<int>(t.indexOf(QLatin1Char('%')));
    if (percent >= 0)
        t.remove(percent, 1);
    t = t.trimmed();
    if (t.isEmpty())
        return 100.0;
    const QByteArray bytes = t.toUtf8();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(bytes.constData(), &end);
    // The end pointer must reach the last byte, so "12abc" gives 100; ERANGE and the finiteness
    // test reject overflowing input.
    if (end != bytes.constData() + bytes.size() || errno == ERANGE || !std::isfinite(value) || value < 0.01)
        return 100.0;
    return value;
}
