/*
 * Tests the guillotine chromosome and optimiser without the facade. chromosome_bench holds the
 * parts, sheet, parameters and divisor table one chromosome decodes against, with the identity
 * order. Tests set genes, decode, and check the layout with the layout checks. Other tests call
 * the acceptance rules, the free-rectangle measure, the ranking, and mutation on hand-built
 * values, and drive the optimiser's seeding and run loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "layer_harness.h"
#include "layout_checks.h"

namespace {

// A chromosome over the given parts with the identity order and the given
// rotation and direction genes, ready to decode.
struct chromosome_bench {
    t_parts_array_2d_int parts;
    t_stock_2d_int sheet;
    t_parameters_2d_int parameters;
    t_factorization_array divisors;
    t_tovr_2d_int_chromosome_guillotine chromosome;
    std::vector<t_piece_2d_int> pieces;
    std::vector<t_cutline_2d_int> cuts;
    std::vector<t_waste_2d_int> wastes;

    // Sizes the chromosome to the parts and the sheet, gives it the identity order 0, 1, 2, …, and
    // grows the divisor table to the part count.
    chromosome_bench(const t_stock_2d_int& s, const std::vector<t_part_2d_int>& list, int kerf = 0) : sheet(s)
    {
        parameters.kerf = kerf;
        parts.reset(static_cast<int32_t>(list.size()));
        for (int32_t i = 0; i < parts.count; ++i)
            parts[i] = list[static_cast<size_t>(i)];
        chromosome.part_count = parts.count;
        chromosome.length = sheet.length;
        chromosome.width = sheet.width;
        chromosome.capacity = parts.count;
        chromosome.allocate_genes();
        std::iota(chromosome.order.begin(), chromosome.order.end(), 0);
        divisors.grow(parts.count);
    }

    void decode()
    {
        // Runs are computed from the current rotation genes before decoding; afterwards empty
        // wastes are dropped from the list.
        chromosome.compute_runs(parts);
        chromosome.decode(parts, sheet, divisors, parameters, pieces, cuts, wastes);
        remove_empty_wastes(wastes, chromosome.waste_count);
    }

    // Packs the decoded vectors with the chromosome's counts into the sheet form the layout checks
    // read.
    t_basic_sheet_2d_int layout() const
    {
        t_basic_sheet_2d_int sheet_layout;
        sheet_layout.length = sheet.length;
        sheet_layout.width = sheet.width;
        sheet_layout.pieces = pieces;
        sheet_layout.piece_count = chromosome.piece_count;
        sheet_layout.cuts = cuts;
        sheet_layout.cut_count = chromosome.cut_count;
        sheet_layout.wastes = wastes;
        sheet_layout.waste_count = chromosome.waste_count;
        return sheet_layout;
    }
};

TEST(guillotine_runs, count_equal_and_turnable_neighbours)
{
    // As laid, part 1 (50 × 100, turned by its gene) matches parts 0, 2 and 3 at 100 × 50; part 3
    // may not turn and part 4 is a 70 square.
    chromosome_bench bench(make_sheet_2d(1000, 1000),
                           {make_part_2d(100, 50, 1, 0), make_part_2d(50, 100, 1, 1), make_part_2d(100, 50, 1, 2),
                            make_part_2d(100, 50, 0, 3), make_part_2d(70, 70, 1, 4)});
    bench.chromosome.rotation_genes = {0, 1, 0, 0, 0};
    bench.chromosome.compute_runs(bench.parts);
    // As laid, parts 0..3 are all 100 x 50; part 3 may not turn.
    EXPECT_EQ(bench.chromosome.same_run, (std::vector<int32_t>{4, 3, 2, 1, 1}));
    // same_run counts equal laid sizes from each position on (4, 3, 2, 1), while turnable_run also
    // stops before part 3, which may not turn, giving 3, 2, 1.
    EXPECT_EQ(bench.chromosome.turnable_run, (std::vector<int32_t>{3, 2, 1, 1, 1}));
}

TEST(guillotine_decode, a_block_filling_the_width_is_cut_horizontally_first_whatever_the_gene)
{
    struct direction_case {
        int part_length;
        int part_width;
        uint8_t gene;
        uint8_t expected;
    };
    // On a 1000 × 500 sheet a part 500 wide fills the width and is expected to get direction 0,
    // one 1000 long fills the length and gets 1, and otherwise the gene stays.
    const direction_case cases[] = {
        {300, 500, 1, 0},   // fills the width
        {1000, 200, 0, 1},  // fills the length
        {300, 200, 1, 1},   // neither: the gene decides
        {300, 200, 0, 0},
    };
    for (const direction_case& c : cases) {
        chromosome_bench bench(make_sheet_2d(1000, 500), {make_part_2d(c.part_length, c.part_width, 0, 0)});
        bench.chromosome.direction_genes[0] = c.gene;
        // Leftover rule 0, so the direction gene is what decides when neither side fills.
        bench.chromosome.leftover_rule = 0;
        bench.decode();
        ASSERT_EQ(bench.chromosome.piece_count, 1);
        EXPECT_EQ(bench.chromosome.direction_genes[0], c.expected) << c.part_length << "x" << c.part_width;
        EXPECT_EQ(check_cut_order(bench.layout()), "");
    }
}

TEST(guillotine_decode, identical_parts_become_one_block_and_count_their_placement)
{
    std::vector<t_part_2d_int> parts;
    for (int i = 0; i < 6; ++i)
        parts.push_back(make_part_2d(200, 100, 0, i));
    // Six 200 × 100 parts that may not turn, with a kerf of 4.
    chromosome_bench bench(make_sheet_2d(1000, 500), parts, 4);
    bench.decode();
    EXPECT_EQ(bench.chromosome.piece_count, 6);
    EXPECT_DOUBLE_EQ(bench.chromosome.placed_area, 6 * 200.0 * 100.0);
    // The test expects a 0 in placed for each of the six parts.
    EXPECT_EQ(std::count(bench.chromosome.placed.begin(), bench.chromosome.placed.end(), 0), 6);
    // A block of 6 leaves one L-shaped rest: with the internal kerfs the
    // free area is the sheet less pieces and cuts.
    double cut_area = 0.0;
    for (int i = 0; i < bench.chromosome.cut_count; ++i) {
        const t_cutline_2d_int& c = bench.cuts[i];
        // A cut is a line along one axis, so (|dx| + |dy|) × thickness is its area.
        cut_area += (std::abs(c.x2 - c.x1) + std::abs(c.y2 - c.y1)) * static_cast<double>(c.thickness);
    }
    // Free, placed and cut areas must add up to exactly 1000 × 500, so no area is lost or counted
    // twice.
    EXPECT_DOUBLE_EQ(bench.chromosome.free_area + bench.chromosome.placed_area + cut_area, 500000.0);
    t_stock_2d_int stock = make_sheet_2d(1000, 500);
    t_basic_sheet_2d_int layout = bench.layout();
    EXPECT_EQ(check_pieces_and_cuts(layout, stock, 4), "");
    EXPECT_EQ(check_wastes(layout), "");
    // Cuts are put into saw order over the whole sheet before their order is checked.
    ASSERT_TRUE(order_cuts(layout, 0, 0, 1000, 500));
    EXPECT_EQ(check_cut_order(layout), "");
}

TEST(guillotine_decode, only_parts_that_may_turn_are_laid_turned_and_squares_never)
{
    // The rectangle is 500 wide: a 600 x 100 part only fits turned.
    for (uint8_t rotation : {uint8_t{0}, uint8_t{1}}) {
        // On a 400 × 700 sheet the 600 long side only fits across the 700, so the part is placed
        // only when it may turn; piece_count equals the rotation flag.
        chromosome_bench bench(make_sheet_2d(400, 700), {make_part_2d(600, 100, rotation, 0)});
        bench.decode();
        EXPECT_EQ(bench.chromosome.piece_count, rotation);
        if (rotation) {
            EXPECT_EQ(bench.pieces[0].rotated, 1);
            EXPECT_EQ(bench.pieces[0].length, 100);
            EXPECT_EQ(bench.chromosome.rotation_genes[0], 1);
        }
    }
    chromosome_bench square(make_sheet_2d(400, 700), {make_part_2d(300, 300, 1, 0), make_part_2d(300, 300, 1, 1)});
    // Even with try_rotated set, neither 300 square is flagged rotated.
    square.chromosome.try_rotated = 1;
    square.decode();
    EXPECT_EQ(square.chromosome.piece_count, 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(square.pieces[i].rotated, 0);
}

TEST(guillotine_decode, a_record_turned_before_decoding_reports_its_true_rotation)
{
    t_part_2d_int part = make_part_2d(300, 100, 1, 0);
    // The record is already transposed, so the piece decoded from it must report rotated 1.
    part.transposed = 1;
    chromosome_bench bench(make_sheet_2d(1000, 500), {part});
    bench.decode();
    ASSERT_EQ(bench.chromosome.piece_count, 1);
    EXPECT_EQ(bench.pieces[0].rotated, 1);
}

TEST(guillotine_decode, a_trim_thinner_than_the_kerf_costs_a_kerf_and_leaves_its_cut)
{
    // Two 2-unit trims with a kerf of 5: the piece is expected at (5, 5), one kerf in from both
    // edges, not at the trim.
    chromosome_bench bench(make_sheet_2d(1000, 500, t_trim_2d_int(2, 2, 0, 0)), {make_part_2d(300, 200, 0, 0)}, 5);
    bench.decode();
    ASSERT_EQ(bench.chromosome.piece_count, 1);
    EXPECT_EQ(bench.pieces[0].x1, 5);
    EXPECT_EQ(bench.pieces[0].y1, 5);
    // The trim strips are empty and gone, their cuts at the sheet edge stay.
    for (int i = 0; i < bench.chromosome.waste_count; ++i)
        EXPECT_EQ(bench.wastes[i].trim_strip, 0);
    int trim_cuts = 0;
    for (int i = 0; i < bench.chromosome.cut_count; ++i)
        if (bench.cuts[i].level == 2 || bench.cuts[i].level == 3) {  // trim cuts
            ++trim_cuts;
            EXPECT_EQ(std::min(bench.cuts[i].x1, bench.cuts[i].y1), 0);
            EXPECT_EQ(bench.cuts[i].thickness, 5);
        }
    // One trim cut per nonzero trim, each at the sheet edge and a full kerf thick.
    EXPECT_EQ(trim_cuts, 2);
    t_basic_sheet_2d_int layout = bench.layout();
    ASSERT_TRUE(order_cuts(layout, 0, 0, 1000, 500));
    EXPECT_EQ(check_cut_order(layout), "");
}

TEST(guillotine_decode, a_cut_length_limit_bounds_blocks_and_forces_horizontal_first_cuts)
{
    chromosome_bench bench(make_sheet_2d(1000, 500), {make_part_2d(300, 100, 0, 0)});
    t_guillotine_block none;
    t_waste_2d_int r;
    r.x2 = r.length = 400;
    r.y2 = r.width = 900;
    int32_t direction = -1;
    double metric = 0.0;
    // The rectangle is wider than the limit: only a horizontal first cut
    // (along its 400 length) stays within it.
    EXPECT_TRUE(bench.chromosome.accept_by_leftover(none, r, 300, 100, 500, direction, metric));
    EXPECT_EQ(direction, 0);
    // Gene 1 asks for a vertical first cut, yet under the 500 limit the direction still comes out
    // 0.
    bench.chromosome.direction_genes[0] = 1;
    EXPECT_TRUE(bench.chromosome.accept_by_gene(none, r, 300, 100, 500, 0, direction, metric));
    EXPECT_EQ(direction, 0);

    // A block longer than the limit is never placed, though it fits.
    for (int32_t limit : {0, 520, 600}) {
        // Limit 0 means no limit; 520 is below the 600 block, so nothing is placed; 600 equals the
        // block, so it is placed.
        chromosome_bench limited(make_sheet_2d(1000, 500), {make_part_2d(600, 100, 0, 0)});
        limited.parameters.maximal_cut_length = limit;
        limited.decode();
        EXPECT_EQ(limited.chromosome.piece_count, limit == 520 ? 0 : 1) << "limit " << limit;
    }
    // Four 200-long parts make one block of 800 without a limit; with a
    // limit of 500 they go in blocks of at most two columns. The cut after a
    // block, when vertical, counts the block's columns.
    for (int32_t limit : {0, 500}) {
        std::vector<t_part_2d_int> parts;
        for (int i = 0; i < 4; ++i)
            parts.push_back(make_part_2d(200, 450, 0, i));
        chromosome_bench limited(make_sheet_2d(1000, 500), parts);
        limited.parameters.maximal_cut_length = limit;
        // Every direction gene set to 1, asking for vertical first cuts.
        std::fill(limited.chromosome.direction_genes.begin(), limited.chromosome.direction_genes.end(), 1);
        limited.decode();
        EXPECT_EQ(limited.chromosome.piece_count, 4);
        int32_t widest = 0;
        for (int i = 0; i < limited.chromosome.cut_count; ++i)
            if (is_cut_vertical(limited.cuts[i]))
                widest = std::max(widest, limited.cuts[i].flag);
        // Without a limit the four 200-long columns form one 800 block; with 500, three columns
        // (600) exceed it, so at most two.
        EXPECT_EQ(widest, limit == 0 ? 4 : 2) << "limit " << limit;
    }
}

TEST(guillotine_acceptance, smaller_rectangles_win_then_the_larger_leftover)
{
    chromosome_bench bench(make_sheet_2d(1000, 500), {make_part_2d(100, 100, 0, 0)});
    t_waste_2d_int big;
    big.x2 = big.length = 800;
    big.y2 = big.width = 400;
    t_waste_2d_int small;
    small.x2 = small.length = 300;
    small.y2 = small.width = 300;
    int32_t direction = 0;
    double metric = 0.0;
    t_guillotine_block best;
    // A default best block accepts any rectangle that fits.
    ASSERT_TRUE(bench.chromosome.accept_by_leftover(best, big, 100, 100, 0, direction, metric));
    // Sets best up as though the big rectangle had been accepted with the metric just computed.
    best.rectangle = 0;
    best.area = 800.0 * 400.0;
    best.metric = metric;
    // V = max(100 x 300, 400 x 700) beats H = max(800 x 300, 100 x 700).
    EXPECT_EQ(direction, 1);
    // The vertical cut leaves 700 × 400 = 280000 as its larger rest, and that value is the metric.
    EXPECT_DOUBLE_EQ(metric, 280000.0);
    // The 300 × 300 rectangle has less area than the 800 × 400 best, so it is accepted whatever
    // its metric.
    EXPECT_TRUE(bench.chromosome.accept_by_leftover(best, small, 100, 100, 0, direction, metric));
    // The same big rectangle with an equal metric is refused: a tie in area needs a strictly
    // larger metric, as the 300000 and 200000 cases below show.
    EXPECT_FALSE(bench.chromosome.accept_by_leftover(best, big, 100, 100, 0, direction, metric));
    best.metric = 300000.0;
    EXPECT_FALSE(bench.chromosome.accept_by_leftover(best, big, 100, 100, 0, direction, metric));
    best.metric = 200000.0;
    EXPECT_TRUE(bench.chromosome.accept_by_leftover(best, big, 100, 100, 0, direction, metric));
}

TEST(guillotine_measure, keeps_the_three_largest_within_tolerance)
{
    auto rect = [](int length, int width) {
        t_waste_2d_int r;
        r.x2 = r.length = length;
        r.y2 = r.width = width;
        return r;
    };
    t_tovr_2d_int_chromosome_guillotine c;
    // Total free area is 965; the two equal 300s fill the first two places and 200 the third, so
    // equal sizes are both kept.
    c.measure_free_rectangles({rect(10, 10), rect(30, 10), rect(20, 10), rect(30, 10), rect(5, 5), rect(40, 1)}, 6);
    EXPECT_DOUBLE_EQ(c.free_area, 100 + 300 + 200 + 300 + 25 + 40);
    EXPECT_DOUBLE_EQ(c.largest_free, 300);
    EXPECT_DOUBLE_EQ(c.second_free, 300);
    EXPECT_DOUBLE_EQ(c.third_free, 200);

    // Rectangles squeezed to a negative size (a block ending within a kerf
    // of the edge) hold nothing, even when both sides are negative.
    c.measure_free_rectangles({rect(-4, 500), rect(50, 10), rect(-3, -3), rect(0, 7)}, 4);
    // Only the 50 × 10 rectangle counts; the -3 × -3 one is skipped although its product is
    // positive.
    EXPECT_DOUBLE_EQ(c.free_area, 500);
    EXPECT_DOUBLE_EQ(c.largest_free, 500);
    EXPECT_DOUBLE_EQ(c.second_free, 0);
}

TEST(guillotine_ranking, placed_area_then_free_area_then_compactness_then_wastes)
{
    auto chromosome = [](double placed, double free_area, int used_length, double largest, int wastes) {
        t_tovr_2d_int_chromosome_guillotine c;
        c.length = 1000;
        c.width = 500;
        c.placed_area = placed;
        c.free_area = free_area;
        c.used_length = used_length;
        c.largest_free = largest;
        c.waste_count = wastes;
        return c;
    };
    using chrom = t_tovr_2d_int_chromosome_guillotine;
    // compare returns -1 when the first chromosome ranks better: 10 placed beats 9 whatever the
    // rest.
    EXPECT_EQ(chrom::compare(chromosome(10, 0, 0, 0, 0), chromosome(9, 99, 0, 99, 0)), -1);
    // With placed area equal, more free area wins.
    EXPECT_EQ(chrom::compare(chromosome(10, 5, 0, 0, 0), chromosome(10, 4, 0, 99, 0)), -1);
    // Then the larger largest free rectangle wins, then fewer wastes.
    EXPECT_EQ(chrom::compare(chromosome(10, 5, 0, 9, 0), chromosome(10, 5, 0, 8, 0)), -1);
    EXPECT_EQ(chrom::compare(chromosome(10, 5, 0, 9, 2), chromosome(10, 5, 0, 9, 3)), -1);
    // Largest free values of 9 and 9.001 are taken as equal, and with equal waste counts compare
    // returns 0.
    EXPECT_EQ(chrom::compare(chromosome(10, 5, 0, 9, 2), chromosome(10, 5, 0, 9.001, 2)), 0);
    t_tovr_2d_int_chromosome_guillotine compact = chromosome(10, 5, 300, 1, 9);
    t_tovr_2d_int_chromosome_guillotine spread = chromosome(10, 5, 600, 9, 1);
    // With the default waste_type spread ranks first; with waste_type 1 compact, with its shorter
    // used length, does, and is_better agrees.
    EXPECT_EQ(chrom::compare(compact, spread), 1);
    compact.waste_type = spread.waste_type = 1;
    EXPECT_EQ(chrom::compare(compact, spread), -1);
    EXPECT_TRUE(chrom::is_better(compact, spread));
}

TEST(guillotine_mutation, sorted_seeds_keep_their_order)
{
    std::vector<t_part_2d_int> parts;
    // Lengths 100 to 111 make every part different; even-indexed parts may not turn.
    for (int i = 0; i < 12; ++i)
        parts.push_back(make_part_2d(100 + i, 50, static_cast<uint8_t>(i % 2), i));
    chromosome_bench bench(make_sheet_2d(1000, 500), parts);
    t_random_generator rng;
    rng.seed(3);
    const std::vector<int32_t> identity = bench.chromosome.order;
    // Individuals 0 to 9 are the sorted seeds: mutating them at rate 0.5 must keep the order.
    for (int32_t individual = 0; individual <= 9; ++individual)
        bench.chromosome.mutate(bench.parts, 0.5, individual, rng);
    EXPECT_EQ(bench.chromosome.order, identity);
    // Even-indexed parts may not turn, so their rotation genes must stay 0.
    for (int i = 0; i < 12; i += 2)
        EXPECT_EQ(bench.chromosome.rotation_genes[static_cast<size_t>(i)], 0) << "part " << i << " may not turn";
    bench.chromosome.mutate(bench.parts, 0.5, 10, rng);
    EXPECT_NE(bench.chromosome.order, identity);
    std::vector<int32_t> sorted = bench.chromosome.order;
    // Individual 10 is reordered, but its order must still be a permutation of 0 to 11.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, identity);
}

TEST(guillotine_seeding, pairs_share_genes_and_lay_long_sides_along_the_sheet)
{
    t_guillotine_optimizer_2d_int optimizer;
    optimizer.parameters.level = 1;
    t_parts_array_2d_int parts(4);
    parts[0] = make_part_2d(100, 300, 1, 0);
    parts[1] = make_part_2d(400, 100, 1, 1);
    parts[2] = make_part_2d(100, 300, 0, 2);
    parts[3] = make_part_2d(50, 50, 1, 3);
    // Part 1 gets a fit count of 0, which the test expects to bring it to the front of the order.
    parts[1].fit_count = 0;
    const t_stock_2d_int sheet = make_sheet_2d(1000, 500);
    optimizer.create_population(4, sheet, 4);
    ASSERT_EQ(optimizer.population.size(), 4u);
    t_random_generator rng;
    rng.seed(9);
    optimizer.seed_population(parts, order_fit_longest, sheet, rng);
    const auto& first = optimizer.population[0];
    const auto& second = optimizer.population[1];
    // Part 0 (100 × 300) is turned to lay its long side along the 1000 length; part 1 already lies
    // that way, part 2 may not turn and part 3 is square.
    EXPECT_EQ(first.rotation_genes, (std::vector<uint8_t>{1, 0, 0, 0}));
    // With one pair the order kind of the run decides: fit count, then the
    // longer side.
    EXPECT_EQ(first.order, (std::vector<int32_t>{1, 0, 2, 3}));
    // The second chromosome of the pair copies the first's order and direction genes and differs
    // only in try_rotated.
    EXPECT_EQ(second.order, first.order);
    EXPECT_EQ(second.direction_genes, first.direction_genes);
    EXPECT_EQ(first.try_rotated, 0);
    EXPECT_EQ(second.try_rotated, 1);
}

TEST(guillotine_run, an_estimate_of_zero_leaves_the_layout_alone)
{
    t_guillotine_optimizer_2d_int optimizer;
    t_augumented_sheet_2d_int layout;
    layout.length = 7;
    layout.piece_count = 3;
    t_parts_array_2d_int parts(1);
    parts[0] = make_part_2d(10, 10, 0, 0);
    t_factorization_array divisors;
    t_random_generator rng;
    // With an estimate of 0 the run changes neither the layout nor the divisor table.
    optimizer.run(layout, parts, make_sheet_2d(100, 100), 0, 0, divisors, nullptr, nullptr, rng);
    EXPECT_EQ(layout.length, 7);
    EXPECT_EQ(layout.piece_count, 3);
    EXPECT_EQ(divisors.count, 0);
}

TEST(guillotine_run, a_single_part_stops_after_two_generations_without_gain)
{
    t_guillotine_optimizer_2d_int optimizer;
    optimizer.parameters.level = 1;
    // Set to 50, but the test expects the run to lower it to 2 for a single part.
    optimizer.stagnation_limit = 50;
    t_parts_array_2d_int parts(1);
    parts[0] = make_part_2d(300, 200, 1, 0);
    t_augumented_sheet_2d_int layout;
    layout.part_count = 1;
    layout.allocate();
    layout.reset();
    t_factorization_array divisors;
    t_random_generator rng;
    rng.seed(1);
    int reports = 0;
    // The progress callback counts reports through its data pointer.
    optimizer.run(layout, parts, make_sheet_2d(1000, 500), 0, 1, divisors,
                  [](void* data) { ++*static_cast<int*>(data); }, &reports, rng);
    EXPECT_EQ(optimizer.stagnation_limit, 2);
    // One report after the seeds; each generation reports once more, and
    // the third finds the limit reached. An improving generation would
    // reset the count, so at least 3 and not the 50 set.
    EXPECT_GE(reports, 4);
    // Between 4 and 19 reports: more than the three generations a limit of 2 needs, far fewer than
    // a limit of 50 would give.
    EXPECT_LT(reports, 20);
    EXPECT_EQ(layout.piece_count, 1);
    // The single part ends placed with layer 0, the stop byte set and the population released.
    EXPECT_EQ(layout.part_layers[0], 0);
    EXPECT_EQ(optimizer.stop_byte, 1);
    EXPECT_TRUE(optimizer.population.empty());
}

}  // namespace
