#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "storage/cols_as_strings.h"
#include "storage/column_sets.h"

// The column layouts of every grid and result list, and the column orders
// last chosen in the table import of parts and stock. The program keeps one,
// in the interface settings; it goes into "interface.xml" and into project
// files under the element "columns".
//
// Positions come only from the start layout (grid_column_layouts.h): the
// file gives widths, the visible flags of placed columns and the import
// orders. Reading never fails: what is missing keeps its value.
class t_columns_settings {
public:
    // Appends everything below element (the "columns" element). The 1D, 2D
    // and free-shape sets are written only under their switch; the sets of
    // cut and waste lists and of waste statistics are empty elements.
    void write_xml(pugi::xml_node element, bool write_1d, bool write_2d, bool write_any) const;
    // Reads every set element present, whatever the switches were, then the
    // import orders (a missing count leaves an order empty), then drops the
    // duplicates of the import orders.
    void read_xml(pugi::xml_node element);

    // In each import order a field code keeps only its first column; later
    // columns with the same code become -1.
    void remove_duplicate_import_orders();

    // Writes both import orders as integer values to the key of the
    // per-user store, creating it when missing; a key that cannot be opened
    // is skipped silently. The program never reads them back.
    void save_import_orders_to_registry(const std::string& key_path) const;

    // For each column of the import table, from the row-number column (code
    // 0), the code of the part or stock field it feeds; -1: a duplicate
    // taken out. The size is the stored count.
    std::vector<std::int32_t> import_parts_order;
    std::vector<std::int32_t> import_stock_order;

    t_parts_columns parts;
    t_parts_columns import_parts_mapping;  // set by the parts import; not stored
    t_stock_columns stock;
    t_stock_columns import_stock_mapping;  // set by the stock import; not stored
    t_cols_as_strings import_parts_as_string;
    t_cols_as_strings import_stock_as_string;
    t_edge_bands_columns edge_bands;
    t_extra_components_columns extra_components;
    t_extra_components_of_parts_columns extra_components_of_parts;
    t_sheets_bars_columns sheets_bars;
    t_sheets_bars_columns import_sheet_bars;
    t_bars_columns bars;
    t_bars_columns import_bars;
    t_results_1d_columns results_1d;
    t_size_utilization_columns size_utilization;  // never stored
    t_parts_columns utilized_parts_1d;
    t_parts_columns utilized_parts_2d;
    t_parts_columns utilized_parts_any;
    t_stock_columns utilized_stock_1d;
    t_stock_columns utilized_stock_2d;
    t_stock_columns utilized_stock_any;
    t_waste_2d_columns waste_2d;
    t_waste_1d_columns waste_1d;
    t_materials_stats_2d_columns materials_stats_2d;
    t_materials_stats_any_columns materials_stats_any;
    t_materials_stats_1d_columns materials_stats_1d;
    t_final_stats_2d_columns final_stats_2d;
    t_final_stats_any_columns final_stats_any;
    t_final_stats_1d_columns final_stats_1d;
    t_summary_2d_columns summary_2d;
    t_pieces_2d_columns pieces_2d;
    t_pieces_1d_columns pieces_1d;
    t_pieces_any_columns pieces_any;
    t_cuts_2d_columns cuts_2d;
    t_cuts_2d_columns cuts_relative_2d;
    t_wastes_2d_columns wastes_2d;
    t_products_columns products;
    t_parts_columns product_parts;
    // The statistics grids of utilized parts and stock show their index
    // column as one fixed column. Not stored.
    std::uint8_t statistics_index_column = 1;
};
