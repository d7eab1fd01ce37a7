#pragma once
// The metadata of the open project, and the selection record of a project
// export.

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"
#include "storage/date_time.h"
#include "storage/my_path.h"

class t_extra_info {
public:
    // Appends "demand_file_name", "program_version", "working_dir",
    // "settings_dir", "creation_time" and "comments" to the root.
    void write_xml(pugi::xml_node root) const;
    // Reads "comments" alone (empty when missing). Returns 1.
    int read_xml(pugi::xml_node root);

    std::string program_version;    // UTF-8
    std::string project_file_name;  // UTF-8, not written to files
    t_my_path demand_file_name;
    t_my_path working_dir;
    t_my_path settings_dir;
    t_my_date_time creation_time;  // when the record was made
    my_w_string comments;
};

extern t_extra_info extra_info;

struct t_project_section_flags {
    std::uint8_t parts_selected = 0;
    std::uint8_t stock_selected = 0;
    std::uint8_t technical_parameters_selected = 0;
    std::uint8_t results_selected = 0;
    std::uint8_t material_types_selected = 0;
    std::uint8_t edge_bands_selected = 0;
    std::uint8_t extra_components_selected = 0;
    std::uint8_t parts_available = 0;
    std::uint8_t stock_available = 0;
    std::uint8_t technical_parameters_available = 0;
    std::uint8_t results_available = 0;
    std::uint8_t materials_available = 0;
    std::uint8_t comment_available = 0;
};

// Every flag 0; returns the record.
t_project_section_flags& clear_project_section_flags(t_project_section_flags& flags);
