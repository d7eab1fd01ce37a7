// Portfolio strategies that place pieces on bars by themselves: first fit,
// windowed best fit, the value enumeration, and the piece-order permutation
// that reworks the bars of the best result.
#include <algorithm>
#include <array>
#include <cmath>

#include "optim1d/end_angles_1d.h"
#include "optim1d/optimizer_global_1d.h"

namespace {

// Bars opened for every record of t, each with its length free.
void open_bars(t_solution_global_1d& s, const t_stock_1d_int_array& t)
{
    // Opens one bar per record in t, in the same order, so bar b stays paired with record t[b]
    // until close_bars. Every bar starts out counted in waste, price and bars_with_waste.
    for (const t_stock_1d_int& r : t.items) {
        auto bar = std::make_unique<t_solution_single_bar_1d>();
        bar->stock_index = r.index;
        bar->length = r.length;
        bar->closing.waste = r.length; // the length still free while placing
        bar->price = r.price;
        s.waste += r.length;
        s.price += r.price;
        ++s.bars_with_waste;
        s.bars.push_back(std::move(bar));
    }
    // Value is reset because place_on_bar adds each placed piece's value to it.
    s.value = 0.0;
}

// Takes the piece and one kerf from bar b's free length. Callers have checked that the piece
// itself fits, so when only the kerf does not, the bar is filled to zero: free 1000, piece 995 and
// kerf 10 give 1005, so free drops to 0 and solution waste falls by 1000.
void place_on_bar(t_solution_global_1d& s, const t_part_1d_int& piece, int b, const t_stock_1d_int_array& t,
                  int kerf)
{
    t_solution_single_bar_1d& bar = s.bar(b);
    double& free_length = bar.closing.waste;
    // Summed wide: a blade width near the top of the int range must not wrap.
    const double with_kerf = static_cast<double>(piece.length) + kerf;
    if (with_kerf <= free_length) {
        free_length -= with_kerf;
        s.waste -= with_kerf;
    } else {
        s.waste -= free_length;
        free_length = 0.0;
    }
    bar.value += piece.value;
    s.value += piece.value;
    bar.placed_length += piece.length;
    // The bar leaves the waste count when its free length reaches exactly zero.
    if (free_length == 0.0)
        --s.bars_with_waste;
    // Bar b was opened from record t[b], so that record is the part's stock.
    s.part_stock[static_cast<size_t>(piece.index)] = t[b].index;
    bar.pieces.push_back({0, 0, 0, piece.index});
}

// Bars left empty go; the others are numbered anew in the stock table.
void close_bars(t_solution_global_1d& s, const t_stock_1d_int_array& t)
{
    // Records whose bars are dropped keep -1 in stock_bar.
    std::fill(s.stock_bar.begin(), s.stock_bar.end(), -1);
    std::vector<std::unique_ptr<t_solution_single_bar_1d>> kept;
    // Bar k is still the one opened from t[k], so the records line up. A removed empty bar gives
    // back the full length, price and waste count that open_bars charged.
    for (int k = 0; k < s.bar_count(); ++k) {
        auto& bar = s.bars[static_cast<size_t>(k)];
        if (bar->pieces.empty()) {
            s.waste -= bar->closing.waste;
            s.price -= bar->price;
            --s.bars_with_waste;
            continue;
        }
        s.stock_bar[static_cast<size_t>(t[k].index)] = static_cast<int>(kept.size());
        // Placed and used length are summed here, for kept bars only, and nowhere during placing.
        s.placed_length += bar->placed_length;
        s.used_length += bar->length;
        kept.push_back(std::move(bar));
    }
    s.bars = std::move(kept);
}

bool under_limit(const t_solution_single_bar_1d& bar, int limit)
{
    // A limit of 0 means no limit on pieces per bar.
    return limit == 0 || bar.piece_count() < limit;
}

// The orders of up to five pieces, arranged so that the first n! of them,
// cut to n positions, are all the orders of n pieces.
struct t_permutation_table {
    std::array<std::array<int, 5>, 120> orders{};
    std::array<int, 6> factorial{1, 1, 2, 6, 24, 120};

