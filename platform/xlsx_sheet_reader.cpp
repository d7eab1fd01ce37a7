// The XLSX side of the workbook reader: the package is a zip archive of XML
// parts; the workbook part (found through the package's relationships)
// lists the sheets in their order and names each sheet's part through its
// own relationships; cells refer to the shared strings and, for how numbers
// show, to the styles.

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <minizip/unzip.h>
#include <pugixml.hpp>

#include "platform/workbook_cells.h"

namespace {

class zip_package {
public:
    explicit zip_package(const std::string& path) : zip_(unzOpen64(path.c_str())) {}
    ~zip_package()
    {
        if (zip_)
            unzClose(zip_);
    }
    zip_package(const zip_package&) = delete;
    zip_package& operator=(const zip_package&) = delete;

    bool is_open() const { return zip_ != nullptr; }

    // found: whether the part exists. False, with error set, when it
    // exists but cannot be read whole within max_bytes.
    bool read_part(const std::string& name, std::size_t max_bytes, std::string& bytes, bool& found,
                   std::string& error)
    {
        bytes.clear();
        found = unzLocateFile(zip_, name.c_str(), 2) == UNZ_OK;  // part names ignore letter case
        if (!found)
            return true;
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zip_) != UNZ_OK) {
            error = "The part " + name + " of the workbook cannot be read.";
            return false;
        }
        if (info.uncompressed_size > max_bytes) {
            unzCloseCurrentFile(zip_);
            error = too_large(name, max_bytes);
            return false;
        }
        // The size the archive states may lie: reading stops at the cap.
        bytes.reserve(static_cast<std::size_t>(info.uncompressed_size));
        char buffer[65536];
        int got = 0;
        while ((got = unzReadCurrentFile(zip_, buffer, sizeof buffer)) > 0) {
            if (bytes.size() + static_cast<std::size_t>(got) > max_bytes) {
                unzCloseCurrentFile(zip_);
                bytes.clear();
                error = too_large(name, max_bytes);
                return false;
            }
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        // A broken stream or a wrong checksum shows here.
        if (unzCloseCurrentFile(zip_) != UNZ_OK || got < 0) {
            bytes.clear();
            error = "The part " + name + " of the workbook is damaged.";
            return false;
        }
        return true;
    }

private:
    static std::string too_large(const std::string& name, std::size_t max_bytes)
    {
        return "The part " + name + " of the workbook is larger than " + std::to_string(max_bytes) + " bytes.";
    }

    unzFile zip_;
};

// Reads an XML part; false, with error set, when it is missing (and
// needed), too large or not well formed.
bool load_part(zip_package& zip, const std::string& name, std::size_t max_bytes, bool needed,
               pugi::xml_document& document, bool& found, std::string& error)
{
    std::string bytes;
    if (!zip.read_part(name, max_bytes, bytes, found, error))
        return false;
    if (!found) {
        if (needed)
            error = "The workbook has no part " + name + ".";
        return !needed;
    }
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        error = "The part " + name + " of the workbook is not well-formed XML (" + parsed.description() + ").";
        return false;
    }
    return true;
}

// Local names: packages may carry namespace prefixes on their elements.
const char* local_name(const pugi::xml_node& node)
{
    const char* name = node.name();
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

pugi::xml_node child(const pugi::xml_node& node, const char* name)
{
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element && std::strcmp(local_name(c), name) == 0)
            return c;
    return pugi::xml_node();
}

template <typename Visit>
void each_child(const pugi::xml_node& node, const char* name, Visit visit)
{
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element && std::strcmp(local_name(c), name) == 0)
            visit(c);
}

// An attribute by its local name ("r:id" and "id" of another prefix alike
// are asked for by the caller with the full name first).
pugi::xml_attribute attribute(const pugi::xml_node& node, const char* name)
{
    for (pugi::xml_attribute a : node.attributes()) {
        const char* colon = std::strrchr(a.name(), ':');
        if (std::strcmp(colon ? colon + 1 : a.name(), name) == 0)
            return a;
    }
    return pugi::xml_attribute();
}

