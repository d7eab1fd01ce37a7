/*
 * Tests the variables grid helpers and the product store built on them. Values are parsed and
 * shown in the current default locale, and a value of 0 is shown as an empty cell. Filling skips
 * unnamed variables and keeps one empty row when nothing is left, and reading returns no variable
 * for that row. `store_parameterized_product` writes the name, label, variables and formula parts
 * from the variables and parts grids into a `t_product_complex`, putting the variables in before
 * the formulas are checked. Every check that shows a message needs an answer queued on the
 * fixture's scripted responder before the call.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "grids/grid_column_setup.h"
#include "grids/parts_grid_operations.h"
#include "products/parameterized_product_store.h"
#include "products/product_variables_grid.h"
#include "products_fixture.h"

namespace {

class variables_grid_test : public products_fixture {
protected:
    // The grid gets its columns here, before any test fills it.
    variables_grid_test() { setup_variables_grid(grid); }

    QStringList names() const { return column_texts(grid, variables_name_col); }
    QStringList values() const { return column_texts(grid, variables_value_col); }

    // Pairs are kept in order, empty names included, so that tests can show filling skips them.
    static t_variables_array variables(std::initializer_list<std::pair<const char*, double>> list)
    {
        t_variables_array result;
        for (const auto& [name, value] : list) {
            t_variable v;
            v.name = my_w_string(name);
            v.value = value;
            result.items.push_back(v);
        }
        return result;
    }

    TProfGrid grid;
};

// The user's locale for the life of the object.
class scoped_locale {
public:
    // `saved_` is built before this body runs, so it holds the default locale that was in force
    // before; the destructor puts that one back.
    explicit scoped_locale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~scoped_locale() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

TEST_F(variables_grid_test, values_read_in_the_users_locale_and_never_infinite)
{
    struct t_case {
        QLocale locale;
        QString text;
        bool ok;
        double value;
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // Separators follow the locale: "2,5" is 2.5 in German. Grouped forms such as "1,000" in
    // English and "1.000" in German are refused. Infinite, NaN, overflowing ("1e999") and
    // trailing-junk texts are refused too.
    const std::vector<t_case> cases = {
        {english, "2.5", true, 2.5},     {english, "-3", true, -3.0},      {english, "1e3", true, 1000.0},
        {german, "2,5", true, 2.5},      {english, "abc", false, 0.0},     {english, "", false, 0.0},
        {english, "inf", false, 0.0},    {english, "-inf", false, 0.0},    {english, "nan", false, 0.0},
        {english, "1e999", false, 0.0},  {english, "2.5x", false, 0.0},    {english, "1,000", false, 0.0},
        {german, "1.000", false, 0.0},
    };
    for (const t_case& c : cases) {
        // Declared inside the loop, so each case's locale is restored at the end of its iteration.
        scoped_locale locale(c.locale);
        double value = 0.0;
        EXPECT_EQ(text_to_variable_value(c.text, value), c.ok) << c.text.toStdString();
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text.toStdString();
        }
    }
    scoped_locale locale(german);
    EXPECT_EQ(variable_value_text(2.5), "2,5");
    // A value of 0 is shown as an empty text, and an empty cell reads back as a value.
    EXPECT_EQ(variable_value_text(0.0), "");
    EXPECT_EQ(variable_value_text(0.1), "0,1");
}

TEST_F(variables_grid_test, fill_read_and_a_value_0_shown_empty)
{
    // Four pairs go in but the unnamed one is skipped, giving three rows. The zero value is shown
    // empty yet still reads back as 0.
    fill_variables_grid(grid, variables({{"width", 600}, {"", 5}, {"zero", 0}, {"depth", 0.25}}));
    EXPECT_EQ(names(), QStringList({"width", "zero", "depth"}));
    EXPECT_EQ(values(), QStringList({QLocale().toString(600.0), "", QLocale().toString(0.25)}));

    t_variables_array read;
    read_variables_from_grid(grid, read);
    ASSERT_EQ(read.count(), 3);
    EXPECT_EQ(read[1].name, my_w_string("zero"));
    EXPECT_EQ(read[1].value, 0.0);
    EXPECT_EQ(read[2].value, 0.25);

    // An empty list leaves one empty row, which reads as no variable.
    fill_variables_grid(grid, t_variables_array());
    // The fixed row plus the single empty data row.
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(names(), QStringList({""}));
    read_variables_from_grid(grid, read);
    EXPECT_EQ(read.count(), 0);
}

TEST_F(variables_grid_test, filling_fires_no_edit_logic)
{
    int changes = 0;
    // Counts every call of the edit handler. Filling and resetting must not call it, and must
    // leave it installed.
    grid.OnCellChanged = [&](TProfGrid&, int, int, const QString&, QString&, bool&) { ++changes; };
    fill_variables_grid(grid, variables({{"a", 1}}));
    reset_variables_grid(grid);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(grid.OnCellChanged);
}

TEST_F(variables_grid_test, deleting_every_variable_leaves_one_empty_row)
{
    fill_variables_grid(grid, variables({{"a", 1}, {"b", 2}, {"c", 3}}));
    // Column 1, rows 1 to 3: every data row.
    grid.setSelection(QRect(QPoint(1, 1), QPoint(1, 3)));
    delete_selected_variable_rows(grid);
    EXPECT_EQ(names(), QStringList({""}));
    // The selection collapses to the single cell at column 1, row 1 of the empty row left behind.
    EXPECT_EQ(grid.Selection(), QRect(1, 1, 1, 1));
    // The array starts with an item, so the empty result shows that reading clears it.
    t_variables_array read = variables({{"old", 1}});
    read_variables_from_grid(grid, read);
    EXPECT_EQ(read.count(), 0);
}

TEST_F(variables_grid_test, deleting_the_middle_rows_keeps_the_others_and_suspends_painting)
{
    struct t_counting_view : t_prof_grid_observer {
        void grid_layout_changed() override { ++notices; }
        void grid_cells_changed(int, int, int, int) override { ++notices; }
        void grid_current_changed() override {}
        int notices = 0;
    } view;
    fill_variables_grid(grid, variables({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}));
    grid.set_observer(&view);
    // Rows 2 and 3 (b and c) are deleted. The selection then becomes the single cell at column 0,
    // row 2, where d now sits.
    grid.setSelection(QRect(QPoint(0, 2), QPoint(1, 3)));
    delete_selected_variable_rows(grid);
    grid.set_observer(nullptr);
    EXPECT_EQ(names(), QStringList({"a", "d"}));
    EXPECT_EQ(grid.Selection(), QRect(0, 2, 1, 1));
    // One repaint after the whole deletion, none per row.
    EXPECT_EQ(view.notices, 1);
}

TEST_F(variables_grid_test, new_names_are_refused_when_taken_in_the_same_letter_case)
{
    fill_variables_grid(grid, variables({{"width", 1}}));
    // Names are compared with letter case, so "Width" is accepted beside "width".
    EXPECT_EQ(check_new_variable_name(grid, "width"), t_new_variable_name::already_exists);
    EXPECT_EQ(check_new_variable_name(grid, "Width"), t_new_variable_name::accepted);
    EXPECT_EQ(check_new_variable_name(grid, ""), t_new_variable_name::empty);
    EXPECT_EQ(check_new_variable_name(grid, "a/b"), t_new_variable_name::invalid);
    EXPECT_EQ(check_new_variable_name(grid, "nul"), t_new_variable_name::invalid);
    // The new row comes after the fixed row and "width", so it is row 2, with an empty value cell.
    const int row = append_variable_row(grid, "Width");
    EXPECT_EQ(row, 2);
    EXPECT_EQ(names(), QStringList({"width", "Width"}));
    EXPECT_EQ(values(), QStringList({QLocale().toString(1.0), ""}));
}

TEST_F(variables_grid_test, edited_cells_are_trimmed_and_checked)
{
    struct t_case {
        int col;
        QString typed;
        bool accepted;
        QString stored;
        QString message;
    };
    // Accepted texts are stored trimmed. A name of only spaces is refused and left empty. Other
    // refused texts stay as typed, and each refusal shows one message.
    const std::vector<t_case> cases = {
        {variables_name_col, "  depth ", true, "depth", ""},
        {variables_name_col, "   ", false, "", "cannot be empty!"},
        {variables_name_col, "a:b", false, "a:b", "Incorrect value"},
        {variables_value_col, " 2 ", true, "2", ""},
        {variables_value_col, "", true, "", ""},
        {variables_value_col, "two", false, "two", "Incorrect value"},
        {variables_value_col, "nan", false, "nan", "Incorrect value"},
        {variables_value_col, "inf", false, "inf", "Incorrect value"},
    };
    for (const t_case& c : cases) {
        // Only refused cases show a message, so only they queue an OK answer.
        if (!c.accepted)
            dialogs.expect_message(mrOk);
        QString text = c.typed;
        EXPECT_EQ(variables_cell_changed(c.col, text), c.accepted) << c.typed.toStdString();
        EXPECT_EQ(text, c.stored);
        if (!c.accepted) {
            EXPECT_EQ(dialogs.records().back().text, c.message);
        }
    }
}

class store_test : public variables_grid_test {
protected:
    store_test()
    {
        // The parts grid takes the demand grid's column table from the app settings, so column
        // positions come from `demand()`.
        setup_parts_grid_columns(parts, demand());
        setup_parts_grid_header(parts, false, demand());
    }
    const t_parts_columns& demand() const { return app_settings.ui_settings.columns.parts; }

    void type_row(int row, const QString& length, const QString& width)
    {
        // The grid grows row by row until the asked-for row exists. Each typed row gets quantity
        // 1.
        while (parts.RowCount() <= row)
            parts.append_row();
        parts.set_text(demand().length.position, row, length);
        parts.set_text(demand().width.position, row, width);
        parts.set_text(demand().quantity.position, row, "1");
    }

    TProfGrid parts;
};

TEST_F(store_test, variables_first_then_parts_names_and_the_formula_check_last)
{
    t_product_complex product;
    fill_variables_grid(grid, variables({{"w", 600}}));
    // Rows 2 and 3 become the product's two parts. The width "missing+1" names a variable the grid
    // does not have.
    type_row(2, "w-2*18", "missing+1");
    type_row(3, "w", "");
    // The width formula names a variable the product lacks: stored as typed,
    // and reported with its text.
    dialogs.expect_message(mrOk);
    // The name and label come out trimmed. The call returns false but still stores the variables
    // and both parts as typed.
    EXPECT_FALSE(store_parameterized_product(product, grid, parts, demand(), false, " Door ", " D1 "));
    EXPECT_EQ(dialogs.texts(), QStringList({"Error parsing expression: missing+1"}));
    EXPECT_EQ(product.name, my_w_string("Door"));
    EXPECT_EQ(product.label, my_w_string("D1"));
    ASSERT_EQ(product.variables.count(), 1);
    ASSERT_EQ(product.parts.count(), 2);
    EXPECT_EQ(product.parts[0].length_as_string, my_w_string("w-2*18"));
    EXPECT_EQ(product.parts[0].width_as_string, my_w_string("missing+1"));

    // With the variable added to the grid the same parts validate: the
    // variables reached the product before the check.
    append_variable_row(grid, "missing");
    EXPECT_TRUE(store_parameterized_product(product, grid, parts, demand(), false, "Door", ""));
    EXPECT_EQ(product.variables.count(), 2);
    EXPECT_EQ(dialogs.texts().size(), 1);
}

TEST_F(store_test, empty_grids_come_back_with_one_row)
{
    t_product_complex product = {};
    product.variables = variables({{"old", 1}});
    grid.setRowCount(1);
    parts.setRowCount(parts.FixedRows());
    // The variables in the product are replaced by the empty grid's none, and each grid gets back
    // one empty data row.
    EXPECT_TRUE(store_parameterized_product(product, grid, parts, demand(), true, "P", ""));
    EXPECT_EQ(product.variables.count(), 0);
    EXPECT_EQ(product.parts.count(), 0);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(parts.RowCount(), parts.FixedRows() + 1);
}

TEST_F(store_test, the_first_failing_formula_is_the_length_before_the_width)
{
    t_product_complex product;
    type_row(2, "a+", "b+");
    dialogs.expect_message(mrOk);
    // Both formulas are bad, but only the length is reported, so the check stops at the first
    // failure.
    store_parameterized_product(product, grid, parts, demand(), false, "P", "");
    EXPECT_EQ(dialogs.texts(), QStringList({"Error parsing expression: a+"}));
}

}  // namespace