    t_permutation_table()
    {
        std::vector<std::vector<int>> current = {{0}};
        // Each order of n-1 gets n-1 inserted at every place, from the end to the front, end
        // first. So the first (n-1)! orders of n end in n-1 and begin with the orders of n-1. From
        // {0}, n=2 gives {0,1},{1,0}, and n=3 gives
        // {0,1,2},{1,0,2},{0,2,1},{1,2,0},{2,0,1},{2,1,0}.
        for (int n = 2; n <= 5; ++n) {
            std::vector<std::vector<int>> next;
            for (int b = 0; b < n; ++b)
                for (const std::vector<int>& order : current) {
                    std::vector<int> o = order;
                    o.insert(o.begin() + (n - 1 - b), n - 1);
                    next.push_back(o);
                }
            current = std::move(next);
        }
        for (size_t i = 0; i < current.size(); ++i)
            std::copy(current[i].begin(), current[i].end(), orders[i].begin());
    }
};

const t_permutation_table& permutation_table()
{
    static const t_permutation_table table;
    return table;
}

} // namespace

// Each part, in p's order, goes on the first bar in record order that has room for its length and
// is under piece_limit. Parts that fit nowhere keep no stock, and empty bars are then dropped.
void first_fit_1d(t_solution_global_1d& s, const t_part_1d_int_array& p, const t_stock_1d_int_array& t,
                  int piece_limit, int kerf)
{
    open_bars(s, t);
    for (const t_part_1d_int& piece : p.items)
        for (int b = 0; b < s.bar_count(); ++b)
            if (s.bar(b).closing.waste >= piece.length && under_limit(s.bar(b), piece_limit)) {
                place_on_bar(s, piece, b, t, kerf);
                break;
            }
    close_bars(s, t);
}

void t_optimizer_global_1d::best_fit_window(t_solution_global_1d& s, const t_part_1d_int_array& p,
                                            const t_stock_1d_int_array& t)
{
    // Best fit over a window. The first piece takes the first bar it fits. Later pieces look only
    // at bars up to one past the highest bar used and take the one leaving the least free length,
    // with earlier bars winning ties. With highest 2 of 10 bars, the window is bars 0 to 3.
    if (t.empty())
        return;
    open_bars(s, t);
    int highest = -1;
    const int bars = s.bar_count();
    for (const t_part_1d_int& piece : p.items) {
        const int window = highest != -1 && highest + 1 < bars ? highest + 2 : bars;
        int chosen = -1;
        // Starts at the last record's length plus one; a bar is taken only if its leftover is
        // below the current slack.
        double slack = t.items.back().length + 1.0;
        for (int b = 0; b < window; ++b) {
            const double free_length = s.bar(b).closing.waste;
            if (piece.length <= free_length && under_limit(s.bar(b), max_pieces) &&
                free_length - piece.length < slack) {
                chosen = b;
                if (highest == -1) {
                    highest = b;
                    break;
                }
                slack = free_length - piece.length;
            }
        }
        if (chosen != -1) {
            place_on_bar(s, piece, chosen, t, kerf);
            highest = std::max(highest, chosen);
        }
    }
    close_bars(s, t);
    // Bars were filled counting pieces as square; angled parts are decoded again once the empty
    // bars are gone.
    reclose_angled_bars(s, p);
}

