// The linear and the general technical-settings windows: what they show
// and read back, the checks of the linear window's size edits and when the
// window may close.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "../translations/ui_text_table_guard.h"
#include "dialogs/technical_settings_1d_window.h"
#include "dialogs/technical_settings_general_window.h"
#include "scripted_responder.h"
#include "ui/ui_text.h"
#include "translations/ui_language.h"

namespace {

// Saves what the window shows when KW_SCREENSHOT_DIR names a folder.
void show_and_screenshot(QWidget& window, const char* name)
{
    // Without the variable the window is never shown, so ordinary runs of the test save nothing
    // and open nothing.
    const QByteArray folder = qgetenv("KW_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    window.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
    window.hide();
}

// Parses text into a fraction. A text that does not parse fails the test without stopping it, and
// the value is returned as parse_text left it.
fractional_double fraction(const char* text)
{
    fractional_double value;
    EXPECT_TRUE(value.parse_text(text)) << text;
    return value;
}

// Keys typed into a control, as the user would.
void type_text(QWidget* control, const QString& text)
{
    // Sends one key press per character, with key code 0 and the character as the event's text, so
    // the control takes it as typed input. No release events are sent.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(control, &press);
    }
}

class linear_settings : public ::testing::Test {
protected:
    linear_settings() { load_ui_language("English"); }

    // Expected messages come from the loaded text table, so the checks follow the same language as
    // the window.
    QString invalid_number() const { return ui_text(ui_texts.value_must_be_real_or_fraction); }
    QString at_least_zero() const { return ui_text(ui_texts.value_at_least_zero); }
    QString above_zero() const { return ui_text(ui_texts.value_above_zero); }

    // The order cut, useful, greater, smaller is the order OK checks the edits, and focus indices
    // 0 to 3 follow it.
    void set_sizes(const char* cut, const char* useful, const char* greater, const char* smaller)
    {
        window.eGrosimeaTaieturii1D->setText(QString::fromUtf8(cut));
        window.eLatimeMinimaUtilizabila1D->setText(QString::fromUtf8(useful));
        window.eWasteGreaterThan->setText(QString::fromUtf8(greater));
        window.eWasteSmallerThan->setText(QString::fromUtf8(smaller));
    }

