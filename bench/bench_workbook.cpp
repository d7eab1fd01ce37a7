// Reads workbooks the way the table import does and prints, per file, the
// reader's answer, its wall time and the peak memory of the process. Each
// read runs in a fresh process (this program started again with --read),
// so that one case's memory never counts towards another's; the peak is
// the child's ru_maxrss. The children run under an address-space cap, so
// that a reader gone wrong fails inside the cap instead of taking the
// machine's memory.
//
// Cases: the damaged files of the test data (a row number that wraps; a
// 66 KB file whose sheet part inflates to 64 MB of empty cells), the same
// with a 64 MB shared-strings part as well, one shared string as long as
// a cell may be shown by 100,000 cells, one cell of 50 MB of a letter, a
// real parts list of 2,000 rows, a start tag of 60 MB, one of 2 million
// attributes, a document type whose entities nest deep, and namespace names
// of megabytes (one of 1 MB used by 10,000 attributes, one of 16 MB
// declared in a start tag of 100,000 attributes, one of 16 MB used by 3
// million elements); with the tests built, an XLS of about 1 MB whose
// 30,000 cells show one text of 8,000 bytes (240 MB of text in all) and the
// small parts XLS.
//
// A case that has not ended after child_seconds is stopped and reported so.
// With an argument, only the cases whose names hold it run.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <minizip/zip.h>
#include <xlsxwriter.h>

#include "platform/table_cell_texts.h"
#include "platform/workbook_reader.h"

namespace {

constexpr rlim_t child_address_space = 4ull << 30;
constexpr unsigned child_seconds = 300;

int read_in_this_process(const char* path)
{
    rlimit cap{child_address_space, child_address_space};
    setrlimit(RLIMIT_AS, &cap);
    alarm(child_seconds);
    t_workbook_table table;
    std::string error;
    try {
        if (!read_workbook_first_sheet(path, table, error)) {
            std::printf("refused: %s\n", error.c_str());
            return 0;
        }
    } catch (const std::bad_alloc&) {
        std::printf("out of memory\n");
        return 0;
    }
    std::size_t columns = table.empty() ? 0 : table[0].size();
    std::printf("read: %zu rows x %zu columns\n", table.size(), columns);
    return 0;
}

// A zip entry written in pieces, so that a large part never sits whole in
// this process.
class part_writer {
public:
    part_writer(zipFile zip, const char* name) : zip_(zip)
    {
        zip_fileinfo info{};
        zipOpenNewFileInZip(zip_, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_COMPRESSION);
    }
    ~part_writer() { zipCloseFileInZip(zip_); }
    void write(const std::string& bytes) { zipWriteInFileInZip(zip_, bytes.data(), static_cast<unsigned>(bytes.size())); }
    // The piece repeated until about `bytes` bytes are written.
    void repeat(const std::string& piece, std::size_t bytes)
    {
        std::string block;
        while (block.size() + piece.size() <= std::min<std::size_t>(bytes, 1 << 20))
            block += piece;
        std::size_t written = 0;
        for (; written + block.size() <= bytes; written += block.size())
            write(block);
        for (; written + piece.size() <= bytes; written += piece.size())
            write(piece);
    }

private:
    zipFile zip_;
};

void write_small_part(zipFile zip, const char* name, const std::string& bytes)
{
    part_writer(zip, name).write(bytes);
}

// A package with the given sheet and shared strings written by the callers.
template <typename Sheet, typename Strings>
void write_package(const std::string& path, Sheet sheet, Strings strings)
{
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    write_small_part(zip, "_rels/.rels",
                     R"(<Relationships><Relationship Id="r" Type="x/officeDocument" Target="xl/workbook.xml"/></Relationships>)");
    write_small_part(zip, "xl/workbook.xml",
                     R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                     R"(<sheets><sheet r:id="rId1"/></sheets></workbook>)");
    write_small_part(zip, "xl/_rels/workbook.xml.rels",
                     R"(<Relationships><Relationship Id="rId1" Type="x/worksheet" Target="s.xml"/>)"
                     R"(<Relationship Id="rId2" Type="x/sharedStrings" Target="t.xml"/></Relationships>)");
    {
        part_writer part(zip, "xl/s.xml");
        sheet(part);
    }
    {
        part_writer part(zip, "xl/t.xml");
        strings(part);
    }
    zipClose(zip, nullptr);
}

constexpr std::size_t sixty_four_mb = 64u << 20;

void write_empty_cells_and_strings(const std::string& path)
{
    write_package(
        path,
        [](part_writer& part) {
            // Two cells show the first and the last shared string.
            part.write(R"(<worksheet><sheetData><row r="1"><c t="s"><v>0</v></c><c t="s"><v>)" +
                       std::to_string((sixty_four_mb - 100) / 5 + 1) + "</v></c></row><row>");
            part.repeat("<c/>", sixty_four_mb - 200);
            part.write("</row></sheetData></worksheet>");
        },
        [](part_writer& part) {
            part.write("<sst><si><t>first</t></si>");
            part.repeat("<si/>", sixty_four_mb - 100);
            part.write("<si><t>last</t></si></sst>");
        });
}

// One shared string as long as a cell may be, shown by 100,000 cells: a
// table of 3 GB if every cell took its own copy.
void write_shared_cell_text(const std::string& path)
{
    write_package(
        path,
        [](part_writer& part) {
            part.write("<worksheet><sheetData>");
            for (int r = 1; r <= 1000; ++r) {
                std::string row = "<row r=\"" + std::to_string(r) + "\">";
                for (int c = 0; c < 100; ++c)
                    row += "<c t=\"s\"><v>0</v></c>";
                part.write(row + "</row>");
            }
            part.write("</sheetData></worksheet>");
        },
        [](part_writer& part) {
            part.write("<sst><si><t>");
            part.repeat("x", table_cell_max_characters);
            part.write("</t></si></sst>");
        });
}

// One cell that shows 50 MB of one letter, in a file of some 50 KB.
void write_long_cell(const std::string& path)
{
    write_package(
        path,
        [](part_writer& part) {
            part.write(R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c></row>)"
                       R"(<row r="7"><c r="B7" t="s"><v>1</v></c></row></sheetData></worksheet>)");
        },
        [](part_writer& part) {
            part.write("<sst><si><t>Length</t></si><si><t>");
            part.repeat("a", 50u << 20);
            part.write("</t></si></sst>");
        });
}

