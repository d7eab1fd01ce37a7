/*
 * Tests t_cutting_engine::accept_results and undo_accept_results. Accepting removes placed pieces
 * from the parts, takes used sheets and bars from the stock, turns usable wastes and bar remnants
 * into new stock rows, and settles extra components and edge bands. Undo brings back the job as it
 * was before the accept. The results come either from run() on a small job or from helpers that
 * append hand-made result sheets and bars to the engine's result lists. t_job_snapshot records a
 * job so that whole states can be compared after a repeated accept, an undo, or a new run.
 */
#include "engine_jobs.h"
#include "job_snapshot.h"

#include "core/geometry/my_polygon.h"

namespace {

// Sums the stock quantities from index from onward; the tests use it to count the leftover rows
// that follow the original row.
int total_quantity(const t_stock_fractional_or_true_shape_array& stock, int from)
{
    int total = 0;
    for (int i = from; i < stock.count(); ++i)
        total += stock[i].quantity;
    return total;
}

// Sheets or bars cut, repeat counts included.
template <typename List>
int repeat_total(const List& list)
{
    int total = 0;
    for (const auto* result : items_of(list))
        total += result->quantity;
    return total;
}

// Sets each part and stock id to its index, since results refer to rows by id.
void renumber_ids(t_cutting_engine& engine)
{
    for (int i = 0; i < engine.parts.count(); ++i)
        engine.parts[i].id = i;
    for (int i = 0; i < engine.stock.count(); ++i)
        engine.stock[i].id = i;
}

t_extra_component_of_parts demanded(const char* name, const char* quantity)
{
    t_extra_component_of_parts entry;
    entry.name.assign_utf8(name);
    entry.quantity = frac(quantity);
    return entry;
}

t_extra_component component(const char* name, const char* quantity)
{
    t_extra_component entry;
    entry.name.assign_utf8(name);
    entry.quantity = frac(quantity);
    return entry;
}

t_edge_band_fractional band(const char* name, const char* quantity)
{
    t_edge_band_fractional entry;
    entry.name.assign_utf8(name);
    entry.quantity = frac(quantity);
    return entry;
}

// A hand-made rectangular result sheet of a stock item.
t_solution_fractional_2d& add_sheet_2d(t_cutting_engine& engine, int stock_id, const char* material, int quantity)
{
    // Allocated and handed to the engine's 2D result list through append_owned. The function
    // returns a reference so the caller can add pieces and wastes.
    auto* sheet = new t_solution_fractional_2d();
    sheet->sheet.id = stock_id;
    sheet->sheet.material.assign_utf8(material);
    sheet->quantity = quantity;
    engine.sheets_2d->append_owned(sheet);
    return *sheet;
}

void add_piece_2d(t_solution_fractional_2d& sheet, int part_id)
{
    t_piece_fractional_2d& piece = sheet.pieces.emplace_back();
    piece.id = part_id;
}

void add_waste_2d(t_solution_fractional_2d& sheet, const char* length, const char* width, int is_trim = 0)
{
    t_waste_fractional_2d& waste = sheet.wastes.emplace_back();
    waste.length = frac(length);
    waste.width = frac(width);
    waste.is_trim = is_trim;
}

// A hand-made free-shape result sheet with one square piece per part id.
t_solution_any& add_sheet_free_shape(t_cutting_engine& engine, int stock_id, const char* material, int quantity,
                                     std::initializer_list<int> part_ids)
{
    auto* sheet = new t_solution_any();
    sheet->id = stock_id;
    sheet->material.assign_utf8(material);
    sheet->quantity = quantity;
    for (const int id : part_ids) {
        TPieceAny& piece = sheet->pieces.emplace_back();
        piece.id = id;
        // Each piece gets a polygon and is marked unmirrored.
        piece.shape.polygon = std::make_unique<t_my_polygon>(4);
        piece.mirrored = 0;
    }
    engine.sheets_free_shape->append_owned(sheet);
    return *sheet;
}

class AcceptResults : public ::testing::Test {
protected:
    void SetUp() override
    {
        make_quick(engine);
        // The same cutter thickness for sheets and bars, so rectangular and linear runs both use
        // it.
        engine.parameters.rectangular.cutter_thickness = frac("4");
        engine.parameters.linear.cutter_thickness = frac("4");
    }

