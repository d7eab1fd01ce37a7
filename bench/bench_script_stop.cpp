// How quickly a script extension ends after Stop, how long the heap takes
// to be destroyed after the run, and how much memory the process takes
// meanwhile, for scripts that spend their time where the byte-code check
// never runs: inside the engine's built-in functions (a regular expression
// that backtracks without end, huge string repeats and joins, a loop that
// keeps filling an array, a string search with a long needle), in the
// console outside the heap, or in a finalizer that the heap's destruction
// runs.
//
// Each script runs in a child process of its own, so that a script that
// never ends can be killed and the process's peak resident memory belongs
// to that script alone. The child starts the run on the worker thread as
// the extensions window does. A script of the "stop" kind works for a
// moment before the stop is requested, and the time from the stop to the
// end of the worker is reported; a script of the "own" kind ends by itself
// and the time of its run is reported. Either way the child then destroys
// the heap as the window does and reports how long that took. The parent
// prints both times, the child's peak resident memory and the console's
// last line. A child whose run or heap destruction has not ended by the
// limit (seconds, first argument, default 60), or whose resident memory
// passes the guard (MB, third argument, default 4096), is killed and shown
// as such. The second argument is the time in milliseconds from the start
// to the stop (default 300); a long one lets the scripts reach the heap's
// memory cap first. A fourth argument runs only the scripts whose names
// hold it.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "core/base/string_functions.h"
#include "exchange/script_bridge.h"
#include "exchange/script_run.h"

