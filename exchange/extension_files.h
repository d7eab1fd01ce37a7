#pragma once
// The script extensions as files: ".js" files lying directly in the
// extensions folder, named by the extension's name. Every file the
// extensions window reads, writes or deletes goes through these functions,
// which refuse any name that would reach outside that folder.

#include <string>
#include <vector>

struct t_extension_file {
    std::u16string name;       // the file name without its ending
    std::string file_name;     // UTF-8, with its ending as found (".js", ".JS", ...)
};

// Regular files (links are not followed) lying directly in folder whose
// ending, in lower case, is ".js", and whose name is not empty, has no
// leading or trailing blank and does not end with "*" (the unsaved mark);
// sorted by name, one entry per name.
// An unreadable folder gives none.
std::vector<t_extension_file> list_extension_files(const std::string& folder);

// True when name can be an extension's file name in the folder: not empty,
// no leading or trailing blank, not "." or "..", no path separator or other
// character that file names refuse, not a reserved device name.
bool is_valid_extension_name(const std::u16string& name);

// The file of a new or renamed extension: name + ".js". Empty for a name
// that is not valid.
std::string extension_file_name(const std::u16string& name);

// The text of folder + file_name (read_text_file_utf8); empty when the file
// cannot be read or the name is not a plain file name.
std::string read_extension_file(const std::string& folder, const std::string& file_name);
// Writes the UTF-8 text (write_text_file_utf8); false when it cannot, or
// when file_name is not a plain file name.
bool write_extension_file(const std::string& folder, const std::string& file_name, const std::string& text);
// Deletes the file; false when it could not, or the name is not plain.
bool delete_extension_file(const std::string& folder, const std::string& file_name);
