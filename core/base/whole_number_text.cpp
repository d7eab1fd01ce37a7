/*
 * Reads a signed 32-bit whole number by skipping spaces, taking a sign and a hex prefix, and then
 * adding up digits in a 64-bit magnitude that is checked against the range after each digit.
 */
#include "core/base/whole_number_text.h"

namespace {

int digit_value(char16_t c, int base)
{
    int d = -1;
    if (c >= u'0' && c <= u'9')
        d = c - u'0';
    else if (c >= u'a' && c <= u'f')
        d = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        d = c - u'A' + 10;
    // A letter A to F in base 10 has a value of at least 10 and is rejected here.
    return d < base ? d : -1;
}

bool is_x(char16_t c)
{
    return c == u'x' || c == u'X';
}

}  // namespace

bool try_text_to_int(std::u16string_view text, std::int32_t& value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == u'$' || is_x(text[i]))) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && is_x(text[i + 1])) {
        base = 16;
        i += 2;
    }

    // The magnitude a negative number may reach is one more than a positive.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    bool overflow = false;
    bool any_digit = false;
    for (; i < text.size(); ++i) {
        const int d = digit_value(text[i], base);
        if (d < 0)
            break;
        any_digit = true;
        // Once past the limit the magnitude stops growing, so a long run of digits cannot overflow
        // the 64-bit total.
        if (!overflow) {
            magnitude = magnitude * base + d;
            overflow = magnitude > limit;
        }
    }

    if (overflow) {
        value = 0;
        return false;
    }
    if (!any_digit || i < text.size()) {
        // Only the digits before the stop count, without the sign.
        value = magnitude > 2147483647LL ? 0 : static_cast<std::int32_t>(magnitude);
        return false;
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}
