/*
 * Wraps Qt font and style metrics for sizing controls; check_indicator_width asks the widget's
 * style, or the application style when no widget is given.
 */
#include "ui/font_metrics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

int text_width(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

int text_height(const QFont& font)
{
    return QFontMetrics(font).height();
}

int check_indicator_width(const QWidget* widget)
{
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget);
}
