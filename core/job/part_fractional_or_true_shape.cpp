/*
 * Copies, compares, classifies, writes and reads a demand part that may be linear, rectangular or
 * a free outline. read_xml sets kind: 1 when end angles are read, else 0 when a shape and size are
 * read, else 2. The is_ predicates combine kind, shape, sizes and rotation_step to sort a part
 * into linear, rectangular-engine or free-shape. Every copy goes through assign, which for kind 0
 * rebuilds allow_rotation from rotation_step instead of copying it.
 */
#include "core/job/part_fractional_or_true_shape.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/base/tolerance.h"
#include "core/job/data_row_xml.h"
#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

namespace {

// The one tolerance used for every size, angle, step and table comparison in this file.
constexpr double tolerance = 1e-6;

// Rotation steps that keep a part's edges axis-parallel.
bool is_quarter_turn_step(double step)
{
    // 360 counts like 0, so a step of 360 still keeps the edges axis-parallel; steps such as 45 or
    // 90.5 do not.
    for (double allowed : {0.0, 90.0, 180.0, 270.0, 360.0})
        if (equal_within(step, allowed, tolerance))
            return true;
    return false;
}

bool same_rotation_tables(const std::vector<double>& a, const std::vector<double>& b)
{
    // Tables of different length differ even when one starts with the other, and entries are
    // compared position by position, not as sets.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!equal_within(a[i], b[i], tolerance))
            return false;
    return true;
}

// Blank-separated angles: a number is read where the text goes on after a
// blank, whatever follows the number up to the next blank; reading stops at
// the end of the text or at the first piece that is not a number.
std::vector<double> parse_rotation_table(const char* text)
{
    std::vector<double> table;
    while (text && *text) {
        char* end = nullptr;
        // For "0 90x 180", 0 is read, then 90 with the x skipped up to the next blank, then 180.
        // For "0 abc 90", reading stops at abc and only 0 is kept.
        const double angle = std::strtod(text, &end);
        if (end == text)
            break;
        table.push_back(angle);
        text = std::strchr(end, ' ');
        if (text)
            ++text;
    }
    return table;
}

} // namespace

t_part_fractional_or_true_shape::t_part_fractional_or_true_shape(const t_part_fractional_or_true_shape& other)
{
    // Copy construction and assignment both go through assign, so its allow_rotation rule for kind
    // 0 applies to every copy.
    assign(other);
}

t_part_fractional_or_true_shape&
t_part_fractional_or_true_shape::operator=(const t_part_fractional_or_true_shape& other)
{
    assign(other);
    return *this;
}

// Resets through operator= and so through assign, whose allow_rotation rule also applies to the
// default part.
void t_part_fractional_or_true_shape::set_defaults()
{
    *this = t_part_fractional_or_true_shape();
}

void t_part_fractional_or_true_shape::assign(const t_part_fractional_or_true_shape& other)
{
    if (this == &other)
        return;
    kind = other.kind;
    length = other.length;
    width = other.width;
    quantity = other.quantity;
    grain = other.grain;
    label.assign(other.label);
    id = other.id;
    material.assign(other.material);
    use_it = other.use_it;
    customer.assign(other.customer);
    edge_band.assign(other.edge_band);
    angle_1 = other.angle_1;
    angle_2 = other.angle_2;
    grinding.assign(other.grinding);
    shape = copy_row_shape(other.shape);
    rotation_step = other.rotation_step;
    rotation_table = other.rotation_table;
    allow_mirror = other.allow_mirror;
    color = other.color;
    // For kind 0 the permission is rebuilt: a step of 90 or 270 within 1e-6 gives 1, and any other
    // step, including 0 or 180, gives 0, whatever other.allow_rotation held. Kinds 1 and 2 copy
    // the permission.
    if (other.kind != 0)
        allow_rotation = other.allow_rotation;
    else
        allow_rotation = equal_within(other.rotation_step, 90.0, tolerance) ||
                                 equal_within(other.rotation_step, 270.0, tolerance)
                             ? 1
                             : 0;
}

bool t_part_fractional_or_true_shape::equals(const t_part_fractional_or_true_shape& other) const
{
    // kind, quantity and id are never compared, and edge bands are compared by name only, so parts
    // that differ only in these count as equal.
    if (!fractional_double::equals_within(length, other.length, tolerance) ||
        !fractional_double::equals_within(width, other.width, tolerance))
        return false;
    if (grain != other.grain || allow_rotation != other.allow_rotation || use_it != other.use_it)
        return false;
    if (!material.equals(other.material) || !label.equals(other.label) || !customer.equals(other.customer))
        return false;
    if (!edge_band.same_names(other.edge_band) || !grinding.equals(other.grinding))
        return false;
    if (allow_mirror != other.allow_mirror)
        return false;
    if (!equal_within(rotation_step, other.rotation_step, tolerance) ||
        !equal_within(angle_1, other.angle_1, tolerance) || !equal_within(angle_2, other.angle_2, tolerance))
        return false;
    if (color != other.color)
        return false;
    if (!same_row_shape(shape, other.shape))
        return false;
    return same_rotation_tables(rotation_table, other.rotation_table);
}

bool t_part_fractional_or_true_shape::has_shape() const
{
    return has_main_shape(shape);
}

