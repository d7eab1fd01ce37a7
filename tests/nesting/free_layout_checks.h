#pragma once

// An independent judge of free-shape layouts: it reads the placed pieces'
// real outlines in the sheet's own frame (arcs sampled densely) and never
// looks at a grid.

#include <string>
#include <vector>

#include "core/geometry/real_point.h"

class t_my_polygon;
class t_parts_any_array;
class t_piece_with_offset_any;
class t_stock_any;

// A region: material inside the outline ring and outside every hole ring.
struct t_sampled_region {
    std::vector<t_real_point> outline;
    std::vector<std::vector<t_real_point>> holes;
    double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
};

t_sampled_region sampled_piece(const t_piece_with_offset_any& piece);
// The sheet's defined outline less its defects.
t_sampled_region sampled_sheet(const t_stock_any& sheet);

struct t_layout_rules {
    // The least distance between neighbouring outlines (not inside holes).
    double clearance = 0;
    // Allowed error: the grids' x quantisation and the arc sampling.
    double slack = 1e-3;
};

// One line per fault found: "outside the sheet", "on a defect", "overlap",
// "clearance" or "shape", with the pieces involved. Empty for a valid
// layout.
std::vector<std::string> layout_faults(const t_stock_any& sheet, const std::vector<t_piece_with_offset_any>& pieces,
                                       int piece_count, const t_parts_any_array& parts, const t_layout_rules& rules);