namespace {

enum class t_bench_end { stop, own };

struct t_bench_script {
    const char* name;
    const char* source;     // or null, with the source in file
    const char* file;       // in the test data folder
    t_bench_end end;
    int lead_ms = 0;        // time from the start to the stop, when not the common one
};

const t_bench_script bench_scripts[] = {
    {"regexp backtracking", "/(a+)+$/.test('a'.repeat(34) + '!');", nullptr, t_bench_end::stop},
    {"repeat 2^29", "var r = 'x'.repeat(Math.pow(2, 29)); console.log(r.length);", nullptr, t_bench_end::stop},
    {"doubling 40 times", "var s = 'x'; for (var i = 0; i < 40; i++) s += s;", nullptr, t_bench_end::stop},
    {"join 5e7", "new Array(5e7).join('x');", nullptr, t_bench_end::stop},
    {"endless push", "var a = []; for (;;) a.push('x'.repeat(1e6) + a.length);", nullptr, t_bench_end::stop},
    {"indexOf long needle", nullptr, "script-indexof-long-needle-ignores-stop.js", t_bench_end::stop},
    {"split long separator", "var h = 'a'.repeat(1 << 24); h.split('a'.repeat(1 << 16) + 'b');", nullptr,
     t_bench_end::stop},
    // Long enough to show how the console grows.
    {"console flood", nullptr, "script-console-flood-outside-heap-cap.js", t_bench_end::stop, 10000},
    {"finalizer loops", nullptr, "script-finalizer-loops-at-heap-destruction.js", t_bench_end::own},
    {"finalizer grows", nullptr, "script-finalizer-grows-memory-at-heap-destruction.js", t_bench_end::own},
};

using bench_clock = std::chrono::steady_clock;

std::string source_of(const t_bench_script& script)
{
    if (script.source != nullptr)
        return script.source;
    std::ifstream file(std::string(KW_TEST_DATA_DIR) + "/" + script.file, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void report(int fd, const std::string& line)
{
    if (write(fd, line.data(), line.size()) < 0)
        _exit(4);
}

double seconds_between(bench_clock::time_point from, bench_clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Child: runs one script and writes "run <stop|own|before> seconds|last
// line" ("before": a stop-kind script that ended on its own before the
// stop), then "\ndestroy seconds" once the heap is gone.
[[noreturn]] void run_child(const t_bench_script& script, int fd, double limit_seconds,
                            std::chrono::milliseconds bench_lead)
{
    t_script_run run;
    run.script = join_script_lines(utf16_from_utf8(source_of(script)));
    if (!run.create_heap() || !run.start())
        _exit(2);
    const auto started = bench_clock::now();
    bool ended_before = false;
    auto measured_from = started;
    if (script.end == t_bench_end::stop) {
        ended_before = run.wait_for_end(bench_lead);
        if (!ended_before) {
            run.request_stop();
            measured_from = bench_clock::now();
        }
    }
    const auto give_up = bench_clock::now() + std::chrono::duration<double>(limit_seconds);
    while (!run.wait_for_end(std::chrono::milliseconds(5)))
        if (bench_clock::now() > give_up)
            _exit(3);  // the parent reports it; the worker cannot be joined
    const auto ended = bench_clock::now();
    const auto& lines = run.console.lines();
    const std::string last = lines.empty() ? std::string("(no line)") : utf8_from_utf16(lines.back());
    const char* kind = script.end == t_bench_end::own ? "own " : ended_before ? "before " : "stop ";
    report(fd, std::string("run ") + kind + std::to_string(seconds_between(measured_from, ended)) + "|" + last + "\n");
    const auto destroying = bench_clock::now();
    run.destroy_heap();
    report(fd, "destroy " + std::to_string(seconds_between(destroying, bench_clock::now())) + "\n");
    _exit(0);
}

// The resident memory of a process in MB, from /proc; 0 when unknown.
double resident_mb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const double limit_seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    const std::chrono::milliseconds bench_lead(argc > 2 ? std::atoll(argv[2]) : 300);
    const double guard_mb = argc > 3 ? std::atof(argv[3]) : 4096.0;
    const char* only = argc > 4 ? argv[4] : nullptr;
    std::printf("Stop requested %lld ms after the start (unless shown); a run or heap destruction not ended %.0f s later, or a\n"
                "process past %.0f MB resident, is killed.\n",
                static_cast<long long>(bench_lead.count()), limit_seconds, guard_mb);
    std::printf("%-34s %-30s %-26s %12s  %s\n", "script", "stop (or run) to end", "heap destroyed after",
                "peak RSS MB", "last console line");
    std::fflush(stdout);
    for (const t_bench_script& script : bench_scripts) {
        if (only != nullptr && std::strstr(script.name, only) == nullptr)
            continue;
        const std::chrono::milliseconds lead = script.lead_ms > 0 ? std::chrono::milliseconds(script.lead_ms) : bench_lead;
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0)
            return 1;
        const pid_t child = fork();
        if (child < 0)
            return 1;
        if (child == 0) {
            close(pipe_ends[0]);
            run_child(script, pipe_ends[1], limit_seconds, lead);
        }
        close(pipe_ends[1]);
        // The child ends itself at the limit of its run; the parent kills
        // it when its heap destruction outlasts the limit too, or when it
        // takes too much memory.
        const auto started = bench_clock::now();
        const auto kill_at = started + lead + std::chrono::duration<double>(2 * limit_seconds + 5);
        int status = 0;
        rusage usage{};
        pid_t done = 0;
        std::string killed;
        while ((done = wait4(child, &status, WNOHANG, &usage)) == 0) {
            const double resident = resident_mb(child);
            const bool too_late = bench_clock::now() > kill_at;
            if (too_late || resident > guard_mb) {
                kill(child, SIGKILL);
                done = wait4(child, &status, 0, &usage);
                char text[96];
                std::snprintf(text, sizeof text, "killed %s after %.1f s", too_late ? "(time)" : "(memory)",
                              seconds_between(started, bench_clock::now()));
                killed = text;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::string text;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = read(pipe_ends[0], buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(got));
        close(pipe_ends[0]);

        std::string outcome = killed.empty() ? "not ended after " + std::to_string(static_cast<int>(limit_seconds)) + " s"
                                             : killed;
        std::string destroyed = killed.empty() ? "not ended" : killed;
        std::string last;
        std::istringstream report_lines(text);
        std::string line;
        while (std::getline(report_lines, line)) {
            if (line.rfind("run ", 0) == 0) {
                const std::size_t bar = line.find('|');
                const std::string head = line.substr(4, bar - 4);
                last = bar == std::string::npos ? std::string() : line.substr(bar + 1);
                const std::size_t blank = head.find(' ');
                const std::string kind = head.substr(0, blank);
                const std::string seconds = head.substr(blank + 1);
                if (kind == "before")
                    outcome = "ended by itself after " + seconds + " s";
                else if (kind == "own")
                    outcome = "run " + seconds + " s";
                else
                    outcome = seconds + " s";
            } else if (line.rfind("destroy ", 0) == 0) {
                destroyed = line.substr(8) + " s";
            }
        }
        if (last.size() > 60)
            last = last.substr(0, 60) + "...";
        const std::string name = script.lead_ms > 0 ? std::string(script.name) + " (stop after " +
                                                      std::to_string(script.lead_ms / 1000) + " s)"
                                                : std::string(script.name);
        std::printf("%-34s %-30s %-26s %12.0f  %s\n", name.c_str(), outcome.c_str(), destroyed.c_str(),
                    static_cast<double>(usage.ru_maxrss) / 1024.0, last.c_str());
        std::fflush(stdout);
    }
    return 0;
}
