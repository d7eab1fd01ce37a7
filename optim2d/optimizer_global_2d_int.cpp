/*
 * Lays a set of parts out over a stock of sheets, one sheet layout at a time, and keeps the best
 * complete solution. run resolves break sizes and takes either a strip path or the general path.
 * In the general path, prepare sorts stock and parts and builds index maps, and run_schedule
 * repeats attempt over order kinds, repetitions and two sheet-choice rules. Each attempt fills
 * sheets in passes: offer_parts hands the single-sheet layer the parts that fit, and the layer
 * calls back through progress_relay and solution_relay. take_single_sheet_result ranks each result
 * against the pass's best so far, and a better one replaces the sheets and part marks the pass had
 * recorded in working. idle is the shared stop flag that every loop checks.
 */
#include "optim2d/optimizer_global_2d_int.h"

#include <algorithm>
#include <numeric>

#include "core/base/tolerance.h"
#include "optim1d/tovr1d_interface.h"
#include "optim2d/ordering_operators.h"
#include "optim2d/part_fits_in_waste.h"
#include "optim2d/sheet_layout_operations.h"

namespace {

// This is the tolerance passed to compare_within for every area and utilisation comparison in the
// ranks.
constexpr double same_area = 0.01;
// This marker means a break size is unset; run replaces it before the search and puts it back
// afterwards.
constexpr int32_t unset_break = -1;

double area_of(int32_t length, int32_t width)
{
    return static_cast<double>(length) * static_cast<double>(width);
}

// Steps 3 to 6 of both sheet ranks, after the first measure has tied.
int rank_tail(const t_solution_single_sheet_2d_int& c, const t_solution_single_sheet_2d_int& b,
              const t_solution_comparison_2d_int& rules, bool sizes_count)
{
    // A negative result means the candidate ranks ahead and a positive one means it ranks behind;
    // smaller_wins makes a smaller first value win.
    auto smaller_wins = [](int32_t x, int32_t y) { return x < y ? -1 : (x > y ? 1 : 0); };
    // For waste type 1 the smaller used extent wins first. Multi-stage layouts compare along the
    // first cut direction. Other layouts compare along the sheet's longer side, or by the smaller
    // used extent on a square sheet.
    if (rules.waste_type == 1) {
        int r = 0;
        if (rules.n_stages)
            r = rules.first_direction != 0 ? smaller_wins(c.used_length, b.used_length)
                                           : smaller_wins(c.used_width, b.used_width);
        else if (c.width < c.length)
            r = smaller_wins(c.used_length, b.used_length);
        else if (c.length < c.width)
            r = smaller_wins(c.used_width, b.used_width);
        else
            r = smaller_wins(std::min(c.used_length, c.used_width), std::min(b.used_length, b.used_width));
        if (r != 0)
            return r;
    }
    // When sizes count, a candidate on a sheet of another size always loses once the earlier steps
    // tie.
    if (sizes_count && (c.length != b.length || c.width != b.width))
        return 1;
    // A larger largest waste wins, then a larger second waste, beyond the tolerance; the fewer
    // wastes break the last tie.
    if (int r = compare_within(c.largest_waste, b.largest_waste, same_area); r != 0)
        return -r;
    if (int r = compare_within(c.second_waste, b.second_waste, same_area); r != 0)
        return -r;
    if (c.waste_count != b.waste_count)
        return c.waste_count < b.waste_count ? -1 : 1;
    return 0;
}

int rank_by(double candidate_measure, double best_measure, const t_solution_single_sheet_2d_int& c,
            const t_solution_single_sheet_2d_int& b, const t_solution_comparison_2d_int& rules, bool sizes_count)
{
    // A candidate with no pieces loses even against an empty best. An empty best loses to any
    // candidate with pieces, so a pass reset to zero pieces accepts its first non-empty sheet.
    if (c.piece_count == 0)
        return 1;
    if (b.piece_count == 0)
        return -1;
    // The larger measure wins when the two differ by more than the tolerance; otherwise the tail
    // steps decide.
    if (int r = compare_within(candidate_measure, best_measure, same_area); r != 0)
        return -r;
    return rank_tail(c, b, rules, sizes_count);
}

// The figures of a sheet without its layout arrays: the candidate and the
// best sheet of a pass hold no layout of their own.
void copy_sheet_values(t_solution_single_sheet_2d_int& target, const t_solution_single_sheet_2d_int& source)
{
    target.length = source.length;
    target.width = source.width;
    target.part_count = source.part_count;
    target.piece_count = source.piece_count;
    target.waste_count = source.waste_count;
    target.cut_count = source.cut_count;
    target.placed_area = source.placed_area;
    target.utilisation = source.utilisation;
    target.largest_waste = source.largest_waste;
    target.second_waste = source.second_waste;
    target.third_waste = source.third_waste;
    target.used_length = source.used_length;
    target.used_width = source.used_width;
}

}  // namespace

