#pragma once
// Reading a delimited text table (CSV) into rows of texts, as the table
// import takes it: the program's own exports (UTF-8 with a byte-order mark,
// CR LF line ends, quoted fields) read back as they were written, and foreign
// files read as plainly as they look.
//
// - Lines end at LF or CR LF and may be of any length; a last line without a
//   line end keeps its last field. A leading UTF-8 byte-order mark is
//   dropped.
// - A field that starts with a double quote runs to the matching closing
//   quote: doubled quotes stand for one, separators and line ends inside
//   belong to the field (CR LF read as LF), and the content is kept exactly.
//   A quote that is never closed is an ordinary character, and its field
//   ends on its own line like any unquoted one. A field runs on over a
//   line end only to a closing quote as the export writes it (followed by
//   a separator, a line end or the end of the text, with only doubled
//   quotes before it), so a quote on a later line never pairs with one
//   that was left open.
// - Unquoted fields are trimmed of blanks and control characters.
// - A line that holds no field content (nothing but separators, blanks and
//   control characters) gives no row.
// - Bytes that are not UTF-8 become U+FFFD.
// - A field holds at most as many characters as a spreadsheet program's
//   cell (platform/table_cell_texts.h) when the limits say so; a longer
//   one is named by its cell as a spreadsheet program that opens the file
//   shows it ("B7": field 2 of the seventh record). A record is one row
//   however many lines its quoted fields take, and a line without content
//   is a row there too, though it gives none here.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/table_cell_texts.h"

using t_text_table = std::vector<std::vector<std::u16string>>;

// The most a table may hold. Cells count the table as the import grid
// holds it, every row as wide as the widest, which is what its memory
// grows with.
struct t_table_limits {
    std::size_t rows = std::numeric_limits<std::size_t>::max();
    std::size_t columns = std::numeric_limits<std::size_t>::max();
    std::size_t cells = std::numeric_limits<std::size_t>::max();
    std::size_t cell_characters = std::numeric_limits<std::size_t>::max();
};

// What the table import accepts: far more than any parts or stock list,
// and a grid of at most some tens of megabytes.
inline constexpr std::size_t import_table_max_rows = 100000;
inline constexpr std::size_t import_table_max_columns = 1000;
inline constexpr std::size_t import_table_max_cells = 500000;
inline constexpr t_table_limits import_table_limits{import_table_max_rows, import_table_max_columns,
                                                    import_table_max_cells, table_cell_max_characters};

// The limit a table went over.
enum class t_table_limit { none, rows, columns, cells, cell_characters };

// The limit a table went over and, for a field's characters, the field's
// cell ("B7").
struct t_table_exceeded {
    t_table_limit limit = t_table_limit::none;
    std::string cell;
};

t_text_table parse_delimited_text(std::string_view bytes, char separator);
// The same within the limits: reading stops at the first line that goes
// over one, exceeded names it, and the table is empty.
t_text_table parse_delimited_text(std::string_view bytes, char separator, const t_table_limits& limits,
                                  t_table_exceeded& exceeded);

// False, table untouched, when the file cannot be opened or read, or when
// it goes over a limit (exceeded names which; none otherwise).
bool read_delimited_text_file(const std::string& utf8_path, char separator, t_text_table& table);
bool read_delimited_text_file(const std::string& utf8_path, char separator, t_text_table& table,
                              const t_table_limits& limits, t_table_exceeded& exceeded);

// The sentence that names the limit a table went over ("The import takes
// at most 1000 columns in a row.", "The cell B7 holds more than 32767
// characters."); empty for none.
std::string table_limit_text(const t_table_exceeded& exceeded, const t_table_limits& limits);
