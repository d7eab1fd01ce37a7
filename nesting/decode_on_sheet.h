#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "nesting/grid_array.h"
#include "nesting/poll_function.h"
#include "optim1d/engine_callback.h"

class TGridArray;
class t_bounds_array;
class t_chromosome_nested_any;
class t_parameters_any;
class t_parts_any_array;
class t_stock_any;
class t_x_grid;

// Everything one decode reads besides its chromosome and working grid.
// The parts, sheet, parameters, candidates and grids are shared read-only
// by every worker; the memo arrays belong to one worker.
struct t_decode_inputs {
    const t_parts_any_array* parts = nullptr;
    const t_stock_any* sheet = nullptr;
    double row_pitch = 1.0;
    const std::vector<int>* candidates = nullptr;
    const t_parameters_any* parameters = nullptr;
    const TGridArray* plain_outline_grids = nullptr;
    const TGridArray* offset_outline_grids = nullptr;
    // null when cutter_type is not 1.
    t_bounds_array* plain_outline_memos = nullptr;
    t_bounds_array* offset_outline_memos = nullptr;
    const TGridArray* sheet_grids = nullptr;
    double x_scale = 1.0;
    t_poll_function poll = nullptr;
    t_engine_callback progress;
    const std::atomic<std::uint8_t>* idle_flag = nullptr;
    const std::atomic<std::uint8_t>* stop_flag = nullptr;

    // Whether either run flag asks the decode to end.
    bool stopped() const;
    void report() const;
};

// What a placement rule found: the lowest-left grid position of one variant.
struct t_placement_choice {
    t_x_units column = 0;
    int row = 0;
    int variant = -1;
};

// Lays the chromosome's parts out on the sheet, in its order, first with
// the variants its option bytes mark and then with the others; sets
// decoded. The working grid starts as a copy of the sheet's grid and takes
// the grown outline of every placed part. A sheet without a grid places
// nothing. A stop ends the decode with what is placed so far.
void decode_on_sheet(t_chromosome_nested_any& chromosome, const t_decode_inputs& inputs, t_x_grid& working);

// The two placement rules for the part at one position; pass 0 tries the
// variants whose option byte is set, pass 1 the others. True when a
// position was taken.
bool place_lowest(const t_chromosome_nested_any& chromosome, const t_decode_inputs& inputs, const t_x_grid& working,
                  int gene, int pass, double sheet_height, t_placement_choice& choice);
bool place_smallest_bounds(const t_chromosome_nested_any& chromosome, const t_decode_inputs& inputs,
                           const t_x_grid& working, int gene, int pass, t_placement_choice& choice);
