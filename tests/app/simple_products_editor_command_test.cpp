// The Products menu with the real simple products editor behind the
// program's pointer.

#include <QToolButton>
#include <filesystem>
#include <memory>

#include "file_contents.h"
#include "main_window_fixture.h"
#include "products/product_parts_grid_columns.h"
#include "products/products_simple_window.h"
#include "storage/products_catalogues.h"
#include "ui/menu_item.h"

namespace {

// Installs a freshly made simple products editor in the global f_products_simple_window for each
// test, so the Products menu command drives this instance. The previous pointer is put back
// afterwards.
class simple_products_editor_command : public main_window_fixture {
protected:
    simple_products_editor_command()
    {
        // Fills product_parts_grid_columns from the settings' parts columns before the editor is
        // made. The test then reads the length, width and quantity positions from it.
        copy_product_parts_grid_columns(app_settings.ui_settings.columns.parts);
        products_simple.clear();
        previous_ = f_products_simple_window;
        editor_ = std::make_unique<Tf_products_simple_form>();
        f_products_simple_window = editor_.get();
    }
    ~simple_products_editor_command() override
    {
        // Restored before editor_ is reset, so the global never names the form that the next line
        // frees.
        f_products_simple_window = previous_;
        editor_.reset();
        products_simple.clear();
    }

    // Path inside the fixture's "work" folder, where products.xml and backup/products are both
    // expected.
    std::string work(const std::string& name) const { return working_folder("work") + name; }

    std::unique_ptr<Tf_products_simple_form> editor_;

private:
    Tf_products_simple_window* previous_ = nullptr;
};

// Flattens every cell, fixed rows included, row by row, so comparing two results compares the
// whole grid.
QStringList grid_texts(const TProfGrid& grid)
{
    QStringList texts;
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            texts << grid.text(col, row);
    return texts;
}

TEST_F(simple_products_editor_command, a_product_typed_in_the_editor_is_saved_with_its_backup)
{
    window().enable_editor_commands();
    ASSERT_TRUE(window().products_simple_mi->isEnabled());
    const QStringList demand_before = grid_texts(*window().sgParts);

    Tf_products_simple_form& editor = *editor_;
    // The modal answer drives the editor while it is shown: it adds a product, fills one row with
    // 720 x 560 x 2 and a second with 540 x 300, then presses OK.
    dialogs_.expect_modal(mrNone, [&editor](TForm&) {
        editor.product_add_tbClick();
        const t_parts_columns& c = product_parts_grid_columns;
        const int first = editor.sgParts.FixedRows();
        ASSERT_TRUE(editor.sgParts.set_value_by_user(c.length.position, first, "720"));
        ASSERT_TRUE(editor.sgParts.set_value_by_user(c.width.position, first, "560"));
        ASSERT_TRUE(editor.sgParts.set_value_by_user(c.quantity.position, first, "2"));
        editor.append_parts_row();
        ASSERT_TRUE(editor.sgParts.set_value_by_user(c.length.position, first + 1, "540"));
        ASSERT_TRUE(editor.sgParts.set_value_by_user(c.width.position, first + 1, "300"));
        editor.btnOk->click();
    });
    // The name asked for after OK; the saved product must carry it.
    dialogs_.expect_input(true, "Bedside table");
    window().products_simple_mi->trigger();
    EXPECT_TRUE(dialogs_.all_answered());

    t_products_simple_array saved;
    ASSERT_TRUE(saved.load_file(my_w_string(work("products.xml").c_str())));
    ASSERT_EQ(saved.count(), 1);
    EXPECT_TRUE(saved[0].name.equals_utf8("Bedside table"));
    ASSERT_EQ(saved[0].parts.count(), 2);
    EXPECT_TRUE(saved[0].parts[0].length == fractional_double(720));
    EXPECT_EQ(saved[0].parts[0].quantity, 2);
    EXPECT_TRUE(saved[0].parts[1].width == fractional_double(300));

    std::vector<std::string> backups;
    // Exactly one backup is expected, named with the products_ prefix, whose bytes equal the saved
    // products.xml.
    for (const auto& entry : std::filesystem::directory_iterator(work("backup/products")))
        backups.push_back(entry.path().filename().string());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].rfind("products_", 0), 0u);
    EXPECT_EQ(read_file_bytes(work("backup/products/" + backups[0])), read_file_bytes(work("products.xml")));

    // Saving products leaves the main window's parts grid as it was before the command.
    EXPECT_EQ(grid_texts(*window().sgParts), demand_before);
    EXPECT_EQ(editor.current_product(), nullptr) << "the row copies are freed";
}

}  // namespace
