#pragma once
// The demand: an ordered list of part records. The job holds one; temporary
// lists carry one material's parts into a run, the utilised parts of a
// result, a product's parts or the rows read from a file.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"
#include "core/job/part_fractional_or_true_shape.h"

class t_parts_fractional_or_true_shape_array {
public:
    std::vector<t_part_fractional_or_true_shape> items;
    // 1 when new; cleared by changes, set by whoever saves the list.
    uint8_t saved = 1;

    t_parts_fractional_or_true_shape_array() = default;
    t_parts_fractional_or_true_shape_array(const t_parts_fractional_or_true_shape_array& other) { assign(other); }
    t_parts_fractional_or_true_shape_array& operator=(const t_parts_fractional_or_true_shape_array& other)
    {
        return assign(other);
    }

    int count() const { return static_cast<int>(items.size()); }
    t_part_fractional_or_true_shape& operator[](int i) { return items[static_cast<std::size_t>(i)]; }
    const t_part_fractional_or_true_shape& operator[](int i) const { return items[static_cast<std::size_t>(i)]; }

    // Keeps saved only for a list that was already empty and saved.
    void clear();
    // Copies every part by the part copy rule; the copy counts as unsaved.
    t_parts_fractional_or_true_shape_array& assign(const t_parts_fractional_or_true_shape_array& other);

    // Adds quantity pieces to the first equal part, or appends a copy with
    // that quantity and its index as id. Returns the part's index.
    int add_part_grouped(const t_part_fractional_or_true_shape& part, int quantity);
    // Folds later equal parts into the first of their group and renumbers
    // the ids; false, with nothing changed, when no two parts are equal.
    bool group_equal_parts();
    // Appends copies of the other's parts, each with its new index as id.
    void append_parts(const t_parts_fractional_or_true_shape_array& other);
    // Appends one copy with the given quantity; its id is kept and saved is
    // left alone.
    void append_part(const t_part_fractional_or_true_shape& part, int quantity);

    // Both end angles of every part back to square; whether any changed.
    bool reset_end_angles();
    // Drops every part's true shape; whether any was dropped.
    bool remove_true_shapes();
    // Sets the kind of the parts whose present kind allows it (after loading
    // a project).
    void convert_kinds(uint8_t kind);
    // Returns the number of parts.
    int multiply_quantities(int factor);

    bool has_enabled_free_shape_part_of_material(const my_w_string& material) const;
    int count_enabled_linear_parts() const;
    int count_enabled_rectangular_parts() const;
    int count_enabled_parts() const;

    // One "row" per part.
    void write_xml(pugi::xml_node parent) const;
    // Replaces the list by the "row" children; each part's id becomes its
    // row index. Returns 1, or 0 when a row's shape could not be read whole
    // (every row is kept, that one without its shape).
    int read_xml(pugi::xml_node parent);
};
