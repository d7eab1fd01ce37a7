#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QImage>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QScrollBar>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/prof_grid.h"
#include "ui/clipboard.h"
#include "ui/combo_box_ex.h"
#include "ui/prof_grid_view.h"

namespace {

// A parts-like grid: two header rows with a merged group caption, a row
// number column, a check-box column and forty data rows.
void fill_parts_like(TProfGrid& grid)
{
    grid.setColCount(6);
    grid.setRowCount(42);
    grid.setFixedRows(2);
    grid.set_column_format(1, TColumnFormat::check_box);
    grid.set_text(2, 0, "Length");
    grid.merge_cells(2, 0, 2, 1);
    grid.set_text(3, 0, "Trim");
    grid.merge_cells(3, 0, 5, 0);
    grid.set_text(3, 1, "Top");
    for (int r = 2; r < 42; ++r) {
        grid.set_value(0, r, r - 1);
        grid.set_text(2, r, QString::number(r * 10));
    }
}

}  // namespace

TEST(ProfGridView, ShowsFixedRowsWithSpansAndCheckBoxes)
{
    TProfGrid grid;
    fill_parts_like(grid);
    grid.set_checked(1, 2, true);
    grid.set_column_visible(4, false);
    TProfGridView view(grid);
    view.resize(400, 300);
    view.show();
    QApplication::processEvents();

    QTableView* strip = view.fixed_rows_view();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->rowSpan(0, 2), 2);
    EXPECT_EQ(strip->columnSpan(0, 3), 3);
    EXPECT_TRUE(strip->isRowHidden(2));
    EXPECT_TRUE(view.isRowHidden(0));
    EXPECT_FALSE(view.isRowHidden(2));
    EXPECT_TRUE(view.isColumnHidden(4));
    EXPECT_EQ(view.model()->data(view.index_of(1, 2), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(view.model()->data(view.index_of(1, 0), Qt::CheckStateRole).isValid());

    // The strip sits above the scrolling rows.
    EXPECT_GE(strip->geometry().top(), 0);
    EXPECT_EQ(strip->geometry().bottom() + 1, view.viewport()->geometry().top());
    EXPECT_EQ(strip->height(), 2 * grid.DefaultRowHeight());

    const QImage shot = view.grab().toImage();
    EXPECT_FALSE(shot.isNull());
}

TEST(ProfGridView, EditsAndClicksReachTheGridAndItsEvents)
{
    TProfGrid grid;
    fill_parts_like(grid);
    TProfGridView view(grid);
    int changes = 0;
    int clicks = 0;
    grid.OnCellChanged = [&](TProfGrid&, int, int, const QString&, QString&, bool&) { ++changes; };
    grid.OnCheckBoxClick = [&](TProfGrid&, int, int) { ++clicks; };

    view.model()->setData(view.index_of(2, 3), "125", Qt::EditRole);
    view.model()->setData(view.index_of(1, 3), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(grid.text(2, 3), "125");
    EXPECT_TRUE(grid.checked(1, 3));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(view.model()->flags(view.index_of(2, 0)) & Qt::ItemIsEditable);

    // A grid change shows at once.
    grid.set_text(2, 4, "77");
    EXPECT_EQ(view.model()->data(view.index_of(2, 4), Qt::DisplayRole).toString(), "77");
}

TEST(ProfGridView, FollowsTheCurrentCellBothWaysAndScrollsToIt)
{
    TProfGrid grid;
    fill_parts_like(grid);
    TProfGridView view(grid);
    view.resize(300, 200);
    view.show();
    QApplication::processEvents();

    ASSERT_TRUE(grid.set_current_cell(2, 40));
    EXPECT_EQ(view.currentIndex(), view.index_of(2, 40));
    EXPECT_GT(view.verticalScrollBar()->value(), 0);

    grid.OnSelectCell = [](TProfGrid&, int, int row, bool& can_select) { can_select = row != 5; };
    view.setCurrentIndex(view.index_of(3, 6));
    EXPECT_EQ(grid.Row(), 6);
    EXPECT_EQ(grid.Col(), 3);
    view.setCurrentIndex(view.index_of(3, 5));
    EXPECT_EQ(grid.Row(), 6);
    EXPECT_EQ(view.currentIndex(), view.index_of(3, 6));
}

TEST(ProfGridView, SurvivesTheGridGoingFirst)
{
    auto grid = std::make_unique<TProfGrid>();
    fill_parts_like(*grid);
    TProfGridView view(*grid);
    grid->DisableControls();
    grid->setRowCount(3);
    grid->EnableControls();
    EXPECT_EQ(view.model()->rowCount(), 3);
    grid.reset();
    EXPECT_EQ(view.grid(), nullptr);
    EXPECT_EQ(view.model()->rowCount(), 0);
}

TEST(ProfGridView, TheUsersSelectionAndPasteKeyReachTheGrid)
{
    TProfGrid grid;
    fill_parts_like(grid);
    TProfGridView view(grid);
    view.selectionModel()->select(QItemSelection(view.index_of(2, 3), view.index_of(3, 5)),
                                  QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(grid.Selection(), QRect(QPoint(2, 3), QPoint(3, 5)));

    QApplication::clipboard()->setText("a\tb\nc\td\n");
    if (QApplication::clipboard()->text() != "a\tb\nc\td\n")
        GTEST_SKIP() << "no clipboard on this platform";
    ASSERT_TRUE(grid.set_current_cell(2, 41));
    // The grid has no paste key of its own: the program's key handler
    // pastes, as the data grids' handlers do.
    grid.OnKeyDown = [](TProfGrid& g, TKey key, TShiftState shift, bool& consumed) {
        if (shift.ctrl && key == 'V') {
            g.paste_text(clipboard_text());
            consumed = true;
        }
    };
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(&view, &paste);
    EXPECT_EQ(grid.RowCount(), 43);
    EXPECT_EQ(grid.text(3, 41), "b");
    EXPECT_EQ(grid.text(2, 42), "c");
    EXPECT_EQ(view.model()->rowCount(), 43);
}

namespace {

// A view shown and given the focus, as a person would find it.
struct shown_view {
    explicit shown_view(TProfGrid& grid) : view(grid)
    {
        view.resize(400, 300);
        view.show();
        view.activateWindow();
        view.setFocus();
        QApplication::processEvents();
    }
    // The open editor, when there is one (a closed one waits hidden for its
    // deletion).
    template <typename Editor>
    Editor* editor() const
    {
        for (Editor* e : view.viewport()->findChildren<Editor*>(QString(), Qt::FindDirectChildrenOnly))
            if (e->isVisible())
                return e;
        return nullptr;
    }
    // Makes the cell current and opens its editor, as a double click does.
    template <typename Editor>
    Editor* open_editor(int col, int row)
    {
        if (!view.grid()->set_current_cell(col, row))
            return nullptr;
        view.edit(view.index_of(col, row));
        return editor<Editor>();
    }
    static void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &down);
        QApplication::processEvents();
    }

    TProfGridView view;
};

}  // namespace

TEST(ProfGridView, AValueTypedIntoTheEditorIsCheckedBeforeItIsKept)
{
    TProfGrid grid;
    fill_parts_like(grid);
    std::vector<QString> seen;
    grid.OnCellChanged = [&](TProfGrid&, int, int, const QString& old_text, QString& new_text, bool& can_exit) {
        seen.push_back(old_text + ">" + new_text);
        can_exit = new_text != "bad";
    };
    shown_view shown(grid);
    auto* line = shown.open_editor<QLineEdit>(2, 3);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "30");

    line->setText("bad");
    shown.press(line, Qt::Key_Return);
    EXPECT_EQ(shown.editor<QLineEdit>(), line) << "a refused value keeps the editor open";
    EXPECT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid.text(2, 3), "30");

    line->setText("125");
    shown.press(line, Qt::Key_Return);
    EXPECT_EQ(grid.text(2, 3), "125");
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(seen, (std::vector<QString>{"30>bad", "30>125"}));

    // Escape leaves the cell as it was and asks nothing.
    line = shown.open_editor<QLineEdit>(2, 4);
    ASSERT_NE(line, nullptr);
    line->setText("999");
    shown.press(line, Qt::Key_Escape);
    EXPECT_EQ(grid.text(2, 4), "40");
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(seen.size(), 2u);
}

