// The Products menu's parameterized products command with the real editor
// behind the program's pointer. Its menu item stays hidden, so the test
// runs the command's handler.

#include <QImage>
#include <filesystem>
#include <memory>

#include "core/job/product_catalogues.h"
#include "file_contents.h"
#include "main_window_fixture.h"
#include "products/product_variables_grid.h"
#include "products/products_parameterized_window.h"
#include "storage/products_catalogues.h"
#include "ui/menu_item.h"
#include "ui/picture_editor_dlg.h"

namespace {

// Points the program's global editor pointer at a fresh form for each test and puts the old
// pointer back afterwards. products_complex is cleared at both ends so no catalogue passes from
// one test to the next.
class parameterized_products_editor_command : public main_window_fixture {
protected:
    parameterized_products_editor_command()
    {
        products_complex.clear();
        previous_ = f_products_parameterized_window;
        editor_ = std::make_unique<Tf_products_parameterized_form>();
        f_products_parameterized_window = editor_.get();
    }
    ~parameterized_products_editor_command() override
    {
        // The old pointer is put back before the form is freed, so the global never points at a
        // destroyed form.
        f_products_parameterized_window = previous_;
        editor_.reset();
        products_complex.clear();
    }

    // Builds paths inside the fixture's work folder, where the command saves products_complex.xml
    // and the pictures.
    std::string work(const std::string& name) const { return working_folder("work") + name; }

    std::unique_ptr<Tf_products_parameterized_form> editor_;

private:
    Tf_products_parameterized_window* previous_ = nullptr;
};

TEST_F(parameterized_products_editor_command, a_product_with_variables_and_a_picture_is_saved)
{
    // The command is allowed, yet its menu item stays hidden, so the test calls the handler
    // directly below.
    window().enable_editor_commands();
    EXPECT_FALSE(window().products_parameterized_mi->isVisible()) << "the item stays hidden";

    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // The upper-case extension is kept; the saved copy must still appear as
    // products_complex/Door.png with the same bytes.
    const std::string chosen = working_folder("pictures") + "door.PNG";
    std::filesystem::create_directories(working_folder("pictures"));
    ASSERT_TRUE(image.save(QString::fromStdString(chosen), "PNG"));

    Tf_products_parameterized_form& editor = *editor_;
    // The dialogs come in this order: the editor itself, the product name ("Door"), the variable
    // name ("h"), then the picture editor opened by the products grid's button.
    dialogs_.expect_modal(mrNone, [&editor](TForm&) {
        editor.product_add_tbClick();
        editor.variable_add_tbClick();
        // The variable just added is the grid's last row.
        const int row = editor.sgVariables.RowCount() - 1;
        ASSERT_TRUE(editor.sgVariables.set_value_by_user(variables_value_col, row, "800"));
        // Leaving the variables grid gives the product its variables.
        editor.sgVariablesExit();
        const t_parts_columns& c = app_settings.ui_settings.columns.parts;
        const int first = editor.sgParts.FixedRows();
        // Part sizes are formulas over h; they are stored as text, so "h-36" is saved as written
        // and not worked out.
        ASSERT_TRUE(editor.sgParts.set_value_by_user(c.length.position, first, "h-36"));
        ASSERT_TRUE(editor.sgParts.set_value_by_user(c.width.position, first, "h/2"));
        ASSERT_TRUE(editor.sgParts.set_value_by_user(c.quantity.position, first, "2"));
        // The button of the first product row opens the picture editor scripted after the two
        // inputs.
        editor.sgProducts.click_button_by_user(products_button_col, editor.sgProducts.FixedRows());
        editor.btnOk->click();
    });
    dialogs_.expect_input(true, "Door");
    dialogs_.expect_input(true, "h");
    dialogs_.expect_modal(mrOk, [&chosen](TForm& form) {
        // The picture editor answers OK and hands over the chosen file only through
        // picture_file_name.
        static_cast<Tf_PictureEditorDlg&>(form).picture_file_name = QString::fromStdString(chosen);
    });
    window().products_parameterized_miClick();
    EXPECT_TRUE(dialogs_.all_answered());

    t_products_complex_array saved;
    // The catalogue is read back from disk, which proves that OK saved it.
    ASSERT_TRUE(load_products_complex_file(saved, my_w_string(work("products_complex.xml").c_str())));
    ASSERT_EQ(saved.count(), 1);
    EXPECT_TRUE(saved[0].name.equals_utf8("Door"));
    ASSERT_EQ(saved[0].variables.count(), 1);
    EXPECT_TRUE(saved[0].variables[0].name.equals_utf8("h"));
    // The 800 typed into the variables grid becomes h's value.
    EXPECT_EQ(saved[0].variables[0].value, 800.0);
    ASSERT_EQ(saved[0].parts.count(), 1);
    EXPECT_TRUE(saved[0].parts[0].length_as_string.equals_utf8("h-36"));
    EXPECT_EQ(saved[0].parts[0].quantity, 2);
    EXPECT_EQ(read_file_bytes(work("products_complex/Door.png")), read_file_bytes(chosen));
    // After OK the editor holds no current product.
    EXPECT_EQ(editor.current_product(), nullptr) << "the row copies are freed";
}

}  // namespace
