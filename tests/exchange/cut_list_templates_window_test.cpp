// The cut-list templates window over a temporary per-user store: the
// stored templates replacing the settings file's at start, the rules by
// which typed texts become templates, the preview, Default, Cancel and OK.
//
// With KERFWISE_SCREENSHOT_DIR set, the window as shown is saved there as
// cut-list-templates-window.png.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../core/scratch_folder.h"
#include "../platform/scoped_env.h"
#include "../translations/ui_text_table_guard.h"
#include "engine/cutting_engine.h"
#include "exchange/cut_list_templates_store.h"
#include "exchange/export_cuts_options_advanced_window.h"
#include "platform/registry.h"
#include "result_fixtures.h"
#include "scripted_responder.h"
#include "storage/app_settings.h"
#include "storage/project_files.h"
#include "translations/ui_language.h"
#include "ui/panel.h"
#include "ui/ui_text.h"

namespace {

// Builds a level-1 cut from (x1, y1) to (x2, y2) with thickness 3.2; the preview cases then check
// that neither value is shown.
t_cut_fractional cut(double x1, double y1, double x2, double y2)
{
    t_cut_fractional c;
    c.top_x = fd(x1);
    c.top_y = fd(y1);
    c.bottom_x = fd(x2);
    c.bottom_y = fd(y2);
    c.thickness = fd(3.2);
    c.level = 1;
    return c;
}

// The fixture points the template store at a temporary folder through the config-home environment
// variable, and loads English with default templates. It installs its own engine as the global
// cutting_engine and builds a 2440 by 1220 sheet. The destructor restores the global engine and
// the templates, since both outlive each test.
class cut_list_templates_window : public ::testing::Test {
protected:
    cut_list_templates_window()
        : store_("KERFWISE_CONFIG_HOME", folder_.file("store").c_str()), previous_(app_settings.show_results.export_cuts_settings),
          previous_engine_(cutting_engine)
    {
        load_ui_language("English");
        templates().set_defaults();
        cutting_engine = &engine_;
        // Layout kind 0; the preview cases set other values here through layout_kind.
        engine_.parameters.rectangular.which_optimization_engine = 0;
        sheet_ = make_sheet(2440, 1220);
        // One cut across the sheet at y=100 gives the default preview line "X0;Y100;X2440;Y100"
        // between the sheet frame lines.
        sheet_->cuts = {cut(0, 100, 2440, 100)};
    }

    ~cut_list_templates_window() override
    {
        cutting_engine = previous_engine_;
        templates() = previous_;
    }

    static t_export_cuts_settings& templates() { return app_settings.show_results.export_cuts_settings; }

    // The file the store writes under its folder; tests check for its absence to prove that
    // nothing was written.
    std::string store_file() const { return folder_.file("store") + "/registry.xml"; }

    // Values put into the store as an earlier run or the user left them.
    void store(const std::function<void(t_registry&)>& write)
    {
        t_registry registry;
        // An ASSERT inside this void helper returns only from the helper, so the calling test
        // carries on after a failure here.
        ASSERT_TRUE(registry.open_key(program_registry_key, true));
        write(registry);
        ASSERT_TRUE(registry.close_key());
    }

    // The window shown for the sheet; action runs while it is open.
    TModalResult show(Tf_export_cuts_options_advanced_window& window, TModalResult answer,
                      std::function<void(Tf_export_cuts_options_advanced_window&)> action, int kind = 0)
    {
        // Registered before ShowModal, which does not return until the window closes; action is
        // handed to the responder to run against the open window.
        dialogs_.expect_modal(answer, [&window, action](TForm&) { action(window); });
        // Kind 0 takes the sheet's cuts and kind 1 its cuts_relative list, as the preview cases
        // show.
        window.set_preview_source(sheet_.get(), kind);
        return window.ShowModal();
    }

