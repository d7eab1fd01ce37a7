#pragma once
// The cut-list templates as the templates window keeps them outside the
// settings file: fifteen texts and the same-line switch in the per-user
// store, and the rules by which a typed text becomes a template.

#include <span>
#include <string>
#include <string_view>

#include "core/base/my_w_string.h"
#include "storage/export_cuts_settings.h"

// The stored values, in the order they are read and written. The store's
// names say "suffix" where the settings file says "sufix"; the file
// extension and the two show switches are not kept in the store.
struct t_cut_list_template_value {
    const char* registry_name;
    my_w_string t_export_cuts_settings::*field;
};
inline constexpr const char* same_line_registry_name = "code_start_cut_end_cut_on_the_same_line";
std::span<const t_cut_list_template_value> cut_list_template_values();

// Reads the stored values over the templates when the key exists (it is
// never created here): each value present replaces its template, one
// without text giving an empty template. The first value of the wrong type
// ends the reading with what was read before it.
void read_cut_list_templates(t_export_cuts_settings& settings, const std::string& key);

// Writes the fifteen texts and the switch under key, creating it when
// missing; false, the store left as it was, when it could not be written.
bool write_cut_list_templates(const t_export_cuts_settings& settings, const std::string& key);

// A template as typed: every line break becomes CR LF, as the cut list's
// own lines end, and blanks and line breaks at both ends are dropped.
my_w_string cut_list_template_from_typed_text(std::u16string_view text);
// A stored template as a memo shows it: each CR LF (or lone CR) one line
// break.
std::u16string cut_list_template_to_memo_text(const my_w_string& text);
