/*
 * Tests the Qt-based control wrappers. It covers menu items in radio groups with and without auto
 * check, setters that change state without running signal handlers, and case-insensitive sorted
 * combo boxes. It also covers combo boxes with images, page controls whose hidden tabs come back
 * in their place, a panel whose resize rule can refuse or adjust a size, and splitter minimum
 * sizes. The last checks are radio-group column layout and the font metric helpers. Menu entries
 * are created with new and added to a parent item, which hands them out through Items() and
 * removes them with Clear().
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "ui/combo_box.h"
#include "ui/combo_box_ex.h"
#include "ui/font_metrics.h"
#include "ui/image_list.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/radio_group.h"
#include "ui/silent_setters.h"
#include "qt_printers.h"

namespace {

QStringList items_of(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

}  // namespace

TEST(MenuItem, RunsEntriesFormAnAutoCheckedRadioGroup)
{
    TMenuItem runs_mi("Runs");
    QStringList clicked;
    for (int i = 1; i <= 3; ++i) {
        auto* entry = new TMenuItem(QString::number(i));
        entry->Tag = 40 + i;
        entry->setRadioItem(true);
        entry->setAutoCheck(true);
        // The handler records the tag and the checked state when triggered fires; "41:1" shows the
        // entry is already checked by then.
        QObject::connect(entry, &QAction::triggered, entry, [&clicked, entry] {
            clicked << QString("%1:%2").arg(entry->Tag).arg(entry->isChecked());
        });
        runs_mi.Add(entry);
        // Each entry is checked as it is added; in a radio group this unchecks the others, so only
        // the last one, tag 43, stays checked.
        entry->set_checked(true);
    }
    ASSERT_EQ(runs_mi.Count(), 3);
    EXPECT_EQ(runs_mi.Items(2)->Tag, 43);
    EXPECT_FALSE(runs_mi.Items(0)->isChecked());
    EXPECT_TRUE(runs_mi.Items(2)->isChecked());

    runs_mi.Items(0)->trigger();
    // Clicking the checked entry again keeps it checked.
    runs_mi.Items(0)->trigger();
    EXPECT_EQ(clicked, (QStringList{"41:1", "41:1"}));
    EXPECT_TRUE(runs_mi.Items(0)->isChecked());
    EXPECT_FALSE(runs_mi.Items(2)->isChecked());

    runs_mi.Clear();
    EXPECT_EQ(runs_mi.Count(), 0);
}

TEST(MenuItem, GroupsAreSeparateAndAutoCheckCanBeOff)
{
    TMenuItem menu("View");
    auto* a = new TMenuItem("a");
    auto* b = new TMenuItem("b");
    auto* other = new TMenuItem("other group");
    auto* fixed = new TMenuItem("fixed");
    for (TMenuItem* item : {a, b, other})
        item->setRadioItem(true);
    // a and b share the default group, while other is in group 1, so checking a or b never affects
    // other.
    other->setGroupIndex(1);
    menu.Add(a);
    // The separator counts as an entry: Count is 5, and Items(1) is nullptr because the separator
    // is no TMenuItem.
    menu.sub_menu()->addSeparator();
    for (TMenuItem* item : {b, other, fixed})
        menu.Add(item);
    EXPECT_EQ(menu.Count(), 5);
    EXPECT_EQ(menu.Items(1), nullptr);
    a->set_checked(true);
    other->set_checked(true);
    // b is checked last and unchecks a; other, in its own group, stays checked.
    b->set_checked(true);
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(other->isChecked());

    // Without auto check a click leaves the mark to the handler.
    fixed->set_checked(true);
    // fixed has no auto check, so triggering it leaves the mark as it was set.
    fixed->trigger();
    EXPECT_TRUE(fixed->isChecked());

    auto* toggled = new TMenuItem("2 Panels");
    // An item with auto check that is not a radio item flips its mark on each click.
    toggled->setAutoCheck(true);
    menu.Add(toggled);
    toggled->trigger();
    EXPECT_TRUE(toggled->isChecked());
    toggled->trigger();
    EXPECT_FALSE(toggled->isChecked());

    // Items(0) is the same object as a, so hiding it through the menu hides a.
    menu.Items(0)->setVisible(false);
    EXPECT_FALSE(a->isVisible());
    menu.Clear();
    EXPECT_EQ(menu.Count(), 0);
}

TEST(SilentSetters, StateChangesWithoutRunningTheHandler)
{
    QCheckBox box("Grain");
    int box_handler_runs = 0;
    QObject::connect(&box, &QCheckBox::toggled, &box, [&] { ++box_handler_runs; });
    // Both signals are connected, so a change that fired either one would be counted.
    QObject::connect(&box, &QCheckBox::stateChanged, &box, [&] { ++box_handler_runs; });
    set_checkbox_silently(&box, true);
    EXPECT_TRUE(box.isChecked());
    set_checkbox_silently(&box, false);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(box_handler_runs, 0);
    // The handler is attached again afterwards.
    box.setChecked(true);
    // One real change fires toggled and stateChanged once each, giving 2.
    EXPECT_EQ(box_handler_runs, 2);

    TMenuItem menu("Options");
    auto* first = new TMenuItem("first");
    auto* second = new TMenuItem("second");
    int item_handler_runs = 0;
    for (TMenuItem* item : {first, second}) {
        item->setRadioItem(true);
        menu.Add(item);
        QObject::connect(item, &QAction::toggled, item, [&] { ++item_handler_runs; });
        QObject::connect(item, &QAction::triggered, item, [&] { ++item_handler_runs; });
    }
    // Silently checking second still unchecks first in their radio group, without running any
    // handler.
    set_menu_item_checked_silently(first, true);
    set_menu_item_checked_silently(second, true);
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(item_handler_runs, 0);

    QAction plain("plain");
    bool plain_ran = false;
    QObject::connect(&plain, &QAction::toggled, &plain, [&] { plain_ran = true; });
    // The setter also accepts a plain QAction that is not a TMenuItem.
    set_menu_item_checked_silently(&plain, true);
    EXPECT_TRUE(plain.isChecked());
    EXPECT_FALSE(plain_ran);
}

TEST(ComboBox, SortedItemsIgnoreLetterCaseAlsoBeyondAscii)
{
    TComboBox combo;
    combo.setSorted(true);
    // The list is sorted ignoring letter case, so É and é are treated alike; both accented names
    // end up after Zebrano, and Ébène comes before émail because b comes before m.
    for (const char* name : {"oak", "Ébène", "Beech", "alder", "émail", "Zebrano", "OAK"})
        combo.add_item(QString::fromUtf8(name));
    // Items that differ only in case keep the order they came in.
    EXPECT_EQ(items_of(combo), (QStringList{"alder", "Beech", "oak", "OAK", "Zebrano", QString::fromUtf8("Ébène"),
                                            QString::fromUtf8("émail")}));
    // index_of also ignores case, so "Oak" finds the first of oak and OAK, at index 2.
    EXPECT_EQ(combo.index_of("BEECH"), 1);
    EXPECT_EQ(combo.index_of(QString::fromUtf8("ÉMAIL")), 6);
    EXPECT_EQ(combo.index_of("Oak"), 2);
    EXPECT_EQ(combo.index_of("maple"), -1);

    // Items added through Qt's own calls are put in order too, and the
    // chosen item stays chosen.
    combo.setCurrentIndex(combo.index_of("Zebrano"));
    // An item added with Qt's addItem is placed in order, at index 2 between Beech and oak; the
    // current item is still Zebrano although its index has moved.
    combo.addItem("birch");
    EXPECT_EQ(combo.itemText(2), "birch");
    EXPECT_EQ(combo.currentText(), "Zebrano");
}

TEST(ComboBox, UnsortedKeepsOrderUntilSorted)
{
    TComboBox combo;
    combo.add_item("b");
    combo.add_item("A");
    EXPECT_EQ(items_of(combo), (QStringList{"b", "A"}));
    // Turning sorting on reorders the items already in the list.
    combo.setSorted(true);
    EXPECT_EQ(items_of(combo), (QStringList{"A", "b"}));
}

TEST(ComboBoxEx, ItemsShowTheirPictures)
{
    TImageList images(16, 16);
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QPixmap big(32, 32);
    big.fill(Qt::blue);
    images.Add(red);
    images.Add(big);
    // The 32 × 32 picture is scaled to the list's 16 × 16 size.
    EXPECT_EQ(images.image(1).size(), QSize(16, 16));

    TComboBoxEx grain;
    grain.setImages(&images);
    // An image index of -1 gives the item no icon.
    grain.add_item("none", -1);
    grain.add_item("along", 0);
    grain.add_item("across", 1);
    EXPECT_EQ(grain.iconSize(), QSize(16, 16));
    EXPECT_TRUE(grain.itemIcon(0).isNull());
    EXPECT_FALSE(grain.itemIcon(1).isNull());
    EXPECT_EQ(grain.image_index(2), 1);
    // A red centre pixel shows the item with image index 0 shows the first picture.
    EXPECT_EQ(grain.itemIcon(1).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

TEST(PageControl, HiddenTabsComeBackInTheirPlace)
{
    TPageControl pc_results;
    auto* ts_results_2d = new TTabSheet(&pc_results, "Results 2D");
    auto* ts_results_1d = new TTabSheet(&pc_results, "Results 1D");
    auto* ts_statistics = new TTabSheet(&pc_results, "Statistics");
    pc_results.setActivePage(ts_results_2d);

    // Hiding the active tab moves the active page to another tab.
    ts_results_2d->setTabVisible(false);
    EXPECT_FALSE(ts_results_2d->TabVisible());
    EXPECT_NE(pc_results.ActivePage(), ts_results_2d);
    ts_results_1d->setTabVisible(false);
    // With both result tabs hidden, Statistics is the only visible page and becomes active.
    EXPECT_EQ(pc_results.ActivePage(), ts_statistics);

    ts_results_2d->setTabVisible(true);
    // Shown again, the 2D tab returns to index 0, its original place, not to the end.
    EXPECT_EQ(ts_results_2d->PageIndex(), 0);
    EXPECT_EQ(pc_results.Pages(0), ts_results_2d);
    ts_results_1d->setCaption("Linear");
    EXPECT_EQ(ts_results_1d->Caption(), "Linear");
    // The 1D tab, still hidden, keeps index 1, and its caption can be changed while it is hidden.
    EXPECT_EQ(ts_results_1d->PageIndex(), 1);
    pc_results.setActivePage(ts_results_2d);
    EXPECT_EQ(pc_results.ActivePage(), ts_results_2d);
}

TEST(Panel, CanResizeRuleDecidesTheNewSize)
{
    TPanel pBasic;
    pBasic.resize(600, 400);
    int asked_width = 0;
    // The rule gets width and height by reference: returning false refuses the resize, and it may
    // change the height. 405 = 2 × 200 + 5 is refused; 406 is accepted with the height set to 300.
    pBasic.OnCanResize = [&](int& width, int& height) {
        asked_width = width;
        if (width <= 2 * 200 + 5)
            return false;
        height = 300;
        return true;
    };
    EXPECT_FALSE(pBasic.setWidth(405));
    EXPECT_EQ(asked_width, 405);
    EXPECT_EQ(pBasic.size(), QSize(600, 400));
    EXPECT_TRUE(pBasic.setWidth(406));
    EXPECT_EQ(pBasic.size(), QSize(406, 300));
}

TEST(Splitter, PanesNeverShrinkBelowTheMinimumSize)
{
    TSplitter splitter(Qt::Horizontal);
    auto* pBasicData = new QWidget;
    splitter.addWidget(pBasicData);
    // The minimum is set between the two addWidget calls, yet both panes get 200, so it also
    // applies to panes added afterwards.
    splitter.setMinSize(200);
    auto* pBasicResults = new QLabel("results");
    splitter.addWidget(pBasicResults);
    splitter.resize(1000, 300);
    splitter.show();
    // The 50 asked for the first pane is raised to the 200 minimum.
    splitter.setSizes({50, 950});
    EXPECT_EQ(pBasicData->minimumWidth(), 200);
    EXPECT_EQ(pBasicResults->minimumWidth(), 200);
    EXPECT_GE(splitter.sizes().at(0), 200);
    EXPECT_GT(splitter.bar_size(), 0);
    // The bar between the panes is no pane: it stays as thin as it was
    // made, so it never lies over a pane and takes its clicks.
    EXPECT_LT(splitter.handle(1)->minimumWidth(), 200);
    EXPECT_LT(splitter.handle(1)->width(), 50);
    splitter.hide();
}

TEST(RadioGroup, ItemsFillColumnsFromTheTop)
{
    TRadioGroup rgLanguage("Language");
    rgLanguage.setColumns(3);
    QStringList names;
    for (int i = 0; i < 7; ++i)
        names << QString("L%1").arg(i);
    rgLanguage.setItems(names);
    rgLanguage.setItemIndex(4);
    auto* grid = static_cast<QGridLayout*>(rgLanguage.layout());
    struct place {
        int item, row, column;
    };
    // Seven items in three columns: three rows, filled column by column.
    for (const place& p : {place{0, 0, 0}, place{2, 2, 0}, place{3, 0, 1}, place{6, 0, 2}}) {
        int row = -1, column = -1, row_span = 0, column_span = 0;
        grid->getItemPosition(grid->indexOf(rgLanguage.button(p.item)), &row, &column, &row_span, &column_span);
        EXPECT_EQ(row, p.row) << p.item;
        EXPECT_EQ(column, p.column) << p.item;
    }
    // The index set before the layout was read is still chosen.
    EXPECT_EQ(rgLanguage.ItemIndex(), 4);
    int clicks = 0;
    rgLanguage.OnClick = [&] { ++clicks; };
    // A click on a button chooses its item and runs OnClick exactly once.
    rgLanguage.button(1)->click();
    EXPECT_EQ(rgLanguage.ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // -1 leaves no item chosen.
    rgLanguage.setItemIndex(-1);
    EXPECT_EQ(rgLanguage.ItemIndex(), -1);
}

TEST(FontMetrics, MeasuresTextAndTheCheckIndicator)
{
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    // The empty string measures 0.
    EXPECT_EQ(text_width(font, ""), 0);
    EXPECT_GT(text_width(font, "Customer name"), text_width(font, "Index"));
    EXPECT_GT(text_height(font), 0);
    EXPECT_GT(check_indicator_width(), 0);
}
