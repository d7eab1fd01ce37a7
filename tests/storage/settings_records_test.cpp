/*
 * Tests the XML writing and reading of the settings records, and the arithmetic that turns margin
 * percentages into pixels. The records covered are company, print margins and options, statistics
 * options, DXF export options, cut export settings and solution display options. Four helpers
 * drive every record the same way: written turns a record into text, read_fragment parses text and
 * reads it, read_back writes and then reads into a default record, and element_names lists the
 * written children in order. Most round-trip tests compare written text rather than fields, so one
 * equality covers every written member, and members that are never written drop out of the
 * comparison. Reader tests first set values away from the defaults, so the result shows which
 * missing elements reset and which are kept.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "storage/company.h"
#include "storage/dxf_export_options.h"
#include "storage/export_cuts_settings.h"
#include "storage/print_options.h"
#include "storage/print_statistics_options.h"
#include "storage/show_info_solution.h"
#include "xml_support.h"

namespace {

// The record's element as text, written under name.
template <typename Record>
std::string written(const Record& record, const char* name = "r")
{
    // The document owns the element, so the text is taken before the document goes out of scope on
    // return.
    pugi::xml_document document;
    pugi::xml_node element = document.append_child(name);
    record.write_xml(element);
    return xml_text(element);
}

// Parses text into a local document and reads the record from its root element; the document dies
// on return, so the reader has only this call to use the nodes.
template <typename Record>
void read_fragment(Record& record, const std::string& text)
{
    pugi::xml_document document;
    record.read_xml(parse_fragment(document, text));
}

// Writes the record and reads it into a default one.
template <typename Record>
Record read_back(const Record& record)
{
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("r");
    record.write_xml(element);
    // A default record, so anything the reader leaves alone shows up as a default value rather
    // than the source's value.
    Record back;
    back.read_xml(element);
    return back;
}

// The writer's children as space-separated names in order, which pins the file layout and not just
// the content.
template <typename Record>
std::string element_names(const Record& record)
{
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("r");
    record.write_xml(element);
    return child_names(element);
}

// Every text member holds non-ASCII letters, and the name also holds XML-special characters, so a
// round trip tests escaping and Unicode together.
t_company full_company()
{
    t_company c;
    c.name = my_w_string(u"Atelier \u0218tef & <Co>");
    c.address_line1 = my_w_string(u"Strada 1");
    c.address_line2 = my_w_string(u"Bloc 2");
    c.city = my_w_string(u"Ia\u0219i");
    c.zip = my_w_string(u"700");
    c.email = my_w_string(u"a@b.c");
    c.phone = my_w_string(u"+40 1");
    return c;
}

} // namespace

TEST(company, written_in_order_and_read_back)
{
    const t_company c = full_company();
    EXPECT_EQ(element_names(c), "name address_line1 address_line2 city zip email phone");
    const t_company back = read_back(c);
    // Comparing the written text checks all seven members at once.
    EXPECT_EQ(written(back), written(c));
    EXPECT_EQ(back.city.str(), u"Ia\u0219i");
}

TEST(company, a_missing_element_empties_its_text)
{
    t_company c = full_company();
    // The reader empties every text whose element is missing, so the result equals a default
    // record with only the name set.
    read_fragment(c, "<my_company><name>Only</name></my_company>");
    t_company expected;
    expected.name = my_w_string(u"Only");
    EXPECT_EQ(written(c), written(expected));
}

TEST(print_margins, written_percentages_first)
{
    // Percentages are written before the pixel margins.
    EXPECT_EQ(element_names(t_print_margins()),
              "top_percent left_percent bottom_percent right_percent top left bottom right");
}

// One reading case: a description, the children placed inside the element, and the expected value
// of each side.
struct margins_case {
    const char* what;
    const char* children;
    // top, left, bottom, right as {percent, pixels}
    int expected[4][2];
};

// Printed as its name, so that the listed test names hold no raw bytes.
void PrintTo(const margins_case& c, std::ostream* os)
{
    *os << c.what;
}

class print_margins_reading : public ::testing::TestWithParam<margins_case> {};

// The record starts with pixel margins 1, 2, 3, 4 and percentages 11 to 14,
// so kept and default values show.
TEST_P(print_margins_reading, side_by_side)
{
    t_print_margins m;
    m.top = 1, m.left = 2, m.bottom = 3, m.right = 4;
    m.top_percent = 11, m.left_percent = 12, m.bottom_percent = 13, m.right_percent = 14;
    // Wraps the case's children in one element, so each case reads a whole record.
    read_fragment(m, std::string("<m>") + GetParam().children + "</m>");
    // Gathered per side, so one loop checks all four in the same order as expected.
    const int got[4][2] = {{m.top_percent, m.top}, {m.left_percent, m.left},
                           {m.bottom_percent, m.bottom}, {m.right_percent, m.right}};
    for (int side = 0; side < 4; ++side) {
        EXPECT_EQ(got[side][0], GetParam().expected[side][0]) << "side " << side;
        EXPECT_EQ(got[side][1], GetParam().expected[side][1]) << "side " << side;
    }
}

// Three rules show across the cases. A side with neither element gets percent 5 and pixels 10. A
// percent element alone sets the percent and keeps the pixels, so right becomes 9 and 4. A plain
// element alone is read as the percentage and the pixels are kept, so top becomes 7 percent with
// pixels still 1.
const margins_case margins_cases[] = {
    {"only the plain top is an older percentage", "<top>7</top>", {{7, 1}, {5, 10}, {5, 10}, {5, 10}}},
    {"percent and plain", "<left_percent>3</left_percent><left>40</left>", {{5, 10}, {3, 40}, {5, 10}, {5, 10}}},
    {"percent alone keeps the pixels", "<right_percent>9</right_percent>", {{5, 10}, {5, 10}, {5, 10}, {9, 4}}},
    {"nothing gives 5 and 10", "", {{5, 10}, {5, 10}, {5, 10}, {5, 10}}},
    {"all eight",
     "<top_percent>1</top_percent><left_percent>2</left_percent><bottom_percent>3</bottom_percent>"
     "<right_percent>4</right_percent><top>5</top><left>6</left><bottom>7</bottom><right>8</right>",
     {{1, 5}, {2, 6}, {3, 7}, {4, 8}}},
};

INSTANTIATE_TEST_SUITE_P(cases, print_margins_reading, ::testing::ValuesIn(margins_cases),
                         case_name<margins_case>);

// One page: the percentage set on all four sides, the page width and height, and the expected
// pixel margins.
struct page_case {
    const char* what;
    std::int32_t percent;
    std::int32_t width, height;
    std::int32_t horizontal, vertical;  // left and right; top and bottom
};

// Printed as its name, so that the listed test names hold no raw bytes.
void PrintTo(const page_case& c, std::ostream* os)
{
    *os << c.what;
}

class print_margins_from_percent : public ::testing::TestWithParam<page_case> {};

TEST_P(print_margins_from_percent, stay_within_the_page)
{
    const page_case& c = GetParam();
    t_print_margins m;
    m.top_percent = m.left_percent = m.bottom_percent = m.right_percent = c.percent;
    // Left and right follow the width, top and bottom the height.
    compute_print_margins_from_percent(m, c.width, c.height);
    EXPECT_EQ(m.left, c.horizontal);
    EXPECT_EQ(m.right, c.horizontal);
    EXPECT_EQ(m.top, c.vertical);
    EXPECT_EQ(m.bottom, c.vertical);
}

// Margins are the percentage of the side, truncated toward zero and held between 0 and the side.
// For example, 5 percent of 4961 is 248.05, giving 248, and 5 percent of 7016 is 350.8, giving
// 350. A percentage of INT32_MAX gives the full width and height rather than overflowing, and any
// negative one, down to INT32_MIN, gives 0.
const page_case page_cases[] = {
    {"default 5 percent of a page", 5, 4961, 7016, 248, 350},
    {"truncated toward zero", 3, 99, 101, 2, 3},
    {"a huge percentage would overflow 32 bits", INT32_MAX, 4961, 7016, 4961, 7016},
    {"a negative percentage gives no margin", -20, 4961, 7016, 0, 0},
    {"the most negative percentage", INT32_MIN, 4961, 7016, 0, 0},
    {"an empty page", 5, 0, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(cases, print_margins_from_percent, ::testing::ValuesIn(page_cases), case_name<page_case>);

TEST(print_options, written_in_order_and_read_back)
{
    t_print_options o;
    o.sheets_per_page_horizontal = 3;
    o.sheets_per_page_vertical = 2;
    o.print_magnification = 87.25;
    o.print_only_usable_part = 1;
    o.fill_wastes = 0;
    o.print_margins.left_percent = 8;
    o.print_margins.bottom = 77;
    // The two flags are written before the magnification, and the margins come last as one child.
    EXPECT_EQ(element_names(o), "sheets_per_page_horizontal sheets_per_page_vertical print_only_usable_part "
                                "fill_wastes print_magnification print_margins");
    const t_print_options back = read_back(o);
    EXPECT_EQ(written(back), written(o));
    // 87.25 is exact in binary, so the double compares exactly after the trip.
    EXPECT_EQ(back.print_magnification, 87.25);
}

TEST(print_options, an_empty_element_gives_defaults_and_keeps_the_margins)
{
    t_print_options o;
    o.sheets_per_page_horizontal = 3;
    o.sheets_per_page_vertical = 2;
    o.print_magnification = 50;
    o.print_only_usable_part = 1;
    o.fill_wastes = 0;
    o.print_margins.top_percent = 9;
    o.print_margins.right = 33;
    // An empty element resets the scalar settings to 1 and 1 sheets per page, 100 percent
    // magnification, print_only_usable_part 0 and fill_wastes 1. It leaves the margins alone,
    // since there is no margins child to read.
    read_fragment(o, "<print_options/>");
    EXPECT_EQ(o.sheets_per_page_horizontal, 1);
    EXPECT_EQ(o.sheets_per_page_vertical, 1);
    EXPECT_EQ(o.print_magnification, 100.0);
    EXPECT_EQ(o.print_only_usable_part, 0);
    EXPECT_EQ(o.fill_wastes, 1);
    EXPECT_EQ(o.print_margins.top_percent, 9);
    EXPECT_EQ(o.print_margins.right, 33);
}

TEST(print_options, flags_are_set_above_zero)
{
    t_print_options o;
    // Flags become 1 for values above zero and 0 otherwise, so 2 gives 1 and -1 gives 0.
    read_fragment(o, "<p><print_only_usable_part>2</print_only_usable_part><fill_wastes>-1</fill_wastes></p>");
    EXPECT_EQ(o.print_only_usable_part, 1);
    EXPECT_EQ(o.fill_wastes, 0);
}

TEST(print_statistics_options, written_in_order_and_a_missing_flag_reads_as_one)
{
    t_print_statistics_options o;
    EXPECT_EQ(element_names(o), "utilized_parts utilized_stock garbage_waste reused_waste materials finals "
                                "summary title edge_bands extra_components price");
    o.title = 1;
    o.materials = 0;
    o.price = 0;
    // materials and price at 0 must survive the trip along with title.
    EXPECT_EQ(written(read_back(o)), written(o));

    // Reading starts from the defaults: title 0 is taken, while materials and price, absent here,
    // go back to their default values.
    read_fragment(o, "<print_statistics_options_2d><title>0</title></print_statistics_options_2d>");
    t_print_statistics_options expected;
    expected.title = 0;
    EXPECT_EQ(written(o), written(expected));
    // A missing flag reads as one, so an element with no children sets title back to 1.
    read_fragment(o, "<x/>");
    EXPECT_EQ(o.title, 1);
}

TEST(dxf_export_options, written_in_the_files_order)
{
    // The three variants write different element sets in different orders, and the 2d list holds
    // no export_cuts element.
    EXPECT_EQ(element_names(t_dxf_export_options_2d()),
              "export_all_diagrams export_all_diagrams_in_one_file export_sheet_info export_sheet_contour "
              "export_parts_size export_parts_label export_parts_contour export_parts_customer "
              "export_waste_contour export_waste_size measurement_unit font_height text_layer_name "
              "sheet_layer_name parts_layer_name cuts_layer_name waste_layer_name");
    EXPECT_EQ(element_names(t_dxf_export_options_any()),
              "export_sheet_info export_sheet_contour export_parts_contour measurement_unit font_height "
              "text_layer_name sheet_layer_name parts_layer_name export_all_diagrams "
              "export_all_diagrams_in_one_file");
    EXPECT_EQ(element_names(t_dxf_export_options_1d()),
              "export_bar_info export_bar_contour export_parts_contour export_parts_size export_parts_label "
              "export_parts_customer export_waste_contour export_waste_size measurement_unit font_height "
              "text_layer_name bar_layer_name parts_layer_name waste_layer_name");
}

TEST(dxf_export_options, the_2d_options_read_back_but_for_the_cuts_switch)
{
    t_dxf_export_options_2d o;
    o.export_all_diagrams = 1;
    o.export_all_diagrams_in_one_file = 1;
    o.export_sheet_info = 0;
    o.export_sheet_contour = 0;
    o.export_parts_customer = 1;
    o.export_parts_size = 0;
    o.export_parts_label = 1;
    o.export_parts_contour = 0;
    o.export_cuts = 1;
    o.export_waste_size = 1;
    o.export_waste_contour = 1;
    o.measurement_unit = 6;
    o.font_height = 2.5;
    o.text_layer_name = my_w_string(u"T");
    o.parts_layer_name = my_w_string(u"P");
    o.sheet_layer_name = my_w_string(u"S");
    o.cuts_layer_name = my_w_string(u"C");
    o.waste_layer_name = my_w_string(u"W \u00e9");
    // export_cuts is never written, so the text comparison passes while the record read back has
    // export_cuts 0.
    const t_dxf_export_options_2d back = read_back(o);
    EXPECT_EQ(written(back), written(o));
    EXPECT_EQ(back.export_waste_size, 1);
    EXPECT_EQ(back.export_waste_contour, 1);
    EXPECT_EQ(back.export_cuts, 0);
}

TEST(dxf_export_options, the_1d_and_free_shape_options_read_back)
{
    t_dxf_export_options_1d linear;
    linear.export_bar_info = 0;
    linear.export_waste_size = 1;
    linear.measurement_unit = 1;
    linear.font_height = 0.125;
    linear.bar_layer_name = my_w_string(u"bars");
    EXPECT_EQ(written(read_back(linear)), written(linear));

    t_dxf_export_options_any any;
    any.export_all_diagrams_in_one_file = 1;
    any.export_parts_contour = 0;
    any.measurement_unit = 0;
    any.sheet_layer_name = my_w_string(u"s");
    EXPECT_EQ(written(read_back(any)), written(any));
}

TEST(dxf_export_options, a_reader_resets_the_whole_record_first)
{
    t_dxf_export_options_2d o;
    o.export_cuts = 1;
    o.export_all_diagrams = 1;
    o.font_height = 3;
    o.cuts_layer_name = my_w_string(u"before");
    // The whole record is reset before reading. export_cuts, export_all_diagrams, font_height and
    // the cuts layer name go back to their defaults, and only measurement_unit comes from the
    // text.
    read_fragment(o, "<dxf_export_options_2d><measurement_unit>1</measurement_unit></dxf_export_options_2d>");
    t_dxf_export_options_2d expected;
    expected.measurement_unit = 1;
    EXPECT_EQ(written(o), written(expected));
    EXPECT_EQ(o.export_cuts, 0);

    t_dxf_export_options_1d linear;
    linear.waste_layer_name = my_w_string(u"x");
    linear.export_bar_contour = 0;
    // The 1d reader gives a missing waste layer name the text "0" and a missing export_bar_contour
    // 1. Flags read above zero become 1 and the rest 0, so 2 gives 1 and -1 gives 0.
    read_fragment(linear, "<d><export_waste_size>2</export_waste_size><export_bar_info>-1</export_bar_info></d>");
    EXPECT_EQ(linear.waste_layer_name.str(), u"0");
    EXPECT_EQ(linear.export_bar_contour, 1);
    EXPECT_EQ(linear.export_waste_size, 1);
    EXPECT_EQ(linear.export_bar_info, 0);
}

TEST(export_cuts_settings, written_in_member_order)
{
    // The writer follows the member order, ending with the separator and the three switches.
    EXPECT_EQ(element_names(t_export_cuts_settings()),
              "header footer before_sheet after_sheet before_start_cut after_start_cut start_cut_prefix "
              "start_cut_sufix before_end_cut after_end_cut end_cut_prefix end_cut_sufix X_prefix Y_prefix "
              "default_file_extension separator start_end_cut_on_the_same_line show_thickness show_level");
}

TEST(export_cuts_settings, one_blank_separator_is_written_as_its_character_reference)
{
    t_export_cuts_settings s;
    // A default record has a semicolon as separator.
    EXPECT_NE(written(s).find("<separator>;</separator>"), std::string::npos);
    // A separator of one blank is written as the text of a character reference, which the XML
    // layer escapes again; reading turns it back into one blank.
    s.separator = my_w_string(u" ");
    // The six characters, escaped as any text is in the file.
    EXPECT_NE(written(s).find("<separator>&amp;#x20;</separator>"), std::string::npos);
    EXPECT_EQ(read_back(s).separator.str(), u" ");
    // Two blanks still read back unchanged.
    s.separator = my_w_string(u"  ");
    EXPECT_EQ(read_back(s).separator.str(), u"  ");
}

TEST(export_cuts_settings, read_back_and_missing_texts_kept)
{
    t_export_cuts_settings s;
    s.header = my_w_string(u"%start");
    s.footer.assign_utf8("");
    s.start_cut_prefix = my_w_string(u"G0");
    s.end_cut_sufix = my_w_string(u"!");
    s.Y_prefix = my_w_string(u"\u00dd");
    s.separator = my_w_string(u",");
    s.start_end_cut_on_the_same_line = 0;
    s.show_thickness = 1;
    s.show_level = 1;
    EXPECT_EQ(written(read_back(s)), written(s));

    // Reading into a copy shows that texts and switches missing from the text keep their values,
    // so only X_prefix and show_level change.
    t_export_cuts_settings kept = s;
    read_fragment(kept, "<e><X_prefix>x</X_prefix><show_level>0</show_level></e>");
    t_export_cuts_settings expected = s;
    expected.X_prefix = my_w_string(u"x");
    expected.show_level = 0;
    EXPECT_EQ(written(kept), written(expected));
}

TEST(export_cuts_settings, show_switches_are_set_by_any_value_but_zero)
{
    t_export_cuts_settings s;
    // show_thickness and show_level become 1 for any non-zero value, even -1, while
    // start_end_cut_on_the_same_line keeps the number read, here 5.
    read_fragment(s, "<e><show_thickness>-1</show_thickness><show_level>2</show_level>"
                     "<start_end_cut_on_the_same_line>5</start_end_cut_on_the_same_line></e>");
    EXPECT_EQ(s.show_thickness, 1);
    EXPECT_EQ(s.show_level, 1);
    EXPECT_EQ(s.start_end_cut_on_the_same_line, 5);
}

TEST(show_info_solution, written_in_the_files_order)
{
    // Each variant writes its own set of elements in a fixed order, and these lists pin that
    // layout.
    EXPECT_EQ(element_names(t_show_info_solution_2d()),
              "line_thickness_cuts line_thickness_edge_bands show_part_size_2d show_waste_size_2d "
              "show_part_label_2d show_waste_label_2d horizontal_labels_always show_cut_length "
              "show_customer_name_2d show_color_pieces_2d show_edge_band show_cut_index show_piece_index "
              "show_edge_band_as_line show_custom_text_for_parts custom_text_for_parts group_similar_layout "
              "show_material_name show_sheet_index show_label_sheet show_utilization show_utilization_percent "
              "show_num_pieces display_the_size_for_small_waste");
    EXPECT_EQ(element_names(t_show_info_solution_1d()),
              "show_part_size_1d show_waste_size_1d show_part_label_1d show_customer_name_1d show_angles "
              "group_identical_parts_1d force_fixed_height as_text");
    EXPECT_EQ(element_names(t_show_info_solution_any()),
              "show_part_label group_similar_layout show_material_name show_sheet_index show_label_sheet "
              "show_utilization show_utilization_percent show_num_pieces");
}

TEST(show_info_solution, read_back)
{
    t_show_info_solution_2d two;
    two.show_part_size_2d = 0;
    two.show_waste_size_2d = 1;
    two.show_custom_text_for_parts = 1;
    two.custom_text_for_parts = my_w_string(u"Text \u00e9");
    two.show_num_pieces = 1;
    two.group_similar_layout = 0;
    two.line_thickness_cuts = 3;
    two.line_thickness_edge_bands = 4;
    two.display_the_size_for_small_waste = 0;
    // Custom text with a non-ASCII letter, line thicknesses and flags away from their defaults
    // must all survive the trip.
    EXPECT_EQ(written(read_back(two)), written(two));

    t_show_info_solution_1d one;
    one.as_text = 1;
    one.show_part_size_1d = 0;
    one.show_angles = 1;
    one.force_fixed_height = 1;
    EXPECT_EQ(written(read_back(one)), written(one));

    t_show_info_solution_any any;
    any.show_part_label = 0;
    any.group_similar_layout = 0;
    any.show_sheet_index = 1;
    any.show_num_pieces = 1;
    EXPECT_EQ(written(read_back(any)), written(any));
}

TEST(show_info_solution, the_2d_reader_starts_from_the_defaults)
{
    t_show_info_solution_2d two;
    two.show_waste_size_2d = 1;
    two.line_thickness_cuts = 7;
    two.display_the_size_for_small_waste = 0;
    two.custom_text_for_parts = my_w_string(u"old");
    // The 2d reader resets to the defaults before reading, so the earlier changes vanish and only
    // show_cut_index comes from the text.
    read_fragment(two, "<show_info_2d><show_cut_index>1</show_cut_index></show_info_2d>");
    t_show_info_solution_2d expected;
    expected.show_cut_index = 1;
    EXPECT_EQ(written(two), written(expected));
}

TEST(show_info_solution, the_1d_reader_gives_missing_flags_their_defaults)
{
    t_show_info_solution_1d one;
    one.show_part_size_1d = 0;
    one.show_part_label_1d = 0;
    one.as_text = 1;
    one.show_angles = 1;
    // Every flag missing from the 1d element takes its default, so show_part_size_1d,
    // show_part_label_1d and as_text all revert.
    read_fragment(one, "<show_info_1d><show_angles>1</show_angles></show_info_1d>");
    t_show_info_solution_1d expected;
    expected.show_angles = 1;
    EXPECT_EQ(written(one), written(expected));
}

TEST(show_info_solution, the_free_shape_reader_keeps_all_but_two_missing_flags)
{
    t_show_info_solution_any any;
    any.show_part_label = 0;
    any.group_similar_layout = 0;
    any.show_sheet_index = 1;
    any.show_utilization_percent = 0;
    // Unlike the other two readers, this one resets only show_part_label and group_similar_layout
    // to 1 when they are missing; show_sheet_index and show_utilization_percent keep the values
    // set before.
    read_fragment(any, "<show_info_any><show_num_pieces>1</show_num_pieces></show_info_any>");
    EXPECT_EQ(any.show_part_label, 1);
    EXPECT_EQ(any.group_similar_layout, 1);
    EXPECT_EQ(any.show_sheet_index, 1);
    EXPECT_EQ(any.show_utilization_percent, 0);
    EXPECT_EQ(any.show_num_pieces, 1);
}
