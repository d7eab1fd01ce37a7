/*
 * Turns the XML of one sheet part into pending cells with row, column, kind and display text, as
 * the package reader streams the part. t_sheet_walk keeps a stack of places (worksheet, sheetData,
 * row, c, v, is) and lets only the first sheetData count. It gathers each cell's attributes, value
 * and inline string into one cell_element, and at the cell's end cell_text turns that into a
 * t_xlsx_pending_cell. Rows and cells that state no number follow the one before. Shared-string
 * cells keep only their index, so the caller must read the shared strings afterwards and fill
 * their texts in.
 */
#include "platform/xlsx_sheet_cells.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/message_values.h"
#include "platform/table_cell_texts.h"
#include "platform/xlsx_names.h"
#include "platform/xlsx_strings.h"

namespace {

// "BC12" into column 54 and row 11 (both from 0); false for a reference
// that is not one.
bool parse_reference(const char* reference, std::uint64_t& row, std::uint64_t& column)
{
    // Letters of either case count alike: OR-ing 0x20 maps 'A' to 'a', so "bc12" and "BC12" give
    // the same column.
    std::uint64_t col = 0;
    const char* p = reference;
    while ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z')) {
        col = col * 26 + static_cast<std::uint64_t>((*p | 0x20) - 'a' + 1);
        // Refused as soon as the running column passes 2^24, so the multiply by 26 can never
        // overflow; the largest column kept is index 2^24 - 1, matching max_sheet_columns.
        if (col > 1u << 24)
            return false;
        ++p;
    }
    // A reference needs at least one letter and a row that starts with 1 to 9: "A0", "A01" and
    // "12" are all refused.
    if (p == reference || col == 0 || *p < '1' || *p > '9')
        return false;
    std::uint64_t r = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        r = r * 10 + static_cast<std::uint64_t>(*p - '0');
        if (r > 1u << 24)
            return false;
    }
    // Anything after the digits, such as a "$" or a range's ":", makes the reference wrong.
    if (*p != '\0')
        return false;
    // r is at least 1 here, since its first digit is not 0, so subtracting 1 cannot wrap.
    row = r - 1;
    column = col - 1;
    return true;
}

// Reads a whole cell value as a double with strtod, allowing blanks on either side: " 3.5 " gives
// 3.5. Empty or all-blank text is not a number.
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
    // Only text that strtod consumes entirely, up to trailing blanks, counts: "12abc" is refused
    // even though strtod reads the 12.
    return end && *end == '\0';
}

// Row and column numbers stop where cell references stop.
constexpr std::uint64_t max_sheet_rows = 1u << 24;
constexpr std::uint64_t max_sheet_columns = 1u << 24;

// What one cell element holds, as the walk meets it.
struct cell_element {
    std::string reference;
    std::string type;
    // The cell's s attribute, an index into context.looks; 0 when absent or not a number.
    unsigned style = 0;
    // Set on the first v only; a later v in the same cell is skipped by the walk.
    bool has_value = false;
    std::string value;
    bool has_inline = false;
    std::string inline_text;
};

