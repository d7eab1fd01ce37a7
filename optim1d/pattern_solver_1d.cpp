#include "optim1d/pattern_solver_1d.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "optim1d/int_solver.h"
#include "optim1d/matrix.h"
#include "optim1d/merged_arrays_1d.h"
#include "optim1d/optimizer_global_1d.h"
#include "optim1d/part_record_1d_int.h"
#include "optim1d/quicksort_1d.h"
#include "optim1d/solution_global_1d.h"
#include "optim1d/stock_1d_int.h"

namespace {

constexpr double eps = 1e-6;

// How many whole times a pattern value allows; values a rounding error
// short of a whole number count as that number. Bar and piece counts are
// ints, so a value beyond them (an ill-conditioned LP) allows no more.
int64_t whole_times(double v)
{
    if (!(v > 0))
        return 0;
    return static_cast<int64_t>(std::floor(std::min(v, 2147483647.0) + eps));
}

int64_t ceil_div(int64_t a, int64_t b)
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

void set_lengths(const t_pattern_work& w, TActivity& p)
{
    int64_t used = 0;
    for (std::size_t k = 0; k < w.part_types.size(); ++k)
        used += static_cast<int64_t>(p.counts[k]) * w.part_types[k].length;
    p.used_length = static_cast<double>(used);
    p.remaining_length = static_cast<double>(w.stock_types[p.stock_type].length - used);
}

// Depth-first enumeration of the patterns of one stock type: every count of
// every part type but the last, the last taking as many as fit.
struct t_enumerator {
    t_pattern_work& w;
    TActivity current;
    bool stop = false;

    void recurse(std::size_t k, int64_t room)
    {
        if (static_cast<int>(w.patterns.size()) > TPatternSolver1D::max_enumerated_patterns) {
            stop = true;
            return;
        }
        const t_pattern_part_type& t = w.part_types[k];
        const int64_t most = std::min<int64_t>(room / t.length, t.demand);
        if (k + 1 == w.part_types.size()) {
            current.counts[k] = static_cast<int>(most);
            // A pattern without pieces can only waste search effort.
            if (current.piece_count() > 0) {
                set_lengths(w, current);
                w.patterns.push_back(current);
            }
            current.counts[k] = 0;
            return;
        }
        for (int64_t i = 0; i <= most && !stop; ++i) {
            current.counts[k] = static_cast<int>(i);
            recurse(k + 1, room - i * t.length);
        }
        current.counts[k] = 0;
    }
};

// Exhaustive search for the cheapest choice of multiplicities that meets
// every demand (stock availability plays no part).
struct t_cover_search {
    t_pattern_work& w;
    std::vector<int> last_pattern_of;  // per part type
    std::vector<int64_t> produced;     // per part type
    std::vector<int64_t> multiplicity; // per pattern
    int unmet = 0;
    double cost = 0;
    double best = 1.7e308;
    bool prune_by_cost = true;

    explicit t_cover_search(t_pattern_work& work) : w(work) {}

    void add(int p, int64_t times)
    {
        const TActivity& a = w.patterns[p];
        for (std::size_t k = 0; k < produced.size(); ++k) {
            if (a.counts[k] == 0)
                continue;
            const bool was_met = produced[k] >= w.part_types[k].demand;
            produced[k] += times * a.counts[k];
            const bool is_met = produced[k] >= w.part_types[k].demand;
            unmet += (was_met && !is_met) - (!was_met && is_met);
        }
        multiplicity[p] += times;
        cost += static_cast<double>(times) * w.stock_types[a.stock_type].price;
    }

