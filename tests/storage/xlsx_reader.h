#pragma once
// Reads back the cells of the first worksheet of an XLSX file, for checking
// what the exports wrote.

#include <map>
#include <string>
#include <vector>

#include <minizip/unzip.h>
#include <pugixml.hpp>

struct xlsx_cell {
    char type;  // 's' text, 'n' number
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

// Cells by reference ("A1"); texts resolved from the shared strings.
inline std::map<std::string, xlsx_cell> read_xlsx_cells(const std::string& path)
{
    std::map<std::string, xlsx_cell> cells;
    std::vector<std::string> strings;
    pugi::xml_document shared;
    const std::string shared_text = read_zip_entry(path, "xl/sharedStrings.xml");
    if (shared.load_string(shared_text.c_str()))
        for (pugi::xml_node si : shared.child("sst").children("si"))
            strings.push_back(si.child("t").text().get());
    pugi::xml_document sheet;
    const std::string sheet_text = read_zip_entry(path, "xl/worksheets/sheet1.xml");
    if (!sheet.load_string(sheet_text.c_str()))
        return cells;
    for (pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row"))
        for (pugi::xml_node c : row.children("c")) {
            const std::string value = c.child("v").text().get();
            if (std::string(c.attribute("t").value()) == "s")
                cells[c.attribute("r").value()] = {'s', strings.at(std::stoul(value))};
            else
                cells[c.attribute("r").value()] = {'n', value};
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
