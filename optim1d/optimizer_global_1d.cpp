/*
 * Drives the global one-dimensional cutting optimisation. run cleans the stock into several
 * orderings and splits it into priority groups. For each group it gives the parts still unplaced
 * to a portfolio of fill strategies and keeps the best result. Angled parts also get a pass as
 * lengthened square pieces, which are then laid again with their real angles. run_length_range
 * repeats this over a range of uniform bar lengths and keeps the best length; both end in
 * finish_run, which computes piece positions with the single-bar optimiser and calls finished.
 */
#include "optim1d/optimizer_global_1d.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/base/random_generator.h"
#include "optim1d/column_generation_slot.h"
#include "optim1d/end_angles_1d.h"

namespace {

// Largest piece count for which the heavier portfolio strategies run, and only without waste
// limits.
constexpr int piece_bound = 30000;
// Exact-fill bound handed to the single-bar optimiser when a slot should not limit it.
constexpr int unbounded_exact_fill = 1000000000;

// Copies bars first to last inclusive; an array with too few bars, such as e and g when they stay
// empty, yields an empty slice.
t_stock_1d_int_array slice(const t_stock_1d_int_array& a, int first, int last)
{
    t_stock_1d_int_array s;
    if (a.count() > last)
        s.items.assign(a.items.begin() + first, a.items.begin() + last + 1);
    return s;
}

} // namespace

t_optimizer_global_1d::t_optimizer_global_1d() : single_bar(std::make_unique<t_optimizer_single_bar_1d>()) {}

t_optimizer_global_1d::~t_optimizer_global_1d() = default;

void t_optimizer_global_1d::prepare_stock(t_part_1d_int_array& a, t_stock_1d_int_array& d, t_stock_1d_int_array& f,
                                          t_stock_1d_int_array& e, t_stock_1d_int_array& g)
{
    d = stock;
    f.items.clear();
    e.items.clear();
    g.items.clear();
    // Bars and pieces without length never take part: they stay unplaced.
    std::erase_if(d.items, [](const t_stock_1d_int& s) { return s.length <= 0; });
    std::erase_if(a.items, [](const t_part_1d_int& p) { return p.length <= 0; });
    // Minimising material rather than price: each bar costs its own length.
    if (optimization_type == 0 || optimization_type == 2)
        for (t_stock_1d_int& s : d.items)
            s.price = s.length;
    if (d.count() > 1)
        d.sort_by_length_price();
    // Only trailing entries are trimmed: this loop stops at the first bar at least as long as the
    // front piece, the next at the first piece no longer than the front bar.
    if (!a.empty())
        while (!d.empty() && d.items.back().length < a.items.front().length)
            d.items.pop_back();
    if (!d.empty())
        while (!a.empty() && a.items.back().length > d.items.front().length)
            a.items.pop_back();
    if (d.empty() || a.empty())
        return;

    // Equal bars beyond the number of pieces can never all be used.
    std::vector<t_stock_1d_int> kept;
    int run_length = 0;
    for (int i = 0; i < d.count(); ++i) {
        // A run is neighbouring bars with equal length, priority and price within 1e-6. Example:
        // with 5 pieces, 8 such bars keep 5.
        const bool continues = i > 0 && d[i].length == d[i - 1].length && d[i].priority == d[i - 1].priority &&
                               std::fabs(d[i].price - d[i - 1].price) <= 1e-6;
        run_length = continues ? run_length + 1 : 1;
        if (run_length <= a.count())
            kept.push_back(d[i]);
    }
    d.items = std::move(kept);

    if (a.count() > 1)
        a.sort_by_priority_length();
    // f is copied before d is resorted, so both hold the same bars in different orders.
    f = d;
    if (d.count() > 1) {
        f.sort_by_priority_length_down();
        d.sort_by_priority_length_up();
    }
    // Stays 1 unless price optimisation finds neighbouring bars of e with different prices; the
    // two priced slots run only when it is 0.
    all_prices_equal = 1;
    if (optimization_type == 1) {
        e = d;
        g = d;
        if (d.count() > 1) {
            e.sort_by_priority_price();
            g.sort_by_priority_unit_price();
        }
        for (int i = 1; i < e.count(); ++i)
            if (e[i].price != e[i - 1].price)
                all_prices_equal = 0;
    }
    if (optimization_type == 2 && a.count() > 1)
        a.sort_by_priority_value();
}

