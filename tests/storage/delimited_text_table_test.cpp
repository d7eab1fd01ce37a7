/*
 * Tests the reader that turns delimited bytes into a table of UTF-16 rows. It covers quoting,
 * trimming, line ends, the byte order mark, bad UTF-8, and the limits on rows, columns, cells and
 * characters per field, which make it refuse the whole table. parse_delimited_text works on bytes
 * in memory. read_delimited_text_file reads a file and leaves the caller's table untouched when it
 * fails. table_limit_text turns the refused limit into a sentence in the loaded interface
 * language, so tests that check sentences load English first. The list separator is checked
 * against the locale's decimal separator.
 */
#include "storage/delimited_text_table.h"
#include "storage/list_separator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../case_names.h"
#include "../core/comma_locale.h"
#include "../core/scratch_folder.h"
#include "core/base/string_functions.h"
#include "translations/ui_language.h"

namespace {

// Rows written with "|" between fields and "/" between rows, UTF-8.
std::string shown(const t_text_table& table)
{
    std::string text;
    for (const auto& row : table) {
        // "/" goes only between rows, so an empty table shows as "" and a single row has none.
        if (!text.empty())
            text += "/";
        for (std::size_t i = 0; i < row.size(); ++i)
            text += (i ? "|" : "") + utf8_from_utf16(row[i]);
    }
    return text;
}

struct table_case {
    const char* what;
    std::string bytes;
    char separator;
    const char* rows;
};

void PrintTo(const table_case& c, std::ostream* os)
{
    *os << c.what;
}

class DelimitedText : public ::testing::TestWithParam<table_case> {};

TEST_P(DelimitedText, ReadsRowsAndFields)
{
    EXPECT_EQ(shown(parse_delimited_text(GetParam().bytes, GetParam().separator)), GetParam().rows);
}

// A line of only separators and blanks is no row. A quote left open stays a literal character on
// its own line instead of pairing with a later quote. A CRLF inside quotes reads as LF. Text after
// a closing quote joins the same field.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelimitedText,
    ::testing::Values(
        table_case{"last_line_without_line_feed_keeps_its_last_field", "a,b,c\nd,e", ',', "a|b|c/d|e"},
        table_case{"short_lines_are_rows", "1;2\n3;4\n", ';', "1|2/3|4"},
        table_case{"byte_order_mark_is_dropped", "\xEF\xBB\xBFLength,Width\r\n", ',', "Length|Width"},
        table_case{"crlf_and_blank_lines", "a,b\r\n\r\n , \r\n\tc\r\n", ',', "a|b/c"},
        table_case{"unquoted_fields_are_trimmed", "  12 , x y \t\n", ',', "12|x y"},
        table_case{"quoted_field_keeps_separators_quotes_and_blanks", "\" a;\"\"b\"\" \";2\n", ';',
                   " a;\"b\" |2"},
        table_case{"quoted_line_end_crlf_reads_as_lf", "\"two\r\nlines\",x\r\nnext\r\n", ',', "two\nlines|x/next"},
        table_case{"unclosed_quote_stays_on_its_line", "\"open,b\nc,d\n", ',', "\"open|b/c|d"},
        table_case{"unclosed_quote_does_not_pair_with_a_later_quoted_field",
                   "\"open,1\n2,\"b\"\n3,4\n", ',', "\"open|1/2|b/3|4"},
        table_case{"unclosed_quote_does_not_pair_with_a_stray_quote_later",
                   "\"open;1\n2;x\"y\"z\n3;\"\"\"q\"\n", ';', "\"open|1/2|x\"y\"z/3|\"q"},
        table_case{"quoted_line_ends_with_doubled_quotes_inside",
                   "\"a \"\"b\"\"\r\nc\";2\r\n", ';', "a \"b\"\nc|2"},
        table_case{"quote_closing_within_its_line_keeps_what_follows", "\"ab\"cd,e\n", ',', "abcd|e"},
        table_case{"empty_quoted_field_alone_is_no_content", "\"\"\nx\n", ',', "x"},
        table_case{"bad_utf8_becomes_replacement", "a\xFF\n", ',', "a\xEF\xBF\xBD"},
        table_case{"empty_input", "", ',', ""}),
    described_case_name<table_case>);

TEST(DelimitedText, ReadsLinesFarLongerThanAnyBuffer)
{
    std::string line;
    // 4000 numbered fields plus "end" make the 4001 fields checked below.
    for (int i = 0; i < 4000; ++i)
        line += std::to_string(i) + ",";
    line += "end\n";
    const t_text_table table = parse_delimited_text(line + "x\n", ',');
    // The second row, "x", shows that reading goes on normally after the long line.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].size(), 4001u);
    EXPECT_EQ(utf8_from_utf16(table[0].back()), "end");
}

