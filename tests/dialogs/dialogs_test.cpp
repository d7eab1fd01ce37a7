/*
 * Checks that the accept button's enabled state, caption, tooltip and icon follow the accept
 * state, and that the technical settings windows return the parameters they were shown. The
 * parameterized suite runs one case per state through update_accept_button. Before each call the
 * button is set to the opposite of the expected enabled state.
 */
#include <gtest/gtest.h>

#include <QToolButton>
#include "../case_names.h"
#include "dialogs/accept_button.h"
#include "dialogs/technical_settings_windows.h"
#include "translations/ui_texts.h"

namespace {

// One row of the parameter table: what names the case, state is passed to update_accept_button,
// and enabled and caption are the expected results.
struct accept_case {
    const char* what;
    int state;
    bool enabled;
    const char* caption;
};

// Lets gtest print a failing case by its name alone instead of dumping the raw struct.
void PrintTo(const accept_case& c, std::ostream* out)
{
    *out << c.what;
}

class accept_button_test : public ::testing::TestWithParam<accept_case> {};

TEST_P(accept_button_test, shows_the_state)
{
    load_ui_texts_english();
    QToolButton button;
    // Starting from the opposite state means the enabled check can only pass if
    // update_accept_button actually sets it.
    button.setEnabled(!GetParam().enabled);
    update_accept_button(&button, GetParam().state);
    EXPECT_EQ(button.isEnabled(), GetParam().enabled);
    EXPECT_EQ(button.text(), QString::fromUtf8(GetParam().caption));
    EXPECT_EQ(button.toolTip(), QString::fromUtf8(GetParam().caption));
    EXPECT_FALSE(button.icon().isNull());
}

TEST(accept_button, the_undo_picture_differs_and_an_unknown_state_changes_nothing)
{
    load_ui_texts_english();
    QToolButton button;
    update_accept_button(&button, accept_state_can_accept);
    // Icons are compared by cacheKey, so the accepted state must install a different picture from
    // the can-accept one.
    const qint64 accept_picture = button.icon().cacheKey();
    update_accept_button(&button, accept_state_accepted);
    EXPECT_NE(button.icon().cacheKey(), accept_picture);
    // States outside 0..2 leave the button as the accepted state left it: enabled and captioned
    // "Undo Accept".
    for (int state : {-1, 3, 7}) {
        update_accept_button(&button, state);
        EXPECT_TRUE(button.isEnabled());
        EXPECT_EQ(button.text(), "Undo Accept");
    }
}

INSTANTIATE_TEST_SUITE_P(states, accept_button_test,
                         ::testing::Values(accept_case{"no_results", 0, false, "Accept"},
                                           accept_case{"can_accept", 1, true, "Accept"},
                                           accept_case{"accepted", 2, true, "Undo Accept"}),
                         described_case_name<accept_case>);

TEST(technical_settings_windows, give_back_what_they_were_shown)
{
    // Linear and rectangular levels differ (3 and 2), so a swap between the 1D and 2D windows
    // would show up on read-back.
    t_technical_parameters_fractional shown;
    shown.linear.optimization_level = 3;
    shown.rectangular.optimization_level = 2;
    shown.price_per_what = 1;
    shown.round_to_fractional_power_of_2_index = 2;

    Tf_technical_settings_1D_window window_1d;
    Tf_technical_settings_2D_window window_2d;
    Tf_technical_settings_general_window general;
    window_1d.show_parameters(shown.linear);
    window_2d.show_parameters(shown.rectangular);
    general.show_parameters(shown);

    // A fresh object is read into, so every expected value must come from the windows and not from
    // the earlier writes.
    t_technical_parameters_fractional read;
    window_1d.read_parameters(read.linear);
    window_2d.read_parameters(read.rectangular);
    general.read_parameters(read);
    EXPECT_EQ(read.linear.optimization_level, 3);
    EXPECT_EQ(read.rectangular.optimization_level, 2);
    EXPECT_EQ(read.price_per_what, 1);
    EXPECT_EQ(read.round_to_fractional_power_of_2_index, 2);
}

}  // namespace
