/*
 * Defines the two global product catalogues declared in the header.
 */
#include "storage/products_catalogues.h"

t_products_simple_array products_simple;
t_products_complex_array products_complex;
