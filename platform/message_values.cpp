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

std::string message_value(std::string_view value)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < value.size();) {
        if (characters == message_value_max_characters)
            return std::string(value.substr(0, at)) + std::string(message_value_cut_mark);
        std::size_t next = at + 1;
        while (next < value.size() && next - at < 4 && is_continuation(value[next]))
            ++next;
        ++characters;
        at = next;
    }
    return std::string(value);
}

std::u16string message_value(std::u16string_view value)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < value.size();) {
        if (characters == message_value_max_characters)
            return std::u16string(value.substr(0, at)) + std::u16string(message_value_cut_mark_utf16);
        const bool pair = is_high_surrogate(value[at]) && at + 1 < value.size() && is_low_surrogate(value[at + 1]);
        ++characters;
        at += pair ? 2 : 1;
    }
    return std::u16string(value);
}
