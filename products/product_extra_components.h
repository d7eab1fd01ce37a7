#pragma once
// The extra components that a product's parts need, read from the product
// as the catalogue keeps it.

#include "core/job/extra_components_of_parts_array.h"
#include "storage/products_catalogues.h"

// Replaces components by the product's "extra_components_in_demand" rows.
// A simple product also takes the older "extra_components" when the newer
// element is missing; a parameterized one does not.
void read_product_extra_components(const t_stored_product& product, bool simple,
                                   t_extra_components_of_parts_array& components);