void t_optimizer_global_1d::build_stock_groups(const t_stock_1d_int_array& d)
{
    // Holds the position in d of each priority run's last bar; priorities 1, 1, 2 give 1 and 2.
    // Only neighbours are compared, so equal priorities must sit together in d.
    group_last.clear();
    for (int i = 0; i < d.count(); ++i)
        if (i + 1 == d.count() || d[i + 1].priority != d[i].priority)
            group_last.push_back(i);
    group_count = static_cast<int>(group_last.size());
}

void t_optimizer_global_1d::run_group(t_solution_global_1d& target, const t_part_1d_int_array& a,
                                      const t_stock_1d_int_array& d, const t_stock_1d_int_array& f,
                                      const t_stock_1d_int_array& e, const t_stock_1d_int_array& g,
                                      t_random_generator& generator)
{
    run_strategy_portfolio(target, a, d, f, e, g, generator);
    // A stop, or parts that are all square, leave nothing for the squared pass to add.
    if (idle || a.all_ends_square())
        return;
    t_solution_global_1d local;
    local.prepare(target.part_records, target.stock_records);
    run_squared_pass(local, a, d, f, e, g, generator);
    // Compared with optimisation type 0 whatever type is configured.
    if (local.better_than(target, 0, tolerance))
        target.copy_from(local);
}

void t_optimizer_global_1d::run(const t_engine_callback& progress_callback,
                                const t_engine_callback& strategy_progress_callback,
                                const t_engine_callback& finished)
{
    progress = progress_callback;
    strategy_progress = strategy_progress_callback;
    length_step.clear();
    stop_requested = 0;
    group_last.clear();
    group_count = 0;
    idle = 0;

    t_part_1d_int_array a = parts;
    t_random_generator generator;
    // Seeding from random_seed makes runs with the same seed and input repeat their random
    // choices.
    generator.seed(random_seed);
    if (a.count() > 1)
        a.sort_by_length();
    t_stock_1d_int_array d, f, e, g;
    prepare_stock(a, d, f, e, g);
    // Nothing placeable: finished is called without finish_run, so no positions are computed.
    if (d.empty() || a.empty()) {
        idle = 1;
        placed_count = 0;
        finished();
        return;
    }
    build_stock_groups(d);
    // Sized with the unfiltered counts so record indices taken from the original arrays fit.
    best.prepare(parts.count(), stock.count());

    if (group_count == 1) {
        run_group(best, a, d, f, e, g, generator);
    } else {
        int first = 0;
        for (int group = 0; group < group_count; ++group) {
            if (idle)
                break; // stopped: later groups run no strategy
            const int last = group_last[static_cast<size_t>(group)];
            t_part_1d_int_array left;
            // Parts placed on bars of earlier groups are left out; when none remain, later groups
            // are skipped.
            for (const t_part_1d_int& p : a.items)
                if (best.stock_of_part(p.index) == -1)
                    left.items.push_back(p);
            if (left.empty())
                break;
            t_solution_global_1d local;
            local.prepare(best.part_records, best.stock_records);
            // Each ordering is cut to this group's bar range; the shared generator keeps drawing
            // from one sequence across groups.
            run_group(local, left, slice(d, first, last), slice(f, first, last), slice(e, first, last),
                      slice(g, first, last), generator);
            best.append(local);
            first = last + 1;
        }
    }
    finish_run(finished);
}

