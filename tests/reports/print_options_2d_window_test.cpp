// The layout print options window: the values taken over from the per-user
// store at creation (kept in range), the settings shown and read back, the
// font kept on Cancel, and the rule between sheets per page and the
// magnification.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include "../gui_support/scripted_responder.h"
#include "report_test_support.h"
#include "reports/reports.h"
#include "storage/app_settings.h"
#include "translations/ui_language.h"

namespace {

// Copies app_settings.show_results and puts it back in the destructor, because the window reads
// and writes those global settings and each test must start from the same state.
class print_options_2d_window : public ::testing::Test {
protected:
    print_options_2d_window() : saved_(app_settings.show_results) { load_ui_language("English"); }
    ~print_options_2d_window() override { app_settings.show_results = saved_; }

    // Shortcuts to the global print options and print font the window works on.
    t_print_options& options() { return app_settings.show_results.print_options; }
    t_cad_font& print_font() { return app_settings.show_results.font_print; }

    // Shows the window as the print command does; the action plays the
    // user, and OK or Cancel is clicked as the result says.
    TModalResult show(Tf_print_options_2d_window& window, TModalResult result,
                      const std::function<void(Tf_print_options_2d_window&)>& action = nullptr)
    {
        t_scripted_responder dialogs;
        // The modal expectation is given mrNone, so ShowModal's result comes only from the OK or
        // Cancel button the action clicks.
        dialogs.expect_modal(mrNone, [&](TForm&) {
            if (action)
                action(window);
            (result == mrOk ? window.bbOk : window.bbCancel)->click();
        });
        return window.ShowModal();
    }

