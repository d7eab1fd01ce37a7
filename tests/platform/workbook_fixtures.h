/*
 * Builds the workbooks the reader tests open. write_parts_xlsx and parts_table hold one table
 * twice: as a file, and as the texts the reader must return for it. write_package and the XML
 * helpers put XLSX packages together part by part, and package_parts gives a sound package whose
 * pieces tests swap by their index. write_repeating_package writes parts far larger than the
 * strings describing them by repeating one piece. xls_fixture and damaged_workbook find files kept
 * with the build, under directories named by compile-time macros.
 */
#pragma once
// Workbooks for the reader tests: XLSX files written with libxlsxwriter,
// odd packages put together part by part with minizip's zip writer, and
// the XLS files that the build writes with python3-xlwt.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <minizip/zip.h>
#include <xlsxwriter.h>

// The parts table that parts.xls holds too: the used range starts at B2.
inline void write_parts_xlsx(const std::string& path)
{
    // libxlsxwriter counts rows and columns from zero, so row 1, column 1 is B2, and the headings
    // run from B2 to G2.
    lxw_workbook* book = workbook_new(path.c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Parts");
    // Cells written with this number format are read back as dates, not as serial numbers.
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "yyyy-mm-dd");
    const char* headings[] = {"Length", "Width", "Quantity", "Material", "Label", "Made"};
    // With the six headings and the part rows below, the sheet holds 22 cells in a used range of 4
    // rows by 6 columns.
    for (int i = 0; i < 6; ++i)
        worksheet_write_string(sheet, 1, static_cast<lxw_col_t>(1 + i), headings[i], nullptr);
    worksheet_write_number(sheet, 2, 1, 600, nullptr);
    worksheet_write_number(sheet, 2, 2, 400.5, nullptr);
    worksheet_write_number(sheet, 2, 3, 2, nullptr);
    worksheet_write_string(sheet, 2, 4, "Oak", nullptr);
    worksheet_write_string(sheet, 2, 5, "door", nullptr);
    lxw_datetime made{2026, 3, 10, 0, 0, 0};
    worksheet_write_datetime(sheet, 2, 6, &made, date);
    // This part row writes no Made cell, so its last text in the table is empty.
    worksheet_write_number(sheet, 3, 1, 1200, nullptr);
    worksheet_write_number(sheet, 3, 2, 0.1, nullptr);
    worksheet_write_number(sheet, 3, 3, 1, nullptr);
    worksheet_write_string(sheet, 3, 4, "Birch 18", nullptr);
    worksheet_write_string(sheet, 3, 5, "shelf \xC3\xBC", nullptr);
    // This row writes no Material cell. 1e-7 must come back in the general form as 1E-07, and
    // 12345678901 as a whole number.
    worksheet_write_number(sheet, 4, 1, -3.25, nullptr);
    worksheet_write_number(sheet, 4, 2, 1e-7, nullptr);
    worksheet_write_number(sheet, 4, 3, 12345678901.0, nullptr);
    worksheet_write_string(sheet, 4, 5, "long  text", nullptr);
    lxw_datetime old{1999, 12, 31, 0, 0, 0};
    worksheet_write_datetime(sheet, 4, 6, &old, date);
    // A second sheet, whose text must never appear when the first is read.
    worksheet_write_string(workbook_add_worksheet(book, "Second"), 0, 0, "not the first sheet", nullptr);
    workbook_close(book);
}

// The table both parts workbooks give, with a decimal point.
inline std::vector<std::vector<std::string>> parts_table()
{
    // These are the texts exactly as the reader gives them with '.' as the decimal mark. The B2
    // headings become the first row, dates are written year-month-day, and unwritten cells are
    // empty strings.
    return {
        {"Length", "Width", "Quantity", "Material", "Label", "Made"},
        {"600", "400.5", "2", "Oak", "door", "2026-03-10"},
        {"1200", "0.1", "1", "Birch 18", "shelf \xC3\xBC", ""},
        {"-3.25", "1E-07", "12345678901", "", "long  text", "1999-12-31"},
    };
}