void t_optimizer_global_1d::compute_positions(t_solution_global_1d& s)
{
    t_optimizer_single_bar_1d& sb = *single_bar;
    configure_single_bar_settings();
    t_chromosome_1d chromosome;
    for (auto& bar : s.bars) {
        const int n = bar->piece_count();
        for (auto* positions : {&bar->start_bottom, &bar->end_bottom, &bar->start_top, &bar->end_top})
            positions->assign(static_cast<size_t>(n), -1.0);
        chromosome.genes.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            chromosome.genes[static_cast<size_t>(i)] = bar->pieces[static_cast<size_t>(i)].part_index;
        sb.stock.length = bar->length;
        int count = n;
        sb.compute_piece_positions(n, parts.items, chromosome, count, bar->pieces, bar->start_bottom,
                                   bar->end_bottom, bar->start_top, bar->end_top);
    }
}

void t_optimizer_global_1d::finish_run(const t_engine_callback& finished)
{
    // idle is set before finished is called, and best is released right after it returns.
    idle = 1;
    placed_count = 0;
    for (const auto& bar : best.bars)
        placed_count += bar->piece_count();
    compute_positions(best);
    finished();
    best.release();
    range_minimum = 0;
    range_maximum = 0;
    range_step = 1;
}

void t_optimizer_global_1d::run_squared_pass(t_solution_global_1d& local, const t_part_1d_int_array& p,
                                             const t_stock_1d_int_array& d, const t_stock_1d_int_array& f,
                                             const t_stock_1d_int_array& e, const t_stock_1d_int_array& g,
                                             t_random_generator& generator)
{
    int longest_bar = 0;
    for (const t_stock_1d_int& s : d.items)
        longest_bar = std::max(longest_bar, s.length);
    t_part_1d_int_array squared;
    // Pieces are measured against the longest bar of d.
    squared.items.reserve(p.items.size());
    for (const t_part_1d_int& original : p.items) {
        t_part_1d_int q = original;
        // Worked out wide: the kerf along a very sharp fold can exceed any
        // int, and such a piece then fits no bar.
        const double x = kerf > 0 ? kerf_along_bar(kerf, q.sharpest_fold(tolerance)) : 0.0;
        const double whole = std::floor(x);
        // x is rounded up unless its fraction is within tolerance. Example: kerf 4 at fold 45
        // gives x about 5.66 and k 6, so a 1000 piece becomes 1002 long; at fold 30, x is 8 and it
        // becomes 1004.
        const double k = whole + (x - whole > tolerance ? 1.0 : 0.0);
        const double length = static_cast<double>(q.length) + k - kerf;
        // Written as a negation so a NaN length skips the piece too, as does one longer than every
        // bar.
        if (!(length <= longest_bar))
            continue;
        q.length = static_cast<int>(length);
        q.angle_1 = 90.0;
        q.angle_2 = 90.0;
        // The piece keeps its index, so results still name the real part.
        squared.items.push_back(q);
    }
    if (squared.empty())
        return;
    run_strategy_portfolio(local, squared, d, f, e, g, generator);
    // The portfolio worked on lengthened square copies; the bars are now laid again with the real
    // pieces.
    redecode_bars(local);
}

