// A chosen product joining the demand through the real chooser windows:
// the main window's append operations, the quantity that would overflow a
// part's quantity, the parameterized chooser's refused OK, and the whole
// road from the Products menu through the simple products editor to a run.

#include <QApplication>
#include <limits>

#include "../engine/engine_jobs.h"
#include "app/optimization_progress_window.h"
#include "app_text_support.h"
#include "editor_fakes.h"
#include "grids/grid_cells.h"
#include "main_window_fixture.h"
#include "products/parameterized_choose_rules.h"
#include "products/product_choose_rules.h"
#include "products/product_parameterized_choose_window.h"
#include "products/product_parts_grid_columns.h"
#include "products/product_simple_choose_window.h"
#include "products/products_simple_window.h"
#include "ui/combo_box.h"
#include "ui/menu_item.h"

namespace {

// A cabinet of two parts (MDF 700 x 401, quantity 1; Oak 700 x 402,
// quantity 2) and the extra component Hinge (2).
t_product_simple product_choosers_cabinet()
{
    // Shared with the road fixture further down.
    t_product_simple product;
    product.name = my_w_string("Cabinet");
    for (int q : {1, 2}) {
        t_part_fractional_or_true_shape& part = product.parts.items.emplace_back();
        part.length = fractional_double(700);
        part.width = fractional_double(400 + q);
        part.quantity = q;
        part.material = my_w_string(q == 1 ? "MDF" : "Oak");
    }
    t_extra_component_of_parts& hinge = product.extra_components.items.emplace_back();
    hinge.name = my_w_string("Hinge");
    hinge.quantity = fractional_double(2);
    return product;
}

// Loads the example project so the demand already holds parts, adds Pine so it can be picked as a
// substitute, and installs the two chooser forms behind the program's global pointers for the
// test's lifetime.
class product_choosers : public main_window_fixture {
protected:
    product_choosers()
    {
        fill_program_text_tables();
        engine_.load_example_project();
        materials_types.add_type_named(my_w_string("Pine"));
        // The window is built before parts_modified is cleared, so the flag starts false whatever
        // building the window did; tests then see it set only by an append.
        window();
        window().parts_modified = false;
        simple = &simple_.install<Tf_product_simple_choose_form>();
        parameterized = &parameterized_.install<Tf_product_parameterized_choose_form>();
    }

    static t_product_simple cabinet() { return product_choosers_cabinet(); }

    static t_product_complex parameterized_cabinet()
    {
        t_product_complex product;
        product.name = my_w_string("Drawer");
        // Variables L = 600 and W = 400; one part sized L-36 by W/2 with quantity 2, and one
        // Runner.
        for (const auto& [name, value] : {std::pair{u"L", 600.0}, std::pair{u"W", 400.0}}) {
            t_variable& variable = product.variables.items.emplace_back();
            variable.set_name(name);
            variable.value = value;
        }
        t_part_as_string& part = product.parts.items.emplace_back();
        part.length_as_string = my_w_string(u"L-36");
        part.width_as_string = my_w_string(u"W/2");
        part.quantity = 2;
        t_extra_component_of_parts& runner = product.extra_components.items.emplace_back();
        runner.name = my_w_string("Runner");
        runner.quantity = fractional_double(1);
        return product;
    }

    const t_parts_columns& columns() const { return app_settings.ui_settings.columns.parts; }

    Tf_product_simple_choose_form* simple = nullptr;
    Tf_product_parameterized_choose_form* parameterized = nullptr;

private:
    t_installed<Tf_product_simple_choose_window> simple_{f_product_simple_choose_window};
    t_installed<Tf_product_parameterized_choose_window> parameterized_{f_product_parameterized_choose_window};
};

// The window as it stands, kept in the build tree for a look.
void save_screenshot(QWidget& window, const char* name)
{
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().toImage().save(QString(KW_TEST_OUTPUT_DIR "/") + name));
}

// Picks text in the requested cell of data row data_row through the combo.
void choose(TProfGrid& grid, int data_row, const QString& text)
{
    // data_row counts data rows only, so 0 is the first row after the fixed ones; a failed edit
    // stops this helper.
    ASSERT_TRUE(grid.begin_edit(substitution_requested_col, grid.FixedRows() + data_row));
    grid.set_editor_text(text);
    ASSERT_TRUE(grid.end_edit());
}

