/*
 * Tests the extra component catalogue (t_extra_components_array) and the list of components
 * demanded by parts (t_extra_components_of_parts_array). Both lists are matched by exact name,
 * drop nameless entries, and are compared through the shared listing() template. Catalogue tests
 * cover merging, adding missing or demanded names, consuming, copying and the file round trip
 * under a decimal-comma locale, including an older file written with decimal commas. Demand list
 * tests follow the saved flag through each change and check that fractions survive merging,
 * multiplying and the XML round trip.
 */
#include <gtest/gtest.h>

#include "fraction_values.h"

#include <string>

#include "comma_locale.h"
#include "core/job/extra_components_array.h"
#include "core/job/extra_components_of_parts_array.h"
#include "scratch_folder.h"

namespace {

// Builds a catalogue entry; the other fields keep their defaults.
t_extra_component component(const char16_t* name, const char* quantity)
{
    t_extra_component c;
    c.name = my_w_string(name);
    c.quantity = frac(quantity);
    return c;
}

// Builds a demand entry with only a name and a quantity.
t_extra_component_of_parts demand(const char16_t* name, const char* quantity)
{
    t_extra_component_of_parts d;
    d.name = my_w_string(name);
    d.quantity = frac(quantity);
    return d;
}

// "name=quantity" of every entry, in order.
template <typename List>
std::string listing(const List& list)
{
    // Works for both lists, since each holds items with a name and a fractional quantity.
    std::string text;
    for (const auto& item : list.items)
        text += item.name.to_utf8().str() + "=" + text_of(item.quantity) + ";";
    return text;
}

TEST(ExtraComponentCatalogue, MergeAddsQuantitiesOfNamesHeldBefore)
{
    t_extra_components_array a;
    a.items = {component(u"Hinge", "10")};
    t_extra_components_array other;
    // Unlike the edge band list, an empty merge answers false here, and modified stays 0.
    EXPECT_FALSE(a.merge_adding_quantities(other));
    EXPECT_EQ(a.modified, 0);

    other.items = {component(u"Screw", "1"), component(u"Hinge", "0 1/2"), component(u"", "4"),
                   component(u"Screw", "2")};
    // Names are matched only against entries held before the merge, so Hinge takes 10 + 1/2 while
    // both Screw rows append and the nameless row is skipped.
    EXPECT_TRUE(a.merge_adding_quantities(other));
    EXPECT_EQ(listing(a), "Hinge=10 1/2;Screw=1;Screw=2;");
    EXPECT_EQ(a.modified, 1);

    t_extra_components_array b;
    b.items = {component(u"Hinge", "3")};
    // Hinge keeps its 3, both Screw rows are copied with their quantities, and modified stays 0.
    b.add_missing_components(other);
    EXPECT_EQ(listing(b), "Hinge=3;Screw=1;Screw=2;");
    EXPECT_EQ(b.modified, 0);
}

TEST(ExtraComponentCatalogue, DemandedNamesAreAddedOnce)
{
    t_extra_components_array a;
    a.items = {component(u"Hinge", "10")};
    t_extra_components_of_parts_array list;
    list.items = {demand(u"Knob", "2"), demand(u"Hinge", "4"), demand(u"", "1"), demand(u"Knob", "6"),
                  demand(u"knob", "1")};
    // Each new name enters once, at quantity 0 with an empty unit and price 0. The second Knob is
    // not added again, but "knob" differs by case and is. Hinge keeps its 10, and modified stays
    // 0.
    EXPECT_TRUE(a.add_names_used_by_parts(list));
    EXPECT_EQ(listing(a), "Hinge=10;Knob=0;knob=0;");
    EXPECT_TRUE(a.items[1].unit.is_empty());
    EXPECT_EQ(a.items[1].price, 0.0);
    EXPECT_EQ(a.modified, 0);
}

TEST(ExtraComponentCatalogue, ConsumingAnUnknownComponentAppendsANegativeQuantity)
{
    t_extra_components_array a;
    a.items = {component(u"Hinge", "10")};
    // Hinge drops from 10 to 10 - 2 1/4 = 7 3/4. Glue is not held, so it is appended at -1/2,
    // shown as -0.5.
    a.consume_quantity(my_w_string(u"Hinge"), frac("2 1/4"));
    a.consume_quantity(my_w_string(u"Glue"), frac("0 1/2"));
    EXPECT_EQ(listing(a), "Hinge=7 3/4;Glue=-0.5;");
    EXPECT_EQ(a.modified, 1);

    t_extra_components_array copy;
    // The copy carries the same entries and is marked modified; clear then empties it and resets
    // the mark.
    copy.assign(a);
    EXPECT_EQ(listing(copy), listing(a));
    EXPECT_EQ(copy.modified, 1);
    copy.clear();
    EXPECT_EQ(copy.count(), 0);
    EXPECT_EQ(copy.modified, 0);
}

TEST(ExtraComponentReaders, NamelessRowsAreDroppedWithoutLeavingAnythingBehind)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        "<list>"
        "<row><unit>box</unit><label>gone</label><part_no>X-1</part_no><quantity>9</quantity></row>"
        "<row><name>Hinge</name></row>"
        "<row><name></name><quantity>3</quantity></row>"
        "<row><name>Knob</name><quantity>2 1/2</quantity><price>1.5</price></row>"
        "</list>"));
    pugi::xml_node rows = document.child("list");

    t_extra_components_array catalogue;
    // The first row has every field but a name, and the third an empty name. Both are dropped, and
    // none of their fields reach Hinge, which also gets quantity 0 in the catalogue.
    EXPECT_EQ(catalogue.read_xml(rows), 1);
    ASSERT_EQ(listing(catalogue), "Hinge=0;Knob=2 1/2;");
    EXPECT_TRUE(catalogue.items[0].unit.is_empty());
    EXPECT_TRUE(catalogue.items[0].label.is_empty());
    EXPECT_TRUE(catalogue.items[0].part_no.is_empty());
    EXPECT_EQ(catalogue.items[1].price, 1.5);

    // A demand row without quantity demands one.
    t_extra_components_of_parts_array list;
    EXPECT_EQ(list.read_xml(rows), 1);
    EXPECT_EQ(listing(list), "Hinge=1;Knob=2 1/2;");
}

