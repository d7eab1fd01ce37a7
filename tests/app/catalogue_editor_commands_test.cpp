// The Materials commands and the parts grid's Extra button with the real
// catalogue editors behind the program's pointers.

#include <QFile>
#include <QToolButton>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/exit_saves.h"
#include "app/program_parts_windows.h"
#include "dialogs/choose_color_pattern_window.h"
#include "dialogs/edge_band_types_window.h"
#include "dialogs/extra_components_from_demand_window.h"
#include "dialogs/extra_components_window.h"
#include "dialogs/material_types_window.h"
#include "file_contents.h"
#include "main_window_fixture.h"
#include "products/product_parts_grid_columns.h"
#include "products/products_parameterized_window.h"
#include "products/products_simple_window.h"
#include "storage/products_catalogues.h"
#include "ui/menu_item.h"
#include "ui/text_conversion.h"

namespace {

// A missing folder gives an empty list: the error-code overload ends the iteration instead of
// throwing.
std::vector<std::string> files_of(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    return names;
}

// Puts a window into one of the program's global pointers for its own lifetime. The destructor
// body restores the earlier pointer first; the owned window is deleted afterwards, when window_ is
// destroyed.
template <typename Window>
class t_real_window {
public:
    // previous_ is read from global before global_ is overwritten in the body. The member order
    // global_, previous_, window_ keeps this valid.
    t_real_window(Window*& global, Window* window) : global_(global), previous_(global), window_(window)
    {
        global_ = window;
    }
    ~t_real_window() { global_ = previous_; }
    // Not copyable: a copy would restore the pointer twice and delete the window twice.
    t_real_window(const t_real_window&) = delete;
    t_real_window& operator=(const t_real_window&) = delete;

private:
    Window*& global_;
    Window* previous_;
    std::unique_ptr<Window> window_;
};

// Runs the main window with real catalogue editors behind the program's pointers, and hooks the
// parts neighbour windows up for the test's duration.
class catalogue_editor_commands : public main_window_fixture {
protected:
    catalogue_editor_commands() { set_parts_neighbour_windows(&parts_windows_); }
    ~catalogue_editor_commands() override { set_parts_neighbour_windows(nullptr); }

    // The full path of a catalogue file the editors save, e.g. work("edgebands.xml").
    std::string work(const std::string& name) const { return working_folder("work") + name; }

