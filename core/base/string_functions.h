#pragma once
// Conversions between UTF-8 and UTF-16 and small helpers on zero-terminated
// byte texts (delimited-text quoting, a line tokenizer).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Whole-text conversions. Ill-formed input never loses the text: each
// maximal ill-formed subsequence (UTF-8) or unpaired surrogate (UTF-16)
// becomes one U+FFFD.
std::string utf8_from_utf16(std::u16string_view text);
std::u16string utf16_from_utf8(std::string_view text);

// Newly allocated zero-terminated copies; null gives null, empty gives a new
// empty buffer.
std::unique_ptr<char[]> utf16_to_utf8(const char16_t* text);
std::unique_ptr<char16_t[]> utf8_to_utf16(const char* text);

// The text in double quotes with every inner double quote doubled; null gives
// null, an empty text gives a new empty buffer (not two quotes).
std::unique_ptr<char[]> quote_csv_field(const char* text);

// Whether a delimited-text field has to be quoted: a non-empty text holding
// the separator, a double quote, CR or LF.
template <typename Char>
bool csv_field_needs_quotes(std::basic_string_view<Char> text, Char separator)
{
    for (Char c : text)
        if (c == separator || c == Char('"') || c == Char('\r') || c == Char('\n'))
            return true;
    return false;
}

template <typename Char>
std::basic_string<Char> quoted_csv_field(std::basic_string_view<Char> text)
{
    std::basic_string<Char> quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back(Char('"'));
    for (Char c : text) {
        if (c == Char('"'))
            quoted.push_back(c);
        quoted.push_back(c);
    }
    quoted.push_back(Char('"'));
    return quoted;
}

// Replaces the held text by its quoted form when it needs quotes; returns
// whether it did.
bool quote_csv_field_if_needed(std::unique_ptr<char[]>& holder, char separator);

// Scans text up to the first separator, LF or the end. At the end of the text
// it returns false and copies nothing; otherwise it copies the characters
// before the stop into out, zero-terminated and cut to out_size, and returns
// true. scanned receives the number of characters scanned either way, so the
// caller can step past a token that did not fit.
bool read_token(const char* text, char separator, char* out, std::size_t out_size,
                std::size_t& scanned);
