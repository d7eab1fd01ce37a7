/*
 * Works out the cuts for one stock bar: the records that can fit are copied into a working list,
 * which is filled by the evolutionary search (angled ends), the exact reach table or greedy first
 * fit. The marks and indices are then mapped back to the records, and the pattern is repeated over
 * free identical records. use_mark ends as 0 for the first bar, the bar number for a repeat and -1
 * for a free record. pattern and bar_patterns hold the result only until the finished callback
 * returns, so it must be read there.
 */
#include "optim1d/optimizer_single_bar_1d.h"

#include <cmath>
#include <cstdint>
#include <new>

#include "core/base/random_generator.h"

void t_optimizer_single_bar_1d::set_part_count(int n)
{
    // A running search indexes these records, so resizing them now would pull them from under it.
    if (running_)
        return;
    parts.items.clear();
    if (n > 0) {
        parts.items.resize(static_cast<size_t>(n));
    } else {
        pattern.clear();
        pattern.shrink_to_fit();
    }
}

void t_optimizer_single_bar_1d::set_callbacks(void* user_data, t_single_bar_callback generation,
                                              t_single_bar_callback finished, void* context)
{
    callback_user_data = user_data;
    generation_callback = generation;
    finished_callback = finished;
    callback_context = context;
}

bool t_optimizer_single_bar_1d::all_ends_square() const
{
    for (const t_part_1d_int& p : parts.items)
        if (std::fabs(p.angle_1 - 90.0) > tolerance || std::fabs(p.angle_2 - 90.0) > tolerance)
            return false;
    return true;
}

void t_optimizer_single_bar_1d::clear_result()
{
    bar_patterns.clear();
    bar_count = 0;
    piece_count = 0;
    value_sum = 0.0;
}

void t_optimizer_single_bar_1d::run(t_random_generator& generator)
{
    // Grouping later turns the marks 1 (placed) and 0 (free) into 0 and -1, so each run must start
    // with every mark at 0.
    for (t_part_1d_int& p : parts.items)
        p.use_mark = 0;
    clear_result();
    closing = t_bar_closing_1d{};
    closing.stock_angle = stock.angle_2;
    // With no fitting part nothing else sets the waste, so the whole bar is reported as waste.
    closing.waste = stock.length > 0 ? stock.length : 0;
    running_ = true;
    idle = 0;

    // The working list never outgrows the records, so this gives room for every piece a fill can
    // place.
    pattern.assign(parts.items.size(), t_bar_piece_1d{});
    std::vector<t_part_1d_int> working;
    std::vector<int> record_of;
    select_fitting_parts(working, record_of);

    if (!working.empty()) {
        if (!all_ends_square()) {
            run_evolutionary_search(working, pattern, piece_count, generator);
        } else if (stock.length > exact_fill_max_length || !fill_exact(working)) {
            fill_greedy(working);
        } else if (max_pieces > 0 && piece_count > max_pieces) {
            for (t_part_1d_int& w : working)
                w.use_mark = 0;
            clear_result();
            fill_greedy(working);
        }
        for (t_part_1d_int& p : parts.items)
            p.use_mark = 0;
        // The fills put working indices in the pattern; record_of turns the marks and indices back
        // into record positions.
        for (size_t w = 0; w < working.size(); ++w)
            parts[record_of[w]].use_mark = working[w].use_mark;
        for (int i = 0; i < piece_count; ++i)
            pattern[static_cast<size_t>(i)].part_index = record_of[static_cast<size_t>(pattern[static_cast<size_t>(i)].part_index)];
    }
    idle = 1;

    if (group_repeated_bars_enabled) {
        group_repeated_bars();
    } else {
        // The same shift as in grouping: placed records become 0 (bar 0) and free ones -1.
        for (t_part_1d_int& p : parts.items)
            p.use_mark -= 1;
        bar_patterns.assign(1, std::vector<t_bar_piece_1d>(pattern.begin(), pattern.begin() + piece_count));
        bar_count = 1;
    }
    running_ = false;

    if (finished_callback)
        finished_callback(callback_user_data, callback_context);
    // Cleared after the callback, so later getters find no bars.
    pattern.assign(pattern.size(), t_bar_piece_1d{});
    bar_patterns.clear();
    bar_count = 0;
}

