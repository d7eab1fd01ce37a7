// The 1D results grid: its rows in both forms, one scale for every
// picture, the rows keeping their bars through a sort, the comparison of
// the number columns, the column widths and options and the keys.

#include <gtest/gtest.h>

#include <QStringList>
#include <clocale>
#include <memory>

#include "../translations/ui_text_table_guard.h"
#include "bar_fixtures.h"
#include "grids/results_1d_grid_operations.h"
#include "ui/text_conversion.h"
#include "storage/grid_column_layouts.h"
#include "translations/ui_language.h"
#include "views/results_1d_view.h"

namespace {

// Each test starts from English UI texts, the default results 1D column table, every column 70
// wide and the pieces column 399 wide. These widths fix the numbers below: pictures 398 wide and a
// scale of (399 - 8) / 6000.
class results_1d_grid_test : public ::testing::Test {
protected:
    results_1d_grid_test()
    {
        load_ui_language("English");
        t_columns_settings all;
        init_grid_column_tables(all);
        // A copy of the default table, so tests that change widths or visibility in columns_ do
        // not touch all.
        columns_ = all.results_1d;
        setup_results_1d_grid_columns(grid_, columns_);
        for (int col = 0; col < grid_.ColCount(); ++col)
            grid_.set_column_width(col, 70);
        grid_.set_column_width(pieces(), 399);
        // Labels are shown in every fill unless a test turns them off.
        fill_.show_labels = true;
    }

    // The list takes the bar as a heap object it owns; the argument is moved into it.
    void add(t_solution_fractional_1d bar) { bars_.append_owned(new t_solution_fractional_1d(std::move(bar))); }

    int pieces() const { return columns_.pieces.position; }

    // Reads one column from the first row below the fixed rows to the last row, skipping the
    // header.
    QStringList column_texts(const column_entry& entry) const
    {
        QStringList texts;
        for (int row = grid_.FixedRows(); row < grid_.RowCount(); ++row)
            texts << grid_.text(entry.position, row);
        return texts;
    }

    ui_text_table_guard texts_;
    t_results_1d_columns columns_;
    TProfGrid grid_;
    t_list_of_bars bars_;
    t_results_1d_fill fill_;
};

TEST_F(results_1d_grid_test, GraphicRowsHoldTheBarFiguresAndOnePicturePerBar)
{
    t_solution_fractional_1d long_bar = make_bar("6000", {make_bar_piece("2750"), make_bar_piece("2750")}, "500");
    long_bar.material.assign_utf8("Steel");
    long_bar.label.assign_utf8("L1");
    long_bar.quantity = 3;
    long_bar.solution_cost = 12.5;
    add(std::move(long_bar));
    add(make_bar("3000", {make_bar_piece("1 1/2")}, "2998 1/2"));
    // Filling the grid must not go through the edit handler; any call fails the test.
    grid_.OnCellChanged = [](TProfGrid&, int, int, const QString&, QString&, bool&) {
        ADD_FAILURE() << "a fill is no edit";
    };

    fill_results_1d_graphic(grid_, bars_, columns_, fill_);

    ASSERT_EQ(grid_.RowCount(), 3);
    // Row 1 is the first bar, below the header. Its waste percent is 500 / 6000 = 8.33 %, and its
    // cost 12.5 is shown with three decimals.
    const int row = 1;
    EXPECT_EQ(grid_.text(columns_.index.position, row), "1");
    EXPECT_EQ(grid_.text(columns_.length.position, row), "6000");
    EXPECT_EQ(grid_.text(columns_.material.position, row), "Steel");
    EXPECT_EQ(grid_.value(columns_.quantity.position, row), QVariant(3));
    EXPECT_EQ(grid_.text(columns_.label.position, row), "L1");
    EXPECT_EQ(grid_.text(columns_.waste.position, row), "500");
    EXPECT_EQ(grid_.text(columns_.waste_percent.position, row), "8.33");
    EXPECT_EQ(grid_.text(columns_.price.position, row), "12.500");
    EXPECT_EQ(grid_.text(columns_.waste.position, 2), "2998 1/2");
    for (int r : {1, 2}) {
        const QImage& picture = grid_.cell(pieces(), r).picture;
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), 398);
        EXPECT_GE(grid_.RowHeight(r), picture.height());
        // Each data row maps back to its bar: row 1 to bar 0, row 2 to bar 1.
        EXPECT_EQ(results_1d_bar_of_row(grid_, r), r - 1);
    }
    // The pieces cell holds a picture but no text and still counts as empty.
    EXPECT_TRUE(grid_.cell_is_empty(pieces(), 1));
}

