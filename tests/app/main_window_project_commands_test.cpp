// The project commands with scripted file dialogs: import, load, the three
// writers and the project's comment.

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "../core/data_rows.h"
#include "../core/fraction_values.h"
#include "app/main_window.h"
#include "app/project_about_window.h"
#include "app/project_import_export_options_window.h"
#include "app_text_support.h"
#include "engine/catalogue_additions.h"
#include "file_contents.h"
#include "main_window_fixture.h"
#include "ui/menu_item.h"
#include "ui/prof_grid.h"
#include "ui/ui_text.h"
#include "storage/extra_info.h"
#include "storage/project_file.h"

namespace {

// Used to tell whether an import wrote a catalogue file into the working folder.
bool exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

// The constructor loads the example job into the engine, builds the window and points the global
// options and about windows at this fixture's members. It must run in that order so that the
// window exists before its flag is cleared.
class project_commands : public main_window_fixture {
protected:
    project_commands()
    {
        fill_program_text_tables();
        extra_info = t_extra_info();
        engine_.load_example_project();
        window();
        // Showing the window marks a job with parts as changed; these tests
        // start from a saved one unless they say otherwise.
        window().parts_modified = false;
        // These globals point into this object, so the destructor nulls them before the members
        // are destroyed.
        f_project_import_export_options_window = &options_;
        f_project_about_window = &about_;
    }

    ~project_commands() override
    {
        f_project_import_export_options_window = nullptr;
        f_project_about_window = nullptr;
        // Resets the shared metadata so a project name or comment set by one test does not reach
        // the next.
        extra_info = t_extra_info();
    }

    // The example job with one sheet standing for sheet_count sheets,
    // written as a project; the engine's results are emptied again.
    QString write_project(const std::string& name, int sheet_count)
    {
        // append_owned hands the sheet to sheets_2d, and its quantity lets one sheet be counted
        // sheet_count times.
        auto* sheet = new t_solution_fractional_2d();
        sheet->quantity = sheet_count;
        engine_.sheets_2d->append_owned(sheet);
        // The sources only point into the engine and the metadata, and write_project_file reads
        // them in place.
        t_project_sources sources;
        sources.parts = &engine_.parts;
        sources.stock = &engine_.stock;
        sources.parameters = &engine_.parameters;
        sources.edge_bands = &engine_.edge_bands;
        sources.extra_components = &engine_.extra_components;
        sources.sheets_2d = engine_.sheets_2d.get();
        sources.metadata = &extra_info;
        const std::string path = folder_.file(name);
        EXPECT_TRUE(write_project_file(my_w_string(path.c_str()), sources));
        // Emptied so that after this call the sheet lives only in the file, and an import must
        // bring it back.
        engine_.sheets_2d->clear();
        return QString::fromStdString(path);
    }

    void give_results()
    {
        // One empty result sheet, so a failed import can be seen to keep the count at 1.
        engine_.sheets_2d->append_owned(new t_solution_fractional_2d());
    }

    // working_folder evidently ends with a separator, since names are appended directly, as in
    // "projects/" below.
    std::string work(const std::string& name) const { return working_folder("work") + name; }