bool t_part_fractional_or_true_shape::is_linear() const
{
    // Kind 1 is always linear; otherwise a part without a main shape and with zero width is
    // linear, whatever its length.
    return kind == 1 || (!has_shape() && width.is_zero());
}

bool t_part_fractional_or_true_shape::is_for_rectangular_engine() const
{
    if (kind == 1)
        return false;
    // With a shape, only a plain rectangle outline with an axis-parallel step qualifies; without
    // one, both sizes must be positive and the step axis-parallel.
    if (has_shape())
        return is_plain_rectangle_shape(*shape) && is_quarter_turn_step(rotation_step);
    return length > 0.0 && width > 0.0 && is_quarter_turn_step(rotation_step);
}

bool t_part_fractional_or_true_shape::is_rectangle() const
{
    if (kind == 1)
        return false;
    // With a shape this is the engine test, so a rectangle outline with a step of 45 is not a
    // rectangle; without a shape the step is ignored.
    if (has_shape())
        return is_for_rectangular_engine();
    return length > 0.0 && width > 0.0;
}

bool t_part_fractional_or_true_shape::is_free_shape() const
{
    return !is_linear() && !is_for_rectangular_engine();
}

bool t_part_fractional_or_true_shape::is_for_any_shape_engine() const
{
    // A part for the rectangular engine is never linear, so this is true exactly for the parts
    // that are not linear.
    return is_free_shape() || is_for_rectangular_engine();
}

void t_part_fractional_or_true_shape::write_xml(pugi::xml_node element) const
{
    // Writes no shape, end angles, rotation_step, rotation_table or allow_mirror.
    xml_append_fraction(element, "length", length);
    xml_append_fraction(element, "width", width);
    xml_append_int(element, "quantity", quantity);
    xml_append_int(element, "grain", grain);
    xml_append_int(element, "allow_rotation", allow_rotation);
    xml_append_text_if_any(element, "label", label);
    xml_append_text_if_any(element, "material", material);
    xml_append_text_if_any(element, "customer", customer);
    edge_band.write_xml(element.append_child("edge_band"));
    grinding.write_xml(element.append_child("grinding"));
    xml_append_int(element, "color", color);
    xml_append_int(element, "id", id);
    xml_append_flag(element, "use_it", use_it != 0);
}

bool t_part_fractional_or_true_shape::read_xml(pugi::xml_node element)
{
    // kind starts at 2 and becomes 0 when a shape and size are read; end angles found later
    // override both with 1.
    kind = 2;
    bool outline_damaged = false;
    // outline_damaged does not stop the rest of the row from being read; it only decides the
    // return value.
    if (read_row_shape_and_size(element, shape, length, width, outline_damaged))
        kind = 0;

    quantity = 1;
    xml_read_int(element, "quantity", quantity);

    // An empty grain text means no grain, as an absent one does.
    const char* grain_text = xml_child_text(element, "grain");
    // An absent or empty grain gives -1, and only then is allow_rotation read, with an absent or
    // empty text allowing rotation. With a grain, allow_rotation keeps the value it held before
    // the read.
    grain = grain_text && *grain_text ? static_cast<int8_t>(xml_text_to_integer(grain_text)) : int8_t(-1);
    if (grain == -1) {
        const char* text = xml_child_text(element, "allow_rotation");
        allow_rotation = text && *text ? static_cast<int8_t>(xml_text_to_integer(text)) : int8_t(1);
    }

    xml_read_text(element, "label", label);
    xml_read_text(element, "material", material);
    xml_read_text(element, "customer", customer);
    if (pugi::xml_node bands = element.child("edge_band"))
        edge_band.read_xml(bands);
    if (pugi::xml_node sides = element.child("grinding"))
        grinding.read_xml(sides);

    xml_read_flag_or_if_empty<uint8_t>(element, "allow_mirror", allow_mirror, 0);

    // A step of 90 allows quarter turns only where the row reads its own
    // permission, that is without a grain. The step is not saved, and a
    // grained row's saved permission is not read back, so a permission
    // taken from the step there would be lost at the next load.
    rotation_step = 0.0;
    if (const char* text = xml_child_text(element, "rotation_step")) {
        rotation_step = static_cast<double>(xml_text_to_integer(text));
        if (rotation_step == 90.0 && grain == -1)
            allow_rotation = 1;
    }

    // Cleared first, so a row without a table leaves it empty instead of keeping the previous one.
    rotation_table.clear();
    if (const char* text = xml_child_text(element, "rotation_table"))
        rotation_table = parse_rotation_table(text);

    if (read_row_end_angles(element, angle_1, angle_2))
        kind = 1;

    // The defaults are set before each read, so that an absent child leaves them in place.
    color = 0xFFFFFF;
    xml_read_int(element, "color", color);
    id = -1;
    xml_read_int(element, "id", id);

    // The demand counts quantity x use_it, so anything but 0 or 1 here
    // would multiply the part.
    const char* use_name = element.child("use_it") ? "use_it" : "useit";
    xml_read_flag_or_if_empty<int8_t>(element, use_name, use_it, 1);
    // Only damage to the outline makes the result false; missing children fall back to their
    // defaults.
    return !outline_damaged;
}
