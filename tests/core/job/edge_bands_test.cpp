/*
 * Tests the edge band list held by t_edge_bands_fractional_array: adding, merging, consuming and
 * costing bands by exact name, and reading and writing the list as XML. Bands are built with
 * fractional quantities, and each test compares the list through listing(), which gives every
 * band's name and quantity in order. Consumption tests feed t_edge_bands_4_edges_type pieces
 * through add_edge_band_consumption and check the running amounts and costs. The file tests save
 * under a decimal-comma locale and load the result back, or try broken files and expect the
 * catalogue to stay as it was.
 */
#include "core/job/edge_bands_fractional_array.h"

#include <gtest/gtest.h>

#include "fraction_values.h"

#include <cstdio>
#include <string>

#include "comma_locale.h"
#include "core/job/edge_bands_4_edges_type.h"
#include "scratch_folder.h"

namespace {

// Sets only name and quantity, so every other field keeps the default of t_edge_band_fractional,
// which tests such as the reader test compare against.
t_edge_band_fractional band(const char16_t* name, const char* quantity)
{
    t_edge_band_fractional b(name);
    b.quantity = frac(quantity);
    return b;
}

// "name=quantity" of every band, in order.
std::string listing(const t_edge_bands_fractional_array& a)
{
    // Names are turned to UTF-8, so a name such as "Érable" compares against a plain UTF-8
    // literal.
    std::string text;
    for (const t_edge_band_fractional& b : a.items)
        text += b.name.to_utf8().str() + "=" + text_of(b.quantity) + ";";
    return text;
}

my_w_string w(const char16_t* text)
{
    return my_w_string(text);
}

// add_band rejects an empty name and adds to a band whose name matches exactly, so "Oak" takes 10
// 1/2 + 3/4 = 11 1/4 while "oak" stays separate; modified is left at 0.
TEST(EdgeBandCatalogue, AddBandRefusesEmptyNamesAndAddsToKnownOnes)
{
    t_edge_bands_fractional_array a;
    EXPECT_FALSE(a.add_band(band(u"", "5")));
    EXPECT_TRUE(a.add_band(band(u"Oak", "10 1/2")));
    EXPECT_TRUE(a.add_band(band(u"oak", "1")));  // names are case-sensitive
    EXPECT_FALSE(a.add_band(band(u"Oak", "0 3/4")));
    EXPECT_EQ(listing(a), "Oak=11 1/4;oak=1;");
    EXPECT_EQ(a.modified, 0);
}

// An empty merge still answers true and leaves modified alone. Names are looked up only among
// bands held before the merge, so PVC grows to 1/2 + 1/4 = 3/4, the two Beech rows both append,
// and the nameless row is skipped.
TEST(EdgeBandCatalogue, MergeLooksNamesUpAmongTheBandsHeldBefore)
{
    t_edge_bands_fractional_array a;
    a.items = {band(u"Oak", "10"), band(u"PVC", "0 1/2")};
    t_edge_bands_fractional_array other;
    EXPECT_TRUE(a.merge_adding_quantities(other));
    EXPECT_EQ(a.modified, 0);

    other.items = {band(u"Beech", "1"), band(u"PVC", "0 1/4"), band(u"", "7"), band(u"Beech", "2")};
    EXPECT_TRUE(a.merge_adding_quantities(other));
    EXPECT_EQ(listing(a), "Oak=10;PVC=0 3/4;Beech=1;Beech=2;");
    EXPECT_EQ(a.modified, 1);
}

// add_missing_bands answers false when it adds nothing: Oak is already held and the nameless row
// is skipped. Held bands keep their own quantity (Oak stays 10, not 99), and modified stays 0.
TEST(EdgeBandCatalogue, AddMissingBandsKeepsQuantitiesAndModified)
{
    t_edge_bands_fractional_array a;
    a.items = {band(u"Oak", "10")};
    t_edge_bands_fractional_array other;
    EXPECT_FALSE(a.add_missing_bands(other));
    other.items = {band(u"Oak", "99"), band(u"", "1")};
    EXPECT_FALSE(a.add_missing_bands(other));
    other.items.push_back(band(u"PVC", "3"));
    EXPECT_TRUE(a.add_missing_bands(other));
    EXPECT_EQ(listing(a), "Oak=10;PVC=3;");
    EXPECT_EQ(a.modified, 0);
}

// A known band loses the amount: 10 1/2 - 2 3/4 = 7 3/4. An unknown name is appended with the
// negated amount, numerator 0 and colour 0xFFFFFF, and each call sets modified.
TEST(EdgeBandCatalogue, ConsumingAnUnknownBandAppendsANegativeQuantity)
{
    t_edge_bands_fractional_array a;
    a.items = {band(u"Oak", "10 1/2")};
    a.consume_quantity(w(u"Oak"), frac("2 3/4"));
    EXPECT_EQ(a.modified, 1);
    a.modified = 0;
    a.consume_quantity(w(u"PVC"), frac("1 1/2"));
    EXPECT_EQ(listing(a), "Oak=7 3/4;PVC=-1.5;");
    EXPECT_EQ(a.items[1].quantity.numerator, 0);
    EXPECT_EQ(a.items[1].color, 0xFFFFFF);
    EXPECT_EQ(a.modified, 1);
}

// The first band with a matching name decides: Oak gives 0x00AA11, not the later 7. A band with a
// filename gives 255, and so does a name that matches none.
TEST(EdgeBandCatalogue, DrawingColour)
{
    t_edge_bands_fractional_array a;
    a.items = {band(u"Oak", "1"), band(u"Walnut", "1"), band(u"Oak", "1")};
    a.items[0].color = 0x00AA11;
    a.items[1].color = 0x123456;
    a.items[1].filename = w(u"walnut.png");
    a.items[2].color = 7;
    EXPECT_EQ(a.drawing_color_of(u"Oak"), 0x00AA11);
    EXPECT_EQ(a.drawing_color_of(u"Walnut"), 255);
    EXPECT_EQ(a.drawing_color_of(u"oak"), 255);
}

TEST(EdgeBandConsumption, AddsBandedSidesPlusToleranceTimesRepeat)
{
    t_edge_bands_fractional_array table;
    const fractional_double length = frac("100 1/2");
    const fractional_double width = frac("50 1/4");
    const fractional_double tolerance = frac("0 1/8");

    // A piece with no named edge still answers true but adds no record.
    EXPECT_TRUE(table.add_edge_band_consumption(t_edge_bands_4_edges_type(), length, width, 3, tolerance));
    EXPECT_EQ(table.count(), 0);

    // Same band all round: 2 x (length + t) x 3 + 2 x (width + t) x 3.
    t_edge_bands_4_edges_type all(u"Oak", u"Oak", u"Oak", u"Oak");
    // (100 1/2 + 1/8) x 2 x 3 = 603.75 and (50 1/4 + 1/8) x 2 x 3 = 302.25, which sum to 906.
    table.add_edge_band_consumption(all, length, width, 3, tolerance);
    EXPECT_EQ(listing(table), "Oak=906;");

    // Names enter in the order top, bottom, left, right.
    t_edge_bands_fractional_array order;
    t_edge_bands_4_edges_type mixed(u"", u"L", u"B", u"R");
    // With length 10, width 4, repeat 1 and no tolerance, B takes the length and enters first,
    // then L and R each take the width 4. New records enter at price 0.
    order.add_edge_band_consumption(mixed, frac("10"), frac("4"), 1, fractional_double());
    EXPECT_EQ(listing(order), "B=10;L=4;R=4;");
    EXPECT_EQ(order.items[0].price, 0.0);
}

TEST(EdgeBandConsumption, ARecordAlreadyHeldGrowsItsCostByTheAmountAtItsOwnPrice)
{
    // The step knows no catalogue price: a held record's cost grows by the
    // amount times the cost it holds, and only cost and quantity change.
    t_edge_bands_fractional_array table;
    table.items = {band(u"Oak", "4")};
    table.items[0].price = 2.0;
    table.items[0].label = w(u"kept");
    table.items[0].color = 0x123456;
    // Oak and PVC each take (10 1/2 + 1/2) x 2 = 22, so Oak grows from 4 to 26 and its cost grows
    // by 22 x 2.0 to 46.
    table.add_edge_band_consumption(t_edge_bands_4_edges_type(u"Oak", u"", u"PVC", u""), frac("10 1/2"),
                                    frac("3"), 2, frac("0 1/2"));
    EXPECT_EQ(listing(table), "Oak=26;PVC=22;");
    EXPECT_DOUBLE_EQ(table.items[0].price, 2.0 + 22.0 * 2.0);
    EXPECT_EQ(table.items[0].label.to_utf8().str(), "kept");
    EXPECT_EQ(table.items[0].color, 0x123456);
    // A record enters at no cost, so further pieces leave it there.
    EXPECT_EQ(table.items[1].price, 0.0);
    // PVC takes 10 x 1 more, 22 + 10 = 32, and 0 + 10 x 0 leaves its cost at 0.
    table.add_edge_band_consumption(t_edge_bands_4_edges_type(u"", u"", u"PVC", u""), frac("10"), frac("3"), 1,
                                    fractional_double());
    EXPECT_EQ(listing(table), "Oak=26;PVC=32;");
    EXPECT_EQ(table.items[1].price, 0.0);
}

TEST(EdgeBandConsumption, CostsComeFromTheCataloguePrices)
{
    t_edge_bands_fractional_array catalogue;
    catalogue.items = {band(u"Oak", "100")};
    catalogue.items[0].price = 0.5;
    t_edge_bands_fractional_array table;
    // Oak takes 10 1/2 x 2 twice, 42 in all, and PVC takes the width 3 x 2 = 6. With the catalogue
    // price 0.5, Oak costs 42 x 0.5 = 21, and PVC, which the catalogue lacks, stays at 0.
    table.add_edge_band_consumption(t_edge_bands_4_edges_type(u"Oak", u"", u"Oak", u"PVC"), frac("10 1/2"),
                                    frac("3"), 2, fractional_double());
    table.set_costs_from_catalogue(catalogue);
    EXPECT_EQ(listing(table), "Oak=42;PVC=6;");
    EXPECT_DOUBLE_EQ(table.items[0].price, 21.0);
    EXPECT_EQ(table.items[1].price, 0.0);
}

TEST(EdgeBandCatalogue, AssignCopiesDeeplyAndMarksModified)
{
    t_edge_bands_fractional_array a;
    a.items = {band(u"Oak", "1")};
    // Assigning a list to itself leaves modified at 0. Assigning another list sets modified, and
    // later changes to the source do not reach the copy. clear empties the list and resets
    // modified.
    a.assign(a);
    EXPECT_EQ(a.modified, 0);
    t_edge_bands_fractional_array b;
    b.assign(a);
    a.items[0].name = w(u"Changed");
    EXPECT_EQ(listing(b), "Oak=1;");
    EXPECT_EQ(b.modified, 1);
    b.clear();
    EXPECT_EQ(b.count(), 0);
    EXPECT_EQ(b.modified, 0);
}

// The second row has every field but a name, and the last row has an empty name. Both must be
// dropped without their fields reaching the next row.
const char* const kRows =
    "<edge_bands>"
    "<edge_band><name>Oak</name><thickness>0 1/16</thickness><price>1.25</price>"
    "<quantity>100</quantity><label>first</label><filename>oak.png</filename><color>42</color></edge_band>"
    "<edge_band><filename>dropped.png</filename><label>dropped</label><color>9</color><price>3</price></edge_band>"
    "<edge_band><name>PVC</name></edge_band>"
    "<edge_band><name>Oak</name><quantity>5</quantity></edge_band>"
    "<edge_band><name></name></edge_band>"
    "</edge_bands>";

TEST(EdgeBandCatalogue, ReaderDropsNamelessRowsWithoutLeavingAnythingBehind)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(kRows));
    t_edge_bands_fractional_array a;
    a.items = {band(u"Old", "1")};
    a.modified = 1;
    // read_xml replaces the old items and clears modified. PVC gets default fields rather than
    // those of the nameless row before it. find_by_name returns the first Oak, at index 0.
    EXPECT_EQ(a.read_xml(document.child("edge_bands")), 1);
    EXPECT_EQ(a.modified, 0);
    ASSERT_EQ(listing(a), "Oak=100;PVC=0;Oak=5;");
    EXPECT_EQ(a.find_by_name(w(u"Oak")), 0);

    const t_edge_band_fractional& pvc = a.items[1];
    EXPECT_TRUE(pvc.filename.is_empty());
    EXPECT_TRUE(pvc.label.is_empty());
    EXPECT_EQ(pvc.color, 0xFFFFFF);
    EXPECT_EQ(pvc.price, 0.0);
    EXPECT_EQ(a.items[0].thickness.denominator, 16);
    EXPECT_EQ(a.items[0].price, 1.25);
    EXPECT_EQ(a.items[0].color, 42);

    pugi::xml_document none;
    // An empty section still reads as success and leaves the list empty.
    EXPECT_EQ(a.read_xml(none.append_child("edge_bands")), 1);
    EXPECT_EQ(a.count(), 0);
}

