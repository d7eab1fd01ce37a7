/*
 * Tests the rectangular (2D) technical settings window: it loads a parameter block into its
 * controls, reads it back, enables controls by optimisation engine, checks its size edits on OK
 * and when one is left, and edits the multi-stage settings through its Advanced button. Each test
 * owns one window that the fixture puts behind the program's global pointer, next to a multi-stage
 * window created from the private store. The scripted responder stands in for every modal window
 * and message box: a test queues the answer first, then acts, then reads what was recorded.
 */
#include "dialogs/technical_settings_2d_window.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "storage/number_texts.h"
#include "technical_settings_fixture.h"
#include "ui/text_conversion.h"
#include "value_messages.h"

namespace {

// Expected message texts, compared with what the responder records; not_a_number comes from
// value_messages.h.
const char* const at_least_zero = "The value must be greater or equal to zero";
const char* const above_zero = "The value must be greater than zero";

// Parses a size the way a user would type it, failing the current test if the text is refused; the
// value is returned even then.
fractional_double fraction(const char16_t* text)
{
    fractional_double value;
    EXPECT_TRUE(parse_fractional_text(text, value));
    return value;
}

// A block in which no field holds its default, the fields the window does
// not show included.
t_parameters_2d_fractional unusual_block()
{
    t_parameters_2d_fractional p;
    p.cutter_thickness = fraction(u"3 1/8");
    p.use_the_same_cutter_thickness_for_all_materials = 0;
    // Width and length differ on purpose: the window has one edit for both, so the read-back test
    // can see that the length is replaced by the width.
    p.minimal_break_width = fraction(u"12");
    p.minimal_break_length_2d = fraction(u"14");
    p.optimization_level = 250;
    p.cut_all_strips_first = 1;
    p.first_direction_multi_stages = 1;
    p.size_tolerance = fraction(u"0.5");
    p.maximal_cut_length = fraction(u"2400");
    p.minimal_useful_size = fraction(u"150.25");
    p.number_of_stages = 4;
    p.only_pieces_of_the_same_size_in_a_strip = 1;
    p.single_piece_strips = 1;
    p.waste_type = 1;
    p.precision = 0.01;
    // The window has no control for the thread count or the seed; these values prove that
    // read_parameters does not keep them from the block it writes into.
    p.num_threads = 7;
    p.which_optimization_engine = 1;
    p.max_digits_after_comma = 5;
    p.subtract_band_thickness_from_part_size = 1;
    p.add_grinding_thickness_to_part_size = 0;
    p.edge_band_tollerance = fraction(u"1/4");
    p.trim_everything_from_beginning = 1;
    p.random_seed = 99;
    return p;
}

// Every field, sizes by their text, so a failure names the field.
void expect_same_block(const t_parameters_2d_fractional& a, const t_parameters_2d_fractional& b)
{
    EXPECT_EQ(text_of(a.cutter_thickness), text_of(b.cutter_thickness));
    EXPECT_EQ(a.use_the_same_cutter_thickness_for_all_materials, b.use_the_same_cutter_thickness_for_all_materials);
    EXPECT_EQ(text_of(a.minimal_break_width), text_of(b.minimal_break_width));
    EXPECT_EQ(text_of(a.minimal_break_length_2d), text_of(b.minimal_break_length_2d));
    EXPECT_EQ(a.optimization_level, b.optimization_level);
    EXPECT_EQ(a.cut_all_strips_first, b.cut_all_strips_first);
    EXPECT_EQ(a.first_direction_multi_stages, b.first_direction_multi_stages);
    EXPECT_EQ(text_of(a.size_tolerance), text_of(b.size_tolerance));
    EXPECT_EQ(text_of(a.maximal_cut_length), text_of(b.maximal_cut_length));
    EXPECT_EQ(text_of(a.minimal_useful_size), text_of(b.minimal_useful_size));
    EXPECT_EQ(a.number_of_stages, b.number_of_stages);
    EXPECT_EQ(a.only_pieces_of_the_same_size_in_a_strip, b.only_pieces_of_the_same_size_in_a_strip);
    EXPECT_EQ(a.single_piece_strips, b.single_piece_strips);
    EXPECT_EQ(a.waste_type, b.waste_type);
    EXPECT_EQ(a.precision, b.precision);
    EXPECT_EQ(a.num_threads, b.num_threads);
    EXPECT_EQ(a.which_optimization_engine, b.which_optimization_engine);
    EXPECT_EQ(a.max_digits_after_comma, b.max_digits_after_comma);
    EXPECT_EQ(a.subtract_band_thickness_from_part_size, b.subtract_band_thickness_from_part_size);
    EXPECT_EQ(a.add_grinding_thickness_to_part_size, b.add_grinding_thickness_to_part_size);
    EXPECT_EQ(text_of(a.edge_band_tollerance), text_of(b.edge_band_tollerance));
    EXPECT_EQ(a.trim_everything_from_beginning, b.trim_everything_from_beginning);
    EXPECT_EQ(a.random_seed, b.random_seed);
}

// Sets the program's pointer to the 2D window for the whole test and clears it in the destructor
// body, which runs before the window member is destroyed, so the pointer never names a dead
// window.
class technical_settings_2d : public technical_settings_fixture {
protected:
    technical_settings_2d()
    {
        // Creates the multi-stage window up front, loaded from the fixture's private store, before
        // any test code reaches it through the 2D window.
        multi_stages();
        f_technical_settings_2D_window = &window;
    }
    ~technical_settings_2d() override { f_technical_settings_2D_window = nullptr; }

