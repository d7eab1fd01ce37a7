// Portfolio strategies that build a solution bar after bar, letting the
// single-bar optimiser decide what goes on each bar.
#include <algorithm>

#include "core/base/random_generator.h"
#include "optim1d/optimizer_global_1d.h"

namespace {

// The user pointer is the optimiser that configure_single_bar and fill_sequential_with register as
// this, so the cast holds only for callbacks set that way.
t_optimizer_global_1d& optimizer_of(void* user_data)
{
    return *static_cast<t_optimizer_global_1d*>(user_data);
}

// The context pointer is the t_fill_context that the fill strategies pass to set_callbacks; it
// lives on their stack for the whole run.
t_optimizer_global_1d::t_fill_context& context_of(void* context)
{
    return *static_cast<t_optimizer_global_1d::t_fill_context*>(context);
}

// Used length is the sum of whole bar lengths. It is recomputed from scratch after each fill,
// since build_bar does not add to it.
void sum_used_length(t_solution_global_1d& s)
{
    s.used_length = 0;
    for (const auto& bar : s.bars)
        s.used_length += bar->length;
}

// Leading records of t that share the first record's length.
int first_length_run(const t_stock_1d_int_array& t)
{
    // With lengths 6000, 6000, 4000 this returns 2. For an empty array the count test fails first,
    // so t[0] is never read.
    int n = 0;
    while (n < t.count() && t[n].length == t[0].length)
        ++n;
    return n;
}

} // namespace

// Points the single-bar optimiser at one stock record for the next run. The finish callback
// follows kind: repeated collects several bars, single collects one, and trial only records the
// result. stop_on_stagnation is the generation callback unless a caller overrides it afterwards.
void t_optimizer_global_1d::configure_single_bar(const t_stock_1d_int& r, t_fill_context& context, t_fill_kind kind,
                                                 bool grouping, int population)
{
    t_optimizer_single_bar_1d& sb = *single_bar;
    // The shared settings come first, so the record-specific values set below are the ones the run
    // sees.
    configure_single_bar_settings();
    sb.stock = r;
    sb.population_size = population;
    sb.stock_price = r.price;
    sb.group_repeated_bars_enabled = grouping ? 1 : 0;
    t_single_bar_callback finished = kind == t_fill_kind::repeated ? &collect_repeated_bars
                                     : kind == t_fill_kind::single ? &collect_single_bar
                                                                   : &record_trial;
    sb.set_callbacks(this, &stop_on_stagnation, finished, &context);
    // Reset so that generations counted in an earlier run cannot stop this one early.
    stagnation = 0;
}

// Chooses the parts the next run may place: those with no stock yet that fit in r's length. For
// each single-bar part, candidate_map keeps its position in p, which build_bar needs to map
// results back.
bool t_optimizer_global_1d::offer(t_fill_context& context, const t_stock_1d_int& r)
{
    const t_part_1d_int_array& p = *context.parts;
    const t_solution_global_1d& s = *context.solution;
    context.candidate_map.clear();
    int unplaced = 0;
    for (int i = 0; i < p.count(); ++i) {
        if (s.stock_of_part(p[i].index) != -1)
            continue;
        ++unplaced;
        if (p[i].length <= r.length)
            context.candidate_map.push_back(i);
    }
    // Returns false when every part is placed or none of the rest fits r; callers end their loop
    // or scan on it.
    if (unplaced == 0 || context.candidate_map.empty())
        return false;
    t_optimizer_single_bar_1d& sb = *single_bar;
    sb.set_part_count(static_cast<int>(context.candidate_map.size()));
    for (size_t w = 0; w < context.candidate_map.size(); ++w)
        sb.parts.items[w] = p[context.candidate_map[w]];
    return true;
}

// Copies bar bar_number of the finished run into the solution on record stock_position. Each
// piece's part gets that record in part_stock, and the bar's placed length, waste, price and value
// are added to the totals.
void t_optimizer_global_1d::build_bar(t_fill_context& context, int bar_number, int stock_position)
{
    t_optimizer_single_bar_1d& sb = *single_bar;
    t_solution_global_1d& s = *context.solution;
    const t_part_1d_int_array& p = *context.parts;
    const t_stock_1d_int& record = (*context.stock)[stock_position];
    auto bar = std::make_unique<t_solution_single_bar_1d>();
    // For repeated bars this is t[0]'s length; by first_length_run, the records used for them
    // share that length.
    bar->length = sb.stock.length;
    t_bar_piece_1d piece;
    for (int i = 0; sb.get_bar_piece(i, bar_number, piece); ++i) {
        // piece.part_index counts in the single-bar list, so it is looked up through candidate_map
        // to reach the part in p.
        const t_part_1d_int& part = p[context.candidate_map[static_cast<size_t>(piece.part_index)]];
        bar->pieces.push_back({piece.turned_x, piece.turned_y, piece.turned_z, part.index});
        s.part_stock[static_cast<size_t>(part.index)] = record.index;
        bar->placed_length += part.length;
    }
    bar->stock_index = record.index;
    bar->closing.waste = sb.get_waste_and_angles(bar->closing.remnant_angle, bar->closing.stock_angle);
    bar->price = sb.stock_price;
    bar->value = sb.get_bar_value_sum(bar_number);
    s.placed_length += bar->placed_length;
    s.waste += bar->closing.waste;
    s.price += bar->price;
    s.value += bar->value;
    if (bar->closing.waste > 0)
        ++s.bars_with_waste;
    // The bar count before the push is the index the new bar gets.
    s.stock_bar[static_cast<size_t>(record.index)] = s.bar_count();
    s.bars.push_back(std::move(bar));
}

