#include <algorithm>
#include <utility>

#include "core/geometry/scan_line.h"
#include "optim2d/layout_record_helpers.h"
#include "optim2d/layout_work_arrays.h"
#include "optim2d/nested_chromosome_2d_int.h"

namespace {

void sort_unique(std::vector<int32_t>& lines)
{
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
}

// The lines that bound the free grid along one axis: both sheet edges and
// each piece's edges pushed out by a kerf, where they stay on the sheet.
std::vector<int32_t> grid_lines(const std::vector<t_piece_2d_int>& pieces, int32_t count, int32_t kerf, int32_t extent,
                                bool along_x)
{
    std::vector<int32_t> lines = {0, extent};
    for (int32_t i = 0; i < count; ++i) {
        const t_piece_2d_int& p = pieces[static_cast<size_t>(i)];
        const int64_t low = static_cast<int64_t>(along_x ? p.x1 : p.y1) - kerf;
        const int64_t high = static_cast<int64_t>(along_x ? p.x2 : p.y2) + kerf;
        if (low >= 0)
            lines.push_back(static_cast<int32_t>(low));
        if (high <= extent)
            lines.push_back(static_cast<int32_t>(high));
    }
    sort_unique(lines);
    return lines;
}

}  // namespace

void t_tovr_2d_int_chromosome_nested::build_free_rectangles(const t_stock_2d_int& sheet, int32_t kerf)
{
    const int32_t k = kerf;
    const std::vector<int32_t> xs = grid_lines(pieces, piece_count, k, sheet.length, true);
    const std::vector<int32_t> ys = grid_lines(pieces, piece_count, k, sheet.width, false);
    std::vector<t_waste_2d_int> rects;

    // Every grid cell lies wholly inside or wholly outside each piece grown
    // by the kerf, since the grown edges are grid lines; the cell's exact
    // centre (in doubled coordinates) tells which. Free cells of a column
    // that follow each other make one rectangle.
    std::vector<std::pair<int64_t, int64_t>> covered;
    for (size_t ci = 0; ci + 1 < xs.size(); ++ci) {
        const int64_t mid_x = static_cast<int64_t>(xs[ci]) + xs[ci + 1];
        covered.clear();
        for (int32_t i = 0; i < piece_count; ++i) {
            const t_piece_2d_int& p = pieces[static_cast<size_t>(i)];
            if (2 * (static_cast<int64_t>(p.x1) - k) < mid_x && mid_x < 2 * (static_cast<int64_t>(p.x2) + k))
                covered.emplace_back(2 * (static_cast<int64_t>(p.y1) - k), 2 * (static_cast<int64_t>(p.y2) + k));
        }
        int32_t open = -1;
        for (size_t ri = 0; ri + 1 < ys.size(); ++ri) {
            const int64_t mid_y = static_cast<int64_t>(ys[ri]) + ys[ri + 1];
            const bool free = std::none_of(covered.begin(), covered.end(), [mid_y](const auto& span) {
                return span.first < mid_y && mid_y < span.second;
            });
            if (!free) {
                open = -1;
                continue;
            }
            if (open >= 0 && rects[static_cast<size_t>(open)].y2 == ys[ri]) {
                rects[static_cast<size_t>(open)].y2 = ys[ri + 1];
            } else {
                rects.push_back(make_waste_rectangle(xs[ci], ys[ri], xs[ci + 1], ys[ri + 1]));
                open = static_cast<int32_t>(rects.size()) - 1;
            }
        }
    }

    // Neighbours along x with the same rows become one rectangle.
    for (size_t a = 0; a < rects.size(); ++a) {
        bool joined = true;
        while (joined) {
            joined = false;
            for (size_t b = a + 1; b < rects.size() && rects[b].x1 <= rects[a].x2; ++b) {
                if (rects[b].x1 == rects[a].x2 && rects[b].y1 == rects[a].y1 && rects[b].y2 == rects[a].y2) {
                    rects[a].x2 = rects[b].x2;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
                    joined = true;
                    break;
                }
            }
        }
    }

    // Two rectangles side by side would let pieces put into both touch:
    // one of them gives a kerf up at the shared edge.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = 0; j < rects.size(); ++j) {
            t_waste_2d_int& first = rects[i];
            t_waste_2d_int& second = rects[j];
            if (i == j || first.x2 != second.x1 || !int_ranges_overlap(first.y1, first.y2, second.y1, second.y2))
                continue;
            const bool first_gives = first.y1 == second.y1 ? first.y2 < second.y2 : first.y1 > second.y1;
            if (first_gives)
                first.x2 = std::max(first.x1, first.x2 - k);
            else
                second.x1 = std::min(second.x2, second.x1 + k);
        }

    waste_count = 0;
    for (t_waste_2d_int& r : rects) {
        set_rectangle_size(r);
        if (r.length < 1 || r.width < 1)
            continue;
        set_border_trims(r, sheet);
        slot_at(wastes, waste_count++) = r;
    }
    measure_free_rectangles();
}

void t_tovr_2d_int_chromosome_nested::measure_free_rectangles()
{
    measure_wastes(wastes, waste_count, true, free_area, largest_free, second_free, third_free);
}
