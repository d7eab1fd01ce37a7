#pragma once
// The text form of the lines of an ASCII DXF file: every group is a code
// line and a value line, each ended by CR LF.
//
// Numbers never depend on the user's locale: doubles are written as the C
// format "%lf" writes them in the "C" locale (fixed, six decimals, a decimal
// point) by a formatter that reads no locale, so no thread's locale is ever
// switched. A value that is not finite is written as 0, so "nan" or "inf"
// never reach a drawing.

#include <string>
#include <string_view>

// The "%lf" text of x; 0.000000 when x is not finite.
std::string dxf_double_text(double x);

// One line and its CR LF.
void append_dxf_line(std::string& out, std::string_view line);

// A group as this program's own entities write it: code and value unindented.
void append_dxf_group(std::string& out, int code, std::string_view value);
void append_dxf_group(std::string& out, int code, int value);
void append_dxf_group_double(std::string& out, int code, double value);

// A group in the right-aligned layout of the fixed sections: the code
// right-aligned in three columns, an integer value in six, and each pair of
// leading spaces written as a tab ("\t0", " 10", "100"; "\t\t 1", "\t 256").
// Other values stand unindented.
std::string aligned_dxf_code(int code);
std::string aligned_dxf_integer(long long value);
void append_aligned_dxf_group(std::string& out, int code, std::string_view value);

// Whether a group code holds an integer (and is right-aligned in the fixed
// sections).
bool dxf_code_holds_integer(int code);
