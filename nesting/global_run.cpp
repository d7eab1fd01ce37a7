/*
 * Runs the nesting search: run prepares outlines and grids, may run a rectangle pre-pass, then
 * search fills sheet positions one after another, each by an evolutionary search over the parts
 * that fit that sheet. run stores the poll, progress and random generator in members that
 * search_sheets and search_population read, and end_of_run clears them on each of its three exits.
 * record_layout turns each sheet's winning chromosome into a layout and repeats it over following
 * equal sheets. A working solution replaces best_solution only when better within the precision.
 */
#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "core/base/random_generator.h"
#include "nesting/bounds_array.h"
#include "nesting/chromosome_nested_any.h"
#include "nesting/optimizer_global_any.h"
#include "nesting/optimizer_single_sheet_any.h"
#include "nesting/parallel_evaluation.h"
#include "nesting/result_frame.h"
#include "nesting/sheet_candidates.h"

namespace {

// The mutation rate of the rule byte.
constexpr double rule_mutation_rate = 0.1;

// The best of a population: the lowest index wins a tie.
int best_index(const std::vector<t_chromosome_nested_any>& population, int n)
{
    // Only a strictly greater compare moves best, which keeps the first of equals; with n of 1 or
    // less the loop never runs and 0 comes back.
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (population[std::size_t(i)].compare(population[std::size_t(best)]) > 0)
            best = i;
    return best;
}

}  // namespace

void t_optimizer_global_any::run(t_poll_function poll, t_poll_function end, const t_engine_callback& progress,
                                 const t_engine_callback& finished, const t_engine_callback& prepared)
{
    // Clearing stop_flag here also drops a stop requested before the run started.
    stop_flag = run_flag_clear;
    idle_flag = run_flag_clear;
    t_random_generator random;
    random.seed(parameters.random_seed);
    run_poll = poll;
    run_progress = progress;
    // The generator lives on this frame, so run_random must not outlive the call; end_of_run nulls
    // it on each return.
    run_random = &random;
    population_traces.clear();
    const auto end_of_run = [this] {
        run_poll = nullptr;
        run_progress.clear();
        run_random = nullptr;
    };

    // Grids are built only when outline preparation succeeds; prepared is called either way, and
    // the poll after it can deliver a stop before any search.
    if (prepare_outlines(poll))
        prepare_grids(poll);
    prepared();
    call_poll(poll);

    if (sheets.count() == 0 || parts.count() == 0) {
        // Also after a stop during the preparation, which released them.
        free_orders();
        release();
        stop_flag = run_flag_set;
        idle_flag = run_flag_set;
        end_of_run();
        return;
    }

    // The pre-pass leaves its layouts in the best solution, already in the
    // sheets' own frame.
    const int rectangle_case = classify_rectangle_case();
    // The pre-pass runs for every case but rectangle_case_none; for rectangle_case_only it is the
    // whole answer and the general search is skipped.
    if (rectangle_case != rectangle_case_none)
        run_rectangle_pass();
    if (rectangle_case == rectangle_case_only) {
        stop_flag = run_flag_set;
        idle_flag = run_flag_set;
        free_orders();
        finished();
        best_solution.clear();
        release();
        end_of_run();
        return;
    }

    if (!stopped()) {
        // Without a pre-pass the best solution starts empty; after one it keeps the pre-pass
        // layouts, so search must beat them to replace them.
        if (rectangle_case == rectangle_case_none)
            best_solution.reset();
        // orient_results runs only when search replaced best_solution, so layouts left from the
        // pre-pass are not turned again.
        if (search())
            orient_results();
    }

    // The flags are set before finished so that the result getters, which check idle, answer
    // inside that callback.
    stop_flag = run_flag_set;
    idle_flag = run_flag_set;
    free_orders();
    finished();
    call_poll(end);
    release();
    end_of_run();
}

// A first pass uses a population of 1; above level 1 a second pass uses the level as population,
// e.g. level 50 gives 1 then 50. The return says whether either pass replaced best_solution.
bool t_optimizer_global_any::search()
{
    const double tolerance = parameters.precision;
    t_solution_global_any working;
    working.sheet_count = sheets.count();
    working.part_count = parts.count();
    working.reset();

    bool replaced = false;
    const auto keep_if_better = [&] {
        if (working.is_better_than(best_solution, tolerance)) {
            best_solution.assign(working);
            replaced = true;
        }
    };
    search_sheets(working, 1);
    keep_if_better();
    if (stopped())
        return replaced;
    if (parameters.optimization_level > 1) {
        call_poll(run_poll);
        if (stopped())
            return replaced;
        working.reset();
        search_sheets(working, parameters.optimization_level);
        keep_if_better();
    }
    return replaced;
}