TEST(DelimitedText, LimitsRefuseTheTableAtTheFirstLineOverThem)
{
    // The limit's sentence is a text of the table.
    load_ui_language("English");
    // In order: at most 3 rows, 4 columns and 8 cells, as the sentences at the end confirm.
    const t_table_limits limits{3, 4, 8};
    struct limit_case {
        const char* what;
        std::string bytes;
        t_table_limit exceeded;
    };
    const limit_case cases[] = {
        {"at every limit", "a,b,c,d\nx,y\n", t_table_limit::none},
        {"three rows and blank lines", "a\n\n,,\nb\nc\n", t_table_limit::none},
        {"a fourth row", "a\nb\nc\nd\n", t_table_limit::rows},
        {"five fields", "a,b,c,d,e\n", t_table_limit::columns},
        {"five fields on a blank line", ",,,,\na\n", t_table_limit::columns},
        // Two rows as wide as the widest: 2 x 4 fit, 3 x 4 do not.
        {"a wide row, then narrow ones", "a,b,c,d\nx\ny\n", t_table_limit::cells},
        {"narrow rows, then a wide one", "x\ny\na,b,c,d\n", t_table_limit::cells},
    };
    for (const limit_case& c : cases) {
        // The record starts with a wrong limit and a stale cell, so each case shows both are
        // overwritten.
        t_table_exceeded exceeded{t_table_limit::rows, "stale"};
        const t_text_table table = parse_delimited_text(c.bytes, ',', limits, exceeded);
        EXPECT_EQ(exceeded.limit, c.exceeded) << c.what;
        EXPECT_EQ(exceeded.cell, "") << c.what;
        // A refused table comes back empty, and every accepted case here has content.
        EXPECT_EQ(table.empty(), c.exceeded != t_table_limit::none) << c.what;
    }

    scratch_folder folder;
    std::ofstream(folder.file("wide.csv"), std::ios::binary) << "a,b,c,d,e\n";
    t_text_table table{{u"kept"}};
    t_table_exceeded exceeded;
    // The file is refused for columns and the caller's table keeps "kept".
    EXPECT_FALSE(read_delimited_text_file(folder.file("wide.csv"), ',', table, limits, exceeded));
    EXPECT_EQ(exceeded.limit, t_table_limit::columns);
    EXPECT_EQ(shown(table), "kept");
    EXPECT_EQ(table_limit_text(exceeded, limits), "The import takes at most 4 columns in a row.");
    EXPECT_EQ(table_limit_text({t_table_limit::rows, ""}, limits), "The import takes at most 3 rows.");
    EXPECT_EQ(table_limit_text({t_table_limit::cells, ""}, limits),
              "The import takes at most 8 cells, counting every row as wide as the widest.");
    // A record with no limit exceeded gives no sentence.
    EXPECT_EQ(table_limit_text({}, limits), "");
}