void t_optimizer_single_bar_1d::select_fitting_parts(std::vector<t_part_1d_int>& working,
                                                     std::vector<int>& record_of) const
{
    working.clear();
    record_of.clear();
    if (stock.length <= 0)
        return;
    double run_sum = 0.0;
    for (int i = 0; i < parts.count(); ++i) {
        const t_part_1d_int& p = parts[i];
        const double span = p.length - p.angle_overlap(bar_width, tolerance);
        // run_sum adds up the spans of a run of consecutive identical records. A record is kept
        // only while the run up to it fits: for a bar of 1000 and three identical spans of 400,
        // the sums are 400, 800 and 1200, and the third record is dropped.
        if (i == 0 || p.differs(parts[i - 1]))
            run_sum = span;
        else
            run_sum += span;
        // A piece of no length, or longer than the bar itself, can never be
        // cut from it, whatever its slanted ends would share.
        if (p.length <= 0 || p.length > stock.length)
            continue;
        if (stock.length >= run_sum) {
            t_part_1d_int w = p;
            w.use_mark = 0;
            working.push_back(w);
            record_of.push_back(i);
        }
    }
}

void t_optimizer_single_bar_1d::place_piece(t_part_1d_int& part, int working_index)
{
    part.use_mark = 1;
    pattern[static_cast<size_t>(piece_count)] = t_bar_piece_1d{0, 0, 0, working_index};
    ++piece_count;
    value_sum += part.value;
}

void t_optimizer_single_bar_1d::fill_greedy(std::vector<t_part_1d_int>& working)
{
    piece_count = 0;
    value_sum = 0.0;
    for (t_part_1d_int& w : working)
        w.use_mark = 0;
    const int64_t bar = stock.length;
    int64_t used = 0;
    int64_t last_kerf = 0;
    int last = -1;
    for (int i = 0; i < static_cast<int>(working.size()); ++i) {
        t_part_1d_int& p = working[static_cast<size_t>(i)];
        if (p.use_mark)
            continue;
        const bool room_for_piece = max_pieces == 0 || piece_count < max_pieces;
        // A piece that fills the bar exactly ends the fill with no kerf after it. For example, on
        // a bar of 1000 with kerf 5, 600 takes the bar to 605, then 395 reaches 1000.
        if (used + p.length == bar && room_for_piece) {
            place_piece(p, i);
            last = i;
            last_kerf = 0;
            used = bar;
            break;
        }
        if (used + p.length >= bar || !room_for_piece)
            continue;
        const int64_t left = bar - used - p.length;
        // When less than a kerf is left after a piece, only what is left is taken as its kerf.
        last_kerf = left <= kerf ? left : kerf;
        place_piece(p, i);
        last = i;
        used += p.length + last_kerf;
    }
    const int64_t left = bar - used;
    // A remnant strictly between waste_max and waste_min is not kept: the last piece placed is
    // taken off so the remnant grows.
    if (last >= 0 && waste_max < left && left < waste_min) {
        t_part_1d_int& p = working[static_cast<size_t>(last)];
        p.use_mark = 0;
        value_sum -= p.value;
        --piece_count;
        used -= p.length + last_kerf;
    }
    closing.waste = static_cast<double>(bar - used);
    closing.remnant_angle = 90.0;
    closing.stock_angle = stock.angle_2;
}

bool t_optimizer_single_bar_1d::fill_exact(std::vector<t_part_1d_int>& working)
{
    const int bar = stock.length;
    if (bar < 0 || bar > exact_fill_position_cap)
        return false;
    const size_t positions = static_cast<size_t>(bar) + 1;
    // On a bar of the same length, only the positions the last run reached are reset, not the
    // whole table.
    if (sized_for_length == bar) {
        for (int k = 0; k < reached_count; ++k) {
            const size_t p = static_cast<size_t>(reached_list[static_cast<size_t>(k)]);
            reached[p] = 0;
            reached_by[p] = -1;
        }
    } else {
        sized_for_length = -1;
        try {
            reached.assign(positions, 0);
            reached_by.assign(positions, -1);
            reached_list.assign(positions, -1);
        } catch (const std::bad_alloc&) {
            reached = {};
            reached_by = {};
            reached_list = {};
            reached_count = 0;
            return false;
        }
        sized_for_length = bar;
    }

    reached_list[0] = 0;
    reached_count = 1;
    reached[0] = 1;
    int highest = 0;
    auto reach = [&](int p, int i, int length) {
        // A bar position is the end of the last piece: the first piece costs its length, each
        // later one kerf plus its length.
        const int64_t target = p == 0 ? length : int64_t{p} + kerf + length;
        if (target > bar || reached[static_cast<size_t>(target)])
            return false;
        reached[static_cast<size_t>(target)] = 1;
        reached_by[static_cast<size_t>(target)] = i;
        reached_list[static_cast<size_t>(reached_count++)] = static_cast<int>(target);
        if (target > highest)
            highest = static_cast<int>(target);
        return true;
    };
    for (int i = 0; i < static_cast<int>(working.size()) && !reached[static_cast<size_t>(bar)]; ++i) {
        const int length = working[static_cast<size_t>(i)].length;
        // Each part extends only positions reached before it, so it is used at most once. When
        // reached positions are fewer than the highest one, the list is cheaper to walk than the
        // table; in the table walk, new targets lie above p and so are never revisited.
        if (reached_count < highest) {
            // Sparse reach: walk the list of positions present before this part.
            for (int k = reached_count - 1; k >= 0; --k)
                if (reach(reached_list[static_cast<size_t>(k)], i, length) && reached[static_cast<size_t>(bar)])
                    break;
        } else {
            for (int p = highest; p >= 0; --p)
                if (reached[static_cast<size_t>(p)] && reach(p, i, length) && reached[static_cast<size_t>(bar)])
                    break;
        }
    }

    // This takes the highest reached end whose leftover after a closing kerf passes
    // waste_acceptable; if none passes, b stays 0 and no piece is placed.
    int64_t b = 0;
    for (int p = highest; p >= 1; --p)
        if (reached[static_cast<size_t>(p)] && waste_acceptable(double(bar) - p - kerf, waste_max, waste_min)) {
            b = p;
            break;
        }
    const int64_t chosen = b;

    piece_count = 0;
    value_sum = 0.0;
    for (t_part_1d_int& w : working)
        w.use_mark = 0;
    // The walk goes back through reached_by. With kerf 5 and pieces 300 then 200, the end 505
    // gives the 200 and 300, then 300 minus 305 is -5, which ends the loop.
    while (b > 0) {
        const int i = reached_by[static_cast<size_t>(b)];
        place_piece(working[static_cast<size_t>(i)], i);
        b -= int64_t{working[static_cast<size_t>(i)].length} + kerf;
    }
    const int64_t waste = bar - chosen - kerf;
    // A bar filled exactly has no room for the closing kerf, so the waste is clamped at 0.
    closing.waste = waste > 0 ? static_cast<double>(waste) : 0.0;
    closing.remnant_angle = 90.0;
    closing.stock_angle = stock.angle_2;
    return true;
}

