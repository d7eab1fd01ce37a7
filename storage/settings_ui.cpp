/*
 * Manages a list of owned C strings, and saves and loads the window layout settings as pugixml
 * elements. The integer and switch members are listed once in tables of name and member pointer,
 * and set_defaults, write_xml and read_xml loop over those tables. read_xml resets to the defaults
 * first, so an element with missing values still gives a complete layout.
 */
#include "storage/settings_ui.h"

#include <cstring>
#include <utility>

#include "core/base/xml_value.h"

// Calls the list's own clear, so the texts are freed along with the nodes.
t_list_single_link_char_p::~t_list_single_link_char_p()
{
    clear();
}

void t_list_single_link_char_p::clear()
{
    // The texts are freed first, while the walk can still reach them; the base clear runs second
    // because it frees the nodes this loop follows.
    for (t_node* node = head; node; node = node->next)
        delete[] static_cast<char*>(node->item);
    t_list_single_link::clear();
}

void t_list_single_link_char_p::append_copy(const char* text)
{
    char* copy = nullptr;
    if (text) {
        // The size counts the terminator, so the copy ends in its zero: "ab" takes 3 bytes.
        const std::size_t size = std::strlen(text) + 1;
        copy = new char[size];
        std::memcpy(copy, text, size);
    }
    append(copy);
}

void t_list_single_link_char_p::write_xml(pugi::xml_node element) const
{
    // The marker is written ahead of all the texts.
    xml_append_text(element, "columns", "2");
    for (const t_node* node = head; node; node = node->next)
        xml_append_text(element, "s", static_cast<const char*>(node->item));
}

namespace {

using t = t_settings_UI;

// The integers and the switches, in the file's order.
constexpr std::pair<const char*, std::int32_t t::*> integers[] = {
    {"PartsPanelHeight", &t::PartsPanelHeight},
    {"BasicDataWidth", &t::BasicDataWidth},
    {"products_panel_width", &t::products_panel_width},
    {"OpenDemandFilterIndex", &t::OpenDemandFilterIndex},
    {"SaveDemandFilterIndex", &t::SaveDemandFilterIndex},
    {"OpenInventoryFilterIndex", &t::OpenInventoryFilterIndex},
};

// set_defaults zeroes every switch in this table, and write_xml and read_xml handle each one by
// name through it.
constexpr std::pair<const char*, std::uint8_t t::*> switches[] = {
    {"show_edge_band_setting_in_new_window", &t::show_edge_band_setting_in_new_window},
    {"show_trim_setting_in_new_window", &t::show_trim_setting_in_new_window},
    {"show_grinding_setting_in_new_window", &t::show_grinding_setting_in_new_window},
    {"group_parts_after_loading_from_file", &t::group_parts_after_loading_from_file},
    {"same_grinding_for_all_edges", &t::same_grinding_for_all_edges},
    {"same_edge_bands_for_all_edges", &t::same_edge_bands_for_all_edges},
    {"same_trim_for_all_edges", &t::same_trim_for_all_edges},
};

} // namespace

void t_settings_UI::set_defaults()
{
    font_grid.set_defaults();
    font_code.set_defaults();
    two_panels = 0;
    PartsPanelHeight = 400;
    BasicDataWidth = 500;
    products_panel_width = 300;
    OpenDemandFilterIndex = 1;
    SaveDemandFilterIndex = 1;
    OpenInventoryFilterIndex = 1;
    for (const auto& [name, flag] : switches)
        this->*flag = 0;
    show_tmp_panel = 0;
}

// The three flags only reach columns.write_xml; every other value is always written.
int t_settings_UI::write_xml(pugi::xml_node element, bool write_1d, bool write_2d, bool write_any) const
{
    xml_append_int(element, "two_panels", two_panels);
    for (const auto& [name, value] : integers)
        xml_append_int(element, name, this->*value);
    for (const auto& [name, flag] : switches)
        xml_append_int(element, name, this->*flag);
    font_grid.write_xml(element.append_child("font_grid"));
    font_code.write_xml(element.append_child("font_code"));
    columns.write_xml(element.append_child("columns"), write_1d, write_2d, write_any);
    xml_append_int(element, "show_tmp_panel", show_tmp_panel);
    headers.write_xml(element.append_child("headers"));
    return 1;
}

int t_settings_UI::read_xml(pugi::xml_node element)
{
    // Resetting first means an absent value takes its default instead of keeping the previous
    // state.
    set_defaults();
    xml_read_flag(element, "two_panels", two_panels);
    for (const auto& [name, value] : integers)
        xml_read_int(element, name, this->*value);
    for (const auto& [name, flag] : switches)
        xml_read_flag(element, name, this->*flag);
    xml_read_flag(element, "show_tmp_panel", show_tmp_panel);
    // Columns and fonts are read only when their child exists; otherwise the fonts keep their
    // defaults and columns keeps its current layout.
    if (pugi::xml_node columns_element = element.child("columns"))
        columns.read_xml(columns_element);
    if (pugi::xml_node font_element = element.child("font_grid"))
        font_grid.read_xml(font_element);
    if (pugi::xml_node font_element = element.child("font_code"))
        font_code.read_xml(font_element);
    return 1;
}