    scratch_folder folder_;
    scoped_env store_;
    ui_text_table_guard texts_;
    t_scripted_responder dialogs_;
    t_cutting_engine engine_;
    std::unique_ptr<t_solution_fractional_2d> sheet_;

private:
    t_export_cuts_settings previous_;
    t_cutting_engine* previous_engine_;
};

TEST_F(cut_list_templates_window, stored_values_replace_the_settings_files_templates_at_start)
{
    // As the settings file left them.
    templates().X_prefix = my_w_string(u"FILE-X");
    templates().Y_prefix = my_w_string(u"FILE-Y");
    templates().start_cut_sufix = my_w_string(u"file suffix");
    store([](t_registry& r) {
        r.write_string("code_X_coord_prefix", "REG-X");
        r.write_string("code_start_cut_suffix", "reg suffix");
        // An empty stored text still replaces the file's text, so before_sheet ends up empty.
        r.write_string("code_before_new_sheet", "");
        r.write_string("code_separator", " ");
        // A stored false clears the same-line switch, which is why the end-cut panel is shown
        // below.
        r.write_bool("code_start_cut_end_cut_on_the_same_line", false);
    });
    Tf_export_cuts_options_advanced_window window;
    EXPECT_EQ(templates().X_prefix, my_w_string(u"REG-X"));
    EXPECT_EQ(templates().start_cut_sufix, my_w_string(u"reg suffix"));
    EXPECT_EQ(templates().before_sheet, my_w_string());
    EXPECT_EQ(templates().separator, my_w_string(u" "));
    EXPECT_EQ(templates().start_end_cut_on_the_same_line, 0);
    // What the store does not hold stays as the file gave it.
    EXPECT_EQ(templates().Y_prefix, my_w_string(u"FILE-Y"));
    // "//End of the sheet" is the default that set_defaults gave after_sheet.
    EXPECT_EQ(templates().after_sheet, my_w_string(u"//End of the sheet"));
    // The controls show the result.
    EXPECT_EQ(window.e_X_coord_prefix->text(), "REG-X");
    EXPECT_EQ(window.e_Y_coord_prefix->text(), "FILE-Y");
    EXPECT_EQ(window.e_start_cut_suffix->text(), "reg suffix");
    EXPECT_EQ(window.e_separator->text(), " ");
    EXPECT_EQ(window.m_header->toPlainText(), "//Author:");
    EXPECT_FALSE(window.cb_start_cut_end_cut_on_the_same_line->isChecked());
    EXPECT_FALSE(window.p_end_cut->isHidden());
}

TEST_F(cut_list_templates_window, a_value_of_the_wrong_type_ends_the_reading)
{
    // The values are read in a fixed order. The integer under code_after_sheet_end stops the
    // reading there, so before_sheet is taken, but the X prefix and the switch keep their
    // defaults.
    store([](t_registry& r) {
        r.write_string("code_before_new_sheet", "read");
        r.write_integer("code_after_sheet_end", 5);
        r.write_string("code_X_coord_prefix", "never read");
        r.write_bool("code_start_cut_end_cut_on_the_same_line", false);
    });
    Tf_export_cuts_options_advanced_window window;
    EXPECT_EQ(templates().before_sheet, my_w_string(u"read"));
    EXPECT_EQ(templates().after_sheet, my_w_string(u"//End of the sheet"));
    EXPECT_EQ(templates().X_prefix, my_w_string(u"X"));
    EXPECT_EQ(templates().start_end_cut_on_the_same_line, 1);
    EXPECT_EQ(window.m_before_new_sheet->toPlainText(), "read");
}

TEST_F(cut_list_templates_window, without_a_stored_key_nothing_changes_and_nothing_is_written)
{
    templates().Y_prefix = my_w_string(u"file");
    {
        Tf_export_cuts_options_advanced_window window;
        EXPECT_EQ(window.e_Y_coord_prefix->text(), "file");
        EXPECT_TRUE(window.cb_start_cut_end_cut_on_the_same_line->isChecked());
        EXPECT_TRUE(window.p_end_cut->isHidden());
        // The title is not translated and stays the same in every language, as the German test
        // also checks.
        EXPECT_EQ(window.windowTitle(), "Export cuts - Alpha testing");
    }
    EXPECT_EQ(templates().Y_prefix, my_w_string(u"file"));
    // Building and closing the window without OK writes nothing, so no store file appears.
    EXPECT_FALSE(std::filesystem::exists(store_file()));
}

// Exactly one of edit or memo is set, and it picks the control through a member pointer; field
// points at the settings member whose resulting text is checked.
struct typed_case {
    const char* what;
    QLineEdit* Tf_export_cuts_options_advanced_window::*edit;
    QPlainTextEdit* Tf_export_cuts_options_advanced_window::*memo;
    QString typed;
    my_w_string t_export_cuts_settings::*field;
    std::u16string stored;
};

TEST_F(cut_list_templates_window, typed_texts_lose_their_blanks_at_both_ends_but_the_separator_does_not)
{
    using W = Tf_export_cuts_options_advanced_window;
    using S = t_export_cuts_settings;
    const typed_case cases[] = {
        {"prefix", &W::e_X_coord_prefix, nullptr, "  X1 \t", &S::X_prefix, u"X1"},
        {"blank prefix", &W::e_Y_coord_prefix, nullptr, "   ", &S::Y_prefix, u""},
        {"inner blanks kept", &W::e_start_cut_prefix, nullptr, " G0 X ", &S::start_cut_prefix, u"G0 X"},
        {"suffix", &W::e_end_cut_suffix, nullptr, " ;", &S::end_cut_sufix, u";"},
        {"memo lines", nullptr, &W::m_before_new_sheet, "\n  //a\n b  \n\n", &S::before_sheet, u"//a\r\n b"},
        {"hidden header", nullptr, &W::m_header, " head ", &S::header, u"head"},
        {"blank separator", &W::e_separator, nullptr, " ", &S::separator, u" "},
        {"padded separator", &W::e_separator, nullptr, " ; ", &S::separator, u" ; "},
        {"empty separator", &W::e_separator, nullptr, "", &S::separator, u""},
    };
    // One window serves every case; each case changes only its own control and reads into a fresh
    // settings object.
    Tf_export_cuts_options_advanced_window window;
    for (const typed_case& c : cases) {
        if (c.edit)
            (window.*c.edit)->setText(c.typed);
        else
            (window.*c.memo)->setPlainText(c.typed);
        t_export_cuts_settings read;
        // Fields without a control get non-default values, so that controls_to_settings leaving
        // them untouched can be seen.
        read.default_file_extension = my_w_string(u"nc");
        read.show_thickness = 1;
        read.show_level = 1;
        window.controls_to_settings(read);
        EXPECT_EQ((read.*c.field).str(), c.stored) << c.what;
        // What has no control stays as it was.
        EXPECT_EQ(read.default_file_extension, my_w_string(u"nc")) << c.what;
        EXPECT_EQ(read.show_thickness, 1) << c.what;
        EXPECT_EQ(read.show_level, 1) << c.what;
    }
}

// set edits the controls, sheet edits the sheet before the window takes it, layout_kind goes into
// the engine parameters, and kind picks which cut list is previewed.
struct preview_case {
    const char* what;
    std::function<void(Tf_export_cuts_options_advanced_window&)> set;
    std::function<void(t_solution_fractional_2d&)> sheet;
    int layout_kind;
    int kind;
    QString shown;
};

TEST_F(cut_list_templates_window, the_preview_shows_the_cut_list_of_the_typed_templates)
{
    auto none = [](auto&) {};
    const preview_case cases[] = {
        {"defaults", none, none, 0, 0, "//New sheet\nX0;Y100;X2440;Y100\n//End of the sheet\n"},
        {"own lines",
         [](Tf_export_cuts_options_advanced_window& w) {
             w.cb_start_cut_end_cut_on_the_same_line->setChecked(false);
             w.e_end_cut_prefix->setText("END");
         },
         none, 0, 0, "//New sheet\nX0;Y100;\nEND;X2440;Y100\n//End of the sheet\n"},
        {"start prefix, no frame, blank separator",
         [](Tf_export_cuts_options_advanced_window& w) {
             w.e_start_cut_prefix->setText("G0");
             w.e_separator->setText(" ");
             w.m_before_new_sheet->clear();
             w.m_after_sheet_end->clear();
         },
         none, 0, 0, "G0 X0 Y100 X2440 Y100\n"},
        // Thickness and level have no control: never shown, whatever the
        // settings file says.
        {"multi-stage", none, none, 2, 0, "//New sheet\nX0;Y100;X2440;Y100\n//End of the sheet\n"},
        {"no cuts", none, [](t_solution_fractional_2d& s) { s.cuts.clear(); }, 0, 0, ""},
        {"empty relative list", none, none, 2, 1, ""},
        {"relative cuts", none,
         [](t_solution_fractional_2d& s) { s.cuts_relative = {cut(0, 5, 10.5, 5)}; }, 2, 1,
         "//New sheet\nX0;Y5;X10.5;Y5\n//End of the sheet\n"},
    };
    // Both are set to 1 to show that the preview ignores them.
    templates().show_thickness = 1;
    templates().show_level = 1;
    for (const preview_case& c : cases) {
        // Rebuilt for each case, because some cases' sheet functions change the cuts.
        sheet_ = make_sheet(2440, 1220);
        sheet_->cuts = {cut(0, 100, 2440, 100)};
        c.sheet(*sheet_);
        engine_.parameters.rectangular.which_optimization_engine = c.layout_kind;
        Tf_export_cuts_options_advanced_window window;
        c.set(window);
        QString shown;
        show(window, mrCancel, [&](Tf_export_cuts_options_advanced_window& w) { shown = w.m_preview->toPlainText(); },
             c.kind);
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

TEST_F(cut_list_templates_window, typing_empties_the_preview_until_generate)
{
    Tf_export_cuts_options_advanced_window window;
    show(window, mrCancel, [](Tf_export_cuts_options_advanced_window& w) {
        const QString full = w.m_preview->toPlainText();
        ASSERT_FALSE(full.isEmpty());
        // Each edit empties the preview, and clicking bb_generate fills it again.
        for (QLineEdit* edit : {w.e_X_coord_prefix, w.e_separator, w.e_end_cut_suffix}) {
            edit->setText("P");
            EXPECT_TRUE(w.m_preview->toPlainText().isEmpty()) << edit->objectName().toStdString();
            w.bb_generate->click();
            EXPECT_FALSE(w.m_preview->toPlainText().isEmpty());
        }
        w.m_after_start_cut->setPlainText("x");
        EXPECT_TRUE(w.m_preview->toPlainText().isEmpty());
        w.bb_generate->click();
        // With P as both X prefix and separator, X0;Y100;X2440;Y100 becomes P0PY100PP2440PY100;
        // neither the end-cut suffix nor the text after the start cut appears while the switch is
        // on.
        EXPECT_EQ(w.m_preview->toPlainText(), "//New sheet\nP0PY100PP2440PY100\n//End of the sheet\n");
        // The same-line box shows the end panel when it is off.
        w.cb_start_cut_end_cut_on_the_same_line->click();
        EXPECT_FALSE(w.p_end_cut->isHidden());
        EXPECT_TRUE(w.m_preview->toPlainText().isEmpty());
        w.cb_start_cut_end_cut_on_the_same_line->click();
        EXPECT_TRUE(w.p_end_cut->isHidden());
    });
}

TEST_F(cut_list_templates_window, default_then_cancel_changes_nothing_stored)
{
    // Non-default values, so that Default visibly changes the controls and Cancel visibly keeps
    // the settings.
    templates().X_prefix = my_w_string(u"Q");
    templates().start_end_cut_on_the_same_line = 0;
    const t_export_cuts_settings before = templates();
    Tf_export_cuts_options_advanced_window window;
    // Default answered No leaves the controls.
    EXPECT_EQ(show(window, mrCancel,
                   [&](Tf_export_cuts_options_advanced_window& w) {
                       // Scripts the answer to the confirmation that Default asks before it
                       // changes anything.
                       dialogs_.expect_message(mrNo);
                       w.bb_default->click();
                       EXPECT_EQ(w.e_X_coord_prefix->text(), "Q");
                   }),
              mrCancel);
    // The question Default asked is the responder's second record.
    EXPECT_EQ(dialogs_.records().at(1).text, ui_text(ui_texts.restore_defaults_question));
    EXPECT_EQ(show(window, mrCancel,
                   [&](Tf_export_cuts_options_advanced_window& w) {
                       dialogs_.expect_message(mrYes);
                       w.bb_default->click();
                       EXPECT_EQ(w.e_X_coord_prefix->text(), "X");
                       EXPECT_TRUE(w.cb_start_cut_end_cut_on_the_same_line->isChecked());
                       EXPECT_TRUE(w.p_end_cut->isHidden());
                       EXPECT_EQ(w.m_preview->toPlainText(), "//New sheet\nX0;Y100;X2440;Y100\n//End of the sheet\n");
                   }),
              mrCancel);
    // Cancel after Default leaves the settings at Q and the switch off, and writes no store.
    EXPECT_EQ(templates().X_prefix, before.X_prefix);
    EXPECT_EQ(templates().start_end_cut_on_the_same_line, 0);
    EXPECT_FALSE(std::filesystem::exists(store_file()));
    // The next showing keeps what the controls held.
    show(window, mrCancel, [](Tf_export_cuts_options_advanced_window& w) {
        EXPECT_EQ(w.e_X_coord_prefix->text(), "X");
        EXPECT_EQ(w.m_preview->toPlainText(), "//New sheet\nX0;Y100;X2440;Y100\n//End of the sheet\n");
    });
}

TEST_F(cut_list_templates_window, ok_writes_the_settings_and_the_store_and_the_next_start_reads_them)
{
    {
        Tf_export_cuts_options_advanced_window window;
        EXPECT_EQ(show(window, mrNone,
                       [](Tf_export_cuts_options_advanced_window& w) {
                           // " A " is stored as "A", the blank separator is kept as it is, and the
                           // memo's line break becomes CRLF.
                           w.e_X_coord_prefix->setText(" A ");
                           w.e_separator->setText(" ");
                           w.m_before_new_sheet->setPlainText("first\nsecond");
                           w.e_start_cut_suffix->setText("s1");
                           w.e_end_cut_suffix->setText("s2");
                           w.m_footer->setPlainText("end");
                           w.cb_start_cut_end_cut_on_the_same_line->setChecked(false);
                           w.bb_ok->click();
                       }),
                  mrOk);
    }
    EXPECT_EQ(templates().X_prefix, my_w_string(u"A"));
    EXPECT_EQ(templates().separator, my_w_string(u" "));
    EXPECT_EQ(templates().before_sheet, my_w_string(u"first\r\nsecond"));
    EXPECT_EQ(templates().start_end_cut_on_the_same_line, 0);
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key_read_only(program_registry_key));
        EXPECT_EQ(registry.read_string("code_X_coord_prefix"), "A");
        EXPECT_EQ(registry.read_string("code_separator"), " ");
        EXPECT_EQ(registry.read_string("code_before_new_sheet"), "first\r\nsecond");
        EXPECT_EQ(registry.read_string("code_start_cut_suffix"), "s1");
        EXPECT_EQ(registry.read_string("code_end_cut_suffix"), "s2");
        EXPECT_EQ(registry.read_string("code_footer"), "end");
        // The Y prefix was never touched but is still stored with its default "Y", so OK also
        // writes templates that did not change.
        EXPECT_EQ(registry.read_string("code_Y_coord_prefix"), "Y");
        EXPECT_FALSE(registry.read_bool("code_start_cut_end_cut_on_the_same_line"));
        // The file extension has no control and is not kept in the store.
        EXPECT_FALSE(registry.value_exists("code_default_file_extension"));
    }
    // The next start, over a settings file that lost them.
    templates().set_defaults();
    Tf_export_cuts_options_advanced_window next;
    EXPECT_EQ(templates().X_prefix, my_w_string(u"A"));
    EXPECT_EQ(templates().separator, my_w_string(u" "));
    EXPECT_EQ(templates().before_sheet, my_w_string(u"first\r\nsecond"));
    // The control shows a plain line break where the stored text has CRLF.
    EXPECT_EQ(next.m_before_new_sheet->toPlainText(), "first\nsecond");
    EXPECT_EQ(next.e_separator->text(), " ");
}

TEST_F(cut_list_templates_window, ok_with_an_unwritable_store_still_takes_the_templates)
{
    std::filesystem::create_directories(folder_.file("store"));
    // An ordinary file sits where the store's file goes, so writing the store cannot succeed.
    std::ofstream(store_file()) << "not a store";
    Tf_export_cuts_options_advanced_window window;
    EXPECT_EQ(show(window, mrNone,
                   [](Tf_export_cuts_options_advanced_window& w) {
                       w.e_Y_coord_prefix->setText("B");
                       w.bb_ok->click();
                   }),
              mrOk);
    // The templates are still taken, and the file keeps its text untouched.
    EXPECT_EQ(templates().Y_prefix, my_w_string(u"B"));
    EXPECT_EQ(scratch_folder::read(store_file()), "not a store");
    EXPECT_TRUE(dialogs_.all_answered());
}

TEST_F(cut_list_templates_window, only_the_preview_label_and_cancel_follow_the_language)
{
    // Only the preview label and Cancel change with the language; the title and the other labels
    // stay English.
    load_ui_language("German");
    Tf_export_cuts_options_advanced_window window;
    show(window, mrCancel, [](Tf_export_cuts_options_advanced_window& w) {
        EXPECT_EQ(w.windowTitle(), "Export cuts - Alpha testing");
        EXPECT_EQ(w.l_preview->text(), ui_text(ui_texts.preview));
        EXPECT_EQ(w.bb_cancel->text(), ui_text(ui_texts.cancel));
        EXPECT_NE(w.bb_cancel->text(), "Cancel");
        EXPECT_EQ(w.l_X_coord_prefix->text(), "X coordinate prefix");
        EXPECT_EQ(w.focusWidget(), w.e_X_coord_prefix);
        // The file panel is hidden in this window, whatever the language.
        EXPECT_TRUE(w.p_file->isHidden());
    });
}

TEST_F(cut_list_templates_window, shown_on_screen_with_a_filled_preview)
{
    sheet_->cuts.push_back(cut(1200, 0, 1200, 100));
    sheet_->cuts.push_back(cut(600, 100, 600, 1220));
    QWidget parent;
    parent.resize(1100, 760);
    parent.show();
    // The parent is shown first, so the window is laid out at a real size before its geometry is
    // measured.
    Tf_export_cuts_options_advanced_window window(&parent);
    // The switch is set off before showing, so the end-cut panel is visible in the layout and in
    // the picture.
    window.cb_start_cut_end_cut_on_the_same_line->setChecked(false);
    window.e_end_cut_prefix->setText("END");
    window.set_preview_source(sheet_.get(), 0);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.p_end_cut->isVisible());
    EXPECT_FALSE(window.p_file->isVisible());
    EXPECT_TRUE(window.m_preview->toPlainText().startsWith("//New sheet\nX0;Y100;\nEND;X2440;Y100\n"));
    // Cancel sits in the middle of the bottom panel, Default at its right.
    const QRect cancel = window.bb_cancel->geometry();
    // Cancel is centred within one pixel of the bottom panel's middle, with OK to its left and
    // Default to its right.
    EXPECT_LE(std::abs(cancel.center().x() - window.p_bottom->width() / 2), 1);
    EXPECT_GT(window.bb_default->x(), cancel.right());
    EXPECT_LT(window.bb_ok->geometry().right(), cancel.left());
    EXPECT_GE(window.p_cuts->width(), 200);
    // The picture is saved only when the screenshot folder variable is set.
    if (const char* folder = std::getenv("KERFWISE_SCREENSHOT_DIR")) {
        const QString file = QDir(QString::fromLocal8Bit(folder)).filePath("cut-list-templates-window.png");
        EXPECT_TRUE(window.grab().save(file));
    }
    window.hide();
}

