/*
 * Reads the first sheet of a workbook file. The format comes from the file's first bytes, not its
 * name, and the XLSX or XLS reader then fills a t_workbook_cells. That object checks every added
 * cell against the limits and finally lays the gathered cells out as the table of the used range.
 * A refusal leaves its reason in that object, as a passed limit or as a fault with values, and the
 * public reader copies it into a t_workbook_refusal. The file also turns numbers and date serials
 * into the text a cell shows.
 */
#include "platform/workbook_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/table_cell_texts.h"
#include "platform/workbook_cells.h"

namespace {

enum class t_workbook_format { unknown, xlsx, xls };

// The first bytes of a zip archive (an XLSX package) and of a compound
// document (an XLS file).
t_workbook_format format_by_content(const std::string& utf8_path, bool& opened)
{
    // A folder opens as a stream and throws when read.
    std::error_code error;
    // The error_code overload does not throw, so a missing path or a folder leaves opened false
    // before any stream is made.
    opened = std::filesystem::is_regular_file(std::filesystem::path(utf8_path), error);
    std::ifstream in;
    if (opened)
        in.open(utf8_path, std::ios::binary);
    opened = opened && static_cast<bool>(in);
    if (!opened)
        return t_workbook_format::unknown;
    unsigned char head[8] = {};
    std::streamsize got = 0;
    // A read that throws counts as a file that cannot be opened, not as an unknown format.
    try {
        in.read(reinterpret_cast<char*>(head), sizeof head);
        got = in.gcount();
    } catch (const std::exception&) {
        opened = false;
        return t_workbook_format::unknown;
    }
    static const unsigned char zip[4] = {0x50, 0x4B, 0x03, 0x04};
    static const unsigned char compound[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    // A file shorter than a signature is never matched, and head starts zeroed, so bytes that were
    // not read never compare.
    if (got >= 4 && std::memcmp(head, zip, 4) == 0)
        return t_workbook_format::xlsx;
    if (got >= 8 && std::memcmp(head, compound, 8) == 0)
        return t_workbook_format::xls;
    return t_workbook_format::unknown;
}

// Puts the caller's decimal mark in place of the point and capitalises the exponent, so "1.5e-07"
// with ',' becomes "1,5E-07".
std::string with_mark(std::string text, char decimal_mark)
{
    for (char& c : text)
        if (c == '.')
            c = decimal_mark;
        else if (c == 'e')
            c = 'E';
    return text;
}

// Days from 1970-01-01 to a civil date and back, for any Gregorian date.
void civil_from_days(long long days, long long& year, unsigned& month, unsigned& day)
{
    days += 719468;
    // An era is 400 Gregorian years of 146097 days; subtracting 146096 from a negative count makes
    // the division round down instead of toward zero.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Years here begin in March, so mp 10 and 11 are January and February of the next calendar
    // year. For example, days 0 gives era 4, doy 306 and mp 10, which is January 1 of 369 + 1600 +
    // 1 = 1970.
    const unsigned mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<long long>(yoe) + era * 400 + (month <= 2 ? 1 : 0);
}

}  // namespace

std::string workbook_general_number_text(double value, char decimal_mark)
{
    // Since -0 compares equal to 0, it also gives "0".
    if (!std::isfinite(value))
        return "#NUM!";
    if (value == 0)
        return "0";
    char buffer[64];
    // Whole numbers below 1e15 print every digit with no exponent and no fraction, so no mark is
    // needed: 1234 gives "1234".
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    }
    // Takes the fewest significant digits that read back to exactly the same double, so 0.1 stops
    // at one digit as "0.1".
    for (int digits = 1; digits <= 15; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value)
            return with_mark(buffer, decimal_mark);
    }
    // Reached when no 15-digit text reads back exactly, as with 1.0 / 3, which gives
    // "0.333333333333333".
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return with_mark(buffer, decimal_mark);
}

