/*
 * Every builder lists its column set as candidates, each pairing a column's current position with
 * its text-table pieces, and hands the list to first_column_heading, which does the matching and
 * joining. The list order breaks ties: when two columns hold the same position, the earlier
 * entry's heading wins. Only the parts, stock and 2D pieces builders take short_sides. All the
 * others pass false and give no entry a short form. Each _wide builder calls its UTF-8 builder and
 * converts the result.
 */
#pragma once
// Headings of the columns of grids and written lists, in the current
// language. Each builder takes a column set and a position and names the
// first column, in the builder's own order, whose position equals the given
// one; none gives the empty text. The position is compared as it is, -1
// included. Headings are read from the text table at each call, so they follow
// a language switch; joined headings ("Rotated" + " X") are put together at
// the call.
//
// The side columns of the parts, stock and 2D pieces sets have two forms:
// with short_sides set, "Top", "Left", "Bottom" or "Right" (grids whose first
// header row names the group in merged cells); with it clear, the composite
// such as Top:Edge bands (lists, where each column stands alone).
//
// The builders are templates over the column sets, which need only members
// with a `position`, named as the columns are; the `_wide` variants return the
// same text as UTF-16.

#include <cstdint>
#include <initializer_list>

#include "core/base/my_utf8_string.h"
#include "core/base/my_w_string.h"
#include "translations/ui_texts.h"

// One column as a builder compares it: its position and its heading, joined
// from up to four pieces (entries of the text table or literal pieces). A side
// column names its short form too.
struct column_heading_candidate {
    // Copied from the column's position member when the list is built, and compared unchanged with
    // the position asked for.
    std::int32_t position;
    // Joined in slot order. Slots left out of the braced initializer are value-initialized to
    // null, so {t.rotated, " X"} fills two slots and leaves two null.
    const char* pieces[4];
    // Null means the column has no short form, so its joined pieces are used even when short_sides
    // is set.
    const char* short_form = nullptr;
};

// Defined out of line. Each builder calls it with a braced list built in that call, whose
// candidates live until the call returns.
my_utf8_string first_column_heading(std::initializer_list<column_heading_candidate> order, std::int32_t position,
                                    bool short_sides);

template <class Columns>
my_utf8_string parts_grid_column_heading(const Columns& c, std::int32_t position, bool short_sides)
{
    // A reference to the global table, so each entry reads the text as it stands at this call.
    const t_ui_texts& t = ui_texts;
    // Order matters only on ties: if index and length both hold -1, asking for -1 returns "#".
    return first_column_heading(
        {
            {c.index.position, {"#"}},
            {c.length.position, {t.length}},
            {c.width.position, {t.width}},
            {c.quantity.position, {t.quantity}},
            {c.material.position, {t.material}},
            {c.label.position, {t.label}},
            {c.customer.position, {t.customer}},
            {c.grain.position, {t.texture}},
            {c.edge_band_top.position, {t.top_edge_bands}, t.top},
            {c.edge_band_left.position, {t.left_edge_bands}, t.left},
            {c.edge_band_bottom.position, {t.bottom_edge_bands}, t.bottom},
            {c.edge_band_right.position, {t.right_edge_bands}, t.right},
            {c.grinding_top.position, {t.top_grinding}, t.top},
            {c.grinding_left.position, {t.left_grinding}, t.left},
            {c.grinding_bottom.position, {t.bottom_grinding}, t.bottom},
            {c.grinding_right.position, {t.right_grinding}, t.right},
            {c.color.position, {t.color}},
            {c.rotation_step.position, {t.rotation_step}},
            {c.allow_mirror.position, {t.mirror}},
            {c.a1.position, {t.angle_1}},
            {c.a2.position, {t.angle_2}},
            {c.shape.position, {t.shape}},
            {c.use_it.position, {t.enabled}},
            {c.allow_rotation.position, {t.rotation}},
        },
        position, short_sides);
}

// Same shape as the parts builder, but grain precedes material and the side group is the four
// trims, whose short forms are the bare side names.
template <class Columns>
my_utf8_string stock_grid_column_heading(const Columns& c, std::int32_t position, bool short_sides)
{
    const t_ui_texts& t = ui_texts;
    return first_column_heading(
        {
            {c.index.position, {"#"}},
            {c.length.position, {t.length}},
            {c.width.position, {t.width}},
            {c.quantity.position, {t.quantity}},
            {c.grain.position, {t.texture}},
            {c.material.position, {t.material}},
            {c.label.position, {t.label}},
            {c.priority.position, {t.priority}},
            {c.price.position, {t.price}},
            {c.trim_top.position, {t.top_trim}, t.top},
            {c.trim_left.position, {t.left_trim}, t.left},
            {c.trim_bottom.position, {t.bottom_trim}, t.bottom},
            {c.trim_right.position, {t.right_trim}, t.right},
            {c.shape.position, {t.shape}},
            {c.use_it.position, {t.enabled}},
            {c.a1.position, {t.angle_1}},
            {c.a2.position, {t.angle_2}},
        },
        position, short_sides);
}