// Only acts when some part's sharpest fold is off 90 degrees beyond tolerance. Each bar holding
// such a part is decoded again in its placed order, unturned and on square stock ends, then closed
// with the real end angles. Pieces the decoder cannot fit lose their stock, and the totals change
// by the differences.
void t_optimizer_global_1d::reclose_angled_bars(t_solution_global_1d& s, const t_part_1d_int_array& p)
{
    // The decoder reads parts by gene, so the genes are positions in p.
    std::vector<int> position(static_cast<size_t>(s.part_records), -1);
    bool angled = false;
    for (int i = 0; i < p.count(); ++i) {
        // Part records outside part_records get no position.
        if (p[i].index >= 0 && p[i].index < s.part_records)
            position[static_cast<size_t>(p[i].index)] = i;
        angled = angled || std::fabs(p[i].sharpest_fold(tolerance) - 90.0) > tolerance;
    }
    // With no angled part at all, every bar stays as placed.
    if (!angled)
        return;
    t_optimizer_single_bar_1d& sb = *single_bar;
    configure_single_bar_settings();
    // The pieces stay in the order and unturned, as they were placed; the
    // remnant is whatever that layout leaves.
    sb.turn_x_allowed = 0;
    sb.turn_y_allowed = 0;
    sb.turn_z_allowed = 0;
    sb.waste_max = 0;
    sb.waste_min = 0;
    sb.stock.angle_1 = 90.0;
    sb.stock.angle_2 = 90.0;
    t_chromosome_1d chromosome;
    std::vector<t_bar_piece_1d> decoded;
    for (auto& bar : s.bars) {
        const int n = bar->piece_count();
        bool holds_angled = false;
        // The gene list holds n genes plus a closing -1 that ends the order.
        chromosome.genes.assign(static_cast<size_t>(n) + 1, -1);
        for (int i = 0; i < n; ++i) {
            const int at = position[static_cast<size_t>(bar->pieces[static_cast<size_t>(i)].part_index)];
            chromosome.genes[static_cast<size_t>(i)] = at;
            holds_angled = holds_angled || std::fabs(p[at].sharpest_fold(tolerance) - 90.0) > tolerance;
        }
        if (!holds_angled)
            continue;
        chromosome.first_piece_gene = 0;
        sb.stock.length = bar->length;
        int count = 0;
        sb.decode(n, p.items, chromosome, count, decoded);
        if (count == 0)
            continue; // cannot happen: the first piece alone always fits
        if (count < n) {
            // Counted square the pieces fitted; with the real ends the
            // decoder had to skip some. They go back to the unplaced.
            std::vector<char> kept(static_cast<size_t>(p.count()), 0);
            for (int i = 0; i < count; ++i)
                kept[static_cast<size_t>(decoded[static_cast<size_t>(i)].part_index)] = 1;
            for (int i = 0; i < n; ++i) {
                const int at = chromosome.genes[static_cast<size_t>(i)];
                if (kept[static_cast<size_t>(at)])
                    continue;
                // Setting -1 in part_stock returns the part to the unplaced.
                s.part_stock[static_cast<size_t>(p[at].index)] = -1;
                bar->value -= p[at].value;
                s.value -= p[at].value;
            }
            // Placed length now takes the decoder's value for the kept pieces.
            s.placed_length += chromosome.placed_length - bar->placed_length;
            bar->placed_length = chromosome.placed_length;
        }
        // Pieces are rewritten from the decoder's output, which may be shorter than before; they
        // stay unturned.
        bar->pieces.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            bar->pieces[static_cast<size_t>(i)] = {0, 0, 0, p[decoded[static_cast<size_t>(i)].part_index].index};
        const double old_waste = bar->closing.waste;
        // The closing uses a square stock angle and the last kept piece, which gives the new
        // remnant and angles.
        t_optimizer_single_bar_1d::close_bar(chromosome, angled_cut_sharing, bar->length, 90.0, kerf, bar->pieces,
                                             count, p[decoded[static_cast<size_t>(count) - 1].part_index], bar->closing);
        // Only this bar's change is applied, so the totals keep the other bars' shares. Old waste
        // 12 and new waste 0 lower waste by 12 and bars_with_waste by 1.
        s.waste += bar->closing.waste - old_waste;
        s.bars_with_waste += (bar->closing.waste > 0 ? 1 : 0) - (old_waste > 0 ? 1 : 0);
    }
}

