// The optimal stock size search on the real optimisers, with small
// hand-made jobs: the materials and their default ranges, the Start checks
// in their order, the rows of the bar and sheet searches, and Stop.

#include "dialogs/optimal_stock_size_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../translations/ui_text_table_guard.h"
#include "core/base/text_to_fractional.h"
#include "engine/cutting_engine.h"
#include "optim1d/tovr1d_interface.h"
#include "optim2d/tovr_2d_int_interface.h"
#include "translations/ui_language.h"
#include "tests/support/text_checks.h"
#include "optimal_size_parts.h"
#include "value_messages.h"

namespace {

// Builds the six range texts in the order min length, max length, length step, min width, max
// width, width step. The start-check cases show these positions match the *_edit indices. The
// width defaults give the zero width range with step 1 that bar searches are given.
t_range_texts ranges(const char16_t* min_length, const char16_t* max_length, const char16_t* length_step,
                     const char16_t* min_width = u"0", const char16_t* max_width = u"0",
                     const char16_t* width_step = u"1")
{
    return {my_w_string(min_length), my_w_string(max_length), my_w_string(length_step),
            my_w_string(min_width),  my_w_string(max_width),  my_w_string(width_step)};
}

// Each test gets a fresh engine, fresh optimisers and an empty plan. Parts are added through add,
// so the material and kind of every test come from the parts it adds.
class stock_size_search : public ::testing::Test {
protected:
    // The refusal messages are compared with English text, so English is loaded for every test.
    // This runs after the texts_ guard member is constructed.
    stock_size_search() { load_ui_language("English"); }

    // Parts keep the order they are added in; the material order and kinds in the first tests
    // depend on it.
    void add(const t_part_fractional_or_true_shape& part) { engine.parts.items.push_back(part); }

    // The Start checks, then the search; the rows it gave.
    std::vector<t_stock_size_row> search(const char* material, int kind, const t_range_texts& texts)
    {
        // The Start checks must pass before a search. The plan they fill is what run reads;
        // values_are_scaled_by_rounding checks its scale and decimal mode afterwards.
        t_stock_size_refusal refusal;
        if (!check_stock_size_start(engine, texts, {my_w_string(material), kind}, plan, refusal)) {
            // A refusal fails the test with the message and returns no rows, so a test that
            // expects rows fails twice.
            ADD_FAILURE() << "refused: " << refusal.message;
            return {};
        }
        std::vector<t_stock_size_row> rows;
        // The row callback collects rows in the order they are reported. begin records the
        // progress maximum, and progress keeps only the last position reported.
        events.row = [&rows](const t_stock_size_row& row) { rows.push_back(row); };
        events.begin = [this](int maximum) { progress_maximum = maximum; };
        events.progress = [this](int position) { progress_position = position; };
        // searcher points at the local search only while run executes, so a process_messages
        // callback set by a test can set stop_requested. It is cleared before the object goes out
        // of scope.
        t_stock_size_search search(linear, rectangular);
        searcher = &search;
        search.run(engine, plan, events);
        searcher = nullptr;
        return rows;
    }

    // Expects Start to refuse and hands back the message and focus_edit for comparison.
    t_stock_size_refusal refusal_of(const char* material, int kind, const t_range_texts& texts)
    {
        t_stock_size_refusal refusal;
        EXPECT_FALSE(check_stock_size_start(engine, texts, {my_w_string(material), kind}, plan, refusal));
        return refusal;
    }