TEST_F(product_choosers, a_simple_product_joins_the_demand_with_its_substitution_and_quantity)
{
    const int parts_before = engine_.parts.count();
    engine_.extra_components_of_parts.items.clear();
    const t_product_simple product = cabinet();
    dialogs_.expect_modal(mrOk, [this](TForm&) {
        // Row 0 is the MDF part; it is swapped for Pine, and the product is taken 3 times.
        choose(simple->pgTipuriMateriale, 0, "Pine");
        simple->udQuantity->setPosition(3);
    });
    window().add_simple_product_to_parts(&product);

    // Worked through: MDF quantity 1 becomes Pine 1 x 3 = 3, Oak 2 x 3 = 6, and Hinge 2 x 3 = 6.
    ASSERT_EQ(engine_.parts.count(), parts_before + 2);
    EXPECT_EQ(engine_.parts[parts_before].material, my_w_string("Pine"));
    EXPECT_EQ(engine_.parts[parts_before].quantity, 3);
    EXPECT_EQ(engine_.parts[parts_before + 1].material, my_w_string("Oak"));
    EXPECT_EQ(engine_.parts[parts_before + 1].quantity, 6);
    ASSERT_EQ(engine_.extra_components_of_parts.count(), 1);
    EXPECT_DOUBLE_EQ(engine_.extra_components_of_parts.items[0].quantity.to_double(), 6);
    EXPECT_TRUE(window().parts_modified);
    // The substitution changes only the appended copy; the product passed in still says MDF.
    EXPECT_EQ(product.parts[0].material, my_w_string("MDF"));
}

TEST_F(product_choosers, a_product_without_parts_adds_only_its_extra_components)
{
    t_product_simple product = cabinet();
    product.parts.clear();
    const int parts_before = engine_.parts.count();
    engine_.extra_components_of_parts.items.clear();
    // No parts, so only Hinge is added: 2 x 2 = 4.
    dialogs_.expect_modal(mrOk, [this](TForm&) { simple->udQuantity->setPosition(2); });
    window().add_simple_product_to_parts(&product);
    EXPECT_EQ(engine_.parts.count(), parts_before);
    ASSERT_EQ(engine_.extra_components_of_parts.count(), 1);
    EXPECT_DOUBLE_EQ(engine_.extra_components_of_parts.items[0].quantity.to_double(), 4);
}

TEST_F(product_choosers, a_quantity_that_would_overflow_a_part_appends_nothing)
{
    t_product_simple product = cabinet();
    // 100000 x 30000 = 3,000,000,000, more than the 2,147,483,647 an int32 can hold, so the whole
    // append is refused.
    product.parts[1].quantity = 100000;
    const int parts_before = engine_.parts.count();
    const int components_before = engine_.extra_components_of_parts.count();
    dialogs_.expect_modal(mrOk, [this](TForm&) { simple->udQuantity->setPosition(30000); });
    dialogs_.expect_message(mrOk);
    window().add_simple_product_to_parts(&product);

    // Record 0 is the chooser and record 1 the error message, and the demand stays as it was, with
    // no partial append.
    ASSERT_EQ(dialogs_.records().size(), 2u);
    EXPECT_EQ(dialogs_.records()[1].text, QString("The number is too big!"));
    EXPECT_EQ(dialogs_.records()[1].message_kind, mtError);
    EXPECT_EQ(engine_.parts.count(), parts_before);
    EXPECT_EQ(engine_.extra_components_of_parts.count(), components_before);
    EXPECT_FALSE(window().parts_modified);

    // The largest quantity that still fits is taken.
    product.parts[1].quantity = std::numeric_limits<std::int32_t>::max() / 30000;
    dialogs_.expect_modal(mrOk, [this](TForm&) { simple->udQuantity->setPosition(30000); });
    window().add_simple_product_to_parts(&product);
    ASSERT_EQ(engine_.parts.count(), parts_before + 2);
    EXPECT_EQ(engine_.parts[parts_before + 1].quantity, product.parts[1].quantity * 30000);
}