TEST(ProfGridView, TabInTheEditorKeepsTheTextAndReachesTheKeyHandler)
{
    TProfGrid grid;
    fill_parts_like(grid);
    std::vector<TKey> keys;
    grid.OnKeyDown = [&](TProfGrid& g, TKey key, TShiftState, bool& consumed) {
        keys.push_back(key);
        // At the last column Tab appends a row, as the data grids do.
        if (key == VK_TAB && g.Col() == g.last_visible_col()) {
            const int row = g.append_row();
            g.set_current_cell(g.first_visible_data_col(), row);
            consumed = true;
        }
    };
    shown_view shown(grid);
    auto* line = shown.open_editor<QLineEdit>(5, 41);
    ASSERT_NE(line, nullptr);
    line->setText("end");
    shown.press(line, Qt::Key_Tab);

    EXPECT_EQ(grid.text(5, 41), "end");
    EXPECT_EQ(keys, (std::vector<TKey>{VK_TAB}));
    EXPECT_EQ(grid.RowCount(), 43);
    EXPECT_EQ(grid.Row(), 42);
    EXPECT_EQ(shown.view.currentIndex(), shown.view.index_of(grid.Col(), 42));
}

TEST(ProfGridView, APictureComboChoosesByIndex)
{
    TProfGrid grid;
    fill_parts_like(grid);
    TComboBoxEx grain;
    for (const char* name : {"none", "along", "across"})
        grain.add_item(name, -1);
    grid.OnGetEditControl = [&](TProfGrid&, int col, int, QComboBox*& control) {
        if (col == 4)
            control = &grain;
    };
    grid.OnGetEditControlResult = [&](TProfGrid& g, int col, int row, QComboBox*, QString& text) {
        g.set_custom_data(col, row, text.toInt());
        text.clear();
    };
    shown_view shown(grid);
    auto* combo = shown.open_editor<QComboBox>(4, 2);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_FALSE(combo->isEditable());
    combo->setCurrentIndex(2);
    shown.press(combo, Qt::Key_Return);
    EXPECT_EQ(grid.custom_data(4, 2).toInt(), 2);
    EXPECT_EQ(grid.text(4, 2), "");
}