inline std::string xls_fixture(const char* name)
{
    // KW_XLS_FIXTURE_DIR is defined by the build, which writes the XLS files there.
    return std::string(KW_XLS_FIXTURE_DIR) + "/" + name;
}

// A zip archive of the given parts, stored in the given order.
inline void write_package(const std::string& path, const std::vector<std::pair<std::string, std::string>>& parts)
{
    // APPEND_STATUS_CREATE starts a new archive. Parts are deflated in the order given, so a test
    // controls which part comes first and may leave out parts a sound package would hold.
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : parts) {
        // A zeroed zip_fileinfo gives the part no date and no file attributes.
        zip_fileinfo info{};
        zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION);
        // minizip's write takes an unsigned length, so a part must stay below 4 GiB.
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

inline const char* package_rels()
{
    // The package's root relationship points to xl/workbook.xml, which the reader opens first.
    return R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
           R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
           R"(</Relationships>)";
}

// A workbook whose first tab is the part sheet2.xml; workbook_pr goes
// into the workbook's properties element.
inline std::string workbook_xml(const std::string& workbook_pr = "")
{
    // "First" is listed first but carries sheetId 2 and rId2, and "Later" carries sheetId 1. A
    // reader that went by sheetId would pick the wrong sheet; the order of the list decides.
    return R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
           R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><workbookPr )" +
           workbook_pr +
           R"(/><sheets><sheet name="First" sheetId="2" r:id="rId2"/><sheet name="Later" sheetId="1" r:id="rId1"/></sheets></workbook>)";
}

inline const char* workbook_rels()
{
    // rId1's target is relative to the xl folder, while rId2's is an absolute path from the
    // package root. Both must resolve to parts under xl/worksheets.
    return R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
           R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
           R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>)"
           R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
           R"(<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
           R"(</Relationships>)";
}

inline std::string sheet_xml(const std::string& rows)
{
    // Wraps the given rows in sheetData inside a worksheet of the main spreadsheet namespace.
    return R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           rows + "</sheetData></worksheet>";
}

inline const char* shared_strings_xml()
{
    // Index 0 is "plain". Index 1 is two runs, "ri" and "ch", followed by a phonetic-reading run
    // holding "x" that the reader must skip, so it reads "rich".
    return R"(<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">)"
           R"(<si><t>plain</t></si><si><r><t>ri</t></r><r><rPr><b/></rPr><t>ch</t></r><rPh><t>x</t></rPh></si></sst>)";
}

// Style 1: a date, 2: a date and time, 3: a custom percentage.
inline const char* styles_xml()
{
    // Styles are counted from 0 in cellXfs: style 0 uses the general format, 1 the built-in format
    // 14, 2 the custom format 164 and 3 the custom format 165.
    return R"(<?xml version="1.0"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
           R"(<numFmts count="2"><numFmt numFmtId="164" formatCode="d/m/yyyy\ h:mm"/><numFmt numFmtId="165" formatCode="0.0&quot;%&quot;%"/></numFmts>)"
           R"(<cellXfs count="4"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/></cellXfs></styleSheet>)";
}

