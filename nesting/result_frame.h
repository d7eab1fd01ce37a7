#pragma once

class t_piece_with_offset_any;

// Carries a piece placed in the working frame back into its sheet's own
// frame: the inverse of apply_start_transform for the same starting corner
// and direction, about the origin.
void turn_back_to_sheet_frame(t_piece_with_offset_any& piece, int starting_corner, int starting_direction);
