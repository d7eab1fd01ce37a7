/*
 * Lays parts out on one sheet or on one free rectangle of a sheet, without guillotine cuts, and
 * later fills the free rectangles of a finished layout. run strips the trims off the working sheet
 * and searches it with an evolutionary population. When the sheet is not square it searches the
 * sheet turned by a right angle as well and keeps the better result. It then builds free
 * rectangles, runs a guillotine search whose layout is repacked, and writes the better of the two
 * into the layout in sheet coordinates. The search decodes each chromosome with the scratch array
 * work_pieces_, and stop_byte ends its loop. fill_free_rectangles calls run again on each free
 * rectangle, so one call overwrites best, repacked and the populations of the earlier one.
 */
#include "optim2d/nested_optimizer_2d_int.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "optim2d/guillotine_optimizer_2d_int.h"
#include "optim2d/layout_record_helpers.h"
#include "optim2d/layout_work_arrays.h"
#include "optim2d/ordering_operators.h"
#include "optim2d/part_fits_in_waste.h"
#include "optim2d/population_search.h"
#include "optim2d/sheet_layout_operations.h"

namespace {

// fill_free_rectangles only scans forward over runs of parts that compare equal here, so identical
// parts must sit next to each other in the parts array to form one group.
bool same_part_kind(const t_part_2d_int& a, const t_part_2d_int& b)
{
    return a.length == b.length && a.width == b.width && a.rotation == b.rotation;
}

// Waste area, the three largest wastes and the used extents measured again
// from the layout's records, trim strips left out as the search leaves
// them out.
void measure_layout(t_augumented_sheet_2d_int& layout)
{
    measure_wastes(layout.wastes, layout.waste_count, false, layout.waste_area, layout.largest_waste,
                   layout.second_waste, layout.third_waste);
    // The used extents are the largest right and bottom piece edges; with no pieces both stay 0.
    layout.used_length = 0;
    layout.used_width = 0;
    for (int32_t i = 0; i < layout.piece_count; ++i) {
        layout.used_length = std::max(layout.used_length, layout.pieces[static_cast<size_t>(i)].x2);
        layout.used_width = std::max(layout.used_width, layout.pieces[static_cast<size_t>(i)].y2);
    }
}

}  // namespace

// A level of 0 or below still gives a population of one. create_population allocates twice this
// count.
int32_t t_nested_optimizer_2d_int::population_parameter() const
{
    return std::max(parameters.level, 1);
}

void t_nested_optimizer_2d_int::prepare(t_tovr_2d_int_chromosome_nested& chromosome, int32_t gene_count,
                                        const t_stock_2d_int& sheet, int32_t capacity) const
{
    chromosome.prepare(gene_count, sheet, capacity, parameters.waste_type);
}

void t_nested_optimizer_2d_int::create_population(std::vector<t_tovr_2d_int_chromosome_nested>& chromosomes,
                                                  int32_t gene_count, const t_stock_2d_int& sheet,
                                                  int32_t capacity) const
{
    // Only the first P of the 2·P chromosomes are seeded and decoded before breeding starts. Each
    // chromosome is prepared and given its gene arrays here.
    chromosomes.assign(static_cast<size_t>(2 * population_parameter()), t_tovr_2d_int_chromosome_nested{});
    for (t_tovr_2d_int_chromosome_nested& c : chromosomes) {
        prepare(c, gene_count, sheet, capacity);
        c.allocate_genes();
    }
}

void t_nested_optimizer_2d_int::free_population(std::vector<t_tovr_2d_int_chromosome_nested>& chromosomes) const
{
    chromosomes = {};
}

void t_nested_optimizer_2d_int::seed_population(std::vector<t_tovr_2d_int_chromosome_nested>& chromosomes,
                                                const t_parts_array_2d_int& parts, int32_t order_kind,
                                                t_random_generator& rng) const
{
    const int32_t p = population_parameter();
    for (int32_t i = 0; i < p; ++i) {
        t_tovr_2d_int_chromosome_nested& c = chromosomes[static_cast<size_t>(i)];
        // Every order starts as the identity 0..n−1. A part may only get a random rotation gene if
        // its rotation flag allows turning; otherwise the gene is 0.
        std::iota(c.order.begin(), c.order.end(), 0);
        for (int32_t q = 0; q < parts.count; ++q)
            c.rotation_genes[static_cast<size_t>(q)] = parts[q].rotation != 0 ? static_cast<uint8_t>(rng.next_bit()) : 0;
        // The first five chromosomes get the fixed orderings 0..4, or the caller's order_kind when
        // P is 1; the rest get group-wise shuffles. For example, with P = 8, chromosomes 0–4 take
        // kinds 0–4 and chromosomes 5–7 are shuffled.
        if (i < 5)
            apply_order_kind(p == 1 ? order_kind : i, c.order, parts);
        else
            shuffle_groups(c.order, parts, rng);
    }
}

