/*
 * Tests the sheet material list and the bar material list: adding a type by name, merging types
 * from another sheet array, reading XML that drops rows without a name, saving and loading a file
 * under a decimal-comma locale, and the three rotation flags of bars. type_names prints a list's
 * names in order, each followed by ";", so order, count and duplicates all show in one string. The
 * file test works in a scratch folder and also checks the exact indented text written, along with
 * the failures for a file of the wrong form and for a missing file.
 */
#include <gtest/gtest.h>

#include "fraction_values.h"

#include <string>

#include "comma_locale.h"
#include "core/job/bar_types_array.h"
#include "core/job/sheets_bars_fractional_array.h"
#include "scratch_folder.h"
#include "xml_checks.h"

namespace {

// Works for any list whose items vector holds elements with a name field.
template <typename List>
std::string type_names(const List& list)
{
    std::string text;
    for (const auto& item : list.items)
        text += item.name.to_utf8().str() + ";";
    return text;
}

// Builds a sheet type with only its name set; every other field keeps its default.
t_sheet_bar_type sheet(const char16_t* name)
{
    return t_sheet_bar_type(my_w_string(name));
}

TEST(SheetMaterials, AddTypeNamedAppendsOnlyNewNames)
{
    t_materials_types types;
    // An empty name is refused: the call returns false and modified stays 0.
    EXPECT_FALSE(types.add_type_named(my_w_string()));
    EXPECT_EQ(types.modified, 0);
    // A new name is appended, the call returns true, and modified is set to 1.
    EXPECT_TRUE(types.add_type_named(my_w_string(u"MDF 18")));
    EXPECT_EQ(types.modified, 1);
    // modified is cleared so the next step shows whether adding a duplicate touches it.
    types.modified = 0;
    EXPECT_FALSE(types.add_type_named(my_w_string(u"MDF 18")));
    EXPECT_EQ(types.modified, 0);
    // Names compare case-sensitively, so "mdf 18" is new next to "MDF 18". A new type starts white
    // (0xFFFFFF), and find_by_name returns its index.
    EXPECT_TRUE(types.add_type_named(my_w_string(u"mdf 18")));
    EXPECT_EQ(type_names(types), "MDF 18;mdf 18;");
    EXPECT_EQ(types.items[1].color, 0xFFFFFF);
    EXPECT_EQ(types.find_by_name(my_w_string(u"mdf 18")), 1);
}

TEST(SheetMaterials, MergesAppendNewNamesAndNeverChangeHeldTypes)
{
    t_materials_types types;
    types.items = {sheet(u"Oak")};
    types.items[0].thickness = frac("18");
    t_sheets_bars_fractional_array other;
    // An empty source adds nothing, so both merge calls return false.
    EXPECT_FALSE(types.merge_missing_types(other));
    EXPECT_FALSE(types.add_missing_types(other));
    EXPECT_EQ(types.modified, 0);

    // The source holds a new name twice, a name already held but with another thickness, and an
    // empty name.
    other.items = {sheet(u"Glass"), sheet(u"Oak"), sheet(u""), sheet(u"Glass")};
    other.items[1].thickness = frac("4");
    // add_missing_types appends both Glass rows, skips the empty name and the held Oak, keeps
    // Oak's thickness of 18, and leaves modified alone. The repeat call finds nothing new and
    // returns false.
    EXPECT_TRUE(types.add_missing_types(other));
    EXPECT_EQ(types.modified, 0);
    EXPECT_EQ(type_names(types), "Oak;Glass;Glass;");
    EXPECT_EQ(types.items[0].thickness.to_double(), 18);
    EXPECT_FALSE(types.add_missing_types(other));

    // merge_missing_types differs from add_missing_types: it sets modified to 1 even when nothing
    // is added.
    t_materials_types merged;
    merged.items = {sheet(u"Oak"), sheet(u"Glass")};
    EXPECT_TRUE(merged.merge_missing_types(other));  // nothing new, still true
    EXPECT_EQ(merged.modified, 1);
    EXPECT_EQ(type_names(merged), "Oak;Glass;");
}

TEST(SheetMaterials, ReaderDropsNamelessRowsWithoutLeavingAnythingBehind)
{
    pugi::xml_document document;
    // The first row has no name and the third has an empty one, so both are dropped; the other
    // rows test which fields are read.
    ASSERT_TRUE(document.load_string(
        "<rectangular>"
        "<material><filename>dropped.png</filename><thickness>3</thickness></material>"
        "<material><name>Oak</name><label>veneer</label></material>"
        "<material><name/><color>5</color></material>"
        "<material><name>Glass</name><thickness>0 3/16</thickness><color>255</color>"
        "<filename>glass.png</filename><mass>2.5</mass></material>"
        "</rectangular>"));
    t_materials_types types;
    // The earlier content, the type "Old", must be gone after reading.
    types.items = {sheet(u"Old")};
    types.modified = 1;
    EXPECT_EQ(types.read_xml(document.child("rectangular")), 1);
    EXPECT_EQ(types.modified, 1);  // the sheet reader leaves it alone
    ASSERT_EQ(type_names(types), "Oak;Glass;");
    // The filename and thickness of the dropped nameless row before Oak do not carry over into
    // Oak, which keeps the defaults: empty, zero and white.
    EXPECT_TRUE(types.items[0].filename.is_empty());
    EXPECT_TRUE(types.items[0].thickness.is_zero());
    EXPECT_EQ(types.items[0].color, 0xFFFFFF);
    // "0 3/16" keeps its denominator of 16.
    EXPECT_EQ(types.items[1].thickness.denominator, 16);
    EXPECT_EQ(types.items[1].color, 255);
    EXPECT_EQ(types.items[1].mass.to_double(), 2.5);
}

TEST(SheetMaterials, FileRoundTripUnderADecimalCommaLocale)
{
    scratch_folder folder;
    const std::string file = folder.file("materials.xml");
    // While this scope is active, numbers such as 18.5 and 12.75 must still be written and read
    // back with a decimal point.
    comma_locale_scope comma;

    t_materials_types types;
    // The nameless middle type does not come back, so Glass sits at index 1 in back but at index 2
    // in types.
    types.items = {sheet(u"Birch ply"), sheet(u""), sheet(u"Glass")};
    types.items[0].thickness = frac("18.5");
    types.items[0].mass = frac("12.75");
    types.items[0].label = my_w_string(u"B/BB");
    types.items[0].color = 0xC0FFEE;
    types.items[2].thickness = frac("0 1/4");
    types.items[2].filename = my_w_string(u"glass.png");
    types.modified = 1;
    // A successful save returns true and clears modified.
    ASSERT_TRUE(types.save_file(my_w_string(file.c_str())));
    EXPECT_EQ(types.modified, 0);
    const std::string text = scratch_folder::read(file);
    // The expected text fixes the tab indentation, the nesting depth of rectangular, and the order
    // of name, thickness and label; on failure the whole file is printed.
    EXPECT_NE(text.find("\t\t<rectangular>\n\t\t\t<material>\n\t\t\t\t<name>Birch ply</name>\n"
                        "\t\t\t\t<thickness>18.5</thickness>\n\t\t\t\t<label>B/BB</label>\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<mass>12.75</mass>"), std::string::npos);

    t_materials_types back;
    ASSERT_TRUE(back.load_file(my_w_string(file.c_str())));
    ASSERT_EQ(type_names(back), "Birch ply;Glass;");
    EXPECT_EQ(back.items[0].thickness.to_double(), 18.5);
    EXPECT_EQ(back.items[0].mass.to_double(), 12.75);
    EXPECT_TRUE(back.items[0].label.equals(types.items[0].label));
    EXPECT_EQ(back.items[0].color, 0xC0FFEE);
    EXPECT_EQ(back.items[1].thickness.numerator, 1);
    EXPECT_TRUE(back.items[1].filename.equals(types.items[2].filename));

    // A file whose materials element holds only a linear list fails to load, and so does a missing
    // file; back keeps its earlier types after both failures.
    scratch_folder::write(folder.file("wrong.xml"), "<data><materials><linear/></materials></data>");
    EXPECT_FALSE(back.load_file(my_w_string(folder.file("wrong.xml").c_str())));
    EXPECT_FALSE(back.load_file(my_w_string(folder.file("none.xml").c_str())));
    EXPECT_EQ(type_names(back), "Birch ply;Glass;");
}

TEST(BarMaterials, RotationFlagsReadAsDigitsAndDefaultToAllowed)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        "<linear>"
        "<material><name>Rail</name><ox_rotation_allowed>0</ox_rotation_allowed>"
        "<oy_rotation_allowed></oy_rotation_allowed><oz_rotation_allowed>1</oz_rotation_allowed></material>"
        "<material><label>dropped</label><ox_rotation_allowed>0</ox_rotation_allowed></material>"
        "<material><name>Tube</name><mass>1.5</mass><area>0 1/2</area><color>3</color></material>"
        "</linear>"));
    t_bar_types_array bars;
    bars.modified = 1;
    // Unlike the sheet reader, the bar reader returns 1 and clears modified.
    EXPECT_EQ(bars.read_xml(document.child("linear")), 1);
    EXPECT_EQ(bars.modified, 0);
    ASSERT_EQ(type_names(bars), "Rail;Tube;");
    // "0" reads as not allowed, while an empty element (oy) and a missing one (oz on Tube) both
    // read as allowed; a missing color gives white.
    EXPECT_EQ(bars.items[0].ox_rotation_allowed, 0);
    EXPECT_EQ(bars.items[0].oy_rotation_allowed, 1);
    EXPECT_EQ(bars.items[0].oz_rotation_allowed, 1);
    EXPECT_EQ(bars.items[0].color, 0xFFFFFF);
    EXPECT_TRUE(bars.items[1].label.is_empty());
    EXPECT_EQ(bars.items[1].ox_rotation_allowed, 1);
    EXPECT_EQ(bars.items[1].area.to_double(), 0.5);
    EXPECT_EQ(bars.find_by_name(my_w_string(u"Tube")), 1);
}