    void search(int p)
    {
        // Prices are not negative, so no completion of a choice that already
        // costs as much as the best cover can replace it.
        if (prune_by_cost && cost > best - eps)
            return;
        if (unmet == 0) {
            if (cost <= best - eps) {
                best = cost;
                for (std::size_t i = 0; i < w.patterns.size(); ++i)
                    w.patterns[i].value = static_cast<double>(multiplicity[i]);
            }
            return;
        }
        if (p == static_cast<int>(w.patterns.size()))
            return;
        const TActivity& a = w.patterns[p];
        // Multiplicities never go below zero, also where earlier patterns
        // already produced more than the demand.
        int64_t lower = 0, upper = 0;
        for (std::size_t k = 0; k < produced.size(); ++k) {
            if (a.counts[k] <= 0)
                continue;
            const int64_t need = ceil_div(w.part_types[k].demand - produced[k], a.counts[k]);
            upper = std::max(upper, need);
            if (last_pattern_of[k] == p)
                lower = std::max(lower, need);
        }
        if (lower > 0)
            add(p, lower);
        for (int64_t m = lower; m <= upper; ++m) {
            search(p + 1);
            if (m < upper)
                add(p, 1);
        }
        add(p, -upper);
    }
};

// Bounded search for the multiplicities that cut the greatest length
// without exceeding any demand or the bars available.
struct t_longest_fill_search {
    t_pattern_work& w;
    std::vector<int64_t> produced; // per part type
    std::vector<int64_t> taken;    // per stock type
    std::vector<int64_t> multiplicity;
    std::vector<int64_t> best_multiplicity;
    int64_t leaves = 0;
    int64_t leaf_limit = 0;
    int64_t length = 0;
    double cost = 0;
    int64_t best_length = 0;
    double best_cost = 0;

    explicit t_longest_fill_search(t_pattern_work& work) : w(work) {}

    void add(int p, int64_t times)
    {
        const TActivity& a = w.patterns[p];
        for (std::size_t k = 0; k < produced.size(); ++k)
            if (a.counts[k] != 0) {
                produced[k] += times * a.counts[k];
                length += times * a.counts[k] * w.part_types[k].length;
            }
        taken[a.stock_type] += times;
        multiplicity[p] += times;
        cost += static_cast<double>(times) * w.stock_types[a.stock_type].price;
    }

    void search(int p)
    {
        if (leaves >= leaf_limit)
            return;
        if (p == static_cast<int>(w.patterns.size())) {
            ++leaves;
            if (length > best_length || (length == best_length && cost < best_cost - eps)) {
                best_length = length;
                best_cost = cost;
                best_multiplicity = multiplicity;
            }
            return;
        }
        const TActivity& a = w.patterns[p];
        int64_t u = 2000000000;
        for (std::size_t k = 0; k < produced.size(); ++k)
            if (a.counts[k] > 0)
                u = std::min(u, (w.part_types[k].demand - produced[k]) / a.counts[k]);
        u = std::min(u, w.stock_types[a.stock_type].count - taken[a.stock_type]);
        if (u < 0)
            u = 0;
        for (int64_t m = 0; m <= u && leaves < leaf_limit; ++m) {
            search(p + 1);
            if (m < u)
                add(p, 1);
        }
        add(p, -multiplicity[p]);
    }
};

} // namespace

namespace {

// Whether a single-piece pattern may leave this remnant (the length
// difference less the closing cut). Without limits any fitting stock type
// does; with limits only a remnant of at least G, or of at most L when L is
// set. An exact fit thus needs L; and with both limits set either side
// will do, as for every other remnant of the optimiser.
bool initial_remnant_allowed(const t_pattern_work& w, int64_t remnant)
{
    if (!w.waste_limited())
        return true;
    return (w.waste_min > 0 && remnant >= w.waste_min) || (w.waste_max > 0 && remnant <= w.waste_max);
}

} // namespace

bool TPatternSolver1D::enumerate_patterns(t_pattern_work& w)
{
    const int n = static_cast<int>(w.part_types.size());
    if (n == 0)
        return true;
    // The longest stock type holds every part type, so its patterns alone
    // number at least n - 1: beyond that many types the list can never stay
    // within its cap. Declining at once also keeps the walk, one level per
    // type, shallow and the list of n-long patterns small on large jobs.
    if (n > max_enumerated_patterns + 1)
        return false;
    t_enumerator e{w, TActivity(n)};
    for (int s = 0; s < static_cast<int>(w.stock_types.size()); ++s) {
        if (static_cast<int>(w.patterns.size()) >= max_enumerated_patterns || e.stop)
            break;
        e.current.stock_type = s;
        e.recurse(0, w.stock_types[s].length);
    }
    return static_cast<int>(w.patterns.size()) <= max_enumerated_patterns;
}

