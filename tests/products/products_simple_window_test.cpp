/*
 * Drives the simple products editor through its modal run against a two-product catalogue,
 * checking that the products grid and the parts grid stay in step. Each test fills the window from
 * catalogue through run. Run scripts actions inside the window's own modal loop and reads the
 * grids back into catalogue only on an OK or Yes result. It frees the row products whatever the
 * answer. Dialog answers are queued on the fixture's dialogs recorder before a run, in the order
 * the editor asks for them, and are checked afterwards through its records. The layout tests use
 * the window directly and read the registry once destroy_window has run its destructor.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QToolButton>
#include <fstream>
#include <memory>

#include "grids/grid_cells.h"
#include "grids/import_data_window.h"
#include "grids/parts_neighbour_windows.h"
#include "platform/registry.h"
#include "products/products_simple_window.h"
#include "storage/delimited_text_table.h"
#include "storage/parts_list_file.h"
#include "ui/clipboard.h"
#include "products_fixture.h"

namespace {

// Sets only length, width and quantity; every other field of the part keeps its default.
t_part_fractional_or_true_shape part(double length, double width, int quantity)
{
    t_part_fractional_or_true_shape p;
    p.length = fractional_double(length);
    p.width = fractional_double(width);
    p.quantity = quantity;
    return p;
}

// The label is the name plus " label", e.g. "Cabinet label", so a later label change is visible;
// the parts are added in the order given.
t_product_simple product(const char* name, std::initializer_list<t_part_fractional_or_true_shape> parts)
{
    t_product_simple p;
    p.name = my_w_string(name);
    p.label = my_w_string((std::string(name) + " label").c_str());
    for (const auto& x : parts)
        p.parts.items.push_back(x);
    return p;
}

// Converts through UTF-8 so EXPECT_EQ can compare against plain string literals.
std::string utf8(const my_w_string& text)
{
    return text.to_utf8().c_str();
}

// Extra components edited by a script instead of the window.
class t_scripted_extras : public t_cancelling_parts_windows {
public:
    // Counts every call; with answer false the list is left untouched and false is returned,
    // otherwise the whole list is replaced by given.
    bool edit_extra_components_of_parts(t_extra_components_of_parts_array& list,
                                        const t_extra_components_array&) override
    {
        ++calls;
        if (!answer)
            return false;
        list = given;
        return true;
    }
    bool answer = true;
    t_extra_components_of_parts_array given;
    int calls = 0;
};

// Each test starts with Cabinet holding two parts (600x400 x2, 300x200 x1) and Shelf holding one
// (800x250 x4). The window is made once and kept, so two run calls in one test reuse the same
// window.
class simple_window_test : public products_fixture {
protected:
    simple_window_test()
    {
        catalogue.items = {product("Cabinet", {part(600, 400, 2), part(300, 200, 1)}),
                           product("Shelf", {part(800, 250, 4)})};
    }

    // Built on first use only; after destroy_window the next call constructs a new window, which
    // is how reading the stored layout at construction is tested.
    Tf_products_simple_form& window()
    {
        if (!window_)
            window_ = std::make_unique<Tf_products_simple_form>();
        return *window_;
    }
    void destroy_window() { window_.reset(); }

    // The Products command's run: filled, shown with the script, read back
    // on OK and Yes, freed whatever the answer. Returns the answer.
    TModalResult run(const std::function<void(Tf_products_simple_form&)>& action, TModalResult answer = mrNone)
    {
        Tf_products_simple_form& w = window();
        w.fill_grid_from_products(catalogue);
        // The editor's own modal run stands in for the responder's, so that
        // the dialogs a test scripts are those the editor opens.
        const TModalResult result = w.run_scripted_modal(answer, [&](TForm&) { action(w); });
        // Only OK and Yes copy the grids back, so Cancel leaves catalogue as it was. appended
        // records the product current at that moment, or "(none)" when there is none.
        if (result == mrOk || result == mrYes) {
            w.read_products_from_grid(catalogue);
            appended = w.current_product() ? utf8(w.current_product()->name) : "(none)";
        }
        // Done on every result so the next run starts from a fresh fill of the same window.
        w.free_row_products();
        return result;
    }

    // Selects a products row as a click does.
    static void select_product(Tf_products_simple_form& w, int index)
    {
        // Column 1 holds the name, and data rows begin after the fixed rows, so index 0 is the
        // first product.
        w.sgProducts.set_current_cell(1, w.sgProducts.FixedRows() + index);
    }

    static void type_part(Tf_products_simple_form& w, int data_row, const QString& length, const QString& width)
    {
        const t_parts_columns& c = product_parts_grid_columns;
        // Rows are appended until the wanted data row exists, so typing into data row 2 of a
        // two-part product adds one row; set_value_by_user applies the same checks as typing, and
        // a refused value stops the test.
        const int row = w.sgParts.FixedRows() + data_row;
        while (w.sgParts.RowCount() <= row)
            w.append_parts_row();
        ASSERT_TRUE(w.sgParts.set_value_by_user(c.length.position, row, length));
        ASSERT_TRUE(w.sgParts.set_value_by_user(c.width.position, row, width));
    }

    // The products the window is filled from and, on OK or Yes, read back into.
    t_products_simple_array catalogue;
    std::string appended;

private:
    std::unique_ptr<Tf_products_simple_form> window_;
};

TEST_F(simple_window_test, an_empty_catalogue_shows_no_rows_and_only_add_enabled)
{
    // With no products only Add stays enabled; every product and parts command in the list is off
    // and there is no current product, and OK keeps the catalogue empty.
    catalogue.clear();
    run([](Tf_products_simple_form& w) {
        EXPECT_EQ(w.sgProducts.RowCount(), w.sgProducts.FixedRows());
        EXPECT_TRUE(w.product_add_tb->isEnabled());
        for (QWidget* control : std::initializer_list<QWidget*>{
                 w.product_delete_tb, w.product_print_tb, w.product_append_to_parts_tb, w.parts_append_more_rows_tb,
                 w.parts_delete_row_tb, w.parts_load_tb, w.parts_import_tb, w.parts_extra_comp_tb})
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_EQ(w.current_product(), nullptr);
    }, mrOk);
    EXPECT_EQ(catalogue.count(), 0);
}

TEST_F(simple_window_test, shows_the_first_product_and_follows_the_selection)
{
    run([](Tf_products_simple_form& w) {
        // Column 0 numbers the rows from 1 and column 3 shows "..." on each row; selecting index 1
        // reloads the parts grid with Shelf's single part.
        EXPECT_EQ(column_texts(w.sgProducts, 1), (QStringList{"Cabinet", "Shelf"}));
        EXPECT_EQ(column_texts(w.sgProducts, 0), (QStringList{"1", "2"}));
        EXPECT_EQ(column_texts(w.sgProducts, 3), (QStringList{"...", "..."}));
        ASSERT_NE(w.current_product(), nullptr);
        EXPECT_EQ(utf8(w.current_product()->name), "Cabinet");
        EXPECT_EQ(column_texts(w.sgParts, product_parts_grid_columns.length.position), (QStringList{"600", "300"}));
        select_product(w, 1);
        EXPECT_EQ(utf8(w.current_product()->name), "Shelf");
        EXPECT_EQ(column_texts(w.sgParts, product_parts_grid_columns.quantity.position), (QStringList{"4"}));
        EXPECT_TRUE(w.product_delete_tb->isEnabled());
        EXPECT_TRUE(w.parts_append_more_rows_tb->isEnabled());
    });
}

TEST_F(simple_window_test, each_trigger_stores_the_parts_into_the_selected_product)
{
    // Each case types a second part into Cabinet, then fires a trigger that must store the parts
    // grid into Cabinet. product_add_tbClick after the trigger checks that the store already
    // happened, and its name prompt is cancelled. OK and Append close the window themselves, so
    // their scripted answer is mrNone and the result comes from the click.
    const int length = product_parts_grid_columns.length.position;
    const struct {
        const char* trigger;
        std::function<void(Tf_products_simple_form&)> fire;
        TModalResult answer;
    } cases[] = {
        {"selection moves", [](Tf_products_simple_form& w) { select_product(w, 1); }, mrOk},
        {"parts grid left", [](Tf_products_simple_form& w) { w.sgPartsExit(); }, mrOk},
        {"OK", [](Tf_products_simple_form& w) { w.btnOk->click(); }, mrNone},
        {"Append to parts", [](Tf_products_simple_form& w) { w.product_append_to_parts_tb->click(); }, mrNone},
    };
    for (const auto& c : cases) {
        // Reset per case so each starts with one part in each product.
        catalogue.items = {product("Cabinet", {part(600, 400, 2)}), product("Shelf", {part(800, 250, 4)})};
        dialogs.expect_input(false);  // Add started after the trigger, then cancelled
        const TModalResult result = run([&](Tf_products_simple_form& w) {
            type_part(w, 1, "123", "45");
            c.fire(w);
            w.product_add_tbClick();
        }, c.answer);
        EXPECT_TRUE(result == mrOk || result == mrYes) << c.trigger;
        // Cabinet keeps its original part and gains 123x45; Shelf is untouched.
        ASSERT_EQ(catalogue[0].parts.count(), 2) << c.trigger;
        EXPECT_EQ(catalogue[0].parts[1].length, fractional_double(123)) << c.trigger;
        EXPECT_EQ(catalogue[1].parts.count(), 1) << c.trigger;
        (void)length;
    }
    // appended holds the value set by the last case, Append to parts, which closes with Cabinet
    // current.
    EXPECT_EQ(appended, "Cabinet");
}

TEST_F(simple_window_test, add_stores_the_product_left_and_the_new_one_starts_empty_with_its_name)
{
    // The typed name "  Drawer " is trimmed. Add first stores the typed part into Cabinet, giving
    // three parts, then appends Drawer as the third row, selects it and shows one blank parts row.
    // Append to parts closes with Yes, so Drawer is read back with no parts and an empty label.
    dialogs.expect_input(true, "  Drawer ");
    const TModalResult result = run([&](Tf_products_simple_form& w) {
        type_part(w, 2, "99", "11");
        w.product_add_tbClick();
        ASSERT_NE(w.current_product(), nullptr);
        EXPECT_EQ(utf8(w.current_product()->name), "Drawer");
        EXPECT_EQ(w.sgParts.RowCount(), w.sgParts.FixedRows() + 1);
        EXPECT_EQ(w.sgProducts.Row(), w.sgProducts.FixedRows() + 2);
        EXPECT_EQ(column_texts(w.sgProducts, 0), (QStringList{"1", "2", "3"}));
        w.product_append_to_parts_tb->click();
    });
    EXPECT_EQ(result, mrYes);
    ASSERT_EQ(catalogue.count(), 3);
    EXPECT_EQ(catalogue[0].parts.count(), 3);
    EXPECT_EQ(utf8(catalogue[2].name), "Drawer");
    // The blank row has no length, so it is not stored; the next test shows such rows are dropped.
    EXPECT_EQ(catalogue[2].parts.count(), 0);
    EXPECT_EQ(catalogue[2].label.is_empty(), true);
    EXPECT_EQ(appended, "Drawer");
}

TEST_F(simple_window_test, add_refuses_names_held_and_names_no_file_can_have)
{
    // The duplicate check is case sensitive, so "cabinet" is accepted beside "Cabinet". Names with
    // a slash, a colon or a device name such as NUL get "Incorrect value". A blank name, given an
    // empty message, is refused with no dialog, so a message answer is queued only for non-empty
    // messages.
    const struct {
        const char* typed;
        const char* message;  // null: accepted
    } cases[] = {
        {"Cabinet", "The product already exists. Choose another name."},
        {"cabinet", nullptr},
        {"a/b", "Incorrect value"},
        {"x:y", "Incorrect value"},
        {"NUL", "Incorrect value"},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        catalogue.items = {product("Cabinet", {part(600, 400, 2)})};
        dialogs.expect_input(true, c.typed);
        if (c.message && *c.message)
            dialogs.expect_message(mrOk);
        // The input prompt is recorded first, at index before, so the refusal message is the
        // record after it.
        const std::size_t before = dialogs.records().size();
        run([](Tf_products_simple_form& w) { w.product_add_tbClick(); }, mrOk);
        // A null message means accepted, so the catalogue grows to two products.
        EXPECT_EQ(catalogue.count(), c.message ? 1 : 2) << c.typed;
        if (c.message && *c.message) {
            EXPECT_EQ(dialogs.records().at(before + 1).text, c.message) << c.typed;
        }
    }
}

TEST_F(simple_window_test, rename_refuses_an_empty_name_and_reports_but_keeps_an_invalid_one)
{
    // Two answers for the two reports: the blank name and the invalid one.
    dialogs.expect_message(mrOk);
    dialogs.expect_message(mrOk);
    run([](Tf_products_simple_form& w) {
        const int row = w.sgProducts.FixedRows();
        // A blank name is refused and the cell stays in edit mode until cancel_edit ends it.
        EXPECT_FALSE(w.sgProducts.set_value_by_user(1, row, "   "));
        EXPECT_TRUE(w.sgProducts.EditorMode());
        w.sgProducts.cancel_edit();
        // " Cab:inet " is trimmed and kept in the cell, although the same check as Add reports it
        // as incorrect.
        EXPECT_TRUE(w.sgProducts.set_value_by_user(1, row, " Cab:inet "));
        EXPECT_EQ(w.sgProducts.text(1, row), "Cab:inet");
        EXPECT_TRUE(w.sgProducts.set_value_by_user(2, row, " new label "));
        // Moving the selection stores the edits into the first product before OK.
        select_product(w, 1);
    }, mrOk);
    const QStringList texts = dialogs.texts();
    EXPECT_EQ(texts, (QStringList{"cannot be empty!", "Incorrect value"}));
    EXPECT_EQ(utf8(catalogue[0].name), "Cab:inet");
    EXPECT_EQ(utf8(catalogue[0].label), "new label");
    // Renaming and relabelling leave the parts as they were.
    EXPECT_EQ(catalogue[0].parts.count(), 2);
}

TEST_F(simple_window_test, deleting_every_product_then_ok_gives_an_empty_catalogue)
{
    // The first No keeps every row, so the row count is unchanged at 3. The first Yes removes
    // Cabinet, makes Shelf current and renumbers column 0. The second Yes empties the list and
    // disables delete and adding parts rows.
    dialogs.expect_message(mrNo);
    dialogs.expect_message(mrYes);
    dialogs.expect_message(mrYes);
    run([](Tf_products_simple_form& w) {
        w.product_delete_tbClick();
        EXPECT_EQ(w.sgProducts.RowCount(), 3);
        w.product_delete_tbClick();
        ASSERT_NE(w.current_product(), nullptr);
        EXPECT_EQ(utf8(w.current_product()->name), "Shelf");
        EXPECT_EQ(column_texts(w.sgProducts, 0), (QStringList{"1"}));
        w.product_delete_tbClick();
        EXPECT_EQ(w.current_product(), nullptr);
        EXPECT_FALSE(w.product_delete_tb->isEnabled());
        EXPECT_FALSE(w.parts_append_more_rows_tb->isEnabled());
    }, mrOk);
    EXPECT_EQ(catalogue.count(), 0);
    // The first record is the delete confirmation, answered No.
    EXPECT_EQ(dialogs.records().at(0).text, "Do you want to delete the piece?");
}

TEST_F(simple_window_test, ok_drops_a_row_without_a_length_silently)
{
    // A row with width and label but no length is dropped on OK without any message, leaving
    // Cabinet with its two parts.
    run([](Tf_products_simple_form& w) {
        const t_parts_columns& c = product_parts_grid_columns;
        w.append_parts_row();
        ASSERT_TRUE(w.sgParts.set_value_by_user(c.width.position, w.sgParts.RowCount() - 1, "70"));
        ASSERT_TRUE(w.sgParts.set_value_by_user(c.label.position, w.sgParts.RowCount() - 1, "no length"));
        w.btnOk->click();
    });
    EXPECT_EQ(catalogue[0].parts.count(), 2);
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(simple_window_test, cancel_keeps_the_catalogue_and_the_next_showing_shows_it_as_it_was)
{
    // Cancel throws away both the added Drawer and the deletion. The second run refills the same
    // window from catalogue and must show both products and Cabinet's two parts again.
    const t_products_simple_array before = catalogue;
    dialogs.expect_input(true, "Drawer");
    dialogs.expect_message(mrYes);
    run([](Tf_products_simple_form& w) {
        w.product_add_tbClick();
        select_product(w, 0);
        w.product_delete_tbClick();
    }, mrCancel);
    EXPECT_EQ(catalogue.count(), 2);
    run([](Tf_products_simple_form& w) {
        EXPECT_EQ(column_texts(w.sgProducts, 1), (QStringList{"Cabinet", "Shelf"}));
        EXPECT_EQ(w.sgParts.RowCount(), w.sgParts.FixedRows() + 2);
    }, mrCancel);
    EXPECT_EQ(utf8(catalogue[0].name), utf8(before[0].name));
}

TEST_F(simple_window_test, paste_removes_invalid_rows_with_one_message)
{
    // The parts grid is emptied with change handlers off, which the scope turns back on, and the
    // current cell is cleared. V is then sent with the shift state the test uses for a paste. Of
    // the three lines only 700 survives; the other two are removed under one message.
    dialogs.expect_message(mrOk);
    run([](Tf_products_simple_form& w) {
        const t_parts_columns& c = product_parts_grid_columns;
        {
            t_grid_change_handlers_off quiet(w.sgParts);
            w.sgParts.setRowCount(w.sgParts.FixedRows());
        }
        w.sgParts.set_current_cell(-1, -1);
        set_clipboard_text("700\t300\t2\r\nabc\t10\t1\r\n500\t250\t0\r\n");
        bool consumed = false;
        w.sgPartsKeyDown('V', TShiftState{false, true, false}, consumed);
        EXPECT_TRUE(consumed);
        EXPECT_EQ(column_texts(w.sgParts, c.length.position), (QStringList{"700"}));
        // paste_first_row is the first data row, where the paste began in the empty grid.
        EXPECT_EQ(w.paste_first_row, w.sgParts.FixedRows());
        w.btnOk->click();
    });
    EXPECT_EQ(dialogs.records().at(0).text, "Some invalid values have been removed.");
    ASSERT_EQ(catalogue[0].parts.count(), 1);
    EXPECT_EQ(catalogue[0].parts[0].length, fractional_double(700));
}

// A paste of more lines than the table import takes rows is refused before
// the editor starts a row for it in an empty parts grid.
TEST_F(simple_window_test, a_paste_of_more_lines_than_the_import_takes_is_refused_whole)
{
    // One line more than import_table_max_rows allows.
    const int limit = static_cast<int>(import_table_max_rows);
    dialogs.expect_message(mrOk);
    run([limit](Tf_products_simple_form& w) {
        {
            t_grid_change_handlers_off quiet(w.sgParts);
            w.sgParts.setRowCount(w.sgParts.FixedRows());
        }
        w.sgParts.set_current_cell(-1, -1);
        set_clipboard_text(QString("700\t300\t2\r\n").repeated(limit + 1));
        bool consumed = false;
        w.sgPartsKeyDown('V', TShiftState{false, true, false}, consumed);
        EXPECT_TRUE(consumed);
        // No row is started for the refused paste.
        EXPECT_EQ(w.sgParts.RowCount(), w.sgParts.FixedRows());
    }, mrCancel);
    // Exactly one dialog, naming the limit.
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records().at(0).text, QString("A paste takes at most %1 rows.").arg(limit));
}

TEST_F(simple_window_test, the_material_combo_learns_a_typed_name)
{
    // Setting a material name the combo does not hold adds it to the combo.
    run([](Tf_products_simple_form& w) {
        const int material = product_parts_grid_columns.material.position;
        EXPECT_EQ(w.cb_sheets_bars_types->index_of("Birch 12"), -1);
        ASSERT_TRUE(w.sgParts.set_value_by_user(material, w.sgParts.FixedRows(), "Birch 12"));
        EXPECT_GE(w.cb_sheets_bars_types->index_of("Birch 12"), 0);
    });
}

TEST_F(simple_window_test, a_parts_list_that_cannot_be_opened_changes_nothing)
{
    // A file that is not a parts list: loading it leaves Cabinet's two rows as they were.
    std::ofstream(folder.file("broken.xml")) << "<notdata/>";
    dialogs.expect_open(file("broken.xml"));
    run([](Tf_products_simple_form& w) {
        w.parts_load_tbClick();
        EXPECT_EQ(w.sgParts.RowCount(), w.sgParts.FixedRows() + 2);
        w.btnOk->click();
    });
    EXPECT_EQ(catalogue[0].parts.count(), 2);

    t_parts_fractional_or_true_shape_array parts;
    parts.items.push_back(part(1000, 500, 3));
    t_extra_components_of_parts_array extras;
    extras.items.emplace_back();
    extras.items[0].name = my_w_string("Hinge");
    // A parts list written by save_parts_file replaces the rows with its single part and brings
    // its extra component into the product.
    ASSERT_TRUE(save_parts_file(to_w_string(file("good.xml")), parts, extras));
    dialogs.expect_open(file("good.xml"));
    run([](Tf_products_simple_form& w) {
        w.parts_load_tbClick();
        EXPECT_EQ(w.sgParts.RowCount(), w.sgParts.FixedRows() + 1);
        w.btnOk->click();
    });
    ASSERT_EQ(catalogue[0].parts.count(), 1);
    EXPECT_EQ(catalogue[0].parts[0].quantity, 3);
    ASSERT_EQ(catalogue[0].extra_components.count(), 1);
}

TEST_F(simple_window_test, extra_components_of_the_product_through_the_neighbour_window)
{
    // The scripted object stands in for the extra components editor. It is removed after the run
    // so later tests don't reach it. The one call must set the product's extras, and the new
    // component must also reach cutting_engine's extra components.
    t_scripted_extras extras;
    extras.given.items.emplace_back();
    extras.given.items[0].name = my_w_string("Handle");
    set_parts_neighbour_windows(&extras);
    run([](Tf_products_simple_form& w) {
        w.parts_extra_comp_tb_clicked();
        // After the edit the current parts row is the last one.
        EXPECT_EQ(w.sgParts.Row(), w.sgParts.RowCount() - 1);
        w.btnOk->click();
    });
    set_parts_neighbour_windows(nullptr);
    EXPECT_EQ(extras.calls, 1);
    ASSERT_EQ(catalogue[0].extra_components.count(), 1);
    EXPECT_EQ(utf8(catalogue[0].extra_components.items[0].name), "Handle");
    EXPECT_GE(cutting_engine->extra_components.find_by_name(my_w_string("Handle")), 0);
}

TEST_F(simple_window_test, import_cancelled_in_the_mapping_window_leaves_the_grid)
{
    // Cancel in the column mapping window leaves the parts grid as it was filled.
    std::ofstream(folder.file("parts.csv")) << "Len,Wid,Qty\n900,450,2\n";
    dialogs.expect_open(file("parts.csv"));
    dialogs.expect_modal(mrNone, [](TForm& form) { dynamic_cast<Tf_import_data_window&>(form).bbCancel->click(); });
    run([](Tf_products_simple_form& w) {
        w.parts_import_tbClick();
        EXPECT_EQ(column_texts(w.sgParts, product_parts_grid_columns.length.position), (QStringList{"600", "300"}));
    }, mrCancel);
    // Releases the mapping window the import created.
    free_import_data_window();
}

TEST_F(simple_window_test, an_accepted_import_reaches_the_product_at_the_next_store_and_keeps_its_extras)
{
    // Cabinet gets an extra component that the import must not drop.
    catalogue[0].extra_components.items.emplace_back();
    catalogue[0].extra_components.items[0].name = my_w_string("Hinge");
    std::ofstream(folder.file("parts.csv")) << "Len,Wid,Qty\n900,450,2\n";
    dialogs.expect_open(file("parts.csv"));
    dialogs.expect_modal(mrOk, [](TForm& form) {
        auto& mapping = dynamic_cast<Tf_import_data_window&>(form);
        // Header cells of columns 1 to 3 are mapped to Length, Width and Quantity. Clearing the
        // check in column 0 of row 1 leaves only the 900x450 line to import.
        mapping.pgData.set_text(1, 0, "Length");
        mapping.pgData.set_text(2, 0, "Width");
        mapping.pgData.set_text(3, 0, "Quantity");
        mapping.pgData.set_checked(0, 1, false);
        mapping.bbOk->click();
    });
    run([](Tf_products_simple_form& w) {
        w.parts_import_tbClick();
        EXPECT_EQ(column_texts(w.sgParts, product_parts_grid_columns.length.position), (QStringList{"900"}));
        // The import fills the grid only; the product still holds its two parts until OK stores
        // the grid.
        EXPECT_EQ(w.current_product()->parts.count(), 2) << "not before the store";
        w.btnOk->click();
    });
    free_import_data_window();
    ASSERT_EQ(catalogue[0].parts.count(), 1);
    EXPECT_EQ(catalogue[0].parts[0].quantity, 2);
    EXPECT_EQ(catalogue[0].extra_components.count(), 1);
}

TEST_F(simple_window_test, grain_swaps_texture_and_rotation_and_only_index_changes_the_fixed_columns)
{
    // The window is made without a run; the checkboxes act on the grid at once.
    Tf_products_simple_form& w = window();
    const t_parts_columns& c = product_parts_grid_columns;
    const t_parts_columns demand_before = app_settings.ui_settings.columns.parts;
    const int fixed = w.sgParts.FixedCols();

    // Unchecking texture hides grain and shows rotation; checking it again does the reverse.
    w.parts_cols_texture_cb->click();
    EXPECT_FALSE(w.parts_cols_texture_cb->isChecked());
    EXPECT_FALSE(w.sgParts.column_visible(c.grain.position));
    EXPECT_TRUE(w.sgParts.column_visible(c.allow_rotation.position));
    w.parts_cols_texture_cb->click();
    EXPECT_TRUE(w.sgParts.column_visible(c.grain.position));
    EXPECT_FALSE(w.sgParts.column_visible(c.allow_rotation.position));

    // Edge band, grinding and customer boxes change visibility only; the fixed columns stay as
    // they were.
    for (QCheckBox* box : {w.parts_cols_edgeband_cb, w.parts_cols_grinding_cb, w.parts_cols_customer_cb}) {
        box->click();
        EXPECT_EQ(w.sgParts.FixedCols(), fixed) << box->objectName().toStdString();
    }
    EXPECT_TRUE(w.sgParts.column_visible(c.edge_band_right.position));
    EXPECT_TRUE(w.sgParts.column_visible(c.grinding_left.position));
    w.parts_cols_index_cb->click();
    // Only the index box sets the fixed columns, to 1 when checked and 0 otherwise, with column 0
    // shown to match.
    EXPECT_EQ(w.sgParts.FixedCols(), w.parts_cols_index_cb->isChecked() ? 1 : 0);
    EXPECT_EQ(w.sgParts.column_visible(0), w.parts_cols_index_cb->isChecked());

    // The demand grid's column settings in app_settings are not changed by this window's boxes.
    const t_parts_columns& demand = app_settings.ui_settings.columns.parts;
    EXPECT_EQ(demand.edge_band_top.visible, demand_before.edge_band_top.visible);
    EXPECT_EQ(demand.grinding_top.visible, demand_before.grinding_top.visible);
    EXPECT_EQ(demand.customer.visible, demand_before.customer.visible);
}

TEST_F(simple_window_test, the_layout_is_written_when_the_window_goes_and_read_when_it_is_made)
{
    {
        // Toggles three boxes and sets two column widths, then destroys the window so its
        // destructor writes the layout.
        Tf_products_simple_form& w = window();
        w.parts_cols_edgeband_cb->click();
        w.parts_cols_texture_cb->click();
        w.parts_cols_index_cb->click();
        w.sgParts.set_column_width_by_user(product_parts_grid_columns.length.position, 133);
        w.sgProducts.set_column_width_by_user(1, 150);
        destroy_window();
    }
    t_registry registry;
    ASSERT_TRUE(registry.open_key_read_only(program_registry_key));
    // Parts widths are stored as "ProductDefinition" plus the column position, product widths as
    // "ProductColsWidth" plus the column.
    EXPECT_EQ(registry.read_integer("ProductDefinition" + std::to_string(product_parts_grid_columns.length.position)),
              133);
    EXPECT_EQ(registry.read_integer("ProductColsWidth1"), 150);
    EXPECT_TRUE(registry.value_exists("ProductColsWidth3"));
    for (const char* name : {"ProductsPartsDemandIndex", "ProductsPartsGrindingChecked", "ProductsPartsEdgeBand",
                             "ProductsPartsCustomerNameChecked", "ProductsPartsDemandGrainDirectionChecked"})
        EXPECT_TRUE(registry.value_exists(name)) << name;
    // The index state is taken as stored, since its starting value depends on the settings.
    const bool index = registry.read_bool("ProductsPartsDemandIndex");
    EXPECT_TRUE(registry.read_bool("ProductsPartsEdgeBand"));
    EXPECT_FALSE(registry.read_bool("ProductsPartsDemandGrainDirectionChecked"));

    // A new start: the table as the demand grid's again, the store wins.
    copy_product_parts_grid_columns(app_settings.ui_settings.columns.parts);
    Tf_products_simple_form& w = window();
    EXPECT_EQ(w.parts_cols_index_cb->isChecked(), index);
    EXPECT_TRUE(w.parts_cols_edgeband_cb->isChecked());
    EXPECT_FALSE(w.parts_cols_texture_cb->isChecked());
    EXPECT_EQ(w.sgParts.column(product_parts_grid_columns.length.position).width, 133);
    EXPECT_EQ(w.sgProducts.column(1).width, 150);
    EXPECT_EQ(product_parts_grid_columns.edge_band_top.visible, 1);
    EXPECT_EQ(product_parts_grid_columns.grain.visible, 0);
    EXPECT_EQ(product_parts_grid_columns.allow_rotation.visible, 1);
    EXPECT_EQ(app_settings.ui_settings.columns.parts.grain.visible, 1) << "the demand grid keeps its columns";
}

TEST_F(simple_window_test, a_product_prints_alone_or_with_its_extra_components_in_one_job)
{
    // The first print writes alone.pdf; the second answer is an empty path, which cancels the
    // second print.
    dialogs.expect_print(file("alone.pdf"));
    dialogs.expect_print(QString());
    run([](Tf_products_simple_form& w) {
        w.product_print_tbClick();
        // The print job title is "Product-" followed by the product name.
        EXPECT_EQ(w.pdPrintProduct.Title(), "Product-Cabinet");
        w.product_print_tbClick();  // cancelled
    });
    ASSERT_TRUE(QFile::exists(file("alone.pdf")));
    const qint64 alone = QFile(file("alone.pdf")).size();

    // The second run prints Shelf, which now has an extra component, in one job.
    catalogue[1].extra_components.items.emplace_back();
    catalogue[1].extra_components.items[0].name = my_w_string("Hinge");
    dialogs.expect_print(file("with_extras.pdf"));
    run([](Tf_products_simple_form& w) {
        select_product(w, 1);
        w.product_print_tbClick();
        EXPECT_EQ(w.pdPrintProduct.Title(), "Product-Shelf");
    });
    ASSERT_TRUE(QFile::exists(file("with_extras.pdf")));
    EXPECT_GT(alone, 0);
    EXPECT_GT(QFile(file("with_extras.pdf")).size(), 0);
}

// Saves what the editor shows when KW_SCREENSHOT_DIR names a folder.
TEST_F(simple_window_test, screenshot_of_the_editor_with_a_product)
{
    // When the variable is unset the window stays hidden and the run only sets two cells. When it
    // is set, the window is shown at 1100x560 and events are processed so it paints. It is then
    // grabbed and saved as a PNG in that folder.
    const QByteArray folder_name = qgetenv("KW_SCREENSHOT_DIR");
    catalogue[0].extra_components.items.emplace_back();
    catalogue[0].extra_components.items[0].name = my_w_string("Hinge");
    run([&folder_name](Tf_products_simple_form& w) {
        const t_parts_columns& c = product_parts_grid_columns;
        const int row = w.sgParts.FixedRows();
        if (!folder_name.isEmpty()) {
            w.resize(1100, 560);
            w.show();
            QApplication::processEvents();
        }
        ASSERT_TRUE(w.sgParts.set_value_by_user(c.material.position, row, "Oak 18"));
        ASSERT_TRUE(w.sgParts.set_value_by_user(c.label.position, row, "side"));
        if (folder_name.isEmpty())
            return;
        QApplication::processEvents();
        w.grab().save(QString::fromUtf8(folder_name) + "/products_simple_window.png");
        w.hide();
    }, mrCancel);
}

}  // namespace
