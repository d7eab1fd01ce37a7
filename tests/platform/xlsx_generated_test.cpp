#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <xlsxwriter.h>

#include "platform/workbook_reader.h"

namespace {

// Texts that XML carries only escaped or as references, blanks that only
// xml:space keeps, characters of every UTF-8 length, and a literal
// _xHHHH_. A control character goes only into plain strings, which the
// writer escapes as _xHHHH_: into the runs of a rich string and the value
// of a formula it writes it as it stands, which no XML may hold.
const char* const control_text = "bell\x07";
const char* const generated_texts[] = {
    "Oak",         "Birch 18",        "fish & chips",   "<b>not a tag</b>", "\"quoted\" 'twice'",
    " padded ",    "   ",             "two\nlines",     "tab\there",        "cr\r\nlf",
    "\xC3\xA9t\xC3\xA9", "\xE2\x82\xAC 12", "\xF0\x9F\x98\x80", "_x0041_ literal",
    "]]>",         "&amp; as typed",  "x",              "1e5",              "TRUE",
};

const char* const number_formats[] = {
    nullptr, "0%", "yyyy-mm-dd", "hh:mm:ss", "yyyy-mm-dd hh:mm", "0.00", "[h]:mm", "d/m/yyyy\\ h:mm", "0.0\"%\"",
};

// A workbook of random cells, the same for a seed on every machine: the
// engine's raw numbers are portable where its distributions are not.
void write_generated_workbook(const std::string& path, std::uint32_t seed, bool inline_strings)
{
    std::mt19937 random(seed);
    auto pick = [&](std::uint32_t n) { return static_cast<std::uint32_t>(random() % n); };
    lxw_workbook_options options{};
    options.constant_memory = inline_strings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Generated");
    std::vector<lxw_format*> formats;
    for (const char* code : number_formats) {
        lxw_format* format = nullptr;
        if (code) {
            format = workbook_add_format(book);
            format_set_num_format(format, code);
        }
        formats.push_back(format);
    }
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    worksheet_set_column(sheet, 0, 3, 14, nullptr);
    const lxw_row_t first_row = pick(3);
    const lxw_col_t first_column = static_cast<lxw_col_t>(pick(3));
    const lxw_row_t rows = 12 + pick(8);
    const lxw_col_t columns = static_cast<lxw_col_t>(4 + pick(6));
    for (lxw_row_t r = first_row; r < first_row + rows; ++r) {
        if (pick(6) == 0)
            continue;  // a row left out
        for (lxw_col_t c = first_column; c < first_column + columns; ++c) {
            lxw_format* format = formats[pick(static_cast<std::uint32_t>(formats.size()))];
            const char* text = generated_texts[pick(std::size(generated_texts))];
            switch (pick(12)) {
            case 0:
                break;  // no cell
            case 1:
            case 2:
                worksheet_write_string(sheet, r, c, pick(8) == 0 ? control_text : text, pick(3) == 0 ? bold : nullptr);
                break;
            case 3: {
                // Integers, fractions, tiny and huge values, negatives.
                const double magnitudes[] = {1, 1000, 0.001, 1e-9, 1e15, 1e20};
                const double value = (static_cast<double>(random()) / 4294967296.0 - 0.3) * magnitudes[pick(6)];
                worksheet_write_number(sheet, r, c, pick(2) ? value : std::trunc(value),
                                       format);
                break;
            }
            case 4: {
                lxw_datetime when{static_cast<int>(1900 + pick(200)), static_cast<int>(1 + pick(12)),
                                  static_cast<int>(1 + pick(28)), static_cast<int>(pick(24)),
                                  static_cast<int>(pick(60)), static_cast<double>(pick(60))};
                worksheet_write_datetime(sheet, r, c, &when, formats[2 + pick(3)]);
                break;
            }
            case 5:
                worksheet_write_boolean(sheet, r, c, static_cast<int>(pick(2)), nullptr);
                break;
            case 6:
                worksheet_write_formula_num(sheet, r, c, "=1+1", format, static_cast<double>(pick(1000)) / 8);
                break;
            case 7:
                worksheet_write_formula_str(sheet, r, c, "=\"a\"&\"b\"", nullptr, text);
                break;
            case 8:
                worksheet_write_blank(sheet, r, c, bold);
                break;
            case 9: {
                std::string plain_text = text;
                std::string strong_text = "strong";
                lxw_rich_string_tuple plain{nullptr, plain_text.data()};
                lxw_rich_string_tuple strong{bold, strong_text.data()};
                lxw_rich_string_tuple* fragments[] = {&plain, &strong, nullptr};
                worksheet_write_rich_string(sheet, r, c, fragments, nullptr);
                break;
            }
            case 10:
                worksheet_write_url_opt(sheet, r, c, "https://example.com/a?b=1&c=2", nullptr, text, nullptr);
                break;
            case 11:
                worksheet_write_string(sheet, r, c, text, nullptr);
                worksheet_write_comment(sheet, r, c, "a note");
                break;
            }
        }
    }
    worksheet_write_string(workbook_add_worksheet(book, "Second"), 0, 0, "not the first sheet", nullptr);
    workbook_close(book);
}

// A table as lines of tab-separated cells, with tabs, ends of lines,
// backslashes and control characters written as escapes.
std::string table_text(const t_workbook_table& table)
{
    std::ostringstream out;
    for (const auto& row : table) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                out << '\t';
            for (const char ch : row[c]) {
                const auto u = static_cast<unsigned char>(ch);
                if (ch == '\\')
                    out << "\\\\";
                else if (ch == '\t')
                    out << "\\t";
                else if (ch == '\n')
                    out << "\\n";
                else if (ch == '\r')
                    out << "\\r";
                else if (u < 0x20 || u == 0x7F) {
                    const char digits[] = "0123456789ABCDEF";
                    out << "\\x" << digits[u >> 4] << digits[u & 15];
                } else
                    out << ch;
            }
        }
        out << '\n';
    }
    return out.str();
}