std::string workbook_date_text(double serial, bool date1904, bool with_date, bool with_time)
{
    // A serial that is not a date falls back to the general number with a point, whatever mark the
    // caller uses.
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466.0)  // past 9999-12-31
        return workbook_general_number_text(serial, '.');
    long long whole = static_cast<long long>(std::floor(serial));
    // The fraction is the time of day rounded to the nearest second: 0.5 gives 12:00:00.
    long long seconds = std::llround((serial - static_cast<double>(whole)) * 86400.0);
    // A fraction that rounds up to a full day, such as 0.9999999, carries over to 00:00:00 of the
    // next day.
    if (seconds >= 86400) {
        ++whole;
        seconds -= 86400;
    }
    char date[32] = "";
    if (!date1904 && whole == 60) {
        std::snprintf(date, sizeof date, "1900-02-29");  // the 1900 system's day that never was
    } else {
        // 1900 system: serial 1 is 1900-01-01 and serials past the phantom
        // leap day run one ahead; 1904 system: serial 0 is 1904-01-01.
        long long days_from_1970;
        // Serial 25569 in the 1900 system and 24107 in the 1904 system both give day 0, which is
        // 1970-01-01. Serial 1 in the 1900 system gives -25567, which is 1900-01-01.
        if (date1904)
            days_from_1970 = whole - 24107;
        else
            days_from_1970 = whole - (whole > 60 ? 25569 : 25568);
        long long year = 0;
        unsigned month = 0;
        unsigned day = 0;
        civil_from_days(days_from_1970, year, month, day);
        std::snprintf(date, sizeof date, "%04lld-%02u-%02u", year, month, day);
    }
    char time[48];
    std::snprintf(time, sizeof time, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (with_date && with_time)
        return std::string(date) + " " + time;
    // With neither flag set, the date alone is returned.
    return with_time ? std::string(time) : std::string(date);
}

bool t_workbook_cells::add(std::uint64_t row, std::uint64_t column, t_workbook_cell_kind kind, std::string text,
                           std::string& error)
{
    // An empty text stores nothing and uses up no limit.
    if (text.empty())
        return true;
    // No text has more characters than bytes.
    if (text.size() > table_cell_max_characters && utf8_characters(text) > table_cell_max_characters) {
        refuse_too_long(row, column, error);
        return false;
    }
    // The check is written as a subtraction so the sum cannot overflow. text_bytes_ never exceeds
    // the limit, so the subtraction cannot wrap. With a limit of 100 and 90 bytes held, 10 more
    // bytes fit and 11 are refused.
    if (text.size() > limits_.max_part_bytes - text_bytes_) {
        error = "The sheet's cells hold more than " + std::to_string(limits_.max_part_bytes) + " bytes of text.";
        set_passed(t_workbook_limit::text_bytes, limits_.max_part_bytes);
        return false;
    }
    if (!within_max_cells(cells_.size() + 1, error))
        return false;
    // The bounds only grow; first_row_ and first_column_ start at UINT64_MAX, so the first cell
    // sets them.
    first_row_ = std::min(first_row_, row);
    last_row_ = std::max(last_row_, row);
    first_column_ = std::min(first_column_, column);
    last_column_ = std::max(last_column_, column);
    text_bytes_ += text.size();
    cells_.push_back({row, column, kind, std::move(text)});
    return true;
}

void t_workbook_cells::refuse_too_long(std::uint64_t row, std::uint64_t column, std::string& error)
{
    const std::string reference = table_cell_reference(row, column);
    const std::string most = std::to_string(table_cell_max_characters);
    error = "The cell " + reference + " holds more than " + most + " characters.";
    // This sets a fault, not a passed limit; its values are the cell reference and the maximum.
    set_fault(t_workbook_fault::cell_too_long, {reference, most});
}

bool t_workbook_cells::within_max_cells(std::size_t count, std::string& error)
{
    // A count equal to max_cells is still allowed.
    if (count <= limits_.max_cells)
        return true;
    error = "The sheet holds more than " + std::to_string(limits_.max_cells) + " cells.";
    set_passed(t_workbook_limit::cells, limits_.max_cells);
    return false;
}

