#pragma once

#include <cstdint>

#include <pugixml.hpp>

// One possible column of one table. Positions are the program's own (the
// start layout); the settings file changes only widths and visible flags.
struct column_entry {
    // "i" (position), "v" (visible, 0 or 1), "w" (width).
    void write_xml(pugi::xml_node element) const;
    // "i" is ignored. "v" is read only for a placed entry and sets visible
    // exactly when its value is 1. A missing "w" gives width -1: a grid
    // shows such a column 70 wide (column_width_or_default), a written list
    // leaves it out (is_column_shown).
    void read_xml(pugi::xml_node element);

    std::int32_t position = -1;  // index in the table, from 0; -1: not in it
    std::int32_t width = 70;     // pixels
    std::uint8_t visible = 1;
};

// The width a grid gives the column: the stored width when positive, else 70.
int column_width_or_default(const column_entry& entry);

// Visible, placed and wider than 0.
bool is_column_shown(const column_entry& entry);

// -1, 0 or 1 as a's position is smaller than, equal to or greater than b's.
int compare_column_positions(const column_entry& a, const column_entry& b);

// Ascending by position; entries at equal positions end in no defined order.
void sort_columns_by_position(column_entry* entries, int count);
