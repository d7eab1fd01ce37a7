/*
 * Helpers that drive a run the way its search does, for tests of what comes out. add_part and
 * add_sheet number items as they join the run, prepare_run runs both preparation phases, and
 * lay_out_sheets decodes one chromosome per sheet and returns the layouts in the sheet's own
 * frame. The order matters: parts and sheets are added first, then prepare_run, then
 * lay_out_sheets, which reads the prepared grids and writes each placed part's sheet into
 * run.best_solution.part_sheet, which the next sheet's selection reads.
 */
#pragma once

// Drives the run's preparation and single-sheet decodes the way the search
// does, for tests of what comes out of them.

#include <utility>
#include <vector>

#include "core/base/random_generator.h"
#include "nesting/bounds_array.h"
#include "nesting/chromosome_nested_any.h"
#include "nesting/decode_on_sheet.h"
#include "nesting/optimizer_global_any.h"
#include "nesting/result_frame.h"
#include "nesting/sheet_candidates.h"
#include "nesting/solution_single_sheet_any.h"
#include "nesting/x_grid.h"

inline void add_part(t_optimizer_global_any& run, t_part_any part)
{
    // The index equals the position in the array; ids are offset by 100 for parts and 200 for
    // sheets.
    part.index = run.parts.count();
    part.id = 100 + part.index;
    run.parts.parts.push_back(std::move(part));
}

inline void add_sheet(t_optimizer_global_any& run, t_stock_any sheet)
{
    sheet.index = run.sheets.count();
    sheet.id = 200 + sheet.index;
    run.sheets.items.push_back(std::move(sheet));
}

// Both phases with the run flags of a run in progress; false when the
// preparation ended early.
inline bool prepare_run(t_optimizer_global_any& run, t_poll_function poll = nullptr)
{
    run.stop_flag = run_flag_clear;
    run.idle_flag = run_flag_clear;
    // The && skips the grid phase when the outline phase returns false.
    return run.prepare_outlines(poll) && run.prepare_grids(poll);
}

// Memo arrays for a number of workers, as the population search makes them.
struct worker_memos {
    std::vector<t_bounds_array> plain;
    std::vector<t_bounds_array> offset;

    // Plain-outline memos exist only for cutter type 1; otherwise the vector is empty and
    // lay_out_sheets passes nullptr. Every memo array is sized by part_variant_count, so this must
    // follow prepare_run.
    worker_memos(const t_optimizer_global_any& run, int workers)
        : plain(run.parameters.cutter_type == 1 ? std::size_t(workers) : 0), offset(std::size_t(workers))
    {
        for (t_bounds_array& memos : plain)
            memos.allocate(run.part_variant_count);
        for (t_bounds_array& memos : offset)
            memos.allocate(run.part_variant_count);
    }
};

inline t_decode_inputs decode_inputs(const t_optimizer_global_any& run, const t_stock_any& sheet,
                                     const std::vector<int>& candidates)
{
    // The inputs hold pointers to the run, the sheet and the candidate list, so all three must
    // outlive the decode.
    t_decode_inputs in;
    in.parts = &run.parts;
    in.sheet = &sheet;
    in.row_pitch = run.parameters.resolution;
    in.candidates = &candidates;
    in.parameters = &run.parameters;
    in.plain_outline_grids = &run.plain_outline_grids;
    in.offset_outline_grids = &run.offset_outline_grids;
    in.sheet_grids = &run.sheet_grids;
    in.x_scale = run.x_scale;
    in.idle_flag = &run.idle_flag;
    in.stop_flag = &run.stop_flag;
    return in;
}

inline t_chromosome_nested_any seeded_chromosome(const t_optimizer_global_any& run, const std::vector<int>& list,
                                                 int a, t_random_generator& random)
{
    t_chromosome_nested_any c;
    // The chromosome is allocated for the candidate list before initialise seeds it with
    // population index a.
    c.tolerance = run.parameters.precision;
    c.allocate(run.parts, list, int(list.size()));
    c.initialise(run.parts, a, list, int(list.size()), random);
    return c;
}

// One decoded sheet, its pieces turned back into the sheet's own frame.
struct decoded_sheet {
    // Stays -1 until lay_out_sheets sets it from the sheet's index.
    int sheet = -1;
    t_solution_single_sheet_any layout;
};

// Fills the sheets in order, each by one chromosome seeded with population
// index a, as long as parts remain.
inline std::vector<decoded_sheet> lay_out_sheets(t_optimizer_global_any& run, int a)
{
    std::vector<decoded_sheet> result;
    t_random_generator random;
    // Seeded afresh on every call from the run's seed, so the same run and seed index give the
    // same layouts.
    random.seed(run.parameters.random_seed);
    std::vector<int>& part_sheet = run.best_solution.part_sheet;
    // b is a position in sheet_order; each sheet's candidates are chosen after the earlier sheets
    // of this loop have marked their parts in part_sheet.
    for (int b = 0; b < run.sheets.count(); ++b) {
        const t_sheet_candidates candidates = select_parts_for_sheet(part_sheet, run.parts, run.sheets, run.part_order,
                                                                     run.sheet_order, b, run.parameters.precision);
        if (candidates.count() == 0)
            continue;
        const t_stock_any& sheet = run.sheets[run.sheet_order[std::size_t(b)]];
        t_chromosome_nested_any c = seeded_chromosome(run, candidates.list, a, random);
        // Memos are fresh for each sheet and for one worker, so no cached bounds carry over from
        // the sheet before.
        worker_memos memos(run, 1);
        t_decode_inputs in = decode_inputs(run, sheet, candidates.list);
        in.plain_outline_memos = memos.plain.empty() ? nullptr : &memos.plain[0];
        in.offset_outline_memos = &memos.offset[0];
        t_x_grid working;
        // working is the scratch grid the decode fills; only the chromosome's result is kept.
        decode_on_sheet(c, in, working);
        decoded_sheet out;
        out.sheet = sheet.index;
        // The pieces come out in the run's working frame, using its mirroring and axis swap, and
        // are turned back below.
        c.transfer_to_layout(run.parts, sheet, out.layout, run.parameters, run.mirrored_frame, run.swapped_axes);
        for (int i = 0; i < out.layout.piece_count; ++i) {
            t_piece_with_offset_any& piece = out.layout.pieces[std::size_t(i)];
            turn_back_to_sheet_frame(piece, run.parameters.starting_corner, run.parameters.starting_direction);
            // Marks the part as placed on this sheet, which removes it from later sheets'
            // candidates.
            part_sheet[std::size_t(piece.part_index)] = sheet.index;
        }
        result.push_back(std::move(out));
    }
    return result;
}
