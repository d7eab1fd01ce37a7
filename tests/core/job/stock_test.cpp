/*
 * Checks a single stock item and the list that holds them. For an item, it covers how a row is
 * read from XML (defaults, older element names, the kind chosen from the row), the kind tests,
 * equality tolerances and the copy rule for grain. For the list, it covers sorting by area,
 * grouping equal items and quantity sums that stop at the int limit. It also covers saving and
 * loading the stock file: under a comma locale, on failure and with a damaged shape. The helpers
 * build items from text sizes and spell the list's order as one string of labels.
 */
#include <gtest/gtest.h>

#include "fraction_values.h"

#include <limits>
#include <string>

#include "comma_locale.h"
#include "core/job/stock_fractional_or_true_shape.h"
#include "core/job/stock_fractional_or_true_shape_array.h"
#include "data_rows.h"
#include "scratch_folder.h"

namespace {

// Reads the given inner XML as a single row into a new item.
t_stock_fractional_or_true_shape read_item(const char* inner_xml)
{
    return read_row<t_stock_fractional_or_true_shape>(inner_xml);
}

// Builds an item from sizes given as text, which may be fractions such as "10 1/2", with an
// optional label.
t_stock_fractional_or_true_shape sheet(const char* length, const char* width, const char16_t* label = u"")
{
    return sized_row<t_stock_fractional_or_true_shape>(length, width, label);
}

// Joins labels with no separator, so single-letter labels spell out the list order.
std::string labels(const t_stock_fractional_or_true_shape_array& list)
{
    std::string text;
    for (const auto& item : list.items)
        text += item.label.to_utf8().str();
    return text;
}

TEST(StockItem, ReaderAppliesTheStoredFormatsRules)
{
    struct Case {
        const char* xml;
        double length, width;
        int grain, use_it, kind;
        double top, left, bottom, right;
    };
    // A stored width becomes the length and height becomes the width. Grain is -1 when absent.
    // use_it -1 reads as 0 and 2 reads as 1. The older useit is read only when use_it is absent.
    // trim_top is ignored once a trim element is present. A row with an end angle reads as kind 1,
    // and the other rows read as kind 2.
    const Case cases[] = {
        {"<height>2070</height><width>2800</width>", 2800, 2070, -1, 1, 2, 0, 0, 0, 0},
        // An empty grain text reads as grain 0 (a part row would read none).
        {"<grain></grain>", 0, 0, 0, 1, 2, 0, 0, 0, 0},
        {"<grain>2</grain><use_it>2</use_it>", 0, 0, 2, 1, 2, 0, 0, 0, 0},
        {"<use_it>-1</use_it>", 0, 0, -1, 0, 2, 0, 0, 0, 0},
        {"<useit>0</useit>", 0, 0, -1, 0, 2, 0, 0, 0, 0},
        {"<use_it>1</use_it><useit>0</useit>", 0, 0, -1, 1, 2, 0, 0, 0, 0},
        // The older single trim elements.
        {"<trim_top>10</trim_top>", 0, 0, -1, 1, 2, 10, 0, 0, 0},
        {"<trim><left_thick>5</left_thick></trim><trim_top>10</trim_top>", 0, 0, -1, 1, 2, 0, 5, 0, 0},
        {"<length>6000</length><angle_2>45</angle_2>", 6000, 0, -1, 1, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        const t_stock_fractional_or_true_shape item = read_item(c.xml);
        EXPECT_DOUBLE_EQ(item.length.to_double(), c.length);
        EXPECT_DOUBLE_EQ(item.width.to_double(), c.width);
        EXPECT_EQ(item.grain, c.grain);
        EXPECT_EQ(item.use_it, c.use_it);
        EXPECT_EQ(item.kind, c.kind);
        EXPECT_EQ(item.trim.top_thick.to_double(), c.top);
        EXPECT_EQ(item.trim.left_thick.to_double(), c.left);
        EXPECT_EQ(item.trim.bottom_thick.to_double(), c.bottom);
        EXPECT_EQ(item.trim.right_thick.to_double(), c.right);
    }
    // An empty row gives the defaults: quantity 1, price 0, priority 0, id -1, angle_1 90.
    const t_stock_fractional_or_true_shape bare = read_item("");
    EXPECT_EQ(bare.quantity, 1);
    EXPECT_EQ(bare.price, 0.0);
    EXPECT_EQ(bare.priority, 0);
    EXPECT_EQ(bare.id, -1);
    EXPECT_EQ(bare.angle_1, 90.0);
}

TEST(StockItem, KindTestsLookAtBothSizes)
{
    struct Case {
        const char* length;
        const char* width;
        uint8_t kind;
        bool linear, rectangular;
    };
    // Kind 2 is rectangular only when both sizes are non-zero, and one zero size makes it linear.
    // Kind 1 is linear even with two sizes. No case is a free shape, and the any-shape engine
    // accepts exactly the rectangular ones.
    const Case cases[] = {
        {"6000", "0", 2, true, false}, {"6000", "40", 2, false, true}, {"0", "40", 2, true, false},
        {"0", "0", 255, true, false},  {"6000", "40", 1, true, false},
    };
    for (const Case& c : cases) {
        t_stock_fractional_or_true_shape item = sheet(c.length, c.width);
        item.kind = c.kind;
        EXPECT_EQ(item.is_linear(), c.linear) << c.length << " x " << c.width;
        EXPECT_EQ(item.is_rectangular(), c.rectangular) << c.length << " x " << c.width;
        EXPECT_FALSE(item.is_free_shape());
        EXPECT_EQ(item.is_for_any_shape_engine(), c.rectangular);
    }
}

TEST(StockItem, EqualityAndCopyRule)
{
    t_stock_fractional_or_true_shape a = sheet("2800", "2070", u"Board");
    a.grain = 1;
    a.price = 12.5;
    a.trim.set_all(frac("10"));
    t_stock_fractional_or_true_shape b(a);
    b.quantity = 7;
    b.id = 9;
    // equals ignores quantity and id but not kind.
    EXPECT_TRUE(a.equals(b));
    b.kind = 1;
    EXPECT_FALSE(a.equals(b));
    b = a;
    // A trim differing by 1e-5 breaks equality, while a price differing by 1e-7 below does not.
    b.trim.right_thick = frac("10.00001");
    EXPECT_FALSE(a.equals(b));
    b = a;
    b.price = 12.5000001;
    EXPECT_TRUE(a.equals(b));

    // A free-shape item loses its grain when copied.
    a.kind = 0;
    // Copying a kind-0 item sets its grain to -1 but keeps the other fields, such as price. Kind 2
    // keeps grain 1.
    const t_stock_fractional_or_true_shape free_copy(a);
    EXPECT_EQ(free_copy.grain, -1);
    EXPECT_EQ(free_copy.price, 12.5);
    a.kind = 2;
    EXPECT_EQ(t_stock_fractional_or_true_shape(a).grain, 1);

    // set_defaults keeps the trims.
    a.set_defaults();
    // set_defaults resets kind to 255, grain to -1 and the label to empty, but keeps the trims.
    EXPECT_EQ(a.kind, 255);
    EXPECT_EQ(a.grain, -1);
    EXPECT_TRUE(a.label.is_empty());
    EXPECT_EQ(a.trim.top_thick.to_double(), 10);
}

TEST(StockItem, RowRoundTripDropsEndAngles)
{
    // The label holds XML special characters, so the round trip also checks escaping.
    t_stock_fractional_or_true_shape item = sheet("6000", "0", u"Rest <1> & \"2\"");
    item.kind = 1;
    item.angle_1 = 45;
    item.material = my_w_string(u"Alu 40×20");
    item.price = 0.1;
    item.priority = -2;
    item.quantity = 3;
    item.use_it = 0;
    item.trim.left_thick = frac("5 1/2");
    pugi::xml_document doc;
    pugi::xml_node row = doc.append_child("row");
    item.write_xml(row);
    std::string order;
    for (pugi::xml_node child : row.children())
        order += std::string(child.name()) + " ";
    // The element order is fixed, and no kind or angle element is written. Reading back therefore
    // gives kind 2 and angle 90.
    EXPECT_EQ(order, "length width quantity grain label material trim price priority id use_it ");

    t_stock_fractional_or_true_shape back;
    back.read_xml(row);
    EXPECT_EQ(back.kind, 2);
    EXPECT_EQ(back.angle_1, 90.0);
    // Restoring those two fields makes equals true, which shows every other compared field
    // survived.
    back.kind = 1;
    back.angle_1 = 45;
    EXPECT_TRUE(back.equals(item));
    EXPECT_EQ(back.quantity, 3);
}

TEST(Inventory, AreaSortsAreStableWithinTheTolerance)
{
    t_stock_fractional_or_true_shape_array list;
    // Areas: a 1000, b 6000, c 0, d just over 1000, e 2000. A zero side is left out of the
    // product, so 6000 x 0 counts as 6000.
    list.items = {sheet("100", "10", u"a"),         sheet("6000", "0", u"b"), sheet("0", "0", u"c"),
                  sheet("1000.0000000001", "1", u"d"), sheet("0", "2000", u"e")};
    list.saved = 1;
    // The sort returns true and sets saved to 0 only when the order changed.
    EXPECT_TRUE(list.sort_by_area_descending());
    // a stays ahead of d because their areas are equal within 1e-6 and equal items keep their
    // order.
    EXPECT_EQ(labels(list), "beadc"); // a and d are equal within 1e-6
    EXPECT_EQ(list.saved, 0);
    EXPECT_EQ(list[0].id, -1); // ids are not renumbered

    list.saved = 1;
    // An already-sorted list returns false and leaves saved untouched.
    EXPECT_FALSE(list.sort_by_area_descending());
    EXPECT_EQ(list.saved, 1);

    EXPECT_TRUE(list.sort_by_area_ascending());
    EXPECT_EQ(labels(list), "cadeb");
    EXPECT_FALSE(list.sort_by_area_ascending());

    EXPECT_DOUBLE_EQ(stock_area(list[4]), 6000);
    EXPECT_DOUBLE_EQ(stock_area(list[0]), 0);
    // Fractional text sizes are multiplied as numbers: 10.5 x 2 = 21.
    EXPECT_DOUBLE_EQ(stock_area(sheet("10 1/2", "2")), 21);
}

TEST(Inventory, GroupingAppendingAndAddingGrow)
{
    t_stock_fractional_or_true_shape_array list;
    list.items = {sheet("1", "1", u"A"), sheet("2", "2", u"B"), sheet("1", "1", u"A")};
    list[0].quantity = 2;
    list[2].quantity = 5;
    list.saved = 1;
    // The two equal A items merge into one, with quantity 2 + 5 = 7. B moves up and gets id 1.
    EXPECT_TRUE(list.group_equal_items());
    EXPECT_EQ(labels(list), "AB");
    EXPECT_EQ(list[0].quantity, 7);
    EXPECT_EQ(list[1].id, 1);
    EXPECT_EQ(list.saved, 0);
    list.saved = 1;
    EXPECT_FALSE(list.group_equal_items());
    EXPECT_EQ(list.saved, 1);

    // The list of used stock grows with every new item, with no room
    // reserved beforehand.
    t_stock_fractional_or_true_shape_array used;
    for (int i = 0; i < 100; ++i)
        used.add_item_grouped(sheet(std::to_string(100 + i % 50).c_str(), "10"), 2);
    ASSERT_EQ(used.count(), 50);
    EXPECT_EQ(used[49].id, 49);
    EXPECT_EQ(used[49].quantity, 4);
    EXPECT_EQ(used.saved, 0);
    // Adding an item that is already held raises its quantity, 4 + 1 = 5.
    used.add_item_grouped(used[0], 1);
    EXPECT_EQ(used[0].quantity, 5);

    // Appending renumbers the ids across the whole list: 2 + 50 items end with id 51.
    list.append_items(used);
    ASSERT_EQ(list.count(), 52);
    EXPECT_EQ(list[51].id, 51);
}

TEST(Inventory, CountsAndKindConversion)
{
    t_stock_fractional_or_true_shape_array list;
    list.items = {sheet("2800", "2070"), sheet("6000", "0"), sheet("2800", "2070"), sheet("6000", "40")};
    list[0].quantity = 2;
    list[1].quantity = 3;
    list[2].use_it = 0;
    list[3].kind = 1;
    list[3].angle_1 = 45;
    // Disabled items (use_it 0) are not counted: 2 + 3 + 1. Linear counts the 6000 x 0 bar and the
    // kind-1 angled bar.
    EXPECT_EQ(list.count_enabled_items(), 2 + 3 + 1);
    EXPECT_EQ(list.count_enabled_linear_items(), 3 + 1);
    EXPECT_EQ(list.count_enabled_rectangular_items(), 2);
    EXPECT_FALSE(list.has_enabled_free_shape_item_of_material(my_w_string()));

    list[0].kind = 255;
    list[2].kind = 0;
    // After conversion every item is kind 2. Rectangular then counts item 0 (2) and item 3 (1),
    // while the zero-width bar is still linear and item 2 is still disabled.
    EXPECT_EQ(list.convert_kinds(2), 4);
    // An angled bar becomes rectangular too; a free shape without shape as well.
    for (const auto& item : list.items)
        EXPECT_EQ(item.kind, 2);
    EXPECT_EQ(list.count_enabled_rectangular_items(), 2 + 1);

    // Sums stop at the end of the int range instead of wrapping.
    list[0].quantity = std::numeric_limits<int>::max();
    list[3].quantity = std::numeric_limits<int>::max();
    EXPECT_EQ(list.count_enabled_items(), std::numeric_limits<int>::max());
    EXPECT_EQ(list.count_enabled_rectangular_items(), std::numeric_limits<int>::max());
    // Grouping onto a quantity already at the maximum leaves it there.
    list.add_item_grouped(list[0], 5);
    EXPECT_EQ(list[0].quantity, std::numeric_limits<int>::max());
}

TEST(Inventory, StockFileRoundTripWithADecimalComma)
{
    scratch_folder folder;
    const my_w_string path(folder.file("stock.xml").c_str());
    t_stock_fractional_or_true_shape_array list;
    list.items = {sheet("2800.5", "2070 1/4", u"Ärger & <Ü> \"Rest\""), sheet("6000", "0")};
    list[0].material = my_w_string(u"Spanplatte 19 ;,|");
    list[0].price = 35.75;
    list[0].trim.set_all(frac("12.5"));
    list[1].quantity = 0;
    {
        // A comma decimal locale is active only within this block, and the test is skipped where
        // none is available. The saved file must still write the price with a point, and it is
        // indented with tabs.
        comma_locale_scope comma;
        if (!comma.active())
            GTEST_SKIP() << "no comma locale";
        EXPECT_TRUE(list.save_file(path));
        EXPECT_EQ(list.saved, 1);
        const std::string text = scratch_folder::read(folder.file("stock.xml"));
        EXPECT_NE(text.find("<price>35.75</price>"), std::string::npos);
        EXPECT_NE(text.find("\t<stock>"), std::string::npos);

        t_stock_fractional_or_true_shape_array back;
        // load_file returns 1 on success. The item with quantity 0 is kept, and ids are assigned
        // in row order.
        EXPECT_EQ(back.load_file(path), 1);
        ASSERT_EQ(back.count(), 2);
        EXPECT_TRUE(back[0].equals(list[0]));
        EXPECT_TRUE(back[1].equals(list[1]));
        EXPECT_EQ(back[1].quantity, 0);
        EXPECT_EQ(back[1].id, 1);
    }
}

TEST(Inventory, FileFailuresLeaveTheListAlone)
{
    scratch_folder folder;
    t_stock_fractional_or_true_shape_array list;
    list.items = {sheet("1", "1", u"kept")};
    list.saved = 0;
    // Each file fails in its own way: no stock element, stock as the root, and truncated XML. Each
    // failure returns 0 and leaves the list unchanged.
    const struct {
        const char* name;
        const char* text;
    } files[] = {
        {"no_stock.xml", "<data><parts/></data>"},
        {"wrong_root.xml", "<stock><row/></stock>"},
        {"broken.xml", "<data><stock><row>"},
    };
    for (const auto& file : files) {
        scratch_folder::write(folder.file(file.name), file.text);
        EXPECT_EQ(list.load_file(my_w_string(folder.file(file.name).c_str())), 0) << file.name;
        EXPECT_EQ(labels(list), "kept");
    }
    EXPECT_EQ(list.load_file(my_w_string(folder.file("missing.xml").c_str())), 0);

    // Saving into a folder that does not exist returns false and leaves saved at 0.
    EXPECT_FALSE(list.save_file(my_w_string(folder.file("no/such/folder/stock.xml").c_str())));
    EXPECT_EQ(list.saved, 0);

    // An empty stock element is a success with zero items, and it replaces the kept item.
    scratch_folder::write(folder.file("empty.xml"), "<data><stock/></data>");
    EXPECT_EQ(list.load_file(my_w_string(folder.file("empty.xml").c_str())), 1);
    EXPECT_EQ(list.count(), 0);
}

TEST(Inventory, AStockFileWithAShapeCutShortFailsButKeepsItsRows)
{
    scratch_folder folder;
    const std::string rows = "<row><label>a</label><length>7</length><width>8</width>" + shape_cut_short_xml() +
                             "</row><row><label>b</label><length>9</length><width>4</width></row>";
    scratch_folder::write(folder.file("stock2d.xml"), "<data><stock>" + rows + "</stock></data>");
    t_stock_fractional_or_true_shape_array list;
    bool shape_damaged = false;
    // The damaged shape makes the load return 0 and sets the flag, yet both rows are kept and the
    // first has no shape.
    EXPECT_EQ(list.load_file(my_w_string(folder.file("stock2d.xml").c_str()), &shape_damaged), 0);
    EXPECT_TRUE(shape_damaged);
    EXPECT_EQ(labels(list), "ab");
    EXPECT_FALSE(list[0].shape);

    scratch_folder::write(folder.file("plain.xml"), "<data><stock><row><label>c</label></row></stock></data>");
    // A later clean load clears the flag and replaces the rows.
    EXPECT_EQ(list.load_file(my_w_string(folder.file("plain.xml").c_str()), &shape_damaged), 1);
    EXPECT_FALSE(shape_damaged);
    EXPECT_EQ(labels(list), "c");
}

} // namespace

// A label of spaces and a material of a single tab keep their whitespace through a save and load.
TEST(Inventory, BlankOnlyTextsSurviveTheStockFile)
{
    scratch_folder folder;
    const my_w_string path(folder.file("stock.xml").c_str());
    t_stock_fractional_or_true_shape_array list;
    list.items = {sheet("2800", "2070", u"   ")};
    list[0].material = my_w_string(u"\t");
    ASSERT_TRUE(list.save_file(path));

    t_stock_fractional_or_true_shape_array back;
    ASSERT_EQ(back.load_file(path), 1);
    ASSERT_EQ(back.count(), 1);
    EXPECT_TRUE(back[0].label.equals_utf8("   "));
    EXPECT_TRUE(back[0].material.equals_utf8("\t"));
}