// A sheet whose one start tag holds a 60 MB value: a token that spans a
// thousand reads of the part.
void write_long_start_tag(const std::string& path)
{
    write_package(
        path,
        [](part_writer& part) {
            part.write(R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr" x=")");
            part.repeat("y", 60u << 20);
            part.write(R"("><is><t>a</t></is></c></row></sheetData></worksheet>)");
        },
        [](part_writer& part) { part.write("<sst/>"); });
}

// A sheet whose one start tag holds 2 million attributes of distinct names.
void write_many_attributes(const std::string& path)
{
    write_package(
        path,
        [](part_writer& part) {
            part.write(R"(<worksheet><sheetData><row r="1")");
            std::string block;
            for (int i = 0; i < 2'000'000; ++i) {
                block += " a" + std::to_string(i) + "=\"\"";
                if (block.size() > (1u << 20)) {
                    part.write(block);
                    block.clear();
                }
            }
            part.write(block + R"(><c r="A1" t="inlineStr"><is><t>a</t></is></c></row></sheetData></worksheet>)");
        },
        [](part_writer& part) { part.write("<sst/>"); });
}

// A sheet with a document type whose entities nest thirty deep: ten to
// the thirtieth "ha"s if they were expanded.
void write_nested_entities(const std::string& path)
{
    write_package(
        path,
        [](part_writer& part) {
            std::string entities = R"(<!ENTITY l0 "ha">)";
            for (int i = 1; i <= 30; ++i) {
                entities += "<!ENTITY l" + std::to_string(i) + " \"";
                for (int j = 0; j < 10; ++j)
                    entities += "&l" + std::to_string(i - 1) + ";";
                entities += "\">";
            }
            part.write(R"(<?xml version="1.0"?><!DOCTYPE worksheet [)" + entities +
                       R"(]><worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>&l30;</t></is></c></row></sheetData></worksheet>)");
        },
        [](part_writer& part) { part.write("<sst/>"); });
}