// driver_byte copies parts_all_equal, which search_sheets sets before it allocates any chromosome.
void t_optimizer_global_any::allocate_chromosome(t_chromosome_nested_any& chromosome,
                                                 const t_sheet_candidates& candidates) const
{
    chromosome.allocate(parts, candidates.list, candidates.count());
    chromosome.driver_byte = parts_all_equal;
    chromosome.tolerance = parameters.precision;
}

void t_optimizer_global_any::search_sheets(t_solution_global_any& working, int population)
{
    const double tolerance = parameters.precision;
    const int sheet_count = sheets.count();
    const int part_count = parts.count();
    if (sheet_count == 0 || part_count == 0)
        return;
    // parts_all_equal is 1 only when part_order's last entry is a valid index with group id 0; an
    // empty part_order gives 0.
    const int last = part_order.empty() ? -1 : part_order.back();
    parts_all_equal = last >= 0 && std::size_t(last) < parts.group_ids.size() &&
                              parts.group_ids[std::size_t(last)] == 0
                          ? 1
                          : 0;
    const auto group_at = [this](int b) { return sheets.group_ids[std::size_t(b)]; };

    int b = 0;
    // The loop stops once every sheet holds a layout, the positions run out, or every part is
    // placed.
    while (working.layout_count() < sheet_count && b < sheet_count && working.placed_count < part_count) {
        call_poll(run_poll);
        if (stopped())
            return;
        // record_layout updates working.part_sheet, so each selection sees what earlier sheets
        // took.
        const t_sheet_candidates candidates = select_parts_for_sheet(
            working.part_sheet, parts, sheets, part_order, sheet_order, b, tolerance);
        if (candidates.count() == 0) {
            // Nothing fits this sheet, so nothing fits its equal
            // successors either: go on at the next sheet of another kind.
            const int group = group_at(b);
            ++b;
            while (b < sheet_count && group_at(b) == group)
                ++b;
            continue;
        }
        const t_stock_any& sheet = sheets[sheet_order[std::size_t(b)]];
        t_chromosome_nested_any result;
        allocate_chromosome(result, candidates);
        if (!stopped()) {
            t_optimizer_single_sheet_any record;
            record.construct();
            // searched_position is set first because search_population copies it into the trace it
            // adds.
            searched_position = b;
            search_sheet_layout(candidates, sheet, population, result);
            record.destroy();
        }
        // A layout counts only when decoded with positive covered area. Otherwise b moves to the
        // last position of its group and the ++b below passes it: with positions 2 to 4 in one
        // group and b of 2, sheet 5 is tried next.
        if (result.decoded && result.covered_area > 0) {
            // record_layout returns the last position it filled, so the ++b below resumes after
            // any repeats.
            b = record_layout(working, result, b);
        } else {
            const int group = group_at(b);
            while (b + 1 < sheet_count && group_at(b + 1) == group)
                ++b;
        }
        if (stopped())
            return;
        ++b;
    }
}

int t_optimizer_global_any::record_layout(t_solution_global_any& working, const t_chromosome_nested_any& layout,
                                          int b)
{
    const int sheet_count = sheets.count();
    const int s = sheet_order[std::size_t(b)];
    const t_stock_any& sheet = sheets[s];
    // Taken before the append, so it equals this layout's position in working.layouts.
    working.sheet_layout_index[std::size_t(s)] = working.layout_count();
    auto single = std::make_unique<t_solution_single_sheet_any>();
    layout.transfer_to_layout(parts, sheet, *single, parameters, mirrored_frame != 0, swapped_axes != 0);
    for (int i = 0; i < single->piece_count; ++i)
        working.part_sheet[std::size_t(single->pieces[std::size_t(i)].part_index)] = s;
    single->sheet_index = sheet.index;
    working.covered_area += single->covered_area;
    working.sheet_area += sheet.gross_area;
    working.placed_count += single->piece_count;
    const t_solution_single_sheet_any& recorded = *single;
    working.layouts.append_owned(single.release());

    // t stops at the first position whose sheet differs, so b + 1 to t - 1 are equal successors.
    int t = b + 1;
    while (t < sheet_count && sheets[sheet_order[std::size_t(t)]].equals(sheet, parameters.precision))
        ++t;
    if (b + 1 >= t)
        return b;
    // A run of equal sheets that reaches the last sheet leaves that one to
    // a search of its own, which may place what the repeats leave over
    // better than another copy would.
    const int n = t < sheet_count ? t - b : sheet_count - b - 1;
    // n counts b itself: b of 2 and t of 5 among 8 sheets give n of 3; with only 5 sheets n is 2,
    // leaving position 4 alone. b + u - 1 is the last position covered, so u of 3 from b of 2
    // returns 4.
    const int u = working.repeat_layout(parts, sheets, recorded, n, b, parameters, sheet_order);
    return b + u - 1;
}

