/*
 * Checks what the facade stores for each setting, which angles a part definition produces, how
 * shapes are defined and read back, and that setters called while a run is in progress have no
 * effect. Each parameterised row applies its calls to a fresh facade, then compares one field of
 * optimizer.parameters, or of part 0, with the expected value. The PrintTo overloads put each
 * case's description into failure output.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../case_names.h"
#include "facade_support.h"

namespace {

// Each row holds the calls to make, the field to read back, and the expected value. The field is
// read as a double so that integer, byte and floating settings all fit in one table.
struct setting_case {
    std::string what;
    std::function<void(t_Morvane_interface&)> apply;
    std::function<double(const t_parameters_any&)> field;
    double expected;
};

void PrintTo(const setting_case& c, std::ostream* os)
{
    *os << c.what;
}

const auto level = [](const t_parameters_any& p) { return double(p.optimization_level); };
const auto precision = [](const t_parameters_any& p) { return p.precision; };
const auto cutter_type = [](const t_parameters_any& p) { return double(p.cutter_type); };
const auto resolution = [](const t_parameters_any& p) { return p.resolution; };
const auto corner = [](const t_parameters_any& p) { return double(p.starting_corner); };
const auto direction = [](const t_parameters_any& p) { return double(p.starting_direction); };

class FacadeSetting : public testing::TestWithParam<setting_case> {};

// EXPECT_DOUBLE_EQ allows only a few units in the last place, so values such as 1e-7 and 0.3 must
// come back as those doubles.
TEST_P(FacadeSetting, StoresTheClampedValue)
{
    t_Morvane_interface f;
    GetParam().apply(f);
    EXPECT_DOUBLE_EQ(GetParam().field(f.optimizer.parameters), GetParam().expected);
}

// The rows show these rules. An optimization level below 1 and a resolution that is not positive
// both become 1. Precisions of 1e-9 and -1 become 1e-6, while 1e-7 is kept. The cutter diameter,
// seed and thread count are stored as given, negatives included. A rejected cutter type keeps the
// earlier value, but a rejected corner or direction resets to 0.
INSTANTIATE_TEST_SUITE_P(
    Clamping, FacadeSetting,
    testing::Values(
        setting_case{"level 0 becomes 1", [](auto& f) { f.set_optimization_level(0); }, level, 1},
        setting_case{"level -4 becomes 1", [](auto& f) { f.set_optimization_level(-4); }, level, 1},
        setting_case{"level 250 kept", [](auto& f) { f.set_optimization_level(250); }, level, 250},
        setting_case{"precision 1e-9 becomes 1e-6", [](auto& f) { f.set_precision(1e-9); }, precision, 1e-6},
        setting_case{"precision -1 becomes 1e-6", [](auto& f) { f.set_precision(-1); }, precision, 1e-6},
        setting_case{"precision 1e-7 kept", [](auto& f) { f.set_precision(1e-7); }, precision, 1e-7},
        setting_case{"cutter type 2 keeps 1",
                     [](auto& f) {
                         // A valid type is set first, so the row can tell a rejected 2 that keeps
                         // the old value from one that resets it.
                         f.set_cutter_type(1);
                         f.set_cutter_type(2);
                     },
                     cutter_type, 1},
        setting_case{"cutter diameter stored unchanged", [](auto& f) { f.set_cutter_diameter(-0.5); },
                     [](const t_parameters_any& p) { return p.cutter_diameter; }, -0.5},
        setting_case{"rotation centre always 1",
                     [](auto& f) {
                         // The field is cleared directly in the parameters, so the 1 read back can
                         // only have come from the setter, even though it is given 0.
                         f.optimizer.parameters.rotation_center = 0;
                         f.set_rotation_center(0);
                     },
                     [](const t_parameters_any& p) { return double(p.rotation_center); }, 1},
        setting_case{"resolution 0 becomes 1", [](auto& f) { f.set_resolution(0); }, resolution, 1},
        setting_case{"resolution -2 becomes 1", [](auto& f) { f.set_resolution(-2); }, resolution, 1},
        setting_case{"resolution 0.3 kept", [](auto& f) { f.set_resolution(0.3); }, resolution, 0.3},
        setting_case{"corner 5 becomes 0",
                     [](auto& f) {
                         // Starting from corner 2 shows that an out-of-range corner resets to 0
                         // instead of keeping the previous value.
                         f.set_starting_corner(2);
                         f.set_starting_corner(5);
                     },
                     corner, 0},
        setting_case{"corner 255 becomes 0",
                     [](auto& f) {
                         f.set_starting_corner(2);
                         f.set_starting_corner(255);
                     },
                     corner, 0},
        setting_case{"corner 3 kept", [](auto& f) { f.set_starting_corner(3); }, corner, 3},
        setting_case{"direction 2 becomes 0",
                     [](auto& f) {
                         // Direction 1 is set first, so the reset to 0 after the 2 can be seen.
                         f.set_starting_direction(1);
                         f.set_starting_direction(2);
                     },
                     direction, 0},
        setting_case{"direction 1 kept", [](auto& f) { f.set_starting_direction(1); }, direction, 1},
        setting_case{"seed stored", [](auto& f) { f.set_random_seed(-7); },
                     [](const t_parameters_any& p) { return double(p.random_seed); }, -7},
        setting_case{"threads stored unchanged", [](auto& f) { f.set_num_threads(-3); },
                     [](const t_parameters_any& p) { return double(p.num_threads); }, -3}),
    described_case_name<setting_case>);

struct orientation_case {
    std::string what;
    std::function<void(t_Morvane_interface&)> define;
    std::vector<double> angles;
};

void PrintTo(const orientation_case& c, std::ostream* os)
{
    *os << c.what;
}

class FacadeOrientations : public testing::TestWithParam<orientation_case> {};

// Each row defines part 0, and both the angle list and orientation_count must match the expected
// angles.
TEST_P(FacadeOrientations, DefineGivesTheAngles)
{
    t_Morvane_interface f;
    f.set_part_count(1);
    GetParam().define(f);
    const t_part_any& part = f.optimizer.parts[0];
    EXPECT_EQ(part.angles, GetParam().angles);
    EXPECT_EQ(part.orientation_count, int(GetParam().angles.size()));
}

// Returns the n angles 0, step, 2·step and so on. steps_of(7, 51) ends at 350, so 357 is not
// expected even though it is less than a full turn.
std::vector<double> steps_of(double step, int n)
{
    std::vector<double> angles;
    for (int i = 0; i < n; ++i)
        angles.push_back(i * step);
    return angles;
}

// A step of 0, a negative step, a step within the precision of 0, or a step above a full turn each
// give the single angle 0. A circle without holes keeps only 0 whatever step or list it is given,
// while a circle with a hole takes its step as a polygon does.
INSTANTIATE_TEST_SUITE_P(
    Steps, FacadeOrientations,
    testing::Values(
        orientation_case{"step 90", [](auto& f) { define_polygon_part(f, 0, box(0, 0, 2, 1), 90, 1); }, {0, 90, 180, 270}},
        orientation_case{"step 7", [](auto& f) { define_polygon_part(f, 0, box(0, 0, 2, 1), 7, 1); }, steps_of(7, 51)},
        orientation_case{"step 0", [](auto& f) { define_polygon_part(f, 0, box(0, 0, 2, 1), 0, 1); }, {0}},
        orientation_case{"step -5", [](auto& f) { define_polygon_part(f, 0, box(0, 0, 2, 1), -5, 1); }, {0}},
        orientation_case{"step within the precision of 0",
                         [](auto& f) { define_polygon_part(f, 0, box(0, 0, 2, 1), 1e-7, 1); }, {0}},
        orientation_case{"step above a full turn", [](auto& f) { define_polygon_part(f, 0, box(0, 0, 2, 1), 400, 1); }, {0}},
        orientation_case{"circle without holes turns not", [](auto& f) { define_circle_part(f, 0, 2, 1, 45); }, {0}},
        orientation_case{"circle with a hole takes the step",
                         [](auto& f) {
                             f.define_part_with_rotation_step(0, 1, 0, 0, 0, 3, 1, 45, 0, 0, 0, 0, 1);
                             // Defining this hole is what makes the 45 step apply to the circle.
                             f.define_part_hole(0, 0, 1, 0, 1, 0, 1, 1, 0);
                         },
                         steps_of(45, 8)},
        orientation_case{"listed angles, the unset one 0",
                         [](auto& f) {
                             // The expected list has three entries. Index 1 is never set and reads
                             // 0, and the angle set at index 3 does not appear.
                             f.define_part_with_rotation_list(0, 0, 4, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1);
                             f.set_part_rotation_angle(0, 0, 30);
                             f.set_part_rotation_angle(0, 2, 210);
                             f.set_part_rotation_angle(0, 3, 99);
                         },
                         {30, 0, 210}},
        orientation_case{"list of 0 angles holds one",
                         [](auto& f) { f.define_part_with_rotation_list(0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1); }, {0}},
        orientation_case{"list on a circle without holes",
                         [](auto& f) {
                             f.define_part_with_rotation_list(0, 1, 0, 0, 0, 2, 0, 3, 0, 0, 0, 0, 1);
                             // The 45 set here does not show, because a circle without holes keeps
                             // only 0.
                             f.set_part_rotation_angle(0, 0, 45);
                         },
                         {0}}),
    described_case_name<orientation_case>);

TEST(FacadeShapes, AStepTooFineForTheCapDoesNotFillMemory)
{
    t_Morvane_interface f;
    f.set_part_count(2);
    // A step of 2e-6 would give about 1.8e8 angles over a full turn, and the second part's list
    // definition passes 2000000000. Both are expected to stop at max_part_orientations + 1
    // entries.
    define_polygon_part(f, 0, box(0, 0, 2, 1), 2e-6, 1);
    f.define_part_with_rotation_list(1, 0, 4, 0, 0, 0, 0, 2000000000, 0, 0, 0, 0, 2);
    EXPECT_EQ(f.optimizer.parts[0].angles.size(), std::size_t(max_part_orientations + 1));
    EXPECT_EQ(f.optimizer.parts[1].angles.size(), std::size_t(max_part_orientations + 1));
}

TEST(FacadeShapes, DefinitionsAndReadBack)
{
    t_Morvane_interface f;
    f.set_part_count(2);
    // set_part_count alone gives each part its own index and the id −1 until the part is defined.
    EXPECT_EQ(f.optimizer.parts[1].index, 1);
    EXPECT_EQ(f.optimizer.parts[1].id, -1);
    define_polygon_part(f, 0, {{0, 0}, {4, 0, true, 4, 2, 1}, {4, 4}, {0, 4}}, 90, 41, {{box(1, 1, 1, 1), 0, 0, 0, 0, 8}});
    const t_part_any& part = f.optimizer.parts[0];
    ASSERT_TRUE(part.outline);
    // The arc flag and direction given with vertex 1 end up on edge 1. The hole comes back with
    // index 8 and with parts not allowed inside it.
    EXPECT_EQ(part.outline->edges[1].is_arc, 1);
    EXPECT_EQ(part.outline->edges[1].direction, 1);
    EXPECT_EQ(part.outline->edges[1].index, 101);
    EXPECT_EQ(part.outline->vertices[2].index, 2);
    EXPECT_EQ(part.holes[0].index, 8);
    EXPECT_EQ(part.holes[0].allow_parts_inside, 0);
    EXPECT_EQ(part.id, 41);

    // A vertex set again makes its edge straight.
    f.set_part_vertex(0, 1, 4, 0, 0);
    EXPECT_EQ(part.outline->edges[1].is_arc, 0);

    // Out of range or on the wrong shape: ignored.
    define_circle_part(f, 1, 2, 42);
    // The following are all ignored: a vertex call on a circle part, arc index 4 on a four-vertex
    // outline, part index 2 when only two parts exist, and this definition of part 1. Part 1
    // therefore stays the circle with id 42.
    f.set_part_vertex(1, 0, 9, 9, 0);
    f.set_part_arc(0, 4, 9, 9, 0, 0);
    f.set_part_vertex(2, 0, 9, 9, 0);
    f.define_part_with_rotation_step(1, 0, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 77);
    EXPECT_EQ(f.optimizer.parts[1].id, 42);
    EXPECT_TRUE(f.optimizer.parts[1].circle);

    f.set_sheet_count(2);
    define_polygon_sheet(f, 0, box(0, 0, 30, 20), 60, {{{}, 5, 6, 1, 0, 12}, {box(10, 10, 2, 2), 0, 0, 0, 0, 13}});
    // Sheet 1 is read back below as a circle centred at (3, 4) with radius 5, margin 0.5, caller 9
    // and id 61.
    f.define_sheet(1, 1, 0, 3, 4, 5, 0, 0.5, 9, 61);

    int kind = -1, vertices = -1, holes = -1, caller = -1, id = -1;
    double cx = -1, cy = -1, r = -1, margin = -1;
    f.get_sheet_outline(0, kind, vertices, cx, cy, r, holes, margin, caller, id);
    EXPECT_EQ(std::vector<double>({double(kind), double(vertices), cx, cy, r, double(holes), double(caller), double(id)}),
              std::vector<double>({0, 4, 0, 0, 0, 2, 0, 60}));
    f.get_sheet_outline(1, kind, vertices, cx, cy, r, holes, margin, caller, id);
    EXPECT_EQ(std::vector<double>({double(kind), double(vertices), cx, cy, r, margin, double(caller), double(id)}),
              std::vector<double>({1, 0, 3, 4, 5, 0.5, 9, 61}));

    int circle_flag = -1, a = -1, b = -1, index = -1;
    f.get_sheet_hole(0, 0, circle_flag, vertices, cx, cy, r, a, b, index);
    EXPECT_EQ(std::vector<double>({double(circle_flag), double(vertices), cx, cy, r, double(a), double(b), double(index)}),
              std::vector<double>({1, 0, 5, 6, 1, 0, 0, 12}));
    // These outputs are reset so the next read shows that a polygon hole leaves centre and radius
    // unwritten.
    cx = cy = r = -1;
    f.get_sheet_hole(0, 1, circle_flag, vertices, cx, cy, r, a, b, index);
    EXPECT_EQ(std::vector<double>({double(circle_flag), double(vertices), cx, cy, r, double(a), double(b), double(index)}),
              std::vector<double>({0, 4, -1, -1, -1, 0, 1, 13}));
    double x = -1, y = -1;
    int marker = -1;
    // box(10, 10, 2, 2) reads back with vertex 2 at (12, 12), so its arguments are the origin
    // followed by the size. The 30 by 20 sheet likewise gives vertex 2 at (30, 20).
    f.get_sheet_hole_vertex(0, 1, 2, x, y, marker);
    EXPECT_EQ(std::vector<double>({x, y, double(marker)}), std::vector<double>({12, 12, 2}));
    f.get_sheet_vertex(0, 2, x, y, marker);
    EXPECT_EQ(std::vector<double>({x, y, double(marker)}), std::vector<double>({30, 20, 2}));
    // An index out of range leaves the outputs as they were.
    f.get_sheet_vertex(0, 4, x, y, marker);
    EXPECT_EQ(std::vector<double>({x, y, double(marker)}), std::vector<double>({30, 20, 2}));
    EXPECT_EQ(f.get_sheet_area(5), 0.0);
}

// Every gated operation, called while a run is in progress; none may act.
void try_every_setter(t_Morvane_interface& f)
{
    f.set_optimization_level(77);
    f.set_precision(1e-3);
    f.set_cutter_diameter(5);
    f.set_cutter_type(1);
    f.set_resolution(3);
    f.set_starting_corner(2);
    f.set_starting_direction(1);
    f.set_random_seed(99);
    f.set_num_threads(7);
    f.define_part_with_rotation_step(0, 1, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 5);
    f.set_part_rotation_angle(0, 0, 45);
    f.set_part_vertex(0, 0, 100, 100, 0);
    f.define_sheet(0, 1, 0, 0, 0, 1, 0, 0, 0, 5);
    f.set_sheet_vertex(0, 0, -100, 0, 0);
    // If these count setters acted mid-run they would drop the parts and sheets; the run still
    // placing all six shows that they did not act.
    f.set_part_count(0);
    f.set_sheet_count(0);
    // A nested run must not start either.
    f.run(nullptr, nullptr);
}

TEST(FacadeGating, SettersFromInsideTheCallbacksDoNothing)
{
    // The same checks run with one thread and with four.
    for (const int num_threads : {1, 4}) {
        SCOPED_TRACE(num_threads);
        t_Morvane_interface f;
        f.set_optimization_level(3);
        f.set_num_threads(num_threads);
        f.set_resolution(0.5);
        f.set_part_count(6);
        for (int p = 0; p < 6; ++p)
            define_polygon_part(f, p, chamfered_box(3, 2), 90, p);
        f.set_sheet_count(1);
        define_polygon_sheet(f, 0, box(0, 0, 10, 10), 9);
        // A snapshot taken before the run. Fields that were set to literals above are compared
        // against those literals instead.
        const t_parameters_any before = f.optimizer.parameters;
        run_recorder recorder;
        // Atomic so that it can be counted from whichever thread the callbacks run on.
        std::atomic<int> changed{0};
        const auto check = [&] {
            try_every_setter(f);
            const t_parameters_any& now = f.optimizer.parameters;
            if (now.optimization_level != 3 || now.precision != before.precision || now.resolution != 0.5 ||
                now.random_seed != before.random_seed || now.num_threads != num_threads || now.cutter_type != 0 ||
                now.starting_corner != 0 || now.starting_direction != 0 || now.cutter_diameter != 0)
                ++changed;
        };
        recorder.on_prepared = check;
        recorder.on_progress = check;
        // Polls after the finish are left out, because settings are expected to work again once
        // the run is over.
        recorder.on_poll = [&] {
            if (recorder.finished.load() == 0)
                check();
        };
        recorder.run(f);
        EXPECT_EQ(changed.load(), 0);
        EXPECT_GT(recorder.progress.load(), 0);
        ASSERT_EQ(recorder.finished.load(), 1);
        EXPECT_EQ(recorder.placed_at_finish, 6);
        // There is a single sheet, so all six pieces are expected in one layout.
        ASSERT_EQ(recorder.results.size(), 1u);
        for (const read_layout& layout : recorder.results)
            for (const t_piece_with_offset_any& piece : layout.pieces)
                EXPECT_TRUE(piece.outline);
        // After the run the settings work again.
        f.set_optimization_level(9);
        EXPECT_EQ(f.optimizer.parameters.optimization_level, 9);
    }
}

}  // namespace
