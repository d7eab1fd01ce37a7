#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "../engine/engine_jobs.h"
#include "exchange/script_text_encoding.h"
#include "platform/duktape/duktape_heap.h"
#include "script_runs.h"

namespace {

using namespace std::chrono_literals;

// A job with every kind of data a script can read, and its results.
class ScriptGlobals : public ::testing::Test {
protected:
    void SetUp() override
    {
        make_quick(engine);
        t_part_fractional_or_true_shape& part = add_part(engine, "oak", "600 1/2", "500", 2, "door");
        part.customer.assign_utf8("Smith");
        part.grain = 1;
        part.edge_band.top_name.assign_utf8("pvc");
        part.edge_band.right_name.assign_utf8("abs");
        part.grinding.left_thick = frac("1/2");
        add_part(engine, "oak", "300", "200", 1, "shelf").use_it = 0;
        add_part(engine, "alu", "700", "0", 2, "rail");
        t_stock_fractional_or_true_shape& sheet = add_stock(engine, "oak", "2000", "1000", 3, "board");
        sheet.price = 12.5;
        sheet.priority = 2;
        sheet.trim.top_thick = frac("10");
        sheet.trim.bottom_thick = frac("1/4");
        add_stock(engine, "alu", "2000", "0", 2, "bar");

        t_extra_component_of_parts& of_parts = engine.extra_components_of_parts.items.emplace_back();
        of_parts.name.assign_utf8("screw");
        of_parts.quantity = frac("8");
        t_extra_component& component = engine.extra_components.items.emplace_back();
        component.name.assign_utf8("hinge");
        component.unit.assign_utf8("pcs");
        component.price = 1.25;
        component.quantity = frac("40");
        component.label.assign_utf8("H1");
        t_edge_band_fractional& band = engine.edge_bands.items.emplace_back();
        band.name.assign_utf8("pvc");
        band.thickness = frac("2");
        band.quantity = frac("100 1/2");
        band.price = 0.5;
        band.label.assign_utf8("white");
        t_sheet_bar_type& type = types.items.emplace_back();
        type.name.assign_utf8("oak");
        type.label.assign_utf8("O");
        type.thickness = frac("18");
        engine.parameters.rectangular.cutter_thickness = frac("3");
        engine.parameters.rectangular.size_tolerance = frac("1/8");
        engine.parameters.rectangular.number_of_stages = 3;
        engine.parameters.linear.max_pieces_per_bar = 4;
        engine.parameters.linear.waste_less_equal_to = frac("50");
    }

    std::vector<std::string> run(const std::string& source)
    {
        t_script_run run;
        run.script = join_script_lines(utf16_from_utf8(source));
        run.globals = build_script_globals(engine, types);
        EXPECT_TRUE(run.create_heap());
        run_extension_script(run);
        return console_of(run);
    }

    t_cutting_engine engine;
    t_sheets_bars_fractional_array types;
};

TEST_F(ScriptGlobals, JobDataHasEveryKeyInOrderWithItsTypeAndValue)
{
    const auto lines = run("console.log(JSON.stringify(parts));"
                           "console.log(JSON.stringify(extra_components_of_parts));"
                           "console.log(JSON.stringify(stock));"
                           "console.log(JSON.stringify(extra_components));"
                           "console.log(JSON.stringify(sheets_bars));"
                           "console.log(JSON.stringify(edge_bands));"
                           "console.log(version, typeof version);");
    ASSERT_EQ(lines.size(), 7u) << last_line(lines);
    EXPECT_EQ(lines[0],
              R"([{"length":"600 1/2","height":"500","quantity":2,"texture":1,"label":"door","material":"oak",)"
              R"("customer":"Smith","edge_bands":{"top":"pvc","left":"","bottom":"","right":"abs"},)"
              R"("grinding":{"top":"0","left":"0 1/2","bottom":"0","right":"0"},"enabled":1,"row_index":0},)"
              R"({"length":"300","height":"200","quantity":1,"texture":-1,"label":"shelf","material":"oak",)"
              R"("customer":"","edge_bands":{"top":"","left":"","bottom":"","right":""},)"
              R"("grinding":{"top":"0","left":"0","bottom":"0","right":"0"},"enabled":0,"row_index":1},)"
              R"({"length":"700","height":"0","quantity":2,"texture":-1,"label":"rail","material":"alu",)"
              R"("customer":"","edge_bands":{"top":"","left":"","bottom":"","right":""},)"
              R"("grinding":{"top":"0","left":"0","bottom":"0","right":"0"},"enabled":1,"row_index":2}])");
    EXPECT_EQ(lines[1], R"([{"name":"screw","quantity":"8"}])");
    EXPECT_EQ(lines[2],
              R"([{"length":"2000","width":"1000","quantity":3,"fiber":-1,"label":"board","material":"oak",)"
              R"("priority":2,"price":12.5,"trim":{"top":"10","left":"0","bottom":"0 1/4","right":"0"},)"
              R"("enabled":1,"row_index":0},)"
              R"({"length":"2000","width":"0","quantity":2,"fiber":-1,"label":"bar","material":"alu",)"
              R"("priority":0,"price":0,"trim":{"top":"0","left":"0","bottom":"0","right":"0"},)"
              R"("enabled":1,"row_index":1}])");
    EXPECT_EQ(lines[3], R"([{"name":"hinge","unit":"pcs","price":1.25,"quantity":"40","label":"H1"}])");
    EXPECT_EQ(lines[4], R"([{"name":"oak","label":"O","thickness":"18"}])");
    EXPECT_EQ(lines[5], R"([{"name":"pvc","thickness":"2","quantity":"100 1/2","price":0.5,"label":"white"}])");
    EXPECT_EQ(lines[6], "3.0 string");
}

TEST_F(ScriptGlobals, ParametersHaveTheirKeysInOrder)
{
    const auto lines = run("console.log(JSON.stringify(parameters_rectangular));"
                           "console.log(JSON.stringify(parameters_linear));");
    ASSERT_EQ(lines.size(), 2u) << last_line(lines);
    EXPECT_EQ(lines[0],
              R"({"cutter_thickness":"3","minimal_break_length":"0","optimization_level":2,)"
              R"("cut_all_strips_first":0,"first_direction_multi_stages":0,"height_tolerance":"0 1/8",)"
              R"("maximal_cut_length":"0","minimal_useful_size":"0","number_of_stages":3,)"
              R"("only_pieces_of_the_same_height_in_a_strip":0,"single_piece_strips":0,"waste_type":0,)"
              R"("which_optimization_engine":0,"subtract_band_thickness_from_part_size":0,)"
              R"("add_grinding_thickness_to_part_size":1,"edge_band_tollerance":"0",)"
              R"("trim_everything_from_beginning":0})");
    EXPECT_EQ(lines[1],
              R"({"cutter_thickness":"0","max_pieces_per_bar":4,"optimization_level":2,)"
              R"("minimal_useful_size":"0","waste_less_equal_to":"50","waste_greater_equal_to":"0",)"
              R"("precision":0.001})");
}

TEST_F(ScriptGlobals, ResultsWithoutARunAreEmptyArrays)
{
    const auto lines = run("console.log(JSON.stringify(results));");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], R"({"rectangular":{"diagrams":[]},"linear":{"diagrams":[]}})");
}