// The generated workbooks, shared and inline strings alike, read as the
// same tables as they did before their parts went through expat: the file
// of the test data holds the tables read then.
TEST(XlsxGeneratedWorkbooks, ReadAsTheTablesRecorded)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kw_" + std::to_string(::getpid()) + "_xlsx_generated");
    std::filesystem::create_directories(folder);
    std::string tables;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        for (const bool inline_strings : {false, true}) {
            const std::string name =
                "seed " + std::to_string(seed) + (inline_strings ? ", inline strings" : ", shared strings");
            const std::string path = (folder / "generated.xlsx").string();
            std::filesystem::remove(path);
            write_generated_workbook(path, seed, inline_strings);
            t_workbook_table table;
            std::string error;
            EXPECT_TRUE(read_workbook_first_sheet(path, table, error)) << name << ": " << error;
            tables += "# " + name + "\n" + table_text(table);
        }
    }
    std::filesystem::remove_all(folder);
    std::ifstream recorded_file(std::string(KW_TEST_DATA_DIR) + "/xlsx-generated-tables.txt", std::ios::binary);
    const std::string recorded((std::istreambuf_iterator<char>(recorded_file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(recorded.empty());
    // Compared a workbook at a time, so that a difference shows where it is.
    std::istringstream got_lines(tables);
    std::istringstream recorded_lines(recorded);
    std::string got_line;
    std::string recorded_line;
    std::string workbook;
    int line = 0;
    while (std::getline(recorded_lines, recorded_line)) {
        ++line;
        if (recorded_line.starts_with("# "))
            workbook = recorded_line;
        ASSERT_TRUE(std::getline(got_lines, got_line)) << "ends before line " << line;
        ASSERT_EQ(got_line, recorded_line) << workbook << ", line " << line;
    }
    EXPECT_FALSE(std::getline(got_lines, got_line)) << "more than recorded: " << got_line;
}

}  // namespace
