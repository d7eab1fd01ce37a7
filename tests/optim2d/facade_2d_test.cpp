#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/random_generator.h"
#include "layout_checks.h"
#include "optim2d/tovr_2d_int_interface.h"

namespace {

struct part_spec {
    int32_t length, width;
    uint8_t rotation = 1;
    uint8_t grain = 255;  // 255: set without grain rules
};

struct stock_spec {
    int32_t length, width;
    t_trim_2d_int trims{};
    int32_t priority = 0;
    uint8_t grain = 255;
};

struct job_spec {
    std::vector<part_spec> parts;
    std::vector<stock_spec> stock;
    int32_t kerf = 0;
    int32_t level = 1;
    int32_t seed = 1;
};

struct sheet_result {
    int32_t stock_index = -1;
    int64_t stock_id = -1;
    std::vector<t_piece_2d_int> pieces;
    std::vector<t_cutline_2d_int> cuts;
    std::vector<t_waste_2d_int> wastes;
    std::vector<t_cutline_2d_int> relative_cuts;
};

struct placement {
    int32_t sheet = 0, stock_index = 0;
    int64_t part_id = 0, stock_id = 0;
    bool operator==(const placement&) const = default;
};

struct run_result {
    int calls = 0;
    int32_t placed = 0;
    double total_waste = 0.0;
    std::vector<sheet_result> sheets;
    std::vector<placement> placements;
};

// Everything a sheet of the result says, in a form that compares.
auto sheet_key(const sheet_result& s)
{
    std::vector<std::tuple<int, int, int, int, int, int, int>> records;
    for (const t_piece_2d_int& p : s.pieces)
        records.emplace_back(p.x1, p.y1, p.x2, p.y2, p.rotated, p.part_index, static_cast<int>(p.part_id));
    for (const t_cutline_2d_int& c : s.cuts)
        records.emplace_back(c.x1, c.y1, c.x2, c.y2, c.thickness, c.level, -1);
    for (const t_waste_2d_int& w : s.wastes)
        records.emplace_back(w.x1, w.y1, w.x2, w.y2, w.trim_strip, -2, -2);
    for (const t_cutline_2d_int& c : s.relative_cuts)
        records.emplace_back(c.x1, c.y1, c.x2, c.y2, c.thickness, c.level, -3);
    return std::make_pair(s.stock_index, records);
}

auto result_key(const run_result& r)
{
    std::vector<decltype(sheet_key(sheet_result{}))> sheets;
    for (const sheet_result& s : r.sheets)
        sheets.push_back(sheet_key(s));
    return sheets;
}

void load(t_tovr_2d_int_interface& f, const job_spec& job)
{
    f.set_cutter_thickness(job.kerf);
    f.set_optimization_level(job.level);
    f.set_random_seed(job.seed);
    f.set_part_count(static_cast<int32_t>(job.parts.size()));
    for (size_t i = 0; i < job.parts.size(); ++i) {
        const part_spec& p = job.parts[i];
        const auto id = static_cast<uint32_t>(1000 + i);
        if (p.grain == 255)
            f.set_part(static_cast<int32_t>(i), p.length, p.width, p.rotation, id);
        else
            f.set_part_with_grain(static_cast<int32_t>(i), p.length, p.width, p.grain, id);
    }
    f.set_stock_count(static_cast<int32_t>(job.stock.size()));
    for (size_t i = 0; i < job.stock.size(); ++i) {
        const stock_spec& s = job.stock[i];
        f.set_stock(static_cast<int32_t>(i), s.length, s.width, s.trims.top, s.trims.left, s.trims.bottom,
                    s.trims.right, static_cast<uint32_t>(500 + i), s.priority, s.grain, 1.0);
    }
}

// Reads the whole result through the getters, as the cutting engine does.
void read_result(t_tovr_2d_int_interface& f, run_result& r)
{
    ++r.calls;
    r.placed = f.get_placed_part_count();
    f.get_total_waste_area(r.total_waste);
    r.sheets.assign(static_cast<size_t>(f.get_sheet_count()), {});
    for (int32_t s = 0; s < static_cast<int32_t>(r.sheets.size()); ++s) {
        sheet_result& sheet = r.sheets[static_cast<size_t>(s)];
        f.get_sheet_stock(s, sheet.stock_index, sheet.stock_id);
        int32_t count = 0, stock_index = -1;
        int64_t stock_id = -1;
        f.get_sheet_piece_count(s, count, stock_index, stock_id);
        sheet.pieces.resize(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
            f.get_sheet_piece(s, i, sheet.pieces[static_cast<size_t>(i)], stock_index, stock_id);
        f.get_sheet_cut_count(s, count, stock_index, stock_id);
        sheet.cuts.resize(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
            f.get_sheet_cut(s, i, sheet.cuts[static_cast<size_t>(i)], stock_index, stock_id);
        f.get_sheet_waste_count(s, count, stock_index, stock_id);
        sheet.wastes.resize(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
            f.get_sheet_waste(s, i, sheet.wastes[static_cast<size_t>(i)], stock_index, stock_id);
        f.get_sheet_relative_cut_count(s, count, stock_index, stock_id);
        sheet.relative_cuts.resize(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
            f.get_sheet_relative_cut(s, i, sheet.relative_cuts[static_cast<size_t>(i)], stock_index, stock_id);
    }
    r.placements.resize(static_cast<size_t>(f.get_part_count()));
    for (int32_t i = 0; i < f.get_part_count(); ++i) {
        placement& p = r.placements[static_cast<size_t>(i)];
        f.get_part_placement(i, p.sheet, p.stock_index, p.part_id, p.stock_id);
    }
}

struct harness {
    t_tovr_2d_int_interface facade;
    run_result result;
    std::function<void()> on_progress;
    std::function<void()> on_solution;

    harness()
    {
        facade.set_callbacks(
            this,
            [](void* h) {
                auto& self = *static_cast<harness*>(h);
                if (self.on_progress)
                    self.on_progress();
            },
            [](void* h) {
                auto& self = *static_cast<harness*>(h);
                read_result(self.facade, self.result);
                if (self.on_solution)
                    self.on_solution();
            });
    }
};

enum class kind { guillotine, nested, n_stages };

run_result run_job(const job_spec& job, kind k = kind::guillotine)
{
    harness h;
    load(h.facade, job);
    if (k == kind::nested)
        h.facade.run_nested();
    else if (k == kind::n_stages)
        h.facade.run_n_stages();
    else
        h.facade.run_guillotine();
    return h.result;
}

// Every sheet holds: each stock record cut at most once, each piece a part of
// the job placed once with its own size, inside the usable sheet, apart by
// the kerf, crossed by no cut, the cuts in an order a saw can follow, no waste
// over a piece; and the placements agree with the sheets.
std::string check_result(const job_spec& job, const run_result& r, bool guillotine_cuts)
{
    t_parts_array_2d_int parts(static_cast<int>(job.parts.size()));
    for (int i = 0; i < parts.count; ++i) {
        parts[i].length = job.parts[static_cast<size_t>(i)].length;
        parts[i].width = job.parts[static_cast<size_t>(i)].width;
        parts[i].rotation = job.parts[static_cast<size_t>(i)].rotation;
        parts[i].id = static_cast<uint32_t>(1000 + i);
    }
    std::set<int32_t> stock_used;
    std::vector<int> part_on_sheet(job.parts.size(), -1);
    int32_t pieces = 0;
    for (size_t s = 0; s < r.sheets.size(); ++s) {
        const sheet_result& sheet = r.sheets[s];
        const std::string where = "sheet " + std::to_string(s) + ": ";
        if (sheet.stock_index < 0 || sheet.stock_index >= static_cast<int32_t>(job.stock.size()))
            return where + "no stock record";
        if (!stock_used.insert(sheet.stock_index).second)
            return where + "stock record cut twice";
        if (sheet.stock_id != 500 + sheet.stock_index)
            return where + "wrong stock id";
        const stock_spec& spec = job.stock[static_cast<size_t>(sheet.stock_index)];
        t_stock_2d_int stock;
        stock.length = spec.length;
        stock.width = spec.width;
        stock.trims = spec.trims;
        t_basic_sheet_2d_int layout;
        layout.length = spec.length;
        layout.width = spec.width;
        layout.pieces = sheet.pieces;
        layout.piece_count = static_cast<int32_t>(sheet.pieces.size());
        layout.cuts = sheet.cuts;
        layout.cut_count = static_cast<int32_t>(sheet.cuts.size());
        layout.wastes = sheet.wastes;
        layout.waste_count = static_cast<int32_t>(sheet.wastes.size());
        for (std::string problem : {check_pieces_and_cuts(layout, stock, job.kerf), check_parts_used(layout, parts),
                                    check_wastes(layout), guillotine_cuts ? check_cut_order(layout) : std::string()})
            if (!problem.empty())
                return where + problem;
        for (const t_piece_2d_int& p : sheet.pieces) {
            if (part_on_sheet[static_cast<size_t>(p.part_index)] != -1)
                return where + "part " + std::to_string(p.part_index) + " placed twice";
            part_on_sheet[static_cast<size_t>(p.part_index)] = static_cast<int>(s);
        }
        pieces += static_cast<int32_t>(sheet.pieces.size());
    }
    if (r.placed != pieces)
        return "placed count " + std::to_string(r.placed) + " but " + std::to_string(pieces) + " pieces";
    const auto stock_count = static_cast<int32_t>(job.stock.size());
    for (size_t i = 0; i < r.placements.size(); ++i) {
        const placement& p = r.placements[i];
        const int on = part_on_sheet[i];
        const placement expected = on < 0 ? placement{stock_count, stock_count, static_cast<int64_t>(1000 + i),
                                                      stock_count}
                                          : placement{on, r.sheets[static_cast<size_t>(on)].stock_index,
                                                      static_cast<int64_t>(1000 + i),
                                                      r.sheets[static_cast<size_t>(on)].stock_id};
        if (!(p == expected))
            return "placement of part " + std::to_string(i) + " disagrees with the sheets";
    }
    return {};
}

int count_placed(const run_result& r)
{
    int n = 0;
    for (const sheet_result& s : r.sheets)
        n += static_cast<int>(s.pieces.size());
    return n;
}

// Jobs of mixed part sizes on one to three sheet sizes, with and without
// kerf, trims (also a lone top or left trim) and rotation.
job_spec generated_job(int seed)
{
    t_random_generator rng;
    rng.seed(seed);
    job_spec job;
    job.seed = seed;
    job.kerf = static_cast<int32_t>(rng.next_in_range(0, 2)) * 4;
    const bool rotation = rng.next_bit() != 0;
    const int sizes = static_cast<int>(rng.next_in_range(1, 4));
    for (int s = 0; s < sizes; ++s) {
        stock_spec sheet{static_cast<int32_t>(rng.next_in_range(600, 1200)),
                         static_cast<int32_t>(rng.next_in_range(400, 900))};
        switch (rng.next_in_range(0, 4)) {
        case 0: break;
        case 1: sheet.trims = {10, 10, 10, 10}; break;
        case 2: sheet.trims = {15, 0, 0, 0}; break;
        default: sheet.trims = {0, 2, 7, 0}; break;
        }
        for (int q = 0; q < 4; ++q)
            job.stock.push_back(sheet);
    }
    const int rows = static_cast<int>(rng.next_in_range(4, 10));
    for (int r = 0; r < rows; ++r) {
        const part_spec part{static_cast<int32_t>(rng.next_in_range(50, 450)),
                             static_cast<int32_t>(rng.next_in_range(40, 350)), static_cast<uint8_t>(rotation ? 1 : 0)};
        const int quantity = static_cast<int>(rng.next_in_range(1, 5));
        for (int q = 0; q < quantity; ++q)
            job.parts.push_back(part);
    }
    return job;
}

class generated_jobs : public ::testing::TestWithParam<int> {};

TEST_P(generated_jobs, every_sheet_of_a_guillotine_run_holds_the_layout_invariants)
{
    const job_spec job = generated_job(GetParam());
    const run_result r = run_job(job);
    ASSERT_EQ(r.calls, 1);
    EXPECT_EQ(check_result(job, r, true), "");
    EXPECT_GT(count_placed(r), 0);
}

TEST_P(generated_jobs, the_same_seed_gives_the_same_result)
{
    const job_spec job = generated_job(GetParam());
    const run_result a = run_job(job);
    const run_result b = run_job(job);
    EXPECT_EQ(result_key(a), result_key(b));
    EXPECT_TRUE(a.placements == b.placements);
}

INSTANTIATE_TEST_SUITE_P(seeds, generated_jobs, ::testing::Range(1, 9));

TEST(facade_2d, a_part_as_large_as_the_sheet_fills_it)
{
    job_spec job{{{1000, 500, 0}}, {{1000, 500}}};
    const run_result r = run_job(job);
    ASSERT_EQ(r.sheets.size(), 1u);
    ASSERT_EQ(r.sheets[0].pieces.size(), 1u);
    const t_piece_2d_int& p = r.sheets[0].pieces[0];
    EXPECT_EQ(std::make_tuple(p.x1, p.y1, p.x2, p.y2), std::make_tuple(0, 0, 1000, 500));
    EXPECT_TRUE(r.sheets[0].wastes.empty());
    EXPECT_DOUBLE_EQ(r.total_waste, 0.0);
}

TEST(facade_2d, a_layout_repeats_on_identical_sheets_and_the_rest_goes_on_the_next_group)
{
    // Twelve quarters of a 100 x 100 sheet: the layout of four would repeat
    // three times, but only two identical sheets come first by priority.
    job_spec job;
    job.parts.assign(12, part_spec{50, 50, 0});
    job.stock = {{100, 100, {}, 1}, {100, 100, {}, 0}, {100, 100, {}, 0}};
    const run_result r = run_job(job);
    EXPECT_EQ(check_result(job, r, true), "");
    ASSERT_EQ(r.sheets.size(), 3u);
    EXPECT_EQ(r.placed, 12);
    EXPECT_EQ(r.sheets[0].stock_index, 1);
    EXPECT_EQ(r.sheets[1].stock_index, 2);
    EXPECT_EQ(r.sheets[2].stock_index, 0);
}

TEST(facade_2d, an_unplaced_part_reports_the_stock_count)
{
    job_spec job{{{300, 300, 1}, {2000, 50, 1}}, {}};
    job.stock.assign(7, stock_spec{400, 400});
    const run_result r = run_job(job);
    EXPECT_EQ(check_result(job, r, true), "");
    ASSERT_EQ(r.placements.size(), 2u);
    EXPECT_EQ(r.placements[1], (placement{7, 7, 1001, 7}));
    EXPECT_EQ(r.placed, 1);
}

TEST(facade_2d, grain_and_rotation_rules_decide_which_parts_are_offered)
{
    // A part that fits only turned: never offered when it may not turn; on a
    // sheet with grain rules, turned when the grains differ.
    job_spec no_turn{{{300, 500, 0}}, {{600, 400}}};
    EXPECT_EQ(run_job(no_turn).placed, 0);

    job_spec cross_grain{{{300, 500, 0, 2}}, {{600, 400, {}, 0, 1}}};
    const run_result r = run_job(cross_grain);
    ASSERT_EQ(r.placed, 1);
    EXPECT_EQ(r.sheets[0].pieces[0].length, 500);
    EXPECT_EQ(r.sheets[0].pieces[0].rotated, 1);

    job_spec same_grain{{{300, 500, 0, 1}}, {{600, 400, {}, 0, 1}}};
    EXPECT_EQ(run_job(same_grain).placed, 0);
}

TEST(facade_2d, setters_take_the_documented_values)
{
    t_tovr_2d_int_interface f;
    const t_parameters_2d_int& p = f.driver().parameters;
    f.set_first_direction(3);
    EXPECT_EQ(p.first_direction, 2);
    f.set_waste_type(1);
    f.set_waste_type(5);
    EXPECT_EQ(p.waste_type, 1);
    f.set_number_of_stages(0);
    EXPECT_EQ(p.number_of_stages, 2);
    f.set_optimization_level(-4);
    EXPECT_EQ(p.level, 1);
    f.set_cutter_thickness(-3);
    EXPECT_EQ(p.kerf, 0);
    f.set_maximal_cut_length(-1);
    EXPECT_EQ(p.maximal_cut_length, 0);
    f.set_only_same_size_in_strip(7);
    EXPECT_EQ(p.only_same_size_in_a_strip, 1);
    EXPECT_EQ(p.minimal_break_width, -1);  // unset until set

    f.set_stock_count(1);
    f.set_stock(0, 100, 50, 0, 0, 0, 0, 9, 0, 255, -2.0);
    int32_t l = 0, w = 0, t = 0, le = 0, b = 0, r = 0, priority = 0;
    uint32_t id = 0;
    uint8_t grain = 0;
    double price = -1.0;
    f.get_stock(0, l, w, t, le, b, r, id, priority, grain, price);
    EXPECT_EQ(price, 0.0);
    EXPECT_STREQ(f.get_version(), "4.7.13.11");
}

TEST(facade_2d, nothing_changes_while_a_run_is_on_even_after_a_stop)
{
    job_spec job = generated_job(3);
    harness h;
    load(h.facade, job);
    int progress_calls = 0;
    h.on_progress = [&] {
        ++progress_calls;
        t_tovr_2d_int_interface& f = h.facade;
        EXPECT_EQ(f.get_sheet_count(), 0);
        EXPECT_EQ(f.get_placed_part_count(), 0);
        f.stop();
        // After the stop request the run is still on: none of these may land.
        f.set_cutter_thickness(77);
        f.set_random_seed(77);
        f.set_part_count(0);
        f.set_stock_count(0);
        f.set_part(0, 1, 1, 0, 1);
        f.run_guillotine();
    };
    int32_t part_count_inside = -1;
    h.on_solution = [&] {
        part_count_inside = h.facade.get_part_count();
        h.facade.set_cutter_thickness(88);
    };
    h.facade.run_guillotine();

    EXPECT_GT(progress_calls, 0);
    ASSERT_EQ(h.result.calls, 1);
    EXPECT_EQ(part_count_inside, static_cast<int32_t>(job.parts.size()));
    EXPECT_EQ(check_result(job, h.result, true), "");
    EXPECT_EQ(h.facade.driver().parameters.kerf, job.kerf);
    EXPECT_EQ(h.facade.driver().parameters.random_seed, job.seed);

    // Afterwards the facade is empty and takes a new job.
    EXPECT_EQ(h.facade.get_sheet_count(), 0);
    EXPECT_EQ(h.facade.get_part_count(), 0);
    EXPECT_EQ(h.facade.get_stock_count(), 0);
    h.facade.set_cutter_thickness(5);
    EXPECT_EQ(h.facade.driver().parameters.kerf, 5);
}

TEST(facade_2d, a_run_without_stock_returns_quietly_and_leaves_the_facade_usable)
{
    harness h;
    job_spec job{{{100, 100, 1}}, {}};
    load(h.facade, job);
    h.facade.run_guillotine();
    EXPECT_EQ(h.result.calls, 0);

    job.stock = {{200, 200}};
    load(h.facade, job);
    EXPECT_EQ(h.facade.get_stock_count(), 1);
    h.facade.run_guillotine();
    EXPECT_EQ(h.result.calls, 1);
    EXPECT_EQ(h.result.placed, 1);
}

TEST(facade_2d, an_unset_minimal_break_takes_the_other_for_the_run_only)
{
    harness h;
    load(h.facade, job_spec{{{100, 100, 1}, {60, 60, 1}}, {{400, 300}}});
    h.facade.set_minimal_break_width(25);
    bool seen_in_progress = false;
    h.on_progress = [&] {
        seen_in_progress = true;
        EXPECT_EQ(h.facade.driver().parameters.minimal_break_length, 25);
    };
    h.facade.run_guillotine();
    EXPECT_TRUE(seen_in_progress);
    EXPECT_EQ(h.facade.driver().parameters.minimal_break_width, 25);
    EXPECT_EQ(h.facade.driver().parameters.minimal_break_length, -1);
}

}  // namespace