TEST(BarMaterials, RotationFlagsReadBackAsTheyWereWritten)
{
    // A flag is set by a value above 0; whatever a hand-edited file holds,
    // it is saved as 0 or 1 and reads back the same.
    expect_flags_read_back_as_written<t_bar_type>(
        "<name>Rail</name>", {"ox_rotation_allowed", "oy_rotation_allowed", "oz_rotation_allowed"},
        {{"0", 0}, {"1", 1}, {"2", 1}, {"10", 1}, {"-1", 0}, {"x", 0}, {"", 1}}, [](const t_bar_type& bar) {
            // The flags are returned in the same order as the element names listed above.
            return std::vector<int>{bar.ox_rotation_allowed, bar.oy_rotation_allowed, bar.oz_rotation_allowed};
        });
}

TEST(BarMaterials, XmlRoundTrip)
{
    t_bar_types_array bars;
    t_bar_type rail;
    rail.name = my_w_string(u"Rail 40x20");
    rail.label = my_w_string(u"alu");
    rail.oy_rotation_allowed = 0;
    rail.mass = frac("1 1/4");
    rail.area = frac("0.12");
    rail.color = 0x102030;
    // The second item is a default bar with no name; it is written, but it is dropped again when
    // read back.
    bars.items = {rail, t_bar_type()};

    pugi::xml_document document;
    pugi::xml_node parent = document.append_child("linear");
    bars.write_xml(parent);
    // A named bar is written with exactly these eight children in this order.
    const char* order[] = {"name", "label", "color", "ox_rotation_allowed", "oy_rotation_allowed",
                           "oz_rotation_allowed", "mass", "area"};
    int i = 0;
    for (pugi::xml_node child : parent.first_child().children())
        EXPECT_STREQ(child.name(), order[i++]);
    EXPECT_EQ(i, 8);

    t_bar_types_array back;
    back.read_xml(parent);
    ASSERT_EQ(type_names(back), "Rail 40x20;");
    const t_bar_type& b = back.items[0];
    EXPECT_TRUE(b.label.equals(rail.label));
    // ox was never changed and reads back as 1, while oy was cleared and reads back as 0.
    EXPECT_EQ(b.ox_rotation_allowed, 1);
    EXPECT_EQ(b.oy_rotation_allowed, 0);
    // "1 1/4" keeps its denominator of 4, and the decimal 0.12 reads back as exactly 0.12.
    EXPECT_EQ(b.mass.denominator, 4);
    EXPECT_EQ(b.area.to_double(), 0.12);
    EXPECT_EQ(b.color, 0x102030);
}

}  // namespace
