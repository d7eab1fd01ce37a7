#include "storage/parts_list_file.h"
#include "storage/products_catalogues.h"

#include <gtest/gtest.h>

#include <string>

#include "../core/scratch_folder.h"
#include "xml_support.h"

namespace {

std::string utf8(const my_w_string& text) { return text.to_utf8().str(); }
my_w_string wide(const std::string& text) { return my_w_string(text.c_str()); }

// Products carry parts, extra components and variables that this program
// does not read yet; they must come back exactly.
const char* const kProductsFile =
    "<?xml version=\"1.0\"?>\n<data><products>"
    "<product><name>Cabinet</name><label>C1</label><parts><row><length>600</length><width>400</width>"
    "<future_field>x</future_field></row></parts><extra_components_in_demand><row><name>Hinge</name>"
    "<quantity>4</quantity></row></extra_components_in_demand></product>"
    "<product><name></name><label>unnamed</label></product>"
    "<product><name>Shelf</name><label /></product>"
    "</products></data>\n";

const char* const kComplexFile =
    "<?xml version=\"1.0\"?>\n<data><products_complex>"
    "<product><name>Box</name><parts><row><length_as_string>W-2*T</length_as_string></row></parts>"
    "<variables><variable><name>W</name><value>500</value></variable></variables></product>"
    "<product><label>no name</label></product>"
    "</products_complex></data>\n";

std::string section_text(const std::string& file, const char* section)
{
    pugi::xml_document document;
    document.load_file(file.c_str());
    return xml_text(document.child("data").child(section));
}

TEST(Products, SimpleCatalogueSurvivesLoadAndSaveUnchanged)
{
    scratch_folder folder;
    scratch_folder::write(folder.file("in.xml"), kProductsFile);
    t_products_simple_array products;
    ASSERT_TRUE(products.load_file(wide(folder.file("in.xml"))));
    ASSERT_EQ(products.count(), 2) << "the unnamed product is left out";
    EXPECT_EQ(utf8(products.items[0].name), "Cabinet");
    EXPECT_EQ(products.find_by_name(my_w_string(u"Shelf")), 1);

    ASSERT_TRUE(products.save_file(wide(folder.file("out.xml"))));
    pugi::xml_document expected;
    expected.load_file(folder.file("in.xml").c_str());
    pugi::xml_node list = expected.child("data").child("products");
    list.remove_child(list.child("product").next_sibling("product"));
    EXPECT_EQ(section_text(folder.file("out.xml"), "products"), xml_text(list));
}

TEST(Products, ParameterizedCatalogueKeepsEveryProduct)
{
    scratch_folder folder;
    scratch_folder::write(folder.file("in.xml"), kComplexFile);
    t_products_complex_array products;
    ASSERT_TRUE(load_products_complex_file(products, wide(folder.file("in.xml"))));
    EXPECT_EQ(products.count(), 2);
    ASSERT_TRUE(save_products_complex_file(products, wide(folder.file("out.xml"))));
    EXPECT_EQ(section_text(folder.file("out.xml"), "products_complex"),
              section_text(folder.file("in.xml"), "products_complex"));
}

TEST(Products, AFileThatDoesNotLoadLeavesTheCatalogue)
{
    scratch_folder folder;
    t_products_simple_array products;
    scratch_folder::write(folder.file("in.xml"), kProductsFile);
    ASSERT_TRUE(products.load_file(wide(folder.file("in.xml"))));
    for (const char* text : {"not xml <", "<?xml version=\"1.0\"?><other/>", "<data><products_complex/></data>"}) {
        scratch_folder::write(folder.file("bad.xml"), text);
        EXPECT_FALSE(products.load_file(wide(folder.file("bad.xml")))) << text;
        EXPECT_EQ(products.count(), 2) << text;
    }
    t_products_complex_array complex;
    EXPECT_FALSE(load_products_complex_file(complex, wide(folder.file("in.xml"))));
}

TEST(Products, MergeAppendsOnlyNewNamedProducts)
{
    pugi::xml_document document;
    parse_fragment(document, "<products><product><name>A</name><label>mine</label></product></products>");
    t_products_simple_array mine;
    mine.read_xml(document.first_child());
    pugi::xml_document other_document;
    parse_fragment(other_document, "<products><product><name>A</name><label>theirs</label></product>"
                                   "<product><name>B</name></product><product><name>B</name></product></products>");
    t_products_simple_array theirs;
    theirs.read_xml(other_document.first_child());

    mine.add_missing_products(theirs);
    ASSERT_EQ(mine.count(), 2);
    EXPECT_EQ(xml_text(mine.items[0].element.first_child()), "<product><name>A</name><label>mine</label></product>");
    EXPECT_EQ(utf8(mine.items[1].name), "B");
    mine.add_missing_products(t_products_simple_array());
    EXPECT_EQ(mine.count(), 2);
}

TEST(PartsListFile, EmptyListWritesOnlyAnEmptyPartsElement)
{
    scratch_folder folder;
    ASSERT_TRUE(save_parts_file(wide(folder.file("p.xml")), t_parts_fractional_or_true_shape_array(),
                                t_extra_components_of_parts_array()));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(folder.file("p.xml").c_str()));
    EXPECT_EQ(xml_text(document.child("data")), "<data><parts/></data>");
}

