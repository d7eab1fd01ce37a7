#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/geometry/hole_any.h"
#include "core/geometry/my_circle.h"
#include "core/geometry/my_polygon.h"
#include "nesting/grid_x_row.h"

// The most strips one grid may have. A shape whose height over the row
// pitch would need more is not rasterised (t_x_grid::rasterise reports it),
// so that a tiny pitch or an absurd height never allocates without bound.
inline constexpr int max_grid_strips = 1000000;

// What a grid is built for: a sheet lists where nothing may go (outside the
// sheet within its bounds, and every defect); a part lists its material,
// leaving open the holes whose usable flag is set.
enum : int { grid_mode_sheet = 0, grid_mode_part = 1 };

// A vertex of the shape as the strip and column it falls in; row -1 when
// the vertex lies on a scan line.
struct t_grid_probe {
    int row = -1;
    t_x_units column = 0;

    bool operator==(const t_grid_probe&) const = default;
};

// Where a part variant was last placed on this decode's sheet: placement
// starts from there next time, since occupancy only grows during a decode.
struct t_grid_memo {
    t_x_units column = -1;
    int row = -1;
};

// The scan-line occupancy grid of a part variant or a sheet: strip k covers
// the band from k to k + 1 row pitches above the shape's lower bound and
// holds the x spans the shape occupies anywhere in that band.
//
// Placing a part is shifting its grid by whole strips and x units; it fits
// where none of its spans overlaps a span of the sheet's grid (spans that
// only touch do not), and placing stamps its spans into the sheet's grid.
// Every grid of a run has the same row pitch and x scale.
//
// A grid built by rasterise holds row_count + 1 strips; the last one is
// built but never read. Copies hold row_count strips. Nothing here is
// shared or cached: several threads may read one grid at once, and each
// decode works on its own copy of its sheet's grid.
class t_x_grid {
public:
    std::vector<t_grid_x_row> rows;
    int row_count = 0;
    // The shape's bounds width, trunc(width * x_scale).
    t_x_units width_units = 0;
    std::vector<t_grid_probe> probes;
    double row_pitch = 1.0;
    // x units per length unit.
    double x_scale = 1.0;
    // The largest interval end over the strips; see compute_rightmost.
    t_x_units rightmost = 0;

    int probe_count() const { return int(probes.size()); }

    // Frees the strips and probes; row_count 0 and row_pitch 1.0, the other
    // scalars stay.
    void release();

    // Builds the grid of a shape whose bounds start at (0, 0), with its holes
    // (sheet mode: every hole, as defects; part mode: the holes whose
    // usable flag is set). False when the shape would need more than
    // max_grid_strips strips (a row pitch that is not above 0 counts as
    // such): the grid then holds no strips and no probes.
    //
    // A grid covers its whole shape. Arc edges are cut only at their tops
    // and bottoms, so the walk through a band also reaches an arc's leftmost
    // or rightmost point where that lies inside the band: a part's strips
    // hold the whole bulge, a sheet's strips the outside around it. A
    // sheet's defects count one by one, so that overlapping defects, or a
    // defect over the sheet's edge, stay occupied.
    bool rasterise(const t_my_polygon& outline, std::span<const t_hole_any> holes, double pitch, double tolerance,
                   int mode, double scale);
    bool rasterise(const t_my_circle& outline, std::span<const t_hole_any> holes, double pitch, double tolerance,
                   int mode, double scale);

    // A copy that reuses this grid's strip storage where it can.
    void assign(const t_x_grid& other);
    // This grid becomes the source mirrored about a vertical axis. rightmost
    // is left for the caller to recompute.
    void mirror_across_x(const t_x_grid& source);
    void compute_rightmost();

    // Adds the part's spans, shifted by column and row, to the strips of
    // this grid that they reach; strips that do not exist are skipped.
    void stamp(const t_x_grid& part, t_x_units column, int row);

    // Whether the part placed at (column, row) overlaps this grid. On a
    // collision, jump is a column from which to try again in this row (no
    // column before it is free) and next_row is 1 when no later column in
    // this row can be free either. A placement that reaches a strip this
    // grid lacks collides, with next_row 1.
    bool collides(const t_x_grid& part, t_x_units column, int row, t_x_units& jump, int& next_row) const;

    // The lowest row, then the leftmost column, from the memo's position up
    // to row_limit, where the part does not collide. On success the memo
    // and row_limit become that position. The caller passes a row_limit of
    // at most row_count - part.row_count.
    bool find_position(const t_x_grid& part, t_grid_memo& memo, int& row_limit, t_x_units& column,
                       int& row) const;
};