// The displayed text of one cell into pending; false, with error set and
// the fault noted in refusal, for a cell the file describes wrongly.
bool cell_text(const cell_element& c, std::uint64_t row, std::uint64_t column, const t_xlsx_sheet_context& context,
               t_xlsx_pending_cell& cell, t_workbook_cells& refusal, std::string& error)
{
    // Starts every cell as plain text with no shared string, so any path that returns early yields
    // an empty text, which end_cell drops.
    cell = {row, column, t_workbook_cell_kind::text, std::string(), xlsx_no_shared_string};
    const std::string& type = c.type;
    const char* value = c.value.c_str();
    // An inline-string cell takes only its is element, even if it also carries a v.
    if (type == "inlineStr") {
        if (c.has_inline)
            cell.text = unescape_ooxml(c.inline_text);
        return true;
    }
    if (!c.has_value)
        return true;  // a styled cell without a value
    // The value is the shared string's index. A cell's text stays empty until the strings are
    // read; for now it holds the cell's reference so a later refusal can name the cell.
    if (type == "s") {
        char* end = nullptr;
        const unsigned long index = std::strtoul(value, &end, 10);
        // The index must be decimal digits alone. The sentinel value is refused too, because it is
        // what marks a cell as having no shared string.
        if (end == value || *end != '\0' || index == xlsx_no_shared_string)
            return refuse_missing_shared_string(c.reference, c.value, refusal, error);
        cell.shared = index;
        // Without an r attribute, the reference is rebuilt from the walked row and column.
        cell.text = c.reference.empty() ? table_cell_reference(row, column) : c.reference;
        return true;
    }
    if (type == "str" || type == "e") {
        cell.kind = type == "e" ? t_workbook_cell_kind::error : t_workbook_cell_kind::text;
        cell.text = unescape_ooxml(c.value);
        return true;
    }
    if (type == "b") {
        cell.kind = t_workbook_cell_kind::boolean;
        // Only "0" and "false" read as FALSE; any other value, "1" included, reads as TRUE.
        cell.text = std::strcmp(value, "0") == 0 || std::strcmp(value, "false") == 0 ? "FALSE" : "TRUE";
        return true;
    }
    if (type == "d") {
        cell.text = c.value;  // an ISO 8601 date as it stands
        // Only the first T between date and time becomes a blank.
        const std::size_t t = cell.text.find('T');
        if (t != std::string::npos)
            cell.text[t] = ' ';
        return true;
    }
    // Every other type lands here, including no t attribute and "n": the value must parse as a
    // number.
    double number = 0;
    if (!parse_number(value, number)) {
        const std::string reference = message_value(c.reference);
        const std::string text = message_value(c.value);
        error = "The cell " + reference + " holds \"" + text + "\", which is not a number.";
        refusal.set_fault(t_workbook_fault::cell_not_number, {reference, text});
        return false;
    }
    cell.kind = t_workbook_cell_kind::number;
    // A style index past the styles read, or no styles part at all, falls back to the general
    // look.
    const t_number_look look = c.style < context.looks.size() ? context.looks[c.style] : t_number_look::general;
    cell.text = xlsx_number_text(number, look, context.date1904, context.decimal_mark);
    return true;
}

// A row's stated number: digits only, from 1 to the last sheet row.
bool parse_row_number(const std::string& text, std::uint64_t& row)
{
    // More than nine digits is refused before strtoull, so the conversion cannot overflow; nine
    // digits can still exceed the row limit, which the next check catches.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const std::uint64_t number = std::strtoull(text.c_str(), nullptr, 10);
    if (number == 0 || number > max_sheet_rows)
        return false;
    row = number - 1;
    return true;
}

// The walk through a sheet part, by the element it is in.
class t_sheet_walk : public t_xml_handler {
public:
    t_sheet_walk(const t_xlsx_sheet_context& context, std::vector<t_xlsx_pending_cell>& cells,
                 t_workbook_cells& refusal, std::string& error)
        : context_(context), cells_(cells), refusal_(refusal), error_(error)
    {
    }
    bool data_seen() const { return data_seen_; }

    // Decides the place of each new element from the place of its parent. Anything not recognised
    // becomes other, and other's children stay other, so whole unknown subtrees are passed over.
    bool start(t_xml_name name, const t_xml_attributes& attributes) override
    {
        t_place place = t_place::other;
        switch (places_.current()) {
        case t_place::outside:
            if (is_spreadsheet_element(name, "worksheet"))
                place = t_place::worksheet;
            break;
        case t_place::worksheet:
            // The first sheetData counts.
            if (is_spreadsheet_element(name, "sheetData")) {
                // A second sheetData is walked as other, so its rows are never seen.
                place = data_seen_ ? t_place::other : t_place::sheet_data;
                data_seen_ = true;
            }
            break;
        case t_place::sheet_data:
            if (is_spreadsheet_element(name, "row")) {
                place = t_place::row;
                if (!start_row(attributes))
                    return false;
            }
            break;
        case t_place::row:
            if (is_spreadsheet_element(name, "c")) {
                place = t_place::cell;
                if (!start_cell(attributes))
                    return false;
            }
            break;
        case t_place::cell:
            // Of a cell's values and inline strings the first counts.
            if (is_spreadsheet_element(name, "v") && !c_.has_value) {
                place = t_place::value;
                // in_value_ stays set while the v is open, so text in elements nested inside the v
                // still counts toward the value.
                c_.has_value = in_value_ = true;
                value_.start();
            } else if (is_spreadsheet_element(name, "is") && !c_.has_inline) {
                place = t_place::inline_string;
                c_.has_inline = true;
                inline_string_.begin();
            }
            break;
        // Every element inside an is, at any depth, is handed to inline_string_, which keeps its
        // own places.
        case t_place::inline_string:
        case t_place::inside_inline_string:
            place = t_place::inside_inline_string;
            inline_string_.start(name);
            break;
        case t_place::value:
        case t_place::other:
            break;
        }
        // Every start enters a place, even other, so each end leaves exactly the place its start
        // entered.
        places_.enter(place);
        return true;
    }

