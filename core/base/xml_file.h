#pragma once

#include <string>

#include <pugixml.hpp>

// Saves a data file the way every file of the program is saved: the document
// goes, tab-indented, into a new file in the same folder, which then replaces
// the old file in one rename. A failed save leaves the old file as it was.
bool save_xml_file(const pugi::xml_document& document, const std::string& path);
