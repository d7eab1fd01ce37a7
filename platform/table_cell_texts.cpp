#include "platform/table_cell_texts.h"

std::size_t utf8_characters(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        std::size_t next = at + 1;
        while (next < text.size() && next - at < 4 && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        at = next;
    }
    return characters;
}

std::size_t utf16_characters(std::u16string_view text)
{
    std::size_t characters = text.size();
    for (std::size_t at = 1; at < text.size(); ++at)
        if (text[at] >= 0xDC00 && text[at] <= 0xDFFF && text[at - 1] >= 0xD800 && text[at - 1] <= 0xDBFF) {
            --characters;
            ++at;  // a low surrogate never starts the next pair
        }
    return characters;
}

std::string table_cell_reference(std::uint64_t row, std::uint64_t column)
{
    std::string letters;
    for (std::uint64_t n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters + std::to_string(row + 1);
}
