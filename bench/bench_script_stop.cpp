// How quickly a script extension ends after Stop, and how much memory it
// takes meanwhile, for scripts that spend their time inside the engine's
// built-in functions rather than in byte code: a regular expression that
// backtracks without end, huge string repeats and joins, and a loop that
// keeps filling an array.
//
// Each script runs in a child process of its own, so that a script that
// never ends can be killed and the process's peak resident memory belongs
// to that script alone. The child starts the run on the worker thread as
// the extensions window does, lets it work for a moment, requests the stop
// and reports the time from the stop to the end of the worker; the parent
// prints that time, the child's peak resident memory and the console's last
// line. A child that has not ended by the limit (seconds, first argument,
// default 60) is killed and shown as such. The second argument is the time
// in milliseconds from the start to the stop (default 300); a long one lets
// the scripts reach the heap's memory cap first.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "core/base/string_functions.h"
#include "exchange/script_bridge.h"
#include "exchange/script_run.h"

namespace {

struct t_bench_script {
    const char* name;
    const char* source;
};

const t_bench_script bench_scripts[] = {
    {"regexp backtracking", "/(a+)+$/.test('a'.repeat(34) + '!');"},
    {"repeat 2^29", "var r = 'x'.repeat(Math.pow(2, 29)); console.log(r.length);"},
    {"doubling 40 times", "var s = 'x'; for (var i = 0; i < 40; i++) s += s;"},
    {"join 5e7", "new Array(5e7).join('x');"},
    {"endless push", "var a = []; for (;;) a.push('x'.repeat(1e6) + a.length);"},
};

using bench_clock = std::chrono::steady_clock;

// Child: runs one script, stops it and writes "ended seconds|last line" or
// "before seconds|last line" (ended on its own before the stop) to fd.
[[noreturn]] void run_child(const t_bench_script& script, int fd, double limit_seconds,
                            std::chrono::milliseconds bench_lead)
{
    t_script_run run;
    run.script = join_script_lines(utf16_from_utf8(script.source));
    if (!run.create_heap() || !run.start())
        _exit(2);
    const auto started = bench_clock::now();
    bool ended_before = run.wait_for_end(bench_lead);
    const auto stopped = bench_clock::now();
    if (!ended_before)
        run.request_stop();
    const auto give_up = stopped + std::chrono::duration<double>(limit_seconds);
    while (!run.wait_for_end(std::chrono::milliseconds(5)))
        if (bench_clock::now() > give_up)
            _exit(3);  // the parent reports it; the worker cannot be joined
    const auto ended = bench_clock::now();
    const double seconds = std::chrono::duration<double>(ended - (ended_before ? started : stopped)).count();
    const auto& lines = run.console.lines();
    const std::string last = lines.empty() ? std::string("(no line)") : utf8_from_utf16(lines.back());
    const std::string report = std::string(ended_before ? "before " : "ended ") + std::to_string(seconds) + "|" + last;
    if (write(fd, report.data(), report.size()) < 0)
        _exit(4);
    run.destroy_heap();
    _exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    const double limit_seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    const std::chrono::milliseconds bench_lead(argc > 2 ? std::atoll(argv[2]) : 300);
    std::printf("Stop requested %lld ms after the start; a run not ended %.0f s after the stop is killed.\n",
                static_cast<long long>(bench_lead.count()), limit_seconds);
    std::printf("%-22s %-34s %12s  %s\n", "script", "stop to end", "peak RSS MB", "last console line");
    std::fflush(stdout);
    for (const t_bench_script& script : bench_scripts) {
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0)
            return 1;
        const pid_t child = fork();
        if (child < 0)
            return 1;
        if (child == 0) {
            close(pipe_ends[0]);
            run_child(script, pipe_ends[1], limit_seconds, bench_lead);
        }
        close(pipe_ends[1]);
        // The child ends itself at the limit; the parent kills it a little
        // later only if even that did not happen.
        const auto kill_at = bench_clock::now() + bench_lead + std::chrono::duration<double>(limit_seconds + 5);
        int status = 0;
        rusage usage{};
        pid_t done = 0;
        while ((done = wait4(child, &status, WNOHANG, &usage)) == 0) {
            if (bench_clock::now() > kill_at) {
                kill(child, SIGKILL);
                done = wait4(child, &status, 0, &usage);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::string report;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = read(pipe_ends[0], buffer, sizeof buffer)) > 0)
            report.append(buffer, static_cast<std::size_t>(got));
        close(pipe_ends[0]);

        std::string outcome;
        std::string last;
        const std::size_t bar = report.find('|');
        if (bar != std::string::npos) {
            const std::string head = report.substr(0, bar);
            last = report.substr(bar + 1);
            if (head.rfind("before ", 0) == 0)
                outcome = "ended by itself after " + head.substr(7) + " s";
            else
                outcome = head.substr(6) + " s";
        } else {
            outcome = "not ended after " + std::to_string(static_cast<int>(limit_seconds)) + " s";
        }
        std::printf("%-22s %-34s %12.0f  %s\n", script.name, outcome.c_str(),
                    static_cast<double>(usage.ru_maxrss) / 1024.0, last.c_str());
        std::fflush(stdout);
    }
    return 0;
}
