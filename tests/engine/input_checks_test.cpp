/*
 * Checks the engine's scan of its input before any pass runs. A job mixing a non-whole decimal
 * with a fraction ends in code 10, and a fraction off the precision step ends in code 11. Each
 * error reports where the value was found and the value itself. Each entry of check_cases applies
 * one change to the same base_job and runs the engine. The later tests call the searches directly
 * with extra values and check the indexes they leave on the engine.
 */
#include "engine_jobs.h"

#include <functional>

namespace {

// Two parts (the second disabled), one extra component of parts, two stock
// sheets (the second disabled) and one catalogue component: places 0 and 1
// are parts, 2 the component of parts, 3 and 4 stock, 5 the catalogue's.
void base_job(t_cutting_engine& engine)
{
    make_quick(engine);
    add_part(engine, "wood", "600", "500", 1);
    add_part(engine, "wood", "400", "300", 1).use_it = 0;
    engine.extra_components_of_parts.items.emplace_back().quantity = frac("2");
    add_stock(engine, "wood", "3000", "2000", 5);
    add_stock(engine, "wood", "2500", "1000", 5).use_it = 0;
    engine.extra_components.items.emplace_back().quantity = frac("5");
}

// One change to base_job and the outcome it must give; a code of 0 means the run must succeed with
// one rectangular sheet.
struct t_check_case {
    const char* name;
    std::function<void(t_cutting_engine&)> change;
    int code;
    // Where the first value was found: the non-whole value for code 10, the off-step value for
    // code 11. Parameters give negative places, as the cases below show.
    int first_place;
    int second_place;  // code 10 only
    double non_whole;  // code 10 only
    const char* value; // the fraction of code 10, the misfit of code 11
};

const t_check_case check_cases[] = {
    {"non-whole part length and fraction in a disabled part",
     [](t_cutting_engine& e) {
         // The whole and fraction searches run separately: 10.5 is the non-whole value and the
         // disabled part's "20 1/2" is the fraction, so disabled parts are searched too.
         e.parts[0].length = frac("10.5");
         e.parts[1].width = frac("20 1/2");
     },
     10, 0, 1, 10.5, "20 1/2"},
    {"the whole search takes the right band before the bottom one",
     [](t_cutting_engine& e) {
         e.parts[0].edge_band.bottom_thick = frac("0.25");
         e.parts[0].edge_band.right_thick = frac("0.75");
         e.parts[1].width = frac("20 1/2");
     },
     10, 0, 1, 0.75, "20 1/2"},
    {"the fraction search takes the bottom grinding before the right one",
     [](t_cutting_engine& e) {
         e.parts[0].length = frac("10.5");
         e.parts[1].grinding.bottom_thick = frac("1/4");
         e.parts[1].grinding.right_thick = frac("3/4");
     },
     10, 0, 1, 10.5, "0 1/4"},
    {"component of parts and catalogue component",
     [](t_cutting_engine& e) {
         e.extra_components_of_parts.items[0].quantity = frac("1.5");
         e.extra_components.items[0].quantity = frac("2 1/2");
     },
     10, 2, 5, 1.5, "2 1/2"},
    {"stock is searched after the parameters",
     [](t_cutting_engine& e) {
         // The non-whole stock length is at place 3, while the fraction in a linear parameter is
         // reported at place -14.
         e.stock[0].length = frac("3000.5");
         e.parameters.linear.waste_greater_equal_to = frac("1 1/2");
     },
     10, 3, -14, 3000.5, "1 1/2"},
    {"the stock's right trim before its bottom trim",
     [](t_cutting_engine& e) {
         e.stock[1].trim.bottom_thick = frac("0.25");
         e.stock[1].trim.right_thick = frac("0.75");
         e.parameters.rectangular.cutter_thickness = frac("3 1/2");
     },
     10, 4, -1, 0.75, "3 1/2"},
    {"grinding finer than the step",
     [](t_cutting_engine& e) { e.parts[0].grinding.top_thick = frac("0 1/64"); }, 11, 0, 0, 0, "0 1/64"},
    {"a fraction off the step",
     [](t_cutting_engine& e) { e.parts[1].width = frac("2 3/64"); }, 11, 1, 0, 0, "2 3/64"},
    {"a parameter off the step",
     [](t_cutting_engine& e) { e.parameters.rectangular.edge_band_tollerance = frac("1/3"); }, 11, -6, 0, 0,
     "0 1/3"},
    {"a disabled stock item off the step",
     [](t_cutting_engine& e) { e.stock[1].length = frac("2499 1/3"); }, 11, 4, 0, 0, "2499 1/3"},
    {"a decimal within 1e-6 of a whole number beside a fraction",
     [](t_cutting_engine& e) {
         // 600.0000004 and 399.9999996 lie within 1e-6 of whole numbers, so even with a fraction
         // present there is no code 10.
         e.parts[0].length = frac("600.0000004");
         e.parts[1].length = frac("399.9999996");
         e.stock[1].width = frac("999 1/2");
     },
     0, 0, 0, 0, nullptr},
    {"the catalogue's quantities are not held to the step",
     [](t_cutting_engine& e) { e.extra_components.items[0].quantity = frac("1/64"); }, 0, 0, 0, 0, nullptr},
    {"a decimal cutter thickness with no fraction anywhere",
     [](t_cutting_engine& e) { e.parameters.rectangular.cutter_thickness = frac("3.2"); }, 0, 0, 0, 0, nullptr},
};

TEST(InputChecks, CodesPlacesAndValues)
{
    for (const t_check_case& c : check_cases) {
        SCOPED_TRACE(c.name);
        t_cutting_engine engine;
        base_job(engine);
        c.change(engine);
        const t_error_with_info result = engine.run_all_materials(nullptr, 0, 0);
        // stop_flag ends set whether the run failed its checks or finished.
        EXPECT_EQ(engine.stop_flag, 1);
        if (c.code == 0) {
            EXPECT_EQ(result.error_code, 0);
            EXPECT_EQ(engine.sheets_2d->count, 1);
            continue;
        }
        EXPECT_EQ(result.error_code, c.code);
        EXPECT_EQ(result.second_code, 0);
        EXPECT_EQ(result.int_info[0], c.first_place);
        EXPECT_EQ(text_of(result.fractional_info[0]), c.value);
        if (c.code == 10) {
            EXPECT_EQ(result.int_info[1], c.second_place);
            EXPECT_DOUBLE_EQ(result.double_info[0], c.non_whole);
        }
        EXPECT_EQ(engine.outcome.error_code, c.code);
        // No pass ran.
        EXPECT_EQ(engine.sheets_2d->count, 0);
        EXPECT_EQ(engine.seconds_2d, 0.0);
    }
}

TEST(InputChecks, StepFollowsThePrecisionIndex)
{
    t_cutting_engine engine;
    base_job(engine);
    engine.parts[1].grinding.top_thick = frac("0 1/64");
    // With precision index 5, the 1/64 grinding no longer stops the run with code 11. The fraction
    // is still found, so fraction_check_index moves away from -100.
    engine.parameters.round_to_fractional_power_of_2_index = 5;
    EXPECT_EQ(engine.run_all_materials(nullptr, 0, 0).error_code, 0);
    EXPECT_NE(engine.fraction_check_index, -100);
}

TEST(InputChecks, CallersValuesComeAfterTheParameters)
{
    t_cutting_engine engine;
    base_job(engine);
    // A whole 7, a fraction 7 1/3 and a decimal 2.5. Each search picks the value of its own kind,
    // and any caller's value is reported at place -35.
    const fractional_double extra[] = {frac("7"), frac("7 1/3"), frac("2.5")};

    fractional_double fraction;
    EXPECT_TRUE(engine.find_fraction_in_parts_and_parameters(extra, 3, fraction));
    EXPECT_EQ(engine.fraction_check_index, -35);
    EXPECT_EQ(text_of(fraction), "7 1/3");

    double non_whole = 0;
    // The whole search passes over "7 1/3" and returns 2.5, so a value written as a fraction is
    // left to the fraction search.
    EXPECT_TRUE(engine.find_non_whole_value_in_parts_and_parameters(extra, 3, non_whole));
    EXPECT_EQ(engine.whole_check_index, -35);
    EXPECT_EQ(non_whole, 2.5);

    int place = 0;
    // 1/3 is off the step for index 5, so the check fails on the caller's values.
    EXPECT_FALSE(engine.fractions_fit_step_in_parts_and_parameters(extra, 3, 5, fraction, place));
    EXPECT_EQ(place, -35);
    // The step check leaves the engine's indexes alone.
    EXPECT_EQ(engine.fraction_check_index, -35);

    // Without the caller's values nothing is found, and the searches clear
    // their indexes.
    EXPECT_FALSE(engine.find_fraction_in_input(fraction));
    EXPECT_EQ(engine.fraction_check_index, -100);
    EXPECT_FALSE(engine.find_non_whole_value_in_input(non_whole));
    EXPECT_EQ(engine.whole_check_index, -100);
    EXPECT_TRUE(engine.fractions_fit_step_in_input(5, fraction, place));
    EXPECT_EQ(place, -100);
}

TEST(InputChecks, HugeWholeValuesAreNotSqueezedIntoIntegers)
{
    t_cutting_engine engine;
    base_job(engine);
    // The non-whole value in the disabled part is found at place 1.
    engine.parts[1].length = frac("12345678901234.5");
    double non_whole = 0;
    EXPECT_TRUE(engine.find_non_whole_value_in_input(non_whole));
    EXPECT_EQ(engine.whole_check_index, 1);
    // A whole value far beyond the range of int is still judged whole and not reported.
    engine.parts[1].length = frac("12345678901234");
    EXPECT_FALSE(engine.find_non_whole_value_in_input(non_whole));
}

} // namespace
