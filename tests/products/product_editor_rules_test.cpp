/*
 * Checks the product editor's rules: new product names, when product and parts commands are
 * enabled, and how keys move through and act on the parts grid for the simple and parameterized
 * editors. It also covers how an edited cell is checked, trimmed and spread to the other sides,
 * how pasted rows are cleaned, and how header boxes and sorting behave. The fixture builds a parts
 * grid with three data rows, and each expected dialog is registered with expect_message before the
 * call that shows it.
 */
#include <gtest/gtest.h>

#include "grids/grid_cells.h"
#include "grids/grid_column_setup.h"
#include "grids/parts_grid_cleaning.h"
#include "grids/parts_grid_operations.h"
#include "products/product_editor_rules.h"
#include "products/product_rows.h"
#include "ui/combo_box.h"
#include "products_fixture.h"

namespace {

// Uses the editor's own parts columns, set up by setup_parts_grid_columns, instead of the chooser
// layout.
class product_rules_test : public products_fixture {
protected:
    product_rules_test()
    {
        setup_parts_grid_columns(parts, columns());
        setup_parts_grid_header(parts, false, columns());
        // The tests treat the data rows as grid rows 2 to 4, so the lengths become 200, 300 and
        // 400.
        parts.setRowCount(parts.FixedRows() + 3);
        for (int row = parts.FixedRows(); row < parts.RowCount(); ++row)
            parts.set_text(columns().length.position, row, QString::number(100 * row));
    }

    int first_col() const { return parts.first_visible_data_col(); }
    int last_col() const { return parts.last_visible_col(); }

