#pragma once
// Running scripts in tests: on the test's own thread (run_script) or on
// the run's worker, and reading the console as UTF-8 lines.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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
