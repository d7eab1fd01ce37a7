#pragma once
// The shared string table of an XLS workbook as the file declares it, read
// by the reader program beside FreeXL to hold the library to it.
//
// FreeXL 1.0.6 does not read a string whose record data runs over more
// than two records (the string table's record and its CONTINUE records)
// whole, and says nothing: it hands over the first part followed by bytes
// it never filled, or the file fails to open at all. It can also misplace
// the string after one whose trailing data fills a CONTINUE record to its
// end. So the reader takes every string of the table whole from the file,
// and the cells of the first sheet that show them (their LABELSST records):
// a cell whose string runs over more than two records is refused before
// the library opens the file, and a cell whose text from the library is
// not the table's string is refused as well.
//
// Only what this needs is read: the compound document's directory and
// allocation tables, the Workbook (or Book) stream, its records up to the
// first sheet's end, the string table and the LABELSST records. Every
// byte taken from the file is bounds-checked; nothing else of the format
// is parsed here, which is the library's job.

#include <cstdint>
#include <string>
#include <vector>

struct t_xls_table_cell {
    std::uint32_t row;
    std::uint16_t column;
    std::uint32_t string;  // its index in the table
};

struct t_xls_string_table {
    // Each string read whole as UTF-8, with its count of characters
    // (Unicode code points), in the table's order; a table cut short by a
    // damaged file holds the strings before the damage.
    std::vector<std::string> texts;
    std::vector<std::uint32_t> characters;
    // True for a string whose record data (characters, formatting runs
    // and phonetic data) runs over more than two records.
    std::vector<bool> over_two_records;
    // The cells of the first sheet that show a string, ordered by row and
    // then column; of two records for one cell the later one.
    std::vector<t_xls_table_cell> cells;

    // The cell at (row, column), or nullptr.
    const t_xls_table_cell* cell(std::uint32_t row, std::uint16_t column) const;
};

// False when the file is no compound document with a workbook stream that
// can be followed to its end; max_file_bytes bounds what is read.
bool read_xls_string_table(const char* path, std::uint64_t max_file_bytes, t_xls_string_table& table);