TEST_F(product_choosers, a_parameterized_product_joins_the_demand_with_new_values)
{
    const int parts_before = engine_.parts.count();
    engine_.extra_components_of_parts.items.clear();
    const t_product_complex product = parameterized_cabinet();
    dialogs_.expect_modal(mrNone, [this](TForm&) {
        parameterized->show();
        // Rows 1 and 2 hold L and W; they become 800 and 500, so the part is 800 - 36 = 764 by 500
        // / 2 = 250, with quantity 2 x 2 = 4 and Runner 1 x 2 = 2.
        ASSERT_TRUE(parameterized->sgVariables.set_value_by_user(variable_value_col, 1, "800"));
        ASSERT_TRUE(parameterized->sgVariables.set_value_by_user(variable_value_col, 2, "500"));
        parameterized->udQuantity->setPosition(2);
        save_screenshot(*parameterized, "parameterized-product-chooser.png");
        // Hidden before OK, once the picture has been taken.
        parameterized->hide();
        parameterized->bb_ok->click();
    });
    window().add_parameterized_product_to_parts(&product);

    ASSERT_EQ(engine_.parts.count(), parts_before + 1);
    EXPECT_DOUBLE_EQ(engine_.parts[parts_before].length.to_double(), 764);
    EXPECT_DOUBLE_EQ(engine_.parts[parts_before].width.to_double(), 250);
    EXPECT_EQ(engine_.parts[parts_before].quantity, 4);
    ASSERT_EQ(engine_.extra_components_of_parts.count(), 1);
    EXPECT_DOUBLE_EQ(engine_.extra_components_of_parts.items[0].quantity.to_double(), 2);
    // The catalogue's product keeps its values.
    EXPECT_DOUBLE_EQ(product.variables[0].value, 600);
}

// One refused OK: the part's two size formulas and the message the refusal must show.
struct refused_case {
    const char* what;
    const char16_t* length;
    const char16_t* width;
    const char* message;
};

class refused_ok : public product_choosers, public ::testing::WithParamInterface<refused_case> {};

TEST_P(refused_ok, keeps_the_window_and_appends_nothing)
{
    const refused_case& r = GetParam();
    t_product_complex product = parameterized_cabinet();
    product.parts[0].length_as_string = my_w_string(r.length);
    product.parts[0].width_as_string = my_w_string(r.width);
    const int parts_before = engine_.parts.count();
    // OK is refused, so the chooser does not close with OK; the error message is answered by the
    // expectation queued next.
    dialogs_.expect_modal(mrNone, [this](TForm&) { parameterized->bb_ok->click(); });
    dialogs_.expect_message(mrOk);
    window().add_parameterized_product_to_parts(&product);
    ASSERT_EQ(dialogs_.records().size(), 2u);
    EXPECT_EQ(dialogs_.records()[1].text, QString(r.message));
    EXPECT_EQ(engine_.parts.count(), parts_before);
    EXPECT_FALSE(window().parts_modified);
}

// L-X does not parse, and W/0 parses but fails to evaluate. An empty length is refused. L-601 =
// 600 - 601 = -1 breaks "greater than zero" for the length, while W-500 = 400 - 500 = -100 breaks
// "greater or equal to zero" for the width.
INSTANTIATE_TEST_SUITE_P(
    kinds, refused_ok,
    ::testing::Values(refused_case{"length_error_text", u"L-X", u"W", "Error parsing expression: L-X"},
                      refused_case{"width_error_text", u"L", u"W/0", "Error evaluating expression: W/0"},
                      refused_case{"length_empty", u"", u"W", "The value must be greater than zero"},
                      refused_case{"length_negative", u"L-601", u"W", "The value must be greater than zero: -1"},
                      refused_case{"width_negative", u"L", u"W-500", "The value must be greater or equal to zero: -100"}),
    [](const ::testing::TestParamInfo<refused_case>& info) { return std::string(info.param.what); });

}  // namespace

// --- from the Products menu to a run -----------------------------------------

