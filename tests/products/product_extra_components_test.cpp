/*
 * Checks which XML element read_product_extra_components takes a product's extra components from.
 * Each case builds a product with two rows, Hinge and Screw at 2.5 each, under the case's element,
 * stores it and reads it back. It then compares the count read and the second row. The simple kind
 * reads both the current and the older element name, while the parameterized kind reads only the
 * current one.
 */
#include "products/product_extra_components.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct extra_components_case {
    const char* what;
    const char* element;  // the product's extra components element
    bool simple;
    int count;  // components read
};

// Gives gtest the case's label to print, so a failing parameter is named by its `what` text rather
// than shown as raw bytes.
void PrintTo(const extra_components_case& c, std::ostream* os)
{
    *os << c.what;
}

class product_extra_components : public ::testing::TestWithParam<extra_components_case> {};

TEST_P(product_extra_components, come_from_the_element_the_kind_accepts)
{
    const extra_components_case& c = GetParam();
    pugi::xml_document source;
    pugi::xml_node product = source.append_child("product");
    product.append_child("name").text().set("Shelf");
    pugi::xml_node rows = product.append_child(c.element);
    for (const char* name : {"Hinge", "Screw"}) {
        pugi::xml_node row = rows.append_child("row");
        row.append_child("name").text().set(name);
        row.append_child("quantity").text().set("2.5");
    }
    const t_stored_product stored(product);

    t_extra_components_of_parts_array components;
    // The expected counts are exact, 2 or 0, so an append would leave 3 or 1 and fail. This proves
    // the read replaces the array, and clears it even when nothing is read.
    components.items.emplace_back();  // replaced, never added to
    read_product_extra_components(stored, c.simple, components);
    ASSERT_EQ(components.count(), c.count);
    if (c.count > 0) {
        // Index 1 is the second row written, Screw, since the items follow the rows' order.
        EXPECT_EQ(components.items[1].name, my_w_string("Screw"));
        EXPECT_DOUBLE_EQ(components.items[1].quantity.to_double(), 2.5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    kinds, product_extra_components,
    ::testing::Values(extra_components_case{"simple_current", "extra_components_in_demand", true, 2},
                      extra_components_case{"simple_older_name", "extra_components", true, 2},
                      extra_components_case{"parameterized_current", "extra_components_in_demand", false, 2},
                      extra_components_case{"parameterized_older_name_is_not_read", "extra_components", false, 0}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
