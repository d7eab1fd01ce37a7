// The computed parts, the variables and the OK check of the parameterized
// product chooser, on the grid model with the real evaluator.

#include "products/parameterized_choose_rules.h"

#include <limits>

#include "chooser_fixture.h"
#include "grids/grid_column_setup.h"
#include "grids/parts_grid_operations.h"
#include "products/product_choose_rules.h"
#include "../core/comma_locale.h"
#include "../case_names.h"

namespace {

// Keeps a product, its computed parts grid and its variables grid side by side, as the
// parameterized chooser shows them. The expectations below show that each product built by
// cabinet_with carries L = 600 and W = 400, with L in the first variables row.
class parameterized_rules : public chooser_test {
protected:
    parameterized_rules() : variables(2, 1, 0, 1)
    {
        // The computed grid gets the chooser's column layout and header once, before any rows
        // exist, so show only has to make and fill rows.
        setup_chooser_parts_grid(computed, columns());
        setup_parts_grid_header(computed, true, columns());
    }

    void show(const t_product_complex& shown)
    {
        // The product is copied first because type_value and error_message read and change the
        // fixture's copy, not the caller's. Rows are made one per part, sizes are computed from
        // the formulas, the remaining cells are filled, and the variables grid is filled from the
        // same copy.
        product = shown;
        make_computed_rows(computed, columns(), product.parts.count());
        compute_sizes(computed, columns(), product);
        fill_computed_parts(computed, columns(), product);
        fill_chooser_variables_grid(variables, product.variables);
    }

    // Reads the shown text of a data row counted from the first row below the header, so error
    // texts come back exactly as displayed.
    QString length(int data_row) const { return at(computed, columns().length, data_row); }
    QString width(int data_row) const { return at(computed, columns().width, data_row); }

    // The user types text into the value cell of data row data_row; the
    // sizes follow when the edit is taken.
    t_variable_edit type_value(int data_row, const QString& text)
    {
        // The text is copied because variable_cell_changed takes it by reference and may rewrite
        // it, as the empty text that comes back as "0" shows; the rewritten form is what lands in
        // the cell.
        QString new_text = text;
        // Data rows sit below the variables grid's fixed rows, so data row 0 is grid row
        // FixedRows().
        const int row = variables.FixedRows() + data_row;
        const t_variable_edit edit = variable_cell_changed(variables, variable_value_col, row, new_text,
                                                           product.variables);
        // Only an accepted edit is written to the cell and recomputes the sizes; a refused one
        // leaves the cell, the sizes and product.variables as they were, which the refusal tests
        // check.
        if (edit == t_variable_edit::changed) {
            variables.set_text(variable_value_col, row, new_text);
            compute_sizes(computed, columns(), product);
        }
        return edit;
    }

    // Gives the OK check's message, or the marker "(none)" when find_computed_parts_error finds no
    // bad row, so tests compare one string either way.
    QString error_message() const
    {
        QString message;
        return find_computed_parts_error(computed, columns(), product, message) ? message : QString("(none)");
    }

