#include "optim2d/optimizer_ss_2d_int.h"

#include <algorithm>
#include <cmath>

#include "core/base/tolerance.h"
#include "optim2d/layout_work_arrays.h"
#include "optim2d/part_fits_in_waste.h"
#include "optim2d/sheet_layout_operations.h"
#include "optim2d/tolerant_sort.h"

namespace {

double area_of(const t_part_2d_int& part)
{
    return static_cast<double>(part.length) * static_cast<double>(part.width);
}

// A run of identical parts met by the selection: the area of one part and
// how many parts the run holds.
struct t_selection_run {
    double area = 0.0;
    int32_t length = 0;
};

}  // namespace

t_optimizer_ss_2d_int::t_optimizer_ss_2d_int()
{
    parameters.set_defaults();
    parameters.kerf = 0;
    parameters.minimal_break_width = 0;
    parameters.minimal_break_length = 0;
    parameters.first_direction = 0;
    parameters.size_tolerance = 0;
    parameters.maximal_cut_length = 0;
    parameters.minimal_useful_size = 0;
    parameters.single_piece_strips = 0;
    parameters.waste_type = 0;
    parameters.random_seed = 0;
    parameters.cut_all_strips_first = 0;
    parameters.only_same_size_in_a_strip = 0;
    parameters.level = 1;
    parameters.number_of_stages = 2;
    result.part_count = 0;
    result.reset();
}

uint8_t& t_optimizer_ss_2d_int::running_byte(t_layout_kind_2d kind)
{
    switch (kind) {
    case layout_n_stages:
        return running_n_stages;
    case layout_nested:
        return running_nested;
    case layout_guillotine:
    default:
        return running_guillotine;
    }
}

void t_optimizer_ss_2d_int::stop()
{
    idle = 1;
    guillotine.stop();
    n_stages.stop();
    nested.stop();
}

int32_t t_optimizer_ss_2d_int::select_parts(const t_waste_2d_int& whole_sheet, t_parts_array_2d_int& selected) const
{
    // Parts and sheets without a positive size never take part: the fit
    // test refuses them, so no area below is ever zero.
    const double sheet_area = static_cast<double>(sheet.length) * static_cast<double>(sheet.width);
    std::vector<t_selection_run> runs;
    std::vector<std::pair<int32_t, bool>> chosen;  // offered position, turned
    int32_t i = 0;
    while (i < part_count) {
        const t_part_2d_int& part = parts[i];
        bool turned = false;
        if (part_fits_in_waste(part, whole_sheet, 0, sheet, parameters)) {
            turned = false;
        } else if (part.rotation != 0 && part_fits_in_waste(part, whole_sheet, 1, sheet, parameters)) {
            turned = true;
        } else {
            ++i;
            continue;
        }
        // The run of identical parts from i on; a turned run only holds parts
        // that may turn, so that no part is ever laid against its rule.
        int32_t end = i + 1;
        while (end < part_count && parts[end].length == part.length && parts[end].width == part.width &&
               (turned ? parts[end].rotation != 0 : parts[end].rotation == part.rotation))
            ++end;
        const double area = area_of(part);
        double sum = 0.0;
        for (int32_t j = i; j < end; ++j) {
            if (sheet_area >= area + sum) {
                chosen.emplace_back(j, turned);
                sum += area;
            }
        }
        runs.push_back({area, end - i});
        i = end;
    }

    tolerant_sort(runs, [](const t_selection_run& a, const t_selection_run& b) {
        return compare_within(a.area, b.area, 0.01);
    });
    int64_t estimate = 0;
    double remaining = sheet_area;
    for (const t_selection_run& run : runs) {
        if (remaining <= 0.01)
            break;
        const double fitting = std::ceil(remaining / run.area);
        const int64_t take = fitting < run.length ? static_cast<int64_t>(fitting) : run.length;
        estimate += take;
        remaining -= static_cast<double>(take) * run.area;
    }

    selected.reset(static_cast<int32_t>(chosen.size()));
    for (size_t s = 0; s < chosen.size(); ++s) {
        t_part_2d_int record = parts[chosen[s].first];
        if (chosen[s].second) {
            std::swap(record.length, record.width);
            record.transposed = record.transposed ? 0 : 1;  // turned once more against the caller
        }
        selected[static_cast<int32_t>(s)] = record;
    }
    return static_cast<int32_t>(std::min<int64_t>(estimate, INT32_MAX));
}