class simple_product_road : public main_window_fixture {
protected:
    // Keeps the global editor column layout, because the constructor overwrites it with the main
    // window's layout; the destructor puts it back.
    simple_product_road() : saved_editor_columns_(product_parts_grid_columns)
    {
        fill_program_text_tables();
        // One Oak part of 500 x 300 plus Oak and Pine stock, so parts swapped to Pine still have
        // sheets to be placed on.
        make_quick(engine_);
        add_part(engine_, "Oak", "500", "300", 1);
        add_stock(engine_, "Oak", "2800", "2070", 5);
        add_stock(engine_, "Pine", "2800", "2070", 5);
        materials_types.add_type_named(my_w_string("Pine"));
        copy_product_parts_grid_columns(app_settings.ui_settings.columns.parts);
        // Both globals are set for the chooser and the run, and cleared again in the destructor.
        f_optimization_progress_window = &progress_;
        f_main_window = &window();
        editor = &editor_.install<Tf_products_simple_form>();
        chooser = &chooser_.install<Tf_product_simple_choose_form>();
        window().enable_editor_commands();
    }
    ~simple_product_road() override
    {
        f_optimization_progress_window = nullptr;
        f_main_window = nullptr;
        products_simple.clear();
        product_parts_grid_columns = saved_editor_columns_;
    }

    std::string work(const std::string& name) const { return working_folder("work") + name; }

    Tf_products_simple_form* editor = nullptr;
    Tf_product_simple_choose_form* chooser = nullptr;
    Tf_optimization_progress_window progress_;

private:
    t_parts_columns saved_editor_columns_;
    t_installed<Tf_products_simple_window> editor_{f_products_simple_window};
    t_installed<Tf_product_simple_choose_window> chooser_{f_product_simple_choose_window};
};

TEST_F(simple_product_road, a_new_user_appends_a_product_from_the_menu_and_runs_it)
{
    // The catalogue holds one product, the cabinet.
    products_simple.items = {product_choosers_cabinet()};
    engine_.extra_components_of_parts.items.clear();
    const t_parts_columns& c = app_settings.ui_settings.columns.parts;
    ASSERT_TRUE(window().products_simple_mi->isEnabled());
    ASSERT_FALSE(c.grinding_top.visible);

    dialogs_.expect_modal(mrNone, [this](TForm&) {
        // Selects the first product row, so the append button acts on the cabinet.
        editor->sgProducts.set_current_cell(1, editor->sgProducts.FixedRows());
        // Grinding shown in the editor: the chooser lays its parts out alike.
        editor->parts_cols_grinding_cb->click();
        // This click opens the chooser scripted next.
        editor->product_append_to_parts_tb->click();
    });
    dialogs_.expect_modal(mrNone, [this, &c](TForm&) {
        // The catalogue was saved before the chooser opened.
        EXPECT_TRUE(std::filesystem::exists(work("products.xml")));
        EXPECT_TRUE(chooser->sgParts.column_visible(c.grinding_top.position));
        EXPECT_EQ(chooser->l_preview_product->text(), QString("Preview-Cabinet"));
        chooser->show();
        choose(chooser->pgTipuriMateriale, 0, "Pine");
        chooser->udQuantity->setPosition(3);
        save_screenshot(*chooser, "simple-product-chooser.png");
        chooser->hide();
        chooser->bb_ok->click();
    });
    window().products_simple_mi->trigger();
    ASSERT_TRUE(dialogs_.all_answered());

    // The demand grid shows the job's part, then the product's two.
    TProfGrid& grid = *window().sgParts;
    // The job's Oak part comes first, so the product's parts start one row lower.
    ASSERT_EQ(grid.RowCount() - grid.FixedRows(), 3);
    const int first = grid.FixedRows() + 1;
    EXPECT_EQ(grid.text(c.material.position, first), QString("Pine"));
    // Substituted Pine with 1 x 3; the next row is Oak with 2 x 3.
    EXPECT_EQ(grid.text(c.quantity.position, first), QString("3"));
    EXPECT_EQ(grid.text(c.material.position, first + 1), QString("Oak"));
    EXPECT_EQ(grid.text(c.quantity.position, first + 1), QString("6"));
    EXPECT_FALSE(grid.column_visible(c.grinding_top.position));
    ASSERT_EQ(engine_.extra_components_of_parts.count(), 1);
    EXPECT_DOUBLE_EQ(engine_.extra_components_of_parts.items[0].quantity.to_double(), 6);
    // The catalogue's own product still says MDF.
    EXPECT_EQ(products_simple[0].parts[0].material, my_w_string("MDF"));

    window().start_tbClick();
    // All 10 pieces are placed: the job's 1, 3 of Pine and 6 of Oak.
    EXPECT_EQ(placed_pieces(*engine_.sheets_2d), 1 + 3 + 6);
}