TEST(ProfGridView, DeleteClearsTheSelectionThroughTheGrid)
{
    TProfGrid grid;
    fill_parts_like(grid);
    int cleared = 0;
    grid.OnCellCleared = [&](TProfGrid&, int, int) { ++cleared; };
    shown_view shown(grid);
    shown.view.selectionModel()->select(QItemSelection(shown.view.index_of(2, 3), shown.view.index_of(2, 5)),
                                        QItemSelectionModel::ClearAndSelect);
    shown.press(&shown.view, Qt::Key_Delete);
    EXPECT_EQ(grid.text(2, 3), "");
    EXPECT_EQ(grid.text(2, 5), "");
    EXPECT_EQ(grid.text(2, 6), "60");
    EXPECT_EQ(cleared, 3);
}

TEST(ProfGridView, AHeaderClickSortsAndTheHeadingShowsTheIndicator)
{
    TProfGrid grid;
    fill_parts_like(grid);
    grid.set_column_sortable(2, true);
    shown_view shown(grid);
    QTableView* strip = shown.view.fixed_rows_view();
    const QRect heading = strip->visualRect(shown.view.index_of(2, 0));
    ASSERT_TRUE(heading.isValid());

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(heading.center()), strip->viewport()->mapToGlobal(QPointF(heading.center())),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(heading.center()),
                        strip->viewport()->mapToGlobal(QPointF(heading.center())), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(strip->viewport(), &release);
    QApplication::processEvents();
    EXPECT_EQ(grid.sorted_column(), 2);
    EXPECT_TRUE(grid.sorted_ascending());
    EXPECT_EQ(grid.text(2, 2), "20");

    QApplication::sendEvent(strip->viewport(), &press);
    QApplication::sendEvent(strip->viewport(), &release);
    QApplication::processEvents();
    EXPECT_FALSE(grid.sorted_ascending());
    EXPECT_EQ(grid.text(2, 2), "410");

    const QImage shot = strip->viewport()->grab(heading).toImage();
    bool maroon = false;
    for (int y = 0; y < shot.height() && !maroon; ++y)
        for (int x = 0; x < shot.width() && !maroon; ++x)
            maroon = shot.pixelColor(x, y) == QColor(128, 0, 0);
    EXPECT_TRUE(maroon) << "the sorted column's heading carries the indicator";
}

