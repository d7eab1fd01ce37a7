#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"

// Switches of the result drawings. Each reader returns true and has its own
// rule for a missing element, given with it.

// 2D layouts.
class t_show_info_solution_2d {
public:
    void set_defaults() { *this = t_show_info_solution_2d(); }
    void write_xml(pugi::xml_node element) const;
    // Starts from the defaults, so a missing element gives its default.
    bool read_xml(pugi::xml_node element);

    std::uint8_t show_part_size_2d = 1;
    std::uint8_t show_part_label_2d = 1;
    std::uint8_t show_customer_name_2d = 0;
    std::uint8_t show_edge_band = 0;
    std::uint8_t show_edge_band_as_line = 0;
    std::uint8_t show_color_pieces_2d = 1;
    std::uint8_t show_custom_text_for_parts = 0;
    my_w_string custom_text_for_parts;
    std::uint8_t horizontal_labels_always = 0;
    std::uint8_t show_piece_index = 0;
    std::uint8_t show_waste_size_2d = 0;
    std::uint8_t show_waste_label_2d = 0;
    std::uint8_t show_cut_index = 0;
    std::uint8_t show_cut_length = 0;
    std::uint8_t show_material_name = 0;
    std::uint8_t show_label_sheet = 0;
    std::uint8_t show_utilization = 0;
    std::uint8_t show_utilization_percent = 1;
    std::uint8_t show_num_pieces = 0;
    std::uint8_t show_sheet_index = 0;
    std::uint8_t group_similar_layout = 1;
    // Not a setting: the sheet view keeps here the pixel height of a capital
    // A in its font between measuring and drawing. Not stored.
    std::int32_t text_height = 5;
    std::int32_t line_thickness_cuts = 1;
    std::int32_t line_thickness_edge_bands = 1;
    std::uint8_t display_the_size_for_small_waste = 1;
};

// 1D results.
class t_show_info_solution_1d {
public:
    void set_defaults() { *this = t_show_info_solution_1d(); }
    void write_xml(pugi::xml_node element) const;
    // A missing flag gets its default.
    bool read_xml(pugi::xml_node element);

    std::uint8_t as_text = 0;
    std::uint8_t show_part_size_1d = 1;
    std::uint8_t show_part_label_1d = 1;
    std::uint8_t show_customer_name_1d = 0;
    std::uint8_t show_angles = 0;
    std::uint8_t group_identical_parts_1d = 0;
    std::uint8_t show_waste_size_1d = 0;
    std::uint8_t force_fixed_height = 0;
};

// Free-shape layouts.
class t_show_info_solution_any {
public:
    void set_defaults() { *this = t_show_info_solution_any(); }
    void write_xml(pugi::xml_node element) const;
    // Missing part labels or grouping read as 1; any other missing flag
    // keeps its value.
    bool read_xml(pugi::xml_node element);

    std::uint8_t show_part_label = 1;
    std::uint8_t group_similar_layout = 1;
    std::uint8_t show_sheet_index = 0;
    std::uint8_t show_material_name = 0;
    std::uint8_t show_label_sheet = 0;
    std::uint8_t show_utilization = 0;
    std::uint8_t show_utilization_percent = 1;
    std::uint8_t show_num_pieces = 0;
};