void t_optimizer_global_any::search_sheet_layout(const t_sheet_candidates& candidates, const t_stock_any& sheet,
                                                 int population, t_chromosome_nested_any& result)
{
    // Levels 1 to 99 give a limit of 1, 150 gives 2, 250 gives 3.
    stagnation_limit = parameters.optimization_level / 100 + 1;
    search_population(candidates, sheet, population, result);
    // From level 43 a second population is searched, drawing further from the same generator, and
    // replaces the first result only when strictly better.
    if (stopped() || parameters.optimization_level < 43)
        return;
    t_chromosome_nested_any second;
    allocate_chromosome(second, candidates);
    search_population(candidates, sheet, population, second);
    if (second.compare(result) > 0)
        result.assign(second);
}

// Each child is a mutated copy of its parent and replaces it only when strictly better; there is
// no crossover. The loop runs at least one generation unless stopped, and ends after
// stagnation_limit generations in a row without improving result.
void t_optimizer_global_any::search_population(const t_sheet_candidates& candidates, const t_stock_any& sheet,
                                               int population, t_chromosome_nested_any& result)
{
    // A population of 0 or less still searches one chromosome.
    const int n = std::clamp(population, 1, max_population_size);
    const int workers = evaluation_worker_count(parameters.num_threads, n);
    const int genes = candidates.count();
    t_random_generator& random = *run_random;

    // One memo set per evaluation worker; the plain set exists only for cutter type 1.
    std::vector<t_bounds_array> plain_memos(parameters.cutter_type == 1 ? std::size_t(workers) : 0);
    std::vector<t_bounds_array> offset_memos(static_cast<std::size_t>(workers));
    for (t_bounds_array& memos : plain_memos)
        memos.allocate(part_variant_count);
    for (t_bounds_array& memos : offset_memos)
        memos.allocate(part_variant_count);

    std::vector<t_chromosome_nested_any> parents(static_cast<std::size_t>(n));
    std::vector<t_chromosome_nested_any> children(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        allocate_chromosome(parents[std::size_t(i)], candidates);
        allocate_chromosome(children[std::size_t(i)], candidates);
        // Only parents are seeded, each with its slot i; children are overwritten by a parent copy
        // before first use.
        parents[std::size_t(i)].initialise(parts, i, candidates.list, genes, random);
    }

    t_decode_inputs inputs;
    inputs.parts = &parts;
    inputs.sheet = &sheet;
    inputs.row_pitch = parameters.resolution;
    inputs.candidates = &candidates.list;
    inputs.parameters = &parameters;
    inputs.plain_outline_grids = &plain_outline_grids;
    inputs.offset_outline_grids = &offset_outline_grids;
    inputs.sheet_grids = &sheet_grids;
    inputs.x_scale = x_scale;
    inputs.poll = run_poll;
    inputs.progress = run_progress;
    inputs.idle_flag = &idle_flag;
    inputs.stop_flag = &stop_flag;
    const auto evaluate = [&](std::vector<t_chromosome_nested_any>& chromosomes) {
        evaluate_population(chromosomes.data(), n, parameters.num_threads, inputs, plain_memos, offset_memos);
    };

    evaluate(parents);
    result.assign(parents[std::size_t(best_index(parents, n))]);

    t_population_trace& trace = population_traces.emplace_back();
    trace.sheet_position = searched_position;
    trace.population = n;
    int stagnant = 0;
    do {
        run_progress();
        call_poll(run_poll);
        if (stopped())
            break;
        for (int j = 0; j < n; ++j) {
            children[std::size_t(j)].assign(parents[std::size_t(j)]);
            children[std::size_t(j)].mutate(random, rule_mutation_rate);
        }
        evaluate(children);
        ++trace.generations;
        for (int j = 0; j < n; ++j)
            if (children[std::size_t(j)].compare(parents[std::size_t(j)]) > 0)
                parents[std::size_t(j)].assign(children[std::size_t(j)]);
        const t_chromosome_nested_any& best = parents[std::size_t(best_index(parents, n))];
        if (best.compare(result) > 0) {
            result.assign(best);
            stagnant = 0;
        } else {
            ++stagnant;
        }
    } while (stagnant < stagnation_limit);
}

void t_optimizer_global_any::orient_results()
{
    const int corner = parameters.starting_corner;
    const int direction = parameters.starting_direction;
    for (const t_list_single_link_node* node = best_solution.layouts.head; node; node = node->next) {
        t_solution_single_sheet_any& layout = *best_solution.layouts.item(node);
        // The bound also checks the vector's size, so a larger piece_count reads nothing past it.
        for (int i = 0; i < layout.piece_count && std::size_t(i) < layout.pieces.size(); ++i)
            turn_back_to_sheet_frame(layout.pieces[std::size_t(i)], corner, direction);
    }
}
