/*
 * Drives the single-sheet facade from start to end. The test sets parameters and parts through the
 * facade's setters and checks how each setter clamps or rejects bad values. It then runs a
 * guillotine layout and reads the result only from inside the solution callback, because after the
 * run the facade reports an empty result. The observer carries the facade pointer into both
 * callbacks and records what they saw. on_progress tries to change settings in the middle of the
 * run, and the test checks afterwards that none of those changes took effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "optim2d/optim2d.h"

namespace {

// Fields start at values the assertions reject, such as -1 counts and out_of_range_piece true, so
// the test fails if on_solution never runs.
struct observer {
    t_tovr_2d_int_ss_interface* facade = nullptr;
    int progress_calls = 0;
    int pieces = -1;
    int copies = -1;
    std::vector<t_piece_2d_int> read_pieces;
    std::vector<int32_t> layers;
    bool out_of_range_piece = true;
    bool cut_read = false;
    bool waste_read = false;
};

void on_progress(void* data)
{
    observer* o = static_cast<observer*>(data);
    o->progress_calls += 1;
    // While a run is active the settings stay as they are.
    o->facade->set_level(9);
    o->facade->set_sheet_width(1);
    o->facade->set_top_trim(50);
    o->facade->set_part_count(0);
}

void on_solution(void* data)
{
    observer* o = static_cast<observer*>(data);
    t_tovr_2d_int_ss_interface& f = *o->facade;
    o->pieces = f.get_piece_count();
    o->copies = f.get_copies();
    // Reads every piece of every copy; with four 300x200 parts on one sheet this is 4 pieces times
    // 1 copy, giving 4 reads.
    for (int32_t k = 0; k < f.get_copies(); ++k)
        for (int32_t i = 0; i < f.get_piece_count(); ++i) {
            t_piece_2d_int piece;
            if (f.get_piece(i, k, piece))
                o->read_pieces.push_back(piece);
        }
    t_piece_2d_int ignored;
    // A copy index equal to get_copies() is one past the last copy, so get_piece must refuse it.
    o->out_of_range_piece = f.get_piece(0, f.get_copies(), ignored);
    for (int32_t j = 0; j < f.get_part_count(); ++j)
        o->layers.push_back(f.get_part_layer(j));
    t_cutline_2d_int cut;
    o->cut_read = f.get_cut(0, cut);
    t_waste_2d_int waste;
    o->waste_read = f.get_waste(0, waste);
}

TEST(single_sheet_interface, runs_a_sheet_and_answers_only_while_reporting)
{
    t_tovr_2d_int_ss_interface facade;
    observer o;
    o.facade = &facade;
    facade.set_callbacks(&o, on_progress, on_solution);
    t_parameters_2d_int parameters;
    parameters.kerf = 4;
    facade.set_parameters(parameters);
    facade.set_level(0);
    // A level of 0 is raised to 1, a negative break length becomes 0, and a mutation rate of 1.5
    // ends up as 0.1 while 0.3 is kept.
    EXPECT_EQ(facade.optimizer.parameters.level, 1);
    facade.set_minimal_break_length(-3);
    EXPECT_EQ(facade.optimizer.parameters.minimal_break_length, 0);
    facade.set_mutation_rate(1.5);
    EXPECT_EQ(facade.optimizer.mutation_rate, 0.1);
    facade.set_mutation_rate(0.3);
    EXPECT_EQ(facade.optimizer.mutation_rate, 0.3);
    facade.set_sheet_length(1000);
    facade.set_sheet_width(500);
    facade.set_left_trim(-2);
    EXPECT_EQ(facade.optimizer.sheet.trims.left, 0);

    facade.set_part_count(5);
    // Records that set_part_count adds but set_part has not filled carry id uint32 -1 (all bits
    // set) and an index equal to their position.
    EXPECT_EQ(facade.optimizer.parts[3].id, static_cast<uint32_t>(-1));
    EXPECT_EQ(facade.optimizer.parts[3].index, 3);
    for (int32_t i = 0; i < 4; ++i)
        facade.set_part(i, 300, 200, 1, 70u + static_cast<uint32_t>(i), 1, 0);
    facade.set_part(7, 1, 1, 0, 0, 0, 0);  // out of range: nothing
    // Drops the fifth record, which set_part never filled.
    facade.set_part_count_only(4);
    EXPECT_EQ(facade.get_part_count(), 4);

    t_factorization_array divisors;
    t_random_generator rng;
    rng.seed(3);
    facade.run_guillotine(0, divisors, rng);

    EXPECT_GT(o.progress_calls, 0);
    // The width 1, top trim 50, level 9 and part count 0 that on_progress tried to set left no
    // trace.
    EXPECT_EQ(facade.get_sheet_width(), 500);
    EXPECT_EQ(facade.optimizer.sheet.trims.top, 0);
    EXPECT_EQ(facade.optimizer.parameters.level, 1);
    EXPECT_EQ(facade.get_part_count(), 4);
    EXPECT_EQ(o.pieces, 4);
    EXPECT_EQ(o.copies, 1);
    ASSERT_EQ(o.read_pieces.size(), 4u);
    for (const t_piece_2d_int& p : o.read_pieces) {
        // A 300x200 part gives 300 + 200 = 500 whether or not it was turned, so this check holds
        // in either orientation.
        EXPECT_EQ(p.x2 - p.x1 + p.y2 - p.y1, 500);
        EXPECT_EQ(p.part_id, 70u + static_cast<uint32_t>(p.part_index));
    }
    EXPECT_FALSE(o.out_of_range_piece);
    // With a single copy, every part sits on layer 0.
    EXPECT_EQ(o.layers, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_TRUE(o.cut_read);
    EXPECT_TRUE(o.waste_read);

    // After the run the result is gone.
    EXPECT_EQ(facade.get_piece_count(), 0);
    t_cutline_2d_int cut;
    EXPECT_FALSE(facade.get_cut(0, cut));
    // Outside the solution callback, get_part_layer answers -1.
    EXPECT_EQ(facade.get_part_layer(0), -1);
}

TEST(single_sheet_interface, the_count_alone_never_reaches_past_the_filled_records)
{
    t_tovr_2d_int_ss_interface facade;
    facade.set_sheet_length(1000);
    facade.set_sheet_width(500);
    facade.set_part_count(2);
    facade.set_part(0, 300, 200, 1, 1u, 1, 0);
    facade.set_part(1, 300, 200, 1, 2u, 1, 0);
    // 9 is more than the two filled records, so the count stays at 2; -1 becomes 0, and 1 is taken
    // as given.
    facade.set_part_count_only(9);
    EXPECT_EQ(facade.get_part_count(), 2);
    facade.set_part_count_only(-1);
    EXPECT_EQ(facade.get_part_count(), 0);
    facade.set_part_count_only(1);
    EXPECT_EQ(facade.get_part_count(), 1);

    observer o;
    o.facade = &facade;
    // The progress callback is null; the run must still go through and report its solution.
    facade.set_callbacks(&o, nullptr, on_solution);
    t_factorization_array divisors;
    t_random_generator rng;
    facade.run_guillotine(0, divisors, rng);
    // Only the first part is offered, so one piece is placed and one layer is recorded.
    EXPECT_EQ(o.pieces, 1);
    EXPECT_EQ(o.layers, (std::vector<int32_t>{0}));
}

}  // namespace
