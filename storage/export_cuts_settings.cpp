/*
 * Moves the cut-list templates between a settings object and XML. One visitor lists the fifteen
 * text members with their element names, so the writer and the reader walk the same names in the
 * same order. The separator and the three integer switches are handled outside the visitor, since
 * each needs its own conversion.
 */
#include "storage/export_cuts_settings.h"

#include "core/base/xml_value.h"

namespace {

constexpr const char* blank_separator_text = "&#x20;";

// Settings is deduced as const for the writer and non-const for the reader, so one list serves
// both lambdas; a text member added here is both stored and loaded.
template <typename Settings, typename Visit>
void visit_texts(Settings& s, Visit visit)
{
    visit("header", s.header);
    visit("footer", s.footer);
    visit("before_sheet", s.before_sheet);
    visit("after_sheet", s.after_sheet);
    visit("before_start_cut", s.before_start_cut);
    visit("after_start_cut", s.after_start_cut);
    visit("start_cut_prefix", s.start_cut_prefix);
    visit("start_cut_sufix", s.start_cut_sufix);
    visit("before_end_cut", s.before_end_cut);
    visit("after_end_cut", s.after_end_cut);
    visit("end_cut_prefix", s.end_cut_prefix);
    visit("end_cut_sufix", s.end_cut_sufix);
    visit("X_prefix", s.X_prefix);
    visit("Y_prefix", s.Y_prefix);
    visit("default_file_extension", s.default_file_extension);
}

} // namespace

void t_export_cuts_settings::write_xml(pugi::xml_node element) const
{
    visit_texts(*this, [&](const char* name, const my_w_string& text) { xml_append_text(element, name, text); });
    // Only a separator equal to exactly one blank is swapped for the marker; any other text, two
    // blanks included, is written as it stands.
    if (separator.equals_wide(u" "))
        xml_append_text(element, "separator", blank_separator_text);
    else
        xml_append_text(element, "separator", separator);
    xml_append_int(element, "start_end_cut_on_the_same_line", start_end_cut_on_the_same_line);
    xml_append_int(element, "show_thickness", show_thickness);
    xml_append_int(element, "show_level", show_level);
}

void t_export_cuts_settings::read_xml(pugi::xml_node element)
{
    visit_texts(*this, [&](const char* name, my_w_string& text) { xml_read_text(element, name, text); });
    // The blank comes back only when the child was read and its text is the marker; with no child,
    // separator keeps its current value.
    if (xml_read_text(element, "separator", separator) && separator.equals_utf8(blank_separator_text))
        separator = my_w_string(u" ");
    xml_read_int(element, "start_end_cut_on_the_same_line", start_end_cut_on_the_same_line);
    xml_read_child(element, "show_thickness",
                   [&](const char* text) { show_thickness = xml_text_to_integer(text) != 0 ? 1 : 0; });
    xml_read_child(element, "show_level",
                   [&](const char* text) { show_level = xml_text_to_integer(text) != 0 ? 1 : 0; });
}
