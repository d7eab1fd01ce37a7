/*
 * Holds the drawing import settings. The members have no initialisers, so the constructor calls
 * set_defaults to give them values.
 */
#pragma once

#include <cstdint>

#include <pugixml.hpp>

// Settings of the import of drawings.
class t_dxf_import_parameters {
public:
    t_dxf_import_parameters() { set_defaults(); }

    void set_defaults()
    {
        allow_mix_layers = 1;
        linking_distance = 0.01;
    }

    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);

    std::uint8_t allow_mix_layers;
    double linking_distance;
};