// Holds the state of one value enumeration, shared by the three methods below through
// enumeration_. It keeps the node budget, the current order of stock records and which records are
// in it, the parts used by bars built so far, and the best subset for the bar being filled.
struct t_optimizer_global_1d::t_enumeration {
    t_solution_global_1d* target;
    const t_part_1d_int_array* parts;
    const t_stock_1d_int_array* stock;
    long long budget;
    std::vector<int> order;
    std::vector<char> in_order;
    std::vector<char> used;   // pieces (by position in parts) used by the bars built so far
    std::vector<int> chosen;  // pieces of the subset being searched
    std::vector<int> content; // best subset found for the current bar
    bool has_content = false;
    double content_value = 0.0;
    int content_used = 0;
};

void t_optimizer_global_1d::enumerate_values(t_solution_global_1d& s, const t_part_1d_int_array& p,
                                             const t_stock_1d_int_array& t)
{
    // The budget is level times 1000 nodes for the whole enumeration, counted across every stock
    // order: level 5 allows 5000.
    t_enumeration e{&s, &p, &t, static_cast<long long>(level) * 1000, std::vector<int>(t.items.size(), -1),
                    std::vector<char>(t.items.size(), 0), std::vector<char>(p.items.size(), 0), {}, {}, false, 0.0,
                    0};
    nodes = 0;
    // The helpers read enumeration_, so it is set only while e exists and is cleared before e goes
    // out of scope.
    enumeration_ = &e;
    enumerate_stock_orders();
    enumeration_ = nullptr;
}

void t_optimizer_global_1d::enumerate_stock_orders()
{
    // Depth-first over the orders of the stock records, with an explicit
    // stack: there may be thousands of records.
    t_enumeration& e = *enumeration_;
    const t_stock_1d_int_array& t = *e.stock;
    const int count = t.count();
    // next[d] is the first record position still to try at depth d. At full depth an order is
    // evaluated, then the loop backs off one level and takes that record out of the order. Once
    // the budget runs out no record is chosen, so every level backs off and the method returns.
    std::vector<int> next(static_cast<size_t>(count) + 1, 0);
    int depth = 0;
    for (;;) {
        // With no records, this evaluates the empty order once and returns.
        if (depth == count) {
            evaluate_stock_order();
        } else {
            int i = next[static_cast<size_t>(depth)];
            for (; i < count && nodes < e.budget; ++i) {
                if (e.in_order[static_cast<size_t>(i)])
                    continue;
                // Equal lengths are taken in order, so each sequence of
                // lengths comes up once.
                if (i > 0 && t[i].length == t[i - 1].length && !e.in_order[static_cast<size_t>(i - 1)])
                    continue;
                break;
            }
            // With lengths 5, 5, 7 the orders are 5 5 7, 5 7 5 and 7 5 5: three instead of six.
            // This holds for equal lengths that are neighbours in t.
            if (i < count && nodes < e.budget) {
                e.order[static_cast<size_t>(depth)] = i;
                e.in_order[static_cast<size_t>(i)] = 1;
                next[static_cast<size_t>(depth)] = i + 1;
                ++depth;
                next[static_cast<size_t>(depth)] = 0;
                continue;
            }
        }
        if (depth == 0)
            return;
        --depth;
        e.in_order[static_cast<size_t>(e.order[static_cast<size_t>(depth)])] = 0;
    }
}

