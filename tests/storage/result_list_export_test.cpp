/*
 * Tests how cutting results are written as CSV and XLSX lists: bars of one-dimensional results and
 * sheets of two-dimensional ones, each with tables of pieces, wastes and cuts. Builders fill
 * result lists in memory, and column sets pick which fields appear and in what order by position.
 * The tests compare whole files or single cells. They cover choosing one result or all, separators
 * and decimal marks under a comma locale, failure on a missing folder, and column_value for each
 * kind of row.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "../core/comma_locale.h"
#include "../core/scratch_folder.h"
#include "storage/result_list_export.h"
#include "translations/ui_texts.h"
#include "xlsx_reader.h"
#include "xml_support.h"

namespace {

// Sets a value from a double, for fields such as mass, area and thickness whose expected text is a
// plain decimal like 1.5.
fractional_double decimal(double x)
{
    fractional_double value;
    value.set_decimal(x);
    return value;
}

// Whole numbers and fractions only: a decimal text would read by the
// thread's locale.
fractional_double size(const char* text)
{
    fractional_double value;
    value.parse_text(text);
    return value;
}

// A column needs both a nonzero visible flag and a nonzero width to be written; the pieces-table
// test hides one column each way.
void show(column_entry& entry, int position)
{
    entry.position = position;
    entry.visible = 1;
    entry.width = 70;
}

t_piece_fractional_1d piece_1d(const char* length, const char* label, const char* customer)
{
    t_piece_fractional_1d p;
    p.length = size(length);
    p.label = my_w_string(label);
    p.customer = my_w_string(customer);
    return p;
}

// Two bars; the first has two pieces, one label holding a comma.
void fill_bars(t_list_of_bars& bars)
{
    auto* first = new t_solution_fractional_1d;
    first->quantity = 1;
    first->length = size("6000");
    first->width = size("50");
    first->material = my_w_string(u"Steel");
    first->label = my_w_string(u"B1");
    first->priority = 2;
    first->mass = decimal(1.5);
    first->area = decimal(0.3);
    first->waste = size("100");
    // Length 12 1/2 shows that a mixed fraction is written back as its text; the label a,b must
    // come out quoted in a comma-separated file.
    first->pieces = {piece_1d("1250", "a,b", "C"), piece_1d("12 1/2", "x", "")};
    bars.append_owned(first);
    // Leaves label, priority, mass and area unset, which the CSV writes as an empty field and
    // zeros, and the XLSX as no label cell.
    auto* second = new t_solution_fractional_1d;
    second->quantity = 4;
    second->length = size("3000");
    second->width = size("50");
    second->material = my_w_string(u"Alu");
    second->waste = size("20");
    second->pieces = {piece_1d("2980", "p", "")};
    bars.append_owned(second);
}

// Label at position 2 and length at 5: position order, not candidate order.
t_pieces_1d_columns label_and_length()
{
    t_pieces_1d_columns columns;
    show(columns.length, 5);
    show(columns.label, 2);
    show(columns.color, 3);  // shown, but not a column of the written list
    return columns;
}

// grain feeds the Texture field: the tests expect 2 to print as || and 255 as empty, and 0 to
// leave no XLSX cell. The material name holds quote marks so CSV must double them.
t_solution_fractional_2d* new_sheet(int quantity, std::uint8_t grain)
{
    auto* s = new t_solution_fractional_2d;
    s->quantity = quantity;
    s->sheet.length = size("2800");
    s->sheet.width = size("2070");
    s->sheet.material = my_w_string(u"MDF \"18\"");
    s->sheet.grain = grain;
    s->sheet.label = my_w_string(u"L");
    s->sheet.priority = 1;
    t_piece_fractional_2d piece;
    piece.length = size("600");
    piece.width = size("400");
    piece.top_x = size("0");
    piece.top_y = size("0");
    piece.bottom_x = size("600");
    piece.bottom_y = size("400");
    // Expected in the Rotated column as Yes.
    piece.rotated = 1;
    piece.label = my_w_string(u"door");
    s->pieces.push_back(piece);
    t_waste_fractional_2d waste;
    waste.length = size("2200");
    waste.width = size("2070");
    waste.label = my_w_string(u"w");
    s->wastes.push_back(waste);
    t_cut_fractional cut;
    cut.top_x = size("600");
    cut.top_y = size("0");
    cut.bottom_x = size("600");
    cut.bottom_y = size("2070");
    cut.thickness = decimal(3.2);
    cut.level = 1;
    s->cuts.push_back(cut);
    return s;
}

// Shared columns for the sheet tests: the pieces' height column is headed Width, and cuts put left
// before level by position though level is set first.
struct sheet_columns {
    t_pieces_2d_columns pieces;
    t_wastes_2d_columns wastes;
    t_cuts_2d_columns cuts;
    sheet_columns()
    {
        show(pieces.length, 1);
        show(pieces.height, 2);
        show(pieces.rotated, 3);
        show(wastes.length, 1);
        show(wastes.label, 2);
        // Shown, yet the CSV waste table has no mass column while the XLSX one has it empty.
        show(wastes.mass, 3);
        show(cuts.level, 2);
        show(cuts.left, 1);
    }
};

class result_list_export : public ::testing::Test {
protected:
    // English texts make the headers and Yes/No values match the literals below.
    void SetUp() override { load_ui_texts_english(); }
    scratch_folder folder;
};

// Every CSV export is expected to start with these bytes before the first title line.
const std::string bom = "\xEF\xBB\xBF";

TEST_F(result_list_export, bars_as_csv)
{
    t_list_of_bars bars;
    fill_bars(bars);
    const std::string path = folder.file("bars.csv");
    // Separator comma, decimal point, index -1 for all bars. Title lines keep ';' whatever the
    // separator; the bar and piece value rows end with an extra separator, unlike headers and
    // waste rows.
    ASSERT_TRUE(export_csv(bars, path.c_str(), ',', '.', label_and_length(), -1));
    EXPECT_EQ(scratch_folder::read(path), bom +
                                              "Bar;1;Quantity;1\r\n"
                                              "Length,Width,Material,Label,Priority,Mass,Area\r\n"
                                              "6000,50,Steel,B1,2,1.5,0.3,\r\n"
                                              "Pieces\r\n"
                                              "Label,Length\r\n"
                                              "\"a,b\",1250,\r\n"
                                              "x,12 1/2,\r\n"
                                              "Waste\r\n"
                                              "Length\r\n"
                                              "100\r\n"
                                              "Bar;2;Quantity;4\r\n"
                                              "Length,Width,Material,Label,Priority,Mass,Area\r\n"
                                              "3000,50,Alu,,0,0,0,\r\n"
                                              "Pieces\r\n"
                                              "Label,Length\r\n"
                                              "p,2980,\r\n"
                                              "Waste\r\n"
                                              "Length\r\n"
                                              "20\r\n");
}

TEST_F(result_list_export, bars_without_shown_piece_columns_have_no_pieces_table)
{
    t_list_of_bars bars;
    fill_bars(bars);
    t_pieces_1d_columns columns = label_and_length();
    // Length hidden by its flag and label by its width leave no piece column, so the whole Pieces
    // section is left out rather than written empty; index 0 keeps only the first bar.
    columns.length.visible = 0;
    columns.label.width = 0;
    const std::string path = folder.file("bars.csv");
    ASSERT_TRUE(export_csv(bars, path.c_str(), ';', '.', columns, 0));
    EXPECT_EQ(scratch_folder::read(path), bom +
                                              "Bar;1;Quantity;1\r\n"
                                              "Length;Width;Material;Label;Priority;Mass;Area\r\n"
                                              "6000;50;Steel;B1;2;1.5;0.3;\r\n"
                                              "Waste\r\n"
                                              "Length\r\n"
                                              "100\r\n");
}

struct index_case {
    const char* what;
    int index;
    const char* titles;  // the title lines written, in order
};

// Printed as its name, so that the listed test names hold no raw bytes.
void PrintTo(const index_case& c, std::ostream* os)
{
    *os << c.what;
}

// Runs the same body for each index case with the English fixture.
class result_list_export_index : public result_list_export, public ::testing::WithParamInterface<index_case> {};

TEST_P(result_list_export_index, selects_one_item_or_all)
{
    t_list_of_bars bars;
    fill_bars(bars);
    t_list_of_sheets_2d sheets;
    sheets.append_owned(new_sheet(1, 0));
    sheets.append_owned(new_sheet(2, 0));
    const sheet_columns columns;
    const std::string bars_path = folder.file("bars.csv");
    const std::string sheets_path = folder.file("sheets.csv");
    ASSERT_TRUE(export_csv(bars, bars_path.c_str(), ',', '.', label_and_length(), GetParam().index));
    ASSERT_TRUE(export_csv(sheets, sheets_path.c_str(), ',', '.', true, columns.pieces, true, columns.wastes, true,
                           columns.cuts, GetParam().index));
    // Collects each title's kind and number: from a line holding Quantity; it takes text up to two
    // characters past the first semicolon, so Bar;1;Quantity;1 yields Bar;1 and a space. On the
    // first line rfind gives npos and the +1 wraps to 0. Only one-digit numbers are read whole.
    const auto titles = [](const std::string& text) {
        std::string found;
        for (std::size_t at = 0; (at = text.find("Quantity;", at)) != std::string::npos; ++at) {
            const std::size_t start = text.rfind('\n', at) + 1;
            found += text.substr(start, text.find(';', start) + 2 - start) + " ";
        }
        return found;
    };
    std::string expected = GetParam().titles;
    EXPECT_EQ(titles(scratch_folder::read(bars_path).substr(bom.size())), expected);
    // Turns Bar;1 Bar;2 into Sheet;1 Sheet;2, since the sheet list uses the same numbering rules.
    for (std::size_t at = 0; (at = expected.find("Bar", at)) != std::string::npos;)
        expected.replace(at, 3, "Sheet");
    EXPECT_EQ(titles(scratch_folder::read(sheets_path).substr(bom.size())), expected);
}

// -1, the count 2 and -7 all select every item; 0 and 1 select one, and the lone item keeps its
// number in the list rather than being renumbered 1.
const index_case index_cases[] = {
    {"minus one is all", -1, "Bar;1 Bar;2 "},
    {"the first alone", 0, "Bar;1 "},
    {"the second alone keeps its number", 1, "Bar;2 "},
    {"the count is all", 2, "Bar;1 Bar;2 "},
    {"far below is all", -7, "Bar;1 Bar;2 "},
};

INSTANTIATE_TEST_SUITE_P(cases, result_list_export_index, ::testing::ValuesIn(index_cases), case_name<index_case>);

TEST_F(result_list_export, sheets_as_csv)
{
    t_list_of_sheets_2d sheets;
    sheets.append_owned(new_sheet(3, 2));
    sheets.append_owned(new_sheet(1, 255));
    // Only the second sheet is Oak, so its material is written without quotes while the first is
    // quoted.
    sheets.at(1)->sheet.material = my_w_string(u"Oak");
    const sheet_columns columns;
    const std::string path = folder.file("sheets.csv");
    ASSERT_TRUE(export_csv(sheets, path.c_str(), ';', '.', true, columns.pieces, true, columns.wastes, true,
                           columns.cuts, -1));
    // Each sheet repeats the same tables, since both come from new_sheet.
    const std::string tables = "Pieces\r\n"
                               "Length;Width;Rotated\r\n"
                               "600;400;Yes\r\n"
                               "Waste\r\n"
                               "Length;Label\r\n"  // no mass column in this form
                               "2200;w\r\n"
                               "Cuts\r\n"
                               "Left;Level\r\n"
                               "600;1\r\n";
    EXPECT_EQ(scratch_folder::read(path), bom + "Sheet;1;Quantity;3\r\n"
                                                "Length;Width;Material;Texture;Label;Priority\r\n"
                                                "2800;2070;\"MDF \"\"18\"\"\";||;L;1\r\n" +
                                              tables +
                                              "Sheet;2;Quantity;1\r\n"
                                              "Length;Width;Material;Texture;Label;Priority\r\n"
                                              "2800;2070;Oak;;L;1\r\n" +
                                              tables);

    // Pieces and wastes off, cuts on, index 1: only Sheet;2 with its Cuts table is written.
    ASSERT_TRUE(export_csv(sheets, path.c_str(), ';', '.', false, columns.pieces, false, columns.wastes, true,
                           columns.cuts, 1));
    EXPECT_EQ(scratch_folder::read(path), bom + "Sheet;2;Quantity;1\r\n"
                                                "Length;Width;Material;Texture;Label;Priority\r\n"
                                                "2800;2070;Oak;;L;1\r\n"
                                                "Cuts\r\n"
                                                "Left;Level\r\n"
                                                "600;1\r\n");
}

TEST_F(result_list_export, a_decimal_comma_quotes_the_numbers_that_hold_the_separator)
{
    comma_locale_scope comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma can be built here";
    t_list_of_bars bars;
    fill_bars(bars);
    bars.at(0)->waste = decimal(99.5);
    const std::string path = folder.file("bars.csv");
    // Decimal comma equal to the separator: 1.5 and 0.3 become 1,5 and 0,3 and are quoted, while
    // whole numbers such as 6000 stay bare; the waste 99.5 becomes a quoted 99,5.
    ASSERT_TRUE(export_csv(bars, path.c_str(), ',', ',', label_and_length(), 0));
    const std::string text = scratch_folder::read(path);
    EXPECT_NE(text.find("6000,50,Steel,B1,2,\"1,5\",\"0,3\",\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Length\r\n\"99,5\"\r\n"), std::string::npos) << text;

    // A decimal point while the user's locale has a comma.
    ASSERT_TRUE(export_csv(bars, path.c_str(), ';', '.', label_and_length(), 0));
    EXPECT_NE(scratch_folder::read(path).find("6000;50;Steel;B1;2;1.5;0.3;\r\n"), std::string::npos);
    char printed[16];
    // Printing 1.5 after the export shows the export left the process locale as it found it.
    std::snprintf(printed, sizeof printed, "%g", 1.5);
    EXPECT_STREQ(printed, "1,5");  // the user's locale again
}

TEST_F(result_list_export, an_export_into_a_missing_folder_fails_and_restores_the_locale)
{
    comma_locale_scope comma;
    t_list_of_bars bars;
    fill_bars(bars);
    t_list_of_sheets_2d sheets;
    sheets.append_owned(new_sheet(1, 0));
    const sheet_columns c;
    // The folder missing is never created, so each of the four writers must fail to open its file.
    const std::string path = folder.file("missing/list");
    EXPECT_FALSE(export_csv(bars, path.c_str(), ',', '.', label_and_length(), -1));
    EXPECT_FALSE(export_xlsx(bars, path.c_str(), '.', label_and_length(), -1));
    EXPECT_FALSE(export_csv(sheets, path.c_str(), ',', '.', true, c.pieces, true, c.wastes, true, c.cuts, -1));
    EXPECT_FALSE(export_xlsx(sheets, path.c_str(), '.', true, c.pieces, true, c.wastes, true, c.cuts, -1));
    // No writer makes the folder on failure.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
    char printed[16];
    std::snprintf(printed, sizeof printed, "%g", 1.5);
    // Even after failed exports the locale is back; without a comma locale the plain point is
    // expected.
    EXPECT_STREQ(printed, comma.active() ? "1,5" : "1.5");
}

TEST_F(result_list_export, bars_as_xlsx)
{
    t_list_of_bars bars;
    fill_bars(bars);
    const std::string path = folder.file("bars.xlsx");
    ASSERT_TRUE(export_xlsx(bars, path.c_str(), '.', label_and_length(), -1));
    // describe_cell gives s: and the text for a string cell, n: and the value for a number, or
    // none for no cell; lengths and decimals are written as strings, while item numbers,
    // quantities and priorities are numbers.
    const auto cells = read_xlsx_cells(path);
    const auto cell = [&](const char* ref) { return describe_cell(cells, ref); };
    EXPECT_EQ(cell("A1"), "s:Bar");
    EXPECT_EQ(cell("B1"), "n:1");
    EXPECT_EQ(cell("C1"), "s:Quantity");
    EXPECT_EQ(cell("D1"), "n:1");
    EXPECT_EQ(cell("A2"), "s:Length");
    EXPECT_EQ(cell("G2"), "s:Area");
    // Rows follow the CSV lines one to one: title, header, values, then the Pieces and Waste
    // sections.
    EXPECT_EQ(cell("A3"), "s:6000");
    EXPECT_EQ(cell("C3"), "s:Steel");
    EXPECT_EQ(cell("E3"), "n:2");
    EXPECT_EQ(cell("F3"), "s:1.5");
    EXPECT_EQ(cell("A4"), "s:Pieces");
    EXPECT_EQ(cell("A5"), "s:Label");
    EXPECT_EQ(cell("B5"), "s:Length");
    EXPECT_EQ(cell("A6"), "s:a,b");
    EXPECT_EQ(cell("B6"), "s:1250");
    EXPECT_EQ(cell("B7"), "s:12 1/2");
    EXPECT_EQ(cell("A8"), "s:Waste");
    EXPECT_EQ(cell("A9"), "s:Length");
    EXPECT_EQ(cell("A10"), "s:100");
    // Bar 2's title is row 11, its header 12 and its values 13, where column D is the empty label.
    EXPECT_EQ(cell("A11"), "s:Bar");
    EXPECT_EQ(cell("B11"), "n:2");
    EXPECT_EQ(cell("D11"), "n:4");
    EXPECT_EQ(cell("D13"), "none");  // an empty label writes no cell
}

TEST_F(result_list_export, sheets_as_xlsx)
{
    t_list_of_sheets_2d sheets;
    sheets.append_owned(new_sheet(3, 1));
    sheets.append_owned(new_sheet(1, 0));
    const sheet_columns c;
    const std::string path = folder.file("sheets.xlsx");
    // Index 1 writes only the second sheet, still numbered 2, so its grain 0 gives an empty
    // Texture cell.
    ASSERT_TRUE(export_xlsx(sheets, path.c_str(), '.', true, c.pieces, true, c.wastes, true, c.cuts, 1));
    const auto cells = read_xlsx_cells(path);
    const auto cell = [&](const char* ref) { return describe_cell(cells, ref); };
    EXPECT_EQ(cell("A1"), "s:Sheet");
    EXPECT_EQ(cell("B1"), "n:2");
    EXPECT_EQ(cell("D1"), "n:1");
    EXPECT_EQ(cell("D2"), "s:Texture");
    EXPECT_EQ(cell("A3"), "s:2800");
    EXPECT_EQ(cell("C3"), "s:MDF \"18\"");
    EXPECT_EQ(cell("D3"), "none");  // no grain
    EXPECT_EQ(cell("F3"), "n:1");
    EXPECT_EQ(cell("A4"), "s:Pieces");
    EXPECT_EQ(cell("C5"), "s:Rotated");
    EXPECT_EQ(cell("C6"), "s:Yes");
    EXPECT_EQ(cell("A7"), "s:Waste");
    EXPECT_EQ(cell("C8"), "s:Mass");  // this form has the mass column, always empty
    EXPECT_EQ(cell("A9"), "s:2200");
    EXPECT_EQ(cell("C9"), "none");
    EXPECT_EQ(cell("A10"), "s:Cuts");
    EXPECT_EQ(cell("A11"), "s:Left");
    EXPECT_EQ(cell("B12"), "s:1");
    // Nothing follows the cut values in row 12.
    EXPECT_EQ(cell("A13"), "none");
}

TEST_F(result_list_export, column_values_by_position)
{
    t_piece_fractional_1d p1 = piece_1d("12 1/2", "lbl", "cust");
    p1.color = 255;
    p1.a1 = 45;
    p1.price = 2.5;
    p1.start_top_x = size("3");
    t_pieces_1d_columns c1;
    show(c1.color, 0);
    show(c1.angle1, 1);
    show(c1.price, 2);
    show(c1.start_top, 3);
    show(c1.ox_rotated, 4);
    // The third argument is a position: the value comes from whichever column is shown there, so
    // color at 0 gives 255.
    EXPECT_EQ(column_value(p1, c1, 0).str(), "255");
    EXPECT_EQ(column_value(p1, c1, 1).str(), "45");
    EXPECT_EQ(column_value(p1, c1, 2).str(), "2.5");
    EXPECT_EQ(column_value(p1, c1, 3).str(), "3");
    EXPECT_EQ(column_value(p1, c1, 4).str(), "");  // not a column of the list
    // No column sits at position 9, which also gives an empty text.
    EXPECT_EQ(column_value(p1, c1, 9).str(), "");

    t_piece_fractional_2d p2;
    p2.edge_band.right_name = my_w_string(u"ABS");
    p2.grinding.bottom_thick = size("1/4");
    p2.mass = 0.75;
    t_pieces_2d_columns c2;
    show(c2.edge_band_right, 0);
    show(c2.grinding_bottom, 1);
    show(c2.mass, 2);
    show(c2.rotated, 3);
    EXPECT_EQ(column_value(p2, c2, 0).str(), "ABS");
    // A fraction under one is written with a whole part of 0.
    EXPECT_EQ(column_value(p2, c2, 1).str(), "0 1/4");
    EXPECT_EQ(column_value(p2, c2, 2).str(), "0.75");
    // rotated was left 0, so the text is No.
    EXPECT_EQ(column_value(p2, c2, 3).str(), "No");

    t_waste_fractional_2d w;
    w.top_y = size("7");
    t_wastes_2d_columns cw;
    show(cw.top, 0);
    show(cw.mass, 1);
    EXPECT_EQ(column_value(w, cw, 0).str(), "7");
    // Waste rows have a mass column with no value, matching the empty XLSX cell.
    EXPECT_EQ(column_value(w, cw, 1).str(), "");

    t_cut_fractional cut;
    cut.bottom_x = decimal(5.5);
    cut.level = 3;
    t_cuts_2d_columns cc;
    show(cc.right, 0);
    show(cc.level, 1);
    // The right column reads the bottom x, here a decimal 5.5.
    EXPECT_EQ(column_value(cut, cc, 0).str(), "5.5");
    EXPECT_EQ(column_value(cut, cc, 1).str(), "3");
}

} // namespace
