// Taking a piece off the sheet: deleting it, and moving it, which is a
// deletion followed by a placement that is undone when the new place is
// refused.

#include "arrange/manual_arrange_2d.h"

void t_manual_arrange_2d::delete_piece(int i)
{
    if (!sheet_layout)
        return;
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    if (i >= 0 && i < s.piece_count) {
        const t_piece_2d_int piece = s.pieces[static_cast<size_t>(i)];
        s.placed_area -= double(piece.length) * double(piece.width);
        // The cuts that served the piece and those that serve nothing, judged
        // while the piece still lies there.
        std::vector<int> candidates;
        for (int c = 0; c < s.cut_count; ++c) {
            const t_cutline_2d_int& cut = s.cuts[static_cast<size_t>(c)];
            if (piece_touches(piece, cut) || !touched_by_a_piece(cut))
                candidates.push_back(c);
        }
        t_waste_2d_int freed;
        freed.x1 = piece.x1;
        freed.y1 = piece.y1;
        freed.x2 = piece.x2;
        freed.y2 = piece.y2;
        if (candidates.empty()) {
            append_waste(freed);
            remove_piece_record(i);
        } else {
            const std::vector<int> order = removal_order(candidates);
            cut_marks.assign(static_cast<size_t>(s.cut_count), 0);
            append_waste(freed);
            remove_piece_record(i);
            remove_in_order(order);
        }
    }
    clean_up_cuts();
    notify();
}

void t_manual_arrange_2d::move_piece(int i, int x1, int y1, int x2, int y2, uint8_t rotated, uint8_t cut_type,
                                     uint8_t& ok)
{
    ok = 0;
    notify_flag = 0;
    if (sheet_layout && i >= 0 && i < sheet_layout->piece_count) {
        t_solution_single_sheet_2d_int& s = *sheet_layout;
        const std::vector<t_piece_2d_int> pieces = s.pieces;
        const std::vector<t_cutline_2d_int> cuts = s.cuts;
        const std::vector<t_waste_2d_int> wastes = s.wastes;
        const int32_t piece_count = s.piece_count;
        const int32_t cut_count = s.cut_count;
        const int32_t waste_count = s.waste_count;
        const double placed_area = s.placed_area;
        const int part_id = static_cast<int>(s.pieces[static_cast<size_t>(i)].part_id);

        delete_piece(i);
        uint8_t fits = 0;
        piece_fits_at(x1, y1, x2, y2, cut_type, fits);
        if (fits) {
            int used, first_waste, second_waste, first_cut, second_cut;
            place_piece(x1, y1, x2, y2, rotated, cut_type, part_id, used, first_waste, second_waste, first_cut,
                        second_cut, ok);
        }
        if (!ok) {
            s.pieces = pieces;
            s.cuts = cuts;
            s.wastes = wastes;
            s.piece_count = piece_count;
            s.cut_count = cut_count;
            s.waste_count = waste_count;
            s.placed_area = placed_area;
        }
    }
    notify_flag = 1;
    // A refused move puts back the sheet exactly as it was, so the clean-up
    // runs only after a move that took place.
    if (ok) {
        clean_up_cuts();
        notify();
    }
}