std::string point_json(const fractional_double& x, const fractional_double& y)
{
    return R"({"x":")" + text_of(x) + R"(","y":")" + text_of(y) + R"("})";
}

TEST_F(ScriptGlobals, ResultsListEveryLayoutInListOrder)
{
    ASSERT_EQ(engine.run_all_materials(nullptr, 0, 0).error_code, 0);
    const auto sheets = items_of(*engine.sheets_2d);
    const auto bars = items_of(*engine.bars_1d);
    ASSERT_FALSE(sheets.empty());
    ASSERT_FALSE(bars.empty());

    // The expected text, built from the engine's own lists.
    std::string rectangular = "[";
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const t_solution_fractional_2d& sheet = *sheets[s];
        rectangular += (s ? "," : "") + std::string(R"({"quantity":)") + std::to_string(sheet.quantity) +
                       R"(,"row_index":)" + std::to_string(sheet.sheet.id) + R"(,"pieces":[)";
        for (std::size_t i = 0; i < sheet.pieces.size(); ++i) {
            const auto& p = sheet.pieces[i];
            rectangular += (i ? "," : "") + std::string(R"({"top_left":)") + point_json(p.top_x, p.top_y) +
                           R"(,"bottom_right":)" + point_json(p.bottom_x, p.bottom_y) + R"(,"part_index":)" +
                           std::to_string(p.id) + "}";
        }
        rectangular += R"(],"cuts":[)";
        for (std::size_t i = 0; i < sheet.cuts.size(); ++i) {
            const auto& c = sheet.cuts[i];
            rectangular += (i ? "," : "") + std::string(R"({"end_point1":)") + point_json(c.top_x, c.top_y) +
                           R"(,"end_point2":)" + point_json(c.bottom_x, c.bottom_y) + R"(,"thickness":")" +
                           text_of(c.thickness) + R"(","level":)" + std::to_string(c.level) + "}";
        }
        rectangular += R"(],"scraps":[)";
        for (std::size_t i = 0; i < sheet.wastes.size(); ++i) {
            const auto& w = sheet.wastes[i];
            rectangular += (i ? "," : "") + std::string(R"({"top_left":)") + point_json(w.top_x, w.top_y) +
                           R"(,"bottom_right":)" + point_json(w.bottom_x, w.bottom_y) + R"(,"label":")" +
                           utf8(w.label) + R"("})";
        }
        rectangular += "]}";
    }
    rectangular += "]";
    std::string linear = "[";
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const t_solution_fractional_1d& bar = *bars[b];
        linear += (b ? "," : "") + std::string(R"({"quantity":)") + std::to_string(bar.quantity) +
                  R"(,"stock_index":)" + std::to_string(bar.id) + R"(,"pieces":[)";
        for (std::size_t i = 0; i < bar.pieces.size(); ++i)
            linear += (i ? "," : "") + std::string(R"({"length":")") + text_of(bar.pieces[i].length) +
                      R"(","part_index":)" + std::to_string(bar.pieces[i].id) + "}";
        linear += R"(],"waste":")" + text_of(bar.waste) + R"("})";
    }
    linear += "]";

    const auto lines = run("console.log(JSON.stringify(results.rectangular.diagrams));"
                           "console.log(JSON.stringify(results.linear.diagrams));");
    ASSERT_EQ(lines.size(), 2u) << last_line(lines);
    EXPECT_EQ(lines[0], rectangular);
    EXPECT_EQ(lines[1], linear);
    // The layouts hold real pieces, cuts and wastes, so the text above
    // compared something.
    EXPECT_NE(lines[0].find("part_index"), std::string::npos);
    EXPECT_NE(lines[0].find("end_point1"), std::string::npos);
}

