#include "dialogs/history_records.h"

#include <filesystem>
#include <system_error>

#include <pugixml.hpp>

#include "core/base/xml_file.h"

bool append_history_records(t_history_list& pending, const std::string& path)
{
    if (pending.empty())
        return true;
    pugi::xml_document document;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        if (!document.load_file(path.c_str()) || !document.child("history"))
            return false;
    }
    pugi::xml_node root = document.child("history");
    if (!root)
        root = document.append_child("history");
    for (const t_history_record& record : pending.records) {
        pugi::xml_node element = root.append_child("record");
        for (const auto& [name, value] : record.fields)
            element.append_attribute(name.c_str()).set_value(value.c_str());
    }
    if (!save_xml_file(document, path))
        return false;
    pending.records.clear();
    return true;
}
