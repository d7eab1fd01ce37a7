// The XLSX side of the workbook reader: the package is a zip archive of XML
// parts; the workbook part (found through the package's relationships)
// lists the sheets in their order and names each sheet's part through its
// own relationships; cells refer to the shared strings and, for how numbers
// show, to the styles.
//
// Every part is walked as it inflates (platform/xml_stream.h), never held
// whole: a package of a few kilobytes can inflate to the part cap in
// elements, and what the reader keeps is only what the import takes. The
// sheet is read before the shared strings, so that of those only the ones
// its cells show are kept.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <minizip/unzip.h>

#include "platform/message_values.h"
#include "platform/workbook_cells.h"
#include "platform/xml_stream.h"

namespace {

class zip_package {
public:
    explicit zip_package(const std::string& path) : zip_(unzOpen64(path.c_str())) {}
    ~zip_package()
    {
        close_part();
        if (zip_)
            unzClose(zip_);
    }
    zip_package(const zip_package&) = delete;
    zip_package& operator=(const zip_package&) = delete;

    bool is_open() const { return zip_ != nullptr; }

    // Opens a part to be read in pieces. found: whether it exists. False,
    // with error set, when it exists but cannot be read or says it is
    // larger than max_bytes.
    bool open_part(const std::string& name, std::size_t max_bytes, bool& found, std::string& error)
    {
        close_part();
        found = unzLocateFile(zip_, name.c_str(), 2) == UNZ_OK;  // part names ignore letter case
        if (!found)
            return true;
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zip_) != UNZ_OK) {
            const std::string part = message_value(name);
            error = "The part " + part + " of the workbook cannot be read.";
            note_fault(t_workbook_fault::part_unreadable, {part});
            return false;
        }
        part_open_ = true;
        if (info.uncompressed_size > max_bytes) {
            close_part();
            error = too_large(name, max_bytes);
            note_too_large(name, max_bytes);
            return false;
        }
        name_ = name;
        max_bytes_ = max_bytes;
        read_ = 0;
        return true;
    }

    // The next bytes of the open part: how many, 0 at its end, -1 with
    // error set when it goes past the cap (the size the archive states may
    // lie), its stream breaks or its checksum is wrong.
    long long read(char* buffer, std::size_t size, std::string& error)
    {
        if (!part_open_)
            return 0;
        const int got = unzReadCurrentFile(zip_, buffer, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
        if (got > 0) {
            read_ += static_cast<std::size_t>(got);
            if (read_ > max_bytes_) {
                close_part();
                error = too_large(name_, max_bytes_);
                note_too_large(name_, max_bytes_);
                return -1;
            }
            return got;
        }
        // A broken stream or a wrong checksum shows here.
        const bool closed = unzCloseCurrentFile(zip_) == UNZ_OK;
        part_open_ = false;
        if (got < 0 || !closed) {
            const std::string part = message_value(name_);
            error = "The part " + part + " of the workbook is damaged.";
            note_fault(t_workbook_fault::part_damaged, {part});
            return -1;
        }
        return 0;
    }

    // The part that went over its cap, and the cap; an empty name while
    // none has.
    const std::string& too_large_part() const { return too_large_part_; }
    std::size_t too_large_cap() const { return too_large_cap_; }

    // The reader's own reason for refusing the package as its parts were
    // walked, for the window to say; none while there is none.
    void note_fault(t_workbook_fault fault, std::vector<std::string> values)
    {
        fault_ = fault;
        fault_values_ = std::move(values);
    }
    t_workbook_fault fault() const { return fault_; }
    const std::vector<std::string>& fault_values() const { return fault_values_; }

    void close_part()
    {
        if (part_open_)
            unzCloseCurrentFile(zip_);
        part_open_ = false;
    }

private:
    void note_too_large(const std::string& name, std::size_t max_bytes)
    {
        too_large_part_ = name;
        too_large_cap_ = max_bytes;
    }
    static std::string too_large(const std::string& name, std::size_t max_bytes)
    {
        return "The part " + message_value(name) + " of the workbook is larger than " + std::to_string(max_bytes) +
               " bytes.";
    }

    unzFile zip_;
    bool part_open_ = false;
    std::string name_;
    std::size_t max_bytes_ = 0;
    std::size_t read_ = 0;
    std::string too_large_part_;
    std::size_t too_large_cap_ = 0;
    t_workbook_fault fault_ = t_workbook_fault::none;
    std::vector<std::string> fault_values_;
};

