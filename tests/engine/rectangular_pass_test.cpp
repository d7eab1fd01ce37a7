/*
 * Tests of the rectangular pass. Each test loads a quick-configured engine, sets a kerf of 4,
 * calls run_all_materials with a grouping flag, and checks the sheets, pieces, cuts, band use,
 * prices and statistics. Grouping, sheet-record limits, trims and fractional sizes are each tested
 * through the results they leave behind. One test points watched_sheet_engine at its engine so the
 * callback watch_sheet_records can read the 2D facade's stock count during the run. The helper
 * expect_inside checks that every cut and piece of a sheet stays within the sheet's size.
 */
#include "engine_jobs.h"

#include <algorithm>

#include "optim2d/tovr_2d_int_interface.h"

namespace {

// Set and cleared only by SheetRecordsLimitedByTheDemand; the callback dereferences it without a
// check.
t_cutting_engine* watched_sheet_engine = nullptr;
int most_sheet_records = 0;

// Looks at the facade while it runs: its records are gone afterwards.
void watch_sheet_records()
{
    // Keeps the largest stock count the facade reported over all calls of the callback.
    most_sheet_records = std::max(most_sheet_records, watched_sheet_engine->engine_2d->get_stock_count());
}

class RectangularPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        make_quick(engine);
        engine.parameters.rectangular.cutter_thickness = frac("4");
    }

    // A nonzero group merges sheets with equal layouts into one result with a quantity, as
    // GroupingMergesEqualLayoutsOfOneMaterialOnly shows.
    t_error_with_info run(uint8_t group = 0) { return engine.run_all_materials(nullptr, group, 0); }
    std::vector<t_solution_fractional_2d*> sheets() const { return items_of(*engine.sheets_2d); }

    t_cutting_engine engine;
};

TEST_F(RectangularPass, MaterialsInTheOrderOfTheirFirstPart)
{
    add_part(engine, "b", "600", "500", 1);
    add_part(engine, "a", "600", "500", 1);
    add_part(engine, "b", "300", "200", 1);
    add_stock(engine, "a", "1000", "1000", 1, "sheet a");
    add_stock(engine, "b", "1000", "1000", 1, "sheet b");
    ASSERT_EQ(run().error_code, 0);
    const auto result = sheets();
    ASSERT_EQ(result.size(), 2u);
    // Material "b" owns the first part, so its sheet comes first, even though the "a" sheet was
    // added first.
    EXPECT_EQ(utf8(result[0]->sheet.material), "b");
    EXPECT_EQ(utf8(result[0]->sheet.label), "sheet b");
    // Both "b" parts, 600×500 and 300×200, share the single "b" sheet.
    EXPECT_EQ(result[0]->num_pieces(), 2);
    EXPECT_EQ(utf8(result[1]->sheet.material), "a");
    EXPECT_EQ(engine.placed_2d, 3);
}

TEST_F(RectangularPass, GrainOrRotationModeFromTheFirstPart)
{
    // Part grain 2 on a sheet of grain 1 must be turned, in grain mode only.
    for (const int8_t first_rotation : {int8_t(-1), int8_t(0)}) {
        SCOPED_TRACE(first_rotation);
        t_cutting_engine e;
        make_quick(e);
        t_part_fractional_or_true_shape& part = add_part(e, "a", "600", "500", 1, "first");
        // An allow_rotation of -1 on the first part selects grain mode, and 0 selects rotation
        // mode. A part with grain 2 on a sheet with grain 1 is turned in grain mode, but in
        // rotation mode the value 0 forbids turning.
        part.allow_rotation = first_rotation;
        part.grain = 2;
        add_stock(e, "a", "2000", "1000", 1).grain = 1;
        ASSERT_EQ(e.run_all_materials(nullptr, 0, 0).error_code, 0);
        const t_solution_fractional_2d& sheet = *e.sheets_2d->at(0);
        const t_piece_fractional_2d& piece = sheet.pieces[0];
        const bool grain_mode = first_rotation == -1;
        EXPECT_EQ(piece.rotated, grain_mode ? 1 : 0);
        // Turning swaps the sides, so in grain mode the piece's length is the part's 500 width.
        EXPECT_EQ(text_of(piece.length), grain_mode ? "500" : "600");
        EXPECT_EQ(sheet.sheet.grain, 1);
        EXPECT_EQ(utf8(piece.label), "first");
    }
}