    private_store store;

private:
    t_settings_show_results saved_;
};

TEST_F(print_options_2d_window, stored_values_replace_the_settings_files_at_creation)
{
    // Settings-file values set before creation; the store's values replace them while the window
    // is built, before it is shown.
    options().sheets_per_page_horizontal = 1;
    options().fill_wastes = 1;
    store.write("<value name=\"FillWastes\" type=\"integer\">0</value>\n"
                "<value name=\"SheetsPerPageHorizontal\" type=\"integer\">3</value>\n"
                "<value name=\"SheetsPerPageVertical\" type=\"integer\">2</value>\n"
                "<value name=\"RightPrinterMargin\" type=\"integer\">7</value>\n"
                "<value name=\"LeftPrinterMargin\" type=\"integer\">8</value>\n"
                "<value name=\"TopPrinterMargin\" type=\"integer\">9</value>\n"
                "<value name=\"BottomPrinterMargin\" type=\"integer\">10</value>\n"
                "<value name=\"PrintFontSize\" type=\"integer\">15</value>\n"
                "<value name=\"PrintFontName\" type=\"string\">DejaVu Sans</value>\n"
                "<value name=\"PrintFontBold\" type=\"integer\">1</value>\n"
                "<value name=\"PrintFontItalic\" type=\"integer\">1</value>\n"
                "<value name=\"PrintOnlyUsablePart\" type=\"integer\">1</value>\n");
    Tf_print_options_2d_window window;
    EXPECT_EQ(options().fill_wastes, 0);
    EXPECT_EQ(options().sheets_per_page_horizontal, 3);
    EXPECT_EQ(options().sheets_per_page_vertical, 2);
    EXPECT_EQ(options().print_margins.right_percent, 7);
    EXPECT_EQ(options().print_margins.left_percent, 8);
    EXPECT_EQ(options().print_margins.top_percent, 9);
    EXPECT_EQ(options().print_margins.bottom_percent, 10);
    EXPECT_EQ(print_font().size, 15);
    EXPECT_EQ(print_font().name.str(), u"DejaVu Sans");
    EXPECT_TRUE(print_font().bold);
    EXPECT_TRUE(print_font().italic);
    EXPECT_EQ(options().print_only_usable_part, 1);

    // Cancel does not undo the import, which already happened in the constructor.
    EXPECT_EQ(show(window, mrCancel, [](Tf_print_options_2d_window& w) {
                  EXPECT_EQ(w.udHorizontal->Position(), 3);
                  EXPECT_EQ(w.udVertical->Position(), 2);
                  // The font button reads family, size and a trailing " ...".
                  EXPECT_EQ(w.bbFont->text(), "DejaVu Sans, 15 ...");
              }),
              mrCancel);
}

TEST_F(print_options_2d_window, the_window_never_writes_the_store)
{
    store.write("<value name=\"SheetsPerPageHorizontal\" type=\"integer\">3</value>\n");
    // The store file's bytes are kept so they can be compared after the window is accepted with a
    // new value.
    QFile file(store.store_file());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        Tf_print_options_2d_window window;
        show(window, mrOk, [](Tf_print_options_2d_window& w) { w.udHorizontal->setPosition(5); });
    }
    // OK changes the global options only; the store stays byte for byte the same.
    EXPECT_EQ(options().sheets_per_page_horizontal, 5);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(print_options_2d_window, values_out_of_range_from_either_source_are_taken_into_range)
{
    // From the store: no sheets down, margins over half the page and below
    // nothing.
    store.write("<value name=\"SheetsPerPageVertical\" type=\"integer\">0</value>\n"
                "<value name=\"RightPrinterMargin\" type=\"integer\">70</value>\n"
                "<value name=\"TopPrinterMargin\" type=\"integer\">-4</value>\n");
    // From the settings file.
    options().sheets_per_page_horizontal = 12;
    options().print_margins.bottom_percent = 51;
    {
        // After creation 12 across becomes 9, 0 down becomes 1, right 70 and bottom 51 become 50,
        // top -4 becomes 0, and left, set by neither source, keeps 5.
        Tf_print_options_2d_window window;
        EXPECT_EQ(options().sheets_per_page_horizontal, 9);
        EXPECT_EQ(options().sheets_per_page_vertical, 1);
        EXPECT_EQ(options().print_margins.right_percent, 50);
        EXPECT_EQ(options().print_margins.top_percent, 0);
        EXPECT_EQ(options().print_margins.bottom_percent, 50);
        EXPECT_EQ(options().print_margins.left_percent, 5);
    }
    // A value of another type ends the import; the ones before it stay.
    options().print_margins.set_defaults();
    store.write("<value name=\"RightPrinterMargin\" type=\"integer\">6</value>\n"
                "<value name=\"LeftPrinterMargin\" type=\"string\">wide</value>\n"
                "<value name=\"TopPrinterMargin\" type=\"integer\">9</value>\n");
    // The right margin 6 before the string-typed left margin is applied; the top margin 9 after it
    // is not, so left and top keep the 5 that set_defaults gave them.
    Tf_print_options_2d_window window;
    EXPECT_EQ(options().print_margins.right_percent, 6);
    EXPECT_EQ(options().print_margins.left_percent, 5);
    EXPECT_EQ(options().print_margins.top_percent, 5);
}

TEST_F(print_options_2d_window, shows_the_settings_and_ok_reads_them_back)
{
    Tf_print_options_2d_window window;
    options().print_magnification = 150;
    options().print_margins.top_percent = 11;
    options().print_margins.left_percent = 12;
    options().print_margins.bottom_percent = 13;
    options().print_margins.right_percent = 14;
    options().fill_wastes = 0;
    options().print_only_usable_part = 1;
    print_font().name.assign_utf8("DejaVu Serif");
    print_font().size = 10;
    EXPECT_EQ(show(window, mrOk, [](Tf_print_options_2d_window& w) {
                  EXPECT_EQ(w.windowTitle(), "Options");
                  EXPECT_EQ(w.gbStickerMargins->title(), "Margins [1% ... 50%]");
                  EXPECT_EQ(w.cbFillWastes->text(), "Draw waste with oblique lines");
                  EXPECT_EQ(w.cbScale->currentText(), "150");
                  EXPECT_FALSE(w.cbScale->isEnabled());
                  // The scale combo holds 19 entries and is disabled in this state.
                  EXPECT_EQ(w.cbScale->count(), 19);
                  EXPECT_EQ(w.udTopPrinterMargin->Position(), 11);
                  EXPECT_EQ(w.udLeftPrinterMargin->Position(), 12);
                  EXPECT_EQ(w.udBottomPrinterMargin->Position(), 13);
                  EXPECT_EQ(w.udRightPrinterMargin->Position(), 14);
                  EXPECT_FALSE(w.cbFillWastes->isChecked());
                  EXPECT_TRUE(w.cbPrintOnlyUsablePart->isChecked());
                  EXPECT_EQ(w.bbFont->text(), "DejaVu Serif, 10 ...");
                  // A margin typed as 0 is kept, whatever the caption says.
                  w.udLeftPrinterMargin->setPosition(0);
              }),
              mrOk);
    // OK copies the shown values back, including the left margin of 0 below the caption's 1%.
    EXPECT_EQ(options().print_magnification, 150);
    EXPECT_EQ(options().print_margins.top_percent, 11);
    EXPECT_EQ(options().print_margins.left_percent, 0);
    EXPECT_EQ(options().print_margins.bottom_percent, 13);
    EXPECT_EQ(options().print_margins.right_percent, 14);
    EXPECT_EQ(options().fill_wastes, 0);
    EXPECT_EQ(options().print_only_usable_part, 1);
    EXPECT_EQ(print_font().name.str(), u"DejaVu Serif");
    EXPECT_EQ(print_font().size, 10);
}

TEST_F(print_options_2d_window, cancel_keeps_the_print_font_but_the_button_keeps_the_look)
{
    Tf_print_options_2d_window window;
    print_font().name.assign_utf8("DejaVu Sans");
    print_font().size = 12;
    QFont chosen("DejaVu Serif", 16);
    {
        t_scripted_responder dialogs;
        dialogs.expect_modal(mrNone, [&](TForm&) {
            // The font dialog opens from inside the modal window, which is why its expectation
            // follows the modal one; the button takes the chosen family and size at once.
            window.bbFontClick();
            EXPECT_EQ(window.bbFont->text(), "DejaVu Serif, 16");
            window.udHorizontal->setPosition(4);
            window.bbCancel->click();
        });
        dialogs.expect_font(chosen);
        EXPECT_EQ(window.ShowModal(), mrCancel);
    }
    // Cancel leaves the print font and the sheets per page as they were.
    EXPECT_EQ(print_font().name.str(), u"DejaVu Sans");
    EXPECT_EQ(options().sheets_per_page_horizontal, 1);
    show(window, mrCancel, [](Tf_print_options_2d_window& w) {
        // Shown again, the button text comes from the print font while the button's own font stays
        // the family chosen before Cancel.
        EXPECT_EQ(w.bbFont->text(), "DejaVu Sans, 12 ...");
        EXPECT_EQ(w.bbFont->font().family(), "DejaVu Serif");
        EXPECT_EQ(w.udHorizontal->Position(), 1);
    });
}

TEST_F(print_options_2d_window, a_change_of_sheets_per_page_sets_the_magnification_to_100)
{
    Tf_print_options_2d_window window;
    options().print_magnification = 250;
    show(window, mrOk, [](Tf_print_options_2d_window& w) {
        EXPECT_EQ(w.cbScale->currentText(), "250");
        // Moving sheets down from 1 to 2 replaces the combo text with "100%", and OK then stores
        // 100.
        w.udVertical->setPosition(2);
        EXPECT_EQ(w.cbScale->currentText(), "100%");
    });
    EXPECT_EQ(options().sheets_per_page_vertical, 2);
    EXPECT_EQ(options().print_magnification, 100);

    // What the combo holds is read by the percent rule.
    const struct {
        const char* text;
        double stored;
    } rows[] = {{" 350 % ", 350}, {"0.001", 100}, {"many", 100}, {"", 100}};
    for (const auto& row : rows) {
        show(window, mrOk, [&](Tf_print_options_2d_window& w) { w.cbScale->setCurrentText(row.text); });
        EXPECT_EQ(options().print_magnification, row.stored) << row.text;
    }
}

}  // namespace

namespace {

// A picture of the window for a person to look at, written only when
// KW_SCREENSHOT_DIR names a folder.
TEST_F(print_options_2d_window, screenshot)
{
    const QString folder = qEnvironmentVariable("KW_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KW_SCREENSHOT_DIR is not set";
    Tf_print_options_2d_window window;
    options().sheets_per_page_horizontal = 2;
    show(window, mrCancel, [&](Tf_print_options_2d_window& w) {
        // The picture is taken inside the modal loop, while the window is on screen, and saved as
        // a PNG in that folder.
        EXPECT_TRUE(w.grab().save(folder + "/print-options-2d-window.png"));
    });
}

}  // namespace