TEST_F(ScriptGlobals, ALabelOutsideTheBasicPlaneSurvivesTheRoundTrip)
{
    engine.parts[0].label = my_w_string(u"A\U0001F600\u00e9");
    const auto lines = run("console.log(parts[0].label, parts[0].label.length);");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "A\xF0\x9F\x98\x80\xC3\xA9 4");
}

TEST_F(ScriptGlobals, AScriptCannotChangeTheJob)
{
    const auto lines = run("parts[0].length = '1'; parts.length = 0; stock.pop(); console.log(parts.length);");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(engine.parts.count(), 3);
    EXPECT_EQ(text_of(engine.parts[0].length), "600 1/2");
    EXPECT_EQ(engine.stock.count(), 2);
}

TEST_F(ScriptGlobals, TheDefaultScriptRunsOnTheExampleJobAndPrintsEveryHeading)
{
    engine.load_example_project();
    make_quick(engine);
    ASSERT_EQ(engine.run_all_materials(nullptr, 0, 0).error_code, 0);
    const auto lines = run(default_extension_script());
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Hi");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "num parts = " + std::to_string(engine.parts.count()));
    for (const char* heading : {"PARTS", "STOCK", "PARAMETERS", "RECTANGULAR PARAMETERS", "LINEAR PARAMETERS",
                                "Material types", "Extra components", "Edge bands", "Diagrams: rectangular",
                                "Diagrams: linear"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), heading), lines.end()) << heading;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("undefined"), std::string::npos) << line;
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\t\tstock_index = " + std::to_string(items_of(*engine.bars_1d)
                                                                                             .front()
                                                                                             ->id)),
              lines.end());
}

struct console_case {
    const char* script;
    std::vector<std::string> lines;
};

class ScriptConsole : public ::testing::TestWithParam<console_case> {};