// The folder of a part ("xl/" of "xl/workbook.xml").
std::string folder_of(const std::string& part)
{
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// A relationship target resolved against the folder of its source part.
std::string resolve(const std::string& folder, const std::string& target)
{
    std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string piece = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (piece == "..") {
            if (!pieces.empty())
                pieces.pop_back();
        } else if (!piece.empty() && piece != ".") {
            pieces.push_back(piece);
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    std::string joined;
    for (const std::string& piece : pieces)
        joined += (joined.empty() ? "" : "/") + piece;
    return joined;
}

// The relationships part of a part ("xl/_rels/workbook.xml.rels").
std::string rels_of(const std::string& part)
{
    const std::size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder + "_rels/" + file + ".rels";
}

struct relationship {
    std::string type;  // the last segment of the type URI ("worksheet")
    std::string target;
};

std::map<std::string, relationship> relationships(const pugi::xml_document& rels, const std::string& source_folder)
{
    std::map<std::string, relationship> found;
    each_child(child(rels, "Relationships"), "Relationship", [&](const pugi::xml_node& r) {
        std::string type = r.attribute("Type").value();
        const std::size_t slash = type.rfind('/');
        if (slash != std::string::npos)
            type = type.substr(slash + 1);
        std::string target = r.attribute("Target").value();
        if (std::string(r.attribute("TargetMode").value()) != "External")
            target = resolve(source_folder, target);
        found[r.attribute("Id").value()] = {type, target};
    });
    return found;
}

// "_x000D_" and its like stand for characters XML cannot carry.
std::string unescape_ooxml(const std::string& text)
{
    if (text.find("_x") == std::string::npos)
        return text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_' && i + 6 < text.size() && text.compare(i, 2, "_x") == 0 && text[i + 6] == '_') {
            const std::string hex = text.substr(i + 2, 4);
            if (hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
                const unsigned code = static_cast<unsigned>(std::strtoul(hex.c_str(), nullptr, 16));
                if (code < 0x80) {
                    out += static_cast<char>(code);
                } else if (code < 0x800) {
                    out += static_cast<char>(0xC0 | (code >> 6));
                    out += static_cast<char>(0x80 | (code & 0x3F));
                } else if (code < 0xD800 || code > 0xDFFF) {
                    out += static_cast<char>(0xE0 | (code >> 12));
                    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (code & 0x3F));
                } else {
                    out += "\xEF\xBF\xBD";
                }
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The text of a string item: its plain text, or its rich-text runs joined;
// phonetic runs are left out.
std::string string_item_text(const pugi::xml_node& item)
{
    std::string text;
    for (pugi::xml_node c : item.children()) {
        if (c.type() != pugi::node_element)
            continue;
        const char* name = local_name(c);
        if (std::strcmp(name, "t") == 0)
            text += c.text().get();
        else if (std::strcmp(name, "r") == 0)
            text += child(c, "t").text().get();
    }
    return unescape_ooxml(text);
}

enum class t_number_look { general, percent, date, time, date_time };

// How a number format shows a value, by its code: quoted texts, escaped
// characters and bracketed parts (colours, conditions, locales) are passed
// over; elapsed-time brackets ([h], [mm], [ss]) count as times.
t_number_look look_of_format_code(const std::string& code)
{
    bool date_letter = false;  // y or d
    bool time_letter = false;  // h or s, or an elapsed-time bracket
    bool m_letter = false;     // months, or minutes beside a time letter
    bool percent = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == ';')
            break;  // the first section decides
        if (c == '"') {
            const std::size_t end = code.find('"', i + 1);
            if (end == std::string::npos)
                break;
            i = end;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == '[') {
            const std::size_t end = code.find(']', i + 1);
            if (end == std::string::npos)
                break;
            const std::string inside = code.substr(i + 1, end - i - 1);
            if (!inside.empty() && inside.find_first_not_of("hHmMsS") == std::string::npos)
                time_letter = true;
            i = end;
        } else if (c == '%') {
            percent = true;
        } else if (c == 'y' || c == 'Y' || c == 'd' || c == 'D') {
            date_letter = true;
        } else if (c == 'h' || c == 'H' || c == 's' || c == 'S') {
            time_letter = true;
        } else if (c == 'm' || c == 'M') {
            m_letter = true;
        }
    }
    if (time_letter)
        return date_letter ? t_number_look::date_time : t_number_look::time;
    if (date_letter || m_letter)
        return t_number_look::date;
    return percent ? t_number_look::percent : t_number_look::general;
}

// The looks of the formats every workbook knows without stating them.
t_number_look look_of_built_in_format(unsigned id)
{
    if (id == 9 || id == 10)
        return t_number_look::percent;
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        return t_number_look::date;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || (id >= 45 && id <= 47))
        return t_number_look::time;
    if (id == 22)
        return t_number_look::date_time;
    return t_number_look::general;
}

