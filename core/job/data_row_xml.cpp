/*
 * Shared row helpers. They copy, compare and test the optional true shape of a row, read a row's
 * shape and size with a fallback to older element names, and read its end angles and trims. They
 * also write a text element only when the text is not empty.
 */
#include "core/job/data_row_xml.h"

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

bool has_main_shape(const std::unique_ptr<t_shape_with_list_of_holes>& shape)
{
    return shape && shape->main_shape;
}

std::unique_ptr<t_shape_with_list_of_holes> copy_row_shape(const std::unique_ptr<t_shape_with_list_of_holes>& shape)
{
    return shape ? std::make_unique<t_shape_with_list_of_holes>(*shape) : nullptr;
}

bool same_row_shape(const std::unique_ptr<t_shape_with_list_of_holes>& a,
                    const std::unique_ptr<t_shape_with_list_of_holes>& b)
{
    // If only one side has a shape the rows differ; if both lack one, !a makes them equal.
    if (static_cast<bool>(a) != static_cast<bool>(b))
        return false;
    return !a || a->equals(*b);
}

bool is_plain_rectangle_shape(const t_shape_with_list_of_holes& shape)
{
    if (!shape.main_shape || shape.has_holes())
        return false;
    const t_my_polygon* polygon = shape.main_shape->polygon.get();
    // The count of exactly four means a rectangle drawn with extra vertices is not treated as
    // plain.
    return polygon && polygon->count() == 4 && polygon->is_axis_parallel_rectangle(1e-6);
}

bool read_row_shape_and_size(pugi::xml_node row, std::unique_ptr<t_shape_with_list_of_holes>& shape,
                             fractional_double& length, fractional_double& width, bool& outline_damaged)
{
    // Outputs are reset first, so a row without "shape" leaves shape null and outline_damaged
    // false.
    shape.reset();
    outline_damaged = false;
    if (pugi::xml_node shape_element = row.child("shape")) {
        shape = std::make_unique<t_shape_with_list_of_holes>();
        outline_damaged = !shape->read_xml(shape_element);
        // A shape that reads whole but has no main outline is dropped without setting
        // outline_damaged.
        if (outline_damaged || !shape->main_shape)
            shape.reset();
    }
    length = fractional_double();
    width = fractional_double();
    if (shape) {
        shape->main_shape->compute_bounds();
        // If no bounds come back, length and width stay 0, yet true is still returned because the
        // shape is kept.
        if (const t_bounding_box* bounds = shape->main_shape->get_bounds()) {
            // Bounds width goes to length and height goes to width: bounds of 600 by 400 give
            // length 600 and width 400.
            length.set_decimal(bounds->width);
            width.set_decimal(bounds->height);
        }
        return true;
    }
    // The presence of "height" marks the older form, where "width" is the length; width 800 and
    // height 300 give length 800 and width 300.
    if (row.child("height")) {
        xml_read_fraction(row, "height", width);
        xml_read_fraction(row, "width", length);
    } else {
        xml_read_fraction(row, "length", length);
        xml_read_fraction(row, "width", width);
    }
    return false;
}

bool read_row_end_angles(pugi::xml_node row, double& angle_1, double& angle_2)
{
    // Both reads run before the test, so each angle gets its value or 90 even when the first one
    // is present.
    const bool first = xml_read_double_or(row, "angle_1", angle_1, 90.0);
    const bool second = xml_read_double_or(row, "angle_2", angle_2, 90.0);
    return first || second;
}

void read_row_trims(pugi::xml_node row, t_trim_rect_fractional& trim)
{
    // A "trim" element wins, and the older single elements are read only when it is absent.
    if (pugi::xml_node trims = row.child("trim")) {
        trim.read_xml(trims);
        return;
    }
    trim.clear();
    read_fraction_or_zero(row, "trim_top", trim.top_thick);
    read_fraction_or_zero(row, "trim_left", trim.left_thick);
    read_fraction_or_zero(row, "trim_bottom", trim.bottom_thick);
    read_fraction_or_zero(row, "trim_right", trim.right_thick);
}

void xml_append_text_if_any(pugi::xml_node parent, const char* name, const my_w_string& text)
{
    if (!text.is_empty())
        xml_append_text(parent, name, text);
}
