// The optimal stock size window over a small job in the engine: what it
// shows, the refusals of Start, a search with its rows, Stop, a close
// during a search, and the stock item a selected row becomes.

#include "dialogs/find_optimal_size_of_stock_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "../core/comma_locale.h"
#include "../translations/ui_text_table_guard.h"
#include "core/base/text_to_fractional.h"
#include "engine/cutting_engine.h"
#include "scripted_responder.h"
#include "translations/ui_language.h"
#include "optimal_size_parts.h"

namespace {

// Fixture that puts its own engine in place of the global cutting_engine for the length of one
// test and puts the previous pointer back afterwards. The window is built only on first use, so
// parts added before that are already in the engine when it opens.
class find_optimal_size_window : public ::testing::Test {
protected:
    // The previous engine is saved before anything replaces it. English is loaded so that the
    // captions and messages the tests compare against are the English texts.
    find_optimal_size_window() : previous_engine_(cutting_engine)
    {
        load_ui_language("English");
        // From here on, the window reads the parts that add() pushes into this fixture's engine.
        cutting_engine = &engine;
    }
    ~find_optimal_size_window() override
    {
        // The window is destroyed first, while the global still points at this fixture's engine.
        // The previous pointer is restored only after that, and the engine member is destroyed
        // after this body, so the window never outlives the engine it was built over.
        window_.reset();
        cutting_engine = previous_engine_;
    }

    // Tests call this before the first window() call, so the window finds the parts when it is
    // built and shown.
    void add(const t_part_fractional_or_true_shape& part) { engine.parts.items.push_back(part); }

    // Builds and shows the window on the first call. Later calls return the same instance, so
    // every helper in one test acts on one window.
    Tf_FindOptimalSizeOfStock_window& window()
    {
        if (!window_) {
            window_ = std::make_unique<Tf_FindOptimalSizeOfStock_window>();
            window_->show();
        }
        return *window_;
    }

    // Fills the range edits in this order: min, max and step length, then min, max and step width.
    // Edits past the last text given keep their contents, so three texts change only the length
    // range. At most six texts may be given.
    void set_ranges(std::initializer_list<const char*> texts)
    {
        QLineEdit* const edits[] = {window().eMinLengthRange, window().eMaxLengthRange, window().eStepLengthRange,
                                    window().eMinWidthRange,  window().eMaxWidthRange,  window().eStepWidthRange};
        int i = 0;
        for (const char* text : texts)
            edits[i++]->setText(QString::fromUtf8(text));
    }

    // Selects by the shown name. For a name not in the list, findText gives -1, and
    // setCurrentIndex(-1) leaves no item selected.
    void choose(const char* material)
    {
        window().cbMaterialName->setCurrentIndex(window().cbMaterialName->findText(QString::fromUtf8(material)));
    }

    // Grid rows minus the fixed header rows. For example, a grid of 5 rows with 1 fixed row gives
    // 4 result rows.
    int result_rows() { return window().pgOptimalLength.RowCount() - window().pgOptimalLength.FixedRows(); }

    // Moves the current cell to column 0 of the row, then runs the click handler by hand, as a
    // user's click would, so the window acts on that row.
    void select_row(int row)
    {
        window().pgOptimalLength.set_current_cell(0, row);
        window().pgOptimalLengthClick();
    }

