#pragma once
// The two product catalogues. Each product is kept as an unchanged copy of
// its element, with the name it is looked up by, so that catalogue files and
// project files pass through the program without losing anything.

#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"
#include "core/job/part_as_string.h"

// One product: its name and a copy of its "product" element.
class t_stored_product {
public:
    t_stored_product() = default;
    explicit t_stored_product(pugi::xml_node element);
    t_stored_product(const t_stored_product& other) { assign(other); }
    t_stored_product& operator=(const t_stored_product& other) { return assign(other); }
    t_stored_product& assign(const t_stored_product& other);

    my_w_string name;
    // The element as read, its name "product".
    pugi::xml_document element;
};

class t_stored_products_array {
public:
    int count() const { return static_cast<int>(items.size()); }
    void clear() { items.clear(); }
    // Index of the first product with exactly that name, or -1.
    int find_by_name(const my_w_string& name) const;
    // Appends copies of the other's products whose names are not empty and
    // not held yet; an empty other changes nothing.
    void add_missing_products(const t_stored_products_array& other);
    // One "product" child per product, in order.
    void write_xml(pugi::xml_node parent) const;

    std::vector<t_stored_product> items;

protected:
    // Clears, then reads the "product" children; keep_unnamed decides
    // whether a product without name stays.
    int read_products(pugi::xml_node parent, bool keep_unnamed);
};

class t_products_simple_array : public t_stored_products_array {
public:
    // Clears, then reads the "product" children, leaving out unnamed ones.
    // Returns 1.
    int read_xml(pugi::xml_node parent) { return read_products(parent, false); }
    // The file data/products. False, the list unchanged, when the file does
    // not parse or lacks an element of that path.
    bool load_file(const my_w_string& path);
    bool save_file(const my_w_string& path) const;
};

class t_products_complex_array : public t_stored_products_array {
public:
    // Clears, then reads every "product" child. Returns 1.
    int read_xml(pugi::xml_node parent) { return read_products(parent, true); }
};

// The file data/products_complex, with the same rules as the simple file.
bool load_products_complex_file(t_products_complex_array& products, const my_w_string& path);
bool save_products_complex_file(const t_products_complex_array& products, const my_w_string& path);

// The program's two catalogues.
extern t_products_simple_array products_simple;
extern t_products_complex_array products_complex;