TEST(ProfGridView, TheProgramGivesFocusAndScrollsToACell)
{
    TProfGrid grid;
    fill_parts_like(grid);
    shown_view shown(grid);
    shown.view.clearFocus();
    grid.SetFocus();
    EXPECT_TRUE(shown.view.hasFocus() || QApplication::focusWidget() == &shown.view);
    grid.scroll_into_view(2, 40);
    QApplication::processEvents();
    EXPECT_TRUE(shown.view.viewport()->rect().intersects(shown.view.visualRect(shown.view.index_of(2, 40))));
}

TEST(ProfGridView, ClickingAwayFromARefusedValueKeepsTheEditorWhereItIs)
{
    TProfGrid grid;
    fill_parts_like(grid);
    int asked = 0;
    grid.OnCellChanged = [&](TProfGrid&, int, int, const QString&, QString& new_text, bool& can_exit) {
        ++asked;
        can_exit = new_text != "bad";
    };
    shown_view shown(grid);
    auto* line = shown.open_editor<QLineEdit>(2, 3);
    ASSERT_NE(line, nullptr);
    line->setText("bad");
    shown.view.setCurrentIndex(shown.view.index_of(2, 6));
    QApplication::processEvents();
    EXPECT_EQ(asked, 1) << "asked once";
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(shown.view.currentIndex(), shown.view.index_of(2, 3));
    EXPECT_EQ(shown.editor<QLineEdit>(), line);

    line->setText("70");
    shown.view.setCurrentIndex(shown.view.index_of(2, 6));
    QApplication::processEvents();
    EXPECT_EQ(grid.text(2, 3), "70");
    EXPECT_EQ(grid.Row(), 6);
}

// Each layout pass touches the rows once: a grid of thousands of rows shows
// its fixed rows in the strip alone and its data rows in the view alone, with
// every row's height, the hidden column and the widths, when it is shown,
// after a sort moves its tall rows, after a paste adds rows and after every
// row has grown at once.
TEST(ProfGridView, ALargeGridKeepsItsRowsColumnsAndHeightsThroughLayoutChanges)
{
    TProfGrid grid;
    fill_parts_like(grid);
    grid.setDefaultRowHeight(22);
    grid.setRowCount(2 + 4000);
    const QImage tall(12, 40, QImage::Format_RGB32);
    for (int r = 2; r < grid.RowCount(); ++r) {
        grid.set_value(2, r, r);
        if (r % 397 == 0)
            grid.set_picture(5, r, tall);
    }
    grid.set_picture(4, 1, QImage(12, 30, QImage::Format_RGB32));  // a taller heading
    grid.set_column_visible(4, false);
    grid.set_column_width(3, 77);
    TProfGridView view(grid);
    view.resize(500, 400);
    view.show();
    QApplication::processEvents();

    const auto layout_follows_the_grid = [&] {
        const QTableView* strip = view.fixed_rows_view();
        ASSERT_EQ(view.model()->rowCount(), grid.RowCount());
        int top = 0;  // where the row stands in the view: below the data rows before it
        for (int r = 0; r < grid.RowCount(); ++r) {
            const bool fixed = r < grid.FixedRows();
            ASSERT_EQ(strip->isRowHidden(r), !fixed) << "row " << r;
            ASSERT_EQ(view.isRowHidden(r), fixed) << "row " << r;
            const QTableView& shown = fixed ? *strip : static_cast<const QTableView&>(view);
            ASSERT_EQ(shown.rowHeight(r), grid.RowHeight(r)) << "row " << r;
            if (!fixed) {
                ASSERT_EQ(view.verticalHeader()->sectionPosition(r), top) << "row " << r;
                top += grid.RowHeight(r);
            }
        }
        for (const QTableView* v : {strip, static_cast<const QTableView*>(&view)})
            for (int c = 0; c < grid.ColCount(); ++c) {
                EXPECT_EQ(v->isColumnHidden(c), !grid.column(c).visible) << "column " << c;
                if (grid.column(c).visible) {
                    EXPECT_EQ(v->columnWidth(c), grid.column(c).width) << "column " << c;
                }
            }
        EXPECT_EQ(strip->rowSpan(0, 2), 2);
        EXPECT_EQ(strip->columnSpan(0, 3), 3);
    };
    ASSERT_EQ(grid.RowHeight(397), 42);
    ASSERT_EQ(grid.RowHeight(1), 32);
    layout_follows_the_grid();

    grid.sort_by_column(2, false);  // the tall rows move, the rows they leave are of the default height
    ASSERT_EQ(grid.RowHeight(397), 22);
    layout_follows_the_grid();

    grid.set_current_cell(2, grid.RowCount() - 1);
    grid.paste_text(QString("1\t2\n").repeated(1500));
    ASSERT_EQ(grid.RowCount(), 2 + 4000 + 1499);
    layout_follows_the_grid();

    {
        t_grid_update update(grid);
        for (int r = 2; r < grid.RowCount(); ++r)
            grid.set_picture(5, r, tall);
    }
    ASSERT_EQ(grid.RowHeight(grid.RowCount() - 1), 42);
    layout_follows_the_grid();
}