    TProfGrid parts{5, 3, 0, 2};
};

// none has no flag set; ctrl sets only the second of the three flags.
const TShiftState none{};
const TShiftState ctrl{false, true, false};

TEST_F(product_rules_test, new_product_names)
{
    // Names are compared with exact case, so "Cabinet" exists while "cabinet" is accepted. A slash
    // or colon makes a name invalid, and so do CON and lpt1 in any letter case.
    TProfGrid products(4, 3, 1, 1);
    products.set_text(products_name_col, 1, "Cabinet");
    products.set_text(products_name_col, 2, "Shelf");
    const struct {
        const char* name;
        t_new_product_name expected;
    } cases[] = {
        {"", t_new_product_name::empty},
        {"Cabinet", t_new_product_name::already_exists},
        {"cabinet", t_new_product_name::accepted},
        {"Cab/inet", t_new_product_name::invalid},
        {"Cab:inet", t_new_product_name::invalid},
        {"CON", t_new_product_name::invalid},
        {"lpt1", t_new_product_name::invalid},
        {"Table 2", t_new_product_name::accepted},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check_new_product_name(products, QString::fromUtf8(c.name)), c.expected) << c.name;
}

TEST_F(product_rules_test, product_commands_need_a_selected_data_row)
{
    TProfGrid products(4, 1, 1, 1);
    // With no data row, and then with only a header cell selected, the commands stay off; they
    // need a current cell on a data row.
    EXPECT_FALSE(product_commands_enabled(products));
    products.append_row();
    products.setSelection(QRect(QPoint(1, 0), QPoint(1, 0)));
    EXPECT_FALSE(product_commands_enabled(products));
    products.set_current_cell(1, 1);
    EXPECT_TRUE(product_commands_enabled(products));

    // With three data rows and false, adding is off and deleting is on; with no data rows and
    // true, adding is on and deleting is off.
    EXPECT_FALSE(parts_buttons_state(false, parts).add);
    EXPECT_TRUE(parts_buttons_state(false, parts).delete_rows);
    parts.setRowCount(parts.FixedRows());
    EXPECT_TRUE(parts_buttons_state(true, parts).add);
    EXPECT_FALSE(parts_buttons_state(true, parts).delete_rows);
}

TEST_F(product_rules_test, right_and_tab_at_a_row_end_go_to_the_next_row_past_hidden_columns)
{
    // The grid's last column hidden: the row ends before it.
    parts.set_column_visible(parts.ColCount() - 1, false);
    ASSERT_LT(last_col(), parts.ColCount() - 1);
    // From the last visible column of row 2, both Right and Tab go to the first data column of row
    // 3 without a command, skipping the hidden column.
    for (TKey key : {VK_RIGHT, VK_TAB}) {
        parts.set_current_cell(last_col(), 2);
        const auto result = product_parts_key_down(parts, columns(), key, none, t_product_editor_kind::simple);
        EXPECT_TRUE(result.consumed);
        EXPECT_EQ(result.command, t_product_parts_key_command::none);
        EXPECT_EQ(parts.Row(), 3);
        EXPECT_EQ(parts.Col(), first_col());
    }
    // On the last row the simple editor appends; the parameterized one
    // leaves Right to the grid and Tab to the grid.
    parts.set_current_cell(last_col(), 4);
    // On the last row, 4, Tab in the simple editor returns append_row for the caller to act on.
    EXPECT_EQ(product_parts_key_down(parts, columns(), VK_TAB, none, t_product_editor_kind::simple).command,
              t_product_parts_key_command::append_row);
    // The parameterized editor consumes neither Right on the last row nor Tab on a middle row.
    const auto parameterized =
        product_parts_key_down(parts, columns(), VK_RIGHT, none, t_product_editor_kind::parameterized);
    EXPECT_FALSE(parameterized.consumed);
    EXPECT_EQ(parameterized.command, t_product_parts_key_command::none);
    parts.set_current_cell(last_col(), 2);
    EXPECT_FALSE(
        product_parts_key_down(parts, columns(), VK_TAB, none, t_product_editor_kind::parameterized).consumed);
}

TEST_F(product_rules_test, left_in_the_first_column_goes_up_but_not_into_the_header)
{
    // Left from the first data column of row 3 wraps to the last visible column of row 2.
    parts.set_current_cell(first_col(), 3);
    auto result = product_parts_key_down(parts, columns(), VK_LEFT, none, t_product_editor_kind::simple);
    EXPECT_TRUE(result.consumed);
    EXPECT_EQ(parts.Row(), 2);
    EXPECT_EQ(parts.Col(), last_col());

    // Row 2 is the first data row; Left there is consumed without a move, so the cursor cannot
    // reach the header.
    parts.set_current_cell(first_col(), 2);
    result = product_parts_key_down(parts, columns(), VK_LEFT, none, t_product_editor_kind::simple);
    EXPECT_TRUE(result.consumed) << "the first data row keeps the key from the grid";
    EXPECT_EQ(parts.Row(), 2);
    EXPECT_EQ(parts.Col(), first_col());

    // With the editor open the simple editor leaves Left to the editor.
    parts.set_current_cell(first_col(), 3);
    ASSERT_TRUE(parts.begin_edit(first_col(), 3));
    // With the cell editor open, the simple editor hands Left back while the parameterized one
    // still takes it.
    EXPECT_FALSE(product_parts_key_down(parts, columns(), VK_LEFT, none, t_product_editor_kind::simple).consumed);
    EXPECT_TRUE(
        product_parts_key_down(parts, columns(), VK_LEFT, none, t_product_editor_kind::parameterized).consumed);
}

TEST_F(product_rules_test, key_commands)
{
    // Row 4 is the last data row, where Down, Insert and the numeric-pad plus each ask to append.
    // Ctrl with Delete, C and V map to their commands, and Ctrl+N maps to none.
    parts.set_current_cell(first_col(), 4);
    const struct {
        TKey key;
        TShiftState shift;
        t_product_parts_key_command command;
    } cases[] = {
        {VK_DOWN, none, t_product_parts_key_command::append_row},
        {VK_INSERT, none, t_product_parts_key_command::append_row},
        {VK_ADD, none, t_product_parts_key_command::append_row},
        {VK_DELETE, ctrl, t_product_parts_key_command::delete_rows},
        {'C', ctrl, t_product_parts_key_command::copy},
        {'V', ctrl, t_product_parts_key_command::paste},
        {'N', ctrl, t_product_parts_key_command::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(product_parts_key_down(parts, columns(), c.key, c.shift, t_product_editor_kind::simple).command,
                  c.command)
            << c.key;
    // On row 3 Down is not at the end, so it gives no command.
    parts.set_current_cell(first_col(), 3);
    EXPECT_EQ(product_parts_key_down(parts, columns(), VK_DOWN, none, t_product_editor_kind::simple).command,
              t_product_parts_key_command::none);
}

TEST_F(product_rules_test, delete_over_the_texture_column_gives_grain_0_without_a_picture)
{
    const int grain = columns().grain.position;
    const t_grain_pictures pictures;
    // Grain code 2 is set on rows 2 to 4 with default pictures.
    for (int row = 2; row <= 4; ++row)
        set_grain_cell(parts, grain, row, 2, pictures);
    // The selection spans length to grain on rows 2 and 3 only, so row 4 keeps its code; Delete
    // with no modifier resets grain to code 0 and drops the picture.
    parts.setSelection(QRect(QPoint(columns().length.position, 2), QPoint(grain, 3)));
    product_parts_key_down(parts, columns(), VK_DELETE, none, t_product_editor_kind::simple);

    EXPECT_EQ(parts.custom_data(grain, 2).toInt(), 0);
    EXPECT_TRUE(parts.cell(grain, 3).picture.isNull());
    EXPECT_EQ(parts.custom_data(grain, 4).toInt(), 2) << "outside the selection";

    t_parts_fractional_or_true_shape_array read;
    parts_grid_to_array(read, parts, columns(), true, false);
    ASSERT_EQ(read.count(), 3);
    EXPECT_EQ(read[0].grain, 0) << "never a code the part's grain cannot hold";
}

TEST_F(product_rules_test, accepted_names_join_the_combos_and_same_for_all_fills_the_row)
{
    TComboBox materials;
    TComboBox bands;
    t_settings_UI settings;
    // With both same-for-all settings on, one side's band or grinding fills all four sides of that
    // row.
    settings.same_edge_bands_for_all_edges = 1;
    settings.same_grinding_for_all_edges = 1;
    const t_product_parts_edit edit{materials, bands, settings};
    const auto accept = [](const QString&, int) { return true; };
    const t_parts_columns& c = columns();

    QString text = "  Oak 18 ";
    // The text is trimmed to "Oak 18" and, being accepted, becomes the materials combo's first
    // entry.
    ASSERT_TRUE(product_parts_cell_changed(parts, c, edit, c.material.position, 2, text, accept));
    EXPECT_EQ(text, "Oak 18");
    EXPECT_EQ(materials.index_of("Oak 18"), 0);
    text = "oak 18";
    // "oak 18" differs only in case, so the combo keeps one entry.
    product_parts_cell_changed(parts, c, edit, c.material.position, 3, text, accept);
    EXPECT_EQ(materials.count(), 1) << "a name held in other letter case is not added twice";

    text = "PVC";
    // Setting the left band to PVC fills top, left, bottom and right of row 2 and adds PVC to the
    // bands combo.
    product_parts_cell_changed(parts, c, edit, c.edge_band_left.position, 2, text, accept);
    for (const column_entry* e : {&c.edge_band_top, &c.edge_band_left, &c.edge_band_bottom, &c.edge_band_right})
        EXPECT_EQ(parts.text(e->position, 2), "PVC");
    EXPECT_EQ(bands.index_of("PVC"), 0);
    text = "0.5";
    product_parts_cell_changed(parts, c, edit, c.grinding_bottom.position, 3, text, accept);
    for (const column_entry* e : {&c.grinding_top, &c.grinding_left, &c.grinding_bottom, &c.grinding_right})
        EXPECT_EQ(parts.text(e->position, 3), "0.5");

    // With the band setting off, ABS goes to the top side alone and the left side of row 4 stays
    // empty.
    settings.same_edge_bands_for_all_edges = 0;
    text = "ABS";
    product_parts_cell_changed(parts, c, edit, c.edge_band_top.position, 4, text, accept);
    EXPECT_EQ(parts.text(c.edge_band_left.position, 4), "");

    text = "x";
    // A rejecting check makes the call return false and keeps the name out of the combo.
    EXPECT_FALSE(product_parts_cell_changed(parts, c, edit, c.material.position, 4, text,
                                            [](const QString&, int) { return false; }));
    EXPECT_EQ(materials.index_of("x"), -1);
}

TEST_F(product_rules_test, refused_length_keeps_the_editor_through_the_check)
{
    TComboBox materials;
    TComboBox bands;
    const t_settings_UI settings;
    const t_product_parts_edit edit{materials, bands, settings};
    QString text = "abc";
    const int length = columns().length.position;
    // check_parts_cell_value refuses "abc" as a length and shows exactly one message, answered
    // with OK, so the change is refused.
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(product_parts_cell_changed(parts, columns(), edit, length, 2, text,
                                            [this](const QString& t, int col) {
                                                return check_parts_cell_value(t, col, columns());
                                            }));
    ASSERT_EQ(dialogs.records().size(), 1u);
}

TEST_F(product_rules_test, pasted_rows_that_cannot_be_parts_go_with_one_message)
{
    const t_parts_columns& c = columns();
    // There are four data rows, 2 to 5, with lengths 100, abc, -5 and 200, all with width 50 and
    // use_it unchecked.
    parts.setRowCount(parts.FixedRows() + 4);
    const QString lengths[] = {"100", "abc", "-5", "200"};
    for (int i = 0; i < 4; ++i) {
        parts.set_text(c.length.position, 2 + i, lengths[i]);
        parts.set_text(c.width.position, 2 + i, "50");
        parts.set_checked(c.use_it.position, 2 + i, false);
    }
    dialogs.expect_message(mrOk);
    // The callback cleans the given row range and reports whether clean_parts_grid_rows deleted
    // anything. The abc and -5 rows go with a single message, column 0 is renumbered 1 and 2, and
    // the kept rows come back checked.
    clean_pasted_parts_rows(parts, c, 2, 5, [&](int first, int last) {
        return clean_parts_grid_rows(first, last, parts, c) != clean_nothing_deleted;
    });
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text, "Some invalid values have been removed.");
    EXPECT_EQ(column_texts(parts, c.length.position), (QStringList{"100", "200"}));
    EXPECT_EQ(column_texts(parts, 0), (QStringList{"1", "2"}));
    for (int row = 2; row < parts.RowCount(); ++row)
        EXPECT_TRUE(parts.checked(c.use_it.position, row));

    // Nothing usable: one blank row.
    parts.set_text(c.length.position, 2, "x");
    // Making both remaining rows invalid removes them all, and one blank data row is left.
    parts.set_text(c.length.position, 3, "y");
    dialogs.expect_message(mrOk);
    clean_pasted_parts_rows(parts, c, 2, 3, [&](int first, int last) {
        return clean_parts_grid_rows(first, last, parts, c) != clean_nothing_deleted;
    });
    EXPECT_EQ(parts.RowCount(), parts.FixedRows() + 1);
}

TEST_F(product_rules_test, header_boxes_switch_whole_columns)
{
    const t_parts_columns& c = columns();
    // Unchecking the use_it box in header row 1 clears it on every data row and turns their
    // lengths silver; the allow_rotation header box switches its column the same way.
    parts.set_checked(c.use_it.position, 1, false);
    product_parts_check_box_changed(parts, c, c.use_it.position, 1);
    for (int row = 2; row < parts.RowCount(); ++row) {
        EXPECT_FALSE(parts.checked(c.use_it.position, row));
        EXPECT_EQ(parts.cell(c.length.position, row).font_color, clSilver);
    }
    parts.set_checked(c.allow_rotation.position, 1, false);
    product_parts_check_box_changed(parts, c, c.allow_rotation.position, 1);
    for (int row = 2; row < parts.RowCount(); ++row)
        EXPECT_FALSE(parts.checked(c.allow_rotation.position, row));

    // Checking one row back turns its length black while the others stay silver.
    parts.set_checked(c.use_it.position, 3, true);
    product_parts_check_box_changed(parts, c, c.use_it.position, 3);
    EXPECT_EQ(parts.cell(c.length.position, 3).font_color, clBlack);
    EXPECT_EQ(parts.cell(c.length.position, 2).font_color, clSilver);
}

TEST_F(product_rules_test, sizes_sort_as_numbers)
{
    const int length = columns().length.position;
    parts.set_text(length, 2, "100");
    parts.set_text(length, 3, "9");
    // Length cells compare as numbers, so 100 sorts after 9; label cells compare as text, so "100"
    // comes before "9 b".
    EXPECT_GT(product_parts_compare_cells(parts, columns(), length, 2, 3), 0);
    const int label = columns().label.position;
    parts.set_text(label, 2, "100");
    parts.set_text(label, 3, "9 b");
    EXPECT_LT(product_parts_compare_cells(parts, columns(), label, 2, 3), 0);
}

}  // namespace
