#pragma once
// Values as XML element text: every persistent class writes each value as a
// child element whose only content is a text node, and reads it back from the
// first child element of that name. Readers return whether the element was
// there and leave the value alone when it was not, so a class reader sets its
// defaults first (and may try an older element name next).

#include <pugixml.hpp>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdlib>
#include <limits>

class fractional_double;
class my_w_string;

// The shortest text that reads back (strtod in the same locale) to exactly x;
// that is "%lg" wherever "%lg" already round-trips. Returns the number of
// characters written.
int format_double_round_trip(double x, char* buffer, std::size_t size);

// Appends <name>text</name> under parent and returns the new element.
pugi::xml_node xml_append_text(pugi::xml_node parent, const char* name, const char* text);
pugi::xml_node xml_append_text(pugi::xml_node parent, const char* name, const my_w_string& text);
pugi::xml_node xml_append_int(pugi::xml_node parent, const char* name, long long value);
// 0 or 1.
pugi::xml_node xml_append_flag(pugi::xml_node parent, const char* name, bool value);
pugi::xml_node xml_append_double(pugi::xml_node parent, const char* name, double value);
// The value's narrow text form; where that would not read back to the same
// whole part, numerator and denominator (a long decimal whole part), the
// whole part is written with all the digits it needs.
pugi::xml_node xml_append_fraction(pugi::xml_node parent, const char* name,
                                   const fractional_double& value);

// Text of the first child element of that name (its first text or CDATA
// child; "" when it has none), or null when there is no such element.
const char* xml_child_text(pugi::xml_node parent, const char* name);

// Runs read(text) on the text of the first child element of that name;
// false, without calling read, when there is no such element.
template <typename Read>
bool xml_read_child(pugi::xml_node parent, const char* name, Read read)
{
    const char* text = xml_child_text(parent, name);
    if (!text)
        return false;
    read(text);
    return true;
}

// Integer text as atol reads it (blanks, a sign, digits; no digits gives 0),
// clamped to the range of T.
long long xml_text_to_integer(const char* text);

template <std::integral T>
bool xml_read_int(pugi::xml_node parent, const char* name, T& value)
{
    const long long lo = static_cast<long long>(std::numeric_limits<T>::min());
    const long long hi = std::numeric_limits<T>::max() > static_cast<unsigned long long>(
                                                             std::numeric_limits<long long>::max())
                             ? std::numeric_limits<long long>::max()
                             : static_cast<long long>(std::numeric_limits<T>::max());
    return xml_read_child(parent, name, [&](const char* text) {
        value = static_cast<T>(std::clamp(xml_text_to_integer(text), lo, hi));
    });
}

// A flag is set when its integer is above 0 ("1" and "2" set it; "0", "-1"
// and "yes" clear it). T is bool or an integer holding 0 or 1.
template <typename T>
bool xml_read_flag(pugi::xml_node parent, const char* name, T& value)
{
    return xml_read_child(parent, name, [&](const char* text) {
        value = static_cast<T>(xml_text_to_integer(text) > 0 ? 1 : 0);
    });
}

// A one-character code: the first character's code minus that of '0'. An
// empty text leaves the value unchanged.
template <std::integral T>
bool xml_read_digit(pugi::xml_node parent, const char* name, T& value)
{
    return xml_read_child(parent, name, [&](const char* text) {
        if (*text)
            value = static_cast<T>(*text - '0');
    });
}

// atof of the text, in the thread's locale. A text that reads as an infinity
// or NaN (including one that overflows) fails like a missing one, the value
// left as it was.
bool xml_read_double(pugi::xml_node parent, const char* name, double& value);

// fractional_double::parse_text of the text, whose outcome is not checked:
// an empty text leaves the value as it was.
bool xml_read_fraction(pugi::xml_node parent, const char* name, fractional_double& value);

// The UTF-8 text as UTF-16.
bool xml_read_text(pugi::xml_node parent, const char* name, my_w_string& value);
