/*
 * Tests the simple and parameterized product catalogue files and the parts list file. Each
 * catalogue round-trip test loads hand-written XML in the files' own form, saves it, and compares
 * the saved section's text with the input's, so loading and saving must keep every element, its
 * order and its value. Other tests check that a failed load leaves the target list as it was, that
 * numbers keep a point under a comma locale, and that carriage returns in part labels survive a
 * save and load.
 */
#include "storage/parts_list_file.h"
#include "storage/products_catalogues.h"

#include <gtest/gtest.h>

#include <string>

#include "../core/comma_locale.h"
#include "../core/scratch_folder.h"
#include "tests/support/text_checks.h"
#include "wide_text.h"
#include "xml_support.h"

namespace {

// Written by hand in the catalogue files' own form; the loader must bring
// every element and value back when it saves.
const char* const kProductsFile =
    "<?xml version=\"1.0\"?>\n<data><products>"
    "<product><name>Cabinet</name><label>C1</label><parts>"
    "<row><length>600</length><width>400</width><quantity>2</quantity><grain>1</grain>"
    "<allow_rotation>-1</allow_rotation><label>Side</label><material>Oak</material>"
    "<edge_band><top_name>ABS 2</top_name><top_thick>2</top_thick><left_name /><left_thick>0</left_thick>"
    "<bottom_name /><bottom_thick>0</bottom_thick><right_name /><right_thick>0</right_thick></edge_band>"
    "<grinding><top_thick>0</top_thick><left_thick>0</left_thick><bottom_thick>0</bottom_thick>"
    "<right_thick>0.5</right_thick></grinding><color>16777215</color><id>5</id><use_it>1</use_it></row>"
    "</parts><extra_components_in_demand><row><name>Hinge</name><quantity>4</quantity></row>"
    "</extra_components_in_demand></product>"
    "<product><name>Shelf</name><label /></product>"
    "</products></data>\n";

// Parameterized form: part rows carry length and width formula texts over the product's named
// variables. The second product has an empty name but a label, and it must still load.
const char* const kComplexFile =
    "<?xml version=\"1.0\"?>\n<data><products_complex>"
    "<product><name>Box</name><label>B</label><parts>"
    "<row><length>0</length><width>0</width><quantity>3</quantity><grain>-1</grain>"
    "<allow_rotation>1</allow_rotation><edge_band><top_name /><top_thick>0</top_thick><left_name />"
    "<left_thick>0</left_thick><bottom_name /><bottom_thick>0</bottom_thick><right_name />"
    "<right_thick>0</right_thick></edge_band><grinding><top_thick>0</top_thick><left_thick>0</left_thick>"
    "<bottom_thick>0</bottom_thick><right_thick>0</right_thick></grinding><color>16777215</color><id>0</id><use_it>1</use_it>"
    "<length_as_string>W-2*T</length_as_string><width_as_string>abs(D/2.5)</width_as_string></row>"
    "</parts><extra_components_in_demand><row><name>Screw</name><quantity>12</quantity></row>"
    "</extra_components_in_demand><variables><variable><name>W</name><value>500.25</value></variable>"
    "<variable><name>T</name><value>18</value></variable><variable><name>D</name><value>1234567.875</value>"
    "</variable></variables></product>"
    "<product><name /><label>no name</label></product>"
    "</products_complex></data>\n";

// Sections are compared rather than whole files, so the XML declaration and the text around the
// data root are not part of the comparison.
std::string section_text(const std::string& file, const char* section)
{
    pugi::xml_document document;
    document.load_file(file.c_str());
    return xml_text(document.child("data").child(section));
}

TEST(Products, SimpleCatalogueFileReadsAndWritesBackTheSameElements)
{
    scratch_folder folder;
    scratch_folder::write(folder.file("in.xml"), kProductsFile);
    t_products_simple_array products;
    ASSERT_TRUE(products.load_file(wide(folder.file("in.xml"))));
    ASSERT_EQ(products.count(), 2);
    const t_product_simple& cabinet = products[0];
    EXPECT_EQ(utf8(cabinet.label), "C1");
    ASSERT_EQ(cabinet.parts.count(), 1);
    EXPECT_EQ(cabinet.parts[0].id, 5) << "a simple product's parts keep their ids";
    EXPECT_EQ(utf8(cabinet.parts[0].edge_band.top_name), "ABS 2");
    ASSERT_EQ(cabinet.extra_components.count(), 1);
    // Name lookup is case sensitive: "Shelf" is found at index 1, while "shelf" gives -1.
    EXPECT_EQ(products.find_by_name(my_w_string(u"Shelf")), 1);
    EXPECT_EQ(products.find_by_name(my_w_string(u"shelf")), -1);

    ASSERT_TRUE(products.save_file(wide(folder.file("out.xml"))));
    EXPECT_EQ(section_text(folder.file("out.xml"), "products"), section_text(folder.file("in.xml"), "products"));
}

TEST(Products, ParameterizedCatalogueFileReadsAndWritesBackTheSameElements)
{
    scratch_folder folder;
    scratch_folder::write(folder.file("in.xml"), kComplexFile);
    t_products_complex_array products;
    // The parameterized catalogue loads and saves through free functions instead of members of the
    // array.
    ASSERT_TRUE(load_products_complex_file(products, wide(folder.file("in.xml"))));
    ASSERT_EQ(products.count(), 2) << "a nameless parameterized product stays";
    const t_product_complex& box = products[0];
    ASSERT_EQ(box.parts.count(), 1);
    EXPECT_EQ(utf8(box.parts[0].width_as_string), "abs(D/2.5)");
    ASSERT_EQ(box.variables.count(), 3);
    EXPECT_EQ(box.variables[2].value, 1234567.875);
    int part = -1, which = -1, position = -1;
    // The formulas here refer only to W, T and D, which the product defines as variables, and
    // check_formulas is expected to return false for them.
    EXPECT_FALSE(box.check_formulas(part, which, position));

    ASSERT_TRUE(save_products_complex_file(products, wide(folder.file("out.xml"))));
    EXPECT_EQ(section_text(folder.file("out.xml"), "products_complex"),
              section_text(folder.file("in.xml"), "products_complex"));
}

TEST(Products, HandWrittenPartRowsAreSavedTheSameAtEverySave)
{
    // Each file holds a part row that the program would not write itself;
    // the first save holds the value it was read as, and saving what was
    // loaded from that save gives the same file again.
    struct Case {
        const char* file;
        const char* child;
        const char* saved;
    };
    const Case cases[] = {
        // use_it "x" reads as not enabled.
        {KW_TEST_DATA_DIR "/products-complex-use-it-not-a-digit.xml", "use_it", "0"},
        // A grain with allow_rotation 0 and a rotation step of 90 (which is
        // not saved): the grain decides, the permission stays unset.
        {KW_TEST_DATA_DIR "/products-complex-grain-rotation-step-90-drifts.xml", "allow_rotation", "-1"},
    };
    // Each case checks two things: the first save writes the named child with the expected value,
    // and a second load and save gives identical bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        scratch_folder folder;
        t_products_complex_array products;
        ASSERT_TRUE(load_products_complex_file(products, wide(c.file)));
        ASSERT_EQ(products.count(), 1);
        ASSERT_EQ(products[0].parts.count(), 1);
        ASSERT_TRUE(save_products_complex_file(products, wide(folder.file("first.xml"))));

        t_products_complex_array again;
        ASSERT_TRUE(load_products_complex_file(again, wide(folder.file("first.xml"))));
        ASSERT_TRUE(save_products_complex_file(again, wide(folder.file("second.xml"))));

        const std::string first = scratch_folder::read(folder.file("first.xml"));
        EXPECT_EQ(scratch_folder::read(folder.file("second.xml")), first);
        pugi::xml_document saved;
        ASSERT_TRUE(saved.load_string(first.c_str()));
        const pugi::xml_node row =
            saved.child("data").child("products_complex").child("product").child("parts").child("row");
        EXPECT_STREQ(row.child(c.child).text().get(), c.saved) << first;
    }
}