TEST_F(RectangularPass, BandsAndGrindingChangeTheFedSizeAndTheBandUse)
{
    // Band thickness is subtracted from the fed size and grinding is added, so the piece sizes
    // differ from the part's 600×500.
    engine.parameters.rectangular.subtract_band_thickness_from_part_size = 1;
    engine.parameters.rectangular.add_grinding_thickness_to_part_size = 1;
    engine.parameters.rectangular.edge_band_tollerance = frac("10");
    t_part_fractional_or_true_shape& part = add_part(engine, "a", "600", "500", 2);
    part.allow_rotation = 0;
    part.edge_band.top_name.assign_utf8("oak");
    part.edge_band.bottom_name.assign_utf8("oak");
    part.edge_band.top_thick = frac("1");
    part.edge_band.bottom_thick = frac("1");
    part.edge_band.left_name.assign_utf8("ash");
    part.edge_band.left_thick = frac("2");
    part.grinding.right_thick = frac("3");
    part.grinding.top_thick = frac("0.5");
    add_stock(engine, "a", "2000", "1000", 1);
    ASSERT_EQ(run().error_code, 0);

    ASSERT_EQ(engine.sheets_2d->count, 1);
    const t_solution_fractional_2d& sheet = *engine.sheets_2d->at(0);
    ASSERT_EQ(sheet.num_pieces(), 2);
    for (const t_piece_fractional_2d& piece : sheet.pieces) {
        EXPECT_EQ(text_of(piece.length), "601"); // 600 - 2 + 3
        EXPECT_EQ(text_of(piece.width), "498.5"); // 500 - 1 - 1 + 0.5
    }
    // The statistics report the demanded 600×500 parts, while the band lengths are measured on the
    // fed sizes.
    EXPECT_TRUE(engine.has_2d_pieces_with_edge_bands());
    // The statistics give the demanded parts back.
    ASSERT_EQ(engine.used_parts_2d.count(), 1);
    EXPECT_EQ(text_of(engine.used_parts_2d[0].length), "600");
    EXPECT_EQ(text_of(engine.used_parts_2d[0].width), "500");
    EXPECT_EQ(engine.used_parts_2d[0].quantity, 2);
    // (side + tolerance) for every banded side of both pieces.
    ASSERT_EQ(engine.used_edge_bands.count(), 2);
    const int oak = engine.used_edge_bands.find_by_name(my_w_string(u"oak"));
    const int ash = engine.used_edge_bands.find_by_name(my_w_string(u"ash"));
    ASSERT_GE(oak, 0);
    ASSERT_GE(ash, 0);
    // Oak bands the top and bottom sides along the fed length: 2 pieces × 2 sides × (601 + 10) =
    // 2444.
    EXPECT_EQ(text_of(engine.used_edge_bands.items[static_cast<std::size_t>(oak)].quantity), "2444");
    // Ash bands only the left side along the fed width: 2 pieces × (498.5 + 10) = 1017.
    EXPECT_EQ(text_of(engine.used_edge_bands.items[static_cast<std::size_t>(ash)].quantity), "1017");
}

TEST_F(RectangularPass, BandCostsAreTheUsedLengthsAtTheCataloguePrices)
{
    engine.parameters.rectangular.edge_band_tollerance = frac("10");
    for (auto [name, price] : {std::pair{"oak", 0.5}, std::pair{"ash", 2.25}, std::pair{"unused", 9.0}}) {
        t_edge_band_fractional& band = engine.edge_bands.items.emplace_back();
        band.name.assign_utf8(name);
        band.price = price;
    }
    t_part_fractional_or_true_shape& part = add_part(engine, "a", "600", "500", 2);
    part.allow_rotation = 0;
    part.edge_band.top_name.assign_utf8("oak");
    part.edge_band.bottom_name.assign_utf8("oak");
    part.edge_band.left_name.assign_utf8("ash");
    part.edge_band.right_name.assign_utf8("ghost");
    // One piece per sheet: two equal layouts become one sheet standing for two.
    add_stock(engine, "a", "700", "600", 2);
    ASSERT_EQ(run(1).error_code, 0);
    ASSERT_EQ(engine.sheets_2d->count, 1);
    ASSERT_EQ(engine.sheets_2d->at(0)->quantity, 2);

    const struct {
        const char16_t* name;
        const char* length;
        double cost;
    } expected[] = {{u"oak", "2440", 2440 * 0.5}, {u"ash", "1020", 1020 * 2.25}, {u"ghost", "1020", 0.0}};
    // The catalogue band "unused" is on no part, so only three bands are listed.
    ASSERT_EQ(engine.used_edge_bands.count(), 3);
    for (const auto& band : expected) {
        const int index = engine.used_edge_bands.find_by_name(my_w_string(band.name));
        ASSERT_GE(index, 0);
        const t_edge_band_fractional& used = engine.used_edge_bands.items[static_cast<std::size_t>(index)];
        EXPECT_EQ(text_of(used.quantity), band.length);
        EXPECT_DOUBLE_EQ(used.price, band.cost) << utf8(used.name);
    }
    // The catalogue keeps its prices per unit of length.
    EXPECT_EQ(engine.edge_bands.items[0].price, 0.5);
}

