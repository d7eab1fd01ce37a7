/*
 * Checks split_panel_can_resize against a table of cases, each a gtest parameter named by its what
 * text through described_case_name. Each case gives a panel, the new total size and the expected
 * answer. The halves are compared only when the resize is allowed.
 */
#include <gtest/gtest.h>

#include "../case_names.h"
#include "app/split_resize_rule.h"

namespace {

// A panel of 1000 split 600 + 395 with a bar of 5 and a minimum of 200:
// growing is free, shrinking comes out of the first half down to 200, then
// out of the second, and nothing at or below 2 * 200 + 5 is allowed.
struct split_case {
    const char* what;
    t_split_panel panel;
    int new_size;
    bool allowed;
    int first;
    int second;
};

// Lets gtest print a failing case by its what text instead of its raw bytes.
void PrintTo(const split_case& c, std::ostream* out)
{
    *out << c.what;
}

// Worked sizes from the table: at 599 the result is 394 + 200 + 5. For first_small at 700 it is
// 250 + 445 + 5, and at 406 it is 201 + 200 + 5. At 405 the halves would leave only 200 each,
// which is refused.
constexpr t_split_panel shown{true, 1000, 600, 395, 5, 200};
constexpr t_split_panel first_small{true, 1000, 250, 745, 5, 200};
// A panel that isn't shown allows any size and reports its halves unchanged.
constexpr t_split_panel hidden{false, 1000, 600, 395, 5, 200};

class split_resize_rule : public ::testing::TestWithParam<split_case> {};

TEST_P(split_resize_rule, follows_its_limits)
{
    const split_case& c = GetParam();
    const t_split_resize result = split_panel_can_resize(c.panel, c.new_size);
    EXPECT_EQ(result.allowed, c.allowed);
    if (c.allowed) {
        EXPECT_EQ(result.first, c.first);
        EXPECT_EQ(result.second, c.second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    sizes, split_resize_rule,
    ::testing::Values(split_case{"growing_keeps_the_halves", shown, 1200, true, 600, 395},
                      split_case{"same_size_keeps_the_halves", shown, 1000, true, 600, 395},
                      split_case{"shrinking_takes_from_the_first_half", shown, 900, true, 500, 395},
                      split_case{"first_half_down_to_the_minimum", shown, 600, true, 200, 395},
                      split_case{"a_large_step_keeps_the_second_half_at_the_minimum", shown, 599, true, 394, 200},
                      split_case{"second_half_when_the_first_is_small", first_small, 700, true, 250, 445},
                      split_case{"just_above_the_limit", first_small, 406, true, 201, 200},
                      split_case{"at_the_limit_is_refused", shown, 405, false, 0, 0},
                      split_case{"below_the_limit_is_refused", shown, 100, false, 0, 0},
                      split_case{"hidden_panel_takes_any_size", hidden, 100, true, 600, 395}),
    described_case_name<split_case>);

}  // namespace
