#pragma once
// Reading the first sheet of a workbook as the texts a spreadsheet program
// shows in its cells, without any spreadsheet program: XLSX packages and
// the older XLS files, told apart by their content (the zip or the
// compound-document signature), never by the file's name.
//
// The sheet is the first in the workbook's own order, hidden or not. Its
// used range is the bounding box of the cells that show a text; the
// range's first cell becomes row 0, column 0 of the table.
//
// Displayed texts: numbers in the General form (integers without decimals,
// otherwise the shortest text of at most 15 significant digits that reads
// back) with the given decimal mark; percent formats as the value times 100
// followed by "%"; dates as year-month-day, times as hours:minutes:seconds;
// booleans TRUE and FALSE; error values as their code (#N/A); formulas by
// the value the file keeps for them. What an XLS reports of its formats is
// only whether a number is a date or a time, so an XLS percentage shows as
// its plain value and a boolean as 1 or 0.
//
// Reading is bounded: no part of a package, and no XLS file, is read past
// max_part_bytes; a sheet with more than max_cells cells that show a text,
// or whose used range spans more than max_rows rows, max_columns columns or
// max_range_cells cells, is refused before its table is made. The parts of
// a package are walked as they inflate, never held whole, and the texts of
// a sheet's cells together are held to max_part_bytes as well (a shared
// string is stored once however many cells show it). A cell that shows
// more characters than a cell holds (table_cell_max_characters,
// platform/table_cell_texts.h) is refused, named by its reference, and so
// is an XLS cell whose text the reading library would hand over cut. Row
// and column numbers go up to 16777216, as far as cell references go.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct t_workbook_limits {
    std::size_t max_part_bytes;
    std::size_t max_cells;
    std::size_t max_rows;
    std::size_t max_columns;
    std::size_t max_range_cells;
};

// The import's caps: a sheet part far above any parts or stock list, and a
// table the size the delimited-text import takes.
inline constexpr std::size_t workbook_max_part_bytes = 64u * 1024u * 1024u;
inline constexpr std::size_t workbook_max_cells = 500000;
inline constexpr std::size_t workbook_max_rows = 100000;
inline constexpr std::size_t workbook_max_columns = 1000;
inline constexpr std::size_t workbook_max_range_cells = 500000;
inline constexpr t_workbook_limits workbook_limits{workbook_max_part_bytes, workbook_max_cells, workbook_max_rows,
                                                    workbook_max_columns, workbook_max_range_cells};

// Rows of UTF-8 texts, every row as wide as the used range; an empty text
// for a cell that shows nothing.
using t_workbook_table = std::vector<std::vector<std::string>>;

// Which limit a refused workbook went over, so that the window can say so
// in the user's language; the English error stays beside it for logs.
enum class t_workbook_limit {
    none,             // refused for another reason, or not refused
    cells,            // more than max_cells cells that show a text
    rows,             // a used range over max_rows rows
    columns,          // a used range over max_columns columns
    range_cells,      // a used range over max_range_cells cells
    sheet_rows,       // a row past the last row a sheet can have
    sheet_columns,    // a cell past the last column a sheet can have
    text_bytes,       // the texts of the cells over max_part_bytes
    workbook_bytes,   // an XLS file over max_part_bytes
    part_bytes,       // a part of a package over max_part_bytes
};

struct t_workbook_limit_passed {
    t_workbook_limit limit = t_workbook_limit::none;
    std::uint64_t value = 0;  // the limit's own value
    std::string part;         // part_bytes: the part's name in the package
};

// Why a workbook was refused when the reason is one of the readers' own
// sentences rather than a limit, so that the window can say it in the
// user's language; the values are what the sentence names, in its order.
// A library's own words (the parser's, the system's) come as a value.
enum class t_workbook_fault {
    none,                   // refused for a limit, or not refused
    cannot_open,            // the file cannot be opened
    not_a_workbook,         // neither an XLSX nor an XLS workbook
    not_xlsx_package,       // a zip signature, but no readable package
    part_unreadable,        // values: the part's name
    part_damaged,           // the part's name
    part_missing,           // the part's name
    part_not_xml,           // the part's name, the parser's words
    part_namespace_name_too_long,  // the part's name, the limit in bytes
    part_too_many_attributes,      // the part's name, the limit
    part_tag_too_long,             // the part's name, the limit in bytes
    no_sheet_listed,        // the workbook lists no sheet
    sheet_not_located,      // no relationship leads to the first sheet
    sheet_without_data,     // the first sheet has no sheetData
    row_number_wrong,       // the row number as the file states it
    cell_reference_wrong,   // the reference as the file states it
    cell_not_number,        // the cell's reference, its value
    cell_too_long,          // the cell's reference, the most characters a cell holds
    shared_string_missing,  // the cell's reference, the string's number
    xls_not_readable,       // FreeXL cannot read the file
    xls_needs_memory,       // more memory than the reader may use
    xls_password,           // protected by a password
    xls_no_sheet,           // the workbook holds no sheet
    xls_text_not_whole,     // the cell's reference, its text's characters
    xls_reader_not_run,     // the reader program's path, the system's words
    xls_reader_timed_out,   // the seconds it had
    xls_reader_cpu,         // the seconds of processor time it had
    xls_reader_signal,      // the signal's name
    xls_reader_exit,        // its exit code
    xls_reader_answer_too_large,  // the bytes it may answer
    xls_reader_end_not_seen,
    xls_reader_answer_malformed,
};

// Why a workbook was refused, for the window: the limit it went over, or
// else the readers' own reason when it is one of theirs (values from the
// file cut as platform/message_values.h does). Neither for a reason the
// reader can give only in English.
struct t_workbook_refusal {
    t_workbook_limit_passed limit;
    t_workbook_fault fault = t_workbook_fault::none;
    std::vector<std::string> values;
};

// True with the table of the first sheet (empty for a sheet without
// content). False with error saying what is wrong, the table untouched.
// decimal_mark: what stands between the whole and the decimal digits.
bool read_workbook_first_sheet(const std::string& utf8_path, t_workbook_table& table, std::string& error,
                               char decimal_mark = '.', const t_workbook_limits& limits = workbook_limits);
// The same, refusal saying why in a form the window can translate (empty
// when the file was read).
bool read_workbook_first_sheet(const std::string& utf8_path, t_workbook_table& table, std::string& error,
                               t_workbook_refusal& refusal, char decimal_mark = '.',
                               const t_workbook_limits& limits = workbook_limits);

// What a cell holds, beside the text it shows.
enum class t_workbook_cell_kind { text, number, boolean, error };

struct t_workbook_cell {
    std::uint64_t row;  // from 0, in the sheet
    std::uint64_t column;
    t_workbook_cell_kind kind;
    std::string text;
};

// The same reading, giving the cells that show a text in the order of the
// file, at their places in the sheet.
bool read_workbook_first_sheet_cells(const std::string& utf8_path, std::vector<t_workbook_cell>& cells,
                                     std::string& error, char decimal_mark = '.',
                                     const t_workbook_limits& limits = workbook_limits);

// --- the displayed texts, shared by both formats ------------------------

// The General form of a number, as above.
std::string workbook_general_number_text(double value, char decimal_mark);
// "2026-03-10", "14:05:59" or "2026-03-10 14:05:59" of a date serial
// (days since the workbook's epoch, the fraction being the time of day).
// The 1900 system keeps its leap day 1900-02-29 (serial 60).
std::string workbook_date_text(double serial, bool date1904, bool with_date, bool with_time);