    ui_text_table_guard texts;
    t_scripted_responder dialogs;
    Tf_technical_settings_1D_window window;
};

TEST_F(linear_settings, shows_every_field_and_reads_it_back_leaving_the_others)
{
    t_parameters_1d_fractional shown;
    shown.cutter_thickness = fraction("3/16");
    shown.minimal_useful_size = fraction("250.5");
    shown.waste_greater_equal_to = fraction("1 1/2");
    shown.waste_less_equal_to = fraction("40");
    shown.max_pieces_per_bar = 7;
    shown.subtract_band_thickness_from_part_size = 1;
    shown.add_grinding_thickness_to_part_size = 0;
    shown.optimization_level = 250;
    window.show_parameters(shown);

    // Each fraction is shown in the form it was given: 3/16, 250.5 and 1 1/2 keep their forms.
    EXPECT_EQ(window.eGrosimeaTaieturii1D->text(), QString("3/16"));
    EXPECT_EQ(window.eLatimeMinimaUtilizabila1D->text(), QString("250.5"));
    EXPECT_EQ(window.eWasteGreaterThan->text(), QString("1 1/2"));
    EXPECT_EQ(window.eWasteSmallerThan->text(), QString("40"));
    EXPECT_EQ(window.udMaxPiecesPerBar->Position(), 7);
    EXPECT_TRUE(window.cbScadeCant->isChecked());
    EXPECT_FALSE(window.cbAddGrindingThicknessToPartSize->isChecked());
    EXPECT_EQ(window.tbOptimizare->value(), 250);

    // Fields the window does not show keep their values.
    t_parameters_1d_fractional read;
    // Values differing from the defaults, so a read that overwrote any of them would show.
    read.precision = 0.25;
    read.random_seed = 9;
    read.ox_rotation_allowed = 0;
    read.optimization_type = 1;
    read.num_threads = 5;
    read.space_between_cuts = fraction("2");
    read.use_the_same_cutter_thickness_for_all_materials = 0;
    window.read_parameters(read);
    EXPECT_TRUE(read.cutter_thickness == shown.cutter_thickness);
    // Read back exactly as 3/16, not as a rounded decimal.
    EXPECT_EQ(read.cutter_thickness.numerator, 3);
    EXPECT_EQ(read.cutter_thickness.denominator, 16);
    EXPECT_TRUE(read.minimal_useful_size == shown.minimal_useful_size);
    EXPECT_TRUE(read.waste_greater_equal_to == shown.waste_greater_equal_to);
    EXPECT_TRUE(read.waste_less_equal_to == shown.waste_less_equal_to);
    EXPECT_EQ(read.max_pieces_per_bar, 7);
    EXPECT_EQ(read.subtract_band_thickness_from_part_size, 1);
    EXPECT_EQ(read.add_grinding_thickness_to_part_size, 0);
    EXPECT_EQ(read.optimization_level, 250);
    EXPECT_EQ(read.precision, 0.25);
    EXPECT_EQ(read.random_seed, 9);
    EXPECT_EQ(read.ox_rotation_allowed, 0);
    EXPECT_EQ(read.optimization_type, 1);
    EXPECT_EQ(read.num_threads, 5);
    EXPECT_TRUE(read.space_between_cuts == fraction("2"));
    EXPECT_EQ(read.use_the_same_cutter_thickness_for_all_materials, 0);
}

TEST_F(linear_settings, texts_and_controls_hold_their_ranges)
{
    window.apply_ui_texts();
    EXPECT_EQ(window.windowTitle(), QString("Technical settings - Linear"));
    EXPECT_EQ(window.bCancel->text(), QString("Cancel"));
    EXPECT_EQ(window.eGrosimeaTaieturii1D->toolTip(), QString("The thickness of the saw for linear pieces."));
    EXPECT_EQ(window.udMaxPiecesPerBar->toolTip(), QString("Zero means any number of pieces"));
    EXPECT_EQ(window.lOr->text(), QString("or"));

    t_parameters_1d_fractional p;
    p.optimization_level = 300;
    window.show_parameters(p);
    // A level of 300 shows as it is, but 0 shows as 1 on the slider.
    EXPECT_EQ(window.tbOptimizare->value(), 300);
    p.optimization_level = 0;
    window.show_parameters(p);
    EXPECT_EQ(window.tbOptimizare->value(), 1);

    // A typed number of pieces beyond the range is taken at the limit.
    window.udMaxPiecesPerBar->selectAll();
    // Typed over the selected text, 25000 is read as 10000.
    type_text(window.udMaxPiecesPerBar, "25000");
    window.read_parameters(p);
    EXPECT_EQ(p.max_pieces_per_bar, 10000);
    window.udMaxPiecesPerBar->selectAll();
    type_text(window.udMaxPiecesPerBar, "35");
    window.read_parameters(p);
    EXPECT_EQ(p.max_pieces_per_bar, 35);
}

struct ok_check_case {
    const char* what;
    const char* cut;
    const char* useful;
    const char* greater;
    const char* smaller;
    // The messages, in order, by kind: 'n' not a number, 'z' greater or
    // equal to zero, 'p' greater than zero.
    const char* messages;
    // The edit with the focus afterwards: 0..3 in check order, -1 none.
    int focus;
};

// gtest prints a failing case by its name instead of its bytes.
void PrintTo(const ok_check_case& c, std::ostream* os)
{
    *os << c.what;
}

// The same fixture, run once for each case below.
class linear_ok_checks : public linear_settings, public ::testing::WithParamInterface<ok_check_case> {};

TEST_P(linear_ok_checks, every_edit_is_checked_and_the_focus_ends_on_the_last_refused)
{
    const ok_check_case& c = GetParam();
    set_sizes(c.cut, c.useful, c.greater, c.smaller);
    QLineEdit* const edits[] = {window.eGrosimeaTaieturii1D, window.eLatimeMinimaUtilizabila1D,
                                window.eWasteGreaterThan, window.eWasteSmallerThan};
    // The focus starts on the spin box. A case with no refusal, focus -1, expects it still there
    // after OK.
    window.udMaxPiecesPerBar->setFocus();
    const std::string kinds = c.messages;
    // One OK answer is queued for each error box the case expects.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        dialogs.expect_message(mrOk);

    window.bOKClick();

    QStringList expected;
    for (const char kind : kinds)
        expected << (kind == 'n' ? invalid_number() : kind == 'z' ? at_least_zero() : above_zero());
    EXPECT_EQ(dialogs.texts(), expected);
    for (const t_dialog_record& record : dialogs.records()) {
        EXPECT_EQ(record.message_kind, mtError);
        EXPECT_EQ(record.buttons, mbOK);
    }
    // OK allows the close only when no edit was refused.
    EXPECT_EQ(window.close_allowed, kinds.empty() ? 1 : 0);
    EXPECT_EQ(window.focusWidget(), c.focus < 0 ? static_cast<QWidget*>(window.udMaxPiecesPerBar) : edits[c.focus]);
}

INSTANTIATE_TEST_SUITE_P(
    cases, linear_ok_checks,
    ::testing::Values(ok_check_case{"all_valid_and_zero_limits", "3/16", "0", "0", "0", "", -1},
                      ok_check_case{"mixed_and_decimal", "1 1/2", "250.5", "  12 ", "4/1", "", -1},
                      ok_check_case{"negative_waste_limit_must_be_above_zero", "4", "0", "-2", "0", "p", 2},
                      ok_check_case{"negative_sizes_must_be_at_least_zero", "-1", "-1/2", "0", "0", "zz", 1},
                      ok_check_case{"decimal_comma_and_empty", "0,5", "", "0", "0", "nn", 1},
                      ok_check_case{"every_edit_wrong", "x", "-3", "y", "-0.5", "nznp", 3},
                      ok_check_case{"only_the_last", "1", "1", "1", "1 1/", "n", 3}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(linear_settings, leaving_an_edit_names_its_fault_and_takes_the_focus_back)
{
    set_sizes("3", "0", "-2", "0,5");
    window.tbOptimizare->setFocus();

    // A valid edit shows nothing and leaves the focus where it was.
    window.size_edit_exit(window.eGrosimeaTaieturii1D);
    EXPECT_TRUE(dialogs.records().empty());
    EXPECT_EQ(window.focusWidget(), window.tbOptimizare);

    dialogs.expect_message(mrOk);
    // An invalid edit shows one error and takes the focus back.
    window.size_edit_exit(window.eWasteGreaterThan);
    EXPECT_EQ(dialogs.texts(), QStringList{at_least_zero()});
    EXPECT_EQ(window.focusWidget(), window.eWasteGreaterThan);

    dialogs.expect_message(mrOk);
    window.size_edit_exit(window.eWasteSmallerThan);
    EXPECT_EQ(dialogs.texts().at(1), invalid_number());
    EXPECT_EQ(window.focusWidget(), window.eWasteSmallerThan);
}

TEST_F(linear_settings, a_failed_ok_keeps_the_window_open_until_ok_passes_or_cancel)
{
    t_parameters_1d_fractional parameters;
    parameters.cutter_thickness = fraction("3");
    window.show_parameters(parameters);

    // The title bar's close does nothing after a failed OK.
    set_sizes("-4", "0", "0", "0");
    dialogs.expect_message(mrOk);
    window.bOKClick();
    // The title bar's close is refused while close_allowed is 0.
    EXPECT_FALSE(window.Close());
    // Cancel lets it close.
    window.bCancel->click();
    EXPECT_EQ(window.close_allowed, 1);
    EXPECT_TRUE(window.Close());

    // Shown modally: a failed OK, then a fixed value and OK.
    set_sizes("3", "0", "0", "0");
    // The answer mrNone leaves closing to the clicks inside. The first OK is refused with one
    // error box; the second passes and ends the showing with mrOk.
    dialogs.expect_modal(mrNone, [&](TForm&) {
        window.eWasteGreaterThan->setText("-2");
        window.bOK->click();
        window.eWasteGreaterThan->setText("5");
        window.bOK->click();
    });
    dialogs.expect_message(mrOk);
    ASSERT_EQ(window.ShowModal(), mrOk);
    // The error from the refused OK inside the showing is the greater than zero text.
    EXPECT_EQ(dialogs.records().at(2).text, above_zero());
    window.read_parameters(parameters);
    EXPECT_TRUE(parameters.waste_greater_equal_to == fraction("5"));
    // Fields not edited inside the showing keep the values shown before it.
    EXPECT_TRUE(parameters.cutter_thickness == fraction("3"));
}

TEST_F(linear_settings, showing_again_allows_closing_and_cancel_after_edits_ends_without_ok)
{
    window.show_parameters(t_parameters_1d_fractional());
    // ShowModal sets close_allowed back to 1 on showing, whatever it was before.
    window.close_allowed = 0;
    dialogs.expect_modal(mrNone, [&](TForm&) {
        EXPECT_EQ(window.close_allowed, 1);
        window.eGrosimeaTaieturii1D->setText("oops");
        // The refused OK is answered with the queued OK. Cancel then ends the showing with
        // mrCancel.
        window.bOK->click();
        window.bCancel->click();
    });
    dialogs.expect_message(mrOk);
    EXPECT_EQ(window.ShowModal(), mrCancel);
}

// --- the general window -------------------------------------------------

class general_settings : public ::testing::Test {
protected:
    general_settings() { load_ui_language("English"); }

    ui_text_table_guard texts;
    t_scripted_responder dialogs;
    Tf_technical_settings_general_window window;
};

TEST_F(general_settings, defaults_show_one_in_32_and_prices_per_sheet)
{
    window.show_parameters(t_technical_parameters_fractional());
    dialogs.expect_modal(mrOk, [&](TForm&) {
        EXPECT_EQ(window.windowTitle(), QString("Technical settings - General"));
        EXPECT_EQ(window.lRoundAllFractionsTo->text(), QString("The fractional values must be rounded to"));
        EXPECT_EQ(window.rgInventoryPrice->title(), QString("STOCK Price"));
        EXPECT_EQ(window.rgInventoryPrice->Items(), (QStringList{"Price per sheet", "Price per unit"}));
        EXPECT_EQ(window.cbRoundFractionsTo->currentText(), QString("1/32"));
        EXPECT_EQ(window.rgInventoryPrice->ItemIndex(), 0);
        // Picking 1/8 reads back as index 2, and the untouched price choice as 0.
        window.cbRoundFractionsTo->setCurrentIndex(window.cbRoundFractionsTo->findText("1/8"));
    });
    ASSERT_EQ(window.ShowModal(), mrOk);
    t_technical_parameters_fractional read;
    window.read_parameters(read);
    EXPECT_EQ(read.round_to_fractional_power_of_2_index, 2);
    EXPECT_EQ(read.price_per_what, 0);
}

struct general_case {
    int rounding_index;
    int price_per_what;
    int shown_rounding;  // combo item, -1 none
    int shown_price;     // radio item, -1 none
};

TEST_F(general_settings, shows_and_reads_both_values_and_keeps_those_it_cannot_show)
{
    const general_case cases[] = {
        {0, 0, 0, 0}, {1, 1, 1, 1}, {3, 0, 3, 0}, {4, 1, 4, 1},
        // A rounding index of 5 can come from a settings file: no selection,
        // and OK keeps it rather than storing "none".
        {5, 1, -1, 1},
        {2, 3, 2, -1},
    };
    // Each case is shown and read back on the same record. The linear level of 42 shows that
    // read_parameters leaves the linear part alone.
    for (const general_case& c : cases) {
        t_technical_parameters_fractional record;
        record.round_to_fractional_power_of_2_index = c.rounding_index;
        record.price_per_what = c.price_per_what;
        record.linear.optimization_level = 42;
        window.show_parameters(record);
        EXPECT_EQ(window.cbRoundFractionsTo->currentIndex(), c.shown_rounding) << c.rounding_index;
        EXPECT_EQ(window.rgInventoryPrice->ItemIndex(), c.shown_price) << c.price_per_what;
        window.read_parameters(record);
        EXPECT_EQ(record.round_to_fractional_power_of_2_index, c.rounding_index);
        EXPECT_EQ(record.price_per_what, c.price_per_what);
        EXPECT_EQ(record.linear.optimization_level, 42);
    }

    // Once the user picks a step, the pick is what counts.
    t_technical_parameters_fractional record;
    record.round_to_fractional_power_of_2_index = 5;
    window.show_parameters(record);
    // A rounding index with no item shown is replaced once an item is picked.
    window.cbRoundFractionsTo->setCurrentIndex(0);
    window.read_parameters(record);
    EXPECT_EQ(record.round_to_fractional_power_of_2_index, 0);
}

TEST_F(general_settings, cancel_is_not_read)
{
    t_technical_parameters_fractional record;
    window.show_parameters(record);
    // The change is made only in the window. The record is never read, so it keeps price 0.
    dialogs.expect_modal(mrCancel, [&](TForm&) { window.rgInventoryPrice->setItemIndex(1); });
    EXPECT_EQ(window.ShowModal(), mrCancel);
    EXPECT_EQ(record.price_per_what, 0);
}

TEST(settings_screenshots, technical_windows)
{
    load_ui_language("English");
    // Both windows are built and filled on every run; show_and_screenshot shows and saves them
    // only when the variable is set.
    Tf_technical_settings_1D_window linear;
    t_parameters_1d_fractional p;
    p.cutter_thickness = fraction("4");
    p.minimal_useful_size = fraction("300");
    linear.show_parameters(p);
    show_and_screenshot(linear, "technical-settings-1d");
    Tf_technical_settings_general_window general;
    general.show_parameters(t_technical_parameters_fractional());
    show_and_screenshot(general, "technical-settings-general");
}

}  // namespace
