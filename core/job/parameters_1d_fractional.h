#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/base/fractional_double.h"

// Settings of the linear optimiser, in user units.
class t_parameters_1d_fractional {
public:
    t_parameters_1d_fractional() { set_defaults(); }

    void set_defaults();

    void write_xml(pugi::xml_node element) const;
    // Every field gets a value: missing elements take the reader's defaults,
    // which differ from the constructor's for some fields. Returns true.
    bool read_xml(pugi::xml_node element);

    int optimization_level;
    fractional_double cutter_thickness;
    fractional_double space_between_cuts;
    std::uint8_t use_the_same_cutter_thickness_for_all_materials;
    int max_pieces_per_bar;  // 0: no limit
    fractional_double minimal_useful_size;
    fractional_double waste_less_equal_to;
    fractional_double waste_greater_equal_to;
    double precision;
    std::uint8_t subtract_band_thickness_from_part_size;
    std::uint8_t add_grinding_thickness_to_part_size;
    int optimization_type;
    int random_seed;
    std::uint8_t ox_rotation_allowed;
    std::uint8_t oy_rotation_allowed;
    std::uint8_t oz_rotation_allowed;
    std::uint8_t use_global_rotation_for_all_materials;
    int num_threads;
};
