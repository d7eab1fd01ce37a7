/*
 * Gives the rectangular optimiser's settings their defaults and their XML form. write_xml emits
 * one child per field. read_xml sets every field again, from its child or from a fallback, and
 * passes number_of_stages and waste_type through the static rules so that values from any file are
 * brought into range. Several fallbacks differ from set_defaults: optimization_level is 1 instead
 * of 100, number_of_stages 3 instead of 0, max_digits_after_comma 1 instead of 3, and
 * add_grinding_thickness_to_part_size 0 instead of 1.
 */
#include "core/job/parameters_2d_fractional.h"

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

void t_parameters_2d_fractional::set_defaults()
{
    cutter_thickness.set_decimal(0.0);
    use_the_same_cutter_thickness_for_all_materials = 1;
    minimal_break_width.set_decimal(0.0);
    minimal_break_length_2d.set_decimal(0.0);
    optimization_level = 100;
    cut_all_strips_first = 0;
    first_direction_multi_stages = 0;
    size_tolerance.set_decimal(0.0);
    maximal_cut_length.set_decimal(0.0);
    minimal_useful_size.set_decimal(0.0);
    // number_of_stages_in_range would raise this 0 to 1; only a record read from XML is sure to
    // have at least one stage.
    number_of_stages = 0;
    only_pieces_of_the_same_size_in_a_strip = 0;
    single_piece_strips = 0;
    waste_type = 0;
    precision = 1e-6;
    num_threads = 2;
    which_optimization_engine = 0;
    max_digits_after_comma = 3;
    subtract_band_thickness_from_part_size = 0;
    add_grinding_thickness_to_part_size = 1;
    edge_band_tollerance.set_decimal(0.0);
    trim_everything_from_beginning = 0;
    random_seed = 0;
}

int t_parameters_2d_fractional::waste_type_from_text(const char* text)
{
    // Only the first character counts: "7" and "7x" give 7, "12" gives 1, and a null pointer or a
    // text such as "abc" gives 0.
    return (text && *text >= '0' && *text <= '9') ? *text - '0' : 0;
}

void t_parameters_2d_fractional::write_xml(pugi::xml_node element) const
{
    xml_append_int(element, "random_seed", random_seed);
    xml_append_double(element, "precision", precision);
    xml_append_fraction(element, "cutter_thickness", cutter_thickness);
    xml_append_int(element, "use_the_same_cutter_thickness_for_all_materials",
                   use_the_same_cutter_thickness_for_all_materials);
    xml_append_fraction(element, "minimal_break_width", minimal_break_width);
    xml_append_fraction(element, "minimal_break_length_2d", minimal_break_length_2d);
    xml_append_fraction(element, "size_tolerance", size_tolerance);
    xml_append_fraction(element, "maximal_cut_length", maximal_cut_length);
    xml_append_fraction(element, "minimal_useful_size", minimal_useful_size);
    xml_append_int(element, "optimization_level", optimization_level);
    xml_append_int(element, "cut_all_strips_first", cut_all_strips_first);
    xml_append_int(element, "first_direction_multi_stages", first_direction_multi_stages);
    xml_append_int(element, "number_of_stages", number_of_stages);
    xml_append_int(element, "only_pieces_of_the_same_size_in_a_strip", only_pieces_of_the_same_size_in_a_strip);
    xml_append_int(element, "single_piece_strips", single_piece_strips);
    // Written as an integer, but read back through waste_type_from_text, which takes only the
    // first character of this text.
    xml_append_int(element, "waste_type", waste_type);
    xml_append_int(element, "which_optimization_engine", which_optimization_engine);
    xml_append_int(element, "subtract_band_thickness_from_part_size", subtract_band_thickness_from_part_size);
    xml_append_int(element, "add_grinding_thickness_to_part_size", add_grinding_thickness_to_part_size);
    xml_append_fraction(element, "edge_band_tollerance", edge_band_tollerance);
    xml_append_int(element, "trim_everything_from_beginning", trim_everything_from_beginning);
    xml_append_int(element, "max_digits_after_comma", max_digits_after_comma);
    xml_append_int(element, "num_threads", num_threads);
}

bool t_parameters_2d_fractional::read_xml(pugi::xml_node element)
{
    const std::uint8_t off = 0;
    xml_read_int_or(element, "random_seed", random_seed, 0);
    xml_read_double_or(element, "precision", precision, 1e-6);
    // The older element cutter_thickness_2d is used when cutter_thickness is absent;
    // minimal_useful_size below does the same with minimal_useful_size_2d.
    read_fraction_or_older(element, "cutter_thickness", "cutter_thickness_2d", cutter_thickness);
    read_fraction_or_zero(element, "minimal_break_width", minimal_break_width);
    read_fraction_or_zero(element, "minimal_break_length_2d", minimal_break_length_2d);
    xml_read_int_or(element, "optimization_level", optimization_level, 1);
    xml_read_flag_or(element, "cut_all_strips_first", cut_all_strips_first, off);
    // A missing flag reads as on, as in set_defaults.
    xml_read_flag_or(element, "use_the_same_cutter_thickness_for_all_materials",
                     use_the_same_cutter_thickness_for_all_materials, std::uint8_t{1});
    xml_read_int_or(element, "first_direction_multi_stages", first_direction_multi_stages, 0);
    read_fraction_or_zero(element, "size_tolerance", size_tolerance);
    read_fraction_or_zero(element, "maximal_cut_length", maximal_cut_length);
    read_fraction_or_older(element, "minimal_useful_size", "minimal_useful_size_2d", minimal_useful_size);
    // A missing count becomes 3. Any count below 1, such as 0 or -2 from the file, then becomes 1,
    // and larger counts are kept.
    xml_read_int_or(element, "number_of_stages", number_of_stages, 3);
    number_of_stages = number_of_stages_in_range(number_of_stages);
    xml_read_flag_or(element, "only_pieces_of_the_same_size_in_a_strip", only_pieces_of_the_same_size_in_a_strip,
                     off);
    xml_read_flag_or(element, "single_piece_strips", single_piece_strips, off);
    // Read from the raw text instead of as an integer with a fallback, so an absent child, an
    // empty text or a non-digit start all end as 0.
    waste_type = waste_type_from_text(xml_child_text(element, "waste_type"));
    xml_read_int_or(element, "which_optimization_engine", which_optimization_engine, 0);
    xml_read_flag_or(element, "subtract_band_thickness_from_part_size", subtract_band_thickness_from_part_size,
                     off);
    xml_read_flag_or(element, "add_grinding_thickness_to_part_size", add_grinding_thickness_to_part_size, off);
    read_fraction_or_zero(element, "edge_band_tollerance", edge_band_tollerance);
    xml_read_flag_or(element, "trim_everything_from_beginning", trim_everything_from_beginning, off);
    xml_read_int_or(element, "max_digits_after_comma", max_digits_after_comma, 1);
    xml_read_int_or(element, "num_threads", num_threads, 2);
    return true;
}
