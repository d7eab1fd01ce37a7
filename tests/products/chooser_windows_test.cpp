// The two product chooser windows, shown through the scripted responder as
// the Products commands show them.

#include <QCheckBox>
#include <QLabel>

#include "chooser_fixture.h"
#include "engine/cutting_engine.h"
#include "grids/parts_grid_operations.h"
#include "products/parameterized_choose_rules.h"
#include "products/product_choose_rules.h"
#include "products/product_parameterized_choose_window.h"
#include "products/product_simple_choose_window.h"
#include "storage/materials_types.h"
#include "ui/combo_box.h"

namespace {

// Gives each test a cutting engine of its own with the edge bands White and Walnut, and the
// material types MDF, Pine and Oak, so no test sees another's lists.
class chooser_windows : public chooser_test {
protected:
    // The engine in use before the test is kept so the destructor can put it back.
    chooser_windows() : previous_engine_(cutting_engine)
    {
        cutting_engine = &engine_;
        // Cleared first so the material combo is built from these three names alone.
        materials_types.clear();
        for (const char* name : {"MDF", "Pine", "Oak"})
            materials_types.items.emplace_back().name = my_w_string(name);
        for (const char* name : {"White", "Walnut"})
            engine_.edge_bands.items.emplace_back().name = my_w_string(name);
    }
    ~chooser_windows() override
    {
        cutting_engine = previous_engine_;
        // Cleared rather than restored: the types from before the test are not kept.
        materials_types.clear();
    }

    // The user picks text in the requested cell of data row data_row
    // through the grid's combo box editor.
    static void choose(TProfGrid& grid, int data_row, const QString& text)
    {
        // The editor opens on the substitution column; the caller's row counts from the first data
        // row, hence FixedRows() added.
        ASSERT_TRUE(grid.begin_edit(substitution_requested_col, grid.FixedRows() + data_row));
        ASSERT_NE(grid.edit_control(), nullptr);
        // Setting the editor text and ending the edit is the path a user's pick takes, so the
        // grid's end-of-edit handling applies the substitution.
        grid.set_editor_text(text);
        ASSERT_TRUE(grid.end_edit());
    }