void t_nested_optimizer_2d_int::rerank(std::vector<t_tovr_2d_int_chromosome_nested>& chromosomes) const
{
    // The bound is the same min(P, 5) that search passes to breed_generation; with P = 3 it is 3.
    rerank_between(chromosomes, std::min(population_parameter(), 5));
}

bool t_nested_optimizer_2d_int::offer_to_best(t_tovr_2d_int_chromosome_nested& winner,
                                              const t_tovr_2d_int_chromosome_nested& candidate)
{
    // Only a strictly better candidate replaces the winner, so on a tie the earlier layout stays.
    if (!t_tovr_2d_int_chromosome_nested::is_better(candidate, winner))
        return false;
    // The winner takes the candidate's values and then swaps its piece array with work_pieces_,
    // the array that decode was handed. The winner's old array becomes the next scratch array, so
    // no piece array is copied.
    winner.copy_from(candidate);
    std::swap(winner.pieces, work_pieces_);
    return true;
}

void t_nested_optimizer_2d_int::search(std::vector<t_tovr_2d_int_chromosome_nested>& chromosomes,
                                       t_tovr_2d_int_chromosome_nested& winner, const t_parts_array_2d_int& parts,
                                       const t_stock_2d_int& sheet, int32_t order_kind, int32_t capacity,
                                       void (*progress)(void*), void* user_data, t_random_generator& rng)
{
    const int32_t p = population_parameter();
    const int32_t f = std::min(p, 5);
    const int32_t k = parameters.kerf;
    auto report = [&] {
        if (progress)
            progress(user_data);
    };

    // The first P chromosomes are decoded and offered once before any breeding, so the winner
    // holds a layout even if the loop stops at once.
    create_population(chromosomes, parts.count, sheet, capacity);
    seed_population(chromosomes, parts, order_kind, rng);
    for (int32_t i = 0; i < p; ++i) {
        t_tovr_2d_int_chromosome_nested& c = chromosomes[static_cast<size_t>(i)];
        c.decode(parts, sheet, work_pieces_, k);
        offer_to_best(winner, c);
    }
    report();
    int32_t stagnation = 0;
    // The progress callback runs before each check of stop_byte, so a stop() made from the
    // callback ends the search before the next generation. stagnation counts generations in a row
    // that gave no new winner; any improvement resets it to 0.
    while (true) {
        report();
        if (stop_byte || stagnation >= stagnation_limit)
            break;
        const bool improved = breed_generation(
            chromosomes, p, f, parts, mutation_rate, rng,
            [&](t_tovr_2d_int_chromosome_nested& c) { c.decode(parts, sheet, work_pieces_, k); },
            [&](const t_tovr_2d_int_chromosome_nested& c) { return offer_to_best(winner, c); });
        rerank(chromosomes);
        stagnation = improved ? 0 : stagnation + 1;
    }
    free_population(chromosomes);
}