void TPatternSolver1D::search_cheapest_cover(t_pattern_work& w)
{
    const std::size_t n = w.part_types.size();
    t_cover_search c(w);
    c.last_pattern_of.assign(n, -1);
    c.produced.assign(n, 0);
    c.multiplicity.assign(w.patterns.size(), 0);
    for (std::size_t p = 0; p < w.patterns.size(); ++p) {
        w.patterns[p].value = 0;
        for (std::size_t k = 0; k < n; ++k)
            if (w.patterns[p].counts[k] > 0)
                c.last_pattern_of[k] = static_cast<int>(p);
    }
    for (std::size_t k = 0; k < n; ++k)
        if (w.part_types[k].demand > 0)
            ++c.unmet;
    for (const t_pattern_stock_type& s : w.stock_types)
        if (s.price < 0)
            c.prune_by_cost = false;
    c.search(0);
}

bool TPatternSolver1D::solve_by_enumeration(t_pattern_work& w)
{
    if (!enumerate_patterns(w))
        return false;
    // The number of combinations is bounded before the search starts; the
    // product stops growing once it passes the limit, so it cannot wrap.
    const int64_t limit = static_cast<int64_t>(w.level) * 100000;
    int64_t product = 1;
    for (const TActivity& a : w.patterns) {
        int64_t m = 0;
        for (std::size_t k = 0; k < w.part_types.size(); ++k)
            if (a.counts[k] > 0)
                m = std::max(m, ceil_div(w.part_types[k].demand, a.counts[k]));
        if (m + 1 > limit / product)
            return false;
        product *= m + 1;
    }
    search_cheapest_cover(w);
    return true;
}

bool TPatternSolver1D::solve_by_bounded_search(t_pattern_work& w)
{
    t_longest_fill_search s(w);
    s.produced.assign(w.part_types.size(), 0);
    s.taken.assign(w.stock_types.size(), 0);
    s.multiplicity.assign(w.patterns.size(), 0);
    s.best_multiplicity = s.multiplicity;
    s.leaf_limit = static_cast<int64_t>(w.level) * 10000;
    s.search(0);
    for (std::size_t p = 0; p < w.patterns.size(); ++p)
        w.patterns[p].value = static_cast<double>(s.best_multiplicity[p]);
    return s.leaves < s.leaf_limit;
}

void TPatternSolver1D::make_initial_patterns(t_pattern_work& w)
{
    const int n = static_cast<int>(w.part_types.size());
    for (int i = 0; i < n; ++i) {
        const int64_t length = w.part_types[i].length;
        int s = -1;
        for (int t = 0; t < static_cast<int>(w.stock_types.size()) && s < 0; ++t) {
            const int64_t d = w.stock_types[t].length - length;
            if (d >= 0 && initial_remnant_allowed(w, d - w.kerf))
                s = t;
        }
        if (s < 0)
            continue;
        TActivity p(n);
        p.stock_type = s;
        int64_t room = w.stock_types[s].length;
        if (!w.waste_limited()) {
            for (int j = 0; j < n; ++j) {
                const int k = (i + j) % n;
                const int64_t c = std::min<int64_t>(room / w.part_types[k].length, w.part_types[k].demand);
                p.counts[k] = static_cast<int>(c);
                room -= c * w.part_types[k].length;
            }
        } else {
            p.counts[i] = static_cast<int>(std::min<int64_t>({room / length, w.part_types[i].demand, 1}));
        }
        if (p.piece_count() == 0)
            continue;
        set_lengths(w, p);
        w.patterns.push_back(std::move(p));
    }
}

