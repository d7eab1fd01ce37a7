// The DXF button on the results pages after a small run of sheets and bars:
// the options window of the page, the file name, and the drawing of the
// selected sheet, of all sheets (in one file or one file each) or of all
// bars, every file read back by the independent reader.

#include <QApplication>
#include <QTabBar>
#include <QToolButton>
#include <filesystem>

#include "../engine/engine_jobs.h"
#include "../exchange/dxf_checks.h"
#include "exchange/export_dxf_options_1d_window.h"
#include "exchange/export_dxf_options_2d_window.h"
#include "main_window_fixture.h"
#include "ui/page_control.h"

namespace {

class dxf_export_command_test : public main_window_fixture {
protected:
    dxf_export_command_test()
    {
        // The export commands use the globals, so pointing them at fixture members lets
        // expect_modal fill these windows' fields.
        f_export_dxf_options_2d_window = &options_2d_window_;
        f_export_dxf_options_1d_window = &options_1d_window_;
    }
    ~dxf_export_command_test() override
    {
        f_export_dxf_options_2d_window = nullptr;
        f_export_dxf_options_1d_window = nullptr;
    }

    // A run with Oak sheets and Pine bars of width "0". The results are shown and pending events
    // processed before the export buttons are used.
    Tf_main_window& window_with_results()
    {
        make_quick(engine_);
        add_part(engine_, "Oak", "700", "500", 3, "door");
        add_part(engine_, "Oak", "300", "200", 2, "shelf");
        add_stock(engine_, "Oak", "1000", "800", 5);
        add_part(engine_, "Pine", "1700", "0", 2, "rail");
        add_part(engine_, "Pine", "450", "0", 5, "post");
        add_stock(engine_, "Pine", "3000", "0", 5);
        engine_.run_all_materials(nullptr, 0, 0);
        EXPECT_TRUE(engine_.sheets_2d && engine_.sheets_2d->count >= 2);
        EXPECT_TRUE(engine_.bars_1d && engine_.bars_1d->count >= 1);
        Tf_main_window& w = window();
        w.show_results();
        QApplication::processEvents();
        return w;
    }

    std::string path(const std::string& name) const { return folder_.file(name); }

    // The sheets' captions in the file: one per sheet outline drawn.
    static std::vector<std::string> captions(const t_read_dxf& read)
    {
        std::vector<std::string> found;
        for (const t_read_entity* text : read.of_kind("TEXT"))
            if (!text->text.empty() && text->text.back() == 'x' && text->text.find(':') != std::string::npos)
                found.push_back(text->text);
        return found;
    }

    static std::string caption_of(const t_solution_fractional_2d& sheet)
    {
        return sheet.sheet.length.to_utf8_string().str() + "x" + sheet.sheet.width.to_utf8_string().str() + ":" +
               (sheet.sheet.label.is_empty() ? "" : utf8(sheet.sheet.label) + ":") + std::to_string(sheet.quantity) +
               "x";
    }

    Tf_export_dxf_options_2d_window options_2d_window_;
    Tf_export_dxf_options_1d_window options_1d_window_;
};

TEST_F(dxf_export_command_test, the_selected_sheet_goes_into_the_file)
{
    Tf_main_window& w = window_with_results();
    w.pc_results->setActivePage(w.ts_results_2d);
    // Tab index 1 selects the second sheet, so the file must hold that sheet's caption alone.
    w.tc_sheets->setCurrentIndex(1);
    dialogs_.expect_modal(mrOk, [&](TForm& form) {
        EXPECT_EQ(&form, &options_2d_window_);
        options_2d_window_.e_parts->setText("Pieces");
        options_2d_window_.cb_export_cuts->setChecked(true);
    });
    dialogs_.expect_save(QString::fromStdString(path("sheet.dxf")));
    w.results_to_dxf_tb->click();
    EXPECT_TRUE(dialogs_.all_answered());
    ASSERT_GE(dialogs_.records().size(), 2u);
    // Record 1 is the save dialog; its default name begins with the checked prefix and its
    // extension is dxf.
    EXPECT_TRUE(dialogs_.records().at(1).file_name.startsWith("DXF_20"));
    EXPECT_EQ(dialogs_.records().at(1).default_ext, QString("dxf"));
    const t_read_dxf read = checked_dxf_file(path("sheet.dxf"));
    EXPECT_EQ(captions(read), std::vector<std::string>{caption_of(*engine_.sheets_2d->at(1))});
    EXPECT_FALSE(read.of_kind("LINE").empty());
    EXPECT_EQ(read.of_kind("LWPOLYLINE").at(1)->layer, "Pieces");
    // The layer name typed in the options window is stored in the settings.
    EXPECT_EQ(app_settings.show_results.dxf_export_options_2d.parts_layer_name, my_w_string(u"Pieces"));
}

TEST_F(dxf_export_command_test, all_sheets_into_one_file_and_one_file_each)
{
    Tf_main_window& w = window_with_results();
    w.pc_results->setActivePage(w.ts_results_2d);
    const int count = engine_.sheets_2d->count;
    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i)
        expected.push_back(caption_of(*engine_.sheets_2d->at(i)));