int sheet_rank_by_area(const t_solution_single_sheet_2d_int& candidate, const t_solution_single_sheet_2d_int& best,
                       const t_solution_comparison_2d_int& rules)
{
    // Ranking by placed area counts sheet sizes, so a tie in area and in the waste-type step keeps
    // the sheet already chosen over one of another size.
    return rank_by(candidate.placed_area, best.placed_area, candidate, best, rules, true);
}

int sheet_rank_by_utilisation(const t_solution_single_sheet_2d_int& candidate,
                              const t_solution_single_sheet_2d_int& best, const t_solution_comparison_2d_int& rules)
{
    // Utilisation is placed area relative to sheet area, and this ranking does not count sheet
    // sizes.
    return rank_by(candidate.utilisation, best.utilisation, candidate, best, rules, false);
}

t_attempt_schedule_2d_int plan_attempts(int32_t s, int32_t level, bool single_part)
{
    t_attempt_schedule_2d_int plan;
    // Repetitions and the stagnation limit fall as the size measure s grows. A single part gets
    // one repetition with limit 3, whatever s is.
    if (single_part)
        plan.repetitions = 1, plan.stagnation_limit = 3;
    else if (s < 200)
        plan.repetitions = 10, plan.stagnation_limit = 10;
    else if (s <= 500)
        plan.repetitions = 5, plan.stagnation_limit = 5;
    else if (s <= 1000)
        plan.repetitions = 3, plan.stagnation_limit = 6;
    else if (s <= 1999)
        plan.repetitions = 2, plan.stagnation_limit = 5;
    else
        plan.repetitions = 1, plan.stagnation_limit = 5;

    int32_t cap = 10;
    if (s <= 100)
        cap = 400;
    else if (s <= 500)
        cap = 300;
    else if (s <= 1000)
        cap = 200;
    else if (s <= 5000)
        cap = 100;
    else if (s <= 10000)
        cap = 20;
    // The population level is capped by s. The runs count grows from h/100 + 1, scaled up for
    // small s. For example, s = 150 and level 250 give cap 300, h = 250, l = 3·4 = 12, so 5
    // population runs, with 10 repetitions and a limit of 10.
    const int32_t h = std::min(level, cap);
    int32_t l = h / 100 + 1;
    if (s < 50)
        l *= 7;
    else if (s < 100)
        l *= 5;
    else if (s < 200)
        l *= 4;
    else if (s <= 400)
        l *= 3;
    else if (s <= 600)
        l *= 2;
    else
        l = 1;
    plan.population = h;
    plan.population_runs = l > 20 ? 10 : l > 10 ? 5 : l > 5 ? 3 : l > 3 ? 2 : 1;
    return plan;
}

t_optimizer_global_2d_int::t_optimizer_global_2d_int()
    : single_sheet(std::make_unique<t_tovr_2d_int_ss_interface>())
{
    progress.clear();
    // Kerf 0, unset break sizes, level 1 and two stages replace the defaults from set_defaults.
    parameters.set_defaults();
    parameters.kerf = 0;
    parameters.minimal_break_width = unset_break;
    parameters.minimal_break_length = unset_break;
    parameters.level = 1;
    parameters.number_of_stages = 2;
}

t_optimizer_global_2d_int::~t_optimizer_global_2d_int() = default;

