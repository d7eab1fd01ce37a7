/*
 * Runs the cutting engine on jobs whose parts and sheets are free shapes, built here from polygons
 * with straight or arc edges and from circles. The tests check how work is split between the
 * free-shape, rectangular and linear passes, which error codes come back, how pieces are priced
 * and layouts grouped, and how progress and stop requests behave across the nesting's threads.
 * Every free-shape result sheet is also checked geometrically through free_shape_checks::faults.
 * The fixture tests share one engine set up by make_quick_nesting; the others build their own
 * engine.
 */
#include "engine_jobs.h"
#include "free_shape_checks.h"
#include "job_snapshot.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "core/geometry/my_polygon.h"
#include "core/geometry/shape_with_list_of_holes.h"
#include "nesting/morvane_interface.h"

namespace {

// One polygon vertex. When arc is set, the edge from this vertex to the next is an arc around (cx,
// cy).
struct corner {
    double x, y;
    bool arc = false;
    double cx = 0, cy = 0;
};

std::unique_ptr<TBaseShape> polygon_of(const std::vector<corner>& corners)
{
    auto shape = std::make_unique<TBaseShape>();
    shape->polygon = std::make_unique<t_my_polygon>(int(corners.size()));
    for (std::size_t v = 0; v < corners.size(); ++v) {
        shape->polygon->vertices[v].set(corners[v].x, corners[v].y, int(v));
        t_my_arc& edge = shape->polygon->edges[v];
        edge.is_arc = corners[v].arc ? 1 : 0;
        edge.center.set(corners[v].cx, corners[v].cy);
    }
    // Only is_arc and the centre are set for each edge; recompute_arcs runs on the finished
    // polygon before its bounds and area are computed.
    shape->polygon->recompute_arcs(1e-6);
    shape->compute_bounds();
    shape->compute_area();
    return shape;
}

std::unique_ptr<TBaseShape> circle_of(double cx, double cy, double r)
{
    auto shape = std::make_unique<TBaseShape>();
    shape->circle = std::make_unique<t_my_circle>();
    shape->circle->center.set(cx, cy);
    shape->circle->radius = r;
    shape->compute_bounds();
    shape->compute_area();
    return shape;
}

std::unique_ptr<t_shape_with_list_of_holes> shape_of(std::unique_ptr<TBaseShape> outline,
                                                     std::vector<std::unique_ptr<TBaseShape>> holes = {})
{
    auto shape = std::make_unique<t_shape_with_list_of_holes>();
    shape->main_shape = std::move(outline);
    for (auto& hole : holes)
        shape->holes->append_shape(std::move(hole));
    return shape;
}

// A plate 400 x 300 whose top right corner is a quarter arc, with a
// round hole that small parts may take.
std::unique_ptr<t_shape_with_list_of_holes> plate_with_hole()
{
    // The plate's area is 400 * 300, minus the 100 * 100 corner square, plus the quarter disc of
    // radius 100, minus the hole of radius 90. The end-to-end test expects exactly this value. The
    // hole spans 60 to 240 on both axes, so it lies inside the plate.
    std::vector<std::unique_ptr<TBaseShape>> holes;
    holes.push_back(circle_of(150, 150, 90));
    return shape_of(polygon_of({{0, 0}, {300, 0, true, 300, 100}, {400, 100}, {400, 300}, {0, 300}}),
                    std::move(holes));
}

t_part_fractional_or_true_shape& add_shaped_part(t_cutting_engine& e, const char* material, int quantity,
                                                 std::unique_ptr<t_shape_with_list_of_holes> shape,
                                                 const char* label = "")
{
    // The sizes "0" and "0" go through add_part while the outline comes from the shape. Every
    // shaped part gets rotation_step 90, which a test may override, as the triangle does.
    t_part_fractional_or_true_shape& part = add_part(e, material, "0", "0", quantity, label);
    part.kind = 0;
    part.shape = std::move(shape);
    part.rotation_step = 90;
    return part;
}

t_stock_fractional_or_true_shape& add_shaped_sheet(t_cutting_engine& e, const char* material, int quantity,
                                                   std::unique_ptr<t_shape_with_list_of_holes> shape,
                                                   const char* label = "")
{
    t_stock_fractional_or_true_shape& item = add_stock(e, material, "0", "0", quantity, label);
    item.kind = 0;
    item.shape = std::move(shape);
    return item;
}

// A sheet 1500 x 1000 with a square defect.
std::unique_ptr<t_shape_with_list_of_holes> sheet_with_defect()
{
    std::vector<std::unique_ptr<TBaseShape>> defects;
    // The defect spans 1100 to 1250 by 600 to 750, well inside the 1500 x 1000 outline.
    defects.push_back(polygon_of({{1100, 600}, {1250, 600}, {1250, 750}, {1100, 750}}));
    return shape_of(polygon_of({{0, 0}, {1500, 0}, {1500, 1000}, {0, 1000}}), std::move(defects));
}

void make_quick_nesting(t_cutting_engine& e, int threads = 2)
{
    // make_quick runs first so the rectangular and linear passes stay short too; the free-shape
    // search then gets its own level, resolution, thread count and seed.
    make_quick(e);
    t_parameters_any& p = e.parameters.true_shape;
    p.optimization_level = 3;
    p.resolution = 10;
    p.num_threads = threads;
    p.random_seed = 3;
}

std::vector<const t_solution_any*> free_sheets(const t_cutting_engine& e)
{
    std::vector<const t_solution_any*> sheets;
    // Walks the engine's linked list of free-shape result sheets from head through next, keeping
    // the list's order.
    for (const auto* node = e.sheets_free_shape->head; node; node = node->next)
        sheets.push_back(t_list_of_sheets_any::item(node));
    return sheets;
}

void expect_valid_layouts(const t_cutting_engine& e)
{
    for (const t_solution_any* sheet : free_sheets(e)) {
        // A slack of 0.05 lets pieces touch each other, the border or a defect within that
        // distance without a fault.
        const std::vector<std::string> faults = free_shape_checks::faults(*sheet, 0.05);
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
    }
}

class FreeShapePass : public ::testing::Test {
protected:
    void SetUp() override { make_quick_nesting(engine); }
    // Runs every material with no progress function; group is passed as the call's third argument,
    // and the grouping tests pass 1.
    t_error_with_info run(uint8_t group = 0) { return engine.run_all_materials(nullptr, 0, group); }

