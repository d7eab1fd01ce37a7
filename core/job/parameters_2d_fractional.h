#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/base/fractional_double.h"

// Settings of the rectangular optimiser, in user units.
class t_parameters_2d_fractional {
public:
    t_parameters_2d_fractional() { set_defaults(); }

    void set_defaults();

    void write_xml(pugi::xml_node element) const;
    // Every field gets a value: missing elements take the reader's defaults,
    // which differ from the constructor's for some fields. Returns true.
    bool read_xml(pugi::xml_node element);

    // Rules the reader applies to values from any source.
    static int number_of_stages_in_range(int stages) { return stages < 1 ? 1 : stages; }
    // The digit value of the first character of the text; a text that starts
    // with no digit, or is empty, gives 0.
    static int waste_type_from_text(const char* text);

    fractional_double cutter_thickness;
    std::uint8_t use_the_same_cutter_thickness_for_all_materials;
    fractional_double minimal_break_width;
    fractional_double minimal_break_length_2d;
    int optimization_level;
    std::uint8_t cut_all_strips_first;
    int first_direction_multi_stages;
    fractional_double size_tolerance;
    fractional_double maximal_cut_length;  // 0: no limit
    fractional_double minimal_useful_size;
    int number_of_stages;
    std::uint8_t only_pieces_of_the_same_size_in_a_strip;
    std::uint8_t single_piece_strips;
    int waste_type;
    double precision;
    int num_threads;
    int which_optimization_engine;  // 0 guillotine, 1 nested, 2 multi-stage
    int max_digits_after_comma;
    std::uint8_t subtract_band_thickness_from_part_size;
    std::uint8_t add_grinding_thickness_to_part_size;
    fractional_double edge_band_tollerance;
    std::uint8_t trim_everything_from_beginning;
    int random_seed;
};