t_solution_comparison_2d_int t_optimizer_global_2d_int::comparison_rules() const
{
    return {parameters.waste_type, n_stages != 0, parameters.first_direction};
}

void t_optimizer_global_2d_int::report(const t_engine_callback& solution_callback)
{
    // reporting stays true only while the solution callback runs.
    reporting = true;
    solution_callback();
    reporting = false;
}

void t_optimizer_global_2d_int::free_run_arrays()
{
    // The input stock and parts are destroyed here too, so they must be given again before the
    // next run.
    single_to_attempt_part = {};
    single_to_facade_part = {};
    sorted_to_facade_stock = {};
    sorted_to_facade_part = {};
    facade_to_sorted_part = {};
    sorted_stock.destroy();
    sorted_parts.destroy();
    facade_parts.destroy();
    facade_stock.destroy();
}

void t_optimizer_global_2d_int::run(const t_engine_callback& progress_callback,
                                    const t_engine_callback& solution_callback)
{
    progress = progress_callback;
    // idle is cleared here and is set again when a run ends or is stopped. Every loop of the
    // schedule and of attempt checks it.
    idle = 0;
    running = true;
    placed_part_count = 0;

    if (facade_stock.count <= 0 || facade_parts.count <= 0) {
        // Nothing to lay out: no callback, and the driver is ready for the
        // next job.
        free_run_arrays();
        idle = 1;
        running = false;
        return;
    }

    strip_kind = find_common_strip_size(facade_parts, facade_stock);
    // The pieces of a strip are parted by cuts across it. With one stage
    // those must be the first direction's cuts; otherwise the sheets are laid
    // out here, where the layouts keep to the stage.
    const bool strips_run_along_x = strip_kind == strip_kind_common_width;
    // With a single-stage multi-stage layout, strip pieces must be parted by first-direction cuts.
    // Strips running the other way fall back to the general path.
    if (n_stages && parameters.number_of_stages <= 1 && strip_kind != strip_kind_none &&
        strips_run_along_x != (parameters.first_direction == 1))
        strip_kind = strip_kind_none;
    if (strip_kind != strip_kind_none) {
        run_strips();
        idle = 1;
        // Each sheet of the strip result adds its pieces to the placed count and, for nested
        // layouts, gets its cuts rebuilt before the totals are taken.
        for (t_list_single_link::t_node* it = best.head; it; it = it->next) {
            t_solution_single_sheet_2d_int& sheet = *t_solution_global_2d_int::sheet_of_node(it);
            placed_part_count += sheet.piece_count;
            if (nested)
                build_nested_cuts(sheet, parameters.kerf);
        }
        best.compute_totals(parameters.minimal_useful_size);
        working.clear();
        report(solution_callback);
        best.clear();
        free_run_arrays();
        running = false;
        return;
    }

    const int32_t set_break_width = parameters.minimal_break_width;
    const int32_t set_break_length = parameters.minimal_break_length;
    // Both unset makes both 0; one unset copies the other. For example, an unset width and a
    // length of 50 give 50 for both during the run. The caller's values are put back before the
    // result is reported.
    if (set_break_width == unset_break && set_break_length == unset_break)
        parameters.minimal_break_width = parameters.minimal_break_length = 0;
    else if (set_break_width == unset_break)
        parameters.minimal_break_width = set_break_length;
    else if (set_break_length == unset_break)
        parameters.minimal_break_length = set_break_width;

    prepare();
    run_schedule();
    group_ends = {};

    idle = 1;
    for (t_list_single_link::t_node* it = best.head; it; it = it->next) {
        t_solution_single_sheet_2d_int& sheet = *t_solution_global_2d_int::sheet_of_node(it);
        // Multi-stage sheets get relative cuts and nested sheets get rebuilt cuts; guillotine
        // sheets keep the cuts they came with.
        if (n_stages)
            build_relative_cuts(sheet);
        else if (nested)
            build_nested_cuts(sheet, parameters.kerf);
        placed_part_count += sheet.piece_count;
    }
    // The cuts of nested sheets were just rebuilt: measure them again.
    best.compute_totals(parameters.minimal_useful_size);

    working.clear();
    parameters.minimal_break_width = set_break_width;
    parameters.minimal_break_length = set_break_length;
    report(solution_callback);
    best.clear();
    free_run_arrays();
    divisors.destroy();
    running = false;
}

