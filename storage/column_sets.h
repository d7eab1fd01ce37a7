#pragma once
// The column sets of every table: one entry per possible column, in member
// order. A new set has no column placed; the start layout
// (grid_column_layouts.h) places them.

#include <span>

#include <pugixml.hpp>

#include "storage/column_entry.h"
#include "storage/column_set.h"

// Parts grids: the data page, the simple-products window, the statistics of
// utilized parts; also the column mapping of the parts import.
class t_parts_columns : public stored_column_set<t_parts_columns> {
public:
    static std::span<const column_member<t_parts_columns>> columns();
    static std::span<const column_member<t_parts_columns>> written_columns();

    column_entry index, use_it, shape, length, width, quantity, material, label, edge_band_top,
        edge_band_left, edge_band_bottom, edge_band_right, grinding_top, grinding_left, grinding_bottom,
        grinding_right, a1, a2, customer, rotation_step, allow_mirror, grain, allow_rotation, color;
};

// Stock grids: the data page and the statistics of utilized stock; also the
// column mapping of the stock import.
class t_stock_columns : public stored_column_set<t_stock_columns> {
public:
    static std::span<const column_member<t_stock_columns>> columns();

    column_entry index, use_it, shape, length, width, quantity, material, label, trim_top, trim_left,
        trim_bottom, trim_right, priority, price, grain, a1, a2;
};

// The 1D results grid.
class t_results_1d_columns : public stored_column_set<t_results_1d_columns> {
public:
    static std::span<const column_member<t_results_1d_columns>> columns();
    static std::span<const column_member<t_results_1d_columns>> written_columns();

    column_entry index, image, length, width, quantity, material, label, pieces, waste, waste_percent, price,
        mass, area;
};

// The list of 2D pieces of the tabular view and its files.
class t_pieces_2d_columns : public stored_column_set<t_pieces_2d_columns> {
public:
    static std::span<const column_member<t_pieces_2d_columns>> columns();
    static std::span<const column_member<t_pieces_2d_columns>> written_columns();

    column_entry index, length, height, label, edge_band_top, edge_band_left, edge_band_right,
        edge_band_bottom, grinding_top, grinding_left, grinding_right, grinding_bottom, customer, color,
        rotated, left, top, right, bottom, price, mass;
};

// The list of 1D pieces.
class t_pieces_1d_columns : public stored_column_set<t_pieces_1d_columns> {
public:
    static std::span<const column_member<t_pieces_1d_columns>> columns();

    column_entry index, length, height, label, grinding_left, grinding_right, customer, color, ox_rotated,
        oy_rotated, oz_rotated, start_bottom, start_top, end_bottom, end_top, angle1, angle2, price, mass,
        area;
};

// The list of free-shape pieces.
class t_pieces_any_columns : public stored_column_set<t_pieces_any_columns> {
public:
    static std::span<const column_member<t_pieces_any_columns>> columns();
    static std::span<const column_member<t_pieces_any_columns>> written_columns();

    column_entry index, length, height, label, customer, color, rotation_angle, mirror, offset_x, offset_y,
        left, top, right, bottom, price;
};

// The lists of cuts and of relative cuts of a 2D layout.
class t_cuts_2d_columns : public column_set<t_cuts_2d_columns> {
public:
    // The file holds an empty element for this set: nothing is written and
    // whatever the element holds is ignored.
    void write_xml(pugi::xml_node) const {}
    void read_xml(pugi::xml_node) {}

    static std::span<const column_member<t_cuts_2d_columns>> columns();

    column_entry index, left, top, right, bottom, thickness, level;
};

// The list of waste pieces of a 2D layout.
class t_wastes_2d_columns : public column_set<t_wastes_2d_columns> {
public:
    // The file holds an empty element for this set: nothing is written and
    // whatever the element holds is ignored.
    void write_xml(pugi::xml_node) const {}
    void read_xml(pugi::xml_node) {}

    static std::span<const column_member<t_wastes_2d_columns>> columns();

    column_entry index, length, width, left, top, right, bottom, label, mass;
};

// 2D waste statistics.
class t_waste_2d_columns : public column_set<t_waste_2d_columns> {
public:
    // The file holds an empty element for this set: nothing is written and
    // whatever the element holds is ignored.
    void write_xml(pugi::xml_node) const {}
    void read_xml(pugi::xml_node) {}

    static std::span<const column_member<t_waste_2d_columns>> columns();

    column_entry index, length, width, quantity, material, label, price, grain, trim_top, trim_left,
        trim_bottom, trim_right, mass;
};

// 1D waste statistics.
class t_waste_1d_columns : public column_set<t_waste_1d_columns> {
public:
    // The file holds an empty element for this set: nothing is written and
    // whatever the element holds is ignored.
    void write_xml(pugi::xml_node) const {}
    void read_xml(pugi::xml_node) {}

    static std::span<const column_member<t_waste_1d_columns>> columns();

    column_entry index, length, width, quantity, material, label, price, a1, a2, mass, area;
};

// 2D statistics by material.
class t_materials_stats_2d_columns : public stored_column_set<t_materials_stats_2d_columns> {
public:
    static std::span<const column_member<t_materials_stats_2d_columns>> columns();
    static std::span<const column_member<t_materials_stats_2d_columns>> written_columns();