    // Shows the window modally; the script acts on it and closes it with
    // answer (none: the result its buttons left).
    TModalResult show(TModalResult answer, const std::function<void()>& action)
    {
        // The responder keeps its own copy of action, so the script still works after this call
        // returns; it runs while the window is modal, then closes it with answer unless answer is
        // mrNone.
        dialogs.expect_modal(answer, [action](TForm&) { action(); });
        return window.ShowModal();
    }

    Tf_technical_settings_2D_window window;
};

TEST_F(technical_settings_2d, shows_every_field_and_hands_the_whole_block_back)
{
    const t_parameters_2d_fractional shown = unusual_block();
    window.show_parameters(shown);
    EXPECT_EQ(window.eGrosimeaTaieturii2D->text(), "3 1/8");
    EXPECT_EQ(window.eLungimeMaximaTaietura->text(), "2400");
    // The edit shows 12, the width, not the length 14.
    EXPECT_EQ(window.eLatimeMinimadeRupere->text(), "12") << "the break width stands for both";
    EXPECT_EQ(window.eLatimeMinimaUtilizabila2D->text(), "150.25");
    EXPECT_EQ(window.eTolerantaCant->text(), "1/4");
    EXPECT_EQ(window.rgWasteType->ItemIndex(), 1);
    // Engine 1 is shown by the nested button; engine 0 by guillotine and 2 by multiple stages (see
    // the enabling table).
    EXPECT_TRUE(window.rb_nested->isChecked());
    EXPECT_TRUE(window.cbTrimAllEdgesFromTheBeginning->isChecked());
    EXPECT_TRUE(window.cbScadeCant->isChecked());
    EXPECT_FALSE(window.cbAddGrindingThicknessToPartSize->isChecked());
    EXPECT_EQ(window.tbOptimizare->value(), 250);
    // The multi-stage window is loaded from the same block.
    EXPECT_EQ(multi_stages().udNumberOfStages->Position(), 4);
    // first_direction_multi_stages = 1 is shown as the vertical button.
    EXPECT_TRUE(multi_stages().rbVertical->isChecked());

    t_parameters_2d_fractional read;
    window.read_parameters(read);
    t_parameters_2d_fractional expected = shown;
    // Only this field is expected to differ, because the single break-size edit is read into both
    // width and length.
    expected.minimal_break_length_2d = shown.minimal_break_width;
    expect_same_block(read, expected);
}

// One row of the reading table: what names the generated test, change acts on the window, expect
// checks the block it reads.
struct read_case {
    const char* what;
    std::function<void(Tf_technical_settings_2D_window&)> change;
    std::function<void(const t_parameters_2d_fractional&)> expect;
};

class technical_settings_2d_reading : public technical_settings_2d,
                                      public ::testing::WithParamInterface<read_case> {};

TEST_P(technical_settings_2d_reading, takes_the_controls_into_the_block)
{
    window.show_parameters(t_parameters_2d_fractional());
    GetParam().change(window);
    // Read into a block full of unusual values, so any field read_parameters leaves alone would
    // show up as 7 threads or seed 99.
    t_parameters_2d_fractional read = unusual_block();
    window.read_parameters(read);
    GetParam().expect(read);
    // What the window does not show comes from the block it was shown.
    EXPECT_EQ(read.num_threads, 2);
    EXPECT_EQ(read.random_seed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    table, technical_settings_2d_reading,
    ::testing::Values(
        read_case{"break_size_into_both",
                  [](auto& w) { w.eLatimeMinimadeRupere->setText("5"); },
                  [](const auto& p) {
                      EXPECT_EQ(text_of(p.minimal_break_width), "5");
                      EXPECT_EQ(text_of(p.minimal_break_length_2d), "5");
                  }},
        read_case{"sizes_as_fractions_and_decimals",
                  [](auto& w) {
                      // The surrounding blanks are expected to be dropped, so the size reads back
                      // as plain "1 1/2".
                      w.eGrosimeaTaieturii2D->setText(" 1 1/2 ");
                      w.eLatimeMinimaUtilizabila2D->setText("1.5");
                      w.eTolerantaCant->setText("3/8");
                      w.eLungimeMaximaTaietura->setText("");
                  },
                  [](const auto& p) {
                      EXPECT_EQ(text_of(p.cutter_thickness), "1 1/2");
                      EXPECT_EQ(p.cutter_thickness.numerator, 1);
                      EXPECT_EQ(text_of(p.minimal_useful_size), "1.5");
                      EXPECT_EQ(text_of(p.edge_band_tollerance), "3/8");
                      EXPECT_EQ(text_of(p.maximal_cut_length), "0") << "an empty edit reads as 0";
                  }},
        read_case{"nested_keeps_the_disabled_sizes",
                  [](auto& w) {
                      w.eLatimeMinimadeRupere->setText("7");
                      w.eLungimeMaximaTaietura->setText("900");
                      // Nested disables the break size and cut length edits, yet their values are
                      // still read into the block.
                      w.rb_nested->click();
                  },
                  [](const auto& p) {
                      EXPECT_EQ(p.which_optimization_engine, 1);
                      EXPECT_EQ(text_of(p.minimal_break_width), "7");
                      EXPECT_EQ(text_of(p.maximal_cut_length), "900");
                  }},
        read_case{"multi_stage_engine", [](auto& w) { w.rb2Stages->click(); },
                  [](const auto& p) { EXPECT_EQ(p.which_optimization_engine, 2); }},
        read_case{"guillotine_engine",
                  [](auto& w) {
                      // Clicking nested first makes the guillotine click a real change whatever
                      // the default block selected.
                      w.rb_nested->click();
                      w.rbGuillotine->click();
                  },
                  [](const auto& p) { EXPECT_EQ(p.which_optimization_engine, 0); }},
        read_case{"switches_waste_type_and_level",
                  [](auto& w) {
                      w.rgWasteType->setItemIndex(1);
                      w.cbTrimAllEdgesFromTheBeginning->setChecked(true);
                      w.cbScadeCant->setChecked(true);
                      w.cbAddGrindingThicknessToPartSize->setChecked(false);
                      w.tbOptimizare->setValue(300);
                  },
                  [](const auto& p) {
                      EXPECT_EQ(p.waste_type, 1);
                      EXPECT_EQ(p.trim_everything_from_beginning, 1);
                      EXPECT_EQ(p.subtract_band_thickness_from_part_size, 1);
                      EXPECT_EQ(p.add_grinding_thickness_to_part_size, 0);
                      EXPECT_EQ(p.optimization_level, 300);
                  }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(technical_settings_2d, an_engine_or_waste_type_without_a_button_is_kept)
{
    t_parameters_2d_fractional shown;
    shown.which_optimization_engine = 1;
    // Engine 1 is shown first so the nested button is checked before a block with no matching
    // button arrives.
    window.show_parameters(shown);
    shown.which_optimization_engine = 7;
    shown.waste_type = 5;
    window.show_parameters(shown);
    // The buttons stay as they were; no waste type is selected, and the
    // stored one is not replaced by "none".
    EXPECT_TRUE(window.rb_nested->isChecked());
    // -1 means no waste type button is selected.
    EXPECT_EQ(window.rgWasteType->ItemIndex(), -1);
    t_parameters_2d_fractional read;
    window.read_parameters(read);
    EXPECT_EQ(read.which_optimization_engine, 1);
    EXPECT_EQ(read.waste_type, 5);
}

// engine is the value shown; the flags are the expected enabled state of the break-size and
// cut-length edits and of the Advanced button.
struct enabling_case {
    int engine;
    bool sizes_enabled;
    bool advanced_enabled;
};

class technical_settings_2d_enabling : public technical_settings_2d,
                                       public ::testing::WithParamInterface<enabling_case> {};

TEST_P(technical_settings_2d_enabling, follows_the_optimisation_type_when_shown_and_when_clicked)
{
    const enabling_case c = GetParam();
    t_parameters_2d_fractional shown;
    shown.which_optimization_engine = c.engine;
    window.show_parameters(shown);
    // The cut thickness edit is expected to stay enabled for every engine.
    const auto expect_enabling = [&] {
        EXPECT_EQ(window.eLatimeMinimadeRupere->isEnabled(), c.sizes_enabled);
        EXPECT_EQ(window.eLungimeMaximaTaietura->isEnabled(), c.sizes_enabled);
        EXPECT_EQ(window.b_advanced_multi_stages->isEnabled(), c.advanced_enabled);
        EXPECT_TRUE(window.eGrosimeaTaieturii2D->isEnabled());
    };
    // The checks run while the window is modal, then the responder closes it with Cancel.
    show(mrCancel, expect_enabling);

    // Clicking the type gets the same state from any other.
    window.show_parameters(t_parameters_2d_fractional());
    show(mrCancel, [&] {
        // Clicks the first button that is not the target, then the target, so the target's click
        // always changes the selection; for engine 0 that is multiple stages, then guillotine.
        for (QRadioButton* other : {window.rb2Stages, window.rb_nested, window.rbGuillotine})
            if (other != (c.engine == 0 ? window.rbGuillotine : c.engine == 1 ? window.rb_nested : window.rb2Stages)) {
                other->click();
                break;
            }
        (c.engine == 0 ? window.rbGuillotine : c.engine == 1 ? window.rb_nested : window.rb2Stages)->click();
        expect_enabling();
    });
}

INSTANTIATE_TEST_SUITE_P(table, technical_settings_2d_enabling,
                         ::testing::Values(enabling_case{0, true, false}, enabling_case{1, false, false},
                                           enabling_case{2, true, true}));

// Every edit holds a bad value at once, so the order of the messages shows the order of the checks
// on OK.
TEST_F(technical_settings_2d, ok_checks_every_edit_in_its_order_and_stays_open)
{
    window.show_parameters(t_parameters_2d_fractional());
    const TModalResult result = show(mrNone, [&] {
        // One OK answer is queued per refused edit; five edits, five messages.
        for (int i = 0; i < 5; ++i)
            dialogs.expect_message(mrOk);
        // Typed in an order other than the check order, so the recorded order cannot come from
        // typing.
        window.eLungimeMaximaTaietura->setText("-1");
        window.eTolerantaCant->setText("1,5");
        window.eLatimeMinimadeRupere->setText("-2");
        window.eLatimeMinimaUtilizabila2D->setText("");
        window.eGrosimeaTaieturii2D->setText("x");
        window.bbOk->click();
        EXPECT_EQ(window.close_allowed, 0) << "the OK result is dropped";
        // The focus ends on the last edit refused.
        EXPECT_EQ(window.focusWidget(), window.eLungimeMaximaTaietura);
        window.bbCancel->click();
    });
    EXPECT_EQ(result, mrCancel);
    // The first record is the modal showing of the window itself; the next five are the error
    // messages, which is why the texts are taken from index 1.
    ASSERT_EQ(dialogs.records().size(), 6u);
    const QStringList texts = dialogs.texts();
    // Blade thickness, minimal useful size, minimal break size, edge band
    // tolerance, maximal cut length.
    EXPECT_EQ(texts.mid(1), QStringList({not_a_number, not_a_number, at_least_zero, not_a_number, above_zero}));
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(dialogs.records()[i].message_kind, mtError);
        EXPECT_EQ(dialogs.records()[i].buttons, mbOK);
    }
}

TEST_F(technical_settings_2d, ok_passes_zero_and_fractions_and_the_record_then_changes)
{
    t_parameters_2d_fractional job;
    window.show_parameters(job);
    const TModalResult result = show(mrNone, [&] {
        // Zero in the cut length passes on OK, as the single record below shows.
        window.eLungimeMaximaTaietura->setText("0");
        window.eGrosimeaTaieturii2D->setText("4");
        window.eLatimeMinimadeRupere->setText("1 1/2");
        window.eTolerantaCant->setText("0.5");
        window.bbOk->click();
    });
    ASSERT_EQ(result, mrOk);
    // One record means only the window's own showing; no message was raised.
    EXPECT_EQ(dialogs.records().size(), 1u) << dialogs.texts().join("|").toStdString();
    window.read_parameters(job);
    EXPECT_EQ(text_of(job.cutter_thickness), "4");
    // The break-size edit's fraction reaches the length field too.
    EXPECT_EQ(text_of(job.minimal_break_length_2d), "1 1/2");
}

// The window's own modal loop, driven by steps that run one after the
// other once the loop is going.
TModalResult run_loop(TForm& form, std::vector<std::function<void()>> steps)
{
    // The timer belongs to the form and fires on each pass of the event loop with interval 0,
    // running one step per tick until the steps run out.
    auto* driver = new QTimer(&form);
    driver->setInterval(0);
    std::size_t next = 0;
    // The lambda holds next and steps by reference; that holds only because the timer is stopped
    // and deleted before this function returns.
    QObject::connect(driver, &QTimer::timeout, [&] {
        if (next < steps.size())
            steps[next++]();
        else
            driver->stop();
    });
    driver->start();
    // Runs the window's loop directly, without the responder, so these showings add no modal
    // record.
    const TModalResult result = form.run_modal_loop();
    driver->stop();
    delete driver;
    // If the window closed early, steps remain unrun and the count tells.
    EXPECT_EQ(next, steps.size()) << "the window closed before every step ran";
    return result;
}

TEST_F(technical_settings_2d, after_a_failed_ok_only_cancel_or_a_passing_ok_closes)
{
    window.show_parameters(t_parameters_2d_fractional());
    // Checked between steps, so each action has finished before visibility is read.
    const auto still_open = [&] { EXPECT_TRUE(window.isVisible()); };
    TModalResult result = run_loop(window, {
        [&] {
            dialogs.expect_message(mrOk);
            // A negative thickness makes OK fail and sets the refusal state.
            window.eGrosimeaTaieturii2D->setText("-1");
            window.bbOk->click();
        },
        still_open,
        // The title bar's close button does nothing now.
        [&] { window.close(); },
        still_open,
        [&] { window.bbCancel->click(); },
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(window.isVisible());

    // A new showing closes from the title bar again; an OK that passes
    // after a failed one closes with OK.
    result = run_loop(window, {[&] { window.close(); }});
    EXPECT_EQ(result, mrCancel);
    result = run_loop(window, {
        [&] {
            dialogs.expect_message(mrOk);
            // The window was not shown anew, so the thickness edit still holds "-1" and this OK
            // fails too.
            window.bbOk->click();
        },
        still_open,
        [&] {
            window.eGrosimeaTaieturii2D->setText("3");
            window.bbOk->click();
        },
    });
    EXPECT_EQ(result, mrOk);
    // Two messages in total, one per failed OK; run_loop records no showings.
    EXPECT_EQ(dialogs.records().size(), 2u);
}

TEST_F(technical_settings_2d, leaving_an_edit_refuses_a_bad_size_and_takes_the_focus_back)
{
    window.show_parameters(t_parameters_2d_fractional());
    struct leave_case {
        QLineEdit* edit;
        const char* text;
        const char* message;
    };
    // Traced: cut length "-1" gets at_least_zero here, unlike on OK; "1,5" and "" are not numbers;
    // "1 1/2" and "0" pass without a message.
    const leave_case cases[] = {{window.eLungimeMaximaTaietura, "-1", at_least_zero},
                                {window.eGrosimeaTaieturii2D, "1,5", not_a_number},
                                {window.eTolerantaCant, "", not_a_number},
                                {window.eLatimeMinimaUtilizabila2D, "1 1/2", nullptr},
                                {window.eLatimeMinimadeRupere, "0", nullptr}};
    for (const leave_case& c : cases) {
        const std::size_t before = dialogs.records().size();
        c.edit->setText(c.text);
        // The focus is moved away first, so finding it on the edit afterwards proves the leave
        // check took it back.
        window.bbCancel->setFocus();
        if (c.message)
            dialogs.expect_message(mrOk);
        // The leave handler is called directly, so this test needs no window focus from the
        // platform.
        window.size_editExit(c.edit);
        if (c.message) {
            ASSERT_EQ(dialogs.records().size(), before + 1) << c.text;
            EXPECT_EQ(dialogs.records().back().text, c.message);
            EXPECT_EQ(window.focusWidget(), c.edit) << c.text;
        } else {
            EXPECT_EQ(dialogs.records().size(), before) << c.text;
        }
    }
    // Nothing reaches the parameters by leaving an edit.
    EXPECT_EQ(text_of(window.working_parameters.maximal_cut_length), "0");
}

TEST_F(technical_settings_2d, moving_the_focus_away_runs_the_leave_check_but_not_towards_ok_or_cancel)
{
    window.show_parameters(t_parameters_2d_fractional());
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    // Focus events need an active window; without one the checks below could not run.
    if (QApplication::activeWindow() != &window)
        GTEST_SKIP() << "this platform gives the window no focus";

    window.eTolerantaCant->setFocus(Qt::TabFocusReason);
    window.eTolerantaCant->setText("-3");
    // Moving to Cancel is not a leave that checks, so the bad tolerance stays unreported.
    window.bbCancel->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.records().empty());

    window.eTolerantaCant->setFocus(Qt::TabFocusReason);
    dialogs.expect_message(mrOk);
    window.cbScadeCant->setFocus(Qt::TabFocusReason);
    // Up to five event passes, stopping as soon as the message is recorded.
    for (int i = 0; i < 5 && dialogs.records().empty(); ++i)
        QApplication::processEvents();
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text, at_least_zero);
    EXPECT_EQ(QApplication::focusWidget(), window.eTolerantaCant);

    // Two refused edits do not hand the focus to each other for ever: the
    // one left is refused once, the other waits until it is left itself.
    window.eGrosimeaTaieturii2D->setText("-1");
    dialogs.expect_message(mrOk);
    window.eGrosimeaTaieturii2D->setFocus(Qt::TabFocusReason);
    // Ten passes give any back-and-forth of focus a chance to raise more messages; exactly two are
    // expected.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    ASSERT_EQ(dialogs.records().size(), 2u);
    // The thickness edit lost its focus only to the check it caused, which does not count as
    // leaving it.
    EXPECT_EQ(QApplication::focusWidget(), window.eTolerantaCant);
    window.hide();
}

TEST_F(technical_settings_2d, advanced_then_ok_changes_only_the_working_copy_and_cancel_restores_the_multi_stages)
{
    t_parameters_2d_fractional job;
    // Engine 2 enables the Advanced button.
    job.which_optimization_engine = 2;
    job.number_of_stages = 2;
    window.show_parameters(job);

    const TModalResult result = show(mrNone, [&] {
        // Queued before the click: the multi-stage window is shown modally from the button and
        // this script answers it.
        dialogs.expect_modal(mrNone, [&](TForm&) {
            multi_stages().udNumberOfStages->setPosition(4);
            multi_stages().rbVertical->setChecked(true);
            multi_stages().bbOk->click();
        });
        window.b_advanced_multi_stages->click();
        // The multi-stage OK changes only the working copy; saved_parameters keeps the shown value
        // until the 2D window's own OK.
        EXPECT_EQ(window.working_parameters.number_of_stages, 4);
        EXPECT_EQ(window.working_parameters.first_direction_multi_stages, 1);
        EXPECT_EQ(window.saved_parameters.number_of_stages, 2);
        window.bbCancel->click();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(job.number_of_stages, 2) << "the job changes only by the 2D window's OK";
    // Cancelling the 2D window puts the multi-stage window's controls back to the saved values.
    EXPECT_EQ(multi_stages().udNumberOfStages->Position(), 2);
    EXPECT_TRUE(multi_stages().rbHorizontal->isChecked());
}

TEST_F(technical_settings_2d, advanced_then_ok_of_both_windows_reaches_the_job)
{
    t_parameters_2d_fractional job;
    job.which_optimization_engine = 2;
    window.show_parameters(job);
    const TModalResult result = show(mrNone, [&] {
        dialogs.expect_modal(mrNone, [&](TForm&) {
            multi_stages().udNumberOfStages->setPosition(5);
            multi_stages().cbSinglePieceStrips->setChecked(true);
            multi_stages().bbOk->click();
        });
        window.b_advanced_multi_stages->click();
        window.bbOk->click();
    });
    ASSERT_EQ(result, mrOk);
    window.read_parameters(job);
    // Both values came from the multi-stage window and reach the job only through the 2D window's
    // OK and read_parameters.
    EXPECT_EQ(job.number_of_stages, 5);
    EXPECT_EQ(job.single_piece_strips, 1);
}

TEST_F(technical_settings_2d, advanced_cancelled_leaves_the_working_copy)
{
    t_parameters_2d_fractional job;
    job.which_optimization_engine = 2;
    job.number_of_stages = 3;
    window.show_parameters(job);
    show(mrNone, [&] {
        dialogs.expect_modal(mrNone, [&](TForm&) {
            multi_stages().udNumberOfStages->setPosition(9);
            multi_stages().bbCancel->click();
        });
        window.b_advanced_multi_stages->click();
        EXPECT_EQ(window.working_parameters.number_of_stages, 3);
        // The cancelled multi-stage window is put back to the working copy, not left at 9.
        EXPECT_EQ(multi_stages().udNumberOfStages->Position(), 3);
        window.bbOk->click();
    });
    window.read_parameters(job);
    EXPECT_EQ(job.number_of_stages, 3);
}

TEST_F(technical_settings_2d, shows_its_texts_in_the_current_language)
{
    window.show_parameters(unusual_block());
    show(mrCancel, [&] {
        // The fixture loaded the English texts before the window was made.
        EXPECT_EQ(window.windowTitle(), "Technical settings - Rectangular");
        EXPECT_EQ(window.lGrosimeaTaieturii2D->text(), "Cut thickness");
        EXPECT_EQ(window.rb2Stages->text(), "Multiple stages (From edge to edge)");
        EXPECT_EQ(window.b_advanced_multi_stages->text(), "Advanced ...");
        EXPECT_EQ(window.rgWasteType->button(1)->text(), "At the margin of the sheet");
        EXPECT_EQ(window.eLatimeMinimadeRupere->toolTip(), "Both waste's sizes must be greater than this value.");
        EXPECT_EQ(window.bbCancel->text(), "Cancel");
        // On showing, the focus starts on the cut thickness edit.
        EXPECT_EQ(window.focusWidget(), window.eGrosimeaTaieturii2D);
    });
    // An immediately called lambda gives a block with engine 2, so the screenshot shows the
    // Advanced button enabled.
    window.show_parameters([] {
        t_parameters_2d_fractional p = unusual_block();
        p.which_optimization_engine = 2;
        return p;
    }());
    window.show();
    QApplication::processEvents();
    // Writes a file only when KW_SCREENSHOT_DIR is set.
    save_screenshot(window, "technical-settings-2d");
    window.hide();
}

}  // namespace