    // Raw pointers declared before the t_real_window members, so they exist when those members
    // take them. From then on the t_real_window members own and delete them.
    TfCantTypes_form* bands_ = new TfCantTypes_form();
    Tf_sheets_bars_types_form* types_ = new Tf_sheets_bars_types_form();
    Tf_ExtraComponents_form* components_ = new Tf_ExtraComponents_form();
    TfExtraComponentsFromDemand_window* demand_ = new TfExtraComponentsFromDemand_window();
    TfChooseColorPattern_window* chooser_ = new TfChooseColorPattern_window();

private:
    // Declared after the form pointers they take, since members are initialised in declaration
    // order.
    t_real_window<TfCantTypes_window> bands_global_{fCantTypes_window, bands_};
    t_real_window<Tf_sheets_bars_types_window> types_global_{f_sheets_bars_types_window, types_};
    t_real_window<Tf_ExtraComponents_window> components_global_{f_ExtraComponents_window, components_};
    t_real_window<TfExtraComponentsFromDemand_window> demand_global_{fExtraComponentsFromDemand_window, demand_};
    t_real_window<TfChooseColorPattern_window> chooser_global_{fChooseColorPattern_window, chooser_};
    // Built before the constructor body passes its address on; unhooked again in the destructor
    // before it is destroyed.
    t_program_parts_windows parts_windows_;
};

TEST_F(catalogue_editor_commands, the_materials_items_open_the_editors_and_save_every_field)
{
    // The three Materials items must be enabled before they are triggered.
    window().enable_editor_commands();
    for (TMenuItem* item : {window().materials_edge_bands_mi, window().materials_sheets_bars_mi,
                            window().materials_extra_components_mi})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();

    // The label and quantity are not shown in the grid, so finding them in the file shows the
    // editor kept fields it does not display.
    t_edge_band_fractional oak(my_w_string("Oak"));
    oak.label = my_w_string("shelf 3");
    oak.quantity = fractional_double(250);
    cutting_engine->edge_bands.items.push_back(oak);
    // Row 1 holds Oak, so row 2 is the appended row, and the saved list must hold two entries.
    dialogs_.expect_modal(mrOk, [this](TForm&) {
        bands_->append_row();
        bands_->pg_data.set_text(TfCantTypes_form::name_col, 2, "Added band");
        bands_->bbOk->click();
    });
    window().materials_edge_bands_mi->trigger();
    t_edge_bands_fractional_array saved;
    // For the edge band and extra component lists, load_file reports 1 when it reads the file.
    ASSERT_EQ(saved.load_file(my_w_string(work("edgebands.xml").c_str())), 1);
    ASSERT_EQ(saved.count(), 2);
    EXPECT_EQ(std::string(saved.items[0].label.to_utf8().c_str()), "shelf 3");
    EXPECT_TRUE(saved.items[0].quantity == fractional_double(250));
    // The save also leaves exactly one stamped copy in the backup folder, byte for byte equal to
    // the saved file.
    const std::vector<std::string> backups = files_of(work("backup/edgebands"));
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(read_file_bytes(work("backup/edgebands/" + backups[0])), read_file_bytes(work("edgebands.xml")));

    t_sheet_bar_type birch(my_w_string("Birch"));
    birch.thickness = fractional_double(18);
    birch.mass = fractional_double(9);
    birch.label = my_w_string("B18");
    materials_types.items.push_back(birch);
    // OK without any edit still saves materials.xml, with thickness, mass and label intact.
    dialogs_.expect_modal(mrOk, [this](TForm&) { types_->bbOk->click(); });
    window().materials_sheets_bars_mi->trigger();
    t_sheets_bars_fractional_array types;
    ASSERT_TRUE(types.load_file(my_w_string(work("materials.xml").c_str())));
    ASSERT_EQ(types.count(), 1);
    EXPECT_TRUE(types.items[0].thickness == fractional_double(18));
    EXPECT_TRUE(types.items[0].mass == fractional_double(9));
    EXPECT_EQ(std::string(types.items[0].label.to_utf8().c_str()), "B18");

    t_extra_component hinge;
    hinge.name = my_w_string("Hinge");
    hinge.part_no = my_w_string("HG-1");
    cutting_engine->extra_components.items.push_back(hinge);
    dialogs_.expect_modal(mrOk, [this](TForm&) { components_->bbOk->click(); });
    window().materials_extra_components_mi->trigger();
    t_extra_components_array components;
    ASSERT_EQ(components.load_file(my_w_string(work("extracomponents.xml").c_str())), 1);
    ASSERT_EQ(components.count(), 1);
    EXPECT_EQ(std::string(components.items[0].part_no.to_utf8().c_str()), "HG-1");
    // Every scripted dialog was used.
    EXPECT_TRUE(dialogs_.all_answered());
}

TEST_F(catalogue_editor_commands, cancel_leaves_the_catalogue_as_it_was)
{
    t_edge_band_fractional oak(my_w_string("Oak"));
    cutting_engine->edge_bands.items.push_back(oak);
    // The renamed grid text must not reach the engine, and no catalogue file may be written.
    dialogs_.expect_modal(mrNone, [this](TForm&) {
        bands_->pg_data.set_text(TfCantTypes_form::name_col, 1, "Renamed");
        bands_->bbCancel->click();
    });
    window().materials_edge_bands_mi->trigger();
    ASSERT_EQ(cutting_engine->edge_bands.count(), 1);
    EXPECT_EQ(std::string(cutting_engine->edge_bands.items[0].name.to_utf8().c_str()), "Oak");
    EXPECT_FALSE(std::filesystem::exists(work("edgebands.xml")));
}

TEST_F(catalogue_editor_commands, the_extra_button_edits_the_components_of_the_parts_and_the_print_carries_them)
{
    TProfGrid& parts = *window().sgParts;
    const t_parts_columns& c = app_settings.ui_settings.columns.parts;
    // One part of 700 by 300 in the first data row, at the columns the settings map length and
    // width to.
    parts.set_text(c.length.position, parts.FixedRows(), "700");
    parts.set_text(c.width.position, parts.FixedRows(), "300");
    window().update_parts_toolbar();
    const QString folder = QString::fromStdString(working_folder("work"));
    // Prints the parts grid to a PDF through the scripted print dialog and returns the file size
    // for comparison.
    const auto print_to = [&](const QString& pdf) {
        dialogs_.expect_print(pdf);
        window().parts_grid_print_tb->click();
        return QFile(pdf).size();
    };
    // Taken before any extra components exist, as the baseline size.
    const qint64 parts_alone = print_to(folder + "parts.pdf");

    t_extra_component screw;
    screw.name = my_w_string("Screw");
    cutting_engine->extra_components.items.push_back(screw);
    dialogs_.expect_modal(mrNone, [this](TForm&) {
        TProfGrid& grid = demand_->pg_data;
        EXPECT_EQ(demand_->cbExtraComponents->count(), 2);
        demand_->btnAddClick();
        // Row 1 is typed through the cell editor, so end_edit takes the name as a user's entry
        // would. Row 2 is set directly to a name the catalogue lacks.
        ASSERT_TRUE(grid.begin_edit(TfExtraComponentsFromDemand_window::name_col, 1));
        grid.set_editor_text("Screw");
        EXPECT_TRUE(grid.end_edit());
        demand_->btnAddClick();
        grid.set_text(TfExtraComponentsFromDemand_window::name_col, 2, "Dowel");
        demand_->bbOk->click();
    });
    window().parts_extra_comp_tb->click();
    const t_extra_components_of_parts_array& list = cutting_engine->extra_components_of_parts;
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(std::string(list.items[0].name.to_utf8().c_str()), "Screw");
    EXPECT_TRUE(list.items[0].quantity == fractional_double(1));
    EXPECT_TRUE(list.items[1].quantity == fractional_double(1)) << "OK gives an empty quantity 1";
    // Dowel was not in the catalogue; OK adds it there.
    EXPECT_GE(cutting_engine->extra_components.find_by_name(my_w_string("Dowel")), 0);
    EXPECT_TRUE(window().parts_modified);
    // The components now appear in the print, so the PDF must be larger than the one with the
    // parts alone.
    EXPECT_GT(print_to(folder + "parts-and-extras.pdf"), parts_alone);

    // Cancel changes nothing.
    dialogs_.expect_modal(mrCancel, [this](TForm&) { demand_->btnAddClick(); });
    // The added row is thrown away, and the list keeps its two entries.
    window().parts_extra_comp_tb->click();
    EXPECT_EQ(cutting_engine->extra_components_of_parts.count(), 2);
    EXPECT_TRUE(dialogs_.all_answered());
}

// The five editors whose OK saves a catalogue file, the product editors
// behind the program's pointers too.
class catalogue_save_failures : public catalogue_editor_commands {
protected:
    // The product editors use the parts grid columns, so these are copied from the settings. Both
    // product lists are cleared before and after, so no products carry over between tests.
    catalogue_save_failures()
    {
        copy_product_parts_grid_columns(app_settings.ui_settings.columns.parts);
        products_simple.clear();
        products_complex.clear();
    }
    ~catalogue_save_failures() override
    {
        products_simple.clear();
        products_complex.clear();
    }