    bool end(t_xml_name) override
    {
        // leave returns the place of the element that is closing, which picks what that end
        // finishes.
        switch (places_.leave()) {
        case t_place::value:
            in_value_ = false;
            c_.value = value_.finish();
            break;
        case t_place::inline_string:
            c_.inline_text = inline_string_.finish();
            break;
        case t_place::inside_inline_string:
            inline_string_.end();
            break;
        case t_place::cell:
            // Closing a cell is the only end that can stop the walk.
            return end_cell();
        case t_place::outside:
        case t_place::worksheet:
        case t_place::sheet_data:
        case t_place::row:
        case t_place::other:
            break;
        }
        return true;
    }

    // Characters go to the open v first, then to an inline string's t elements; all other text is
    // ignored.
    bool text(std::string_view characters, bool cdata) override
    {
        if (in_value_)
            value_.add(characters, cdata);
        else if (places_.current() == t_place::inside_inline_string)
            inline_string_.text(characters, cdata);
        return true;
    }

private:
    // Rows and cells may leave out their numbers: they then follow the
    // one before.
    bool start_row(const t_xml_attributes& attributes)
    {
        // An r that is absent or empty counts as not stated. A stated one sets the row outright:
        // r="5" gives index 4, and a following row without r gets index 5.
        const char* stated = attributes.get("r");
        if (stated && *stated) {
            if (!parse_row_number(stated, row_)) {
                const std::string number = message_value(stated);
                error_ = "The sheet holds a row with the wrong number \"" + number + "\".";
                refusal_.set_fault(t_workbook_fault::row_number_wrong, {number});
                return false;
            }
        } else if (!first_row_) {
            // The first row without r stays at index 0; each later one is refused once the next
            // index would reach the row limit.
            if (row_ + 1 >= max_sheet_rows) {
                error_ = "The sheet holds a row past row " + std::to_string(max_sheet_rows) + ".";
                refusal_.set_passed(t_workbook_limit::sheet_rows, max_sheet_rows);
                return false;
            }
            ++row_;
        }
        first_row_ = false;
        // Each row restarts its cells at column 0, so a row's first cell without r is in column A.
        column_ = 0;
        first_cell_ = true;
        return true;
    }