TEST_F(RectangularPass, TurnedPiecesCarryTheirBandsAlong)
{
    t_part_fractional_or_true_shape& part = add_part(engine, "a", "900", "100", 1);
    part.allow_rotation = 1;
    part.edge_band.top_name.assign_utf8("oak");
    // Only turned does the part fit.
    add_stock(engine, "a", "200", "1000", 1);
    ASSERT_EQ(run().error_code, 0);
    const t_piece_fractional_2d& piece = engine.sheets_2d->at(0)->pieces[0];
    ASSERT_EQ(piece.rotated, 1);
    // After the turn, the part's top band sits on the piece's left side, while the used-parts
    // statistics keep the band on top as it was demanded.
    EXPECT_EQ(utf8(piece.edge_band.left_name), "oak");
    EXPECT_TRUE(piece.edge_band.top_name.is_empty());
    EXPECT_EQ(utf8(engine.used_parts_2d[0].edge_band.top_name), "oak");
}

// Every cut and piece of a sheet lies on the sheet.
void expect_inside(const t_solution_fractional_2d& sheet)
{
    const double length = sheet.sheet.length.to_double();
    const double width = sheet.sheet.width.to_double();
    for (const t_cut_fractional& cut : sheet.cuts) {
        const double reach = cut.thickness.to_double();
        // A cut whose x coordinates match is vertical, so its blade thickness extends it along x;
        // otherwise the thickness extends it along y. The 1e-6 slack absorbs rounding from
        // to_double.
        const bool vertical = cut.top_x == cut.bottom_x;
        EXPECT_GE(cut.top_x.to_double(), 0);
        EXPECT_GE(cut.top_y.to_double(), 0);
        EXPECT_LE(cut.bottom_x.to_double() + (vertical ? reach : 0), length + 1e-6);
        EXPECT_LE(cut.bottom_y.to_double() + (vertical ? 0 : reach), width + 1e-6);
    }
    for (const t_piece_fractional_2d& piece : sheet.pieces) {
        EXPECT_GE(piece.top_x.to_double(), 0);
        EXPECT_LE(piece.bottom_x.to_double(), length + 1e-6);
        EXPECT_LE(piece.bottom_y.to_double(), width + 1e-6);
    }
}

TEST_F(RectangularPass, TrimsInBothModes)
{
    for (const uint8_t trim_first : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(trim_first));
        t_cutting_engine e;
        make_quick(e);
        e.parameters.rectangular.cutter_thickness = frac("4");
        e.parameters.rectangular.trim_everything_from_beginning = trim_first;
        // A 1000×500 part with rotation off fits the sheet either way, so only the trims decide
        // where it lies.
        add_part(e, "a", "1000", "500", 1).allow_rotation = 0;
        // The left trim is narrower than the blade.
        add_stock(e, "a", "2000", "1000", 1).trim = t_trim_rect_fractional(frac("10"), frac("2"), frac("10"),
                                                                             frac("10"));
        ASSERT_EQ(e.run_all_materials(nullptr, 0, 0).error_code, 0);
        const t_solution_fractional_2d& sheet = *e.sheets_2d->at(0);
        EXPECT_EQ(text_of(sheet.sheet.length), "2000");
        EXPECT_EQ(text_of(sheet.sheet.width), "1000");
        EXPECT_EQ(text_of(sheet.sheet.trim.top_thick), "10");
        EXPECT_EQ(text_of(sheet.sheet.trim.left_thick), "2");
        const t_piece_fractional_2d& piece = sheet.pieces[0];
        // The piece must start past the left trim of 2 and the top trim of 10, even where the trim
        // is narrower than the 4 blade.
        EXPECT_GE(piece.top_x.to_double(), 2);
        EXPECT_GE(piece.top_y.to_double(), 10);
        expect_inside(sheet);
        if (trim_first) {
            const long trim_wastes = std::count_if(sheet.wastes.begin(), sheet.wastes.end(),
                                                   [](const t_waste_fractional_2d& w) { return w.is_trim == 1; });
            // When trimming is done first, each of the four trims becomes a waste marked as a
            // trim.
            EXPECT_EQ(trim_wastes, 4);
            EXPECT_EQ(sheet.num_trims, 4);
        }
    }
}

