/*
 * Tests the rule that copies one side's text to all four sides while the same-for-all box is
 * checked, the OK check that finds the first refused side, and the grinding, trim and edge band
 * dialogs built on both. The window-free t_per_side_values is driven directly through fill, shown,
 * side_changed and same_for_all_clicked, and its source setting decides whether only side 1 or
 * every side copies when edited. The dialog tests script each modal showing and message box
 * through t_scripted_responder. Each expectation must be queued before the call that opens the
 * window or box. The tests then read back what edit() wrote into the caller's values.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "../case_names.h"
#include "../translations/ui_text_table_guard.h"
#include "dialogs/per_side_values.h"
#include "dialogs/set_edge_band_dialog.h"
#include "dialogs/set_grinding_dialog.h"
#include "dialogs/set_trim_edge_dialog.h"
#include "scripted_responder.h"
#include "translations/ui_language.h"

namespace {

// Must match the English wording exactly, since the tests compare whole message texts.
const char* const invalid_number_message =
    "The value must be a real or fractional number. Try to replace the comma with the dot if you want to enter "
    "a real number.";
// The negative-size text for the at-least-zero rule, compared whole against the recorded message
// box.
const char* const negative_message = "The value must be greater or equal to zero";

// Shorthand so that expected sides can be written as plain C strings.
my_w_string w(const char* text)
{
    return my_w_string(text);
}

// Lists the four sides in index order 0 to 3, the order that sides() returns and that side_changed
// counts in.
std::array<my_w_string, 4> four(const char* a, const char* b, const char* c, const char* d)
{
    return {w(a), w(b), w(c), w(d)};
}

// --- the same-for-all rule, apart from the widgets --------------------------

TEST(per_side_values, a_first_side_change_with_the_box_checked_reaches_all_sides_and_later_sides_change_alone)
{
    // With first_side_only, only an edit of side 0 copies while the box is checked: editing side 0
    // to 2 fills all four, then editing side 2 to 3 changes it alone.
    t_per_side_values grinding(t_same_for_all_source::first_side_only);
    grinding.fill(four("0", "0", "0", "0"));
    grinding.set_same_for_all(true);
    // shown() makes side 0 the last edited side, so edits and clicks that follow can copy from it.
    grinding.shown();
    grinding.side_changed(0, w("2"));
    EXPECT_EQ(grinding.sides(), four("2", "2", "2", "2"));
    grinding.side_changed(2, w("3"));
    EXPECT_EQ(grinding.sides(), four("2", "2", "3", "2"));
    // Side 3 does not copy, so it never becomes the last edited side.
    EXPECT_EQ(grinding.last_edited_control(), 0);
}

TEST(per_side_values, every_edge_band_side_copies_and_becomes_the_last_edited)
{
    // With every_side, any edited side copies while the box is checked and becomes the last
    // edited. Beech typed in side 1 overwrites Oak, Ash and the empty sides alike.
    t_per_side_values bands(t_same_for_all_source::every_side);
    bands.fill(four("Oak", "", "", "Ash"));
    bands.set_same_for_all(true);
    bands.shown();
    bands.side_changed(1, w("Beech"));
    EXPECT_EQ(bands.sides(), four("Beech", "Beech", "Beech", "Beech"));
    EXPECT_EQ(bands.last_edited_control(), 1);
}

TEST(per_side_values, checking_the_box_copies_the_last_edited_side_and_unchecking_changes_nothing)
{
    // Both sources behave alike here. After shown(), side 0 is the last edited, so checking the
    // box copies its 1 to all four sides. Unchecking keeps those copies, and a later edit of side
    // 3 stays alone because the box is clear.
    for (const t_same_for_all_source source :
         {t_same_for_all_source::every_side, t_same_for_all_source::first_side_only}) {
        t_per_side_values values(source);
        values.fill(four("1", "2", "3", "4"));
        values.shown();
        values.same_for_all_clicked(true);
        EXPECT_EQ(values.sides(), four("1", "1", "1", "1"));
        values.same_for_all_clicked(false);
        EXPECT_EQ(values.sides(), four("1", "1", "1", "1"));
        EXPECT_FALSE(values.same_for_all());
        values.side_changed(3, w("9"));
        EXPECT_EQ(values.sides(), four("1", "1", "1", "9"));
    }

    // Unchecked, an edge band side becomes the last edited; checking the box
    // then spreads that side, not the first.
    t_per_side_values bands(t_same_for_all_source::every_side);
    bands.fill(four("Oak", "", "", ""));
    bands.shown();
    bands.side_changed(2, w("Ash"));
    EXPECT_EQ(bands.sides(), four("Oak", "", "Ash", ""));
    bands.same_for_all_clicked(true);
    EXPECT_EQ(bands.sides(), four("Ash", "Ash", "Ash", "Ash"));
}

TEST(per_side_values, the_callers_filling_copies_nothing_whatever_the_box_holds)
{
    // fill() and set_same_for_all() are the caller's setup. Even with the box set before and after
    // filling, the four texts stay 1, 2, 3, 4.
    t_per_side_values values(t_same_for_all_source::first_side_only);
    values.set_same_for_all(true);
    values.fill(four("1", "2", "3", "4"));
    values.set_same_for_all(true);
    EXPECT_EQ(values.sides(), four("1", "2", "3", "4"));
    // Before any showing there is no last edited side to copy from.
    EXPECT_EQ(values.last_edited_control(), t_per_side_values::no_side);
    // A click with no last edited side has nothing to copy, so the sides stay as filled.
    values.same_for_all_clicked(true);
    EXPECT_EQ(values.sides(), four("1", "2", "3", "4"));
}

// --- the OK check of the grinding and trim dialogs --------------------------

struct side_check_case {
    // The case label, printed by PrintTo and handed to described_case_name for the case name.
    const char* what;
    std::array<const char*, 4> sides;
    // Index 0 to 3 of the expected first refused side, or -1 when every side passes.
    int side;
    t_side_value_fault fault;
};

// gtest calls this overload to print a parameter, so a failing case shows its label instead of raw
// bytes.
void PrintTo(const side_check_case& c, std::ostream* out)
{
    *out << c.what;
}

class side_check_test : public ::testing::TestWithParam<side_check_case> {};

TEST_P(side_check_test, finds_the_first_refused_side)
{
    const side_check_case& c = GetParam();
    // first_refused_side stops at the first fault in side order. In the first case it reports side
    // 1's -1, although side 2's x also fails.
    const t_refused_side refused = first_refused_side(four(c.sides[0], c.sides[1], c.sides[2], c.sides[3]));
    EXPECT_EQ(refused.side, c.side);
    EXPECT_EQ(refused.fault, c.fault);
}

constexpr t_side_value_fault nan_fault = t_side_value_fault::not_a_number;
constexpr t_side_value_fault negative_fault = t_side_value_fault::negative;
constexpr t_side_value_fault no_fault = t_side_value_fault::none;

// A comma decimal, blanks only, empty text and a zero denominator each count as not a number,
// while blanks around the text and mixed fractions such as 1 1/2 pass. The last two cases bracket
// a small tolerance below zero: -0.0000005 is taken as zero, but -0.000002 is negative.
INSTANTIATE_TEST_SUITE_P(
    cases, side_check_test,
    ::testing::Values(
        side_check_case{"a_negative_side_before_a_letter", {"1/8", "-1", "x", "0"}, 1, negative_fault},
        side_check_case{"a_letter_once_the_negative_is_mended", {"1/8", "0", "x", "0"}, 2, nan_fault},
        side_check_case{"a_decimal_comma", {"1,5", "0", "0", "0"}, 0, nan_fault},
        side_check_case{"an_empty_side", {"0", "0", "0", ""}, 3, nan_fault},
        side_check_case{"blanks_only", {"0", "  ", "0", "0"}, 1, nan_fault},
        side_check_case{"a_zero_denominator", {"0", "0", "1/0", "0"}, 2, nan_fault},
        side_check_case{"decimals_fractions_and_blanks_pass", {"1.5", "1 1/2", " 3/4 ", "0"}, -1, no_fault},
        side_check_case{"within_the_tolerance_below_zero_passes", {"-0.0000005", "0", "0", "0"}, -1, no_fault},
        side_check_case{"just_beyond_the_tolerance_is_negative", {"-0.000002", "0", "0", "0"}, 0,
                        negative_fault}),
    described_case_name<side_check_case>);

// --- the dialogs --------------------------------------------------------------

class per_side_dialogs : public ::testing::Test {
protected:
    // Every dialog test compares English titles and message texts.
    per_side_dialogs() { load_ui_language("English"); }

    // The texts of the message boxes so far.
    QStringList messages() const
    {
        // Keeps only the message box records, in the order they were shown, and drops the records
        // of modal showings.
        QStringList texts;
        for (const t_dialog_record& record : dialogs_.records())
            if (record.what == t_dialog_record::kind::message)
                texts << record.text;
        return texts;
    }

    ui_text_table_guard texts_;
    // Answers each queued modal showing or message box in turn and keeps a record of each, which
    // messages() reads.
    t_scripted_responder dialogs_;
};

// The length 700 and width 300 are fixed because the grinding dialog shows them in its labels. The
// sides follow in top, left, bottom, right order.
t_sides_dialog_values sides_values(const char* top, const char* left, const char* bottom, const char* right,
                                   bool same_for_all)
{
    t_sides_dialog_values values;
    values.length = "700";
    values.width = "300";
    values.sides = {top, left, bottom, right};
    values.same_for_all = same_for_all;
    return values;
}

// Lists the sides in the same order that edits_of and combos_of list controls 1 to 4, so the lists
// compare directly.
QStringList texts_of(const t_four_sides& s)
{
    return {s.top, s.left, s.bottom, s.right};
}

QStringList edits_of(const Tf_per_side_edits_dialog& d)
{
    return {d.eEdge1->text(), d.eEdge2->text(), d.eEdge3->text(), d.eEdge4->text()};
}

QStringList combos_of(const TfSetEdgeBand& d)
{
    return {d.cbCant1->currentText(), d.cbCant2->currentText(), d.cbCant3->currentText(),
            d.cbCant4->currentText()};
}

// Builds a catalogue from names only. The combo lists an empty entry first and then these names,
// so with two names Ash sits at index 2.
t_edge_bands_fractional_array catalogue_of(std::initializer_list<const char*> names)
{
    t_edge_bands_fractional_array bands;
    for (const char* name : names)
        bands.add_band(t_edge_band_fractional(my_w_string(name)));
    return bands;
}

TEST_F(per_side_dialogs, the_grinding_dialog_shows_the_row_and_copies_only_from_side_1)
{
    TfSetGrinding dialog;
    t_sides_dialog_values values = sides_values("1", "2", "3", "4", true);
    // With mrNone, the buttons the script clicks decide the result. A script that clicks none
    // makes edit() return false, as the last edge band test shows.
    dialogs_.expect_modal(mrNone, [](TForm& form) {
        auto& d = static_cast<TfSetGrinding&>(form);
        EXPECT_EQ(d.windowTitle(), "Grinding");
        EXPECT_EQ(d.cbSameForAll->text(), "The same for all");
        EXPECT_EQ(d.lLength->text(), "700");
        EXPECT_EQ(d.lWidth->text(), "300");
        // Filled with the box checked, every side still shows its own cell.
        EXPECT_EQ(edits_of(d), QStringList({"1", "2", "3", "4"}));
        EXPECT_TRUE(d.cbSameForAll->isChecked());
        // Right after showing, side 1 is the last edited control, so the first edit or click
        // copies from it.
        EXPECT_EQ(d.last_edited_control(), d.eEdge1);
        // setText fires the change handler as typing would. Side 1's 2 therefore reaches every
        // side, while side 3's later 3 stays alone.
        d.eEdge1->setText("2");
        EXPECT_EQ(edits_of(d), QStringList({"2", "2", "2", "2"}));
        d.eEdge3->setText("3");
        EXPECT_EQ(edits_of(d), QStringList({"2", "2", "3", "2"}));
        d.bbOk->click();
    });
    // On OK, edit() writes the edited texts and the box state back into values.
    ASSERT_TRUE(dialog.edit(values));
    EXPECT_EQ(texts_of(values.sides), QStringList({"2", "2", "3", "2"}));
    EXPECT_TRUE(values.same_for_all);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(per_side_dialogs, checking_the_box_right_after_opening_copies_side_1_to_all_sides)
{
    TfSetTrimEdge dialog;
    // Side 1 starts at 5, which one click on the box copies to all four sides.
    t_trim_dialog_values values{"2800", "2070", "5", "6", "7", "8", false};
    dialogs_.expect_modal(mrNone, [](TForm& form) {
        auto& d = static_cast<TfSetTrimEdge&>(form);
        EXPECT_EQ(d.windowTitle(), "Set the cut size for defects of margins");
        d.cbSameForAll->click();
        EXPECT_EQ(edits_of(d), QStringList({"5", "5", "5", "5"}));
        d.bbOk->click();
    });
    ASSERT_TRUE(dialog.edit(values));
    EXPECT_EQ(QStringList({values.top, values.left, values.bottom, values.right}),
              QStringList({"5", "5", "5", "5"}));
    EXPECT_TRUE(values.same_for_all);
}

TEST_F(per_side_dialogs, the_trim_dialog_copies_only_from_side_1_too)
{
    TfSetTrimEdge dialog;
    t_trim_dialog_values values{"2800", "2070", "0", "0", "0", "0", true};
    dialogs_.expect_modal(mrNone, [](TForm& form) {
        auto& d = static_cast<TfSetTrimEdge&>(form);
        // Even when opened with the box checked, the trim dialog copies only side 1's edits, so
        // side 3's 3 stays alone.
        d.eEdge1->setText("2");
        d.eEdge3->setText("3");
        d.bbOk->click();
    });
    ASSERT_TRUE(dialog.edit(values));
    EXPECT_EQ(QStringList({values.top, values.left, values.bottom, values.right}),
              QStringList({"2", "2", "3", "2"}));
}

TEST_F(per_side_dialogs, grinding_ok_reports_the_first_failing_side_only_and_stays_open_until_it_is_mended)
{
    TfSetGrinding dialog;
    t_sides_dialog_values values = sides_values("0", "0", "0", "0", false);
    // Each OK click that raises a box needs an expect_message queued first. The last click, after
    // every side passes, raises none and queues nothing.
    dialogs_.expect_modal(mrNone, [this](TForm& form) {
        auto& d = static_cast<TfSetGrinding&>(form);
        d.eEdge1->setText("1/8");
        d.eEdge2->setText("-1");
        d.eEdge3->setText("x");
        d.eEdge4->setText("0");
        dialogs_.expect_message(mrOk);
        // Side 2's -1 is reported even though side 3's x also fails. The box is an error box,
        // close_allowed stays 0, and the focus moves to the refused edit.
        d.bbOk->click();
        EXPECT_EQ(messages(), QStringList({negative_message}));
        EXPECT_EQ(dialogs_.records().back().message_kind, mtError);
        EXPECT_EQ(d.close_allowed, 0);
        EXPECT_EQ(d.focusWidget(), d.eEdge2);

        d.eEdge2->setText("0");
        dialogs_.expect_message(mrOk);
        d.bbOk->click();
        EXPECT_EQ(messages().last(), invalid_number_message);
        EXPECT_EQ(d.focusWidget(), d.eEdge3);

        // Blanks around the fraction are accepted and kept in the returned text, as the final
        // check shows.
        d.eEdge3->setText(" 1/4 ");
        d.bbOk->click();
        EXPECT_EQ(d.close_allowed, 1);
    });
    ASSERT_TRUE(dialog.edit(values));
    EXPECT_EQ(messages().size(), 2);
    EXPECT_EQ(texts_of(values.sides), QStringList({"1/8", "0", " 1/4 ", "0"}));
}

// Lets a test ask the close handler what it would allow.
class t_grinding_probe : public TfSetGrinding {
public:
    using TfSetGrinding::FormClose;
};

TEST_F(per_side_dialogs, after_a_failed_ok_only_cancel_closes_the_dialog)
{
    t_grinding_probe dialog;
    t_sides_dialog_values values = sides_values("1", "1", "1", "1", false);
    dialogs_.expect_modal(mrNone, [this](TForm& form) {
        auto& d = static_cast<t_grinding_probe&>(form);
        // An empty side is not a number, so this OK is refused.
        d.eEdge4->setText("");
        dialogs_.expect_message(mrOk);
        d.bbOk->click();
        EXPECT_EQ(messages(), QStringList({invalid_number_message}));
        // The title bar's close button (Cancel) is refused too.
        TCloseAction action = caHide;
        // While close_allowed is 0 from the refused OK, FormClose lowers the action to caNone.
        // After Cancel it leaves caHide alone.
        d.FormClose(action);
        EXPECT_EQ(action, caNone);
        d.bbCancel->click();
        action = caHide;
        d.FormClose(action);
        EXPECT_EQ(action, caHide);
    });
    // After Cancel the caller's sides and box are exactly as they were passed in.
    EXPECT_FALSE(dialog.edit(values));
    EXPECT_EQ(dialog.ModalResult(), mrCancel);
    EXPECT_EQ(texts_of(values.sides), QStringList({"1", "1", "1", "1"}));
    EXPECT_FALSE(values.same_for_all);

    // A refused OK does not outlive its showing.
    dialog.close_allowed = 0;
    // close_allowed is zeroed by hand here to show that the next showing sets it back to 1 before
    // the script runs.
    dialogs_.expect_modal(mrOk, [](TForm& form) { EXPECT_EQ(static_cast<t_grinding_probe&>(form).close_allowed, 1); });
    EXPECT_TRUE(dialog.edit(values));
}

// A message box runs its own event loop, as the real one does.
class t_responder_with_events : public t_scripted_responder {
public:
    TModalResult message_dialog(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons) override
    {
        // Delivers the events posted so far before answering, so anything the click queued runs
        // while the box is open.
        QCoreApplication::processEvents();
        return t_scripted_responder::message_dialog(text, kind, buttons);
    }
};

TEST_F(per_side_dialogs, the_error_box_of_a_refused_ok_does_not_let_the_dialog_close_behind_it)
{
    t_responder_with_events responder;
    TfSetTrimEdge dialog;
    t_trim_dialog_values values{"2800", "2070", "0", "0", "0", "0", false};
    responder.expect_modal(mrNone, [&responder](TForm& form) {
        auto& d = static_cast<TfSetTrimEdge&>(form);
        d.eEdge2->setText("-3");
        responder.expect_message(mrOk);
        d.bbOk->click();
        // Even after the posted events are delivered, a refused OK leaves ModalResult at mrNone,
        // so the dialog stays open.
        QCoreApplication::processEvents();
        EXPECT_EQ(d.ModalResult(), mrNone);
        d.bbCancel->click();
    });
    EXPECT_FALSE(dialog.edit(values));
    // Cancel leaves side 2 at the 0 that was passed in, not the typed -3.
    EXPECT_EQ(values.left, "0");
}

TEST_F(per_side_dialogs, a_trim_with_a_decimal_comma_is_refused_and_decimals_and_fractions_return_as_typed)
{
    TfSetTrimEdge dialog;
    t_trim_dialog_values values{"2800", "2070", "0", "0", "0", "0", false};
    dialogs_.expect_modal(mrNone, [this](TForm& form) {
        auto& d = static_cast<TfSetTrimEdge&>(form);
        // A comma decimal is refused as not a number, and the focus returns to that edit.
        d.eEdge1->setText("1,5");
        dialogs_.expect_message(mrOk);
        d.bbOk->click();
        EXPECT_EQ(messages().last(), invalid_number_message);
        EXPECT_EQ(d.focusWidget(), d.eEdge1);
        d.eEdge1->setText("1.5");
        // Texts come back exactly as typed, trailing blank included, and are not rewritten as
        // numbers.
        d.eEdge2->setText("1 1/2 ");
        d.bbOk->click();
    });
    ASSERT_TRUE(dialog.edit(values));
    EXPECT_EQ(QStringList({values.top, values.left, values.bottom, values.right}),
              QStringList({"1.5", "1 1/2 ", "0", "0"}));
}

TEST_F(per_side_dialogs, the_edge_band_dialog_lists_the_catalogue_and_a_band_chosen_in_side_2_goes_to_all_sides)
{
    TfSetEdgeBand dialog;
    const t_edge_bands_fractional_array catalogue = catalogue_of({"Oak", "Ash"});
    // Walnut is not in the catalogue, yet it is still shown as side 3's text.
    t_sides_dialog_values values = sides_values("Oak", "", "Walnut", "", true);
    dialogs_.expect_modal(mrNone, [](TForm& form) {
        auto& d = static_cast<TfSetEdgeBand&>(form);
        EXPECT_EQ(d.windowTitle(), "Set the edge band");
        // Two catalogue names plus the leading empty entry make three items, and Ash at index 2
        // carries an icon.
        ASSERT_EQ(d.cbCant2->count(), 3);
        EXPECT_EQ(d.cbCant2->itemText(0), "");
        EXPECT_EQ(d.cbCant2->itemText(2), "Ash");
        EXPECT_FALSE(d.cbCant2->itemIcon(2).isNull());
        // A name the catalogue lacks is shown as it stands.
        EXPECT_EQ(combos_of(d), QStringList({"Oak", "", "Walnut", ""}));
        // Choosing by index fires the change as a user pick would. With the box checked and every
        // side copying, Ash replaces all four sides, Walnut included, and side 2 becomes the last
        // edited.
        d.cbCant2->setCurrentIndex(2);
        EXPECT_EQ(combos_of(d), QStringList({"Ash", "Ash", "Ash", "Ash"}));
        EXPECT_EQ(d.last_edited_control(), d.cbCant2);
        d.bbOk->click();
    });
    ASSERT_TRUE(dialog.edit(values, catalogue));
    EXPECT_EQ(texts_of(values.sides), QStringList({"Ash", "Ash", "Ash", "Ash"}));
    EXPECT_TRUE(values.same_for_all);
}

TEST_F(per_side_dialogs, an_empty_edge_band_side_and_an_unknown_name_are_accepted_as_they_are)
{
    TfSetEdgeBand dialog;
    const t_edge_bands_fractional_array catalogue = catalogue_of({"Oak"});
    t_sides_dialog_values values = sides_values("Oak", "Oak", "Oak", "Oak", false);
    dialogs_.expect_modal(mrNone, [](TForm& form) {
        auto& d = static_cast<TfSetEdgeBand&>(form);
        // Index 0 is the empty entry. An empty side is accepted by OK without any message.
        d.cbCant1->setCurrentIndex(0);
        // A name typed into the editable combo is returned as typed and is not checked against the
        // catalogue.
        d.cbCant4->setEditText("Cherry 2mm");
        EXPECT_EQ(combos_of(d), QStringList({"", "Oak", "Oak", "Cherry 2mm"}));
        d.bbOk->click();
    });
    ASSERT_TRUE(dialog.edit(values, catalogue));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(texts_of(values.sides), QStringList({"", "Oak", "Oak", "Cherry 2mm"}));
    // The typed name did not join the combo's list.
    EXPECT_EQ(dialog.cbCant4->count(), 2);
}

TEST_F(per_side_dialogs, each_showing_starts_from_the_callers_texts_and_box)
{
    TfSetEdgeBand dialog;
    const t_edge_bands_fractional_array catalogue = catalogue_of({"Oak", "Ash"});
    t_sides_dialog_values first = sides_values("Oak", "", "", "", false);
    // This script clicks no OK, so edit() returns false and the caller's texts and box stay as
    // they were.
    dialogs_.expect_modal(mrNone, [](TForm& form) {
        auto& d = static_cast<TfSetEdgeBand&>(form);
        d.cbSameForAll->click();
        d.cbCant3->setCurrentIndex(2);
        EXPECT_EQ(combos_of(d), QStringList({"Ash", "Ash", "Ash", "Ash"}));
    });
    EXPECT_FALSE(dialog.edit(first, catalogue));
    EXPECT_EQ(texts_of(first.sides), QStringList({"Oak", "", "", ""}));
    EXPECT_FALSE(first.same_for_all);

    t_sides_dialog_values second = sides_values("", "Oak", "Ash", "", true);
    // The second showing starts from its own values, not from the first showing's edits, and side
    // 1 is again the last edited control.
    dialogs_.expect_modal(mrOk, [](TForm& form) {
        auto& d = static_cast<TfSetEdgeBand&>(form);
        EXPECT_EQ(combos_of(d), QStringList({"", "Oak", "Ash", ""}));
        EXPECT_EQ(d.last_edited_control(), d.cbCant1);
    });
    ASSERT_TRUE(dialog.edit(second, catalogue));
    EXPECT_EQ(texts_of(second.sides), QStringList({"", "Oak", "Ash", ""}));
    EXPECT_TRUE(second.same_for_all);
}

}  // namespace