// Counts generations in a row without improvement and stops the run at stagnation_limit, or at the
// next generation once idle is set. With a limit of 3, three flat generations stop it, and any
// improvement starts the count again.
void t_optimizer_global_1d::stop_on_stagnation(void* user_data, void* /*context*/)
{
    t_optimizer_global_1d& o = optimizer_of(user_data);
    o.stagnation = o.single_bar->get_improved_flag() ? 0 : o.stagnation + 1;
    if (o.stagnation == o.stagnation_limit || o.idle) {
        o.single_bar->stop();
        o.stagnation = 0;
    }
}

// With population 1, this makes the sequential fill keep whatever layout the first generation
// produced.
void t_optimizer_global_1d::stop_after_first_generation(void* user_data, void* /*context*/)
{
    optimizer_of(user_data).single_bar->stop();
}

// Builds up to as many bars as the run grouped, capped by the usable records left. With usable 5,
// 3 bars built and 4 reported, it builds bars 0 and 1 on records start and start+1.
void t_optimizer_global_1d::collect_repeated_bars(void* user_data, void* context)
{
    t_optimizer_global_1d& o = optimizer_of(user_data);
    t_fill_context& c = context_of(context);
    const int left = c.usable - c.solution->bar_count();
    const int n = std::min(o.single_bar->get_bar_count(), left);
    for (int q = 0; q < n; ++q)
        o.build_bar(c, q, c.start + q);
}

// Only bar 0 is taken, and only when the run placed at least one piece.
void t_optimizer_global_1d::collect_single_bar(void* user_data, void* context)
{
    t_optimizer_global_1d& o = optimizer_of(user_data);
    if (o.single_bar->get_piece_count() > 0 && o.single_bar->get_bar_count() > 0)
        o.build_bar(context_of(context), 0, context_of(context).start);
}

// Stores the trial's piece count, waste, price and value for fill_choosing to compare. The
// solution is not touched and the angles are dropped.
void t_optimizer_global_1d::record_trial(void* user_data, void* /*context*/)
{
    t_optimizer_global_1d& o = optimizer_of(user_data);
    double remnant_angle, stock_angle;
    o.trial_piece_count = o.single_bar->get_piece_count();
    o.trial_waste = o.single_bar->get_waste_and_angles(remnant_angle, stock_angle);
    o.trial_price = o.single_bar->stock_price;
    o.trial_value = o.single_bar->get_value_sum();
}

// Fills bars of the first record's length, run after run, and each run may yield several identical
// bars. The loop ends when idle, when no unplaced part fits, when a run adds no bar, or when the
// last bar holds every offered part.
void t_optimizer_global_1d::fill_sequential_with(t_solution_global_1d& s, const t_part_1d_int_array& p,
                                                 const t_stock_1d_int_array& t, int population,
                                                 t_single_bar_callback generation, t_random_generator& generator)
{
    t_fill_context context{&s, &p, &t, {}, 0, 0};
    // Every bar is laid out on the first record's length, so only records of
    // that length may take them.
    context.usable = first_length_run(t);
    while (s.bar_count() < context.usable) {
        progress();
        if (idle)
            break;
        // Bars are built on records in order, so the next free record is the one at the current
        // bar count.
        context.start = s.bar_count();
        configure_single_bar(t[0], context, t_fill_kind::repeated, true, population);
        // Replaces the generation callback that configure_single_bar set and keeps its finish
        // callback.
        single_bar->set_callbacks(this, generation, &collect_repeated_bars, &context);
        if (!offer(context, t[0]))
            break;
        const int offered = static_cast<int>(context.candidate_map.size());
        const int before = s.bar_count();
        single_bar->run(generator);
        // If the last bar holds all offered parts, every unplaced part that fits is now placed,
        // and another run would have nothing to offer.
        if (s.bar_count() == before || s.bars.back()->piece_count() == offered)
            break;
    }
    sum_used_length(s);
}