TEST(ProfGridView, RowsGrowToTheirPicturesAndLines)
{
    TProfGrid grid(3, 4, 1, 1);
    grid.setDefaultRowHeight(22);
    TProfGridView view(grid);
    grid.set_picture(2, 1, QImage(40, 57, QImage::Format_RGB32));
    EXPECT_EQ(grid.RowHeight(1), 59);
    EXPECT_EQ(view.rowHeight(1), 59);
    EXPECT_EQ(view.rowHeight(2), 22);

    // A text of three lines makes its row taller only with multi-line cells.
    grid.set_text(1, 2, "one\ntwo\nthree");
    EXPECT_EQ(grid.RowHeight(2), 22);
    grid.setMultiLineCells(true);
    EXPECT_GE(grid.RowHeight(2), 3 * QFontMetrics(grid.Font()).lineSpacing());
    EXPECT_EQ(view.rowHeight(2), grid.RowHeight(2));

    grid.set_picture(2, 1, QImage());
    EXPECT_EQ(view.rowHeight(1), 22);
}

namespace {

// Notes every text it is asked to draw in a cell or on a button, with the
// size of the part of the cell (or the button) that shows and its font.
class t_text_noting_style : public QProxyStyle {
public:
    struct t_noted {
        QString text;
        QSize shown;
        QFontMetrics metrics;
        bool button;
    };
    mutable std::vector<t_noted> noted;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
            // A cell running below the view shows down to the view's foot.
            QSize shown = item->rect.size();
            if (const auto* view = qobject_cast<const QAbstractScrollArea*>(widget))
                shown.setHeight(std::clamp(view->viewport()->height() - item->rect.top(), 0, shown.height()));
            noted.push_back({item->text, shown, item->fontMetrics, false});
        } else if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            noted.push_back({button->text, button->rect.size(), button->fontMetrics, true});
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// A grid of cells 150 pixels wide with the given texts, each (column, row,
// text); column 4 of buttons unless the cells are multi-line. Painted
// offscreen with the style that notes the texts.
struct t_painted_grid {
    t_text_noting_style style;
    TProfGrid grid;
    TProfGridView view{grid};
    QImage shot;