TEST(cut_list_templates_store, texts_and_the_switch_read_back_as_written)
{
    scratch_folder folder;
    scoped_env store("KERFWISE_CONFIG_HOME", folder.file("store").c_str());
    t_export_cuts_settings written;
    const auto values = cut_list_template_values();
    // There are 15 text templates; each gets its own "text i", so that any mix-up between their
    // store names shows as a mismatch.
    ASSERT_EQ(values.size(), 15u);
    for (std::size_t i = 0; i < values.size(); ++i)
        written.*values[i].field = my_w_string(("text " + std::to_string(i)).c_str());
    // A blank separator and a memo with CRLF must round-trip unchanged as well.
    written.separator = my_w_string(u" ");
    written.before_sheet = my_w_string(u"a\r\nb");
    written.start_end_cut_on_the_same_line = 0;
    // Non-default values show these are not stored: they read back as "txt" and 0.
    written.default_file_extension = my_w_string(u"nc");
    written.show_level = 1;
    ASSERT_TRUE(write_cut_list_templates(written, "Software\\Test"));
    t_export_cuts_settings read;
    read_cut_list_templates(read, "Software\\Test");
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(read.*values[i].field, written.*values[i].field) << values[i].registry_name;
    EXPECT_EQ(read.start_end_cut_on_the_same_line, 0);
    // Not kept in the store.
    EXPECT_EQ(read.default_file_extension, my_w_string(u"txt"));
    EXPECT_EQ(read.show_level, 0);
}

}  // namespace
