#pragma once
// Texts between the data model and the widgets. my_w_string and QString are
// both UTF-16, so the conversion copies code units and loses nothing, not
// even an unpaired surrogate.

#include <QString>

#include "core/base/my_utf8_string.h"
#include "core/base/my_w_string.h"

QString to_qstring(const my_w_string& text);
QString to_qstring(const char16_t* text);
// From UTF-8; bad bytes become U+FFFD.
QString qstring_from_utf8(const char* text);
QString to_qstring(const my_utf8_string& text);

my_w_string to_w_string(const QString& text);
my_utf8_string to_utf8_string(const QString& text);