void t_optimizer_global_2d_int::prepare()
{
    const int32_t stock_count = facade_stock.count;
    const int32_t part_count = facade_parts.count;

    // The sorted stock is reached through sorted_to_facade_stock, which maps sorted positions back
    // to the caller's indices.
    sorted_to_facade_stock.resize(static_cast<size_t>(stock_count));
    std::iota(sorted_to_facade_stock.begin(), sorted_to_facade_stock.end(), 0);
    // Priority, then area, then the caller's order: a strict order, so the
    // sort is the same on every platform.
    std::sort(sorted_to_facade_stock.begin(), sorted_to_facade_stock.end(), [&](int32_t a, int32_t b) {
        const t_stock_2d_int& x = facade_stock[a];
        const t_stock_2d_int& y = facade_stock[b];
        if (x.priority != y.priority)
            return x.priority < y.priority;
        const int c = compare_within(area_of(x.length, x.width), area_of(y.length, y.width), 1e-4);
        if (c != 0)
            return c < 0;
        return a < b;
    });
    sorted_stock.reset(stock_count);
    for (int32_t i = 0; i < stock_count; ++i)
        sorted_stock[i] = facade_stock[sorted_to_facade_stock[static_cast<size_t>(i)]];

    // fit_count is the number of stock sheets a part fits on in either orientation, by raw size
    // with no trims or grain. It is set on the input parts before they are copied for sorting.
    for (int32_t i = 0; i < part_count; ++i) {
        t_part_2d_int& part = facade_parts[i];
        part.fit_count = 0;
        for (int32_t s = 0; s < stock_count; ++s) {
            const t_stock_2d_int& sheet = facade_stock[s];
            if ((sheet.length >= part.length && sheet.width >= part.width) ||
                (sheet.width >= part.length && sheet.length >= part.width))
                ++part.fit_count;
        }
    }
    sorted_parts.reset(part_count);
    for (int32_t i = 0; i < part_count; ++i)
        sorted_parts[i] = facade_parts[i];
    sorted_to_facade_part.resize(static_cast<size_t>(part_count));
    std::iota(sorted_to_facade_part.begin(), sorted_to_facade_part.end(), 0);
    // The sort reorders sorted_parts and the map together; facade_to_sorted_part is then its
    // inverse.
    sort_parts_fit_area(sorted_parts, &sorted_to_facade_part, nullptr);
    facade_to_sorted_part.assign(static_cast<size_t>(part_count), -1);
    for (int32_t i = 0; i < part_count; ++i)
        facade_to_sorted_part[static_cast<size_t>(sorted_to_facade_part[static_cast<size_t>(i)])] = i;
    single_to_attempt_part.assign(static_cast<size_t>(part_count), -1);
    single_to_facade_part.assign(static_cast<size_t>(part_count), -1);

    // group_ends holds the end index, exclusive, of each run of equal priority in the sorted
    // stock. Priorities 0, 0, 1 give {2, 3}, and the last entry is always stock_count.
    group_ends.clear();
    for (int32_t i = 1; i <= stock_count; ++i)
        if (i == stock_count || sorted_stock[i].priority != sorted_stock[i - 1].priority)
            group_ends.push_back(i);
}

