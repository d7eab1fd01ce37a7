// Generated linear jobs run through the facade; every result must be
// physically cuttable and its answers must agree with each other.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bar_checks.h"
#include "core/base/random_generator.h"
#include "optim1d/tovr1d_interface.h"

namespace {

struct t_stock_kind {
    int length;
    int quantity;
    int priority = 0;
    double price = 1.0;
};

struct t_generated_job {
    const char* name;
    int seed;
    int pieces;
    int shortest, longest;
    bool angled;
    std::vector<t_stock_kind> stock;
    t_job_settings_1d settings;
    int optimization_type = 0;
    bool priorities = false;
};

struct t_run {
    t_tovr1d_interface f;
    t_job_settings_1d settings;
    t_result_read_1d result;

    static void finished(void* user)
    {
        t_run& run = *static_cast<t_run*>(user);
        run.result = read_result_1d(run.f);
        run.result.finished_calls = 1;
    }
    static void nothing(void*) {}
};

const double end_angles[] = {90, 90, 45, 135, 60, 120, 30, 150};

void load(t_run& run, const t_generated_job& job)
{
    t_tovr1d_interface& f = run.f;
    run.settings = job.settings;
    const t_job_settings_1d& s = job.settings;
    f.set_callbacks(&run, &t_run::nothing, &t_run::finished, &t_run::nothing, &t_run::nothing);
    f.set_optimization_level(1);
    f.set_random_seed(job.seed);
    f.set_optimization_type(job.optimization_type);
    f.set_cutter_thickness(s.kerf);
    f.set_bar_width(s.bar_width);
    f.set_angled_cut_sharing(s.angled_cut_sharing);
    f.set_max_pieces_per_bar(s.max_pieces);
    f.set_waste_less_equal_to(s.waste_le);
    f.set_waste_greater_equal_to(s.waste_ge);
    f.set_ox_rotation_allowed(s.turn_x);
    f.set_oy_rotation_allowed(s.turn_y);
    f.set_oz_rotation_allowed(s.turn_z);

    t_random_generator g;
    g.seed(job.seed);
    f.set_part_count(job.pieces);
    for (int i = 0; i < job.pieces; ++i) {
        const int length =
            static_cast<int>(g.next_in_range(static_cast<uint32_t>(job.shortest), static_cast<uint32_t>(job.longest)));
        double a1 = 90, a2 = 90;
        if (job.angled) {
            a1 = end_angles[g.next_in_range(0, 8)];
            a2 = end_angles[g.next_in_range(0, 8)];
        }
        const int priority = job.priorities ? static_cast<int>(g.next_in_range(0, 3)) : 0;
        const double value = job.optimization_type == 2 ? static_cast<double>(g.next_in_range(1, 50)) : 0.0;
        f.set_part_with_details(i, length, a1, a2, value, priority, 1000 + i);
    }
    int records = 0;
    for (const t_stock_kind& k : job.stock)
        records += k.quantity;
    f.set_stock_count(records);
    int r = 0;
    for (const t_stock_kind& k : job.stock)
        for (int q = 0; q < k.quantity; ++q, ++r)
            f.set_stock(r, k.length, k.price, k.priority, 5000 + r);
}

t_job_settings_1d square_ends(int kerf) { return {.kerf = kerf}; }

const std::vector<t_generated_job>& jobs()
{
    static const std::vector<t_generated_job> table = {
        {"square, no kerf, one length", 11, 40, 150, 1400, false, {{3000, 30}}, square_ends(0)},
        {"square, kerf, three lengths in short supply", 12, 30, 200, 1800, false,
         {{6000, 2}, {4000, 3}, {2500, 3}}, square_ends(4)},
        {"square, priced stock", 13, 30, 100, 1500, false,
         {{6000, 5, 0, 9.0}, {3000, 8, 0, 3.5}, {2000, 8, 0, 3.0}}, square_ends(3), 1},
        {"square, valued pieces, too little stock", 14, 30, 300, 2200, false, {{5000, 2}, {3000, 2}},
         square_ends(2), 2},
        {"square, stock and piece priorities", 15, 30, 150, 1600, false,
         {{4000, 6, 1}, {3500, 6, 0}, {5000, 3, 2}}, square_ends(5), 0, true},
        {"square, piece limit per bar", 16, 40, 100, 700, false, {{4000, 20}},
         {.kerf = 3, .max_pieces = 3}},
        {"square, waste at most 40 or at least 600", 17, 30, 200, 1500, false, {{4000, 20}, {3100, 10}},
         {.kerf = 2, .waste_le = 40, .waste_ge = 600}},
        {"square, remnants at most 60 or at least 2000", 18, 25, 150, 900, false, {{2400, 25}},
         {.kerf = 0, .waste_le = 60, .waste_ge = 2000}},
        {"square, only large remnants", 19, 25, 300, 1200, false, {{3000, 15}, {2600, 15}},
         {.kerf = 3, .waste_ge = 500}},
        {"angled, all turns, no kerf", 21, 30, 300, 1600, true, {{5000, 20}}, {.kerf = 0, .bar_width = 40}},
        {"angled, all turns, kerf, shared closing", 22, 30, 300, 1600, true, {{5000, 12}, {3500, 10}},
         {.kerf = 5, .bar_width = 60, .angled_cut_sharing = 1}},
        {"angled, no turns", 23, 25, 300, 1400, true, {{4500, 20}},
         {.kerf = 4, .bar_width = 50, .turn_x = false, .turn_y = false, .turn_z = false}},
        {"angled, turn about Y only", 24, 25, 300, 1400, true, {{4500, 20}},
         {.kerf = 4, .bar_width = 50, .turn_x = false, .turn_z = false}},
        {"angled, turn about Z only", 25, 25, 300, 1400, true, {{4500, 20}},
         {.kerf = 4, .bar_width = 50, .turn_x = false, .turn_y = false}},
        {"angled, turn about X only", 26, 25, 300, 1400, true, {{4500, 20}},
         {.kerf = 4, .bar_width = 50, .turn_y = false, .turn_z = false}},
        {"angled, turns X and Y, piece limit", 27, 25, 200, 1200, true, {{4000, 20}},
         {.kerf = 3, .bar_width = 30, .max_pieces = 4, .turn_z = false}},
        {"angled, turns Y and Z, waste limits", 28, 25, 200, 1200, true, {{4000, 12}, {3000, 12}},
         {.kerf = 3, .bar_width = 30, .waste_le = 50, .waste_ge = 700, .turn_x = false}},
        {"angled, turns X and Z, priorities", 29, 30, 200, 1400, true, {{4200, 8, 1}, {3600, 12, 0}},
         {.kerf = 2, .bar_width = 45, .angled_cut_sharing = 1, .turn_y = false}, 0, true},
    };
    return table;
}

std::vector<std::vector<int>> bar_contents(const t_result_read_1d& r)
{
    std::vector<std::vector<int>> bars;
    for (const t_bar_read_1d& b : r.bars) {
        bars.push_back({b.stock_index});
        for (const t_piece_read_1d& p : b.pieces)
            bars.back().insert(bars.back().end(), {p.part_index, p.turned[0], p.turned[1], p.turned[2]});
    }
    return bars;
}

} // namespace

