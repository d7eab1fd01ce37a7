#pragma once
// XLS workbooks are read by the program kerfwise-xls-reader in a process of
// its own, never in the program's: FreeXL reads past its buffers on some
// damaged files, and whatever it does there must not reach the program's
// memory. The reader sets limits on its address space and processor time
// before it opens the file; this side runs it as a limited child process
// (platform/limited_child_process.h: no shell, the path an argument and
// never a command text, no descriptor but its standard output, killed
// when it outlives the wall-clock limit, reaped on every way out), reads
// back no more than a reader that keeps to the sheet's limits can write and
// takes the cells only from a complete, well-formed answer of a reader that
// exited with 0. Anything else refuses the file with the reason. Internal
// to the workbook reader; the tests use it to run stand-in readers.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/workbook_cells.h"

struct t_xls_reader_options {
    std::string program;  // the reader program's path
    std::chrono::milliseconds wall_time{60000};
    unsigned cpu_seconds = 30;
    std::size_t address_space_bytes = std::size_t{1} << 30;
    // The answer is never read past what a reader that keeps to the sheet's
    // limits can write (xls_reply_max_bytes); this can hold it shorter.
    std::size_t max_reply_bytes = SIZE_MAX;
};

// The reader beside the running program: kerfwise-xls-reader in the folder
// of /proc/self/exe, whether it is there or not, so that a missing reader
// is named where it was looked for.
std::string xls_reader_program();

// Reads the first sheet's cells by the given reader. The file's size is
// checked against limits.max_part_bytes first, here.
bool read_xls_cells_by_reader(const std::string& utf8_path, t_workbook_cells& cells, std::string& error,
                              char decimal_mark, const t_workbook_limits& limits,
                              const t_xls_reader_options& options);