void t_optimizer_ss_2d_int::count_copies()
{
    copies = 1;
    const int32_t pieces_in_layout = result.piece_count;
    if (pieces_in_layout <= 0)
        return;
    if (result.part_layers.size() < static_cast<size_t>(part_count))
        result.part_layers.resize(static_cast<size_t>(part_count), -1);
    for (;;) {
        const int32_t k = copies;
        bool complete = true;
        for (int32_t i = 0; i < pieces_in_layout; ++i) {
            const t_piece_2d_int& piece = result.pieces[static_cast<size_t>(i)];
            const t_part_2d_int& laid = parts[piece.part_index];
            // The turn the layout gave the laid record. The rotated byte also
            // counts the turn a record may carry from its caller (a part
            // offered turned for its grain), which is no turn of the layout.
            const bool layout_turn = (piece.rotated != 0) != (laid.transposed != 0);
            int32_t found = -1;
            bool turn = false;
            for (int32_t j = 0; j < part_count && found < 0; ++j) {
                if (result.part_layers[static_cast<size_t>(j)] != -1)
                    continue;
                const t_part_2d_int& candidate = parts[j];
                // A candidate equal to the laid record takes the layout's
                // turn, which it must be allowed to have.
                if (candidate.length == laid.length && candidate.width == laid.width &&
                    (!layout_turn || candidate.rotation != 0)) {
                    found = j;
                    turn = layout_turn;
                } else if (candidate.rotation != 0 && candidate.width == laid.length &&
                           candidate.length == laid.width) {
                    found = j;
                    turn = !layout_turn;
                }
            }
            if (found < 0) {
                complete = false;
                break;
            }
            result.part_layers[static_cast<size_t>(found)] = k;
            const size_t at = static_cast<size_t>(i) + static_cast<size_t>(k) * static_cast<size_t>(pieces_in_layout);
            if (result.pieces.size() <= at)
                result.pieces.resize(at + 1);
            t_piece_2d_int& copy = result.pieces[at];
            copy.part_index = found;
            copy.part_id = parts[found].id;
            // Rotated against the candidate's caller record, like the piece.
            copy.rotated = static_cast<uint8_t>(turn != (parts[found].transposed != 0));
        }
        if (!complete) {
            for (int32_t& layer : result.part_layers)
                if (layer == k)
                    layer = -1;
            return;
        }
        copies += 1;
    }
}

void t_optimizer_ss_2d_int::lay_out(t_layout_kind_2d kind, const t_parts_array_2d_int& selected, int32_t estimate,
                                    const t_waste_2d_int& whole_sheet, int32_t order_kind,
                                    t_factorization_array& divisors, t_random_generator& rng,
                                    void (*progress)(void*), void* progress_data)
{
    // A lone top or left trim is laid out at the opposite edge and the layout
    // mirrored back afterwards: the optimisers fill from the top-left corner,
    // and this keeps the trim cut out of their way.
    t_stock_2d_int computed = sheet;
    bool moved_top = false;
    bool moved_left = false;
    if (kind != layout_nested) {
        if (computed.trims.top > 0 && computed.trims.bottom == 0) {
            computed.trims.bottom = computed.trims.top;
            computed.trims.top = 0;
            moved_top = true;
        }
        if (computed.trims.left > 0 && computed.trims.right == 0) {
            computed.trims.right = computed.trims.left;
            computed.trims.left = 0;
            moved_left = true;
        }
    }

    t_augumented_sheet_2d_int working;
    prepare_working_layout(working, selected.count, sheet.length, sheet.width);

    // Each layout optimiser works with its own copies of the settings.
    auto hand_over = [this](auto& optimizer) -> auto& {
        optimizer.parameters = parameters;
        optimizer.mutation_rate = mutation_rate;
        optimizer.stagnation_limit = stagnation_limit;
        return optimizer;
    };
    switch (kind) {
    case layout_guillotine:
        hand_over(guillotine).run(working, selected, computed, order_kind, estimate, divisors, progress,
                                  progress_data, rng);
        break;
    case layout_n_stages:
        hand_over(n_stages).run(working, selected, computed, order_kind, estimate, divisors, progress, progress_data,
                                rng);
        break;
    case layout_nested:
        hand_over(nested).run(working, selected, whole_sheet, sheet, order_kind, estimate, divisors, progress,
                              progress_data, rng);
        break;
    }

    const int32_t offered = result.part_count;
    result.copy_from(working);
    result.part_count = offered;
    result.part_layers.assign(static_cast<size_t>(offered), -1);
    for (int32_t i = 0; i < selected.count; ++i)
        if (working.part_layers[static_cast<size_t>(i)] == 0)
            result.part_layers[static_cast<size_t>(selected[i].index)] = 0;

    if (moved_top)
        mirror_y(result, sheet.width);
    if (moved_left)
        mirror_x(result, sheet.length);

    // Nested layouts go on filling their free rectangles with the offered
    // parts still left over, until nothing more fits or a stop arrives.
    if (kind == layout_nested)
        while (idle == 0 && nested.fill_free_rectangles(result, parts, part_count, order_kind, sheet, divisors,
                                                         progress, progress_data, rng)) {
        }
}

void t_optimizer_ss_2d_int::run(t_layout_kind_2d kind, int32_t order_kind, t_factorization_array& divisors,
                                t_random_generator& rng, void (*progress)(void*), void* progress_data,
                                void (*solution)(void*), void* solution_data)
{
    idle = 0;
    running_byte(kind) = 1;

    result.destroy();
    result.part_count = part_count;
    result.length = sheet.length;
    result.width = sheet.width;
    result.allocate();
    result.reset();

    t_waste_2d_int whole;
    whole.x2 = sheet.length;
    whole.y2 = sheet.width;
    whole.length = sheet.length;
    whole.width = sheet.width;
    whole.trims = sheet.trims;

    t_parts_array_2d_int selected;
    const int32_t estimate = select_parts(whole, selected);
    if (selected.count == 0) {
        t_waste_2d_int only = whole;
        if (kind != layout_guillotine)
            only.trims = t_trim_2d_int{};
        result.wastes[0] = only;
        result.waste_count = 1;
    } else {
        lay_out(kind, selected, estimate, whole, order_kind, divisors, rng, progress, progress_data);
    }

    remove_empty_wastes(result);
    if (kind == layout_guillotine || kind == layout_n_stages) {
        remove_repeated_cuts(result);
        if (kind == layout_n_stages && parameters.cut_all_strips_first)
            sort_cuts_by_level(result);
        else
            order_cuts(result, 0, 0, sheet.length, sheet.width);
    }
    count_copies();

    idle = 1;
    if (solution)
        solution(solution_data);
    result.destroy();
    running_byte(kind) = 0;
}
