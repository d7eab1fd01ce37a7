/*
 * Tests the multi-stage 2D technical settings window against the program's registry key and a
 * t_parameters_2d_fractional block. At start-up the window reads six values from the store into
 * its controls. show_parameters and read_parameters move those same six fields between the
 * controls and a block, leaving every other field of the block alone. Destroying the window writes
 * the controls back to the store. The fixture's multi_stages() gives the window, and
 * drop_multi_stages() destroys it so that the next multi_stages() call starts again from the
 * store. Modal checks run inside show(), and the fixture's dialogs object records the message
 * texts so the tests can compare them.
 */
#include "dialogs/technical_settings_multi_stages_2d_window.h"

#include <QApplication>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/registry.h"
#include "storage/number_texts.h"
#include "storage/project_files.h"
#include "technical_settings_fixture.h"
#include "ui/text_conversion.h"

namespace {

// What the window's controls hold, in the store's terms.
struct t_shown {
    // Held as the edit's text, so a fraction compares as typed ("1/2") and a decimal in its shown
    // form ("1.50" becomes "1.5").
    std::string tolerance;
    int stages;
    // True only when the horizontal button is checked and the vertical one is not, so a state with
    // both or neither checked never equals a horizontal state.
    bool horizontal;
    bool same_height;
    bool single_piece;
    bool strips_first;

    // The defaulted equality lets EXPECT_EQ compare a whole window state in one check.
    bool operator==(const t_shown&) const = default;
};

// Lets gtest print a state that fails to match; the four flags are printed run together, so {0, 2,
// 1000} means horizontal set and the other three flags clear.
std::ostream& operator<<(std::ostream& out, const t_shown& s)
{
    return out << "{" << s.tolerance << ", " << s.stages << ", " << s.horizontal << s.same_height << s.single_piece
               << s.strips_first << "}";
}

// What the window shows when the store gives it nothing usable: tolerance 0, two stages,
// horizontal first cut and all three boxes clear.
const t_shown built_in{"0", 2, true, false, false, false};

// The stage count is taken from the up-down's Position, not from the text of its edit.
t_shown shown_by(Tf_technical_settings_multi_stages_2D_window& w)
{
    return {w.eHeightTolerance->text().toStdString(),
            w.udNumberOfStages->Position(),
            w.rbHorizontal->isChecked() && !w.rbVertical->isChecked(),
            w.cbOnlyPiecesOfTheSameHeightOnTheLastStage->isChecked(),
            w.cbSinglePieceStrips->isChecked(),
            w.cb_cut_all_strips_first->isChecked()};
}

class multi_stages_window : public technical_settings_fixture {
protected:
    // Opens the program key with creation allowed, lets the case write into it, then closes
    // whatever key is open at that point. A failed open returns from this helper before anything
    // is written.
    static void store(const std::function<void(t_registry&)>& write)
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key(program_registry_key, true));
        write(registry);
        ASSERT_TRUE(registry.close_key());
    }

    // Queues the answer the modal loop ends with, then shows the window modally; the action runs
    // inside that loop, while the window is on screen.
    TModalResult show(TModalResult answer, const std::function<void()>& action)
    {
        dialogs.expect_modal(answer, [action](TForm&) { action(); });
        return multi_stages().ShowModal();
    }
};

// The name of an instance, the writes made before start-up, and the state the window must then
// show. A null writer means nothing is written, so the program key stays absent.
struct start_case {
    const char* what;
    std::function<void(t_registry&)> stored;
    t_shown expected;
};

class multi_stages_start : public multi_stages_window, public ::testing::WithParamInterface<start_case> {};