    t_cutting_engine engine_;

private:
    t_cutting_engine* previous_engine_;
};

// Three parts: the first uses MDF with White bands on top and right, and the third uses lower-case
// mdf, which the tests treat as a material of its own.
t_product_simple cabinet()
{
    t_product_simple product;
    product.name = my_w_string("Cabinet");
    product.parts.items = {simple_part(700, 400, 1, "MDF", "White", "White"), simple_part(600, 300, 2, "Oak"),
                           simple_part(500, 200, 1, "mdf")};
    return product;
}

// --- the simple chooser ------------------------------------------------------

class simple_chooser : public chooser_windows {
protected:
    Tf_product_simple_choose_form window;
};

TEST_F(simple_chooser, shows_the_product_and_substitutes_through_the_combo_boxes)
{
    const t_product_simple product = cabinet();
    window.set_product(&product);
    dialogs_.expect_modal(mrOk, [this](TForm&) {
        EXPECT_EQ(data_rows(window.sgParts), 3);
        EXPECT_EQ(window.cb_sheets_bars_types->itemText(0), QString());
        // The counts 4 and 3 are one more than the fixture's three material types and two edge
        // bands; for the materials the extra entry is the blank first one.
        EXPECT_EQ(window.cb_sheets_bars_types->count(), 4);
        EXPECT_EQ(window.cbTipuriCant->count(), 3);
        // Row 0 of the material grid stands for MDF, the first part's material.
        choose(window.pgTipuriMateriale, 0, "Pine");
        choose(window.pgTipuriCant, 0, "Walnut");
        window.udQuantity->setPosition(3);
    });
    ASSERT_EQ(window.ShowModal(), mrOk);

    const t_parts_columns& c = columns();
    EXPECT_EQ(at(window.sgParts, c.material, 0), QString("Pine"));
    EXPECT_EQ(at(window.sgParts, c.material, 1), QString("Oak"));
    // The lower-case mdf part is untouched by the MDF substitution, so matching goes by exact
    // text.
    EXPECT_EQ(at(window.sgParts, c.material, 2), QString("mdf"));
    // The substitution reaches both edges where White was used on part 0.
    EXPECT_EQ(at(window.sgParts, c.edge_band_top, 0), QString("Walnut"));
    EXPECT_EQ(at(window.sgParts, c.edge_band_right, 0), QString("Walnut"));
    EXPECT_EQ(window.udQuantity->Position(), 3);
    // The product itself is left as it was.
    EXPECT_EQ(product.parts[0].material, my_w_string("MDF"));

    t_parts_fractional_or_true_shape_array read;
    // Reading the grid back gives the parts as the window shows them; the second part keeps its
    // own quantity of 2, apart from the product quantity of 3.
    parts_grid_to_array(read, window.sgParts, c, true, false);
    ASSERT_EQ(read.count(), 3);
    EXPECT_EQ(read[1].quantity, 2);
}

TEST_F(simple_chooser, every_showing_starts_afresh_with_quantity_one)
{
    const t_product_simple product = cabinet();
    window.set_product(&product);
    dialogs_.expect_modal(mrOk, [this](TForm&) {
        choose(window.pgTipuriMateriale, 0, "Pine");
        window.udQuantity->setPosition(7);
    });
    window.ShowModal();
    // A second showing of the same window must show none of the first showing's choices.
    dialogs_.expect_modal(mrCancel, [this](TForm&) {
        EXPECT_EQ(window.udQuantity->Position(), 1);
        EXPECT_EQ(at(window.sgParts, columns().material, 0), QString("MDF"));
        // The requested cell shows the part's own material again, not the Pine picked before.
        EXPECT_EQ(window.pgTipuriMateriale.text(substitution_requested_col, 1), QString("MDF"));
    });
    EXPECT_EQ(window.ShowModal(), mrCancel);
}

TEST_F(simple_chooser, the_quantity_stays_between_one_and_thirty_thousand)
{
    // Each pair is a position asked for and the one kept: values below 1 become 1 and values above
    // 30000 become 30000.
    for (const auto& [asked, kept] : {std::pair{0, 1}, std::pair{-5, 1}, std::pair{30000, 30000},
                                      std::pair{30001, 30000}, std::pair{250, 250}}) {
        window.udQuantity->setPosition(asked);
        EXPECT_EQ(window.udQuantity->Position(), kept) << asked;
    }
    window.udQuantity->setPosition(30000);
    // Stepping past either end leaves the position at that end.
    window.udQuantity->stepUp();
    EXPECT_EQ(window.udQuantity->Position(), 30000);
    window.udQuantity->setPosition(1);
    window.udQuantity->stepDown();
    EXPECT_EQ(window.udQuantity->Position(), 1);
}

TEST_F(simple_chooser, a_product_without_parts_shows_one_blank_row)
{
    t_product_simple product;
    product.name = my_w_string("Hardware");
    window.set_product(&product);
    dialogs_.expect_modal(mrOk);
    window.ShowModal();
    // The parts grid keeps one blank data row when there are no parts, while the material grid has
    // none because no part names a material.
    EXPECT_EQ(data_rows(window.sgParts), 1);
    EXPECT_EQ(data_rows(window.pgTipuriMateriale), 0);
    t_parts_fractional_or_true_shape_array read;
    parts_grid_to_array(read, window.sgParts, columns(), true, false);
    // The blank row is not read back as a part.
    EXPECT_EQ(read.count(), 0);
}

TEST_F(simple_chooser, without_a_product_nothing_is_shown)
{
    window.set_product(nullptr);
    dialogs_.expect_modal(mrOk);
    window.ShowModal();
    // With no product both the title and the first material cell are empty.
    EXPECT_EQ(window.windowTitle(), QString());
    EXPECT_EQ(window.sgParts.text(columns().material.position, window.sgParts.FixedRows()), QString());
}

TEST_F(simple_chooser, captions_and_layout_follow_the_texts_and_the_editor_columns)
{
    // Without an editor window, the editor's table tells.
    product_parts_grid_columns.index.visible = 0;
    // Both columns are hidden in the editor's table before showing, and the chooser must hide them
    // too.
    product_parts_grid_columns.customer.visible = 0;
    const t_product_simple product = cabinet();
    window.set_product(&product);
    dialogs_.expect_modal(mrCancel);
    window.ShowModal();
    EXPECT_EQ(window.windowTitle(), QString("Choose product"));
    // The preview caption joins its text and the product name with a dash.
    EXPECT_EQ(window.l_preview_product->text(), QString("Preview-Cabinet"));
    EXPECT_EQ(window.cbAppendNameToLabel->text(), QString("Append product name to label"));
    EXPECT_EQ(window.l_quantity->text(), QString("Quantity"));
    EXPECT_EQ(window.l_materials_title->text(), QString("Redefine types of materials"));
    EXPECT_EQ(window.l_edge_bands_title->text(), QString("Redefine types of edge band"));
    EXPECT_EQ(window.pgTipuriCant.text(0, 0), QString("Current material"));
    EXPECT_EQ(window.bb_cancel->text(), QString("Cancel"));
    EXPECT_EQ(window.sgParts.text(columns().length.position, 0), QString("Length"));
    // Hiding the editor's index column leaves column 0 hidden here and no fixed columns.
    EXPECT_EQ(window.sgParts.FixedCols(), 0);
    EXPECT_FALSE(window.sgParts.column_visible(0));
    EXPECT_FALSE(window.sgParts.column_visible(columns().customer.position));
    EXPECT_TRUE(window.sgParts.column_visible(columns().material.position));
}

TEST_F(simple_chooser, parts_keys_wrap_to_the_next_row)
{
    const t_product_simple product = cabinet();
    window.set_product(&product);
    dialogs_.expect_modal(mrCancel, [this](TForm&) {
        TProfGrid& grid = window.sgParts;
        grid.set_current_cell(grid.last_visible_col(), grid.FixedRows());
        // Tab at the last visible column of the first data row goes to the first visible data
        // column of the next row.
        EXPECT_TRUE(grid.key_down(VK_TAB, TShiftState()));
        EXPECT_EQ(grid.Row(), grid.FixedRows() + 1);
        EXPECT_EQ(grid.Col(), grid.first_visible_data_col());
        grid.set_current_cell(grid.first_visible_data_col(), grid.RowCount() - 1);
        // Down on the last row is handled but adds no row: the three parts still make three data
        // rows.
        EXPECT_TRUE(grid.key_down(VK_DOWN, TShiftState()));
        EXPECT_EQ(grid.RowCount(), grid.FixedRows() + 3);
    });
    window.ShowModal();
}

// --- the parameterized chooser ------------------------------------------------

class parameterized_chooser : public chooser_windows {
protected:
    // Reads a cell of the grid that shows the sizes after the formulas are worked out.
    QString computed(const column_entry& entry, int data_row) const { return at(window.sgParts_computed, entry, data_row); }

