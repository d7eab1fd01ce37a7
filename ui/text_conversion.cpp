/*
 * Converts texts between the model's string types and QString. UTF-16 strings are converted by
 * copying code units with an explicit length. UTF-8 strings go through Qt's UTF-8 codec. A null C
 * pointer gives an empty QString.
 */
#include "ui/text_conversion.h"

QString to_qstring(const my_w_string& text)
{
    const std::u16string& units = text.str();
    // The length is passed explicitly, so embedded null units are kept and no terminator is
    // needed.
    return QString(reinterpret_cast<const QChar*>(units.data()), static_cast<qsizetype>(units.size()));
}

QString to_qstring(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

QString qstring_from_utf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

QString to_qstring(const my_utf8_string& text)
{
    return QString::fromUtf8(text.str().data(), static_cast<qsizetype>(text.str().size()));
}

my_w_string to_w_string(const QString& text)
{
    return my_w_string(std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                                      static_cast<size_t>(text.size())));
}

my_utf8_string to_utf8_string(const QString& text)
{
    return my_utf8_string(text.toUtf8().toStdString());
}