TEST(EdgeBandCatalogue, FileRoundTripKeepsNamedBandsWithADecimalPoint)
{
    scratch_folder folder;
    const my_w_string path(folder.file("edge_bands.xml").c_str());
    comma_locale_scope comma;

    t_edge_bands_fractional_array a;
    a.items = {band(u"Oak 2mm", "100.5"), band(u"", "1"), band(u"\u00C9rable", "0 3/8")};
    a.items[0].thickness = frac("0.4");
    a.items[0].price = 0.1;
    a.items[0].label = w(u"front & back");
    a.items[0].color = 0x10203;
    a.items[2].filename = w(u"/textures/erable.jpg");
    a.modified = 1;
    // The save runs under a decimal-comma locale. The test expects a decimal point in every
    // number, the fields in the order name, thickness, price, quantity, label, filename, color,
    // "&" escaped, the colour written in decimal (0x10203 = 66051), and modified cleared.
    ASSERT_TRUE(a.save_file(path));
    EXPECT_EQ(a.modified, 0);

    const std::string text = scratch_folder::read(folder.file("edge_bands.xml"));
    EXPECT_NE(text.find("<data>\n\t<materials>\n\t\t<edge_bands>\n\t\t\t<edge_band>\n\t\t\t\t<name>Oak 2mm</name>\n"
                        "\t\t\t\t<thickness>0.4</thickness>\n\t\t\t\t<price>0.1</price>\n"
                        "\t\t\t\t<quantity>100.5</quantity>\n\t\t\t\t<label>front &amp; back</label>\n"
                        "\t\t\t\t<filename></filename>\n\t\t\t\t<color>66051</color>\n"),
              std::string::npos)
        << text;

    t_edge_bands_fractional_array b;
    // The band with an empty name was not kept, so Érable comes back at index 1.
    ASSERT_EQ(b.load_file(path), 1);
    ASSERT_EQ(listing(b), "Oak 2mm=100.5;\u00C9rable=0 3/8;");
    EXPECT_EQ(b.items[0].thickness.to_double(), 0.4);
    EXPECT_EQ(b.items[0].price, 0.1);
    EXPECT_TRUE(b.items[0].label.equals(a.items[0].label));
    EXPECT_EQ(b.items[0].color, 0x10203);
    EXPECT_TRUE(b.items[1].filename.equals(a.items[2].filename));

    // The user's locale is back in force after the file.
    if (comma.active()) {
        char printed[16];
        std::snprintf(printed, sizeof printed, "%.1f", 0.5);
        EXPECT_STREQ(printed, "0,5");
    }
}

