/*
 * Turns wide text typed by the user into a fractional_double by trimming blanks and control
 * characters from both ends and parsing what is left.
 */
#include "core/base/text_to_fractional.h"

#include <string>

namespace {

bool is_blank_or_control(char16_t c)
{
    // Every code unit up to the space counts, which takes in tab, CR and LF, and so does DEL.
    return c <= u' ' || c == 0x7F;
}

}  // namespace

std::u16string trim_blanks_and_controls(std::u16string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && is_blank_or_control(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && is_blank_or_control(text[last - 1]))
        --last;
    return std::u16string(text.substr(first, last - first));
}

fractional_double text_to_fractional(const char16_t* text)
{
    fractional_double value;
    if (!text)
        return value;
    const std::u16string trimmed = trim_blanks_and_controls(text);
    if (!trimmed.empty())
        value.parse_wide_text(trimmed.c_str());
    return value;
}