    ui_text_table_guard texts_;
    t_cutting_engine engine;
    t_tovr1d_interface linear;
    t_tovr_2d_int_interface rectangular;
    t_stock_size_plan plan;
    t_stock_size_search::t_events events;
    t_stock_size_search* searcher = nullptr;
    // Starts at -1 so a test can tell that begin was never called.
    int progress_maximum = -1;
    // Stays 0 when no progress was reported; the sheet stop test relies on this.
    int progress_position = 0;
};

// --- materials and default ranges -----------------------------------------

TEST_F(stock_size_search, materials_take_their_kind_from_the_first_enabled_part)
{
    // Birch's first part is a bar but disabled. Birch's kind must therefore come from its 700 x
    // 200 part, and its place in the list from that part too, which puts it after Oak and Pine.
    t_part_fractional_or_true_shape disabled = make_part("Birch", u"900", u"0");
    disabled.use_it = 0;
    add(disabled);
    // Oak's first enabled part has width 0, so Oak is linear even though a later Oak part has a
    // width.
    add(make_part("Oak", u"1000", u"0"));
    add(make_part("Pine", u"600", u"400"));
    add(make_part("Oak", u"500", u"300"));
    add(make_part("Birch", u"700", u"200"));

    const std::vector<t_stock_size_material> materials = stock_size_materials(engine.parts);
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_EQ(utf8(materials[0].name), "Oak");
    EXPECT_EQ(materials[0].kind, stock_material_linear);
    EXPECT_EQ(utf8(materials[1].name), "Pine");
    EXPECT_EQ(materials[1].kind, stock_material_rectangular);
    EXPECT_EQ(utf8(materials[2].name), "Birch");
    EXPECT_EQ(materials[2].kind, stock_material_rectangular);
}

// parts lists length and width pairs for material "M". expected holds the six default texts in
// range order.
struct default_case {
    std::vector<std::pair<const char16_t*, const char16_t*>> parts;  // length, width of "M"
    std::vector<std::string> expected;
};

class default_ranges : public stock_size_search, public ::testing::WithParamInterface<default_case> {};

TEST_P(default_ranges, come_from_the_largest_length_and_width)
{
    // Alongside the case's parts come a larger part of another material and a larger disabled "M"
    // part. The expected values prove both are ignored.
    for (const auto& [length, width] : GetParam().parts)
        add(make_part("M", length, width));
    t_part_fractional_or_true_shape other = make_part("Other", u"5000", u"4000");
    add(other);
    t_part_fractional_or_true_shape disabled = make_part("M", u"9000", u"9000");
    disabled.use_it = 0;
    add(disabled);

    // From the cases, the minimum is the largest length and the largest width, and each maximum is
    // one more, with step 1. With 600 x 400 and 300 x 700, the length gives 600/601 and the width
    // 700/701, so each side is taken over all parts separately. All widths zero give 0, 0, 1, and
    // fractions stay fractions: 96 1/2 gives 97 1/2.
    const t_range_texts texts = default_stock_size_ranges(engine.parts, my_w_string("M"));
    std::vector<std::string> got;
    for (const my_w_string& text : texts)
        got.push_back(utf8(text));
    EXPECT_EQ(got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    table, default_ranges,
    ::testing::Values(default_case{{{u"1000", u"0"}, {u"1200", u"0"}}, {"1200", "1201", "1", "0", "0", "1"}},
                      default_case{{{u"600", u"400"}, {u"300", u"700"}}, {"600", "601", "1", "700", "701", "1"}},
                      default_case{{{u"96 1/2", u"0"}, {u"48 3/4", u"0"}},
                                   {"96 1/2", "97 1/2", "1", "0", "0", "1"}},
                      default_case{{{u"12 3/8", u"10 1/4"}}, {"12 3/8", "13 3/8", "1", "10 1/4", "11 1/4", "1"}}));

// --- validation and the Start checks --------------------------------------

struct fault_case {
    const char16_t* text;
    const char* fault;  // null: accepted
};

class range_texts : public stock_size_search, public ::testing::WithParamInterface<fault_case> {};

TEST_P(range_texts, are_judged_as_positive_numbers)
{
    // A null result means the text is accepted; otherwise the result is the fault text, compared
    // by content. Surrounding spaces and fractions are accepted. A comma decimal is not a number,
    // and 0.0000005 is refused as not positive.
    const char* fault = range_text_fault(my_w_string(GetParam().text));
    // When a fault was expected but none came, the failure shows "(accepted)" instead of a null
    // pointer.
    if (!GetParam().fault)
        EXPECT_EQ(fault, nullptr);
    else
        EXPECT_STREQ(fault ? fault : "(accepted)", GetParam().fault);
}

const char* const not_positive = "The value must be greater than zero";

INSTANTIATE_TEST_SUITE_P(table, range_texts,
                         ::testing::Values(fault_case{u"1000", nullptr}, fault_case{u" 12.5 ", nullptr},
                                           fault_case{u"1 1/2", nullptr}, fault_case{u"3/4", nullptr},
                                           fault_case{u"", not_a_number}, fault_case{u"abc", not_a_number},
                                           fault_case{u"12,5", not_a_number}, fault_case{u"0", not_positive},
                                           fault_case{u"0.0", not_positive}, fault_case{u"-5", not_positive},
                                           fault_case{u"0.0000005", not_positive}));

TEST_F(stock_size_search, only_a_bare_zero_step_is_replaced)
{
    // The length step " 0 " counts as a bare zero despite its spaces, but the width step "0.0"
    // does not.
    t_range_texts texts = ranges(u"1", u"2", u" 0 ", u"1", u"2", u"0.0");
    // Returns true only when a step was replaced. The second call finds nothing left to replace
    // and returns false, while "0.0" is left for the Start checks to refuse as not positive.
    EXPECT_TRUE(replace_zero_steps(texts));
    EXPECT_EQ(utf8(texts[length_step_edit]), "1");
    EXPECT_EQ(utf8(texts[width_step_edit]), "0.0");
    EXPECT_FALSE(replace_zero_steps(texts));
}

struct search_start_case {
    const char* name;
    int kind;
    t_range_texts texts;
    std::string message;
    // -1 means the refusal focuses no edit.
    int focus;
};

// Prints only the case name, so gtest output shows it instead of the struct's bytes.
void PrintTo(const search_start_case& c, std::ostream* out)
{
    *out << c.name;
}

class start_checks : public stock_size_search, public ::testing::WithParamInterface<search_start_case> {};

TEST_P(start_checks, refuse_in_their_order)
{
    // One 500 x 300 part gives the checks a material to accept, so each refusal comes from the
    // range texts alone.
    add(make_part("M", u"500", u"300"));
    const t_stock_size_refusal refusal = refusal_of("M", GetParam().kind, GetParam().texts);
    EXPECT_EQ(refusal.message, GetParam().message);
    EXPECT_EQ(refusal.focus_edit, GetParam().focus);
}

// Edits are validated in range order, and the first faulty one decides the message and focus; "x"
// beats the later bad min width "y". Validation of every text comes before the length and width
// order checks. Kind 1 cases are named for bars, and their width texts skip validation. The
// too-many-digits step passes validation but is refused with no focus.
INSTANTIATE_TEST_SUITE_P(
    table, start_checks,
    ::testing::Values(
        search_start_case{"first bad edit wins", 2, ranges(u"x", u"0", u"1", u"y"), not_a_number, min_length_edit},
        search_start_case{"max length zero", 2, ranges(u"10", u"0", u"1", u"y"), not_positive, max_length_edit},
        search_start_case{"step zero point zero", 1, ranges(u"10", u"20", u"0.0"), not_positive, length_step_edit},
        search_start_case{"width step of a sheet", 2, ranges(u"10", u"20", u"1", u"5", u"6", u"abc"), not_a_number,
                          width_step_edit},
        search_start_case{"lengths reversed", 2, ranges(u"20", u"10", u"1", u"5", u"6", u"1"), "Incorrect value",
                          max_length_edit},
        search_start_case{"widths reversed", 2, ranges(u"10", u"20", u"1", u"6", u"5", u"1"), "Incorrect value",
                          max_width_edit},
        // A bar's widths are not validated, but their order still counts.
        search_start_case{"bar widths reversed", 1, ranges(u"10", u"20", u"1", u"x6", u"-5", u"1"), "Incorrect value",
                          max_width_edit},
        search_start_case{"too many digits", 1, ranges(u"10", u"30", u"0.0000025"),
                          "The number is too big or it has too many digits after the decimal separator!", -1}),
    [](const ::testing::TestParamInfo<search_start_case>& info) {
        // gtest parameter names allow only letters, digits and underscores, so the spaces in each
        // case name become underscores.
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST_F(stock_size_search, decimals_beside_fractions_give_the_mixed_number_message)
{
    // A decimal part next to a fractional range is refused. The message names the part row and
    // value and the fractional parameter, and it focuses no edit.
    add(make_part("M", u"10.5", u"0"));
    const t_stock_size_refusal refusal = refusal_of("M", 1, ranges(u"20 1/2", u"30", u"1"));
    EXPECT_EQ(refusal.message,
              "You cannot mix fractional values with real values!\n"
              "PIECES; Row=1; Value=10.5\n"
              "An optimization parameter is a fractional number.=20 1/2\n");
    EXPECT_EQ(refusal.focus_edit, -1);
}

TEST_F(stock_size_search, a_fraction_finer_than_the_step_gives_the_rounding_message)
{
    add(make_part("M", u"10 1/2", u"0"));
    // The rounding index 4 appears as 1/32 in the message. Because the 1/64 step is finer than
    // that, Start is refused.
    engine.parameters.round_to_fractional_power_of_2_index = 4;  // 1/32
    const t_stock_size_refusal refusal = refusal_of("M", 1, ranges(u"20", u"30", u"1/64"));
    EXPECT_EQ(refusal.message,
              "The fractional values must be rounded to: 1/32\n"
              "An optimization parameter is a fractional number.=0 1/64\n");
}

// --- the bar search ---------------------------------------------------------

TEST_F(stock_size_search, bars_are_tried_over_the_whole_range)
{
    // The pieces total 3 x 400 + 2 x 300 = 1800. The sheet part belongs to another material and
    // stays out of this bar search.
    add(make_part("Bar", u"400", u"0", 3));
    add(make_part("Bar", u"300", u"0", 2));
    add(make_part("Sheet", u"300", u"200", 5));
    const std::vector<t_stock_size_row> rows = search("Bar", stock_material_linear, ranges(u"1000", u"1005", u"1"));

    // Lengths 1000 to 1005 in steps of 1 give six candidates. The progress maximum and the final
    // position are both 6.
    EXPECT_EQ(progress_maximum, 6);
    EXPECT_EQ(progress_position, 6);
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double length = 1000.0 + static_cast<double>(i);
        EXPECT_EQ(utf8(rows[i].length_text), std::to_string(1000 + i));
        EXPECT_DOUBLE_EQ(rows[i].length.to_double(), length);
        EXPECT_EQ(utf8(rows[i].width_text), "0");
        EXPECT_TRUE(rows[i].width.is_zero());
        // Every length needs two bars. At 1000 these are 400 + 300 + 300 and 400 + 400, so the
        // waste is 2 x 1000 - 1800 = 200, which is 10 percent.
        EXPECT_EQ(rows[i].quantity, 2);
        EXPECT_DOUBLE_EQ(rows[i].utilization, 100.0);
        EXPECT_DOUBLE_EQ(rows[i].waste, 2 * length - 1800.0);
        EXPECT_NEAR(rows[i].waste_percent, (2 * length - 1800.0) * 100.0 / (2 * length), 0.001);
    }
}

TEST_F(stock_size_search, bars_start_at_the_longest_piece)
{
    // The only piece is 1003, so candidates start there: 1003, 1004 and 1005 give three rows.
    add(make_part("Bar", u"1003", u"0"));
    const std::vector<t_stock_size_row> rows = search("Bar", stock_material_linear, ranges(u"1000", u"1005", u"1"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(utf8(rows[0].length_text), "1003");
    // 2 of 1005 wasted: 0.19900... percent, cut to three decimals.
    EXPECT_DOUBLE_EQ(rows[2].waste, 2.0);
    EXPECT_NEAR(rows[2].waste_percent, 0.199, 1e-9);
    // One of 1004 wasted is 0.0996 percent, and it is cut, not rounded, to 0.099.
    EXPECT_DOUBLE_EQ(rows[1].waste_percent, 0.099);
}

TEST_F(stock_size_search, bars_shorter_than_the_longest_piece_give_no_rows_among_shorter_pieces)
{
    // Longest first, the 1003 leads the sorted pieces and the 300s end them:
    // every row must be long enough for the 1003 as well.
    add(make_part("Bar", u"300", u"0", 3));
    // The three 300s fill one bar and the 1003 fills another, so each length needs two bars.
    add(make_part("Bar", u"1003", u"0"));
    const std::vector<t_stock_size_row> rows = search("Bar", stock_material_linear, ranges(u"1000", u"1005", u"1"));
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Builds "1003", "1004" and "1005" by adding the row index to the last digit.
        const std::u16string length = u"100" + std::u16string(1, char16_t(u'3' + i));
        EXPECT_EQ(utf8(rows[i].length_text), utf8(my_w_string(length)));
        EXPECT_DOUBLE_EQ(rows[i].utilization, 100.0);
        // The fewest bars that this length searched alone gives.
        const std::vector<t_stock_size_row> alone =
            search("Bar", stock_material_linear, ranges(length.c_str(), length.c_str(), u"1"));
        ASSERT_EQ(alone.size(), 1u);
        EXPECT_EQ(rows[i].quantity, alone[0].quantity);
        EXPECT_EQ(rows[i].quantity, 2);
        EXPECT_DOUBLE_EQ(rows[i].waste, alone[0].waste);
    }
}

TEST_F(stock_size_search, bars_shorter_than_the_longest_piece_give_no_rows)
{
    add(make_part("Bar", u"1200", u"0"));
    // The 1200 piece is longer than every candidate, so no rows come. Start still accepts, or
    // search would have reported a refusal.
    EXPECT_TRUE(search("Bar", stock_material_linear, ranges(u"1000", u"1005", u"1")).empty());
}

TEST_F(stock_size_search, a_stop_ends_the_bar_search_after_the_current_length)
{
    add(make_part("Bar", u"400", u"0", 3));
    // The stop is set once progress has reached 2. Out of a range of 101 lengths, the search ends
    // after the third row, length 1002.
    events.process_messages = [this] {
        if (progress_position == 2)
            searcher->stop_requested = 1;
    };
    // The stop is seen by the next length's callback, which still adds its
    // row.
    const std::vector<t_stock_size_row> rows = search("Bar", stock_material_linear, ranges(u"1000", u"1100", u"1"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(utf8(rows[2].length_text), "1002");
}

TEST_F(stock_size_search, inch_bars_step_by_exact_halves)
{
    add(make_part("Bar", u"48 1/2", u"0", 2));
    // Steps of 1/2 from 96 to 98 give five candidates.
    const std::vector<t_stock_size_row> rows = search("Bar", stock_material_linear, ranges(u"96", u"98", u"1/2"));
    EXPECT_EQ(progress_maximum, 5);
    const std::vector<std::string> lengths = {"96", "96 1/2", "97", "97 1/2", "98"};
    ASSERT_EQ(rows.size(), lengths.size());
    for (std::size_t i = 0; i < lengths.size(); ++i)
        EXPECT_EQ(utf8(rows[i].length_text), lengths[i]);
    // The length is kept as an exact fraction, 96 and 1/2, and not as a double.
    EXPECT_DOUBLE_EQ(rows[1].length.whole, 96.0);
    EXPECT_EQ(rows[1].length.numerator, 1);
    EXPECT_EQ(rows[1].length.denominator, 2);
    // The two pieces total 97. They need two bars up to 96 1/2, and at 97 one bar holds both with
    // no waste.
    EXPECT_EQ(rows[1].quantity, 2);
    EXPECT_EQ(rows[2].quantity, 1);
    EXPECT_DOUBLE_EQ(rows[2].waste, 0.0);
}

// A product that binary arithmetic leaves a hair below a whole number
// (1.15 * 100 = 114.99999999999999) must not lose a unit on its way into
// the optimiser.
TEST_F(stock_size_search, values_are_scaled_by_rounding)
{
    add(make_part("Bar", u"1.15", u"0"));
    const std::vector<t_stock_size_row> rows = search("Bar", stock_material_linear, ranges(u"1.15", u"1.17", u"0.01"));
    // Two decimals give a scale of 100. 1.15 must reach the optimiser as 115, or the piece would
    // not fit the 1.15 bar with zero waste.
    EXPECT_EQ(plan.scale, 100.0);
    EXPECT_TRUE(plan.decimal_mode);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[0].length.to_double(), 1.15);
    EXPECT_EQ(utf8(rows[0].length_text), "1.15");
    EXPECT_DOUBLE_EQ(rows[0].waste, 0.0);
    EXPECT_DOUBLE_EQ(rows[2].length.to_double(), 1.17);
}

// --- the sheet search -------------------------------------------------------

class sheet_kinds : public stock_size_search, public ::testing::WithParamInterface<int> {};

TEST_P(sheet_kinds, candidates_start_at_the_smallest_side_of_the_parts)
{
    // The suite runs once for each value 0, 1 and 2 of the rectangular engine setting.
    engine.parameters.rectangular.which_optimization_engine = GetParam();
    add(make_part("S", u"300", u"500"));
    add(make_part("S", u"700", u"200"));
    const std::vector<t_stock_size_row> rows =
        search("S", stock_material_rectangular, ranges(u"100", u"700", u"500", u"100", u"700", u"500"));
    // The maximum comes from the typed range: (700 - 100) / 500 = 1.2, truncated to 1, plus 1 is
    // 2, and 2 x 2 = 4.
    EXPECT_EQ(progress_maximum, 4);  // (600/500 + 1) squared, truncated
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> sizes = {
        {"200", "200"}, {"200", "700"}, {"700", "200"}, {"700", "700"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(utf8(rows[i].length_text), sizes[i].first) << i;
        EXPECT_EQ(utf8(rows[i].width_text), sizes[i].second) << i;
    }
    // No piece fits 200 x 200: no sheet, and no ratio divides by zero.
    EXPECT_EQ(rows[0].quantity, 0);
    EXPECT_DOUBLE_EQ(rows[0].utilization, 0.0);
    EXPECT_DOUBLE_EQ(rows[0].waste_percent, 0.0);
    // 200 x 700 takes only the 700 x 200 part.
    EXPECT_EQ(rows[1].quantity, 1);
    // 200 x 700 places the 700 x 200 part, 140000 of the parts' 290000 area, which is 48.2758
    // percent cut to 48.275.
    EXPECT_NEAR(rows[1].utilization, 48.275, 1e-9);
    // 700 x 700 takes both on one sheet.
    EXPECT_EQ(rows[3].quantity, 1);
    EXPECT_DOUBLE_EQ(rows[3].utilization, 100.0);
    EXPECT_DOUBLE_EQ(rows[3].waste, 490000.0 - 150000.0 - 140000.0);
    // 200000 wasted of 490000 is 40.8163 percent, cut to 40.816.
    EXPECT_NEAR(rows[3].waste_percent, 40.816, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(guillotine_nested_and_stages, sheet_kinds, ::testing::Values(0, 1, 2));

TEST_F(stock_size_search, band_thickness_is_subtracted_only_when_the_setting_says_so)
{
    // A 310 x 510 part with a band 5 thick on each side.
    t_part_fractional_or_true_shape part = make_part("S", u"310", u"510");
    for (fractional_double* band : {&part.edge_band.top_thick, &part.edge_band.left_thick,
                                    &part.edge_band.bottom_thick, &part.edge_band.right_thick})
        *band = fractional_double(5);
    add(part);
    const t_range_texts texts = ranges(u"310", u"310", u"1", u"510", u"510", u"1");

    // With the setting off, the part keeps its size and fills the 310 x 510 sheet exactly.
    std::vector<t_stock_size_row> rows = search("S", stock_material_rectangular, texts);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(utf8(rows[0].length_text), "310");
    EXPECT_EQ(utf8(rows[0].width_text), "510");
    EXPECT_DOUBLE_EQ(rows[0].waste, 0.0);

    // With the setting on, the part shrinks to 300 x 500. The waste becomes 158100 - 150000 =
    // 8100, while utilization stays 100.
    engine.parameters.rectangular.subtract_band_thickness_from_part_size = 1;
    rows = search("S", stock_material_rectangular, texts);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].waste, 310.0 * 510.0 - 300.0 * 500.0);
    EXPECT_DOUBLE_EQ(rows[0].utilization, 100.0);
}

TEST_F(stock_size_search, each_piece_has_a_candidate_sheet_of_its_own)
{
    // Five 400 x 400 pieces on a 400 x 400 sheet need five sheets, one per piece.
    add(make_part("S", u"400", u"400", 5));
    const std::vector<t_stock_size_row> rows =
        search("S", stock_material_rectangular, ranges(u"400", u"400", u"1", u"400", u"400", u"1"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].quantity, 5);
    EXPECT_DOUBLE_EQ(rows[0].utilization, 100.0);
}

TEST_F(stock_size_search, a_stop_during_a_sheet_run_adds_no_row_and_ends_the_search)
{
    add(make_part("S", u"300", u"500", 4));
    int runs = 0;
    // The stop is set at the first process_messages call, during the first sheet run. That run
    // adds no row and reports no progress.
    events.process_messages = [this, &runs] {
        if (++runs == 1)
            searcher->stop_requested = 1;
    };
    const std::vector<t_stock_size_row> rows =
        search("S", stock_material_rectangular, ranges(u"500", u"600", u"10", u"500", u"600", u"10"));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(progress_position, 0);
}

TEST_F(stock_size_search, inch_sheets_step_by_exact_halves)
{
    // The 24 1/2 x 12 piece fits exactly on the third candidate.
    add(make_part("S", u"24 1/2", u"12"));
    const std::vector<t_stock_size_row> rows =
        search("S", stock_material_rectangular, ranges(u"24", u"25", u"1/2", u"12", u"12 1/2", u"1/2"));
    EXPECT_EQ(progress_maximum, 6);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(utf8(rows[0].length_text), "24");
    EXPECT_EQ(utf8(rows[0].width_text), "12");
    EXPECT_EQ(utf8(rows[3].length_text), "24 1/2");
    EXPECT_EQ(utf8(rows[3].width_text), "12 1/2");
    EXPECT_EQ(rows[3].width.numerator, 1);
    EXPECT_EQ(rows[3].width.denominator, 2);
    EXPECT_EQ(rows[2].quantity, 1);
    EXPECT_DOUBLE_EQ(rows[2].waste, 0.0);
}

TEST_F(stock_size_search, a_material_without_sheet_parts_gives_no_rows)
{
    // A width-0 part is a bar, so this material has no sheet parts and the sheet search gives no
    // rows, even though Start accepts it.
    add(make_part("S", u"300", u"0"));
    EXPECT_TRUE(search("S", stock_material_rectangular, ranges(u"100", u"700", u"100", u"100", u"700", u"100")).empty());
}

TEST_F(stock_size_search, progress_maxima_keep_their_fallbacks)
{
    t_range_values range;
    for (fractional_double& value : range)
        value = fractional_double(1);
    // A length range this wide makes the maxima return the fixed values asserted below instead of
    // a count near two billion.
    range[max_length_edit] = fractional_double(2000000000);
    range[max_width_edit] = fractional_double(3);
    EXPECT_EQ(linear_progress_maximum(range), 536870913);
    EXPECT_EQ(rectangular_progress_maximum(range), 536870912);
    // With small ranges the maxima are plain counts. Lengths give (11 - 1) / 1 + 1 = 11, widths
    // give (3 - 1) / 1 + 1 = 3, and the rectangular maximum is 11 x 3 = 33.
    range[max_length_edit] = fractional_double(11);
    EXPECT_EQ(linear_progress_maximum(range), 11);
    EXPECT_EQ(rectangular_progress_maximum(range), 33);
}

}  // namespace
