#pragma once
// What part rows and stock rows share: the optional true shape that gives a
// row its size, and the test that a true shape is a plain rectangle.

#include <memory>

#include <pugixml.hpp>

#include "core/fractional_double.h"
#include "core/shape_with_list_of_holes.h"

// Whether the shape is held with its main outline.
bool has_main_shape(const std::unique_ptr<t_shape_with_list_of_holes>& shape);

// A polygon of exactly four vertices, no holes, axis-parallel within 1e-6.
bool is_plain_rectangle_shape(const t_shape_with_list_of_holes& shape);

// Reads the row's "shape" into shape (dropped again without a main outline)
// and the row's size: the shape's bounds when there is one, else "length"
// and "width", or the older "width" and "height" (length and width), 0 when
// absent. Returns whether a shape was kept.
bool read_row_shape_and_size(pugi::xml_node row, std::unique_ptr<t_shape_with_list_of_holes>& shape,
                             fractional_double& length, fractional_double& width);
