/*
 * Tells the spreadsheet's elements and the package's relationship elements from others by local
 * name and namespace. It also finds a relationship id under the relationships namespace of either
 * form.
 */
#include "platform/xlsx_names.h"

namespace {

constexpr std::string_view spreadsheet_transitional = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view spreadsheet_strict = "http://purl.oclc.org/ooxml/spreadsheetml/main";
constexpr std::string_view package_relationships = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view relationships_transitional =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view relationships_strict = "http://purl.oclc.org/ooxml/officeDocument/relationships";

}  // namespace

bool is_spreadsheet_element(t_xml_name name, std::string_view local)
{
    // The local name is compared first, and the namespace must then be one of the three accepted
    // values.
    return name.local == local &&
           (name.space.empty() || name.space == spreadsheet_transitional || name.space == spreadsheet_strict);
}

bool is_relationships_element(t_xml_name name, std::string_view local)
{
    return name.local == local && (name.space.empty() || name.space == package_relationships);
}

const char* relationship_id(const t_xml_attributes& attributes)
{
    const char* id = attributes.get(relationships_transitional, "id");
    // The transitional form is looked up first, so an element that carries both ids gives the
    // transitional one. The result is null when neither is present.
    return id ? id : attributes.get(relationships_strict, "id");
}
