/*
 * Carries a placed piece back to its sheet's frame by undoing apply_start_transform. Each
 * direction-1 case reverses both the order and the angle sign of the forward steps: forward case 0
 * turns by +90 and then mirrors x, so this mirrors x first and then turns by -90.
 */
#include "nesting/result_frame.h"

#include "nesting/piece_with_offset_any.h"

void turn_back_to_sheet_frame(t_piece_with_offset_any& piece, int starting_corner, int starting_direction)
{
    const t_real_point origin;
    // Under direction 0 each step is a single mirror or a half turn, and each of these is its own
    // inverse.
    if (starting_direction == 0) {
        switch (starting_corner) {
        case 1: piece.mirror_x(); break;
        case 2: piece.rotate_about(origin, -180); break;
        case 3: piece.mirror_y(); break;
        default: break;
        }
        return;
    }
    if (starting_direction != 1)
        return;
    switch (starting_corner) {
    case 0:
        piece.mirror_x();
        piece.rotate_about(origin, -90);
        break;
    case 1: piece.rotate_about(origin, 90); break;
    case 2:
        piece.mirror_y();
        piece.rotate_about(origin, -90);
        break;
    case 3: piece.rotate_about(origin, -90); break;
    default: break;
    }
}