TEST_F(RectangularPass, SheetRecordsLimitedByTheDemand)
{
    watched_sheet_engine = &engine;
    most_sheet_records = 0;
    // A 1500×900 part fits only once on a 2000×1000 sheet with rotation off, because two pieces
    // need 1800 of width or 3000 of length.
    add_part(engine, "a", "1500", "900", 7).allow_rotation = 0;
    add_stock(engine, "a", "2000", "1000", 50);
    ASSERT_EQ(engine.run_all_materials(watch_sheet_records, 0, 0).error_code, 0);
    // Fifty sheets are in stock, but at most 7 records, one per piece demanded, reach the facade.
    EXPECT_EQ(most_sheet_records, 7);
    EXPECT_EQ(engine.sheets_2d->count, 7);
    // The pointer is reset so the callback of another test never uses this engine.
    watched_sheet_engine = nullptr;
}

TEST_F(RectangularPass, FractionsComeBackInLowestTerms)
{
    engine.parameters.rectangular.cutter_thickness = frac("1/8");
    add_part(engine, "a", "600 1/2", "500 1/4", 1).allow_rotation = 0;
    add_stock(engine, "a", "2000", "1000", 1);
    ASSERT_EQ(run().error_code, 0);
    const t_solution_fractional_2d& sheet = *engine.sheets_2d->at(0);
    const t_piece_fractional_2d& piece = sheet.pieces[0];
    EXPECT_EQ(text_of(piece.length), "600 1/2");
    EXPECT_EQ(text_of(piece.width), "500 1/4");
    EXPECT_EQ(piece.length.denominator, 2);
    EXPECT_EQ(piece.width.denominator, 4);
    for (const t_cut_fractional& cut : sheet.cuts)
        EXPECT_EQ(text_of(cut.thickness), "0 1/8");
    // 600 1/2 × 500 1/4 = 300400.125, which prints in lowest terms as 300400 1/8.
    EXPECT_EQ(text_of(sheet.size_of_parts), "300400 1/8");
}

TEST_F(RectangularPass, GroupingMergesEqualLayoutsOfOneMaterialOnly)
{
    for (const uint8_t group : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(group));
        t_cutting_engine e;
        make_quick(e);
        add_part(e, "", "1500", "900", 2).allow_rotation = 0;
        add_part(e, "x", "1500", "900", 1).allow_rotation = 0;
        add_stock(e, "", "2000", "1000", 5);
        add_stock(e, "x", "2000", "1000", 5);
        // Material "" has two parts and "x" has one, and each part needs its own 2000×1000 sheet.
        ASSERT_EQ(e.run_all_materials(nullptr, group, 0).error_code, 0);
        const auto result = items_of(*e.sheets_2d);
        if (group) {
            ASSERT_EQ(result.size(), 2u);
            EXPECT_EQ(result[0]->quantity, 2);
            // Only the two identical "" sheets merge, so one merge is counted.
            EXPECT_EQ(e.layouts_merged_2d, 1);
            // A sheet of another material, even against an empty name, is
            // never merged.
            EXPECT_EQ(utf8(result[1]->sheet.material), "x");
            EXPECT_EQ(result[1]->quantity, 1);
        } else {
            ASSERT_EQ(result.size(), 3u);
            EXPECT_EQ(e.layouts_merged_2d, 0);
        }
        EXPECT_EQ(e.totals_2d.count_parts, 3);
        // Utilisation is kept per material. The first entry covers the two "" sheets: 2 × 2000 ×
        // 1000 = 4000000.
        ASSERT_EQ(e.utilization_2d.count(), 2);
        EXPECT_EQ(text_of(e.utilization_2d[0].size_of_stock), "4000000");
    }
}