TEST_F(results_1d_grid_test, EveryPictureIsDrawnToTheScaleOfTheLongestBar)
{
    add(make_bar("6000", {make_bar_piece("1000")}, "5000"));
    add(make_bar("3000", {make_bar_piece("1000")}, "2000"));
    // The longest bar, 6000, sets the common scale: 391 of the 399 pixels over 6000, about 0.0652
    // a unit; the 8 pixels are left for the margins.
    EXPECT_DOUBLE_EQ(results_1d_picture_scale(bars_, 399), (399.0 - 8.0) / 6000.0);

    fill_results_1d_graphic(grid_, bars_, columns_, fill_);
    // The bar's frame ends where its length at the common scale ends: the
    // 3000 bar's right edge is half as far from the margin.
    auto right_edge = [&](int row) {
        const QImage& p = grid_.cell(pieces(), row).picture;
        const int y = 4 + 2;  // inside the bar, below its top edge
        int last = -1;
        for (int x = 0; x < p.width(); ++x)
            if (p.pixelColor(x, y) == Qt::black)
                last = x;
        return last;
    };
    const int long_end = right_edge(1), short_end = right_edge(2);
    // 6000 at 391/6000 spans 391 pixels, so the edge is at 4 + 391 - 1 = 394; for 3000 the span is
    // 195.5, truncated to 195, which gives 198.
    EXPECT_EQ(long_end, 4 + static_cast<int>(6000 * (391.0 / 6000.0)) - 1);
    EXPECT_EQ(short_end, 4 + static_cast<int>(3000 * (391.0 / 6000.0)) - 1);
}

TEST_F(results_1d_grid_test, TextRowsCarryTheOneLineSummary)
{
    add(make_bar("6000", {make_bar_piece("500"), make_bar_piece("500"), make_bar_piece("250")}, "4750"));
    fill_.grouped = true;
    fill_.show_waste_size = true;
    // Grouped and with waste sizes shown; the expected line is built by format_bar_summary_1d
    // itself, so the test ties the grid to that summary rather than to a fixed text.
    fill_results_1d_as_text(grid_, bars_, columns_, fill_);
    ASSERT_EQ(grid_.RowCount(), 2);
    EXPECT_EQ(grid_.text(pieces(), 1),
              to_qstring(format_bar_summary_1d(*bars_.at(0), true, true, false, true, 3)));
    EXPECT_TRUE(grid_.cell(pieces(), 1).picture.isNull());
    EXPECT_EQ(results_1d_bar_of_row(grid_, 1), 0);
}

TEST_F(results_1d_grid_test, AnEmptyListLeavesTheHeaderRowOnly)
{
    // Five stale rows before each fill show that filling an empty list cuts the grid back to its
    // header row; with no bars the scale is 0.
    grid_.setRowCount(5);
    fill_results_1d_graphic(grid_, bars_, columns_, fill_);
    EXPECT_EQ(grid_.RowCount(), 1);
    grid_.setRowCount(5);
    fill_results_1d_as_text(grid_, bars_, columns_, fill_);
    EXPECT_EQ(grid_.RowCount(), 1);
    EXPECT_EQ(results_1d_picture_scale(bars_, 399), 0.0);
}

TEST_F(results_1d_grid_test, SortingByLengthOrdersByValueRenumbersAndKeepsEachRowsBar)
{
    // Lengths 10, 1 1/2 and 2 would sort as "1 1/2", "10", "2" as text, so the order checked below
    // proves a sort by value.
    add(make_bar("10", {}, "10"));
    add(make_bar("1 1/2", {}, "1 1/2"));
    add(make_bar("2", {}, "2"));
    fill_results_1d_as_text(grid_, bars_, columns_, fill_);
    grid_.OnCompareCells = [this](TProfGrid& g, int col, int r1, int r2) {
        return compare_results_1d_cells(g, col, r1, r2, columns_);
    };
    // Renumbers the index column after rows move, so it reads 1, 2, 3 again.
    grid_.OnEndSort = [](TProfGrid& g, int) { renumber_results_1d_rows(g); };

    grid_.sort_by_column(columns_.length.position, true);
    EXPECT_EQ(column_texts(columns_.length), QStringList({"1 1/2", "2", "10"}));
    EXPECT_EQ(column_texts(columns_.index), QStringList({"1", "2", "3"}));
    // Ascending by length, bar 1 (1 1/2) is in row 1 and bar 0 (10) in row 3; descending by waste
    // puts bar 0 first, and the header row maps to no bar (-1).
    EXPECT_EQ(results_1d_bar_of_row(grid_, 1), 1);
    EXPECT_EQ(results_1d_bar_of_row(grid_, 3), 0);

    grid_.sort_by_column(columns_.waste.position, false);
    EXPECT_EQ(column_texts(columns_.waste), QStringList({"10", "2", "1 1/2"}));
    EXPECT_EQ(results_1d_bar_of_row(grid_, 1), 0);
    EXPECT_EQ(results_1d_bar_of_row(grid_, 0), -1);
}