// Walks an XML part, handing each start, end and text to handle, which
// returns false, with error set, to stop. False, with error set, when the
// part is missing (and needed), too large, damaged or not well formed.
template <typename Handle>
bool walk_part(zip_package& zip, const std::string& name, std::size_t max_bytes, bool needed, bool& found,
               std::string& error, Handle handle)
{
    if (!zip.open_part(name, max_bytes, found, error))
        return false;
    if (!found) {
        if (needed) {
            const std::string part = message_value(name);
            error = "The workbook has no part " + part + ".";
            zip.note_fault(t_workbook_fault::part_missing, {part});
        }
        return !needed;
    }
    std::string read_error;
    t_xml_stream xml([&](char* buffer, std::size_t size) { return zip.read(buffer, size, read_error); });
    for (;;) {
        const t_xml_stream::t_event event = xml.next();
        if (event == t_xml_stream::t_event::done)
            return true;
        if (event == t_xml_stream::t_event::failed) {
            zip.close_part();
            if (!read_error.empty()) {
                error = read_error;
            } else {
                const std::string part = message_value(name);
                error = "The part " + part + " of the workbook is not well-formed XML (" + xml.error() + ").";
                zip.note_fault(t_workbook_fault::part_not_xml, {part, xml.error()});
            }
            return false;
        }
        if (!handle(xml, event)) {
            zip.close_part();
            return false;
        }
    }
}

// The text of an element, gathered from its text events; blanks alone
// count as no text unless they came in a CDATA section.
class element_text {
public:
    void start()
    {
        text_.clear();
        cdata_ = false;
    }
    void add(const t_xml_stream& xml)
    {
        text_ += xml.text();
        cdata_ = cdata_ || xml.text_is_cdata();
    }
    const std::string& finish()
    {
        if (!cdata_ && text_.find_first_not_of(" \t\r\n") == std::string::npos)
            text_.clear();
        return text_;
    }

private:
    std::string text_;
    bool cdata_ = false;
};

using t_event = t_xml_stream::t_event;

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

// A relationship of a part: the last segment of its type URI
// ("worksheet") and its target, resolved against the source's folder.
struct relationship {
    std::string id;
    std::string type;
    std::string target;
};

// Walks a relationships part, handing each relationship to keep.
template <typename Keep>
bool walk_relationships(zip_package& zip, const std::string& name, const std::string& source_folder, bool needed,
                        bool& found, std::string& error, std::size_t max_bytes, Keep keep)
{
    return walk_part(zip, name, max_bytes, needed, found, error, [&](const t_xml_stream& xml, t_event event) {
        if (event != t_event::start || xml.depth() != 2 || xml.name() != "Relationship" ||
            xml.name_at(1) != "Relationships")
            return true;
        auto value = [&](const char* attribute) {
            const std::string* found_value = xml.attribute(attribute);
            return found_value ? *found_value : std::string();
        };
        relationship r{value("Id"), value("Type"), value("Target")};
        const std::size_t slash = r.type.rfind('/');
        if (slash != std::string::npos)
            r.type = r.type.substr(slash + 1);
        if (value("TargetMode") != "External")
            r.target = resolve(source_folder, r.target);
        keep(std::move(r));
        return true;
    });
}

// Where the package keeps one part of a kind: the relationship with the
// lowest id.
void keep_lowest(std::optional<relationship>& kept, relationship r)
{
    if (!kept || r.id <= kept->id)
        kept = std::move(r);
}

