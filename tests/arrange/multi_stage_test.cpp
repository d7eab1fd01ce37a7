// Multi-stage layouts: the strip rule, the same-size rule and the phases of
// the multi-stage placement.

#include <gtest/gtest.h>

#include "arrange_harness.h"
#include "optim2d/layout_record_helpers.h"

namespace {

// First direction 0 makes the first cuts horizontal and 1 makes them vertical, as the strip-rule
// test below relies on.
void multi_stage(t_manual_arrange_2d& model, int first_direction)
{
    model.set_mode(t_manual_arrange_2d::mode_multi_stage);
    model.set_first_direction(first_direction);
}

// The -1 defaults tell apart outputs that place_piece_multi_stage never wrote.
struct stage_result {
    bool ok = false;
    int used = -1, first_waste = -1, second_waste = -1, first_cut = -1, second_cut = -1;
};

// Takes a size instead of a corner, so the far corner is (x + length, y + width).
stage_result place(t_manual_arrange_2d& model, int x, int y, int length, int width)
{
    stage_result r;
    model.place_piece_multi_stage(x, y, x + length, y + width, 0, 4, r.ok, r.used, r.first_waste, r.second_waste,
                                  r.first_cut, r.second_cut);
    return r;
}

t_waste_2d_int free_rect(int x1, int y1, int x2, int y2) { return make_waste_rectangle(x1, y1, x2, y2); }

}  // namespace

TEST(MultiStage, StripRule)
{
    // One strip-rule case: the cuts and trims of a 1000 x 500 sheet, a free rectangle, and whether
    // the cuts should bound it as a strip.
    struct row {
        const char* what;
        std::vector<cut_spec> cuts;
        t_trim_2d_int trims;
        t_waste_2d_int rect;
        bool bounded;
    };
    // The rectangle counts as bounded only when its low and high sides lie on the edge or on a cut
    // running the sheet's full length. A side at 380 under a cut at 400 fails, and so does a cut
    // that stops at 800. A cut ending 10 short of the sheet edge still counts when that side has a
    // 10 trim.
    const row rows[] = {
        {"between the top edge and a full-length cut", {{0, 200, 1000, 200, 4}}, {}, free_rect(300, 0, 700, 200),
         true},
        {"between two full-length cuts", {{0, 200, 1000, 200, 4}, {0, 400, 1000, 400, 4}}, {},
         free_rect(0, 204, 50, 400), true},
        {"high side below the next cut's line", {{0, 200, 1000, 200, 4}, {0, 400, 1000, 400, 4}}, {},
         free_rect(0, 204, 50, 380), false},
        {"a bounding cut that stops short", {{0, 200, 1000, 200, 4}, {0, 400, 800, 400, 4}}, {},
         free_rect(0, 204, 500, 400), false},
        {"a cut ending at the right trim's allowance", {{0, 200, 990, 200, 4}}, {0, 0, 0, 10},
         free_rect(0, 0, 500, 200), true},
        {"a cut starting at the left trim's allowance", {{10, 200, 1000, 200, 4}}, {0, 10, 0, 0},
         free_rect(0, 0, 500, 200), true},
    };
    for (const row& r : rows) {
        t_manual_arrange_2d model;
        // Each case gets a fresh model with kerf 4, no pieces and no free rectangles, only the
        // case's cuts.
        load_sheet(model, 1000, 500, r.trims, 4, {}, r.cuts, {});
        multi_stage(model, 0);
        EXPECT_EQ(model.is_bounded_by_strip_cuts(r.rect), r.bounded) << r.what;
    }
    // With the first cuts vertical the same rule runs across x.
    t_manual_arrange_2d model;
    // A vertical cut at x = 300 bounds a rectangle ending at x = 300, but not one ending at 250.
    load_sheet(model, 1000, 500, {}, 4, {}, {{300, 0, 300, 500, 4}}, {});
    multi_stage(model, 1);
    EXPECT_TRUE(model.is_bounded_by_strip_cuts(free_rect(0, 100, 300, 200)));
    EXPECT_FALSE(model.is_bounded_by_strip_cuts(free_rect(0, 100, 250, 200)));
}

TEST(MultiStage, SameSizeRuleAdmitsSmallerPiecesOnlyWhereStripsBegin)
{
    t_manual_arrange_2d model;
    // A 300 x 200 piece fills the start of the strip under the cut at y = 200. The free rectangles
    // are the rest of that strip and the whole band below the cut.
    load_sheet(model, 1000, 500, {}, 4, {{0, 0, 300, 200, 1}}, {{0, 200, 1000, 200, 4}, {300, 0, 300, 200, 4}},
               {{304, 0, 1000, 200}, {0, 204, 1000, 500}});
    multi_stage(model, 0);
    model.set_only_same_size_in_strip(1);
    model.set_size_tolerance(0);
    uint8_t ok = 1;
    // The strip is 200 high. A 150-high piece at x = 310 is refused at tolerance 0, a 200-high one
    // fits, and a 50-high one fits in the lower strip because it sits where that strip begins.
    model.piece_fits_at(310, 5, 410, 155, 0, ok);  // lower than its strip, not at x = 0
    EXPECT_EQ(ok, 0);
    model.piece_fits_at(310, 5, 410, 205, 0, ok);  // as high as the strip
    EXPECT_EQ(ok, 1);
    model.piece_fits_at(5, 210, 105, 260, 0, ok);  // strip starts at x = 0
    EXPECT_EQ(ok, 1);
    const model_state before = state_of(model);
    callback_counter counter;
    counter.attach(model);
    // The refused placement leaves the state unchanged, yet the callback still fires once.
    EXPECT_FALSE(place(model, 310, 5, 100, 150).ok);
    EXPECT_EQ(state_of(model), before);
    EXPECT_EQ(counter.calls, 1);
}