// The parts of a sound package with the given first sheet.
inline std::vector<std::pair<std::string, std::string>> package_parts(const std::string& first_sheet,
                                                                     const std::string& workbook_pr = "")
{
    // The order fixes the indexes tests swap by: 2 is the workbook, 3 its relationships, 5 the
    // first sheet and 6 the shared strings.
    return {
        {"[Content_Types].xml", "<Types/>"},
        {"_rels/.rels", package_rels()},
        {"xl/workbook.xml", workbook_xml(workbook_pr)},
        {"xl/_rels/workbook.xml.rels", workbook_rels()},
        {"xl/worksheets/sheet1.xml", sheet_xml(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>later tab</t></is></c></row>)")},
        {"xl/worksheets/sheet2.xml", first_sheet},
        {"xl/sharedStrings.xml", shared_strings_xml()},
        {"xl/styles.xml", styles_xml()},
    };
}

// A parts list as a workshop keeps one: a heading row, then `rows` parts
// (shared strings for the texts, as spreadsheet programs write them).
inline void write_long_parts_xlsx(const std::string& path, int rows)
{
    // Row r holds cycling values. For r = 2000: length 300 + 2000 % 900 = 500, width 200.5 + 2000
    // % 500 = 200.5, quantity 1 + 2000 % 4 = 1, and, since 2000 % 3 = 2 is not zero, "Birch 18".
    lxw_workbook* book = workbook_new(path.c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Parts");
    const char* headings[] = {"Length", "Width", "Quantity", "Material", "Label", "Customer"};
    for (int c = 0; c < 6; ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), headings[c], nullptr);
    for (int r = 1; r <= rows; ++r) {
        const auto row = static_cast<lxw_row_t>(r);
        worksheet_write_number(sheet, row, 0, 300 + r % 900, nullptr);
        worksheet_write_number(sheet, row, 1, 200.5 + r % 500, nullptr);
        worksheet_write_number(sheet, row, 2, 1 + r % 4, nullptr);
        worksheet_write_string(sheet, row, 3, r % 3 ? "Birch 18" : "Oak 22", nullptr);
        worksheet_write_string(sheet, row, 4, ("part " + std::to_string(r)).c_str(), nullptr);
        worksheet_write_string(sheet, row, 5, "Smith", nullptr);
    }
    workbook_close(book);
}

// A package whose parts may be far larger than what writes them: each
// part is its head, a piece repeated `times` times and its tail, deflated
// as it is written.
struct repeated_part {
    // The part's name in the archive.
    std::string name;
    // Written once, before the repeats.
    std::string head;
    // Written `times` times. An empty piece writes nothing however large `times` is.
    std::string piece;
    // How many times `piece` is written.
    std::size_t times;
    // Written once, after the repeats.
    std::string tail;
};

inline void write_repeating_package(const std::string& path, const std::vector<repeated_part>& parts)
{
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const repeated_part& part : parts) {
        zip_fileinfo info{};
        // The fastest compression level keeps writing tens of megabytes quick.
        zipOpenNewFileInZip(zip, part.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_SPEED);
        zipWriteInFileInZip(zip, part.head.data(), static_cast<unsigned>(part.head.size()));
        std::string block;
        // The number of pieces that make about a megabyte, and at least one. A one-byte "x" gives
        // 1048576 pieces and the four-byte "<c/>" gives 262144. An empty piece gives 0, which
        // stops the block loop.
        const std::size_t per_block = part.piece.empty() ? 0 : std::max<std::size_t>(1, (1u << 20) / part.piece.size());
        for (std::size_t i = 0; i < per_block; ++i)
            block += part.piece;
        std::size_t written = 0;
        // Whole blocks are written while they fit. A million "<c/>" pieces make three blocks of
        // 262144, covering 786432 pieces.
        for (; per_block && written + per_block <= part.times; written += per_block)
            zipWriteInFileInZip(zip, block.data(), static_cast<unsigned>(block.size()));
        // The rest is written one piece at a time: 213568 pieces in that example.
        for (; written < part.times; ++written)
            zipWriteInFileInZip(zip, part.piece.data(), static_cast<unsigned>(part.piece.size()));
        zipWriteInFileInZip(zip, part.tail.data(), static_cast<unsigned>(part.tail.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

// The damaged workbooks of the test data.
inline std::string damaged_workbook(const char* name)
{
    // KW_TEST_DATA_DIR is defined by the build and holds the damaged workbooks kept as test data.
    return std::string(KW_TEST_DATA_DIR) + "/" + name;
}
