#include "core/base/xml_file.h"

#include <sstream>

#include "platform/atomic_file.h"

namespace {

// The XML reader turns a raw carriage return (and CR LF) into a line feed,
// so a text holding one would not read back as it was saved. Written as a
// character reference it survives. Raw CRs in the output can only come
// from element texts: the indentation uses line feeds.
std::string with_carriage_returns_escaped(const std::string& text)
{
    if (text.find('\r') == std::string::npos)
        return text;
    std::string escaped;
    escaped.reserve(text.size() + 16);
    for (char c : text) {
        if (c == '\r')
            escaped += "&#13;";
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace

bool save_xml_file(const pugi::xml_document& document, const std::string& path)
{
    std::ostringstream text;
    document.save(text, "\t", pugi::format_default, pugi::encoding_utf8);
    return write_file_atomically(path, with_carriage_returns_escaped(text.str()));
}
