// The relative cuts of a sheet edited by hand: the cutting order with its
// stages, the optimiser's own measurements met again on its layouts, and the
// write-back that rebuilds them, keeps them or leaves none.

#include <algorithm>
#include <set>
#include <tuple>

#include "arrange/relative_cuts.h"
#include "arrange_harness.h"
#include "core/base/random_generator.h"
#include "layer_harness.h"
#include "layout_kind_checks.h"
#include "optim2d/sheet_layout_operations.h"
#include "optim2d/solution_single_sheet_2d_int.h"
#include "sheet_fixtures.h"
#include "storage/cut_list_text.h"

namespace {

t_cutline_2d_int line(int x1, int y1, int x2, int y2, int thickness)
{
    t_cutline_2d_int c;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.thickness = thickness;
    return c;
}

using cut_tuple = std::tuple<int, int, int, int, int, int>;
cut_tuple tuple_of(const t_cutline_2d_int& c) { return {c.x1, c.y1, c.x2, c.y2, c.thickness, c.level}; }

TEST(RelativeCuts, CutsAreOrderedAsOnTheSawWithTheirStages)
{
    // 1000 x 500, kerf 4: a first-stage cut at y = 200; the upper strip parted
    // at x = 300 and x = 604; the lower one at x = 400, and left of that a
    // third-stage cut at y = 404. Listed in no particular order.
    const std::vector<t_cutline_2d_int> cuts = {line(0, 404, 400, 404, 4), line(604, 0, 604, 200, 4),
                                                line(400, 204, 400, 500, 4), line(0, 200, 1000, 200, 4),
                                                line(300, 0, 300, 200, 4)};
    std::vector<t_cutline_2d_int> ordered;
    ASSERT_TRUE(cuts_in_cutting_order(cuts, 1000, 500, 0, ordered));
    const std::vector<cut_tuple> expected = {{0, 200, 1000, 200, 4, 0}, {300, 0, 300, 200, 4, 1},
                                             {604, 0, 604, 200, 4, 1}, {400, 204, 400, 500, 4, 1},
                                             {0, 404, 400, 404, 4, 2}};
    std::vector<cut_tuple> got;
    for (const t_cutline_2d_int& c : ordered)
        got.push_back(tuple_of(c));
    EXPECT_EQ(got, expected);

    // The first stage vertical: every stage one further on, the order the same.
    ASSERT_TRUE(cuts_in_cutting_order(cuts, 1000, 500, 1, ordered));
    EXPECT_EQ(ordered[0].level, 1);
    EXPECT_EQ(ordered[4].level, 3);

    std::vector<t_cutline_2d_int> relative;
    ASSERT_TRUE(relative_cuts_of_layout(cuts, 1000, 500, 0, relative));
    ASSERT_EQ(relative.size(), 5u);
    // The second cut of the strip is measured from the first; the third-stage
    // cut from the first-stage one.
    EXPECT_EQ(std::make_pair(relative[2].x1, relative[2].x2), std::make_pair(304, 304));
    EXPECT_EQ(std::make_pair(relative[4].y1, relative[4].y2), std::make_pair(204, 204));
    EXPECT_EQ(relative[4].x2, 400);
}

TEST(RelativeCuts, CutsThatCannotBeMadeInOrderGiveNone)
{
    // A cut that crosses no region the others leave: across the lower half
    // only, with nothing parting the sheet above it.
    const std::vector<t_cutline_2d_int> cuts = {line(0, 300, 600, 300, 4), line(500, 0, 500, 250, 4)};
    std::vector<t_cutline_2d_int> ordered{line(1, 1, 1, 2, 1)};
    EXPECT_FALSE(cuts_in_cutting_order(cuts, 1000, 500, 0, ordered));
    EXPECT_TRUE(ordered.empty());
    std::vector<t_cutline_2d_int> relative{line(1, 1, 1, 2, 1)};
    EXPECT_FALSE(relative_cuts_of_layout(cuts, 1000, 500, 0, relative));
    EXPECT_TRUE(relative.empty());
    // No cuts at all: nothing to measure, and nothing wrong.
    EXPECT_TRUE(relative_cuts_of_layout({}, 1000, 500, 0, relative));
    EXPECT_TRUE(relative.empty());
}

TEST(RelativeCuts, TheOptimisersOwnLayoutsGiveItsOwnMeasurements)
{
    // Multi-stage layouts of generated jobs, their cuts shuffled and their
    // stages forgotten, as the editing model holds them: rebuilt, the
    // relative cuts are the optimiser's to the unit.
    int compared = 0;
    for (int32_t seed = 1; seed <= 60; ++seed) {
        sheet_job job = generate_sheet_job(seed);
        t_random_generator rng;
        rng.seed(seed * 11 + 5);
        auto draw = [&](uint32_t lo, uint32_t hi) { return static_cast<int32_t>(rng.next_in_range(lo, hi + 1)); };
        job.parameters.number_of_stages = draw(1, 4);
        job.parameters.first_direction = draw(0, 2);
        job.parameters.cut_all_strips_first = 0;
        t_optimizer_ss_2d_int layer;
        layer.parameters = job.parameters;
        layer.stagnation_limit = 3;
        const layer_outcome outcome = run_layer(layer, job.sheet, job.parts, 0, seed, layout_n_stages);
        if (outcome.layout.cut_count == 0)
            continue;
        SCOPED_TRACE(describe_job(job));
        t_solution_single_sheet_2d_int optimised;
        optimised.cuts.assign(outcome.layout.cuts.begin(), outcome.layout.cuts.begin() + outcome.layout.cut_count);
        optimised.cut_count = outcome.layout.cut_count;
        build_relative_cuts(optimised);

        std::vector<t_cutline_2d_int> held = optimised.cuts;
        for (t_cutline_2d_int& c : held)
            c.level = 0;
        std::reverse(held.begin(), held.end());
        std::rotate(held.begin(), held.begin() + static_cast<long>(held.size() / 3), held.end());
        std::vector<t_cutline_2d_int> relative;
        ASSERT_TRUE(relative_cuts_of_layout(held, job.sheet.length, job.sheet.width, job.parameters.first_direction,
                                            relative));
        ASSERT_EQ(static_cast<int32_t>(relative.size()), optimised.relative_cut_count);
        for (size_t i = 0; i < relative.size(); ++i) {
            const t_cutline_2d_int& a = relative[i];
            const t_cutline_2d_int& b = optimised.relative_cuts[i];
            EXPECT_EQ(std::make_tuple(a.x1, a.y1, a.x2, a.y2, a.thickness),
                      std::make_tuple(b.x1, b.y1, b.x2, b.y2, b.thickness))
                << "relative cut " << i;
        }
        ++compared;
    }
    EXPECT_GE(compared, 40);
}

// A multi-stage sheet 1000 x 500 (blade 4) as the optimiser leaves it: a
// first-stage cut at y = 200; the upper strip holds pieces 0 and 1 and two
// free rectangles parted by a cut at x = 800; the lower strip piece 2 with a
// third-stage cut below it. The relative cuts are marked (position 9) so
// that a rebuild shows.
t_solution_fractional_2d strip_sheet()
{
    t_solution_fractional_2d s = board(1000, 500);
    s.pieces = {piece_at(0, 0, 300, 200, 0), piece_at(304, 0, 604, 200, 1), piece_at(0, 204, 400, 404, 2)};
    s.cuts = {cut_at(0, 200, 1000, 200, 4), cut_at(300, 0, 300, 200, 4), cut_at(604, 0, 604, 200, 4),
              cut_at(800, 0, 800, 200, 4), cut_at(400, 204, 400, 500, 4), cut_at(0, 404, 400, 404, 4)};
    s.wastes = {waste_at(608, 0, 800, 200), waste_at(804, 0, 1000, 200), waste_at(404, 204, 1000, 500),
                waste_at(0, 408, 400, 500)};
    s.cuts_relative = {cut_at(0, 200, 1000, 200, 4), cut_at(300, 0, 300, 200, 4), cut_at(304, 0, 304, 200, 4),
                       cut_at(196, 0, 196, 200, 4), cut_at(-404, 204, -404, 500, 4), cut_at(0, 204, 400, 204, 4)};
    const int levels[] = {0, 1, 1, 1, 1, 2};
    for (size_t i = 0; i < s.cuts_relative.size(); ++i) {
        s.cuts[i].level = levels[i];
        s.cuts_relative[i].level = levels[i];
        s.cuts_relative[i].position = 9;
    }
    return s;
}

enum class edit_kind { none, piece_moved, cut_removed, cut_turned, piece_inserted };

struct relative_case {
    const char* name;
    int engine;  // 0 guillotine, 2 multi-stage
    edit_kind edit;
    // What the relative cut program of the edited sheet holds.
    enum { unchanged, rebuilt, empty } expected;
};
void PrintTo(const relative_case& c, std::ostream* os) { *os << c.name; }

class relative_cuts_after_edit : public sheet_test, public ::testing::WithParamInterface<relative_case> {};

// Each relative cut is one of the sheet's cuts, each cut once: the same
// direction, thickness and extent along its line, measured no farther than
// its place on the sheet.
std::string relative_cuts_match(const t_solution_fractional_2d& s)
{
    if (s.cuts_relative.size() != s.cuts.size())
        return "relative cuts " + std::to_string(s.cuts_relative.size()) + ", cuts " + std::to_string(s.cuts.size());
    std::vector<char> used(s.cuts.size(), 0);
    for (const t_cut_fractional& r : s.cuts_relative) {
        const bool horizontal = r.top_y.to_double() == r.bottom_y.to_double();
        bool found = false;
        for (size_t i = 0; i < s.cuts.size() && !found; ++i) {
            const t_cut_fractional& c = s.cuts[i];
            if (used[i] || (c.top_y.to_double() == c.bottom_y.to_double()) != horizontal ||
                d(c.thickness) != d(r.thickness))
                continue;
            const bool along = horizontal ? d(c.top_x) == d(r.top_x) && d(c.bottom_x) == d(r.bottom_x)
                                          : d(c.top_y) == d(r.top_y) && d(c.bottom_y) == d(r.bottom_y);
            const bool across = horizontal ? d(r.top_y) <= d(c.top_y) && d(r.top_y) >= 0
                                           : d(r.top_x) <= d(c.top_x) && d(r.top_x) >= 0;
            if (along && across && r.position == 0)
                found = (used[i] = 1) != 0;
        }
        if (!found)
            return "a relative cut matches no cut of the sheet";
    }
    return {};
}

TEST_P(relative_cuts_after_edit, the_relative_program_lists_the_cuts_as_they_are_or_nothing)
{
    const relative_case& c = GetParam();
    parameters.which_optimization_engine = c.engine;
    parameters.first_direction_multi_stages = 0;
    for (int i = 0; i < 4; ++i)
        add_part(i == 2 ? 400 : 300, 200);
    t_solution_fractional_2d s = strip_sheet();
    if (c.engine == 0) {
        // A guillotine sheet carries none from the optimiser; these stand
        // for ones that came with it from elsewhere.
        for (t_cut_fractional& cut : s.cuts)
            cut.level = 0;
    }
    const std::vector<t_cut_fractional> relative_before = s.cuts_relative;
    t_export_cuts_settings settings;
    settings.show_level = 1;
    my_w_string text_before;
    build_cut_list_text_2d(s, text_before, settings, c.engine, 1);
    ASSERT_FALSE(text_before.is_empty());
    load(s);

    uint8_t ok = 0;
    int used, first, second, first_cut, second_cut;
    switch (c.edit) {
    case edit_kind::none:
        // Refused: no free place holds the piece there.
        model.move_piece(1, 100, 100, 400, 300, 0, 0, ok);
        EXPECT_EQ(ok, 0);
        break;
    case edit_kind::piece_moved:
        model.move_piece(1, 900, 450, 1200, 650, 0, 0, ok);
        EXPECT_EQ(ok, 1);
        break;
    case edit_kind::cut_removed:
        model.can_remove_cut(3, ok);
        ASSERT_EQ(ok, 1);
        model.remove_cut(3);
        break;
    case edit_kind::cut_turned:
        // At the junction of the cut at x = 400 with the one at y = 404:
        // turned in a guillotine layout, refused in a multi-stage one.
        model.change_cut_orientation(4, 400, 405, ok);
        EXPECT_EQ(ok, c.engine == 0 ? 1 : 0);
        break;
    case edit_kind::piece_inserted:
        model.place_piece(420, 220, 720, 420, 0, 0, 3, used, first, second, first_cut, second_cut, ok);
        EXPECT_EQ(ok, 1);
        break;
    }
    write_back(s);

    my_w_string text;
    build_cut_list_text_2d(s, text, settings, c.engine, 1);
    switch (c.expected) {
    case relative_case::unchanged:
        ASSERT_EQ(s.cuts_relative.size(), relative_before.size());
        for (size_t i = 0; i < relative_before.size(); ++i) {
            const t_cut_fractional& a = s.cuts_relative[i];
            const t_cut_fractional& b = relative_before[i];
            EXPECT_TRUE(a.top_x == b.top_x && a.top_y == b.top_y && a.bottom_x == b.bottom_x &&
                        a.bottom_y == b.bottom_y && a.thickness == b.thickness && a.level == b.level &&
                        a.position == b.position)
                << "relative cut " << i;
        }
        EXPECT_EQ(utf8(text), utf8(text_before));
        break;
    case relative_case::rebuilt:
        EXPECT_EQ(relative_cuts_match(s), "");
        EXPECT_FALSE(text.is_empty());
        EXPECT_NE(utf8(text), utf8(text_before));
        break;
    case relative_case::empty:
        EXPECT_TRUE(s.cuts_relative.empty());
        EXPECT_TRUE(text.is_empty());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    edits, relative_cuts_after_edit,
    ::testing::Values(relative_case{"multi_stage_none", 2, edit_kind::none, relative_case::unchanged},
                      relative_case{"multi_stage_piece_moved", 2, edit_kind::piece_moved, relative_case::rebuilt},
                      relative_case{"multi_stage_cut_removed", 2, edit_kind::cut_removed, relative_case::rebuilt},
                      relative_case{"multi_stage_cut_turned", 2, edit_kind::cut_turned, relative_case::unchanged},
                      relative_case{"multi_stage_piece_inserted", 2, edit_kind::piece_inserted,
                                    relative_case::rebuilt},
                      relative_case{"guillotine_none", 0, edit_kind::none, relative_case::unchanged},
                      relative_case{"guillotine_piece_moved", 0, edit_kind::piece_moved, relative_case::empty},
                      relative_case{"guillotine_cut_removed", 0, edit_kind::cut_removed, relative_case::empty},
                      relative_case{"guillotine_cut_turned", 0, edit_kind::cut_turned, relative_case::empty},
                      relative_case{"guillotine_piece_inserted", 0, edit_kind::piece_inserted,
                                    relative_case::empty}),
    [](const ::testing::TestParamInfo<relative_case>& info) { return std::string(info.param.name); });

TEST_F(sheet_test, with_trims_cut_first_the_trim_cuts_lead_the_rebuilt_relative_cuts_or_none_are_left)
{
    parameters.trim_everything_from_beginning = 1;
    stock[0].trim.set_all(fd(10));
    stock[0].length = fd(1020);
    stock[0].width = fd(520);
    for (int i = 0; i < 3; ++i)
        add_part(i == 2 ? 400 : 300, 200);
    for (const int engine : {2, 0}) {
        SCOPED_TRACE(engine);
        parameters.which_optimization_engine = engine;
        // The strip sheet on a board trimmed by 10 all round, as a run with
        // trims cut first hands it over.
        t_solution_fractional_2d s = strip_sheet();
        for (t_cut_fractional& cut : s.cuts_relative)
            cut.position = 0;
        s.add_trims(stock[0].trim, parameters.cutter_thickness);
        ASSERT_EQ(s.num_trims, 4);
        load(s);
        uint8_t ok = 0;
        model.move_piece(1, 900, 450, 1200, 650, 0, 0, ok);
        ASSERT_EQ(ok, 1);
        write_back(s);
        ASSERT_EQ(s.num_trims, 4);
        if (engine == 0) {
            EXPECT_TRUE(s.cuts_relative.empty());
            continue;
        }
        EXPECT_EQ(relative_cuts_match(s), "");
        // The trim cuts first, the near ones where they are, the far ones
        // measured from the near trims.
        for (int i = 0; i < 4; ++i) {
            const t_cut_fractional& r = s.cuts_relative[static_cast<size_t>(i)];
            const t_cut_fractional& c = s.cuts[static_cast<size_t>(i)];
            const bool far = d(c.top_x) > 500 || d(c.top_y) > 500;
            EXPECT_EQ(d(r.top_x) + d(r.top_y) + (far ? 10 : 0), d(c.top_x) + d(c.top_y)) << "trim cut " << i;
        }
    }
}

}  // namespace
