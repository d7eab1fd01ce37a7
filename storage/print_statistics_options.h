#pragma once

#include <cstdint>

#include <pugixml.hpp>

// The sections of the statistics report. The program only keeps them.
class t_print_statistics_options {
public:
    void set_defaults() { *this = t_print_statistics_options(); }

    void write_xml(pugi::xml_node element) const;
    // A missing flag reads as 1, the title's too. Returns 1.
    int read_xml(pugi::xml_node element);

    std::uint8_t title = 0;
    std::uint8_t edge_bands = 1;
    std::uint8_t extra_components = 1;
    std::uint8_t utilized_parts = 1;
    std::uint8_t utilized_stock = 1;
    std::uint8_t garbage_waste = 1;
    std::uint8_t reused_waste = 1;
    std::uint8_t materials = 1;
    std::uint8_t finals = 1;
    std::uint8_t summary = 1;
    std::uint8_t price = 1;
};