TEST_P(ScriptConsole, WritesItsLines)
{
    EXPECT_EQ(run_script(GetParam().script), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptConsole,
    ::testing::Values(
        console_case{"console.log('a', 1.5, true, null, undefined, [1,2], {});",
                     {"a 1.5 true null undefined 1,2 [object Object]"}},
        console_case{"console.warning('careful');", {"Warning: careful"}},
        console_case{"console.error('bad', 2); console.info('note');", {"Error: bad 2", "Info: note"}},
        console_case{"console.log();", {""}},
        console_case{"console.log('x'); console.clear(); console.log('kept');", {"kept"}},
        console_case{"console.log('before');\nthrow new Error('boom');\nconsole.log('after');",
                     {"before", "Error: boom"}},
        console_case{"throw 42;", {"42"}},
        console_case{"console.log('a';", {"SyntaxError: parse error (line 1, end of input)"}},
        console_case{"var x = ;\n", {"SyntaxError: empty expression not allowed (line 1, end of input)"}},
        // An error at the end of the text names the script's own last line.
        console_case{"console.log('x'", {"SyntaxError: parse error (line 1, end of input)"}},
        console_case{"if (true) {\n  console.log(1);\n  console.log(2);", {"SyntaxError: parse error (line 3, end of input)"}},
        console_case{"if (true) {\r\n  console.log(1);\r\n\r\n\r\n", {"SyntaxError: parse error (line 2, end of input)"}},
        console_case{"console.log('ends in a comment'); // last", {"ends in a comment"}},
        console_case{"undefined_function();", {"ReferenceError: identifier 'undefined_function' undefined"}},
        console_case{"console.log('\\u00e9\\u4e2d');", {"\xC3\xA9\xE4\xB8\xAD"}},
        console_case{"console.log('\\ud800');", {"\xEF\xBF\xBD"}}));

TEST(ScriptSource, ALongSingleLineLiteralIsEvaluatedIntact)
{
    std::string literal;
    for (int i = 0; i < 5000; ++i)
        literal += static_cast<char>('a' + i % 26);
    literal += "\xC3\xA9";  // a two-byte character right past the old piece size
    const auto lines = run_script("var s = '" + literal + "'; console.log(s.length); console.log(s);");
    ASSERT_EQ(lines.size(), 2u) << last_line(lines);
    EXPECT_EQ(lines[0], "5001");
    EXPECT_EQ(lines[1], literal);
}

TEST(ScriptSource, LinesAreJoinedWithLineFeeds)
{
    // Line ends go between lines only: one after the last would give the
    // script a line it does not have.
    EXPECT_EQ(join_script_lines(u"a\r\nb\rc\nd"), "a\nb\nc\nd");
    EXPECT_EQ(join_script_lines(u"a\n\nb\n"), "a\n\nb");
    EXPECT_EQ(join_script_lines(u"a\n\n\r\n"), "a");
    EXPECT_EQ(join_script_lines(u""), "");
    EXPECT_EQ(join_script_lines(u"\n\n"), "");
    EXPECT_EQ(join_script_lines(u"x\U0001F600"), "x\xED\xA0\xBD\xED\xB8\x80");
    // Lines keep their numbers for the error messages.
    EXPECT_EQ(run_script("\r\n\r\nvar x = ;"), std::vector<std::string>{"SyntaxError: empty expression not allowed (line 3, end of input)"});
}

TEST(ScriptTextEncoding, ConvertsBothWaysAndReplacesBadInput)
{
    const std::u16string text = u"a\u00e9\u4e2d\U0001F600";
    EXPECT_EQ(utf16_from_cesu8(cesu8_from_utf16(text)), text);
    EXPECT_EQ(utf16_from_cesu8("\xF0\x9F\x98\x80"), u"\U0001F600");
    EXPECT_EQ(utf16_from_cesu8("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(utf16_from_cesu8("\xED\xA0\xBD" "x"), u"\uFFFDx");
    EXPECT_EQ(utf16_from_cesu8("\xC3"), u"\uFFFD");
    std::u16string out;
    EXPECT_TRUE(utf16_from_strict_utf8("a\xC3\xA9\xF0\x9F\x98\x80", out));
    EXPECT_EQ(out, u"a\u00e9\U0001F600");
    EXPECT_FALSE(utf16_from_strict_utf8("\xED\xA0\xBD", out));
    EXPECT_FALSE(utf16_from_strict_utf8("\xC0\xAF", out));
    EXPECT_FALSE(utf16_from_strict_utf8("ab\xE9", out));
}

TEST(ScriptErrors, AnErrorWhileTheGlobalsAreBuiltEndsTheRunWithItsLine)
{
    t_cutting_engine engine;
    for (int i = 0; i < 50; ++i)
        add_part(engine, "oak", "600", "500", 1, "part");
    t_script_run run;
    prepare_run(run, "console.log('ran');", &engine);
    run.globals_allocation_budget = 40;
    ASSERT_TRUE(run.create_heap());
    run_extension_script(run);
    // With memory gone even the error object cannot be made; the engine
    // then reports its double error, which is still a line of ours.
    const auto lines = console_of(run);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0] == "DoubleError: error in error handling" || lines[0] == "RangeError: alloc failed")
        << lines[0];
}

// A stop that comes when memory has run out still ends the run with the
// stop's own line: making that line needs memory the script no longer has.
TEST(ScriptErrors, AStopWhenMemoryHasRunOutEndsTheRunAsStopped)
{
    t_script_run run;
    prepare_run(run, "console.log('ran');");
    ASSERT_TRUE(run.create_heap());
    run.heap_data().allocation_budget_armed = true;
    run.heap_data().allocations_left = 0;
    run.request_stop();
    run_extension_script(run);
    EXPECT_EQ(console_of(run), std::vector<std::string>{"RangeError: execution timeout"});
}

TEST(ScriptErrorsDeathTest, TheFatalHandlerSaysWhyBeforeTheProgramEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            t_script_heap_data data;
            duk_context* heap = create_script_heap(&data);
            duk_fatal(heap, "inner failure");
        },
        "Script engine failure: inner failure");
}

// A folder of module files, removed after the test.
class ScriptModules : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() /
               ("kw_modules_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "extensions" / "lib");
        folder = (root / "extensions").string() + "/";
        write("lib/math.js", "exports.twice = function (x) { return 2 * x; }; exports.loads = (exports.loads||0)+1;");
        write("lib/uses_parent.js", "module.exports = require('../top.js').name + '!';");
        write("top.js", "exports.name = 'top';");
        write("lib/relative.js", "exports.value = require('./math.js').twice(21);");
        write("a.js", "exports.early = 'a'; var b = require('b.js'); exports.seen = b.saw_a;");
        write("b.js", "exports.saw_a = require('a.js').early;");
        write("broken.js", "exports.x = ;");
        write("latin1.js", "exports.x = '\xE9';");
        write("counter.js", "exports.n = 1;");
        std::ofstream(root / "outside.js") << "exports.secret = 1;";
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << text;
    }

    std::vector<std::string> run(const std::string& source) { return run_script(source, nullptr, folder); }

    std::filesystem::path root;
    std::string folder;
};

TEST_F(ScriptModules, ResolvesRelativeIdsAgainstTheRequiringModule)
{
    EXPECT_EQ(run("console.log(require('lib/relative.js').value);"), std::vector<std::string>{"42"});
    EXPECT_EQ(run("console.log(require('./lib/uses_parent.js'));"), std::vector<std::string>{"top!"});
    EXPECT_EQ(run("console.log(require('lib/../top.js').name);"), std::vector<std::string>{"top"});
}

TEST_F(ScriptModules, AModuleRequiredTwiceIsTheSameObjectAndRunsOnce)
{
    EXPECT_EQ(run("var a = require('lib/math.js'); var b = require('./lib/./math.js');"
                  "console.log(a === b, a.loads, Duktape.modLoaded['lib/math.js'].exports === a);"),
              std::vector<std::string>{"true 1 true"});
}

TEST_F(ScriptModules, ACycleEndsWithThePartlyFilledExports)
{
    EXPECT_EQ(run("console.log(require('a.js').seen);"), std::vector<std::string>{"a"});
}

