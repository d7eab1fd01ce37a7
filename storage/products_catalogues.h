#pragma once
// The program's two product catalogues, built before start-up and destroyed
// after shutdown; the data files and project files fill and save them.

#include "core/job/product_catalogues.h"

extern t_products_simple_array products_simple;
extern t_products_complex_array products_complex;
