// The messages of outcomes 10 and 11 name each offending value by where
// the user finds it: a grid row, the extra components, or a setting.

#include "translations/run_outcome_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "../case_names.h"
#include "../translations/ui_text_table_guard.h"
#include "core/base/text_to_fractional.h"
#include "translations/ui_language.h"

namespace {

class run_outcome_texts : public ::testing::Test {
protected:
    run_outcome_texts() { load_ui_language("English"); }
    ui_text_table_guard texts_;
    // 2 parts, 1 extra component of parts, 3 stock items.
    t_place_counts counts{2, 1, 3};
};

TEST_F(run_outcome_texts, MixedNumbersNameTheTwoRows)
{
    EXPECT_EQ(make_mixed_number_error_text(0, 10.5, 1, text_to_fractional(u"20 1/2"), counts),
              "You cannot mix fractional values with real values!\n"
              "PIECES; Row=1; Value=10.5\n"
              "PIECES; Row=2; Value=20 1/2\n");
}

TEST_F(run_outcome_texts, FractionFinerThanTheStep)
{
    EXPECT_EQ(make_fraction_rounding_error_text(-1, text_to_fractional(u"1/64"), counts, 5),
              "The fractional values must be rounded to: 1/32\n"
              "Cut thickness=0 1/64\n");
}

struct place_case {
    int place;
    std::string line;
};

void PrintTo(const place_case& c, std::ostream* out)
{
    *out << "place " << c.place;
}

class place_lines : public run_outcome_texts, public ::testing::WithParamInterface<place_case> {};

// The line after the header of code 11 for a value of 3/4 at each place.
TEST_P(place_lines, DecodeThePlace)
{
    const std::string header = "The fractional values must be rounded to: 1/32\n";
    EXPECT_EQ(make_fraction_rounding_error_text(GetParam().place, text_to_fractional(u"3/4"), counts, 5),
              header + GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, place_lines,
    ::testing::Values(place_case{-2, "Maximal cut length=0 3/4\n"}, place_case{-3, "Minimal break size=0 3/4\n"},
                      place_case{-12, "Minimal useful size=0 3/4\n"}, place_case{-14, "The range for waste=0 3/4\n"},
                      place_case{-35, "An optimization parameter is a fractional number.=0 3/4\n"},
                      place_case{-7, ""}, place_case{-100, ""}, place_case{1, "PIECES; Row=2; Value=0 3/4\n"},
                      // The extra components of parts always show a decimal.
                      place_case{2, "Extra components attached to parts [Quantity]=0.75\n"},
                      place_case{3, "STOCK; Row=1; Value=0 3/4\n"}, place_case{5, "STOCK; Row=3; Value=0 3/4\n"},
                      place_case{6, "Extra Components; Row=1; Value=0 3/4\n"}));

TEST_F(run_outcome_texts, RealParameterInTheFirstPlace)
{
    EXPECT_EQ(make_mixed_number_error_text(-35, 0.25, 4, text_to_fractional(u"1 1/8"), counts),
              "You cannot mix fractional values with real values!\n"
              "An optimization parameter is a real number.=0.25\n"
              "STOCK; Row=2; Value=1 1/8\n");
}

}  // namespace