TEST_F(results_1d_grid_test, OtherColumnsSortByTheDefaultComparison)
{
    for (const char* material : {"pine", "Oak", "ash"}) {
        t_solution_fractional_1d bar = make_bar("10", {}, "1");
        bar.material.assign_utf8(material);
        add(std::move(bar));
    }
    fill_results_1d_as_text(grid_, bars_, columns_, fill_);
    grid_.OnCompareCells = [this](TProfGrid& g, int col, int r1, int r2) {
        return compare_results_1d_cells(g, col, r1, r2, columns_);
    };
    grid_.sort_by_column(columns_.material.position, true);
    // Oak between ash and pine is not plain byte order, which would put capitals first.
    EXPECT_EQ(column_texts(columns_.material), QStringList({"ash", "Oak", "pine"}));
}

TEST_F(results_1d_grid_test, AColumnTooNarrowGetsItsWidthBackAndThePiecesColumnRefills)
{
    int refills = 0;
    // Counts requests to redraw the pieces column.
    auto refill = [&] { ++refills; };
    bool as_text = false;
    grid_.OnColumnResized = [&](TProfGrid& g, int col, int old_width) {
        results_1d_column_resized(g, col, old_width, columns_, as_text, refill);
    };
    // With the grid's own minimum at 0, only results_1d_column_resized decides: a width of 9 is
    // put back to the old 70, while 10 is kept.
    grid_.set_column_min_width(columns_.length.position, 0);
    grid_.set_column_width_by_user(columns_.length.position, 9);
    EXPECT_EQ(grid_.column(columns_.length.position).width, 70);
    grid_.set_column_width_by_user(columns_.length.position, 10);
    EXPECT_EQ(grid_.column(columns_.length.position).width, 10);
    EXPECT_EQ(refills, 0);

    // Widening the pieces column asks for a refill in the graphic form only; in the text form the
    // count stays at 1.
    grid_.set_column_width_by_user(pieces(), 500);
    EXPECT_EQ(refills, 1);
    as_text = true;
    grid_.set_column_width_by_user(pieces(), 450);
    EXPECT_EQ(refills, 1);
}

TEST_F(results_1d_grid_test, AColumnShownAgainTakesItsStoredWidthOr70)
{
    // Hiding sets visible to 0 and showing sets it to 1; on showing, the stored width 55 is used,
    // and a stored -1 falls back to 70.
    column_entry& percent = columns_.waste_percent;
    percent.width = 55;
    set_results_1d_column_option(grid_, percent, false);
    EXPECT_FALSE(grid_.column_visible(percent.position));
    EXPECT_EQ(percent.visible, 0);
    set_results_1d_column_option(grid_, percent, true);
    EXPECT_TRUE(grid_.column_visible(percent.position));
    EXPECT_EQ(percent.visible, 1);
    EXPECT_EQ(grid_.column(percent.position).width, 55);

    percent.width = -1;
    set_results_1d_column_option(grid_, percent, false);
    set_results_1d_column_option(grid_, percent, true);
    EXPECT_EQ(grid_.column(percent.position).width, 70);
}

TEST(Results1dKeys, CtrlPPrintsAndCtrlSSaves)
{
    // Ctrl+P prints and Ctrl+S saves even with Shift held; P without Ctrl or Ctrl with another key
    // does nothing.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    } cases[] = {{Qt::Key_P, Qt::ControlModifier, "print"},
                 {Qt::Key_S, Qt::ControlModifier, "save"},
                 {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "save"},
                 {Qt::Key_P, Qt::NoModifier, ""},
                 {Qt::Key_X, Qt::ControlModifier, ""}};
    for (const auto& c : cases) {
        // Stays empty when neither callback runs, which is what the empty expectations test.
        QString done;
        results_1d_key_down(c.key, c.modifiers, [&] { done = "print"; }, [&] { done = "save"; });
        EXPECT_EQ(done, c.expected) << c.key;
    }
}

}  // namespace
