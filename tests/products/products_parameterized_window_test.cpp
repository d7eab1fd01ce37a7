/*
 * Runs `Tf_products_parameterized_form` the way `run` drives it: fill from the catalogue, a modal
 * run with a scripted action and answer, read back on OK or Yes, then free the row copies. The
 * tests cover what the editor shows and when edited variables reach the current product. They also
 * cover the formula checks at cell edit and at OK, the name checks for new variables and the
 * column boxes. Two more concern the button column's fixed width and the layout being written to
 * the registry when the window is destroyed and read back when it is made. Answers for every
 * dialog are queued in the order the dialogs appear.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "grids/grid_cells.h"
#include "platform/registry.h"
#include "products/product_variables_grid.h"
#include "products/products_parameterized_window.h"
#include "products_fixture.h"

namespace {

// Builds a part from its length and width formulas as typed, with quantity 1 unless one is given.
t_part_as_string formula_part(const char* length, const char* width, int quantity = 1)
{
    t_part_as_string p;
    p.length_as_string = my_w_string(length);
    p.width_as_string = my_w_string(width);
    p.quantity = quantity;
    return p;
}

t_product_complex product(const char* name, std::initializer_list<t_part_as_string> parts,
                          std::initializer_list<std::pair<const char*, double>> variables)
{
    t_product_complex p;
    p.name = my_w_string(name);
    for (const auto& x : parts)
        p.parts.items.push_back(x);
    for (const auto& [n, value] : variables) {
        t_variable v;
        v.name = my_w_string(n);
        v.value = value;
        p.variables.items.push_back(v);
    }
    return p;
}

class parameterized_window_test : public products_fixture {
protected:
    parameterized_window_test()
    {
        // The complex products folder also lies inside the scratch folder; the screenshot test
        // puts pictures there.
        project_files.products_complex_dir =
            to_w_string(QString::fromStdString(folder.file("work/products_complex")) + "/");
        // Cabinet's "d" has value 0 to test the empty cell, and Shelf has no variables at all.
        catalogue.items = {product("Cabinet", {formula_part("h-2*t", "d"), formula_part("w", "")},
                                   {{"h", 720}, {"w", 600}, {"d", 0}, {"t", 18}}),
                           product("Shelf", {formula_part("800", "250")}, {})};
    }

    Tf_products_parameterized_form& window()
    {
        // The window is made on first use. After `destroy_window` the next call makes a new one,
        // which is how the layout tests see the registry read.
        if (!window_)
            window_ = std::make_unique<Tf_products_parameterized_form>();
        return *window_;
    }
    void destroy_window() { window_.reset(); }

    // As the Products command runs the editor.
    TModalResult run(const std::function<void(Tf_products_parameterized_form&)>& action,
                     TModalResult answer = mrNone)
    {
        Tf_products_parameterized_form& w = window();
        w.fill_grid_from_products(catalogue);
        // The action runs while the window is modal. Tests that pass an answer such as mrCancel
        // end with it, while those that click OK get mrOk.
        const TModalResult result = w.run_scripted_modal(answer, [&](TForm&) { action(w); });
        // Only OK or Yes reads the grid back, so a cancelled run leaves the catalogue unchanged.
        if (result == mrOk || result == mrYes)
            w.read_products_from_grid(catalogue);
        // The row copies are freed after every run, whatever the result.
        w.free_row_products();
        return result;
    }

    static void select_product(Tf_products_parameterized_form& w, int index)
    {
        // Index 0 is the first data row below the fixed rows.
        w.sgProducts.set_current_cell(1, w.sgProducts.FixedRows() + index);
    }

    const t_parts_columns& demand() const { return app_settings.ui_settings.columns.parts; }

    t_products_complex_array catalogue;

private:
    std::unique_ptr<Tf_products_parameterized_form> window_;
};

QStringList variable_names(const Tf_products_parameterized_form& w)
{
    return column_texts(w.sgVariables, variables_name_col);
}

TEST_F(parameterized_window_test, shows_the_first_product_with_its_variables_and_a_button_in_every_row)
{
    run([this](Tf_products_parameterized_form& w) {
        EXPECT_EQ(w.sgProducts.ColCount(), 5);
        EXPECT_EQ(column_texts(w.sgProducts, products_button_col), QStringList({"...", "..."}));
        EXPECT_TRUE(w.sgProducts.column(products_button_col).has_button);
        EXPECT_EQ(w.sgProducts.column(products_button_col).width, 25);
        // The header cell of the button column (column 4) is merged with column 3.
        EXPECT_EQ(w.sgProducts.merged_range(products_button_col, 0), QRect(QPoint(3, 0), QPoint(4, 0)));
        ASSERT_NE(w.current_product(), nullptr);
        EXPECT_EQ(w.current_product()->name, my_w_string("Cabinet"));
        EXPECT_EQ(variable_names(w), QStringList({"h", "w", "d", "t"}));
        // Row 3 holds "d", whose value is 0.
        EXPECT_EQ(w.sgVariables.text(variables_value_col, 3), "") << "a value 0 shows an empty cell";
        EXPECT_EQ(w.sgParts.text(demand().length.position, w.sgParts.FixedRows()), "h-2*t");
        EXPECT_TRUE(w.variable_add_tb->isEnabled());
        EXPECT_TRUE(w.variable_delete_tb->isEnabled());
        EXPECT_EQ(w.b_variables->text(), "Variables");
        EXPECT_EQ(w.sgVariables.text(1, 0), "Default value");
        EXPECT_EQ(w.sgParts.text(demand().grinding_right.position, 1), "Right");

        // Choosing Shelf refills the variables grid with its none, shown as one empty row.
        select_product(w, 1);
        EXPECT_EQ(variable_names(w), QStringList({""})) << "no variables: one empty row";
    });
    // The value 0 came back as 0.
    EXPECT_EQ(catalogue[0].variables.count(), 4);
    EXPECT_EQ(catalogue[0].variables[2].value, 0.0);
    EXPECT_EQ(catalogue[0].variables[0].value, 720.0);
}

TEST_F(parameterized_window_test, ok_stores_variables_first_and_reports_a_formula_it_cannot_read)
{
    // The three answers, in the order the dialogs come, are explained by the comments beside them.
    dialogs.expect_message(mrOk);   // the cell check
    dialogs.expect_message(mrYes);  // deleting the variable
    dialogs.expect_message(mrOk);   // the store's formula check
    const TModalResult result = run([this](Tf_products_parameterized_form& w) {
        const int row = w.sgParts.FixedRows() + 1;
        // Accepted because Cabinet has "w".
        ASSERT_TRUE(w.sgParts.set_value_by_user(demand().width.position, row, "w/2"));
        // A formula over a variable the product does not have is refused
        // by the cell check...
        EXPECT_FALSE(w.sgParts.set_value_by_user(demand().width.position, row, "depth+1"));
        w.sgParts.cancel_edit();
        // ...but formulas typed before their variable went are stored as
        // they are, and reported.
        w.sgVariables.setSelection(QRect(QPoint(0, 2), QPoint(0, 2)));
        // Deleting "w" (row 2) asks to confirm, and Yes is queued. On OK the second part's length
        // "w" no longer names a variable, so the store reports it while still saving the part.
        w.variable_delete_tbClick();
        EXPECT_EQ(variable_names(w), QStringList({"h", "d", "t"}));
        w.btnOk->click();
    });
    EXPECT_EQ(result, mrOk) << "OK still closes";
    ASSERT_EQ(dialogs.texts().size(), 3);
    // The cell check's message carries an index in brackets, while the store's message has none.
    EXPECT_TRUE(dialogs.texts()[0].startsWith("Error parsing expression[Index = ")) << dialogs.texts()[0].toStdString();
    EXPECT_TRUE(dialogs.texts()[0].endsWith("]: depth+1"));
    EXPECT_EQ(dialogs.texts()[1], "Do you want to delete the piece?");
    EXPECT_EQ(dialogs.texts()[2], "Error parsing expression: w");
    ASSERT_EQ(catalogue.count(), 2);
    EXPECT_EQ(catalogue[0].variables.count(), 3);
    ASSERT_EQ(catalogue[0].parts.count(), 2);
    EXPECT_EQ(catalogue[0].parts[1].length_as_string, my_w_string("w"));
    EXPECT_EQ(catalogue[0].parts[1].width_as_string, my_w_string("w/2"));
}

TEST_F(parameterized_window_test, deleting_every_variable_then_leaving_the_grid_leaves_none)
{
    dialogs.expect_message(mrYes);
    dialogs.expect_message(mrOk);
    run([](Tf_products_parameterized_form& w) {
        // Columns 0 to 1, rows 1 to 4 cover all four variables. On OK "h-2*t" then fails and is
        // reported.
        w.sgVariables.setSelection(QRect(QPoint(0, 1), QPoint(1, 4)));
        w.variable_delete_tbClick();
        EXPECT_EQ(variable_names(w), QStringList({""}));
        EXPECT_TRUE(w.variable_delete_tb->isEnabled()) << "the empty row is a data row";
        // Leaving the grid writes it into the current product. The empty row counts as no
        // variable.
        w.sgVariablesExit();
        EXPECT_EQ(w.current_product()->variables.count(), 0);
        w.btnOk->click();
    });
    EXPECT_EQ(dialogs.texts().back(), "Error parsing expression: h-2*t");
    EXPECT_EQ(catalogue[0].variables.count(), 0);
}

TEST_F(parameterized_window_test, a_new_product_starts_without_variables_and_names_are_taken_by_letter_case)
{
    // In order the queue holds: the product name, "width" (accepted), " width " (refused as taken,
    // answered OK), "Width" (accepted) and "a/b" (refused, answered OK).
    dialogs.expect_input(true, "Door");
    dialogs.expect_input(true, "width");
    dialogs.expect_input(true, " width ");
    dialogs.expect_message(mrOk);
    dialogs.expect_input(true, "Width");
    dialogs.expect_input(true, "a/b");
    dialogs.expect_message(mrOk);
    run([](Tf_products_parameterized_form& w) {
        w.product_add_tbClick();
        // A new product is current at once and starts with the one empty row.
        EXPECT_EQ(variable_names(w), QStringList({""}));
        for (int i = 0; i < 4; ++i)
            w.variable_add_tbClick();
        // The empty row stays first, and each accepted name is appended below it. The last one
        // added (row 3) becomes current.
        EXPECT_EQ(variable_names(w), QStringList({"", "width", "Width"}));
        EXPECT_EQ(w.sgVariables.Row(), 3);
        w.btnOk->click();
    });
    const auto& records = dialogs.records();
    // Record 1 is the first variable name prompt; records 3 and 6 are the two refusals.
    EXPECT_EQ(records[1].caption, "New");
    EXPECT_EQ(records[1].text, "Introduceti numele parametrului");
    EXPECT_EQ(records[3].text, "Variable exists!");
    EXPECT_EQ(records[6].text, "Incorrect value");
    // The new product comes after the two existing ones. Only the two accepted names count as its
    // variables, and it has no parts.
    ASSERT_EQ(catalogue.count(), 3);
    EXPECT_EQ(catalogue[2].name, my_w_string("Door"));
    ASSERT_EQ(catalogue[2].variables.count(), 2);
    EXPECT_EQ(catalogue[2].parts.count(), 0);
}

TEST_F(parameterized_window_test, edited_variables_are_checked_and_reach_the_product_when_the_grid_is_left)
{
    dialogs.expect_message(mrOk);
    dialogs.expect_message(mrOk);
    run([](Tf_products_parameterized_form& w) {
        // Refused texts are thrown away with `cancel_edit`, so the next edit starts from the
        // stored cell.
        EXPECT_FALSE(w.sgVariables.set_value_by_user(variables_value_col, 1, "inf"));
        w.sgVariables.cancel_edit();
        EXPECT_FALSE(w.sgVariables.set_value_by_user(variables_name_col, 1, ""));
        w.sgVariables.cancel_edit();
        // The value is typed in the current locale's format.
        ASSERT_TRUE(w.sgVariables.set_value_by_user(variables_value_col, 1, QLocale().toString(700.5)));
        w.sgVariablesExit();
        EXPECT_EQ(w.current_product()->variables[0].value, 700.5);
    }, mrCancel);
    EXPECT_EQ(dialogs.texts(), QStringList({"Incorrect value", "cannot be empty!"}));
    EXPECT_EQ(catalogue[0].variables[0].value, 720.0) << "Cancel keeps the catalogue";
}

TEST_F(parameterized_window_test, cells_are_checked_by_their_absolute_column_with_the_index_hidden)
{
    dialogs.expect_message(mrOk);
    run([this](Tf_products_parameterized_form& w) {
        // With the index column hidden there are no fixed columns, so cells are addressed by their
        // absolute positions from `demand()`. Ticking the box shows column 0 and makes it fixed.
        EXPECT_FALSE(w.parts_cols_index_cb->isChecked());
        EXPECT_FALSE(w.sgParts.column_visible(0));
        EXPECT_EQ(w.sgParts.FixedCols(), 0);
        const int row = w.sgParts.FixedRows();
        EXPECT_TRUE(w.sgParts.set_value_by_user(demand().length.position, row, "h-t"));
        EXPECT_FALSE(w.sgParts.set_value_by_user(demand().length.position, row, "h-"));
        w.sgParts.cancel_edit();
        // The material column takes plain text without a formula check.
        EXPECT_TRUE(w.sgParts.set_value_by_user(demand().material.position, row, "Oak 18"));
        w.parts_cols_index_cb->click();
        EXPECT_TRUE(w.sgParts.column_visible(0));
        EXPECT_EQ(w.sgParts.FixedCols(), 1);
    }, mrCancel);
    EXPECT_TRUE(dialogs.texts()[0].endsWith("]: h-"));
}

TEST_F(parameterized_window_test, the_column_boxes_keep_the_demand_grids_columns)
{
    run([this](Tf_products_parameterized_form& w) {
        const bool grain_shown = w.sgParts.column_visible(demand().grain.position);
        const bool bands_shown = w.sgParts.column_visible(demand().edge_band_top.position);
        // Each box is clicked once; none may add fixed columns, and the grain and top edge band
        // columns must end as they began.
        for (QCheckBox* box : {w.parts_cols_texture_cb, w.parts_cols_edgeband_cb, w.parts_cols_grinding_cb,
                               w.parts_cols_customer_cb}) {
            box->click();
            EXPECT_EQ(w.sgParts.FixedCols(), 0) << box->objectName().toStdString();
        }
        EXPECT_EQ(w.sgParts.column_visible(demand().grain.position), grain_shown);
        EXPECT_EQ(w.sgParts.column_visible(demand().edge_band_top.position), bands_shown);
    }, mrCancel);
}

TEST_F(parameterized_window_test, the_button_column_keeps_its_width_and_gives_the_change_to_the_pictures)
{
    Tf_products_parameterized_form& w = window();
    const int picture = w.sgProducts.column(products_picture_col).width;
    // Asking 45 leaves the button column at 25 and gives the extra 20 to the picture column.
    w.sgProducts.set_column_width_by_user(products_button_col, 45);
    EXPECT_EQ(w.sgProducts.column(products_button_col).width, 25);
    EXPECT_EQ(w.sgProducts.column(products_picture_col).width, picture + 20);
    // Below its minimum the button column does not go, and gives nothing.
    w.sgProducts.set_column_width_by_user(products_button_col, 20);
    EXPECT_EQ(w.sgProducts.column(products_button_col).width, 25);
    EXPECT_EQ(w.sgProducts.column(products_picture_col).width, picture + 20);
}

TEST_F(parameterized_window_test, the_layout_is_written_when_the_window_goes_and_read_when_it_is_made)
{
    {
        Tf_products_parameterized_form& w = window();
        w.sgParts.set_column_width_by_user(demand().length.position, 133);
        w.sgProducts.set_column_width_by_user(1, 150);
        w.sgVariables.set_column_width_by_user(1, 90);
        // The run is cancelled and the window destroyed; destruction is what writes the widths to
        // the registry.
        run([](Tf_products_parameterized_form&) {}, mrCancel);
        destroy_window();
    }
    t_registry registry;
    ASSERT_TRUE(registry.open_key_read_only(program_registry_key));
    const std::string length = std::to_string(demand().length.position);
    EXPECT_EQ(registry.read_integer("Product_Parts_Parameterized_ColWidth" + length), 133);
    EXPECT_EQ(registry.read_integer("Product_Parameterized_ColWidth1"), 150);
    // The button column's width is stored at 25 even though it was never changed by hand.
    EXPECT_EQ(registry.read_integer("Product_Parameterized_ColWidth4"), 25);
    EXPECT_EQ(registry.read_integer("Product_Variables_Parameterized_ColWidth1"), 90);
    ASSERT_TRUE(registry.value_exists("ProductsTableWidth"));
    ASSERT_TRUE(registry.value_exists("ProductsVariablesTableWidth"));
    const int products_panel = registry.read_integer("ProductsTableWidth");
    const int variables_panel = registry.read_integer("ProductsVariablesTableWidth");
    EXPECT_GE(products_panel, 200);
    EXPECT_GT(variables_panel, 0);
    registry.close_key();

    // Made again: the widths come back; panels never shown keep theirs.
    {
        Tf_products_parameterized_form& w = window();
        EXPECT_EQ(w.sgParts.column(demand().length.position).width, 133);
        EXPECT_EQ(w.sgProducts.column(1).width, 150);
        EXPECT_EQ(w.sgVariables.column(1).width, 90);
        EXPECT_EQ(w.sgProducts.column(products_button_col).width, 25);
        destroy_window();
    }
    t_registry again;
    ASSERT_TRUE(again.open_key_read_only(program_registry_key));
    EXPECT_EQ(again.read_integer("ProductsTableWidth"), products_panel);
    EXPECT_EQ(again.read_integer("ProductsVariablesTableWidth"), variables_panel);
}

// Saves what the editor shows when KW_SCREENSHOT_DIR names a folder.
TEST_F(parameterized_window_test, screenshot_of_the_editor_with_pictures)
{
    const QByteArray folder_name = qgetenv("KW_SCREENSHOT_DIR");
    // The test runs only when the variable names a folder to save into.
    if (folder_name.isEmpty())
        GTEST_SKIP() << "no KW_SCREENSHOT_DIR";
    std::filesystem::create_directories(folder.file("work/products_complex"));
    // One solid 64×48 picture per product, named after it, in the complex products folder.
    for (const auto& [name, color] : {std::pair{"Cabinet", QColor(180, 120, 60)}, std::pair{"Shelf", QColor(60, 120, 180)}}) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(color);
        image.save(QString::fromStdString(folder.file("work/products_complex/")) + name + ".png", "PNG");
    }
    run([&folder_name](Tf_products_parameterized_form& w) {
        w.resize(1200, 560);
        w.show();
        // Pending events are processed so the resized, shown window is laid out before it is
        // grabbed.
        QApplication::processEvents();
        w.grab().save(QString::fromUtf8(folder_name) + "/products_parameterized_window.png");
        w.hide();
    }, mrCancel);
}

}  // namespace