// The look of every cell style (by its index in cellXfs).
std::vector<t_number_look> style_looks(const pugi::xml_document& styles)
{
    const pugi::xml_node sheet = child(styles, "styleSheet");
    std::map<unsigned, t_number_look> custom;
    each_child(child(sheet, "numFmts"), "numFmt", [&](const pugi::xml_node& format) {
        custom[format.attribute("numFmtId").as_uint()] = look_of_format_code(format.attribute("formatCode").value());
    });
    std::vector<t_number_look> looks;
    each_child(child(sheet, "cellXfs"), "xf", [&](const pugi::xml_node& xf) {
        const unsigned id = xf.attribute("numFmtId").as_uint();
        const auto found = custom.find(id);
        looks.push_back(found != custom.end() ? found->second : look_of_built_in_format(id));
    });
    return looks;
}

std::string number_text(double value, t_number_look look, bool date1904, char decimal_mark)
{
    switch (look) {
    case t_number_look::percent:
        return workbook_general_number_text(value * 100.0, decimal_mark) + "%";
    case t_number_look::date:
        return workbook_date_text(value, date1904, true, false);
    case t_number_look::time:
        return workbook_date_text(value, date1904, false, true);
    case t_number_look::date_time:
        return workbook_date_text(value, date1904, true, true);
    case t_number_look::general:
        break;
    }
    return workbook_general_number_text(value, decimal_mark);
}

// "BC12" into column 54 and row 11 (both from 0); false for a reference
// that is not one.
bool parse_reference(const char* reference, std::uint64_t& row, std::uint64_t& column)
{
    std::uint64_t col = 0;
    const char* p = reference;
    while ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z')) {
        col = col * 26 + static_cast<std::uint64_t>((*p | 0x20) - 'a' + 1);
        if (col > 1u << 24)
            return false;
        ++p;
    }
    if (p == reference || col == 0 || *p < '1' || *p > '9')
        return false;
    std::uint64_t r = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        r = r * 10 + static_cast<std::uint64_t>(*p - '0');
        if (r > 1u << 24)
            return false;
    }
    if (*p != '\0')
        return false;
    row = r - 1;
    column = col - 1;
    return true;
}

bool parse_number(const char* text, double& value)
{
    while (*text == ' ')
        ++text;
    if (*text == '\0')
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text, &end);  // cell values always carry a decimal point
    while (end && *end == ' ')
        ++end;
    return end && *end == '\0';
}

struct sheet_context {
    const std::vector<std::string>& shared_strings;
    const std::vector<t_number_look>& looks;
    bool date1904;
    char decimal_mark;
};

// The displayed text of one cell; false, with error set, for a cell the
// file describes wrongly.
bool cell_text(const pugi::xml_node& c, const sheet_context& context, t_workbook_cell_kind& kind, std::string& text,
               std::string& error)
{
    kind = t_workbook_cell_kind::text;
    const std::string type = c.attribute("t").value();
    const pugi::xml_node v = child(c, "v");
    const char* value = v.text().get();
    text.clear();
    if (type == "inlineStr") {
        text = string_item_text(child(c, "is"));
        return true;
    }
    if (!v)
        return true;  // a styled cell without a value
    if (type == "s") {
        char* end = nullptr;
        const unsigned long index = std::strtoul(value, &end, 10);
        if (end == value || *end != '\0' || index >= context.shared_strings.size()) {
            error = std::string("The cell ") + c.attribute("r").value() + " refers to shared string " + value +
                    ", which the workbook does not hold.";
            return false;
        }
        text = context.shared_strings[index];
        return true;
    }
    if (type == "str" || type == "e") {
        kind = type == "e" ? t_workbook_cell_kind::error : t_workbook_cell_kind::text;
        text = unescape_ooxml(value);
        return true;
    }
    if (type == "b") {
        kind = t_workbook_cell_kind::boolean;
        text = std::strcmp(value, "0") == 0 || std::strcmp(value, "false") == 0 ? "FALSE" : "TRUE";
        return true;
    }
    if (type == "d") {
        text = value;  // an ISO 8601 date as it stands
        const std::size_t t = text.find('T');
        if (t != std::string::npos)
            text[t] = ' ';
        return true;
    }
    double number = 0;
    if (!parse_number(value, number)) {
        error = std::string("The cell ") + c.attribute("r").value() + " holds \"" + value +
                "\", which is not a number.";
        return false;
    }
    kind = t_workbook_cell_kind::number;
    const unsigned style = c.attribute("s").as_uint();
    const t_number_look look = style < context.looks.size() ? context.looks[style] : t_number_look::general;
    text = number_text(number, look, context.date1904, context.decimal_mark);
    return true;
}

