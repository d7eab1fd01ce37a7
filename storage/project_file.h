#pragma once
// The project file: a whole job in one XML document with the root "data":
// parts, stock, technical parameters, catalogues, products, results,
// optionally the interface settings, and the project's metadata. A section
// whose source is missing or empty is left out.

#include <cstdint>
#include <string>

#include "core/base/my_w_string.h"

class t_parts_fractional_or_true_shape_array;
class t_extra_components_of_parts_array;
class t_stock_fractional_or_true_shape_array;
class t_technical_parameters_fractional;
class t_sheets_bars_fractional_array;
class t_bar_types_array;
class t_edge_bands_fractional_array;
class t_extra_components_array;
class t_products_simple_array;
class t_products_complex_array;
class t_list_of_bars;
class t_list_of_sheets_2d;
class t_list_of_sheets_any;
class t_settings_show_results;
class t_settings_UI;
class t_extra_info;
struct t_project_section_flags;

// What a project file is written from; every member may be null.
struct t_project_sources {
    const t_parts_fractional_or_true_shape_array* parts = nullptr;
    const t_extra_components_of_parts_array* extra_components_of_parts = nullptr;
    const t_stock_fractional_or_true_shape_array* stock = nullptr;
    const t_technical_parameters_fractional* parameters = nullptr;
    const t_sheets_bars_fractional_array* material_types = nullptr;
    const t_bar_types_array* bar_types = nullptr;
    const t_edge_bands_fractional_array* edge_bands = nullptr;
    const t_extra_components_array* extra_components = nullptr;
    const t_products_simple_array* products_simple = nullptr;
    const t_products_complex_array* products_complex = nullptr;
    const t_list_of_bars* bars_1d = nullptr;
    const t_list_of_sheets_2d* sheets_2d = nullptr;
    const t_list_of_sheets_any* sheets_free_shape = nullptr;
    const t_settings_show_results* display_settings = nullptr;
    const t_settings_UI* layout_settings = nullptr;
    const t_extra_info* metadata = nullptr;
};

// What a project file is read into: a target is filled only when it is
// given and its flag is on (parts and their extra components share one
// flag). Every result list given is cleared whatever its flag.
struct t_project_targets {
    t_parts_fractional_or_true_shape_array* parts = nullptr;
    t_extra_components_of_parts_array* extra_components_of_parts = nullptr;
    bool read_parts = false;
    t_stock_fractional_or_true_shape_array* stock = nullptr;
    bool read_stock = false;
    t_technical_parameters_fractional* parameters = nullptr;
    bool read_parameters = false;
    t_sheets_bars_fractional_array* material_types = nullptr;
    bool read_material_types = false;
    t_bar_types_array* bar_types = nullptr;
    bool read_bar_types = false;
    t_edge_bands_fractional_array* edge_bands = nullptr;
    bool read_edge_bands = false;
    t_extra_components_array* extra_components = nullptr;
    bool read_extra_components = false;
    t_products_simple_array* products_simple = nullptr;
    bool read_products_simple = false;
    t_products_complex_array* products_complex = nullptr;
    bool read_products_complex = false;
    t_list_of_bars* bars_1d = nullptr;
    bool read_bars_1d = false;
    t_list_of_sheets_2d* sheets_2d = nullptr;
    bool read_sheets_2d = false;
    t_list_of_sheets_any* sheets_free_shape = nullptr;
    bool read_sheets_free_shape = false;
    t_settings_show_results* display_settings = nullptr;
    bool read_display_settings = false;
    t_extra_info* metadata = nullptr;
};

// True when the file was saved.
bool write_project_file(const my_w_string& path, const t_project_sources& sources);
// False, no target touched, when the file does not parse or has no root
// "data", or when a row of the parts or stock it is asked for holds a shape
// that cannot be read whole (shape_damaged, when given, is set then). A
// free-shape sheet that fails to read empties the free-shape list.
bool read_project_file(const my_w_string& path, const t_project_targets& targets, bool* shape_damaged = nullptr);

// Why the file does not read as a project: the parser's reason, or that it
// holds no root "data"; empty when it reads.
std::string project_file_failure_reason(const my_w_string& path);

// The sections a project file holds.
struct t_project_file_sections {
    std::uint8_t parts = 0, stock = 0, technical_parameters = 0, results = 0;
    std::uint8_t results_rectangular = 0, results_linear = 0, results_true_shape = 0;
    std::uint8_t materials_rectangular = 0, materials_linear = 0, materials_edge_bands = 0,
                 materials_extra_components = 0;
    std::uint8_t products = 0;
};
// Every flag 0, then those of the sections found; comment := the file's
// "comments". False (comment untouched) when the file does not parse or has
// no root "data".
bool probe_project_file_sections(const my_w_string& path, t_project_file_sections& sections, my_w_string& comment);

// The project commands on the program's job (the engine), catalogues,
// settings and metadata. Opening replaces the job and merges the file's
// catalogues, products and material types into the program's.
// False when read_project_file is (shape_damaged as there).
bool open_project_file(const my_w_string& path, bool* shape_damaged = nullptr);
bool save_project_file(const my_w_string& path);
// What save_project_file writes without the simple products and the
// interface settings.
bool export_whole_job_file(const my_w_string& path);
bool export_project_selection(const my_w_string& path, const t_project_section_flags& flags);
