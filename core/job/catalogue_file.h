#pragma once

#include <pugixml.hpp>
#include <string>

#include "core/base/my_w_string.h"
#include "core/base/xml_file.h"

// Numbers in data files always use a decimal point: the calling thread's
// numeric locale is the neutral one while this object lives, and goes back to
// the user's default when the outermost such object of the thread ends.
class t_neutral_locale_scope {
public:
    t_neutral_locale_scope();
    ~t_neutral_locale_scope();
    t_neutral_locale_scope(const t_neutral_locale_scope&) = delete;
    t_neutral_locale_scope& operator=(const t_neutral_locale_scope&) = delete;
};

// Starts a document with the root "data", its child "materials" and in that
// an element named section, which it returns.
pugi::xml_node start_materials_document(pugi::xml_document& document, const char* section);

// Parses the file and returns its element data/materials/section; a null node
// when the file cannot be parsed or lacks one of the three.
pugi::xml_node load_materials_section(pugi::xml_document& document, const my_w_string& path, const char* section);

// How every data and settings file is parsed. A label or material made only
// of blanks is a value the user typed: whitespace text that is an element's
// only content is kept, which the default parse would drop (indentation
// between elements stays dropped).
inline constexpr unsigned int data_file_parse_options = pugi::parse_default | pugi::parse_ws_pcdata_single;

// failure, when given, receives the parser's reason when the file does not
// parse (with the byte where it stopped, when there is one).
bool load_document(pugi::xml_document& document, const my_w_string& path, std::string* failure = nullptr);
// Tab-indented, through a temporary file and a rename.
bool save_document(const pugi::xml_document& document, const my_w_string& path);

// The catalogue files: data/materials/section holding the catalogue's rows,
// written and read with a decimal point. A save clears the catalogue's
// modified flag, a failed one sets it. A load that fails leaves the
// catalogue as it was.
template <typename Catalogue>
bool save_catalogue_file(Catalogue& catalogue, const my_w_string& path, const char* section)
{
    pugi::xml_document document;
    {
        t_neutral_locale_scope neutral;
        catalogue.write_xml(start_materials_document(document, section));
    }
    const bool saved = save_document(document, path);
    catalogue.modified = saved ? 0 : 1;
    return saved;
}

template <typename Catalogue>
bool load_catalogue_file(Catalogue& catalogue, const my_w_string& path, const char* section)
{
    pugi::xml_document document;
    pugi::xml_node rows = load_materials_section(document, path, section);
    if (!rows)
        return false;
    t_neutral_locale_scope neutral;
    catalogue.read_xml(rows);
    return true;
}
