#pragma once
// Products: the doors of the product catalogue editors and choosers, and
// the two product choosers with what they decide over their grids.

#include "products/chooser_controls.h"
#include "products/chooser_parts_columns.h"
#include "products/parameterized_choose_rules.h"
#include "products/product_choose_rules.h"
#include "products/product_editors.h"
#include "products/product_parameterized_choose_window.h"
#include "products/product_simple_choose_window.h"