// One run per job is checked; a second facade loaded alike must repeat it.
TEST(GeneratedLinearJobs, ResultsCanBeCutAgreeWithThemselvesAndRepeat)
{
    for (const t_generated_job& job : jobs()) {
        t_run run, again;
        load(run, job);
        load(again, job);
        run.f.run();
        again.f.run();
        const t_result_read_1d& r = run.result;
        ASSERT_EQ(r.finished_calls, 1) << job.name;
        EXPECT_GT(r.placed, 0) << job.name;
        EXPECT_EQ(check_result_1d(run.f, run.settings, r), "") << job.name;
        EXPECT_EQ(bar_contents(again.result), bar_contents(r)) << job.name;
        EXPECT_EQ(again.result.total_waste, r.total_waste) << job.name;
    }
}

// The checker must see the faults it exists for: each row spoils a sound
// result in one way.
TEST(GeneratedLinearJobs, CheckerFindsSpoiledResults)
{
    const t_generated_job& job = jobs()[3]; // too little stock: some parts stay unplaced
    t_run run;
    load(run, job);
    run.f.run();
    const t_result_read_1d sound = run.result;
    ASSERT_EQ(check_result_1d(run.f, run.settings, sound), "");
    ASSERT_GE(sound.bars.size(), 2u);
    ASSERT_GE(sound.bars[0].pieces.size(), 2u);
    int unplaced = -1;
    for (size_t i = 0; i < sound.placements.size(); ++i)
        if (sound.placements[i].bar == -1)
            unplaced = static_cast<int>(i);
    ASSERT_GE(unplaced, 0);

    struct t_spoil {
        const char* expected;
        std::function<void(t_result_read_1d&, t_job_settings_1d&)> spoil;
    };
    const std::vector<t_spoil> spoils = {
        {"placed on bars", [](t_result_read_1d& r, t_job_settings_1d&) {
             r.bars[0].pieces.push_back(r.bars[1].pieces[0]);
         }},
        {"pieces take", [&](t_result_read_1d& r, t_job_settings_1d&) {
             t_piece_read_1d p;
             p.part_index = unplaced;
             p.part_id = 1000 + unplaced;
             r.bars[0].pieces.push_back(p);
         }},
        {"is left", [](t_result_read_1d& r, t_job_settings_1d&) { r.bars[0].waste += 200; }},
        {"cut again", [](t_result_read_1d& r, t_job_settings_1d&) { r.bars[1].stock_index = r.bars[0].stock_index; }},
        {"placement says bar", [](t_result_read_1d& r, t_job_settings_1d&) {
             r.placements[static_cast<size_t>(r.bars[0].pieces[0].part_index)].bar = -1;
         }},
        {"placed count", [](t_result_read_1d& r, t_job_settings_1d&) { ++r.placed; }},
        {"the piece before ends", [](t_result_read_1d& r, t_job_settings_1d&) {
             r.bars[0].pieces[1].position[0] = r.bars[0].pieces[0].position[1];
         }},
        {"between the limits", [](t_result_read_1d& r, t_job_settings_1d& s) {
             s.waste_le = 0;
             s.waste_ge = 1;
             r.bars[0].waste = 0.5;
         }},
        {"limit", [](t_result_read_1d&, t_job_settings_1d& s) { s.max_pieces = 1; }},
        {"without permission", [](t_result_read_1d& r, t_job_settings_1d& s) {
             s.turn_y = false;
             r.bars[0].pieces[0].turned[1] = 1;
         }},
    };
    for (const t_spoil& sp : spoils) {
        t_result_read_1d r = sound;
        t_job_settings_1d s = run.settings;
        sp.spoil(r, s);
        EXPECT_NE(check_result_1d(run.f, s, r).find(sp.expected), std::string::npos) << sp.expected;
    }
}

