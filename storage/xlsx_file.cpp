/*
 * Writes a workbook through a scratch file. libxlsxwriter fills a file made by mkstemp, its bytes
 * are read back, the scratch file is removed, and only then is the target replaced.
 */
#include "storage/xlsx_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>
#include <xlsxwriter.h>

#include "platform/atomic_file.h"

bool write_workbook_file(const std::string& path, const std::function<void(lxw_workbook&, lxw_worksheet&)>& fill)
{
    if (path.empty())
        return false;
    std::error_code error;
    // If temp_directory_path fails, it gives an empty path, so the name becomes relative and
    // mkstemp makes the scratch file in the current folder.
    std::string scratch = (std::filesystem::temp_directory_path(error) / "kw_xlsx_XXXXXX").string();
    // mkstemp replaces the X's in place and creates the file. The descriptor is closed at once
    // because libxlsxwriter opens the file by its name.
    const int descriptor = ::mkstemp(scratch.data());
    if (descriptor < 0)
        return false;
    ::close(descriptor);

    bool written = false;
    if (lxw_workbook* workbook = workbook_new(scratch.c_str())) {
        // fill runs only when a worksheet was added, but the workbook is closed either way, and
        // only a successful close counts as written.
        if (lxw_worksheet* worksheet = workbook_add_worksheet(workbook, nullptr))
            fill(*workbook, *worksheet);
        written = workbook_close(workbook) == LXW_NO_ERROR;
    }
    std::string bytes;
    if (written) {
        std::ifstream in(scratch, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        written = in.good() || in.eof();
        bytes = content.str();
    }
    // Reached on every path after mkstemp succeeded, so the scratch file is removed whether or not
    // the write worked.
    std::filesystem::remove(scratch, error);
    // Empty bytes count as a failure, so the target is never replaced by an empty file.
    return written && !bytes.empty() && write_file_atomically(path, bytes);
}
