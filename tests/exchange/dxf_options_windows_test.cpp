/*
 * Drives the two DXF export option dialogs through a scripted responder. Each test fills a window
 * with show_options, queues what the modal run and any message boxes should return, runs ShowModal
 * and then reads the fields back with read_options. Inside the expect_modal callback the test
 * types into the edits and clicks OK or Cancel while the window is open, so the checks there see
 * the live, translated window. The messages the window raised are then read from the responder's
 * records, in order, from index 1 on.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QValidator>

#include "exchange/dxf_options_fields.h"
#include "exchange/export_dxf_options_1d_window.h"
#include "exchange/export_dxf_options_2d_window.h"
#include "scripted_responder.h"
#include "translations/ui_language.h"
#include "value_messages.h"

namespace {

// This is the error for heights that parse but are not above zero. Heights that do not parse get
// real_number_message instead.
const QString above_zero_message = "The value must be greater than zero";

class dxf_options_windows : public ::testing::Test {
protected:
    // The English interface texts are loaded before the test body builds a window, so titles and
    // labels compare as English.
    dxf_options_windows() { load_ui_language("English"); }
    ~dxf_options_windows() override { QLocale::setDefault(previous_locale_); }

    // Answers the modal run and each message box with the results queued on it, and keeps a record
    // of what was shown.
    t_scripted_responder dialogs_;
    // A default-constructed QLocale holds the default locale at fixture start, and the destructor
    // puts it back after a test switches to German.
    QLocale previous_locale_;
};

TEST_F(dxf_options_windows, the_2d_window_shows_and_reads_the_options)
{
    Tf_export_dxf_options_2d_window window;
    t_dxf_export_options_2d options;
    options.export_all_diagrams = 1;
    options.export_sheet_info = 0;
    options.export_cuts = 1;
    // Unit 6 shows as Meters. Later, combo index 1 reads back as unit 1, and in the 1D window unit
    // 0 shows as Unitless while index 5 reads back as 5.
    options.measurement_unit = 6;
    options.font_height = 12.5;
    // The surrounding spaces are dropped on display, since the edit then reads Sheets.
    options.sheet_layer_name = my_w_string(u"  Sheets  ");
    options.waste_layer_name = my_w_string(u"W");
    window.show_options(options);
    EXPECT_TRUE(window.cb_export_all_diagrams->isChecked());
    EXPECT_FALSE(window.cb_export_to_one_file->isChecked());
    EXPECT_FALSE(window.cb_export_sheet_info->isChecked());
    EXPECT_TRUE(window.cb_export_cuts->isChecked());
    EXPECT_EQ(window.cb_measurement_unit->currentText(), QString("Meters"));
    EXPECT_EQ(window.e_font_height->text(), QString("12.5"));
    EXPECT_EQ(window.e_sheet->text(), QString("Sheets"));
    // The callback runs while the window is modal, so the translated captions and the initial
    // focus can be checked before OK is clicked.
    dialogs_.expect_modal(mrNone, [&](TForm&) {
        EXPECT_EQ(window.windowTitle(), QString("DXF - Export options -2D"));
        EXPECT_EQ(window.gb_export_sheet->title(), QString("Sheet / Bar"));
        EXPECT_EQ(window.cb_export_sheet_info->text(), QString("Info(Sizes,Label,Quantity)"));
        EXPECT_EQ(window.l_sheet->text(), QString("Bars"));
        EXPECT_EQ(window.l_parts->text(), QString("PIECES"));
        EXPECT_EQ(window.focusWidget(), window.cb_export_all_diagrams);
        window.cb_export_to_one_file->setChecked(true);
        window.cb_measurement_unit->setCurrentIndex(1);
        window.e_Text->setText("  Texts ");
        // On OK, a blank or empty layer edit is rewritten as 0 and read back as layer 0.
        window.e_parts->setText("   ");
        window.e_cuts->setText("");
        window.bbOK->click();
    });
    ASSERT_EQ(window.ShowModal(), mrOk);
    EXPECT_EQ(window.e_parts->text(), QString("0"));
    EXPECT_EQ(window.e_cuts->text(), QString("0"));
    t_dxf_export_options_2d read;
    window.read_options(read);
    EXPECT_EQ(read.export_all_diagrams, 1);
    EXPECT_EQ(read.export_all_diagrams_in_one_file, 1);
    EXPECT_EQ(read.export_sheet_info, 0);
    EXPECT_EQ(read.export_cuts, 1);
    EXPECT_EQ(read.measurement_unit, 1);
    EXPECT_EQ(read.font_height, 12.5);
    EXPECT_EQ(read.text_layer_name, my_w_string(u"Texts"));
    EXPECT_EQ(read.sheet_layer_name, my_w_string(u"Sheets"));
    EXPECT_EQ(read.parts_layer_name, my_w_string(u"0"));
    EXPECT_EQ(read.cuts_layer_name, my_w_string(u"0"));
    // Fields left alone keep what show_options put there, such as the waste layer W.
    EXPECT_EQ(read.waste_layer_name, my_w_string(u"W"));
}

struct refused_height {
    const char* text;
    bool not_a_number;
};

TEST_F(dxf_options_windows, font_heights_are_refused_with_their_messages_and_focus)
{
    Tf_export_dxf_options_2d_window window;
    window.show_options(t_dxf_export_options_2d());
    // The values 0 and −5 parse but are not above zero. The other values give no finite number,
    // including 1e999, which overflows.
    const refused_height cases[] = {{"0", false}, {"-5", false}, {"abc", true}, {"", true},
                                    {"inf", true}, {"nan", true}, {"1e999", true}};
    dialogs_.expect_modal(mrNone, [&](TForm&) {
        for (const refused_height& c : cases) {
            window.e_font_height->setText(c.text);
            // Blanking the sheet edit and moving the focus on each round shows that a refused
            // height still mends the blank name and returns focus to the height edit.
            window.e_sheet->setText(" ");
            window.cb_export_all_diagrams->setFocus();
            window.bbOK->click();
            EXPECT_EQ(window.close_allowed, 0) << c.text;
            EXPECT_EQ(window.focusWidget(), window.e_font_height) << c.text;
            EXPECT_EQ(window.e_sheet->text(), QString("0")) << "also when the height is refused";
        }
        // The surrounding spaces are accepted, and read_options gives 7.
        window.e_font_height->setText(" 7 ");
        window.bbOK->click();
    });
    // One answer per refused height must be queued before the modal run starts.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        dialogs_.expect_message(mrOk);
    ASSERT_EQ(window.ShowModal(), mrOk);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The message for case i is found at record i + 1.
        EXPECT_EQ(dialogs_.records().at(i + 1).text, cases[i].not_a_number ? real_number_message : above_zero_message)
            << cases[i].text;
        EXPECT_EQ(dialogs_.records().at(i + 1).message_kind, mtError);
    }
    t_dxf_export_options_2d read;
    window.read_options(read);
    EXPECT_EQ(read.font_height, 7);
}

TEST_F(dxf_options_windows, a_decimal_in_the_users_format_is_accepted)
{
    // This switches the default locale to one with a decimal comma; the fixture destructor
    // restores it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(font_height_text(12.5), QString("12,5"));
    // A whole height is shown without decimals.
    EXPECT_EQ(font_height_text(50), QString("50"));
    Tf_export_dxf_options_2d_window window;
    t_dxf_export_options_2d options;
    options.font_height = 2.25;
    window.show_options(options);
    EXPECT_EQ(window.e_font_height->text(), QString("2,25"));
    dialogs_.expect_modal(mrNone, [&](TForm&) {
        // The user's decimal comma parses to 12.5.
        window.e_font_height->setText("12,5");
        window.bbOK->click();
    });
    ASSERT_EQ(window.ShowModal(), mrOk);
    window.read_options(options);
    EXPECT_EQ(options.font_height, 12.5);
}

TEST_F(dxf_options_windows, cancel_after_a_refused_height_closes_the_window)
{
    Tf_export_dxf_options_2d_window window;
    window.show_options(t_dxf_export_options_2d());
    dialogs_.expect_modal(mrNone, [&](TForm&) {
        window.e_font_height->setText("abc");
        // OK is refused with one message, and Cancel must still end the modal run with mrCancel.
        window.bbOK->click();
        window.bb_cancel->click();
    });
    dialogs_.expect_message(mrOk);
    EXPECT_EQ(window.ShowModal(), mrCancel);
}

TEST_F(dxf_options_windows, the_1d_window_shows_reads_and_checks)
{
    Tf_export_dxf_options_1d_window window;
    t_dxf_export_options_1d options;
    options.export_waste_contour = 1;
    options.measurement_unit = 0;
    options.bar_layer_name = my_w_string(u"Bars");
    window.show_options(options);
    EXPECT_EQ(window.cb_measurement_unit->currentText(), QString("Unitless"));
    EXPECT_EQ(window.e_font_height->text(), QString("50"));
    EXPECT_EQ(window.e_sheet->text(), QString("Bars"));
    // Digits only.
    const QValidator* validator = window.e_font_height->validator();
    ASSERT_NE(validator, nullptr);
    // A decimal point, a sign, letters and an exponent are each refused as typed, so only digits
    // get into the edit.
    for (QString typed : {QString("12.5"), QString("-5"), QString("abc"), QString("1e3")}) {
        int position = 0;
        EXPECT_EQ(validator->validate(typed, position), QValidator::Invalid) << typed.toStdString();
    }
    QString digits("125");
    int position = 0;
    EXPECT_EQ(validator->validate(digits, position), QValidator::Acceptable);
    dialogs_.expect_modal(mrNone, [&](TForm&) {
        EXPECT_EQ(window.windowTitle(), QString("DXF - Export options -1D"));
        EXPECT_EQ(window.gb_bars->title(), QString("Bars"));
        EXPECT_EQ(window.l_waste->text(), QString("Waste"));
        // "0" passes the validator, but OK refuses it with the above-zero message, which becomes
        // record 1.
        window.e_font_height->setText("0");
        window.bbOK->click();
        EXPECT_EQ(window.close_allowed, 0);
        EXPECT_EQ(window.focusWidget(), window.e_font_height);
        window.e_font_height->setText("");
        // validate_font_height alone refuses the empty height and raises the real-number message,
        // which becomes record 2.
        EXPECT_FALSE(window.validate_font_height());
        window.e_font_height->setText("30");
        window.cb_export_info_bar->setChecked(false);
        window.cb_measurement_unit->setCurrentIndex(5);
        // The blank parts layer becomes 0, and " T " is trimmed to T.
        window.e_parts->setText("  ");
        window.e_Text->setText(" T ");
        window.bbOK->click();
    });
    dialogs_.expect_message(mrOk);
    dialogs_.expect_message(mrOk);
    ASSERT_EQ(window.ShowModal(), mrOk);
    EXPECT_EQ(dialogs_.records().at(1).text, above_zero_message);
    EXPECT_EQ(dialogs_.records().at(2).text, real_number_message);
    t_dxf_export_options_1d read;
    window.read_options(read);
    EXPECT_EQ(read.font_height, 30);
    EXPECT_EQ(read.export_bar_info, 0);
    EXPECT_EQ(read.export_waste_contour, 1);
    EXPECT_EQ(read.measurement_unit, 5);
    EXPECT_EQ(read.parts_layer_name, my_w_string(u"0"));
    EXPECT_EQ(read.text_layer_name, my_w_string(u"T"));
    EXPECT_EQ(read.bar_layer_name, my_w_string(u"Bars"));
}

TEST_F(dxf_options_windows, cancel_of_the_1d_window)
{
    Tf_export_dxf_options_1d_window window;
    window.show_options(t_dxf_export_options_1d());
    // OK is never clicked, so the refused 0 raises no message and none needs to be queued.
    dialogs_.expect_modal(mrCancel, [&](TForm&) { window.e_font_height->setText("0"); });
    EXPECT_EQ(window.ShowModal(), mrCancel);
}

}  // namespace
