/*
 * Reads a stored product's extra component rows out of its XML element, falling back to the older
 * element name only for simple products.
 */
#include "products/product_extra_components.h"

#include "core/job/catalogue_file.h"

void read_product_extra_components(const t_stored_product& product, bool simple,
                                   t_extra_components_of_parts_array& components)
{
    // Cleared first, so a product with neither element leaves components empty.
    components.clear();
    const pugi::xml_node element = product.element.child("product");
    pugi::xml_node rows = element.child("extra_components_in_demand");
    if (!rows && simple)
        rows = element.child("extra_components");
    if (!rows)
        return;
    t_neutral_locale_scope neutral;
    components.read_xml(rows);
}