TEST(MultiStage, PhasesCutTheTrimsAcrossThenThePieceThenTheTrimsAlong)
{
    struct row {
        const char* what;
        int height;
        std::vector<std::tuple<int, int, int, int, int>> cuts;
        // In these rows the cuts are (x1, y1, x2, y2, thickness) and the free rectangles are (x1,
        // y1, x2, y2).
        std::vector<std::tuple<int, int, int, int>> wastes;
    };
    // A 1000 x 500 sheet, every trim 10, kerf 4, first cuts horizontal; a
    // 200 long piece dropped at the top left of the whole sheet.
    const row rows[] = {
        {"filling the strip's height cuts both trims across", 480,
         {{0, 6, 1000, 6, 4}, {0, 490, 1000, 490, 4}, {6, 10, 6, 490, 4}, {210, 10, 210, 490, 4}},
         {{0, 0, 1000, 6}, {0, 494, 1000, 500}, {0, 10, 6, 490}, {214, 10, 1000, 490}}},
        {"a lower piece leaves the far trim pending above", 300,
         {{0, 6, 1000, 6, 4}, {0, 310, 1000, 310, 4}, {6, 10, 6, 310, 4}, {210, 10, 210, 310, 4}},
         {{0, 0, 1000, 6}, {0, 314, 1000, 500}, {0, 10, 6, 310}, {214, 10, 1000, 310}}},
    };
    for (const row& r : rows) {
        t_manual_arrange_2d model;
        // The only free rectangle is the whole sheet, carrying a pending trim of 10 on each side.
        load_sheet(model, 1000, 500, {10, 10, 10, 10}, 4, {}, {}, {{0, 0, 1000, 500, 10, 10, 10, 10}});
        multi_stage(model, 0);
        uint8_t fits = 0;
        model.piece_fits_at(5, 5, 205, 5 + r.height, 0, fits);
        ASSERT_EQ(fits, 1) << r.what;
        const stage_result placed = place(model, 5, 5, 200, r.height);
        ASSERT_TRUE(placed.ok) << r.what;
        const t_piece_2d_int& p = model.layout()->pieces[0];
        // The piece dropped at (5, 5) is expected at (10, 10), inside the top and left trims. Its
        // first trim cuts sit at 6, since 10 - 4 kerf = 6. The far side is cut at 10 + height,
        // e.g. 490 for height 480.
        EXPECT_EQ(std::make_tuple(p.x1, p.y1, p.x2, p.y2), std::make_tuple(10, 10, 210, 10 + r.height)) << r.what;
        std::vector<std::tuple<int, int, int, int, int>> cuts = state_of(model).cuts;
        std::vector<std::tuple<int, int, int, int>> wastes;
        for (const t_waste_2d_int& w : model.layout()->wastes)
            wastes.emplace_back(w.x1, w.y1, w.x2, w.y2);
        // Both lists are sorted, so the comparison does not depend on the order in which the model
        // stores cuts and free rectangles.
        std::sort(cuts.begin(), cuts.end());
        std::sort(wastes.begin(), wastes.end());
        auto expected_cuts = r.cuts;
        auto expected_wastes = r.wastes;
        std::sort(expected_cuts.begin(), expected_cuts.end());
        std::sort(expected_wastes.begin(), expected_wastes.end());
        EXPECT_EQ(cuts, expected_cuts) << r.what << "\n" << describe(state_of(model));
        EXPECT_EQ(wastes, expected_wastes) << r.what << "\n" << describe(state_of(model));
        EXPECT_EQ(check_model(model), "") << r.what;
        EXPECT_EQ(check_coverage(model), "") << r.what;
        // The far-side rectangle keeps its pending trim; the trim strips are marked.
        for (const t_waste_2d_int& w : model.layout()->wastes) {
            // Selects the free rectangle beyond the piece that still reaches the sheet's far edge,
            // e.g. 314..500 for height 300. The 494..500 strip is left out. For height 480 nothing
            // is selected.
            if (w.y2 == 500 && w.y1 > 10 && w.y1 != 494) {
                EXPECT_EQ(w.trims.bottom, 10) << r.what;
            }
            // The 6-wide strips cut off at the top, left and bottom must be flagged as trim
            // strips.
            if (w.y2 <= 6 || w.x2 <= 6 || w.y1 >= 494) {
                EXPECT_EQ(w.trim_strip, 1) << r.what;
            }
        }
        // For height 480 this is 96000, the piece's 200 x 480.
        EXPECT_DOUBLE_EQ(model.layout()->placed_area, 200.0 * r.height);
        EXPECT_GT(model.layout()->largest_waste, 0.0);
    }
}

TEST(MultiStage, AZeroCutLimitRefusesUntilTheFitTestHasSettledIt)
{
    t_manual_arrange_2d model;
    load_sheet(model, 1000, 500, {}, 4, {}, {}, {{0, 0, 1000, 500}});
    multi_stage(model, 0);
    const model_state before = state_of(model);
    // With the cut length limit at its default, placing before piece_fits_at is refused and the
    // state stays unchanged. After piece_fits_at reports a fit, the same placement succeeds.
    EXPECT_FALSE(place(model, 5, 5, 100, 100).ok);
    EXPECT_EQ(state_of(model), before);
    uint8_t fits = 0;
    model.piece_fits_at(5, 5, 105, 105, 0, fits);
    EXPECT_EQ(fits, 1);
    const stage_result placed = place(model, 5, 5, 100, 100);
    EXPECT_TRUE(placed.ok);
    EXPECT_EQ(placed.used, 0);
    EXPECT_EQ(check_model(model), "");
    EXPECT_EQ(check_coverage(model), "");
}
