/*
 * Turns, compares, rounds and serializes a part's four grinding allowances by passing the whole
 * record to the shared four-sides helpers, so the side order and the XML child names match the
 * other four-thickness records.
 */
#include "core/job/grinding_4_edges.h"

#include "core/job/four_sides.h"

void t_grinding_4_edges::rotate_right_to_top(bool flag)
{
    if (flag)
        turn_sides_right_to_top(top_thick, left_thick, bottom_thick, right_thick);
    // rotated takes the last flag given, even false, so a call with false clears it without moving
    // any side.
    rotated = flag ? 1 : 0;
}

void t_grinding_4_edges::rotate_left_to_top(bool flag)
{
    if (flag)
        turn_sides_left_to_top(top_thick, left_thick, bottom_thick, right_thick);
    rotated = flag ? 1 : 0;
}

bool t_grinding_4_edges::equals(const t_grinding_4_edges& other) const
{
    return same_four_thicknesses(*this, other);
}

void t_grinding_4_edges::round_to_fraction(double denominator)
{
    round_four_thicknesses(*this, denominator);
}

void t_grinding_4_edges::write_xml(pugi::xml_node element) const
{
    write_four_thicknesses(element, *this);
}

int t_grinding_4_edges::read_xml(pugi::xml_node element)
{
    read_four_thicknesses(element, *this);
    return 1;
}
