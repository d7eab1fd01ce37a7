#pragma once
// Running scripts in tests: on the test's own thread (run_script) or on
// the run's worker, and reading the console as UTF-8 lines.

#include <gtest/gtest.h>

#include <string>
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