void write_parts_list(const std::string& path, int rows)
{
    lxw_workbook* book = workbook_new(path.c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Parts");
    const char* headings[] = {"Length", "Width", "Quantity", "Material", "Label", "Customer"};
    for (int c = 0; c < 6; ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), headings[c], nullptr);
    for (int r = 1; r <= rows; ++r) {
        worksheet_write_number(sheet, static_cast<lxw_row_t>(r), 0, 300 + r % 900, nullptr);
        worksheet_write_number(sheet, static_cast<lxw_row_t>(r), 1, 200.5 + r % 500, nullptr);
        worksheet_write_number(sheet, static_cast<lxw_row_t>(r), 2, 1 + r % 4, nullptr);
        worksheet_write_string(sheet, static_cast<lxw_row_t>(r), 3, r % 3 ? "Birch 18" : "Oak 22", nullptr);
        worksheet_write_string(sheet, static_cast<lxw_row_t>(r), 4, ("part " + std::to_string(r)).c_str(), nullptr);
        worksheet_write_string(sheet, static_cast<lxw_row_t>(r), 5, "Smith", nullptr);
    }
    workbook_close(book);
}

struct t_outcome {
    std::string answer;
    double seconds = 0;
    long peak_kb = 0;
};

t_outcome read_in_a_child(const std::string& path)
{
    int out[2];
    if (pipe(out) != 0)
        return {"no pipe"};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl("/proc/self/exe", "bench_workbook", "--read", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string answer;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0)
        answer.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    t_outcome outcome;
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.peak_kb = usage.ru_maxrss;
    while (!answer.empty() && answer.back() == '\n')
        answer.pop_back();
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        answer = "not ended in " + std::to_string(child_seconds) + " s";
    else if (WIFSIGNALED(status))
        answer = "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    outcome.answer = answer;
    return outcome;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--read") == 0)
        return read_in_this_process(argv[2]);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kw_bench_workbook_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string data = KW_TEST_DATA_DIR;
    const std::string empty_cells_and_strings = (folder / "empty-cells-and-strings.xlsx").string();
    const std::string shared_cell_text = (folder / "shared-cell-text.xlsx").string();
    const std::string parts = (folder / "parts-2000-rows.xlsx").string();
    const std::string long_start_tag = (folder / "long-start-tag.xlsx").string();
    const std::string nested_entities = (folder / "nested-entities.xlsx").string();
    const std::string many_attributes = (folder / "many-attributes.xlsx").string();
    const std::string long_cell = (folder / "long-cell.xlsx").string();
    write_empty_cells_and_strings(empty_cells_and_strings);
    write_shared_cell_text(shared_cell_text);
    write_long_start_tag(long_start_tag);
    write_nested_entities(nested_entities);
    write_many_attributes(many_attributes);
    write_long_cell(long_cell);
    write_parts_list(parts, 2000);

    struct t_case {
        const char* name;
        std::string path;
    };
    std::vector<t_case> cases = {
        {"row number wraps", data + "/xlsx-row-number-wraps.xlsx"},
        {"64 MB sheet part", data + "/xlsx-64mb-sheet-part-66kb.xlsx"},
        {"64 MB sheet and strings", empty_cells_and_strings},
        {"32 KB string x 100000", shared_cell_text},
        {"50 MB in one cell", long_cell},
        {"parts list, 2000 rows", parts},
        {"60 MB start tag", long_start_tag},
        {"nested entities", nested_entities},
        {"2M attributes in a tag", many_attributes},
        {"1 MB ns name x 10000", data + "/ns-name-1mb-10k-prefixed-attributes.xlsx"},
        {"16 MB ns name, one tag", data + "/ns-name-16mb-one-tag-100k-attributes.xlsx"},
        {"16 MB ns name x 3M", data + "/ns-name-16mb-3m-elements.xlsx"},
    };
#if defined(KW_XLS_FIXTURE_DIR)
    const std::string xls = KW_XLS_FIXTURE_DIR;
    cases.push_back({"XLS 8000 B text x 30000", xls + "/xls-30000-long-strings.xls"});
    cases.push_back({"XLS parts list", xls + "/parts.xls"});
#endif
    std::printf("%-24s %10s %10s %12s  %s\n", "case", "file KB", "seconds", "peak MB", "answer");
    for (const auto& c : cases) {
        if (argc == 2 && std::strstr(c.name, argv[1]) == nullptr)
            continue;
        const t_outcome outcome = read_in_a_child(c.path);
        std::error_code ignored;
        const auto bytes = std::filesystem::file_size(c.path, ignored);
        std::printf("%-24s %10.1f %10.3f %12.1f  %s\n", c.name, static_cast<double>(bytes) / 1024.0, outcome.seconds,
                    static_cast<double>(outcome.peak_kb) / 1024.0, outcome.answer.c_str());
        std::fflush(stdout);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