TEST(ExtraComponentCatalogue, FileIsWrittenWithADecimalPointWhateverTheLocale)
{
    scratch_folder folder;
    const std::string file = folder.file("extra_components.xml");
    comma_locale_scope comma;

    t_extra_components_array a;
    t_extra_component hinge = component(u"Hinge", "12.5");
    hinge.unit = my_w_string(u"pcs");
    hinge.price = 2.35;
    hinge.label = my_w_string(u"soft close");
    hinge.part_no = my_w_string(u"H-110");
    a.items = {hinge, component(u"", "1"), component(u"Screw", "1 1/2")};
    a.modified = 1;
    // The test expects a decimal point under the comma locale, the fields in the order name, unit,
    // price, quantity, label, part_no, the nameless entry left out, and modified cleared by the
    // save.
    ASSERT_TRUE(a.save_file(my_w_string(file.c_str())));
    EXPECT_EQ(a.modified, 0);

    const std::string text = scratch_folder::read(file);
    EXPECT_NE(text.find("\t\t<extra_components>\n\t\t\t<row>\n\t\t\t\t<name>Hinge</name>\n\t\t\t\t<unit>pcs</unit>\n"
                        "\t\t\t\t<price>2.35</price>\n\t\t\t\t<quantity>12.5</quantity>\n"
                        "\t\t\t\t<label>soft close</label>\n\t\t\t\t<part_no>H-110</part_no>\n"),
              std::string::npos)
        << text;

    t_extra_components_array b;
    ASSERT_EQ(b.load_file(my_w_string(file.c_str())), 1);
    EXPECT_EQ(listing(b), "Hinge=12.5;Screw=1 1/2;");
    EXPECT_EQ(b.items[0].price, 2.35);
    EXPECT_TRUE(b.items[0].part_no.equals(hinge.part_no));
    EXPECT_TRUE(b.items[0].label.equals(hinge.label));
    EXPECT_TRUE(b.items[0].unit.equals(hinge.unit));
}

