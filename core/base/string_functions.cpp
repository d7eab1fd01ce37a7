/*
 * Converts between UTF-8 and UTF-16 by decoding each code point and encoding it again, with U+FFFD
 * for ill-formed input. The buffer variants wrap these conversions in new zero-terminated copies,
 * and the CSV and token helpers work on zero-terminated byte texts.
 */
#include "core/base/string_functions.h"

#include <cstring>

namespace {

constexpr char16_t replacement_char = 0xFFFD;

void append_utf8(std::string& out, char32_t cp)
{
    // Encodes one code point in one to four bytes chosen by its range; for example U+00E9 becomes
    // 0xC3 0xA9, its high bits behind the 110 marker and its low six behind 10.
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

template <typename Char>
std::unique_ptr<Char[]> copy_to_buffer(std::basic_string_view<Char> text)
{
    // The extra element holds the terminator that callers reading a raw pointer need.
    auto buffer = std::make_unique<Char[]>(text.size() + 1);
    std::copy(text.begin(), text.end(), buffer.get());
    buffer[text.size()] = Char(0);
    return buffer;
}

} // namespace

std::string utf8_from_utf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one combines into one code point: D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200, that is U+1F600, and both units are consumed.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = replacement_char;
        }
        append_utf8(out, c);
    }
    return out;
}

std::u16string utf16_from_utf8(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // Length and the allowed range of the second byte, which rules out
        // overlong forms, surrogates and values above U+10FFFF.
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;
        char32_t cp = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0F;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            // A byte that cannot start a sequence (a continuation byte, C0, C1, or F5 and above)
            // becomes one U+FFFD by itself.
            out.push_back(replacement_char);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool complete = true;
        for (int k = 1; k < length; ++k, ++j) {
            const unsigned char b = j < n ? static_cast<unsigned char>(text[j]) : 0;
            const unsigned char lo = k == 1 ? low : 0x80;
            const unsigned char hi = k == 1 ? high : 0xBF;
            // A bad byte breaks out before j advances, so it is not consumed and is read again as
            // the next lead: E2 82 41 yields one U+FFFD followed by A.
            if (j >= n || b < lo || b > hi) {
                complete = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!complete) {
            // One replacement for the maximal subpart read so far.
            out.push_back(replacement_char);
            i = j;
            continue;
        }
        // A code point above U+FFFF is split into a surrogate pair, the reverse of the combination
        // in utf8_from_utf16.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i = j;
    }
    return out;
}

std::unique_ptr<char[]> utf16_to_utf8(const char16_t* text)
{
    if (!text)
        return nullptr;
    // The view built from the pointer stops at the first zero unit.
    const std::string converted = utf8_from_utf16(text);
    return copy_to_buffer<char>(converted);
}

std::unique_ptr<char16_t[]> utf8_to_utf16(const char* text)
{
    if (!text)
        return nullptr;
    const std::u16string converted = utf16_from_utf8(text);
    return copy_to_buffer<char16_t>(converted);
}

std::unique_ptr<char[]> quote_csv_field(const char* text)
{
    if (!text)
        return nullptr;
    if (!*text)
        return copy_to_buffer<char>(std::string_view());
    return copy_to_buffer<char>(quoted_csv_field<char>(text));
}

bool quote_csv_field_if_needed(std::unique_ptr<char[]>& holder, char separator)
{
    if (!holder || !csv_field_needs_quotes<char>(holder.get(), separator))
        return false;
    // quote_csv_field has finished copying from the old buffer before the assignment frees it.
    holder = quote_csv_field(holder.get());
    return true;
}

bool read_token(const char* text, char separator, char* out, std::size_t out_size,
                std::size_t& scanned)
{
    scanned = 0;
    if (!text)
        return false;
    std::size_t i = 0;
    // CR does not stop the scan, so on a CRLF line the CR stays at the end of the last token.
    while (text[i] != '\0' && text[i] != separator && text[i] != '\n')
        ++i;
    scanned = i;
    if (text[i] == '\0')
        return false;
    if (out && out_size > 0) {
        // Copies at most out_size - 1 characters: with out_size 3 the token abcd is copied as ab,
        // while scanned still reports 4.
        const std::size_t copied = i < out_size - 1 ? i : out_size - 1;
        std::memcpy(out, text, copied);
        out[copied] = '\0';
    }
    return true;
}
