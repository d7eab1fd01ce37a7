// The XLS side of the workbook reader: the cells come from the reader
// program, run as platform/xls_reader_process.h describes.

#include "platform/xls_reader_process.h"

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/limited_child_process.h"
#include "platform/table_cell_texts.h"
#include "platform/xls_reader_protocol.h"

namespace {

// The same bare name is what xls_reader_program returns when the program's own folder cannot be
// found, and that name then fails to start.
constexpr const char* reader_file_name = "kerfwise-xls-reader";

// Each reason joins the common opening, so not_readable("the reader ended with code 3.") gives
// "The file is not a readable XLS workbook: the reader ended with code 3."
std::string not_readable(const std::string& why)
{
    return "The file is not a readable XLS workbook: " + why;
}

// complete only when 'Z' closes the answer with the right count. refused is returned for 'R', for
// 'L' followed by 'R', or for 'C'. malformed covers anything else, a cut-off answer included.
enum class t_reply_end { complete, refused, malformed };

// The limits the reader refuses a sheet for, by the codes it names them.
struct t_reader_limit {
    std::uint8_t code;
    t_workbook_limit limit;
};
// An 'L' code missing from this table makes the whole answer malformed; it is never reported as an
// unnamed limit.
constexpr t_reader_limit reader_limits[] = {
    {xls_reply_limit_rows, t_workbook_limit::rows},
    {xls_reply_limit_columns, t_workbook_limit::columns},
    {xls_reply_limit_range_cells, t_workbook_limit::range_cells},
    {xls_reply_limit_cells, t_workbook_limit::cells},
    {xls_reply_limit_text_bytes, t_workbook_limit::text_bytes},
};

// A cell whose text the reader refuses, as the reader names it.
struct t_refused_text {
    // Only a 'C' record sets this. The caller reads it to tell a refused cell apart from an 'R'
    // refusal, because both come back as t_reply_end::refused.
    bool refused = false;
    std::uint64_t row = 0;
    std::uint64_t column = 0;
    std::uint64_t characters = 0;
};

// Takes the answer apart into cells; refused gives the reader's reason, or
// the cell whose text it refuses. The cells are held to the limits here,
// whatever the reader counted.
t_reply_end parse_reply(const std::string& reply, t_workbook_cells& cells, char decimal_mark, std::string& reason,
                        t_workbook_limit_passed& refused_for, t_refused_text& refused_text, bool& over_limits)
{
    // The answer must open with the magic exactly. A reply from some other program, or one cut off
    // before its first byte, is malformed.
    xls_reply_cursor in(reply);
    if (!in.skip(xls_reply_magic))
        return t_reply_end::malformed;
    // Only the cell records 'I', 'F' and 'S' reach ++count, because every other tag returns first.
    // Three cells followed by 'Z' 3 is complete; 'Z' 2 is malformed.
    std::uint64_t count = 0;
    for (;;) {
        std::uint64_t tag = 0;
        // The answer running out where a tag should be means it ended without its last record, so
        // it is malformed.
        if (!in.get(tag, 1))
            return t_reply_end::malformed;
        std::uint64_t row = 0;
        std::uint64_t column = 0;
        std::uint64_t value = 0;
        std::string text;
        t_workbook_cell_kind kind = t_workbook_cell_kind::number;
        switch (static_cast<char>(tag)) {
        case xls_reply_whole:
            if (!in.get(row, 4) || !in.get(column, 2) || !in.get(value, 8))
                return t_reply_end::malformed;
            // The u64 bits are read back as signed and written in decimal. A value of -5 comes out
            // as "-5", and no decimal mark is needed.
            text = std::to_string(static_cast<std::int64_t>(value));
            break;
        case xls_reply_double: {
            if (!in.get(row, 4) || !in.get(column, 2) || !in.get(value, 8))
                return t_reply_end::malformed;
            double number = 0;
            // memcpy reinterprets the eight bytes as the double they carry. It is then written in
            // the sheet's general number form with the caller's decimal mark.
            std::memcpy(&number, &value, sizeof number);
            text = workbook_general_number_text(number, decimal_mark);
            break;
        }
        case xls_reply_text: {
            std::uint64_t text_kind = 0;
            std::uint64_t size = 0;
            // A kind above 1 is refused before the bytes are taken. get_bytes fails when size is
            // larger than what remains, so a lying size cannot read past the answer.
            if (!in.get(row, 4) || !in.get(column, 2) || !in.get(text_kind, 1) || !in.get(size, 4) ||
                text_kind > xls_reply_kind_number || !in.get_bytes(text, size))
                return t_reply_end::malformed;
            // Kind 1, a date or time written as text, keeps the number kind.
            if (text_kind == xls_reply_kind_text)
                kind = t_workbook_cell_kind::text;
            break;
        }
        case xls_reply_limit: {
            // Says which limit the refusal after it is for, and nothing else.
            std::uint64_t limit = 0;
            std::uint64_t refusal = 0;
            // The 'R' tag must come right after 'L'. The code then falls into the 'R' case, which
            // reads the reason and checks that the answer ends there.
            if (!in.get(limit, 1) || !in.get(value, 8) || !in.get(refusal, 1) || refusal != xls_reply_refusal)
                return t_reply_end::malformed;
            const auto named = std::find_if(std::begin(reader_limits), std::end(reader_limits),
                                            [&](const t_reader_limit& known) { return known.code == limit; });
            if (named == std::end(reader_limits))
                return t_reply_end::malformed;
            // The named limit and the value the reader gave for it are kept here, and the caller
            // passes them to set_passed.
            refused_for = {named->limit, value, {}};
            [[fallthrough]];
        }
        case xls_reply_refusal: {
            std::uint64_t size = 0;
            // A reason must run from 1 to xls_reply_max_refusal_bytes bytes and be the last thing
            // in the answer. An empty or oversized reason is malformed.
            if (!in.get(size, 4) || size == 0 || size > xls_reply_max_refusal_bytes || !in.get_bytes(reason, size) ||
                !in.at_end())
                return t_reply_end::malformed;
            return t_reply_end::refused;
        }
        case xls_reply_cell:
            // 'C' must be the last record as well; any bytes after it make the answer malformed.
            if (!in.get(row, 4) || !in.get(column, 2) || !in.get(value, 8) || !in.at_end())
                return t_reply_end::malformed;
            refused_text = {true, row, column, value};
            return t_reply_end::refused;
        case xls_reply_end:
            // The count must match the cell records actually seen, so an answer with a dropped or
            // repeated cell record is refused.
            if (!in.get(value, 8) || value != count || !in.at_end())
                return t_reply_end::malformed;
            return t_reply_end::complete;
        default:
            return t_reply_end::malformed;
        }
        // cells.add writes its own message into reason when a limit is passed. After the first
        // failure, no more cells are added, but parsing goes on.
        ++count;
        // Past the limits the rest is still checked, so that a broken
        // answer is not reported as a large sheet.
        if (!over_limits && !cells.add(row, column, kind, std::move(text), reason))
            over_limits = true;
    }
}

// %g drops trailing zeros, so a wall time of 60000 ms gives "60" and 1500 ms gives "1.5".
std::string seconds_text(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

// Called only when the reader did not exit with 0. SIGXCPU is the signal that going past the
// processor-time limit delivers, so it gets its own fault. Other signals are named through
// sigabbrev_np, for example "SIGSEGV", or by number when the name is unknown.
std::string exit_reason(int status, const t_xls_reader_options& options, t_workbook_cells& cells)
{
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        if (signal == SIGXCPU) {
            const std::string seconds = std::to_string(options.cpu_seconds);
            cells.set_fault(t_workbook_fault::xls_reader_cpu, {seconds});
            return not_readable("the reader used more than " + seconds + " seconds of processor time.");
        }
        const char* name = ::sigabbrev_np(signal);
        const std::string signal_name = name ? "SIG" + std::string(name) : std::to_string(signal);
        cells.set_fault(t_workbook_fault::xls_reader_signal, {signal_name});
        return not_readable("the reader stopped on it (signal " + signal_name + ").");
    }
    const std::string code = std::to_string(WEXITSTATUS(status));
    cells.set_fault(t_workbook_fault::xls_reader_exit, {code});
    return not_readable("the reader ended with code " + code + ".");
}

// Which of the reader's own refusals a reason is; none for a limit's.
t_workbook_fault reader_refusal_fault(const std::string& reason)
{
    if (reason == xls_refusal_not_readable)
        return t_workbook_fault::xls_not_readable;
    if (reason == xls_refusal_needs_memory)
        return t_workbook_fault::xls_needs_memory;
    if (reason == xls_refusal_password)
        return t_workbook_fault::xls_password;
    if (reason == xls_refusal_no_sheet)
        return t_workbook_fault::xls_no_sheet;
    return t_workbook_fault::none;
}

}  // namespace

