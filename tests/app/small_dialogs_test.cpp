/*
 * Exercises the about window, the language chooser, the project about window and the import/export
 * options window, each built directly by its test. Where a window would show a message, open a URL
 * or run a modal loop, a t_scripted_responder answers with the queued expect_* results and records
 * the text, kind and buttons. The program text tables are filled before each test, so captions and
 * messages come from them. Small helpers send key presses, read a check box as an enabled and
 * checked pair, and build section flags with every section available.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>
#include <QKeyEvent>
#include <QLayout>

#include "app/about_window.h"
#include "app/lang_choose_window.h"
#include "app/project_about_window.h"
#include "app/project_import_export_options_window.h"
#include "app_text_support.h"
#include "engine/cutting_engine.h"
#include "qt_printers.h"
#include "scripted_responder.h"
#include "storage/extra_info.h"
#include "translations/ui_texts.h"

namespace {

class SmallDialogs : public ::testing::Test {
protected:
    void SetUp() override { fill_program_text_tables(); }
};

// The key's character is set as the event text only when no modifier is held. sendEvent delivers
// it synchronously, so the window's handler has run before the next line.
void press(QWidget* to, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, modifiers == Qt::NoModifier ? QString(QChar(key)) : QString());
    QApplication::sendEvent(to, &event);
}

TEST_F(SmallDialogs, AboutCtrlIShowsTheFiveVersionLines)
{
    t_cutting_engine engine;
    // The expected lines are built from this local engine, which is installed in the global
    // cutting_engine and swapped back at the end.
    t_cutting_engine* const previous = cutting_engine;
    cutting_engine = &engine;
    Tf_about_window window;
    t_scripted_responder dialogs;
    dialogs.expect_show_message();
    press(&window, Qt::Key_I, Qt::NoModifier);
    EXPECT_TRUE(dialogs.records().empty());
    press(&window, Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(dialogs.records().size(), 1u);
    // Five lines are expected: the cutting engine, the cutting settings, the 2D engine, the 1D
    // engine and the XLSX writer.
    const QStringList lines = dialogs.records()[0].text.split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Cutting engine ") + QString::fromUtf8(engine.version()));
    EXPECT_TRUE(lines[1].startsWith("Cutting settings ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" ") + QString::fromUtf8(engine.version_2d_engine())));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(" ") + QString::fromUtf8(engine.version_1d_engine())));
    EXPECT_EQ(lines[4], "XLSX 1.2.2");
    cutting_engine = previous;
}

TEST_F(SmallDialogs, AboutBoxesAndWebButton)
{
    Tf_about_window window;
    t_scripted_responder dialogs;
    dialogs.expect_message(mrOk);
    dialogs.expect_message(mrOk);
    window.b_libraries->click();
    window.b_license_agreement->click();
    // The web button opens a URL instead of a message, so two messages and one URL are recorded.
    window.b_WebPage->click();
    ASSERT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(dialogs.records()[0].text,
              "pugixml - MIT license\nlibxlsxwriter - FreeBSD license\nminizip - FreeBSD license\n"
              "duktape - MIT license\nmd5 - Public domain");
    EXPECT_EQ(dialogs.records()[0].message_kind, mtInformation);
    EXPECT_EQ(dialogs.records()[0].buttons, TMsgDlgButtons(mbOK));
    EXPECT_EQ(dialogs.records()[1].text, QString::fromUtf8(ui_texts.usage_terms));
    ASSERT_EQ(dialogs.opened_urls().size(), 1u);
    EXPECT_EQ(dialogs.opened_urls()[0].host(), "www.example.com");
    EXPECT_EQ(window.b_license_agreement->text(), "Terms of the license...");
}

TEST_F(SmallDialogs, AboutIsAsWideAsItsWidestLine)
{
    Tf_about_window window;
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk);
    window.ShowModal();
    // The window must be at least as wide as the place line plus the layout margins, with at most
    // 2 pixels to spare.
    const int place_line = QFontMetrics(window.l_made_in_string->font()).horizontalAdvance(window.l_made_in_string->text());
    const QMargins margins = window.layout()->contentsMargins();
    EXPECT_GE(window.width(), place_line + margins.left() + margins.right());
    EXPECT_LE(window.width(), place_line + margins.left() + margins.right() + 2);
    EXPECT_EQ(window.windowTitle(), "About");
}

TEST_F(SmallDialogs, LanguageWindowListsTheNativeNamesAndPreselects)
{
    Tf_choose_lang_window window;
    ASSERT_EQ(window.rgLanguage->Items().size(), language_count);
    EXPECT_EQ(window.rgLanguage->Items()[chinese_simplified_language_index], QString::fromUtf8("简体中文）"));
    EXPECT_EQ(window.rgLanguage->Items()[english_language_index], "English");
    EXPECT_EQ(window.rgLanguage->Columns(), 3);
    EXPECT_EQ(window.rgLanguage->ItemIndex(), english_language_index);
    EXPECT_EQ(window.windowTitle(), "Language");
    struct row {
        int asked;
        int selected;
    };
    // Indexes 0, 27 and 36 are kept as asked. Indexes below 0 or past 36, here -1, -7 and 37, fall
    // back to index 10. Both the radio group and chosen_language_index must agree.
    for (const row& r : {row{0, 0}, row{36, 36}, row{-1, 10}, row{37, 10}, row{-7, 10}, row{27, 27}}) {
        window.preselect_language(r.asked);
        EXPECT_EQ(window.rgLanguage->ItemIndex(), r.selected) << r.asked;
        EXPECT_EQ(window.chosen_language_index(), r.selected) << r.asked;
    }
}

// Every native name, Chinese, Korean, Thai, Farsi and Arabic among them,
// finds a font with its glyphs through the font fallback: none shows as a box.
TEST_F(SmallDialogs, LanguageWindowDrawsEveryNativeNameWithRealGlyphs)
{
    Tf_choose_lang_window window;
    // QTextLayout shapes each name, taking glyphs from fallback fonts where needed. Glyph index 0
    // is a font's missing-glyph box, so a zero marks a character no font could draw.
    for (const QString& name : window.rgLanguage->Items()) {
        QTextLayout layout(name, window.font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            for (const quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u) << name.toStdString() << " in " << run.rawFont().familyName().toStdString();
    }
    window.show();
    // Saves a picture of the shown window into the test output folder; nothing is asserted on it.
    window.grab().save(QString(KW_TEST_OUTPUT_DIR) + "/language-window.png");
}

TEST_F(SmallDialogs, ProjectAboutTrimsTheComment)
{
    Tf_project_about_window window;
    const std::string saved_name = extra_info.project_file_name;
    extra_info.project_file_name = "kitchen.kwf";
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk, [](TForm& form) {
        auto& about = static_cast<Tf_project_about_window&>(form);
        EXPECT_EQ(about.l_project_name->text(), "kitchen.kwf");
        EXPECT_EQ(about.windowTitle(), "About / Project");
        // The comment is typed inside the modal loop with blanks, tabs and \r\n around it.
        // get_comment trims both ends but keeps the inner newline.
        about.m_comment->setPlainText(" \n\t two lines\nof text \r\n\n ");
    });
    window.set_comment(my_w_string(u"before"));
    EXPECT_EQ(window.ShowModal(), mrOk);
    my_w_string comment(u"old");
    window.get_comment(comment);
    EXPECT_EQ(comment.str(), u"two lines\nof text");
    // A comment of whitespace alone reads back empty, replacing the value comment held before.
    window.set_comment(my_w_string(u" \r\n \n\t"));
    window.get_comment(comment);
    EXPECT_TRUE(comment.is_empty());
    // Restores the global project name so later tests see it unchanged.
    extra_info.project_file_name = saved_name;
}

struct box_state {
    bool enabled;
    bool checked;
    bool operator==(const box_state&) const = default;
};

box_state state_of(const QCheckBox* box)
{
    return {box->isEnabled(), box->isChecked()};
}

// Marks every section available, results only when asked for; the selected flags keep their
// defaults.
t_project_section_flags all_available(bool results)
{
    t_project_section_flags flags;
    flags.parts_available = flags.stock_available = flags.technical_parameters_available = 1;
    flags.materials_available = flags.comment_available = 1;
    flags.results_available = results;
    return flags;
}

TEST_F(SmallDialogs, OptionsWindowResultsCarryTheOtherSections)
{
    Tf_project_import_export_options_window window;
    t_project_section_flags flags = all_available(true);
    flags.stock_available = 0;
    window.set_up(flags);
    // Checked results carry parts, settings and materials: those boxes are checked but disabled.
    // Stock, marked unavailable, stays disabled and unchecked.
    EXPECT_EQ(state_of(window.cb_results), (box_state{true, true}));
    EXPECT_EQ(state_of(window.cb_parts), (box_state{false, true}));
    EXPECT_EQ(state_of(window.cb_stock), (box_state{false, false}));
    EXPECT_EQ(state_of(window.cb_settings), (box_state{false, true}));
    EXPECT_EQ(state_of(window.cb_materials), (box_state{false, true}));

    window.cb_results->click();  // unchecked: the available ones come back, still checked
    EXPECT_EQ(state_of(window.cb_parts), (box_state{true, true}));
    EXPECT_EQ(state_of(window.cb_stock), (box_state{false, false}));
    EXPECT_EQ(state_of(window.cb_materials), (box_state{true, true}));
    // Parts is unchecked by hand before results is checked again, to show that results checks it
    // once more.
    window.cb_parts->click();
    window.cb_results->click();  // checked again: parts is carried once more
    EXPECT_EQ(state_of(window.cb_parts), (box_state{false, true}));

    t_project_section_flags read;
    // Preset to 1 so the test can show that read_selection leaves fields the window has no box for
    // as they were.
    read.edge_bands_selected = 1;
    my_w_string comment;
    window.m_comment->setPlainText("  for the client\n");
    window.read_selection(read, comment);
    EXPECT_EQ(read.parts_selected, 1);
    EXPECT_EQ(read.stock_selected, 0);
    EXPECT_EQ(read.technical_parameters_selected, 1);
    EXPECT_EQ(read.results_selected, 1);
    EXPECT_EQ(read.material_types_selected, 1);
    EXPECT_EQ(read.edge_bands_selected, 1);  // not the window's
    EXPECT_EQ(comment.str(), u"for the client");
}

TEST_F(SmallDialogs, OptionsWindowWithoutResults)
{
    Tf_project_import_export_options_window window;
    window.set_up(all_available(false));
    EXPECT_EQ(state_of(window.cb_results), (box_state{false, false}));
    for (QCheckBox* box : {window.cb_parts, window.cb_stock, window.cb_settings, window.cb_materials})
        EXPECT_EQ(state_of(box), (box_state{true, true})) << box->text().toStdString();
    t_project_section_flags none;
    // Default flags offer no section, so the comment and the boxes turn disabled and unchecked.
    window.set_up(none);
    EXPECT_FALSE(window.m_comment->isEnabled());
    EXPECT_EQ(state_of(window.cb_parts), (box_state{false, false}));
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk);
    window.ShowModal();
    // Captions come from the text tables filled in SetUp and are read after the modal run.
    EXPECT_EQ(window.cb_parts->text(), "PIECES");
    EXPECT_EQ(window.cb_settings->text(), "Settings (Technical)");
}

}  // namespace