int32_t t_optimizer_global_2d_int::size_measure() const
{
    // run has already returned when stock or parts are empty, so the last entries exist. k counts
    // how many strips, each as long as a part (from the last sorted part backwards) and as wide as
    // the last part, fit into the area of the last sorted sheet. For example, a 1000×500 sheet,
    // width 100 and lengths 2000, 1000, 1500 give k = 3.
    const t_stock_2d_int& last_sheet = sorted_stock[sorted_stock.count - 1];
    const int32_t last_width = sorted_parts[sorted_parts.count - 1].width;
    double rest = area_of(last_sheet.length, last_sheet.width);
    int32_t k = 0;
    for (int32_t i = sorted_parts.count - 1; i >= 0; --i) {
        const double take = area_of(sorted_parts[i].length, last_width);
        if (rest - take <= 0.0)
            break;
        rest -= take;
        ++k;
    }
    int32_t d = 1;
    // d counts changes of size between neighbours in sorted order, so a size that comes back after
    // another size counts again.
    for (int32_t i = 1; i < sorted_stock.count; ++i)
        if (sorted_stock[i].length != sorted_stock[i - 1].length || sorted_stock[i].width != sorted_stock[i - 1].width)
            ++d;
    // Thousands of sheet sizes times thousands of parts pass the int range;
    // every measure that large gets the least effort anyway.
    return static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(d) * k, INT32_MAX));
}

void t_optimizer_global_2d_int::run_schedule()
{
    const int32_t s = size_measure();
    // The random generator is seeded from the parameters at the start of each schedule.
    random.seed(parameters.random_seed);
    for (t_solution_global_2d_int* solution : {&working, &best}) {
        solution->stock_count = facade_stock.count;
        solution->part_count = facade_parts.count;
    }
    best.reset_for_attempt();

    const t_attempt_schedule_2d_int plan = plan_attempts(s, parameters.level, sorted_parts.count == 1);
    stagnation_limit = plan.stagnation_limit;
    const t_solution_comparison_2d_int rules = comparison_rules();
    // Each try starts working afresh, and best copies it only when it ranks strictly ahead.
    auto try_once = [&](int32_t population, int32_t order_kind, uint8_t rule) {
        working.reset_for_attempt();
        attempt(population, order_kind, rule);
        if (working.is_better_than(best, rules))
            best.copy_from(working);
    };

    // Every order kind is tried for every repetition under both sheet-choice rules with a
    // population of one. idle cuts all three loops short.
    for (int32_t kind = 0; kind < order_kind_count && !idle; ++kind)
        for (int32_t r = 0; r < plan.repetitions && !idle; ++r)
            for (uint8_t rule : {uint8_t{0}, uint8_t{1}}) {
                try_once(1, kind, rule);
                if (idle)
                    break;
            }

    // Population searches run only when the planned population exceeds 5, and always use order
    // kind 0 and rule 0.
    if (plan.population <= 5)
        return;
    for (int32_t m = 0; m < plan.population_runs && !idle; ++m)
        try_once(plan.population, 0, 0);
}

void t_optimizer_global_2d_int::attempt(int32_t population, int32_t order_kind, uint8_t rule)
{
    // take_single_sheet_result reads the rule set here when it ranks each layer result.
    sheet_choice_rule = rule;
    candidate = std::make_unique<t_solution_single_sheet_2d_int>();
    best_of_pass = std::make_unique<t_solution_single_sheet_2d_int>();
    attempt_stock = sorted_stock;
    attempt_parts = sorted_parts;
    // These marks record which parts and stock records the current pass assigned, so a better
    // sheet found later in the pass can undo them.
    part_in_pass.assign(static_cast<size_t>(facade_parts.count), 0);
    stock_in_pass.assign(static_cast<size_t>(facade_stock.count), 0);
    pass_start = 0;
    std::fill(single_to_facade_part.begin(), single_to_facade_part.end(), -1);
    single_sheet->set_part_count(attempt_parts.count);

    while (working.count < attempt_stock.count && !idle) {
        current_stock = -1;
        best_of_pass->piece_count = best_of_pass->waste_count = best_of_pass->cut_count = 0;
        // A sheet with the same size as the last one tried in this pass is skipped, even in a
        // later priority group. It is compared only with that last one.
        int32_t tried_before = -1;
        int32_t group_start = 0;
        for (const int32_t group_end : group_ends) {
            bool offered_in_group = false;
            for (int32_t r = group_start; r < group_end && !idle; ++r) {
                const t_stock_2d_int& sheet = attempt_stock[r];
                if (working.stock_use[static_cast<size_t>(sorted_to_facade_stock[static_cast<size_t>(r)])] != -1)
                    continue;
                if (tried_before >= 0 && attempt_stock[tried_before].length == sheet.length &&
                    attempt_stock[tried_before].width == sheet.width)
                    continue;
                tried_before = r;
                current_stock = r;
                set_up_single_sheet(sheet, population);
                int32_t offered = 0;
                const int32_t considered = offer_parts(sheet, offered);
                // When nothing was considered, every part is already placed, so the rest of the
                // group is not tried.
                if (offered > 0) {
                    run_single_sheet(order_kind);
                    offered_in_group = true;
                } else if (considered == 0) {
                    break;
                }
            }
            group_start = group_end;
            // Once a group has had parts offered, lower-priority groups wait for a later pass.
            if (offered_in_group || idle)
                break;
        }
        // A pass that added no sheet ends the attempt. Otherwise its choice is fixed and the marks
        // are cleared for the next pass.
        if (idle || working.count == pass_start)
            break;
        pass_start = working.count;
        std::fill(part_in_pass.begin(), part_in_pass.end(), 0);
        std::fill(stock_in_pass.begin(), stock_in_pass.end(), 0);
    }

    single_sheet->set_part_count(0);
    working.compute_totals(parameters.minimal_useful_size);
    attempt_stock.destroy();
    attempt_parts.destroy();
    candidate.reset();
    best_of_pass.reset();
}