    // Declared first so it is destroyed last, after the responder, the engine and the window.
    ui_text_table_guard texts_;
    t_cutting_engine engine;
    // Holds the answers queued with expect_message and records every dialog shown; tests read
    // these back through texts() and records().
    t_scripted_responder dialogs;

private:
    t_cutting_engine* previous_engine_;
    std::unique_ptr<Tf_FindOptimalSizeOfStock_window> window_;
};

TEST_F(find_optimal_size_window, shows_the_materials_sorted_with_their_kinds_and_default_ranges)
{
    add(make_part("Pine", u"600", u"400"));
    add(make_part("Oak", u"1000", u"0"));
    add(make_part("Ash", u"500", u"300"));
    TComboBox& combo = *window().cbMaterialName;
    // Oak has a zero width and becomes a linear material. Ash and Pine have widths and are
    // rectangular. The combo lists all three by name.
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), "Ash");
    EXPECT_EQ(combo.itemText(1), "Oak");
    EXPECT_EQ(combo.itemText(2), "Pine");
    EXPECT_EQ(combo.itemData(0).toInt(), stock_material_rectangular);
    EXPECT_EQ(combo.itemData(1).toInt(), stock_material_linear);
    EXPECT_EQ(combo.currentIndex(), 0);
    // Ash comes first and is selected. Its length range starts at its part's 500, and its width
    // range ends at 301, one more than the part's 300 width.
    EXPECT_EQ(window().eMinLengthRange->text(), "500");
    EXPECT_EQ(window().eMaxWidthRange->text(), "301");
    EXPECT_TRUE(window().bbStartFindOptimalLength->isEnabled());
    EXPECT_FALSE(window().bbStopFindOptimalLength->isEnabled());
    EXPECT_FALSE(window().bb_add_to_stock->isEnabled());
    EXPECT_EQ(window().pgOptimalLength.text(3, 0), "Utilization of parts %");
    EXPECT_EQ(window().windowTitle(), "Find the optimal size of stock pieces");

    // A linear material gets a length range from its part's 1000 to 1001, and a width range of 0
    // to 0.
    choose("Oak");
    EXPECT_EQ(window().eMinLengthRange->text(), "1000");
    EXPECT_EQ(window().eMaxLengthRange->text(), "1001");
    EXPECT_EQ(window().eMinWidthRange->text(), "0");
    EXPECT_EQ(window().eMaxWidthRange->text(), "0");
}

TEST_F(find_optimal_size_window, a_refused_start_names_the_fault_focuses_the_edit_and_searches_nothing)
{
    add(make_part("Oak", u"1000", u"0"));
    // Only the length edits are set. A minimum of 1005 above a maximum of 1000 is refused.
    set_ranges({"1005", "1000", "1"});
    // One OK answer is queued for the error box that the refusal shows.
    dialogs.expect_message(mrOk);
    window().bbStartFindOptimalLengthClick();
    EXPECT_EQ(dialogs.texts(), QStringList{"Incorrect value"});
    EXPECT_EQ(dialogs.records().at(0).message_kind, mtError);
    EXPECT_EQ(window().focusWidget(), window().eMaxLengthRange);
    EXPECT_EQ(result_rows(), 0);

    // The length range is now valid, but a step of 0.0 is refused with its own text, and the focus
    // moves to the step edit.
    set_ranges({"1000", "1000", "0.0"});
    dialogs.expect_message(mrOk);
    window().bbStartFindOptimalLengthClick();
    EXPECT_EQ(dialogs.texts().last(), "The value must be greater than zero");
    EXPECT_EQ(window().focusWidget(), window().eStepLengthRange);
    EXPECT_EQ(result_rows(), 0);
    // Neither refusal added anything to the engine's stock.
    EXPECT_TRUE(engine.stock.items.empty());
}

TEST_F(find_optimal_size_window, a_search_lists_its_rows_and_a_selected_row_becomes_a_stock_item)
{
    add(make_part("Oak", u"400", u"0", 3));
    choose("Oak");
    // With a step of 0, Start writes 1 into the step edit and searches 1000, 1001, 1002 and 1003:
    // four rows. The progress bar's maximum is also four.
    set_ranges({"1000", "1003", "0"});
    window().bbStartFindOptimalLengthClick();
    EXPECT_EQ(window().eStepLengthRange->text(), "1");
    ASSERT_EQ(result_rows(), 4);
    EXPECT_EQ(window().pbOptimalLength->maximum(), 4);
    EXPECT_TRUE(window().bb_add_to_stock->isEnabled());
    EXPECT_TRUE(window().bbStartFindOptimalLength->isEnabled());
    EXPECT_FALSE(window().bbStopFindOptimalLength->isEnabled());
    // Row 2 is the second result row and holds length 1001. Its width column shows 0 for a linear
    // material, and its third column holds 2, the count that becomes the item's quantity.
    EXPECT_EQ(window().pgOptimalLength.text(0, 2), "1001");
    EXPECT_EQ(window().pgOptimalLength.text(1, 2), "0");
    EXPECT_EQ(window().pgOptimalLength.value(2, 2).toInt(), 2);

    select_row(2);
    t_stock_fractional_or_true_shape item;
    // The selected row fills the item with its length, width, count and material. The item is
    // marked as used.
    window().selected_row_to_stock(item);
    EXPECT_DOUBLE_EQ(item.length.to_double(), 1001.0);
    EXPECT_TRUE(item.width.is_zero());
    EXPECT_EQ(item.quantity, 2);
    EXPECT_EQ(item.material.to_utf8().str(), "Oak");
    EXPECT_EQ(item.use_it, 1);

    // A change of the ranges empties the list.
    window().eMaxLengthRange->setText("1010");
    // The edit alone clears the rows and disables Add to stock; no new search is needed.
    EXPECT_EQ(result_rows(), 0);
    EXPECT_FALSE(window().bb_add_to_stock->isEnabled());
}

