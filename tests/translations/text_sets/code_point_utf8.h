#pragma once
// The rule rows of the sets in a script of its own build their allowed
// characters from code point ranges. The files of this folder compile
// together, so the encoder they share lives here once.

#include <string>

// A code point below U+10000 as UTF-8.
inline std::string utf8_of(char32_t c)
{
    std::string s;
    if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    s += static_cast<char>(0x80 | (c & 0x3F));
    return s;
}