void t_optimizer_global_1d::redecode_bars(t_solution_global_1d& local)
{
    if (local.bars.empty())
        return;
    t_optimizer_single_bar_1d& sb = *single_bar;
    configure_single_bar_settings();
    sb.stock.angle_1 = 90.0;
    sb.stock.angle_2 = 90.0;
    // Totals are rebuilt from the bars below, since those of the squared copies no longer hold.
    local.placed_length = 0;
    local.waste = 0.0;
    local.bars_with_waste = 0;
    t_chromosome_1d chromosome;
    std::vector<t_bar_piece_1d> pattern;
    for (auto& bar : local.bars) {
        const int n = bar->piece_count();
        chromosome.genes.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            chromosome.genes[static_cast<size_t>(i)] = bar->pieces[static_cast<size_t>(i)].part_index;
        sb.stock.length = bar->length;
        int count = 0;
        // Decodes the real parts, with their angles, in the same order; count receives how many
        // were laid.
        sb.decode(n, parts.items, chromosome, count, pattern);
        // A bar whose real pieces cannot all be laid again keeps its
        // squared layout rather than lose pieces; its placed length is still
        // that of the real pieces, not of their lengthened squared copies.
        if (count == n && n > 0) {
            bar->pieces.assign(pattern.begin(), pattern.begin() + n);
            bar->placed_length = chromosome.placed_length;
            // close_bar fills bar->closing, whose waste is summed below; the other branch keeps
            // the squared closing.
            t_optimizer_single_bar_1d::close_bar(chromosome, angled_cut_sharing, bar->length, 90.0, kerf,
                                                 bar->pieces, n, parts[bar->pieces.back().part_index],
                                                 bar->closing);
        } else {
            bar->placed_length = 0;
            for (const t_bar_piece_1d& piece : bar->pieces)
                bar->placed_length += parts[piece.part_index].length;
        }
        local.placed_length += bar->placed_length;
        local.waste += bar->closing.waste;
        // Only waste above 1e-6 counts a bar as wasting.
        if (bar->closing.waste > 1e-6)
            ++local.bars_with_waste;
    }
}

void t_optimizer_global_1d::run_strategy_portfolio(t_solution_global_1d& target, const t_part_1d_int_array& a,
                                                   const t_stock_1d_int_array& d, const t_stock_1d_int_array& f,
                                                   const t_stock_1d_int_array& e, const t_stock_1d_int_array& g,
                                                   t_random_generator& generator)
{
    // With a waste limit set, few is false, so only the first four slots can run.
    const bool w = waste_max != 0 || waste_min != 0;
    const int runs = d.count_length_runs();
    const int n = a.count();
    const bool sq = a.all_ends_square();
    const long long divisor = std::max(1LL, static_cast<long long>(runs) * n);
    // b spreads 1e9 over runs times pieces: 2 runs and 500 pieces give 1,000,000. The divisor is a
    // long long of at least 1, so it neither overflows nor divides by zero.
    const int b = static_cast<int>(1000000000LL / divisor);
    const bool few = !w && n <= piece_bound;
    t_solution_global_1d local;
    local.prepare(target.part_records, target.stock_records);

    // Each slot: announce it, give up when stopped, and keep a strictly
    // better result.
    bool stopped = false;
    // strategy_progress is called for each slot reached, even when its condition fails, so a
    // caller sees one call per slot plus two closing steps; the column-generation slot adds one
    // more when it runs.
    auto slot = [&](bool condition, int bound, auto&& strategy) {
        if (stopped)
            return;
        strategy_progress();
        if (idle) {
            stopped = true;
            return;
        }
        if (!condition)
            return;
        // local is reset so no slot builds on the previous slot's result.
        local.reset();
        // A negative bound keeps the exact-fill limit an earlier slot set.
        if (bound >= 0)
            single_bar->set_exact_fill_max_length(bound);
        strategy();
        // Compared with the configured optimisation type, unlike the squared pass.
        if (local.better_than(target, optimization_type, tolerance))
            target.copy_from(local);
    };
    constexpr int unchanged = -1;

    slot(w || runs == 1, unbounded_exact_fill, [&] { fill_sequential(local, a, d, generator); });
    slot(w && runs >= 2, unbounded_exact_fill,
         [&] { fill_choosing_least_waste(local, a, d, unbounded_exact_fill, generator); });
    slot(w && runs >= 2, b, [&] { fill_choosing_most_used(local, a, d, b, generator); });
    slot(sq && max_pieces == 0, unchanged, [&] {
        strategy_progress();
        run_column_generation_slot(local, a, d, kerf, level, waste_max, waste_min, *this, generator);
    });
    slot(few && runs == 1, b, [&] { fill_sequential(local, a, d, generator); });
    // Slots repeat a strategy with another exact-fill bound or bar order; only the best outcome
    // survives in target.
    slot(few && runs == 1, 0, [&] { fill_sequential(local, a, d, generator); });
    slot(few && runs == 1, 0, [&] { fill_sequential_first_generation(local, a, d, generator); });
    slot(few && runs >= 2, b, [&] { fill_choosing_least_waste(local, a, d, b, generator); });
    slot(few && runs >= 2, b, [&] { fill_choosing_most_used(local, a, d, b, generator); });
    // f holds the same bars in another order, so the strategies are retried on it.
    slot(few && runs >= 2, b, [&] { fill_choosing_least_waste(local, a, f, b, generator); });
    slot(few && runs >= 2, 0, [&] { fill_choosing_least_waste(local, a, f, 0, generator); });
    slot(few && runs >= 2, b, [&] { fill_bar_by_bar(local, a, d, generator); });
    slot(few && runs >= 2, b, [&] { fill_bar_by_bar(local, a, f, generator); });
    // The priced orderings e and g matter only when price optimisation sees differing prices.
    const bool priced = optimization_type == 1 && !all_prices_equal;
    slot(few && runs >= 2 && priced, b, [&] { fill_bar_by_bar(local, a, e, generator); });
    slot(few && runs >= 2 && priced, b, [&] { fill_bar_by_bar(local, a, g, generator); });
    slot(few && runs >= 2 && sq && max_pieces == 0 && optimization_type == 2, unchanged,
         [&] { enumerate_values(local, a, d); });
    slot(few && runs >= 2, unchanged, [&] {
        first_fit_1d(local, a, d, max_pieces, kerf);
        reclose_angled_bars(local, a);
    });
    // Skipped when f's first and last bars are equally long.
    slot(few && runs >= 2 && !f.empty() && f.items.front().length != f.items.back().length, unchanged,
         [&] {
             first_fit_1d(local, a, f, max_pieces, kerf);
             reclose_angled_bars(local, a);
         });
    // Runs only for inputs small against level: level 3 allows up to 300 pieces and bars together.
    // The product is taken in long long.
    slot(few && runs >= 2 && static_cast<long long>(level) * 100 >= static_cast<long long>(n) + d.count(),
         unchanged, [&] { best_fit_window(local, a, d); });

    // Slots 20 and 21 rework the target itself and compare nothing.
    for (int last_slots = 0; last_slots < 2 && !stopped; ++last_slots) {
        strategy_progress();
        if (idle)
            return;
        // The permutation is skipped when every piece is square; the square ordering runs in the
        // second step.
        if (last_slots == 0 && !sq)
            permute_bar_pieces(target);
        else if (last_slots == 1)
            order_square_bars(target);
    }
}

