// The results page of the sheets: scale and scroll figures, the view state
// after tab changes, zooming and scrolling, grouping and its tab captions,
// the exclusive piece-number switch and the repeat-count hint, on real
// controls over an engine's result list.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <vector>

#include "../translations/ui_text_table_guard.h"
#include "drawing_fixtures.h"
#include "engine/cutting_engine.h"
#include "ui/image_control.h"
#include "ui/menu_item.h"
#include "ui/scroll_bar.h"
#include "storage/app_settings.h"
#include "translations/ui_language.h"
#include "views/percent_text.h"
#include "views/results_page_2d.h"

namespace {

// Each case pairs a text with the value it must read as. Spaces are trimmed and the sign may stand
// before or after the number. Zero, a value as small as 0.001, a negative, a word, an empty text
// and a doubled sign all give 100.
TEST(PercentText, ReadsTrimmedPercentagesAndFallsBackTo100)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {{" 85 % ", 85.0}, {"150%", 150.0}, {"%40", 40.0}, {"12.5", 12.5},   {"0", 100.0},
                 {"0.001%", 100.0}, {"-20%", 100.0}, {"word", 100.0}, {"", 100.0}, {"50%%", 100.0}};
    // The streamed text names the failing case in quotes, so leading and trailing spaces stay
    // visible in the message.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(parse_percent_text(c.text), c.value) << '"' << c.text << '"';
}