TEST_F(ScriptModules, FailuresRaiseInTheScriptAndLeaveNoCacheEntry)
{
    EXPECT_EQ(run("try { require('broken.js'); } catch (e) { console.log(e.name); }"
                  "console.log('broken.js' in Duktape.modLoaded);"),
              (std::vector<std::string>{"SyntaxError", "false"}));
    EXPECT_EQ(last_line(run("require('missing.js');")), "Error: Cannot find module: missing.js");
    EXPECT_EQ(last_line(run("require('latin1.js');")), "Error: Module is not UTF-8 text: latin1.js");
    EXPECT_EQ(last_line(run("require('lib');")), "Error: Cannot find module: lib");
}

TEST_F(ScriptModules, RefusedIdsRaiseTheirErrors)
{
    struct refused {
        const char* script;
        const char* line;
    };
    std::filesystem::create_symlink(root / "outside.js", std::filesystem::path(folder) / "link.js");
    std::filesystem::create_directory_symlink(root, std::filesystem::path(folder) / "up");
    const refused cases[] = {
        {"require('/etc/passwd');", "TypeError: Absolute module ids are refused: /etc/passwd"},
        {"require('../outside.js');", "TypeError: Module id climbs above the extensions folder: ../outside.js"},
        {"require('lib/../../outside.js');",
         "TypeError: Module id climbs above the extensions folder: lib/../../outside.js"},
        {"require('lib//math.js');", "TypeError: Invalid module id: lib//math.js"},
        {"require('');", "TypeError: Invalid module id: "},
        {"require('link.js');", "Error: Module lies outside the extensions folder: link.js"},
        {"require('up/outside.js');", "Error: Module lies outside the extensions folder: up/outside.js"},
        {"require(5);", "TypeError: string required, found 5 (stack index 0)"},
    };
    for (const refused& c : cases)
        EXPECT_EQ(last_line(run(c.script)), c.line) << c.script;
}

// Runs on the worker thread, as the window does.
TEST(ScriptStop, AnEndlessLoopEndsAfterStop)
{
    t_script_run run;
    prepare_run(run, "console.log('started'); for (;;) {}");
    ASSERT_TRUE(run.create_heap());
    ASSERT_TRUE(run.start());
    EXPECT_FALSE(run.start());
    // Give the script time to reach its loop; correctness does not depend
    // on it.
    EXPECT_FALSE(run.wait_for_end(50ms));
    // The heap outlives a running worker.
    run.destroy_heap();
    EXPECT_NE(run.heap(), nullptr);
    run.request_stop();
    ASSERT_TRUE(run.wait_for_end(60s));
    const auto lines = console_of(run);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "started");
    EXPECT_EQ(lines[1], "RangeError: execution timeout");
    run.destroy_heap();
    EXPECT_EQ(run.heap(), nullptr);
}

// A stopped script held where no check reaches it is handed over to its
// worker, which destroys the heap and the record once the script returns.
TEST(ScriptHandOver, ARunThatDoesNotEndAfterStopEndsOnItsWorker)
{
    auto run = std::make_unique<t_script_run>();
    prepare_run(*run, "console.log('holding'); hold(); alert('never shown'); console.log('after');");
    std::atomic<int> waiting{0};
    run->alert_waiting = [&] { ++waiting; };
    ASSERT_TRUE(run->create_heap());
    add_script_hold(*run);
    ASSERT_TRUE(run->start());
    const auto give_up = std::chrono::steady_clock::now() + 60s;
    while (!script_holding && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(script_holding);
    const auto stopping = std::chrono::steady_clock::now();
    EXPECT_FALSE(run->finish(50ms));
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 10s);
    const std::size_t before = script_runs_handed_over();
    ASSERT_TRUE(t_script_run::hand_over(run));
    EXPECT_EQ(run, nullptr);
    EXPECT_EQ(script_runs_handed_over(), before + 1);
    script_hold_released = true;
    EXPECT_TRUE(wait_for_handed_over_runs(before));
    EXPECT_EQ(waiting.load(), 0);
}

TEST(ScriptHandOver, ARunThatEndedOrNeverStartedIsNotHandedOver)
{
    auto run = std::make_unique<t_script_run>();
    prepare_run(*run, "console.log('done');");
    ASSERT_TRUE(run->create_heap());
    EXPECT_FALSE(t_script_run::hand_over(run));
    ASSERT_TRUE(run->start());
    ASSERT_TRUE(run->wait_for_end(60s));
    EXPECT_FALSE(t_script_run::hand_over(run));
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(console_of(*run), std::vector<std::string>{"done"});
}

// The program may end while a handed-over script still runs: the exit must
// neither wait for it nor fail, and the sanitizer's leak check at exit must
// find nothing to report.
TEST(ScriptHandOverDeathTest, ARunStillBusyWhenTheProgramEndsLeavesTheExitClean)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto run = std::make_unique<t_script_run>();
            prepare_run(*run, "hold();");
            if (!run->create_heap())
                std::exit(2);
            add_script_hold(*run);
            run->start();
            while (!script_holding)
                std::this_thread::sleep_for(1ms);
            if (run->finish(10ms) || !t_script_run::hand_over(run))
                std::exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The process's peak resident memory in bytes since the last reset, from