void t_optimizer_global_2d_int::set_up_single_sheet(const t_stock_2d_int& sheet, int32_t population)
{
    t_tovr_2d_int_ss_interface& layer = *single_sheet;
    layer.set_sheet_length(sheet.length);
    layer.set_sheet_width(sheet.width);
    layer.set_callbacks(this, &progress_relay, &solution_relay);
    layer.set_parameters(parameters);
    layer.set_mutation_rate(mutation_rate);
    layer.set_level(population);
    layer.set_minimal_break_width(parameters.minimal_break_width);
    layer.set_minimal_break_length(parameters.minimal_break_length);
    layer.set_top_trim(sheet.trims.top);
    layer.set_left_trim(sheet.trims.left);
    layer.set_bottom_trim(sheet.trims.bottom);
    layer.set_right_trim(sheet.trims.right);
    layer.set_stagnation_limit(stagnation_limit);
}

int32_t t_optimizer_global_2d_int::offer_parts(const t_stock_2d_int& sheet, int32_t& offered)
{
    t_tovr_2d_int_ss_interface& layer = *single_sheet;
    layer.set_part_count(attempt_parts.count);
    std::fill(single_to_attempt_part.begin(), single_to_attempt_part.end(), -1);
    std::fill(single_to_facade_part.begin(), single_to_facade_part.end(), -1);

    // The whole sheet as free rectangle; the fit test adds the sheet's trims.
    t_waste_2d_int whole;
    whole.x2 = whole.length = sheet.length;
    whole.y2 = whole.width = sheet.width;

    int32_t considered = 0;
    offered = 0;
    for (int32_t i = 0; i < attempt_parts.count; ++i) {
        const int32_t facade = sorted_to_facade_part[static_cast<size_t>(i)];
        // Parts placed in earlier passes are skipped. Parts placed in the current pass are offered
        // again, since the pass's choice may still be replaced.
        if (working.part_placement[static_cast<size_t>(facade)] != -1 && !part_in_pass[static_cast<size_t>(facade)])
            continue;
        ++considered;
        const t_part_2d_int& part = attempt_parts[i];
        const bool fits = part_fits_in_waste(part, whole, 0, sheet, parameters);
        const bool fits_turned = part_fits_in_waste(part, whole, 1, sheet, parameters);
        auto offer = [&](bool turned, uint8_t rotation) {
            const int32_t j = offered++;
            if (turned)
                layer.set_part(j, part.width, part.length, rotation, part.id, part.fit_count, 1);
            else
                layer.set_part(j, part.length, part.width, rotation, part.id, part.fit_count, part.transposed);
            single_to_attempt_part[static_cast<size_t>(j)] = i;
            single_to_facade_part[static_cast<size_t>(j)] = facade;
        };
        // With a sheet grain of 255, a part keeps its own rotation flag and is offered if it fits
        // unturned, or turned when turning is allowed. With both grains non-zero, a matching grain
        // offers the part unturned and a different grain offers it turned. In both cases rotation
        // is fixed at 0. Otherwise any fit offers it with rotation 1.
        if (sheet.grain == 255) {
            if (fits || (part.rotation != 0 && fits_turned))
                offer(false, part.rotation);
        } else if (part.grain != 0 && sheet.grain != 0) {
            if (part.grain == sheet.grain) {
                if (fits)
                    offer(false, 0);
            } else if (fits_turned) {
                offer(true, 0);
            }
        } else if (fits || fits_turned) {
            offer(false, 1);
        }
    }
    // Only the count is reset, to the number of parts actually offered; the part records set above
    // stay.
    layer.set_part_count_only(offered);
    return considered;
}

