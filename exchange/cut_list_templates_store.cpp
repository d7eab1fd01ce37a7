/*
 * Reads and writes the fifteen template texts of t_export_cuts_settings through one table of store
 * value names and settings members. The reader, the writer and cut_list_template_values all use
 * that table, so the values keep one order and one name each. The same-line switch sits beside the
 * table as a boolean value. Two converters move a template between memo text and its stored form:
 * typed text gets CR LF breaks and trimmed ends, and stored text is shown with one character per
 * break.
 */
#include "exchange/cut_list_templates_store.h"

#include <exception>

#include "core/base/text_to_fractional.h"
#include "platform/registry.h"

namespace {

// Each entry pairs a store value name with a pointer to the settings member it fills; both
// directions apply it as settings.*field, so one new entry here is read and written with no other
// change.
const t_cut_list_template_value template_values[] = {
    {"code_header", &t_export_cuts_settings::header},
    {"code_footer", &t_export_cuts_settings::footer},
    {"code_before_new_sheet", &t_export_cuts_settings::before_sheet},
    {"code_after_sheet_end", &t_export_cuts_settings::after_sheet},
    {"code_before_start_cut", &t_export_cuts_settings::before_start_cut},
    {"code_after_start_cut", &t_export_cuts_settings::after_start_cut},
    {"code_start_cut_prefix", &t_export_cuts_settings::start_cut_prefix},
    {"code_start_cut_suffix", &t_export_cuts_settings::start_cut_sufix},
    {"code_before_end_cut", &t_export_cuts_settings::before_end_cut},
    {"code_after_end_cut", &t_export_cuts_settings::after_end_cut},
    {"code_end_cut_prefix", &t_export_cuts_settings::end_cut_prefix},
    {"code_end_cut_suffix", &t_export_cuts_settings::end_cut_sufix},
    {"code_X_coord_prefix", &t_export_cuts_settings::X_prefix},
    {"code_Y_coord_prefix", &t_export_cuts_settings::Y_prefix},
    {"code_separator", &t_export_cuts_settings::separator},
};

// Every line break (CR LF, CR or LF) as CR LF.
std::u16string cut_list_line_breaks(std::u16string_view text)
{
    std::u16string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            // A CR followed at once by LF is one break, so skipping the LF turns "a\r\nb" into
            // "a\r\nb" and not "a\r\n\r\nb"; a lone CR or LF also becomes CR LF, so "a\nb" gives
            // "a\r\nb".
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            lines += u"\r\n";
        } else {
            lines += c;
        }
    }
    return lines;
}

}  // namespace

std::span<const t_cut_list_template_value> cut_list_template_values()
{
    return template_values;
}

void read_cut_list_templates(t_export_cuts_settings& settings, const std::string& key)
{
    try {
        t_registry registry;
        // Checking key_exists first means a missing key is never opened or created here, and the
        // settings keep their current templates.
        if (!registry.key_exists(key) || !registry.open_key_read_only(key))
            return;
        for (const t_cut_list_template_value& value : template_values)
            if (registry.value_exists(value.registry_name))
                (settings.*value.field).assign_utf8(registry.read_string(value.registry_name).c_str());
        if (registry.value_exists(same_line_registry_name))
            settings.start_end_cut_on_the_same_line = registry.read_bool(same_line_registry_name) ? 1 : 0;
        registry.close_key();
    } catch (const std::exception&) {
        // A value of another type ends the reading; the templates read so
        // far stay.
    }
}

bool write_cut_list_templates(const t_export_cuts_settings& settings, const std::string& key)
{
    try {
        t_registry registry;
        if (!registry.open_key(key, true))
            return false;
        for (const t_cut_list_template_value& value : template_values)
            registry.write_string(value.registry_name, (settings.*value.field).to_utf8().c_str());
        registry.write_bool(same_line_registry_name, settings.start_end_cut_on_the_same_line != 0);
        // The result of close_key decides the return value, so a failure while closing also gives
        // false.
        return registry.close_key();
    } catch (const std::exception&) {
        return false;
    }
}

my_w_string cut_list_template_from_typed_text(std::u16string_view text)
{
    // Line breaks are made CR LF before the trim, so the trim sees the pairs at both ends of the
    // text.
    return my_w_string(trim_blanks_and_controls(cut_list_line_breaks(text)));
}

std::u16string cut_list_template_to_memo_text(const my_w_string& text)
{
    const std::u16string& stored = text.str();
    std::u16string shown;
    shown.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const char16_t c = stored[i];
        if (c == u'\r') {
            // This reverses the typed-text conversion for CR LF, so "a\r\nb" is shown as "a\nb"; a
            // lone CR also becomes LF, and a lone LF is copied as it is.
            if (i + 1 < stored.size() && stored[i + 1] == u'\n')
                ++i;
            shown += u'\n';
        } else {
            shown += c;
        }
    }
    return shown;
}