// /proc; 0 where the kernel does not say.
std::size_t resident_peak_since_reset(const char* field = "VmHWM:")
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return static_cast<std::size_t>(std::atoll(line.c_str() + std::strlen(field))) * 1024;
    return 0;
}

bool reset_resident_peak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// How far the resident memory grew above before since the last reset. The
// kernel's peak after a reset may lie a little below the resident figure
// read just after it, and a run that gives back memory an earlier one left
// resident never climbs above that figure again: no growth, not a negative
// one. (Unused where the sanitizer swamps the figure.)
[[maybe_unused]] std::size_t resident_growth_since_reset(std::size_t before)
{
    const std::size_t peak = resident_peak_since_reset();
    return peak > before ? peak - before : 0;
}

// Scripts that spend their time inside the engine's built-in functions,
// where the byte-code check never runs: each must end soon after Stop, and
// none may take more memory than the heap's cap allows.
struct builtin_script_case {
    const char* name;
    const char* source;   // or null, with the source in fixture
    const char* fixture;  // in the test data folder
};

class ScriptStopInBuiltIns : public ::testing::TestWithParam<builtin_script_case> {};

TEST_P(ScriptStopInBuiltIns, EndsAfterStopWithinTheMemoryCap)
{
    const bool resident_measured = reset_resident_peak();
    const std::size_t resident_before = resident_peak_since_reset("VmRSS:");
    t_script_run run;
    const std::string source =
        GetParam().source != nullptr ? std::string(GetParam().source) : script_fixture(GetParam().fixture);
    prepare_run(run, "began();\n" + source);
    ASSERT_TRUE(run.create_heap());
    add_script_began(run);
    ASSERT_TRUE(run.start());
    // Deep inside the built-in: its setup takes a few milliseconds of the
    // worker's time, the built-in a minute. On a busy machine the wall clock
    // says nothing of how far the worker got. A script may also end by
    // itself first, on the memory cap.
    ASSERT_TRUE(wait_for_script_work(run, 300ms)) << GetParam().name;
    run.request_stop();
    // A hang guard only (the benchmark measures the time): a built-in that
    // ignored the stop would work on for most of a minute.
    if (!wait_for_script_end_within_work(run, 10s)) {
        // The worker cannot be left running past the test; give up here.
        ADD_FAILURE() << GetParam().name << " still runs after 10 s of work since Stop";
        std::_Exit(1);
    }
    const auto lines = console_of(run);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Error: "), std::string::npos) << lines.back();
    EXPECT_GT(run.heap_data().peak_bytes, 0u);
    EXPECT_LE(run.heap_data().peak_bytes, script_heap_memory_cap + script_heap_stop_allowance);
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer's own bookkeeping and quarantine would swamp the figure.
    if (resident_measured) {
        EXPECT_LT(resident_growth_since_reset(resident_before), script_heap_memory_cap + (std::size_t(128) << 20))
            << GetParam().name;
    }
#else
    (void)resident_measured;
    (void)resident_before;
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptStopInBuiltIns,
    ::testing::Values(
        builtin_script_case{"regexp_backtracking", "/(a+)+$/.test('a'.repeat(34) + '!');", nullptr},
        builtin_script_case{"repeat", "var r = 'x'.repeat(Math.pow(2, 29)); console.log(r.length);", nullptr},
        builtin_script_case{"doubling", "var s = 'x'; for (var i = 0; i < 40; i++) s += s;", nullptr},
        builtin_script_case{"join", "new Array(5e7).join('x');", nullptr},
        builtin_script_case{"endless_push", "var a = []; for (;;) a.push('x'.repeat(1e6) + a.length);", nullptr},
        // A search with a long needle compares it at every place of the
        // text, each time almost to its end: about a minute for these.
        builtin_script_case{"indexof_long_needle", nullptr, "script-indexof-long-needle-ignores-stop.js"},
        builtin_script_case{"lastindexof_long_needle",
                            "var h = 'a'.repeat(1 << 24), n = 'a'.repeat(1 << 16) + 'b'; h.lastIndexOf(n);", nullptr},
        builtin_script_case{"includes_long_needle",
                            "var h = 'a'.repeat(1 << 24), n = 'a'.repeat(1 << 16) + 'b'; h.includes(n);", nullptr},
        builtin_script_case{"split_long_separator",
                            "var h = 'a'.repeat(1 << 24), n = 'a'.repeat(1 << 16) + 'b'; h.split(n);", nullptr},
        builtin_script_case{"replace_long_pattern",
                            "var h = 'a'.repeat(1 << 24), n = 'a'.repeat(1 << 16) + 'b'; h.replace(n, '');", nullptr}),
    [](const ::testing::TestParamInfo<builtin_script_case>& info) { return std::string(info.param.name); });

