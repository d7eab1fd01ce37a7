/*
 * Implements one inventory item: copying with the grain rule, tolerant comparison, classification
 * into linear, rectangular or free shape, and XML reading and writing. The copy constructor and
 * copy assignment both run through assign, which deep-copies the shape through copy_row_shape. The
 * classifiers build on one another: is_free_shape is whatever has a shape and is neither linear
 * nor rectangular, and is_for_any_shape_engine combines the last two. read_xml does not read a
 * kind; it infers one from what the row holds.
 */
#include "core/job/stock_fractional_or_true_shape.h"

#include "core/base/tolerance.h"
#include "core/job/data_row_xml.h"
#include "core/base/xml_value.h"

namespace {
// One tolerance serves sizes, price and both end angles in equals.
constexpr double tolerance = 1e-6;
}

t_stock_fractional_or_true_shape::t_stock_fractional_or_true_shape(const t_stock_fractional_or_true_shape& other)
{
    assign(other);
}

t_stock_fractional_or_true_shape&
t_stock_fractional_or_true_shape::operator=(const t_stock_fractional_or_true_shape& other)
{
    assign(other);
    return *this;
}

void t_stock_fractional_or_true_shape::set_defaults()
{
    // The fresh record keeps only the trims; the defaulted move then releases any shape this
    // record held.
    t_stock_fractional_or_true_shape fresh;
    fresh.trim.assign(trim);
    *this = std::move(fresh);
}

void t_stock_fractional_or_true_shape::assign(const t_stock_fractional_or_true_shape& other)
{
    // Copying a record onto itself returns at once and leaves it as it is.
    if (this == &other)
        return;
    kind = other.kind;
    length = other.length;
    width = other.width;
    quantity = other.quantity;
    // A free-shape source (kind 0) yields grain -1, whatever its own grain: kind 0 with grain 1
    // gives -1, kind 2 with grain 1 gives 1, and kind 255 keeps its grain.
    grain = other.kind != 0 ? other.grain : int8_t(-1);
    label.assign(other.label);
    id = other.id;
    material.assign(other.material);
    price = other.price;
    trim.assign(other.trim);
    priority = other.priority;
    use_it = other.use_it;
    shape = copy_row_shape(other.shape);
    angle_1 = other.angle_1;
    angle_2 = other.angle_2;
}

bool t_stock_fractional_or_true_shape::equals(const t_stock_fractional_or_true_shape& other) const
{
    // Quantity and id are not compared, so two rows that differ only in count or id are equal,
    // which the grouping of the list relies on.
    if (!fractional_double::equals_within(length, other.length, tolerance) ||
        !fractional_double::equals_within(width, other.width, tolerance))
        return false;
    if (grain != other.grain || use_it != other.use_it)
        return false;
    if (!material.equals(other.material) || !label.equals(other.label))
        return false;
    if (!equal_within(price, other.price, tolerance) || !trim.equals(other.trim))
        return false;
    if (priority != other.priority || kind != other.kind)
        return false;
    if (!equal_within(angle_1, other.angle_1, tolerance) || !equal_within(angle_2, other.angle_2, tolerance))
        return false;
    return same_row_shape(shape, other.shape);
}

bool t_stock_fractional_or_true_shape::has_shape() const
{
    return has_main_shape(shape);
}

bool t_stock_fractional_or_true_shape::is_linear() const
{
    // A row without a shape and with one size zero is linear whatever its kind: length 2400, width
    // 0, kind 2 gives true.
    return kind == 1 || (!has_shape() && (length.is_zero() || width.is_zero()));
}

bool t_stock_fractional_or_true_shape::is_rectangular() const
{
    // Kind 1 rules out rectangular even with both sizes positive; with a shape the outline alone
    // decides.
    if (kind == 1)
        return false;
    if (has_shape())
        return is_plain_rectangle_shape(*shape);
    return length > 0.0 && width > 0.0;
}

bool t_stock_fractional_or_true_shape::is_free_shape() const
{
    return has_shape() && !is_linear() && !is_rectangular();
}

bool t_stock_fractional_or_true_shape::is_for_any_shape_engine() const
{
    return is_free_shape() || is_rectangular();
}

// The kind is not written either; read_xml derives it again from the row.
void t_stock_fractional_or_true_shape::write_xml(pugi::xml_node element) const
{
    xml_append_fraction(element, "length", length);
    xml_append_fraction(element, "width", width);
    xml_append_int(element, "quantity", quantity);
    xml_append_int(element, "grain", grain);
    xml_append_text_if_any(element, "label", label);
    xml_append_text_if_any(element, "material", material);
    trim.write_xml(element.append_child("trim"));
    xml_append_double(element, "price", price);
    xml_append_int(element, "priority", priority);
    xml_append_int(element, "id", id);
    xml_append_int(element, "use_it", use_it);
}

bool t_stock_fractional_or_true_shape::read_xml(pugi::xml_node element)
{
    // The order decides the kind: 2 by default, 0 when a shape is read, and 1 when end angles are
    // read, which overrides both since it comes last.
    kind = 2;
    bool outline_damaged = false;
    if (read_row_shape_and_size(element, shape, length, width, outline_damaged))
        kind = 0;

    // Each field gets its default before the optional read, so a missing child leaves quantity 1,
    // price 0, priority 0, id -1 and use_it 1.
    quantity = 1;
    xml_read_int(element, "quantity", quantity);
    // Unlike a part row, an empty grain text here reads as grain 0.
    const char* grain_text = xml_child_text(element, "grain");
    // A missing grain child gives -1; present text is converted and narrowed to int8_t.
    grain = grain_text ? static_cast<int8_t>(xml_text_to_integer(grain_text)) : int8_t(-1);

    xml_read_text(element, "label", label);
    xml_read_text(element, "material", material);
    price = 0.0;
    xml_read_double(element, "price", price);

    read_row_trims(element, trim);

    priority = 0;
    xml_read_int(element, "priority", priority);
    id = -1;
    xml_read_int(element, "id", id);
    use_it = 1;
    // The child "use_it" is read when present, otherwise "useit".
    xml_read_flag(element, element.child("use_it") ? "use_it" : "useit", use_it);

    if (read_row_end_angles(element, angle_1, angle_2))
        kind = 1;
    // Only outline damage makes this false; every other field has been read by then.
    return !outline_damaged;
}
