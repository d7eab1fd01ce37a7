// The XLS side of the workbook reader: the cells come from the reader
// program, run as platform/xls_reader_process.h describes.

#include "platform/xls_reader_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/xls_reader_protocol.h"

extern char** environ;

namespace {

constexpr const char* reader_file_name = "kerfwise-xls-reader";

std::string not_readable(const std::string& why)
{
    return "The file is not a readable XLS workbook: " + why;
}

std::string system_message(int code)
{
    return std::error_code(code, std::generic_category()).message();
}

// What became of one run of the reader.
struct t_reader_run {
    std::string start_error;  // not started, and why
    bool timed_out = false;
    bool too_large = false;
    bool lost = false;  // its end was not seen
    int status = 0;     // from waitpid
    std::string reply;
};

class spawn_settings {
public:
    spawn_settings()
    {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
    }
    ~spawn_settings()
    {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    spawn_settings(const spawn_settings&) = delete;
    spawn_settings& operator=(const spawn_settings&) = delete;

    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

class pipe_ends {
public:
    ~pipe_ends()
    {
        close_read();
        close_write();
    }
    bool open() { return ::pipe2(fds_, O_CLOEXEC) == 0; }
    int read_end() const { return fds_[0]; }
    int write_end() const { return fds_[1]; }
    void close_read()
    {
        if (fds_[0] >= 0)
            ::close(fds_[0]);
        fds_[0] = -1;
    }
    void close_write()
    {
        if (fds_[1] >= 0)
            ::close(fds_[1]);
        fds_[1] = -1;
    }

private:
    int fds_[2] = {-1, -1};
};

// The reader runs in a process group of its own, so that the kill reaches
// anything it started too.
void kill_and_reap(pid_t pid, int& status)
{
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Waits for the reader's end until the deadline; false when it is not
// over by then. lost when the end cannot be seen (reaped elsewhere), which
// must never pass for a clean exit.
bool reaped_by(pid_t pid, std::chrono::steady_clock::time_point deadline, int& status, bool& lost)
{
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return true;
        if (done < 0 && errno != EINTR) {
            lost = true;
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

t_reader_run run_reader(const std::vector<std::string>& arguments, const t_xls_reader_options& options)
{
    t_reader_run run;
    pipe_ends out;
    if (!out.open()) {
        run.start_error = system_message(errno);
        return run;
    }
    spawn_settings settings;
    posix_spawn_file_actions_addopen(&settings.actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&settings.actions_, out.write_end(), STDOUT_FILENO);
    // What FreeXL or a sanitizer says about a damaged file is not the
    // program's output; the reason comes from the answer or the exit.
    posix_spawn_file_actions_addopen(&settings.actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&settings.actions_, STDERR_FILENO + 1);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&settings.attributes_, &none);
    posix_spawnattr_setsigdefault(&settings.attributes_, &all);
    posix_spawnattr_setpgroup(&settings.attributes_, 0);
    posix_spawnattr_setflags(&settings.attributes_,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &settings.actions_, &settings.attributes_, argv.data(), environ);
    if (spawned != 0) {
        run.start_error = system_message(spawned);
        return run;
    }
    out.close_write();

    const auto deadline = std::chrono::steady_clock::now() + options.wall_time;
    char buffer[64 * 1024];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timed_out = true;
            kill_and_reap(pid, run.status);
            return run;
        }
        pollfd wait_for{out.read_end(), POLLIN, 0};
        const int ready = ::poll(&wait_for, 1, static_cast<int>(std::min<long long>(left.count() + 1, 1000)));
        if (ready < 0 && errno != EINTR) {
            run.start_error = system_message(errno);
            kill_and_reap(pid, run.status);
            return run;
        }
        if (ready <= 0)
            continue;
        const ssize_t got = ::read(out.read_end(), buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            break;  // the end of the answer (or a broken pipe, judged by the exit)
        if (run.reply.size() + static_cast<std::size_t>(got) > options.max_reply_bytes) {
            run.too_large = true;
            kill_and_reap(pid, run.status);
            return run;
        }
        run.reply.append(buffer, static_cast<std::size_t>(got));
    }
    out.close_read();
    if (!reaped_by(pid, deadline, run.status, run.lost)) {
        run.timed_out = true;
        kill_and_reap(pid, run.status);
    }
    return run;
}

enum class t_reply_end { complete, refused, malformed };

// Takes the answer apart into cells; refused gives the reader's reason.
t_reply_end parse_reply(const std::string& reply, t_workbook_cells& cells, char decimal_mark, std::string& reason,
                        t_workbook_limit_passed& refused_for, bool& over_limits)
{
    xls_reply_cursor in(reply);
    if (!in.skip(xls_reply_magic))
        return t_reply_end::malformed;
    std::uint64_t count = 0;
    for (;;) {
        std::uint64_t tag = 0;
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
            text = std::to_string(static_cast<std::int64_t>(value));
            break;
        case xls_reply_double: {
            if (!in.get(row, 4) || !in.get(column, 2) || !in.get(value, 8))
                return t_reply_end::malformed;
            double number = 0;
            std::memcpy(&number, &value, sizeof number);
            text = workbook_general_number_text(number, decimal_mark);
            break;
        }
        case xls_reply_text: {
            std::uint64_t text_kind = 0;
            std::uint64_t size = 0;
            if (!in.get(row, 4) || !in.get(column, 2) || !in.get(text_kind, 1) || !in.get(size, 4) ||
                text_kind > xls_reply_kind_number || !in.get_bytes(text, size))
                return t_reply_end::malformed;
            if (text_kind == xls_reply_kind_text)
                kind = t_workbook_cell_kind::text;
            break;
        }
        case xls_reply_limit: {
            // Says which limit the refusal after it is for, and nothing else.
            std::uint64_t limit = 0;
            std::uint64_t refusal = 0;
            if (!in.get(limit, 1) || !in.get(value, 8) || !in.get(refusal, 1) || refusal != xls_reply_refusal)
                return t_reply_end::malformed;
            switch (limit) {
            case xls_reply_limit_rows:
                refused_for = {t_workbook_limit::rows, value, {}};
                break;
            case xls_reply_limit_columns:
                refused_for = {t_workbook_limit::columns, value, {}};
                break;
            case xls_reply_limit_range_cells:
                refused_for = {t_workbook_limit::range_cells, value, {}};
                break;
            case xls_reply_limit_cells:
                refused_for = {t_workbook_limit::cells, value, {}};
                break;
            default:
                return t_reply_end::malformed;
            }
            [[fallthrough]];
        }
        case xls_reply_refusal: {
            std::uint64_t size = 0;
            if (!in.get(size, 4) || size == 0 || size > xls_reply_max_refusal_bytes || !in.get_bytes(reason, size) ||
                !in.at_end())
                return t_reply_end::malformed;
            return t_reply_end::refused;
        }
        case xls_reply_end:
            if (!in.get(value, 8) || value != count || !in.at_end())
                return t_reply_end::malformed;
            return t_reply_end::complete;
        default:
            return t_reply_end::malformed;
        }
        ++count;
        // Past the limits the rest is still checked, so that a broken
        // answer is not reported as a large sheet.
        if (!over_limits && !cells.add(row, column, kind, std::move(text), reason))
            over_limits = true;
    }
}

std::string seconds_text(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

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
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = self.parent_path() / reader_file_name;
        if (std::filesystem::is_regular_file(beside, error))
            return beside.string();
    }
    return KW_XLS_READER_BUILD_PATH;
}

bool read_xls_cells_by_reader(const std::string& utf8_path, t_workbook_cells& cells, std::string& error,
                              char decimal_mark, const t_workbook_limits& limits,
                              const t_xls_reader_options& options)
{
    std::error_code code;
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

    const t_reader_run run = run_reader({options.program, utf8_path, std::to_string(limits.max_rows),
                                         std::to_string(limits.max_columns), std::to_string(limits.max_range_cells),
                                         std::to_string(limits.max_cells), std::to_string(options.address_space_bytes),
                                         std::to_string(options.cpu_seconds)},
                                        options);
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
        const std::string bytes = std::to_string(options.max_reply_bytes);
        error = not_readable("the reader's answer is larger than " + bytes + " bytes.");
        cells.set_fault(t_workbook_fault::xls_reader_answer_too_large, {bytes});
        return false;
    }

