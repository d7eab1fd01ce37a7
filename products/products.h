#pragma once
// Products: the doors of the product catalogue editors and choosers, the
// simple and parameterized products editors, what the editors share,
// the products' pictures, and the two product choosers with what they
// decide over their grids.

#include "products/chooser_controls.h"
#include "products/chooser_parts_columns.h"
#include "products/parameterized_choose_rules.h"
#include "products/parameterized_product_store.h"
#include "products/product_choose_rules.h"
#include "products/product_editor_rules.h"
#include "products/product_editor_window.h"
#include "products/product_editors.h"
#include "products/product_parameterized_choose_window.h"
#include "products/product_parts_grid_columns.h"
#include "products/product_picture_files.h"
#include "products/product_picture_service.h"
#include "products/product_rows.h"
#include "products/product_simple_choose_window.h"
#include "products/product_variables_grid.h"
#include "products/products_parameterized_window.h"
#include "products/products_simple_window.h"
