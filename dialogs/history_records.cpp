/*
 * Stores the session histories with pugixml: each record becomes a "record" element under the
 * "history" root, with one attribute per field in field order, and loading reads them back the
 * same way. Appending loads an existing file first, so the pending records follow the ones already
 * stored. Only a successful save empties the pending list.
 */
#include "dialogs/history_records.h"

#include <filesystem>
#include <system_error>

#include <pugixml.hpp>

#include "core/base/xml_file.h"

namespace {

void append_record_elements(pugi::xml_node root, const t_history_list& list)
{
    for (const t_history_record& record : list.records) {
        pugi::xml_node element = root.append_child("record");
        for (const auto& [name, value] : record.fields)
            element.append_attribute(name.c_str()).set_value(value.c_str());
    }
}

}  // namespace

bool append_history_records(t_history_list& pending, const std::string& path)
{
    if (pending.empty())
        return true;
    pugi::xml_document document;
    std::error_code error;
    // The error_code overload returns false instead of throwing when the check fails, and the file
    // is then treated as missing.
    if (std::filesystem::exists(path, error)) {
        if (!document.load_file(path.c_str()) || !document.child("history"))
            return false;
    }
    pugi::xml_node root = document.child("history");
    if (!root)
        root = document.append_child("history");
    append_record_elements(root, pending);
    // On a failed save the records stay in pending for a later attempt.
    if (!save_xml_file(document, path))
        return false;
    pending.records.clear();
    return true;
}

std::string history_field(const t_history_record& record, const std::string& name)
{
    // Returns the first field with that name.
    for (const auto& [field, value] : record.fields)
        if (field == name)
            return value;
    return std::string();
}

void set_history_field(t_history_record& record, const std::string& name, const std::string& value)
{
    // Updates the first matching field in place; a new field is appended at the end, which keeps
    // the existing order.
    for (auto& [field, old] : record.fields)
        if (field == name) {
            old = value;
            return;
        }
    record.fields.emplace_back(name, value);
}

bool load_history_records(t_history_list& list, const std::string& path)
{
    list.records.clear();
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return true;
    pugi::xml_document document;
    if (!document.load_file(path.c_str()) || !document.child("history"))
        return false;
    // Only "record" children of the root are read, and each keeps its attributes in file order.
    for (pugi::xml_node element : document.child("history").children("record")) {
        t_history_record record;
        for (pugi::xml_attribute attribute : element.attributes())
            record.fields.emplace_back(attribute.name(), attribute.value());
        list.records.push_back(std::move(record));
    }
    return true;
}

bool save_history_records(const t_history_list& list, const std::string& path)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("history");
    append_record_elements(root, list);
    return save_xml_file(document, path);
}
