/*
 * Drives the parts-list commands against a fixture that holds a parts grid, an engine, the dialogs
 * and the window's flags: modified, current_file, project_name and results_cleared. Each test sets
 * up rows with type_rows or writes a file into a scratch folder, then queues its dialog answers.
 * Next it builds a context with context(), runs one command, and checks the grid, the engine's
 * extra components, the flags and the recorded dialogs. Answers must be queued before the command
 * runs, because the dialogs return them in the order they were queued. all_answered() confirms
 * none was left unused.
 */
#include <QFile>
#include <array>
#include <fstream>

#include "../core/data_rows.h"
#include "../core/scratch_folder.h"
#include "parts_list_fixture.h"
#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "grids/parts_commands.h"
#include "ui/text_conversion.h"
#include "storage/parts_list_file.h"

namespace {

// The parts commands over a parts grid, a fresh engine and a scratch
// folder, with the window's dialogs as members.
class parts_commands : public parts_list_fixture {
protected:
    parts_commands() : parts_list_fixture(1)
    {
        // A non-empty project name lets tests see whether a command clears it or keeps it.
        project_name = "job.kwp";
    }

    // Rows of length, width, quantity and label from the first data row.
    void type_rows(std::initializer_list<std::array<const char*, 4>> rows)
    {
        // Resizes the grid to exactly the given rows, overwriting whatever data rows were there.
        grid->setRowCount(grid->FixedRows() + static_cast<int>(rows.size()));
        int row = grid->FixedRows();
        for (const auto& r : rows) {
            grid->set_text(columns.parts.length.position, row, r[0]);
            grid->set_text(columns.parts.width.position, row, r[1]);
            grid->set_text(columns.parts.quantity.position, row, r[2]);
            grid->set_text(columns.parts.label.position, row, r[3]);
            ++row;
        }
        // Numbers column 0 from 1, as the commands expect of a typed grid.
        renumber_grid_index_column(*grid, grid->FixedRows());
    }

    // A parts file with one part of the given length and one extra component.
    QString parts_file(const std::string& name, int length)
    {
        // Writes one part of the given length, width 100 and quantity 2, plus a "hinge" extra
        // component of quantity 4. A failed save fails the test, and the path is returned in the
        // form expect_open takes.
        t_parts_fractional_or_true_shape_array parts;
        parts.items.emplace_back();
        parts[0].length = fractional_double(length);
        parts[0].width = fractional_double(100);
        parts[0].quantity = 2;
        t_extra_components_of_parts_array extras;
        extras.items.emplace_back();
        extras.items[0].name = my_w_string(u"hinge");
        extras.items[0].quantity = fractional_double(4);
        const std::string path = folder.file(name);
        EXPECT_TRUE(save_parts_file(my_w_string(path.c_str()), parts, extras));
        return QString::fromStdString(path);
    }

    // cell() counts data rows from 0 at the first non-fixed row.
    int data_rows() const { return grid->RowCount() - grid->FixedRows(); }
    QString cell(const column_entry& entry, int data_row) const
    {
        return grid->text(entry.position, grid->FixedRows() + data_row);
    }