    t_error_with_info run() { return engine.run_all_materials(nullptr, 1, 0); }

    t_cutting_engine engine;
};

TEST_F(AcceptResults, ExampleJobAcceptUndoAndAcceptAgain)
{
    engine.load_example_project();
    // Hinges: 12 demanded and 40 in stock, so 28 remain after the accept. Knobs: 3 demanded and
    // none in stock, so a knob row with -3 is added.
    engine.extra_components_of_parts.items = {demanded("hinge", "12"), demanded("knob", "3")};
    engine.extra_components.items = {component("hinge", "40")};
    engine.edge_bands.items = {band("oak", "100")};
    ASSERT_EQ(run().error_code, 0);
    const int sheets = repeat_total(*engine.sheets_2d);
    const int bars = repeat_total(*engine.bars_1d);
    ASSERT_GT(sheets, 0);
    ASSERT_GT(bars, 0);
    const t_job_snapshot before(engine);
    // Set to 1 so that the accept clearing them to 0 can be seen.
    engine.parts.saved = engine.stock.saved = 1;

    engine.accept_results();
    // Every demanded piece was placed.
    EXPECT_EQ(engine.parts.count(), 0);
    ASSERT_GE(engine.stock.count(), 2);
    EXPECT_EQ(utf8(engine.stock[0].label), "2D");
    // The example's stock rows hold 10 sheets and 100 bars, less the repeat totals the run used.
    EXPECT_EQ(engine.stock[0].quantity, 10 - sheets);
    EXPECT_EQ(utf8(engine.stock[1].label), "1D");
    EXPECT_EQ(engine.stock[1].quantity, 100 - bars);
    // The leftovers come after, each kind of leftover once.
    EXPECT_GT(engine.stock.count(), 2);
    // Equal leftovers are merged into one row, so no two rows after the first two are equal.
    for (int i = 2; i < engine.stock.count(); ++i) {
        EXPECT_GT(engine.stock[i].quantity, 0);
        for (int j = i + 1; j < engine.stock.count(); ++j)
            EXPECT_FALSE(engine.stock[i].equals(engine.stock[j])) << i << " " << j;
    }
    for (const auto* sheet : items_of(*engine.sheets_2d))
        EXPECT_EQ(sheet->accepted, 1);
    for (const auto* bar : items_of(*engine.bars_1d))
        EXPECT_EQ(bar->accepted, 1);
    EXPECT_EQ(engine.extra_components_of_parts.count(), 0);
    ASSERT_EQ(engine.extra_components.count(), 2);
    EXPECT_EQ(text_of(engine.extra_components.items[0].quantity), "28");
    EXPECT_EQ(utf8(engine.extra_components.items[1].name), "knob");
    EXPECT_EQ(engine.extra_components.items[1].quantity.to_double(), -3.0);
    EXPECT_EQ(engine.parts.saved, 0);
    EXPECT_EQ(engine.stock.saved, 0);
    const t_job_snapshot accepted(engine);

    // A second accept changes nothing.
    engine.accept_results();
    accepted.expect_same_as(engine);

    engine.undo_accept_results();
    before.expect_same_as(engine);
    EXPECT_EQ(engine.parts.saved, 0);
    EXPECT_EQ(engine.stock.saved, 0);
    for (const auto* sheet : items_of(*engine.sheets_2d))
        EXPECT_EQ(sheet->accepted, 0);
    for (const auto* bar : items_of(*engine.bars_1d))
        EXPECT_EQ(bar->accepted, 0);
    // Undo empties the backups it restored from.
    EXPECT_EQ(engine.backup_parts.count(), 0);
    EXPECT_EQ(engine.backup_stock.count(), 0);

    // Undo twice changes nothing; accepting again gives the same job.
    engine.undo_accept_results();
    before.expect_same_as(engine);
    engine.accept_results();
    accepted.expect_same_as(engine);
}

TEST_F(AcceptResults, RectangularRunLeftoversKeepUsefulWastesWithoutTrims)
{
    engine.parameters.rectangular.minimal_useful_size = frac("30");
    engine.parameters.rectangular.trim_everything_from_beginning = 1;
    for (const int per_what : {0, 1}) {
        SCOPED_TRACE(per_what);
        // 0 prices a leftover by its share of the item's area, and 1 keeps the item's price.
        engine.parameters.price_per_what = per_what;
        engine.parts.clear();
        engine.stock.clear();
        add_part(engine, "a", "600", "500", 2);
        add_part(engine, "a", "300", "200", 1);
        add_part(engine, "none", "100", "100", 4);
        t_stock_fractional_or_true_shape& item = add_stock(engine, "a", "2000", "1000", 3);
        item.price = 40.0;
        item.grain = 1;
        item.trim.set_all(frac("50"));
        // The run is expected to report code 9 and still lay out one sheet.
        ASSERT_EQ(run().error_code, 9);
        ASSERT_EQ(engine.sheets_2d->count, 1);
        // Copied before the accept, so the wastes can be checked after the result lists change.
        const t_solution_fractional_2d sheet = *engine.sheets_2d->at(0);

        engine.accept_results();
        // The part without stock stays as it was.
        ASSERT_EQ(engine.parts.count(), 1);
        EXPECT_EQ(utf8(engine.parts[0].material), "none");
        EXPECT_EQ(engine.parts[0].quantity, 4);
        // The stock row of 3 sheets gives up the one sheet used.
        EXPECT_EQ(engine.stock[0].quantity, 2);

        int useful = 0;
        int trims = 0;
        for (const t_waste_fractional_2d& waste : sheet.wastes) {
            const double l = waste.length.to_double();
            const double w = waste.width.to_double();
            int matches = 0;
            for (int i = 1; i < engine.stock.count(); ++i) {
                const t_stock_fractional_or_true_shape& left = engine.stock[i];
                if (left.length.to_double() != l || left.width.to_double() != w)
                    continue;
                ++matches;
                EXPECT_EQ(left.kind, 2);
                EXPECT_EQ(left.grain, 1);
                EXPECT_EQ(utf8(left.material), "a");
                // With area pricing, a 500 x 300 waste on the 2000 x 1000 item costs 40 x 150000 /
                // 2000000 = 3.
                EXPECT_DOUBLE_EQ(left.price, per_what == 1 ? 40.0 : 40.0 * l * w / 2e6);
            }
            if (waste.is_trim) {
                // The trim strips are wide enough, but no leftovers.
                ++trims;
                EXPECT_EQ(matches, 0) << l << " x " << w;
            } else if (l >= 30.0 && w >= 30.0) {
                ++useful;
                EXPECT_EQ(matches, 1) << l << " x " << w;
            }
        }
        EXPECT_EQ(trims, 4);
        EXPECT_GT(useful, 0);
        // The sheet is not repeated, so each useful waste adds a quantity of one.
        EXPECT_EQ(total_quantity(engine.stock, 1), useful);
    }
}

TEST_F(AcceptResults, LeftoverSizeLimitAndPriceTable)
{
    struct t_case {
        const char* length;
        const char* width;
        const char* minimal_useful_size;
        int is_trim;
        int per_what;
        bool kept;
        double price;
    };
    // Stock 1000 x 1000 at 50.
    const t_case cases[] = {
        {"500", "80", "100", 0, 0, false, 0.0}, {"80", "500", "100", 0, 0, false, 0.0},
        {"500", "100", "100", 0, 0, true, 2.5}, {"500", "100", "100", 0, 1, true, 50.0},
        {"500", "100", "100", 1, 0, false, 0.0}, {"500", "0", "0", 0, 0, false, 0.0},
        {"20", "10", "0", 0, 0, true, 0.01},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(std::string(c.length) + " x " + c.width);
        t_cutting_engine e;
        e.parameters.rectangular.minimal_useful_size = frac(c.minimal_useful_size);
        e.parameters.price_per_what = c.per_what;
        t_stock_fractional_or_true_shape& item = add_stock(e, "a", "1000", "1000", 5);
        item.price = 50.0;
        item.kind = 2;
        // The sheet is repeated twice, so the item goes from 5 to 3 and a kept leftover has
        // quantity 2.
        t_solution_fractional_2d& sheet = add_sheet_2d(e, 0, "a", 2);
        add_waste_2d(sheet, c.length, c.width, c.is_trim);
        sheet.wastes[0].label.assign_utf8("offcut");
        // The label and trim set on the waste must be carried over to the new stock row.
        sheet.wastes[0].trim.left_thick = frac("3");

        e.accept_results();
        ASSERT_EQ(e.stock.count(), c.kept ? 2 : 1);
        EXPECT_EQ(e.stock[0].quantity, 3);
        if (!c.kept)
            continue;
        const t_stock_fractional_or_true_shape& left = e.stock[1];
        EXPECT_EQ(text_of(left.length), c.length);
        EXPECT_EQ(text_of(left.width), c.width);
        EXPECT_EQ(left.quantity, 2);
        EXPECT_DOUBLE_EQ(left.price, c.price);
        EXPECT_EQ(utf8(left.label), "offcut");
        EXPECT_EQ(text_of(left.trim.left_thick), "3");
        // The new row's id is its index in the stock list.
        EXPECT_EQ(left.id, 1);
    }
}

TEST_F(AcceptResults, LinearRunLeavesTheRemnantAsABar)
{
    engine.parameters.linear.minimal_useful_size = frac("100");
    for (const int per_what : {0, 1}) {
        SCOPED_TRACE(per_what);
        engine.parameters.price_per_what = per_what;
        engine.parts.clear();
        engine.stock.clear();
        add_part(engine, "pipe", "457", "0", 3, "frame");
        t_stock_fractional_or_true_shape& item = add_stock(engine, "pipe", "2800", "0", 5, "bar");
        item.price = 28.0;
        item.grain = 2;
        item.angle_2 = 60.0;
        ASSERT_EQ(run().error_code, 0);
        ASSERT_EQ(engine.bars_1d->count, 1);
        const t_solution_fractional_1d& bar = *engine.bars_1d->at(0);
        const double waste = bar.waste.to_double();
        ASSERT_GT(waste, 100.0);

        engine.accept_results();
        EXPECT_EQ(engine.parts.count(), 0);
        ASSERT_EQ(engine.stock.count(), 2);
        EXPECT_EQ(engine.stock[0].quantity, 4);
        const t_stock_fractional_or_true_shape& left = engine.stock[1];
        EXPECT_EQ(left.kind, 1);
        EXPECT_TRUE(left.is_linear());
        // The remnant keeps the bar's material, grain and second angle; its first angle is set to
        // 90 and its label is empty.
        EXPECT_DOUBLE_EQ(left.length.to_double(), waste);
        EXPECT_EQ(left.quantity, 1);
        EXPECT_EQ(left.grain, 2);
        EXPECT_EQ(utf8(left.label), "");
        EXPECT_EQ(utf8(left.material), "pipe");
        EXPECT_EQ(left.angle_1, 90.0);
        EXPECT_EQ(left.angle_2, 60.0);
        // With length pricing, a remnant of length waste costs waste x 28 / 2800.
        EXPECT_DOUBLE_EQ(left.price, per_what == 1 ? 28.0 : waste * 28.0 / 2800.0);
    }
}

TEST_F(AcceptResults, ShortRemnantIsNoStock)
{
    // The three 457 pieces take 1371 of the 2800, so the remnant is at most 1429, under the 1500
    // limit.
    engine.parameters.linear.minimal_useful_size = frac("1500");
    add_part(engine, "pipe", "457", "0", 3);
    add_stock(engine, "pipe", "2800", "0", 5);
    ASSERT_EQ(run().error_code, 0);
    engine.accept_results();
    ASSERT_EQ(engine.stock.count(), 1);
    EXPECT_EQ(engine.stock[0].quantity, 4);
}

TEST_F(AcceptResults, BarRemnantSizeLimitTable)
{
    struct t_case {
        const char* waste;
        bool kept;
    };
    // Minimal useful size 100: a remnant exactly that long is still stock.
    const t_case cases[] = {{"99", false}, {"100", true}, {"101", true}, {"0", false}};
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.waste);
        t_cutting_engine e;
        e.parameters.linear.minimal_useful_size = frac("100");
        add_stock(e, "pipe", "2800", "0", 5);
        auto* bar = new t_solution_fractional_1d();
        bar->id = 0;
        bar->quantity = 1;
        bar->material.assign_utf8("pipe");
        bar->waste = frac(c.waste);
        e.bars_1d->append_owned(bar);
        // Set to 1 so that the accept clearing it can be seen.
        e.stock.saved = 1;

