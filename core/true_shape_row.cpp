/*
 * Helpers shared by part and stock rows: whether a row's true shape holds a main outline, whether
 * that shape is a four-vertex axis-parallel rectangle without holes, and reading a row's optional
 * shape together with its size from XML. When a shape is kept, its bounding box gives the size and
 * the stored length and width are not read.
 */
#include "core/true_shape_row.h"

#include "core/xml_value.h"

bool has_main_shape(const std::unique_ptr<t_shape_with_list_of_holes>& shape)
{
    return shape && shape->main_shape;
}

bool is_plain_rectangle_shape(const t_shape_with_list_of_holes& shape)
{
    if (!shape.main_shape || shape.has_holes())
        return false;
    const t_my_polygon* polygon = shape.main_shape->polygon.get();
    return polygon && polygon->count() == 4 && polygon->is_axis_parallel_rectangle(1e-6);
}

bool read_row_shape_and_size(pugi::xml_node row, std::unique_ptr<t_shape_with_list_of_holes>& shape,
                             fractional_double& length, fractional_double& width)
{
    // The shape is dropped first, so a row with no usable "shape" element never keeps a shape left
    // over from an earlier row.
    shape.reset();
    if (pugi::xml_node shape_element = row.child("shape")) {
        shape = std::make_unique<t_shape_with_list_of_holes>();
        shape->read_xml(shape_element);
        if (!shape->main_shape)
            shape.reset();
    }
    length = fractional_double();
    width = fractional_double();
    if (shape) {
        shape->main_shape->compute_bounds();
        if (const t_bounding_box* bounds = shape->main_shape->get_bounds()) {
            length.set_decimal(bounds->width);
            width.set_decimal(bounds->height);
        }
        return true;
    }
    if (row.child("height")) {
        xml_read_fraction(row, "height", width);
        xml_read_fraction(row, "width", length);
    } else {
        xml_read_fraction(row, "length", length);
        xml_read_fraction(row, "width", width);
    }
    return false;
}
