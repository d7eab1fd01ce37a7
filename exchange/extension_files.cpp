/*
 * Maps extension names to ".js" files in one folder and lists, reads, writes and deletes those
 * files. list_extension_files walks the folder without following links. It keeps regular files
 * with a ".js" ending in any letter case, drops names with blank edges or a trailing "*", then
 * sorts the rest and keeps one entry per name. The read, write and delete functions first pass the
 * file name through is_plain_file_name. That check refuses an empty name, "." and "..", and any
 * name that contains '/' or NUL.
 */
#include "exchange/extension_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/base/string_functions.h"
#include "platform/file_names.h"
#include "platform/text_files.h"

namespace {

// The length of ".js", the part cut off a file name to get the extension name.
constexpr std::size_t js_ending_length = 3;

// Only space and tab count as blanks; other whitespace does not.
bool is_blank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// A single file name that stays in its folder.
bool is_plain_file_name(const std::string& file_name)
{
    return !file_name.empty() && file_name != "." && file_name != ".." &&
           file_name.find('/') == std::string::npos && file_name.find('\0') == std::string::npos;
}

bool has_js_ending(const std::string& file_name)
{
    // Needs at least one character before the ending, so ".js" alone is rejected. For "a.JS" the
    // ending lowers to ".js" and matches. Only ASCII letters are lowered.
    if (file_name.size() <= js_ending_length)
        return false;
    std::string ending = file_name.substr(file_name.size() - js_ending_length);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return ending == ".js";
}

}  // namespace

bool is_valid_extension_name(const std::u16string& name)
{
    // The empty check comes first so that front() and back() are never called on an empty string.
    if (name.empty() || is_blank(name.front()) || is_blank(name.back()))
        return false;
    if (name == u"." || name == u"..")
        return false;
    return is_valid_file_name(name);
}

std::string extension_file_name(const std::u16string& name)
{
    if (!is_valid_extension_name(name))
        return std::string();
    // New files always get a lower-case ending, whatever the case of files already present.
    return utf8_from_utf16(name) + ".js";
}

std::vector<t_extension_file> list_extension_files(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::vector<t_extension_file> files;
    std::error_code failure;
    // The error_code form reports an unreadable folder without throwing, and the empty list is
    // returned.
    fs::directory_iterator entries(fs::path(folder), failure);
    if (failure)
        return files;
    for (const fs::directory_entry& entry : entries) {
        std::error_code status_failure;
        // A failed status query makes is_regular_file return false, so that entry is skipped.
        if (!entry.is_regular_file(status_failure) || entry.is_symlink(status_failure))
            continue;
        const std::string file_name = entry.path().filename().string();
        if (!has_js_ending(file_name))
            continue;
        // The name is the UTF-16 form of the file name minus its last three characters, so
        // "Tools.js" gives "Tools".
        std::u16string name = utf16_from_utf8(file_name.substr(0, file_name.size() - js_ending_length));
        // A file that is already there is listed even when the name dialog
        // would refuse its name; only what the marks need is required.
        if (name.empty() || is_blank(name.front()) || is_blank(name.back()) || name.back() == u'*')
            continue;
        files.push_back({std::move(name), file_name});
    }
    // Ties on name are broken by file name, so "A.JS" sorts before "A.js" because 'J' comes before
    // 'j'. unique then keeps that first one.
    std::sort(files.begin(), files.end(), [](const t_extension_file& a, const t_extension_file& b) {
        return a.name != b.name ? a.name < b.name : a.file_name < b.file_name;
    });
    files.erase(std::unique(files.begin(), files.end(),
                            [](const t_extension_file& a, const t_extension_file& b) { return a.name == b.name; }),
                files.end());
    return files;
}

std::string read_extension_file(const std::string& folder, const std::string& file_name)
{
    if (!is_plain_file_name(file_name))
        return std::string();
    // The folder is joined to the name without a separator, so it must already end with one.
    return read_text_file_utf8(folder + file_name);
}

bool write_extension_file(const std::string& folder, const std::string& file_name, const std::string& text)
{
    if (!is_plain_file_name(file_name))
        return false;
    return write_text_file_utf8(folder + file_name, text);
}

bool delete_extension_file(const std::string& folder, const std::string& file_name)
{
    if (!is_plain_file_name(file_name))
        return false;
    std::error_code failure;
    // remove returns false when nothing was there to delete, so deleting a missing file reports
    // failure.
    return std::filesystem::remove(std::filesystem::path(folder + file_name), failure) && !failure;
}
