#pragma once
// Running scripts in tests: on the test's own thread (run_script) or on
// the run's worker, and reading the console as UTF-8 lines.

#include <gtest/gtest.h>
#include <pthread.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/base/string_functions.h"
#include "core/job/sheets_bars_fractional_array.h"
#include "engine/cutting_engine.h"
#include "exchange/script_bridge.h"
#include "exchange/script_globals.h"
#include "exchange/script_run.h"

inline std::vector<std::string> console_of(const t_script_run& run)
{
    std::vector<std::string> lines;
    for (const auto& line : run.console.lines())
        lines.push_back(utf8_from_utf16(line));
    return lines;
}

inline void prepare_run(t_script_run& run, const std::string& source, const t_cutting_engine* engine = nullptr,
                        const std::string& modules_folder = std::string())
{
    run.script = join_script_lines(utf16_from_utf8(source));
    if (engine != nullptr)
        run.globals = build_script_globals(*engine, t_sheets_bars_fractional_array());
    run.modules_folder = modules_folder;
}

// Runs the script to its end on this thread and returns the console.
inline std::vector<std::string> run_script(const std::string& source, const t_cutting_engine* engine = nullptr,
                                           const std::string& modules_folder = std::string())
{
    t_script_run run;
    prepare_run(run, source, engine, modules_folder);
    EXPECT_TRUE(run.create_heap());
    run_extension_script(run);
    return console_of(run);
}

// A script from the test data folder.
inline std::string script_fixture(const char* name)
{
    std::ifstream file(std::string(KW_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

inline std::string last_line(const std::vector<std::string>& lines)
{
    return lines.empty() ? std::string("(no line)") : lines.back();
}

// hold(): a native function that no stop reaches, as a script may meet
// one inside the engine. It returns once script_hold_released is set, or
// after a minute, so that a test that fails never leaves it behind.
inline std::atomic<bool> script_holding{false};
inline std::atomic<bool> script_hold_released{false};

inline duk_ret_t script_hold_native(duk_context*)
{
    script_holding = true;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!script_hold_released && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 0;
}

// Puts hold into the run's heap; call between create_heap and start.
inline void add_script_hold(t_script_run& run)
{
    script_holding = false;
    script_hold_released = false;
    duk_push_c_function(run.heap(), script_hold_native, 0);
    duk_put_global_string(run.heap(), "hold");
}

// Waits until the handed-over runs are down to count; false when they are
// not within a minute.
inline bool wait_for_handed_over_runs(std::size_t count)
{
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (script_runs_handed_over() != count && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return script_runs_handed_over() == count;
}

// began(): the script notes its worker's CPU clock, so that a test can wait
// until the script has worked for a while since, deep inside a built-in
// that runs for a minute, however busy the machine is. Waiting on the
// worker's own CPU time instead of the wall clock keeps a loaded machine
// from moving the stop before the built-in.
inline std::atomic<bool> script_began{false};
inline clockid_t script_worker_clock{};
inline std::chrono::nanoseconds script_began_at{};

inline std::chrono::nanoseconds script_cpu_time(clockid_t clock)
{
    timespec now{};
    if (clock_gettime(clock, &now) != 0)
        return std::chrono::nanoseconds::max();  // the worker is gone
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

inline duk_ret_t script_began_native(duk_context*)
{
    if (pthread_getcpuclockid(pthread_self(), &script_worker_clock) == 0) {
        script_began_at = script_cpu_time(script_worker_clock);
        script_began = true;
    }
    return 0;
}

// Puts began into the run's heap; call between create_heap and start.
inline void add_script_began(t_script_run& run)
{
    script_began = false;
    duk_push_c_function(run.heap(), script_began_native, 0);
    duk_put_global_string(run.heap(), "began");
}

// Waits until the script has spent work of its worker's CPU time since it
// called began(), or the run has ended; false when neither happened within
// a minute.
inline bool wait_for_script_work(const t_script_run& run, std::chrono::nanoseconds work)
{
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < give_up) {
        if (run.has_ended())
            return true;
        if (script_began && script_cpu_time(script_worker_clock) - script_began_at >= work)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Waits until the run has ended (true), or until its worker has spent work
// of its CPU time from now on without ending, or a long wall-clock guard
// ran out for a worker that gets no time at all (false). Measures from the
// clock began() noted; without it, the guard alone.
inline bool wait_for_script_end_within_work(t_script_run& run, std::chrono::nanoseconds work)
{
    const bool clocked = script_began;
    const std::chrono::nanoseconds from = clocked ? script_cpu_time(script_worker_clock) : std::chrono::nanoseconds{};
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (std::chrono::steady_clock::now() < give_up) {
        if (run.wait_for_end(std::chrono::milliseconds(10)))
            return true;
        if (clocked && script_cpu_time(script_worker_clock) - from >= work)
            return run.wait_for_end(std::chrono::milliseconds(0));
    }
    return false;
}
