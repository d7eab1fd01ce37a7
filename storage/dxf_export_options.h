#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"

// What a DXF export of results draws, in which drawing unit, text height and
// layers. measurement_unit is the drawing-units code of the DXF header:
// 0 unitless, 1 inches, 2 feet, 3 miles, 4 millimetres, 5 centimetres,
// 6 metres. A layer name of "0" is the DXF default layer.
//
// Each reader starts from the defaults, so a missing element gives its
// default, and returns 1.

class t_dxf_export_options_2d {
public:
    void set_defaults() { *this = t_dxf_export_options_2d(); }
    // export_cuts is not written: it lives only while the program runs.
    void write_xml(pugi::xml_node element) const;
    int read_xml(pugi::xml_node element);

    std::uint8_t export_all_diagrams = 0;
    std::uint8_t export_all_diagrams_in_one_file = 0;
    std::uint8_t export_sheet_info = 1;
    std::uint8_t export_sheet_contour = 1;
    std::uint8_t export_parts_customer = 0;
    std::uint8_t export_parts_size = 1;
    std::uint8_t export_parts_label = 0;
    std::uint8_t export_parts_contour = 1;
    std::uint8_t export_cuts = 0;
    std::uint8_t export_waste_size = 0;
    std::uint8_t export_waste_contour = 0;
    std::int32_t measurement_unit = 4;
    double font_height = 50.0;
    my_w_string text_layer_name{u"0"};
    my_w_string parts_layer_name{u"0"};
    my_w_string sheet_layer_name{u"0"};
    my_w_string cuts_layer_name{u"0"};
    my_w_string waste_layer_name{u"0"};
};

// Free-shape results; kept and stored, no export reads them.
class t_dxf_export_options_any {
public:
    void set_defaults() { *this = t_dxf_export_options_any(); }
    void write_xml(pugi::xml_node element) const;
    int read_xml(pugi::xml_node element);

    std::uint8_t export_all_diagrams = 0;
    std::uint8_t export_all_diagrams_in_one_file = 0;
    std::uint8_t export_sheet_info = 1;
    std::uint8_t export_sheet_contour = 1;
    std::uint8_t export_parts_contour = 1;
    std::int32_t measurement_unit = 4;
    double font_height = 50.0;
    my_w_string text_layer_name{u"0"};
    my_w_string parts_layer_name{u"0"};
    my_w_string sheet_layer_name{u"0"};
};

// 1D results: the bar plays the part of the sheet.
class t_dxf_export_options_1d {
public:
    void set_defaults() { *this = t_dxf_export_options_1d(); }
    void write_xml(pugi::xml_node element) const;
    int read_xml(pugi::xml_node element);

    std::uint8_t export_bar_info = 1;
    std::uint8_t export_bar_contour = 1;
    std::uint8_t export_parts_customer = 0;
    std::uint8_t export_parts_size = 1;
    std::uint8_t export_parts_label = 0;
    std::uint8_t export_parts_contour = 1;
    std::uint8_t export_waste_contour = 0;
    std::uint8_t export_waste_size = 0;
    std::int32_t measurement_unit = 4;
    double font_height = 50.0;
    my_w_string text_layer_name{u"0"};
    my_w_string bar_layer_name{u"0"};
    my_w_string parts_layer_name{u"0"};
    my_w_string waste_layer_name{u"0"};
};
