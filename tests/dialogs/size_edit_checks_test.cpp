/*
 * Tests size_text_fault, which sorts a size text into no fault, not a number or negative. Also
 * tests the message chosen for each fault and wording, and check_size_edit. That function judges a
 * line edit's text and, on a fault, shows an error box with one OK button and gives the focus back
 * to that edit. The message tests load English texts first so the expected strings match.
 */
#include "dialogs/size_edit_checks.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>

#include "../translations/ui_text_table_guard.h"
#include "scripted_responder.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"

namespace {

struct size_text_case {
    const char16_t* text;
    t_size_text_fault fault;
};

class size_texts : public ::testing::TestWithParam<size_text_case> {};

TEST_P(size_texts, are_judged_as_the_settings_windows_judge_them)
{
    EXPECT_EQ(size_text_fault(GetParam().text), GetParam().fault);
}

// Adds edges beyond the settings table: a negative mixed fraction, inf, and a unit glued to the
// number are all judged here.
INSTANTIATE_TEST_SUITE_P(
    table, size_texts,
    ::testing::Values(size_text_case{u"0", t_size_text_fault::none}, size_text_case{u"4", t_size_text_fault::none},
                      size_text_case{u" 1.5 ", t_size_text_fault::none},
                      size_text_case{u"1 1/2", t_size_text_fault::none},
                      size_text_case{u"3/4", t_size_text_fault::none},
                      // Within the tolerance of zero counts as zero.
                      size_text_case{u"-0.0000005", t_size_text_fault::none},
                      size_text_case{u"-0.01", t_size_text_fault::negative},
                      size_text_case{u"-1 1/2", t_size_text_fault::negative},
                      size_text_case{u"", t_size_text_fault::not_a_number},
                      size_text_case{u"   ", t_size_text_fault::not_a_number},
                      size_text_case{u"1,5", t_size_text_fault::not_a_number},
                      size_text_case{u"1/0", t_size_text_fault::not_a_number},
                      size_text_case{u"12mm", t_size_text_fault::not_a_number},
                      size_text_case{u"inf", t_size_text_fault::not_a_number}));

TEST(size_fault_messages, name_the_rule_that_was_broken)
{
    ui_text_table_guard texts;
    load_ui_language("English");
    using w = t_negative_size_wording;
    // With no fault there is no message, only a null pointer. The wording matters only for
    // negatives, where at_least_zero and above_zero give different sentences.
    EXPECT_EQ(size_fault_message(t_size_text_fault::none, w::at_least_zero), nullptr);
    EXPECT_STREQ(size_fault_message(t_size_text_fault::not_a_number, w::above_zero),
                 "The value must be a real or fractional number. Try to replace the comma with the dot if you want "
                 "to enter a real number.");
    EXPECT_STREQ(size_fault_message(t_size_text_fault::negative, w::at_least_zero),
                 "The value must be greater or equal to zero");
    EXPECT_STREQ(size_fault_message(t_size_text_fault::negative, w::above_zero), "The value must be greater than zero");
}

TEST(size_edit_check, shows_an_error_box_and_hands_the_focus_back)
{
    ui_text_table_guard texts;
    load_ui_language("English");
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    window.show();
    // The focus starts on the other edit, so the test can see check_size_edit move it back.
    other->setFocus();

    t_scripted_responder dialogs;
    edit->setText("-2");
    // The box must be expected before the check raises it.
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(check_size_edit(edit, t_negative_size_wording::above_zero));
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text, "The value must be greater than zero");
    EXPECT_EQ(dialogs.records()[0].message_kind, mtError);
    EXPECT_EQ(dialogs.records()[0].buttons, mbOK);
    // Either test is accepted, because hasFocus is false while the window is inactive even when
    // the edit is the window's focus widget.
    EXPECT_TRUE(edit->hasFocus() || window.focusWidget() == edit);

    edit->setText("2 1/4");
    // A passing text raises no box, so the record count stays at one.
    EXPECT_TRUE(check_size_edit(edit, t_negative_size_wording::above_zero));
    EXPECT_EQ(dialogs.records().size(), 1u);
}

}  // namespace