// In decimal mode the sizes show with the user's decimal comma; the stock
// item is made from the row's values, not read back from that text, and
// the values move with their row when the user sorts.
TEST_F(find_optimal_size_window, a_row_sorted_under_a_decimal_comma_becomes_the_right_stock_item)
{
    // Sets a locale with a decimal comma for this test only, if the system can build one.
    comma_locale_scope comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma can be built here";
    add(make_part("Oak", u"500.5", u"0", 2));
    choose("Oak");
    // Typed as the user of that locale types them.
    set_ranges({"1001", "1002,5", "0,5"});
    window().bbStartFindOptimalLengthClick();
    // 1001 to 1002.5 in steps of 0.5 gives four lengths: 1001, 1001.5, 1002 and 1002.5.
    ASSERT_EQ(result_rows(), 4);
    EXPECT_EQ(window().pgOptimalLength.text(0, 1), "1001");
    EXPECT_EQ(window().pgOptimalLength.text(0, 2), "1001,5");

    // Sorting column 0 with false puts 1002,5 at the top. Row 1 must then give 1002.5 and that
    // row's count of 1, which shows the values moved with their row.
    window().pgOptimalLength.sort_by_column(0, false);
    EXPECT_EQ(window().pgOptimalLength.text(0, 1), "1002,5");
    select_row(1);
    t_stock_fractional_or_true_shape item;
    window().selected_row_to_stock(item);
    EXPECT_DOUBLE_EQ(item.length.to_double(), 1002.5);
    EXPECT_EQ(item.quantity, 1);
}

TEST_F(find_optimal_size_window, stop_and_a_close_during_a_long_search_end_it)
{
    add(make_part("Oak", u"400", u"0", 3));
    choose("Oak");
    // About 899,000 lengths with a step of 1. A full search would leave far more than 1000 rows,
    // so fewer rows show that it ended early.
    set_ranges({"1000", "900000", "1"});
    // A zero-delay timer fires only when the event loop turns. It fires during the search, so
    // while it runs the search is on and Start is disabled, and it presses Stop.
    QTimer::singleShot(0, &window(), [this] {
        EXPECT_TRUE(window().searching());
        EXPECT_FALSE(window().bbStartFindOptimalLength->isEnabled());
        window().bbStopFindOptimalLength->click();
    });
    window().bbStartFindOptimalLengthClick();
    EXPECT_GT(result_rows(), 0);
    EXPECT_LT(result_rows(), 1000);
    EXPECT_FALSE(window().searching());
    EXPECT_TRUE(window().bbStartFindOptimalLength->isEnabled());

    // A close asked for during the search stops it; the window stays until
    // the search has returned.
    QTimer::singleShot(0, &window(), [this] { EXPECT_FALSE(window().Close()); });
    window().bbStartFindOptimalLengthClick();
    EXPECT_LT(result_rows(), 1000);
    EXPECT_FALSE(window().searching());
}

TEST_F(find_optimal_size_window, an_inch_search_appends_an_exact_fraction)
{
    add(make_part("Oak", u"48 1/2", u"0", 2));
    choose("Oak");
    // 96 to 98 in half-inch steps gives five lengths: 96, 96 1/2, 97, 97 1/2 and 98. Row 2 is 96
    // 1/2.
    set_ranges({"96", "98", "1/2"});
    window().bbStartFindOptimalLengthClick();
    ASSERT_EQ(result_rows(), 5);
    EXPECT_EQ(window().pgOptimalLength.text(0, 2), "96 1/2");
    select_row(2);
    t_stock_fractional_or_true_shape item;
    window().selected_row_to_stock(item);
    // The length comes back as a whole part and an exact 1/2, not as a rounded decimal.
    EXPECT_DOUBLE_EQ(item.length.whole, 96.0);
    EXPECT_EQ(item.length.numerator, 1);
    EXPECT_EQ(item.length.denominator, 2);
}