// The height column is headed with the width text. The plain left, top, right and bottom columns
// have no short form, so they read t.left and so on in both modes. With short_sides set, that is
// also what edge_band_left and grinding_left show.
template <class Columns>
my_utf8_string pieces_2d_column_heading(const Columns& c, std::int32_t position, bool short_sides)
{
    const t_ui_texts& t = ui_texts;
    return first_column_heading(
        {
            {c.index.position, {"#"}},
            {c.length.position, {t.length}},
            {c.height.position, {t.width}},
            {c.label.position, {t.label}},
            {c.customer.position, {t.customer}},
            {c.color.position, {t.color}},
            {c.edge_band_top.position, {t.top_edge_bands}, t.top},
            {c.edge_band_left.position, {t.left_edge_bands}, t.left},
            {c.edge_band_bottom.position, {t.bottom_edge_bands}, t.bottom},
            {c.edge_band_right.position, {t.right_edge_bands}, t.right},
            {c.grinding_top.position, {t.top_grinding}, t.top},
            {c.grinding_left.position, {t.left_grinding}, t.left},
            {c.grinding_bottom.position, {t.bottom_grinding}, t.bottom},
            {c.grinding_right.position, {t.right_grinding}, t.right},
            {c.rotated.position, {t.rotated}},
            {c.left.position, {t.left}},
            {c.top.position, {t.top}},
            {c.right.position, {t.right}},
            {c.bottom.position, {t.bottom}},
            {c.price.position, {t.price}},
            {c.mass.position, {t.mass}},
        },
        position, short_sides);
}

// Takes no short_sides and passes false, so the grinding sides always show their full texts.
// Rotation columns join t.rotated with an axis suffix. The four end columns join a side pair:
// start_bottom gives t.left + " - " + t.bottom, "Left - Bottom" when those texts are English.
template <class Columns>
my_utf8_string pieces_1d_column_heading(const Columns& c, std::int32_t position)
{
    const t_ui_texts& t = ui_texts;
    return first_column_heading(
        {
            {c.index.position, {"#"}},
            {c.length.position, {t.length}},
            {c.height.position, {t.width}},
            {c.label.position, {t.label}},
            {c.customer.position, {t.customer}},
            {c.color.position, {t.color}},
            {c.grinding_left.position, {t.left_grinding}},
            {c.grinding_right.position, {t.right_grinding}},
            {c.ox_rotated.position, {t.rotated, " X"}},
            {c.oy_rotated.position, {t.rotated, " Y"}},
            {c.oz_rotated.position, {t.rotated, " Z"}},
            {c.start_bottom.position, {t.left, " - ", t.bottom}},
            {c.start_top.position, {t.left, " - ", t.top}},
            {c.end_bottom.position, {t.right, " - ", t.bottom}},
            {c.end_top.position, {t.right, " - ", t.top}},
            {c.angle1.position, {t.angle_1}},
            {c.angle2.position, {t.angle_2}},
            {c.price.position, {t.price}},
            {c.mass.position, {t.mass}},
            {c.area.position, {t.area}},
        },
        position, false);
}

// The first entry is the image column, and this set has no index column.
template <class Columns>
my_utf8_string results_1d_column_heading(const Columns& c, std::int32_t position)
{
    const t_ui_texts& t = ui_texts;
    return first_column_heading(
        {
            {c.image.position, {t.image}},
            {c.material.position, {t.material}},
            {c.length.position, {t.length}},
            {c.width.position, {t.width}},
            {c.quantity.position, {t.quantity}},
            {c.label.position, {t.label}},
            {c.pieces.position, {t.pieces}},
            {c.waste.position, {t.waste}},
            {c.waste_percent.position, {t.waste_percent}},
            {c.price.position, {t.price}},
            {c.mass.position, {t.mass}},
            {c.area.position, {t.area}},
        },
        position, false);
}