    Tf_project_import_export_options_window options_;
    Tf_project_about_window about_;
};

TEST_F(project_commands, import_of_a_file_that_is_not_a_project_says_error_and_keeps_the_results)
{
    give_results();
    const std::string path = folder_.file("notes.xml");
    std::ofstream(path) << "<other/>";
    // Answers are queued in call order. Record 0 is the open dialog and record 1 is the message
    // answered with OK.
    dialogs_.expect_open(QString::fromStdString(path));
    dialogs_.expect_message(mrOk);
    window().import_project();
    // The message is "Error: ", the path, a line break and then the reader's reason.
    EXPECT_EQ(dialogs_.records().at(1).text.toStdString(), "Error: " + path + "\nNo root element \"data\"");
    EXPECT_EQ(dialogs_.records().at(1).message_kind, mtError);
    EXPECT_EQ(engine_.sheets_2d->count, 1);
}

TEST_F(project_commands, a_file_that_is_not_a_project_is_refused_in_the_chosen_language)
{
    const std::string path = folder_.file("notes.xml");
    std::ofstream(path) << "<other/>";
    // Switched back right after the import so that later tests see English text whatever this one
    // finds.
    load_ui_language("German");
    dialogs_.expect_open(QString::fromStdString(path));
    dialogs_.expect_message(mrOk);
    window().import_project();
    load_ui_language("English");
    EXPECT_EQ(dialogs_.records().at(1).text.toStdString(), "Fehler: " + path + "\nKein Wurzelelement \"data\"");
}

TEST_F(project_commands, import_of_a_project_cut_in_half_names_the_file_and_the_reason_and_keeps_the_job)
{
    const QString whole = write_project("whole.xml", 1);
    const std::string bytes = read_file_bytes(whole.toStdString());
    const std::string path = folder_.file("half.xml");
    // The file is written in binary so the cut falls exactly at half the byte count of the real
    // project.
    std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    give_results();
    const int parts = engine_.parts.count();
    // The first data row's length is kept to show that the grid was not refilled from the broken
    // file.
    const QString first_part = window().sgParts->text(app_settings.ui_settings.columns.parts.length.position,
                                                      window().sgParts->FixedRows());
    dialogs_.expect_open(QString::fromStdString(path));
    dialogs_.expect_message(mrOk);
    window().import_project();
    // There are exactly two records, the open dialog and the error. No save question appears
    // because parts_modified is false.
    ASSERT_EQ(dialogs_.records().size(), 2u);
    const QStringList lines = dialogs_.records().at(1).text.split('\n');
    ASSERT_EQ(lines.size(), 2) << dialogs_.records().at(1).text.toStdString();
    EXPECT_EQ(lines[0].toStdString(), "Error: " + path);
    // The parser's own words, with where it stopped.
    EXPECT_TRUE(lines[1].contains(QRegularExpression(" at byte [0-9]+$"))) << lines[1].toStdString();
    EXPECT_EQ(engine_.sheets_2d->count, 1);
    EXPECT_EQ(engine_.parts.count(), parts);
    EXPECT_EQ(window().sgParts->text(app_settings.ui_settings.columns.parts.length.position,
                                     window().sgParts->FixedRows()),
              first_part);
}

TEST_F(project_commands, import_of_a_project_with_a_shape_cut_short_names_both_and_keeps_the_job)
{
    const std::string path = folder_.file("damaged.xml");
    // The XML is well formed apart from the damaged shape. A valid stock row is included so the
    // test can also show that the stock was left alone.
    std::ofstream(path) << "<data><parts><row><length>300</length><width>200</width>" << shape_cut_short_xml()
                        << "</row></parts><stock><row><length>900</length><width>100</width></row></stock></data>";
    const int parts_before = engine_.parts.count();
    const int stock_before = engine_.stock.count();
    const int rows_before = window().sgParts->RowCount();
    dialogs_.expect_open(QString::fromStdString(path));
    dialogs_.expect_message(mrOk);
    window().import_project();
    ASSERT_EQ(dialogs_.records().size(), 2u);
    EXPECT_EQ(dialogs_.records().at(1).text,
              "Error: " + QString::fromStdString(path) + "\nA shape could not be read.");
    EXPECT_EQ(dialogs_.records().at(1).message_kind, mtError);
    EXPECT_EQ(engine_.parts.count(), parts_before);
    EXPECT_EQ(engine_.stock.count(), stock_before);
    // Nothing from the damaged file is partly applied, neither to the engine's lists nor to the
    // grid.
    EXPECT_EQ(window().sgParts->RowCount(), rows_before);
}

TEST_F(project_commands, import_asks_to_save_changed_parts_first_and_cancel_ends_it)
{
    window().parts_modified = true;
    dialogs_.expect_message(mrCancel);
    // Cancel at the save question ends the import before any open dialog, which is why only one
    // record exists.
    window().import_project();
    ASSERT_EQ(dialogs_.records().size(), 1u);
    EXPECT_EQ(dialogs_.records().at(0).text, ui_text(ui_texts.parts_changed_save_question));
    EXPECT_EQ(dialogs_.records().at(0).buttons, mbYesNoCancel);
}

// what names the instantiated test, group is the menu item's state, sheets is the expected sheet
// count and first_count is the first sheet's quantity.
struct sheets_case {
    const char* what;
    bool group;
    int sheets;
    int first_count;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const sheets_case& c, std::ostream* os)
{
    *os << c.what;
}

class imported_sheets : public project_commands, public ::testing::WithParamInterface<sheets_case> {};

TEST_P(imported_sheets, are_grouped_or_expanded_by_the_menu_item)
{
    // Seed 777 goes into the file, then the engine's seed is changed, so a tag of 777 can only
    // have come from the file.
    engine_.parameters.rectangular.random_seed = 777;
    const QString path = write_project("three.xml", 3);
    engine_.parameters.rectangular.random_seed = 4321;
    // Two runs entries exist before the import, so a count of 1 afterwards shows the menu was
    // emptied.
    window().add_runs_entry(1);
    window().add_runs_entry(2);
    window().results_2D_GroupSimilarLayouts_mi->setChecked(GetParam().group);
    // No message is queued because parts_modified is false and no save question is asked.
    dialogs_.expect_open(path);
    window().import_project();
    // The menu was emptied and the file's results are its one entry,
    // tagged with the file's seed.
    ASSERT_EQ(window().runs_mi->Count(), 1);
    EXPECT_EQ(window().runs_mi->Items(0)->text(), QString("1"));
    EXPECT_EQ(window().runs_mi->Items(0)->Tag, 777);
    EXPECT_TRUE(window().runs_mi->Items(0)->isChecked());
    ASSERT_EQ(engine_.sheets_2d->count, GetParam().sheets);
    EXPECT_EQ(engine_.sheets_2d->at(0)->quantity, GetParam().first_count);
    EXPECT_EQ(extra_info.project_file_name, "three.xml");
    // A successful import marks both parts and stock as changed.
    EXPECT_TRUE(window().parts_modified);
    EXPECT_TRUE(window().stock_modified);
    EXPECT_EQ(window().sgParts->RowCount() - window().sgParts->FixedRows(), engine_.parts.count());
}

// Grouped merges the three equal sheets into one with quantity 3, while expanded gives three
// sheets with quantity 1 each.
INSTANTIATE_TEST_SUITE_P(cases, imported_sheets,
                         ::testing::Values(sheets_case{"grouped", true, 1, 3}, sheets_case{"expanded", false, 3, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(project_commands, import_saves_material_and_band_catalogues_only_when_they_grew)
{
    const QString path = write_project("job.xml", 1);
    // Every name of the job is known already.
    add_missing_material_types_from_parts(materials_types, engine_.parts);
    add_missing_material_types_from_stock(materials_types, engine_.stock);
    add_missing_edge_bands_from_parts(engine_.edge_bands, engine_.parts);
    dialogs_.expect_open(path);
    window().import_project();
    // Neither grown catalogue is written, but products and extra components are written on every
    // import, and no materials backup is made.
    EXPECT_FALSE(exists(work("materials.xml")));
    EXPECT_FALSE(exists(work("edgebands.xml")));
    EXPECT_TRUE(exists(work("products.xml")));
    EXPECT_TRUE(exists(work("extracomponents.xml")));
    EXPECT_TRUE(std::filesystem::is_empty(work("backup/materials")));

    // A catalogue without the job's materials learns them and is saved.
    materials_types.clear();
    // The first import set the flag, so it is cleared again to keep the second import from asking
    // to save.
    window().parts_modified = false;
    dialogs_.expect_open(path);
    window().import_project();
    EXPECT_TRUE(exists(work("materials.xml")));
    EXPECT_GT(materials_types.count(), 0);
}

TEST_F(project_commands, load_everything_asks_after_the_file_and_marks_results_from_file)
{
    const QString path = write_project("all.xml", 2);
    window().parts_modified = true;
    dialogs_.expect_open(path);
    // Load everything opens the file first and asks the save question afterwards, the reverse of
    // import, and No goes on without saving.
    dialogs_.expect_message(mrNo);
    window().load_everything();
    EXPECT_EQ(dialogs_.records().at(0).what, t_dialog_record::kind::open);
    EXPECT_EQ(dialogs_.records().at(1).what, t_dialog_record::kind::message);
    EXPECT_TRUE(window().results_from_file);
    EXPECT_GE(engine_.sheets_2d->count, 1);
    // Unlike import, loading everything writes all four catalogues.
    for (const char* file : {"materials.xml", "edgebands.xml", "products.xml", "extracomponents.xml"})
        EXPECT_TRUE(exists(work(file))) << file;
}

TEST_F(project_commands, loaded_results_show_their_edge_bands_with_costs_and_the_price_table_adds_them)
{
    // Maple costs 0.5 per unit of length, the tolerance is 10, and the one 400 x 300 piece has
    // Maple on its first edge and an unknown band on its second, on a sheet used 3 times.
    // write_project adds a second, empty sheet that adds no band length.
    t_edge_band_fractional& maple = engine_.edge_bands.items.emplace_back();
    maple.name = my_w_string(u"Maple");
    maple.price = 0.5;
    engine_.parameters.rectangular.edge_band_tollerance = frac("10");
    auto* sheet = new t_solution_fractional_2d();
    sheet->quantity = 3;
    sheet->sheet.length = frac("1000");
    sheet->sheet.width = frac("600");
    t_piece_fractional_2d& piece = sheet->pieces.emplace_back();
    piece.length = frac("400");
    piece.width = frac("300");
    piece.bottom_x = frac("400");
    piece.bottom_y = frac("300");
    piece.edge_band = t_edge_bands_4_edges_type(u"Maple", u"Ghost", u"", u"");
    engine_.sheets_2d->append_owned(sheet);
    const QString path = write_project("banded.xml", 1);
    // Cleared so the edge band grid can only be filled from the loaded results.
    engine_.used_edge_bands.clear();

    dialogs_.expect_open(path);
    window().load_everything();
    ASSERT_TRUE(window().ts_edge_bands->TabVisible());
    const TProfGrid& grid = *window().pg_edge_bands;
    // Two rows, because the two empty edge names give no row.
    ASSERT_EQ(grid.RowCount() - grid.FixedRows(), 2);
    // (side + tolerance) x 3 sheets, at the catalogue's price per unit of
    // length; the band the catalogue lacks costs nothing.
    EXPECT_EQ(grid.text(1, 1), "Maple");
    // (400 + 10) x 3 = 1230, and 1230 x 0.5 = 615.
    EXPECT_EQ(grid.text(2, 1), "1230");
    EXPECT_EQ(grid.text(3, 1), "615");
    EXPECT_EQ(grid.text(1, 2), "Ghost");
    EXPECT_EQ(grid.text(3, 2), "0");
    ASSERT_TRUE(window().ts_price->TabVisible());
    // Row 3 of the price grid carries the edge band total of 615.
    EXPECT_DOUBLE_EQ(window().pg_price->value(1, 3).toDouble(), 615.0);
}

TEST_F(project_commands, load_everything_of_a_rejected_file_ends_silently)
{
    const std::string path = folder_.file("broken.xml");
    std::ofstream(path) << "not xml at all";
    window().results_from_file = false;
    dialogs_.expect_open(QString::fromStdString(path));
    window().load_everything();
    // Only the open dialog is recorded, so the rejected file gives no message, and
    // results_from_file stays false.
    EXPECT_EQ(dialogs_.records().size(), 1u);
    EXPECT_FALSE(window().results_from_file);
}

TEST_F(project_commands, save_everything_writes_the_interface_settings_and_export_everything_does_not)
{
    const std::string service = folder_.file("service.xml");
    dialogs_.expect_save(QString::fromStdString(service));
    window().save_everything();
    const std::string project = folder_.file("project.xml");
    dialogs_.expect_save(QString::fromStdString(project));
    window().export_everything();

    // The suggested names end in six numeric groups separated by underscores, the first of four
    // digits and the others of two.
    const QRegularExpression stamp("_\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}$");
    const QString service_name = dialogs_.records().at(0).file_name;
    const QString project_name = dialogs_.records().at(1).file_name;
    EXPECT_TRUE(service_name.startsWith("Service_KWF5_") && stamp.match(service_name).hasMatch()) << service_name.toStdString();
    EXPECT_TRUE(project_name.startsWith("Project_") && stamp.match(project_name).hasMatch()) << project_name.toStdString();
    // The save dialog starts in the projects folder under the working folder.
    EXPECT_EQ(dialogs_.records().at(0).initial_dir.toStdString(), working_folder("work") + "projects/");

    const std::string whole = read_file_bytes(service);
    EXPECT_NE(whole.find("<interface_settings"), std::string::npos);
    EXPECT_NE(whole.find("<interface_layout"), std::string::npos);
    const std::string job = read_file_bytes(project);
    EXPECT_NE(job.find("<parts"), std::string::npos);
    // The export leaves out both interface sections, and the project name keeps only the file's
    // name without its folder.
    EXPECT_EQ(job.find("<interface_settings"), std::string::npos);
    EXPECT_EQ(job.find("<interface_layout"), std::string::npos);
    EXPECT_EQ(extra_info.project_file_name, "project.xml");
}

TEST_F(project_commands, a_failed_save_names_the_path_and_keeps_the_project_name)
{
    extra_info.project_file_name = "before.xml";
    // The folder does not exist, so writing fails.
    const QString path = QString::fromStdString(folder_.file("missing/folder/job.xml"));
    dialogs_.expect_save(path);
    dialogs_.expect_message(mrOk);
    window().export_everything();
    // The message joins the cannot-save text, ": " and the path, and the previous project name is
    // kept.
    EXPECT_EQ(dialogs_.records().at(1).text, ui_text(ui_texts.cannot_save_the_file) + ": " + path);
    EXPECT_EQ(extra_info.project_file_name, "before.xml");
}

TEST_F(project_commands, export_keeps_the_typed_comment_even_when_the_save_is_cancelled)
{
    extra_info.comments = my_w_string("old");
    dialogs_.expect_modal(mrOk, [](TForm& form) {
        // The comment is typed with surrounding spaces, and the save dialog is then cancelled with
        // an empty name.
        static_cast<Tf_project_import_export_options_window&>(form).m_comment->setPlainText("  typed  ");
    });
    dialogs_.expect_save(QString());
    window().export_project();
    // The comment is stored trimmed even though nothing was saved.
    EXPECT_EQ(extra_info.comments.to_utf8().c_str(), std::string("typed"));
}

TEST_F(project_commands, export_with_every_box_cleared_writes_products_and_metadata_only)
{
    const std::string path = folder_.file("bare.xml");
    dialogs_.expect_modal(mrOk, [](TForm& form) {
        auto& options = static_cast<Tf_project_import_export_options_window&>(form);
        // With all five option boxes cleared, the file still carries the program version.
        for (QCheckBox* box : {options.cb_parts, options.cb_stock, options.cb_settings, options.cb_materials,
                               options.cb_results})
            box->setChecked(false);
    });
    dialogs_.expect_save(QString::fromStdString(path));
    window().export_project();
    const std::string written = read_file_bytes(path);
    EXPECT_EQ(written.find("<parts"), std::string::npos);
    EXPECT_EQ(written.find("<stock"), std::string::npos);
    EXPECT_NE(written.find("<program_version"), std::string::npos);
}

TEST_F(project_commands, project_about_stores_the_trimmed_comment_on_ok_only)
{
    extra_info.comments = my_w_string("first");
    // Cancel discards the text typed into the window.
    dialogs_.expect_modal(mrCancel, [](TForm& form) {
        static_cast<Tf_project_about_window&>(form).m_comment->setPlainText("ignored");
    });
    window().project_about_miClick();
    EXPECT_EQ(extra_info.comments.to_utf8().c_str(), std::string("first"));

    dialogs_.expect_modal(mrOk, [](TForm& form) {
        auto& about = static_cast<Tf_project_about_window&>(form);
        // The window opens showing the stored comment.
        EXPECT_EQ(about.m_comment->toPlainText(), QString("first"));
        about.m_comment->setPlainText("\n second \n");
    });
    // This goes through the menu action, so the action reaches the same handler as the direct call
    // above, and the line breaks and spaces are trimmed away.
    window().project_about_mi->trigger();
    EXPECT_EQ(extra_info.comments.to_utf8().c_str(), std::string("second"));
}

}  // namespace
