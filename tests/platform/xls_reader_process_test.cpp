#include <gtest/gtest.h>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

#include "platform/table_cell_texts.h"
#include "platform/workbook_reader.h"
#include "platform/xls_reader_process.h"
#include "platform/xls_reader_protocol.h"
#include "workbook_fixtures.h"

// The set-up calls of the reader's spawn, stood in for here so that one of
// them can fail on purpose; the others go on to the C library's.
namespace {
// Name of the set-up call that is to fail with ENOMEM, or null for none. A test sets it around one
// read only and clears it after, so later spawns go through.
const char* failing_spawn_call = nullptr;

template <typename Call>
Call next_spawn_call(const char* name)
{
    // Finds the next definition of the name after this program in the dynamic linker's search
    // order, which for these names is the C library's, and casts it to the call's pointer type.
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}
}  // namespace

// Defines an extern "C" function with the library call's own name and parameters, so the reader's
// spawn set-up in this program reaches it. It returns ENOMEM when its name matches
// failing_spawn_call, and otherwise forwards the arguments to the next definition. That definition
// is looked up once, on the first call that gets past the check. The parenthesized parameter list
// serves both as the definition's list and, after int(*), as the pointer type.
#define KW_SPAWN_SET_UP_CALL(name, parameters, arguments)                      \
    extern "C" int name parameters                                             \
    {                                                                          \
        if (failing_spawn_call && std::strcmp(failing_spawn_call, #name) == 0) \
            return ENOMEM;                                                     \
        static const auto next = next_spawn_call<int(*) parameters>(#name);    \
        return next arguments;                                                 \
    }
// One wrapper for each of the nine calls that AFailedSpawnSetUpStartsNothing makes fail, and the
// undef keeps the macro from reaching past them.
KW_SPAWN_SET_UP_CALL(posix_spawn_file_actions_init, (posix_spawn_file_actions_t * a), (a))
KW_SPAWN_SET_UP_CALL(posix_spawn_file_actions_addopen,
                     (posix_spawn_file_actions_t * a, int fd, const char* path, int flags, mode_t mode),
                     (a, fd, path, flags, mode))
KW_SPAWN_SET_UP_CALL(posix_spawn_file_actions_adddup2, (posix_spawn_file_actions_t * a, int fd, int to), (a, fd, to))
KW_SPAWN_SET_UP_CALL(posix_spawn_file_actions_addclosefrom_np, (posix_spawn_file_actions_t * a, int from), (a, from))
KW_SPAWN_SET_UP_CALL(posix_spawnattr_init, (posix_spawnattr_t * a), (a))
KW_SPAWN_SET_UP_CALL(posix_spawnattr_setsigmask, (posix_spawnattr_t * a, const sigset_t* set), (a, set))
KW_SPAWN_SET_UP_CALL(posix_spawnattr_setsigdefault, (posix_spawnattr_t * a, const sigset_t* set), (a, set))
KW_SPAWN_SET_UP_CALL(posix_spawnattr_setpgroup, (posix_spawnattr_t * a, pid_t group), (a, group))
KW_SPAWN_SET_UP_CALL(posix_spawnattr_setflags, (posix_spawnattr_t * a, short flags), (a, flags))
#undef KW_SPAWN_SET_UP_CALL

namespace {

// An answer as a reader writes it, record by record.
class xls_answer {
public:
    // Every answer starts with the protocol's magic. Records are then appended in call order with
    // no check that they make a valid answer, so broken answers are as easy to build as good ones.
    xls_answer() : bytes_(xls_reply_magic) {}

    // A text record is the cell's head, a one-byte kind, a four-byte length and then the text's
    // bytes. The kind is a parameter so that an unknown kind can be sent.
    xls_answer& text(unsigned row, unsigned column, const std::string& text, std::uint8_t kind = xls_reply_kind_text)
    {
        head(xls_reply_text, row, column);
        xls_reply_put(bytes_, kind, 1);
        xls_reply_put(bytes_, text.size(), 4);
        bytes_ += text;
        return *this;
    }
    // An integer cell carries the value's two's-complement bits in eight bytes after the head.
    xls_answer& whole(unsigned row, unsigned column, std::int64_t value)
    {
        head(xls_reply_whole, row, column);
        xls_reply_put(bytes_, static_cast<std::uint64_t>(value), 8);
        return *this;
    }
    xls_answer& real(unsigned row, unsigned column, double value)
    {
        std::uint64_t bits = 0;
        // The double's bit pattern is copied into the integer rather than converted, so a value
        // such as 400.5 is sent as its exact eight bytes and not rounded.
        std::memcpy(&bits, &value, sizeof bits);
        head(xls_reply_double, row, column);
        xls_reply_put(bytes_, bits, 8);
        return *this;
    }
    // The end record carries the number of cells the answer claims. Tests pass a count that
    // differs from the records written to make a miscounting answer.
    xls_answer& end(std::uint64_t count)
    {
        bytes_.push_back(xls_reply_end);
        xls_reply_put(bytes_, count, 8);
        return *this;
    }
    // A refusal record is its tag, a four-byte length and the reason, which the caller receives as
    // its error.
    xls_answer& refusal(const std::string& reason)
    {
        bytes_.push_back(xls_reply_refusal);
        xls_reply_put(bytes_, reason.size(), 4);
        bytes_ += reason;
        return *this;
    }
    // A limit record is a one-byte code naming which limit and an eight-byte value. A good answer
    // places it just before a refusal.
    xls_answer& limit(std::uint8_t code, std::uint64_t value)
    {
        bytes_.push_back(xls_reply_limit);
        xls_reply_put(bytes_, code, 1);
        xls_reply_put(bytes_, value, 8);
        return *this;
    }
    // Appends bytes with no framing, for unknown tags, trailing bytes or records cut short.
    xls_answer& raw(const std::string& bytes)
    {
        bytes_ += bytes;
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

private:
    // Every cell record starts with its tag, a four-byte row and a two-byte column. Both are
    // zero-based, as the cell names in the tests show: row 4, column 2 is C5.
    void head(char tag, unsigned row, unsigned column)
    {
        bytes_.push_back(tag);
        xls_reply_put(bytes_, row, 4);
        xls_reply_put(bytes_, column, 2);
    }
    std::string bytes_;
};

// Three cells of every encoding: {{"Oak", "600"}, {"400.5", ""}}.
xls_answer three_cell_answer()
{
    // The cells sit at row 3 column 2, row 3 column 3 and row 4 column 2. The table keeps only the
    // rows and columns in use, so they become a two-by-two table whose fourth cell is empty.
    return xls_answer().text(3, 2, "Oak").whole(3, 3, 600).real(4, 2, 400.5);
}

class XlsReaderProcess : public ::testing::Test {
protected:
    // Names the folder by process id, suite and test, so tests run at once by other processes do
    // not share files.
    XlsReaderProcess()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("kw_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        // Clears whatever an earlier run under the same name left before this test writes there.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // Any readable file will do for the stand-ins, which do not open it.
        std::ofstream(path("sheet.xls"), std::ios::binary) << "stand-in";
    }
    ~XlsReaderProcess() override
    {
        std::error_code ignored;
        // The error_code form keeps the destructor from throwing if the removal fails.
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // A stand-in reader: writes the answer, then runs the shell lines.
    std::string stand_in(const std::string& name, const std::string& answer, const std::string& then)
    {
        // The answer goes to a file of its own and the script cats it, so any bytes, zero bytes
        // included, reach the output unchanged. The path is single-quoted because the case names
        // hold spaces.
        std::ofstream(path(name + ".answer"), std::ios::binary) << answer;
        std::ofstream(path(name), std::ios::binary)
            << "#!/bin/sh\ncat '" << path(name + ".answer") << "'\n" << then << "\n";
        ::chmod(path(name).c_str(), 0755);
        // The script runs the shell lines only after the whole answer is written, so a crash or
        // hang comes after a full answer where the case gives one.
        return path(name);
    }

    std::filesystem::path folder_;
};

t_xls_reader_options reader_options(const std::string& program)
{
    // Only the program and a five-second wall time are set. Tests change whatever other fields
    // they need, and the hang tests shorten the time.
    t_xls_reader_options options;
    options.program = program;
    options.wall_time = std::chrono::milliseconds(5000);
    return options;
}

// True with the table, as the workbook reader makes it from the cells.
bool read_by(const std::string& file, const t_xls_reader_options& options, t_workbook_table& table,
             std::string& error, char mark = '.')
{
    t_workbook_cells cells(workbook_limits);
    // Because of the &&, the table is built only when the reader's answer was accepted. The table
    // is untouched on a failed read, since the reader call never sees it.
    return read_xls_cells_by_reader(file, cells, error, mark, workbook_limits, options) &&
           cells.to_table(table, error);
}

std::string damaged_xls()
{
    // The damaged workbook lives in the test data folder rather than among the fixtures.
    return std::string(KW_TEST_DATA_DIR) + "/xls-freexl-stack-overread.xls";
}

TEST_F(XlsReaderProcess, TheFileThatOverrunsFreexlIsRefusedEveryTime)
{
    // Forty reads in a row must each be refused with the same message, not only the first.
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        // A table holding one cell shows whether a failed read wrote anything into it.
        t_workbook_table table{{"kept"}};
        std::string error;
        ASSERT_FALSE(read_workbook_first_sheet(damaged_xls(), table, error));
        EXPECT_TRUE(error.starts_with("The file is not a readable XLS workbook")) << error;
        EXPECT_EQ(table, (t_workbook_table{{"kept"}}));
    }
    // And the reading goes on as before.
    t_workbook_table table;
    std::string error;
    // A good file read after the failures still gives its table, so the failed reads left nothing
    // behind that hinders the next one.
    EXPECT_TRUE(read_workbook_first_sheet(xls_fixture("parts.xls"), table, error)) << error;
    EXPECT_EQ(table, parts_table());
}

TEST_F(XlsReaderProcess, TheFileNameReachesTheReaderAsItIs)
{
    // Nothing in the name may be taken for a command, a word break or an
    // option.
    for (const char* name : {"it's $(touch spawned) ; `touch spawned` a.xls", "-v.xls", "a\nb.xls"}) {
        SCOPED_TRACE(name);
        // Each name is a copy of the good fixture, so a read that returns the right table shows
        // the reader opened exactly that name.
        std::filesystem::copy_file(xls_fixture("parts.xls"), path(name));
        t_workbook_table table;
        std::string error;
        EXPECT_TRUE(read_workbook_first_sheet(path(name), table, error)) << error;
        EXPECT_EQ(table, parts_table());
    }
    // A name run through a shell would have created spawned in the working folder or in the
    // test's, so neither may exist.
    EXPECT_FALSE(std::filesystem::exists("spawned"));
    EXPECT_FALSE(std::filesystem::exists(path("spawned")));
}

TEST_F(XlsReaderProcess, ACompleteAnswerGivesItsCells)
{
    // The end record counts all three cells and the script exits with code zero.
    const std::string reader = stand_in("reader", three_cell_answer().end(3).bytes(), "exit 0");
    // The mark only changes how the real number is written: 400.5 becomes 400,5 with a comma,
    // while 600 and the text stay as they are.
    for (char mark : {'.', ','}) {
        t_workbook_table table;
        std::string error;
        ASSERT_TRUE(read_by(path("sheet.xls"), reader_options(reader), table, error, mark)) << error;
        EXPECT_EQ(table, (t_workbook_table{{"Oak", "600"}, {mark == ',' ? "400,5" : "400.5", ""}}));
    }
}

TEST_F(XlsReaderProcess, ABrokenReaderIsRefusedWithItsReason)
{
    // Faults of the reader itself carry this prefix, while a refusal the reader wrote comes
    // through in its own words.
    const std::string bad = "The file is not a readable XLS workbook: ";
    // The complete answer is reused by the cases that fail only after writing it, and its first
    // twenty bytes end inside the first cell record.
    const std::string complete = three_cell_answer().end(3).bytes();
    // $$ is the shell's own process id, so kill ends the reader by that signal and the error names
    // it. The malformed cases cover an empty answer, other magic bytes, a record cut short, a
    // missing or miscounting end, and bytes after the end. They also cover an unknown tag or text
    // kind, and a text length cut in where the length begins that lies far past the bytes that
    // follow. All of these share one message.
    const struct {
        const char* name;
        std::string answer;
        const char* then;
        std::string error;
    } cases[] = {
        {"crashes", "", "kill -SEGV $$", bad + "the reader stopped on it (signal SIGSEGV)."},
        {"crashes after answering", complete, "kill -ABRT $$", bad + "the reader stopped on it (signal SIGABRT)."},
        {"fails after answering", complete, "exit 1", bad + "the reader ended with code 1."},
        {"says nothing", "", "exit 0", bad + "the reader's answer is incomplete or malformed."},
        {"wrong magic", "KWXLS\x02\n" + three_cell_answer().end(3).bytes().substr(7), "exit 0",
         bad + "the reader's answer is incomplete or malformed."},
        {"stops mid-cell", complete.substr(0, 20), "exit 0", bad + "the reader's answer is incomplete or malformed."},
        {"no end record", three_cell_answer().bytes(), "exit 0", bad + "the reader's answer is incomplete or malformed."},
        {"miscounts", three_cell_answer().end(2).bytes(), "exit 0",
         bad + "the reader's answer is incomplete or malformed."},
        {"goes on after the end", three_cell_answer().end(3).raw("x").bytes(), "exit 0",
         bad + "the reader's answer is incomplete or malformed."},
        {"unknown record", three_cell_answer().raw("Q").end(3).bytes(), "exit 0",
         bad + "the reader's answer is incomplete or malformed."},
        {"unknown text kind", xls_answer().text(0, 0, "Oak", 7).end(1).bytes(), "exit 0",
         bad + "the reader's answer is incomplete or malformed."},
        {"text longer than the answer", xls_answer().text(0, 0, "Oak").bytes().substr(0, 15) + "\xFF\xFF\xFF\x7F",
         "exit 0", bad + "the reader's answer is incomplete or malformed."},
        {"refuses", xls_answer().text(0, 0, "Oak").refusal("The workbook holds no sheet.").bytes(), "exit 0",
         "The workbook holds no sheet."},
        // A sanitized reader may end with a leak report after its refusal.
        {"refuses, then fails", xls_answer().refusal("The workbook is protected by a password.").bytes(), "exit 23",
         "The workbook is protected by a password."},
    };
    // A refusal is reported in the reader's words even after cells were sent, and even when the
    // reader then exits with a nonzero code.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string reader = stand_in(std::string("reader ") + c.name, c.answer, c.then);
        t_workbook_table table;
        std::string error;
        EXPECT_FALSE(read_by(path("sheet.xls"), reader_options(reader), table, error));
        EXPECT_EQ(error, c.error);
    }
}

// The limit a refusal names reaches the caller beside the reason; a limit
// record anywhere but just before the refusal is a broken answer.
TEST_F(XlsReaderProcess, TheLimitOfARefusalIsPassedOn)
{
    // Every broken answer in this test gives this one message and passes no limit.
    const std::string bad = "The file is not a readable XLS workbook: the reader's answer is incomplete or malformed.";
    const std::string rows = "The sheet's used range spans more than 7 rows.";
    // Each limit code maps to its limit kind and value, and a refusal with no limit record passes
    // none. An unknown code counts as malformed, as does a limit record followed by anything but
    // the refusal, or three bytes too short to hold a code and an eight-byte value.
    const struct {
        const char* name;
        std::string answer;
        std::string error;
        t_workbook_limit limit;
        std::uint64_t value;
    } cases[] = {
        {"rows", xls_answer().limit(xls_reply_limit_rows, 7).refusal(rows).bytes(), rows, t_workbook_limit::rows, 7},
        {"columns", xls_answer().limit(xls_reply_limit_columns, 9).refusal("c").bytes(), "c",
         t_workbook_limit::columns, 9},
        {"range", xls_answer().limit(xls_reply_limit_range_cells, 11).refusal("r").bytes(), "r",
         t_workbook_limit::range_cells, 11},
        {"cells after some", xls_answer().text(0, 0, "Oak").limit(xls_reply_limit_cells, 1).refusal("n").bytes(), "n",
         t_workbook_limit::cells, 1},
        {"text bytes", xls_answer().text(0, 0, "Oak").limit(xls_reply_limit_text_bytes, 13).refusal("t").bytes(), "t",
         t_workbook_limit::text_bytes, 13},
        {"no limit", xls_answer().refusal("The workbook holds no sheet.").bytes(), "The workbook holds no sheet.",
         t_workbook_limit::none, 0},
        {"unknown limit", xls_answer().limit(9, 7).refusal(rows).bytes(), bad, t_workbook_limit::none, 0},
        {"limit before the end", three_cell_answer().limit(xls_reply_limit_rows, 7).end(3).bytes(), bad,
         t_workbook_limit::none, 0},
        {"limit before a cell", xls_answer().limit(xls_reply_limit_rows, 7).text(0, 0, "Oak").end(1).bytes(), bad,
         t_workbook_limit::none, 0},
        {"limit cut short", xls_answer().raw("L\x01\x07").bytes(), bad, t_workbook_limit::none, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string reader = stand_in(std::string("reader ") + c.name, c.answer, "exit 0");
        t_workbook_cells cells(workbook_limits);
        std::string error;
        EXPECT_FALSE(read_xls_cells_by_reader(path("sheet.xls"), cells, error, '.', workbook_limits,
                                              reader_options(reader)));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(cells.passed().limit, c.limit);
        EXPECT_EQ(cells.passed().value, c.value);
    }
    // The reader's own count, past the limit the caller set, names that limit.
    const std::string reader = stand_in("reader counts", three_cell_answer().end(3).bytes(), "exit 0");
    t_workbook_limits two = workbook_limits;
    // The answer's end count of 3 is checked against max_cells of 2, so the sentence and the limit
    // passed on both carry 2.
    two.max_cells = 2;
    t_workbook_cells cells(two);
    std::string error;
    EXPECT_FALSE(read_xls_cells_by_reader(path("sheet.xls"), cells, error, '.', two, reader_options(reader)));
    EXPECT_EQ(error, "The sheet holds more than 2 cells.");
    EXPECT_EQ(cells.passed().limit, t_workbook_limit::cells);
    EXPECT_EQ(cells.passed().value, 2u);
}

// A cell whose text the reader refuses, as the library does not read it
// whole, is named for the window; a text longer than a cell holds is
// refused for that, as any cell's is. A cell record anywhere but at the
// end is a broken answer.
TEST_F(XlsReaderProcess, ACellTextTheReaderRefusesIsNamed)
{
    using f = t_workbook_fault;
    // A cell record as the reader writes it for a text it refuses: tag, four-byte row, two-byte
    // column and eight-byte character count, fifteen bytes in all.
    const auto cell = [](unsigned row, unsigned column, std::uint64_t characters) {
        std::string bytes(1, xls_reply_cell);
        xls_reply_put(bytes, row, 4);
        xls_reply_put(bytes, column, 2);
        xls_reply_put(bytes, characters, 8);
        return bytes;
    };
    // No case here may pass a limit, because a refused text is a fault on a cell, not a limit.
    const std::string bad = "The file is not a readable XLS workbook: the reader's answer is incomplete or malformed.";
    // Column 27 counts past Z to name AB. A count of 32767 is still named for the reader, while
    // 32768 is refused as too long with 32767 as its value. Ten of the record's fifteen bytes end
    // inside the count, and a cell record followed by an end record is malformed.
    const struct {
        const char* name;
        std::string answer;
        std::string error;
        t_workbook_fault fault;
        std::vector<std::string> values;
    } cases[] = {
        {"after a cell", xls_answer().text(0, 0, "Oak").raw(cell(4, 2, 8230)).bytes(),
         "The cell C5 holds a text of 8230 characters that the XLS reader cannot read whole.", f::xls_text_not_whole,
         {"C5", "8230"}},
        {"as long as a cell holds", xls_answer().raw(cell(0, 27, 32767)).bytes(),
         "The cell AB1 holds a text of 32767 characters that the XLS reader cannot read whole.",
         f::xls_text_not_whole, {"AB1", "32767"}},
        {"longer than a cell holds", xls_answer().raw(cell(6, 1, 32768)).bytes(),
         "The cell B7 holds more than 32767 characters.", f::cell_too_long, {"B7", "32767"}},
        {"cut short", xls_answer().raw(cell(4, 2, 8230).substr(0, 10)).bytes(), bad, f::xls_reader_answer_malformed,
         {}},
        {"before the end", xls_answer().raw(cell(4, 2, 8230)).end(0).bytes(), bad, f::xls_reader_answer_malformed, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string reader = stand_in(std::string("reader ") + c.name, c.answer, "exit 0");
        t_workbook_cells cells(workbook_limits);
        std::string error;
        EXPECT_FALSE(read_xls_cells_by_reader(path("sheet.xls"), cells, error, '.', workbook_limits,
                                              reader_options(reader)));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(cells.fault(), c.fault);
        EXPECT_EQ(cells.fault_values(), c.values);
        EXPECT_EQ(cells.passed().limit, t_workbook_limit::none);
    }
}

// The texts the cells show, numbers' included, are counted again here, as
// an XLSX's are: "Oak", "600" and "400.5" make 11 bytes.
TEST_F(XlsReaderProcess, TheTextsOfTheCellsAreCountedAgain)
{
    // With max_part_bytes at 10 the texts are one byte over, so the read fails on text bytes and
    // passes the limit with its value 10.
    const std::string reader = stand_in("reader", three_cell_answer().end(3).bytes(), "exit 0");
    t_workbook_limits limits = workbook_limits;
    limits.max_part_bytes = 10;
    t_workbook_cells cells(limits);
    std::string error;
    EXPECT_FALSE(read_xls_cells_by_reader(path("sheet.xls"), cells, error, '.', limits, reader_options(reader)));
    EXPECT_EQ(error, "The sheet's cells hold more than 10 bytes of text.");
    EXPECT_EQ(cells.passed().limit, t_workbook_limit::text_bytes);
    EXPECT_EQ(cells.passed().value, 10u);

    // At exactly 11 the texts fit, since reaching the limit is not passing it, and all three cells
    // are kept.
    limits.max_part_bytes = 11;
    t_workbook_cells at_the_limit(limits);
    EXPECT_TRUE(read_xls_cells_by_reader(path("sheet.xls"), at_the_limit, error, '.', limits, reader_options(reader)))
        << error;
    EXPECT_EQ(at_the_limit.cells().size(), 3u);
}

// A text longer than a spreadsheet cell holds is refused by its cell, as
// an XLSX's is, after the cells before it; one of the most characters
// (two bytes each here) is read.
TEST_F(XlsReaderProcess, ATextLongerThanACellIsRefusedByItsCell)
{
    std::string most;
    // most holds table_cell_max_characters characters, the longest text a cell may hold, and
    // appending one more character makes it one too many.
    for (std::size_t i = 0; i < table_cell_max_characters; ++i)
        most += "\xC3\xA9";
    const std::string reader = stand_in(
        "reader", xls_answer().text(0, 0, "Oak").text(1, 2, most).text(6, 1, most + "e").end(3).bytes(), "exit 0");
    t_workbook_cells cells(workbook_limits);
    std::string error;
    EXPECT_FALSE(read_xls_cells_by_reader(path("sheet.xls"), cells, error, '.', workbook_limits,
                                          reader_options(reader)));
    EXPECT_EQ(error, "The cell B7 holds more than 32767 characters.");
    EXPECT_EQ(cells.fault(), t_workbook_fault::cell_too_long);
    EXPECT_EQ(cells.fault_values(), (std::vector<std::string>{"B7", "32767"}));
    // The text is refused as a fault on its cell, so no limit is passed.
    EXPECT_EQ(cells.passed().limit, t_workbook_limit::none);

    const std::string at_most =
        stand_in("at most", xls_answer().text(0, 0, "Oak").text(1, 2, most).end(2).bytes(), "exit 0");
    t_workbook_table table;
    ASSERT_TRUE(read_by(path("sheet.xls"), reader_options(at_most), table, error)) << error;
    EXPECT_EQ(table[1][2], most);
}

// The answer is read only as far as the limits let a reader's answer go: a
// reader that keeps writing is cut off there, one whose answer fills the
// limits to the brim is not.
TEST_F(XlsReaderProcess, TheAnswerIsHeldInProportionToTheLimits)
{
    t_workbook_limits limits = workbook_limits;
    limits.max_cells = 3;
    limits.max_part_bytes = 1000;
    // The cap on the answer's size follows from the cell and text-byte limits. Here it stays under
    // 8192 bytes, so endless output reaches it quickly.
    const std::uint64_t most = xls_reply_max_bytes(limits.max_cells, limits.max_part_bytes);
    EXPECT_LT(most, 8192u);

    // The script writes three cells and then zero bytes without end, and the read stops at the cap
    // and names it.
    const std::string endless = stand_in("endless", three_cell_answer().bytes(), "exec cat /dev/zero");
    t_workbook_cells cells(limits);
    std::string error;
    EXPECT_FALSE(read_xls_cells_by_reader(path("sheet.xls"), cells, error, '.', limits, reader_options(endless)));
    EXPECT_EQ(error, "The file is not a readable XLS workbook: the reader's answer is larger than " +
                         std::to_string(most) + " bytes.");

    // 34 is the length of the sentence, so the padded reason is exactly 4096 bytes.
    const std::string reason = "The sheet holds more than 3 cells." + std::string(4096 - 34, ' ');
    // The text cell holds the full 1000 bytes that max_part_bytes allows. This refusal must arrive
    // whole, with its cell limit, rather than be cut off as an answer too large.
    const std::string brim = stand_in("brim",
                                      xls_answer()
                                          .whole(0, 0, 1)
                                          .real(0, 1, 2.5)
                                          .text(0, 2, std::string(1000, 'x'))
                                          .limit(xls_reply_limit_cells, 3)
                                          .refusal(reason)
                                          .bytes(),
                                      "exit 0");
    t_workbook_cells full(limits);
    EXPECT_FALSE(read_xls_cells_by_reader(path("sheet.xls"), full, error, '.', limits, reader_options(brim)));
    EXPECT_EQ(error, reason);
    EXPECT_EQ(full.passed().limit, t_workbook_limit::cells);
}

TEST_F(XlsReaderProcess, AReaderThatHangsIsKilledAtTheTimeLimit)
{
    const std::string complete = three_cell_answer().end(3).bytes();
    const struct {
        const char* name;
        std::string answer;
        const char* then;
    } cases[] = {
        {"hangs silent", "", "exec sleep 30"},
        {"hangs after answering", complete, "exec sleep 30"},
        {"closes its output and hangs", complete, "exec >&-\nexec sleep 30"},
        // A child that keeps the output open outlives the shell it came from.
        {"leaves a child behind", complete, "sleep 30 &\nwait"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = reader_options(stand_in(std::string("reader ") + c.name, c.answer, c.then));
        // The sleeps last 30 seconds, so the ten-second bound below shows each reader was ended at
        // 300 ms rather than waited out. The error writes that time as 0.3 seconds.
        options.wall_time = std::chrono::milliseconds(300);
        t_workbook_table table;
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(read_by(path("sheet.xls"), options, table, error));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_EQ(error, "The file is not a readable XLS workbook: the reader did not finish within 0.3 seconds.");
    }
}

// A set-up call that fails would start the reader with the program's
// descriptors or signals: the file is refused and nothing starts.
TEST_F(XlsReaderProcess, AFailedSpawnSetUpStartsNothing)
{
    // The script marks that it ran by creating started, so the file's absence shows the reader
    // never ran.
    const std::string reader =
        stand_in("reader", three_cell_answer().end(3).bytes(), "touch '" + path("started") + "'\nexit 0");
    for (const char* call :
         {"posix_spawn_file_actions_init", "posix_spawn_file_actions_addopen", "posix_spawn_file_actions_adddup2",
          "posix_spawn_file_actions_addclosefrom_np", "posix_spawnattr_init", "posix_spawnattr_setsigmask",
          "posix_spawnattr_setsigdefault", "posix_spawnattr_setpgroup", "posix_spawnattr_setflags"}) {
        SCOPED_TRACE(call);
        t_workbook_table table;
        std::string error;
        // The failure is armed for this one read only and cleared right after it, before the
        // checks.
        failing_spawn_call = call;
        const bool read = read_by(path("sheet.xls"), reader_options(reader), table, error);
        failing_spawn_call = nullptr;
        EXPECT_FALSE(read);
        // Each failing call gives the same sentence, with the reader's path and the system's text
        // for ENOMEM.
        EXPECT_EQ(error, "The XLS reader " + reader + " cannot be run: " + std::strerror(ENOMEM) + ".");
        EXPECT_FALSE(std::filesystem::exists(path("started")));
    }
    t_workbook_table table;
    std::string error;
    // With nothing set to fail, the same reader runs and its answer is read, so the wrappers pass
    // every call on.
    EXPECT_TRUE(read_by(path("sheet.xls"), reader_options(reader), table, error)) << error;
}

#if !defined(__SANITIZE_ADDRESS__)
// Holds this process's address space to a little over what it uses now, so
// that a large answer runs out of memory while it is read. (A sanitized
// build reserves more than any such limit for its shadow memory.)
class address_space_held {
public:
    explicit address_space_held(std::size_t headroom)
    {
        ::getrlimit(RLIMIT_AS, &before_);
        // VmSize is the process's virtual size in kB. stoul reads the number after the label and
        // stops at the unit, and if the line is missing the size stays zero.
        std::ifstream status("/proc/self/status");
        std::string line;
        std::size_t used_kb = 0;
        while (std::getline(status, line))
            if (line.starts_with("VmSize:"))
                used_kb = std::stoul(line.substr(7));
        // The soft limit becomes the current size plus the headroom, while the hard limit stays as
        // it was, so the destructor can raise the soft limit back.
        const rlimit held{used_kb * 1024 + headroom, before_.rlim_max};
        ::setrlimit(RLIMIT_AS, &held);
    }
    ~address_space_held() { ::setrlimit(RLIMIT_AS, &before_); }
    // Not copyable, so the saved limits are restored only once.
    address_space_held(const address_space_held&) = delete;
    address_space_held& operator=(const address_space_held&) = delete;

private:
    rlimit before_{};
};

// The reader is ended and reaped however the read ends, here by running out
// of memory while its answer comes in.
TEST_F(XlsReaderProcess, AReadThatFailsAfterTheStartLeavesNoChild)
{
    const std::string reader =
        stand_in("reader", "", "echo $$ > '" + path("pid") + "'\nexec head -c 200000000 /dev/zero");
    t_workbook_table table;
    std::string error;
    bool out_of_memory = false;
    {
        // 40 << 20 is 40 MiB above the current size. The limit is lifted again when held leaves
        // this block, before any check runs.
        address_space_held held(std::size_t{40} << 20);
        try {
            // The read is expected to throw bad_alloc while the answer comes in. Any other outcome
            // leaves out_of_memory false and fails below.
            read_by(path("sheet.xls"), reader_options(reader), table, error);
        } catch (const std::bad_alloc&) {
            out_of_memory = true;
        }
    }
    EXPECT_TRUE(out_of_memory) << error;
    pid_t pid = 0;
    std::ifstream(path("pid")) >> pid;
    ASSERT_GT(pid, 0);
    int status = 0;
    // WNOHANG asks without waiting. A result of -1 with ECHILD means the id is no longer a child
    // of this process, as after reaping, while 0 would mean it still runs.
    const pid_t waited = ::waitpid(pid, &status, WNOHANG);
    // errno is copied at once so that no later call can change it before the check.
    const int wait_error = errno;
    EXPECT_EQ(waited, -1);  // reaped already, not running nor left over
    EXPECT_EQ(wait_error, ECHILD);
    if (waited == 0) {  // left running: ended here, so that nothing outlives the test
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
}
#endif

TEST_F(XlsReaderProcess, AMissingReaderIsNamed)
{
    // A path in the test's folder that was never created.
    const std::string reader = path("no-such-reader");
    t_workbook_table table;
    std::string error;
    EXPECT_FALSE(read_by(path("sheet.xls"), reader_options(reader), table, error));
    EXPECT_EQ(error, "The XLS reader " + reader + " cannot be run: No such file or directory.");
}

// Every refusal of the reader's own, and every mishap of the reader, is
// named for the window with the values its sentence holds.
TEST_F(XlsReaderProcess, RefusalsAreNamedForTheWindow)
{
    using f = t_workbook_fault;
    const std::string complete = three_cell_answer().end(3).bytes();
    const auto refusal = [](std::string_view reason) { return xls_answer().refusal(std::string(reason)).bytes(); };
    // Each refusal sentence the protocol defines maps to a fault of its own with no values, and
    // any other sentence maps to none. The reader's mishaps carry values: the signal's name, the
    // exit code, the 4096-byte cap that 5000 bytes of answer pass, and the 0.3 seconds of the
    // shortened time.
    const struct {
        const char* name;
        std::string answer;
        const char* then;
        t_workbook_fault fault;
        std::vector<std::string> values;
    } cases[] = {
        {"damaged", refusal(xls_refusal_not_readable), "exit 0", f::xls_not_readable, {}},
        {"too little memory", refusal(xls_refusal_needs_memory), "exit 0", f::xls_needs_memory, {}},
        {"password", refusal(xls_refusal_password), "exit 0", f::xls_password, {}},
        {"no sheet", refusal(xls_refusal_no_sheet), "exit 23", f::xls_no_sheet, {}},
        {"other words", refusal("Something else."), "exit 0", f::none, {}},
        {"crashes", "", "kill -SEGV $$", f::xls_reader_signal, {"SIGSEGV"}},
        {"out of processor time", "", "kill -XCPU $$", f::xls_reader_cpu, {"30"}},
        {"fails", complete, "exit 4", f::xls_reader_exit, {"4"}},
        {"says nothing", "", "exit 0", f::xls_reader_answer_malformed, {}},
        {"answers too much", std::string(5000, 'x'), "exit 0", f::xls_reader_answer_too_large, {"4096"}},
        {"hangs", "", "exec sleep 30", f::xls_reader_timed_out, {"0.3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = reader_options(stand_in(std::string("reader ") + c.name, c.answer, c.then));
        options.max_reply_bytes = 4096;
        // Only the hanging case gets 300 ms, so the other readers are not cut off by a slow run.
        options.wall_time = std::chrono::milliseconds(c.fault == f::xls_reader_timed_out ? 300 : 5000);
        t_workbook_cells cells(workbook_limits);
        std::string error;
        EXPECT_FALSE(read_xls_cells_by_reader(path("sheet.xls"), cells, error, '.', workbook_limits, options));
        EXPECT_EQ(cells.fault(), c.fault) << error;
        EXPECT_EQ(cells.fault_values(), c.values);
    }
    const std::string missing = path("no-such-reader");
    t_workbook_cells cells(workbook_limits);
    std::string error;
    EXPECT_FALSE(read_xls_cells_by_reader(path("sheet.xls"), cells, error, '.', workbook_limits,
                                          reader_options(missing)));
    EXPECT_EQ(cells.fault(), f::xls_reader_not_run);
    // A reader that cannot be run gives its path and the system's text for the failure as its two
    // values.
    EXPECT_EQ(cells.fault_values(), (std::vector<std::string>{missing, "No such file or directory"}));
    // With the workbook missing as well, the fault reported is the file's, not the reader's.
    EXPECT_FALSE(read_xls_cells_by_reader(path("no such file.xls"), cells, error, '.', workbook_limits,
                                          reader_options(missing)));
    EXPECT_EQ(cells.fault(), f::cannot_open);
}

TEST_F(XlsReaderProcess, TheRealReaderKeepsToItsLimits)
{
    t_workbook_table table;
    std::string error;
    // Its answer for parts.xls is some 300 bytes.
    auto options = reader_options(xls_reader_program());
    // 100 bytes is below the real answer's size, so the cap is reached and named.
    options.max_reply_bytes = 100;
    EXPECT_FALSE(read_by(xls_fixture("parts.xls"), options, table, error));
    EXPECT_EQ(error, "The file is not a readable XLS workbook: the reader's answer is larger than 100 bytes.");
    // At 4096 bytes the answer fits and the fixture reads as usual.
    options.max_reply_bytes = 4096;
    EXPECT_TRUE(read_by(xls_fixture("parts.xls"), options, table, error)) << error;
    EXPECT_EQ(table, parts_table());
#if !defined(__SANITIZE_ADDRESS__)
    // Far too little memory to open a workbook: refused, whatever way the
    // reader goes down. (A sanitized reader leaves its address space open.)
    options.address_space_bytes = 1u << 20;
    // The address space is cut to one MiB, and only the message's prefix is checked.
    EXPECT_FALSE(read_by(xls_fixture("parts.xls"), options, table, error));
    EXPECT_TRUE(error.starts_with("The file is not a readable XLS workbook")) << error;
#endif
}

}  // namespace