// Percentage columns reuse their base text with " %" appended. The two price columns put the
// utilized parts or stock text in parentheses after t.price, as in t.price + " (" +
// t.utilized_parts + ")".
template <class Columns>
my_utf8_string materials_stats_2d_column_heading(const Columns& c, std::int32_t position)
{
    const t_ui_texts& t = ui_texts;
    return first_column_heading(
        {
            {c.material.position, {t.material}},
            {c.size_of_parts.position, {t.area_of_utilized_parts}},
            {c.size_of_parts_percent.position, {t.area_of_utilized_parts, " %"}},
            {c.garbage_waste.position, {t.disposed_waste}},
            {c.reused_waste.position, {t.reused_waste}},
            {c.reused_waste_percent.position, {t.reused_waste, " %"}},
            {c.garbage_waste_percent.position, {t.disposed_waste, " %"}},
            {c.count_parts.position, {t.number_of_pieces}},
            {c.price_of_parts.position, {t.price, " (", t.utilized_parts, ")"}},
            {c.price_of_stock.position, {t.price, " (", t.utilized_stock, ")"}},
            {c.size_of_stock.position, {t.area_of_utilized_sheets}},
            {c.length_of_cuts.position, {t.length_of_cuts}},
        },
        position, false);
}

// Differs from the 2D set in its texts: parts size uses t.total_utilized_length and stock size
// uses t.size_of_used_bars. A height column headed with the width text takes the place of the
// cut-length column.
template <class Columns>
my_utf8_string materials_stats_1d_column_heading(const Columns& c, std::int32_t position)
{
    const t_ui_texts& t = ui_texts;
    return first_column_heading(
        {
            {c.material.position, {t.material}},
            {c.size_of_parts.position, {t.total_utilized_length}},
            {c.size_of_parts_percent.position, {t.total_utilized_length, " %"}},
            {c.garbage_waste.position, {t.disposed_waste}},
            {c.reused_waste.position, {t.reused_waste}},
            {c.reused_waste_percent.position, {t.reused_waste, " %"}},
            {c.garbage_waste_percent.position, {t.disposed_waste, " %"}},
            {c.count_parts.position, {t.number_of_pieces}},
            {c.price_of_parts.position, {t.price, " (", t.utilized_parts, ")"}},
            {c.price_of_stock.position, {t.price, " (", t.utilized_stock, ")"}},
            {c.size_of_stock.position, {t.size_of_used_bars}},
            {c.height.position, {t.width}},
        },
        position, false);
}

// This builder has no short_sides and the trims have no short forms, so each trim column always
// shows its composite text.
template <class Columns>
my_utf8_string waste_2d_column_heading(const Columns& c, std::int32_t position)
{
    const t_ui_texts& t = ui_texts;
    return first_column_heading(
        {
            {c.index.position, {"#"}},
            {c.length.position, {t.length}},
            {c.width.position, {t.width}},
            {c.quantity.position, {t.quantity}},
            {c.grain.position, {t.texture}},
            {c.material.position, {t.material}},
            {c.label.position, {t.label}},
            {c.price.position, {t.price}},
            {c.trim_top.position, {t.top_trim}},
            {c.trim_left.position, {t.left_trim}},
            {c.trim_bottom.position, {t.bottom_trim}},
            {c.trim_right.position, {t.right_trim}},
            {c.mass.position, {t.mass}},
        },
        position, false);
}

// Same lookup for 1D waste, with the two angle columns and area in place of the trims and grain.
template <class Columns>
my_utf8_string waste_1d_column_heading(const Columns& c, std::int32_t position)
{
    const t_ui_texts& t = ui_texts;
    return first_column_heading(
        {
            {c.index.position, {"#"}},
            {c.length.position, {t.length}},
            {c.width.position, {t.width}},
            {c.quantity.position, {t.quantity}},
            {c.material.position, {t.material}},
            {c.label.position, {t.label}},
            {c.price.position, {t.price}},
            {c.a1.position, {t.angle_1}},
            {c.a2.position, {t.angle_2}},
            {c.mass.position, {t.mass}},
            {c.area.position, {t.area}},
        },
        position, false);
}

// Rotation columns join t.rotation with an axis label such as " Ox". The picture column is headed
// with the image text.
template <class Columns>
my_utf8_string bars_column_heading(const Columns& c, std::int32_t position)
{
    const t_ui_texts& t = ui_texts;
    return first_column_heading(
        {
            {c.name.position, {t.name}},
            {c.label.position, {t.label}},
            {c.ox.position, {t.rotation, " Ox"}},
            {c.oy.position, {t.rotation, " Oy"}},
            {c.oz.position, {t.rotation, " Oz"}},
            {c.mass.position, {t.mass}},
            {c.area.position, {t.area}},
            {c.picture.position, {t.image}},
        },
        position, false);
}