void t_optimizer_global_1d::configure_single_bar_settings()
{
    t_optimizer_single_bar_1d& sb = *single_bar;
    sb.angled_cut_sharing = angled_cut_sharing;
    sb.turn_x_allowed = turn_x_allowed;
    sb.turn_y_allowed = turn_y_allowed;
    sb.turn_z_allowed = turn_z_allowed;
    sb.bar_width = bar_width;
    sb.kerf = kerf;
    sb.max_pieces = max_pieces;
    sb.waste_max = waste_max;
    sb.waste_min = waste_min;
    sb.tolerance = tolerance;
}

void t_optimizer_global_1d::order_square_bars(t_solution_global_1d& s) const
{
    for (auto& bar : s.bars) {
        std::vector<t_bar_piece_1d>& pieces = bar->pieces;
        const int n = bar->piece_count();
        if (n <= 1)
            continue;
        const bool all_square = std::all_of(pieces.begin(), pieces.end(), [&](const t_bar_piece_1d& p) {
            const t_part_1d_int& part = parts[p.part_index];
            return part.angle_1 == 90.0 && part.angle_2 == 90.0;
        });
        if (!all_square)
            continue;
        // Sorts longest first by pairwise swaps: 300, 700, 500 become 700, 500, 300. Bars holding
        // any angled piece keep their order.
        for (int j = 0; j + 1 < n; ++j)
            for (int k = j + 1; k < n; ++k)
                if (parts[pieces[static_cast<size_t>(j)].part_index].length <
                    parts[pieces[static_cast<size_t>(k)].part_index].length)
                    std::swap(pieces[static_cast<size_t>(j)], pieces[static_cast<size_t>(k)]);
    }
}

