
/*
 * Tests how a parts grid is cleaned and how single cell values are checked. Each test builds a
 * grid with the fixture's parts_grid and fills its cells. It then runs one of
 * clean_parts_grid_rows, clean_formula_parts_grid_rows, delete_empty_parts_rows or a check
 * function, and asserts the rows that survive, their text and the returned code. The parameterised
 * suites give each rule its own named case. The check tests queue one OK answer on the fixture's
 * dialogs before each call that should refuse, then compare the recorded message.
 */
#include <memory>

#include "core/job/variables_array.h"
#include "grids/grain_images.h"
#include "grids/parts_grid_cleaning.h"
#include "grids/parts_grid_operations.h"
#include "grid_fixtures.h"

namespace {

// Adds rows() to build one filled data row per pair, and clean() to clean every data row of a
// grid.
class parts_cleaning : public grids_fixture {
protected:
    // Refers into the base fixture's columns, which are built before this member, so the reference
    // stays valid for the whole test.
    const t_parts_columns& c = columns.parts;

    // One data row per entry of lengths, every other cell filled sensibly.
    std::unique_ptr<TProfGrid> rows(std::initializer_list<std::pair<const char*, const char*>> sizes)
    {
        // The grid starts with one blank data row per pair, and each is filled below. Tests here
        // read row 2 as the first data row.
        auto grid = parts_grid(static_cast<int>(sizes.size()));
        int row = grid->FixedRows();
        for (const auto& [length, width] : sizes) {
            grid->set_text(c.length.position, row, length);
            grid->set_text(c.width.position, row, width);
            grid->set_text(c.quantity.position, row, "1");
            // Labels are numbered from the first data row, so after deletions they show which
            // original rows survived. For example, row 3 is labelled "row 2".
            grid->set_text(c.label.position, row, QString("row %1").arg(row - 1));
            ++row;
        }
        return grid;
    }
    // Passes the last row index, RowCount() - 1, because the range is inclusive at both ends.
    int clean(TProfGrid& grid) { return clean_parts_grid_rows(grid.FixedRows(), grid.RowCount() - 1, grid, c); }
};

// One single-row case: the length, width and quantity typed in, the expected cleaning code, and
// the quantity text expected if the row is kept.
struct row_case {
    const char* what;
    const char* length;
    const char* width;
    const char* quantity;
    int code;             // of the cleaning
    const char* kept_quantity;  // the quantity text of a kept row
};

// GoogleTest calls PrintTo when it reports a failed case, so only the short description is
// printed.
void PrintTo(const row_case& c, std::ostream* os)
{
    *os << c.what;
}

class parts_row_cleaning : public parts_cleaning, public ::testing::WithParamInterface<row_case> {};

TEST_P(parts_row_cleaning, repairs_or_deletes_the_row)
{
    const row_case& r = GetParam();
    auto grid = rows({{r.length, r.width}});
    // rows() always writes "1" as the quantity, so this overwrite is what lets the empty, decimal
    // and bad quantity cases reach the cleaner.
    grid->set_text(c.quantity.position, 2, r.quantity);
    EXPECT_EQ(clean(*grid), r.code);
    // Code 0 means the row survives, leaving the fixed rows plus one data row. Any other code
    // means the grid is back to its two fixed rows.
    if (r.code == 0) {
        ASSERT_EQ(grid->RowCount(), 3);
        EXPECT_EQ(text_of(*grid, c.quantity.position, 2), r.kept_quantity);
    } else {
        EXPECT_EQ(grid->RowCount(), 2) << "the row went";
    }
}

// Unreadable numbers in length or width return 1. A missing or near-zero length, a width clearly
// below zero, or a bad quantity return 6. Values within a millionth of zero are tolerated for
// width, so -0.0000005 is kept, but 0.0000005 is not enough for a length. An empty or decimal
// quantity is rewritten as "1", while "0.5" is deleted. "$10" and " 4 " are kept exactly as typed.
INSTANTIATE_TEST_SUITE_P(
    cases, parts_row_cleaning,
    ::testing::Values(row_case{"sound row", "100", "50", "7", 0, "7"},
                      row_case{"empty length", "", "50", "1", 6, ""},
                      row_case{"letters as length", "abc", "50", "1", 1, ""},
                      row_case{"zero denominator", "1/0", "50", "1", 1, ""},
                      row_case{"letters as width", "100", "x", "1", 1, ""},
                      row_case{"length within a millionth of zero", "0.0000005", "50", "1", 6, ""},
                      row_case{"width a little below zero", "100", "-0.0000005", "1", 0, "1"},
                      row_case{"width below zero", "100", "-0.01", "1", 6, ""},
                      row_case{"empty width is a bar", "100", "", "1", 0, "1"},
                      row_case{"empty quantity becomes one", "100", "50", "", 0, "1"},
                      row_case{"decimal quantity becomes one", "100", "50", "2.5", 0, "1"},
                      row_case{"quantity below one half", "100", "50", "0.5", 6, ""},
                      row_case{"quantity letters", "100", "50", "abc", 6, ""},
                      row_case{"negative quantity", "100", "50", "-3", 6, ""},
                      row_case{"overflowing quantity", "100", "50", "99999999999", 6, ""},
                      row_case{"hexadecimal quantity", "100", "50", "$10", 0, "$10"},
                      row_case{"quantity with blanks", "100", "50", " 4 ", 0, " 4 "}),
    [](const auto& info) { return name_from_description(info.param.what); });

// The rows are "" (code 6), "10", "abc" (code 1) and "20". Rows 2 and 4 go, so "row 2" and "row 4"
// move to rows 2 and 3, and column 0 is renumbered 1 and 2. The returned 1 comes from "abc", the
// last deletion. The reverse grid shows that the order decides the code: 6.
TEST_F(parts_cleaning, the_code_is_that_of_the_last_deletion_and_rows_are_renumbered)
{
    auto grid = rows({{"", "1"}, {"10", "1"}, {"abc", "1"}, {"20", "1"}});
    EXPECT_EQ(clean(*grid), 1);
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(text_of(*grid, c.label.position, 2), "row 2");
    EXPECT_EQ(text_of(*grid, c.label.position, 3), "row 4");
    EXPECT_EQ(text_of(*grid, 0, 2), "1");
    EXPECT_EQ(text_of(*grid, 0, 3), "2");

    auto reverse = rows({{"abc", "1"}, {"", "1"}});
    EXPECT_EQ(clean(*reverse), 6);
}

// Three rows with an empty length sit at rows 2 to 4. Cleaning 3..3 deletes only row 3, so the
// label "row 3" from row 4 shifts up. Cleaning 3..40 then removes the row now at 3 and leaves row
// 2 untouched.
TEST_F(parts_cleaning, only_the_given_rows_are_cleaned)
{
    auto grid = rows({{"", "1"}, {"", "1"}, {"", "1"}});
    EXPECT_EQ(clean_parts_grid_rows(3, 3, *grid, c), 6);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(text_of(*grid, c.label.position, 3), "row 3");
    EXPECT_EQ(clean_parts_grid_rows(3, 40, *grid, c), 6) << "a range past the end stops at the last row";
    EXPECT_EQ(grid->RowCount(), 3);
}

TEST_F(parts_cleaning, cells_are_normalised)
{
    // One row per normalisation case. Column g takes grain cases in rows 2 to 5, and column r
    // takes rotation cases in rows 2 to 4. Row 5's rotation is never set.
    auto grid = rows({{"100", "50"}, {"100", "50"}, {"100", "50"}, {"100", "50"}});
    const int g = c.grain.position;
    const int r = c.allow_rotation.position;
    // A grain typed as text becomes custom data with a picture, and its text is emptied. "z"
    // becomes grain 0 with no picture.
    grid->set_text(g, 2, "2");
    grid->set_text(g, 3, "+1");
    grid->set_custom_data(g, 4, QVariant(1));
    grid->set_picture(g, 4, grain_image_list().image(1).toImage());
    grid->set_text(g, 4, "5");
    grid->set_text(g, 5, "z");
    // Rotation text "1" or "0" sets the check box and is cleared. An empty text leaves the box as
    // it was: false in row 4, and checked in untouched row 5.
    grid->set_text(r, 2, "1");
    grid->set_checked(r, 3, true);
    grid->set_text(r, 3, "0");
    grid->set_checked(r, 4, false);
    // Material is trimmed of spaces and tabs. A negative or letter grinding is emptied, while the
    // fraction "1/2" stays.
    grid->set_text(c.material.position, 2, "  Oak \t");
    grid->set_text(c.grinding_top.position, 2, "-1");
    grid->set_text(c.grinding_left.position, 2, "ab");
    grid->set_text(c.grinding_right.position, 2, "1/2");
    int changes = 0;
    // Counts every OnCellChanged call, so the test can require that cleaning fires none.
    grid->OnCellChanged = [&](TProfGrid&, int, int, const QString&, QString&, bool&) { ++changes; };

    EXPECT_EQ(clean(*grid), 0);
    EXPECT_EQ(changes, 0) << "cleaning is not an edit";
    EXPECT_EQ(grid->custom_data(g, 2).toInt(), 2);
    EXPECT_FALSE(grid->cell(g, 2).picture.isNull());
    EXPECT_EQ(text_of(*grid, g, 2), "");
    EXPECT_EQ(grid->custom_data(g, 3).toInt(), 1) << "a grain typed as +1 is grain 1";
    EXPECT_EQ(grid->custom_data(g, 4).toInt(), 1) << "5 leaves an existing picture alone";
    EXPECT_FALSE(grid->cell(g, 4).picture.isNull());
    EXPECT_EQ(grid->custom_data(g, 5).toInt(), 0);
    EXPECT_TRUE(grid->cell(g, 5).picture.isNull());
    EXPECT_TRUE(grid->checked(r, 2));
    EXPECT_FALSE(grid->checked(r, 3));
    EXPECT_FALSE(grid->checked(r, 4)) << "an empty rotation cell keeps its box";
    EXPECT_TRUE(grid->checked(r, 5));
    EXPECT_EQ(text_of(*grid, r, 2), "");
    EXPECT_EQ(text_of(*grid, c.material.position, 2), "Oak");
    EXPECT_EQ(text_of(*grid, c.grinding_top.position, 2), "");
    EXPECT_EQ(text_of(*grid, c.grinding_left.position, 2), "");
    EXPECT_EQ(text_of(*grid, c.grinding_right.position, 2), "1/2");
}

// Formula cleaning over rows 2..3 returns 0 and deletes nothing. It keeps formula text, an empty
// length and a quantity of "0", but still turns grain text "1" into custom data.
TEST_F(parts_cleaning, the_formula_grid_keeps_its_formulas_and_every_row)
{
    auto grid = rows({{"L-2", "W/2"}, {"", ""}});
    grid->set_text(c.quantity.position, 3, "0");
    grid->set_text(c.grain.position, 2, "1");
    EXPECT_EQ(clean_formula_parts_grid_rows(2, 3, *grid, c), 0);
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(text_of(*grid, c.length.position, 2), "L-2");
    EXPECT_EQ(text_of(*grid, c.length.position, 3), "");
    EXPECT_EQ(text_of(*grid, c.quantity.position, 3), "0");
    EXPECT_EQ(grid->custom_data(c.grain.position, 2).toInt(), 1);
}

// Rows 2 to 4 start empty and only row 3 gets a label. Deleting the empty rows leaves that row
// alone, renumbered 1 in column 0. Once its label is cleared, deleting again leaves only the fixed
// rows, with no blank row added back.
TEST_F(parts_cleaning, empty_rows_are_deleted_without_a_blank_row_left)
{
    auto grid = parts_grid(3);
    grid->set_text(c.label.position, 3, "keep");
    delete_empty_parts_rows(*grid, c);
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(text_of(*grid, 0, 2), "1");
    grid->set_text(c.label.position, 2, "");
    delete_empty_parts_rows(*grid, c);
    EXPECT_EQ(grid->RowCount(), 2);
}

// One cell value checked against one column. The columns here are 1 length, 2 width, 3 quantity, 7
// label, 8 edge band name, and 13 and 15 grinding.
struct check_case {
    const char* what;
    int column;  // in the start layout of the parts set
    const char* text;
    const char* message;  // empty: accepted
};

void PrintTo(const check_case& c, std::ostream* os)
{
    *os << c.what;
}

class parts_cell_check : public parts_cleaning, public ::testing::WithParamInterface<check_case> {};

// The refusal text shared by the cases that type a comma as the decimal mark.
const char* const real_or_fraction =
    "The value must be a real or fractional number. Try to replace the comma with the dot if you want to enter a "
    "real number.";

TEST_P(parts_cell_check, refuses_with_its_message)
{
    const check_case& k = GetParam();
    // A case refuses exactly when its message is non-empty, which is tested through its first
    // character.
    const bool refused = *k.message != 0;
    if (refused)
        dialogs.expect_message(mrOk);
    // A refusal returns false and shows exactly one error box with only an OK button.
    EXPECT_EQ(check_parts_cell_value(k.text, k.column, c), !refused);
    if (refused) {
        ASSERT_EQ(dialogs.records().size(), 1u);
        EXPECT_EQ(dialogs.records()[0].text.toStdString(), k.message);
        EXPECT_EQ(dialogs.records()[0].message_kind, mtError);
        EXPECT_EQ(dialogs.records()[0].buttons, TMsgDlgButtons(mbOK));
    }
}

// A length must be greater than zero, while width and grinding may be zero but not negative. A
// quantity must be a whole number that fits, yet "0x10" is accepted. Label and edge band name are
// not checked as numbers, so "-1" passes as a name.
INSTANTIATE_TEST_SUITE_P(
    cases, parts_cell_check,
    ::testing::Values(check_case{"empty length", 1, "", ""},
                      check_case{"length", 1, "12 1/2", ""},
                      check_case{"zero length", 1, "0", "The value must be greater than zero: 0"},
                      check_case{"negative length", 1, "-1", "The value must be greater than zero: -1"},
                      check_case{"length with a comma", 1, "1,5", real_or_fraction},
                      check_case{"zero width", 2, "0", ""},
                      check_case{"negative width", 2, "-0.5", "The value must be greater or equal to zero: -0.5"},
                      check_case{"grinding with a comma", 13, "2,5", real_or_fraction},
                      check_case{"negative grinding", 15, "-1", "The value must be greater or equal to zero: -1"},
                      check_case{"edge band name", 8, "-1", ""},
                      check_case{"zero quantity", 3, "0", "The value must be greater than zero: 0"},
                      check_case{"decimal quantity", 3, "1.5", "Invalid number: 1.5"},
                      check_case{"overflowing quantity", 3, "99999999999", "Invalid number: 99999999999"},
                      check_case{"hexadecimal quantity", 3, "0x10", ""},
                      check_case{"quantity", 3, "12", ""},
                      check_case{"label", 7, "anything", ""}),
    [](const auto& info) { return name_from_description(info.param.what); });

// Checks formula cells against a variables array holding L and t, both 18, passed by pointer to
// check_formula_parts_cells.
class formula_cell_check : public parts_cleaning {
protected:
    formula_cell_check()
    {
        for (const char16_t* name : {u"L", u"t"}) {
            t_variable& variable = variables.items.emplace_back();
            variable.set_name(name);
            variable.value = 18;
        }
    }

