/*
 * Turns values into the text of child elements that hold a single text node, and reads them back.
 * Every append overload formats its value into a stack buffer and ends in xml_append_text. Every
 * reader starts from xml_child_text, directly or through xml_read_child. Doubles are written with
 * the fewest digits that read back to the same value. A fraction whose own text would not parse
 * back to the same fields is written instead as a full whole part and then "n/d".
 */
#include "core/base/xml_value.h"

#include <cmath>
#include <cstdio>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"

int format_double_round_trip(double x, char* buffer, std::size_t size)
{
    if (!buffer || size == 0)
        return 0;
    // "%lg" gives six significant digits. For 0.1 that prints "0.1", which reads back exactly, so
    // the loop stops at its first test. Infinities and NaN keep this text.
    int written = std::snprintf(buffer, size, "%lg", x);
    if (!std::isfinite(x))
        return written;
    // Seventeen significant digits always read back to the same double.
    for (int precision = 7; precision <= 17; ++precision) {
        // A truncated write (written at least size) counts as not reading back, so the next
        // precision is tried.
        if (written >= 0 && static_cast<std::size_t>(written) < size &&
            std::strtod(buffer, nullptr) == x)
            break;
        written = std::snprintf(buffer, size, "%.*lg", precision, x);
    }
    // On truncation snprintf returns the length it wanted, so the count is clamped to size - 1,
    // the characters actually in the buffer; a format error gives 0.
    return written < 0 ? 0 : std::min<int>(written, static_cast<int>(size) - 1);
}

pugi::xml_node xml_append_text(pugi::xml_node parent, const char* name, const char* text)
{
    pugi::xml_node element = parent.append_child(name);
    // A null text still gets an empty text node, so every written element has its text child.
    element.append_child(pugi::node_pcdata).set_value(text ? text : "");
    return element;
}

pugi::xml_node xml_append_text(pugi::xml_node parent, const char* name, const my_w_string& text)
{
    return xml_append_text(parent, name, text.to_utf8().c_str());
}

pugi::xml_node xml_append_int(pugi::xml_node parent, const char* name, long long value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld", value);
    return xml_append_text(parent, name, buffer);
}

pugi::xml_node xml_append_flag(pugi::xml_node parent, const char* name, bool value)
{
    return xml_append_text(parent, name, value ? "1" : "0");
}

pugi::xml_node xml_append_double(pugi::xml_node parent, const char* name, double value)
{
    char buffer[40];
    format_double_round_trip(value, buffer, sizeof buffer);
    return xml_append_text(parent, name, buffer);
}

namespace {

bool same_fields(const fractional_double& a, const fractional_double& b)
{
    // NaN never equals itself, so two NaN whole parts are counted as the same here.
    const bool same_whole = a.whole == b.whole || (std::isnan(a.whole) && std::isnan(b.whole));
    // The denominator is compared only when there is a numerator: 5 0/1 and 5 0/7 are the same
    // value.
    return same_whole && a.numerator == b.numerator &&
           (a.numerator == 0 || a.denominator == b.denominator);
}

} // namespace

pugi::xml_node xml_append_fraction(pugi::xml_node parent, const char* name,
                                   const fractional_double& value)
{
    char buffer[400];
    value.format_text(buffer, sizeof buffer);
    fractional_double back;
    if (!back.parse_text(buffer) || !same_fields(back, value)) {
        int length = 0;
        // An integral whole part below about 9.2e18, inside the long long range, prints as an
        // integer: 12.0 gives "12". Any other whole part gets round-trip double text.
        if (value.whole == std::trunc(value.whole) && std::fabs(value.whole) < 9.2e18)
            length = std::snprintf(buffer, sizeof buffer, "%lld",
                                   static_cast<long long>(value.whole));
        else
            length = format_double_round_trip(value.whole, buffer, sizeof buffer);
        // The fraction follows after a space only when the numerator is non-zero: whole 3 with 1/4
        // gives "3 1/4".
        if (value.numerator != 0)
            std::snprintf(buffer + length, sizeof buffer - length, " %lld/%lld",
                          static_cast<long long>(value.numerator),
                          static_cast<long long>(value.denominator));
    }
    return xml_append_text(parent, name, buffer);
}

bool xml_read_fraction(pugi::xml_node parent, const char* name, fractional_double& value)
{
    // The outcome is not checked: an empty text leaves the value as it was.
    return xml_read_child(parent, name, [&](const char* text) { value.parse_text(text); });
}

const char* xml_child_text(pugi::xml_node parent, const char* name)
{
    const pugi::xml_node element = parent.child(name);
    if (!element)
        return nullptr;
    return element.text().get();
}

long long xml_text_to_integer(const char* text)
{
    if (!text)
        return 0;
    // strtoll saturates where atol would overflow.
    return std::strtoll(text, nullptr, 10);
}

bool xml_read_double(pugi::xml_node parent, const char* name, double& value)
{
    const char* text = xml_child_text(parent, name);
    if (!text)
        return false;
    // A text that overflows ("1001e308") is no number, as "inf" is not: an
    // infinite size would be saved as "inf" and come back as 0.
    const double x = std::strtod(text, nullptr);
    if (!std::isfinite(x))
        return false;
    // Reached only for a finite number; on every failure the caller's value is untouched.
    value = x;
    return true;
}

bool xml_read_text(pugi::xml_node parent, const char* name, my_w_string& value)
{
    return xml_read_child(parent, name, [&](const char* text) { value.assign_utf8(text); });
}