TEST_P(multi_stages_start, takes_the_stored_values_over_the_settings_file)
{
    // The writes happen before the first multi_stages() call, so the window's start-up reads them.
    if (GetParam().stored)
        store(GetParam().stored);
    EXPECT_EQ(shown_by(multi_stages()), GetParam().expected);

    // Start-up reads them into the job's block, over what technical.xml
    // gave it; the other fields stay.
    t_parameters_2d_fractional job;
    // Each of the six fields starts with a value that differs from every expected case (6 stages,
    // vertical, tolerance 3, all flags set), so a field that read_parameters fails to write is
    // caught. optimization_level lies outside the six fields and must keep its 42.
    job.number_of_stages = 6;
    job.first_direction_multi_stages = 1;
    job.size_tolerance.set_decimal(3);
    job.only_pieces_of_the_same_size_in_a_strip = 1;
    job.single_piece_strips = 1;
    job.cut_all_strips_first = 1;
    job.optimization_level = 42;
    multi_stages().read_parameters(job);
    const t_shown& e = GetParam().expected;
    EXPECT_EQ(job.number_of_stages, e.stages);
    // The direction is stored as 0 for horizontal and 1 for vertical.
    EXPECT_EQ(job.first_direction_multi_stages, e.horizontal ? 0 : 1);
    EXPECT_EQ(text_of(job.size_tolerance), e.tolerance);
    EXPECT_EQ(job.only_pieces_of_the_same_size_in_a_strip, e.same_height ? 1 : 0);
    EXPECT_EQ(job.single_piece_strips, e.single_piece ? 1 : 0);
    EXPECT_EQ(job.cut_all_strips_first, e.strips_first ? 1 : 0);
    EXPECT_EQ(job.optimization_level, 42);
}