TEST(Products, NumbersAreWrittenWithAPointUnderADecimalCommaLocale)
{
    scratch_folder folder;
    scratch_folder::write(folder.file("in.xml"), kComplexFile);
    // The locale scope opens before loading, so both reading 500.25 and writing it back must
    // ignore the comma separator; the section comparison shows the point survives.
    comma_locale_scope comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma can be built here";
    t_products_complex_array products;
    ASSERT_TRUE(load_products_complex_file(products, wide(folder.file("in.xml"))));
    EXPECT_EQ(products[0].variables[0].value, 500.25);
    ASSERT_TRUE(save_products_complex_file(products, wide(folder.file("out.xml"))));
    EXPECT_EQ(section_text(folder.file("out.xml"), "products_complex"),
              section_text(folder.file("in.xml"), "products_complex"));
}

// After a good load, three bad files and one missing file each fail and keep both products. The
// bad files are text that is not XML, a root other than data, and the other catalogue's element. A
// parameterized load of this simple-only file also fails and keeps its one default item, and
// saving into a folder that does not exist fails.
TEST(Products, AFileThatDoesNotLoadLeavesTheCatalogue)
{
    scratch_folder folder;
    t_products_simple_array products;
    scratch_folder::write(folder.file("in.xml"), kProductsFile);
    ASSERT_TRUE(products.load_file(wide(folder.file("in.xml"))));
    for (const char* text : {"not xml <", "<?xml version=\"1.0\"?><other><products/></other>",
                             "<data><products_complex/></data>"}) {
        scratch_folder::write(folder.file("bad.xml"), text);
        EXPECT_FALSE(products.load_file(wide(folder.file("bad.xml")))) << text;
        EXPECT_EQ(products.count(), 2) << text;
    }
    EXPECT_FALSE(products.load_file(wide(folder.file("missing.xml"))));
    EXPECT_EQ(products.count(), 2);
    t_products_complex_array complex;
    complex.items.emplace_back();
    EXPECT_FALSE(load_products_complex_file(complex, wide(folder.file("in.xml"))));
    EXPECT_EQ(complex.count(), 1);
    EXPECT_FALSE(products.save_file(wide(folder.file("no/such/folder/products.xml"))));
}

// With no parts and no extras, only an empty parts element is written; the extras section is left
// out entirely.
TEST(PartsListFile, EmptyListWritesOnlyAnEmptyPartsElement)
{
    scratch_folder folder;
    ASSERT_TRUE(save_parts_file(wide(folder.file("p.xml")), t_parts_fractional_or_true_shape_array(),
                                t_extra_components_of_parts_array()));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(folder.file("p.xml").c_str()));
    EXPECT_EQ(xml_text(document.child("data")), "<data><parts/></data>");
}

// The label mixes a lone CR and a CRLF, and both come back exactly, through the typed load and
// through the string-form load.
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
    // The string-form row reads an id of 0; the part saved above never had its id set.
    EXPECT_EQ(as_strings.items[0].id, 0);
    EXPECT_EQ(as_strings.items[0].quantity, 3);
    EXPECT_EQ(utf8(as_strings.items[0].label), "Rail\rleft\r\nend");
}

// A root other than data and text that is not XML both fail and keep the preset single items. A
// data root without sections succeeds and empties both lists.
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