    t_cutting_engine engine;
};

TEST_F(FreeShapePass, TakesEveryNonLinearPartOfAMaterialWithAFreeShape)
{
    // Material "a": a free-shape sheet makes its plain rectangles free-shape
    // work; material "b" has none and stays with the rectangular pass.
    add_part(engine, "a", "300", "200", 2, "rect a");
    add_part(engine, "a", "500", "0", 1, "bar a");  // linear: not nested
    add_shaped_sheet(engine, "a", 1, sheet_with_defect(), "sheet a");
    add_stock(engine, "a", "600", "0", 1);
    add_part(engine, "b", "300", "200", 1, "rect b");
    add_stock(engine, "b", "1000", "1000", 1);
    ASSERT_EQ(run().error_code, 0);
    // Two rectangles of "a" go on the free-shape sheet. The one bar of "a" goes on the plain bar
    // stock. The rectangle of "b" goes on its rectangular sheet.
    EXPECT_EQ(engine.placed_free_shape, 2);
    EXPECT_EQ(engine.placed_2d, 1);
    EXPECT_EQ(engine.placed_1d, 1);
    const auto sheets = free_sheets(engine);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(utf8(sheets[0]->material), "a");
    EXPECT_EQ(utf8(sheets[0]->label), "sheet a");
    // The sheet's defect comes through as its one hole.
    EXPECT_EQ(sheets[0]->num_holes(), 1);
    for (const TPieceAny& piece : sheets[0]->pieces) {
        EXPECT_EQ(utf8(piece.label), "rect a");
        EXPECT_NEAR(piece.net_area, 300 * 200, 1e-6);
        // The rectangle without shape went in as the polygon of its sizes.
        ASSERT_TRUE(piece.shape.polygon);
        EXPECT_EQ(piece.shape.polygon->count(), 4);
    }
    expect_valid_layouts(engine);
    EXPECT_EQ(engine.utilization_free_shape.count(), 1);
    EXPECT_EQ(engine.totals_free_shape.count_parts, 2);
}

TEST_F(FreeShapePass, MaterialWithoutSheetsIsCode9AndOthersGoOn)
{
    add_shaped_part(engine, "x", 1, plate_with_hole());
    add_shaped_part(engine, "y", 1, plate_with_hole());
    add_shaped_sheet(engine, "y", 1, sheet_with_defect());
    // Material "x" has parts but no sheets, so the run ends with code 9; "y" is still nested and
    // its sheet is kept.
    EXPECT_EQ(run().error_code, 9);
    EXPECT_EQ(engine.placed_free_shape, 1);
    EXPECT_EQ(free_sheets(engine).size(), 1u);
}

TEST_F(FreeShapePass, APartWithoutAnOutlineStaysUnplacedAndFallsShort)
{
    add_shaped_part(engine, "a", 1, plate_with_hole());
    add_part(engine, "a", "0", "250", 2);  // neither linear nor a rectangle, no shape
    add_shaped_sheet(engine, "a", 2, sheet_with_defect());
    // The plate is placed but the two shapeless parts are not, so the run reports code 9 with one
    // piece placed.
    EXPECT_EQ(run().error_code, 9);
    EXPECT_EQ(engine.placed_free_shape, 1);
}

TEST_F(FreeShapePass, ShapesRotationsPricesAndGrouping)
{
    engine.parameters.price_per_what = 0;
    // Circles and a listed-angle triangle; the list wins over the step.
    add_shaped_part(engine, "a", 2, shape_of(circle_of(0, 0, 100)), "disc");
    t_part_fractional_or_true_shape& triangle =
        add_shaped_part(engine, "a", 2, shape_of(polygon_of({{0, 0}, {400, 0}, {0, 300}})), "tri");
    triangle.rotation_table = {0, 180};
    triangle.rotation_step = 7;
    // Ten 500 x 500 sheets at 250 each. The disc is 200 across and the triangle 400 x 300, so both
    // kinds fit on one sheet.
    add_stock(engine, "a", "500", "500", 10, "small").price = 250;
    ASSERT_EQ(run(1).error_code, 0);
    const auto sheets = free_sheets(engine);
    ASSERT_FALSE(sheets.empty());
    double cost = 0;
    int pieces = 0;
    for (const t_solution_any* sheet : sheets) {
        EXPECT_EQ(utf8(sheet->label), "small");
        double prices = 0;
        for (const TPieceAny& piece : sheet->pieces) {
            prices += piece.price;
            if (utf8(piece.label) == "tri")
                EXPECT_TRUE(piece.rotated_angle == 0 || piece.rotated_angle == 180) << piece.rotated_angle;
            else
                EXPECT_TRUE(piece.shape.circle);
            // Ids are the parts' indexes from add_part: the disc was added first and the triangle
            // second.
            EXPECT_EQ(piece.id, utf8(piece.label) == "tri" ? 1 : 0);
        }
        // A price per sheet: the pieces' prices add up to the sheet's cost.
        EXPECT_NEAR(prices, sheet->solution_cost, 1e-6);
        // A sheet's cost is its price shared out by area covered; for example, a sheet covering
        // 125000 of its 250000 would cost 125.
        EXPECT_NEAR(sheet->solution_cost, sheet->area_covered * 250 / (500 * 500), 1e-6);
        cost += sheet->quantity * sheet->solution_cost;
        pieces += sheet->quantity * sheet->num_pieces();
    }
    // Two discs and two triangles, counted through each layout's repeat count.
    EXPECT_EQ(pieces, 4);
    EXPECT_NEAR(engine.totals_free_shape.price_of_parts, cost, 1e-6);
    expect_valid_layouts(engine);
}

TEST_F(FreeShapePass, EqualLayoutsAreGroupedWithRepeatCounts)
{
    engine.parameters.price_per_what = 1;
    // A 900 x 800 rectangle with an extra vertex on its left edge, giving five corners and the
    // same 720000 area. Only one fits on a 1000 x 1000 sheet, so the four parts give four equal
    // layouts.
    add_shaped_part(engine, "a", 4, shape_of(polygon_of({{0, 0}, {900, 0}, {900, 800}, {0, 800}, {0, 100}})),
                    "big");
    add_stock(engine, "a", "1000", "1000", 10, "sheet").price = 0.5;
    ASSERT_EQ(run(1).error_code, 0);
    const auto sheets = free_sheets(engine);
    ASSERT_EQ(sheets.size(), 1u);
    // The four equal layouts are merged into one with quantity 4, which counts as one merge in
    // layouts_merged_free_shape.
    EXPECT_EQ(sheets[0]->quantity, 4);
    EXPECT_EQ(engine.layouts_merged_free_shape, 1);
    EXPECT_EQ(engine.last_sheet_count_free_shape, 4);
    EXPECT_EQ(engine.last_placed_free_shape, 4);
    // A price per unit of area: the sheet is worth its area at that price.
    EXPECT_NEAR(sheets[0]->sheet_price, 1000 * 1000 * 0.5, 1e-6);
    // Each piece costs its net area at 0.5, here 720000 * 0.5 = 360000.
    EXPECT_NEAR(sheets[0]->pieces[0].price, sheets[0]->pieces[0].net_area * 0.5, 1e-6);
    ASSERT_EQ(engine.used_stock_free_shape.count(), 1);
    EXPECT_EQ(engine.used_stock_free_shape[0].quantity, 4);
    EXPECT_EQ(engine.totals_free_shape.count_parts, 4);
    // Four sheets at 1000 * 1000 * 0.5 = 500000 each.
    EXPECT_NEAR(engine.totals_free_shape.price_of_stock, 4 * 500000.0, 1e-6);
}

TEST_F(FreeShapePass, ProgressStaysOnTheCallingThreadAndAStopFromItEndsTheRun)
{
    // Four worker threads and level 400 keep the nesting busy long enough for more than 20 relayed
    // calls to arrive from the workers.
    make_quick_nesting(engine, 4);
    engine.parameters.true_shape.optimization_level = 400;
    add_shaped_part(engine, "a", 12, plate_with_hole());
    add_shaped_sheet(engine, "a", 6, sheet_with_defect());
    // The counters and pointers are static so the lambdas below need no captures. They are reset
    // here because statics keep their values between runs of the test.
    static std::atomic<int> calls{0};
    static std::atomic<int> off_thread{0};
    static std::atomic<int> relayed_off_thread{0};
    static std::thread::id caller;
    static t_cutting_engine* running = nullptr;
    static t_engine_callback relay;
    calls = 0;
    off_thread = 0;
    relayed_off_thread = 0;
    caller = std::this_thread::get_id();
    running = &engine;
    // The nesting's workers reach the engine's relay...
    relay = engine.engine_free_shape->progress_callback;
    engine.engine_free_shape->progress_callback = {[](void*) {
                                                       if (std::this_thread::get_id() != caller)
                                                           ++relayed_off_thread;
                                                       relay();
                                                   },
                                                   nullptr};
    // ...but the progress function only ever runs on this thread.
    const auto progress = [] {
        ++calls;
        if (std::this_thread::get_id() != caller)
            ++off_thread;
        // Once the workers have relayed more than 20 calls, the progress function asks the running
        // engine to stop.
        if (relayed_off_thread.load() > 20)
            running->request_stop();
    };
    const auto start = std::chrono::steady_clock::now();
    engine.run_all_materials(progress, 0, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    engine.register_free_shape_relays();
    EXPECT_GT(relayed_off_thread.load(), 20);
    // The relay ran on worker threads, yet no call of the progress function did.
    EXPECT_EQ(off_thread.load(), 0);
    EXPECT_GT(calls.load(), 0);
    EXPECT_EQ(engine.stop_flag, 1);
    // Level 400 on this job runs far longer when not stopped.
    EXPECT_LT(seconds, 20.0);
    // After the stop, the nesting engine must report idle.
    EXPECT_TRUE(engine.engine_free_shape->idle());
}

TEST_F(FreeShapePass, AnEngineThatIsNotTheGlobalOneRunsAndStops)
{
    // The global cutting_engine points at another engine during this test, so the run and its stop
    // must work through the test's own engine. The old pointer is put back at the end.
    t_cutting_engine* const old_global = cutting_engine;
    t_cutting_engine other;
    cutting_engine = &other;
    add_shaped_part(engine, "a", 3, plate_with_hole());
    add_shaped_sheet(engine, "a", 2, sheet_with_defect());
    EXPECT_EQ(run().error_code, 0);
    static t_cutting_engine* running = nullptr;
    running = &engine;
    // This progress function stops the run on its first call, and stop_flag must show that stop.
    engine.run_all_materials([] { running->request_stop(); }, 0, 0);
    EXPECT_EQ(engine.stop_flag, 1);
    cutting_engine = old_global;
}

TEST(FreeShapeChecks, FindOverlapsDefectsAndPiecesOutside)
{
    t_solution_any sheet;
    // A 100 x 100 sheet with a defect of radius 5 around (80, 80).
    sheet.main_shape = *polygon_of({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    sheet.holes.emplace_back().shape = *circle_of(80, 80, 5);
    // Pieces are 15 x 10. The ones at x = 10 and 20 overlap from 20 to 25. The one at 95 reaches
    // 110, past the sheet. The two at 40 coincide, so only their means can show that overlap.
    for (const double x : {10.0, 20.0, 95.0, 40.0, 40.0}) {
        TPieceAny& piece = sheet.pieces.emplace_back();
        piece.shape = *polygon_of({{x, 10}, {x + 15, 10}, {x + 15, 20}, {x, 20}});
    }
    TPieceAny& on_defect = sheet.pieces.emplace_back();
    // A disc of radius 3 lies wholly in the defect. The defect holds its points, while the
    // defect's ring at radius 5 lies outside the disc, so only "piece 5 on a defect" is reported.
    on_defect.shape = *circle_of(80, 80, 3);
    const std::vector<std::string> found = free_shape_checks::faults(sheet);
    EXPECT_EQ(found, (std::vector<std::string>{"pieces 0 and 1 overlap", "pieces 1 and 0 overlap",
                                               "piece 2 outside the sheet", "pieces 3 and 4 overlap",
                                               "pieces 4 and 3 overlap", "piece 5 on a defect"}));
}

TEST(FreeShapeEndToEnd, ExampleJobWithAFreeShapeMaterial)
{
    t_cutting_engine engine;
    make_quick_nesting(engine);
    // The example project brings its own parts first; the plate is expected at id 6, its index
    // after them.
    engine.load_example_project();
    add_shaped_part(engine, "acrylic", 3, plate_with_hole(), "plate");
    add_part(engine, "acrylic", "120", "80", 4, "tab");
    add_shaped_sheet(engine, "acrylic", 3, sheet_with_defect(), "acrylic sheet");
    // demand is read after every part is added, so it includes the plates and tabs.
    const int demand = engine.parts.count_enabled_parts();

    const t_error_with_info result = engine.run_all_materials(nullptr, 1, 0);
    ASSERT_EQ(result.error_code, 0);
    EXPECT_EQ(engine.placed_2d + engine.placed_1d + engine.placed_free_shape, demand);
    // Three plates and four tabs. The tabs are plain rectangles but join the free-shape pass
    // because acrylic has a free-shape sheet.
    EXPECT_EQ(engine.placed_free_shape, 7);
    // The example project's own materials still produce rectangular sheets and linear bars.
    EXPECT_GT(engine.sheets_2d->count, 0);
    EXPECT_GT(engine.bars_1d->count, 0);
    expect_valid_layouts(engine);
    for (const t_solution_any* sheet : free_sheets(engine)) {
        EXPECT_EQ(utf8(sheet->material), "acrylic");
        for (const TPieceAny& piece : sheet->pieces) {
            EXPECT_EQ(utf8(piece.label), piece.id == 6 ? "plate" : "tab");
            // The plate keeps its round hole and its arc edge.
            EXPECT_EQ(piece.num_holes(), piece.id == 6 ? 1 : 0);
            if (piece.id == 6) {
                EXPECT_NEAR(piece.net_area, 400 * 300 - 100 * 100 + 3.14159265358979 * 100 * 100 / 4 -
                                                3.14159265358979 * 90 * 90,
                            1e-3);
            }
        }
    }

    // Snapshots are taken before and after accepting. Undo must restore the first one exactly, and
    // accepting again must reproduce the second.
    const t_job_snapshot before(engine);
    engine.accept_results();
    const t_job_snapshot accepted(engine);
    for (const t_part_fractional_or_true_shape& part : engine.parts.items)
        EXPECT_NE(utf8(part.material), "acrylic");
    engine.undo_accept_results();
    before.expect_same_as(engine);
    engine.accept_results();
    accepted.expect_same_as(engine);
}

}  // namespace
