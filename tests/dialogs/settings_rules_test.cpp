// The window-free rules of the settings windows, as tables.

#include <gtest/gtest.h>

#include <string>

#include "dialogs/interface_settings_rules.h"
#include "dialogs/shown_choice.h"
#include "dialogs/size_edit_checks.h"

namespace {

// One text and the fault that size_text_fault is expected to find in it.
struct size_text_verdict_case {
    const char16_t* text;
    t_size_text_fault verdict;
};

TEST(size_text_fault, tells_numbers_from_other_texts_and_negatives)
{
    // A small tolerance below zero counts as zero, and any other negative, fractions included, is
    // negative. Blanks only, a comma decimal, a zero denominator or a unit after the number are
    // not numbers.
    const size_text_verdict_case cases[] = {
        {u"0", t_size_text_fault::none},
        {u"4", t_size_text_fault::none},
        {u" 2.5 ", t_size_text_fault::none},
        {u"3/16", t_size_text_fault::none},
        {u"1 1/2", t_size_text_fault::none},
        {u"-0.0000001", t_size_text_fault::none},  // within the tolerance of 0
        {u"", t_size_text_fault::not_a_number},
        {u"   ", t_size_text_fault::not_a_number},
        {u"0,5", t_size_text_fault::not_a_number},
        {u"abc", t_size_text_fault::not_a_number},
        {u"1/0", t_size_text_fault::not_a_number},
        {u"3 mm", t_size_text_fault::not_a_number},
        {u"-2", t_size_text_fault::negative},
        {u"-1/2", t_size_text_fault::negative},
        {u"-0.001", t_size_text_fault::negative},
    };
    // Each char16_t is narrowed to a char for the failure label, which reads correctly for ASCII
    // texts like these.
    for (const size_text_verdict_case& c : cases)
        EXPECT_EQ(size_text_fault(c.text), c.verdict) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
}

// shown_choice gives -1, which selects nothing, for a value outside 0 to count-1. read_choice maps
// that -1 back to count, so with a count of 5 a stored 5 shows nothing and still reads back as 5.
TEST(shown_choice, a_value_the_control_cannot_show_selects_nothing_and_is_kept)
{
    EXPECT_EQ(shown_choice(0, 5), 0);
    EXPECT_EQ(shown_choice(4, 5), 4);
    EXPECT_EQ(shown_choice(5, 5), -1);
    EXPECT_EQ(shown_choice(-1, 5), -1);
    EXPECT_EQ(read_choice(2, 5), 2);
    EXPECT_EQ(read_choice(-1, 5), 5);
}

// The extension is lowered before it becomes the logo name. gif and an empty extension give an
// empty name.
TEST(logo_file_name, follows_the_extension_in_lower_case)
{
    EXPECT_EQ(logo_file_name_for_extension("bmp"), "logo.bmp");
    EXPECT_EQ(logo_file_name_for_extension("JPG"), "logo.jpg");
    EXPECT_EQ(logo_file_name_for_extension("Jpeg"), "logo.jpeg");
    EXPECT_EQ(logo_file_name_for_extension("png"), "logo.png");
    EXPECT_EQ(logo_file_name_for_extension("gif"), "");
    EXPECT_EQ(logo_file_name_for_extension(""), "");
}

struct thickness_case {
    const char16_t* text;
    int thickness;
    const char16_t* corrected;
};

TEST(line_thickness, only_a_positive_whole_number_stands)
{
    // Any text that is not a whole number of at least 1 falls back to 1. The corrected text is the
    // number written again, so 007 reads as 7 and is shown as 7.
    const thickness_case cases[] = {
        {u"3", 3, u"3"},       {u"1", 1, u"1"},    {u"", 1, u"1"},      {u"0", 1, u"1"},
        {u"007", 7, u"7"},     {u"-4", 1, u"1"},   {u"2.5", 1, u"1"},   {u"x", 1, u"1"},
        {u"12", 12, u"12"},
    };
    for (const thickness_case& c : cases) {
        EXPECT_EQ(line_thickness_of_text(c.text), c.thickness);
        EXPECT_EQ(corrected_line_thickness_text(c.text), std::u16string(c.corrected));
    }
}

}  // namespace
