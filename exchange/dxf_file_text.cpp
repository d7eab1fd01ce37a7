/*
 * Text helpers for DXF output, where every group is a code line followed by a value line, each
 * ended by CR LF. Doubles are always written in fixed notation with six decimals. The aligned
 * forms right-align codes to 3 characters and, for codes in the integer ranges, integer values to
 * 6 characters.
 */
#include "exchange/dxf_file_text.h"

#include <array>
#include <charconv>
#include <cmath>

std::string dxf_double_text(double x)
{
    if (!std::isfinite(x))
        x = 0.0;
    // Large enough for the longest fixed text of a double (309 digits,
    // sign, point and six decimals).
    std::array<char, 330> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, 6);
    return std::string(buffer.data(), result.ptr);
}

void append_dxf_line(std::string& out, std::string_view line)
{
    out.append(line);
    out.append("\r\n");
}

void append_dxf_group(std::string& out, int code, std::string_view value)
{
    append_dxf_line(out, std::to_string(code));
    append_dxf_line(out, value);
}

void append_dxf_group(std::string& out, int code, int value)
{
    append_dxf_group(out, code, std::to_string(value));
}

void append_dxf_group_double(std::string& out, int code, double value)
{
    append_dxf_group(out, code, dxf_double_text(value));
}

namespace {

// Pads text on the left to width, each pair of padding blanks a tab.
std::string right_aligned(const std::string& text, std::size_t width)
{
    if (text.size() >= width)
        return text;
    const std::size_t blanks = width - text.size();
    // For example, "5" padded to 3 leaves two blanks, which give one tab and no space; "10" leaves
    // one blank, which gives one space.
    return std::string(blanks / 2, '\t') + std::string(blanks % 2, ' ') + text;
}

}  // namespace

std::string aligned_dxf_code(int code)
{
    return right_aligned(std::to_string(code), 3);
}

std::string aligned_dxf_integer(long long value)
{
    return right_aligned(std::to_string(value), 6);
}

bool dxf_code_holds_integer(int code)
{
    return (code >= 60 && code <= 99) || (code >= 170 && code <= 179) || (code >= 270 && code <= 299) ||
           (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1071);
}

void append_aligned_dxf_group(std::string& out, int code, std::string_view value)
{
    append_dxf_line(out, aligned_dxf_code(code));
    if (dxf_code_holds_integer(code))
        append_dxf_line(out, aligned_dxf_integer(std::stoll(std::string(value))));
    else
        append_dxf_line(out, value);
}
