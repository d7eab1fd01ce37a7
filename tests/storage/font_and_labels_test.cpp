/*
 * Tests the XML reading and writing of the font record and the adhesive label settings. A font
 * element with a child missing gives the reader's default for size, bold and italic, but keeps the
 * old name. pixels_per_inch and is_set are neither read nor written. For the labels, the tests
 * check the order of the written children, a round trip, the defaults for an empty element, and
 * which members stay out of the file.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "storage/adhesive_labels_settings.h"
#include "storage/cad_font.h"
#include "xml_support.h"

namespace {

struct font_case {
    const char* what;
    const char* children;
    const char16_t* name;
    int size;
    int bold;
    int italic;
};

void PrintTo(const font_case& c, std::ostream* os)
{
    *os << c.what;
}

class font_reading : public ::testing::TestWithParam<font_case> {};

// The record starts far from every reader default, so each default shows.
TEST_P(font_reading, gives_the_element_or_the_readers_default)
{
    const font_case& c = GetParam();
    t_cad_font font;
    font.name = my_w_string(u"Before");
    font.size = 33;
    font.bold = 1;
    font.italic = 1;
    font.pixels_per_inch = 96;
    font.is_set = 1;
    pugi::xml_document document;
    // The fragment belongs to document, which outlives every use of the node in this test.
    font.read_xml(parse_fragment(document, std::string("<font>") + c.children + "</font>"));
    EXPECT_EQ(font.name.str(), std::u16string(c.name));
    EXPECT_EQ(font.size, c.size);
    EXPECT_EQ(font.bold, c.bold);
    EXPECT_EQ(font.italic, c.italic);
    EXPECT_EQ(font.pixels_per_inch, 96);
    EXPECT_EQ(font.is_set, 1);
}

// Bold 2 reads as 1, while 0 and -1 read as 0. Size reads the leading digits after blanks, so "
// 14pt" is 14 and "big" is 0. A UTF-8 name is read back as the matching UTF-16 text.
const font_case font_cases[] = {
    {"only a name", "<name>Arial</name>", u"Arial", 10, 0, 0},
    {"nothing keeps the name", "", u"Before", 10, 0, 0},
    {"bold 2 is bold", "<bold>2</bold><italic>1</italic><size>8</size>", u"Before", 8, 1, 1},
    {"bold -1 is not bold", "<bold>-1</bold>", u"Before", 10, 0, 0},
    {"bold 0 is not bold", "<bold>0</bold>", u"Before", 10, 0, 0},
    {"malformed size reads its leading digits", "<size> 14pt</size>", u"Before", 14, 0, 0},
    {"size without digits is 0", "<size>big</size>", u"Before", 0, 0, 0},
    {"empty name is empty", "<name></name>", u"", 10, 0, 0},
    {"name in UTF-8", "<name>\xc8\x98" "coal\xc4\x83</name>", u"\u0218coal\u0103", 10, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(cases, font_reading, ::testing::ValuesIn(font_cases), case_name<font_case>);

TEST(cad_font, written_and_read_back)
{
    t_cad_font font;
    // The "&" and "<" in the name must be escaped on writing and restored on reading.
    font.name = my_w_string(u"Deja \u0218ans & <Mono>");
    font.size = 7;
    font.bold = 1;
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("font");
    font.write_xml(element);
    // italic is written even though it was left at its default.
    EXPECT_EQ(child_names(element), "name size bold italic");

    t_cad_font back;
    back.read_xml(element);
    EXPECT_EQ(back.name, font.name);
    EXPECT_EQ(back.size, 7);
    EXPECT_EQ(back.bold, 1);
    EXPECT_EQ(back.italic, 0);
}

TEST(cad_font, assign_marks_the_copy_set_and_defaults_restore)
{
    t_cad_font source;
    source.name = my_w_string(u"Arial");
    source.size = 9;
    source.italic = 1;
    source.pixels_per_inch = 120;

    t_cad_font font;
    // assign copies the name, size, bold and italic, and marks the copy as set.
    font.assign(source);
    EXPECT_EQ(font.name.str(), u"Arial");
    EXPECT_EQ(font.size, 9);
    EXPECT_EQ(font.italic, 1);
    EXPECT_EQ(font.pixels_per_inch, 0);  // comes only from a window font
    EXPECT_EQ(font.is_set, 1);

    t_cad_font self;
    // Assigning a fresh font to itself changes nothing, so is_set stays 0.
    self.assign(self);
    EXPECT_EQ(self.is_set, 0);

    // set_defaults restores the default name, size 12 and no italic, and clears is_set.
    font.set_defaults();
    EXPECT_EQ(font.name.str(), u"Times New Roman");
    EXPECT_EQ(font.size, 12);
    EXPECT_EQ(font.italic, 0);
    EXPECT_EQ(font.is_set, 0);
}

// Every stored member differs from what the reader gives for an empty element (margins 0, 8 rows,
// 3 columns, flags 1, custom text off). The run-time members print_1d, print_2d and the label
// counts are set away from a fresh object's values. A member that a round trip skips therefore
// shows up.
t_adhesive_labels_settings unusual_labels()
{
    t_adhesive_labels_settings labels;
    labels.print_1d = 1;
    labels.print_2d = 0;
    labels.label_count_1d = 4;
    labels.label_count_2d = 5;
    labels.num_rows = 11;
    labels.num_cols = 2;
    labels.paper_top_margin_percent = 2.5;
    labels.paper_left_margin_percent = 3.25;
    labels.paper_right_margin_percent = 0.1 + 0.2;  // needs every digit
    labels.paper_bottom_margin_percent = 4.0;
    labels.label_margin_percent = 6.0;
    labels.paper_top_margin = 7.0;
    labels.paper_left_margin = 8.0;
    labels.paper_right_margin = 9.0;
    labels.paper_bottom_margin = 10.0;
    labels.label_margin = 0.05;
    labels.show_company = 0;
    labels.show_customer = 0;
    labels.show_label = 0;
    labels.show_size = 0;
    labels.show_edge_band = 0;
    labels.show_material = 0;
    labels.show_date = 0;
    labels.show_custom_text1 = 1;
    labels.custom_text1 = my_w_string(u"Ma\u0219ini & <co>");
    labels.print_all_parts = 0;
    labels.font.name = my_w_string(u"Arial");
    labels.font.size = 6;
    return labels;
}

TEST(adhesive_labels_settings, written_in_file_order_and_read_back)
{
    const t_adhesive_labels_settings labels = unusual_labels();
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("labels");
    labels.write_xml(element);
    // The file order differs from the order of the members: each bottom margin comes before the
    // right one.
    EXPECT_EQ(child_names(element),
              "font paper_top_margin_percent paper_left_margin_percent paper_bottom_margin_percent "
              "paper_right_margin_percent label_margin_percent paper_top_margin paper_left_margin "
              "paper_bottom_margin paper_right_margin label_margin num_rows num_cols show_company show_customer "
              "show_label show_size show_edge_band show_material show_date show_custom_text1 custom_text1 "
              "print_all_parts");

    t_adhesive_labels_settings back;
    EXPECT_TRUE(back.read_xml(element));
    EXPECT_EQ(back.num_rows, 11);
    EXPECT_EQ(back.num_cols, 2);
    EXPECT_EQ(back.paper_top_margin_percent, 2.5);
    EXPECT_EQ(back.paper_left_margin_percent, 3.25);
    // Exact equality with a sum that cannot be written in a few decimals holds only if the writer
    // keeps full precision.
    EXPECT_EQ(back.paper_right_margin_percent, labels.paper_right_margin_percent);
    EXPECT_EQ(back.paper_bottom_margin_percent, 4.0);
    EXPECT_EQ(back.label_margin_percent, 6.0);
    EXPECT_EQ(back.paper_top_margin, 7.0);
    EXPECT_EQ(back.paper_left_margin, 8.0);
    EXPECT_EQ(back.paper_right_margin, 9.0);
    EXPECT_EQ(back.paper_bottom_margin, 10.0);
    EXPECT_EQ(back.label_margin, 0.05);
    for (std::uint8_t flag : {back.show_company, back.show_customer, back.show_label, back.show_size,
                              back.show_edge_band, back.show_material, back.show_date, back.print_all_parts})
        EXPECT_EQ(flag, 0);
    EXPECT_EQ(back.show_custom_text1, 1);
    EXPECT_EQ(back.custom_text1, labels.custom_text1);
    EXPECT_EQ(back.font.name.str(), u"Arial");
    EXPECT_EQ(back.font.size, 6);
    // Run-time members are not in the file.
    EXPECT_EQ(back.print_1d, 0);
    EXPECT_EQ(back.print_2d, 1);
    EXPECT_EQ(back.label_count_1d, 0);
    EXPECT_EQ(back.label_count_2d, 0);
}

TEST(adhesive_labels_settings, empty_element_gives_the_readers_defaults)
{
    t_adhesive_labels_settings fresh;
    // A fresh object starts with a top margin percent of 1.0 and a label margin of 0.1, while the
    // empty element below reads them as 0.0.
    EXPECT_EQ(fresh.paper_top_margin_percent, 1.0);
    EXPECT_EQ(fresh.label_margin, 0.1);

    t_adhesive_labels_settings labels = unusual_labels();
    pugi::xml_document document;
    // An element with no children still reads successfully.
    EXPECT_TRUE(labels.read_xml(parse_fragment(document, "<labels/>")));
    for (double margin : {labels.paper_top_margin_percent, labels.paper_left_margin_percent,
                          labels.paper_right_margin_percent, labels.paper_bottom_margin_percent,
                          labels.label_margin_percent, labels.paper_top_margin, labels.paper_left_margin,
                          labels.paper_right_margin, labels.paper_bottom_margin, labels.label_margin})
        EXPECT_EQ(margin, 0.0);
    EXPECT_EQ(labels.num_rows, 8);
    EXPECT_EQ(labels.num_cols, 3);
    for (std::uint8_t flag : {labels.show_company, labels.show_customer, labels.show_label, labels.show_size,
                              labels.show_edge_band, labels.show_material, labels.show_date,
                              labels.print_all_parts})
        EXPECT_EQ(flag, 1);
    EXPECT_EQ(labels.show_custom_text1, 0);
    EXPECT_TRUE(labels.custom_text1.is_empty());
    // Without a "font" element the font stays.
    EXPECT_EQ(labels.font.name.str(), u"Arial");
    EXPECT_EQ(labels.font.size, 6);
}

}  // namespace
