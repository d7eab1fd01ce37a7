/*
 * Gives the linear optimiser's settings their defaults and their XML form. set_defaults fills
 * every field, write_xml emits one child per field, and read_xml overwrites every field from those
 * children or, where a child is missing, from its own fallback. Two fallbacks differ from
 * set_defaults: optimization_level becomes 1 instead of 100, and
 * add_grinding_thickness_to_part_size becomes 0 instead of 1. Reading an element that lacks those
 * children therefore gives a different record from a freshly built one.
 */
#include "core/job/parameters_1d_fractional.h"

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

void t_parameters_1d_fractional::set_defaults()
{
    optimization_level = 100;
    cutter_thickness.set_decimal(0.0);
    space_between_cuts.set_decimal(0.0);
    use_the_same_cutter_thickness_for_all_materials = 1;
    max_pieces_per_bar = 0;
    minimal_useful_size.set_decimal(0.0);
    waste_less_equal_to.set_decimal(0.0);
    waste_greater_equal_to.set_decimal(0.0);
    precision = 0.001;
    subtract_band_thickness_from_part_size = 0;
    add_grinding_thickness_to_part_size = 1;
    optimization_type = 0;
    random_seed = 0;
    ox_rotation_allowed = 1;
    oy_rotation_allowed = 1;
    oz_rotation_allowed = 1;
    use_global_rotation_for_all_materials = 0;
    num_threads = 2;
}

void t_parameters_1d_fractional::write_xml(pugi::xml_node element) const
{
    // The order of the children here is not needed by read_xml, which asks for each child by its
    // name.
    xml_append_int(element, "random_seed", random_seed);
    xml_append_double(element, "precision", precision);
    xml_append_int(element, "optimization_level", optimization_level);
    xml_append_int(element, "optimization_type", optimization_type);
    xml_append_fraction(element, "cutter_thickness", cutter_thickness);
    xml_append_int(element, "use_the_same_cutter_thickness_for_all_materials",
                   use_the_same_cutter_thickness_for_all_materials);
    xml_append_fraction(element, "minimal_useful_size", minimal_useful_size);
    xml_append_fraction(element, "waste_less_equal_to", waste_less_equal_to);
    xml_append_fraction(element, "waste_greater_equal_to", waste_greater_equal_to);
    xml_append_int(element, "max_pieces_per_bar", max_pieces_per_bar);
    xml_append_int(element, "subtract_band_thickness_from_part_size", subtract_band_thickness_from_part_size);
    xml_append_int(element, "add_grinding_thickness_to_part_size", add_grinding_thickness_to_part_size);
    xml_append_int(element, "use_global_rotation_for_all_materials", use_global_rotation_for_all_materials);
    xml_append_int(element, "ox_rotation_allowed", ox_rotation_allowed);
    xml_append_int(element, "oy_rotation_allowed", oy_rotation_allowed);
    xml_append_int(element, "oz_rotation_allowed", oz_rotation_allowed);
    xml_append_fraction(element, "space_between_cuts", space_between_cuts);
    xml_append_int(element, "num_threads", num_threads);
}

bool t_parameters_1d_fractional::read_xml(pugi::xml_node element)
{
    // Typed std::uint8_t fallbacks for the flag readers, matching the std::uint8_t flag fields.
    const std::uint8_t off = 0;
    const std::uint8_t on = 1;
    xml_read_int_or(element, "random_seed", random_seed, 0);
    xml_read_double_or(element, "precision", precision, 0.001);
    xml_read_int_or(element, "optimization_level", optimization_level, 1);
    xml_read_int_or(element, "optimization_type", optimization_type, 0);
    // Only negative types are forced to 0; there is no upper bound, so any non-negative number
    // read is kept.
    if (optimization_type < 0)
        optimization_type = 0;
    // read_fraction_or_older takes the element cutter_thickness_1d when cutter_thickness is
    // absent, so files with the _1d names still load; the three size fields below follow the same
    // pattern with their own _1d names.
    read_fraction_or_older(element, "cutter_thickness", "cutter_thickness_1d", cutter_thickness);
    // space_between_cuts has no older name and reads as 0 when absent.
    read_fraction_or_zero(element, "space_between_cuts", space_between_cuts);
    xml_read_flag_or(element, "use_the_same_cutter_thickness_for_all_materials",
                     use_the_same_cutter_thickness_for_all_materials, on);
    read_fraction_or_older(element, "minimal_useful_size", "minimal_useful_size_1d", minimal_useful_size);
    read_fraction_or_older(element, "waste_less_equal_to", "waste_less_equal_to_1d", waste_less_equal_to);
    read_fraction_or_older(element, "waste_greater_equal_to", "waste_greater_equal_to_1d", waste_greater_equal_to);
    xml_read_int_or(element, "max_pieces_per_bar", max_pieces_per_bar, 0);
    xml_read_flag_or(element, "subtract_band_thickness_from_part_size", subtract_band_thickness_from_part_size,
                     off);
    xml_read_flag_or(element, "add_grinding_thickness_to_part_size", add_grinding_thickness_to_part_size, off);
    xml_read_flag_or(element, "use_global_rotation_for_all_materials", use_global_rotation_for_all_materials, off);
    xml_read_flag_or(element, "ox_rotation_allowed", ox_rotation_allowed, on);
    xml_read_flag_or(element, "oy_rotation_allowed", oy_rotation_allowed, on);
    xml_read_flag_or(element, "oz_rotation_allowed", oz_rotation_allowed, on);
    // Unlike the free-shape reader, this keeps a zero or negative num_threads from the file as
    // read.
    xml_read_int_or(element, "num_threads", num_threads, 2);
    return true;
}