    scratch_folder folder;
};

// The state each command leaves, for every answer to its questions.
struct t_new_case {
    const char* name;
    bool modified;
    std::vector<TModalResult> answers;  // the questions, in order
    bool save_fails;
    bool emptied;
};

void PrintTo(const t_new_case& k, std::ostream* out)
{
    *out << k.name;
}

class parts_new_list : public parts_commands, public ::testing::WithParamInterface<t_new_case> {};

// An unchanged list asks "Delete all data?", and Yes empties it. A changed list asks about saving:
// Cancel keeps everything, No discards and empties, and a Yes whose save fails keeps everything,
// including the modified flag.
TEST_P(parts_new_list, asks_and_empties_the_list_only_when_allowed)
{
    const t_new_case& k = GetParam();
    type_rows({{"600", "400", "2", "door"}});
    modified = k.modified;
    // Only the failing case answers Yes to saving, so no case writes a file.
    current_file = my_w_string(k.save_fails ? u"/no/such/folder/parts.xml" : u"");
    // An extra component lets the test see whether the new list clears the engine's extras.
    engine.extra_components_of_parts.items.emplace_back();
    for (TModalResult answer : k.answers)
        dialogs.expect_message(answer);
    if (k.save_fails)
        dialogs.expect_message(mrOk);

    auto c = context();
    new_parts_list(c);

    EXPECT_TRUE(dialogs.all_answered());
    EXPECT_EQ(cell(columns.parts.length, 0).isEmpty(), k.emptied);
    EXPECT_EQ(engine.extra_components_of_parts.count(), k.emptied ? 0 : 1);
    EXPECT_EQ(project_name.empty(), k.emptied);
    EXPECT_EQ(modified, k.emptied ? false : k.modified);
    // An emptied list keeps one blank data row, forgets its file and clears the results at least
    // once.
    if (k.emptied) {
        EXPECT_EQ(data_rows(), 1);
        EXPECT_TRUE(current_file.is_empty());
        EXPECT_GT(results_cleared, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    answers, parts_new_list,
    ::testing::Values(t_new_case{"unchanged_yes", false, {mrYes}, false, true},
                      t_new_case{"unchanged_no", false, {mrNo}, false, false},
                      t_new_case{"changed_cancel", true, {mrCancel}, false, false},
                      t_new_case{"changed_no", true, {mrNo}, false, true},
                      t_new_case{"changed_yes_and_the_save_fails", true, {mrYes}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(parts_commands, new_on_an_unchanged_list_asks_to_delete_all_data)
{
    dialogs.expect_message(mrNo);
    auto c = context();
    new_parts_list(c);
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text, "Delete all data?");
}

// The flag says changed but no rows were typed, so only the open dialog is shown. The file's part
// becomes the single row, its extras load, the flag clears, and the list is tied to the path with
// the project name dropped. The open dialog then starts in the file's folder.
TEST_F(parts_commands, open_replaces_the_list_and_ties_it_to_the_file)
{
    const QString path = parts_file("a.xml", 700);
    modified = true;
    // A changed list whose grid is empty asks nothing.
    dialogs.expect_open(path);
    auto c = context();
    open_parts_list(c);

    EXPECT_TRUE(dialogs.all_answered());
    EXPECT_EQ(dialogs.records().size(), 1u);
    ASSERT_EQ(data_rows(), 1);
    EXPECT_EQ(cell(columns.parts.length, 0), "700");
    EXPECT_EQ(engine.extra_components_of_parts.count(), 1);
    EXPECT_FALSE(modified);
    EXPECT_EQ(to_qstring(current_file), path);
    EXPECT_TRUE(project_name.empty());
    EXPECT_EQ(open_dialog.InitialDir, QString::fromStdString(folder.path().string()));
}

TEST_F(parts_commands, a_file_that_does_not_load_says_so_and_changes_nothing)
{
    const std::string broken = folder.file("broken.xml");
    // Writes XML that stops partway, so loading fails.
    std::ofstream(broken) << "<data><parts>";
    type_rows({{"600", "400", "2", "door"}});
    engine.extra_components_of_parts.items.emplace_back();
    engine.extra_components_of_parts.items[0].name = my_w_string(u"kept");
    current_file = my_w_string(u"old.xml");

    // Both open commands are tried on the same file. Each records an open and an error, giving
    // four records. The grid, extras, file, project and results must survive both.
    for (auto command : {open_parts_list, open_and_append_parts_list}) {
        dialogs.expect_open(QString::fromStdString(broken));
        dialogs.expect_message(mrOk);
        auto c = context();
        command(c);
    }

    ASSERT_EQ(dialogs.records().size(), 4u);
    EXPECT_EQ(dialogs.records()[1].text, "Error: " + QString::fromStdString(broken));
    EXPECT_EQ(dialogs.records()[1].message_kind, mtError);
    EXPECT_EQ(cell(columns.parts.length, 0), "600");
    ASSERT_EQ(engine.extra_components_of_parts.count(), 1);
    EXPECT_EQ(utf8(engine.extra_components_of_parts.items[0].name), "kept");
    EXPECT_EQ(utf8(current_file), "old.xml");
    EXPECT_EQ(project_name, "job.kwp");
    EXPECT_EQ(results_cleared, 0);
}

// The first row's shape is cut short while the second row is whole. Both commands refuse the file
// with the path and a shape line, and change nothing.
TEST_F(parts_commands, a_file_with_a_shape_cut_short_names_itself_and_the_shape_and_changes_nothing)
{
    const std::string damaged = folder.file("damaged.xml");
    std::ofstream(damaged) << "<data><parts><row><length>300</length><width>200</width>" << shape_cut_short_xml()
                           << "</row><row><length>900</length><width>100</width></row></parts></data>";
    type_rows({{"600", "400", "2", "door"}});
    current_file = my_w_string(u"old.xml");

    for (auto command : {open_parts_list, open_and_append_parts_list}) {
        dialogs.expect_open(QString::fromStdString(damaged));
        dialogs.expect_message(mrOk);
        auto c = context();
        command(c);
    }

    ASSERT_EQ(dialogs.records().size(), 4u);
    for (int i : {1, 3}) {
        EXPECT_EQ(dialogs.records()[i].text, "Error: " + QString::fromStdString(damaged) +
                                                 "\nA shape could not be read.");
        EXPECT_EQ(dialogs.records()[i].message_kind, mtError);
    }
    EXPECT_EQ(data_rows(), 1);
    EXPECT_EQ(cell(columns.parts.length, 0), "600");
    EXPECT_EQ(utf8(current_file), "old.xml");
    EXPECT_EQ(results_cleared, 0);

    // The rows that read whole are there for the caller to see, and flagged.
    t_parts_fractional_or_true_shape_array parts;
    t_extra_components_of_parts_array extras;
    bool shape_damaged = false;
    // load_parts_file still returns false, but fills both rows and sets the damaged flag.
    EXPECT_FALSE(load_parts_file(my_w_string(damaged.c_str()), parts, extras, &shape_damaged));
    EXPECT_TRUE(shape_damaged);
    EXPECT_EQ(parts.count(), 2);
}

// The person reads why the file was refused in the language chosen.
TEST_F(parts_commands, a_shape_cut_short_is_named_in_the_chosen_language)
{
    // The error text follows the loaded interface language. Each case compares the last message
    // with the translated template after the path is put in.
    const std::string damaged = folder.file("damaged.xml");
    std::ofstream(damaged) << "<data><parts><row><length>300</length><width>200</width>" << shape_cut_short_xml()
                           << "</row></parts></data>";
    const struct {
        const char* language;
        const char* expected; // after the path
    } cases[] = {
        {"German", "Fehler: %1\nEine Form konnte nicht gelesen werden."},
        {"Thai", "ข้อผิดพลาด: %1\nไม่สามารถอ่านรูปทรงได้"},
    };
    for (const auto& c : cases) {
        load_ui_language(c.language);
        dialogs.expect_open(QString::fromStdString(damaged));
        dialogs.expect_message(mrOk);
        auto ctx = context();
        open_parts_list(ctx);
        EXPECT_EQ(dialogs.texts().back(), QString::fromUtf8(c.expected).arg(QString::fromStdString(damaged)))
            << c.language;
    }
}

// The trailing blank row is dropped before the file's 900 part is appended. The appended part's id
// is 1, and the file's hinge (4) merges into the existing hinge (1) to give 5. The list counts as
// changed but keeps its own file and project.
TEST_F(parts_commands, open_and_append_adds_the_files_parts_and_keeps_the_file_and_project)
{
    const QString path = parts_file("b.xml", 900);
    type_rows({{"600", "400", "2", "door"}, {"", "", "", ""}});
    engine.extra_components_of_parts.items.emplace_back();
    engine.extra_components_of_parts.items[0].name = my_w_string(u"hinge");
    engine.extra_components_of_parts.items[0].quantity = fractional_double(1);
    current_file = my_w_string(u"mine.xml");
    dialogs.expect_open(path);
    auto c = context();
    open_and_append_parts_list(c);

    ASSERT_EQ(data_rows(), 2) << "the blank row went";
    EXPECT_EQ(cell(columns.parts.length, 0), "600");
    EXPECT_EQ(cell(columns.parts.length, 1), "900");
    EXPECT_EQ(engine.parts[1].id, 1);
    ASSERT_EQ(engine.extra_components_of_parts.count(), 1);
    EXPECT_EQ(engine.extra_components_of_parts.items[0].quantity.to_double(), 5.0) << "the same name adds its quantity";
    EXPECT_TRUE(modified);
    EXPECT_EQ(utf8(current_file), "mine.xml");
    EXPECT_EQ(project_name, "job.kwp");
}

TEST_F(parts_commands, saving_all_empty_rows_writes_no_parts_and_keeps_one_blank_row)
{
    // Neither row is saved: one is all empty and the other has only a zero length. The file holds
    // no parts, and the grid keeps one blank data row.
    type_rows({{"", "", "", ""}, {"0", "", "", ""}});
    const std::string path = folder.file("empty.xml");
    current_file = my_w_string(path.c_str());
    modified = true;
    auto c = context();
    EXPECT_TRUE(save_parts_list(c));

    EXPECT_FALSE(modified);
    EXPECT_EQ(data_rows(), 1);
    t_parts_fractional_or_true_shape_array read;
    // read holds an item before loading, so a count of 0 shows that the load replaced its
    // contents.
    read.items.emplace_back();
    t_extra_components_of_parts_array extras;
    ASSERT_TRUE(load_parts_file(my_w_string(path.c_str()), read, extras));
    EXPECT_EQ(read.count(), 0);
}

// With no current file, the save dialog is shown with a suggested name. Saving to a folder that
// does not exist shows the path in the error. The list stays changed and is not tied to any file.
TEST_F(parts_commands, a_failed_save_names_the_file_and_leaves_the_list_changed)
{
    type_rows({{"600", "400", "2", "door"}});
    modified = true;
    dialogs.expect_save("/no/such/folder/parts.xml");
    dialogs.expect_message(mrOk);
    auto c = context();
    EXPECT_FALSE(save_parts_list(c));

    ASSERT_EQ(dialogs.records().size(), 2u);
    EXPECT_TRUE(dialogs.records()[0].file_name.startsWith("PIECES_KWF5_20"));
    EXPECT_EQ(dialogs.records()[1].text, "Cannot save the file: /no/such/folder/parts.xml");
    EXPECT_TRUE(modified);
    EXPECT_TRUE(current_file.is_empty());
}

// Save as ties the list to the chosen path and clears modified, but keeps the project name and the
// results.
TEST_F(parts_commands, save_as_ties_the_list_to_the_new_file_and_keeps_the_results)
{
    type_rows({{"600", "400", "2", "door"}});
    modified = true;
    const std::string path = folder.file("as.xml");
    dialogs.expect_save(QString::fromStdString(path));
    auto c = context();
    save_parts_list_as(c);
    EXPECT_FALSE(modified);
    EXPECT_EQ(utf8(current_file), path);
    EXPECT_EQ(project_name, "job.kwp");
    EXPECT_EQ(results_cleared, 0);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
}

// Importing a file that does not exist shows the "cannot be opened" error. It changes no rows,
// extras or file, and does not set modified.
TEST_F(parts_commands, a_failed_import_changes_nothing)
{
    type_rows({{"600", "400", "2", "door"}});
    engine.extra_components_of_parts.items.emplace_back();
    current_file = my_w_string(u"mine.xml");
    dialogs.expect_open(QString::fromStdString(folder.file("missing.csv")));
    dialogs.expect_message(mrOk);
    auto c = context();
    import_parts(c);
    EXPECT_EQ(dialogs.texts().back().toStdString(),
              "Error: " + folder.file("missing.csv") + "\nThe file cannot be opened.");
    EXPECT_EQ(cell(columns.parts.length, 0), "600");
    EXPECT_EQ(engine.extra_components_of_parts.count(), 1);
    EXPECT_EQ(utf8(current_file), "mine.xml");
    EXPECT_FALSE(modified);
}

// Rows 0 and 2 differ only in quantity, so they merge into row 0 with 3 + 4 = 7. The 500 row and
// the shelf row, which differs by label, keep their order. A second run finds nothing to merge and
// leaves modified false.
TEST_F(parts_commands, grouping_merges_rows_that_differ_only_in_quantity)
{
    type_rows({{"600", "400", "3", "door"}, {"500", "400", "1", "door"}, {"600", "400", "4", "door"},
               {"600", "400", "1", "shelf"}});
    auto c = context();
    group_identical_parts(c);
    ASSERT_EQ(data_rows(), 3);
    EXPECT_EQ(cell(columns.parts.quantity, 0), "7");
    EXPECT_EQ(cell(columns.parts.length, 1), "500");
    EXPECT_EQ(cell(columns.parts.label, 2), "shelf");
    EXPECT_TRUE(modified);

    modified = false;
    group_identical_parts(c);
    EXPECT_FALSE(modified) << "nothing merged, nothing changed";
    EXPECT_EQ(data_rows(), 3);
}

TEST_F(parts_commands, delete_asks_and_ignores_a_selection_that_starts_in_the_header)
{
    type_rows({{"600", "400", "2", "a"}, {"500", "400", "2", "b"}, {"400", "400", "2", "c"}});
    auto c = context();
    // QRect is (column, row, width, height). This selection covers rows 1 and 2, starting inside
    // the header, so nothing is asked or deleted.
    grid->setSelection(QRect(1, 1, 1, 2));
    delete_parts_rows(c);
    EXPECT_TRUE(dialogs.records().empty());

    // The selection now covers the first two data rows. No keeps all three, while Yes deletes a
    // and b, renumbers c as 1 and sets modified.
    grid->setSelection(QRect(1, grid->FixedRows(), 1, 2));
    dialogs.expect_message(mrNo);
    delete_parts_rows(c);
    EXPECT_EQ(data_rows(), 3);
    EXPECT_FALSE(modified);

    dialogs.expect_message(mrYes);
    delete_parts_rows(c);
    ASSERT_EQ(data_rows(), 1);
    EXPECT_EQ(cell(columns.parts.label, 0), "c");
    EXPECT_EQ(grid->text(0, grid->FixedRows()), "1");
    EXPECT_TRUE(modified);
}

// The new row is numbered 2, its column 0 box is checked and it becomes the current row. Neither
// modified nor the results are touched.
TEST_F(parts_commands, appending_a_row_numbers_it_and_changes_nothing_else)
{
    type_rows({{"600", "400", "2", "a"}});
    auto c = context();
    append_parts_row(c);
    ASSERT_EQ(data_rows(), 2);
    EXPECT_EQ(grid->text(0, grid->FixedRows() + 1), "2");
    EXPECT_TRUE(grid->checked(0, grid->FixedRows() + 1));
    EXPECT_EQ(grid->Row(), grid->FixedRows() + 1);
    EXPECT_FALSE(modified);
    EXPECT_EQ(results_cleared, 0);
}

TEST_F(parts_commands, a_paste_cleans_only_its_rows_and_reports_removed_values)
{
    type_rows({{"abc", "400", "2", "kept though bad"}, {"600", "400", "2", "a"}, {"xyz", "1", "1", "pasted bad"}});
    dialogs.expect_message(mrOk);
    auto c = context();
    // Only data rows 1 and 2 are cleaned, so the bad "abc" row above the range stays. The bad
    // pasted row is removed with one message, "a" is renumbered 2, modified is set and the results
    // are cleared.
    finish_parts_paste(c, grid->FixedRows() + 1, grid->FixedRows() + 2);
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text, "Some invalid values have been removed.");
    ASSERT_EQ(data_rows(), 2);
    EXPECT_EQ(cell(columns.parts.label, 0), "kept though bad");
    EXPECT_EQ(grid->text(0, grid->FixedRows() + 1), "2");
    EXPECT_TRUE(modified);
    EXPECT_GT(results_cleared, 0);
}

TEST_F(parts_commands, the_toolbar_follows_the_rows_the_extra_components_and_the_changed_flag)
{
    // Packs the toolbar flags in the order save, labels, print, delete_rows, new_list.
    const auto state = [&](bool changed, int extras) {
        const t_parts_toolbar_state s = parts_toolbar_state(*grid, columns.parts, changed, extras);
        return std::array<bool, 5>{s.save, s.labels, s.print, s.delete_rows, s.new_list};
    };
    // With the fixture's starting rows, save follows the changed flag. Print turns on with a
    // change or an extra component, and labels only once a row holds data. With no data rows at
    // all, every flag is off.
    EXPECT_EQ(state(false, 0), (std::array<bool, 5>{false, false, false, true, true}));
    EXPECT_EQ(state(true, 1), (std::array<bool, 5>{true, false, true, true, true}));
    type_rows({{"600", "400", "2", "a"}});
    EXPECT_EQ(state(false, 0), (std::array<bool, 5>{false, true, true, true, true}));
    grid->setRowCount(grid->FixedRows());
    EXPECT_EQ(state(false, 0), (std::array<bool, 5>{false, false, false, false, false}));
}

// Data-row cells go back to white, while the header cell at row 0 keeps its own colour.
TEST_F(parts_commands, reset_colours_paints_the_data_rows_white_and_leaves_the_headers)
{
    type_rows({{"600", "400", "2", "a"}});
    grid->set_row_color(grid->FixedRows(), clFuchsia);
    grid->set_cell_color(1, 0, clFuchsia);
    reset_parts_grid_colours(*grid);
    EXPECT_EQ(grid->cell(3, grid->FixedRows()).color, clWhite);
    EXPECT_EQ(grid->cell(1, 0).color, clFuchsia);
}

}  // namespace
