/*
 * Checks how the interface settings are written to and read from XML: the display settings under
 * interface_settings, the layout under interface_layout, and whole files that hold both under a
 * data root. Helpers turn each part into XML text, and tests compare settings by that text, so any
 * field that a write or read drops shows up as a difference. change_display_settings and
 * change_layout first move many fields off their defaults. The tests pin the element order, what a
 * reader does with absent elements, the byte limit of the language field, files that must leave
 * settings untouched, decimal points under a comma locale, and blank texts surviving a save and
 * load.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../core/comma_locale.h"
#include "../core/scratch_folder.h"
#include "storage/app_settings.h"
#include "storage/grid_column_layouts.h"
#include "xml_support.h"

namespace {

// Writes s under a fresh interface_settings element and returns its XML text; equal texts stand
// for equal settings throughout the tests.
std::string shown_results(const t_settings_show_results& s)
{
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("interface_settings");
    s.write_xml(element);
    return xml_text(element);
}

// Same for the layout, written with all three flags of write_xml set.
std::string layout(const t_settings_UI& s)
{
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("interface_layout");
    s.write_xml(element, true, true, true);
    return xml_text(element);
}

std::string everything(const t_app_settings& s)
{
    // Display settings then layout, one text for comparing whole t_app_settings.
    return shown_results(s.show_results) + layout(s.ui_settings);
}

// Display settings far from the defaults wherever the reader takes a value.
void change_display_settings(t_settings_show_results& s)
{
    // The language holds multi-byte letters; read_back checks it separately as bytes.
    s.set_language("Rom\xc3\xa2n\xc4\x83");
    s.demand_labels.num_rows = 11;
    s.inventory_labels.custom_text1 = my_w_string(u"stock");
    s.show_info_2d.show_cut_index = 1;
    s.show_info_any.show_sheet_index = 1;
    s.show_info_1d.as_text = 1;
    s.my_company.name = my_w_string(u"Firma");
    s.font.name = my_w_string(u"Arial");
    s.font_print.size = 9;
    s.color_size = 0x0000FF;
    s.color_label = 2;
    s.color_customer = 3;
    s.color_piece_index = 4;
    s.color_cut_index = 5;
    s.color_custom_text = 6;
    s.num_digits = 1;
    s.num_digits_percent = 0;
    s.num_digits_price = 4;
    s.print_options.print_magnification = 62.5;
    s.print_options.print_margins.left_percent = 3;
    s.print_statistics_options_1d.summary = 0;
    s.print_statistics_options_2d.title = 1;
    s.print_statistics_options_any.price = 0;
    s.print_statistics_options_extra.finals = 0;
    s.manual_arrange_mode_2d = 1;
    s.manual_arrange_mode_any = 1;
    s.mirror = 1;
    s.image_size_to_file = 1024;
    s.save_all_images = 1;
    s.save_image_filter_index = 2;
    s.dxf_export_options_1d.font_height = 7.5;
    s.dxf_export_options_2d.export_waste_size = 1;
    s.dxf_export_options_any.measurement_unit = 1;
    s.export_cuts_settings.separator = my_w_string(u" ");
}

void change_layout(t_settings_UI& s)
{
    // Every element the layout writes except columns and headers is changed here.
    s.font_grid.name = my_w_string(u"Mono");
    s.font_code.bold = 1;
    s.two_panels = 1;
    s.PartsPanelHeight = 250;
    s.BasicDataWidth = 640;
    s.products_panel_width = 320;
    s.OpenDemandFilterIndex = 2;
    s.SaveDemandFilterIndex = 3;
    s.OpenInventoryFilterIndex = 4;
    s.show_edge_band_setting_in_new_window = 1;
    s.show_trim_setting_in_new_window = 1;
    s.show_grinding_setting_in_new_window = 1;
    s.group_parts_after_loading_from_file = 1;
    s.same_grinding_for_all_edges = 1;
    s.same_edge_bands_for_all_edges = 1;
    s.same_trim_for_all_edges = 1;
    s.show_tmp_panel = 1;
}

} // namespace

TEST(settings_show_results, written_in_the_files_order)
{
    pugi::xml_document document;
    // child_names lists the element names in document order, separated by blanks; even default
    // values are written as elements.
    EXPECT_EQ(child_names(parse_fragment(document, shown_results(t_settings_show_results()))),
              "show_info_1d show_info_2d show_info_any font font_print mirror manual_arrange_mode_2d "
              "manual_arrange_mode_any num_digits num_digits_percent num_digits_price image_size_to_file "
              "save_image_filter_index save_all_images cell_margin design_margin language my_company "
              "print_statistics_options_1d print_statistics_options_2d print_statistics_options_any "
              "print_statistics_options_extra print_options dxf_export_options_1d dxf_export_options_2d "
              "dxf_export_options_any color_size color_label color_customer color_custom_text "
              "color_piece_index color_cut_index adhesive_labels export_cuts_settings");
}

TEST(settings_show_results, read_back)
{
    t_settings_show_results s;
    change_display_settings(s);
    pugi::xml_document document;
    t_settings_show_results back;
    // Each changed field must come back, so writing the result again gives the same text.
    back.read_xml(parse_fragment(document, shown_results(s)));
    EXPECT_EQ(shown_results(back), shown_results(s));
    // Compared as bytes as well, since the language is kept as a char array.
    EXPECT_STREQ(back.language, "Rom\xc3\xa2n\xc4\x83");
}

TEST(settings_show_results, margins_of_cells_and_design_are_written_but_not_read_back)
{
    t_settings_show_results s;
    s.cell_margin = 4;
    s.design_margin = 9;
    const std::string text = shown_results(s);
    EXPECT_NE(text.find("<cell_margin>4</cell_margin>"), std::string::npos);
    pugi::xml_document document;
    t_settings_show_results after_restart;
    after_restart.read_xml(parse_fragment(document, text));
    // The reader leaves both margins at what a new object holds, 1 and 5, not the written 4 and 9.
    EXPECT_EQ(after_restart.cell_margin, 1);
    EXPECT_EQ(after_restart.design_margin, 5);
}

TEST(settings_show_results, an_empty_element_gives_the_readers_own_values)
{
    t_settings_show_results s;
    change_display_settings(s);
    t_settings_show_results kept = s;  // what the reader keeps when absent
    pugi::xml_document document;
    // The element holds no children, so every field shows whether the reader sets it without input
    // or keeps it.
    s.read_xml(parse_fragment(document, "<interface_settings/>"));

    EXPECT_EQ(s.mirror, 1);  // although the default is 0
    EXPECT_EQ(s.manual_arrange_mode_2d, 0);
    EXPECT_EQ(s.manual_arrange_mode_any, 0);
    EXPECT_EQ(s.save_all_images, 0);
    EXPECT_EQ(s.image_size_to_file, 720);
    EXPECT_EQ(s.save_image_filter_index, 0);
    for (std::int32_t colour : {s.color_size, s.color_label, s.color_customer, s.color_piece_index,
                                s.color_cut_index, s.color_custom_text})
        EXPECT_EQ(colour, 0);
    EXPECT_STREQ(s.language, "English");

    // Kept: the numbers of decimals and every record.
    kept.mirror = 1;
    kept.manual_arrange_mode_2d = kept.manual_arrange_mode_any = kept.save_all_images = 0;
    kept.image_size_to_file = 720;
    kept.save_image_filter_index = 0;
    kept.color_size = kept.color_label = kept.color_customer = 0;
    kept.color_piece_index = kept.color_cut_index = kept.color_custom_text = 0;
    kept.set_language("English");
    EXPECT_EQ(shown_results(s), shown_results(kept));
}

TEST(settings_show_results, labels_element_reads_only_the_layouts_it_holds)
{
    t_settings_show_results s;
    s.demand_labels.num_rows = 20;
    s.inventory_labels.num_rows = 21;
    pugi::xml_document document;
    // Only the inventory layout is present inside adhesive_labels.
    s.read_xml(parse_fragment(
        document, "<i><adhesive_labels><inventory_labels><num_cols>5</num_cols></inventory_labels>"
                  "</adhesive_labels></i>"));
    // The demand layout is absent and keeps its 20.
    EXPECT_EQ(s.demand_labels.num_rows, 20);
    EXPECT_EQ(s.inventory_labels.num_cols, 5);
    EXPECT_EQ(s.inventory_labels.num_rows, 8);  // the label reader's own default
}

TEST(settings_show_results, defaults_keep_the_label_layouts)
{
    t_settings_show_results s;
    change_display_settings(s);
    s.cell_margin = 8;
    s.print_options.print_margins.top = 99;
    // set_defaults resets everything except the demand and inventory label layouts.
    s.set_defaults();
    // A default object given the same label layouts must write the same text.
    t_settings_show_results expected;
    expected.demand_labels = s.demand_labels;
    expected.inventory_labels = s.inventory_labels;
    EXPECT_EQ(shown_results(s), shown_results(expected));
    // The demand label rows keep the 11 set by change_display_settings.
    EXPECT_EQ(s.demand_labels.num_rows, 11);
    // The printed top margin is back to 5.
    EXPECT_EQ(s.print_options.print_margins.top, 5);
}

// One set_language case: what names it, text is passed in, and kept is what the field must then
// hold.
struct language_field_case {
    const char* what;
    std::string text;
    std::string kept;
};

// Printed as its name, so that the listed test names hold no raw bytes.
void PrintTo(const language_field_case& c, std::ostream* os)
{
    *os << c.what;
}

class language_reading : public ::testing::TestWithParam<language_field_case> {};

TEST_P(language_reading, never_runs_past_the_field)
{
    const language_field_case& c = GetParam();
    t_settings_show_results s;
    s.set_language(c.text.c_str());
    // The kept text must match exactly and leave room for the terminating zero within
    // language_capacity bytes.
    EXPECT_EQ(std::string(s.language), c.kept);
    EXPECT_LT(std::strlen(s.language), t_settings_show_results::language_capacity);
}

// The cases keep at most 199 bytes and never split a multi-byte letter: in the fourth case the
// three-byte letter occupies bytes 196 to 198, so the text ends at 199 and the trailing zz is
// dropped.
const language_field_case language_field_cases[] = {
    {"fits exactly", std::string(199, 'a'), std::string(199, 'a')},
    {"one byte too long", std::string(200, 'a'), std::string(199, 'a')},
    // A two-byte letter starting at byte 198 would end at 200: it goes whole.
    {"cut before a letter that does not fit", std::string(198, 'a') + "\xc3\xa9" + "b", std::string(198, 'a')},
    {"a three-byte letter ending at 199 stays", std::string(196, 'a') + "\xe2\x82\xac" + "zz",
     std::string(196, 'a') + "\xe2\x82\xac"},
    {"empty", "", ""},
};

// One test instance per entry of language_field_cases.
INSTANTIATE_TEST_SUITE_P(cases, language_reading, ::testing::ValuesIn(language_field_cases),
                         case_name<language_field_case>);

TEST(settings_ui, written_in_the_files_order_with_an_empty_headers_list)
{
    t_settings_UI s;
    pugi::xml_document document;
    pugi::xml_node element = parse_fragment(document, layout(s));
    EXPECT_EQ(child_names(element),
              "two_panels PartsPanelHeight BasicDataWidth products_panel_width OpenDemandFilterIndex "
              "SaveDemandFilterIndex OpenInventoryFilterIndex show_edge_band_setting_in_new_window "
              "show_trim_setting_in_new_window show_grinding_setting_in_new_window "
              "group_parts_after_loading_from_file same_grinding_for_all_edges same_edge_bands_for_all_edges "
              "same_trim_for_all_edges font_grid font_code columns show_tmp_panel headers");
    // An empty headers list still writes its columns count, 2, and no s entries.
    EXPECT_EQ(xml_text(element.child("headers")), "<headers><columns>2</columns></headers>");
    // Writing twice gives the same text, so writing does not change the settings.
    EXPECT_EQ(layout(s), layout(s));
}

TEST(settings_ui, headers_list_writes_each_text_and_frees_them)
{
    t_list_single_link_char_p list;
    list.append_copy("a&b");
    // A null entry is written as an empty s element.
    list.append_copy(nullptr);
    list.append_copy("c");
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("headers");
    list.write_xml(element);
    // Each entry becomes an s element after the columns count, with & escaped as &amp;.
    EXPECT_EQ(xml_text(element), "<headers><columns>2</columns><s>a&amp;b</s><s></s><s>c</s></headers>");
    // clear resets count and head, and the list can be appended to again.
    list.clear();
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.head, nullptr);
    list.append_copy("again");
    EXPECT_EQ(list.count, 1);
}

TEST(settings_ui, read_back)
{
    t_settings_UI s;
    change_layout(s);
    // Both objects get their column tables before the width is set and before reading, so the
    // columns element has entries to write and fill.
    init_grid_column_tables(s.columns);
    s.columns.pieces_2d.mass.width = 123;
    t_settings_UI back;
    init_grid_column_tables(back.columns);
    pugi::xml_document document;
    back.read_xml(parse_fragment(document, layout(s)));
    EXPECT_EQ(layout(back), layout(s));
    // A column width off its default comes back through the columns element.
    EXPECT_EQ(back.columns.pieces_2d.mass.width, 123);
}

TEST(settings_ui, a_reader_starts_from_the_defaults)
{
    t_settings_UI s;
    change_layout(s);
    s.headers.append_copy("dropped");
    pugi::xml_document document;
    // Only two elements are given: PartsPanelHeight is read as 250 and two_panels 3 comes back as
    // 1; every other layout field returns to its default.
    s.read_xml(parse_fragment(document, "<interface_layout><PartsPanelHeight>250</PartsPanelHeight>"
                                        "<two_panels>3</two_panels></interface_layout>"));
    t_settings_UI expected;
    expected.PartsPanelHeight = 250;
    expected.two_panels = 1;
    expected.headers.append_copy("dropped");  // neither reset nor read
    EXPECT_EQ(layout(s), layout(expected));
}

TEST(app_settings, version_of_the_settings_module)
{
    EXPECT_STREQ(t_app_settings().version(), "2026.3.10.0");
}

TEST(app_settings, interface_file_with_the_1d_and_2d_sets_reads_back)
{
    // Saved with the last flag false, the file holds the 1D and 2D column sets but not pieces_any.
    scratch_folder folder;
    const std::string path = folder.file("interface.xml");
    t_app_settings s;
    change_display_settings(s.show_results);
    change_layout(s.ui_settings);
    init_grid_column_tables(s.ui_settings.columns);
    s.ui_settings.columns.pieces_1d.area.width = 44;
    s.ui_settings.columns.pieces_2d.label.visible = 0;
    s.ui_settings.columns.pieces_any.label.width = 55;
    // save_file returns true on success; the written bytes are then checked directly.
    ASSERT_TRUE(s.save_file(path, true, true, false));

    const std::string bytes = scratch_folder::read(path);
    // The file starts with the XML declaration, then data and a tab-indented interface_settings.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\"?>\n<data>\n\t<interface_settings>\n", 0), 0u) << bytes.substr(0, 80);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(bytes.c_str()));
    // The root holds the two settings elements and nothing else.
    EXPECT_EQ(child_names(document.child("data")), "interface_settings interface_layout");
    const pugi::xml_node columns = document.child("data").child("interface_layout").child("columns");
    EXPECT_TRUE(columns.child("pieces_1d"));
    EXPECT_TRUE(columns.child("pieces_2d"));
    EXPECT_FALSE(columns.child("pieces_any"));

    t_app_settings back;
    init_grid_column_tables(back.ui_settings.columns);
    ASSERT_TRUE(back.load_file(path));
    EXPECT_EQ(back.ui_settings.columns.pieces_1d.area.width, 44);
    EXPECT_EQ(back.ui_settings.columns.pieces_2d.label.visible, 0);
    // pieces_any was not saved, so back keeps its own width; copying it over lets the whole
    // settings be compared.
    EXPECT_NE(back.ui_settings.columns.pieces_any.label.width, 55);
    back.ui_settings.columns.pieces_any = s.ui_settings.columns.pieces_any;
    EXPECT_EQ(everything(back), everything(s));
}

TEST(app_settings, a_file_that_cannot_be_used_leaves_every_setting)
{
    scratch_folder folder;
    t_app_settings s;
    change_display_settings(s.show_results);
    change_layout(s.ui_settings);
    const std::string before = everything(s);
    // An unclosed document, a root other than data, and an empty file each fail to load and change
    // nothing.
    for (const char* text : {"<data><interface_settings><mirror>0</mirror>", "<other><interface_settings/></other>", ""}) {
        // The same path is overwritten for each text.
        scratch_folder::write(folder.file("interface.xml"), text);
        EXPECT_FALSE(s.load_file(folder.file("interface.xml"))) << text;
        EXPECT_EQ(everything(s), before) << text;
    }
    // A missing file also fails without touching the settings.
    EXPECT_FALSE(s.load_file(folder.file("missing.xml")));
    EXPECT_EQ(everything(s), before);
}

TEST(app_settings, a_file_with_display_settings_only_leaves_the_layout)
{
    scratch_folder folder;
    scratch_folder::write(folder.file("interface.xml"),
                          "<data><interface_settings><num_digits>6</num_digits></interface_settings></data>");
    t_app_settings s;
    change_layout(s.ui_settings);
    const std::string before = layout(s.ui_settings);
    // Only the display settings are read; the layout keeps its changed values.
    ASSERT_TRUE(s.load_file(folder.file("interface.xml")));
    EXPECT_EQ(s.show_results.num_digits, 6);
    EXPECT_EQ(layout(s.ui_settings), before);
}

TEST(app_settings, numbers_keep_a_decimal_point_in_a_comma_locale)
{
    comma_locale_scope comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma can be built here";
    scratch_folder folder;
    const std::string path = folder.file("interface.xml");
    t_app_settings s;
    s.show_results.print_options.print_magnification = 62.5;
    // Written with a point despite the locale and read back exactly; 62.5 is exact in binary, so
    // equality holds.
    ASSERT_TRUE(s.save_file(path, true, true, true));
    EXPECT_NE(scratch_folder::read(path).find("<print_magnification>62.5</print_magnification>"), std::string::npos);
    t_app_settings back;
    ASSERT_TRUE(back.load_file(path));
    EXPECT_EQ(back.show_results.print_options.print_magnification, 62.5);
}

TEST(app_settings, a_save_that_fails_reports_false)
{
    scratch_folder folder;
    // The folder does not exist, so the file cannot be written and false comes back.
    EXPECT_FALSE(t_app_settings().save_file(folder.file("no/such/folder/interface.xml"), true, true, false));
}

TEST(app_settings, start_layout_steps_act_on_the_global_settings)
{
    // The explicit forms fill a local object; the forms without an argument must leave the global
    // app_settings columns in the same state.
    t_columns_settings expected;
    init_grid_column_tables(expected);
    set_default_grid_columns_visibility(expected);
    enforce_fixed_columns_visibility(expected);
    init_grid_column_tables();
    set_default_grid_columns_visibility();
    enforce_fixed_columns_visibility();
    const auto text = [](const t_columns_settings& columns) {
        pugi::xml_document document;
        pugi::xml_node element = document.append_child("columns");
        columns.write_xml(element, true, true, true);
        return xml_text(element);
    };
    EXPECT_TRUE(text(expected) == text(app_settings.ui_settings.columns));
    EXPECT_EQ(app_settings.ui_settings.columns.parts.length.position, expected.parts.length.position);
}

namespace {

// Every text the interface file holds, reached from the settings it is read
// into: blanks and line ends in them are values the user typed (a cut-list
// prefix of one blank is what some machines expect).
struct interface_text_field {
    // The member path spelled out, used as the trace name.
    const char* what;
    // Returns the field inside the given settings, so the test can set it before saving and read
    // it after loading.
    my_w_string& (*field)(t_app_settings&);
};

// Turns a member path into an entry: its text as what, and a lambda returning s.path by reference.
#define KW_INTERFACE_TEXT(path) {#path, [](t_app_settings& s) -> my_w_string& { return s.path; }}

const interface_text_field interface_text_fields[] = {
    KW_INTERFACE_TEXT(show_results.demand_labels.custom_text1),
    KW_INTERFACE_TEXT(show_results.inventory_labels.custom_text1),
    KW_INTERFACE_TEXT(show_results.my_company.name),
    KW_INTERFACE_TEXT(show_results.my_company.address_line1),
    KW_INTERFACE_TEXT(show_results.my_company.address_line2),
    KW_INTERFACE_TEXT(show_results.my_company.city),
    KW_INTERFACE_TEXT(show_results.my_company.zip),
    KW_INTERFACE_TEXT(show_results.my_company.email),
    KW_INTERFACE_TEXT(show_results.my_company.phone),
    KW_INTERFACE_TEXT(show_results.font.name),
    KW_INTERFACE_TEXT(show_results.font_print.name),
    KW_INTERFACE_TEXT(show_results.dxf_export_options_2d.text_layer_name),
    KW_INTERFACE_TEXT(show_results.dxf_export_options_2d.parts_layer_name),
    KW_INTERFACE_TEXT(show_results.dxf_export_options_2d.sheet_layer_name),
    KW_INTERFACE_TEXT(show_results.dxf_export_options_2d.cuts_layer_name),
    KW_INTERFACE_TEXT(show_results.dxf_export_options_2d.waste_layer_name),
    KW_INTERFACE_TEXT(show_results.dxf_export_options_any.text_layer_name),
    KW_INTERFACE_TEXT(show_results.dxf_export_options_any.parts_layer_name),
    KW_INTERFACE_TEXT(show_results.dxf_export_options_any.sheet_layer_name),
    KW_INTERFACE_TEXT(show_results.dxf_export_options_1d.text_layer_name),
    KW_INTERFACE_TEXT(show_results.dxf_export_options_1d.bar_layer_name),
    KW_INTERFACE_TEXT(show_results.dxf_export_options_1d.parts_layer_name),
    KW_INTERFACE_TEXT(show_results.dxf_export_options_1d.waste_layer_name),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.header),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.footer),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.before_sheet),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.after_sheet),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.before_start_cut),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.after_start_cut),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.start_cut_prefix),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.start_cut_sufix),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.before_end_cut),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.after_end_cut),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.end_cut_prefix),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.end_cut_sufix),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.X_prefix),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.Y_prefix),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.default_file_extension),
    KW_INTERFACE_TEXT(show_results.export_cuts_settings.separator),
    KW_INTERFACE_TEXT(ui_settings.font_grid.name),
    KW_INTERFACE_TEXT(ui_settings.font_code.name),
};

#undef KW_INTERFACE_TEXT

// One blank, two blanks and a line end, each of which must survive a save and load unchanged.
const char* const blank_texts[] = {" ", "  ", "\n"};

// Quotes the text and shows line ends as \n so the trace stays on one line.
std::string shown_text(const std::string& text)
{
    std::string shown;
    for (char c : text)
        shown += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + shown + "\"";
}

} // namespace

TEST(app_settings, blank_texts_read_back_unchanged)
{
    scratch_folder folder;
    const std::string path = folder.file("interface.xml");
    // Each field with each blank text in a fresh pair of settings, so one case cannot carry into
    // the next.
    for (const interface_text_field& field : interface_text_fields)
        for (const char* text : blank_texts) {
            SCOPED_TRACE(std::string(field.what) + " = " + shown_text(text));
            t_app_settings s;
            init_grid_column_tables(s.ui_settings.columns);
            field.field(s) = my_w_string(text);
            ASSERT_TRUE(s.save_file(path, true, true, true));
            t_app_settings back;
            init_grid_column_tables(back.ui_settings.columns);
            ASSERT_TRUE(back.load_file(path));
            // equals_utf8 compares the stored text with the original bytes; the message shows what
            // came back.
            EXPECT_TRUE(field.field(back).equals_utf8(text)) << field.field(back).to_utf8().str();
            // The rest of the settings must also come back unchanged.
            EXPECT_EQ(everything(back), everything(s));
        }
}

TEST(app_settings, blank_language_names_and_import_headings_read_back_unchanged)
{
    scratch_folder folder;
    const std::string path = folder.file("interface.xml");
    for (const char* text : blank_texts) {
        SCOPED_TRACE(shown_text(text));
        t_app_settings s;
        init_grid_column_tables(s.ui_settings.columns);
        s.show_results.set_language(text);
        // An empty optional entry must come back empty, keeping its place so the count stays 2.
        s.ui_settings.columns.import_parts_as_string.items = {my_utf8_string(text), std::nullopt};
        // Here the blank heading sits in the second place, to check a position other than the
        // first.
        s.ui_settings.columns.import_stock_as_string.items = {my_utf8_string("a"), my_utf8_string(text)};
        ASSERT_TRUE(s.save_file(path, true, true, true));
        t_app_settings back;
        init_grid_column_tables(back.ui_settings.columns);
        ASSERT_TRUE(back.load_file(path));
        // The language field keeps the blank text as bytes.
        EXPECT_STREQ(back.show_results.language, text);
        ASSERT_EQ(back.ui_settings.columns.import_parts_as_string.count(), 2);
        ASSERT_TRUE(back.ui_settings.columns.import_parts_as_string.items[0].has_value());
        EXPECT_STREQ(back.ui_settings.columns.import_parts_as_string.items[0]->c_str(), text);
        EXPECT_FALSE(back.ui_settings.columns.import_parts_as_string.items[1].has_value());
        ASSERT_EQ(back.ui_settings.columns.import_stock_as_string.count(), 2);
        ASSERT_TRUE(back.ui_settings.columns.import_stock_as_string.items[1].has_value());
        EXPECT_STREQ(back.ui_settings.columns.import_stock_as_string.items[1]->c_str(), text);
        EXPECT_EQ(everything(back), everything(s));
    }
}
