/*
 * Provides the numeric-locale scope, the data/materials skeleton, and the parse and save calls
 * with their error text, all of which the catalogue templates use. The depth counter is per
 * thread, so only the outermost scope of a thread switches LC_NUMERIC to "C" and back to the user
 * default "".
 */
#include "core/job/catalogue_file.h"

#include <clocale>

#include "core/base/xml_file.h"
#include "platform/runtime_locale.h"

namespace {

// Scopes nest (a project file reads catalogues inside its own scope): only
// the outermost one switches and restores.
thread_local int neutral_scope_depth = 0;

} // namespace

t_neutral_locale_scope::t_neutral_locale_scope()
{
    // The post-increment tests the old depth: going from 0 to 1 switches, and going from 1 to 2
    // only counts.
    if (neutral_scope_depth++ == 0)
        set_runtime_locale(LC_NUMERIC, u"C");
}

t_neutral_locale_scope::~t_neutral_locale_scope()
{
    // Only the scope that brings the depth back to 0 restores the locale.
    if (--neutral_scope_depth == 0)
        set_runtime_locale(LC_NUMERIC, u"");
}

pugi::xml_node start_materials_document(pugi::xml_document& document, const char* section)
{
    // reset drops any earlier content, so the document has a single "data" root.
    document.reset();
    return document.append_child("data").append_child("materials").append_child(section);
}

pugi::xml_node load_materials_section(pugi::xml_document& document, const my_w_string& path, const char* section)
{
    if (!load_document(document, path))
        return {};
    // A missing level yields a null node from pugixml, so the result is null when any of the three
    // is absent.
    return document.child("data").child("materials").child(section);
}

bool load_document(pugi::xml_document& document, const my_w_string& path, std::string* failure)
{
    const pugi::xml_parse_result parsed = document.load_file(path.to_utf8().c_str(), data_file_parse_options);
    if (!parsed && failure) {
        *failure = parsed.description();
        // The offset is added only for parse errors; a missing file, an I/O error or a lack of
        // memory has no position in the text, and a parse error reads like "... at byte 120".
        if (parsed.status != pugi::status_file_not_found && parsed.status != pugi::status_io_error &&
            parsed.status != pugi::status_out_of_memory)
            *failure += " at byte " + std::to_string(parsed.offset);
    }
    return bool(parsed);
}

bool save_document(const pugi::xml_document& document, const my_w_string& path)
{
    return save_xml_file(document, path.to_utf8().str());
}