// Fills a trial solution along the current order: each record gets the highest-value subset of the
// parts still free, and records that get nothing stay out. The trial replaces the target only when
// it is better by optimization_type and was not cut short by the budget.
void t_optimizer_global_1d::evaluate_stock_order()
{
    t_enumeration& e = *enumeration_;
    if (nodes >= e.budget)
        return;
    const t_part_1d_int_array& p = *e.parts;
    const t_stock_1d_int_array& t = *e.stock;
    t_solution_global_1d local;
    local.prepare(e.target->part_records, e.target->stock_records);
    std::fill(e.used.begin(), e.used.end(), 0);
    int placed = 0;
    for (int position : e.order) {
        // Stops once every part is placed; later records stay unused.
        if (placed == p.count() || nodes >= e.budget)
            break;
        const t_stock_1d_int& r = t[position];
        e.has_content = false;
        e.content.clear();
        e.chosen.clear();
        enumerate_bar_subsets(r.length, 0, 0, 0.0);
        if (!e.has_content || e.content.empty())
            continue;
        auto bar = std::make_unique<t_solution_single_bar_1d>();
        bar->length = r.length;
        bar->stock_index = r.index;
        bar->price = r.price;
        bar->value = e.content_value;
        // content_used counts kerfs, so waste is what lies beyond the last kerf, and 0 when the
        // last piece filled the bar.
        bar->closing.waste = r.length - e.content_used;
        for (int i : e.content) {
            const t_part_1d_int& piece = p[i];
            e.used[static_cast<size_t>(i)] = 1;
            ++placed;
            bar->pieces.push_back({0, 0, 0, piece.index});
            bar->placed_length += piece.length;
            local.part_stock[static_cast<size_t>(piece.index)] = r.index;
        }
        local.stock_bar[static_cast<size_t>(r.index)] = local.bar_count();
        local.placed_length += bar->placed_length;
        local.used_length += bar->length;
        local.waste += bar->closing.waste;
        local.value += bar->value;
        local.price += bar->price;
        if (bar->closing.waste > 0)
            ++local.bars_with_waste;
        local.bars.push_back(std::move(bar));
    }
    // An order the budget cut off is not compared, since its bars may be incomplete.
    if (nodes < e.budget && local.better_than(*e.target, optimization_type, tolerance))
        e.target->copy_from(local);
}

// Searches subsets of free parts in rising position, so each subset comes up once. Every non-empty
// subset visited counts one node and replaces the bar's best only with strictly more value, so the
// first one found wins ties.
void t_optimizer_global_1d::enumerate_bar_subsets(int length, int depth, int used, double value)
{
    t_enumeration& e = *enumeration_;
    const t_part_1d_int_array& p = *e.parts;
    if (depth > 0) {
        if (!e.has_content || value > e.content_value) {
            e.has_content = true;
            e.content = e.chosen;
            e.content_value = value;
            e.content_used = used;
        }
        ++nodes;
    }
    // Stops at the budget, at max_pieces pieces, or when the bar is full.
    if (nodes >= e.budget || (max_pieces > 0 && depth >= max_pieces) || used >= length)
        return;
    const int start = depth == 0 ? 0 : e.chosen.back() + 1;
    for (int i = start; i < p.count(); ++i) {
        if (e.used[static_cast<size_t>(i)] || nodes >= e.budget)
            continue;
        // Summed as long long so that large lengths and kerf cannot wrap. With length 1000, kerf 5
        // and 600 used, a 390 piece gives 995. A 396 or a 400 piece leaves no room for the kerf
        // and sets the bar full at 1000.
        const long long with_kerf = static_cast<long long>(used) + p[i].length + kerf;
        int next;
        if (with_kerf <= length)
            next = static_cast<int>(with_kerf);
        else if (static_cast<long long>(used) + p[i].length <= length)
            next = length; // the bar is full: no kerf after the piece
        else
            continue;
        // Marked before and unmarked after the recursion, so a part appears once per subset and
        // used returns to the state of the built bars.
        e.used[static_cast<size_t>(i)] = 1;
        e.chosen.push_back(i);
        enumerate_bar_subsets(length, depth + 1, next, value + p[i].value);
        e.chosen.pop_back();
        e.used[static_cast<size_t>(i)] = 0;
    }
}

