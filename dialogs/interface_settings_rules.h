#pragma once
// The rules of the interface settings window that need no window: the name
// a newly chosen logo is stored under, and the pen thickness of cuts.

#include <string>
#include <string_view>

// "logo.bmp", "logo.jpg", "logo.jpeg" or "logo.png" for a picture file of
// that extension (without the dot, any letter case); empty for any other.
std::string logo_file_name_for_extension(std::string_view extension);

// The thickness a text gives: its whole-number value when the whole text is
// one above 0, else 1.
int line_thickness_of_text(std::u16string_view text);
// The thickness edit's text corrected in place: the decimal text of that
// thickness, so that an empty, zero or unreadable text shows "1" and "007"
// shows "7".
std::u16string corrected_line_thickness_text(std::u16string_view text);
