#pragma once
// The two product catalogues and their files. A catalogue owns deep copies of
// its products; products are found and merged by their exact names.
//
// products.xml is data/products, products_complex.xml data/products_complex,
// each holding one "product" per product, written and read with a decimal
// point whatever the user's locale. A load that fails (no file, no parse,
// no such elements) leaves the catalogue as it was; a save goes through a
// temporary file renamed over the old one.

#include <vector>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"
#include "core/job/product_complex.h"
#include "core/job/product_simple.h"

template <typename Product>
class t_products_array {
public:
    std::vector<Product> items;

    int count() const { return static_cast<int>(items.size()); }
    Product& operator[](int i) { return items[static_cast<std::size_t>(i)]; }
    const Product& operator[](int i) const { return items[static_cast<std::size_t>(i)]; }

    void clear() { items.clear(); }

    // Index of the first product with exactly that name, or -1.
    int find_by_name(const my_w_string& name) const
    {
        for (int i = 0; i < count(); ++i)
            if ((*this)[i].name == name)
                return i;
        return -1;
    }

    // Appends copies of the other's named products whose names this
    // catalogue did not hold before the merge; a product held keeps its
    // contents, and two new ones of one name are both added.
    void add_missing_products(const t_products_array& other)
    {
        if (other.items.empty())
            return;
        const std::vector<Product> others = other.items;  // other may be this catalogue
        const int before = count();
        std::vector<Product> merged;
        merged.reserve(items.size() + others.size());
        merged = items;
        for (const Product& product : others) {
            if (product.name.is_empty())
                continue;
            bool held = false;
            for (int i = 0; i < before && !held; ++i)
                held = (*this)[i].name == product.name;
            if (!held)
                merged.push_back(product);
        }
        items = std::move(merged);
    }

    // One "product" child per product, in order.
    void write_xml(pugi::xml_node parent) const
    {
        for (const Product& product : items)
            product.write_xml(parent.append_child("product"));
    }
};

class t_products_simple_array : public t_products_array<t_product_simple> {
public:
    // Clears, then reads the "product" children, leaving out those whose
    // name comes out empty. Returns 1.
    int read_xml(pugi::xml_node parent);

    bool load_file(const my_w_string& path);
    bool save_file(const my_w_string& path) const;
};

class t_products_complex_array : public t_products_array<t_product_complex> {
public:
    // Clears, then reads every "product" child, nameless ones too. Returns 1.
    int read_xml(pugi::xml_node parent);
};

bool load_products_complex_file(t_products_complex_array& products, const my_w_string& path);
bool save_products_complex_file(const t_products_complex_array& products, const my_w_string& path);