bool t_workbook_cells::to_table(t_workbook_table& table, std::string& error)
{
    // The table is emptied first, so on a refusal the caller's table is left empty.
    table.clear();
    if (cells_.empty())
        return true;
    // Spans are compared as last - first, which cannot wrap where the
    // count last - first + 1 can, and the range by division, not product.
    const std::uint64_t row_span = last_row_ - first_row_;
    const std::uint64_t column_span = last_column_ - first_column_;
    // A span of at least max_rows means at least max_rows + 1 rows. With max_rows 3, rows 5 to 7
    // pass and rows 5 to 8 fail.
    if (row_span >= limits_.max_rows) {
        error = "The sheet's used range spans more than " + std::to_string(limits_.max_rows) + " rows.";
        set_passed(t_workbook_limit::rows, limits_.max_rows);
        return false;
    }
    if (column_span >= limits_.max_columns) {
        error = "The sheet's used range spans more than " + std::to_string(limits_.max_columns) + " columns.";
        set_passed(t_workbook_limit::columns, limits_.max_columns);
        return false;
    }
    const std::uint64_t rows = row_span + 1;
    const std::uint64_t columns = column_span + 1;
    // For whole numbers, rows > max / columns (rounded down) holds exactly when rows × columns >
    // max. With a maximum of 10 and 3 columns, 3 rows pass and 4 rows fail.
    if (rows > limits_.max_range_cells / columns) {
        error = "The sheet's used range spans more than " + std::to_string(limits_.max_range_cells) + " cells.";
        set_passed(t_workbook_limit::range_cells, limits_.max_range_cells);
        return false;
    }
    // Positions are taken relative to the first used row and column. Gaps stay empty texts, and a
    // later cell at the same position overwrites an earlier one.
    table.assign(rows, std::vector<std::string>(columns));
    for (const t_workbook_cell& c : cells_)
        table[c.row - first_row_][c.column - first_column_] = c.text;
    return true;
}

namespace {

bool read_cells(const std::string& utf8_path, t_workbook_cells& cells, std::string& error, char decimal_mark,
                const t_workbook_limits& limits)
{
    bool opened = false;
    const t_workbook_format format = format_by_content(utf8_path, opened);
    // A file that cannot be opened is refused before its format is looked at.
    if (!opened) {
        error = "The file cannot be opened.";
        cells.set_fault(t_workbook_fault::cannot_open);
        return false;
    }
    switch (format) {
    case t_workbook_format::xlsx:
        return read_xlsx_first_sheet(utf8_path, cells, error, decimal_mark, limits);
    case t_workbook_format::xls:
        return read_xls_first_sheet(utf8_path, cells, error, decimal_mark, limits);
    case t_workbook_format::unknown:
        break;
    }
    error = "The file is neither an XLSX nor an XLS workbook.";
    cells.set_fault(t_workbook_fault::not_a_workbook);
    return false;
}

}  // namespace

bool read_workbook_first_sheet(const std::string& utf8_path, t_workbook_table& table, std::string& error,
                               char decimal_mark, const t_workbook_limits& limits)
{
    t_workbook_refusal refusal;
    return read_workbook_first_sheet(utf8_path, table, error, refusal, decimal_mark, limits);
}

bool read_workbook_first_sheet(const std::string& utf8_path, t_workbook_table& table, std::string& error,
                               t_workbook_refusal& refusal, char decimal_mark, const t_workbook_limits& limits)
{
    t_workbook_cells cells(limits);
    const bool read = read_cells(utf8_path, cells, error, decimal_mark, limits);
    t_workbook_table made;
    // The refusal is taken from the cells whether the reading or the building of the table failed.
    // The caller's table is changed only on success.
    if (!read || !cells.to_table(made, error)) {
        refusal = {cells.passed(), cells.fault(), cells.fault_values()};
        return false;
    }
    // On success the refusal is reset, so a reused refusal holds no stale reason.
    refusal = {};
    table = std::move(made);
    return true;
}

bool read_workbook_first_sheet_cells(const std::string& utf8_path, std::vector<t_workbook_cell>& cells,
                                     std::string& error, char decimal_mark, const t_workbook_limits& limits)
{
    // Returns the cells in the order they were met, without to_table, so the span limits are not
    // checked here; on failure the caller's vector is left unchanged.
    t_workbook_cells read(limits);
    if (!read_cells(utf8_path, read, error, decimal_mark, limits))
        return false;
    cells = read.cells();
    return true;
}
