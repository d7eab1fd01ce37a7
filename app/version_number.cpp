#include "app/version_number.h"

#include <cctype>
#include <cstdint>
#include <limits>

namespace {

// The number at the start of a field, as "%d" would read it. Out of the
// 32-bit range "%d" has no defined result, so such a field holds no number.
bool read_number(const char* field, int& value)
{
    const char* p = field;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > limit)
            return false;
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

}  // namespace

bool parse_version_text(const char* text, int& major, int& minor, int& release, int& build)
{
    if (!text)
        return false;
    int numbers[4] = {};
    int count = 0;
    const char* field = text;
    for (const char* p = text; *p && count < 4; ++p) {
        // A dot that opens its field does not end it: the field then starts
        // with a dot and holds no number.
        if (*p != '.' || p == field)
            continue;
        if (!read_number(field, numbers[count]))
            return false;
        ++count;
        field = p + 1;
    }
    if (count < 4) {
        if (!read_number(field, numbers[count]))
            return false;
        ++count;
    }
    if (count != 4)
        return false;
    major = numbers[0];
    minor = numbers[1];
    release = numbers[2];
    build = numbers[3];
    return true;
}

bool version_is_newer(int a1, int a2, int a3, int a4, int b1, int b2, int b3, int b4)
{
    const int a[4] = {a1, a2, a3, a4};
    const int b[4] = {b1, b2, b3, b4};
    for (int i = 0; i < 4; ++i)
        if (a[i] != b[i])
            return a[i] > b[i];
    return false;
}