    Tf_product_parameterized_choose_form window;
};

TEST_F(parameterized_chooser, shows_variables_formulas_and_computed_sizes)
{
    // With L = 600 and W = 400 the formulas give 600 - 36 = 564 and 400 / 2 = 200; the second part
    // has L as its length and an empty width.
    t_product_complex product = cabinet_with({{u"L-36", u"W/2"}, {u"L", u""}});
    product.parts[0].material = my_w_string("MDF");
    window.set_product(&product);
    dialogs_.expect_modal(mrOk, [this](TForm&) {
        EXPECT_EQ(data_rows(window.sgVariables), 2);
        EXPECT_EQ(at(window.sgParts_original, columns().length, 0), QString("L-36"));
        EXPECT_EQ(computed(columns().length, 0), QString("564"));
        EXPECT_EQ(computed(columns().width, 0), QString("200"));
        // Column 0 of the second computed row reads 2.
        EXPECT_EQ(window.sgParts_computed.text(0, window.sgParts_computed.FixedRows() + 1), QString("2"));
        choose(window.pgTipuriMateriale, 0, "Pine");
        // Variable row 1 is L; setting it to 700 recomputes both parts: 700 - 36 = 664 and 700.
        ASSERT_TRUE(window.sgVariables.set_value_by_user(variable_value_col, 1, "700"));
        window.udQuantity->setPosition(2);
    });
    ASSERT_EQ(window.ShowModal(), mrOk);
    EXPECT_EQ(computed(columns().length, 0), QString("664"));
    EXPECT_EQ(computed(columns().length, 1), QString("700"));
    EXPECT_EQ(computed(columns().material, 0), QString("Pine"));
    // The lent product is not written; the window's copy holds the value.
    EXPECT_DOUBLE_EQ(product.variables[0].value, 600);
    EXPECT_DOUBLE_EQ(window.shown_product().variables[0].value, 700);
}

TEST_F(parameterized_chooser, a_refused_value_keeps_the_editor_and_the_old_value)
{
    const t_product_complex product = cabinet_with({{u"L-36", u"W/2"}});
    window.set_product(&product);
    dialogs_.expect_modal(mrCancel, [this](TForm&) {
        TProfGrid& grid = window.sgVariables;
        // A value that is not a number is refused and leaves the editor open; its message is one
        // of the two counted below.
        EXPECT_FALSE(grid.set_value_by_user(variable_value_col, 1, "abc"));
        EXPECT_TRUE(grid.EditorMode());
        // inf is refused as well, so end_edit fails and cancel_edit has to close the editor.
        grid.set_editor_text("inf");
        EXPECT_FALSE(grid.end_edit());
        grid.cancel_edit();
        EXPECT_EQ(grid.text(variable_value_col, 1), QString("600"));
        EXPECT_EQ(computed(columns().length, 0), QString("564"));
        // An empty entry is taken as 0, so the first part's length becomes 0 - 36 = -36.
        ASSERT_TRUE(grid.set_value_by_user(variable_value_col, 1, ""));
        EXPECT_EQ(grid.text(variable_value_col, 1), QString("0"));
        EXPECT_EQ(computed(columns().length, 0), QString("-36"));
    });
    dialogs_.expect_message(mrOk);
    dialogs_.expect_message(mrOk);
    window.ShowModal();
    // Three records: the modal showing first, then one message for each refused value.
    ASSERT_EQ(dialogs_.records().size(), 3u);
    EXPECT_EQ(dialogs_.records()[1].text, QString("Incorrect value"));
    EXPECT_EQ(dialogs_.records()[2].text, QString("Incorrect value"));
}

TEST_F(parameterized_chooser, ok_is_refused_while_a_computed_row_cannot_join_the_demand)
{
    // W/0 cannot be evaluated, so the width of the only part is an error.
    const t_product_complex product = cabinet_with({{u"L-36", u"W/0"}});
    window.set_product(&product);
    // The answer mrNone leaves the result to what OK's click left.
    dialogs_.expect_modal(mrNone, [this](TForm&) {
        // The click shows the error message and leaves ModalResult at mrNone, so the window stays
        // open.
        window.bb_ok->click();
        EXPECT_EQ(window.ModalResult(), mrNone);
    });
    dialogs_.expect_message(mrOk);
    // With OK refused, the showing ends as mrCancel.
    EXPECT_EQ(window.ShowModal(), mrCancel);
    ASSERT_EQ(dialogs_.records().size(), 2u);
    EXPECT_EQ(dialogs_.records()[1].text, QString("Error evaluating expression: W/0"));
    EXPECT_EQ(dialogs_.records()[1].message_kind, mtError);
    // The computed cell carries the error text without the formula, unlike the message.
    EXPECT_EQ(computed(columns().width, 0), QString("Error evaluating expression"));

    // Mended through a value, OK passes.
    const t_product_complex mended = cabinet_with({{u"L-36", u"W/2"}});
    // The same window is shown again with a product whose formulas all evaluate.
    window.set_product(&mended);
    dialogs_.expect_modal(mrNone, [this](TForm&) { window.bb_ok->click(); });
    EXPECT_EQ(window.ShowModal(), mrOk);
}

TEST_F(parameterized_chooser, grinding_of_an_earlier_showing_does_not_stay)
{
    t_product_complex ground = cabinet_with({{u"L-36", u"W/2"}});
    ground.parts[0].grinding.top_thick = fractional_double(2);
    window.set_product(&ground);
    dialogs_.expect_modal(mrCancel);
    window.ShowModal();
    // The first part's top grinding of 2 appears in the computed grid.
    EXPECT_EQ(computed(columns().grinding_top, 0), QString("2"));

    const t_product_complex plain = cabinet_with({{u"L-36", u"W/2"}});
    window.set_product(&plain);
    dialogs_.expect_modal(mrCancel);
    window.ShowModal();
    // A product without grinding shows an empty cell, so the window does not carry the earlier
    // value over.
    EXPECT_EQ(computed(columns().grinding_top, 0), QString());
}

TEST_F(parameterized_chooser, captions_and_the_design_font)
{
    const t_product_complex product = cabinet_with({{u"L-36", u"W/2"}});
    window.set_product(&product);
    dialogs_.expect_modal(mrCancel);
    window.ShowModal();
    EXPECT_EQ(window.windowTitle(), QString("Choose product"));
    EXPECT_EQ(window.l_parts_original->text(), QString("PIECES - Defined product"));
    EXPECT_EQ(window.l_parts_computed->text(), QString("PIECES - Computed product"));
    EXPECT_EQ(window.l_redefine_variables->text(), QString("Parameters"));
    EXPECT_EQ(window.sgVariables.text(0, 0), QString("Name"));
    EXPECT_EQ(window.sgVariables.text(1, 0), QString("Default value"));
    // The three grids share the same font family and pixel size.
    for (const TProfGrid* grid : {&window.sgVariables, &window.pgTipuriCant, &window.sgParts_computed}) {
        EXPECT_EQ(grid->Font().family(), QString("Arial"));
        EXPECT_EQ(grid->Font().pixelSize(), 15);
    }
    // The first column is narrow at 25 while the length column is 70.
    EXPECT_EQ(window.sgParts_computed.column(0).width, 25);
    EXPECT_EQ(window.sgParts_computed.column(columns().length.position).width, 70);
}

}  // namespace