// A field holds at most as many characters as a spreadsheet cell, counted
// as characters (a surrogate pair is one, a blank trimmed off is none),
// and a longer one is named by its cell as a spreadsheet program that opens
// the file shows it: a record over several lines is one row, a blank line
// is a row.
TEST(DelimitedText, AFieldLongerThanACellIsRefusedByItsCell)
{
    load_ui_language("English");
    const std::size_t most = import_table_limits.cell_characters;
    ASSERT_EQ(most, 32767u);
    const std::string at_most(most, 'a');
    const std::string over(most + 1, 'a');
    // U+1D11E: four bytes of UTF-8, two UTF-16 units, one character.
    std::string clefs;
    for (std::size_t i = 0; i < most; ++i)
        clefs += "\xF0\x9D\x84\x9E";
    struct cell_case {
        const char* what;
        std::string bytes;
        const char* cell;  // empty: read
    };
    // Cell names count text rows the way a spreadsheet shows them, not table rows. In "on a later
    // line, after an empty one" the empty line is row 2 even though the table drops it, so the
    // third field after it is C3. In the three-line quoted case the record is row 1 and the blank
    // line row 2, giving B3.
    const cell_case cases[] = {
        {"a field of the most characters", "x;" + at_most + "\n", ""},
        {"as many characters of two units each", "x;" + clefs + "\n", ""},
        {"blanks trimmed off an unquoted field", "  " + at_most + "  ;x\n", ""},
        {"one character more", "x;" + over + "\n", "B1"},
        {"the first field of the file", over + ";x\n", "A1"},
        {"on a later line, after an empty one", "a;b\n\nx;y;" + over + ";z\n", "C3"},
        {"after a line of separators and blanks", " ; ;\r\nx;" + over + "\r\n", "B2"},
        {"after a blank first line", "\r\n" + over + "\r\n", "A2"},
        {"quoted, after a quoted field over two lines", "\"two\r\nlines\";x\r\n\"" + over + "\"\r\n", "A2"},
        {"in the row of a quoted field over two lines", "a;\"two\nlines\";" + over + "\n", "C1"},
        {"after a quoted field over three lines, a blank one inside, and a blank line",
         "\"a\r\n\r\nb\";x\r\n\r\ny;" + over + "\r\n", "B3"},
        {"after a quote left open, which ends on its line", "\"open;1\n2;" + over + "\n", "B2"},
        {"the last field, without a line end", "a\nb;" + over, "B2"},
    };
    for (const cell_case& c : cases) {
        SCOPED_TRACE(c.what);
        t_table_exceeded exceeded;
        const t_text_table table = parse_delimited_text(c.bytes, ';', import_table_limits, exceeded);
        // An empty cell name marks a case that must be read.
        if (*c.cell == '\0') {
            EXPECT_EQ(exceeded.limit, t_table_limit::none);
            EXPECT_FALSE(table.empty());
            continue;
        }
        EXPECT_EQ(exceeded.limit, t_table_limit::cell_characters);
        EXPECT_EQ(exceeded.cell, c.cell);
        EXPECT_TRUE(table.empty());
    }

    scratch_folder folder;
    // A field of 2^20 characters, far over the most, stands in column B of row 2.
    std::ofstream(folder.file("long.csv"), std::ios::binary) << "Length;Label\r\n600;" << std::string(1u << 20, 'a')
                                                             << "\r\n";
    t_text_table table{{u"kept"}};
    t_table_exceeded exceeded;
    EXPECT_FALSE(read_delimited_text_file(folder.file("long.csv"), ';', table, import_table_limits, exceeded));
    EXPECT_EQ(shown(table), "kept");
    EXPECT_EQ(table_limit_text(exceeded, import_table_limits), "The cell B2 holds more than 32767 characters.");
    // The same record gives the German sentence once that language is loaded. English is loaded
    // back for the sentence checked further down.
    load_ui_language("German");
    EXPECT_EQ(table_limit_text(exceeded, import_table_limits), "Die Zelle B2 enthält mehr als 32767 Zeichen.");
    load_ui_language("English");

    // A heading, a record over text lines 2 and 3, and the long field on
    // text line 5, where a spreadsheet program shows it in row 4.
    std::ofstream(folder.file("multiline.csv"), std::ios::binary)
        << "h1,h2,h3\n1,\"two\nlines\",y\n3,x,y\n4,x," << over << "\n";
    EXPECT_FALSE(read_delimited_text_file(folder.file("multiline.csv"), ',', table, import_table_limits, exceeded));
    EXPECT_EQ(table_limit_text(exceeded, import_table_limits), "The cell C4 holds more than 32767 characters.");
    // Read without the long field, the table has the record as one row:
    // the cell named is where the field would have stood.
    std::ofstream(folder.file("multiline.csv"), std::ios::binary)
        << "h1,h2,h3\n1,\"two\nlines\",y\n3,x,y\n4,x,short\n";
    ASSERT_TRUE(read_delimited_text_file(folder.file("multiline.csv"), ',', table, import_table_limits, exceeded));
    EXPECT_EQ(shown(table), "h1|h2|h3/1|two\nlines|y/3|x|y/4|x|short");
}

TEST(DelimitedText, FileThatCannotBeOpenedLeavesTheTable)
{
    scratch_folder folder;
    t_text_table table{{u"kept"}};
    // A missing file makes the read fail.
    EXPECT_FALSE(read_delimited_text_file(folder.file("missing.csv"), ',', table));
    EXPECT_EQ(shown(table), "kept");
    // A folder opens as a stream but cannot be read.
    std::filesystem::create_directory(folder.file("folder.csv"));
    EXPECT_FALSE(read_delimited_text_file(folder.file("folder.csv"), ',', table));
    EXPECT_EQ(shown(table), "kept");

    // A byte order mark and CRLF line ends read as they do in memory, and a successful read
    // replaces the table.
    std::ofstream(folder.file("t.csv"), std::ios::binary) << "\xEF\xBB\xBF" << "1;2\r\n";
    EXPECT_TRUE(read_delimited_text_file(folder.file("t.csv"), ';', table));
    EXPECT_EQ(shown(table), "1|2");
}

TEST(ListSeparator, FollowsTheDecimalSeparatorOfTheLocale)
{
    // Under the default locale the separator is a comma.
    EXPECT_EQ(user_list_separator(), ',');
    comma_locale_scope comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma";
    // Under a locale whose decimal separator is a comma, fields are separated by semicolons.
    EXPECT_EQ(user_list_separator(), ';');
}

}  // namespace
