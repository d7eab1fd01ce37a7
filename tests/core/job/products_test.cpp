/*
 * Checks how product catalogues read and write XML, copy, merge and check formulas. A simple
 * product with no name is dropped on reading, while a parameterized one is kept. Each kind accepts
 * a different element for its extra components. Merging adds products by exact name only. The
 * formula check reports the first formula that fails. The helpers join names into one
 * comma-separated string, so a single comparison checks both order and content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/job/product_catalogues.h"
#include "tests/support/text_checks.h"
#include "xml_checks.h"

namespace {

// Joins the texts with commas and no trailing separator, so an empty text still takes a slot: {"",
// "Box"} gives ",Box".
std::string names(const std::vector<my_w_string>& list)
{
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i)
        text += (i == 0 ? "" : ",") + utf8(list[i]);
    return text;
}

// Collects each item's name in catalogue order. It works for any catalogue whose items have a name
// field.
template <typename Catalogue>
std::string names(const Catalogue& catalogue)
{
    std::vector<my_w_string> list;
    for (const auto& product : catalogue.items)
        list.push_back(product.name);
    return names(list);
}

// The nameless product's label, parts and components must not carry over to the next product.
// Shelf ends with an empty label, one part and no extra components.
TEST(Products, ANamelessSimpleProductIsLeftOutAndPassesNothingOn)
{
    pugi::xml_document document;
    t_products_simple_array products;
    // This item is filled in before reading, so the count of 1 below shows that read_xml replaces
    // the catalogue instead of appending to it.
    products.items.emplace_back().name = my_w_string(u"stale");
    products.read_xml(parse(document,
                            "<products>"
                            "<product><name></name><label>lost</label><parts><row><length>1</length></row>"
                            "<row><length>2</length></row></parts><extra_components_in_demand><row><name>Nail</name>"
                            "<quantity>1</quantity></row></extra_components_in_demand></product>"
                            "<product><name>Shelf</name><parts><row><length>900</length><width>300</width>"
                            "<id>7</id></row></parts></product>"
                            "</products>"));
    ASSERT_EQ(products.count(), 1);
    EXPECT_EQ(utf8(products[0].name), "Shelf");
    EXPECT_TRUE(products[0].label.is_empty());
    ASSERT_EQ(products[0].parts.count(), 1);
    EXPECT_DOUBLE_EQ(products[0].parts[0].length.to_double(), 900);
    EXPECT_EQ(products[0].parts[0].id, 7);
    EXPECT_EQ(products[0].extra_components.count(), 0);
}

// The parameterized catalogue keeps the nameless product, so the names read back as ",Box" with an
// empty first slot.
TEST(Products, ANamelessParameterizedProductStays)
{
    pugi::xml_document document;
    t_products_complex_array products;
    products.read_xml(parse(document, "<products_complex><product><label>x</label></product>"
                                      "<product><name>Box</name></product></products_complex>"));
    EXPECT_EQ(names(products), ",Box");
}

// One case: the element name that holds extra components, whether the simple kind reads it, and
// the expected row count.
struct older_components_case {
    const char* element;
    bool simple;
    int count;
};

TEST(Products, OnlyTheSimpleKindReadsTheOlderComponentsElement)
{
    // The simple kind reads rows under both element names. The parameterized kind reads only
    // extra_components_in_demand and gets zero rows from extra_components.
    const older_components_case cases[] = {
        {"extra_components_in_demand", true, 2},
        {"extra_components", true, 2},
        {"extra_components_in_demand", false, 2},
        {"extra_components", false, 0},
    };
    for (const older_components_case& c : cases) {
        // The second row has quantity 2.5, so the check below also shows that quantities keep
        // their fraction.
        const std::string xml = std::string("<product><name>P</name><") + c.element +
                                "><row><name>Hinge</name><quantity>2</quantity></row><row><name>Screw</name>"
                                "<quantity>2.5</quantity></row></" + c.element + "></product>";
        pugi::xml_document document;
        const pugi::xml_node element = parse(document, xml.c_str());
        // Both products are declared outside the branch, so the pointer still points at a live
        // object when it is used after the branch.
        const t_extra_components_of_parts_array* components = nullptr;
        t_product_simple simple;
        t_product_complex complex;
        if (c.simple) {
            simple.read_xml(element);
            components = &simple.extra_components;
        } else {
            complex.read_xml(element);
            components = &complex.extra_components;
        }
        ASSERT_EQ(components->count(), c.count) << c.element << (c.simple ? " simple" : " parameterized");
        if (c.count > 0) {
            // Index 1 is the Screw row, the one with the fractional quantity.
            EXPECT_DOUBLE_EQ(components->items[1].quantity.to_double(), 2.5);
        }
    }
}

TEST(Products, EmptyListsAreNotWrittenAndReadBackEmpty)
{
    t_product_complex product;
    product.name = my_w_string(u"Bare");
    // An item is added and then cleared, so the list reaches empty through clear rather than by
    // default.
    product.variables.items.emplace_back();  // nameless: never written
    product.variables.clear();
    pugi::xml_document document;
    product.write_xml(document.append_child("product"));
    std::string children;
    for (pugi::xml_node child : document.first_child().children())
        children += std::string(children.empty() ? "" : " ") + child.name();
    // A bare parameterized product writes only name and label. Its empty parts, components and
    // variables lists leave no element.
    EXPECT_EQ(children, "name label");

    t_product_simple simple;
    simple.name = my_w_string(u"Bare");
    pugi::xml_document simple_document;
    simple.write_xml(simple_document.append_child("product"));
    EXPECT_FALSE(simple_document.first_child().child("parts"));
    EXPECT_FALSE(simple_document.first_child().child("extra_components_in_demand"));

    // Reading the written element back gives empty lists, so an absent list element reads as
    // empty.
    t_product_complex back;
    back.read_xml(document.first_child());
    EXPECT_EQ(utf8(back.name), "Bare");
    EXPECT_EQ(back.parts.count(), 0);
    EXPECT_EQ(back.extra_components.count(), 0);
    EXPECT_EQ(back.variables.count(), 0);
}

TEST(Products, CopiesAreDeep)
{
    t_product_complex product;
    product.name = my_w_string(u"Box");
    product.parts.items.emplace_back().length_as_string = my_w_string(u"L");
    product.variables.items.emplace_back().set_name(u"L");
    t_product_complex copy;
    // After assign, edits to the source's part and variable must not show in the copy, so neither
    // list is shared.
    copy.assign(product);
    product.parts[0].length_as_string = my_w_string(u"W");
    product.variables[0].value = 9;
    EXPECT_EQ(utf8(copy.parts[0].length_as_string), "L");
    EXPECT_EQ(copy.variables[0].value, 0);
    // Assigning an object to itself must keep its single part.
    copy.assign(copy);
    EXPECT_EQ(copy.parts.count(), 1);
    // reset empties the name and all three lists.
    copy.reset();
    EXPECT_TRUE(copy.name.is_empty());
    EXPECT_EQ(copy.parts.count() + copy.variables.count() + copy.extra_components.count(), 0);
}

// Builds a simple catalogue from name/label pairs, in the given order. An empty name gives a
// nameless product.
t_products_simple_array catalogue(std::initializer_list<std::pair<const char16_t*, const char16_t*>> products)
{
    t_products_simple_array list;
    for (const auto& [name, label] : products) {
        t_product_simple& product = list.items.emplace_back();
        product.name = my_w_string(name);
        product.label = my_w_string(label);
    }
    return list;
}

// names and labels are the comma-joined results expected after merging theirs into mine.
struct merge_case {
    const char* what;
    t_products_simple_array mine;
    t_products_simple_array theirs;
    const char* names;
    const char* labels;
};

TEST(Products, MergingAddsOnlyNamedProductsNotHeldBefore)
{
    // A held name is never overwritten: B keeps "mine". Nameless products from the other catalogue
    // are skipped. Two new products with one name both join, since neither was held before.
    // Matching is case-sensitive: "a" joins beside "A".
    const merge_case cases[] = {
        {"new names join, a held one keeps its contents", catalogue({{u"A", u"a"}, {u"B", u"mine"}}),
         catalogue({{u"B", u"theirs"}, {u"C", u"c"}, {u"D", u"d"}}), "A,B,C,D", "a,mine,c,d"},
        {"an empty other changes nothing", catalogue({{u"A", u"a"}}), catalogue({}), "A", "a"},
        {"into an empty catalogue every named product", catalogue({}),
         catalogue({{u"A", u"a"}, {u"", u"nameless"}, {u"B", u"b"}}), "A,B", "a,b"},
        {"two new products of one name both join", catalogue({{u"A", u"a"}}),
         catalogue({{u"N", u"1"}, {u"N", u"2"}}), "A,N,N", "a,1,2"},
        {"names are compared exactly", catalogue({{u"A", u"a"}}), catalogue({{u"a", u"lower"}}), "A,a",
         "a,lower"},
    };
    for (const merge_case& c : cases) {
        t_products_simple_array mine = c.mine;
        mine.add_missing_products(c.theirs);
        EXPECT_EQ(names(mine), c.names) << c.what;
        std::vector<my_w_string> labels;
        for (const t_product_simple& product : mine.items)
            labels.push_back(product.label);
        EXPECT_EQ(names(labels), c.labels) << c.what;
    }
    // Merging a catalogue into itself adds nothing, because every name is already held.
    t_products_simple_array self = catalogue({{u"A", u"a"}, {u"B", u"b"}});
    self.add_missing_products(self);
    EXPECT_EQ(names(self), "A,B");

    t_products_complex_array complex;
    complex.items.emplace_back().name = my_w_string(u"X");
    t_products_complex_array other;
    other.items.emplace_back().name = my_w_string(u"Y");
    other[0].variables.items.emplace_back().set_name(u"L");
    // The added parameterized product brings its variables with it.
    complex.add_missing_products(other);
    ASSERT_EQ(names(complex), "X,Y");
    EXPECT_EQ(complex[1].variables.count(), 1);
}

// One formula pair per part. part and which give the failing part and which formula failed (0
// length, 1 width), and position is the place reported inside it.
struct formulas_case {
    const char* what;
    std::vector<std::pair<const char16_t*, const char16_t*>> formulas;  // length, width
    bool failed;
    int part;
    int which;
    int position;
};

TEST(Products, CheckFormulasNamesTheFirstFormulaThatFailed)
{
    // Lengths are checked before the widths of the same part, and empty widths are skipped. The
    // first failure wins: in the first case, part 0 passes and part 1 fails on its width "W+" at
    // position 2. An empty length fails at position 0.
    const formulas_case cases[] = {
        {"a width formula", {{u"W", u"W/2"}, {u"W-2", u"W+"}}, true, 1, 1, 2},
        {"an empty length formula", {{u"", u"W"}}, true, 0, 0, 0},
        {"a length formula before its width", {{u"W*", u"W+"}}, true, 0, 0, 2},
        {"an unknown name", {{u"W", u""}, {u"W", u""}, {u"H", u"1"}}, true, 2, 0, 1},
        {"all valid, empty widths unchecked", {{u"W", u""}, {u"abs(W-1000)/2", u"W"}}, false, -1, -1, -1},
        {"no parts", {}, false, -1, -1, -1},
    };
    for (const formulas_case& c : cases) {
        t_product_complex product;
        // Each product gets one variable, W = 600, the only name the formulas may use.
        product.variables.items.emplace_back().set_name(u"W");
        product.variables[0].value = 600;
        for (const auto& [length, width] : c.formulas) {
            t_part_as_string& part = product.parts.items.emplace_back();
            part.length_as_string = my_w_string(length);
            part.width_as_string = my_w_string(width);
        }
        // The outputs start at -1, and the passing cases expect part and which to still read -1.
        int part = -1, which = -1, position = -1;
        EXPECT_EQ(product.check_formulas(part, which, position), c.failed) << c.what;
        EXPECT_EQ(part, c.part) << c.what;
        EXPECT_EQ(which, c.which) << c.what;
        // Position is compared only for failures. Otherwise it is compared with itself and always
        // passes.
        EXPECT_EQ(position, c.failed ? c.position : position) << c.what;
        // Checking must not leave extra variables in the product.
        ASSERT_EQ(product.variables.count(), 1) << "the product's variables are only lent";
    }
}

}  // namespace
