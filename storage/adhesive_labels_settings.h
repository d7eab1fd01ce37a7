#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"
#include "storage/cad_font.h"

// Page layout and content of adhesive labels. The label windows and the
// label printing give the members their meaning; this record holds and
// stores them. The print switches and label counts live only for the run.
class t_adhesive_labels_settings {
public:
    void write_xml(pugi::xml_node element) const;
    // Every stored member gets a value: a missing element gives the reader's
    // default, which for the margins (0.0) is not the constructor's.
    // Returns true.
    bool read_xml(pugi::xml_node element);

    std::uint8_t print_1d = 0;
    std::uint8_t print_2d = 1;
    std::int32_t label_count_1d = 0;
    std::int32_t label_count_2d = 0;
    std::int32_t num_rows = 8;
    std::int32_t num_cols = 3;
    // Positions of the label windows' margin controls.
    double paper_top_margin_percent = 1.0;
    double paper_left_margin_percent = 1.0;
    double paper_right_margin_percent = 1.0;
    double paper_bottom_margin_percent = 1.0;
    double label_margin_percent = 1.0;
    double paper_top_margin = 1.0;
    double paper_left_margin = 1.0;
    double paper_right_margin = 1.0;
    double paper_bottom_margin = 1.0;
    double label_margin = 0.1;
    std::uint8_t show_company = 1;
    std::uint8_t show_customer = 1;
    std::uint8_t show_label = 1;
    std::uint8_t show_size = 1;
    std::uint8_t show_edge_band = 1;
    std::uint8_t show_material = 1;
    std::uint8_t show_date = 1;
    std::uint8_t show_custom_text1 = 0;
    my_w_string custom_text1;
    std::uint8_t print_all_parts = 1;
    t_cad_font font;
};