    t_painted_grid(const std::vector<std::tuple<int, int, QString>>& texts, bool multi_line = false)
    {
        grid.setColCount(5);
        grid.setRowCount(6);
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.set_column_width(c, 150);
        grid.set_column_button(4, !multi_line);
        grid.setMultiLineCells(multi_line);
        for (const auto& [col, row, text] : texts)
            grid.set_text(col, row, text);
        view.setStyle(&style);
        view.fixed_rows_view()->setStyle(&style);
        view.resize(700, 400);
        view.show();
        shot = QImage(view.size(), QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::white);
        view.render(&shot);
    }
    // The cell's pixels in the shot, as far as it shows.
    QImage cell(int col, int row) const
    {
        const QTableView& shown =
            row < grid.FixedRows() ? *view.fixed_rows_view() : static_cast<const QTableView&>(view);
        const QRect rect = shown.visualRect(view.index_of(col, row));
        return shot.copy(rect.translated(shown.viewport()->mapTo(&view, QPoint())) & shot.rect());
    }
};

// The most characters the style may be handed for a part of a cell of that
// size: a character a pixel on each line its height holds, a line more for
// the one cut at the foot and a character more on each for its break, and
// the ellipsis.
qsizetype most_characters_shown(const QSize& shown, const QFontMetrics& metrics)
{
    const qsizetype lines = std::max(shown.height(), 0) / std::max(metrics.height(), 1) + 1;
    return lines * (std::max(shown.width(), 0) + 1) + 1;
}

// Checks every text the grid handed to the style: none longer than its
// part of a cell can hold; a cut one is the start of one of the long texts
// and an ellipsis, and still fills what shows of its cell (more than one
// line holds, or every line the cell shows where the text wraps), so that
// the style elides and wraps it as it would the whole text; a button's
// caption is cut to its start, as much as the button holds. Returns how
// many texts were cut.
int expect_shown_texts_bounded(const t_text_noting_style& style, const std::vector<QString>& long_texts,
                               bool wrapped)
{
    int cut = 0;
    for (const auto& noted : style.noted) {
        const qsizetype most = most_characters_shown(noted.shown, noted.metrics);
        EXPECT_LE(noted.text.size(), most) << "handed to the style for a part of a cell of " << noted.shown.width()
                                           << " by " << noted.shown.height() << " pixels";
        if (!noted.text.endsWith(QChar(0x2026)))
            continue;
        ++cut;
        // The item delegate hands line breaks over as line separators.
        const QString kept = noted.text.chopped(1).replace(QChar::LineSeparator, QLatin1Char('\n'));
        const auto from = std::find_if(long_texts.begin(), long_texts.end(),
                                       [&](const QString& text) { return text.startsWith(kept); });
        if (from == long_texts.end()) {
            ADD_FAILURE() << "not the start of a long text: " << kept.left(40).toStdString();
            continue;
        }
        // The characters of its text one line of the cell shows.
        qsizetype line = 0;
        while (line < from->size() && noted.metrics.horizontalAdvance(from->left(line + 1)) <= noted.shown.width())
            ++line;
        if (noted.button) {
            EXPECT_LE(noted.metrics.horizontalAdvance(noted.text), noted.shown.width())
                << "a caption too long for its button shows its start, not its middle";
            EXPECT_GE(kept.size(), line / 2) << "as much of the caption as the button holds";
            continue;
        }
        const qsizetype lines = noted.shown.height() / std::max(noted.metrics.lineSpacing(), 1);
        if (wrapped)
            EXPECT_GE(kept.size(), std::max<qsizetype>(lines, 1) * line) << "every line that shows is filled";
        else
            EXPECT_GT(kept.size(), line) << "more than the line shows, so that it is elided";
    }
    return cut;
}

}  // namespace