void t_optimizer_global_2d_int::run_single_sheet(int32_t order_kind)
{
    t_tovr_2d_int_ss_interface& layer = *single_sheet;
    // The guillotine flag wins over nested; with neither set, the layer runs the multi-stage
    // search.
    if (guillotine)
        layer.run_guillotine(order_kind, divisors, random);
    else if (nested)
        layer.run_nested(order_kind, divisors, random);
    else
        layer.run_n_stages(order_kind, divisors, random);
}

void t_optimizer_global_2d_int::progress_relay(void* driver)
{
    auto& self = *static_cast<t_optimizer_global_2d_int*>(driver);
    self.progress();
    // The stop reaches the layer's running search from inside its own progress callback, so
    // clearing idle from the progress callback ends the search.
    if (self.idle)
        self.single_sheet->stop();
}

void t_optimizer_global_2d_int::solution_relay(void* driver)
{
    static_cast<t_optimizer_global_2d_int*>(driver)->take_single_sheet_result();
}

void t_optimizer_global_2d_int::take_single_sheet_result()
{
    const t_tovr_2d_int_ss_interface& layer = *single_sheet;
    const t_augumented_sheet_2d_int& result = layer.result();
    t_solution_single_sheet_2d_int& c = *candidate;
    c.piece_count = layer.get_piece_count();
    c.waste_count = layer.get_waste_count();
    c.cut_count = layer.get_cut_count();
    c.length = layer.get_sheet_length();
    c.width = layer.get_sheet_width();
    c.part_count = layer.get_part_count();
    c.placed_area = result.placed_area;
    const double sheet_area = area_of(c.length, c.width);
    // Utilisation is placed area as a percent of the sheet area, so 1,800,000 placed on a
    // 2000×1000 sheet gives 90. A zero-area sheet gives 0.
    c.utilisation = sheet_area > 0.0 ? c.placed_area * 100.0 / sheet_area : 0.0;
    c.largest_waste = result.largest_waste;
    c.second_waste = result.second_waste;
    c.third_waste = result.third_waste;
    c.used_length = result.used_length;
    c.used_width = result.used_width;

    const t_solution_comparison_2d_int rules = comparison_rules();
    const int by_utilisation = sheet_rank_by_utilisation(c, *best_of_pass, rules);
    // Rule 1 ranks by utilisation alone. Rule 0 ranks by placed area and lets utilisation break an
    // exact tie.
    const bool better = sheet_choice_rule == 1
                            ? by_utilisation < 0
                            : [&] {
                                  const int by_area = sheet_rank_by_area(c, *best_of_pass, rules);
                                  return by_area < 0 || (by_area == 0 && by_utilisation < 0);
                              }();
    better_flag = better ? 1 : 0;
    if (!better)
        return;
    // best_of_pass takes the figures even of a result with no pieces, but such a result adds no
    // sheets.
    copy_sheet_values(*best_of_pass, c);
    if (c.piece_count <= 0)
        return;

    // This sheet replaces whatever the pass had chosen before.
    working.delete_sheets_from(pass_start);
    for (size_t f = 0; f < stock_in_pass.size(); ++f)
        if (stock_in_pass[f]) {
            stock_in_pass[f] = 0;
            working.stock_use[f] = -1;
        }
    for (size_t f = 0; f < part_in_pass.size(); ++f)
        if (part_in_pass[f]) {
            part_in_pass[f] = 0;
            working.part_placement[f] = -1;
        }

    // Identical sheets that follow take the copies of the layout. A record
    // already cut is never counted, so no stock record gives two sheets.
    const t_stock_2d_int& current = attempt_stock[current_stock];
    int32_t copies = 0;
    const int32_t limit = layer.get_copies();
    // Copies are counted over following stock records of the same sheet that are still unused, up
    // to the number of copies the layer laid out.
    while (copies < limit && current_stock + copies < attempt_stock.count) {
        const int32_t r = current_stock + copies;
        if (!attempt_stock[r].is_same_sheet(current) ||
            working.stock_use[static_cast<size_t>(sorted_to_facade_stock[static_cast<size_t>(r)])] != -1)
            break;
        ++copies;
    }
    for (int32_t k = 0; k < copies; ++k) {
        const int32_t facade = sorted_to_facade_stock[static_cast<size_t>(current_stock + k)];
        t_solution_single_sheet_2d_int* sheet = sheet_from_copy(k);
        sheet->stock_index = facade;
        // stock_use records the index the sheet will get in working, which is working.count before
        // the append.
        working.stock_use[static_cast<size_t>(facade)] = working.count;
        stock_in_pass[static_cast<size_t>(facade)] = 1;
        working.append_sheet(sheet);
    }
    for (int32_t j = 0; j < layer.get_part_count(); ++j) {
        const int32_t copy = layer.get_part_layer(j);
        // Parts laid on copies with no free stock record left stay unplaced and are offered again
        // in a later pass.
        if (copy < 0 || copy >= copies)
            continue;
        const int32_t facade = single_to_facade_part[static_cast<size_t>(j)];
        working.part_placement[static_cast<size_t>(facade)] =
            sorted_to_facade_stock[static_cast<size_t>(current_stock + copy)];
        part_in_pass[static_cast<size_t>(facade)] = 1;
    }
}