    dialogs_.expect_modal(mrOk, [&](TForm&) {
        options_2d_window_.cb_export_all_diagrams->setChecked(true);
        options_2d_window_.cb_export_to_one_file->setChecked(true);
    });
    dialogs_.expect_save(QString::fromStdString(path("all.dxf")));
    w.export_results_dxf();
    EXPECT_EQ(captions(checked_dxf_file(path("all.dxf"))), expected);

    // The window keeps the all-sheets choice from the previous export. Without one file, each
    // sheet i goes to plans.dxf_i.dxf, and plans.dxf itself is not written.
    dialogs_.expect_modal(mrOk, [&](TForm&) {
        EXPECT_TRUE(options_2d_window_.cb_export_all_diagrams->isChecked());
        options_2d_window_.cb_export_to_one_file->setChecked(false);
    });
    dialogs_.expect_save(QString::fromStdString(path("plans.dxf")));
    w.export_results_dxf();
    EXPECT_FALSE(std::filesystem::exists(path("plans.dxf")));
    for (int i = 0; i < count; ++i) {
        const std::string file = path("plans.dxf_" + std::to_string(i) + ".dxf");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_EQ(captions(checked_dxf_file(file)), std::vector<std::string>{expected[i]});
    }
}

TEST_F(dxf_export_command_test, the_bars_of_the_1d_page)
{
    Tf_main_window& w = window_with_results();
    w.pc_results->setActivePage(w.ts_results_1d);
    dialogs_.expect_modal(mrOk, [&](TForm& form) {
        EXPECT_EQ(&form, &options_1d_window_);
        // The typed layer " Bars " has spaces, but the outlines must sit on the layer "Bars", one
        // per bar.
        options_1d_window_.e_sheet->setText(" Bars ");
        options_1d_window_.cb_export_parts_label->setChecked(true);
    });
    dialogs_.expect_save(QString::fromStdString(path("bars.dxf")));
    w.results_to_dxf_tb->click();
    const t_read_dxf read = checked_dxf_file(path("bars.dxf"));
    int bar_outlines = 0;
    for (const t_read_entity* polyline : read.of_kind("LWPOLYLINE"))
        bar_outlines += polyline->layer == "Bars";
    EXPECT_EQ(bar_outlines, engine_.bars_1d->count);
    bool label_found = false;
    for (const t_read_entity* text : read.of_kind("TEXT"))
        label_found = label_found || text->text == "rail" || text->text == "post";
    EXPECT_TRUE(label_found);
}

TEST_F(dxf_export_command_test, cancelling_the_file_dialog_keeps_the_options_and_writes_nothing)
{
    Tf_main_window& w = window_with_results();
    w.pc_results->setActivePage(w.ts_results_1d);
    // The font height is stored in the settings even though the save dialog is cancelled. No .dxf
    // file may appear anywhere in the scratch folder.
    dialogs_.expect_modal(mrOk, [&](TForm&) { options_1d_window_.e_font_height->setText("35"); });
    dialogs_.expect_save(QString());
    w.export_results_dxf();
    EXPECT_EQ(app_settings.show_results.dxf_export_options_1d.font_height, 35);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path()))
        EXPECT_NE(entry.path().extension(), ".dxf") << entry.path();
}

TEST_F(dxf_export_command_test, cancelling_the_options_window_changes_nothing)
{
    Tf_main_window& w = window_with_results();
    w.pc_results->setActivePage(w.ts_results_2d);
    // Cancelling the options window leaves the font height at 50 and opens no save dialog, so only
    // one dialog is recorded.
    dialogs_.expect_modal(mrCancel, [&](TForm&) { options_2d_window_.e_font_height->setText("99"); });
    w.export_results_dxf();
    EXPECT_EQ(app_settings.show_results.dxf_export_options_2d.font_height, 50);
    EXPECT_EQ(dialogs_.records().size(), 1u);
}

