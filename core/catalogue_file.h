#pragma once

#include <pugixml.hpp>

#include "core/my_w_string.h"

// Numbers in data files always use a decimal point: the calling thread's
// numeric locale is the neutral one while this object lives, and goes back to
// the user's default afterwards.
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

bool load_document(pugi::xml_document& document, const my_w_string& path);
// Tab-indented, through a temporary file and a rename.
bool save_document(const pugi::xml_document& document, const my_w_string& path);