// True when the first piece's leading cut is square and each piece's trailing angle matches the
// next one's leading angle within tolerance, with turns included. An empty bar counts as chained,
// and chained bars are skipped by permute_bar_pieces.
bool t_optimizer_global_1d::bar_cuts_chain(const t_solution_single_bar_1d& bar) const
{
    if (bar.pieces.empty())
        return true;
    const t_bar_piece_1d& first = bar.pieces.front();
    if (std::fabs(parts[first.part_index].leading_angle(first.turned_x, first.turned_y, first.turned_z) - 90.0) >
        tolerance)
        return false;
    for (size_t i = 0; i + 1 < bar.pieces.size(); ++i) {
        const t_bar_piece_1d& a = bar.pieces[i];
        const t_bar_piece_1d& b = bar.pieces[i + 1];
        const double trailing = parts[a.part_index].trailing_angle(a.turned_x, a.turned_y, a.turned_z);
        const double leading = parts[b.part_index].leading_angle(b.turned_x, b.turned_y, b.turned_z);
        if (std::fabs(trailing - leading) > tolerance)
            return false;
    }
    return true;
}

// Works on bars of 2 to 5 pieces whose cuts do not chain. It tries every order from the
// permutation table on square stock ends and keeps the one that fits all n pieces with the least
// consumed length, beating the current best, which starts at the bar length, by more than
// tolerance. Returns whether any bar changed.
bool t_optimizer_global_1d::permute_bar_pieces(t_solution_global_1d& s)
{
    t_optimizer_single_bar_1d& sb = *single_bar;
    configure_single_bar_settings();
    sb.stock.angle_1 = 90.0;
    sb.stock.angle_2 = 90.0;
    const t_permutation_table& table = permutation_table();
    bool changed = false;
    t_chromosome_1d chromosome;
    std::vector<t_bar_piece_1d> decoded, kept;
    for (auto& bar : s.bars) {
        const int n = bar->piece_count();
        if (n < 2 || n > 5 || bar_cuts_chain(*bar))
            continue;
        sb.stock.length = bar->length;
        double best = bar->length;
        bool found = false;
        // The first n! rows, cut to n entries, give every order of this bar's pieces.
        for (int o = 0; o < table.factorial[static_cast<size_t>(n)]; ++o) {
            chromosome.genes.assign(static_cast<size_t>(n) + 1, -1);
            // The genes are the part indices the bar's pieces already hold; the decoder may turn
            // them.
            for (int i = 0; i < n; ++i)
                chromosome.genes[static_cast<size_t>(i)] =
                    bar->pieces[static_cast<size_t>(table.orders[static_cast<size_t>(o)][static_cast<size_t>(i)])]
                        .part_index;
            int count = 0;
            sb.decode(n, parts.items, chromosome, count, decoded);
            // Orders that drop a piece are refused.
            if (count == n && chromosome.consumed_length < best - tolerance) {
                best = chromosome.consumed_length;
                found = true;
                // decoded is reused by the next order, so the winning order is copied out.
                kept.assign(decoded.begin(), decoded.begin() + n);
            }
        }
        if (found) {
            // The new order consumes another length and may end on another
            // angle: close the bar again, or its remnant would be reported
            // as what the old order left.
            bar->pieces = kept;
            const double old_waste = bar->closing.waste;
            // The chromosome holds the last order tried, so the best consumed length is put back
            // before closing.
            chromosome.consumed_length = best;
            t_optimizer_single_bar_1d::close_bar(chromosome, angled_cut_sharing, bar->length,
                                                 bar->closing.stock_angle, kerf, bar->pieces, n,
                                                 parts[bar->pieces.back().part_index], bar->closing);
            s.waste += bar->closing.waste - old_waste;
            s.bars_with_waste += (bar->closing.waste > 0 ? 1 : 0) - (old_waste > 0 ? 1 : 0);
            changed = true;
        }
    }
    return changed;
}