// Stage counts are clamped when read: a stored 25 shows as 10, and 0 or -4 show as 1. An empty
// tolerance string leaves the tolerance at 0.
INSTANTIATE_TEST_SUITE_P(
    table, multi_stages_start,
    ::testing::Values(
        start_case{"no_key", nullptr, built_in},
        start_case{"another_key_only",
                   [](t_registry& r) {
                       // The program key is closed and NumberOfStages is written under another
                       // key. The window still shows built_in, so it reads only its own key.
                       // store() then closes this other key.
                       r.close_key();
                       r.open_key("Software\\Brindlemoor\\Other", true);
                       r.write_integer("NumberOfStages", 5);
                   },
                   built_in},
        start_case{"every_value",
                   [](t_registry& r) {
                       // Written with spaces and a trailing zero, so this case checks that the
                       // tolerance is trimmed and reformatted when shown.
                       r.write_string("HeightTolerance", " 1.50 ");
                       r.write_integer("NumberOfStages", 3);
                       r.write_bool("Horizontal2Stages", false);
                       r.write_bool("PieceOfTheSameHeightInTheLastStage", true);
                       r.write_bool("SinglePieceStrips", true);
                       r.write_bool("cut_all_strips_first", true);
                   },
                   t_shown{"1.5", 3, false, true, true, true}},
        start_case{"fraction_tolerance_and_any_non_zero_is_true",
                   [](t_registry& r) {
                       // Integers 7 and -1 are read as booleans and both count as true.
                       // NumberOfStages is absent here, yet SinglePieceStrips is still read, so a
                       // missing value does not end the reading; only a value of the wrong type
                       // does.
                       r.write_string("HeightTolerance", "1/2");
                       r.write_integer("SinglePieceStrips", 7);
                       r.write_integer("Horizontal2Stages", -1);
                   },
                   t_shown{"1/2", 2, true, false, true, false}},
        start_case{"unreadable_tolerance_shown_as_read", [](t_registry& r) { r.write_string("HeightTolerance", ""); },
                   t_shown{"0", 2, true, false, false, false}},
        start_case{"stages_above_the_range", [](t_registry& r) { r.write_integer("NumberOfStages", 25); },
                   t_shown{"0", 10, true, false, false, false}},
        start_case{"stages_below_the_range", [](t_registry& r) { r.write_integer("NumberOfStages", 0); },
                   t_shown{"0", 1, true, false, false, false}},
        start_case{"negative_stages", [](t_registry& r) { r.write_integer("NumberOfStages", -4); },
                   t_shown{"0", 1, true, false, false, false}},
        // The reading ends at the first value of the wrong type.
        start_case{"wrong_type_in_the_middle",
                   [](t_registry& r) {
                       // The tolerance "2" and the vertical direction are taken. Reading stops at
                       // the text value of the same-height flag, so the 5 stages and the
                       // cut_all_strips_first value keep their built-in values. This shows that
                       // the same-height flag is read before the stage count.
                       r.write_string("HeightTolerance", "2");
                       r.write_bool("Horizontal2Stages", false);
                       r.write_string("PieceOfTheSameHeightInTheLastStage", "1");
                       r.write_integer("NumberOfStages", 5);
                       r.write_bool("cut_all_strips_first", true);
                   },
                   t_shown{"2", 2, false, false, false, false}},
        start_case{"wrong_type_first",
                   [](t_registry& r) {
                       // Wrong type at the very first value, so even the valid stage count 5 is
                       // ignored.
                       r.write_integer("HeightTolerance", 4);
                       r.write_integer("NumberOfStages", 5);
                   },
                   built_in},
        start_case{"stages_as_text",
                   [](t_registry& r) {
                       // The same-height flag is taken, and the stage count as text stops the
                       // reading, so SinglePieceStrips stays clear: the single-piece flag is read
                       // after the stage count.
                       r.write_bool("PieceOfTheSameHeightInTheLastStage", true);
                       r.write_string("NumberOfStages", "4");
                       r.write_bool("SinglePieceStrips", true);
                   },
                   t_shown{"0", 2, true, true, false, false}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(multi_stages_window, writes_what_its_controls_hold_when_destroyed)
{
    // The block gives the controls a vertical direction, 4 stages, tolerance 1/2, the same-height
    // flag and the cut-all-strips-first flag.
    t_parameters_2d_fractional block;
    block.number_of_stages = 4;
    block.first_direction_multi_stages = 1;
    block.size_tolerance.numerator = 1;
    block.size_tolerance.denominator = 2;
    block.only_pieces_of_the_same_size_in_a_strip = 1;
    block.cut_all_strips_first = 1;
    multi_stages().show_parameters(block);
    // Typed but not confirmed, as a window closed from its title bar
    // leaves it.
    multi_stages().eHeightTolerance->setText("  3/4 ");
    // Destroying the window writes the store without any OK, so the typed text is what gets
    // stored.
    drop_multi_stages();

    t_registry registry;
    ASSERT_TRUE(registry.open_key_read_only(program_registry_key));
    EXPECT_EQ(registry.read_string("HeightTolerance"), "3/4");
    EXPECT_EQ(registry.read_integer("NumberOfStages"), 4);
    // The vertical direction is stored as Horizontal2Stages 0, and the booleans read back as
    // integers 0 or 1.
    EXPECT_EQ(registry.read_integer("Horizontal2Stages"), 0);
    EXPECT_EQ(registry.read_integer("PieceOfTheSameHeightInTheLastStage"), 1);
    EXPECT_EQ(registry.read_integer("SinglePieceStrips"), 0);
    EXPECT_EQ(registry.read_integer("cut_all_strips_first"), 1);
    registry.close_key();

    // The next start shows them again.
    EXPECT_EQ(shown_by(multi_stages()), (t_shown{"3/4", 4, false, true, false, true}));
}

TEST_F(multi_stages_window, a_store_it_cannot_open_is_left_alone)
{
    // A store file that holds broken text must survive the window being destroyed unchanged, and
    // reading it must give built_in without a message.
    const std::string path = t_registry::store_file_path();
    // Set before the window is destroyed, so a write would have stored 7 stages; the unchanged
    // file proves no write took place.
    multi_stages().udNumberOfStages->setPosition(7);
    std::filesystem::create_directories(t_registry::store_folder());
    scratch_folder::write(path, "<registry><key");
    drop_multi_stages();
    EXPECT_EQ(scratch_folder::read(path), "<registry><key");
    // Reading it gives the built-in values, without a message.
    EXPECT_EQ(shown_by(multi_stages()), built_in);
    EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(multi_stages_window, shows_and_reads_only_the_six_fields)
{
    // Direction 2 is neither 0 nor 1. It shows as vertical and is read back as 1.
    t_parameters_2d_fractional shown;
    shown.number_of_stages = 5;
    shown.first_direction_multi_stages = 2;
    shown.size_tolerance.set_decimal(0.25);
    shown.single_piece_strips = 1;
    multi_stages().show_parameters(shown);
    EXPECT_EQ(shown_by(multi_stages()), (t_shown{"0.25", 5, false, false, true, false}))
        << "any direction but 0 is vertical";

    t_parameters_2d_fractional read;
    // Fields outside the six must come back from read_parameters as they were set here.
    read.optimization_level = 9;
    read.cutter_thickness.set_decimal(4);
    multi_stages().read_parameters(read);
    EXPECT_EQ(read.number_of_stages, 5);
    EXPECT_EQ(read.first_direction_multi_stages, 1);
    EXPECT_EQ(text_of(read.size_tolerance), "0.25");
    EXPECT_EQ(read.single_piece_strips, 1);
    EXPECT_EQ(read.optimization_level, 9);
    EXPECT_EQ(text_of(read.cutter_thickness), "4");
}

struct typed_stages_case {
    // The text put into the stage edit, and the stage count read_parameters must then give.
    const char* typed;
    int read;
};

class multi_stages_typed : public multi_stages_window, public ::testing::WithParamInterface<typed_stages_case> {};

TEST_P(multi_stages_typed, stages_are_kept_within_one_to_ten)
{
    t_parameters_2d_fractional block;
    // Three stages are shown first, so an input that is refused or empty leaves the count at 3.
    block.number_of_stages = 3;
    multi_stages().show_parameters(block);
    // Replacing the selection through insert passes the text through the edit's input checks, as
    // typing would.
    multi_stages().eNumberOfStages->selectAll();
    multi_stages().eNumberOfStages->insert(QString::fromUtf8(GetParam().typed));
    t_parameters_2d_fractional read;
    multi_stages().read_parameters(read);
    EXPECT_EQ(read.number_of_stages, GetParam().read) << GetParam().typed;
}

// Typed counts are clamped: "25" and "99999999999" read as 10, and "0" reads as 1. An empty edit
// keeps the shown 3.
INSTANTIATE_TEST_SUITE_P(table, multi_stages_typed,
                         ::testing::Values(typed_stages_case{"7", 7}, typed_stages_case{"10", 10},
                                           typed_stages_case{"25", 10}, typed_stages_case{"99999999999", 10},
                                           typed_stages_case{"0", 1}, typed_stages_case{"", 3},
                                           // Not digits: the keys are refused.
                                           typed_stages_case{"-5", 3}, typed_stages_case{"x", 3}));

TEST_F(multi_stages_window, the_tolerance_follows_its_switch)
{
    // A default block leaves the same-height box clear, so the tolerance edit and its label start
    // disabled.
    multi_stages().show_parameters(t_parameters_2d_fractional());
    show(mrCancel, [&] {
        Tf_technical_settings_multi_stages_2D_window& w = multi_stages();
        EXPECT_FALSE(w.eHeightTolerance->isEnabled());
        EXPECT_FALSE(w.lHeightTolerance->isEnabled());
        w.cbOnlyPiecesOfTheSameHeightOnTheLastStage->click();
        EXPECT_TRUE(w.eHeightTolerance->isEnabled());
        EXPECT_TRUE(w.lHeightTolerance->isEnabled());
        // At start the focus is on the stages control, or on its focus proxy if it has one.
        EXPECT_EQ(w.focusWidget(), w.udNumberOfStages->focusProxy() ? w.udNumberOfStages->focusProxy()
                                                                     : static_cast<QWidget*>(w.udNumberOfStages));
        EXPECT_EQ(w.windowTitle(), "Technical settings - Multiple stages");
        EXPECT_EQ(w.gb2StageFirstCut->title(), "First cut direction for multiple stage optimization.");
        EXPECT_EQ(w.cbOnlyPiecesOfTheSameHeightOnTheLastStage->text(), "Pieces of the same height in the last stage");
    });
}

TEST_F(multi_stages_window, ok_refuses_a_bad_tolerance_and_leaving_it_too)
{
    struct check_case {
        const char* text;
        const char* on_ok;
        const char* on_leaving;
    };
    const char* const not_a_number =
        "The value must be a real or fractional number. Try to replace the comma with the dot if you want to enter a "
        "real number.";
    // Each case gives the text, the message expected when the edit is left, and the message
    // expected on OK; nullptr means no message. A mixed number such as "1 1/2" is accepted.
    const check_case cases[] = {{"-1", "The value must be greater than zero", "The value must be greater or equal to zero"},
                                {"0,5", not_a_number, not_a_number},
                                {"", not_a_number, not_a_number},
                                {"0", nullptr, nullptr},
                                {"1 1/2", nullptr, nullptr}};
    t_parameters_2d_fractional block;
    // The same-height flag enables the tolerance edit, so its checks apply.
    block.only_pieces_of_the_same_size_in_a_strip = 1;
    for (const check_case& c : cases) {
        multi_stages().show_parameters(block);
        // One past the current count, so the comparison at the end skips one more record than
        // those already there and then expects only this case's messages.
        const std::size_t before = dialogs.records().size() + 1;
        const TModalResult result = show(mrNone, [&] {
            Tf_technical_settings_multi_stages_2D_window& w = multi_stages();
            w.eHeightTolerance->setText(c.text);
            // The expected answer is queued before the call that shows the message.
            if (c.on_leaving)
                dialogs.expect_message(mrOk);
            // Calls the exit handler directly, as leaving the edit would.
            w.eHeightToleranceExit();
            if (c.on_ok)
                dialogs.expect_message(mrOk);
            // Focus is moved off the edit first, so the check on OK that puts focus back on the
            // tolerance edit can be seen.
            w.cbSinglePieceStrips->setFocus();
            w.bbOk->click();
            // close_allowed 0 keeps the window open after a refused OK; Cancel then ends the modal
            // with mrCancel, while an accepted OK ends it with mrOk.
            EXPECT_EQ(w.close_allowed, c.on_ok ? 0 : 1) << c.text;
            if (c.on_ok) {
                EXPECT_EQ(w.focusWidget(), w.eHeightTolerance) << c.text;
                w.bbCancel->click();
            }
        });
        EXPECT_EQ(result, c.on_ok ? mrCancel : mrOk) << c.text;
        QStringList expected;
        // The leave message is expected before the OK message, in the order the two checks ran.
        for (const char* message : {c.on_leaving, c.on_ok})
            if (message)
                expected << message;
        EXPECT_EQ(dialogs.texts().mid(static_cast<int>(before)), expected) << c.text;
    }
}

TEST_F(multi_stages_window, cancel_puts_back_what_was_shown)
{
    // Cancel must restore all six controls to what show_parameters put in them, after each control
    // has been changed.
    t_parameters_2d_fractional block;
    block.number_of_stages = 3;
    block.first_direction_multi_stages = 1;
    block.size_tolerance.set_decimal(0.5);
    block.cut_all_strips_first = 1;
    multi_stages().show_parameters(block);
    const t_shown before = shown_by(multi_stages());
    const TModalResult result = show(mrNone, [&] {
        Tf_technical_settings_multi_stages_2D_window& w = multi_stages();
        w.udNumberOfStages->setPosition(8);
        w.rbHorizontal->setChecked(true);
        w.eHeightTolerance->setText("9");
        w.cb_cut_all_strips_first->setChecked(false);
        w.cbSinglePieceStrips->setChecked(true);
        w.cbOnlyPiecesOfTheSameHeightOnTheLastStage->setChecked(true);
        w.bbCancel->click();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(shown_by(multi_stages()), before);
}

TEST_F(multi_stages_window, screenshot)
{
    t_parameters_2d_fractional block;
    block.number_of_stages = 3;
    block.only_pieces_of_the_same_size_in_a_strip = 1;
    block.size_tolerance.set_decimal(0.5);
    multi_stages().show_parameters(block);
    // processEvents lets the shown window lay out and paint before the capture; the window is
    // hidden again afterwards.
    multi_stages().show();
    QApplication::processEvents();
    save_screenshot(multi_stages(), "technical-settings-multi-stages");
    multi_stages().hide();
}

}  // namespace
