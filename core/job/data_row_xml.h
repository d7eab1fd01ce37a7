#pragma once
// What the rows of parts, stock items and results share: the optional true
// shape that gives a row its size (copied deep, compared by value), the test that a true shape is a plain
// rectangle, the end angles that make a row linear, the trims in their
// current or older form and texts written only when they say something.

#include <memory>

#include <pugixml.hpp>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "core/geometry/shape_with_list_of_holes.h"
#include "core/job/trim_rect_fractional.h"

// Whether the shape is held with its main outline.
bool has_main_shape(const std::unique_ptr<t_shape_with_list_of_holes>& shape);

// A deep copy of the row's optional shape.
std::unique_ptr<t_shape_with_list_of_holes> copy_row_shape(const std::unique_ptr<t_shape_with_list_of_holes>& shape);

// Both rows without a shape, or both with equal shapes.
bool same_row_shape(const std::unique_ptr<t_shape_with_list_of_holes>& a,
                    const std::unique_ptr<t_shape_with_list_of_holes>& b);

// A polygon of exactly four vertices, no holes, axis-parallel within 1e-6.
bool is_plain_rectangle_shape(const t_shape_with_list_of_holes& shape);

// Reads the row's "shape" into shape (dropped again without a main outline)
// and the row's size: the shape's bounds when there is one, else "length"
// and "width", or the older "width" and "height" (length and width), 0 when
// absent. Returns whether a shape was kept. A shape whose outline or holes
// do not read whole is dropped, and outline_damaged is set.
bool read_row_shape_and_size(pugi::xml_node row, std::unique_ptr<t_shape_with_list_of_holes>& shape,
                             fractional_double& length, fractional_double& width, bool& outline_damaged);

// "angle_1" and "angle_2", 90 when absent. Returns whether either was
// there: a row with an end angle is a linear one.
bool read_row_end_angles(pugi::xml_node row, double& angle_1, double& angle_2);

// The trims from "trim", or else from the older single elements
// "trim_top", "trim_left", "trim_bottom", "trim_right" (0 when absent).
void read_row_trims(pugi::xml_node row, t_trim_rect_fractional& trim);

// <name>text</name>, only when the text is not empty.
void xml_append_text_if_any(pugi::xml_node parent, const char* name, const my_w_string& text);