// What a new user meets first: the example job, each material with its
// default ranges, then a long bar range stopped early and a row taken.
TEST_F(find_optimal_size_window, the_example_job_searches_both_materials)
{
    // The example job has two materials. Each is searched with the ranges the window fills in when
    // that material is chosen.
    engine.load_example_project();
    const int stock_items = engine.stock.count();
    TComboBox& combo = *window().cbMaterialName;
    ASSERT_EQ(combo.count(), 2);

    choose("wood");
    EXPECT_EQ(window().eMinLengthRange->text(), "890");
    EXPECT_EQ(window().eMinWidthRange->text(), "680");
    window().bbStartFindOptimalLengthClick();
    EXPECT_EQ(result_rows(), 4);
    EXPECT_EQ(window().pgOptimalLength.text(1, 1), "680");

    choose("pipe");
    // Choosing another material clears the rows of the previous one.
    EXPECT_EQ(result_rows(), 0);
    window().bbStartFindOptimalLengthClick();
    EXPECT_EQ(result_rows(), 2);

    // A long range for the bars, stopped by the timer as soon as the search lets events run.
    window().eMaxLengthRange->setText("100000");
    QTimer::singleShot(0, &window(), [this] { window().bbStopFindOptimalLength->click(); });
    window().bbStartFindOptimalLengthClick();
    ASSERT_GT(result_rows(), 0);
    EXPECT_LT(result_rows(), 1000);
    select_row(1);
    EXPECT_TRUE(window().bb_add_to_stock->isEnabled());
    t_stock_fractional_or_true_shape item;
    window().selected_row_to_stock(item);
    EXPECT_DOUBLE_EQ(item.length.to_double(), 457.0);
    EXPECT_EQ(item.quantity, 30);
    // Taking a row into an item does not add it to the engine's stock; the count is the same as
    // before.
    EXPECT_EQ(engine.stock.count(), stock_items);
}

// Saves the window with the rows of a sheet search when KW_SCREENSHOT_DIR
// names a folder.
TEST_F(find_optimal_size_window, screenshot_with_results)
{
    const QByteArray folder = qgetenv("KW_SCREENSHOT_DIR");
    // Without the variable the test is skipped, so ordinary runs write no files.
    if (folder.isEmpty())
        GTEST_SKIP() << "KW_SCREENSHOT_DIR is not set";
    add(make_part("Birch plywood 18", u"600", u"400", 4));
    add(make_part("Birch plywood 18", u"300", u"250", 6));
    add(make_part("Aluminium tube", u"1250", u"0", 5));
    choose("Birch plywood 18");
    // A sheet material, so all six edits count: length and width each in steps of 50.
    set_ranges({"1200", "1300", "50", "800", "900", "50"});
    window().bbStartFindOptimalLengthClick();
    select_row(3);
    // Lets the window paint the rows and the selection before grab() copies it.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    window().grab().save(QString::fromUtf8(folder) + "/find_optimal_size_of_stock.png");
}

// Saves the window with the rows of a bar search whose pieces differ in
// length when KW_SCREENSHOT_DIR names a folder: the rows start at the
// longest piece.
TEST_F(find_optimal_size_window, screenshot_of_a_bar_search)
{
    const QByteArray folder = qgetenv("KW_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KW_SCREENSHOT_DIR is not set";
    add(make_part("Steel bar 20", u"300", u"0", 3));
    add(make_part("Steel bar 20", u"1003", u"0"));
    choose("Steel bar 20");
    set_ranges({"1000", "1005", "1"});
    window().bbStartFindOptimalLengthClick();
    // The range starts at 1000, but the rows start at the longest piece, 1003, and give 1003, 1004
    // and 1005.
    EXPECT_EQ(result_rows(), 3);
    select_row(1);
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    window().grab().save(QString::fromUtf8(folder) + "/find_optimal_size_of_bars.png");
}

}  // namespace