        e.accept_results();
        ASSERT_EQ(e.stock.count(), c.kept ? 2 : 1);
        EXPECT_EQ(e.stock[0].quantity, 4);
        if (c.kept) {
            EXPECT_EQ(text_of(e.stock[1].length), c.waste);
        }
        // Taking the bar changed the list, with or without a remnant.
        EXPECT_EQ(e.stock.saved, 0);
    }
}

TEST_F(AcceptResults, RepeatCountTakenFromThePartsOfTheSheetsMaterial)
{
    struct t_case {
        int first_quantity;
        const char* first_material;
        int second_quantity;
        std::vector<int> left; // quantities of the parts that stay
    };
    // A piece of part id 0 on a sheet of "a" repeated 3 times; the second
    // part carries the same id (as in a list appended without renumbering).
    const t_case cases[] = {
        {5, "a", 4, {2, 4}},
        {2, "a", 4, {3}},
        {3, "a", 4, {4}},
        {5, "b", 4, {5, 1}},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.first_quantity);
        t_cutting_engine e;
        add_part(e, c.first_material, "100", "100", c.first_quantity);
        add_part(e, "a", "100", "100", c.second_quantity).id = 0;
        add_stock(e, "a", "1000", "1000", 5);
        add_piece_2d(add_sheet_2d(e, 0, "a", 3), 0);
        e.accept_results();
        std::vector<int> left;
        for (const auto& part : e.parts.items)
            left.push_back(part.quantity);
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(AcceptResults, LeftoverEqualToAnItemRaisesItsQuantity)
{
    engine.parameters.rectangular.minimal_useful_size = frac("100");
    t_stock_fractional_or_true_shape& item = add_stock(engine, "a", "1000", "1000", 5);
    item.kind = 2;
    item.price = 50.0;
    t_stock_fractional_or_true_shape& same = add_stock(engine, "a", "500", "100", 1);
    same.kind = 2;
    same.price = 2.5;
    // The sheet is repeated twice: the two 500 x 100 wastes raise the equal row from 1 to 5, and
    // the 400 x 100 waste becomes a new row of 2.
    t_solution_fractional_2d& sheet = add_sheet_2d(engine, 0, "a", 2);
    add_waste_2d(sheet, "500", "100");
    add_waste_2d(sheet, "500", "100");
    add_waste_2d(sheet, "400", "100");

    engine.accept_results();
    ASSERT_EQ(engine.stock.count(), 3);
    EXPECT_EQ(engine.stock[0].quantity, 3);
    EXPECT_EQ(engine.stock[1].quantity, 5);
    EXPECT_EQ(text_of(engine.stock[2].length), "400");
    EXPECT_EQ(engine.stock[2].quantity, 2);
}

TEST_F(AcceptResults, NoStockQuantityBelowZero)
{
    // Two equal rows of one sheet each, laid out alike and grouped under the
    // first row: the first row is overdrawn by one, which the second covers.
    add_stock(engine, "a", "1000", "1000", 1).kind = 2;
    add_stock(engine, "a", "1000", "1000", 1).kind = 2;
    add_stock(engine, "b", "900", "900", 1).kind = 2;
    add_stock(engine, "c", "800", "800", 4).kind = 2;
    add_sheet_2d(engine, 0, "a", 2);
    // A row without an equal one is overdrawn too: it ends at none.
    add_sheet_2d(engine, 2, "b", 3);
    // Both "a" rows and the "b" row reach zero and are removed; undo brings all four back.
    engine.accept_results();
    ASSERT_EQ(engine.stock.count(), 1);
    EXPECT_EQ(utf8(engine.stock[0].material), "c");
    EXPECT_EQ(engine.stock[0].quantity, 4);
    engine.undo_accept_results();
    EXPECT_EQ(engine.stock.count(), 4);
}

TEST_F(AcceptResults, IdsOutsideTheListsTakeNothing)
{
    add_part(engine, "a", "100", "100", 2);
    add_stock(engine, "a", "1000", "1000", 3).kind = 2;
    add_stock(engine, "p", "2000", "0", 3);
    add_stock(engine, "f", "1000", "1000", 3).kind = 0;
    // Stock id 7, part id 9, stock id -1, the free-shape stock 3 and part -4, and bar 12 with
    // piece 40 all lie outside the lists. Only the piece of part 0 is taken, so its quantity goes
    // from 2 to 1. The three stock rows keep 3, and no leftover row is added.
    t_solution_fractional_2d& sheet = add_sheet_2d(engine, 7, "a", 1);
    add_piece_2d(sheet, 0);
    add_piece_2d(sheet, 9);
    add_waste_2d(sheet, "500", "500");
    add_sheet_2d(engine, -1, "a", 1);
    add_sheet_free_shape(engine, 3, "f", 1, {-4});
    auto* bar = new t_solution_fractional_1d();
    bar->id = 12;
    bar->quantity = 1;
    bar->waste = frac("500");
    bar->material.assign_utf8("p");
    bar->pieces.emplace_back().id = 40;
    engine.bars_1d->append_owned(bar);

    engine.accept_results();
    ASSERT_EQ(engine.parts.count(), 1);
    EXPECT_EQ(engine.parts[0].quantity, 1);
    ASSERT_EQ(engine.stock.count(), 3);
    for (const auto& item : engine.stock.items)
        EXPECT_EQ(item.quantity, 3);
}

TEST_F(AcceptResults, FreeShapeSheetsTakeStockAndPartsButLeaveNoLeftovers)
{
    engine.parameters.rectangular.minimal_useful_size = frac("0");
    t_part_fractional_or_true_shape& gear = add_part(engine, "steel", "0", "0", 5, "gear");
    gear.kind = 0;
    gear.rotation_step = 90.0;
    // Out of step with its rotation step: a copy would change it.
    gear.allow_rotation = 0;
    add_part(engine, "steel", "200", "100", 2, "plate");
    add_part(engine, "wood", "200", "100", 2, "other");
    t_stock_fractional_or_true_shape& plate = add_stock(engine, "steel", "1000", "500", 4);
    plate.kind = 0;
    plate.grain = 1;
    // The sheet is repeated twice: the gear (id 0) appears twice on it, so 4 are taken from 5. The
    // plate (id 1) loses 2 and is removed. The wood part stays, and the stock goes from 4 to 2. No
    // leftover row is added, even with limit 0.
    add_sheet_free_shape(engine, 0, "steel", 2, {0, 0, 1});
    const t_job_snapshot before(engine);

    engine.accept_results();
    ASSERT_EQ(engine.parts.count(), 2);
    EXPECT_EQ(utf8(engine.parts[0].label), "gear");
    EXPECT_EQ(engine.parts[0].quantity, 1);
    EXPECT_EQ(utf8(engine.parts[1].label), "other");
    ASSERT_EQ(engine.stock.count(), 1);
    EXPECT_EQ(engine.stock[0].quantity, 2);
    EXPECT_TRUE(engine.results_accepted);

    engine.undo_accept_results();
    before.expect_same_as(engine);
    EXPECT_EQ(engine.parts[0].allow_rotation, 0);
    EXPECT_EQ(engine.stock[0].grain, 1);
}

TEST_F(AcceptResults, EdgeBandsUsedByTheRunAreConsumed)
{
    t_part_fractional_or_true_shape& part = add_part(engine, "a", "600", "500", 2);
    part.allow_rotation = 0;
    part.edge_band.top_name.assign_utf8("oak");
    part.edge_band.left_name.assign_utf8("pine");
    add_stock(engine, "a", "2000", "1000", 1);
    engine.edge_bands.items = {band("oak", "5000")};
    ASSERT_EQ(run().error_code, 0);
    ASSERT_EQ(engine.used_edge_bands.count(), 2);

    engine.accept_results();
    ASSERT_EQ(engine.edge_bands.count(), 2);
    // Oak loses 1200, twice the 600 top edge. Pine has no row, so it is added at -1000, twice the
    // 500 left edge.
    EXPECT_EQ(text_of(engine.edge_bands.items[0].quantity), "3800");
    EXPECT_EQ(utf8(engine.edge_bands.items[1].name), "pine");
    EXPECT_EQ(engine.edge_bands.items[1].quantity.to_double(), -1000.0);
    engine.undo_accept_results();
    ASSERT_EQ(engine.edge_bands.count(), 1);
    EXPECT_EQ(text_of(engine.edge_bands.items[0].quantity), "5000");
    EXPECT_EQ(engine.edge_bands.modified, 1);
}

TEST_F(AcceptResults, AnEmptyDemandIsAcceptedOnceAndUndone)
{
    // Nothing to back up of the parts: the accepted state alone keeps a
    // second accept from taking the sheet again.
    add_stock(engine, "a", "1000", "1000", 3).kind = 2;
    add_sheet_2d(engine, 0, "a", 1);
    // Undo before any accept changes nothing.
    engine.undo_accept_results();
    EXPECT_EQ(engine.stock[0].quantity, 3);
    engine.accept_results();
    // The second accept takes no further sheet.
    engine.accept_results();
    EXPECT_EQ(engine.stock[0].quantity, 2);
    engine.undo_accept_results();
    EXPECT_EQ(engine.stock[0].quantity, 3);
    EXPECT_FALSE(engine.results_accepted);
}

TEST_F(AcceptResults, RunAfterAcceptAllowsAcceptAndEndsUndo)
{
    add_part(engine, "a", "600", "500", 3);
    add_stock(engine, "a", "1000", "700", 10);
    engine.extra_components.items = {component("hinge", "10")};
    engine.extra_components_of_parts.items = {demanded("hinge", "1")};
    ASSERT_EQ(run().error_code, 0);
    engine.accept_results();
    ASSERT_EQ(engine.parts.count(), 0);
    ASSERT_EQ(engine.stock[0].quantity, 7);

    // The caller refills the job with fresh ids before the next run.
    add_part(engine, "a", "600", "500", 1);
    renumber_ids(engine);
    // A new run ends the undo: the backups are empty, and undo leaves the job as the run produced
    // it.
    ASSERT_EQ(run().error_code, 0);
    EXPECT_FALSE(engine.results_accepted);
    EXPECT_EQ(engine.backup_parts.count(), 0);
    EXPECT_EQ(engine.backup_stock.count(), 0);
    const t_job_snapshot after_run(engine);
    engine.undo_accept_results();
    after_run.expect_same_as(engine);

    engine.accept_results();
    EXPECT_EQ(engine.parts.count(), 0);
    EXPECT_EQ(engine.stock[0].quantity, 6);
    // Undo goes back to the job of the second run only.
    engine.undo_accept_results();
    after_run.expect_same_as(engine);
}

} // namespace
