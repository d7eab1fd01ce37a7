/*
 * Writes and reads the on/off flags of the statistics report's sections. Both directions walk the
 * statistics_sections table, which pairs each element name with a member pointer, so the file
 * order and the set of flags stay identical.
 */
#include "storage/print_statistics_options.h"

#include <utility>

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

namespace {

// The file's order of the statistics sections.
constexpr std::pair<const char*, std::uint8_t t_print_statistics_options::*> statistics_sections[] = {
    {"utilized_parts", &t_print_statistics_options::utilized_parts},
    {"utilized_stock", &t_print_statistics_options::utilized_stock},
    {"garbage_waste", &t_print_statistics_options::garbage_waste},
    {"reused_waste", &t_print_statistics_options::reused_waste},
    {"materials", &t_print_statistics_options::materials},
    {"finals", &t_print_statistics_options::finals},
    {"summary", &t_print_statistics_options::summary},
    {"title", &t_print_statistics_options::title},
    {"edge_bands", &t_print_statistics_options::edge_bands},
    {"extra_components", &t_print_statistics_options::extra_components},
    {"price", &t_print_statistics_options::price},
};

} // namespace

void t_print_statistics_options::write_xml(pugi::xml_node element) const
{
    // Each flag is written as an integer element under its section name.
    for (const auto& [name, flag] : statistics_sections)
        xml_append_int(element, name, this->*flag);
}

int t_print_statistics_options::read_xml(pugi::xml_node element)
{
    for (const auto& [name, flag] : statistics_sections)
        xml_read_flag_or<std::uint8_t>(element, name, this->*flag, 1);
    // Always 1; missing flags never fail the read.
    return 1;
}