TEST(EdgeBandCatalogue, UnreadableFilesLeaveTheCatalogueAlone)
{
    scratch_folder folder;
    t_edge_bands_fractional_array a;
    a.items = {band(u"Keep", "1")};
    a.modified = 1;
    const struct {
        const char* name;
        const char* content;
    } cases[] = {
        {"missing.xml", nullptr},
        {"broken.xml", "<data><materials><edge_bands>"},
        {"no_materials.xml", "<data><edge_bands/></data>"},
        {"no_section.xml", "<data><materials><rectangular/></materials></data>"},
        {"other_root.xml", "<project><materials><edge_bands/></materials></project>"},
    };
    // Each of these files fails the load: a missing file, malformed XML, no materials element, no
    // edge_bands section, or another root. load_file returns 0 and leaves both the items and
    // modified as they were.
    for (const auto& c : cases) {
        if (c.content)
            scratch_folder::write(folder.file(c.name), c.content);
        EXPECT_EQ(a.load_file(my_w_string(folder.file(c.name).c_str())), 0) << c.name;
        EXPECT_EQ(listing(a), "Keep=1;") << c.name;
        EXPECT_EQ(a.modified, 1) << c.name;
    }

    // A save that fails leaves the catalogue marked for saving.
    EXPECT_FALSE(a.save_file(my_w_string(folder.file("no/such/folder.xml").c_str())));
    EXPECT_EQ(a.modified, 1);
}

}  // namespace
