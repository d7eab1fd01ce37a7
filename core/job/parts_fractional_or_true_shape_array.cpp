/*
 * Carries out the demand list's operations, mostly by passing the vector, and where needed the
 * saved flag, to the shared record-list helpers, which copy records through assign.
 * add_part_grouped, group_equal_parts when something merges, a non-empty append_parts, assign and
 * clear change saved; append_part, reset_end_angles, convert_kinds and multiply_quantities leave
 * it unchanged. The counting methods sum quantities held within the int range. read_xml replaces
 * the whole list with the file's rows.
 */
#include "core/job/parts_fractional_or_true_shape_array.h"

#include "core/job/record_list_helpers.h"

void t_parts_fractional_or_true_shape_array::clear()
{
    clear_records(items, saved);
}

t_parts_fractional_or_true_shape_array&
t_parts_fractional_or_true_shape_array::assign(const t_parts_fractional_or_true_shape_array& other)
{
    assign_records(items, saved, other.items);
    return *this;
}

int t_parts_fractional_or_true_shape_array::add_part_grouped(const t_part_fractional_or_true_shape& part,
                                                            int quantity)
{
    // Cleared whether the part joins an equal row or is appended, since either way the list
    // changes.
    saved = 0;
    return add_record_grouped(items, part, quantity);
}

bool t_parts_fractional_or_true_shape_array::group_equal_parts()
{
    if (!group_equal_records(items))
        return false;
    // Reached only when something merged, so a list without equal parts keeps its saved flag.
    saved = 0;
    return true;
}

void t_parts_fractional_or_true_shape_array::append_parts(const t_parts_fractional_or_true_shape_array& other)
{
    // An empty source changes nothing, saved included.
    if (other.items.empty())
        return;
    append_records_with_fresh_ids(items, other.items);
    saved = 0;
}

void t_parts_fractional_or_true_shape_array::append_part(const t_part_fractional_or_true_shape& part,
                                                        int quantity)
{
    // Copied before growing because grow_records_by rebuilds the vector, which would leave a
    // reference into this list dangling. Unlike append_parts, the copy keeps part's id.
    const t_part_fractional_or_true_shape copy(part); // part may lie in this list
    grow_records_by(items, 1);
    items.back().assign(copy);
    items.back().quantity = quantity;
}

bool t_parts_fractional_or_true_shape_array::reset_end_angles()
{
    bool changed = false;
    for (t_part_fractional_or_true_shape& part : items) {
        if (part.angle_1 != 90.0 || part.angle_2 != 90.0) {
            part.angle_1 = 90.0;
            part.angle_2 = 90.0;
            changed = true;
        }
    }
    return changed;
}

bool t_parts_fractional_or_true_shape_array::remove_true_shapes()
{
    return remove_record_shapes(items);
}

void t_parts_fractional_or_true_shape_array::convert_kinds(uint8_t kind)
{
    for (t_part_fractional_or_true_shape& part : items) {
        if (part.kind == kind)
            continue;
        // Conversions allowed: an unset kind takes any kind, a rectangle may become linear, a
        // linear part becomes rectangular only with both ends at 90, and a free shape becomes
        // rectangular only with no outline, no mirroring and a rotation step of 0 or 90. A linear
        // part with angle_1 45 stays linear when converting to 2. Turning a linear or rectangular
        // part into a free shape is always refused.
        const bool square_ends = part.angle_1 == 90.0 && part.angle_2 == 90.0;
        const bool plain_free_shape = !part.shape && (part.rotation_step == 0.0 || part.rotation_step == 90.0) &&
                                      part.allow_mirror == 0;
        if (part.kind == 255 || (part.kind == 2 && kind == 1) || (part.kind == 1 && kind == 2 && square_ends) ||
            (part.kind == 0 && kind == 2 && plain_free_shape))
            part.kind = kind;
    }
}

int t_parts_fractional_or_true_shape_array::multiply_quantities(int factor)
{
    for (t_part_fractional_or_true_shape& part : items)
        part.quantity = clamp_quantity(static_cast<long long>(part.quantity) * factor);
    return count();
}

bool t_parts_fractional_or_true_shape_array::has_enabled_free_shape_part_of_material(
    const my_w_string& material) const
{
    return any_enabled_free_shape_of_material(items, material);
}

int t_parts_fractional_or_true_shape_array::count_enabled_linear_parts() const
{
    return sum_of_pieces(items, [](const t_part_fractional_or_true_shape& part) {
        // Each enabled linear part adds its quantity, so the result counts pieces, not rows.
        return part.use_it != 0 && part.is_linear() ? part.quantity : 0;
    });
}

int t_parts_fractional_or_true_shape_array::count_enabled_rectangular_parts() const
{
    return sum_of_pieces(items, [](const t_part_fractional_or_true_shape& part) {
        return part.use_it != 0 && part.is_for_rectangular_engine() ? part.quantity : 0;
    });
}

int t_parts_fractional_or_true_shape_array::count_enabled_parts() const
{
    return sum_of_pieces(items, [](const t_part_fractional_or_true_shape& part) {
        // use_it multiplies the quantity, so a disabled part (0) adds nothing and quantity 4 with
        // use_it 1 adds 4.
        return static_cast<long long>(part.quantity) * part.use_it;
    });
}

void t_parts_fractional_or_true_shape_array::write_xml(pugi::xml_node parent) const
{
    write_record_rows(items, parent);
}

int t_parts_fractional_or_true_shape_array::read_xml(pugi::xml_node parent)
{
    // clear drops saved unless the list was empty and saved. Every row is still read when one
    // fails, so 0 only reports a cut-short shape.
    clear();
    return read_record_rows(items, parent) ? 1 : 0;
}
