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
//   ends on its own line like any unquoted one.
// - Unquoted fields are trimmed of blanks and control characters.
// - A line that holds no field content (nothing but separators, blanks and
//   control characters) gives no row.
// - Bytes that are not UTF-8 become U+FFFD.

#include <string>
#include <string_view>
#include <vector>

using t_text_table = std::vector<std::vector<std::u16string>>;

t_text_table parse_delimited_text(std::string_view bytes, char separator);

// False, table untouched, when the file cannot be opened or read.
bool read_delimited_text_file(const std::string& utf8_path, char separator, t_text_table& table);
