#pragma once
// What a right press on the sheet drawing offers: the pop-up items that
// apply to the cut, piece or waste under the pointer, what the commands
// will work on, and whether the menu opens at all.

#include "arrange/sheet_editing_rules.h"

enum class t_popup_target_kind { nothing, cut, piece, waste };

struct t_popup_target {
    t_popup_target_kind kind = t_popup_target_kind::nothing;
    int index = -1;  // in the result sheet's list of that kind
};

struct t_popup_items {
    bool delete_piece = false;
    bool insert_piece = false;
    bool change_cut_orientation = false;
    bool remove_cut = false;
    bool waste_label = false;
    bool print_sticker = false;
    bool piece_properties = false;
};

struct t_popup_choice {
    bool opens = false;
    t_popup_items items;
    int popup_piece = -1;
    int popup_cut = -1;
    int popup_waste = -1;
    // The press point is kept for turning the cut.
    bool keep_press_point = false;
};

// can_remove_cut and can_turn_cut are the model's answers for a cut
// target; they are only asked for when the cut may be edited at all.
t_popup_choice choose_popup_items(const t_popup_target& target, const t_edit_gates& gates, bool can_remove_cut,
                                  bool can_turn_cut);
