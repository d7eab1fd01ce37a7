/*
 * Tests the two cut-list builders on one fixed sheet across template settings, layout kinds and
 * the relative flag. build_cut_list_text_2d makes the wide file text: its lines end in CRLF, it is
 * framed by before_sheet and after_sheet, and it uses relative cuts when asked.
 * build_cut_list_text_2d_utf8 makes the view text: its lines are joined by LF with no final
 * newline, there is no frame, and it always uses the absolute cuts. Both outputs start as "old" so
 * the tests show they are replaced rather than appended to.
 */
#include <gtest/gtest.h>

#include <string>

#include "storage/cut_list_text.h"
#include "xml_support.h"

namespace {

fractional_double number(double x)
{
    // Builds the fractional value from a decimal through set_decimal.
    fractional_double value;
    value.set_decimal(x);
    return value;
}

// The top point is written as the cut's start and the bottom point as its end, in that order, on
// each line.
t_cut_fractional cut(double x1, double y1, double x2, double y2, double thickness, int level)
{
    t_cut_fractional c;
    c.top_x = number(x1);
    c.top_y = number(y1);
    c.bottom_x = number(x2);
    c.bottom_y = number(y2);
    c.thickness = number(thickness);
    c.level = level;
    return c;
}

// Two absolute cuts and one relative cut.
t_solution_fractional_2d sheet()
{
    t_solution_fractional_2d s;
    // The first cut runs across at level 0 and the second runs down at level 1. Thickness 3.2 only
    // shows where the layout kind allows it.
    s.cuts = {cut(0, 600, 2800, 600, 3.2, 0), cut(1400, 0, 1400, 600, 3.2, 1)};
    s.cuts_relative = {cut(0, 10, 5, 10, 4, 2)};
    return s;
}

// The machine-program form of the templates: prefixes G0 and G1, a blank
// between the values, no frame.
t_export_cuts_settings machine_program()
{
    t_export_cuts_settings s;
    s.separator = my_w_string(u" ");
    s.start_cut_prefix = my_w_string(u"G0");
    s.end_cut_prefix = my_w_string(u"G1");
    s.before_sheet = my_w_string();
    s.after_sheet = my_w_string();
    s.start_end_cut_on_the_same_line = 0;
    return s;
}

// layout_kind 0 shows thickness, 1 never shows it, and 2 also shows the level, as the cases below
// bear out. relative picks cuts_relative for the file text only.
struct cut_list_case {
    const char* what;
    t_export_cuts_settings settings;
    int layout_kind;
    int relative;
    std::string file_text;
    std::string view_text;
};

// Printed as its name, so that the listed test names hold no raw bytes.
void PrintTo(const cut_list_case& c, std::ostream* os)
{
    *os << c.what;
}

// Works on a copy, so the shared base settings are never changed. Because it takes a plain
// function pointer, only captureless lambdas can be passed.
t_export_cuts_settings with(t_export_cuts_settings s, void (*change)(t_export_cuts_settings&))
{
    change(s);
    return s;
}

class cut_list_text : public ::testing::TestWithParam<cut_list_case> {};

TEST_P(cut_list_text, for_a_file_and_for_the_view)
{
    const cut_list_case& c = GetParam();
    const t_solution_fractional_2d s = sheet();
    my_w_string file_text(u"old");
    build_cut_list_text_2d(s, file_text, c.settings, c.layout_kind, c.relative);
    EXPECT_EQ(file_text.to_utf8().str(), c.file_text);
    my_utf8_string view_text("old");
    build_cut_list_text_2d_utf8(s, view_text, c.settings, c.layout_kind);
    EXPECT_EQ(view_text.str(), c.view_text);
}

// With start and end on separate lines, the start line keeps its trailing separator, as in "G0 X0
// Y600 \r\n". With both on one line, the file text leaves out the end prefix, but the view text
// keeps it.
const cut_list_case cut_list_cases[] = {
    {"machine program on two lines per cut", machine_program(), 0, 0,
     "G0 X0 Y600 \r\nG1 X2800 Y600\r\nG0 X1400 Y0 \r\nG1 X1400 Y600\r\n",
     "G0 X0 Y600 \nG1 X2800 Y600\nG0 X1400 Y0 \nG1 X1400 Y600"},
    {"the view puts the end prefix on one-line cuts too",
     with(machine_program(), [](t_export_cuts_settings& s) { s.start_end_cut_on_the_same_line = 1; }), 0, 0,
     "G0 X0 Y600 X2800 Y600\r\nG0 X1400 Y0 X1400 Y600\r\n", "G0 X0 Y600 G1 X2800 Y600\nG0 X1400 Y0 G1 X1400 Y600"},
    {"defaults frame the file text", t_export_cuts_settings(), 0, 0,
     "//New sheet\r\nX0;Y600;X2800;Y600\r\nX1400;Y0;X1400;Y600\r\n//End of the sheet\r\n",
     "X0;Y600;X2800;Y600\nX1400;Y0;X1400;Y600"},
    {"thickness of a guillotine layout",
     with(t_export_cuts_settings(), [](t_export_cuts_settings& s) { s.show_thickness = 1, s.show_level = 1; }), 0, 0,
     "//New sheet\r\nX0;Y600;X2800;Y600;3.2\r\nX1400;Y0;X1400;Y600;3.2\r\n//End of the sheet\r\n",
     "X0;Y600;X2800;Y600;3.2\nX1400;Y0;X1400;Y600;3.2"},
    {"a nested layout never shows the thickness",
     with(t_export_cuts_settings(), [](t_export_cuts_settings& s) { s.show_thickness = 1, s.show_level = 1; }), 1, 0,
     "//New sheet\r\nX0;Y600;X2800;Y600\r\nX1400;Y0;X1400;Y600\r\n//End of the sheet\r\n",
     "X0;Y600;X2800;Y600\nX1400;Y0;X1400;Y600"},
    {"levels only in n stage layouts",
     with(t_export_cuts_settings(), [](t_export_cuts_settings& s) { s.show_thickness = 1, s.show_level = 1; }), 2, 0,
     "//New sheet\r\nX0;Y600;X2800;Y600;3.2;0\r\nX1400;Y0;X1400;Y600;3.2;1\r\n//End of the sheet\r\n",
     "X0;Y600;X2800;Y600;3.2;0\nX1400;Y0;X1400;Y600;3.2;1"},
    {"relative cuts for the file, absolute for the view",
     with(t_export_cuts_settings(), [](t_export_cuts_settings& s) { s.after_sheet = my_w_string(); }), 0, 1,
     "//New sheet\r\nX0;Y10;X5;Y10\r\n", "X0;Y600;X2800;Y600\nX1400;Y0;X1400;Y600"},
};

INSTANTIATE_TEST_SUITE_P(cases, cut_list_text, ::testing::ValuesIn(cut_list_cases), case_name<cut_list_case>);

TEST(cut_list_text, a_sheet_without_the_chosen_cuts_gives_an_empty_text)
{
    t_solution_fractional_2d s = sheet();
    s.cuts_relative.clear();
    my_w_string file_text(u"old");
    // Relative cuts are chosen but the list is empty, so the result is empty and not even the
    // frame is written.
    build_cut_list_text_2d(s, file_text, t_export_cuts_settings(), 0, 1);
    EXPECT_TRUE(file_text.is_empty());  // no before_sheet either
    s.cuts.clear();
    my_utf8_string view_text("old");
    build_cut_list_text_2d_utf8(s, view_text, t_export_cuts_settings(), 0);
    EXPECT_TRUE(view_text.is_empty());
}

TEST(cut_list_text, fractions_and_wide_templates)
{
    t_solution_fractional_2d s;
    t_cut_fractional c = cut(0, 0, 0, 0, 0, 0);
    // "12 3/4" is printed back as written, so a fraction is not turned into a decimal.
    c.bottom_x.parse_text("12 3/4");
    s.cuts = {c};
    t_export_cuts_settings settings;
    settings.before_sheet = my_w_string();
    settings.after_sheet = my_w_string();
    settings.X_prefix = my_w_string(u"\u0425=");
    my_w_string file_text;
    build_cut_list_text_2d(s, file_text, settings, 0, 0);
    // The non-ASCII X prefix survives in the wide text, while Y and the semicolon separator come
    // from the defaults.
    EXPECT_EQ(file_text.str(), u"\u0425=0;Y0;\u0425=12 3/4;Y0\r\n");
}

} // namespace