    Tf_products_simple_form* simple_ = new Tf_products_simple_form();
    Tf_products_parameterized_form* parameterized_ = new Tf_products_parameterized_form();

private:
    // Declared after the form pointers they take, like the base fixture's t_real_window members.
    t_real_window<Tf_products_simple_window> simple_global_{f_products_simple_window, simple_};
    t_real_window<Tf_products_parameterized_window> parameterized_global_{f_products_parameterized_window,
                                                                          parameterized_};
};

// For each of the five editors: the file is made read-only and OK is pressed. The save must then
// fail with an error naming the file, keep the old bytes and the edits in memory, still write the
// stamped copy, and fail again at exit.
TEST_F(catalogue_save_failures, a_file_that_cannot_be_written_is_named_at_once_and_again_at_exit)
{
    window().enable_editor_commands();
    const my_w_string added("Added in the editor");
    const QString added_text = to_qstring(added);
    // One editor under test: its file in the work folder, its backup folder, the scripted dialogs,
    // the command that opens it, and the check that the added entry is in memory.
    struct editor_case {
        const char* file;
        const char* backup_folder;
        // Scripts the editor's run: an entry named added, then OK.
        std::function<void()> script;
        std::function<void()> run;
        std::function<bool()> kept_in_memory;
    };
    const editor_case cases[] = {
        {"edgebands.xml", "edgebands",
         [&] {
             dialogs_.expect_modal(mrOk, [&](TForm&) {
                 bands_->append_row();
                 bands_->pg_data.set_text(TfCantTypes_form::name_col, bands_->pg_data.RowCount() - 1, added_text);
                 bands_->bbOk->click();
             });
         },
         [&] { window().materials_edge_bands_mi->trigger(); },
         [&] { return cutting_engine->edge_bands.find_by_name(added) >= 0; }},
        {"materials.xml", "materials",
         [&] {
             dialogs_.expect_modal(mrOk, [&](TForm&) {
                 types_->append_row();
                 types_->pg_data.set_text(Tf_sheets_bars_types_form::name_col, types_->pg_data.RowCount() - 1,
                                          added_text);
                 types_->bbOk->click();
             });
         },
         [&] { window().materials_sheets_bars_mi->trigger(); },
         [&] { return materials_types.find_by_name(added) >= 0; }},
        {"extracomponents.xml", "extracomponents",
         [&] {
             dialogs_.expect_modal(mrOk, [&](TForm&) {
                 components_->append_row();
                 components_->pg_data.set_text(Tf_ExtraComponents_form::name_col,
                                               components_->pg_data.RowCount() - 1, added_text);
                 components_->bbOk->click();
             });
         },
         [&] { window().materials_extra_components_mi->trigger(); },
         [&] { return cutting_engine->extra_components.find_by_name(added) >= 0; }},
        {"products.xml", "products",
         [&] {
             // The product editors add a product whose name comes from the scripted input dialog
             // that follows, then press OK.
             dialogs_.expect_modal(mrNone, [&](TForm&) {
                 simple_->product_add_tbClick();
                 simple_->btnOk->click();
             });
             dialogs_.expect_input(true, added_text);
         },
         [&] { window().products_simple_mi->trigger(); },
         [&] { return products_simple.find_by_name(added) >= 0; }},
        {"products_complex.xml", "products_complex",
         [&] {
             dialogs_.expect_modal(mrNone, [&](TForm&) {
                 parameterized_->product_add_tbClick();
                 parameterized_->btnOk->click();
             });
             dialogs_.expect_input(true, added_text);
         },
         [&] { window().products_parameterized_miClick(); },
         [&] { return products_complex.find_by_name(added) >= 0; }},
    };
    // Each file starts with these known bytes, so the "stays whole" check compares against them.
    const std::string before = "<?xml version=\"1.0\"?>\n<data/>\n";
    for (const editor_case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = work(c.file);
        scratch_folder::write(path, before);
        // The mode decides, so that the save fails for the superuser too.
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
        c.script();
        // Answers the one error message the failed save must show.
        dialogs_.expect_message(mrOk);
        c.run();
        ASSERT_TRUE(dialogs_.all_answered());
        const t_dialog_record& report = dialogs_.records().back();
        EXPECT_EQ(report.what, t_dialog_record::kind::message);
        EXPECT_EQ(report.message_kind, mtError);
        // The report names the full path, then, on its own line, the system's text for EACCES.
        EXPECT_EQ(report.text.toStdString(), "Cannot save the file: " + path + "\n" + std::strerror(EACCES));

        EXPECT_EQ(read_file_bytes(path), before) << "the old file stays whole";
        EXPECT_TRUE(c.kept_in_memory()) << "the edits stay in memory";
        // The stamped copy did get the edits.
        const std::vector<std::string> copies = files_of(work(std::string("backup/") + c.backup_folder));
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_NE(read_file_bytes(work(std::string("backup/") + c.backup_folder + "/" + copies[0]))
                      .find(added.to_utf8().str()),
                  std::string::npos);

        // The exit saves try again and name the file.
        const std::vector<my_w_string> failed = run_exit_saves(*cutting_engine, false);
        ASSERT_EQ(failed.size(), 1u);
        // The exit message names the path without the error text.
        EXPECT_EQ(exit_save_failure_message(failed).to_utf8().str(), "Cannot save the file: " + path);
        EXPECT_EQ(read_file_bytes(path), before);

        // Gives the owner write access again, so the file can be rewritten and removed after the
        // case.
        std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }
}

}  // namespace