    t_workbook_cells read(limits);
    std::string reason;
    t_workbook_limit_passed refused_for;
    bool over_limits = false;
    const t_reply_end end = parse_reply(run.reply, read, decimal_mark, reason, refused_for, over_limits);
    // The reader's own refusal says most, whatever its exit: a sanitized
    // reader may still report FreeXL's leak on a damaged file after it.
    if (end == t_reply_end::refused) {
        error = reason;
        cells.set_passed(refused_for.limit, refused_for.value);
        if (refused_for.limit == t_workbook_limit::none)
            cells.set_fault(reader_refusal_fault(reason));
        return false;
    }
    if (run.lost) {
        error = not_readable("the reader's end was not seen.");
        cells.set_fault(t_workbook_fault::xls_reader_end_not_seen);
        return false;
    }
    if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
        error = exit_reason(run.status, options, cells);
        return false;
    }
    if (end != t_reply_end::complete) {
        error = not_readable("the reader's answer is incomplete or malformed.");
        cells.set_fault(t_workbook_fault::xls_reader_answer_malformed);
        return false;
    }
    if (over_limits) {
        error = reason;
        cells.set_passed(read.passed().limit, read.passed().value);
        return false;
    }
    cells = std::move(read);
    return true;
}

bool read_xls_first_sheet(const std::string& utf8_path, t_workbook_cells& cells, std::string& error,
                          char decimal_mark, const t_workbook_limits& limits)
{
    t_xls_reader_options options;
    options.program = xls_reader_program();
    return read_xls_cells_by_reader(utf8_path, cells, error, decimal_mark, limits, options);
}