t_solution_single_sheet_2d_int* t_optimizer_global_2d_int::sheet_from_copy(int32_t copy) const
{
    const t_tovr_2d_int_ss_interface& layer = *single_sheet;
    const t_augumented_sheet_2d_int& result = layer.result();
    const t_solution_single_sheet_2d_int& values = *candidate;
    auto* sheet = new t_solution_single_sheet_2d_int;
    sheet->length = values.length;
    sheet->width = values.width;
    sheet->part_count = values.part_count;

    sheet->cut_count = values.cut_count;
    // The cuts and wastes of the layer result are shared by every copy; only the pieces are
    // fetched per copy.
    sheet->cuts.assign(result.cuts.begin(), result.cuts.begin() + values.cut_count);
    for (t_cutline_2d_int& cut : sheet->cuts)
        cut.side = 0;

    sheet->piece_count = values.piece_count;
    sheet->pieces.resize(static_cast<size_t>(values.piece_count));
    for (int32_t i = 0; i < values.piece_count; ++i) {
        t_piece_2d_int& p = sheet->pieces[static_cast<size_t>(i)];
        // get_piece fills the piece for the given copy. The piece's single-sheet part index is
        // then mapped back to the caller's part index.
        layer.get_piece(i, copy, p);
        p.length = p.x2 - p.x1;
        p.width = p.y2 - p.y1;
        p.part_index = single_to_facade_part[static_cast<size_t>(p.part_index)];
    }

    sheet->waste_count = values.waste_count;
    sheet->wastes.assign(result.wastes.begin(), result.wastes.begin() + values.waste_count);
    for (t_waste_2d_int& w : sheet->wastes) {
        w.length = w.x2 - w.x1;
        w.width = w.y2 - w.y1;
    }

    sheet->placed_area = values.placed_area;
    sheet->utilisation = values.utilisation;
    sheet->largest_waste = values.largest_waste;
    sheet->second_waste = values.second_waste;
    sheet->third_waste = values.third_waste;
    sheet->waste_area = result.waste_area;
    sheet->used_length = values.used_length;
    sheet->used_width = values.used_width;
    return sheet;
}