    bool check(const char* text, int column) { return check_formula_parts_cells(text, column, c, &variables); }

    t_variables_array variables;
};

TEST_F(formula_cell_check, formulas_are_parsed_with_the_products_variables_and_plain_numbers_checked)
{
    // Accepted formulas and the empty text raise no dialog. Each refused call below is preceded by
    // one queued OK.
    EXPECT_TRUE(check("L-2*t", 1));
    EXPECT_TRUE(check("abs(L-100)/2.5", 2));
    EXPECT_TRUE(check("0", 2)) << "a plain width of 0";
    EXPECT_TRUE(check("", 1));

    dialogs.expect_message(mrOk);
    EXPECT_FALSE(check("L?2", 1));
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(check("0", 1));
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(check("-1", 2));
    dialogs.expect_message(mrOk);
    // Column 12 refuses the fraction "1/2" with a bare "Invalid number". In column 14, "-0.5" is
    // refused but "0.5" passes without a dialog.
    EXPECT_FALSE(check("1/2", 12));
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(check("-0.5", 14));
    EXPECT_TRUE(check("0.5", 14));
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(check("2.5", 3));
    dialogs.expect_message(mrOk);
    // Spaces and a lower-case "l" fail to parse at index 1, because the variable is named L. "-0"
    // in width is refused as a negative plain number.
    EXPECT_FALSE(check("L - 2", 1));
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(check("l*2", 2));
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(check("-0", 2)) << "no formula reads it";

    // The nine texts match the nine refusals in the order they were made.
    const QStringList texts = messages();
    ASSERT_EQ(texts.size(), 9);
    EXPECT_EQ(texts[0].toStdString(), "Error parsing expression[Index = 1]: L?2");
    EXPECT_EQ(texts[1].toStdString(), "The value must be greater than zero: 0");
    EXPECT_EQ(texts[2].toStdString(), "The value must be greater or equal to zero: -1");
    EXPECT_EQ(texts[3].toStdString(), "Invalid number");
    EXPECT_EQ(texts[4].toStdString(), "The value must be greater or equal to zero: -0.5");
    EXPECT_EQ(texts[5].toStdString(), "Invalid number: 2.5");
    EXPECT_EQ(texts[6].toStdString(), "Error parsing expression[Index = 1]: L - 2");
    EXPECT_EQ(texts[7].toStdString(), "Error parsing expression[Index = 1]: l*2");
    EXPECT_EQ(texts[8].toStdString(), "The value must be greater or equal to zero: -0");
}

}  // namespace
