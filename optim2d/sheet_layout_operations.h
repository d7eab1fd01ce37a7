#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "optim2d/basic_sheet_2d_int.h"
#include "optim2d/layout_records_2d_int.h"
#include "optim2d/solution_single_sheet_2d_int.h"
#include "optim2d/stock_2d_int.h"

// Removes every waste rectangle with a length or width below 1, keeping the
// order of the others.
void remove_empty_wastes(std::vector<t_waste_2d_int>& wastes, int32_t& waste_count);
void remove_empty_wastes(t_basic_sheet_2d_int& sheet);

// n more constructed waste records at the end of the array; the count stays.
void grow_waste_capacity(t_basic_sheet_2d_int& sheet, int32_t n);
// n constructed waste records in front of the old ones; the count grows by n.
void prepend_waste_slots(t_basic_sheet_2d_int& sheet, int32_t n);

// Turns the sheet's trims into waste strips in front of the other wastes; the
// full-length strips run along the longer side, so the strips never overlap.
void add_trim_wastes(t_basic_sheet_2d_int& sheet, const t_stock_2d_int& stock);

// Removes cuts that lie on the line of another cut and within its span; of
// two identical cuts one survives.
void remove_repeated_cuts(t_basic_sheet_2d_int& sheet);

// Puts the cuts into guillotine cutting order within the rectangle
// (xa, ya)-(xb, yb): each cut runs from edge to edge of the piece of material
// it divides. When some cut cannot be ordered the cuts stay as they were and
// the result is false.
bool order_cuts(t_basic_sheet_2d_int& sheet, int32_t xa, int32_t ya, int32_t xb, int32_t yb);

// Cut order of strip layouts: by level, then by position along the cut.
// Cuts of different directions on one level compare equal.
int compare_cuts_by_level(const t_cutline_2d_int& a, const t_cutline_2d_int& b);
void sort_cuts_by_level(t_basic_sheet_2d_int& sheet);

// Mirror across the sheet length L (x) or width W (y). The material a cut
// removes stays on the side of larger coordinates of its reference line.
void mirror_x(t_basic_sheet_2d_int& sheet, int32_t sheet_length);
void mirror_y(t_basic_sheet_2d_int& sheet, int32_t sheet_width);

// Moves every waste, piece and cut by d along x (or y); nothing unless d > 0.
void shift_x(t_basic_sheet_2d_int& sheet, int32_t d);
void shift_y(t_basic_sheet_2d_int& sheet, int32_t d);

// Replaces the cuts by up to four cuts around every piece, each with the code
// of the piece side it belongs to (1 bottom, 2 left, 3 top, 4 right).
void build_nested_cuts(t_solution_single_sheet_2d_int& sheet, int32_t kerf);

// Fills the relative cuts of a multi-stage layout whose cuts are in cutting
// order: each cut measured from the piece of material it divides.
void build_relative_cuts(t_solution_single_sheet_2d_int& sheet);

struct t_skyline_segment {
    int32_t start = 0;
    int32_t length = 0;
    int32_t height = 0;
};

// Clears invalid segments, limits heights to height_limit and merges
// neighbours of equal height (or empty successors), keeping every merged
// segment within extent.
void normalise_skyline(std::vector<t_skyline_segment>& segments, int32_t& count, int32_t extent,
                       int32_t height_limit);

// Order of pieces for the nested decoder: rows by y, then by x. Never reports
// equality (a tie gives 1), so it must only be used with tolerant_sort.
int compare_pieces_nested(const t_piece_2d_int& p, const t_piece_2d_int& q);

// Exchanges x1 with y1 and x2 with y2.
template <typename T>
void transpose_rectangle(T& rectangle)
{
    std::swap(rectangle.x1, rectangle.y1);
    std::swap(rectangle.x2, rectangle.y2);
}

// Ascending order of integers, as a three-way result.
int compare_ints(int32_t a, int32_t b);