void t_nested_optimizer_2d_int::repack_guillotine(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                                                  int32_t order_kind, int32_t capacity,
                                                  t_factorization_array& divisors, void (*progress)(void*),
                                                  void* user_data, t_random_generator& rng)
{
    // The guillotine search takes this optimizer's parameters, mutation rate and stagnation limit,
    // with maximal_cut_length set to 0. Its own sheet output goes into the discarded layout; only
    // guillotine.best is used below.
    t_guillotine_optimizer_2d_int guillotine;
    guillotine.parameters = parameters;
    guillotine.parameters.maximal_cut_length = 0;
    guillotine.mutation_rate = mutation_rate;
    guillotine.stagnation_limit = stagnation_limit;
    guillotine.release_flag = 0;
    t_augumented_sheet_2d_int discarded;
    prepare_working_layout(discarded, parts.count, sheet.length, sheet.width);
    guillotine.run(discarded, parts, sheet, order_kind, capacity, divisors, progress, user_data, rng);
    stop_byte = 1;

    // Pieces in rows from the top, left to right within a row.
    t_tovr_2d_int_chromosome_guillotine& laid = guillotine.best;
    // The pairwise swaps sort the pieces into the order compare_pieces_nested defines; this takes
    // quadratic time in the piece count.
    for (int32_t a = 0; a < laid.piece_count; ++a)
        for (int32_t b = a + 1; b < laid.piece_count; ++b)
            if (compare_pieces_nested(laid.pieces[static_cast<size_t>(a)], laid.pieces[static_cast<size_t>(b)]) > 0)
                std::swap(laid.pieces[static_cast<size_t>(a)], laid.pieces[static_cast<size_t>(b)]);

    // repacked is rebuilt from nothing, and it gets free rectangles from the same builder as best,
    // so is_better_final compares layouts measured the same way. laid.release() then frees the
    // guillotine winner's arrays.
    repacked = t_tovr_2d_int_chromosome_nested{};
    prepare(repacked, parts.count, sheet, capacity);
    repacked.allocate_with_layout();
    repacked.repack(laid, parts, sheet, parameters.kerf);
    repacked.build_free_rectangles(sheet, parameters.kerf);
    laid.release();
}

void t_nested_optimizer_2d_int::run(t_augumented_sheet_2d_int& layout, const t_parts_array_2d_int& parts,
                                    const t_waste_2d_int& region, const t_stock_2d_int& sheet, int32_t order_kind,
                                    int32_t estimate, t_factorization_array& divisors, void (*progress)(void*),
                                    void* user_data, t_random_generator& rng)
{
    const int32_t n = parts.count;
    const int32_t k = parameters.kerf;
    const int32_t useful = parameters.minimal_useful_size;
    // Grows divisors to hold n entries before the guillotine search in repack_guillotine uses
    // them.
    divisors.grow(n);

    // The search works on a sheet without trims: the region itself, or for
    // the whole sheet the part inside its trims.
    const int32_t region_length = region.x2 - region.x1;
    const int32_t region_width = region.y2 - region.y1;
    // A region counts as the whole sheet only when it matches the sheet's bounds exactly. For
    // example, a 2800×2070 sheet with trims of 10 left, 10 right, 15 top and 5 bottom gives a
    // 2780×2050 working sheet.
    const bool whole_sheet =
        region.x1 == 0 && region.y1 == 0 && region.x2 == sheet.length && region.y2 == sheet.width;
    t_stock_2d_int work;
    work.length = region_length;
    work.width = region_width;
    if (whole_sheet) {
        work.length -= sheet.trims.left + sheet.trims.right;
        work.width -= sheet.trims.top + sheet.trims.bottom;
    }
    const int32_t capacity = std::max(estimate, 0);
    // stop_byte is cleared so the search loop can run; it is set to 1 again when run finishes.
    stop_byte = 0;

    layout.piece_count = 0;
    layout.cut_count = 0;
    layout.waste_count = 0;
    // resize only fills the entries it adds, so the fill is needed to reset to −1 any part layers
    // left over from an earlier use of the layout.
    layout.part_layers.resize(static_cast<size_t>(std::max(n, layout.part_count)), -1);
    std::fill(layout.part_layers.begin(), layout.part_layers.end(), -1);

    // With no parts, or no room left inside the trims, no search runs. The layout still gets its
    // size and, for the whole sheet, its trim wastes.
    if (n > 0 && work.length > 0 && work.width > 0) {
        work_pieces_.assign(static_cast<size_t>(std::max(capacity, n)), t_piece_2d_int{});
        best = t_tovr_2d_int_chromosome_nested{};
        prepare(best, n, work, capacity);
        best.allocate_with_layout();
        search(population, best, parts, work, order_kind, capacity, progress, user_data, rng);

        // A square sheet turned is the same problem, so the second search runs only when length
        // and width differ.
        if (work.length != work.width) {
            t_parts_array_2d_int turned(n);
            parts.copy_transposed(turned);
            t_stock_2d_int work_turned;
            work_turned.length = work.width;
            work_turned.width = work.length;
            transposed_best = t_tovr_2d_int_chromosome_nested{};
            prepare(transposed_best, n, work_turned, capacity);
            transposed_best.allocate_with_layout();
            search(transposed_population, transposed_best, turned, work_turned, order_kind, capacity, progress,
                   user_data, rng);
            if (t_tovr_2d_int_chromosome_nested::is_better_transposed(transposed_best, best, useful)) {
                // Sheet and parts were turned together, so a piece turned
                // back keeps its rotated byte.
                for (int32_t i = 0; i < transposed_best.piece_count; ++i) {
                    t_piece_2d_int& piece = transposed_best.pieces[static_cast<size_t>(i)];
                    // Each piece's coordinates are turned back and its length and width are taken
                    // again from the new corners. Wastes are handled the same way.
                    transpose_rectangle(piece);
                    piece.length = piece.x2 - piece.x1;
                    piece.width = piece.y2 - piece.y1;
                }
                for (int32_t i = 0; i < transposed_best.waste_count; ++i) {
                    t_waste_2d_int& w = transposed_best.wastes[static_cast<size_t>(i)];
                    transpose_rectangle(w);
                    w.length = w.x2 - w.x1;
                    w.width = w.y2 - w.y1;
                }
                // The turned layout measured the sheet with its sides exchanged, so the sheet size
                // is set back and the used extents are swapped.
                transposed_best.length = work.length;
                transposed_best.width = work.width;
                std::swap(transposed_best.used_length, transposed_best.used_width);
                best = std::move(transposed_best);
            }
            // Resetting drops the turned layout's arrays, whether or not they were moved into
            // best.
            transposed_best = t_tovr_2d_int_chromosome_nested{};
        }

        // Free rectangles for the nested winner are built only now, after the turned result may
        // have replaced it.
        best.build_free_rectangles(work, k);
        repack_guillotine(parts, work, order_kind, capacity, divisors, progress, user_data, rng);
        if (t_tovr_2d_int_chromosome_nested::is_better_final(repacked, best, useful))
            repacked.write_to_sheet(layout);
        else
            best.write_to_sheet(layout);
    }
    stop_byte = 1;
    // The layout is sized to the region, trims included, even though the search ran on the trimmed
    // sheet.
    layout.length = region_length;
    layout.width = region_width;

    if (whole_sheet) {
        // The search placed pieces relative to the trim corner, so the whole layout is moved by
        // the left and top trims. The used extents grow by those trims only when there are pieces,
        // and never by a negative trim.
        shift_x(layout, sheet.trims.left);
        shift_y(layout, sheet.trims.top);
        if (layout.piece_count > 0) {
            layout.used_length += std::max(sheet.trims.left, 0);
            layout.used_width += std::max(sheet.trims.top, 0);
        }
        add_trim_wastes(layout, sheet);
    }

    // Only the layout keeps the result; the working chromosomes and the scratch pieces are freed.
    best.release();
    repacked.release();
    work_pieces_ = {};
}