// The style lays out every character it is given, and a cell of megabytes
// took a minute at every repaint: whatever a cell holds, in a heading, a
// data cell, a button's caption or a multi-line cell of many lines, the
// text handed to the style has no more characters than the part of the
// cell that shows has pixels on the lines it holds, and the cell looks as
// it would with the whole text.
TEST(ProfGridView, ALongTextIsLaidOutOnlyAsFarAsItsCellShows)
{
    const QString letters(10 << 20, QLatin1Char('a'));
    QString words;
    while (words.size() < (10 << 20))
        words += QStringLiteral("word ");
    // A caption whose start tells where it was taken from.
    QString caption;
    for (int i = 0; caption.size() < (1 << 20); ++i)
        caption += QString::number(i) + QLatin1Char(' ');
    const t_painted_grid long_texts({{2, 0, letters}, {2, 1, letters}, {4, 2, caption}, {3, 3, words}});
    EXPECT_GE(expect_shown_texts_bounded(long_texts.style, {letters, caption, words}, false), 4)
        << "each long text cut";
    bool caption_shown = false;
    for (const auto& noted : long_texts.style.noted)
        caption_shown = caption_shown || (noted.button && noted.text.startsWith(QStringLiteral("0 1 2 3")));
    EXPECT_TRUE(caption_shown) << "the button shows its caption's first characters";
    // A hundred letters overflow the cells as well, and a hundred
    // characters of words wrap to more lines than a cell holds; neither is
    // cut.
    const QString hundred(100, QLatin1Char('a'));
    const t_painted_grid short_texts({{2, 0, hundred}, {2, 1, hundred}, {4, 2, hundred}, {3, 3, words.left(100)}});
    EXPECT_EQ(long_texts.cell(2, 0), short_texts.cell(2, 0));
    EXPECT_EQ(long_texts.cell(2, 1), short_texts.cell(2, 1));
    EXPECT_EQ(long_texts.cell(3, 3), short_texts.cell(3, 3));
    bool hundred_whole = false;
    for (const auto& noted : short_texts.style.noted)
        hundred_whole = hundred_whole || noted.text == hundred;
    EXPECT_TRUE(hundred_whole);

    // Some 35,000 lines make a row far taller than the view (within the
    // most a view's row may be, about a million pixels): the lines down
    // to the view's foot are laid out, and they show from the cell's top.
    QString lines;
    while (lines.size() < (10 << 20))
        lines += QString(299, QLatin1Char('b')) + QLatin1Char('\n');
    const t_painted_grid tall({{3, 1, lines}}, true);
    ASSERT_GT(tall.view.rowHeight(1), 100000);
    EXPECT_GE(expect_shown_texts_bounded(tall.style, {lines}, true), 1);
    const QImage cell = tall.cell(3, 1);
    const QImage top = cell.copy(0, 0, cell.width(), 40);
    bool text_drawn = false;
    for (int y = 0; y < top.height(); ++y)
        for (int x = 0; x < top.width(); ++x)
            text_drawn = text_drawn || qGray(top.pixel(x, y)) < 128;
    EXPECT_TRUE(text_drawn);
}

// A text cut short keeps whole characters: a surrogate pair is never split,
// wherever the cut falls, and what is kept is the text's start.
TEST(ProfGridView, ACutTextKeepsWholeCharacters)
{
    const QFontMetrics metrics(QApplication::font());
    QString clefs;
    for (int i = 0; i < 100; ++i)
        clefs += QString::fromUcs4(U"\U0001D11E");
    for (int width = 10; width < 14; ++width) {
        SCOPED_TRACE(width);
        const QString shown = grid_cell_shown_text(clefs, QSize(width, 1), metrics);
        ASSERT_TRUE(shown.endsWith(QChar(0x2026)));
        const QString kept = shown.chopped(1);
        ASSERT_FALSE(kept.isEmpty());
        EXPECT_FALSE(kept.back().isHighSurrogate());
        EXPECT_TRUE(clefs.startsWith(kept));
    }
    EXPECT_EQ(grid_cell_shown_text(clefs.left(10), QSize(10, 1), metrics), clefs.left(10));
}

TEST(ProfGridView, ColumnResizedAndKeysReachTheGridsEvents)
{
    TProfGrid grid(3, 4, 1, 1);
    grid.set_column_width(1, 80);
    TProfGridView view(grid);
    std::vector<std::pair<int, int>> resized;
    grid.OnColumnResized = [&](TProfGrid& g, int col, int old_width) {
        resized.emplace_back(col, old_width);
        g.set_column_width(col, old_width);  // refused, as a handler may
    };
    view.fixed_rows_view()->horizontalHeader()->resizeSection(1, 30);
    ASSERT_EQ(resized.size(), 1u);
    EXPECT_EQ(resized[0], std::make_pair(1, 80));
    EXPECT_EQ(grid.column(1).width, 80);

    std::vector<int> keys;
    grid.OnKeyDown = [&](TProfGrid&, TKey key, TShiftState shift, bool&) {
        if (shift.ctrl)
            keys.push_back(key);
    };
    QKeyEvent press(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier, "p");
    QApplication::sendEvent(&view, &press);
    EXPECT_EQ(keys, std::vector<int>{'P'});
}

