/*
 * Converts between the program's UTF-16 and the engine's bytes. The outgoing direction writes each
 * code unit on its own. The incoming directions share one sequence decoder: the lenient reader
 * substitutes U+FFFD for what it cannot use and then repairs surrogates, while the strict reader
 * fails outright on the first fault.
 */
#include "exchange/script_text_encoding.h"

#include <cstdint>

namespace {

constexpr char16_t replacement = u'\uFFFD';

bool is_high_surrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool is_low_surrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool is_continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// One sequence at bytes[i]: its value and length, or false (length 1) when
// malformed. Surrogate values pass; strict callers reject them.
bool decode_sequence(std::string_view bytes, std::size_t i, char32_t& value, std::size_t& length)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // Length stays 1 on every failure, so the caller skips a single byte and tries again at the
    // next one; in C3 41 the C3 becomes U+FFFD and the A survives.
    length = 1;
    std::size_t needed = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        value = lead;
        return true;
    }
    // Leads C0 and C1 fall to the else branch, since they could only start an overlong two-byte
    // form.
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 1;
        value = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 2;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 3;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return false;
    }
    // A sequence cut off by the end of the bytes fails here; with E2 82 as the last two bytes at i
    // = 0, i + 2 reaches the size.
    if (i + needed >= bytes.size())
        return false;
    for (std::size_t k = 1; k <= needed; ++k) {
        const auto byte = static_cast<unsigned char>(bytes[i + k]);
        if (!is_continuation(byte))
            return false;
        value = (value << 6) | (byte & 0x3Fu);
    }
    // Rejects overlong forms, such as E0 80 80 giving 0, which is below 0x800, and values past the
    // last code point, such as F4 90 80 80 giving 0x110000.
    if (value < minimum || value > 0x10FFFF)
        return false;
    length = needed + 1;
    return true;
}

void append_code_point(std::u16string& out, char32_t c)
{
    // Example U+1F600: the subtraction leaves 0xF600, which splits into 0xD83D and then 0xDE00.
    if (c >= 0x10000) {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(c));
    }
}

}  // namespace

std::string cesu8_from_utf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char16_t unit : text) {
        const auto c = static_cast<std::uint32_t>(unit);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string utf16_from_cesu8(std::string_view bytes)
{
    // First every sequence to code units (surrogates as they come), then
    // the lone surrogates are replaced.
    std::u16string units;
    units.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t value = 0;
        std::size_t length = 1;
        if (decode_sequence(bytes, i, value, length))
            append_code_point(units, value);
        else
            units.push_back(replacement);
        i += length;
    }
    std::u16string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        // A high surrogate keeps its place only when a low one follows directly; a four-byte
        // sequence has already produced such a pair in the first pass.
        if (is_high_surrogate(unit) && i + 1 < units.size() && is_low_surrogate(units[i + 1])) {
            out.push_back(unit);
            out.push_back(units[++i]);
        } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
            out.push_back(replacement);
        } else {
            out.push_back(unit);
        }
    }
    return out;
}

bool utf16_from_strict_utf8(std::string_view bytes, std::u16string& text)
{
    text.clear();
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t value = 0;
        std::size_t length = 1;
        // Returns at the first bad sequence, leaving in text whatever was decoded before it.
        if (!decode_sequence(bytes, i, value, length) || is_high_surrogate(value) || is_low_surrogate(value))
            return false;
        append_code_point(text, value);
        i += length;
    }
    return true;
}
