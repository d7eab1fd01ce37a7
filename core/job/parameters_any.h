#pragma once

#include <cstdint>

#include <pugixml.hpp>

// Settings of the free-shape nesting optimiser, kept as the true_shape block
// of the technical parameters.
class t_parameters_any {
public:
    t_parameters_any() { set_defaults(); }

    void set_defaults();

    void write_xml(pugi::xml_node element) const;
    // Missing elements take the reader's defaults (num_threads 2, not the
    // constructor's 4); the one-character codes keep their value when their
    // element has an empty text. Returns true.
    bool read_xml(pugi::xml_node element);

    int optimization_level;
    double precision;
    // Passed with precision to the outline offset of the part preparation;
    // no setter and no XML element, so a read keeps what the record had.
    double offset_tolerance;
    double cutter_diameter;
    std::int8_t rotation_center;
    double resolution;
    std::int8_t starting_corner;
    std::int8_t starting_direction;
    std::int8_t cutter_type;
    int random_seed;
    std::uint8_t allow_part_in_part;
    int num_threads;
};