// A handler that rebuilds the grid's layout while the typed value is being
// committed (clearing results repaints rows, say) must not move the person
// on or leave the view unable to start the next edit.
TEST(ProfGridView, ALayoutChangeWhileAValueIsCommittedKeepsTheCellAndTheTyping)
{
    TProfGrid grid;
    fill_parts_like(grid);
    grid.OnCellChanged = [](TProfGrid& g, int, int, const QString&, QString&, bool&) {
        t_grid_update update(g);
        g.set_column_width(5, g.column(5).width + 1);
    };
    shown_view shown(grid);
    const auto type = [](const QString& text) {
        for (QChar c : text) {
            QKeyEvent down(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(QApplication::focusWidget(), &down);
            QApplication::processEvents();
        }
    };
    grid.set_current_cell(2, 3);
    type("7");
    auto* line = shown.editor<QLineEdit>();
    ASSERT_NE(line, nullptr);
    type("00");
    shown.press(line, Qt::Key_Return);
    EXPECT_EQ(grid.text(2, 3), "700");
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(grid.Col(), 2) << "Return commits; it does not move";
    EXPECT_EQ(QApplication::focusWidget(), &shown.view);

    shown.press(&shown.view, Qt::Key_Down);
    type("8");
    ASSERT_TRUE(grid.EditorMode());
    ASSERT_NE(shown.editor<QLineEdit>(), nullptr);
    EXPECT_EQ(shown.editor<QLineEdit>()->text(), "8");
    shown.press(shown.editor<QLineEdit>(), Qt::Key_Tab);
    EXPECT_EQ(grid.text(2, 4), "8");
    EXPECT_EQ(grid.Col(), 3);
}

namespace {

void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

TEST(ProfGridView, DraggingAColumnEdgeInTheStripTellsTheGridOnceWithTheOldWidth)
{
    TProfGrid grid(3, 4, 1, 1);
    grid.set_column_width(0, 30);
    grid.set_column_width(1, 80);
    grid.set_column_sortable(1, true);
    grid.set_text(1, 0, "Length");
    TProfGridView view(grid);
    view.resize(400, 200);
    std::vector<std::pair<int, int>> resized;
    grid.OnColumnResized = [&](TProfGrid&, int col, int old_width) { resized.emplace_back(col, old_width); };

    QWidget* strip = view.fixed_rows_view()->viewport();
    const int edge = 30 + 80;
    const int y = 5;
    mouse(strip, QEvent::MouseMove, QPoint(edge + 1, y), Qt::NoButton);
    EXPECT_EQ(strip->cursor().shape(), Qt::SplitHCursor);
    mouse(strip, QEvent::MouseButtonPress, QPoint(edge + 1, y), Qt::LeftButton);
    mouse(strip, QEvent::MouseMove, QPoint(edge + 21, y), Qt::LeftButton);
    mouse(strip, QEvent::MouseMove, QPoint(edge + 41, y), Qt::LeftButton);
    EXPECT_TRUE(resized.empty()) << "the grid hears of the width when the mouse is let go";
    EXPECT_EQ(view.columnWidth(1), 120) << "the column follows the mouse";
    mouse(strip, QEvent::MouseButtonRelease, QPoint(edge + 41, y), Qt::NoButton);
    ASSERT_EQ(resized.size(), 1u);
    EXPECT_EQ(resized[0], std::make_pair(1, 80));
    EXPECT_EQ(grid.column(1).width, 120);
    EXPECT_EQ(grid.sorted_column(), -1) << "a press on an edge does not sort";

    // A handler that puts the old width back is what both views show.
    grid.OnColumnResized = [](TProfGrid& g, int col, int old_width) { g.set_column_width(col, old_width); };
    mouse(strip, QEvent::MouseButtonPress, QPoint(150, y), Qt::LeftButton);
    mouse(strip, QEvent::MouseMove, QPoint(60, y), Qt::LeftButton);
    mouse(strip, QEvent::MouseButtonRelease, QPoint(60, y), Qt::NoButton);
    EXPECT_EQ(grid.column(1).width, 120);
    EXPECT_EQ(view.columnWidth(1), 120);
    EXPECT_EQ(view.fixed_rows_view()->columnWidth(1), 120);

    // Away from an edge a press on a heading sorts as before.
    mouse(strip, QEvent::MouseMove, QPoint(70, y), Qt::NoButton);
    EXPECT_NE(strip->cursor().shape(), Qt::SplitHCursor);
    mouse(strip, QEvent::MouseButtonPress, QPoint(70, y), Qt::LeftButton);
    mouse(strip, QEvent::MouseButtonRelease, QPoint(70, y), Qt::NoButton);
    EXPECT_EQ(grid.sorted_column(), 1);
}
