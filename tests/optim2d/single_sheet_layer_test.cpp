/*
 * Tests the single-sheet layer t_optimizer_ss_2d_int. select_parts chooses which parts may go into
 * a waste area and estimates how many will fit. run_layer, from the harness, performs a whole
 * layout and collects its pieces, copies and part layers. The copy tests check that once one sheet
 * is laid out, further identical sheets repeat that layout with other parts of the same size,
 * turning only parts that may turn. Other tests cover parts or sheets without size, whole-sheet
 * waste when nothing fits, lone trims mirrored into place, and stopping from the progress
 * callback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "layer_harness.h"
#include "layout_checks.h"

namespace {

// Sets x2 and length to the sheet's length and y2 and width to its width, so the waste spans the
// whole sheet and carries the sheet's trims.
t_waste_2d_int whole_of(const t_stock_2d_int& sheet)
{
    t_waste_2d_int whole;
    whole.x2 = whole.length = sheet.length;
    whole.y2 = whole.width = sheet.width;
    whole.trims = sheet.trims;
    return whole;
}

// Sets part_count before parts.reset so the buffer has room for every index copied below.
void offer(t_optimizer_ss_2d_int& layer, const t_stock_2d_int& sheet, const std::vector<t_part_2d_int>& parts)
{
    layer.sheet = sheet;
    layer.part_count = static_cast<int32_t>(parts.size());
    layer.parts.reset(layer.part_count);
    for (int32_t i = 0; i < layer.part_count; ++i)
        layer.parts[i] = parts[static_cast<size_t>(i)];
}

TEST(part_selection, selects_by_area_and_turns_only_parts_that_may_turn)
{
    t_optimizer_ss_2d_int layer;
    const t_stock_2d_int sheet = make_sheet_2d(1000, 500);
    std::vector<t_part_2d_int> parts;
    for (int i = 0; i < 20; ++i)
        parts.push_back(make_part_2d(500, 250, 0, i));
    parts.push_back(make_part_2d(400, 800, 1, 20));  // fits only turned, may turn
    parts.push_back(make_part_2d(400, 800, 0, 21));  // fits only turned, may not
    parts.push_back(make_part_2d(1200, 100, 1, 22));  // fits in no way
    offer(layer, sheet, parts);
    t_parts_array_2d_int selected;
    const int32_t estimate = layer.select_parts(whole_of(sheet), selected);
    // Only four of the twenty quarter parts are selected, because four times 125000 already equals
    // the sheet's 500000. Part 20 joins turned, part 21 may not turn, and part 22 at 1200 is
    // longer than the sheet in either direction.
    ASSERT_EQ(selected.count, 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(selected[i].index, i);
        EXPECT_EQ(selected[i].transposed, 0);
    }
    EXPECT_EQ(selected[4].index, 20);
    EXPECT_EQ(selected[4].length, 800);
    EXPECT_EQ(selected[4].width, 400);
    // Length and width are swapped to 800x400, and transposed records the turn.
    EXPECT_EQ(selected[4].transposed, 1);
    // Smallest first: four quarter parts fill the sheet's area.
    EXPECT_EQ(estimate, 4);
}

TEST(part_selection, a_turned_run_never_takes_a_part_that_may_not_turn)
{
    t_optimizer_ss_2d_int layer;
    const t_stock_2d_int sheet = make_sheet_2d(1000, 500);
    offer(layer, sheet, {make_part_2d(300, 600, 1, 0), make_part_2d(300, 600, 0, 1)});
    t_parts_array_2d_int selected;
    layer.select_parts(whole_of(sheet), selected);
    ASSERT_EQ(selected.count, 1);
    // The sheet is 500 wide, so a 300x600 part fits only turned, which rules out part 1.
    EXPECT_EQ(selected[0].index, 0);

    // A record its caller had turned already, turned back: as the caller's.
    t_part_2d_int turned_back = make_part_2d(300, 600, 1, 0);
    // The transposed flag is set as though the caller had already turned this record.
    turned_back.transposed = 1;
    offer(layer, sheet, {turned_back});
    layer.select_parts(whole_of(sheet), selected);
    ASSERT_EQ(selected.count, 1);
    // Selection turns the record to 600x300 and flips transposed from 1 back to 0.
    EXPECT_EQ(selected[0].length, 600);
    EXPECT_EQ(selected[0].transposed, 0);
}

TEST(part_selection, estimate_counts_small_parts_first)
{
    t_optimizer_ss_2d_int layer;
    const t_stock_2d_int sheet = make_sheet_2d(100, 100);
    // 3 parts of 60x60 and 5 of 10x10: all area-wise candidates; the small
    // ones are counted first (5 x 100), the rest takes ceil(9500 / 3600) = 3.
    std::vector<t_part_2d_int> parts;
    for (int i = 0; i < 3; ++i)
        parts.push_back(make_part_2d(60, 60, 0, i));
    for (int i = 3; i < 8; ++i)
        parts.push_back(make_part_2d(10, 10, 0, i));
    offer(layer, sheet, parts);
    t_parts_array_2d_int selected;
    // The five small parts count as 5, and the three large ones as 3, giving 8.
    EXPECT_EQ(layer.select_parts(whole_of(sheet), selected), 8);
    EXPECT_EQ(selected.count, 7);  // only two of the large ones fit by area
}

TEST(part_selection, parts_or_sheets_without_size_never_take_part)
{
    t_optimizer_ss_2d_int layer;
    const t_stock_2d_int sheet = make_sheet_2d(1000, 500);
    offer(layer, sheet,
          {make_part_2d(0, 100, 1, 0), make_part_2d(100, -5, 1, 1), make_part_2d(-10, -10, 1, 2),
           make_part_2d(100, 100, 1, 3)});
    t_parts_array_2d_int selected;
    EXPECT_EQ(layer.select_parts(whole_of(sheet), selected), 1);
    ASSERT_EQ(selected.count, 1);
    EXPECT_EQ(selected[0].index, 3);

    const layer_outcome outcome = run_layer(layer, sheet,
                                            {make_part_2d(0, 100, 1, 0), make_part_2d(100, 0, 0, 1),
                                             make_part_2d(200, 100, 0, 2)});
    // Parts with a zero length or width get layer -1; only the 200x100 part is placed.
    EXPECT_EQ(outcome.layout.part_layers, (std::vector<int32_t>{-1, -1, 0}));

    // A zero length and a negative width both leave the sheet without any usable area.
    for (const t_stock_2d_int& empty : {make_sheet_2d(0, 500), make_sheet_2d(1000, -1)}) {
        const layer_outcome none = run_layer(layer, empty, {make_part_2d(100, 100, 1, 0)});
        EXPECT_EQ(none.layout.piece_count, 0);
        EXPECT_EQ(none.layout.part_layers, (std::vector<int32_t>{-1}));
        // Even with nothing placed, the copy count stays at 1.
        EXPECT_EQ(none.copies, 1);
    }
}

TEST(single_sheet_layer, twenty_quarter_parts_give_four_pieces_and_five_copies)
{
    t_optimizer_ss_2d_int layer;
    std::vector<t_part_2d_int> parts;
    for (int i = 0; i < 20; ++i)
        parts.push_back(make_part_2d(500, 250, 0, i));
    const layer_outcome outcome = run_layer(layer, make_sheet_2d(1000, 500), parts);
    // Four 500x250 pieces fill the 1000x500 sheet, and 20 parts divided by 4 pieces per sheet
    // gives 5 copies.
    EXPECT_EQ(outcome.layout.piece_count, 4);
    EXPECT_EQ(outcome.copies, 5);
    // Every part is in exactly one copy, and every copy names distinct parts.
    std::vector<int> per_copy(5, 0);
    for (int32_t layer_of_part : outcome.layout.part_layers) {
        ASSERT_GE(layer_of_part, 0);
        per_copy[static_cast<size_t>(layer_of_part)] += 1;
    }
    EXPECT_EQ(per_copy, (std::vector<int>{4, 4, 4, 4, 4}));
    for (int k = 1; k < 5; ++k)
        for (int i = 0; i < 4; ++i) {
            // Pieces are listed copy after copy, so record i + 4k is piece i of copy k.
            const t_piece_2d_int& copy = outcome.layout.pieces[static_cast<size_t>(i + 4 * k)];
            EXPECT_EQ(outcome.layout.part_layers[static_cast<size_t>(copy.part_index)], k);
            // Each copy's piece carries the id that belongs to its part, which is 1000 plus the
            // part index.
            EXPECT_EQ(copy.part_id, 1000u + static_cast<uint32_t>(copy.part_index));
        }
    // The layer already reads as idle inside the solution callback. After the run it is not
    // running, and its result has been cleared.
    EXPECT_EQ(outcome.idle_in_callback, 1);
    EXPECT_EQ(layer.idle, 1);
    EXPECT_EQ(layer.running_guillotine, 0);
    EXPECT_EQ(layer.result.piece_count, 0);
}

TEST(single_sheet_layer, copies_use_turned_parts_only_where_they_may_turn)
{
    t_optimizer_ss_2d_int layer;
    // One piece fills the sheet; a second 1000x500 part may be copied, a
    // 500x1000 one only because it may turn, one that may not turn never.
    const layer_outcome outcome = run_layer(
        layer, make_sheet_2d(1000, 500),
        {make_part_2d(1000, 500, 0, 0), make_part_2d(500, 1000, 0, 1), make_part_2d(500, 1000, 1, 2),
         make_part_2d(1000, 500, 1, 3)});
    // The single 1000x500 piece fills the sheet, so every other part can only appear as a copy.
    ASSERT_EQ(outcome.layout.piece_count, 1);
    EXPECT_EQ(outcome.copies, 3);
    // Part 1 is 500x1000 and may not turn, so it ends up on no layer.
    EXPECT_EQ(outcome.layout.part_layers[1], -1);
    EXPECT_EQ(outcome.layout.pieces[1].part_index, 2);
    // Part 2 fits the piece only by turning, so its copy is marked rotated; part 3 matches as it
    // is and is not rotated.
    EXPECT_EQ(outcome.layout.pieces[1].rotated, 1);
    EXPECT_EQ(outcome.layout.pieces[2].part_index, 3);
    EXPECT_EQ(outcome.layout.pieces[2].rotated, 0);
}

TEST(single_sheet_layer, copies_of_records_turned_by_their_caller)
{
    // Records the caller already turned (for their grain) and that may not
    // turn again: the layout lays them as they are, so their twins repeat it,
    // and each copy reports the turn against its own caller record.
    auto caller_turned = [](int32_t length, int32_t width, int32_t index) {
        t_part_2d_int part = make_part_2d(length, width, 0, index);
        part.transposed = 1;
        return part;
    };
    std::vector<t_part_2d_int> quarters;
    for (int32_t i = 0; i < 8; ++i)
        quarters.push_back(caller_turned(500, 250, i));
    t_optimizer_ss_2d_int layer;
    const layer_outcome blocks = run_layer(layer, make_sheet_2d(1000, 500), quarters);
    // Eight quarter parts on a sheet that holds four give 4 pieces and 2 copies.
    ASSERT_EQ(blocks.layout.piece_count, 4);
    EXPECT_EQ(blocks.copies, 2);
    for (int32_t i = 0; i < 8; ++i) {
        // Each of the eight records reports the turn its caller made, in the original sheet and in
        // its copy alike.
        EXPECT_EQ(blocks.layout.pieces[i].rotated, 1) << "piece record " << i;
        EXPECT_NE(blocks.layout.part_layers[static_cast<size_t>(i)], -1) << "part " << i;
    }

    // A twin of the same size that its caller did not turn lies unturned.
    const layer_outcome mixed = run_layer(layer, make_sheet_2d(1000, 500),
                                          {caller_turned(1000, 500, 0), make_part_2d(1000, 500, 0, 1)});
    ASSERT_EQ(mixed.layout.piece_count, 1);
    EXPECT_EQ(mixed.copies, 2);
    // The caller-turned part reports rotated, while its unturned twin on the second copy does not.
    EXPECT_EQ(mixed.layout.pieces[0].rotated, 1);
    EXPECT_EQ(mixed.layout.pieces[1].part_index, 1);
    EXPECT_EQ(mixed.layout.pieces[1].rotated, 0);
}

TEST(single_sheet_layer, nothing_fits_gives_the_whole_sheet_as_waste)
{
    t_optimizer_ss_2d_int layer;
    // Neither part fits: 400 is longer than the 300-long sheet, and 250 is wider than its 200
    // width in either orientation.
    const t_stock_2d_int sheet = make_sheet_2d(300, 200, t_trim_2d_int(1, 2, 3, 4));
    const layer_outcome outcome =
        run_layer(layer, sheet, {make_part_2d(400, 100, 1, 0), make_part_2d(250, 250, 1, 1)});
    EXPECT_EQ(outcome.layout.piece_count, 0);
    EXPECT_EQ(outcome.layout.cut_count, 0);
    ASSERT_EQ(outcome.layout.waste_count, 1);
    const t_waste_2d_int& w = outcome.layout.wastes[0];
    EXPECT_EQ(w.x2, 300);
    EXPECT_EQ(w.y2, 200);
    // The single waste covers the sheet out to 300x200 and keeps the sheet's trims.
    EXPECT_TRUE(w.trims.equals(sheet.trims));
    EXPECT_EQ(outcome.copies, 1);
    EXPECT_EQ(outcome.layout.part_layers, (std::vector<int32_t>{-1, -1}));
}

TEST(single_sheet_layer, a_lone_top_or_left_trim_is_kept_where_it_belongs)
{
    struct trim_case {
        t_trim_2d_int trims;
        int expected_x1;
        int expected_y1;
        int expected_x2;
        int expected_y2;
    };
    // A 400x200 piece on a 1000x500 sheet: a lone top trim is computed at the
    // bottom and mirrored back, so the piece ends at the bottom edge; with
    // both trims set nothing moves.
    const trim_case cases[] = {
        {t_trim_2d_int(20, 0, 0, 0), 0, 300, 400, 500},
        {t_trim_2d_int(0, 30, 0, 0), 600, 0, 1000, 200},
        {t_trim_2d_int(20, 30, 0, 0), 600, 300, 1000, 500},
        {t_trim_2d_int(20, 30, 5, 5), 30, 20, 430, 220},
    };
    // With only top or left trims set (cases one to three), the piece ends at the bottom or right
    // edge of that axis. Once the last two trims are set as well, the piece starts straight after
    // the top and left trims, at (30, 20).
    for (const trim_case& c : cases) {
        t_optimizer_ss_2d_int layer;
        const t_stock_2d_int sheet = make_sheet_2d(1000, 500, c.trims);
        const layer_outcome outcome = run_layer(layer, sheet, {make_part_2d(400, 200, 0, 0)});
        ASSERT_EQ(outcome.layout.piece_count, 1);
        const t_piece_2d_int& p = outcome.layout.pieces[0];
        EXPECT_EQ(p.x1, c.expected_x1);
        EXPECT_EQ(p.y1, c.expected_y1);
        EXPECT_EQ(p.x2, c.expected_x2);
        EXPECT_EQ(p.y2, c.expected_y2);
        // An empty message means the check found nothing wrong.
        EXPECT_EQ(check_pieces_and_cuts(outcome.layout, sheet, 0), "");
        EXPECT_EQ(check_cut_order(outcome.layout), "");
        EXPECT_EQ(check_wastes(outcome.layout), "");
        // Wastes along the trimmed edges carry that trim after mirroring.
        for (int i = 0; i < outcome.layout.waste_count; ++i) {
            const t_waste_2d_int& w = outcome.layout.wastes[i];
            EXPECT_EQ(w.trims.top, w.y1 == 0 ? c.trims.top : 0);
            EXPECT_EQ(w.trims.left, w.x1 == 0 ? c.trims.left : 0);
        }
    }
}

TEST(single_sheet_layer, stop_from_the_progress_callback_still_reports_a_layout)
{
    struct context {
        t_optimizer_ss_2d_int* layer;
        int progress = 0;
        int pieces = -1;
    };
    t_optimizer_ss_2d_int layer;
    // Twelve parts from 101 to 169 long and 77 to 116 wide, on a 997x613 sheet with a kerf of 3,
    // give the run enough work to reach three progress calls.
    layer.parameters.level = 3;
    layer.parameters.kerf = 3;
    layer.stagnation_limit = 1000;
    layer.sheet = make_sheet_2d(997, 613, t_trim_2d_int(5, 5, 5, 5));
    layer.part_count = 12;
    layer.parts.reset(12);
    for (int i = 0; i < 12; ++i)
        layer.parts[i] = make_part_2d(101 + 17 * (i % 5), 77 + 13 * (i % 4), 1, i);
    context c{&layer};
    t_factorization_array divisors;
    t_random_generator rng;
    rng.seed(5);
    layer.run(
        layout_guillotine, 0, divisors, rng,
        [](void* data) {
            context* ctx = static_cast<context*>(data);
            if (++ctx->progress == 3)
                ctx->layer->stop();
        },
        &c,
        [](void* data) {
            context* ctx = static_cast<context*>(data);
            ctx->pieces = ctx->layer->result.piece_count;
        },
        &c);
    // Exactly three progress calls: once stop() is called, no more progress is reported, yet the
    // solution callback still receives a layout with pieces.
    EXPECT_EQ(c.progress, 3);
    EXPECT_GT(c.pieces, 0);
}

}  // namespace