    // The fixture's own copy of the shown product; type_value changes its variables in place.
    t_product_complex product;
    TProfGrid computed;
    TProfGrid variables;
};

// With L = 600 and W = 400: L-36 = 564, W/2 = 200, L/7 = 85.7142857142857 at fifteen significant
// digits, and (L+W)*2 = 2000.
TEST_F(parameterized_rules, formulas_are_computed_with_the_product_variables)
{
    show(cabinet_with({{u"L-36", u"W/2"}, {u"L/7", u"(L+W)*2"}}));
    EXPECT_EQ(length(0), QString("564"));
    EXPECT_EQ(width(0), QString("200"));
    EXPECT_EQ(length(1), QString("85.7142857142857"));
    EXPECT_EQ(width(1), QString("2000"));
    EXPECT_EQ(error_message(), QString("(none)"));

    // What the main window's reader makes of the rows.
    t_parts_fractional_or_true_shape_array parts;
    // Reading the computed rows back as parts checks that the shown sizes are plain numbers a
    // parts reader accepts, not formulas.
    parts_grid_to_array(parts, computed, columns(), true, false);
    ASSERT_EQ(parts.count(), 2);
    EXPECT_DOUBLE_EQ(parts[0].length.to_double(), 564);
    EXPECT_DOUBLE_EQ(parts[0].width.to_double(), 200);
}

TEST_F(parameterized_rules, bad_formulas_show_their_error_and_empty_formulas_empty_cells)
{
    // X is not a variable, so X-36 fails to parse; W/0 parses but fails evaluation. A blank-only
    // length is a parse error while an empty width leaves its cell empty, abs(L-700) gives
    // |600-700| = 100, and L*(W lacks its closing bracket.
    show(cabinet_with({{u"X-36", u"W/0"}, {u" ", u""}, {u"", u"W"}, {u"abs(L-700)", u"L*(W"}}));
    EXPECT_EQ(length(0), QString("Error parsing expression"));
    EXPECT_EQ(width(0), QString("Error evaluating expression"));
    EXPECT_EQ(length(1), QString("Error parsing expression"));
    EXPECT_TRUE(computed.cell_is_empty(columns().width.position, computed.FixedRows() + 1));
    EXPECT_TRUE(computed.cell_is_empty(columns().length.position, computed.FixedRows() + 2));
    EXPECT_EQ(width(2), QString("400"));
    EXPECT_EQ(length(3), QString("100"));
    EXPECT_EQ(width(3), QString("Error parsing expression"));
}

TEST_F(parameterized_rules, a_size_that_is_not_finite_cannot_be_evaluated)
{
    // 1e200 cubed is 1e600, past the largest double of about 1.8e308, so the result is infinite
    // and the cell shows the evaluation error; the OK check names the formula after a colon.
    t_product_complex big = cabinet_with({{u"L*L*L", u"W"}});
    big.variables[0].value = 1e200;
    show(big);
    EXPECT_EQ(length(0), QString("Error evaluating expression"));
    EXPECT_EQ(error_message(), QString("Error evaluating expression: L*L*L"));
}

TEST_F(parameterized_rules, typing_values_recomputes_refuses_and_clears)
{
    // Row 1 is the variables grid's first data row and names L with 600. Typing 700 into data row
    // 0 sets L, giving L-36 = 664, L = 700 and L/2 = 350, while W/2 stays 200.
    show(cabinet_with({{u"L-36", u"W/2"}, {u"L", u"L/2"}}));
    ASSERT_EQ(data_rows(variables), 2);
    EXPECT_EQ(variables.text(variable_name_col, 1), QString("L"));
    EXPECT_EQ(variables.text(variable_value_col, 1), QString("600"));

    EXPECT_EQ(type_value(0, "700"), t_variable_edit::changed);
    EXPECT_EQ(length(0), QString("664"));
    EXPECT_EQ(length(1), QString("700"));
    EXPECT_EQ(width(1), QString("350"));
    EXPECT_EQ(width(0), QString("200"));

    // Letters are refused: L keeps 700 and nothing is recomputed.
    EXPECT_EQ(type_value(0, "abc"), t_variable_edit::refused);
    EXPECT_DOUBLE_EQ(product.variables[0].value, 700);
    EXPECT_EQ(length(1), QString("700"));

    // An empty text counts as a change to zero and is written back as "0", so L-36 becomes -36 and
    // the OK check refuses the row, quoting that value.
    EXPECT_EQ(type_value(0, ""), t_variable_edit::changed);
    EXPECT_EQ(variables.text(variable_value_col, 1), QString("0"));
    EXPECT_DOUBLE_EQ(product.variables[0].value, 0);
    EXPECT_EQ(length(0), QString("-36"));
    EXPECT_EQ(error_message(), QString("The value must be greater than zero: -36"));
}

TEST_F(parameterized_rules, infinity_typed_as_a_value_is_refused)
{
    // Each spelling would give a non-finite value (1e999 overflows a double), so all are refused;
    // the streamed text names a failing spelling, and L keeps 600 so the length stays 564.
    show(cabinet_with({{u"L-36", u"W/2"}}));
    for (const char* text : {"inf", "-inf", "nan", "INF", "1e999", "infinity"})
        EXPECT_EQ(type_value(0, text), t_variable_edit::refused) << text;
    EXPECT_DOUBLE_EQ(product.variables[0].value, 600);
    EXPECT_EQ(length(0), QString("564"));
}

TEST_F(parameterized_rules, after_sorting_the_variables_a_value_goes_to_the_variable_the_row_names)
{
    // Sorting by value ascending puts W (400) above L (600). Typing into data row 0 must set the
    // variable that row names, W rather than variables[0], so W/2 becomes 1000/2 = 500.
    show(cabinet_with({{u"L-36", u"W/2"}}));
    variables.sort_by_column(variable_value_col, true);
    ASSERT_EQ(variables.text(variable_name_col, 1), QString("W"));
    type_value(0, "1000");
    EXPECT_DOUBLE_EQ(product.variables[1].value, 1000);
    EXPECT_DOUBLE_EQ(product.variables[0].value, 600);
    EXPECT_EQ(width(0), QString("500"));
}

TEST_F(parameterized_rules, a_sorted_computed_grid_keeps_each_part_in_its_row)
{
    // The lengths are L-36 = 564 and L-500 = 100, so sorting by length puts the MDF part first.
    // Data row 1 of the unsorted variables grid is W, and setting it to 800 gives MDF 800/4 = 200
    // and Oak 800/2 = 400, each written to the row that now shows its part.
    t_product_complex shown = cabinet_with({{u"L-36", u"W/2"}, {u"L-500", u"W/4"}});
    shown.parts[0].material = my_w_string("Oak");
    shown.parts[1].material = my_w_string("MDF");
    show(shown);
    computed.sort_by_column(columns().length.position, true);
    ASSERT_EQ(at(computed, columns().material, 0), QString("MDF"));
    type_value(1, "800");
    EXPECT_EQ(at(computed, columns().material, 0), QString("MDF"));
    EXPECT_EQ(width(0), QString("200"));
    EXPECT_EQ(at(computed, columns().material, 1), QString("Oak"));
    EXPECT_EQ(width(1), QString("400"));
}

TEST_F(parameterized_rules, every_showing_fills_the_rows_from_the_product_alone)
{
    // A part with grinding, grain 1, no rotation and use_it 0 is shown, then a plain product; the
    // second showing must reset every cell the first one set, so nothing carries over between
    // products.
    t_product_complex ground = cabinet_with({{u"L-36", u"W/2"}});
    t_part_as_string& part = ground.parts[0];
    part.grinding.top_thick = fractional_double(2);
    part.grinding.right_thick = fractional_double(1);
    part.grain = 1;
    part.allow_rotation = 0;
    part.use_it = 0;
    part.material = my_w_string("Oak");
    show(ground);
    const t_parts_columns& c = columns();
    const int row = computed.FixedRows();
    // Grinding 2 shows as "2", use_it 0 unchecks the box in the index column, and grain 1 is kept
    // as custom data with a picture.
    EXPECT_EQ(at(computed, c.grinding_top, 0), QString("2"));
    EXPECT_FALSE(computed.checked(c.allow_rotation.position, row));
    EXPECT_FALSE(computed.checked(c.index.position, row));
    EXPECT_EQ(computed.custom_data(c.grain.position, row).toInt(), 1);
    EXPECT_FALSE(computed.cell(c.grain.position, row).picture.isNull());

    show(cabinet_with({{u"L-36", u"W/2"}}));
    EXPECT_TRUE(computed.cell_is_empty(c.grinding_top.position, row));
    EXPECT_TRUE(computed.cell_is_empty(c.grinding_right.position, row));
    EXPECT_TRUE(computed.checked(c.allow_rotation.position, row));
    EXPECT_TRUE(computed.checked(c.index.position, row));
    EXPECT_EQ(computed.custom_data(c.grain.position, row).toInt(), 0);
    EXPECT_TRUE(computed.cell(c.grain.position, row).picture.isNull());
    EXPECT_EQ(at(computed, c.material, 0), QString());
    // A plain part shows no material and quantity 1.
    EXPECT_EQ(at(computed, c.quantity, 0), QString("1"));
}

TEST_F(parameterized_rules, the_variables_grid_lists_named_variables_only)
{
    t_product_complex shown = cabinet_with({});
    // The appended variable gets value 5 but keeps its default name, and only two rows are listed.
    // 0.1 + 0.2 is 0.30000000000000004 as a double and shows as "0.3" at fifteen digits. With no
    // parts there are no computed rows and nothing for the OK check to refuse.
    shown.variables.items.emplace_back().value = 5;
    shown.variables[1].value = 0.1 + 0.2;
    show(shown);
    ASSERT_EQ(data_rows(variables), 2);
    EXPECT_EQ(variables.text(variable_value_col, 2), QString("0.3"));
    EXPECT_EQ(data_rows(computed), 0);
    EXPECT_EQ(error_message(), QString("(none)"));
}

// --- reading and writing numbers --------------------------------------------

struct value_case {
    // Names the generated case through described_case_name.
    const char* what;
    const char* text;
    t_variable_text kind;
    // Only compared when kind is number.
    double value;
};

class variable_texts : public ::testing::TestWithParam<value_case> {};

TEST_P(variable_texts, read_as_the_table_says)
{
    const value_case& v = GetParam();
    // Starts at -1 so the test can tell that read_variable_text left the output alone for empty
    // and refused texts.
    double value = -1;
    EXPECT_EQ(read_variable_text(QString(v.text), value), v.kind);
    if (v.kind == t_variable_text::number)
        EXPECT_DOUBLE_EQ(value, v.value);
    else
        EXPECT_DOUBLE_EQ(value, -1);
}

// Blanks around a number are allowed, and blanks alone count as empty. Trailing letters, two
// signs, a lone sign, a comma where the locale uses a point, inf, nan and the overflowing 1e999
// are refused. The value field is ignored for the rows that are not numbers.
INSTANTIATE_TEST_SUITE_P(table, variable_texts,
                         ::testing::Values(value_case{"whole", "700", t_variable_text::number, 700},
                                           value_case{"blanks_around", " 12.5\t", t_variable_text::number, 12.5},
                                           value_case{"signs", "-5", t_variable_text::number, -5},
                                           value_case{"plus", "+5", t_variable_text::number, 5},
                                           value_case{"exponent", "1e3", t_variable_text::number, 1000},
                                           value_case{"empty", "", t_variable_text::empty, 0},
                                           value_case{"only_blanks", "  ", t_variable_text::empty, 0},
                                           value_case{"letters", "abc", t_variable_text::refused, 0},
                                           value_case{"trailing_letters", "12abc", t_variable_text::refused, 0},
                                           value_case{"two_signs", "+-5", t_variable_text::refused, 0},
                                           value_case{"sign_alone", "+", t_variable_text::refused, 0},
                                           value_case{"comma_in_a_point_locale", "1,5", t_variable_text::refused, 0},
                                           value_case{"infinity", "inf", t_variable_text::refused, 0},
                                           value_case{"not_a_number", "nan", t_variable_text::refused, 0},
                                           value_case{"overflow", "1e999", t_variable_text::refused, 0}),
                         described_case_name<value_case>);

TEST(float_to_text, writes_up_to_fifteen_digits)
{
    // Whole numbers get no decimal point or trailing zeros, and 600/7 = 85.714285714285714… is cut
    // to the fifteen significant digits 85.7142857142857.
    EXPECT_EQ(float_to_text(564), QString("564"));
    EXPECT_EQ(float_to_text(0.1 + 0.2), QString("0.3"));
    EXPECT_EQ(float_to_text(600.0 / 7), QString("85.7142857142857"));
    EXPECT_EQ(float_to_text(-36), QString("-36"));
    EXPECT_EQ(float_to_text(0), QString("0"));
}

TEST(float_to_text, follows_a_decimal_comma_both_ways)
{
    comma_locale_scope comma;
    if (!comma.active())
        GTEST_SKIP() << "no comma locale can be made here";
    // Writing and reading both follow the locale's decimal separator, so in a comma locale the
    // point form is refused, just as the comma form is in a point locale.
    EXPECT_EQ(float_to_text(12.5), QString("12,5"));
    double value = 0;
    EXPECT_EQ(read_variable_text("12,5", value), t_variable_text::number);
    EXPECT_DOUBLE_EQ(value, 12.5);
    EXPECT_EQ(read_variable_text("12.5", value), t_variable_text::refused);
}

// --- the OK check -----------------------------------------------------------

struct refusal_case {
    const char* what;
    // Formulas for the second part; the first part is always the good L-36 by W/2.
    const char16_t* length;
    const char16_t* width;
    const char* message;
};

// Reuses the parameterized_rules fixture, driven by a table of second-row formulas.
class ok_check : public parameterized_rules, public ::testing::WithParamInterface<refusal_case> {};

TEST_P(ok_check, refuses_rows_that_cannot_join_the_demand)
{
    const refusal_case& r = GetParam();
    // A good first row: the message names the bad one.
    show(cabinet_with({{u"L-36", u"W/2"}, {r.length, r.width}}));
    EXPECT_EQ(error_message(), QString(r.message));
}

// Lengths must be above zero and widths at or above zero, with the computed value after a colon;
// an empty length is refused with no value, while an empty width passes. With L = 600 and W = 400,
// L/(W-400) divides by zero, L-600 = 0, L-700 = -100 and W-401 = -1.
INSTANTIATE_TEST_SUITE_P(
    table, ok_check,
    ::testing::Values(
        refusal_case{"length_not_parsed", u"L-X", u"W", "Error parsing expression: L-X"},
        refusal_case{"length_not_evaluated", u"L/(W-400)", u"W", "Error evaluating expression: L/(W-400)"},
        refusal_case{"length_empty", u"", u"W", "The value must be greater than zero"},
        refusal_case{"length_zero", u"L-600", u"W", "The value must be greater than zero: 0"},
        refusal_case{"length_negative", u"L-700", u"W", "The value must be greater than zero: -100"},
        refusal_case{"width_not_parsed", u"L", u"W W", "Error parsing expression: W W"},
        refusal_case{"width_not_evaluated", u"L", u"W/0", "Error evaluating expression: W/0"},
        refusal_case{"width_negative", u"L", u"W-401", "The value must be greater or equal to zero: -1"},
        refusal_case{"width_zero_is_fine", u"L", u"W-400", "(none)"},
        refusal_case{"width_empty_is_fine", u"L", u"", "(none)"}),
    described_case_name<refusal_case>);

}  // namespace
