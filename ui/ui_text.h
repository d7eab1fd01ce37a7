#pragma once
// An entry of the UI text table as a display string, read when it is shown
// so that it follows the language switch.

#include <QString>
#include <cstddef>

#include "core/base/my_w_string.h"
#include "ui/text_conversion.h"
#include "translations/ui_texts.h"

template <std::size_t N>
QString ui_text(const char (&entry)[N])
{
    my_w_string text;
    ui_text_to_unicode(entry, text);
    return to_qstring(text);
}
