/*
 * Writes and reads the adhesive label settings as one child element per stored member, plus a
 * "font" child holding the font description. write_xml appends the font, the margins, the page's
 * row and column counts, the show switches, the custom text and print_all_parts. read_xml looks up
 * each value by its element name, so the order of elements in the file does not matter to it. The
 * print switches and label counts are neither written nor read.
 */
#include "storage/adhesive_labels_settings.h"

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

// Bottom comes before right in the file, unlike in the record; files of
// older versions have that order.
void t_adhesive_labels_settings::write_xml(pugi::xml_node element) const
{
    // The font comes first, as a nested element that t_cad_font writes.
    font.write_xml(element.append_child("font"));
    xml_append_double(element, "paper_top_margin_percent", paper_top_margin_percent);
    xml_append_double(element, "paper_left_margin_percent", paper_left_margin_percent);
    xml_append_double(element, "paper_bottom_margin_percent", paper_bottom_margin_percent);
    xml_append_double(element, "paper_right_margin_percent", paper_right_margin_percent);
    xml_append_double(element, "label_margin_percent", label_margin_percent);
    xml_append_double(element, "paper_top_margin", paper_top_margin);
    xml_append_double(element, "paper_left_margin", paper_left_margin);
    xml_append_double(element, "paper_bottom_margin", paper_bottom_margin);
    xml_append_double(element, "paper_right_margin", paper_right_margin);
    xml_append_double(element, "label_margin", label_margin);
    // The show switches and print_all_parts are written as integers and read back as flags.
    xml_append_int(element, "num_rows", num_rows);
    xml_append_int(element, "num_cols", num_cols);
    xml_append_int(element, "show_company", show_company);
    xml_append_int(element, "show_customer", show_customer);
    xml_append_int(element, "show_label", show_label);
    xml_append_int(element, "show_size", show_size);
    xml_append_int(element, "show_edge_band", show_edge_band);
    xml_append_int(element, "show_material", show_material);
    xml_append_int(element, "show_date", show_date);
    xml_append_int(element, "show_custom_text1", show_custom_text1);
    xml_append_text(element, "custom_text1", custom_text1);
    xml_append_int(element, "print_all_parts", print_all_parts);
}

bool t_adhesive_labels_settings::read_xml(pugi::xml_node element)
{
    // Without a "font" element the font stays as it was. With one, t_cad_font::read_xml applies
    // its own defaults to whatever that element lacks.
    if (pugi::xml_node font_element = element.child("font"))
        font.read_xml(font_element);
    // A missing row or column count gives 8 or 3, the same values a new record starts with.
    xml_read_int_or<std::int32_t>(element, "num_rows", num_rows, 8);
    xml_read_int_or<std::int32_t>(element, "num_cols", num_cols, 3);
    xml_read_double_or(element, "paper_top_margin_percent", paper_top_margin_percent, 0.0);
    xml_read_double_or(element, "paper_left_margin_percent", paper_left_margin_percent, 0.0);
    xml_read_double_or(element, "paper_bottom_margin_percent", paper_bottom_margin_percent, 0.0);
    xml_read_double_or(element, "paper_right_margin_percent", paper_right_margin_percent, 0.0);
    xml_read_double_or(element, "label_margin_percent", label_margin_percent, 0.0);
    xml_read_double_or(element, "paper_top_margin", paper_top_margin, 0.0);
    xml_read_double_or(element, "paper_left_margin", paper_left_margin, 0.0);
    xml_read_double_or(element, "paper_bottom_margin", paper_bottom_margin, 0.0);
    xml_read_double_or(element, "paper_right_margin", paper_right_margin, 0.0);
    xml_read_double_or(element, "label_margin", label_margin, 0.0);
    // A missing switch defaults to 1, except show_custom_text1, whose default is 0.
    xml_read_flag_or<std::uint8_t>(element, "show_company", show_company, 1);
    xml_read_flag_or<std::uint8_t>(element, "show_customer", show_customer, 1);
    xml_read_flag_or<std::uint8_t>(element, "show_label", show_label, 1);
    xml_read_flag_or<std::uint8_t>(element, "show_size", show_size, 1);
    xml_read_flag_or<std::uint8_t>(element, "show_edge_band", show_edge_band, 1);
    xml_read_flag_or<std::uint8_t>(element, "show_material", show_material, 1);
    xml_read_flag_or<std::uint8_t>(element, "show_date", show_date, 1);
    xml_read_flag_or<std::uint8_t>(element, "show_custom_text1", show_custom_text1, 0);
    xml_read_text_or_empty(element, "custom_text1", custom_text1);
    xml_read_flag_or<std::uint8_t>(element, "print_all_parts", print_all_parts, 1);
    // Always true; a missing element never fails the read.
    return true;
}
