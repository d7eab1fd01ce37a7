#pragma once

#include <vector>

#include "nesting/part_any.h"
#include "nesting/poll_function.h"

#include <atomic>
#include <cstdint>

class TGridArray;
class t_stock_any_array;

// The room the part grids are built for: the largest width and height of
// the usable sheets in the placement frame. A variant that exceeds either
// can never be placed and keeps an empty grid.
struct t_grid_room {
    double width = 0;
    double height = 0;
};

// A part index with the key it is sorted by.
struct t_keyed_index {
    int index = 0;
    double key = 0;
};

// Sorts pairs[lo..hi] (and the same positions of order with them) largest
// key first; keys equal within the tolerance keep the smaller index first.
// A recursive quicksort about the middle pair.
void sort_keyed_order(std::vector<t_keyed_index>& pairs, std::vector<int>& order, int lo, int hi,
                      double tolerance);

// The parts of a nesting run, with the orders and groupings of identical
// parts that the search uses.
class t_parts_any_array {
public:
    std::vector<t_part_any> parts;
    // Per part: equal parts met one after another in the order given to
    // assign_group_ids share an id.
    std::vector<int> group_ids;
    // Written by count_grid_variants: the runs of equal neighbours, and the
    // runs that hold more than one part.
    int distinct_run_count = 0;
    int repeated_part_count = 0;

    int count() const { return static_cast<int>(parts.size()); }
    t_part_any& operator[](int i) { return parts[static_cast<std::size_t>(i)]; }
    const t_part_any& operator[](int i) const { return parts[static_cast<std::size_t>(i)]; }

    void clear();

    // The part indices by gross area and by the area of the defined
    // outline's bounds, largest first, ties by index.
    void sort_orders(std::vector<int>& area_order, std::vector<int>& bounds_order, double tolerance) const;
    // Walking the order, reference points compared.
    void assign_group_ids(const std::vector<int>& order, double tolerance);
    // The number of variant grids to build: one per variant of each run of
    // equal neighbours in the order.
    int count_grid_variants(const std::vector<int>& order, double tolerance, bool ignore_reference_point);
    // A hole that allows part-in-part becomes usable when some usable
    // part's offset outline (in some orientation) or some sheet defect fits
    // in its box; its area then joins its part's fill_area.
    void mark_usable_holes(const t_stock_any_array& sheets);

    // Rasterise the part variants along the order, variant k of the run into
    // grid k: the turned outlines (grids only with cutter_type 1) and the
    // outlines grown by the cutter. Both fill every part's variants; a part
    // equal to its predecessor in the order takes that one's variants. The
    // mirrored variant of an orientation is the plain grid mirrored. Each
    // calls poll before every orientation and ends at a set stop flag. False
    // when a grid would pass the strip cap.
    bool build_plain_outline_grids(const std::vector<int>& order, double resolution, double tolerance,
                                   int rotation_center, double x_scale, int starting_direction, int cutter_type,
                                   const t_grid_room& room, TGridArray& grids, t_poll_function poll,
                                   const std::atomic<std::uint8_t>& stop_flag);
    bool build_offset_outline_grids(const std::vector<int>& order, double resolution, double tolerance,
                                    int rotation_center, double x_scale, int starting_direction,
                                    const t_grid_room& room, TGridArray& grids, t_poll_function poll,
                                    const std::atomic<std::uint8_t>& stop_flag);

private:
    template <typename Rasterise>
    bool build_variant_grids(const std::vector<int>& order, double tolerance, int rotation_center,
                             int starting_direction, bool build, const t_grid_room& room, TGridArray& grids,
                             t_poll_function poll, const std::atomic<std::uint8_t>& stop_flag,
                             Rasterise rasterise);
};
