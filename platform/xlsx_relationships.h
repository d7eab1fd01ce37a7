#pragma once
// The relationships of a package's parts: where the package keeps its
// workbook part, and where the workbook keeps its sheets, shared strings
// and styles. Internal to the XLSX reader.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/xlsx_package.h"

// A relationship of a part: the last segment of its type URI
// ("worksheet"), and its target resolved against the source's folder.
struct t_xlsx_relationship {
    std::string id;
    std::string type;
    std::string target;
};

// The folder of a part ("xl/" of "xl/workbook.xml").
std::string xlsx_folder_of(const std::string& part);
// The relationships part of a part ("xl/_rels/workbook.xml.rels").
std::string xlsx_relationships_of(const std::string& part);

// Reads a relationships part, handing each relationship to keep.
bool read_xlsx_relationships(t_xlsx_package& package, const std::string& name, const std::string& source_folder,
                             bool needed, std::size_t max_bytes, std::string& error,
                             const std::function<void(t_xlsx_relationship)>& keep);

// Where the package keeps one part of a kind: the relationship with the
// lowest id.
void keep_lowest(std::optional<t_xlsx_relationship>& kept, t_xlsx_relationship r);
