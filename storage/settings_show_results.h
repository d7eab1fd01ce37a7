#pragma once

#include <cstddef>
#include <cstdint>

#include <pugixml.hpp>

#include "storage/adhesive_labels_settings.h"
#include "storage/cad_font.h"
#include "storage/company.h"
#include "storage/dxf_export_options.h"
#include "storage/export_cuts_settings.h"
#include "storage/print_options.h"
#include "storage/print_statistics_options.h"
#include "storage/show_info_solution.h"

// What the result views, printouts, labels and exports show and how. Stored
// as "interface_settings" in the interface file and in project files.
class t_settings_show_results {
public:
    static constexpr std::size_t language_capacity = 200;  // bytes, the zero included

    t_settings_show_results() { set_defaults(); }

    // Every default but the two label layouts, which the Default Interface
    // command keeps.
    void set_defaults();

    void write_xml(pugi::xml_node element) const;
    // Nothing reset first; a missing element keeps its value or takes the
    // reader's own default, which for "mirror" (1) is not the constructor's.
    // "cell_margin" and "design_margin" are not read back. Returns 1.
    int read_xml(pugi::xml_node element);

    // Copies the UTF-8 name into language; a name longer than the field is
    // cut at the last whole character that fits.
    void set_language(const char* utf8_name);

    char language[language_capacity] = {};
    t_adhesive_labels_settings demand_labels;
    t_adhesive_labels_settings inventory_labels;
    t_show_info_solution_2d show_info_2d;
    t_show_info_solution_any show_info_any;
    t_show_info_solution_1d show_info_1d;
    t_company my_company;
    t_cad_font font;        // drawings
    t_cad_font font_print;  // printouts
    // Text colours of drawings as 0x00BBGGRR.
    std::int32_t color_size = 0;
    std::int32_t color_label = 0;
    std::int32_t color_customer = 0;
    std::int32_t color_piece_index = 0;
    std::int32_t color_cut_index = 0;
    std::int32_t color_custom_text = 0;
    std::int32_t num_digits = 3;  // decimals shown for sizes
    std::int32_t num_digits_percent = 2;
    std::int32_t num_digits_price = 3;
    t_print_options print_options;
    t_print_statistics_options print_statistics_options_1d;
    t_print_statistics_options print_statistics_options_2d;
    t_print_statistics_options print_statistics_options_any;
    t_print_statistics_options print_statistics_options_extra;
    std::int32_t cell_margin = 1;
    std::int32_t design_margin = 5;
    std::uint8_t manual_arrange_mode_2d = 0;
    std::uint8_t manual_arrange_mode_any = 0;
    std::uint8_t mirror = 0;
    std::int32_t image_size_to_file = 720;  // pixels of pictures saved to files
    std::uint8_t save_all_images = 0;
    std::int32_t save_image_filter_index = 0;
    t_dxf_export_options_1d dxf_export_options_1d;
    t_dxf_export_options_2d dxf_export_options_2d;
    t_dxf_export_options_any dxf_export_options_any;
    t_export_cuts_settings export_cuts_settings;
};