TEST(PartsListFile, RoundTripsPartsAndComponents)
{
    scratch_folder folder;
    t_parts_fractional_or_true_shape_array parts;
    auto& part = parts.items.emplace_back();
    part.kind = 2;
    part.material.assign_utf8("Oak");
    part.length.set_decimal(1200);
    part.quantity = 3;
    part.label.assign_utf8("Rail\rleft\r\nend");
    t_extra_components_of_parts_array extras;
    auto& extra = extras.items.emplace_back();
    extra.name.assign_utf8("Screw");
    extra.quantity.set_decimal(8);
    ASSERT_TRUE(save_parts_file(wide(folder.file("p.xml")), parts, extras));

    t_parts_fractional_or_true_shape_array back;
    t_extra_components_of_parts_array back_extras;
    ASSERT_TRUE(load_parts_file(wide(folder.file("p.xml")), back, back_extras));
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(utf8(back[0].label), "Rail\rleft\r\nend") << "carriage returns come back as saved";
    EXPECT_EQ(back[0].quantity, 3);
    ASSERT_EQ(back_extras.count(), 1);
    EXPECT_EQ(utf8(back_extras.items[0].name), "Screw");

    t_parts_as_string_array as_strings;
    ASSERT_TRUE(load_parts_file_as_strings(wide(folder.file("p.xml")), as_strings, back_extras));
    ASSERT_EQ(as_strings.count(), 1);
    EXPECT_EQ(as_strings.items[0].id, 0);
    EXPECT_EQ(as_strings.items[0].quantity, 3);
    EXPECT_EQ(utf8(as_strings.items[0].label), "Rail\rleft\r\nend");
}

TEST(PartsListFile, MissingSectionsGiveEmptyListsAndBadFilesChangeNothing)
{
    scratch_folder folder;
    t_parts_fractional_or_true_shape_array parts;
    parts.items.emplace_back();
    t_extra_components_of_parts_array extras;
    extras.items.emplace_back();

    scratch_folder::write(folder.file("bad.xml"), "<?xml version=\"1.0\"?><parts/>");
    EXPECT_FALSE(load_parts_file(wide(folder.file("bad.xml")), parts, extras));
    scratch_folder::write(folder.file("bad.xml"), "not xml");
    EXPECT_FALSE(load_parts_file(wide(folder.file("bad.xml")), parts, extras));
    EXPECT_EQ(parts.count(), 1);
    EXPECT_EQ(extras.count(), 1);

    scratch_folder::write(folder.file("empty.xml"), "<?xml version=\"1.0\"?><data/>");
    EXPECT_TRUE(load_parts_file(wide(folder.file("empty.xml")), parts, extras));
    EXPECT_EQ(parts.count(), 0);
    EXPECT_EQ(extras.count(), 0);
}

}  // namespace