TEST(ExtraComponentCatalogue, ReadsAnOlderFileWithADecimalComma)
{
    t_extra_components_array a;
    // Prices written with a decimal comma still read as 2.35 and 0.07.
    ASSERT_EQ(a.load_file(my_w_string(KW_TEST_DATA_DIR "/extra_components_decimal_comma.xml")), 1);
    EXPECT_EQ(listing(a), "Hinge=12.5;Screw 4x30=1 1/2;");
    EXPECT_DOUBLE_EQ(a.items[0].price, 2.35);
    EXPECT_DOUBLE_EQ(a.items[1].price, 0.07);

    scratch_folder folder;
    // A missing file, or one whose materials hold only edge_bands, returns 0 and keeps the two
    // entries already loaded.
    EXPECT_EQ(a.load_file(my_w_string(folder.file("none.xml").c_str())), 0);
    scratch_folder::write(folder.file("wrong.xml"), "<data><materials><edge_bands/></materials></data>");
    EXPECT_EQ(a.load_file(my_w_string(folder.file("wrong.xml").c_str())), 0);
    EXPECT_EQ(a.count(), 2);
}

TEST(DemandList, SavedFlagFollowsEveryChange)
{
    t_extra_components_of_parts_array list;
    // A new list starts saved. Only a change that really alters the entries clears the flag:
    // clearing an empty list or merging an empty one does not.
    EXPECT_EQ(list.saved, 1);
    list.clear();
    EXPECT_EQ(list.saved, 1);  // nothing changed

    t_extra_components_of_parts_array other;
    list.merge_adding_quantities(other);
    EXPECT_EQ(list.saved, 1);

    other.items = {demand(u"Hinge", "2"), demand(u"Knob", "1")};
    list.merge_adding_quantities(other);
    EXPECT_EQ(list.saved, 0);

    list.saved = 1;
    // Multiplying by 1 leaves the flag set, while clearing a list that held entries clears it.
    list.multiply_quantities(1);
    EXPECT_EQ(list.saved, 1);
    list.clear();
    EXPECT_EQ(list.saved, 0);  // it held entries

    // A copy starts unsaved, although its source was never marked unsaved. So does an assigned
    // list, while assigning a list to itself keeps its flag.
    t_extra_components_of_parts_array copy(other);
    EXPECT_EQ(copy.saved, 0);
    EXPECT_EQ(listing(copy), "Hinge=2;Knob=1;");
    t_extra_components_of_parts_array assigned;
    assigned.assign(other);
    EXPECT_EQ(assigned.saved, 0);
    other.saved = 1;
    other.assign(other);
    EXPECT_EQ(other.saved, 1);
}

TEST(DemandList, MergeAndMultiplyKeepFractions)
{
    t_extra_components_of_parts_array list;
    list.items = {demand(u"Hinge", "1 1/2")};
    t_extra_components_of_parts_array product;
    product.items = {demand(u"Hinge", "0 3/4"), demand(u"Knob", "2"), demand(u"Knob", "1")};
    // Fractions add exactly: 1 1/2 + 3/4 = 2 1/4, and the two Knob rows stay separate because
    // lookup covers only entries held before the merge.
    list.merge_adding_quantities(product);
    EXPECT_EQ(listing(list), "Hinge=2 1/4;Knob=2;Knob=1;");
    // Multiplying by 3 gives 2 1/4 x 3 = 6 3/4, 2 x 3 = 6 and 1 x 3 = 3. find_by_name then finds
    // the first Knob at index 1 and rejects "knob".
    list.multiply_quantities(3);
    EXPECT_EQ(listing(list), "Hinge=6 3/4;Knob=6;Knob=3;");
    EXPECT_EQ(list.find_by_name(my_w_string(u"Knob")), 1);
    EXPECT_EQ(list.find_by_name(my_w_string(u"knob")), -1);
}

TEST(DemandList, XmlRoundTrip)
{
    t_extra_components_of_parts_array list;
    list.items = {demand(u"Hinge", "2 1/4"), demand(u"", "5"), demand(u"Knob", "0.5")};
    pugi::xml_document document;
    pugi::xml_node parent = document.append_child("extra_components_in_demand");
    // Each row is written with the name as its first child and the quantity as its last.
    list.write_xml(parent);
    EXPECT_STREQ(parent.first_child().first_child().name(), "name");
    EXPECT_STREQ(parent.first_child().last_child().name(), "quantity");

    t_extra_components_of_parts_array back;
    back.read_xml(parent);
    // The nameless entry does not come back, and "0.5" keeps its decimal form.
    EXPECT_EQ(listing(back), "Hinge=2 1/4;Knob=0.5;");
}

}  // namespace
