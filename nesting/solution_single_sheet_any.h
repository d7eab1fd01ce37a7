#pragma once

#include <vector>

#include "core/geometry/bounding_box.h"
#include "nesting/piece_with_offset_any.h"

// The layout of one sheet: its placed pieces, the net area they cover and
// the union of their variants' boxes. Copies are deep.
class t_solution_single_sheet_any {
public:
    std::vector<t_piece_with_offset_any> pieces;
    int piece_count = 0;
    int sheet_index = -1;
    double covered_area = 0;
    // Handed over from the chromosome, which always leaves it 0.
    double second_area = 0;
    t_bounding_box bounds;

    // Room for piece_count constructed pieces (set the count first); both
    // reals back to 0.
    void allocate_pieces();
    void assign(const t_solution_single_sheet_any& other);
    // 1 when this layout is better than the other, -1 when worse, 0 when
    // neither: more covered area, then a lower top, then a nearer right end.
    int compare(const t_solution_single_sheet_any& other, double tolerance) const;
};