// A stop that comes while the script searches a long text makes the
// search find nothing, and the script may then go on to a wrong verdict of
// its own before its next check: "not found" thrown as its result, two
// equal strings found different, an allocation past the stop's allowance
// refused and reported as the script sees fit. Whatever it did after the
// stop, the run ends as stopped and nothing it made of the cut-short
// search is shown.
TEST(ScriptStop, AStopDuringALongSearchEndsTheRunAsStoppedWhateverTheScriptDidAfter)
{
    struct stopped_search {
        const char* name;
        std::string source;
    };
    const stopped_search cases[] = {
        {"own verdict thrown", script_fixture("script-stopped-search-throws-wrong-verdict.js")},
        {"equal strings compared", script_fixture("script-stopped-search-equal-strings-different.js")},
        {"allocation refused and reported",
         "var n = 'a'.repeat(1 << 16) + 'b', h = 'a'.repeat(1 << 24) + n; h.indexOf(n);\n"
         "try { var twice = h + h; } catch (e) { throw 'the text is too long to double'; }"},
    };
    for (const stopped_search& c : cases) {
        t_script_run run;
        prepare_run(run, "began();\n" + c.source);
        ASSERT_TRUE(run.create_heap());
        add_script_began(run);
        ASSERT_TRUE(run.start());
        // Building the texts takes the worker a few milliseconds, the search
        // a minute.
        ASSERT_TRUE(wait_for_script_work(run, 300ms)) << c.name;
        ASSERT_FALSE(run.has_ended()) << c.name << ": " << last_line(console_of(run));
        run.request_stop();
        ASSERT_TRUE(run.wait_for_end(60s)) << c.name;
        EXPECT_EQ(console_of(run), std::vector<std::string>{"RangeError: execution timeout"}) << c.name;
    }
}