// The look of every cell style (by its index in cellXfs). Of the number
// formats only the look is kept.
bool read_style_looks(zip_package& zip, const std::string& name, std::size_t max_bytes,
                      std::vector<t_number_look>& looks, std::string& error)
{
    std::vector<std::pair<unsigned, t_number_look>> custom;  // in the order of the part
    std::vector<unsigned> xf_formats;
    int cell_xfs_seen = 0;
    bool found = false;
    const bool read = walk_part(zip, name, max_bytes, true, found, error, [&](const t_xml_stream& xml, t_event event) {
        if (event != t_event::start || xml.name_at(1) != "styleSheet")
            return true;
        if (xml.depth() == 2 && xml.name() == "cellXfs")
            ++cell_xfs_seen;
        if (xml.depth() != 3)
            return true;
        const std::string* id = xml.attribute("numFmtId");
        const unsigned format = id ? static_cast<unsigned>(std::strtoul(id->c_str(), nullptr, 10)) : 0;
        if (xml.name() == "numFmt" && xml.name_at(2) == "numFmts") {
            const std::string* code = xml.attribute("formatCode");
            custom.emplace_back(format, look_of_format_code(code ? *code : std::string()));
        } else if (xml.name() == "xf" && xml.name_at(2) == "cellXfs" && cell_xfs_seen == 1) {
            xf_formats.push_back(format);
        }
        return true;
    });
    if (!read)
        return false;
    // A format stated twice takes its last statement.
    std::stable_sort(custom.begin(), custom.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    looks.clear();
    looks.reserve(xf_formats.size());
    for (const unsigned format : xf_formats) {
        auto after = std::upper_bound(custom.begin(), custom.end(), format,
                                      [](unsigned f, const auto& entry) { return f < entry.first; });
        if (after != custom.begin() && (after - 1)->first == format)
            looks.push_back((after - 1)->second);
        else
            looks.push_back(look_of_built_in_format(format));
    }
    return true;
}

// The reference of a cell for a message ("BC12").
std::string reference_text(std::uint64_t row, std::uint64_t column)
{
    std::string letters;
    for (std::uint64_t n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters + std::to_string(row + 1);
}

// Row and column numbers stop where cell references stop.
constexpr std::uint64_t max_sheet_rows = 1u << 24;
constexpr std::uint64_t max_sheet_columns = 1u << 24;

struct sheet_context {
    const std::vector<t_number_look>& looks;
    bool date1904;
    char decimal_mark;
};

// A cell that shows a text, or that shows shared string number `shared`
// (its text then holds the cell's reference until the strings are read).
struct pending_cell {
    std::uint64_t row;
    std::uint64_t column;
    t_workbook_cell_kind kind;
    std::string text;
    unsigned long shared;
};
constexpr unsigned long no_shared_string = static_cast<unsigned long>(-1);

// What one cell element holds, as the walk meets it.
struct cell_element {
    std::string reference;
    std::string type;
    unsigned style = 0;
    bool has_value = false;
    std::string value;
    bool has_inline = false;
    std::string inline_text;
};

// The displayed text of one cell into pending; false, with error set and
// the fault noted in refusal, for a cell the file describes wrongly.
bool cell_text(const cell_element& c, std::uint64_t row, std::uint64_t column, const sheet_context& context,
               pending_cell& cell, t_workbook_cells& refusal, std::string& error)
{
    cell = {row, column, t_workbook_cell_kind::text, std::string(), no_shared_string};
    const std::string& type = c.type;
    const char* value = c.value.c_str();
    if (type == "inlineStr") {
        if (c.has_inline)
            cell.text = unescape_ooxml(c.inline_text);
        return true;
    }
    if (!c.has_value)
        return true;  // a styled cell without a value
    if (type == "s") {
        char* end = nullptr;
        const unsigned long index = std::strtoul(value, &end, 10);
        if (end == value || *end != '\0' || index == no_shared_string) {
            const std::string reference = message_value(c.reference);
            const std::string number = message_value(c.value);
            error = "The cell " + reference + " refers to shared string " + number +
                    ", which the workbook does not hold.";
            refusal.set_fault(t_workbook_fault::shared_string_missing, {reference, number});
            return false;
        }
        cell.shared = index;
        cell.text = c.reference.empty() ? reference_text(row, column) : c.reference;
        return true;
    }
    if (type == "str" || type == "e") {
        cell.kind = type == "e" ? t_workbook_cell_kind::error : t_workbook_cell_kind::text;
        cell.text = unescape_ooxml(c.value);
        return true;
    }
    if (type == "b") {
        cell.kind = t_workbook_cell_kind::boolean;
        cell.text = std::strcmp(value, "0") == 0 || std::strcmp(value, "false") == 0 ? "FALSE" : "TRUE";
        return true;
    }
    if (type == "d") {
        cell.text = c.value;  // an ISO 8601 date as it stands
        const std::size_t t = cell.text.find('T');
        if (t != std::string::npos)
            cell.text[t] = ' ';
        return true;
    }
    double number = 0;
    if (!parse_number(value, number)) {
        const std::string reference = message_value(c.reference);
        const std::string text = message_value(c.value);
        error = "The cell " + reference + " holds \"" + text + "\", which is not a number.";
        refusal.set_fault(t_workbook_fault::cell_not_number, {reference, text});
        return false;
    }
    cell.kind = t_workbook_cell_kind::number;
    const t_number_look look = c.style < context.looks.size() ? context.looks[c.style] : t_number_look::general;
    cell.text = number_text(number, look, context.date1904, context.decimal_mark);
    return true;
}

// A row's stated number: digits only, from 1 to the last sheet row.
bool parse_row_number(const std::string& text, std::uint64_t& row)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const std::uint64_t number = std::strtoull(text.c_str(), nullptr, 10);
    if (number == 0 || number > max_sheet_rows)
        return false;
    row = number - 1;
    return true;
}

// Walks the sheet part: its cells that show a text, and those that show a
// shared string, into cells, in the order of the file. Stops at the first
// cell past max_cells.
bool read_sheet_cells(zip_package& zip, const std::string& name, const sheet_context& context,
                      const t_workbook_limits& limits, std::vector<pending_cell>& cells, t_workbook_cells& refusal,
                      std::string& error)
{
    bool data_seen = false;  // the first sheetData counts
    bool in_data = false;
    std::uint64_t row = 0;
    bool first_row = true;
    std::uint64_t column = 0;
    std::uint64_t cell_row = 0;
    bool first_cell = true;
    cell_element c;
    element_text text;
    bool in_value = false;
    bool in_inline = false;
    bool in_inline_t = false;
    bool run_t_seen = false;
    bool found = false;
    const bool read = walk_part(zip, name, limits.max_part_bytes, true, found, error, [&](const t_xml_stream& xml,
                                                                                       t_event event) {
        const std::size_t depth = xml.depth();
        if (event == t_event::text) {
            if (in_value || in_inline_t)
                text.add(xml);
            return true;
        }
        if (depth == 2) {
            if (xml.name() == "sheetData" && xml.name_at(1) == "worksheet") {
                in_data = event == t_event::start && !data_seen;
                data_seen = true;
            }
            return true;
        }
        if (!in_data || depth < 2)
            return true;
        if (event == t_event::end) {
            if (in_data && depth == 5 && in_value && xml.name() == "v") {
                in_value = false;
                c.value = text.finish();
            } else if (in_data && depth == 5 && in_inline && xml.name() == "is") {
                in_inline = false;
            } else if (in_data && in_inline_t && xml.name() == "t") {
                in_inline_t = false;
                c.inline_text += text.finish();
            } else if (depth == 4 && (c.has_value || c.has_inline) && xml.name() == "c" &&
                       xml.name_at(3) == "row") {
                // An empty cell, the bulk of a padded sheet, shows nothing.
                pending_cell cell;
                if (!cell_text(c, cell_row, column, context, cell, refusal, error))
                    return false;
                if (cell.text.empty())
                    return true;
                if (cells.size() >= limits.max_cells) {
                    error = "The sheet holds more than " + std::to_string(limits.max_cells) + " cells.";
                    refusal.set_passed(t_workbook_limit::cells, limits.max_cells);
                    return false;
                }
                cells.push_back(std::move(cell));
            }
            return true;
        }
        if (depth == 3 && xml.name() == "row") {
            // Rows and cells may leave out their numbers: they then follow
            // the one before.
            const std::string* stated = xml.attribute("r");
            if (stated && !stated->empty()) {
                if (!parse_row_number(*stated, row)) {
                    const std::string number = message_value(*stated);
                    error = "The sheet holds a row with the wrong number \"" + number + "\".";
                    refusal.set_fault(t_workbook_fault::row_number_wrong, {number});
                    return false;
                }
            } else if (!first_row) {
                if (row + 1 >= max_sheet_rows) {
                    error = "The sheet holds a row past row " + std::to_string(max_sheet_rows) + ".";
                    refusal.set_passed(t_workbook_limit::sheet_rows, max_sheet_rows);
                    return false;
                }
                ++row;
            }
            first_row = false;
            column = 0;
            first_cell = true;
        } else if (depth == 4 && xml.name() == "c" && xml.name_at(3) == "row") {
            c.reference.clear();
            c.type.clear();
            c.style = 0;
            if (xml.has_attributes()) {
                if (const std::string* reference = xml.attribute("r"))
                    c.reference = *reference;
                if (const std::string* type = xml.attribute("t"))
                    c.type = *type;
                if (const std::string* style = xml.attribute("s"))
                    c.style = static_cast<unsigned>(std::strtoul(style->c_str(), nullptr, 10));
            }
            c.has_value = false;
            c.value.clear();
            c.has_inline = false;
            c.inline_text.clear();
            in_value = in_inline = in_inline_t = false;
            cell_row = row;  // unless its reference says otherwise
            if (!c.reference.empty()) {
                if (!parse_reference(c.reference.c_str(), cell_row, column)) {
                    const std::string reference = message_value(c.reference);
                    error = "The sheet holds a cell with the wrong reference \"" + reference + "\".";
                    refusal.set_fault(t_workbook_fault::cell_reference_wrong, {reference});
                    return false;
                }
            } else if (!first_cell) {
                if (column + 1 >= max_sheet_columns) {
                    error = "The sheet holds a cell past column " + std::to_string(max_sheet_columns) + ".";
                    refusal.set_passed(t_workbook_limit::sheet_columns, max_sheet_columns);
                    return false;
                }
                ++column;
            }
            first_cell = false;
        } else if (depth == 5 && xml.name_at(4) == "c") {
            if (xml.name() == "v" && !c.has_value) {
                c.has_value = in_value = true;
                text.start();
            } else if (xml.name() == "is" && !c.has_inline) {
                c.has_inline = in_inline = true;
                run_t_seen = false;
            }
        } else if (in_inline && depth == 6 && xml.name() == "t") {
            in_inline_t = true;
            text.start();
        } else if (in_inline && depth == 6 && xml.name() == "r") {
            run_t_seen = false;
        } else if (in_inline && depth == 7 && xml.name() == "t" && xml.name_at(6) == "r" && !run_t_seen) {
            run_t_seen = true;
            in_inline_t = true;
            text.start();
        }
        return true;
    });
    if (!read)
        return false;
    if (!data_seen) {
        error = "The first sheet of the workbook has no cell data.";
        refusal.set_fault(t_workbook_fault::sheet_without_data);
        return false;
    }
    return true;
}

// The shared strings that the cells show, by their numbers (wanted, in
// order); the other strings are passed over unkept. count: how many the
// part holds.
bool read_shared_strings(zip_package& zip, const std::string* strings_part, std::size_t max_bytes,
                         const std::vector<unsigned long>& wanted, std::vector<std::string>& texts,
                         unsigned long& count, std::string& error)
{
    texts.assign(wanted.size(), std::string());
    count = 0;
    if (wanted.empty() || !strings_part)
        return true;
    bool found = false;
    std::string item;
    bool keep = false;
    bool in_t = false;
    bool run_t_seen = false;
    element_text text;
    return walk_part(zip, *strings_part, max_bytes, true, found, error, [&](const t_xml_stream& xml, t_event event) {
        const std::size_t depth = xml.depth();
        if (event == t_event::text) {
            if (in_t)
                text.add(xml);
            return true;
        }
        if (depth < 2 || xml.name_at(2) != "si" || xml.name_at(1) != "sst")
            return true;
        if (event == t_event::start) {
            if (depth == 2) {
                keep = std::binary_search(wanted.begin(), wanted.end(), count);
                item.clear();
            } else if (keep && depth == 3 && xml.name() == "t") {
                in_t = true;
                text.start();
            } else if (keep && depth == 3 && xml.name() == "r") {
                run_t_seen = false;
            } else if (keep && depth == 4 && xml.name() == "t" && xml.name_at(3) == "r" && !run_t_seen) {
                run_t_seen = in_t = true;
                text.start();
            }
            return true;
        }
        if (depth == 2) {
            if (keep) {
                const auto at = std::lower_bound(wanted.begin(), wanted.end(), count);
                texts[static_cast<std::size_t>(at - wanted.begin())] = unescape_ooxml(item);
            }
            ++count;
        } else if (in_t && xml.name() == "t") {
            in_t = false;
            item += text.finish();
        }
        return true;
    });
}

}  // namespace

