/*
 * Exercises the two extra-component editors: the catalogue window, whose grid holds name, unit,
 * price, quantity and label, and the demand window, whose grid holds component names with
 * quantities. Each test fills a grid from an array and edits cells through the grid's user-level
 * calls. It then reads the grid back, or checks the messages and files the window produced. The
 * fixture's dialogs object must be told which message, save, open or modal answer to give before
 * the call that raises it, and it records what was shown. RowCount includes row 0; data rows are
 * numbered from 1.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QToolBar>
#include <QToolButton>

#include "catalogue_editor_fixture.h"
#include "dialogs/extra_components_from_demand_window.h"
#include "dialogs/extra_components_window.h"
#include "platform/registry.h"
#include "platform/workbook_reader.h"
#include "storage/list_separator.h"
#include "tests/support/text_checks.h"

namespace {

using col = Tf_ExtraComponents_form;
using demand_col = TfExtraComponentsFromDemand_window;

// Builds a catalogue entry; the quantity is parsed from text so fractions such as "2 1/2" can be
// given, and the label defaults to empty.
t_extra_component component(const char* name, const char* unit, double price, const char* quantity,
                            const char* label = "")
{
    t_extra_component c;
    c.name = my_w_string(name);
    c.unit = my_w_string(unit);
    c.price = price;
    c.quantity.parse_text(quantity);
    c.label = my_w_string(label);
    return c;
}

// Builds a demand entry carrying only a name and a parsed quantity.
t_extra_component_of_parts demanded(const char* name, const char* quantity)
{
    t_extra_component_of_parts entry;
    entry.name = my_w_string(name);
    entry.quantity.parse_text(quantity);
    return entry;
}

// One window of each kind per test; the dialogs stub and the scratch folder come from
// catalogue_editor_fixture.
class extra_components_editors : public catalogue_editor_fixture {
protected:
    Tf_ExtraComponents_form components_window;
    TfExtraComponentsFromDemand_window demand_window;
};

TEST_F(extra_components_editors, a_round_trip_keeps_the_part_number)
{
    t_extra_components_array catalogue;
    // The nameless middle entry is skipped when filling, so the grid shows two rows, indexed 1 and
    // 2.
    catalogue.items = {component("Hinge", "pcs", 1.25, "40", "H"), component("", "pcs", 1, "1"),
                       component("Edge glue", "kg", 12, "2 1/2")};
    // The part number is not checked in any grid column, yet it must survive the read-back on the
    // first row.
    catalogue.items[0].part_no = my_w_string("HG-110");
    components_window.fill_grid_from_components(catalogue);
    TProfGrid& grid = components_window.pg_data;
    ASSERT_EQ(column_texts(grid, col::name_col), QStringList({"Hinge", "Edge glue"}));
    EXPECT_EQ(column_texts(grid, col::index_col), QStringList({"1", "2"}));
    EXPECT_EQ(column_texts(grid, col::quantity_col), QStringList({"40", "2 1/2"}));
    // Prices are shown in the current locale's number format, so the expectation is built with
    // QLocale.
    EXPECT_EQ(column_texts(grid, col::price_col).at(0), QLocale().toString(1.25));

    // Row 3 gets the name "Screw"; the second appended row stays empty and is dropped on read,
    // giving Hinge, Edge glue and Screw.
    components_window.append_row();
    grid.set_text(col::name_col, 3, "Screw");
    components_window.append_row();
    t_extra_components_array read;
    components_window.read_components_from_grid(read);
    ASSERT_EQ(read.count(), 3);
    EXPECT_EQ(utf8(read.items[0].part_no), "HG-110");
    EXPECT_EQ(utf8(read.items[0].label), "H");
    EXPECT_DOUBLE_EQ(read.items[0].price, 1.25);
    // Edge glue is catalogue.items[2] but read.items[1], because the nameless entry was dropped.
    EXPECT_TRUE(read.items[1].quantity == catalogue.items[2].quantity);
    EXPECT_EQ(utf8(read.items[2].name), "Screw");
    EXPECT_TRUE(read.items[2].part_no.is_empty());
    // A row typed in with only a name reads back with price 0, a zero quantity and no part number.
    EXPECT_DOUBLE_EQ(read.items[2].price, 0.0);
    EXPECT_TRUE(read.items[2].quantity.is_zero());
}

TEST_F(extra_components_editors, the_check_drops_rows_without_names_and_refuses_duplicates)
{
    t_extra_components_array catalogue;
    catalogue.items = {component("Hinge", "pcs", 1, "1"), component("Screw", "pcs", 1, "1")};
    components_window.fill_grid_from_components(catalogue);
    TProfGrid& grid = components_window.pg_data;
    components_window.append_row();
    // Row 3 has a unit but no name, so check_grid drops it, and row 4's trimmed name "hinge"
    // becomes row 3.
    grid.set_text(col::unit_col, 3, "  kg ");
    components_window.append_row();
    grid.set_text(col::name_col, 4, " hinge ");
    grid.set_text(col::label_col, 4, " L ");
    // Names are trimmed but compared case-sensitively, so "hinge" does not clash with "Hinge";
    // labels are trimmed too.
    EXPECT_TRUE(components_window.check_grid()) << "letter case counts";
    EXPECT_EQ(column_texts(grid, col::name_col), QStringList({"Hinge", "Screw", "hinge"}));
    EXPECT_EQ(column_texts(grid, col::index_col), QStringList({"1", "2", "3"}));
    EXPECT_EQ(grid.text(col::label_col, 3), "L");

    // Renaming row 3 to "Screw" duplicates row 2. check_grid then shows the message and puts the
    // current cell on row 2's name.
    grid.set_text(col::name_col, 3, "Screw");
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(components_window.check_grid());
    EXPECT_EQ(dialogs.records().back().text, "Some types are duplicated! Please remove duplicates.");
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), col::name_col);
}

TEST_F(extra_components_editors, committed_prices_and_quantities_are_checked)
{
    struct commit_case {
        int column;
        const char* typed;
        // Per-case table: the column committed to, the text typed, and the refusal message
        // expected.
        const char* message;  // null: accepted
    };
    const char* not_a_number = "The value must be a real or fractional number. Try to replace the comma with the "
                               "dot if you want to enter a real number.";
    // Prices must be non-negative reals, so fractions are refused; quantities accept fractions and
    // negatives; label text keeps its spaces.
    const commit_case cases[] = {
        {col::price_col, "2.5", nullptr},
        {col::price_col, " 3 ", nullptr},
        {col::price_col, "-1", "The value must be greater or equal to zero: -1"},
        {col::price_col, "1/2", "The price must be a real number!"},
        {col::quantity_col, "1 1/2", nullptr},
        {col::quantity_col, "-3", nullptr},
        {col::quantity_col, "abc", not_a_number},
        {col::label_col, " kept as typed ", nullptr},
    };
    components_window.append_row();
    TProfGrid& grid = components_window.pg_data;
    for (const commit_case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.message)
            dialogs.expect_message(mrOk);
        // set_value_by_user returns true only when the value is accepted. A refusal leaves the
        // editor open, so it is cancelled before the next case.
        EXPECT_EQ(grid.set_value_by_user(c.column, 1, QString(c.typed)), c.message == nullptr);
        if (c.message) {
            EXPECT_TRUE(grid.EditorMode());
            EXPECT_EQ(dialogs.records().back().text, c.message);
            grid.cancel_edit();
        }
    }
    // The last accepted price was " 3 ", stored trimmed; the two refused prices after it left the
    // cell alone.
    EXPECT_EQ(grid.text(col::price_col, 1), "3");
    EXPECT_EQ(grid.text(col::label_col, 1), " kept as typed ");
}

TEST_F(extra_components_editors, exports_in_the_catalogue_format_csv_and_workbooks)
{
    t_extra_components_array catalogue;
    catalogue.items = {component("Hinge", "pcs", 1.5, "2 1/2", "H"), component("Glue", "kg", 12, "3")};
    components_window.fill_grid_from_components(catalogue);

    // The format follows the extension chosen in the save dialog; the upper-case ".XML" still
    // selects the catalogue format.
    const QString xml = QString::fromStdString(folder.file("components.XML"));
    dialogs.expect_save(xml);
    components_window.tb_exportClick();
    // The file name offered in the save dialog starts with "Extra Components_".
    EXPECT_TRUE(dialogs.records().back().file_name.startsWith("Extra Components_"));
    t_extra_components_array back;
    // load_file returns 1 when the exported catalogue reads back.
    ASSERT_EQ(back.load_file(to_w_string(xml)), 1);
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(utf8(back.items[0].name), "Hinge");
    EXPECT_EQ(utf8(back.items[0].unit), "pcs");
    EXPECT_DOUBLE_EQ(back.items[0].price, 1.5);
    EXPECT_TRUE(back.items[0].quantity == catalogue.items[0].quantity);
    EXPECT_NE(scratch_folder::read(xml.toStdString()).find("<extra_components>"), std::string::npos);

    const QString csv = QString::fromStdString(folder.file("components.csv"));
    dialogs.expect_save(csv);
    components_window.tb_exportClick();
    const std::string sep(1, user_list_separator());
    const std::string bytes = scratch_folder::read(csv.toStdString());
    // The CSV export begins with the UTF-8 byte order mark and separates fields with the user's
    // list separator. Each row starts with the row index.
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(bytes.find("1" + sep + "Hinge" + sep + "pcs" + sep), std::string::npos);

    const QString workbook = QString::fromStdString(folder.file("components.xls"));
    dialogs.expect_save(workbook);
    components_window.tb_exportClick();
    t_workbook_table table;
    std::string error;
    // Choosing "components.xls" produces a file read back as "components.xlsx". The sheet has a
    // header row plus the two items, with names in the second column.
    ASSERT_TRUE(read_workbook_first_sheet(folder.file("components.xlsx"), table, error)) << error;
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[2][1], "Glue");

    // Saving into a folder that does not exist ends in a "Cannot save the file" message naming the
    // chosen path, for both formats.
    for (const char* name : {"missing/components.xml", "missing/components.csv"}) {
        const QString nowhere = QString::fromStdString(folder.file(name));
        dialogs.expect_save(nowhere);
        dialogs.expect_message(mrOk);
        components_window.tb_exportClick();
        EXPECT_EQ(dialogs.records().back().text, "Cannot save the file: " + nowhere);
    }
}

TEST_F(extra_components_editors, the_hidden_import_reads_only_catalogue_files)
{
    bool import_shown = false;
    // The import button stays in the toolbar, but its action is hidden.
    for (QAction* action : components_window.tool_bar->actions())
        if (components_window.tool_bar->widgetForAction(action) == components_window.tb_import)
            import_shown = action->isVisible();
    EXPECT_FALSE(import_shown);

    t_extra_components_array file;
    file.items = {component("Leg", "pcs", 4, "8")};
    const QString xml = QString::fromStdString(folder.file("legs.xml"));
    ASSERT_TRUE(file.save_file(to_w_string(xml)));
    t_extra_components_array catalogue;
    catalogue.items = {component("Hinge", "pcs", 1, "1")};
    components_window.fill_grid_from_components(catalogue);

    // Neither a CSV file nor a missing XML file changes the grid; only a catalogue file replaces
    // its rows.
    for (const QString& other : {QString::fromStdString(folder.file("legs.csv")),
                                 QString::fromStdString(folder.file("absent.xml"))}) {
        scratch_folder::write(folder.file("legs.csv"), "Leg;pcs\r\n");
        dialogs.expect_open(other);
        components_window.tb_importClick();
        EXPECT_EQ(column_texts(components_window.pg_data, col::name_col), QStringList({"Hinge"}));
    }
    dialogs.expect_open(xml);
    components_window.tb_importClick();
    // The imported file replaces the grid contents rather than adding to them.
    EXPECT_EQ(column_texts(components_window.pg_data, col::name_col), QStringList({"Leg"}));
}

TEST_F(extra_components_editors, an_empty_catalogue_and_the_store_widths)
{
    components_window.fill_grid_from_components(t_extra_components_array());
    components_window.update_toolbar();
    // An empty catalogue leaves only row 0, and update_toolbar then disables printing and
    // exporting.
    EXPECT_EQ(components_window.pg_data.RowCount(), 1);
    EXPECT_FALSE(components_window.btnPrint->isEnabled());
    EXPECT_FALSE(components_window.btnExport->isEnabled());
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key(program_registry_key, true));
        registry.write_integer("ExtraComponent4", 120);
        registry.write_integer("ExtraComponentFromDemand2", 60);
    }
    Tf_ExtraComponents_form components;
    TfExtraComponentsFromDemand_window demand;
    EXPECT_EQ(components.pg_data.column(col::quantity_col).width, 120);
    EXPECT_EQ(components.pg_data.column(col::label_col).width, 90);
    EXPECT_EQ(demand.pg_data.column(demand_col::quantity_col).width, 60);
    EXPECT_EQ(demand.pg_data.column(demand_col::name_col).width, 100);
}

TEST_F(extra_components_editors, a_name_chosen_from_the_list_demands_one_piece)
{
    t_extra_components_array catalogue;
    catalogue.items = {component("Hinge", "pcs", 1, "1"), component("Screw", "pcs", 1, "1")};
    demand_window.fill_component_names(catalogue);
    // The combo box holds an empty first entry plus one per catalogue name.
    ASSERT_EQ(demand_window.cbExtraComponents->count(), 3);
    EXPECT_EQ(demand_window.cbExtraComponents->itemText(0), "");
    EXPECT_EQ(demand_window.cbExtraComponents->itemText(2), "Screw");

    t_extra_components_of_parts_array list;
    list.items = {demanded("Hinge", "5"), demanded("", "2")};
    demand_window.fill_grid_from_list(list);
    TProfGrid& grid = demand_window.pg_data;
    // Two rows here means one data row: the nameless demand entry is skipped.
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.text(demand_col::index_col, 1), "1");
    ASSERT_TRUE(grid.begin_edit(demand_col::name_col, 1));
    EXPECT_EQ(grid.edit_control(), demand_window.cbExtraComponents);
    // Choosing a name from the list in the editor replaces the row's quantity of 5 with 1.
    grid.set_editor_text("Screw");
    EXPECT_TRUE(grid.end_edit());
    EXPECT_EQ(grid.text(demand_col::name_col, 1), "Screw");
    EXPECT_EQ(grid.text(demand_col::quantity_col, 1), "1");
    // Emptying the name leaves the quantity alone.
    grid.set_text(demand_col::quantity_col, 1, "4");
    EXPECT_TRUE(grid.set_value_by_user(demand_col::name_col, 1, " "));
    EXPECT_EQ(grid.text(demand_col::quantity_col, 1), "4");
}

TEST_F(extra_components_editors, ok_cleans_the_grid_and_keeps_equal_names_apart)
{
    // An empty list leaves only row 0, so the five appended rows become rows 1 to 5.
    demand_window.fill_grid_from_list(t_extra_components_of_parts_array());
    TProfGrid& grid = demand_window.pg_data;
    EXPECT_EQ(grid.RowCount(), 1);
    const char* rows[][2] = {{" Hinge ", "1 1/2"}, {"", "3"}, {"Hinge", ""}, {"Screw", "1.5"}, {"  ", ""}};
    for (const auto& r : rows) {
        demand_window.append_row();
        grid.set_text(demand_col::name_col, grid.RowCount() - 1, r[0]);
        grid.set_text(demand_col::quantity_col, grid.RowCount() - 1, r[1]);
    }
    // The modal stub clicks OK itself, and the dialog closes with mrOk once the grid has been
    // cleaned.
    dialogs.expect_modal(mrNone, [this](TForm&) { demand_window.bbOk->click(); });
    EXPECT_EQ(demand_window.ShowModal(), mrOk);
    // Cleaning drops rows whose names are empty or blank, trims " Hinge ", fills the empty
    // quantity with 1, keeps both Hinge rows, and renumbers the rows.
    EXPECT_EQ(column_texts(grid, demand_col::name_col), QStringList({"Hinge", "Hinge", "Screw"}));
    EXPECT_EQ(column_texts(grid, demand_col::quantity_col), QStringList({"1 1/2", "1", "1.5"}));
    EXPECT_EQ(column_texts(grid, demand_col::index_col), QStringList({"1", "2", "3"}));
    t_extra_components_of_parts_array list;
    list.items = {demanded("Old", "9")};
    // Reading replaces the list's contents, so the old entry is gone.
    demand_window.read_list_from_grid(list);
    ASSERT_EQ(list.count(), 3);
    // "1 1/2" and "1.5" parse to equal quantities.
    EXPECT_TRUE(list.items[0].quantity == list.items[2].quantity) << "a mixed fraction and a decimal";
    EXPECT_TRUE(list.items[1].quantity == fractional_double(1.0));

    // An empty list stays empty.
    demand_window.fill_grid_from_list(t_extra_components_of_parts_array());
    // Cleaning a grid with no data rows leaves nothing to read, so the list ends up empty.
    demand_window.clean_grid();
    demand_window.read_list_from_grid(list);
    EXPECT_EQ(list.count(), 0);
}

TEST_F(extra_components_editors, demanded_quantities_are_checked_and_rows_deleted_by_key)
{
    t_extra_components_of_parts_array list;
    list.items = {demanded("Hinge", "2"), demanded("Screw", "8")};
    demand_window.fill_grid_from_list(list);
    TProfGrid& grid = demand_window.pg_data;
    const char* not_a_number = "The value must be a real or fractional number. Try to replace the comma with the "
                               "dot if you want to enter a real number.";
    // Demanded quantities must be non-negative numbers; zero is accepted, and the surrounding
    // spaces of " 2 1/4 " are trimmed.
    for (const auto& [typed, message] : {std::pair<const char*, const char*>{"-1", "The value must be greater or equal to zero"},
                                         {"x", not_a_number}, {"0", nullptr}, {" 2 1/4 ", nullptr}}) {
        SCOPED_TRACE(typed);
        if (message)
            dialogs.expect_message(mrOk);
        EXPECT_EQ(grid.set_value_by_user(demand_col::quantity_col, 1, QString(typed)), message == nullptr);
        if (message) {
            EXPECT_EQ(dialogs.records().back().text, message);
            grid.cancel_edit();
        }
    }
    EXPECT_EQ(grid.text(demand_col::quantity_col, 1), "2 1/4");

    ASSERT_TRUE(grid.set_current_cell(demand_col::name_col, 1));
    // Delete asks for confirmation; answering No leaves both the rows and the cell contents
    // untouched.
    dialogs.expect_message(mrNo);
    EXPECT_TRUE(grid.key_down(VK_DELETE, {}));
    EXPECT_EQ(column_texts(grid, demand_col::name_col), QStringList({"Hinge", "Screw"})) << "no cell cleared either";
    dialogs.expect_message(mrYes);
    // The subtract key with a Yes answer deletes the current row. Screw moves up to row 1 and is
    // renumbered.
    EXPECT_TRUE(grid.key_down(VK_SUBTRACT, {}));
    EXPECT_EQ(column_texts(grid, demand_col::name_col), QStringList({"Screw"}));
    EXPECT_EQ(column_texts(grid, demand_col::quantity_col), QStringList({"8"}));
    EXPECT_EQ(column_texts(grid, demand_col::index_col), QStringList({"1"}));
    // The key table of the other editors holds here too.
    ASSERT_TRUE(grid.set_current_cell(demand_col::quantity_col, 1));
    // Tab from the quantity cell of the only data row appends a row, so the count including row 0
    // becomes 3, and moves to the name column.
    EXPECT_TRUE(grid.key_down(VK_TAB, {}));
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Col(), demand_col::name_col);
}

TEST_F(extra_components_editors, screenshots_of_the_two_windows)
{
    t_extra_components_array catalogue;
    catalogue.items = {component("Hinge", "pcs", 1.5, "40", "H"), component("Edge glue", "kg", 12, "2 1/2")};
    components_window.fill_grid_from_components(catalogue);
    t_extra_components_of_parts_array list;
    list.items = {demanded("Hinge", "4"), demanded("Edge glue", "1/2")};
    demand_window.fill_grid_from_list(list);
    for (auto [window, name] : {std::pair<TForm*, const char*>{&components_window, "extra_components_editor"},
                                {&demand_window, "extra_components_of_parts_window"}}) {
        // name is captured by copy because a structured binding cannot be captured by a lambda in
        // C++17. The stub saves the screenshot and closes the window with mrCancel.
        dialogs.expect_modal(mrCancel, [name = name](TForm& form) { save_editor_screenshot(form, name); });
        window->ShowModal();
    }
}

}  // namespace