std::string xls_reader_program()
{
    // Never a reader found elsewhere, such as in the build that made a
    // program since moved: a program runs the reader it came with. When
    // the program's own folder is unknown, the bare name refuses to start.
    std::error_code error;
    // When the link cannot be read or gives a relative path, the bare file name is returned.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !self.is_absolute())
        return reader_file_name;
    return (self.parent_path() / reader_file_name).string();
}

bool read_xls_cells_by_reader(const std::string& utf8_path, t_workbook_cells& cells, std::string& error,
                              char decimal_mark, const t_workbook_limits& limits,
                              const t_xls_reader_options& options)
{
    std::error_code code;
    // The size is checked before anything is started, so a file too large is never handed to the
    // reader.
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(utf8_path), code);
    if (code) {
        error = "The file cannot be opened.";
        cells.set_fault(t_workbook_fault::cannot_open);
        return false;
    }
    if (size > limits.max_part_bytes) {
        error = "The workbook is larger than " + std::to_string(limits.max_part_bytes) + " bytes.";
        cells.set_passed(t_workbook_limit::workbook_bytes, limits.max_part_bytes);
        return false;
    }

    // The cap is the smaller of the option and the protocol's bound, with max_part_bytes standing
    // for the text bytes. For 1000 cells and 1000000 bytes the bound is 7 + 15000 + 1000000 + 15 +
    // 4096 = 1019118.
    const std::size_t max_reply_bytes = static_cast<std::size_t>(
        std::min<std::uint64_t>(options.max_reply_bytes, xls_reply_max_bytes(limits.max_cells, limits.max_part_bytes)));
    // The arguments follow the order the reader takes them in: path, rows, columns, range cells,
    // cells, text bytes, address space, processor seconds.
    const t_child_run run = run_limited_child(
        {options.program, utf8_path, std::to_string(limits.max_rows), std::to_string(limits.max_columns),
         std::to_string(limits.max_range_cells), std::to_string(limits.max_cells),
         std::to_string(limits.max_part_bytes), std::to_string(options.address_space_bytes),
         std::to_string(options.cpu_seconds)},
        options.wall_time, max_reply_bytes);
    // A run that did not start, timed out or wrote too much is refused before anything is parsed,
    // so partial output is never read as cells.
    if (!run.start_error.empty()) {
        error = "The XLS reader " + options.program + " cannot be run: " + run.start_error + ".";
        cells.set_fault(t_workbook_fault::xls_reader_not_run, {options.program, run.start_error});
        return false;
    }
    if (run.timed_out) {
        const std::string seconds = seconds_text(static_cast<double>(options.wall_time.count()) / 1000.0);
        error = not_readable("the reader did not finish within " + seconds + " seconds.");
        cells.set_fault(t_workbook_fault::xls_reader_timed_out, {seconds});
        return false;
    }
    if (run.too_large) {
        const std::string bytes = std::to_string(max_reply_bytes);
        error = not_readable("the reader's answer is larger than " + bytes + " bytes.");
        cells.set_fault(t_workbook_fault::xls_reader_answer_too_large, {bytes});
        return false;
    }

    // Cells are parsed into a separate object, and the caller's cells receive them only once every
    // check below has passed.
    t_workbook_cells read(limits);
    std::string reason;
    t_workbook_limit_passed refused_for;
    t_refused_text refused_text;
    bool over_limits = false;
    const t_reply_end end =
        parse_reply(run.output, read, decimal_mark, reason, refused_for, refused_text, over_limits);
    // The reader's own refusal says most, whatever its exit: a sanitized
    // reader may still report FreeXL's leak on a damaged file after it.
    if (end == t_reply_end::refused && refused_text.refused) {
        // A text longer than a cell holds is refused for that, as any
        // cell's is, whether the library could read it or not.
        if (refused_text.characters > table_cell_max_characters) {
            // This gives the same refusal any too-long cell would get.
            cells.refuse_too_long(refused_text.row, refused_text.column, error);
            return false;
        }
        const std::string reference = table_cell_reference(refused_text.row, refused_text.column);
        const std::string characters = std::to_string(refused_text.characters);
        error = "The cell " + reference + " holds a text of " + characters +
                " characters that the XLS reader cannot read whole.";
        cells.set_fault(t_workbook_fault::xls_text_not_whole, {reference, characters});
        return false;
    }
    if (end == t_reply_end::refused) {
        error = reason;
        // When no 'L' named a limit, the fault is chosen by matching the reason against the
        // reader's own refusal texts.
        cells.set_passed(refused_for.limit, refused_for.value);
        if (refused_for.limit == t_workbook_limit::none)
            cells.set_fault(reader_refusal_fault(reason));
        return false;
    }
    // An end that was not seen is checked only after the reader's refusals, and before its exit
    // status.
    if (run.lost) {
        error = not_readable("the reader's end was not seen.");
        cells.set_fault(t_workbook_fault::xls_reader_end_not_seen);
        return false;
    }
    if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
        error = exit_reason(run.status, options, cells);
        return false;
    }
    // Even after an exit of 0, an answer lacking its 'Z' or with a wrong count is refused.
    if (end != t_reply_end::complete) {
        error = not_readable("the reader's answer is incomplete or malformed.");
        cells.set_fault(t_workbook_fault::xls_reader_answer_malformed);
        return false;
    }
    // reason here is the message from cells.add, and only the passed limit and the fault carry
    // over from read.
    if (over_limits) {
        error = reason;
        cells.set_passed(read.passed().limit, read.passed().value);
        cells.set_fault(read.fault(), read.fault_values());
        return false;
    }
    cells = std::move(read);
    return true;
}

// Runs the reader found beside the program, with the default wall-time, processor and memory
// limits.
bool read_xls_first_sheet(const std::string& utf8_path, t_workbook_cells& cells, std::string& error,
                          char decimal_mark, const t_workbook_limits& limits)
{
    t_xls_reader_options options;
    options.program = xls_reader_program();
    return read_xls_cells_by_reader(utf8_path, cells, error, decimal_mark, limits, options);
}
