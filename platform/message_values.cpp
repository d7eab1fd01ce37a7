/*
 * Shortens values quoted in messages to at most message_value_max_characters characters plus a cut
 * mark. Both encodings count characters through next_character, so a cut always falls on a
 * character's start.
 */
#include "platform/message_values.h"

namespace {

bool is_continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool is_high_surrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool is_low_surrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::size_t next_character(std::string_view text, std::size_t at)
{
    std::size_t next = at + 1;
    // The four-byte cap splits a long run of stray continuation bytes into characters of at most
    // four bytes each.
    while (next < text.size() && next - at < 4 && is_continuation(text[next]))
        ++next;
    return next;
}

std::size_t next_character(std::u16string_view text, std::size_t at)
{
    // at must be below text.size(); a lone surrogate counts as a character of its own.
    const bool pair = is_high_surrogate(text[at]) && at + 1 < text.size() && is_low_surrogate(text[at + 1]);
    return at + (pair ? 2 : 1);
}

std::string message_value(std::string_view value)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < value.size();) {
        // The check comes before the count, so a value of exactly 64 characters leaves the loop
        // and is returned whole, while a 65th character cuts after the first 64.
        if (characters == message_value_max_characters)
            return std::string(value.substr(0, at)) + std::string(message_value_cut_mark);
        ++characters;
        at = next_character(value, at);
    }
    return std::string(value);
}

std::u16string message_value(std::u16string_view value)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < value.size();) {
        if (characters == message_value_max_characters)
            return std::u16string(value.substr(0, at)) + std::u16string(message_value_cut_mark_utf16);
        ++characters;
        at = next_character(value, at);
    }
    return std::u16string(value);
}
