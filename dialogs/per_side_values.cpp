/*
 * Keeps the four side texts and applies the same-for-all rule. side_changed stores a text and, for
 * a copying side with the box checked, spreads it; same_for_all_clicked spreads the last edited
 * side. The OK check walks the sides in order 0 to 3.
 */
#include "dialogs/per_side_values.h"

#include "storage/number_texts.h"
#include "translations/ui_texts.h"

void t_per_side_values::side_changed(int side, const my_w_string& text)
{
    if (side < 0 || side >= side_count)
        return;
    sides_[static_cast<std::size_t>(side)] = text;
    // A side that does not copy is stored but neither becomes last edited nor spreads: with
    // first_side_only and the box checked, side 2 set to "1/2" changes only itself, while side 0
    // set to "3" makes all four "3".
    if (!copies_from(side))
        return;
    last_edited_ = side;
    if (same_for_all_)
        copy_to_all(side);
}

void t_per_side_values::same_for_all_clicked(bool checked)
{
    same_for_all_ = checked;
    // Before shown() last_edited_ is no_side, so checking the box then copies nothing.
    if (checked && last_edited_ != no_side)
        copy_to_all(last_edited_);
}

void t_per_side_values::copy_to_all(int side)
{
    const my_w_string text = sides_[static_cast<std::size_t>(side)];
    sides_.fill(text);
}

t_side_value_fault check_side_value(const my_w_string& text)
{
    return size_text_fault(std::u16string_view(text.c_str(), static_cast<std::size_t>(text.length())));
}

t_refused_side first_refused_side(const std::array<my_w_string, t_per_side_values::side_count>& sides)
{
    for (int side = 0; side < t_per_side_values::side_count; ++side) {
        const t_side_value_fault fault = check_side_value(sides[static_cast<std::size_t>(side)]);
        if (fault != t_side_value_fault::none)
            return {side, fault};
    }
    return {};
}

const char* side_value_fault_message(t_side_value_fault fault)
{
    const char* message = size_fault_message(fault, t_negative_size_wording::at_least_zero);
    // A null message, for fault none, becomes "" so callers always get a string.
    return message ? message : "";
}
