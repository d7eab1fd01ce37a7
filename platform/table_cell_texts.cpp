/*
 * Counts a text's characters, one per next_character step, and spells a cell's reference in
 * spreadsheet letters.
 */
#include "platform/table_cell_texts.h"

#include "platform/message_values.h"

std::size_t utf8_characters(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); at = next_character(text, at))
        ++characters;
    return characters;
}

std::size_t utf16_characters(std::u16string_view text)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); at = next_character(text, at))
        ++characters;
    return characters;
}

std::string table_cell_reference(std::uint64_t row, std::uint64_t column)
{
    std::string letters;
    // Letters count from 1 with no zero digit: column 27 gives n 28, letter B, then n 1, letter A,
    // so "AB".
    for (std::uint64_t n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters + std::to_string(row + 1);
}