// Laid 1248 then 964 the bar ends square and keeps 1.64; the reordering pass
// then finds 964 first cheaper, which ends on a 30-degree slant whose closing
// cut is twice the kerf along the bar. The remnant reported must be the one
// the final order leaves.
TEST(GeneratedLinearJobs, ReorderedAngledBarReportsItsOwnRemnant)
{
    t_run run;
    run.settings = {.kerf = 7, .bar_width = 60, .angled_cut_sharing = 1};
    t_tovr1d_interface& f = run.f;
    f.set_callbacks(&run, &t_run::nothing, &t_run::finished, &t_run::nothing, &t_run::nothing);
    f.set_cutter_thickness(7);
    f.set_bar_width(60);
    f.set_angled_cut_sharing(1);
    f.set_part_count(2);
    f.set_part(0, 964, 60, 90, 1);
    f.set_part(1, 1248, 150, 60, 2);
    f.set_stock_count(1);
    f.set_stock(0, 2200, 1, 0, 9);
    f.run();
    const t_result_read_1d& r = run.result;
    ASSERT_EQ(r.bars.size(), 1u);
    EXPECT_EQ(check_result_1d(f, run.settings, r), "");
    const t_consumption_1d c = consumption_of_bar(f, run.settings, r.bars[0]);
    EXPECT_NEAR(r.bars[0].waste, 2200 - c.consumed - c.closing_kerf, 1e-6);
    EXPECT_NEAR(r.bars[0].remnant_angle, c.remnant_angle, 1e-6);
    EXPECT_NEAR(r.total_waste, r.bars[0].waste, 1e-6);
}

// The direct placement strategies count every piece as square (its length
// plus one kerf); with a shared closing cut a bar whose last piece ends on a
// slant once reported that square remnant, larger than what the slanted
// closing cut leaves (bar 4 here: 649 reported, 646.93 left).
TEST(GeneratedLinearJobs, DirectlyPlacedAngledBarReportsItsSlantedRemnant)
{
    t_generated_job job = jobs()[10];
    job.seed = 171;
    job.pieces = 9;
    job.stock = {{3000, 3, 1}, {2200, 4, 0}, {1700, 5, 1}};
    t_run run;
    load(run, job);
    run.f.run();
    EXPECT_EQ(check_result_1d(run.f, run.settings, run.result), "");
}
