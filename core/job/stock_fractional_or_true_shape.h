#pragma once
// One line of the inventory: a stock sheet, a bar or a free-shape sheet in
// user units, with its quantity, price, trims and priority.

#include <cstdint>
#include <memory>

#include <pugixml.hpp>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "core/geometry/shape_with_list_of_holes.h"
#include "core/job/trim_rect_fractional.h"

class t_stock_fractional_or_true_shape {
public:
    // 0 free shape, 1 linear, 2 rectangular, 255 unset.
    uint8_t kind = 255;
    fractional_double length;
    fractional_double width; // 0 for a bar
    int quantity = 1;
    int8_t grain = -1; // -1 means no grain
    my_w_string label;
    int id = -1;
    my_w_string material;
    double price = 0.0;
    t_trim_rect_fractional trim;
    int priority = 0;
    uint8_t use_it = 1;
    std::unique_ptr<t_shape_with_list_of_holes> shape;
    double angle_1 = 90.0;
    double angle_2 = 90.0;

    t_stock_fractional_or_true_shape() = default;
    // Copies follow the copy rule of assign.
    t_stock_fractional_or_true_shape(const t_stock_fractional_or_true_shape& other);
    t_stock_fractional_or_true_shape& operator=(const t_stock_fractional_or_true_shape& other);
    // Moves hand the record over unchanged (no copy rule).
    t_stock_fractional_or_true_shape(t_stock_fractional_or_true_shape&&) noexcept = default;
    t_stock_fractional_or_true_shape& operator=(t_stock_fractional_or_true_shape&&) noexcept = default;
    ~t_stock_fractional_or_true_shape() = default;

    // Every field but the trims back to its default; the shape is dropped.
    void set_defaults();
    // Deep copy of every field, except that a free-shape item gets no grain.
    void assign(const t_stock_fractional_or_true_shape& other);
    // Everything but quantity and id; the kind takes part.
    bool equals(const t_stock_fractional_or_true_shape& other) const;

    // A true shape with its main outline.
    bool has_shape() const;
    bool is_linear() const;
    bool is_rectangular() const;
    bool is_free_shape() const;
    bool is_for_any_shape_engine() const;

    // The shape and the end angles are not stored.
    void write_xml(pugi::xml_node element) const;
    // False when the row's outline did not read whole (it is then dropped).
    bool read_xml(pugi::xml_node element);
};