    column_entry index, material, size_of_parts, size_of_parts_percent, reused_waste, garbage_waste,
        reused_waste_percent, garbage_waste_percent, size_of_stock, length_of_cuts, price_of_parts,
        price_of_stock, count_parts;
};

// 1D statistics by material.
class t_materials_stats_1d_columns : public stored_column_set<t_materials_stats_1d_columns> {
public:
    static std::span<const column_member<t_materials_stats_1d_columns>> columns();
    static std::span<const column_member<t_materials_stats_1d_columns>> written_columns();

    column_entry index, material, height, size_of_parts, size_of_parts_percent, reused_waste, garbage_waste,
        reused_waste_percent, garbage_waste_percent, size_of_stock, price_of_parts, price_of_stock,
        count_parts;
};

// Free-shape statistics by material.
class t_materials_stats_any_columns : public stored_column_set<t_materials_stats_any_columns> {
public:
    static std::span<const column_member<t_materials_stats_any_columns>> columns();

    column_entry index, material, size_of_parts, size_of_parts_percent, size_of_stock, price_of_parts,
        price_of_stock, count_parts;
};

// 2D totals.
class t_final_stats_2d_columns : public stored_column_set<t_final_stats_2d_columns> {
public:
    static std::span<const column_member<t_final_stats_2d_columns>> columns();
    static std::span<const column_member<t_final_stats_2d_columns>> written_columns();

    column_entry index, size_of_parts, reused_waste, garbage_waste, size_of_parts_percent,
        reused_waste_percent, garbage_waste_percent, size_of_stock, length_of_cuts, price_of_parts,
        price_of_stock, count_parts, running_time;
};

// 1D totals.
class t_final_stats_1d_columns : public stored_column_set<t_final_stats_1d_columns> {
public:
    static std::span<const column_member<t_final_stats_1d_columns>> columns();
    static std::span<const column_member<t_final_stats_1d_columns>> written_columns();

    column_entry index, size_of_parts, reused_waste, garbage_waste, size_of_parts_percent,
        reused_waste_percent, garbage_waste_percent, size_of_stock, price_of_parts, price_of_stock,
        count_parts, running_time;
};

// Free-shape totals.
class t_final_stats_any_columns : public stored_column_set<t_final_stats_any_columns> {
public:
    static std::span<const column_member<t_final_stats_any_columns>> columns();

    column_entry index, size_of_parts, size_of_parts_percent, size_of_stock, price_of_parts, price_of_stock,
        count_parts, running_time;
};

// 2D summary.
class t_summary_2d_columns : public stored_column_set<t_summary_2d_columns> {
public:
    static std::span<const column_member<t_summary_2d_columns>> columns();

    column_entry index, shape, length, width, quantity, material, label, pieces, wastes, cuts, cuts_relative;
};

// Bars catalogue and its import.
class t_bars_columns : public stored_column_set<t_bars_columns> {
public:
    static std::span<const column_member<t_bars_columns>> columns();
    static std::span<const column_member<t_bars_columns>> written_columns();

    column_entry name, ox, oy, oz, label, mass, area, picture;
};

// Edge-band catalogue.
class t_edge_bands_columns : public stored_column_set<t_edge_bands_columns> {
public:
    static std::span<const column_member<t_edge_bands_columns>> columns();

    column_entry name, thickness, price, label, quantity;
};

// Extra-components catalogue.
class t_extra_components_columns : public stored_column_set<t_extra_components_columns> {
public:
    static std::span<const column_member<t_extra_components_columns>> columns();
    static std::span<const column_member<t_extra_components_columns>> written_columns();

    column_entry name, part_no, unit, price, quantity, label;
};

// Extra components of a parts list.
class t_extra_components_of_parts_columns : public stored_column_set<t_extra_components_of_parts_columns> {
public:
    static std::span<const column_member<t_extra_components_of_parts_columns>> columns();
    static std::span<const column_member<t_extra_components_of_parts_columns>> written_columns();

    column_entry index, name, quantity;
};

// Sheets-and-bars catalogue and its import.
class t_sheets_bars_columns : public stored_column_set<t_sheets_bars_columns> {
public:
    static std::span<const column_member<t_sheets_bars_columns>> columns();

    column_entry name, thickness, label;
};

// Products catalogue.
class t_products_columns : public stored_column_set<t_products_columns> {
public:
    static std::span<const column_member<t_products_columns>> columns();

    column_entry name, label;
};

// Utilization by size; only the width fitting uses it, it is never stored.
class t_size_utilization_columns : public column_set<t_size_utilization_columns> {
public:
    static std::span<const column_member<t_size_utilization_columns>> columns();

    column_entry length, width, quantity, utilization, waste, waste_percent;
};

// The number of placed entries (position not -1), over every column of the
// set. Callers size the array that receives the shown entries with it.
inline int count_parts_grid_columns(const t_parts_columns& set) { return set.count_placed(); }
inline int count_stock_grid_columns(const t_stock_columns& set) { return set.count_placed(); }
inline int count_results_1d_columns(const t_results_1d_columns& set) { return set.count_placed(); }
inline int count_pieces_2d_columns(const t_pieces_2d_columns& set) { return set.count_placed(); }
inline int count_pieces_1d_columns(const t_pieces_1d_columns& set) { return set.count_placed(); }
inline int count_cuts_2d_columns(const t_cuts_2d_columns& set) { return set.count_placed(); }
inline int count_wastes_2d_columns(const t_wastes_2d_columns& set) { return set.count_placed(); }
