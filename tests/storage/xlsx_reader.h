#pragma once
// Reads back the cells of the first worksheet of an XLSX file, for checking
// what the exports wrote: through the program's own workbook reader, so the
// tests see a file as an import would. read_zip_entry gives a raw part for
// the checks of styles.

#include <map>
#include <string>

#include <minizip/unzip.h>
#include <pugixml.hpp>

#include "platform/workbook_reader.h"

struct xlsx_cell {
    char type;  // 's' text, 'n' number, 'b' boolean, 'e' error value
    std::string value;
};

inline std::string read_zip_entry(const std::string& path, const char* entry)
{
    std::string bytes;
    unzFile zip = unzOpen(path.c_str());
    if (!zip)
        return bytes;
    if (unzLocateFile(zip, entry, 0) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[4096];
        int got = 0;
        while ((got = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return bytes;
}

// "A1" of row 0, column 0.
inline std::string xlsx_reference(std::uint64_t row, std::uint64_t column)
{
    std::string letters;
    for (std::uint64_t c = column + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

// Cells by reference ("A1"), each with the text it shows.
inline std::map<std::string, xlsx_cell> read_xlsx_cells(const std::string& path)
{
    std::map<std::string, xlsx_cell> cells;
    std::vector<t_workbook_cell> read;
    std::string error;
    if (!read_workbook_first_sheet_cells(path, read, error))
        return cells;
    for (const t_workbook_cell& c : read) {
        const char type = c.kind == t_workbook_cell_kind::number    ? 'n'
                          : c.kind == t_workbook_cell_kind::boolean ? 'b'
                          : c.kind == t_workbook_cell_kind::error   ? 'e'
                                                                    : 's';
        cells[xlsx_reference(c.row, c.column)] = {type, c.text};
    }
    return cells;
}

// "s:text" or "n:number" of the cell, "none" when it was not written.
inline std::string describe_cell(const std::map<std::string, xlsx_cell>& cells, const char* ref)
{
    const auto found = cells.find(ref);
    return found == cells.end() ? std::string("none")
                                : std::string(1, found->second.type) + ":" + found->second.value;
}
