#pragma once
// The inventory: an ordered list of stock items, kept in the working
// folder's stock file between sessions.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"
#include "core/job/stock_fractional_or_true_shape.h"

class t_stock_fractional_or_true_shape_array {
public:
    std::vector<t_stock_fractional_or_true_shape> items;
    // 1 when new; cleared by changes, set by a successful save.
    uint8_t saved = 1;

    t_stock_fractional_or_true_shape_array() = default;
    t_stock_fractional_or_true_shape_array(const t_stock_fractional_or_true_shape_array& other) { assign(other); }
    t_stock_fractional_or_true_shape_array& operator=(const t_stock_fractional_or_true_shape_array& other)
    {
        return assign(other);
    }

    int count() const { return static_cast<int>(items.size()); }
    t_stock_fractional_or_true_shape& operator[](int i) { return items[static_cast<std::size_t>(i)]; }
    const t_stock_fractional_or_true_shape& operator[](int i) const { return items[static_cast<std::size_t>(i)]; }

    // Keeps saved only for a list that was already empty and saved.
    void clear();
    // Copies every item by the item copy rule; the copy counts as unsaved.
    t_stock_fractional_or_true_shape_array& assign(const t_stock_fractional_or_true_shape_array& other);

    // Drops every item's true shape; whether any was dropped.
    bool remove_true_shapes();
    // Folds later equal items into the first of their group and renumbers
    // the ids; false, with nothing changed, when no two items are equal.
    bool group_equal_items();
    // Appends copies of the other's items, each with its new index as id.
    void append_items(const t_stock_fractional_or_true_shape_array& other);
    // Adds quantity pieces to the first equal item, or appends a copy with
    // that quantity and its index as id. The list grows as needed.
    void add_item_grouped(const t_stock_fractional_or_true_shape& item, int quantity);

    bool has_enabled_free_shape_item_of_material(const my_w_string& material) const;
    int count_enabled_linear_items() const;
    int count_enabled_items() const;
    int count_enabled_rectangular_items() const;
    // Sets the kind of the items whose present kind allows it (after loading
    // a project); returns the number of items.
    int convert_kinds(uint8_t kind);

    // Stable sorts by area (equal within 1e-6 keeps the order); ids are not
    // renumbered. Return whether the order changed.
    bool sort_by_area_ascending();
    bool sort_by_area_descending();

    // One "row" per item.
    void write_xml(pugi::xml_node parent) const;
    // Replaces the list by the "row" children; each item's id becomes its
    // row index. Returns 1, or 0 when a row's shape could not be read whole
    // (every row is kept, that one without its shape).
    int read_xml(pugi::xml_node parent);

    // The stock file: root "data", its child "stock" holding the rows,
    // numbers with a decimal point. save_file sets saved to its outcome.
    bool save_file(const my_w_string& path);
    // 0, with the list unchanged, when the file does not parse or lacks
    // "data"/"stock". 0 as well when a row's shape could not be read whole:
    // the rows are kept as read_xml leaves them and shape_damaged, when
    // given, is set. Else 1.
    int load_file(const my_w_string& path, bool* shape_damaged = nullptr);
};

// length x width when both are positive, the one positive size otherwise,
// else 0.
double stock_area(const t_stock_fractional_or_true_shape& item);
// Comparators for bubble_sort: negative when the two neighbours (earlier,
// later) must change places.
int compare_stock_area_descending(const t_stock_fractional_or_true_shape& earlier,
                                  const t_stock_fractional_or_true_shape& later);
int compare_stock_area_ascending(const t_stock_fractional_or_true_shape& earlier,
                                 const t_stock_fractional_or_true_shape& later);
