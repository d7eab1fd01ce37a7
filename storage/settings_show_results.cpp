/*
 * Resets, reads and writes the settings that govern how results are drawn, printed and exported,
 * as pugixml elements named after each field. The colours and the statistics options are handled
 * through tables of name and member-pointer pairs, so one loop per table covers defaults, writing
 * and reading, and each XML name stays tied to its member. Nested records are handled by their own
 * set_defaults, write_xml and read_xml. set_language fills the fixed-size language buffer both for
 * the defaults and when reading the file.
 */
#include "storage/settings_show_results.h"

#include <cstring>
#include <utility>

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

namespace {

using t = t_settings_show_results;

// The colours in the file's order.
constexpr std::pair<const char*, std::int32_t t::*> colours[] = {
    {"color_size", &t::color_size},           {"color_label", &t::color_label},
    {"color_customer", &t::color_customer},   {"color_custom_text", &t::color_custom_text},
    {"color_piece_index", &t::color_piece_index}, {"color_cut_index", &t::color_cut_index},
};

// Each name is the child element that holds that record; write_xml appends them in this order, and
// read_xml looks each one up by name.
constexpr std::pair<const char*, t_print_statistics_options t::*> statistics_options[] = {
    {"print_statistics_options_1d", &t::print_statistics_options_1d},
    {"print_statistics_options_2d", &t::print_statistics_options_2d},
    {"print_statistics_options_any", &t::print_statistics_options_any},
    {"print_statistics_options_extra", &t::print_statistics_options_extra},
};

// Runs the record's reader on the child of that name when it is there.
template <typename Record>
void read_child(pugi::xml_node element, const char* name, Record& record)
{
    // An absent child leaves the record untouched, so read_xml keeps the current state of any
    // nested record missing from the file.
    if (pugi::xml_node child = element.child(name))
        record.read_xml(child);
}

// UTF-8 continuation bytes have the form 10xxxxxx. For example, 0xA9 & 0xC0 gives 0x80 and counts,
// while a lead byte such as 0xC3 gives 0xC0 and does not.
bool is_continuation_byte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

// The colours are zeroed through the colours table, so a colour added there is reset here too.
void t_settings_show_results::set_defaults()
{
    set_language("English");
    show_info_2d.set_defaults();
    show_info_any.set_defaults();
    show_info_1d.set_defaults();
    my_company.clear();
    font.set_defaults();
    font_print.set_defaults();
    for (const auto& [name, colour] : colours)
        this->*colour = 0;
    num_digits = 3;
    num_digits_percent = 2;
    num_digits_price = 3;
    print_options.set_defaults();
    // Runs after print_options.set_defaults, so whatever that reset left in print_margins is
    // replaced by init_print_margins.
    init_print_margins(print_options.print_margins);
    for (const auto& [name, options] : statistics_options)
        (this->*options).set_defaults();
    cell_margin = 1;
    design_margin = 5;
    manual_arrange_mode_2d = 0;
    manual_arrange_mode_any = 0;
    mirror = 0;
    image_size_to_file = 720;
    save_all_images = 0;
    save_image_filter_index = 0;
    dxf_export_options_1d.set_defaults();
    dxf_export_options_2d.set_defaults();
    dxf_export_options_any.set_defaults();
    export_cuts_settings.set_defaults();
}

void t_settings_show_results::set_language(const char* utf8_name)
{
    // A null name is treated as empty and stores an empty language.
    const char* name = utf8_name ? utf8_name : "";
    std::size_t length = std::strlen(name);
    // Example: a 250-byte name gets length 199. If byte 199 is a continuation byte of a character
    // that starts at byte 198, the loop stops at 198, so only bytes 0 to 197 are copied and the
    // split character is dropped whole.
    if (length >= language_capacity) {
        length = language_capacity - 1;
        // Back off to the start of the character that would be cut.
        while (length > 0 && is_continuation_byte(name[length]))
            --length;
    }
    std::memcpy(language, name, length);
    // The terminator always lands inside the buffer, because length is at most language_capacity -
    // 1.
    language[length] = '\0';
}

// The order of the statements below fixes the element order; the statistics options and the
// colours follow their tables' order.
void t_settings_show_results::write_xml(pugi::xml_node element) const
{
    show_info_1d.write_xml(element.append_child("show_info_1d"));
    show_info_2d.write_xml(element.append_child("show_info_2d"));
    show_info_any.write_xml(element.append_child("show_info_any"));
    font.write_xml(element.append_child("font"));
    font_print.write_xml(element.append_child("font_print"));
    xml_append_int(element, "mirror", mirror);
    xml_append_int(element, "manual_arrange_mode_2d", manual_arrange_mode_2d);
    xml_append_int(element, "manual_arrange_mode_any", manual_arrange_mode_any);
    xml_append_int(element, "num_digits", num_digits);
    xml_append_int(element, "num_digits_percent", num_digits_percent);
    xml_append_int(element, "num_digits_price", num_digits_price);
    xml_append_int(element, "image_size_to_file", image_size_to_file);
    xml_append_int(element, "save_image_filter_index", save_image_filter_index);
    xml_append_int(element, "save_all_images", save_all_images);
    xml_append_int(element, "cell_margin", cell_margin);
    xml_append_int(element, "design_margin", design_margin);
    xml_append_text(element, "language", language);
    my_company.write_xml(element.append_child("my_company"));
    for (const auto& [name, options] : statistics_options)
        (this->*options).write_xml(element.append_child(name));
    print_options.write_xml(element.append_child("print_options"));
    dxf_export_options_1d.write_xml(element.append_child("dxf_export_options_1d"));
    dxf_export_options_2d.write_xml(element.append_child("dxf_export_options_2d"));
    dxf_export_options_any.write_xml(element.append_child("dxf_export_options_any"));
    for (const auto& [name, colour] : colours)
        xml_append_int(element, name, this->*colour);
    // Both label layouts are nested in one adhesive_labels element.
    pugi::xml_node labels = element.append_child("adhesive_labels");
    demand_labels.write_xml(labels.append_child("demand_labels"));
    inventory_labels.write_xml(labels.append_child("inventory_labels"));
    export_cuts_settings.write_xml(element.append_child("export_cuts_settings"));
}

// For missing values, mirror takes 1, and the two arrange modes, save_all_images, the filter index
// and the colours take 0. image_size_to_file takes 720, and a missing language becomes English.
int t_settings_show_results::read_xml(pugi::xml_node element)
{
    read_child(element, "show_info_1d", show_info_1d);
    read_child(element, "show_info_2d", show_info_2d);
    read_child(element, "show_info_any", show_info_any);
    read_child(element, "font", font);
    read_child(element, "font_print", font_print);
    xml_read_flag_or<std::uint8_t>(element, "mirror", mirror, 1);
    xml_read_flag_or<std::uint8_t>(element, "manual_arrange_mode_2d", manual_arrange_mode_2d, 0);
    xml_read_flag_or<std::uint8_t>(element, "manual_arrange_mode_any", manual_arrange_mode_any, 0);
    xml_read_int(element, "num_digits", num_digits);
    xml_read_int(element, "num_digits_percent", num_digits_percent);
    xml_read_int(element, "num_digits_price", num_digits_price);
    xml_read_int_or<std::int32_t>(element, "image_size_to_file", image_size_to_file, 720);
    xml_read_int_or<std::int32_t>(element, "save_image_filter_index", save_image_filter_index, 0);
    xml_read_flag_or<std::uint8_t>(element, "save_all_images", save_all_images, 0);
    const char* language_text = xml_child_text(element, "language");
    set_language(language_text ? language_text : "English");
    read_child(element, "my_company", my_company);
    for (const auto& [name, options] : statistics_options)
        read_child(element, name, this->*options);
    read_child(element, "print_options", print_options);
    read_child(element, "dxf_export_options_1d", dxf_export_options_1d);
    read_child(element, "dxf_export_options_2d", dxf_export_options_2d);
    read_child(element, "dxf_export_options_any", dxf_export_options_any);
    for (const auto& [name, colour] : colours)
        xml_read_int_or<std::int32_t>(element, name, this->*colour, 0);
    // The two label layouts are read only when the wrapping element exists; otherwise both keep
    // their values.
    if (pugi::xml_node labels = element.child("adhesive_labels")) {
        read_child(labels, "demand_labels", demand_labels);
        read_child(labels, "inventory_labels", inventory_labels);
    }
    read_child(element, "export_cuts_settings", export_cuts_settings);
    return 1;
}