static bool read_package_first_sheet(zip_package& zip, t_workbook_cells& cells, std::string& error, char decimal_mark,
                              const t_workbook_limits& limits)
{
    const std::size_t cap = limits.max_part_bytes;
    bool found = false;

    // The workbook part: where the package's relationships say, or its usual place.
    std::optional<relationship> office_document;
    if (!walk_relationships(zip, "_rels/.rels", "", false, found, error, cap, [&](relationship r) {
            if (r.type == "officeDocument")
                keep_lowest(office_document, std::move(r));
        }))
        return false;
    const std::string workbook_part = office_document ? office_document->target : "xl/workbook.xml";

    bool date1904 = false;
    bool workbook_pr_seen = false;
    bool sheet_seen = false;
    std::string sheet_id;
    const bool workbook_read = walk_part(zip, workbook_part, cap, true, found, error,
                                         [&](const t_xml_stream& xml, t_event event) {
        if (event != t_event::start || xml.name_at(1) != "workbook")
            return true;
        if (xml.depth() == 2 && xml.name() == "workbookPr" && !workbook_pr_seen) {
            workbook_pr_seen = true;
            const std::string* value = xml.attribute("date1904");
            date1904 = value && (*value == "1" || *value == "true");
        } else if (xml.depth() == 3 && xml.name() == "sheet" && xml.name_at(2) == "sheets" && !sheet_seen) {
            sheet_seen = true;
            const std::string* id = xml.attribute("id");
            sheet_id = id ? *id : std::string();
        }
        return true;
    });
    if (!workbook_read)
        return false;

    std::optional<relationship> sheet_rel;
    std::optional<relationship> strings_rel;
    std::optional<relationship> styles_rel;
    if (!walk_relationships(zip, rels_of(workbook_part), folder_of(workbook_part), true, found, error, cap,
                            [&](relationship r) {
                                if (sheet_seen && r.id == sheet_id)
                                    sheet_rel = r;
                                if (r.type == "sharedStrings")
                                    keep_lowest(strings_rel, std::move(r));
                                else if (r.type == "styles")
                                    keep_lowest(styles_rel, std::move(r));
                            }))
        return false;
    if (!sheet_seen) {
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
    if (styles_rel && !read_style_looks(zip, styles_rel->target, cap, looks, error))
        return false;

    const sheet_context context{looks, date1904, decimal_mark};
    std::vector<pending_cell> pending;
    if (!read_sheet_cells(zip, sheet_rel->target, context, limits, pending, cells, error))
        return false;
    std::vector<unsigned long> wanted;
    for (const pending_cell& cell : pending)
        if (cell.shared != no_shared_string)
            wanted.push_back(cell.shared);
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::vector<std::string> texts;
    unsigned long count = 0;
    if (!read_shared_strings(zip, strings_rel ? &strings_rel->target : nullptr, cap, wanted, texts, count, error))
        return false;

    // A shared string is stored once however many cells show it: its
    // copies are held to the size of a part, like the texts of the sheet.
    std::size_t text_bytes = 0;
    for (pending_cell& cell : pending) {
        if (cell.shared != no_shared_string) {
            if (cell.shared >= count) {
                const std::string reference = message_value(cell.text);
                const std::string number = std::to_string(cell.shared);
                error = "The cell " + reference + " refers to shared string " + number +
                        ", which the workbook does not hold.";
                cells.set_fault(t_workbook_fault::shared_string_missing, {reference, number});
                return false;
            }
            const auto at = std::lower_bound(wanted.begin(), wanted.end(), cell.shared);
            const std::string& shared = texts[static_cast<std::size_t>(at - wanted.begin())];
            if (shared.size() > cap - text_bytes) {
                error = "The sheet's cells hold more than " + std::to_string(cap) + " bytes of text.";
                cells.set_passed(t_workbook_limit::text_bytes, cap);
                return false;
            }
            cell.text = shared;
        } else if (cell.text.size() > cap - text_bytes) {
            error = "The sheet's cells hold more than " + std::to_string(cap) + " bytes of text.";
            cells.set_passed(t_workbook_limit::text_bytes, cap);
            return false;
        }
        text_bytes += cell.text.size();
        if (!cells.add(cell.row, cell.column, cell.kind, std::move(cell.text), error))
            return false;
    }
    return true;
}

bool read_xlsx_first_sheet(const std::string& utf8_path, t_workbook_cells& cells, std::string& error,
                           char decimal_mark, const t_workbook_limits& limits)
{
    zip_package zip(utf8_path);
    if (!zip.is_open()) {
        error = "The file is not a readable XLSX package.";
        cells.set_fault(t_workbook_fault::not_xlsx_package);
        return false;
    }
    if (read_package_first_sheet(zip, cells, error, decimal_mark, limits))
        return true;
    // A part over its cap, or one that cannot be read, stops the walk
    // wherever it is met.
    if (!zip.too_large_part().empty())
        cells.set_passed(t_workbook_limit::part_bytes, zip.too_large_cap(), zip.too_large_part());
    else if (cells.fault() == t_workbook_fault::none && zip.fault() != t_workbook_fault::none)
        cells.set_fault(zip.fault(), zip.fault_values());
    return false;
}
