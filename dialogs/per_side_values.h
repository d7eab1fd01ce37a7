#pragma once
// The four sides of a per-side dialog (edge bands and grinding of a part,
// trims of a sheet) and its "same for all" rule, apart from the widgets.
// Sides are numbered 0 to 3: above the rectangle, on its left, below it
// and on its right, the order of the grid's four columns of the group.
//
// The dialog forwards what the user does (a side's text changed, the box
// clicked) and afterwards shows every side's text from here; what the
// caller writes in before showing goes through fill and set_same_for_all,
// which never copy between sides.
//
// The OK check of the grinding and trim dialogs is here too: every side
// must be a fraction not below zero, and the first side that is not is the
// one reported.

#include <array>

#include "core/base/my_w_string.h"
#include "dialogs/size_edit_checks.h"

// Which sides copy their text to the others while the box is checked: in
// the edge-band dialog every side, in the grinding and trim dialogs only
// the first (the others then change alone).
enum class t_same_for_all_source { every_side, first_side_only };

class t_per_side_values {
public:
    static constexpr int side_count = 4;
    static constexpr int no_side = -1;

    explicit t_per_side_values(t_same_for_all_source source) : source_(source) {}

    // The caller's texts, each side its own, whatever the box holds.
    void fill(const std::array<my_w_string, side_count>& texts) { sides_ = texts; }
    // The caller's start state of the box: nothing is copied.
    void set_same_for_all(bool on) { same_for_all_ = on; }
    // The dialog is being shown: the first side counts as the last edited.
    void shown() { last_edited_ = 0; }

    // The user changed a side's text. A side that copies makes itself the
    // last edited and, with the box checked, gives its text to all four.
    void side_changed(int side, const my_w_string& text);
    // The user clicked the box: checking it gives the last edited side's
    // text to all four; unchecking changes nothing.
    void same_for_all_clicked(bool checked);

    const my_w_string& side(int index) const { return sides_.at(static_cast<std::size_t>(index)); }
    const std::array<my_w_string, side_count>& sides() const { return sides_; }
    bool same_for_all() const { return same_for_all_; }
    // no_side until the dialog is first shown.
    int last_edited_control() const { return last_edited_; }

private:
    bool copies_from(int side) const { return source_ == t_same_for_all_source::every_side || side == 0; }
    void copy_to_all(int side);

    t_same_for_all_source source_;
    std::array<my_w_string, side_count> sides_;
    bool same_for_all_ = false;
    int last_edited_ = no_side;
};

// A side's text passes the size rule of every settings window: not a
// number (empty, a decimal comma, letters) or below 0 by more than 1e-6 is
// refused.
using t_side_value_fault = t_size_text_fault;

t_side_value_fault check_side_value(const my_w_string& text);

struct t_refused_side {
    int side = t_per_side_values::no_side;
    t_side_value_fault fault = t_side_value_fault::none;
};

// The first refused side in order 0 to 3; side no_side when all pass.
t_refused_side first_refused_side(const std::array<my_w_string, t_per_side_values::side_count>& sides);

// The error message of a fault, as a UI text in the current language
// (UTF-8); empty for none.
const char* side_value_fault_message(t_side_value_fault fault);