// Each case gives a selector text, the zoom that must be used, and the expected maximum and large
// change of both scroll bars for a 2000 by 1000 sheet on a 915 by 529 picture.
TEST(SheetScale, FiguresForZoomsOfTheSelector)
{
    // The table's bar figures equal the picture side times (zoom / 100 - 1), plus 10, truncated,
    // with a tenth of that as the large change. At 200 % the width gives 915 + 10 = 925 and 92. At
    // 25 % it gives -686.25 + 10, truncated to -676, and -67.
    const struct {
        const char* zoom;
        double zoom_used;
        int h_max, h_large, v_max, v_large;
    } cases[] = {
        // 2000 x 1000 on 915 x 529 with "A" 13 high: fit = 889 / 2000.
        {"100%", 100, 10, 1, 10, 1},
        {"200%", 200, 925, 92, 539, 53},
        {"500%", 500, 3670, 367, 2126, 212},
        // Outside 25..500 the zoom is held at the bound; text that is not a
        // number is 100 %.
        {"900%", 500, 3670, 367, 2126, 212},
        {"10%", 25, -676, -67, -386, -38},
        {"much", 100, 10, 1, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        // The arguments are picture width and height, margin, sheet length and width, and selector
        // text. The margin comes back as given in every case.
        const t_sheet_scale_figures f = compute_sheet_scale(915, 529, 13, 2000, 1000, c.zoom);
        EXPECT_EQ(f.margin, 13);
        // fit = min((915 - 2 * 13) / 2000, (529 - 2 * 13) / 1000) = min(0.4445, 0.503). The zoom
        // only multiplies this figure into the scale.
        EXPECT_DOUBLE_EQ(f.fit, 889.0 / 2000.0);
        EXPECT_DOUBLE_EQ(f.zoom, c.zoom_used);
        EXPECT_DOUBLE_EQ(f.scale, 889.0 / 2000.0 * c.zoom_used / 100.0);
        EXPECT_EQ(f.horizontal_max, c.h_max);
        EXPECT_EQ(f.horizontal_large_change, c.h_large);
        EXPECT_EQ(f.vertical_max, c.v_max);
        EXPECT_EQ(f.vertical_large_change, c.v_large);
    }
}

TEST(SheetScale, TallSheetIsFittedByItsWidth)
{
    // For 1000 by 2000 the two limits are 889 / 1000 and 503 / 2000, and the smaller one, from the
    // picture's height, is taken.
    const t_sheet_scale_figures f = compute_sheet_scale(915, 529, 13, 1000, 2000, "100%");
    EXPECT_DOUBLE_EQ(f.fit, 503.0 / 2000.0);
}

TEST(SheetTabs, CaptionsShowTheRepeatCountAboveOne)
{
    // Tab indexes count from zero. A suffix appears only for a repeat count above 1, so both 1 and
    // 0 give the bare number.
    EXPECT_EQ(sheet_tab_caption(0, 1), "#1");
    EXPECT_EQ(sheet_tab_caption(2, 2), "#3 (x2)");
    EXPECT_EQ(sheet_tab_caption(0, 0), "#1");
}

// A sheet of the given size with one piece; pieces of equal size make equal
// layouts.
t_solution_fractional_2d* new_sheet(const char* length, const char* width, const char* piece_length, int quantity = 1)
{
    // The piece spans 0..piece_length by 0..100 in sheet units. The sheet is returned raw, and
    // add() hands it to the engine's list with append_owned.
    auto* s = new t_solution_fractional_2d;
    s->sheet.length = frac(length);
    s->sheet.width = frac(width);
    s->pieces.push_back(make_piece("0", "0", piece_length, "100"));
    // This is the repeat count that the tab captions and the quantity hint show.
    s->quantity = quantity;
    return s;
}

class results_page_test : public ::testing::Test {
protected:
    // The page is tested against the global cutting_engine. The constructor keeps the previous
    // pointer and installs the fixture's engine with an empty sheet list before any control is
    // built.
    results_page_test() : previous_engine_(cutting_engine)
    {
        load_ui_language("English");
        // The display settings are global as well; their defaults give every test the same
        // switches, and the destructor resets them again.
        app_settings.show_results.set_defaults();
        cutting_engine = &engine_;
        engine_.sheets_2d = std::make_unique<t_list_of_sheets_2d>();

        host_.resize(1000, 700);
        c_.tc_sheets = new QTabBar(&host_);
        c_.tc_sheets->setGeometry(0, 0, 600, 30);
        c_.im_sheet = new TImage(&host_);
        // 915 by 529 is the picture size that the SheetScale figures use, so the bar values
        // asserted below can be read off that table.
        c_.im_sheet->setGeometry(0, 30, 915, 529);
        c_.sb_horizontal = new TScrollBar(Qt::Horizontal, &host_);
        c_.sb_vertical = new TScrollBar(Qt::Vertical, &host_);
        c_.scale_cb = new QComboBox(&host_);
        // This makes nine items, 100% to 500% in steps of 50, so index 2 is 200% and index 4 is
        // 300%.
        for (int percent = 100; percent <= 500; percent += 50)
            c_.scale_cb->addItem(QString::number(percent) + "%");
        c_.status_bar = new QStatusBar(&host_);
        auto* mirror = new QToolButton(&host_);
        mirror->setCheckable(true);
        c_.mirror_b = mirror;
        c_.show_piece_sizes_cb = new QCheckBox(&host_);
        c_.show_piece_label_cb = new QCheckBox(&host_);
        // Pointers to the struct's pointers let one loop create every menu item and store it in
        // the controls struct.
        QAction** items[] = {&c_.show_cut_index_mi,          &c_.total_cutting_length_mi, &c_.show_waste_sizes_mi,
                             &c_.show_material_mi,           &c_.show_label_sheet_mi,     &c_.show_utilization_percent_mi,
                             &c_.show_sheet_index_mi,        &c_.show_utilization_mi,     &c_.show_customer_name_mi,
                             &c_.group_similar_layouts_mi,   &c_.show_piece_index_only_mi, &c_.show_cant_mi,
                             &c_.show_waste_label_mi};
        for (QAction** item : items) {
            auto* menu_item = new TMenuItem(QString(), &host_);
            // The tests read isChecked() after trigger(), so the items have to check and uncheck
            // themselves.
            menu_item->setAutoCheck(true);
            *item = menu_item;
        }
        // The hint is a top-level tool-tip window with no parent, so host_ does not own it and the
        // fixture keeps it in a unique_ptr.
        hint_ = std::make_unique<QLabel>(nullptr, Qt::ToolTip);
        c_.hint_window = hint_.get();
        c_.timer_quantity_hint = new QTimer(&host_);
        // The hint test asserts this 500 ms interval.
        c_.timer_quantity_hint->setInterval(500);
        // The load callback records each reported success flag, and the statistics callback counts
        // refills.
        page_ = std::make_unique<t_results_page_2d>(
            c_, state_, [this](bool ok) { loads_.push_back(ok); }, [this] { ++statistics_refills_; },
            "help@example.org");
        // Signals are connected before any control is touched; otherwise the index changes, clicks
        // and triggers in the tests would not reach the page.
        page_->connect_controls();
        // The host is shown so the tab bar lays out its tabs and the hint's visibility can be
        // checked.
        host_.show();
    }

    ~results_page_test() override
    {
        // The page was built on c_ and state_ and works through the global engine, so it is
        // destroyed before the engine pointer is restored.
        page_.reset();
        cutting_engine = previous_engine_;
        // Tests change the global display switches, so defaults are restored for the tests that
        // follow.
        app_settings.show_results.set_defaults();
    }

    void add(t_solution_fractional_2d* sheet) { engine_.sheets_2d->append_owned(sheet); }

    void show_results()
    {
        // Tabs must exist before show_sheet, which works on the current tab; with no current tab
        // nothing is drawn.
        page_->rebuild_tabs();
        page_->show_sheet();
    }

    QStringList tab_captions() const
    {
        QStringList captions;
        for (int i = 0; i < c_.tc_sheets->count(); ++i)
            captions << c_.tc_sheets->tabText(i);
        return captions;
    }

    // The unscrolled drawing margin equals this text height, which is why the margins below are
    // compared with it.
    int text_height() const { return app_settings.show_results.show_info_2d.text_height; }

    // Members are destroyed in reverse order, so this guard outlives everything declared below it.
    ui_text_table_guard texts_;
    t_cutting_engine engine_;
    QWidget host_;
    t_results_page_2d_controls c_;
    std::unique_ptr<QLabel> hint_;
    t_sheet_view_state state_;
    std::unique_ptr<t_results_page_2d> page_;
    // There is one entry per load of a sheet for editing; true means the load succeeded.
    std::vector<bool> loads_;
    int statistics_refills_ = 0;

private:
    t_cutting_engine* previous_engine_;
};

TEST_F(results_page_test, ShowingASheetFitsItAt100PercentAndLoadsItForEditing)
{
    add(new_sheet("2000", "1000", "500"));
    // These stale hover and outline marks check that showing a sheet clears both to -1.
    state_.hovered_cut = 3;
    state_.outlined_piece = 2;
    show_results();

    EXPECT_FALSE(c_.im_sheet->picture().isNull());
    EXPECT_EQ(c_.im_sheet->picture().size(), QSize(915, 529));
    EXPECT_EQ(state_.hovered_cut, -1);
    EXPECT_EQ(state_.outlined_piece, -1);
    EXPECT_DOUBLE_EQ(state_.sheet_zoom, 100.0);
    const int m = text_height();
    EXPECT_GT(m, 0);
    EXPECT_EQ(state_.sheet_margin_x, m);
    // At zoom 100 the scale is the smaller of the two fit ratios.
    EXPECT_DOUBLE_EQ(state_.sheet_scale, std::min((915.0 - 2 * m) / 2000.0, (529.0 - 2 * m) / 1000.0));
    // At 100 % the bars reach the positions 0 and 1 only.
    EXPECT_EQ(c_.sb_horizontal->Max(), 10);
    EXPECT_EQ(c_.sb_horizontal->LargeChange(), 1);
    // last_position is Max - PageSize + 1: here 10 - 10 + 1 = 1, and at 200 % it is 925 - 10 + 1 =
    // 916.
    EXPECT_EQ(c_.sb_horizontal->last_position(), 1);
    // No pointer position is known yet, so the status shows dashes.
    EXPECT_EQ(c_.status_bar->currentMessage(), "(-, -)");
    // There is exactly one load per shown sheet, and here it succeeds.
    EXPECT_EQ(loads_, std::vector<bool>{true});
    EXPECT_DOUBLE_EQ(state_.layout_multiplier, 1.0);
}

TEST_F(results_page_test, ASheetWhoseValuesCannotBeMadeWholeIsStillShownAndSaysSo)
{
    // 0.123456789 needs more digits than the layout units can hold.
    add(new_sheet("2000.123456789", "1000", "500"));
    // The load reports false, yet the picture is still drawn.
    show_results();
    EXPECT_FALSE(c_.im_sheet->picture().isNull());
    EXPECT_EQ(loads_, std::vector<bool>{false});
}

TEST_F(results_page_test, ZoomingScalesAndOpensTheScrollBarsWithoutRedrawingThroughThem)
{
    add(new_sheet("2000", "1000", "500"));
    show_results();
    const QImage at_100 = c_.im_sheet->picture().copy();
    const double scale_100 = state_.sheet_scale;

    // Only the selector's index change is made; the page reacts to it through the connected
    // signal.
    c_.scale_cb->setCurrentIndex(2);  // "200%"
    EXPECT_DOUBLE_EQ(state_.sheet_zoom, 200.0);
    // Doubling the zoom doubles the scale, and the bars take the figures of the 200 % row in
    // SheetScale.
    EXPECT_DOUBLE_EQ(state_.sheet_scale, 2 * scale_100);
    EXPECT_EQ(c_.sb_horizontal->Max(), 925);
    EXPECT_EQ(c_.sb_horizontal->PageSize(), 10);
    EXPECT_EQ(c_.sb_horizontal->LargeChange(), 92);
    EXPECT_EQ(c_.sb_horizontal->last_position(), 916);
    EXPECT_EQ(c_.sb_vertical->Max(), 539);
    EXPECT_EQ(c_.sb_horizontal->Position(), 0);
    EXPECT_NE(c_.im_sheet->picture(), at_100);

    // Scrolling moves the drawing left: the margin becomes negative.
    c_.sb_horizontal->set_position(40);
    // The margin is the text height minus the position, so 40 pixels scrolled give text_height() -
    // 40 while the other margin stays put.
    EXPECT_EQ(state_.sheet_margin_x, text_height() - 40);
    EXPECT_EQ(state_.sheet_margin_y, text_height());
    c_.sb_vertical->set_position(7);
    EXPECT_EQ(state_.sheet_margin_y, text_height() - 7);
}

TEST_F(results_page_test, ChangingTabsWhileZoomedReturnsTo100Percent)
{
    add(new_sheet("2000", "1000", "500"));
    add(new_sheet("1000", "1000", "300"));
    show_results();
    // Index 4 is 300%; the scroll position is set at that zoom.
    c_.scale_cb->setCurrentIndex(4);
    c_.sb_horizontal->set_position(100);
    ASSERT_DOUBLE_EQ(state_.sheet_zoom, 300.0);

    // Switching tabs resets the selector, the zoom, both bar positions and the margin, then loads
    // the new sheet. So loads_ holds one entry per shown sheet.
    c_.tc_sheets->setCurrentIndex(1);
    EXPECT_EQ(c_.scale_cb->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(state_.sheet_zoom, 100.0);
    EXPECT_EQ(c_.sb_horizontal->Position(), 0);
    EXPECT_EQ(c_.sb_vertical->Position(), 0);
    EXPECT_EQ(state_.sheet_margin_x, text_height());
    EXPECT_EQ(page_->selected_sheet(), engine_.sheets_2d->at(1));
    EXPECT_EQ(loads_.size(), 2u);
}

TEST_F(results_page_test, WithoutATabNothingIsScaledOrDrawn)
{
    // With an empty list no tab is current.
    page_->rebuild_tabs();
    ASSERT_EQ(c_.tc_sheets->currentIndex(), -1);
    // This is a marker value: any of the three calls below that touched the scale would change it.
    state_.sheet_scale = 7.0;
    page_->set_sheet_scale();
    page_->tc_sheetsResize();
    page_->redraw_sheet();
    EXPECT_DOUBLE_EQ(state_.sheet_scale, 7.0);
    EXPECT_TRUE(c_.im_sheet->picture().isNull());
}

TEST_F(results_page_test, GroupingMergesIdenticalLayoutsAndExpandingSplitsThem)
{
    add(new_sheet("2000", "1000", "500"));
    add(new_sheet("2000", "1000", "500"));
    add(new_sheet("2000", "1000", "500"));
    add(new_sheet("2000", "1000", "700"));
    show_results();
    ASSERT_EQ(tab_captions(), QStringList({"#1", "#2", "#3", "#4"}));
    c_.tc_sheets->setCurrentIndex(2);
    loads_.clear();

    // The three equal layouts merge into one tab captioned with their count. The selection moves
    // to the first tab, the statistics refill once, and the selected sheet is loaded once.
    c_.group_similar_layouts_mi->trigger();
    EXPECT_EQ(tab_captions(), QStringList({"#1 (x3)", "#2"}));
    EXPECT_EQ(c_.tc_sheets->currentIndex(), 0);
    EXPECT_EQ(statistics_refills_, 1);
    EXPECT_EQ(loads_.size(), 1u);

    // Triggering again splits the layouts back into the original four tabs and refills the
    // statistics again.
    c_.group_similar_layouts_mi->trigger();
    EXPECT_EQ(tab_captions(), QStringList({"#1", "#2", "#3", "#4"}));
    EXPECT_EQ(statistics_refills_, 2);
}

TEST_F(results_page_test, GroupingDifferentLayoutsChangesNothing)
{
    add(new_sheet("2000", "1000", "500"));
    add(new_sheet("2000", "1000", "600"));
    show_results();
    c_.tc_sheets->setCurrentIndex(1);
    loads_.clear();

    // With no identical layouts the toggle leaves the tabs, the selection, the statistics and the
    // loads as they were.
    c_.group_similar_layouts_mi->trigger();
    EXPECT_EQ(tab_captions(), QStringList({"#1", "#2"}));
    EXPECT_EQ(c_.tc_sheets->currentIndex(), 1);
    EXPECT_EQ(statistics_refills_, 0);
    EXPECT_TRUE(loads_.empty());
}

TEST_F(results_page_test, PieceNumbersOnlyExcludesTheOtherPieceTexts)
{
    add(new_sheet("2000", "1000", "500"));
    show_results();
    c_.show_piece_sizes_cb->setChecked(true);
    c_.show_piece_label_cb->setChecked(true);
    c_.show_customer_name_mi->setChecked(true);
    c_.show_cant_mi->setChecked(true);
    // The custom-text switch has no control here, so it is set directly in the settings.
    app_settings.show_results.show_info_2d.show_custom_text_for_parts = 1;

    // Piece numbers only clears the two checkboxes, the two menu switches and the custom-text
    // setting.
    c_.show_piece_index_only_mi->trigger();
    EXPECT_TRUE(c_.show_piece_index_only_mi->isChecked());
    EXPECT_FALSE(c_.show_piece_sizes_cb->isChecked());
    EXPECT_FALSE(c_.show_piece_label_cb->isChecked());
    EXPECT_FALSE(c_.show_customer_name_mi->isChecked());
    EXPECT_FALSE(c_.show_cant_mi->isChecked());
    EXPECT_EQ(app_settings.show_results.show_info_2d.show_custom_text_for_parts, 0);

    // Any of the others takes the piece numbers away again.
    c_.show_piece_sizes_cb->click();
    EXPECT_TRUE(c_.show_piece_sizes_cb->isChecked());
    EXPECT_FALSE(c_.show_piece_index_only_mi->isChecked());
    // Piece numbers only is switched on again; triggering another menu switch then turns it off,
    // just as the checkbox click did.
    c_.show_piece_index_only_mi->trigger();
    c_.show_cant_mi->trigger();
    EXPECT_FALSE(c_.show_piece_index_only_mi->isChecked());
}

TEST_F(results_page_test, TheSwitchesChangeTheDrawing)
{
    add(new_sheet("2000", "1000", "500"));
    show_results();
    // copy() keeps the old pixels apart from the picture that the redraw replaces.
    QImage before = c_.im_sheet->picture().copy();
    c_.mirror_b->click();
    EXPECT_NE(c_.im_sheet->picture(), before);
    before = c_.im_sheet->picture().copy();
    c_.show_sheet_index_mi->trigger();
    EXPECT_NE(c_.im_sheet->picture(), before);
}

TEST_F(results_page_test, TheHintShowsTheRepeatCountOfTheTabUnderThePointerForHalfASecond)
{
    add(new_sheet("2000", "1000", "500"));
    add(new_sheet("2000", "1000", "600"));
    add(new_sheet("2000", "1000", "700", 4));
    show_results();
    // The third tab holds the sheet with quantity 4; the global point is where the hint is placed.
    const QPoint over_third = c_.tc_sheets->tabRect(2).center();
    const QPoint global(300, 400);

    // The handler is called directly rather than through a mouse event; the local point picks the
    // tab.
    page_->tc_sheetsMouseMove(over_third, global);
    EXPECT_TRUE(hint_->isVisible());
    EXPECT_EQ(hint_->text(), "Quantity=4");
    EXPECT_LE(hint_->width(), 200);
    // Its lower-left corner at the pointer.
    EXPECT_EQ(hint_->geometry().left(), global.x());
    // QRect::bottom() is top + height - 1, so bottom() + 1 is the hint's lower edge, which lies at
    // the pointer's y.
    EXPECT_EQ(hint_->geometry().bottom() + 1, global.y());
    EXPECT_TRUE(c_.timer_quantity_hint->isActive());
    EXPECT_EQ(c_.timer_quantity_hint->interval(), 500);

    // Running the timer's handler by hand hides the hint and stops the timer.
    page_->timer_quantity_hintTimer();
    EXPECT_FALSE(hint_->isVisible());
    EXPECT_FALSE(c_.timer_quantity_hint->isActive());

    // Beside the tabs, and over a tab whose entry is gone, it hides.
    page_->tc_sheetsMouseMove(over_third, global);
    // y 100 lies below the 30-pixel tab bar, so no tab is under the point.
    page_->tc_sheetsMouseMove(QPoint(5, 100), global);
    EXPECT_FALSE(hint_->isVisible());
    page_->tc_sheetsMouseMove(over_third, global);
    // The tab still exists, but the list entry it stands for is gone.
    engine_.sheets_2d->clear();
    page_->tc_sheetsMouseMove(over_third, global);
    EXPECT_FALSE(hint_->isVisible());
}

}  // namespace
