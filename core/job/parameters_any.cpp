/*
 * Gives the free-shape nesting settings their defaults and their XML form. set_defaults fills
 * every field, and write_xml emits one child for each field except offset_tolerance. read_xml
 * reads each one back with its own fallback, takes the four std::int8_t codes through a one-digit
 * reader, and replaces a non-positive num_threads with 2.
 */
#include "core/job/parameters_any.h"

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

void t_parameters_any::set_defaults()
{
    optimization_level = 1;
    precision = 1e-6;
    offset_tolerance = 0.1;
    cutter_diameter = 0.0;
    rotation_center = 1;
    resolution = 1.0;
    starting_corner = 0;
    starting_direction = 0;
    cutter_type = 0;
    random_seed = 0;
    allow_part_in_part = 1;
    num_threads = 4;
}

void t_parameters_any::write_xml(pugi::xml_node element) const
{
    xml_append_int(element, "optimization_level", optimization_level);
    xml_append_int(element, "rotation_center", rotation_center);
    xml_append_int(element, "starting_corner", starting_corner);
    xml_append_int(element, "starting_direction", starting_direction);
    xml_append_int(element, "cutter_type", cutter_type);
    xml_append_double(element, "precision", precision);
    xml_append_double(element, "resolution", resolution);
    xml_append_double(element, "cutter_diameter", cutter_diameter);
    xml_append_int(element, "random_seed", random_seed);
    xml_append_int(element, "allow_part_in_part", allow_part_in_part);
    xml_append_int(element, "num_threads", num_threads);
}

namespace {

// The fallback missing is stored only when xml_read_digit returns false; on success, value holds
// whatever that reader left in it.
template <typename T>
void read_digit_or(pugi::xml_node element, const char* name, T& value, T missing)
{
    if (!xml_read_digit(element, name, value))
        value = missing;
}

}  // namespace

bool t_parameters_any::read_xml(pugi::xml_node element)
{
    xml_read_int_or(element, "optimization_level", optimization_level, 1);
    xml_read_double_or(element, "resolution", resolution, 1.0);
    xml_read_double_or(element, "cutter_diameter", cutter_diameter, 0.0);
    xml_read_double_or(element, "precision", precision, 1e-6);
    read_digit_or(element, "starting_direction", starting_direction, std::int8_t{0});
    read_digit_or(element, "starting_corner", starting_corner, std::int8_t{0});
    // rotation_center falls back to 1 and the other three codes to 0, matching set_defaults.
    read_digit_or(element, "rotation_center", rotation_center, std::int8_t{1});
    read_digit_or(element, "cutter_type", cutter_type, std::int8_t{0});
    xml_read_int_or(element, "random_seed", random_seed, 0);
    xml_read_flag_or(element, "allow_part_in_part", allow_part_in_part, std::uint8_t{1});
    // A missing count and a zero or negative one both end as 2, so a loaded record always has a
    // positive thread count.
    xml_read_int_or(element, "num_threads", num_threads, 2);
    if (num_threads <= 0)
        num_threads = 2;
    return true;
}