void t_optimizer_global_1d::fill_sequential(t_solution_global_1d& s, const t_part_1d_int_array& p,
                                            const t_stock_1d_int_array& t, t_random_generator& generator)
{
    fill_sequential_with(s, p, t, level, &stop_on_stagnation, generator);
}

void t_optimizer_global_1d::fill_sequential_first_generation(t_solution_global_1d& s, const t_part_1d_int_array& p,
                                                             const t_stock_1d_int_array& t,
                                                             t_random_generator& generator)
{
    fill_sequential_with(s, p, t, 1, &stop_after_first_generation, generator);
}

// Each step runs a trial on every unused record and keeps the one with least waste (with
// most_used, the most used length, with waste breaking ties within tolerance). It then runs that
// record again for real and builds its bar. bound goes to the single-bar optimiser as its
// exact-fill maximum length.
void t_optimizer_global_1d::fill_choosing(t_solution_global_1d& s, const t_part_1d_int_array& p,
                                          const t_stock_1d_int_array& t, int bound, bool most_used,
                                          t_random_generator& generator)
{
    t_fill_context context{&s, &p, &t, {}, 0, t.count()};
    // use[c] is -1 while record c is unused; otherwise it holds the index of the last bar at the
    // step that took it.
    std::vector<int> use(static_cast<size_t>(t.count()), -1);
    while (s.bar_count() < t.count()) {
        int chosen = -1;
        // Starts at the int maximum, so the first trial with pieces takes the lead.
        double best_waste = 2147483647.0;
        double best_used = 0.0;
        int last_tried = -1;
        if (idle)
            break;
        for (int c = 0; c < t.count(); ++c) {
            if (use[static_cast<size_t>(c)] != -1)
                continue;
            // Only the record tried just before is compared, so equal lengths are skipped as
            // repeats only when they sit next to each other among the unused records.
            if (last_tried != -1 && t[c].length == t[last_tried].length)
                continue;
            if (idle)
                break;
            last_tried = c;
            configure_single_bar(t[c], context, t_fill_kind::trial, false, level);
            single_bar->set_exact_fill_max_length(bound);
            // A record that can be offered nothing ends the scan, but a record chosen earlier in
            // the scan is still built.
            if (!offer(context, t[c]))
                break;
            single_bar->run(generator);
            if (most_used) {
                // Used length is record length minus trial waste. With tolerance 0.5 and best
                // 4990, a trial using 5000 wins outright, one using 4990.3 falls through to the
                // waste test, and one using 4980 is dropped.
                const double used = t[c].length - trial_waste;
                if (used - tolerance > best_used) {
                    chosen = c;
                    best_waste = trial_waste;
                    best_used = used;
                    continue;
                }
                if (used + tolerance < best_used)
                    continue;
            }
            // A trial placing nothing is never chosen, however small its waste.
            if (trial_waste + tolerance < best_waste && trial_piece_count > 0) {
                chosen = c;
                best_waste = trial_waste;
            }
        }
        if (chosen == -1 || idle)
            break;
        // start tells collect_single_bar which record the bar goes on.
        context.start = chosen;
        configure_single_bar(t[chosen], context, t_fill_kind::single, false, level);
        if (!offer(context, t[chosen]))
            break;
        single_bar->run(generator);
        // Marked used even when the run added no bar, so that the next step
        // moves on.
        use[static_cast<size_t>(chosen)] = std::max(s.bar_count() - 1, 0);
    }
    sum_used_length(s);
}

void t_optimizer_global_1d::fill_choosing_least_waste(t_solution_global_1d& s, const t_part_1d_int_array& p,
                                                      const t_stock_1d_int_array& t, int bound,
                                                      t_random_generator& generator)
{
    fill_choosing(s, p, t, bound, false, generator);
}

void t_optimizer_global_1d::fill_choosing_most_used(t_solution_global_1d& s, const t_part_1d_int_array& p,
                                                    const t_stock_1d_int_array& t, int bound,
                                                    t_random_generator& generator)
{
    fill_choosing(s, p, t, bound, true, generator);
}

// Runs the single-bar optimiser once per record in stock order, each run building at most one bar.
// It stops when idle or when nothing left fits the current record.
void t_optimizer_global_1d::fill_bar_by_bar(t_solution_global_1d& s, const t_part_1d_int_array& p,
                                            const t_stock_1d_int_array& t, t_random_generator& generator)
{
    t_fill_context context{&s, &p, &t, {}, 0, t.count()};
    for (int r = 0; r < t.count(); ++r) {
        progress();
        if (idle)
            break;
        context.start = r;
        configure_single_bar(t[r], context, t_fill_kind::single, false, level);
        if (!offer(context, t[r]))
            break;
        single_bar->run(generator);
    }
    sum_used_length(s);
}
