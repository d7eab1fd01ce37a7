#include "core/base/text_to_fractional.h"

#include <string>

namespace {

bool is_blank_or_control(char16_t c)
{
    return c <= u' ' || c == 0x7F;
}

}  // namespace

fractional_double text_to_fractional(const char16_t* text)
{
    fractional_double value;
    if (!text)
        return value;
    std::u16string trimmed(text);
    std::size_t first = 0;
    while (first < trimmed.size() && is_blank_or_control(trimmed[first]))
        ++first;
    std::size_t last = trimmed.size();
    while (last > first && is_blank_or_control(trimmed[last - 1]))
        --last;
    trimmed = trimmed.substr(first, last - first);
    if (!trimmed.empty())
        value.parse_wide_text(trimmed.c_str());
    return value;
}
