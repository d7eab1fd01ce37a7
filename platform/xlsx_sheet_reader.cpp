// The XLSX side of the workbook reader: the package is a zip archive of XML
// parts; the workbook part (found through the package's relationships)
// lists the sheets in their order and names each sheet's part through its
// own relationships; cells refer to the shared strings and, for how numbers
// show, to the styles.
//
// Every part is read as it inflates (platform/xlsx_package.h), never held
// whole, and what the reader keeps is only what the import takes. The
// sheet is read before the shared strings, so that of those only the ones
// its cells show are kept.
//
// One file for each concern: the package and its parts as XML
// (xlsx_package), how elements are known by their names (xlsx_names), the
// relationships (xlsx_relationships), the number formats of the styles
// (xlsx_number_formats), the texts of strings and the shared strings
// (xlsx_strings), and the walk through a sheet's cells (xlsx_sheet_cells);
// this one reads the workbook part and puts them together.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/workbook_cells.h"
#include "platform/xlsx_names.h"
#include "platform/xlsx_number_formats.h"
#include "platform/xlsx_package.h"
#include "platform/xlsx_relationships.h"
#include "platform/xlsx_sheet_cells.h"
#include "platform/xlsx_strings.h"

namespace {

enum class t_workbook_walk_place { outside, workbook, sheets, other };

// What the workbook part says of the first sheet: whether numbers count
// their days from 1904 (the first workbookPr), and the relationship id of
// the first sheet of its sheets.
class t_workbook_walk : public t_xlsx_start_walk<t_workbook_walk_place> {
    using t_place = t_workbook_walk_place;

public:
    bool date1904 = false;
    bool sheet_seen = false;
    std::string sheet_id;

    bool start(t_xml_name name, const t_xml_attributes& attributes) override
    {
        t_place place = t_place::other;
        switch (places_.current()) {
        case t_place::outside:
            if (is_spreadsheet_element(name, "workbook"))
                place = t_place::workbook;
            break;
        case t_place::workbook:
            if (is_spreadsheet_element(name, "workbookPr") && !properties_seen_) {
                properties_seen_ = true;
                const char* value = attributes.get("date1904");
                date1904 = value && (std::string_view(value) == "1" || std::string_view(value) == "true");
            } else if (is_spreadsheet_element(name, "sheets")) {
                place = t_place::sheets;
            }
            break;
        case t_place::sheets:
            if (is_spreadsheet_element(name, "sheet") && !sheet_seen) {
                sheet_seen = true;
                const char* id = relationship_id(attributes);
                sheet_id = id ? id : "";
            }
            break;
        case t_place::other:
            break;
        }
        places_.enter(place);
        return true;
    }

private:
    bool properties_seen_ = false;
};

}  // namespace

static bool read_package_first_sheet(t_xlsx_package& package, t_workbook_cells& cells, std::string& error,
                                     char decimal_mark, const t_workbook_limits& limits)
{
    const std::size_t cap = limits.max_part_bytes;

    // The workbook part: where the package's relationships say, or its usual place.
    std::optional<t_xlsx_relationship> office_document;
    if (!read_xlsx_relationships(package, "_rels/.rels", "", false, cap, error, [&](t_xlsx_relationship r) {
            if (r.type == "officeDocument")
                keep_lowest(office_document, std::move(r));
        }))
        return false;
    const std::string workbook_part = office_document ? office_document->target : "xl/workbook.xml";

    t_workbook_walk workbook;
    if (!read_xlsx_part(package, workbook_part, cap, true, error, workbook))
        return false;

    std::optional<t_xlsx_relationship> sheet_rel;
    std::optional<t_xlsx_relationship> strings_rel;
    std::optional<t_xlsx_relationship> styles_rel;
    if (!read_xlsx_relationships(package, xlsx_relationships_of(workbook_part), xlsx_folder_of(workbook_part), true,
                                 cap, error, [&](t_xlsx_relationship r) {
                                     if (workbook.sheet_seen && r.id == workbook.sheet_id)
                                         sheet_rel = r;
                                     if (r.type == "sharedStrings")
                                         keep_lowest(strings_rel, std::move(r));
                                     else if (r.type == "styles")
                                         keep_lowest(styles_rel, std::move(r));
                                 }))
        return false;
    if (!workbook.sheet_seen) {
        error = "The workbook lists no sheet.";
        cells.set_fault(t_workbook_fault::no_sheet_listed);
        return false;
    }
    if (!sheet_rel) {
        error = "The workbook does not say where its first sheet is.";
        cells.set_fault(t_workbook_fault::sheet_not_located);
        return false;
    }

    std::vector<t_number_look> looks;
    if (styles_rel && !read_xlsx_style_looks(package, styles_rel->target, cap, looks, error))
        return false;

    const t_xlsx_sheet_context context{looks, workbook.date1904, decimal_mark};
    std::vector<t_xlsx_pending_cell> pending;
    if (!read_xlsx_sheet_cells(package, sheet_rel->target, context, limits, pending, cells, error))
        return false;
    std::vector<unsigned long> wanted;
    for (const t_xlsx_pending_cell& cell : pending)
        if (cell.shared != xlsx_no_shared_string)
            wanted.push_back(cell.shared);
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::vector<std::string> texts;
    unsigned long count = 0;
    if (!read_xlsx_shared_strings(package, strings_rel ? &strings_rel->target : nullptr, cap, wanted, texts, count,
                                  error))
        return false;

    // A shared string is stored once however many cells show it: each
    // cell's copy counts towards the cells' text cap, which add holds.
    for (t_xlsx_pending_cell& cell : pending) {
        if (cell.shared != xlsx_no_shared_string) {
            if (cell.shared >= count)
                return refuse_missing_shared_string(cell.text, std::to_string(cell.shared), cells, error);
            const auto at = std::lower_bound(wanted.begin(), wanted.end(), cell.shared);
            cell.text = texts[static_cast<std::size_t>(at - wanted.begin())];
        }
        if (!cells.add(cell.row, cell.column, cell.kind, std::move(cell.text), error))
            return false;
    }
    return true;
}

bool read_xlsx_first_sheet(const std::string& utf8_path, t_workbook_cells& cells, std::string& error,
                           char decimal_mark, const t_workbook_limits& limits)
{
    t_xlsx_package package(utf8_path);
    if (!package.is_open()) {
        error = "The file is not a readable XLSX package.";
        cells.set_fault(t_workbook_fault::not_xlsx_package);
        return false;
    }
    if (read_package_first_sheet(package, cells, error, decimal_mark, limits))
        return true;
    // A part over its cap, or one that cannot be read, stops the walk
    // wherever it is met.
    if (!package.too_large_part().empty())
        cells.set_passed(t_workbook_limit::part_bytes, package.too_large_cap(), package.too_large_part());
    else if (cells.fault() == t_workbook_fault::none && package.fault() != t_workbook_fault::none)
        cells.set_fault(package.fault(), package.fault_values());
    return false;
}
