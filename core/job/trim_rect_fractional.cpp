/*
 * Hands the comparison, rounding and XML reading and writing of the four thicknesses to the shared
 * four-sides helpers; read_xml always reports success.
 */
#include "core/job/trim_rect_fractional.h"

#include "core/job/four_sides.h"

bool t_trim_rect_fractional::equals(const t_trim_rect_fractional& other) const
{
    return same_four_thicknesses(*this, other);
}

void t_trim_rect_fractional::round_to_fraction(double denominator)
{
    round_four_thicknesses(*this, denominator);
}

void t_trim_rect_fractional::write_xml(pugi::xml_node element) const
{
    write_four_thicknesses(element, *this);
}

bool t_trim_rect_fractional::read_xml(pugi::xml_node element)
{
    read_four_thicknesses(element, *this);
    return true;
}