void t_optimizer_single_bar_1d::group_repeated_bars()
{
    // With no pieces placed, the marks are left at 0 and no bar is reported.
    if (piece_count == 0) {
        bar_count = 0;
        return;
    }
    for (t_part_1d_int& p : parts.items)
        p.use_mark -= 1;
    bar_patterns.clear();
    bar_patterns.reserve(static_cast<size_t>(parts.count() / piece_count + 1));
    const std::vector<t_bar_piece_1d> first(pattern.begin(), pattern.begin() + piece_count);
    bar_patterns.push_back(first);
    bar_count = 1;
    for (;;) {
        std::vector<t_bar_piece_1d> repeat;
        repeat.reserve(first.size());
        for (const t_bar_piece_1d& piece : first) {
            // A repeat matches records by length and both angles only, and claims each one with
            // its bar number.
            const t_part_1d_int& model = parts[piece.part_index];
            int found = -1;
            for (int r = 0; r < parts.count() && found < 0; ++r) {
                const t_part_1d_int& candidate = parts[r];
                if (candidate.use_mark == -1 && candidate.length == model.length &&
                    std::fabs(candidate.angle_1 - model.angle_1) <= tolerance &&
                    std::fabs(candidate.angle_2 - model.angle_2) <= tolerance)
                    found = r;
            }
            if (found < 0)
                break;
            parts[found].use_mark = bar_count;
            repeat.push_back({piece.turned_x, piece.turned_y, piece.turned_z, found});
        }
        // If a repeat is incomplete, its claims go back to -1, so bar_count counts only full
        // repeats.
        if (repeat.size() != first.size()) {
            for (t_part_1d_int& p : parts.items)
                if (p.use_mark == bar_count)
                    p.use_mark = -1;
            return;
        }
        bar_patterns.push_back(std::move(repeat));
        ++bar_count;
    }
}

bool t_optimizer_single_bar_1d::get_bar_piece(int piece, int bar, t_bar_piece_1d& out) const
{
    if (running_ || parts.empty() || bar < 0 || bar >= static_cast<int>(bar_patterns.size()))
        return false;
    const std::vector<t_bar_piece_1d>& b = bar_patterns[static_cast<size_t>(bar)];
    if (piece < 0 || piece >= static_cast<int>(b.size()))
        return false;
    out = b[static_cast<size_t>(piece)];
    return true;
}

// Reads the closing of the last fill, which run() does not clear.
double t_optimizer_single_bar_1d::get_waste_and_angles(double& remnant_angle, double& stock_angle) const
{
    remnant_angle = closing.remnant_angle;
    stock_angle = closing.stock_angle;
    return closing.waste;
}

double t_optimizer_single_bar_1d::get_bar_value_sum(int bar) const
{
    if (running_ || bar < 0 || bar >= static_cast<int>(bar_patterns.size()))
        return 0.0;
    double sum = 0.0;
    for (const t_bar_piece_1d& piece : bar_patterns[static_cast<size_t>(bar)])
        sum += parts[piece.part_index].value;
    return sum;
}
