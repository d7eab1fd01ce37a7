/*
 * Decides a workbook file's extension. The version probe always reports the writer's own format,
 * and the fitter swaps an ".xls" or ".xlsx" ending, found without regard to case, for the one that
 * major version calls for.
 */
#include "storage/spreadsheet_version.h"

#include <string>

namespace {

// The version of the workbook writer's format, which is the current one.
constexpr int written_workbook_version = 16;

// Lowers only the letters A to Z, so the extension compare ignores case and leaves every other
// character as it is.
std::u16string lower_ascii(std::u16string text)
{
    for (auto& c : text)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return text;
}

}  // namespace

bool get_excel_major_version(int& major)
{
    major = written_workbook_version;
    return true;
}

bool fit_excel_file_extension_for_version(my_w_string& file_name, bool available, int major)
{
    const std::u16string& name = file_name.str();
    // Looking for the last dot or slash in one search means a dot inside a folder name, as in
    // "a.b/c", is not taken for an extension: the slash is found, and the name stays.
    const std::size_t dot = name.find_last_of(u"./");
    if (dot == std::u16string::npos || name[dot] != u'.')
        return true;
    const std::u16string extension = lower_ascii(name.substr(dot));
    if (extension != u".xls" && extension != u".xlsx")
        return true;
    if (!available)
        return false;
    // With the written version 16, "Plan.XLS" becomes "Plan.xlsx". The part before the dot is kept
    // as written.
    file_name = my_w_string(name.substr(0, dot) + (major < 12 ? u".xls" : u".xlsx"));
    return true;
}

bool fit_excel_file_extension(my_w_string& file_name)
{
    int major = 0;
    const bool available = get_excel_major_version(major);
    return fit_excel_file_extension_for_version(file_name, available, major);
}