bool t_nested_optimizer_2d_int::fill_free_rectangles(t_augumented_sheet_2d_int& layout,
                                                     const t_parts_array_2d_int& parts, int32_t part_count,
                                                     int32_t order_kind, const t_stock_2d_int& sheet,
                                                     t_factorization_array& divisors, void (*progress)(void*),
                                                     void* user_data, t_random_generator& rng)
{
    bool changed = false;
    const int32_t k = parameters.kerf;
    // i moves on only when a rectangle is passed over. When a rectangle is taken, it is erased, so
    // the next rectangle slides into index i, and any leftover rectangle is added at the end of
    // the live wastes to be tried later.
    int32_t i = 0;
    while (i < layout.waste_count) {
        const t_waste_2d_int r = layout.wastes[static_cast<size_t>(i)];
        const double room = rectangle_area(r.length, r.width);

        // Candidates: the unplaced parts of each group of identical parts
        // that fits, unturned when it can, while their area stays within r's.
        t_parts_array_2d_int candidates(part_count);
        std::vector<int32_t> source;
        double taken = 0.0;
        // Parts are walked one run of identical parts at a time. first is the first still-unplaced
        // part of the run; only that part's fit is tested, unturned first and turned only if its
        // rotation is allowed.
        int32_t g = 0;
        while (g < part_count) {
            int32_t end = g + 1;
            while (end < part_count && same_part_kind(parts[end], parts[g]))
                ++end;
            int32_t first = g;
            while (first < end && layout.part_layers[static_cast<size_t>(first)] != -1)
                ++first;
            int orientation = -1;
            if (first < end) {
                if (part_fits_in_waste(parts[first], r, 0, sheet, parameters))
                    orientation = 0;
                else if (parts[first].rotation != 0 && part_fits_in_waste(parts[first], r, 1, sheet, parameters))
                    orientation = 1;
            }
            // Unplaced parts of the group are added while their total area stays within r's area.
            // For example, with r at 1000×500 (500000) and five unplaced 400×300 parts (120000
            // each), four are taken (480000) and the fifth would reach 600000. The break stops
            // only this group; later groups are still tried.
            for (int32_t q = first; orientation >= 0 && q < end; ++q) {
                if (layout.part_layers[static_cast<size_t>(q)] != -1)
                    continue;
                const double area = rectangle_area(parts[q].length, parts[q].width);
                if (taken + area > room)
                    break;
                taken += area;
                t_part_2d_int candidate = parts[q];
                // A turned candidate has its sides exchanged and its transposed flag toggled, so
                // the layout records that it was turned.
                if (orientation == 1) {
                    std::swap(candidate.length, candidate.width);
                    candidate.transposed ^= 1;
                }
                candidates[static_cast<int>(source.size())] = candidate;
                source.push_back(q);
            }
            g = end;
        }
        if (source.empty()) {
            ++i;
            continue;
        }

        const int32_t m = static_cast<int32_t>(source.size());
        candidates.count = m;
        t_augumented_sheet_2d_int sub;
        prepare_working_layout(sub, m, r.length, r.width);
        // The recursive run lays the candidates out relative to r's corner, so every piece and
        // leftover rectangle below is moved by r.x1 and r.y1.
        run(sub, candidates, r, sheet, order_kind, m, divisors, progress, user_data, rng);

        // Only a result that leaves one free rectangle, smaller than r, is
        // taken, or one whose pieces use up all of r; and pieces put into two
        // neighbouring free rectangles must still keep a kerf from each other.
        bool take = (sub.waste_count == 1 &&
                     (sub.wastes[0].length != r.length || sub.wastes[0].width != r.width)) ||
                    (sub.waste_count == 0 && sub.piece_count > 0);
        // Each new piece, moved into sheet coordinates, must be kerf_apart from every piece
        // already on the sheet. One clash rejects the whole result for r.
        for (int32_t a = 0; take && a < sub.piece_count; ++a) {
            t_piece_2d_int moved = sub.pieces[static_cast<size_t>(a)];
            moved.x1 += r.x1;
            moved.x2 += r.x1;
            moved.y1 += r.y1;
            moved.y2 += r.y1;
            for (int32_t b = 0; take && b < layout.piece_count; ++b)
                take = kerf_apart(moved, layout.pieces[static_cast<size_t>(b)], k);
        }
        if (!take) {
            ++i;
            continue;
        }

        layout.placed_area += sub.placed_area;
        // sub's part layer c belongs to the candidate built from source[c]. Only candidates that
        // sub placed, with layer 0, are marked placed in the sheet layout.
        for (int32_t c = 0; c < m; ++c)
            if (sub.part_layers[static_cast<size_t>(c)] == 0)
                layout.part_layers[static_cast<size_t>(source[static_cast<size_t>(c)])] = 0;
        for (int32_t a = 0; a < sub.piece_count; ++a) {
            // New pieces are appended after the existing ones, moved from r-relative to sheet
            // coordinates.
            t_piece_2d_int& piece = slot_at(layout.pieces, layout.piece_count++);
            piece = sub.pieces[static_cast<size_t>(a)];
            piece.x1 += r.x1;
            piece.x2 += r.x1;
            piece.y1 += r.y1;
            piece.y2 += r.y1;
        }
        layout.wastes.erase(layout.wastes.begin() + i);
        if (sub.waste_count == 1) {
            t_waste_2d_int rest = sub.wastes[0];
            rest.x1 += r.x1;
            rest.x2 += r.x1;
            rest.y1 += r.y1;
            rest.y2 += r.y1;
            set_border_trims(rest, sheet);
            // After the erase, the live wastes fill indices up to waste_count − 2, so inserting at
            // waste_count − 1 puts the leftover last and keeps waste_count unchanged.
            layout.wastes.insert(layout.wastes.begin() + (layout.waste_count - 1), rest);
        } else {
            layout.waste_count -= 1;
        }
        // The waste of the sheet loses r and gains what is left of it.
        measure_layout(layout);
        changed = true;
    }
    return changed;
}