void t_optimizer_global_1d::run_length_range(const t_engine_callback& progress_callback,
                                             const t_engine_callback& strategy_progress_callback,
                                             const t_engine_callback& length_step_callback,
                                             const t_engine_callback& finished)
{
    progress = progress_callback;
    strategy_progress = strategy_progress_callback;
    length_step = length_step_callback;
    stop_requested = 0;
    group_last.clear();
    group_count = 0;
    idle = 0;
    t_part_1d_int_array a = parts;
    // Pieces without length never take part.
    std::erase_if(a.items, [](const t_part_1d_int& p) { return p.length <= 0; });
    t_random_generator generator;
    generator.seed(random_seed);

    // One bar per part, so at any tried length every piece could take a bar of its own.
    stock.items.assign(parts.items.size(), t_stock_1d_int{});
    best.prepare(parts.count(), parts.count());
    t_solution_global_1d best_over_lengths;
    best_over_lengths.prepare(parts.count(), parts.count());
    int best_length = -1;

    // The whole stock is one priority group; e and g stay empty and all_prices_equal is 1, so the
    // priced slots never run here.
    group_count = 1;
    group_last.assign(1, parts.count() - 1);
    all_prices_equal = 1;
    t_stock_1d_int_array d, f, e, g;
    d.items.assign(parts.items.size(), t_stock_1d_int{});
    f.items.assign(parts.items.size(), t_stock_1d_int{});

    if (a.count() > 1)
        a.sort_by_priority_length();
    // A length shorter than the longest piece cannot cut the demand: its row
    // would leave that piece out, and with less waste it could look best.
    // Priorities reorder the sorted pieces, so the longest is looked for.
    int longest_piece = 0;
    for (const t_part_1d_int& p : a.items)
        longest_piece = std::max(longest_piece, p.length);
    // Finishes at once, without finish_run, when no piece has length or the range tops out below
    // the longest piece.
    if (a.empty() || range_maximum < longest_piece) {
        idle = 1;
        placed_count = 0;
        best.release();
        finished();
        return;
    }

    // Example: a range of 5000 to 7000 in steps of 500 with a longest piece of 6000 tries 6000,
    // 6500 and 7000.
    long long length = std::max(range_minimum, longest_piece);
    while (length <= range_maximum && !idle) {
        const int l = static_cast<int>(length);
        // Each tried length rebuilds all bars alike, so d and f end up in the same order.
        for (int i = 0; i < stock.count(); ++i) {
            stock[i] = t_stock_1d_int{l, 0, i, i, 0.0, 90.0, 90.0};
            d[i] = t_stock_1d_int{l, 0, i, i, static_cast<double>(l), 90.0, 90.0};
            f[i] = d[i];
        }
        // best is reset per length; best_over_lengths keeps the winner by optimisation type 0.
        best.reset();
        run_group(best, a, d, f, e, g, generator);
        if (best.better_than(best_over_lengths, 0, tolerance)) {
            best_over_lengths.copy_from(best);
            best_length = l;
        }
        // idle is 1 while length_step runs; unless stop_requested gets set during the callback,
        // the search resumes.
        idle = 1;
        length_step();
        if (!stop_requested)
            idle = 0;
        // A range reaching the top of the int range ends there.
        length += range_step;
    }

    best.copy_from(best_over_lengths);
    best_over_lengths.release();
    group_last.clear();
    group_count = 0;
    // stock is rebuilt with one bar of the winning length per bar used, so the result's bars match
    // it.
    if (best_length != -1) {
        stock.items.clear();
        for (int i = 0; i < best.bar_count(); ++i)
            stock.items.push_back(t_stock_1d_int{best_length, 0, i, i, 0.0, 90.0, 90.0});
    }
    finish_run(finished);
}
