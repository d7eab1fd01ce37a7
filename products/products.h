#pragma once
// Products: the doors of the product catalogue editors and choosers.

#include "products/product_editors.h"
