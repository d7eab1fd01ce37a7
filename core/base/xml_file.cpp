/*
 * Renders the document in memory as tab-indented UTF-8 and returns what write_file_atomically
 * reports for that text.
 */
#include "core/base/xml_file.h"

#include <sstream>

#include "platform/atomic_file.h"

bool save_xml_file(const pugi::xml_document& document, const std::string& path)
{
    std::ostringstream text;
    document.save(text, "\t", pugi::format_default, pugi::encoding_utf8);
    return write_file_atomically(path, text.str());
}