    bool start_cell(const t_xml_attributes& attributes)
    {
        // Clears the cell element for reuse, since one cell_element serves every cell of the
        // sheet.
        c_.reference.clear();
        c_.type.clear();
        c_.style = 0;
        // An empty cell, the bulk of a padded sheet, has no attributes to look up.
        if (!attributes.empty()) {
            if (const char* reference = attributes.get("r"))
                c_.reference = reference;
            if (const char* type = attributes.get("t"))
                c_.type = type;
            if (const char* style = attributes.get("s"))
                c_.style = static_cast<unsigned>(std::strtoul(style, nullptr, 10));
        }
        c_.has_value = false;
        c_.value.clear();
        c_.has_inline = false;
        c_.inline_text.clear();
        cell_row_ = row_;  // unless its reference says otherwise
        if (!c_.reference.empty()) {
            // A reference sets both the cell's row and its column. Its row may differ from the
            // enclosing row's, while row_ stays as it was. A later cell without r follows the
            // referenced column: after "BC12", the next unreferenced cell gets column 55.
            if (!parse_reference(c_.reference.c_str(), cell_row_, column_)) {
                const std::string reference = message_value(c_.reference);
                error_ = "The sheet holds a cell with the wrong reference \"" + reference + "\".";
                refusal_.set_fault(t_workbook_fault::cell_reference_wrong, {reference});
                return false;
            }
        } else if (!first_cell_) {
            // The same limit as for rows: a row's first unreferenced cell takes column 0, and each
            // later one takes the next column until the limit.
            if (column_ + 1 >= max_sheet_columns) {
                error_ = "The sheet holds a cell past column " + std::to_string(max_sheet_columns) + ".";
                refusal_.set_passed(t_workbook_limit::sheet_columns, max_sheet_columns);
                return false;
            }
            ++column_;
        }
        first_cell_ = false;
        return true;
    }

    bool end_cell()
    {
        // An empty cell, the bulk of a padded sheet, shows nothing.
        if (!c_.has_value && !c_.has_inline)
            return true;
        t_xlsx_pending_cell cell;
        if (!cell_text(c_, cell_row_, column_, context_, cell, refusal_, error_))
            return false;
        // Cells whose text turns out empty are dropped. Shared-string cells never are, since their
        // text holds a reference here.
        if (cell.text.empty())
            return true;
        // The cap is checked for the cell about to be added, so cells_ never grows past what
        // refusal allows.
        if (!refusal_.within_max_cells(cells_.size() + 1, error_))
            return false;
        cells_.push_back(std::move(cell));
        return true;
    }

    // Inside an inline string its own walk (t_xlsx_string_item) knows
    // the elements.
    enum class t_place { outside, worksheet, sheet_data, row, cell, value, inline_string, inside_inline_string, other };

    const t_xlsx_sheet_context& context_;
    std::vector<t_xlsx_pending_cell>& cells_;
    t_workbook_cells& refusal_;
    std::string& error_;
    // The stack of places of the open elements; its bottom is outside.
    t_xlsx_places<t_place> places_;
    bool data_seen_ = false;
    // Index of the current row, stated or counted.
    std::uint64_t row_ = 0;
    bool first_row_ = true;
    // Column index of the current or last cell of the row; unreferenced cells count on from it.
    std::uint64_t column_ = 0;
    // The current cell's row: row_, unless the cell's reference gives another.
    std::uint64_t cell_row_ = 0;
    bool first_cell_ = true;
    cell_element c_;
    bool in_value_ = false;  // characters inside a v count, however deep
    t_xlsx_element_text value_;
    t_xlsx_string_item inline_string_;
};

}  // namespace

// Both values are quoted for the message through message_value. It always returns false, so
// callers can return its result directly.
bool refuse_missing_shared_string(const std::string& reference, const std::string& number,
                                  t_workbook_cells& refusal, std::string& error)
{
    const std::string quoted_reference = message_value(reference);
    const std::string quoted_number = message_value(number);
    error = "The cell " + quoted_reference + " refers to shared string " + quoted_number +
            ", which the workbook does not hold.";
    refusal.set_fault(t_workbook_fault::shared_string_missing, {quoted_reference, quoted_number});
    return false;
}

bool read_xlsx_sheet_cells(t_xlsx_package& package, const std::string& name, const t_xlsx_sheet_context& context,
                           const t_workbook_limits& limits, std::vector<t_xlsx_pending_cell>& cells,
                           t_workbook_cells& refusal, std::string& error)
{
    t_sheet_walk walk(context, cells, refusal, error);
    // Any failure while reading the part, the walk's own refusals included, returns at once with
    // error set.
    if (!read_xlsx_part(package, name, limits.max_part_bytes, true, error, walk))
        return false;
    // A part that parses but holds no sheetData is refused as well, even if it is empty otherwise.
    if (!walk.data_seen()) {
        error = "The first sheet of the workbook has no cell data.";
        refusal.set_fault(t_workbook_fault::sheet_without_data);
        return false;
    }
    return true;
}
