/*
 * Loads and saves the two product catalogues through one template per direction, differing only in
 * the section under the "data" root. Reading and writing the products run inside a neutral-locale
 * scope so numbers use a decimal point. Each catalogue's read_xml clears first; the simple one
 * leaves out nameless products, the complex one keeps them all.
 */
#include "core/job/product_catalogues.h"

#include "core/job/catalogue_file.h"

namespace {

template <typename Catalogue>
bool load_catalogue(Catalogue& products, const my_w_string& path, const char* section)
{
    pugi::xml_document document;
    // Returning before read_xml leaves the catalogue untouched when the file or its section is
    // missing, since read_xml is what clears it.
    if (!load_document(document, path))
        return false;
    pugi::xml_node element = document.child("data").child(section);
    if (!element)
        return false;
    t_neutral_locale_scope neutral;
    products.read_xml(element);
    return true;
}

template <typename Catalogue>
bool save_catalogue(const Catalogue& products, const my_w_string& path, const char* section)
{
    pugi::xml_document document;
    {
        // The scope ends before save_document, so only building the XML runs under the neutral
        // locale.
        t_neutral_locale_scope neutral;
        products.write_xml(document.append_child("data").append_child(section));
    }
    return save_document(document, path);
}

}  // namespace

int t_products_simple_array::read_xml(pugi::xml_node parent)
{
    clear();
    for (pugi::xml_node element : parent.children("product")) {
        t_product_simple product;
        product.read_xml(element);
        // A nameless simple product is left out, since catalogue lookups and merges go by name.
        if (!product.name.is_empty())
            items.push_back(std::move(product));
    }
    return 1;
}

bool t_products_simple_array::load_file(const my_w_string& path)
{
    return load_catalogue(*this, path, "products");
}

bool t_products_simple_array::save_file(const my_w_string& path) const
{
    return save_catalogue(*this, path, "products");
}

int t_products_complex_array::read_xml(pugi::xml_node parent)
{
    clear();
    // Every child gets a product, read in place at the back of the list.
    for (pugi::xml_node element : parent.children("product"))
        items.emplace_back().read_xml(element);
    return 1;
}

bool load_products_complex_file(t_products_complex_array& products, const my_w_string& path)
{
    return load_catalogue(products, path, "products_complex");
}

bool save_products_complex_file(const t_products_complex_array& products, const my_w_string& path)
{
    return save_catalogue(products, path, "products_complex");
}
