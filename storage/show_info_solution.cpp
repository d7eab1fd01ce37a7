/*
 * Reads and writes three records of display options as XML, each flag stored as an integer child
 * named after its member. Tables of name and member pointer drive the loops, and write_flags
 * writes any such table in its order. Reading looks each element up by name, so the read order
 * need not match the write order. The three readers treat missing flags differently: the 2D reader
 * resets with set_defaults first, the 1D reader takes the values of a freshly constructed record,
 * and the "any" reader gives two missing flags the value 1.
 */
#include "storage/show_info_solution.h"

#include <utility>

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

namespace {

// Pairs an XML name with a flag member of Info.
template <typename Info>
using t_flag_of = std::pair<const char*, std::uint8_t Info::*>;

// The array size n is deduced from the array reference, so a table of any length works without a
// count argument.
template <typename Info, std::size_t n>
void write_flags(const Info& info, pugi::xml_node element, const t_flag_of<Info> (&flags)[n])
{
    for (const auto& [name, flag] : flags)
        xml_append_int(element, name, info.*flag);
}

} // namespace

// Element order: the two line thicknesses, thirteen flags, the custom text, then eight more flags.
void t_show_info_solution_2d::write_xml(pugi::xml_node element) const
{
    xml_append_int(element, "line_thickness_cuts", line_thickness_cuts);
    xml_append_int(element, "line_thickness_edge_bands", line_thickness_edge_bands);
    using t = t_show_info_solution_2d;
    static constexpr t_flag_of<t> before_text[] = {
        {"show_part_size_2d", &t::show_part_size_2d},
        {"show_waste_size_2d", &t::show_waste_size_2d},
        {"show_part_label_2d", &t::show_part_label_2d},
        {"show_waste_label_2d", &t::show_waste_label_2d},
        {"horizontal_labels_always", &t::horizontal_labels_always},
        {"show_cut_length", &t::show_cut_length},
        {"show_customer_name_2d", &t::show_customer_name_2d},
        {"show_color_pieces_2d", &t::show_color_pieces_2d},
        {"show_edge_band", &t::show_edge_band},
        {"show_cut_index", &t::show_cut_index},
        {"show_piece_index", &t::show_piece_index},
        {"show_edge_band_as_line", &t::show_edge_band_as_line},
        {"show_custom_text_for_parts", &t::show_custom_text_for_parts},
    };
    static constexpr t_flag_of<t> after_text[] = {
        {"group_similar_layout", &t::group_similar_layout},
        {"show_material_name", &t::show_material_name},
        {"show_sheet_index", &t::show_sheet_index},
        {"show_label_sheet", &t::show_label_sheet},
        {"show_utilization", &t::show_utilization},
        {"show_utilization_percent", &t::show_utilization_percent},
        {"show_num_pieces", &t::show_num_pieces},
        {"display_the_size_for_small_waste", &t::display_the_size_for_small_waste},
    };
    // The custom text sits between the two flag groups, which is why the flags are split into two
    // tables.
    write_flags(*this, element, before_text);
    xml_append_text(element, "custom_text_for_parts", custom_text_for_parts);
    write_flags(*this, element, after_text);
}

bool t_show_info_solution_2d::read_xml(pugi::xml_node element)
{
    set_defaults();
    using t = t_show_info_solution_2d;
    // The same 21 flags as the two writing tables, in another order; each is looked up by name, so
    // this order has no effect.
    static constexpr t_flag_of<t> flags[] = {
        {"show_part_size_2d", &t::show_part_size_2d},
        {"show_part_label_2d", &t::show_part_label_2d},
        {"show_customer_name_2d", &t::show_customer_name_2d},
        {"show_edge_band", &t::show_edge_band},
        {"show_edge_band_as_line", &t::show_edge_band_as_line},
        {"show_color_pieces_2d", &t::show_color_pieces_2d},
        {"show_custom_text_for_parts", &t::show_custom_text_for_parts},
        {"horizontal_labels_always", &t::horizontal_labels_always},
        {"show_piece_index", &t::show_piece_index},
        {"show_waste_size_2d", &t::show_waste_size_2d},
        {"show_waste_label_2d", &t::show_waste_label_2d},
        {"show_cut_index", &t::show_cut_index},
        {"show_cut_length", &t::show_cut_length},
        {"show_material_name", &t::show_material_name},
        {"show_label_sheet", &t::show_label_sheet},
        {"show_utilization", &t::show_utilization},
        {"show_utilization_percent", &t::show_utilization_percent},
        {"show_num_pieces", &t::show_num_pieces},
        {"show_sheet_index", &t::show_sheet_index},
        {"group_similar_layout", &t::group_similar_layout},
        {"display_the_size_for_small_waste", &t::display_the_size_for_small_waste},
    };
    for (const auto& [name, flag] : flags)
        xml_read_flag(element, name, this->*flag);
    xml_read_text(element, "custom_text_for_parts", custom_text_for_parts);
    xml_read_int(element, "line_thickness_cuts", line_thickness_cuts);
    xml_read_int(element, "line_thickness_edge_bands", line_thickness_edge_bands);
    return true;
}

namespace {

using t_1d = t_show_info_solution_1d;
// The file's order.
constexpr t_flag_of<t_1d> flags_1d[] = {
    {"show_part_size_1d", &t_1d::show_part_size_1d},
    {"show_waste_size_1d", &t_1d::show_waste_size_1d},
    {"show_part_label_1d", &t_1d::show_part_label_1d},
    {"show_customer_name_1d", &t_1d::show_customer_name_1d},
    {"show_angles", &t_1d::show_angles},
    {"group_identical_parts_1d", &t_1d::group_identical_parts_1d},
    {"force_fixed_height", &t_1d::force_fixed_height},
    {"as_text", &t_1d::as_text},
};

using t_any = t_show_info_solution_any;
constexpr t_flag_of<t_any> flags_any[] = {
    {"show_part_label", &t_any::show_part_label},
    {"group_similar_layout", &t_any::group_similar_layout},
    {"show_material_name", &t_any::show_material_name},
    {"show_sheet_index", &t_any::show_sheet_index},
    {"show_label_sheet", &t_any::show_label_sheet},
    {"show_utilization", &t_any::show_utilization},
    {"show_utilization_percent", &t_any::show_utilization_percent},
    {"show_num_pieces", &t_any::show_num_pieces},
};

} // namespace

void t_show_info_solution_1d::write_xml(pugi::xml_node element) const
{
    // Flags are written in flags_1d order; read_xml walks the same table.
    write_flags(*this, element, flags_1d);
}

bool t_show_info_solution_1d::read_xml(pugi::xml_node element)
{
    // A default-constructed record supplies the value for each missing flag, so a missing flag is
    // reset, not kept.
    const t_show_info_solution_1d defaults;
    for (const auto& [name, flag] : flags_1d)
        xml_read_flag_or(element, name, this->*flag, defaults.*flag);
    return true;
}

void t_show_info_solution_any::write_xml(pugi::xml_node element) const
{
    write_flags(*this, element, flags_any);
}

bool t_show_info_solution_any::read_xml(pugi::xml_node element)
{
    for (const auto& [name, flag] : flags_any)
        xml_read_flag(element, name, this->*flag);
    // Checked after the loop, so the fallback is not overwritten; a flag whose element is present
    // keeps the value read, even 0.
    if (!element.child("show_part_label"))
        show_part_label = 1;
    if (!element.child("group_similar_layout"))
        group_similar_layout = 1;
    return true;
}