TEST_F(dxf_export_command_test, an_unwritable_path_is_reported)
{
    Tf_main_window& w = window_with_results();
    w.pc_results->setActivePage(w.ts_results_2d);
    const QString unwritable = QString::fromStdString(path("missing/plan.dxf"));
    dialogs_.expect_modal(mrOk);
    dialogs_.expect_save(unwritable);
    dialogs_.expect_message(mrOk);
    w.export_results_dxf();
    // Three dialogs: the options window, the save dialog, then the error message naming the path.
    ASSERT_EQ(dialogs_.records().size(), 3u);
    EXPECT_EQ(dialogs_.records().at(2).text, "Cannot save the file: " + unwritable);
    EXPECT_EQ(dialogs_.records().at(2).message_kind, mtError);
}

// A new user's example job exported with several option sets; the drawings
// stay in the build tree (KW_TEST_OUTPUT_DIR) for a look.
TEST_F(dxf_export_command_test, the_example_job_with_several_option_sets)
{
    engine_.load_example_project();
    ASSERT_EQ(engine_.run_all_materials(nullptr, 0, 0).error_code, 0);
    ASSERT_TRUE(engine_.sheets_2d && engine_.sheets_2d->count > 0);
    ASSERT_TRUE(engine_.bars_1d && engine_.bars_1d->count > 0);
    Tf_main_window& w = window();
    w.show_results();
    QApplication::processEvents();
    const std::string output = std::string(KW_TEST_OUTPUT_DIR) + "/";

    struct t_option_set {
        const char* file;
        bool all, one_file, labels, customers, wastes, cuts;
        int unit;
        const char* height;
    };
    // Three option sets for the example job: one sheet, all sheets in one file, and all sheets in
    // one file each, with different units and font heights.
    for (const t_option_set& set : {t_option_set{"example-sheet.dxf", false, false, false, false, false, false, 4, "50"},
                                    t_option_set{"example-all-sheets.dxf", true, true, true, true, true, true, 4, "40"},
                                    t_option_set{"example-sheets.dxf", true, false, true, false, true, false, 1, "1.5"}}) {
        w.pc_results->setActivePage(w.ts_results_2d);
        dialogs_.expect_modal(mrOk, [&](TForm&) {
            Tf_export_dxf_options_2d_window& o = options_2d_window_;
            o.cb_export_all_diagrams->setChecked(set.all);
            o.cb_export_to_one_file->setChecked(set.one_file);
            o.cb_export_parts_labels->setChecked(set.labels);
            o.cb_export_customer_name->setChecked(set.customers);
            o.cb_export_waste_contour->setChecked(set.wastes);
            o.cb_export_waste_sizes->setChecked(set.wastes);
            o.cb_export_cuts->setChecked(set.cuts);
            o.cb_measurement_unit->setCurrentIndex(set.unit);
            o.e_font_height->setText(set.height);
            o.e_Text->setText("Texts");
            o.e_parts->setText("Pieces");
            o.e_waste->setText("Waste");
            o.e_cuts->setText("Cuts");
        });
        const std::string file = output + set.file;
        dialogs_.expect_save(QString::fromStdString(file));
        w.export_results_dxf();
        // Separate files only have their units checked; the loop skips the single-file checks.
        if (set.all && !set.one_file) {
            for (int i = 0; i < engine_.sheets_2d->count; ++i) {
                const t_read_dxf read = checked_dxf_file(file + "_" + std::to_string(i) + ".dxf");
                EXPECT_EQ(read.units, set.unit);
            }
            continue;
        }
        const t_read_dxf read = checked_dxf_file(file);
        EXPECT_EQ(read.units, set.unit);
        // One caption per sheet when all sheets go into the file, else one. LINE entities appear
        // only when cuts are exported, and every TEXT sits on the "Texts" layer.
        EXPECT_EQ(captions(read).size(), set.all ? std::size_t(engine_.sheets_2d->count) : 1u);
        EXPECT_EQ(read.of_kind("LINE").empty(), !set.cuts);
        for (const t_read_entity* text : read.of_kind("TEXT"))
            EXPECT_EQ(text->layer, "Texts");
    }

    w.pc_results->setActivePage(w.ts_results_1d);
    dialogs_.expect_modal(mrOk, [&](TForm&) {
        Tf_export_dxf_options_1d_window& o = options_1d_window_;
        o.cb_export_parts_label->setChecked(true);
        o.cb_export_customer_name->setChecked(true);
        o.cb_export_waste_contour->setChecked(true);
        o.cb_export_waste_size->setChecked(true);
        o.e_font_height->setText("40");
        o.e_sheet->setText("Bars");
    });
    dialogs_.expect_save(QString::fromStdString(output + "example-bars.dxf"));
    w.export_results_dxf();
    const t_read_dxf bars = checked_dxf_file(output + "example-bars.dxf");
    EXPECT_FALSE(bars.of_kind("TEXT").empty());
    // Every expected dialog was answered in the whole round.
    EXPECT_TRUE(dialogs_.all_answered());
}

}  // namespace