std::vector<int> TPatternSolver1D::sort_by_ratio(const t_pattern_work& w, const std::vector<double>& duals)
{
    std::vector<int> order(w.part_types.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = static_cast<int>(k);
    quicksort_1d(order, [&](int a, int b) {
        const double ra = duals[a] / static_cast<double>(w.part_types[a].length);
        const double rb = duals[b] / static_cast<double>(w.part_types[b].length);
        if (std::fabs(ra - rb) > 1e-10)
            return ra > rb ? -1 : 1;
        return compare_keys(a, b);
    });
    return order;
}

bool TPatternSolver1D::price_greedy(const t_pattern_work& w, int stock_type, const std::vector<double>& duals,
                                    TActivity& pattern)
{
    const t_pattern_stock_type& s = w.stock_types[stock_type];
    pattern = TActivity(static_cast<int>(w.part_types.size()));
    pattern.stock_type = stock_type;
    int64_t used = 0;
    double value = 0;
    for (int k : sort_by_ratio(w, duals)) {
        if (used >= s.length)
            break;
        const int64_t length = w.part_types[k].length;
        if (duals[k] > eps && length <= s.length - used) {
            const int64_t c = (s.length - used) / length;
            pattern.counts[k] = static_cast<int>(c);
            value += static_cast<double>(c) * duals[k];
            used += c * length;
        }
    }
    set_lengths(w, pattern);
    pattern.pricing_value = value;
    return value > s.price + eps;
}

namespace {

// Marks the lengths the last knapsack reached as unreached again, which
// costs what the walk did rather than the length of the bar.
void reset_knapsack(t_pattern_work& w)
{
    for (int t : w.knapsack_reached) {
        w.knapsack_value[static_cast<std::size_t>(t)] = -1.0;
        w.knapsack_type[static_cast<std::size_t>(t)] = -1;
    }
    w.knapsack_reached.clear();
}

} // namespace

bool TPatternSolver1D::price_knapsack(t_pattern_work& w, int stock_type, const std::vector<double>& duals,
                                      TActivity& pattern)
{
    const t_pattern_stock_type& s = w.stock_types[stock_type];
    const int64_t room = s.length;
    // Arrays as long as the bar: beyond the cap (or when memory runs out)
    // this pricing is not applicable rather than a crash.
    if (w.knapsack_too_costly || room < 0 || room > max_knapsack_length)
        return false;
    std::vector<double>& v = w.knapsack_value;
    std::vector<int>& by = w.knapsack_type;
    std::vector<int>& reached = w.knapsack_reached;
    const std::size_t size = static_cast<std::size_t>(room) + 1;
    try {
        if (v.size() < size) {
            v.resize(size, -1.0);
            by.resize(size, -1);
        }
        reached.clear();
        reached.reserve(size);
    } catch (const std::bad_alloc&) {
        v = {};
        by = {};
        reached = {};
        return false;
    }
    v[0] = 0;
    reached.push_back(0);
    double best_value = 0;
    int64_t best_end = -1;
    int64_t steps = 0;
    for (std::size_t j = 0; j < w.part_types.size() && !w.knapsack_too_costly; ++j) {
        const double y = duals[j];
        if (y <= eps)
            continue;
        const int64_t length = w.part_types[j].length;
        // The list grows during the walk, so a type can be taken again.
        for (std::size_t i = 0; i < reached.size(); ++i) {
            if (++steps > max_knapsack_steps) {
                w.knapsack_too_costly = true;
                break;
            }
            const int64_t r = reached[i];
            const int64_t t = r + length;
            if (t > room)
                continue;
            const bool unreached = v[t] < 0;
            if (unreached)
                reached.push_back(static_cast<int>(t));
            if (unreached || v[r] + y > v[t] + eps) {
                v[t] = v[r] + y;
                by[t] = static_cast<int>(j);
                if (v[t] > best_value && w.waste_acceptable(static_cast<double>(room - t - w.kerf))) {
                    best_value = v[t];
                    best_end = t;
                }
            }
        }
    }
    if (w.knapsack_too_costly) {
        reset_knapsack(w);
        return false;
    }
    if (best_end < 0 || best_value <= s.price + 0.00001) {
        reset_knapsack(w);
        return false;
    }
    pattern = TActivity(static_cast<int>(w.part_types.size()));
    pattern.stock_type = stock_type;
    for (int64_t t = best_end; t > 0; t -= w.part_types[by[t]].length)
        ++pattern.counts[by[t]];
    set_lengths(w, pattern);
    pattern.pricing_value = best_value;
    reset_knapsack(w);
    return true;
}

int TPatternSolver1D::find_improving_pattern(t_pattern_work& w, const std::vector<double>& duals, TActivity& pattern)
{
    const int stock_types = static_cast<int>(w.stock_types.size());
    if (!w.waste_limited())
        for (int s = stock_types - 1; s >= 0; --s)
            if (price_greedy(w, s, duals, pattern))
                return s;
    for (int s = stock_types - 1; s >= 0; --s)
        if (price_knapsack(w, s, duals, pattern))
            return s;
    return -1;
}

void TPatternSolver1D::solve_by_column_generation(t_pattern_work& w)
{
    bool generate = false;
    if (static_cast<int>(w.patterns.size()) > max_enumerated_patterns || w.waste_limited()) {
        clear_patterns(w);
        // With more part types than the smallest tableau (a row each, plus
        // surplus and artificial columns) can hold, no LP could be solved:
        // the n initial patterns of n counts each would only cost time and
        // memory.
        const long long rows = static_cast<long long>(w.part_types.size());
        if (rows * 2 * rows > t_matrix_double::max_entries)
            return;
        make_initial_patterns(w);
        generate = true;
    } else if (solve_by_bounded_search(w)) {
        return;
    }
    if (w.patterns.empty())
        return;

    const int rows = static_cast<int>(w.part_types.size());
    std::vector<double> rhs(static_cast<std::size_t>(rows));
    for (int k = 0; k < rows; ++k)
        rhs[k] = w.part_types[k].demand;
    for (TActivity& a : w.patterns)
        a.value = 0;

    TIntSolver solver;
    std::vector<double> costs, duals;
    double objective = 0;
    int appended = 0;
    for (;;) {
        costs.clear();
        for (const TActivity& a : w.patterns)
            costs.push_back(w.stock_types[a.stock_type].price);
        if (!solver.solve(w.patterns, rows, costs, rhs, 1, objective, duals))
            break;
        if (!generate)
            break;
        TActivity pattern;
        if (find_improving_pattern(w, duals, pattern) < 0)
            break;
        if (appended == max_generated_patterns)
            break;
        w.patterns.push_back(std::move(pattern));
        ++appended;
        for (TActivity& a : w.patterns)
            a.value = 0;
    }
}

namespace {

// Cuts `times` bars of one pattern, appending them to the solution.
void cut_bars(const t_pattern_work& w, const TActivity& pattern, int64_t times, t_solution_global_1d& solution,
              const t_part_1d_int_array& parts, const t_stock_1d_int_array& stock)
{
    const t_pattern_stock_type& s = w.stock_types[pattern.stock_type];
    const int pieces = pattern.piece_count();
    const double closing = pattern.remaining_length - static_cast<double>(w.kerf);
    for (int64_t j = 0; j < times; ++j) {
        const t_stock_1d_int& record = stock[s.first + static_cast<int>(j)];
        auto bar = std::make_unique<t_solution_single_bar_1d>();
        bar->stock_index = record.index;
        bar->length = static_cast<int>(s.length - w.kerf);
        bar->placed_length = static_cast<int64_t>(pattern.used_length) - w.kerf * pieces;
        bar->closing.waste = closing > 0 ? closing : 0;
        bar->price = s.price;
        bar->pieces.reserve(static_cast<std::size_t>(pieces));
        for (std::size_t k = 0; k < w.part_types.size(); ++k) {
            const int q = pattern.counts[k];
            for (int l = 0; l < q; ++l) {
                const t_part_1d_int& part = parts[w.part_types[k].first + static_cast<int>(j) * q + l];
                t_bar_piece_1d piece;
                piece.part_index = part.index;
                bar->pieces.push_back(piece);
                bar->value += part.value;
                if (part.index >= 0 && part.index < static_cast<int>(solution.part_stock.size()))
                    solution.part_stock[part.index] = record.index;
            }
        }
        if (record.index >= 0 && record.index < static_cast<int>(solution.stock_bar.size()))
            solution.stock_bar[record.index] = solution.bar_count();
        solution.placed_length += bar->placed_length;
        solution.used_length += bar->length;
        if (bar->closing.waste > eps)
            ++solution.bars_with_waste;
        solution.waste += bar->closing.waste;
        solution.price += bar->price;
        solution.value += bar->value;
        solution.bars.push_back(std::move(bar));
    }
}

} // namespace

void TPatternSolver1D::run(t_solution_global_1d& solution, const t_part_1d_int_array& parts,
                           const t_stock_1d_int_array& stock, int kerf, int level, int waste_max, int waste_min,
                           t_optimizer_global_1d& optimizer, t_random_generator& generator)
{
    t_pattern_work w;
    w.kerf = kerf;
    w.level = std::max(level, 1);
    w.waste_max = waste_max;
    w.waste_min = waste_min;
    {
        t_part_1d_array_merged merged_parts;
        t_stock_1d_array_merged merged_stock;
        std::vector<int> map;
        merged_parts.build(parts, map);
        merged_stock.build(stock, map);
        // Pieces and bars without length take no part (they stay unplaced
        // and unused).
        for (const auto& e : merged_parts.items)
            if (e.length > 0)
                w.part_types.push_back({int64_t{e.length} + kerf, e.count, e.first});
        for (const auto& e : merged_stock.items)
            if (e.length > 0)
                w.stock_types.push_back({int64_t{e.length} + kerf, e.count, e.price, e.first});
    }

    // Pieces longer than every bar cannot take part in any pattern; left in,
    // they would keep every cover from being complete.
    int64_t longest = 0;
    for (const t_pattern_stock_type& s : w.stock_types)
        longest = std::max(longest, s.length);
    std::erase_if(w.part_types, [&](const t_pattern_part_type& t) { return t.length > longest; });

    bool once = false;
    while (!w.part_types.empty() && !w.stock_types.empty()) {
        clear_patterns(w);
        if (w.waste_limited() || !solve_by_enumeration(w))
            solve_by_column_generation(w);

        int64_t cut = 0;
        bool part_finished = false, stock_used_up = false;
        for (TActivity& a : w.patterns) {
            if (whole_times(a.value) < 1)
                continue;
            t_pattern_stock_type& s = w.stock_types[a.stock_type];
            int64_t h = std::min<int64_t>(whole_times(a.value), s.count);
            for (std::size_t k = 0; k < w.part_types.size(); ++k)
                if (a.counts[k] > 0 && w.part_types[k].demand < a.counts[k] * h)
                    h = w.part_types[k].demand / a.counts[k];
            if (h <= 0)
                continue;
            cut_bars(w, a, h, solution, parts, stock);
            cut += h;
            a.value -= static_cast<double>(h);
            s.count -= static_cast<int>(h);
            s.first += static_cast<int>(h);
            stock_used_up |= s.count == 0;
            for (std::size_t k = 0; k < w.part_types.size(); ++k) {
                if (a.counts[k] == 0)
                    continue;
                t_pattern_part_type& t = w.part_types[k];
                t.demand -= static_cast<int>(a.counts[k] * h);
                t.first += static_cast<int>(a.counts[k] * h);
                part_finished |= t.demand == 0;
            }
        }
        if (cut == 0)
            break;
        const bool values_left = std::any_of(w.patterns.begin(), w.patterns.end(),
                                             [](const TActivity& a) { return whole_times(a.value) >= 1; });
        if (!values_left) {
            if (once)
                break;
            once = true;
        }

        // Drop what can no longer be cut: part types longer than every bar
        // left, and bars shorter than every piece left. The extremes are
        // taken as such, whatever the priorities did to the array orders.
        int64_t longest_stock = -1, shortest_part = -1;
        for (const t_pattern_stock_type& s : w.stock_types)
            if (s.count > 0)
                longest_stock = std::max(longest_stock, s.length);
        for (const t_pattern_part_type& t : w.part_types)
            if (t.demand > 0 && (shortest_part < 0 || t.length < shortest_part))
                shortest_part = t.length;
        if (longest_stock >= 0 && (part_finished || shortest_part >= 0))
            std::erase_if(w.part_types,
                          [&](const t_pattern_part_type& t) { return t.demand <= 0 || t.length > longest_stock; });
        if (stock_used_up && shortest_part >= 0)
            std::erase_if(w.stock_types,
                          [&](const t_pattern_stock_type& s) { return s.count <= 0 || s.length < shortest_part; });
    }
    clear_patterns(w);

    // The remainder goes to a fill strategy.
    t_part_1d_int_array rest_parts;
    t_stock_1d_int_array rest_stock;
    for (const t_pattern_part_type& t : w.part_types)
        for (int i = 0; i < t.demand; ++i)
            rest_parts.items.push_back(parts[t.first + i]);
    for (const t_pattern_stock_type& s : w.stock_types)
        for (int i = 0; i < s.count; ++i)
            rest_stock.items.push_back(stock[s.first + i]);
    if (rest_parts.empty() || rest_stock.empty())
        return;
    rest_stock.sort_by_priority_unit_price();
    t_solution_global_1d rest;
    rest.prepare(solution.part_records, solution.stock_records);
    if (w.waste_limited())
        optimizer.fill_choosing_least_waste(rest, rest_parts, rest_stock, 1000000000, generator);
    else
        first_fit_1d(rest, rest_parts, rest_stock, 0, kerf);
    solution.append(rest);
}