// Six candidates and no index column; any other position gives the empty text.
template <class Columns>
my_utf8_string size_utilization_column_heading(const Columns& c, std::int32_t position)
{
    const t_ui_texts& t = ui_texts;
    return first_column_heading(
        {
            {c.length.position, {t.length}},
            {c.width.position, {t.width}},
            {c.quantity.position, {t.quantity}},
            {c.utilization.position, {t.utilization_of_parts}},
            {c.waste.position, {t.waste}},
            {c.waste_percent.position, {t.waste_percent}},
        },
        position, false);
}

// The side columns here carry the plain side texts and no short form.
template <class Columns>
my_utf8_string wastes_2d_column_heading(const Columns& c, std::int32_t position)
{
    const t_ui_texts& t = ui_texts;
    return first_column_heading(
        {
            {c.index.position, {"#"}},
            {c.length.position, {t.length}},
            {c.width.position, {t.width}},
            {c.label.position, {t.label}},
            {c.top.position, {t.top}},
            {c.left.position, {t.left}},
            {c.bottom.position, {t.bottom}},
            {c.right.position, {t.right}},
            {c.mass.position, {t.mass}},
        },
        position, false);
}

// Both cut lists, absolute and relative, share this set.
template <class Columns>
my_utf8_string cuts_2d_column_heading(const Columns& c, std::int32_t position)
{
    const t_ui_texts& t = ui_texts;
    // Thickness and level follow the index, and the four side columns use the bare side texts.
    return first_column_heading(
        {
            {c.index.position, {"#"}},
            {c.thickness.position, {t.thickness}},
            {c.level.position, {t.level}},
            {c.top.position, {t.top}},
            {c.left.position, {t.left}},
            {c.bottom.position, {t.bottom}},
            {c.right.position, {t.right}},
        },
        position, false);
}

template <class Columns>
my_w_string parts_grid_column_heading_wide(const Columns& c, std::int32_t position, bool short_sides)
{
    // Builds the UTF-8 heading and passes its c_str to my_w_string. The temporary lives to the end
    // of the full expression, so the pointer stays valid while it is converted.
    return my_w_string(parts_grid_column_heading(c, position, short_sides).c_str());
}

template <class Columns>
my_w_string stock_grid_column_heading_wide(const Columns& c, std::int32_t position, bool short_sides)
{
    // Same conversion as the parts variant, with short_sides passed through unchanged.
    return my_w_string(stock_grid_column_heading(c, position, short_sides).c_str());
}

template <class Columns>
my_w_string pieces_2d_column_heading_wide(const Columns& c, std::int32_t position, bool short_sides)
{
    // Passes short_sides through to the 2D pieces builder.
    return my_w_string(pieces_2d_column_heading(c, position, short_sides).c_str());
}

template <class Columns>
my_w_string pieces_1d_column_heading_wide(const Columns& c, std::int32_t position)
{
    // Has no short_sides, like its UTF-8 builder.
    return my_w_string(pieces_1d_column_heading(c, position).c_str());
}

template <class Columns>
my_w_string results_1d_column_heading_wide(const Columns& c, std::int32_t position)
{
    return my_w_string(results_1d_column_heading(c, position).c_str());
}

template <class Columns>
my_w_string materials_stats_2d_column_heading_wide(const Columns& c, std::int32_t position)
{
    return my_w_string(materials_stats_2d_column_heading(c, position).c_str());
}

template <class Columns>
my_w_string materials_stats_1d_column_heading_wide(const Columns& c, std::int32_t position)
{
    return my_w_string(materials_stats_1d_column_heading(c, position).c_str());
}

template <class Columns>
my_w_string waste_2d_column_heading_wide(const Columns& c, std::int32_t position)
{
    return my_w_string(waste_2d_column_heading(c, position).c_str());
}

template <class Columns>
my_w_string waste_1d_column_heading_wide(const Columns& c, std::int32_t position)
{
    return my_w_string(waste_1d_column_heading(c, position).c_str());
}

template <class Columns>
my_w_string bars_column_heading_wide(const Columns& c, std::int32_t position)
{
    return my_w_string(bars_column_heading(c, position).c_str());
}

template <class Columns>
my_w_string size_utilization_column_heading_wide(const Columns& c, std::int32_t position)
{
    return my_w_string(size_utilization_column_heading(c, position).c_str());
}
