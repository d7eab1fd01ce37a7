/*
 * Builds and combines owned UTF-8 texts. The string helpers do the UTF-16 conversion and the CSV
 * quoting, and null inputs become the empty text.
 */
#include "core/base/my_utf8_string.h"

#include <cstdio>

#include "core/base/string_functions.h"

my_utf8_string::my_utf8_string(const char16_t* text)
    : text_(text ? utf8_from_utf16(text) : std::string())
{
}

my_utf8_string my_utf8_string::from_int(int n)
{
    // Sixteen bytes hold any 32-bit int in decimal; the longest, -2147483648, takes twelve with
    // its terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", n);
    return my_utf8_string(buffer);
}

my_utf8_string my_utf8_string::from_double(double x)
{
    // snprintf cuts its output to the buffer size, so it never writes past the buffer.
    char buffer[320];
    std::snprintf(buffer, sizeof buffer, "%lg", x);
    return my_utf8_string(buffer);
}

my_utf8_string my_utf8_string::concat2(const char* a, const char* b)
{
    my_utf8_string result(a);
    result.append_text(b);
    return result;
}

my_utf8_string my_utf8_string::concat4(const char* a, const char* b, const char* c, const char* d)
{
    my_utf8_string result(a);
    result.append_text(b);
    result.append_text(c);
    result.append_text(d);
    return result;
}

my_utf8_string my_utf8_string::concat(const my_utf8_string& other) const
{
    return my_utf8_string(text_ + other.text_);
}

my_utf8_string my_utf8_string::concat_text(const char* text) const
{
    my_utf8_string result(*this);
    result.append_text(text);
    return result;
}

bool my_utf8_string::quote_csv_if_needed(char separator)
{
    if (!csv_field_needs_quotes<char>(text_, separator))
        return false;
    text_ = quoted_csv_field<char>(text_);
    return true;
}

void my_utf8_string::attach(std::unique_ptr<char[]> buffer)
{
    // The characters are copied into text_, and the buffer is freed when the parameter goes out of
    // scope.
    text_ = buffer ? buffer.get() : "";
}
