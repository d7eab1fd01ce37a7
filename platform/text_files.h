#pragma once
// Whole text files in UTF-8 (scripts, their console output): written with
// CR LF line ends and no byte-order mark, read back with LF.

#include <string>

// text: UTF-8. Each line feed is written as CR LF (one already preceded by
// CR stays as it is). The file is written beside its place and renamed
// over it, so a failed write leaves the old file whole. False when it
// cannot be written.
bool write_text_file_utf8(const std::string& path, const std::string& text);

// The file's text with CR LF read as LF and bytes that are not UTF-8 as
// U+FFFD; an empty text when it cannot be read.
std::string read_text_file_utf8(const std::string& path);
