/*
 * Turns the thing under a right press and the sheet's edit gates into the menu's items and the
 * indices its commands will act on. The menu stays shut for nothing, for any cut that is locked or
 * not on a guillotine layout, and for a piece or waste on a locked guillotine layout.
 */
#include "arrange/sheet_popup_items.h"

t_popup_choice choose_popup_items(const t_popup_target& target, const t_edit_gates& gates, bool can_remove_cut,
                                  bool can_turn_cut)
{
    t_popup_choice c;
    // Geometric edits on a guillotine layout: on a sheet that may not be
    // edited the menu stays shut rather than offering them disabled.
    const bool locked = gates.accepted || gates.results_read_only || !gates.model_loaded;
    switch (target.kind) {
    case t_popup_target_kind::nothing:
        return c;
    case t_popup_target_kind::waste:
        c.popup_waste = target.index;
        c.items.waste_label = true;
        if (gates.guillotine) {
            // Returning a fresh choice rather than c drops the index and the label item already
            // set, so nothing of this target leaks out.
            if (locked)
                return t_popup_choice();
            c.items.insert_piece = true;
        }
        break;
    case t_popup_target_kind::piece:
        c.popup_piece = target.index;
        c.items.piece_properties = true;
        c.items.print_sticker = true;
        if (gates.guillotine) {
            if (locked)
                return t_popup_choice();
            c.items.delete_piece = true;
        }
        break;
    case t_popup_target_kind::cut:
        if (locked || !gates.guillotine)
            return c;
        if (can_remove_cut || can_turn_cut)
            c.popup_cut = target.index;
        c.items.remove_cut = can_remove_cut;
        c.items.change_cut_orientation = can_turn_cut;
        // Only turning needs the press point, so removing alone leaves it unkept.
        c.keep_press_point = can_turn_cut;
        break;
    }
    c.opens = true;
    return c;
}
