/*
 * Holds UTF-16 text and builds it from UTF-8 and from numbers. Numbers are printed as narrow text
 * first and then widened through the same UTF-8 decoder that every UTF-8 argument goes through.
 */
#include "core/base/my_w_string.h"

#include <cmath>
#include <cstdio>

#include "core/base/string_functions.h"

my_w_string::my_w_string(const char* utf8_text)
    : text_(utf8_text ? utf16_from_utf8(utf8_text) : std::u16string())
{
}

my_w_string my_w_string::from_int(int n)
{
    return my_w_string(my_utf8_string::from_int(n).c_str());
}

my_w_string my_w_string::from_double(double x)
{
    return my_w_string(my_utf8_string::from_double(x).c_str());
}

void my_w_string::assign_utf8(const char* text)
{
    text_ = text ? utf16_from_utf8(text) : std::u16string();
}

bool my_w_string::equals_utf8(const char* text) const
{
    // The argument is decoded again on every call, so comparing inside a loop converts it each
    // time.
    return text_ == (text ? utf16_from_utf8(text) : std::u16string());
}

int my_w_string::find_char(char16_t c) const
{
    const auto at = text_.find(c);
    // npos becomes -1 so callers get a plain int index.
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

my_w_string my_w_string::concat(const my_w_string& other) const
{
    return my_w_string(text_ + other.text_);
}

my_w_string my_w_string::concat_utf8(const char* text) const
{
    my_w_string result(*this);
    result.append_utf8(text);
    return result;
}

void my_w_string::append_utf8(const char* text)
{
    if (text)
        text_ += utf16_from_utf8(text);
}

my_utf8_string my_w_string::to_utf8() const
{
    return my_utf8_string(utf8_from_utf16(text_));
}

void my_w_string::assign_double_max_decimals(double x, int kind)
{
    // d is the size of the fractional part, so a negative x chooses its format as its magnitude
    // would.
    const double d = std::fabs(x - std::trunc(x));
    const char* format = "%lg";
    // With kind 2: 3.14159 has d 0.14 and prints 3.1, 3.05 has d 0.05 and prints 3.05, and 3.004
    // falls through to %.0lf and prints 3.
    if (kind >= 1 && kind <= 3) {
        if (d >= 0.1)
            format = "%.1lf";
        else if (d >= 0.01 && kind >= 2)
            format = "%.2lf";
        else if (d >= 0.001 && kind >= 3)
            format = "%.3lf";
        else
            format = "%.0lf";
    }
    char buffer[320];
    std::snprintf(buffer, sizeof buffer, format, x);
    assign_utf8(buffer);
}

bool my_w_string::quote_csv_if_needed(char16_t separator)
{
    if (!csv_field_needs_quotes<char16_t>(text_, separator))
        return false;
    text_ = quoted_csv_field<char16_t>(text_);
    return true;
}

void my_w_string::attach(std::unique_ptr<char16_t[]> buffer)
{
    text_ = buffer ? buffer.get() : u"";
}
