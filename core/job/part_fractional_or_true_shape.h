#pragma once
// One line of the demand: a rectangle, a linear piece (optionally with
// angled ends) or a free shape outlined by a true shape, in user units.

#include <cstdint>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "core/job/edge_bands_4_edges_type.h"
#include "core/base/fractional_double.h"
#include "core/job/grinding_4_edges.h"
#include "core/base/my_w_string.h"
#include "core/geometry/shape_with_list_of_holes.h"

class t_part_fractional_or_true_shape {
public:
    // 0 free shape, 1 linear, 2 rectangular, 255 unset.
    uint8_t kind = 255;
    fractional_double length;
    fractional_double width; // 0 for a linear part
    int quantity = 1;
    // -1 means no grain; any other code goes to the optimiser unchanged.
    int8_t grain = -1;
    // 1 may turn a quarter turn, 0 may not, -1 not set.
    int8_t allow_rotation = -1;
    my_w_string label;
    int id = -1;
    my_w_string material;
    int8_t use_it = 1;
    my_w_string customer;
    t_edge_bands_4_edges_type edge_band;
    double angle_1 = 90.0;
    double angle_2 = 90.0;
    t_grinding_4_edges grinding;
    std::unique_ptr<t_shape_with_list_of_holes> shape;
    double rotation_step = 0.0;
    std::vector<double> rotation_table;
    uint8_t allow_mirror = 0;
    int32_t color = 0xFFFFFF;

    t_part_fractional_or_true_shape() = default;
    // Copies follow the copy rule of assign.
    t_part_fractional_or_true_shape(const t_part_fractional_or_true_shape& other);
    t_part_fractional_or_true_shape& operator=(const t_part_fractional_or_true_shape& other);
    // Moves hand the record over unchanged (no copy rule).
    t_part_fractional_or_true_shape(t_part_fractional_or_true_shape&&) noexcept = default;
    t_part_fractional_or_true_shape& operator=(t_part_fractional_or_true_shape&&) noexcept = default;
    ~t_part_fractional_or_true_shape() = default;

    // Every field back to its default; the shape and the rotation table are
    // dropped.
    void set_defaults();

    // Deep copy of every field, except that a free shape's rotation
    // permission is derived from its rotation step (quarter turns only).
    void assign(const t_part_fractional_or_true_shape& other);

    // Everything but kind, quantity and id; band thicknesses are not looked at.
    bool equals(const t_part_fractional_or_true_shape& other) const;
    bool differs_from(const t_part_fractional_or_true_shape& other) const { return !equals(other); }

    // A true shape with its main outline.
    bool has_shape() const;
    int rotation_table_count() const { return static_cast<int>(rotation_table.size()); }

    bool is_linear() const;
    bool is_for_rectangular_engine() const;
    // As is_for_rectangular_engine, but a part without a shape need not have
    // a quarter-turn rotation step.
    bool is_rectangle() const;
    bool is_free_shape() const;
    bool is_for_any_shape_engine() const;

    // The shape, rotation data and end angles are not stored.
    void write_xml(pugi::xml_node element) const;
    // False when the row's outline did not read whole (it is then dropped).
    bool read_xml(pugi::xml_node element);
};
