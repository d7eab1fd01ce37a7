/*
 * Keeps the edge band of each side with its thickness. The turns move names and thicknesses
 * through the same four_sides helper, so each thickness stays with its band, and rotated records
 * only the last flag given. Thicknesses come either from the file through read_four_thicknesses or
 * from the catalogue by name. Comparison and the text form use the names alone.
 */
#include "core/job/edge_bands_4_edges_type.h"

#include "core/job/edge_bands_fractional_array.h"
#include "core/job/four_sides.h"
#include "core/base/xml_value.h"

t_edge_bands_4_edges_type::t_edge_bands_4_edges_type(const char16_t* top, const char16_t* left,
                                                     const char16_t* bottom, const char16_t* right)
    : top_name(top), left_name(left), bottom_name(bottom), right_name(right)
{
}

t_edge_bands_4_edges_type::t_edge_bands_4_edges_type(const t_edge_bands_4_edges_type& other, bool rotate)
    : t_edge_bands_4_edges_type(other)
{
    rotate_right_to_top(rotate);
}

void t_edge_bands_4_edges_type::reset_thicknesses()
{
    top_thick.set_decimal(0.0);
    left_thick.set_decimal(0.0);
    bottom_thick.set_decimal(0.0);
    right_thick.set_decimal(0.0);
    // Resetting the thicknesses also clears the turn mark.
    rotated = 0;
}

void t_edge_bands_4_edges_type::rotate_right_to_top(bool flag)
{
    if (flag) {
        turn_sides_right_to_top(top_name, left_name, bottom_name, right_name);
        turn_sides_right_to_top(top_thick, left_thick, bottom_thick, right_thick);
    }
    // With a false flag the sides stay as they are, but rotated is still cleared, so the call also
    // resets the mark.
    rotated = flag ? 1 : 0;
}

void t_edge_bands_4_edges_type::rotate_left_to_top(bool flag)
{
    if (flag) {
        turn_sides_left_to_top(top_name, left_name, bottom_name, right_name);
        turn_sides_left_to_top(top_thick, left_thick, bottom_thick, right_thick);
    }
    // The left turn sets rotated to 1 as well, so the mark alone does not tell which way a record
    // was turned.
    rotated = flag ? 1 : 0;
}

bool t_edge_bands_4_edges_type::same_names(const t_edge_bands_4_edges_type& other) const
{
    // Thicknesses and rotated play no part here; two records with equal names are the same.
    return top_name.equals(other.top_name) && left_name.equals(other.left_name) &&
           bottom_name.equals(other.bottom_name) && right_name.equals(other.right_name);
}

void t_edge_bands_4_edges_type::set_thicknesses_from_catalogue(const t_edge_bands_fractional_array& catalogue)
{
    auto thickness_of = [&catalogue](const my_w_string& name) {
        // An empty side is not looked up and gets 0, like a name the catalogue lacks.
        int index = name.is_empty() ? -1 : catalogue.find_by_name(name);
        return index < 0 ? fractional_double() : catalogue.items[index].thickness;
    };
    top_thick = thickness_of(top_name);
    left_thick = thickness_of(left_name);
    bottom_thick = thickness_of(bottom_name);
    right_thick = thickness_of(right_name);
}

void t_edge_bands_4_edges_type::write_xml(pugi::xml_node element) const
{
    xml_append_text(element, "top_name", top_name);
    xml_append_fraction(element, "top_thick", top_thick);
    xml_append_text(element, "left_name", left_name);
    xml_append_fraction(element, "left_thick", left_thick);
    xml_append_text(element, "bottom_name", bottom_name);
    xml_append_fraction(element, "bottom_thick", bottom_thick);
    xml_append_text(element, "right_name", right_name);
    xml_append_fraction(element, "right_thick", right_thick);
}

int t_edge_bands_4_edges_type::read_xml(pugi::xml_node element)
{
    xml_read_text(element, "top_name", top_name);
    xml_read_text(element, "left_name", left_name);
    xml_read_text(element, "bottom_name", bottom_name);
    xml_read_text(element, "right_name", right_name);
    // The names are read first; the thicknesses are then read into the same object.
    read_four_thicknesses(element, *this);
    return 1;
}

my_w_string format_edge_bands_text(const t_edge_bands_4_edges_type& edges, char16_t separator)
{
    // The separator goes only between names, three times: top "A", right "B", left and bottom
    // empty and '/' give "A///B".
    const my_w_string between = my_w_string::from_char(separator);
    my_w_string text(edges.top_name);
    for (const my_w_string* name : {&edges.left_name, &edges.bottom_name, &edges.right_name}) {
        text.append(between);
        text.append(*name);
    }
    return text;
}
