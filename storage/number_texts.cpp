/*
 * Converts between numbers and their shown texts in the calling thread's numeric locale. Doubles
 * are formatted with std::to_chars, which is locale-independent and writes a point;
 * with_user_separator then swaps that point for the locale's separator. Fractional values pass
 * through whole_and_fraction, which joins an integer whole part and a numerator/denominator.
 * Reading trims the text and hands it to the fraction parser, and compare_number_texts first maps
 * points to the locale separator so that texts written either way compare by value. Integers use a
 * hand-written parser that saturates to the int range.
 */
#include "storage/number_texts.h"

#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

bool is_wide_space(char16_t c)
{
    // Space, and the control range tab through carriage return (tab, line feed, vertical tab, form
    // feed, carriage return).
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The separator of the calling thread's numeric locale.
std::string decimal_separator()
{
    const char* point = std::localeconv()->decimal_point;
    // A null or empty locale point falls back to ".".
    return (point && *point) ? point : ".";
}

my_w_string with_user_separator(const char* text, std::size_t length)
{
    std::string out(text, length);
    const std::string separator = decimal_separator();
    if (separator != ".") {
        // Only the first point is replaced; to_chars writes at most one.
        const std::size_t point = out.find('.');
        if (point != std::string::npos)
            out.replace(point, 1, separator);
    }
    return my_w_string(out.c_str());
}

my_w_string shortest_decimal(double x)
{
    char text[64];
    // The plain to_chars overload gives the shortest text that reads back to the same double.
    const auto written = std::to_chars(text, text + sizeof text, x);
    return with_user_separator(text, static_cast<std::size_t>(written.ptr - text));
}

my_w_string fixed_decimal(double x, int decimals)
{
    // Decimals are clamped to 0..15: -3 acts as 0, 20 as 15.
    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;
    // Fixed notation of a large double writes every digit before the point (over 300 for values
    // near 1e308), hence the large buffer.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, decimals);
    // If the buffer is still too small, the shortest form is used instead.
    if (written.ec != std::errc())
        return shortest_decimal(x);
    return with_user_separator(text, static_cast<std::size_t>(written.ptr - text));
}

bool whole_part_is_whole(double w)
{
    // A tolerance of 1e-7: 3.00000005 counts as whole and 3.0001 does not.
    return std::fabs(w - std::trunc(w)) <= 1e-7;
}

// Steps 3 to 5 of both display forms: the whole part as an integer, then the
// fraction.
my_w_string whole_and_fraction(my_w_string text, const fractional_double& value)
{
    const double w = value.whole;
    // The integer is written only when no decimal text is already there and the whole part is not
    // near zero, so whole 0 with 1/2 gives "1/2", not "0 1/2".
    if (text.is_empty() && std::fabs(w) > 1e-7) {
        // Whole values past the 64-bit range keep the decimal form.
        if (std::fabs(w) < 9.2e18)
            text = my_w_string(std::to_string(static_cast<std::int64_t>(std::trunc(w))).c_str());
        else
            text = shortest_decimal(w);
    }
    // With no fraction, whole 3 gives "3" and whole 0 gives "0".
    if (value.numerator == 0) {
        if (text.is_empty())
            text = my_w_string(u"0");
        return text;
    }
    // Whole 3 with 1/2 gives "3 1/2"; only a space separates the parts.
    if (!text.is_empty())
        text.append(my_w_string(u" "));
    text.append_utf8((std::to_string(value.numerator) + "/" + std::to_string(value.denominator)).c_str());
    return text;
}

// The parser reads numbers in the calling thread's locale; a text written
// with a point where that locale takes a comma reads as the number it
// shows too.
fractional_double number_of_text(const char16_t* text)
{
    const std::string separator = decimal_separator();
    // A multi-character separator or a point needs no mapping.
    if (separator.size() != 1 || separator == ".")
        return text_to_fractional(text);
    std::u16string local(text);
    for (char16_t& c : local)
        if (c == u'.')
            c = static_cast<char16_t>(static_cast<unsigned char>(separator[0]));
    return text_to_fractional(local.c_str());
}

}  // namespace

my_w_string fixed_to_text(double x, int decimals)
{
    return fixed_decimal(x, decimals);
}

my_w_string double_to_text(double x)
{
    return shortest_decimal(x);
}

int text_to_int(const char16_t* text, int& value)
{
    // A null text returns 0 and leaves value untouched.
    if (!text)
        return 0;
    std::size_t i = 0;
    while (is_wide_space(text[i]))
        ++i;
    bool negative = false;
    if (text[i] == u'+' || text[i] == u'-')
        negative = text[i++] == u'-';
    const std::size_t digits_start = i;
    long long magnitude = 0;
    while (text[i] >= u'0' && text[i] <= u'9') {
        // Accumulation stops once the magnitude passes INT_MAX + 1, so long digit runs cannot
        // overflow long long; the remaining digits are still consumed and the value saturates
        // below. "-2147483648" gives exactly INT_MIN.
        if (magnitude <= static_cast<long long>(INT_MAX) + 1)
            magnitude = magnitude * 10 + (text[i] - u'0');
        ++i;
    }
    if (i == digits_start) {
        // No digits: nothing was read, as the C library's reader leaves it.
        value = 0;
        // Only a completely empty text returns 1; "  " or "+" returns 0, both with value 0.
        return text[0] == 0 ? 1 : 0;
    }
    long long signed_value = negative ? -magnitude : magnitude;
    if (signed_value > INT_MAX)
        signed_value = INT_MAX;
    if (signed_value < INT_MIN)
        signed_value = INT_MIN;
    value = static_cast<int>(signed_value);
    // Trailing characters give 0 with the value kept: "12a" writes 12 and returns 0.
    return text[i] == 0 ? 1 : 0;
}

my_w_string fractional_to_text(const fractional_double& value)
{
    const double w = value.whole;
    // A non-finite or non-whole part is written as its shortest decimal, and any fraction is
    // appended after a space.
    if (!std::isfinite(w) || !whole_part_is_whole(w))
        return whole_and_fraction(shortest_decimal(w), value);
    return whole_and_fraction(my_w_string(), value);
}

my_w_string fractional_to_text_fixed(const fractional_double& value, int decimals)
{
    const double w = value.whole;
    if (!std::isfinite(w) || !whole_part_is_whole(w))
        return fixed_decimal(w, decimals);
    return whole_and_fraction(my_w_string(), value);
}

bool parse_fractional_text(const char16_t* text, fractional_double& value)
{
    // A null text is treated as empty.
    const std::u16string trimmed = trim_blanks_and_controls(text ? text : u"");
    if (trimmed.empty())
        return false;
    return value.parse_wide_text(trimmed.c_str());
}

fractional_double parse_fractional_text_flagged(const char16_t* text, bool& invalid)
{
    invalid = false;
    fractional_double value;
    const std::u16string trimmed = trim_blanks_and_controls(text ? text : u"");
    if (trimmed.empty())
        return value;
    invalid = !value.parse_wide_text(trimmed.c_str());
    return value;
}

int compare_number_texts(const char16_t* a, const char16_t* b)
{
    // An empty a sorts first even when b is empty too, so two empty texts give -1.
    if (trim_blanks_and_controls(a ? a : u"").empty())
        return -1;
    if (trim_blanks_and_controls(b ? b : u"").empty())
        return 1;
    // Both sides go through number_of_text so that "0.5" and "0,5" compare equal under a comma
    // locale.
    const double difference = number_of_text(a).to_double() - number_of_text(b).to_double();
    if (difference < -0.00001)
        return -1;
    if (difference > 0.00001)
        return 1;
    return 0;
}
