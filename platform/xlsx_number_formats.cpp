/*
 * Reduces the styles part to one number look per cell style, and writes a cell's number as text in
 * that look. A start-only walk collects each stated numFmt, with a look worked out from its code,
 * and the numFmtId of each xf in the first cellXfs. read_xlsx_style_looks then matches each xf's
 * id against the stated formats and falls back to the built-in table. xlsx_number_text renders a
 * value by the look it is given.
 */
#include "platform/xlsx_number_formats.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/workbook_cells.h"
#include "platform/xlsx_names.h"

namespace {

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
            // Jumps to the closing quote, and the loop's increment then steps past it, so letters
            // inside quotes never count.
            i = end;
        } else if (c == '\\' || c == '_' || c == '*') {
            // Skips the one character after an escape, padding or fill mark, so the character it
            // governs adds no letter.
            ++i;
        } else if (c == '[') {
            const std::size_t end = code.find(']', i + 1);
            if (end == std::string::npos)
                break;
            const std::string inside = code.substr(i + 1, end - i - 1);
            // Only a bracket that holds nothing but h, m and s letters counts as elapsed time: [h]
            // or [mm] sets time_letter, while [Red] is passed over.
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
            // A lone m cannot tell months from minutes. It shapes the result only when no h or s
            // was seen, and then it means a date.
            m_letter = true;
        }
    }
    // Worked examples: "yyyy-mm-dd hh:mm" sets date and time letters and gives date_time; "mm:ss"
    // gives time; "0.00%" gives percent; "#,##0" gives general.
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
    // Any id outside the listed ranges, 0 included, is general.
    return t_number_look::general;
}

// Elements inside a numFmt or an xf are passed over like any other.
enum class t_styles_walk_place { outside, style_sheet, number_formats, cell_styles, other };

// The number formats the styles part states (numFmts), and the format of
// each cell style of its first cellXfs.
class t_styles_walk : public t_xlsx_start_walk<t_styles_walk_place> {
    using t_place = t_styles_walk_place;

public:
    std::vector<std::pair<unsigned, t_number_look>> custom;  // in the order of the part
    std::vector<unsigned> xf_formats;

    bool start(t_xml_name name, const t_xml_attributes& attributes) override
    {
        t_place place = t_place::other;
        switch (places_.current()) {
        case t_place::outside:
            if (is_spreadsheet_element(name, "styleSheet"))
                place = t_place::style_sheet;
            break;
        case t_place::style_sheet:
            if (is_spreadsheet_element(name, "numFmts")) {
                place = t_place::number_formats;
            } else if (is_spreadsheet_element(name, "cellXfs")) {
                // Only the first cellXfs is read. A later one, and everything inside it, is placed
                // as other and passed over.
                place = cell_styles_seen_ ? t_place::other : t_place::cell_styles;
                cell_styles_seen_ = true;
            }
            break;
        case t_place::number_formats:
            if (is_spreadsheet_element(name, "numFmt")) {
                const char* code = attributes.get("formatCode");
                // A numFmt without formatCode is read as an empty code, which looks general. One
                // without numFmtId is kept under id 0.
                custom.emplace_back(format_of(attributes), look_of_format_code(code ? code : ""));
            }
            break;
        case t_place::cell_styles:
            if (is_spreadsheet_element(name, "xf"))
                xf_formats.push_back(format_of(attributes));
            break;
        case t_place::other:
            break;
        }
        places_.enter(place);
        return true;
    }

private:
    static unsigned format_of(const t_xml_attributes& attributes)
    {
        const char* id = attributes.get("numFmtId");
        // strtoul reads leading digits and stops at the first other character, so text with no
        // digits gives 0.
        return id ? static_cast<unsigned>(std::strtoul(id, nullptr, 10)) : 0;
    }

    bool cell_styles_seen_ = false;
};

}  // namespace

bool read_xlsx_style_looks(t_xlsx_package& package, const std::string& name, std::size_t max_bytes,
                           std::vector<t_number_look>& looks, std::string& error)
{
    t_styles_walk walk;
    if (!read_xlsx_part(package, name, max_bytes, true, error, walk))
        return false;
    // A format stated twice takes its last statement.
    std::vector<std::pair<unsigned, t_number_look>>& custom = walk.custom;
    // stable_sort keeps duplicates of one id in part order, so the last statement of an id ends
    // its run.
    std::stable_sort(custom.begin(), custom.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    looks.clear();
    looks.reserve(walk.xf_formats.size());
    for (const unsigned format : walk.xf_formats) {
        // upper_bound finds the first entry above format, and the entry before it, if it has the
        // same id, is the last statement. For example, with ids 164, 164, 170 and format 164, it
        // lands on 170 and takes the second 164.
        auto after = std::upper_bound(custom.begin(), custom.end(), format,
                                      [](unsigned f, const auto& entry) { return f < entry.first; });
        if (after != custom.begin() && (after - 1)->first == format)
            looks.push_back((after - 1)->second);
        else
            looks.push_back(look_of_built_in_format(format));
    }
    return true;
}

std::string xlsx_number_text(double value, t_number_look look, bool date1904, char decimal_mark)
{
    switch (look) {
    case t_number_look::percent:
        // The value is scaled before it is written, so 0.125 is written as the general text of
        // 12.5 followed by %.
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
    // The general look writes the number itself.
    return workbook_general_number_text(value, decimal_mark);
}
