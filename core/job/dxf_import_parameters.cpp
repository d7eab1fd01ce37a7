/*
 * Writes and reads the drawing import settings as two child elements. Reading falls back to 0.01
 * and 1, the same values set_defaults uses, and always returns true.
 */
#include "core/job/dxf_import_parameters.h"

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

void t_dxf_import_parameters::write_xml(pugi::xml_node element) const
{
    xml_append_double(element, "linking_distance", linking_distance);
    xml_append_int(element, "allow_mix_layers", allow_mix_layers);
}

bool t_dxf_import_parameters::read_xml(pugi::xml_node element)
{
    xml_read_double_or(element, "linking_distance", linking_distance, 0.01);
    xml_read_flag_or(element, "allow_mix_layers", allow_mix_layers, std::uint8_t{1});
    return true;
}
