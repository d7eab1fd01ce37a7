#pragma once
// What every table reader (the workbooks' and the delimited text's) holds
// one cell's text to, and how a refusal names the cell.
//
// A cell shows at most table_cell_max_characters characters, the most a
// spreadsheet program's cell holds; the readers refuse a longer one rather
// than hand the import a text that no cell of a sheet could have held.
// Characters are Unicode characters (code points): a spreadsheet program
// counts UTF-16 units, of which no text has fewer, so every cell it wrote
// is read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::size_t table_cell_max_characters = 32767;

// The characters of a text, as platform/message_values.h steps over them.
std::size_t utf8_characters(std::string_view text);
std::size_t utf16_characters(std::u16string_view text);

// A cell's reference as a spreadsheet program writes it: row 6, column 1
// (both from 0) is "B7".
std::string table_cell_reference(std::uint64_t row, std::uint64_t column);
