/*
 * Tests the placement chromosome and the choice of parts for one sheet on small prepared runs. It
 * covers how each seeding strategy marks a part's variants, the exact order of the random draws
 * made by mutation, equality, how decoded layouts are ranked, and which parts are chosen to fill a
 * sheet. Random steps are checked by replaying a second generator seeded with the same value, so
 * any change in the number or order of draws breaks these tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "nesting_builders.h"
#include "nesting_run_support.h"

namespace {

// One part with mirroring and the four quarter turns: variants 0 .. 7 are
// plain 0, mirrored 0, plain 90, mirrored 90, and so on. Its outline is 7
// wide and 5 tall, so the lowest orientation is 0 and the narrowest 90.
struct one_part_run {
    t_optimizer_global_any run;
    std::vector<int> list{0};

    one_part_run()
    {
        add_sheet(run, polygon_sheet(rectangle(0, 0, 30, 30)));
        add_part(run, polygon_part(asymmetric_outline(), {0, 90, 180, 270}, {}, 1));
        EXPECT_TRUE(prepare_run(run));
    }
};

// Returns the indices of the non-zero bytes, so one gene's variant flags can be compared as a set
// whatever non-zero value each flag holds.
std::set<int> marked(const std::vector<std::uint8_t>& bytes)
{
    std::set<int> set;
    for (std::size_t v = 0; v < bytes.size(); ++v)
        if (bytes[v])
            set.insert(int(v));
    return set;
}

TEST(PlacementChromosome, EachSeedingStrategyMarksItsVariants)
{
    const one_part_run job;
    const std::set<int> all{0, 1, 2, 3, 4, 5, 6, 7};
    // One entry for each strategy from 0 to 19. With the variant layout described above, {2} is
    // plain 90, {0, 4} is plain 0 plus plain 180, and {0, 2, 4, 6} is all four plain turns.
    const std::set<int> expected[] = {
        {0}, {0, 1}, {2}, {2, 3}, {0}, {0, 1},                        // lowest, narrowest, smallest box
        {0, 4}, {0, 1, 4, 5}, {2, 6}, {2, 3, 6, 7}, {0, 4}, {0, 1, 4, 5},  // plus the half turn
        {0, 2, 4, 6}, all, {2, 4, 6}, {2, 3, 4, 5, 6, 7}, {0, 2, 4, 6}, all,  // quarter-turn chains
        {0, 2, 4, 6}, all,
    };
    for (int strategy = 0; strategy < 20; ++strategy) {
        SCOPED_TRACE(strategy);
        // The generator is not seeded here, because strategies 0 to 19 must give the same marks
        // whatever state it holds.
        t_random_generator random;
        const t_chromosome_nested_any c = seeded_chromosome(job.run, job.list, strategy, random);
        ASSERT_EQ(c.option_lengths[0], 8);
        EXPECT_EQ(marked(c.option_bytes[0]), expected[strategy]);
        EXPECT_EQ(c.rule, placement_rule_lowest);
        // Adding 21 to the strategy number is expected to switch the placement rule; this line
        // checks only the rule, not the marks.
        EXPECT_EQ(seeded_chromosome(job.run, job.list, strategy + 21, random).rule, placement_rule_smallest_bounds);
    }
    // Strategy 20 draws one bit per variant.
    t_random_generator random, replay;
    // Both generators start from the same seed, so replay yields the bits that strategy 20 is
    // expected to draw, one for each variant in variant order.
    random.seed(5);
    replay.seed(5);
    const t_chromosome_nested_any c = seeded_chromosome(job.run, job.list, 20, random);
    for (int v = 0; v < 8; ++v)
        EXPECT_EQ(c.option_bytes[0][std::size_t(v)], replay.next_bit()) << v;
}

t_optimizer_global_any& five_parts(t_optimizer_global_any& run)
{
    add_sheet(run, polygon_sheet(rectangle(0, 0, 30, 30)));
    for (int i = 0; i < 5; ++i)
        add_part(run, polygon_part(rectangle(0, 0, 2 + i, 1), {0, 90}, {}, 1));
    EXPECT_TRUE(prepare_run(run));
    return run;
}

TEST(PlacementChromosome, MutationDrawsSwapThenFlipThenRule)
{
    t_optimizer_global_any run;
    five_parts(run);
    const std::vector<int> list{0, 1, 2, 3, 4};
    t_random_generator random;
    t_chromosome_nested_any c = seeded_chromosome(run, list, 0, random);
    t_chromosome_nested_any expected = c;
    c.decoded = 1;

    random.seed(77);
    t_random_generator replay;
    replay.seed(77);
    for (int round = 0; round < 30; ++round) {
        c.mutate(random, 0.5);
        // The draws expected in each round: two distinct order positions to swap, with q drawn
        // again while it equals p; then a gene and one of its bytes to flip; then one unit draw
        // that flips the rule when it is below the rate passed to mutate.
        const std::uint32_t p = replay.next_in_range(0, 5);
        std::uint32_t q = replay.next_in_range(0, 5);
        while (q == p)
            q = replay.next_in_range(0, 5);
        std::swap(expected.order[p], expected.order[q]);
        const std::uint32_t g = replay.next_in_range(0, 5);
        const std::uint32_t k = replay.next_in_range(0, 4);
        expected.option_bytes[g][k] ^= 1;
        if (replay.next_unit() < 0.5)
            expected.rule ^= 1;
        ASSERT_EQ(c.order, expected.order) << round;
        ASSERT_EQ(c.option_bytes, expected.option_bytes) << round;
        ASSERT_EQ(c.rule, expected.rule) << round;
        EXPECT_EQ(c.decoded, 0);
    }
}

TEST(PlacementChromosome, OneGeneIsNeverMutated)
{
    const one_part_run job;
    t_random_generator random;
    // With a single part there are no two order positions to swap. The test expects mutate to
    // leave the bytes, the rule and the decoded flag unchanged, even at rate 1.
    t_chromosome_nested_any c = seeded_chromosome(job.run, job.list, 3, random);
    c.decoded = 1;
    const t_chromosome_nested_any before = c;
    random.seed(1);
    for (int i = 0; i < 10; ++i)
        c.mutate(random, 1.0);
    EXPECT_EQ(c.option_bytes, before.option_bytes);
    EXPECT_EQ(c.rule, before.rule);
    EXPECT_EQ(c.decoded, 1);
}

TEST(PlacementChromosome, EqualityIgnoresTheOrderButNotTheRuleOrBytes)
{
    t_optimizer_global_any run;
    five_parts(run);
    const std::vector<int> list{0, 1, 2, 3, 4};
    t_random_generator random;
    const t_chromosome_nested_any a = seeded_chromosome(run, list, 4, random);
    t_chromosome_nested_any b = a;
    // Only the order differs here, and equals must ignore it. The rule and then one byte are each
    // changed on their own, and either change must make the two chromosomes unequal.
    std::swap(b.order[0], b.order[3]);
    EXPECT_TRUE(a.equals(b));
    b.rule = placement_rule_smallest_bounds;
    EXPECT_FALSE(a.equals(b));
    b.rule = a.rule;
    b.option_bytes[2][1] ^= 1;
    EXPECT_FALSE(a.equals(b));
}

TEST(PlacementChromosome, ComparisonRanksDecodedAreaTopThenRight)
{
    struct outcome {
        std::uint8_t decoded;
        int placed;
        double area;
        double top;
        double right;
    };
    struct row {
        outcome a, b;
        int expected;
    };
    // Each row gives the expected sign of a.compare(b). An undecoded layout loses first; then the
    // larger covered area wins, then the lower top, then the smaller right end. The last row
    // differs only by 1e-9, which is within the 1e-6 tolerance, so it ties.
    const row rows[] = {
        {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, -1},   // undecoded loses even to an empty layout
        {{1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 1},
        {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0},
        {{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, 0},
        {{1, 2, 10, 5, 5}, {1, 2, 9, 1, 1}, 1},   // area first
        {{1, 2, 10, 5, 5}, {1, 2, 10, 4, 9}, -1}, // then the lower top
        {{1, 2, 10, 4, 5}, {1, 2, 10, 4, 6}, 1},  // then the nearer right end
        {{1, 2, 10, 4, 5}, {1, 2, 10 + 1e-9, 4 + 1e-9, 5}, 0},
    };
    for (const row& r : rows) {
        t_chromosome_nested_any a, b;
        for (auto [c, o] : {std::pair{&a, r.a}, std::pair{&b, r.b}}) {
            c->decoded = o.decoded;
            c->placed_count = o.placed;
            c->covered_area = o.area;
            c->tolerance = 1e-6;
            c->bounds.extend_by_rect(0, 0, o.right, o.top);
        }
        EXPECT_EQ(a.compare(b), r.expected);
        // Swapping the two sides must negate the result.
        EXPECT_EQ(b.compare(a), -r.expected);
    }
}

TEST(SheetCandidates, RunsOfEqualPartsEachFillTheSheetArea)
{
    t_optimizer_global_any run;
    add_sheet(run, polygon_sheet(rectangle(0, 0, 10, 10)));  // net area 100
    for (int i = 0; i < 4; ++i)
        add_part(run, polygon_part(rectangle(0, 0, 6, 6)));  // 36 each: two fit the area
    for (int i = 0; i < 3; ++i)
        add_part(run, circle_part(0, 0, 2));  // about 12.6 each
    ASSERT_TRUE(prepare_run(run));
    std::vector<int> part_sheet(7, 1);
    part_sheet[1] = 0;  // already on a sheet
    // Each square has area 36, so parts 0 and 2 sum to 72, and a third square would reach 108,
    // which is over 100. Part 1 is skipped because it is marked as already placed. The three
    // circles, about 37.7 together, all fit within their own sum.
    const t_sheet_candidates c =
        select_parts_for_sheet(part_sheet, run.parts, run.sheets, run.part_order, run.sheet_order, 0, 1e-6);
    // The squares come first in part order; their sum stops at two, and the
    // circles' run starts its own sum.
    ASSERT_EQ(c.count(), 5);
    EXPECT_EQ(std::set<int>(c.list.begin(), c.list.begin() + 2), (std::set<int>{0, 2}));
    EXPECT_EQ(std::set<int>(c.list.begin() + 2, c.list.end()), (std::set<int>{4, 5, 6}));
    // The remaining counts go down within each run: 2 and 1 for the squares, then 3, 2 and 1 for
    // the circles.
    EXPECT_EQ(c.remaining, (std::vector<int>{2, 1, 3, 2, 1}));
    EXPECT_FALSE(c.no_polygon);
    EXPECT_TRUE(c.single_orientation);
}

}  // namespace
