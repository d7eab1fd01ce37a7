#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/base/list_single_link.h"
#include "storage/cad_font.h"
#include "storage/columns_settings.h"

// A singly linked list of owned zero-terminated texts.
class t_list_single_link_char_p : public t_list_single_link {
public:
    t_list_single_link_char_p() = default;
    ~t_list_single_link_char_p() override;

    // Frees every text and every node.
    void clear() override;
    // Appends a copy of text (a null text stays null).
    void append_copy(const char* text);

    // "columns" holding "2", then one "s" per text in order, empty for a
    // null text.
    void write_xml(pugi::xml_node element) const;
};

// The window layout: panel sizes, file-dialog filter choices, behaviour
// switches, the grid fonts and the grid column layouts. Stored as
// "interface_layout" in the interface file and in project files.
class t_settings_UI {
public:
    t_settings_UI() { set_defaults(); }

    // Both fonts and every value but columns and headers.
    void set_defaults();

    // The three switches pass on to the column layouts. Returns 1.
    int write_xml(pugi::xml_node element, bool write_1d, bool write_2d, bool write_any) const;
    // Starts from set_defaults, so a missing value gets its default; headers
    // is not read. Returns 1.
    int read_xml(pugi::xml_node element);

    t_cad_font font_grid;
    t_cad_font font_code;
    t_columns_settings columns;
    std::int32_t two_panels = 0;  // used as a flag
    std::int32_t PartsPanelHeight = 400;
    std::int32_t BasicDataWidth = 500;
    std::int32_t products_panel_width = 300;
    std::int32_t OpenDemandFilterIndex = 1;
    std::int32_t SaveDemandFilterIndex = 1;
    std::int32_t OpenInventoryFilterIndex = 1;
    std::uint8_t show_edge_band_setting_in_new_window = 0;
    std::uint8_t show_trim_setting_in_new_window = 0;
    std::uint8_t show_grinding_setting_in_new_window = 0;
    std::uint8_t group_parts_after_loading_from_file = 0;
    std::uint8_t same_grinding_for_all_edges = 0;
    std::uint8_t same_edge_bands_for_all_edges = 0;
    std::uint8_t same_trim_for_all_edges = 0;
    std::uint8_t show_tmp_panel = 0;
    // Created empty; nothing adds to it.
    t_list_single_link_char_p headers;
};