bool read_sheet_cells(const pugi::xml_document& sheet, const sheet_context& context, t_workbook_cells& cells,
                      std::string& error)
{
    const pugi::xml_node data = child(child(sheet, "worksheet"), "sheetData");
    if (!data) {
        error = "The first sheet of the workbook has no cell data.";
        return false;
    }
    std::uint64_t row = 0;
    bool first_row = true;
    for (pugi::xml_node r : data.children()) {
        if (r.type() != pugi::node_element || std::strcmp(local_name(r), "row") != 0)
            continue;
        // Rows and cells may leave out their references: they then follow
        // the one before.
        const unsigned long long stated = r.attribute("r").as_ullong();
        row = stated > 0 ? stated - 1 : (first_row ? 0 : row + 1);
        first_row = false;
        std::uint64_t column = 0;
        bool first_cell = true;
        for (pugi::xml_node c : r.children()) {
            if (c.type() != pugi::node_element || std::strcmp(local_name(c), "c") != 0)
                continue;
            const char* reference = c.attribute("r").value();
            std::uint64_t cell_row = row;
            if (*reference) {
                if (!parse_reference(reference, cell_row, column)) {
                    error = std::string("The sheet holds a cell with the wrong reference \"") + reference + "\".";
                    return false;
                }
            } else if (!first_cell) {
                ++column;
            }
            first_cell = false;
            std::string text;
            t_workbook_cell_kind kind = t_workbook_cell_kind::text;
            if (!cell_text(c, context, kind, text, error) ||
                !cells.add(cell_row, column, kind, std::move(text), error))
                return false;
        }
    }
    return true;
}

}  // namespace

bool read_xlsx_first_sheet(const std::string& utf8_path, t_workbook_cells& cells, std::string& error,
                           char decimal_mark, const t_workbook_limits& limits)
{
    zip_package zip(utf8_path);
    if (!zip.is_open()) {
        error = "The file is not a readable XLSX package.";
        return false;
    }
    const std::size_t cap = limits.max_part_bytes;
    bool found = false;

    // The workbook part: where the package's relationships say, or its usual place.
    std::string workbook_part = "xl/workbook.xml";
    pugi::xml_document package_rels;
    if (!load_part(zip, "_rels/.rels", cap, false, package_rels, found, error))
        return false;
    if (found)
        for (const auto& [id, r] : relationships(package_rels, ""))
            if (r.type == "officeDocument") {
                workbook_part = r.target;
                break;
            }

    pugi::xml_document workbook;
    if (!load_part(zip, workbook_part, cap, true, workbook, found, error))
        return false;
    pugi::xml_document workbook_rels;
    const std::string workbook_folder = folder_of(workbook_part);
    if (!load_part(zip, rels_of(workbook_part), cap, true, workbook_rels, found, error))
        return false;
    const std::map<std::string, relationship> parts = relationships(workbook_rels, workbook_folder);

    const pugi::xml_node book = child(workbook, "workbook");
    const pugi::xml_attribute date1904_attribute = child(book, "workbookPr").attribute("date1904");
    const std::string date1904_text = date1904_attribute.value();
    const bool date1904 = date1904_text == "1" || date1904_text == "true";

    const pugi::xml_node first_sheet = child(child(book, "sheets"), "sheet");
    if (!first_sheet) {
        error = "The workbook lists no sheet.";
        return false;
    }
    const pugi::xml_attribute id = attribute(first_sheet, "id");
    const auto sheet_rel = parts.find(id.value());
    if (sheet_rel == parts.end()) {
        error = "The workbook does not say where its first sheet is.";
        return false;
    }

    std::vector<std::string> shared_strings;
    std::vector<t_number_look> looks;
    for (const auto& [rel_id, r] : parts) {
        if (r.type == "sharedStrings") {
            pugi::xml_document strings;
            if (!load_part(zip, r.target, cap, true, strings, found, error))
                return false;
            each_child(child(strings, "sst"), "si", [&](const pugi::xml_node& si) {
                shared_strings.push_back(string_item_text(si));
            });
        } else if (r.type == "styles") {
            pugi::xml_document styles;
            if (!load_part(zip, r.target, cap, true, styles, found, error))
                return false;
            looks = style_looks(styles);
        }
    }

    pugi::xml_document sheet;
    if (!load_part(zip, sheet_rel->second.target, cap, true, sheet, found, error))
        return false;
    const sheet_context context{shared_strings, looks, date1904, decimal_mark};
    return read_sheet_cells(sheet, context, cells, error);
}