// A finalizer the script left behind runs when the heap is destroyed,
// after the run, on the thread that destroys it (the window's): it is held
// to the script's own memory cap and ends at once, like a stopped script.
TEST(ScriptHeapDestruction, AFinalizerLeftByTheScriptCannotHoldTheDestructionOrGrowWithoutEnd)
{
    for (const char* fixture : {"script-finalizer-loops-at-heap-destruction.js",
                                "script-finalizer-grows-memory-at-heap-destruction.js"}) {
        t_script_run run;
        prepare_run(run, script_fixture(fixture));
        ASSERT_TRUE(run.create_heap());
        run_extension_script(run);
        EXPECT_EQ(console_of(run), std::vector<std::string>{"script done"}) << fixture;
        std::atomic<bool> destroyed{false};
        std::thread destroyer([&] {
            run.destroy_heap();
            destroyed = true;
        });
        // A hang guard only: the benchmark measures the time.
        const auto give_up = std::chrono::steady_clock::now() + 10s;
        while (!destroyed && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(5ms);
        if (!destroyed) {
            ADD_FAILURE() << fixture << ": the heap's destruction still runs after 10 s";
            std::_Exit(1);
        }
        destroyer.join();
        EXPECT_EQ(run.heap(), nullptr);
        EXPECT_LE(run.heap_data().peak_bytes, script_heap_memory_cap + script_heap_stop_allowance) << fixture;
        // What the finalizer might have written comes too late for anyone.
        EXPECT_EQ(console_of(run), std::vector<std::string>{"script done"}) << fixture;
    }
}

// Finalizers still serve the script while it runs.
TEST(ScriptHeapDestruction, AFinalizerRunsWhileTheScriptRuns)
{
    EXPECT_EQ(run_script("var o = {}; Duktape.fin(o, function () { console.log('finalized'); });"
                         "o = null; Duktape.gc(); console.log('after');"),
              (std::vector<std::string>{"finalized", "after"}));
}

std::size_t console_text_size(const std::vector<std::u16string>& lines)
{
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size();
    return size;
}

TEST(ScriptConsoleLimit, KeepsTheLastLinesWithinItsLimitAndSaysHowManyWereDropped)
{
    t_script_console console;
    const std::size_t quarter = script_console_text_limit / 4;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        console.append(std::u16string(1, digit) + std::u16string(quarter - 1, u'x'));
    auto lines = console.lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(utf8_from_utf16(lines[0]), "(6 earlier lines were dropped; the console keeps its last " +
                                             std::to_string(script_console_text_limit) + " characters)");
    EXPECT_EQ(lines[1].substr(0, 2), u"6x");
    EXPECT_EQ(lines[4].substr(0, 2), u"9x");
    EXPECT_EQ(lines[4].size(), quarter);
    EXPECT_LE(console_text_size(lines) - lines[0].size(), script_console_text_limit);

    // Clear starts afresh.
    console.clear();
    console.append(u"a");
    EXPECT_EQ(console.lines(), std::vector<std::u16string>{u"a"});

    // A line longer than the whole limit keeps its beginning, and says so.
    console.append(std::u16string(script_console_text_limit + 10, u'y'));
    lines = console.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(utf8_from_utf16(lines[0]), "(1 earlier line was dropped; the console keeps its last " +
                                             std::to_string(script_console_text_limit) + " characters)");
    EXPECT_LE(lines[1].size(), script_console_text_limit);
    EXPECT_EQ(lines[1].substr(0, 3), u"yyy");
    EXPECT_TRUE(utf8_from_utf16(lines[1]).ends_with(" (line cut)"));
}

TEST(ScriptConsoleLimit, AScriptFloodingTheConsoleLeavesItWithinItsLimit)
{
    t_script_run run;
    prepare_run(run, script_fixture("script-console-flood-outside-heap-cap.js"));
    ASSERT_TRUE(run.create_heap());
    ASSERT_TRUE(run.start());
    // Until more than the limit was written: the console then holds more
    // than it may, or says that it dropped lines.
    const auto give_up = std::chrono::steady_clock::now() + 60s;
    bool past_the_limit = false;
    while (!past_the_limit && std::chrono::steady_clock::now() < give_up) {
        const auto lines = run.console.lines();
        past_the_limit = console_text_size(lines) > script_console_text_limit ||
                         (!lines.empty() && lines[0].starts_with(u"("));
        if (!past_the_limit)
            std::this_thread::sleep_for(5ms);
    }
    run.finish();
    ASSERT_TRUE(past_the_limit);
    const auto lines = run.console.lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(utf8_from_utf16(lines[0]).ends_with(" earlier lines were dropped; the console keeps its last " +
                                                    std::to_string(script_console_text_limit) + " characters)"))
        << utf8_from_utf16(lines[0].substr(0, 80));
    EXPECT_LE(console_text_size(lines) - lines[0].size(), script_console_text_limit);
    EXPECT_EQ(lines[1], std::u16string(std::size_t(1) << 20, u'x'));
    EXPECT_EQ(lines.back(), u"RangeError: execution timeout");
}

TEST(ScriptMemory, AScriptPastTheCapGetsTheOutOfMemoryErrorAndTheRunGoesOn)
{
    struct memory_case {
        const char* script;
        std::vector<std::string> lines;
    };
    const memory_case cases[] = {
        // Uncaught, the error ends the script with its line.
        {"console.log('x'.repeat(Math.pow(2, 29)).length);", {"Error: alloc failed"}},
        // Caught, the script goes on once it let go of the memory.
        {"var a = []; try { for (;;) a.push('x'.repeat(1e7) + a.length); }"
         "catch (e) { var held = a.length; a = null; console.log(e.name, held > 10); }"
         "console.log('x'.repeat(1e7).length);",
         {"Error true", "10000000"}},
        // The line of a thrown object comes from its own toString, which
        // is held too.
        {"throw { toString: function () { var a = []; for (;;) a.push('x'.repeat(1e6) + a.length); } };",
         {"Error: alloc failed"}},
    };
    for (const memory_case& c : cases) {
        t_script_run run;
        prepare_run(run, c.script);
        ASSERT_TRUE(run.create_heap());
        run_extension_script(run);
        EXPECT_EQ(console_of(run), c.lines) << c.script;
        EXPECT_LE(run.heap_data().peak_bytes, script_heap_memory_cap + script_heap_stop_allowance) << c.script;
    }
    // The same program makes the next heap as before.
    EXPECT_EQ(run_script("console.log('next');"), std::vector<std::string>{"next"});
}

TEST(ScriptAlert, TheUiThreadShowsTheJoinedTextAndTheScriptGoesOn)
{
    t_script_run run;
    prepare_run(run, "alert('one', 2, false); alert(); console.log('after');");
    std::vector<std::u16string> shown;
    std::atomic<int> waiting{0};
    run.show_alert = [&](const std::u16string& text) { shown.push_back(text); };
    run.alert_waiting = [&] { ++waiting; };
    ASSERT_TRUE(run.create_heap());
    ASSERT_TRUE(run.start());
    // This thread plays the UI thread's part.
    const auto give_up = std::chrono::steady_clock::now() + 60s;
    while (!run.wait_for_end(5ms) && std::chrono::steady_clock::now() < give_up)
        run.serve_alert();
    ASSERT_TRUE(run.has_ended());
    EXPECT_EQ(shown, (std::vector<std::u16string>{u"one 2 false", u""}));
    EXPECT_EQ(waiting.load(), 2);
    EXPECT_EQ(console_of(run), std::vector<std::string>{"after"});
}

TEST(ScriptAlert, StopWhileTheScriptWaitsInAlertReturns)
{
    t_script_run run;
    prepare_run(run, "alert('wait'); var resumed = true; alert('again'); console.log('end');");
    std::atomic<bool> waiting{false};
    bool shown = false;
    run.show_alert = [&](const std::u16string&) { shown = true; };
    run.alert_waiting = [&] { waiting = true; };
    ASSERT_TRUE(run.create_heap());
    ASSERT_TRUE(run.start());
    const auto give_up = std::chrono::steady_clock::now() + 60s;
    while (!waiting && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(waiting);
    run.finish();
    EXPECT_TRUE(run.has_ended());
    EXPECT_FALSE(shown);
    // After the stop the alert returns into the script, which ends at the
    // engine's next check (at the latest its next call), never with a box.
    const auto lines = console_of(run);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "RangeError: execution timeout");
    EXPECT_TRUE(duk_get_global_string(run.heap(), "resumed"));
    EXPECT_TRUE(duk_get_boolean(run.heap(), -1));
    duk_pop(run.heap());
}

TEST(ScriptAlert, DestroyingTheRunWhileTheScriptWaitsInAlertDoesNotHang)
{
    std::atomic<bool> waiting{false};
    {
        t_script_run run;
        prepare_run(run, "while (true) alert('again');");
        run.alert_waiting = [&] { waiting = true; };
        ASSERT_TRUE(run.create_heap());
        ASSERT_TRUE(run.start());
        const auto give_up = std::chrono::steady_clock::now() + 60s;
        while (!waiting && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(waiting);
    }
    SUCCEED();
}

}  // namespace
