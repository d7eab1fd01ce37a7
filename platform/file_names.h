#pragma once
// Tests and repairs of file names typed by the user (catalogue pictures,
// products, script files), and the free number of a picture file.

#include <string>
#include <string_view>

// False when one of " * / : < > ? \ | stands among the first 260
// characters, or when the whole name, in any letter case, is a device name
// the other system reserves (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to
// LPT9), so that a name stays usable wherever the files are taken. An
// empty name passes: callers that need one test emptiness first.
bool is_valid_file_name(std::u16string_view name);

// Every one of \ / : * ? " < > | becomes "_"; true when any was replaced.
bool replace_invalid_file_name_chars(std::u16string& name);

// The smallest n from 0 for which the folder (ending with "/") holds no
// file base_name + "_" + n with the extension .bmp, .jpg, .jpeg or .png in
// any letter case. The caller saves its picture under that number with
// the picture's own extension.
int find_free_picture_number(const std::string& base_name, const std::string& folder);