TEST_F(RectangularPass, PricesAndWasteStatistics)
{
    engine.parameters.rectangular.minimal_useful_size = frac("200");
    add_part(engine, "a", "1500", "900", 1).allow_rotation = 0;
    add_stock(engine, "a", "2000", "1000", 1).price = 50;
    ASSERT_EQ(run().error_code, 0);
    const t_solution_fractional_2d& sheet = *engine.sheets_2d->at(0);
    EXPECT_DOUBLE_EQ(sheet.sheet.sheet_price, 50);
    // A piece is priced by its share of the sheet's area: 1500 × 900 × 50 / 2000000 = 33.75, which
    // is 67.5 percent of the sheet.
    EXPECT_DOUBLE_EQ(sheet.pieces[0].price, 1500.0 * 900 * 50 / 2000 / 1000);
    EXPECT_DOUBLE_EQ(sheet.solution_cost, 33.75);
    EXPECT_DOUBLE_EQ(engine.totals_2d.price_of_stock, 50);
    EXPECT_DOUBLE_EQ(engine.totals_2d.price_of_parts, 33.75);
    EXPECT_DOUBLE_EQ(engine.totals_2d.size_of_parts_percent, 67.5);
    // The strip along the long side is narrower than the useful size; the
    // other is reusable.
    EXPECT_GT(engine.garbage_waste_2d.count(), 0);
    EXPECT_GT(engine.reusable_waste_2d.count(), 0);
    for (const t_statistical_waste_2d& w : engine.garbage_waste_2d.items)
        EXPECT_TRUE(w.length < 200.0 || w.width < 200.0);
    for (const t_statistical_waste_2d& w : engine.reusable_waste_2d.items)
        EXPECT_FALSE(w.length < 200.0 || w.width < 200.0);
    ASSERT_EQ(engine.used_stock_2d.count(), 1);
    EXPECT_EQ(engine.used_stock_2d[0].quantity, 1);

    // Per unit of area.
    t_cutting_engine e;
    make_quick(e);
    // With price_per_what set to 1, the stock price is per unit of area: the sheet costs 2000 ×
    // 1000 × 0.001 = 2000, and a 1500×900 piece costs 1350.
    e.parameters.price_per_what = 1;
    add_part(e, "a", "1500", "900", 1).allow_rotation = 0;
    add_stock(e, "a", "2000", "1000", 1).price = 0.001;
    ASSERT_EQ(e.run_all_materials(nullptr, 0, 0).error_code, 0);
    EXPECT_DOUBLE_EQ(e.sheets_2d->at(0)->sheet.sheet_price, 2000);
    EXPECT_DOUBLE_EQ(e.sheets_2d->at(0)->pieces[0].price, 1350);
    EXPECT_DOUBLE_EQ(e.sheets_2d->at(0)->solution_cost, 1350);
}

TEST_F(RectangularPass, IdsOutsideTheListsAreSkipped)
{
    t_part_fractional_or_true_shape& part = add_part(engine, "a", "600", "500", 1, "kept");
    part.id = 99;
    part.allow_rotation = 0;
    // Ids that match no part or stock record drop the label and price, but the piece is still
    // placed at its length.
    add_stock(engine, "a", "2000", "1000", 1, "sheet").id = -1;
    engine.stock[0].price = 50;
    ASSERT_EQ(run().error_code, 0);
    const t_solution_fractional_2d& sheet = *engine.sheets_2d->at(0);
    EXPECT_TRUE(sheet.sheet.label.is_empty());
    EXPECT_EQ(sheet.solution_cost, 0.0);
    ASSERT_EQ(sheet.num_pieces(), 1);
    EXPECT_TRUE(sheet.pieces[0].label.is_empty());
    EXPECT_EQ(sheet.pieces[0].price, 0.0);
    EXPECT_EQ(text_of(sheet.pieces[0].length), "600");
}

TEST_F(RectangularPass, MaterialsLeftToOtherPasses)
{
    // A free shape of the material keeps all of its parts from this pass.
    add_part(engine, "a", "600", "500", 1);
    // A rotation_step of 45 makes this part a free shape, and then both parts of material "a" go
    // to the free-shape pass, which places 2.
    add_part(engine, "a", "300", "300", 1).rotation_step = 45;
    add_stock(engine, "a", "2000", "1000", 1);
    EXPECT_EQ(run().error_code, 0);
    EXPECT_EQ(engine.sheets_2d->count, 0);
    EXPECT_EQ(engine.placed_free_shape, 2);

    // No layout kind: nothing is optimised and the material falls short.
    t_cutting_engine e;
    make_quick(e);
    // With layout kind 3, no layout is made, no sheets come back, and the run reports 9.
    e.parameters.rectangular.which_optimization_engine = 3;
    add_part(e, "a", "600", "500", 1);
    add_stock(e, "a", "2000", "1000", 1);
    EXPECT_EQ(e.run_all_materials(nullptr, 0, 0).error_code, 9);
    EXPECT_EQ(e.sheets_2d->count, 0);
}

TEST_F(RectangularPass, OtherLayoutKindsRun)
{
    // Layout kinds 1 and 2 must each place all 5 pieces on the two sheets.
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        t_cutting_engine e;
        make_quick(e);
        e.parameters.rectangular.which_optimization_engine = kind;
        add_part(e, "a", "600", "500", 5);
        add_stock(e, "a", "2000", "1000", 2);
        EXPECT_EQ(e.run_all_materials(nullptr, 0, 0).error_code, 0);
        EXPECT_EQ(placed_pieces(*e.sheets_2d), 5);
    }
}

} // namespace
