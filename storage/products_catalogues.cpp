#include "storage/products_catalogues.h"

#include "core/job/catalogue_file.h"

t_products_simple_array products_simple;
t_products_complex_array products_complex;

namespace {

void copy_element(pugi::xml_document& target, const pugi::xml_document& source)
{
    target.reset();
    for (pugi::xml_node child : source.children())
        target.append_copy(child);
}

template <typename Catalogue>
bool load_catalogue(Catalogue& products, const my_w_string& path, const char* section)
{
    pugi::xml_document document;
    if (!load_document(document, path))
        return false;
    pugi::xml_node element = document.child("data").child(section);
    if (!element)
        return false;
    t_neutral_locale_scope neutral;
    products.read_xml(element);
    return true;
}

bool save_catalogue(const t_stored_products_array& products, const my_w_string& path, const char* section)
{
    pugi::xml_document document;
    {
        t_neutral_locale_scope neutral;
        products.write_xml(document.append_child("data").append_child(section));
    }
    return save_document(document, path);
}

}  // namespace

t_stored_product::t_stored_product(pugi::xml_node source)
{
    name.assign_utf8(source.child("name").text().get());
    element.append_copy(source);
}

t_stored_product& t_stored_product::assign(const t_stored_product& other)
{
    if (this != &other) {
        name = other.name;
        copy_element(element, other.element);
    }
    return *this;
}

int t_stored_products_array::find_by_name(const my_w_string& name) const
{
    for (int i = 0; i < count(); ++i)
        if (items[static_cast<std::size_t>(i)].name == name)
            return i;
    return -1;
}

void t_stored_products_array::add_missing_products(const t_stored_products_array& other)
{
    if (&other == this)
        return;
    for (const t_stored_product& product : other.items)
        if (!product.name.is_empty() && find_by_name(product.name) < 0)
            items.push_back(product);
}

void t_stored_products_array::write_xml(pugi::xml_node parent) const
{
    for (const t_stored_product& product : items)
        parent.append_copy(product.element.first_child());
}

int t_stored_products_array::read_products(pugi::xml_node parent, bool keep_unnamed)
{
    clear();
    for (pugi::xml_node element : parent.children("product")) {
        t_stored_product product(element);
        if (keep_unnamed || !product.name.is_empty())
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

bool load_products_complex_file(t_products_complex_array& products, const my_w_string& path)
{
    return load_catalogue(products, path, "products_complex");
}

bool save_products_complex_file(const t_products_complex_array& products, const my_w_string& path)
{
    return save_catalogue(products, path, "products_complex");
}

