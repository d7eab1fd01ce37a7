/*
 * Checks read_workbook_first_sheet, which reads the first sheet of an XLSX or XLS file into a
 * table of texts, and the helpers that format cell texts. Each test builds workbooks with
 * workbook_fixtures.h in a temporary folder made by the WorkbookReader fixture, or takes kept
 * files from the build. It then compares the table read, or the refusal, with what is expected. A
 * refusal is checked three ways: the English error, the t_workbook_refusal fault with the values
 * it quotes, and the cap it went over. The table passed in must come back as it was. Most tests
 * drive the reader at one of its limits: bytes, cells, rows and columns, cell length, XML markup
 * and the length of quoted values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/message_values.h"
#include "platform/table_cell_texts.h"
#include "platform/workbook_cells.h"
#include "platform/workbook_reader.h"
#include "platform/xml_reader.h"
#include "workbook_fixtures.h"

namespace {

class WorkbookReader : public ::testing::Test {
protected:
    // The folder name joins the process id with the suite and test names, so concurrent runs and
    // different tests never share files.
    WorkbookReader()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("kw_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        // Clears anything left at the same path by an earlier run that did not reach its
        // destructor.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~WorkbookReader() override
    {
        // The error_code overload reports failure instead of throwing, so the destructor cannot
        // throw.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }

    static void write_bytes(const std::string& path, const std::string& bytes)
    {
        // Binary mode writes the bytes exactly, with no newline translation.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read_bytes(const std::string& path)
    {
        // A missing path or a folder reads as an empty string, so the check that a file is left
        // alone also works for those two cases.
        if (!std::filesystem::is_regular_file(path))
            return std::string();
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder_;
};

t_workbook_table read_ok(const std::string& path, char mark = '.', const t_workbook_limits& limits = workbook_limits)
{
    t_workbook_table table;
    std::string error;
    // When a read expected to succeed fails, the reader's own error is printed with the failure.
    EXPECT_TRUE(read_workbook_first_sheet(path, table, error, mark, limits)) << error;
    return table;
}

// The error of a refused file; the table given in stays as it was.
std::string read_error(const std::string& path, const t_workbook_limits& limits = workbook_limits)
{
    // Seeding the table with one row lets the caller check that a refused read leaves the caller's
    // table untouched.
    t_workbook_table table{{"kept"}};
    std::string error;
    EXPECT_FALSE(read_workbook_first_sheet(path, table, error, '.', limits));
    EXPECT_EQ(table, (t_workbook_table{{"kept"}}));
    return error;
}

// Numbers print in a spreadsheet's general form with up to 15 significant digits. 1/3 gives
// fifteen threes, and 0.1 + 0.2, stored slightly above 0.3, rounds to "0.3". Very small or very
// large values switch to an exponent of at least two digits, such as 1E-07 and 1E+20, while
// 12345678901 stays whole.
TEST(WorkbookCellTexts, NumbersInTheGeneralForm)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},         {600, "600"},           {-3.25, "-3.25"},           {0.1, "0.1"},
        {1e-7, "1E-07"},  {1.0 / 3, "0.333333333333333"}, {12345678901.0, "12345678901"},
        {0.1 + 0.2, "0.3"}, {2070.5, "2070.5"},   {1e20, "1E+20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(workbook_general_number_text(c.value, '.'), c.text) << c.value;
    // The decimal mark only replaces the point, so 2070.5 becomes "2070,5".
    EXPECT_EQ(workbook_general_number_text(2070.5, ','), "2070,5");
}

TEST(WorkbookCellTexts, DatesOfBothSystems)
{
    // As the expected texts show, the arguments are the serial, whether it counts in the 1904
    // system, and whether the date and the time are shown. Serials 59, 60 and 61 give three
    // consecutive days, with 60 counted as a day of its own in the 1900 system.
    EXPECT_EQ(workbook_date_text(1, false, true, false), "1900-01-01");
    EXPECT_EQ(workbook_date_text(59, false, true, false), "1900-02-28");
    EXPECT_EQ(workbook_date_text(60, false, true, false), "1900-02-29");
    EXPECT_EQ(workbook_date_text(61, false, true, false), "1900-03-01");
    EXPECT_EQ(workbook_date_text(46091, false, true, false), "2026-03-10");
    EXPECT_EQ(workbook_date_text(0, true, true, false), "1904-01-01");
    // 46091 in the 1900 system and 44629 in the 1904 system are the same day, 1462 serials apart.
    // A fraction of .75 adds 18 hours.
    EXPECT_EQ(workbook_date_text(44629.75, true, true, true), "2026-03-10 18:00:00");
    // With the date left out, a fraction of 0.5 shows only as noon.
    EXPECT_EQ(workbook_date_text(0.5, false, false, true), "12:00:00");
    // A time a hair below midnight rounds to the next day.
    EXPECT_EQ(workbook_date_text(46090.9999999, false, true, true), "2026-03-10 00:00:00");
}

TEST_F(WorkbookReader, TheSameTableFromXlsxAndXls)
{
    write_parts_xlsx(file("parts.xlsx"));
    const t_workbook_table from_xlsx = read_ok(file("parts.xlsx"));
    const t_workbook_table from_xls = read_ok(xls_fixture("parts.xls"));
    EXPECT_EQ(from_xlsx, parts_table());
    EXPECT_EQ(from_xls, parts_table());
    // The format follows the content: an XLS named .xlsx and the other way.
    std::filesystem::copy_file(xls_fixture("parts.xls"), file("really_xls.xlsx"));
    std::filesystem::copy_file(file("parts.xlsx"), file("really_xlsx.xls"));
    // Each file is read by its content, whatever its extension says, and the copies with swapped
    // extensions give the same table.
    EXPECT_EQ(read_ok(file("really_xls.xlsx")), parts_table());
    EXPECT_EQ(read_ok(file("really_xlsx.xls")), parts_table());
    // The user's decimal mark.
    EXPECT_EQ(read_ok(file("parts.xlsx"), ',')[1][1], "400,5");
    // Only the decimal mark changes: 400.5 reads as "400,5" from either format.
    EXPECT_EQ(read_ok(xls_fixture("parts.xls"), ',')[1][1], "400,5");
}

TEST_F(WorkbookReader, XlsxCellsOfEveryKind)
{
    for (const bool constant_memory : {false, true}) {
        SCOPED_TRACE(constant_memory ? "inline strings" : "shared strings");
        const std::string path = file(constant_memory ? "inline.xlsx" : "shared.xlsx");
        lxw_workbook_options options{};
        // In constant_memory mode libxlsxwriter writes strings inline in the sheet instead of in
        // the shared string table, so the loop covers both ways of storing text.
        options.constant_memory = constant_memory ? LXW_TRUE : LXW_FALSE;
        lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        lxw_format* percent = workbook_add_format(book);
        format_set_num_format(percent, "0%");
        lxw_format* time = workbook_add_format(book);
        format_set_num_format(time, "hh:mm:ss");
        lxw_format* bold = workbook_add_format(book);
        format_set_bold(bold);
        worksheet_write_string(sheet, 0, 0, "text", nullptr);
        // Under "0%", 0.125 shows as 12.5%: the value times a hundred in the general form, not
        // rounded to the format's zero decimals.
        worksheet_write_number(sheet, 0, 1, 0.125, percent);
        // Formulas are read through the result stored with them, 2 and "ab"; the formula itself is
        // not worked out.
        worksheet_write_formula_num(sheet, 0, 2, "=1+1", nullptr, 2);
        worksheet_write_boolean(sheet, 0, 3, 1, nullptr);
        worksheet_write_boolean(sheet, 0, 4, 0, nullptr);
        // 0.75 of a day under a time format shows as 18:00:00.
        worksheet_write_number(sheet, 0, 5, 0.75, time);
        worksheet_write_formula_str(sheet, 0, 6, "=\"a\"&\"b\"", nullptr, "ab");
        // The rich string is only written with shared strings, so the constant-memory table has
        // one row. Its plain and bold runs read as the single text "rich text".
        if (!constant_memory) {
            lxw_rich_string_tuple first{nullptr, const_cast<char*>("rich ")};
            lxw_rich_string_tuple second{bold, const_cast<char*>("text")};
            lxw_rich_string_tuple* parts[] = {&first, &second, nullptr};
            worksheet_write_rich_string(sheet, 1, 0, parts, nullptr);
        }
        workbook_close(book);

        const t_workbook_table table = read_ok(path);
        // The table has as many rows as the used range, so a missing second row is caught by its
        // size before its cells are read.
        ASSERT_EQ(table.size(), constant_memory ? 1u : 2u);
        EXPECT_EQ(table[0], (std::vector<std::string>{"text", "12.5%", "2", "TRUE", "FALSE", "18:00:00", "ab"}));
        if (!constant_memory) {
            EXPECT_EQ(table[1][0], "rich text");
        }
    }
}

TEST_F(WorkbookReader, OddPackagesAreReadByTheirRelationships)
{
    // The first tab is the part sheet2.xml; cells without references follow
    // the one before; the 1904 system; an error value; formats by style.
    const std::string rows =
        R"(<row r="3"><c r="C3" t="s"><v>1</v></c><c t="s"><v>0</v></c><c t="e"><f>NA()</f><v>#N/A</v></c></row>)"
        R"(<row><c r="C4" s="1"><v>0</v></c><c r="D4" s="2"><v>0.25</v></c><c r="E4" s="3"><v>0.5</v></c>)"
        R"(<c r="F4" t="str"><f>A1</f><v>x_x000D_y</v></c><c r="G4" t="s"/></row>)";
    // date1904 in the workbook properties moves every serial to the 1904 system. C3 reads shared
    // string 1 as "rich", and the unreferenced cells after it become D3 ("plain") and E3 (the
    // error's stored value). The unnumbered row is row 4: 0 under style 1 is the first day of the
    // 1904 system, 0.25 under style 2 adds six hours, and 0.5 under style 3 shows as 50%. The
    // _x000D_ escape in F4 becomes a carriage return. G4, a shared-string cell with no value, adds
    // no column, so the range is C3 to F4.
    write_package(file("odd.xlsx"), package_parts(sheet_xml(rows), R"(date1904="1")"));
    EXPECT_EQ(read_ok(file("odd.xlsx")),
              (t_workbook_table{{"rich", "plain", "#N/A", ""},
                                {"1904-01-01", "1904-01-01 06:00:00", "50%", "x\ry"}}));

    // An empty first sheet gives an empty table.
    write_package(file("empty_sheet.xlsx"), package_parts(sheet_xml("")));
    // A sheet with an empty sheetData gives no rows at all, not one empty row.
    EXPECT_TRUE(read_ok(file("empty_sheet.xlsx")).empty());
}

TEST_F(WorkbookReader, MalformedFilesAreRefusedWithTheirReason)
{
    write_parts_xlsx(file("good.xlsx"));
    const std::string good = read_bytes(file("good.xlsx"));
    const std::string xls = read_bytes(xls_fixture("parts.xls"));
    // A fixed seed makes the noise the same bytes on every run.
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    const std::string good_sheet = sheet_xml(R"(<row r="1"><c r="A1"><v>1</v></c></row>)");

    // Gives the sound package with one named part left out.
    auto without = [&](const std::string& name) {
        auto parts = package_parts(good_sheet);
        std::erase_if(parts, [&](const auto& part) { return part.first == name; });
        return parts;
    };
    write_package(file("no_workbook.xlsx"), without("xl/workbook.xml"));
    write_package(file("no_sheet.xlsx"), without("xl/worksheets/sheet2.xml"));
    write_package(file("no_rels.xlsx"), without("xl/_rels/workbook.xml.rels"));
    write_package(file("broken_xml.xlsx"), package_parts("<worksheet><sheetData><row>"));
    write_package(file("string_index.xlsx"), package_parts(sheet_xml(R"(<row><c r="A1" t="s"><v>2</v></c></row>)")));
    write_package(file("bad_number.xlsx"), package_parts(sheet_xml(R"(<row><c r="A1"><v>12abc</v></c></row>)")));
    write_package(file("bad_reference.xlsx"), package_parts(sheet_xml(R"(<row><c r="1A"><v>1</v></c></row>)")));
    auto no_sheets = package_parts(good_sheet);
    // A workbook part whose sheets list is empty.
    no_sheets[2].second = R"(<workbook><sheets/></workbook>)";
    write_package(file("no_sheets.xlsx"), no_sheets);
    write_bytes(file("empty.xlsx"), "");
    // A folder at the path cannot be opened as a file.
    std::filesystem::create_directory(file("folder.xlsx"));
    // Half of a sound XLSX keeps the zip signature at the start but loses the archive's central
    // directory, which zip keeps at its end.
    write_bytes(file("truncated.xlsx"), good.substr(0, good.size() / 2));
    write_bytes(file("random.xlsx"), noise);
    write_bytes(file("text.xlsx"), "Length;Width\n600;400\n");
    // A zip signature followed by noise looks like a package only by its first bytes.
    write_bytes(file("zip_signature.xlsx"), "PK\x03\x04" + noise);
    write_bytes(file("truncated.xls"), xls.substr(0, 700));
    // Keeps the XLS file's first eight bytes, so the file looks like an XLS by its start, then
    // fills the rest with noise.
    write_bytes(file("compound_noise.xls"), xls.substr(0, 8) + noise);
    write_bytes(file("text.xls"), "600\t400\n");

    // A worksheet element with no sheetData inside it.
    write_package(file("no_sheet_data.xlsx"), package_parts("<worksheet/>"));
    auto unplaced = package_parts(good_sheet);
    // The only sheet points to rId9, which the relationships do not hold.
    unplaced[2].second =
        R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
        R"(<sheets><sheet r:id="rId9"/></sheets></workbook>)";
    write_package(file("unplaced_sheet.xlsx"), unplaced);
    // Row numbers count from 1, so r="0" is refused.
    write_package(file("bad_row.xlsx"), package_parts(sheet_xml(R"(<row r="0"><c><v>1</v></c></row>)")));
    // A shared-string index that is not a number at all.
    write_package(file("bad_string_number.xlsx"),
                  package_parts(sheet_xml(R"(<row><c r="B2" t="s"><v>one</v></c></row>)")));

    using f = t_workbook_fault;
    const struct {
        const char* name;
        const char* error;
        t_workbook_fault fault;
        std::vector<std::string> values;
    } cases[] = {
        {"missing.xlsx", "The file cannot be opened.", f::cannot_open, {}},
        {"folder.xlsx", "The file cannot be opened.", f::cannot_open, {}},
        {"empty.xlsx", "The file is neither an XLSX nor an XLS workbook.", f::not_a_workbook, {}},
        {"random.xlsx", "The file is neither an XLSX nor an XLS workbook.", f::not_a_workbook, {}},
        {"text.xlsx", "The file is neither an XLSX nor an XLS workbook.", f::not_a_workbook, {}},
        {"text.xls", "The file is neither an XLSX nor an XLS workbook.", f::not_a_workbook, {}},
        {"truncated.xlsx", "The file is not a readable XLSX package.", f::not_xlsx_package, {}},
        {"zip_signature.xlsx", "The file is not a readable XLSX package.", f::not_xlsx_package, {}},
        {"no_workbook.xlsx", "The workbook has no part xl/workbook.xml.", f::part_missing, {"xl/workbook.xml"}},
        {"no_rels.xlsx", "The workbook has no part xl/_rels/workbook.xml.rels.", f::part_missing,
         {"xl/_rels/workbook.xml.rels"}},
        {"no_sheet.xlsx", "The workbook has no part xl/worksheets/sheet2.xml.", f::part_missing,
         {"xl/worksheets/sheet2.xml"}},
        {"no_sheets.xlsx", "The workbook lists no sheet.", f::no_sheet_listed, {}},
        {"unplaced_sheet.xlsx", "The workbook does not say where its first sheet is.", f::sheet_not_located, {}},
        {"no_sheet_data.xlsx", "The first sheet of the workbook has no cell data.", f::sheet_without_data, {}},
        {"broken_xml.xlsx",
         "The part xl/worksheets/sheet2.xml of the workbook is not well-formed XML (Start-end tags mismatch).",
         f::part_not_xml, {"xl/worksheets/sheet2.xml", "Start-end tags mismatch"}},
        {"string_index.xlsx", "The cell A1 refers to shared string 2, which the workbook does not hold.",
         f::shared_string_missing, {"A1", "2"}},
        {"bad_string_number.xlsx", "The cell B2 refers to shared string one, which the workbook does not hold.",
         f::shared_string_missing, {"B2", "one"}},
        {"bad_number.xlsx", "The cell A1 holds \"12abc\", which is not a number.", f::cell_not_number,
         {"A1", "12abc"}},
        {"bad_row.xlsx", "The sheet holds a row with the wrong number \"0\".", f::row_number_wrong, {"0"}},
        {"bad_reference.xlsx", "The sheet holds a cell with the wrong reference \"1A\".", f::cell_reference_wrong,
         {"1A"}},
        {"truncated.xls", "The file is not a readable XLS workbook.", f::xls_not_readable, {}},
        {"compound_noise.xls", "The file is not a readable XLS workbook.", f::xls_not_readable, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = file(c.name);
        // Read before the attempt, so the file's bytes can be compared after it.
        const std::string before = read_bytes(path);
        EXPECT_EQ(read_error(path), c.error);
        EXPECT_EQ(read_bytes(path), before);  // the file is left alone
        // The same reason, for the window to say in the user's language.
        t_workbook_table table;
        std::string error;
        // Every field of the refusal starts with a stale value. The checks below then show that
        // the reader sets the fault and values and resets the cap to none. This overload passes no
        // limits, so the defaults apply.
        t_workbook_refusal refusal{{t_workbook_limit::rows, 3, "stale"}, f::xls_password, {"stale"}};
        EXPECT_FALSE(read_workbook_first_sheet(path, table, error, refusal));
        EXPECT_EQ(refusal.fault, c.fault);
        EXPECT_EQ(refusal.values, c.values);
        EXPECT_EQ(refusal.limit.limit, t_workbook_limit::none);
    }
}

// A sheet part at the given place in the package, named so by the
// workbook's relationships.
std::vector<std::pair<std::string, std::string>> package_with_sheet_at(const std::string& name,
                                                                      const std::string& sheet)
{
    // Starts from a package with an empty first sheet.
    auto parts = package_parts(sheet_xml(""));
    // Rewrites the workbook's relationships so that rId2 holds the absolute target "/" + name.
    parts[3].second =
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/)" +
        name + R"("/></Relationships>)";
    // Puts the given sheet under that name, in the place of sheet2.xml.
    parts[5] = {name, sheet};
    return parts;
}

// Flips the bits of the byte at offset from where marker first (or last)
// stands in the file.
void spoil_byte(const std::string& path, const std::string& marker, std::ptrdiff_t offset, bool last)
{
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A part's name stands first in its local header and last in its central directory entry, so
    // `last` chooses which copy of the name the offset is measured from.
    const std::size_t at = last ? bytes.rfind(marker) : bytes.find(marker);
    ASSERT_NE(at, std::string::npos);
    // The offset counts from the start of the name, so it is negative for header fields that stand
    // before the name.
    const auto place = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) + offset);
    // Complementing a byte always changes it, whatever its value.
    bytes[place] = static_cast<char>(~bytes[place]);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every value of the file that a refusal names is cut short, in the
// English error and in what the window is given: a cell of fifty
// megabytes makes a message of a line, not of fifty million characters;
// so does an attribute as long as a tag may be.
TEST_F(WorkbookReader, ValuesOfTheFileAreQuotedCutShort)
{
    // 50 MiB of one letter deflates to little, yet the reader must not quote it whole.
    const std::size_t huge = 50u << 20;
    // Half the XML reader's tag limit keeps these attribute values inside a legal tag, so the
    // refusal comes from the value and not from the tag's length.
    const std::size_t long_attribute = xml_max_tag_bytes / 2;
    // A long value is quoted as its first message_value_max_characters characters followed by the
    // cut mark.
    const std::string cut = std::string(message_value_max_characters, 'x') + std::string(message_value_cut_mark);
    // Writes a sheet in which `length` x's stand between `head` and `tail`.
    auto sheet_around = [&](const std::string& name, const std::string& head, const std::string& tail,
                            std::size_t length) {
        write_repeating_package(file(name), {{"[Content_Types].xml", "<Types/>", "", 0, ""},
                                             {"_rels/.rels", package_rels(), "", 0, ""},
                                             {"xl/workbook.xml", workbook_xml(), "", 0, ""},
                                             {"xl/_rels/workbook.xml.rels", workbook_rels(), "", 0, ""},
                                             {"xl/worksheets/sheet2.xml", "<worksheet><sheetData>" + head, "x",
                                              length, tail + "</sheetData></worksheet>"},
                                             {"xl/sharedStrings.xml", shared_strings_xml(), "", 0, ""},
                                             {"xl/styles.xml", styles_xml(), "", 0, ""}});
    };
    // A row number and a cell reference each made of a long run of x's.
    sheet_around("row_number.xlsx", R"(<row r=")", R"("><c><v>1</v></c></row>)", long_attribute);
    sheet_around("reference.xlsx", R"(<row><c r=")", R"("><v>1</v></c></row>)", long_attribute);
    // A number and a shared-string index each made of 50 MiB of x's.
    sheet_around("number.xlsx", R"(<row><c r="A1"><v>)", R"(</v></c></row>)", huge);
    sheet_around("string_number.xlsx", R"(<row><c r="A1" t="s"><v>)", R"(</v></c></row>)", huge);
    // A relationship that leads to a part of a megabyte's name.
    std::string rels =
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target=")";
    // The relationship target is a long run of x's, a part the package does not hold.
    write_repeating_package(file("part_name.xlsx"), {{"[Content_Types].xml", "<Types/>", "", 0, ""},
                                                     {"_rels/.rels", package_rels(), "", 0, ""},
                                                     {"xl/workbook.xml", workbook_xml(), "", 0, ""},
                                                     {"xl/_rels/workbook.xml.rels", rels, "x", long_attribute,
                                                      R"("/></Relationships>)"}});
    // Parts that exist under a name as long as the package reader finds (255 bytes).
    const std::string long_name = std::string(240, 'x') + ".xml";
    // The long name is 244 bytes, within the 255 the package reader finds.
    write_package(file("not_xml.xlsx"), package_with_sheet_at(long_name, "<worksheet><sheetData><row>"));
    // 200000 spaces inside sheetData make the part larger than the 100000-byte cap given below.
    write_package(file("too_large.xlsx"), package_with_sheet_at(long_name, sheet_xml(std::string(200000, ' '))));
    // The name stands 30 bytes into the part's local header, its checksum
    // at 14; 46 bytes into its central directory entry, the checksum at 16
    // and the compression method at 10. Both checksums wrong alike pass
    // for the part's own, which its bytes then do not match.
    write_package(file("damaged.xlsx"), package_with_sheet_at(long_name, sheet_xml("")));
    // The local header's checksum stands 14 bytes into it and the name 30 bytes into it, so the
    // checksum is 16 bytes before the name's first copy.
    spoil_byte(file("damaged.xlsx"), long_name, -30 + 14, false);
    // The central entry's checksum stands 16 bytes into it and the name 46 bytes into it, so it is
    // 30 bytes before the name's last copy. Both checksums flipped alike still agree with each
    // other but not with the part's bytes.
    spoil_byte(file("damaged.xlsx"), long_name, -46 + 16, true);
    write_package(file("unreadable.xlsx"), package_with_sheet_at(long_name, sheet_xml("")));
    // The compression method stands 10 bytes into the central entry, 36 bytes before the name, and
    // flipping it names a method the reader cannot read the part with.
    spoil_byte(file("unreadable.xlsx"), long_name, -46 + 10, true);

    const std::string part = cut;  // the long names start with the same letter
    // The relationship target is taken relative to the xl folder, so the quoted name is "xl/"
    // followed by x's, cut at the same total length.
    const std::string part_in_xl = "xl/" + std::string(message_value_max_characters - 3, 'x') +
                                   std::string(message_value_cut_mark);
    using f = t_workbook_fault;
    // The part cap of 100000 bytes is what too_large.xlsx goes over; the other caps are generous.
    const t_workbook_limits limits{100000, 1000, 1000, 1000, 1000};
    const struct {
        const char* name;
        t_workbook_limits limits;
        t_workbook_fault fault;
        std::vector<std::string> values;
        std::string error;
    } cases[] = {
        {"row_number.xlsx", workbook_limits, f::row_number_wrong, {cut},
         "The sheet holds a row with the wrong number \"" + cut + "\"."},
        {"reference.xlsx", workbook_limits, f::cell_reference_wrong, {cut},
         "The sheet holds a cell with the wrong reference \"" + cut + "\"."},
        {"number.xlsx", workbook_limits, f::cell_not_number, {"A1", cut},
         "The cell A1 holds \"" + cut + "\", which is not a number."},
        {"string_number.xlsx", workbook_limits, f::shared_string_missing, {"A1", cut},
         "The cell A1 refers to shared string " + cut + ", which the workbook does not hold."},
        {"part_name.xlsx", workbook_limits, f::part_missing, {part_in_xl},
         "The workbook has no part " + part_in_xl + "."},
        {"not_xml.xlsx", limits, f::part_not_xml, {part, "Start-end tags mismatch"},
         "The part " + part + " of the workbook is not well-formed XML (Start-end tags mismatch)."},
        {"too_large.xlsx", limits, f::none, {},
         "The part " + part + " of the workbook is larger than 100000 bytes."},
        {"damaged.xlsx", limits, f::part_damaged, {part}, "The part " + part + " of the workbook is damaged."},
        {"unreadable.xlsx", limits, f::part_unreadable, {part},
         "The part " + part + " of the workbook cannot be read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t_workbook_table table;
        std::string error;
        t_workbook_refusal refusal;
        // The reader gets the case's limits and '.' as the decimal mark.
        EXPECT_FALSE(read_workbook_first_sheet(file(c.name), table, error, refusal, '.', c.limits));
        // However long the file's value, the English message stays within a few lines of text.
        EXPECT_LE(error.size(), 300u);
        EXPECT_EQ(error, c.error);
        // too_large.xlsx goes over a cap instead of showing a fault, so its fault is none and it
        // quotes no values.
        EXPECT_EQ(refusal.fault, c.fault);
        EXPECT_EQ(refusal.values, c.values);
    }
}

TEST_F(WorkbookReader, TheCapsRefuseBeforeTheTableIsMade)
{
    write_parts_xlsx(file("parts.xlsx"));  // 22 cells over 4 rows and 6 columns
    const std::string xls = xls_fixture("parts.xls");
    const struct {
        const char* name;
        t_workbook_limits limits;
        const char* xlsx_error;
        const char* xls_error;
    } cases[] = {
        {"part bytes", {200, 1000, 1000, 1000, 1000}, "larger than 200 bytes.",
         "The workbook is larger than 200 bytes."},
        {"cells", {1u << 20, 21, 1000, 1000, 1000}, "The sheet holds more than 21 cells.",
         "The sheet holds more than 21 cells."},
        {"rows", {1u << 20, 1000, 3, 1000, 1000}, "The sheet's used range spans more than 3 rows.",
         "The sheet's used range spans more than 3 rows."},
        {"columns", {1u << 20, 1000, 1000, 5, 1000}, "The sheet's used range spans more than 5 columns.",
         "The sheet's used range spans more than 5 columns."},
        {"range", {1u << 20, 1000, 1000, 1000, 23}, "The sheet's used range spans more than 23 cells.",
         "The sheet's used range spans more than 23 cells."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The XLSX message starts with the name of the part it refuses, so only its end is
        // compared. For an XLS, the byte cap applies to the whole file.
        EXPECT_TRUE(read_error(file("parts.xlsx"), c.limits).ends_with(c.xlsx_error));
        EXPECT_EQ(read_error(xls, c.limits), c.xls_error);
    }
    // Exactly at the caps is fine (the XLS declares its range from A1).
    EXPECT_EQ(read_ok(file("parts.xlsx"), '.', {1u << 20, 22, 4, 6, 24}), parts_table());
    // The XLS declares its used range from A1, so it spans 5 rows and 7 columns, 35 cells, and
    // needs caps that large.
    EXPECT_EQ(read_ok(xls, '.', {1u << 20, 22, 5, 7, 35}), parts_table());
}

// A cell shows at most as many characters as a spreadsheet program's cell
// holds: a longer one is refused by its reference, whichever way the sheet
// gives its text, and however small the file (fifty megabytes of one
// letter deflate to some fifty kilobytes). Characters are counted as the
// cell shows them: a two-byte letter is one, an escape of seven bytes one.
TEST_F(WorkbookReader, ACellLongerThanASpreadsheetCellIsRefusedByItsReference)
{
    const std::size_t huge = 50u << 20;
    // Writes a sheet whose A1 shows shared string 0, "Label", and whose row 7 is `head`, `piece`
    // repeated `times` times, and `tail`. The shared strings' second item is `strings_head`
    // followed by `string_piece` repeated `string_times` times.
    const auto sheet_with = [&](const std::string& name, const std::string& head, const std::string& piece,
                                std::size_t times, const std::string& tail, const std::string& strings_head,
                                const std::string& string_piece, std::size_t string_times) {
        write_repeating_package(
            file(name),
            {{"[Content_Types].xml", "<Types/>", "", 0, ""},
             {"_rels/.rels", package_rels(), "", 0, ""},
             {"xl/workbook.xml", workbook_xml(), "", 0, ""},
             {"xl/_rels/workbook.xml.rels", workbook_rels(), "", 0, ""},
             {"xl/worksheets/sheet2.xml",
              R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
              R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row><row r="7">)" + head,
              piece, times, tail + "</row></sheetData></worksheet>"},
             {"xl/sharedStrings.xml",
              R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Label</t></si>)"
              R"(<si><t>)" + strings_head,
              string_piece, string_times, "</t></si></sst>"},
             {"xl/styles.xml", styles_xml(), "", 0, ""}});
    };
    // The error messages below show this limit as 32767.
    const std::size_t most = table_cell_max_characters;
    // B7 shows shared string 1, the long item.
    const std::string shared = R"(<c r="B7" t="s"><v>1</v></c>)";
    const std::string inline_head = R"(<c r="B7" t="inlineStr"><is><t>)";
    const std::string inline_tail = "</t></is></c>";
    // Fifty megabytes of one letter as a shared string; a megabyte as an
    // inline string and as a formula's text; and a sheet that shows none.
    const std::size_t long_text = 1u << 20;
    // 50 MiB of 'a' as shared string 1, shown by B7.
    sheet_with("shared.xlsx", shared, "", 0, "", "", "a", huge);
    sheet_with("inline.xlsx", inline_head, "a", long_text, inline_tail, "", "", 0);
    // A formula cell whose stored text result is a megabyte long.
    sheet_with("formula.xlsx", R"(<c r="B7" t="str"><f>REPT("a",1048576)</f><v>)", "a", long_text, "</v></c>", "",
               "", 0);
    // The same long string exists in the table, but B7 holds a number. A string that no cell shows
    // does not count.
    sheet_with("unshown.xlsx", R"(<c r="B7"><v>600</v></c>)", "", 0, "", "", "a", long_text);
    // At the most characters and one over, by what the cell shows.
    sheet_with("most.xlsx", shared, "", 0, "", "", "a", most);
    sheet_with("over.xlsx", shared, "", 0, "", "", "a", most + 1);
    // A two-byte letter counts as one character, so 32767 of them, 65534 bytes, still read.
    sheet_with("most_two_byte.xlsx", inline_head, "\xC3\xA9", most, inline_tail, "", "", 0);
    sheet_with("over_two_byte.xlsx", inline_head, "\xC3\xA9", most + 1, inline_tail, "", "", 0);
    // Each seven-byte _x0041_ escape is one character, an 'A', so the cell holds the most
    // characters and reads.
    sheet_with("most_escaped.xlsx", shared, "", 0, "", "", "_x0041_", most);
    // Cells without references: the second of the row is B7.
    sheet_with("over_by_place.xlsx", R"(<c t="s"><v>0</v></c><c t="s"><v>1</v></c>)", "", 0, "", "", "a", most + 1);

    const struct {
        const char* name;
        std::string b7;  // empty: refused, naming B7
    } cases[] = {
        {"shared.xlsx", ""},
        {"inline.xlsx", ""},
        {"formula.xlsx", ""},
        {"unshown.xlsx", "600"},
        {"most.xlsx", std::string(most, 'a')},
        {"over.xlsx", ""},
        {"most_two_byte.xlsx", [&] {
             std::string text;
             for (std::size_t i = 0; i < most; ++i)
                 text += "\xC3\xA9";
             return text;
         }()},
        {"over_two_byte.xlsx", ""},
        {"most_escaped.xlsx", std::string(most, 'A')},
        {"over_by_place.xlsx", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded so a refusal can be seen to leave the table untouched.
        t_workbook_table table{{"kept"}};
        std::string error;
        t_workbook_refusal refusal;
        const bool read = read_workbook_first_sheet(file(c.name), table, error, refusal);
        if (c.b7.empty()) {
            EXPECT_FALSE(read);
            EXPECT_EQ(error, "The cell B7 holds more than 32767 characters.");
            EXPECT_EQ(refusal.fault, t_workbook_fault::cell_too_long);
            EXPECT_EQ(refusal.values, (std::vector<std::string>{"B7", "32767"}));
            // A cell that is too long is a fault of the file, not a cap going over, so no limit is
            // named.
            EXPECT_EQ(refusal.limit.limit, t_workbook_limit::none);
            EXPECT_TRUE(table == (t_workbook_table{{"kept"}}));  // not printed: it may hold megabytes
            continue;
        }
        ASSERT_TRUE(read) << error;
        // A1 and B7 make a used range of seven rows, and B7 is the last cell of row 7.
        ASSERT_EQ(table.size(), 7u);
        EXPECT_EQ(table[0][0], "Label");
        // The text is compared without printing it, with only its size reported on failure, since
        // it may run to tens of kilobytes.
        EXPECT_TRUE(table[6].back() == c.b7) << table[6].back().size() << " bytes";
    }
}

// One text of 1,000 bytes stored once as a shared string and shown by the
// 100 cells of column A.
void write_repeated_string_xlsx(const std::string& path)
{
    std::string rows;
    // Each of the 100 rows has A{r} showing shared string 2.
    for (int r = 1; r <= 100; ++r)
        rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\" t=\"s\"><v>2</v></c></row>";
    auto parts = package_parts(sheet_xml(rows));
    // The shared strings replace package part 6, and the third item is the 1000-byte text. The
    // cells show 100 × 1000 = 100000 bytes of text from 1000 stored.
    parts[6].second = "<sst><si><t>a</t></si><si><t>b</t></si><si><t>" + std::string(1000, 'x') + "</t></si></sst>";
    write_package(path, parts);
}

// Each cap a refusal goes over is named with its value, for XLSX and XLS
// alike, so that it can be said in the user's language; other refusals
// name none.
TEST_F(WorkbookReader, RefusalsNameTheCapTheyWentOver)
{
    write_parts_xlsx(file("parts.xlsx"));  // 22 cells over 4 rows and 6 columns
    const std::string xls = xls_fixture("parts.xls");
    const std::string a = R"(<c t="inlineStr"><is><t>a</t></is></c>)";
    // Row 16777216 is the last row, and the unnumbered row after it would be row 16777217. The
    // refusal names 16777216 as the cap.
    write_package(file("past_row.xlsx"),
                  package_parts(sheet_xml(R"(<row r="16777216">)" + a + "</row><row>" + a + "</row>")));
    // AJRNIN is 1×26^5 + 10×26^4 + 18×26^3 + 14×26^2 + 9×26 + 14 = 16777216, the last column, so
    // the unreferenced cell after it falls past the sheet.
    write_package(file("past_column.xlsx"), package_parts(sheet_xml(R"(<row><c r="AJRNIN1"/>)" + a + "</row>")));
    write_repeated_string_xlsx(file("repeated.xlsx"));
    write_bytes(file("junk.xlsx"), "not a workbook");
    // Caps wide enough that only the case's own fault can refuse the file.
    const t_workbook_limits wide{1u << 20, 1000, 1000, 1000, 1000};
    const struct {
        const char* name;
        std::string path;
        t_workbook_limits limits;
        t_workbook_limit limit;
        std::uint64_t value;
    } cases[] = {
        {"xlsx part", file("parts.xlsx"), {200, 1000, 1000, 1000, 1000}, t_workbook_limit::part_bytes, 200},
        {"xls file", xls, {200, 1000, 1000, 1000, 1000}, t_workbook_limit::workbook_bytes, 200},
        {"xlsx cells", file("parts.xlsx"), {1u << 20, 21, 1000, 1000, 1000}, t_workbook_limit::cells, 21},
        {"xls cells", xls, {1u << 20, 21, 1000, 1000, 1000}, t_workbook_limit::cells, 21},
        {"xlsx rows", file("parts.xlsx"), {1u << 20, 1000, 3, 1000, 1000}, t_workbook_limit::rows, 3},
        {"xls rows", xls, {1u << 20, 1000, 3, 1000, 1000}, t_workbook_limit::rows, 3},
        {"xlsx columns", file("parts.xlsx"), {1u << 20, 1000, 1000, 5, 1000}, t_workbook_limit::columns, 5},
        {"xls columns", xls, {1u << 20, 1000, 1000, 5, 1000}, t_workbook_limit::columns, 5},
        {"xlsx range", file("parts.xlsx"), {1u << 20, 1000, 1000, 1000, 23}, t_workbook_limit::range_cells, 23},
        {"xls range", xls, {1u << 20, 1000, 1000, 1000, 23}, t_workbook_limit::range_cells, 23},
        {"past the last row", file("past_row.xlsx"), wide, t_workbook_limit::sheet_rows, 16777216},
        {"past the last column", file("past_column.xlsx"), wide, t_workbook_limit::sheet_columns, 16777216},
        {"text bytes", file("repeated.xlsx"), {50000, 1000, 1000, 1000, 100000}, t_workbook_limit::text_bytes,
         50000},
        {"xls text bytes", xls_fixture("repeated.xls"), {50000, 1000, 1000, 1000, 100000},
         t_workbook_limit::text_bytes, 50000},
        {"not a workbook", file("junk.xlsx"), wide, t_workbook_limit::none, 0},
        {"damaged", damaged_workbook("xlsx-row-number-wraps.xlsx"), wide, t_workbook_limit::none, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t_workbook_table table{{"kept"}};
        std::string error;
        // The stale cap and value must be replaced, and by none when the refusal goes over no cap.
        t_workbook_refusal refusal{{t_workbook_limit::cells, 99, "stale"}, t_workbook_fault::none, {}};
        EXPECT_FALSE(read_workbook_first_sheet(c.path, table, error, refusal, '.', c.limits));
        const t_workbook_limit_passed& passed = refusal.limit;
        // The English reason stays as it was.
        EXPECT_EQ(error, read_error(c.path, c.limits));
        EXPECT_EQ(passed.limit, c.limit);
        EXPECT_EQ(passed.value, c.value);
        // Only a part's byte cap names the part it went over, and that name also appears in the
        // English text.
        if (c.limit == t_workbook_limit::part_bytes)
            EXPECT_EQ(error, "The part " + passed.part + " of the workbook is larger than 200 bytes.");
        else
            EXPECT_EQ(passed.part, "");
    }
    // A read that succeeds names none, whatever was in passed.
    t_workbook_table table;
    std::string error;
    // A stale cap left in from before must be cleared by a successful read.
    t_workbook_refusal refusal{{t_workbook_limit::rows, 3, "stale"}, t_workbook_fault::none, {}};
    EXPECT_TRUE(read_workbook_first_sheet(file("parts.xlsx"), table, error, refusal));
    EXPECT_EQ(refusal.limit.limit, t_workbook_limit::none);
    EXPECT_EQ(table, parts_table());
}

// Parts are read as XML with namespaces says: a cell's or a row's
// reference, type and style are its unprefixed attributes, elements and
// relationship ids are known by their namespaces, references and
// encodings are what XML 1.0 makes them, and a document type is refused.
TEST_F(WorkbookReader, PartsAreReadAsXmlWithNamespacesSays)
{
    // Every error about the first sheet begins with this text.
    const std::string sheet_part = "The part xl/worksheets/sheet2.xml of the workbook ";
    const std::string a1 = R"(<c r="A1" t="inlineStr"><is><t>a</t></is></c>)";
    const std::string row_a1 = "<row r=\"1\">" + a1 + "</row>";
    // l0 is "ha", and each later entity holds ten references to the one before. &l30; would
    // therefore expand to 10^30 copies, and the reader must refuse the document type instead of
    // expanding it.
    std::string laughs = R"(<!ENTITY l0 "ha">)";
    for (int i = 1; i <= 30; ++i) {
        laughs += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j)
            laughs += "&l" + std::to_string(i - 1) + ";";
        laughs += "\">";
    }
    // Swaps the usual namespaces for their strict-form names. Each search resumes after the text
    // just put in, so a replacement is never scanned again.
    auto strict = [](std::string part) {
        auto swap = [&](const std::string& from, const std::string& to) {
            for (std::size_t at = part.find(from); at != std::string::npos; at = part.find(from, at + to.size()))
                part.replace(at, from.size(), to);
        };
        swap("http://schemas.openxmlformats.org/spreadsheetml/2006/main", "http://purl.oclc.org/ooxml/spreadsheetml/main");
        swap("http://schemas.openxmlformats.org/officeDocument/2006/relationships",
             "http://purl.oclc.org/ooxml/officeDocument/relationships");
        return part;
    };
    // Where a case needs an XML declaration of its own, substr(21) drops the 21-byte declaration
    // that sheet_xml writes at the start, so the new one stands first.
    const struct {
        const char* name;
        std::string sheet;
        std::string shared_strings;  // empty: the usual ones
        std::string workbook;        // empty: the usual one
        t_workbook_table table;      // when read
        std::string error;           // when refused
    } cases[] = {
        // A namespace declaration is no attribute: it was taken for the
        // reference, and the sheet refused.
        {"a declaration on a cell",
         sheet_xml(R"(<row r="1">)" + a1 + R"(</row><row r="2"><c xmlns:r="urn:x" r="B2"><v>1</v></c></row>)"), "",
         "", {{"a", ""}, {"", "1"}}, ""},
        // A foreign attribute of the same local name moved the cell to C3.
        {"a foreign reference on a cell",
         sheet_xml(R"(<row r="1"><c xmlns:x="urn:x" x:r="C3" r="A1"><v>5</v></c></row><row r="2"><c r="B2"><v>6</v></c></row>)"),
         "", "", {{"5", ""}, {"", "6"}}, ""},
        {"a foreign type on a cell", sheet_xml(R"(<row r="1"><c r="A1" xmlns:x="urn:x" x:t="s"><v>0</v></c></row>)"),
         "", "", {{"0"}}, ""},
        {"a foreign style on a cell",
         sheet_xml(R"(<row r="1"><c r="A1" xmlns:x="urn:x" x:s="1"><v>46091</v></c><c r="B1" s="1"><v>46091</v></c></row>)"),
         "", "", {{"46091", "2026-03-10"}}, ""},
        {"a declaration and a foreign number on rows",
         sheet_xml(R"(<row xmlns:r="urn:x" r="1">)" + a1 +
                   R"(</row><row xmlns:x="urn:x" x:r="9" r="2"><c t="inlineStr"><is><t>b</t></is></c></row>)"),
         "", "", {{"a"}, {"b"}}, ""},
        // An element of another namespace is not a cell, whatever its name.
        {"a foreign cell",
         sheet_xml(R"(<row r="1"><x:c xmlns:x="urn:x" r="A1"><v>9</v></x:c><c r="B1"><v>1</v></c></row>)"), "", "",
         {{"1"}}, ""},
        // The sheet's relationship is the r:id of the relationships
        // namespace, whatever its prefix, not another id.
        {"a foreign id on the sheet", sheet_xml(row_a1), "",
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:x="urn:x" xmlns:rel="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
         R"(<sheets><sheet name="First" x:id="rId1" rel:id="rId2"/></sheets></workbook>)",
         {{"a"}}, ""},
        // References of any length, in decimal and in hex.
        {"references with leading zeros",
         sheet_xml(R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><t>&#x00000000042;</t></is></c></row>)"),
         R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>&#00000000065;</t></si></sst>)",
         "", {{"A", "B"}}, ""},
        {"an ISO-8859-1 part",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" +
             sheet_xml("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>ch\xEAne</t></is></c></row>").substr(21),
         "", "", {{"ch\xC3\xAAne"}}, ""},
        {"a part in another encoding",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" +
             sheet_xml("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>\x80</t></is></c></row>").substr(21),
         "", "", {}, sheet_part + "is not well-formed XML (unknown encoding \"windows-1252\")."},
        // The name comes from the file: it is quoted cut short.
        {"an encoding of a long name",
         "<?xml version=\"1.0\" encoding=\"" + std::string(100, 'e') + "\"?>" + sheet_xml(row_a1).substr(21), "", "",
         {},
         sheet_part + "is not well-formed XML (unknown encoding \"" + std::string(message_value_max_characters, 'e') +
             std::string(message_value_cut_mark) + "\")."},
        {"a document type with nested entities",
         "<?xml version=\"1.0\"?><!DOCTYPE worksheet [" + laughs + "]>" + sheet_xml(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>&l30;</t></is></c></row>)").substr(21),
         "", "", {}, sheet_part + "is not well-formed XML (document type declaration not accepted)."},
        {"the strict form", strict(sheet_xml(row_a1)), strict(shared_strings_xml()), strict(workbook_xml()), {{"a"}}, ""},
        // Let through before, refused now as XML 1.0 says.
        {"a bare ampersand", sheet_xml(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>fish & chips</t></is></c></row>)"),
         "", "", {}, sheet_part + "is not well-formed XML (not well-formed (invalid token))."},
        {"a control character as it stands",
         sheet_xml("<row r=\"1\"><c r=\"A1\" t=\"str\"><f>1</f><v>bell\x07</v></c></row>"), "", "", {},
         sheet_part + "is not well-formed XML (not well-formed (invalid token))."},
        {"an undeclared prefix", sheet_xml(row_a1), "",
         R"(<workbook><sheets><sheet name="First" r:id="rId2"/></sheets></workbook>)", {},
         "The part xl/workbook.xml of the workbook is not well-formed XML (unbound prefix)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Part 6 is the shared strings and part 2 the workbook; an empty field keeps the usual
        // part.
        auto parts = package_parts(c.sheet);
        if (!c.shared_strings.empty())
            parts[6].second = c.shared_strings;
        if (!c.workbook.empty())
            parts[2].second = c.workbook;
        const std::string path = file("namespaces.xlsx");
        // The archive is removed first, so every case writes its package from nothing.
        std::filesystem::remove(path);
        write_package(path, parts);
        if (c.error.empty())
            EXPECT_EQ(read_ok(path), c.table);
        else
            EXPECT_EQ(read_error(path), c.error);
    }
}

// Parts made to cost far more than their size are refused at the XML
// reader's limits, each naming its limit: namespace names of megabytes (one
// used by 10,000 attributes, one declared in a start tag of 100,000
// attributes, one used by 3 million elements), an element of too many
// attributes, a tag too long.
TEST_F(WorkbookReader, MarkupThatCostsFarMoreThanItsSizeIsRefusedAtALimit)
{
    std::string attributes;
    // The loop runs from 0 to xml_max_attributes inclusive, one attribute more than the limit.
    for (std::size_t i = 0; i <= xml_max_attributes; ++i)
        attributes += " x" + std::to_string(i) + "=\"\"";
    write_package(file("attributes.xlsx"), package_parts(sheet_xml("<row r=\"1\"" + attributes + "/>")));
    // An attribute value of xml_max_tag_bytes alone makes the tag longer than the limit.
    write_package(file("tag.xlsx"),
                  package_parts(sheet_xml("<row r=\"1\" x=\"" + std::string(xml_max_tag_bytes, 'x') + "\"/>")));
    const std::string sheet1 = "xl/worksheets/sheet1.xml";
    const std::string sheet2 = "xl/worksheets/sheet2.xml";
    // The three kept files hold namespace names of megabytes, and each is refused in sheet1.xml by
    // this one limit.
    const std::string namespace_name = " of the workbook declares a namespace name longer than 1024 bytes.";
    using f = t_workbook_fault;
    const struct {
        std::string path;
        t_workbook_fault fault;
        std::vector<std::string> values;
        std::string error;
    } cases[] = {
        {damaged_workbook("ns-name-1mb-10k-prefixed-attributes.xlsx"), f::part_namespace_name_too_long,
         {sheet1, "1024"}, "The part " + sheet1 + namespace_name},
        {file("attributes.xlsx"), f::part_too_many_attributes, {sheet2, "1000"},
         "The part " + sheet2 + " of the workbook has an element with more than 1000 attributes."},
        {file("tag.xlsx"), f::part_tag_too_long, {sheet2, "1048576"},
         "The part " + sheet2 + " of the workbook has a tag longer than 1048576 bytes."},
        {damaged_workbook("ns-name-16mb-one-tag-100k-attributes.xlsx"), f::part_namespace_name_too_long,
         {sheet1, "1024"}, "The part " + sheet1 + namespace_name},
        {damaged_workbook("ns-name-16mb-3m-elements.xlsx"), f::part_namespace_name_too_long, {sheet1, "1024"},
         "The part " + sheet1 + namespace_name},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        t_workbook_table table{{"kept"}};
        std::string error;
        t_workbook_refusal refusal;
        EXPECT_FALSE(read_workbook_first_sheet(c.path, table, error, refusal));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(refusal.fault, c.fault);
        EXPECT_EQ(refusal.values, c.values);
        // A refusal at any XML limit leaves the table as it was.
        EXPECT_EQ(table, (t_workbook_table{{"kept"}}));
    }
}

TEST_F(WorkbookReader, APartPastTheCapIsNotRead)
{
    // 60 KB of sheet that packs into a few hundred bytes.
    std::string rows;
    // Each row is about thirty bytes, so 2000 rows make a sheet part of some 60 KB.
    for (int r = 1; r <= 2000; ++r)
        rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\"><v>1</v></c></row>";
    write_package(file("big.xlsx"), package_parts(sheet_xml(rows)));
    // Only the 10000-byte part cap is tight: the sheet is refused by its size, not by its cells or
    // rows.
    const std::string error = read_error(file("big.xlsx"), {10000, 100000, 100000, 1000, 100000});
    EXPECT_EQ(error, "The part xl/worksheets/sheet2.xml of the workbook is larger than 10000 bytes.");
}

TEST_F(WorkbookReader, RowNumbersStopWhereCellReferencesStop)
{
    const std::string a = R"(<c t="inlineStr"><is><t>a</t></is></c>)";
    const std::string b = R"(<c t="inlineStr"><is><t>b</t></is></c>)";
    const struct {
        const char* name;
        std::string rows;
        const char* error;  // nullptr: read
    } cases[] = {
        // The row after the last possible one wrapped the used range's
        // row count to 0, and the table was written out of bounds.
        {"wraps", R"(<row r="1">)" + a + R"(</row><row r="18446744073709551615"/><row>)" + b + "</row>",
         "The sheet holds a row with the wrong number \"18446744073709551615\"."},
        {"past the last", R"(<row r="16777217">)" + a + "</row>",
         "The sheet holds a row with the wrong number \"16777217\"."},
        {"zero", R"(<row r="0">)" + a + "</row>", "The sheet holds a row with the wrong number \"0\"."},
        {"negative", R"(<row r="-1">)" + a + "</row>", "The sheet holds a row with the wrong number \"-1\"."},
        {"unnumbered after the last", R"(<row r="16777216">)" + a + "</row><row>" + b + "</row>",
         "The sheet holds a row past row 16777216."},
        {"unreferenced after the last column", R"(<row><c r="AJRNIN1"/>)" + b + "</row>",
         "The sheet holds a cell past column 16777216."},
        {"the last row", R"(<row r="16777216">)" + a + "</row>", nullptr},
        {"the last column", R"(<row r="3"><c r="AJRNIN3" t="inlineStr"><is><t>a</t></is></c></row>)", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = file("rows.xlsx");
        std::filesystem::remove(path);
        write_package(path, package_parts(sheet_xml(c.rows)));
        // Both entry points, the table one and the one that returns cells, refuse with the same
        // text.
        if (c.error) {
            EXPECT_EQ(read_error(path), c.error);
            std::vector<t_workbook_cell> cells;
            std::string error;
            EXPECT_FALSE(read_workbook_first_sheet_cells(path, cells, error));
            EXPECT_EQ(error, c.error);
        } else {
            // The last row and the last column are still accepted, each giving a table of the one
            // cell "a".
            EXPECT_EQ(read_ok(path), (t_workbook_table{{"a"}}));
        }
    }
    // A kept file with the same wrapping row number is refused the same way.
    EXPECT_EQ(read_error(damaged_workbook("xlsx-row-number-wraps.xlsx")),
              "The sheet holds a row with the wrong number \"18446744073709551615\".");
}

TEST(WorkbookCellsTable, SpansThatWouldWrapAreRefused)
{
    // A cap of SIZE_MAX leaves room for the wrap to happen, so only the span check can refuse.
    constexpr std::size_t unlimited = SIZE_MAX;
    const struct {
        const char* name;
        std::uint64_t last_row, last_column;
        t_workbook_limits limits;
        const char* error;
    } cases[] = {
        // last - first + 1 wraps to 0 rows.
        {"rows", UINT64_MAX, 0, {unlimited, unlimited, unlimited, unlimited, unlimited},
         "The sheet's used range spans more than 18446744073709551615 rows."},
        {"columns", 0, UINT64_MAX, {unlimited, unlimited, unlimited, unlimited, unlimited},
         "The sheet's used range spans more than 18446744073709551615 columns."},
        // 2^32 rows by 2^32 columns: the product wraps to 0 cells.
        {"range", 0xFFFFFFFFu, 0xFFFFFFFFu, {unlimited, unlimited, unlimited, unlimited, 1000},
         "The sheet's used range spans more than 1000 cells."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cells at opposite corners are added. Each add succeeds, and only to_table, which
        // works out the span, refuses.
        t_workbook_cells cells(c.limits);
        std::string error;
        ASSERT_TRUE(cells.add(0, 0, t_workbook_cell_kind::text, "first", error));
        ASSERT_TRUE(cells.add(c.last_row, c.last_column, t_workbook_cell_kind::text, "last", error));
        t_workbook_table table;
        EXPECT_FALSE(cells.to_table(table, error));
        EXPECT_EQ(error, c.error);
        // A refusal leaves the table empty, as it was.
        EXPECT_TRUE(table.empty());
    }
}

TEST_F(WorkbookReader, PartsThatInflateFarAreWalkedNotHeld)
{
    // 66 KB of file, a sheet part of 64 MB of empty cells: nothing to show.
    EXPECT_TRUE(read_ok(damaged_workbook("xlsx-64mb-sheet-part-66kb.xlsx")).empty());

    // Sheet and shared strings both of many megabytes, the sheet showing
    // the first and the last string: only those two are kept.
    const std::size_t empty_items = 500'000;
    // C2 shows index 500001. Part six holds "first" at 0, 500000 empty items from 1 to 500000, and
    // "last", built from two runs, at 500001. After row 2 comes a row of a million empty cells,
    // which add nothing.
    write_repeating_package(
        file("inflating.xlsx"),
        {{"[Content_Types].xml", "<Types/>", "", 0, ""},
         {"_rels/.rels", package_rels(), "", 0, ""},
         {"xl/workbook.xml", workbook_xml(), "", 0, ""},
         {"xl/_rels/workbook.xml.rels", workbook_rels(), "", 0, ""},
         {"xl/worksheets/sheet2.xml",
          R"(<worksheet><sheetData><row r="2"><c r="B2" t="s"><v>0</v></c><c r="C2" t="s"><v>)" +
              std::to_string(empty_items + 1) + R"(</v></c></row><row>)",
          "<c/>", 1'000'000, "</row></sheetData></worksheet>"},
         {"xl/sharedStrings.xml", "<sst><si><t>first</t></si>", "<si/>", empty_items,
          "<si><r><t>la</t></r><r><t>st</t></r></si></sst>"},
         {"xl/styles.xml", styles_xml(), "", 0, ""}});
    // Only the two texts shown are kept, and the used range is B2 to C2.
    EXPECT_EQ(read_ok(file("inflating.xlsx")), (t_workbook_table{{"first", "last"}}));
}

TEST_F(WorkbookReader, SharedStringsShownByManyCellsAreHeldToThePartCap)
{
    // One text of 1,000 bytes stored once and shown by many cells: every
    // cell's copy counts.
    write_repeated_string_xlsx(file("repeated.xlsx"));
    // 100 cells of 1000 bytes, 100000 bytes in all, go over a cap of 50000.
    const t_workbook_limits limits{50000, 1000, 1000, 1000, 100000};
    EXPECT_EQ(read_error(file("repeated.xlsx"), limits), "The sheet's cells hold more than 50000 bytes of text.");
    // At a cap of exactly 100000, all 100 rows read.
    EXPECT_EQ(read_ok(file("repeated.xlsx"), '.', {100000, 1000, 1000, 1000, 100000}).size(), 100u);
}

// The same holds for an XLS, whose string table keeps one copy as well:
// 240 MB of text in a file of 1 MB.
TEST_F(WorkbookReader, XlsTextsShownByManyCellsAreHeldToThePartCap)
{
    t_workbook_table table{{"kept"}};
    std::string error;
    t_workbook_refusal refusal;
    EXPECT_FALSE(read_workbook_first_sheet(xls_fixture("xls-30000-long-strings.xls"), table, error, refusal));
    // With the default caps, the reader refuses at 67108864 bytes, the value
    // workbook_max_part_bytes holds.
    EXPECT_EQ(error, "The sheet's cells hold more than 67108864 bytes of text.");
    EXPECT_EQ(refusal.limit.limit, t_workbook_limit::text_bytes);
    EXPECT_EQ(refusal.limit.value, workbook_max_part_bytes);
    EXPECT_EQ(table, (t_workbook_table{{"kept"}}));

    const t_workbook_limits limits{50000, 1000, 1000, 1000, 100000};
    EXPECT_EQ(read_error(xls_fixture("repeated.xls"), limits), "The sheet's cells hold more than 50000 bytes of text.");
    const t_workbook_table whole = read_ok(xls_fixture("repeated.xls"), '.', {100000, 1000, 1000, 1000, 100000});
    // Each of the 100 rows holds its own copy of the 1000-byte text.
    EXPECT_EQ(whole, t_workbook_table(100, {std::string(1000, 'x')}));
    EXPECT_EQ(read_ok(xls_fixture("parts.xls")), parts_table());
}

// FreeXL reads a string of an XLS string table whole only while its
// record data stays within two records: a longer one comes cut, ending in
// bytes the library never filled, or the workbook does not open at all;
// and a text stops at a NUL character. Every such cell is refused by its
// reference, saying why, and a text longer than a cell holds for that; a
// text that fills two records to their ends is read whole.
TEST_F(WorkbookReader, AnXlsTextTheLibraryCutsIsRefusedByItsCell)
{
    const auto not_whole = [](const std::string& characters) {
        return "The cell C5 holds a text of " + characters + " characters that the XLS reader cannot read whole.";
    };
    std::string cjk_8217;
    // 8217 three-byte characters make 24651 bytes.
    for (int i = 0; i < 8217; ++i)
        cjk_8217 += "\xE6\xBC\xA2";  // U+6F22
    using f = t_workbook_fault;
    const struct {
        std::string path;
        std::string c5;  // empty: refused
        std::string error;
        t_workbook_fault fault;
        std::vector<std::string> values;
    } cases[] = {
        {damaged_workbook("xls-cjk-8230-characters-read-as-8222.xls"), "", not_whole("8230"), f::xls_text_not_whole,
         {"C5", "8230"}},
        {damaged_workbook("xls-ascii-16500-characters-refused-unreadable.xls"), "", not_whole("16500"),
         f::xls_text_not_whole, {"C5", "16500"}},
        {xls_fixture("xls-text-with-nul.xls"), "", not_whole("8"), f::xls_text_not_whole, {"C5", "8"}},
        {xls_fixture("xls-cjk-32768-characters.xls"), "", "The cell C5 holds more than 32767 characters.",
         f::cell_too_long, {"C5", "32767"}},
        {xls_fixture("xls-cjk-8217-characters-in-two-records.xls"), cjk_8217, "", f::none, {}},
        {xls_fixture("xls-ascii-16436-characters-in-two-records.xls"), std::string(16436, 'x'), "", f::none, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        t_workbook_table table{{"kept"}};
        std::string error;
        t_workbook_refusal refusal;
        const bool read = read_workbook_first_sheet(c.path, table, error, refusal);
        if (c.c5.empty()) {
            EXPECT_FALSE(read);
            EXPECT_EQ(error, c.error);
            EXPECT_EQ(refusal.fault, c.fault);
            EXPECT_EQ(refusal.values, c.values);
            EXPECT_EQ(refusal.limit.limit, t_workbook_limit::none);
            EXPECT_TRUE(table == (t_workbook_table{{"kept"}}));  // not printed: it may hold a long text
            continue;
        }
        ASSERT_TRUE(read) << error;
        // A readable file gives five rows, and C5 is the third cell of row 5.
        ASSERT_EQ(table.size(), 5u);
        ASSERT_EQ(table[4].size(), 3u);
        EXPECT_EQ(table[0][0], "1");
        EXPECT_TRUE(table[4][2] == c.c5) << table[4][2].size() << " bytes";
    }
}

TEST_F(WorkbookReader, ARealPartsListReadsWhole)
{
    // 2000 parts below the heading give 2001 rows.
    write_long_parts_xlsx(file("parts.xlsx"), 2000);
    const t_workbook_table table = read_ok(file("parts.xlsx"));
    ASSERT_EQ(table.size(), 2001u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"Length", "Width", "Quantity", "Material", "Label", "Customer"}));
    // For row 2000: 300 + 2000 % 900 = 500, 200.5 + 2000 % 500 = 200.5, 1 + 2000 % 4 = 1, and 2000
    // % 3 = 2, which is not zero, gives "Birch 18".
    EXPECT_EQ(table[2000], (std::vector<std::string>{"500", "200.5", "1", "Birch 18", "part 2000", "Smith"}));
    // 1500 % 3 = 0, so part 1500 is "Oak 22".
    EXPECT_EQ(table[1500][3], "Oak 22");
}

}  // namespace
