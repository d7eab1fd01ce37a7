#pragma once
// Products: the doors of the product catalogue editors and choosers, and
// what a product brings into the demand besides its parts.

#include "products/product_editors.h"
#include "products/product_extra_components.h"
