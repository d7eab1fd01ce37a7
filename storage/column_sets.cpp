/*
 * Builds, for each column set declared in the header, a constant table that pairs a column's text
 * name with a pointer to its column_entry member, so code holding only the set type can visit
 * every entry by name. Each table is a function-local static constexpr array handed out as a span,
 * so it is fixed at compile time and lives for the whole program. columns() lists the entries in
 * the order the members are declared. Where a set also has written_columns(), that second table
 * holds the same members under the same names, only in a different order. The text is separate
 * from the member identifier, so renaming a member leaves its text name unchanged unless the
 * string is edited too.
 */
#include "storage/column_sets.h"

// Lists the 24 parts columns in declaration order, index first and color last. A member left out
// of this table is skipped by any code that walks the set through it, so a new column_entry member
// needs an entry here as well as in written_columns().
std::span<const column_member<t_parts_columns>> t_parts_columns::columns()
{
    // static constexpr makes the array a compile-time constant with static storage, so it needs no
    // runtime setup and every call returns a view of the same storage. A pointer to member names
    // no object; it applies to whichever t_parts_columns instance the caller pairs it with.
    static constexpr column_member<t_parts_columns> table[] = {
        {"index", &t_parts_columns::index},
        {"use_it", &t_parts_columns::use_it},
        {"shape", &t_parts_columns::shape},
        {"length", &t_parts_columns::length},
        {"width", &t_parts_columns::width},
        {"quantity", &t_parts_columns::quantity},
        {"material", &t_parts_columns::material},
        {"label", &t_parts_columns::label},
        {"edge_band_top", &t_parts_columns::edge_band_top},
        {"edge_band_left", &t_parts_columns::edge_band_left},
        {"edge_band_bottom", &t_parts_columns::edge_band_bottom},
        {"edge_band_right", &t_parts_columns::edge_band_right},
        {"grinding_top", &t_parts_columns::grinding_top},
        {"grinding_left", &t_parts_columns::grinding_left},
        {"grinding_bottom", &t_parts_columns::grinding_bottom},
        {"grinding_right", &t_parts_columns::grinding_right},
        {"a1", &t_parts_columns::a1},
        {"a2", &t_parts_columns::a2},
        {"customer", &t_parts_columns::customer},
        {"rotation_step", &t_parts_columns::rotation_step},
        {"allow_mirror", &t_parts_columns::allow_mirror},
        {"grain", &t_parts_columns::grain},
        {"allow_rotation", &t_parts_columns::allow_rotation},
        {"color", &t_parts_columns::color},
    };
    // The array converts to a span of const entries whose size is deduced from the initializer, 24
    // here. The storage outlives every call, so a caller may keep the span.
    return table;
}

// Holds the same 24 entries as columns() under the same names; only the last two differ, color
// then allow_rotation instead of allow_rotation then color. Code that works by position must pick
// the table it means: index 22 is color here and allow_rotation in columns().
std::span<const column_member<t_parts_columns>> t_parts_columns::written_columns()
{
    // This is a separate array, not a view onto the first one, so each name and member pair is
    // kept in step with columns() by hand.
    static constexpr column_member<t_parts_columns> table[] = {
        {"index", &t_parts_columns::index},
        {"use_it", &t_parts_columns::use_it},
        {"shape", &t_parts_columns::shape},
        {"length", &t_parts_columns::length},
        {"width", &t_parts_columns::width},
        {"quantity", &t_parts_columns::quantity},
        {"material", &t_parts_columns::material},
        {"label", &t_parts_columns::label},
        {"edge_band_top", &t_parts_columns::edge_band_top},
        {"edge_band_left", &t_parts_columns::edge_band_left},
        {"edge_band_bottom", &t_parts_columns::edge_band_bottom},
        {"edge_band_right", &t_parts_columns::edge_band_right},
        {"grinding_top", &t_parts_columns::grinding_top},
        {"grinding_left", &t_parts_columns::grinding_left},
        {"grinding_bottom", &t_parts_columns::grinding_bottom},
        {"grinding_right", &t_parts_columns::grinding_right},
        {"a1", &t_parts_columns::a1},
        {"a2", &t_parts_columns::a2},
        {"customer", &t_parts_columns::customer},
        {"rotation_step", &t_parts_columns::rotation_step},
        {"allow_mirror", &t_parts_columns::allow_mirror},
        {"grain", &t_parts_columns::grain},
        {"color", &t_parts_columns::color},
        {"allow_rotation", &t_parts_columns::allow_rotation},
    };
    return table;
}

// Stock has one table, 17 entries in member order from index to a2. The trim entries run top,
// left, bottom, right, the same side order as the parts edge-band and grinding entries.
std::span<const column_member<t_stock_columns>> t_stock_columns::columns()
{
    static constexpr column_member<t_stock_columns> table[] = {
        {"index", &t_stock_columns::index},
        {"use_it", &t_stock_columns::use_it},
        {"shape", &t_stock_columns::shape},
        {"length", &t_stock_columns::length},
        {"width", &t_stock_columns::width},
        {"quantity", &t_stock_columns::quantity},
        {"material", &t_stock_columns::material},
        {"label", &t_stock_columns::label},
        {"trim_top", &t_stock_columns::trim_top},
        {"trim_left", &t_stock_columns::trim_left},
        {"trim_bottom", &t_stock_columns::trim_bottom},
        {"trim_right", &t_stock_columns::trim_right},
        {"priority", &t_stock_columns::priority},
        {"price", &t_stock_columns::price},
        {"grain", &t_stock_columns::grain},
        {"a1", &t_stock_columns::a1},
        {"a2", &t_stock_columns::a2},
    };
    return table;
}

// 13 result entries in member order, with pieces placed just before waste and waste_percent.
std::span<const column_member<t_results_1d_columns>> t_results_1d_columns::columns()
{
    static constexpr column_member<t_results_1d_columns> table[] = {
        {"index", &t_results_1d_columns::index},
        {"image", &t_results_1d_columns::image},
        {"length", &t_results_1d_columns::length},
        {"width", &t_results_1d_columns::width},
        {"quantity", &t_results_1d_columns::quantity},
        {"material", &t_results_1d_columns::material},
        {"label", &t_results_1d_columns::label},
        {"pieces", &t_results_1d_columns::pieces},
        {"waste", &t_results_1d_columns::waste},
        {"waste_percent", &t_results_1d_columns::waste_percent},
        {"price", &t_results_1d_columns::price},
        {"mass", &t_results_1d_columns::mass},
        {"area", &t_results_1d_columns::area},
    };
    return table;
}

// Same 13 entries as columns(), with one move: pieces goes from index 7 to index 9, after waste
// and waste_percent. The two waste entries each move one place earlier, and everything from price
// on keeps its index.
std::span<const column_member<t_results_1d_columns>> t_results_1d_columns::written_columns()
{
    static constexpr column_member<t_results_1d_columns> table[] = {
        {"index", &t_results_1d_columns::index},
        {"image", &t_results_1d_columns::image},
        {"length", &t_results_1d_columns::length},
        {"width", &t_results_1d_columns::width},
        {"quantity", &t_results_1d_columns::quantity},
        {"material", &t_results_1d_columns::material},
        {"label", &t_results_1d_columns::label},
        {"waste", &t_results_1d_columns::waste},
        {"waste_percent", &t_results_1d_columns::waste_percent},
        {"pieces", &t_results_1d_columns::pieces},
        {"price", &t_results_1d_columns::price},
        {"mass", &t_results_1d_columns::mass},
        {"area", &t_results_1d_columns::area},
    };
    return table;
}

// 21 entries in member order. Here the edge-band and grinding sides run top, left, right, bottom,
// unlike the parts set's top, left, bottom, right. Entries matched across the two sets must be
// paired by name, not by position.
std::span<const column_member<t_pieces_2d_columns>> t_pieces_2d_columns::columns()
{
    static constexpr column_member<t_pieces_2d_columns> table[] = {
        {"index", &t_pieces_2d_columns::index},
        {"length", &t_pieces_2d_columns::length},
        {"height", &t_pieces_2d_columns::height},
        {"label", &t_pieces_2d_columns::label},
        {"edge_band_top", &t_pieces_2d_columns::edge_band_top},
        {"edge_band_left", &t_pieces_2d_columns::edge_band_left},
        {"edge_band_right", &t_pieces_2d_columns::edge_band_right},
        {"edge_band_bottom", &t_pieces_2d_columns::edge_band_bottom},
        {"grinding_top", &t_pieces_2d_columns::grinding_top},
        {"grinding_left", &t_pieces_2d_columns::grinding_left},
        {"grinding_right", &t_pieces_2d_columns::grinding_right},
        {"grinding_bottom", &t_pieces_2d_columns::grinding_bottom},
        {"customer", &t_pieces_2d_columns::customer},
        {"color", &t_pieces_2d_columns::color},
        {"rotated", &t_pieces_2d_columns::rotated},
        {"left", &t_pieces_2d_columns::left},
        {"top", &t_pieces_2d_columns::top},
        {"right", &t_pieces_2d_columns::right},
        {"bottom", &t_pieces_2d_columns::bottom},
        {"price", &t_pieces_2d_columns::price},
        {"mass", &t_pieces_2d_columns::mass},
    };
    return table;
}

// Same 21 entries, reordered within indexes 4 to 13. The edge bands run left, top, bottom, right;
// then grinding_left and grinding_right; then customer and color; and only then grinding_top and
// grinding_bottom. From rotated at index 14 onward, both tables agree.
std::span<const column_member<t_pieces_2d_columns>> t_pieces_2d_columns::written_columns()
{
    static constexpr column_member<t_pieces_2d_columns> table[] = {
        {"index", &t_pieces_2d_columns::index},
        {"length", &t_pieces_2d_columns::length},
        {"height", &t_pieces_2d_columns::height},
        {"label", &t_pieces_2d_columns::label},
        {"edge_band_left", &t_pieces_2d_columns::edge_band_left},
        {"edge_band_top", &t_pieces_2d_columns::edge_band_top},
        {"edge_band_bottom", &t_pieces_2d_columns::edge_band_bottom},
        {"edge_band_right", &t_pieces_2d_columns::edge_band_right},
        {"grinding_left", &t_pieces_2d_columns::grinding_left},
        {"grinding_right", &t_pieces_2d_columns::grinding_right},
        {"customer", &t_pieces_2d_columns::customer},
        {"color", &t_pieces_2d_columns::color},
        {"grinding_top", &t_pieces_2d_columns::grinding_top},
        {"grinding_bottom", &t_pieces_2d_columns::grinding_bottom},
        {"rotated", &t_pieces_2d_columns::rotated},
        {"left", &t_pieces_2d_columns::left},
        {"top", &t_pieces_2d_columns::top},
        {"right", &t_pieces_2d_columns::right},
        {"bottom", &t_pieces_2d_columns::bottom},
        {"price", &t_pieces_2d_columns::price},
        {"mass", &t_pieces_2d_columns::mass},
    };
    return table;
}

// 20 entries in member order, and no written_columns() for this set. Of the side entries it has
// only grinding_left and grinding_right, with no edge bands. Those are followed by three rotation
// flags, four start and end entries and two angles.
std::span<const column_member<t_pieces_1d_columns>> t_pieces_1d_columns::columns()
{
    static constexpr column_member<t_pieces_1d_columns> table[] = {
        {"index", &t_pieces_1d_columns::index},
        {"length", &t_pieces_1d_columns::length},
        {"height", &t_pieces_1d_columns::height},
        {"label", &t_pieces_1d_columns::label},
        {"grinding_left", &t_pieces_1d_columns::grinding_left},
        {"grinding_right", &t_pieces_1d_columns::grinding_right},
        {"customer", &t_pieces_1d_columns::customer},
        {"color", &t_pieces_1d_columns::color},
        {"ox_rotated", &t_pieces_1d_columns::ox_rotated},
        {"oy_rotated", &t_pieces_1d_columns::oy_rotated},
        {"oz_rotated", &t_pieces_1d_columns::oz_rotated},
        {"start_bottom", &t_pieces_1d_columns::start_bottom},
        {"start_top", &t_pieces_1d_columns::start_top},
        {"end_bottom", &t_pieces_1d_columns::end_bottom},
        {"end_top", &t_pieces_1d_columns::end_top},
        {"angle1", &t_pieces_1d_columns::angle1},
        {"angle2", &t_pieces_1d_columns::angle2},
        {"price", &t_pieces_1d_columns::price},
        {"mass", &t_pieces_1d_columns::mass},
        {"area", &t_pieces_1d_columns::area},
    };
    return table;
}

// 15 entries in member order. The placement entries rotation_angle, mirror, offset_x and offset_y
// sit at indexes 6 to 9, ahead of left, top, right and bottom at 10 to 13.
std::span<const column_member<t_pieces_any_columns>> t_pieces_any_columns::columns()
{
    static constexpr column_member<t_pieces_any_columns> table[] = {
        {"index", &t_pieces_any_columns::index},
        {"length", &t_pieces_any_columns::length},
        {"height", &t_pieces_any_columns::height},
        {"label", &t_pieces_any_columns::label},
        {"customer", &t_pieces_any_columns::customer},
        {"color", &t_pieces_any_columns::color},
        {"rotation_angle", &t_pieces_any_columns::rotation_angle},
        {"mirror", &t_pieces_any_columns::mirror},
        {"offset_x", &t_pieces_any_columns::offset_x},
        {"offset_y", &t_pieces_any_columns::offset_y},
        {"left", &t_pieces_any_columns::left},
        {"top", &t_pieces_any_columns::top},
        {"right", &t_pieces_any_columns::right},
        {"bottom", &t_pieces_any_columns::bottom},
        {"price", &t_pieces_any_columns::price},
    };
    return table;
}

// Same 15 entries with the two groups of four swapped: left, top, right and bottom are at indexes
// 6 to 9, then rotation_angle, mirror, offset_x and offset_y at 10 to 13. Indexes 0 to 5 and price
// at 14 are the same in both tables.
std::span<const column_member<t_pieces_any_columns>> t_pieces_any_columns::written_columns()
{
    static constexpr column_member<t_pieces_any_columns> table[] = {
        {"index", &t_pieces_any_columns::index},
        {"length", &t_pieces_any_columns::length},
        {"height", &t_pieces_any_columns::height},
        {"label", &t_pieces_any_columns::label},
        {"customer", &t_pieces_any_columns::customer},
        {"color", &t_pieces_any_columns::color},
        {"left", &t_pieces_any_columns::left},
        {"top", &t_pieces_any_columns::top},
        {"right", &t_pieces_any_columns::right},
        {"bottom", &t_pieces_any_columns::bottom},
        {"rotation_angle", &t_pieces_any_columns::rotation_angle},
        {"mirror", &t_pieces_any_columns::mirror},
        {"offset_x", &t_pieces_any_columns::offset_x},
        {"offset_y", &t_pieces_any_columns::offset_y},
        {"price", &t_pieces_any_columns::price},
    };
    return table;
}

// 7 entries in member order. The header gives this set empty read_xml and write_xml, so these
// entries reach no file through those two methods.
std::span<const column_member<t_cuts_2d_columns>> t_cuts_2d_columns::columns()
{
    static constexpr column_member<t_cuts_2d_columns> table[] = {
        {"index", &t_cuts_2d_columns::index},
        {"left", &t_cuts_2d_columns::left},
        {"top", &t_cuts_2d_columns::top},
        {"right", &t_cuts_2d_columns::right},
        {"bottom", &t_cuts_2d_columns::bottom},
        {"thickness", &t_cuts_2d_columns::thickness},
        {"level", &t_cuts_2d_columns::level},
    };
    return table;
}

// 9 entries in member order. As with the cuts set, the header's read_xml and write_xml for this
// set do nothing.
std::span<const column_member<t_wastes_2d_columns>> t_wastes_2d_columns::columns()
{
    static constexpr column_member<t_wastes_2d_columns> table[] = {
        {"index", &t_wastes_2d_columns::index},
        {"length", &t_wastes_2d_columns::length},
        {"width", &t_wastes_2d_columns::width},
        {"left", &t_wastes_2d_columns::left},
        {"top", &t_wastes_2d_columns::top},
        {"right", &t_wastes_2d_columns::right},
        {"bottom", &t_wastes_2d_columns::bottom},
        {"label", &t_wastes_2d_columns::label},
        {"mass", &t_wastes_2d_columns::mass},
    };
    return table;
}

// 13 entries in member order. The trim entries use the stock set's top, left, bottom, right order,
// and this set too has empty xml methods in the header.
std::span<const column_member<t_waste_2d_columns>> t_waste_2d_columns::columns()
{
    static constexpr column_member<t_waste_2d_columns> table[] = {
        {"index", &t_waste_2d_columns::index},
        {"length", &t_waste_2d_columns::length},
        {"width", &t_waste_2d_columns::width},
        {"quantity", &t_waste_2d_columns::quantity},
        {"material", &t_waste_2d_columns::material},
        {"label", &t_waste_2d_columns::label},
        {"price", &t_waste_2d_columns::price},
        {"grain", &t_waste_2d_columns::grain},
        {"trim_top", &t_waste_2d_columns::trim_top},
        {"trim_left", &t_waste_2d_columns::trim_left},
        {"trim_bottom", &t_waste_2d_columns::trim_bottom},
        {"trim_right", &t_waste_2d_columns::trim_right},
        {"mass", &t_waste_2d_columns::mass},
    };
    return table;
}

// 11 entries in member order, ending with a1, a2, mass and area. The header gives this set empty
// xml methods as well.
std::span<const column_member<t_waste_1d_columns>> t_waste_1d_columns::columns()
{
    static constexpr column_member<t_waste_1d_columns> table[] = {
        {"index", &t_waste_1d_columns::index},
        {"length", &t_waste_1d_columns::length},
        {"width", &t_waste_1d_columns::width},
        {"quantity", &t_waste_1d_columns::quantity},
        {"material", &t_waste_1d_columns::material},
        {"label", &t_waste_1d_columns::label},
        {"price", &t_waste_1d_columns::price},
        {"a1", &t_waste_1d_columns::a1},
        {"a2", &t_waste_1d_columns::a2},
        {"mass", &t_waste_1d_columns::mass},
        {"area", &t_waste_1d_columns::area},
    };
    return table;
}

// 13 entries in member order. Both waste amounts come first, reused then garbage, at indexes 4 and
// 5, followed by both of their percentages at 6 and 7.
std::span<const column_member<t_materials_stats_2d_columns>> t_materials_stats_2d_columns::columns()
{
    static constexpr column_member<t_materials_stats_2d_columns> table[] = {
        {"index", &t_materials_stats_2d_columns::index},
        {"material", &t_materials_stats_2d_columns::material},
        {"size_of_parts", &t_materials_stats_2d_columns::size_of_parts},
        {"size_of_parts_percent", &t_materials_stats_2d_columns::size_of_parts_percent},
        {"reused_waste", &t_materials_stats_2d_columns::reused_waste},
        {"garbage_waste", &t_materials_stats_2d_columns::garbage_waste},
        {"reused_waste_percent", &t_materials_stats_2d_columns::reused_waste_percent},
        {"garbage_waste_percent", &t_materials_stats_2d_columns::garbage_waste_percent},
        {"size_of_stock", &t_materials_stats_2d_columns::size_of_stock},
        {"length_of_cuts", &t_materials_stats_2d_columns::length_of_cuts},
        {"price_of_parts", &t_materials_stats_2d_columns::price_of_parts},
        {"price_of_stock", &t_materials_stats_2d_columns::price_of_stock},
        {"count_parts", &t_materials_stats_2d_columns::count_parts},
    };
    return table;
}

// Same 13 entries, with each percentage following its amount: reused_waste, reused_waste_percent,
// garbage_waste, garbage_waste_percent at indexes 4 to 7. Only indexes 5 and 6 differ from
// columns(); every other index matches.
std::span<const column_member<t_materials_stats_2d_columns>> t_materials_stats_2d_columns::written_columns()
{
    static constexpr column_member<t_materials_stats_2d_columns> table[] = {
        {"index", &t_materials_stats_2d_columns::index},
        {"material", &t_materials_stats_2d_columns::material},
        {"size_of_parts", &t_materials_stats_2d_columns::size_of_parts},
        {"size_of_parts_percent", &t_materials_stats_2d_columns::size_of_parts_percent},
        {"reused_waste", &t_materials_stats_2d_columns::reused_waste},
        {"reused_waste_percent", &t_materials_stats_2d_columns::reused_waste_percent},
        {"garbage_waste", &t_materials_stats_2d_columns::garbage_waste},
        {"garbage_waste_percent", &t_materials_stats_2d_columns::garbage_waste_percent},
        {"size_of_stock", &t_materials_stats_2d_columns::size_of_stock},
        {"length_of_cuts", &t_materials_stats_2d_columns::length_of_cuts},
        {"price_of_parts", &t_materials_stats_2d_columns::price_of_parts},
        {"price_of_stock", &t_materials_stats_2d_columns::price_of_stock},
        {"count_parts", &t_materials_stats_2d_columns::count_parts},
    };
    return table;
}

// 13 entries in member order, with height third, right after material, so every entry after it
// sits one index later than in the 2D set.
std::span<const column_member<t_materials_stats_1d_columns>> t_materials_stats_1d_columns::columns()
{
    static constexpr column_member<t_materials_stats_1d_columns> table[] = {
        {"index", &t_materials_stats_1d_columns::index},
        {"material", &t_materials_stats_1d_columns::material},
        {"height", &t_materials_stats_1d_columns::height},
        {"size_of_parts", &t_materials_stats_1d_columns::size_of_parts},
        {"size_of_parts_percent", &t_materials_stats_1d_columns::size_of_parts_percent},
        {"reused_waste", &t_materials_stats_1d_columns::reused_waste},
        {"garbage_waste", &t_materials_stats_1d_columns::garbage_waste},
        {"reused_waste_percent", &t_materials_stats_1d_columns::reused_waste_percent},
        {"garbage_waste_percent", &t_materials_stats_1d_columns::garbage_waste_percent},
        {"size_of_stock", &t_materials_stats_1d_columns::size_of_stock},
        {"price_of_parts", &t_materials_stats_1d_columns::price_of_parts},
        {"price_of_stock", &t_materials_stats_1d_columns::price_of_stock},
        {"count_parts", &t_materials_stats_1d_columns::count_parts},
    };
    return table;
}

// Same 13 entries. Height moves from index 2 to index 9, after size_of_stock, and the entries that
// were between move one place earlier. The waste amounts are also paired with their percentages,
// as in the 2D written order. For example, size_of_stock is at index 9 in columns() and at index 8
// here.
std::span<const column_member<t_materials_stats_1d_columns>> t_materials_stats_1d_columns::written_columns()
{
    static constexpr column_member<t_materials_stats_1d_columns> table[] = {
        {"index", &t_materials_stats_1d_columns::index},
        {"material", &t_materials_stats_1d_columns::material},
        {"size_of_parts", &t_materials_stats_1d_columns::size_of_parts},
        {"size_of_parts_percent", &t_materials_stats_1d_columns::size_of_parts_percent},
        {"reused_waste", &t_materials_stats_1d_columns::reused_waste},
        {"reused_waste_percent", &t_materials_stats_1d_columns::reused_waste_percent},
        {"garbage_waste", &t_materials_stats_1d_columns::garbage_waste},
        {"garbage_waste_percent", &t_materials_stats_1d_columns::garbage_waste_percent},
        {"size_of_stock", &t_materials_stats_1d_columns::size_of_stock},
        {"height", &t_materials_stats_1d_columns::height},
        {"price_of_parts", &t_materials_stats_1d_columns::price_of_parts},
        {"price_of_stock", &t_materials_stats_1d_columns::price_of_stock},
        {"count_parts", &t_materials_stats_1d_columns::count_parts},
    };
    return table;
}

// 8 entries in member order, with no waste entries and no written_columns() for this set.
std::span<const column_member<t_materials_stats_any_columns>> t_materials_stats_any_columns::columns()
{
    static constexpr column_member<t_materials_stats_any_columns> table[] = {
        {"index", &t_materials_stats_any_columns::index},
        {"material", &t_materials_stats_any_columns::material},
        {"size_of_parts", &t_materials_stats_any_columns::size_of_parts},
        {"size_of_parts_percent", &t_materials_stats_any_columns::size_of_parts_percent},
        {"size_of_stock", &t_materials_stats_any_columns::size_of_stock},
        {"price_of_parts", &t_materials_stats_any_columns::price_of_parts},
        {"price_of_stock", &t_materials_stats_any_columns::price_of_stock},
        {"count_parts", &t_materials_stats_any_columns::count_parts},
    };
    return table;
}

// 13 entries in member order: first the three amounts size_of_parts, reused_waste and
// garbage_waste at indexes 1 to 3, then their three percentages at 4 to 6.
std::span<const column_member<t_final_stats_2d_columns>> t_final_stats_2d_columns::columns()
{
    static constexpr column_member<t_final_stats_2d_columns> table[] = {
        {"index", &t_final_stats_2d_columns::index},
        {"size_of_parts", &t_final_stats_2d_columns::size_of_parts},
        {"reused_waste", &t_final_stats_2d_columns::reused_waste},
        {"garbage_waste", &t_final_stats_2d_columns::garbage_waste},
        {"size_of_parts_percent", &t_final_stats_2d_columns::size_of_parts_percent},
        {"reused_waste_percent", &t_final_stats_2d_columns::reused_waste_percent},
        {"garbage_waste_percent", &t_final_stats_2d_columns::garbage_waste_percent},
        {"size_of_stock", &t_final_stats_2d_columns::size_of_stock},
        {"length_of_cuts", &t_final_stats_2d_columns::length_of_cuts},
        {"price_of_parts", &t_final_stats_2d_columns::price_of_parts},
        {"price_of_stock", &t_final_stats_2d_columns::price_of_stock},
        {"count_parts", &t_final_stats_2d_columns::count_parts},
        {"running_time", &t_final_stats_2d_columns::running_time},
    };
    return table;
}

// Same 13 entries, with each amount followed by its percentage at indexes 1 to 6: size_of_parts,
// size_of_parts_percent, reused_waste, reused_waste_percent, garbage_waste, garbage_waste_percent.
// From size_of_stock at index 7 on, both tables agree.
std::span<const column_member<t_final_stats_2d_columns>> t_final_stats_2d_columns::written_columns()
{
    static constexpr column_member<t_final_stats_2d_columns> table[] = {
        {"index", &t_final_stats_2d_columns::index},
        {"size_of_parts", &t_final_stats_2d_columns::size_of_parts},
        {"size_of_parts_percent", &t_final_stats_2d_columns::size_of_parts_percent},
        {"reused_waste", &t_final_stats_2d_columns::reused_waste},
        {"reused_waste_percent", &t_final_stats_2d_columns::reused_waste_percent},
        {"garbage_waste", &t_final_stats_2d_columns::garbage_waste},
        {"garbage_waste_percent", &t_final_stats_2d_columns::garbage_waste_percent},
        {"size_of_stock", &t_final_stats_2d_columns::size_of_stock},
        {"length_of_cuts", &t_final_stats_2d_columns::length_of_cuts},
        {"price_of_parts", &t_final_stats_2d_columns::price_of_parts},
        {"price_of_stock", &t_final_stats_2d_columns::price_of_stock},
        {"count_parts", &t_final_stats_2d_columns::count_parts},
        {"running_time", &t_final_stats_2d_columns::running_time},
    };
    return table;
}

// 12 entries in member order, laid out like the 2D totals except that there is no length_of_cuts,
// so price_of_parts comes right after size_of_stock.
std::span<const column_member<t_final_stats_1d_columns>> t_final_stats_1d_columns::columns()
{
    static constexpr column_member<t_final_stats_1d_columns> table[] = {
        {"index", &t_final_stats_1d_columns::index},
        {"size_of_parts", &t_final_stats_1d_columns::size_of_parts},
        {"reused_waste", &t_final_stats_1d_columns::reused_waste},
        {"garbage_waste", &t_final_stats_1d_columns::garbage_waste},
        {"size_of_parts_percent", &t_final_stats_1d_columns::size_of_parts_percent},
        {"reused_waste_percent", &t_final_stats_1d_columns::reused_waste_percent},
        {"garbage_waste_percent", &t_final_stats_1d_columns::garbage_waste_percent},
        {"size_of_stock", &t_final_stats_1d_columns::size_of_stock},
        {"price_of_parts", &t_final_stats_1d_columns::price_of_parts},
        {"price_of_stock", &t_final_stats_1d_columns::price_of_stock},
        {"count_parts", &t_final_stats_1d_columns::count_parts},
        {"running_time", &t_final_stats_1d_columns::running_time},
    };
    return table;
}

// Same 12 entries, reordered as in the 2D totals: each amount is followed by its percentage at
// indexes 1 to 6. From size_of_stock at index 7 to running_time at 11, both tables agree.
std::span<const column_member<t_final_stats_1d_columns>> t_final_stats_1d_columns::written_columns()
{
    static constexpr column_member<t_final_stats_1d_columns> table[] = {
        {"index", &t_final_stats_1d_columns::index},
        {"size_of_parts", &t_final_stats_1d_columns::size_of_parts},
        {"size_of_parts_percent", &t_final_stats_1d_columns::size_of_parts_percent},
        {"reused_waste", &t_final_stats_1d_columns::reused_waste},
        {"reused_waste_percent", &t_final_stats_1d_columns::reused_waste_percent},
        {"garbage_waste", &t_final_stats_1d_columns::garbage_waste},
        {"garbage_waste_percent", &t_final_stats_1d_columns::garbage_waste_percent},
        {"size_of_stock", &t_final_stats_1d_columns::size_of_stock},
        {"price_of_parts", &t_final_stats_1d_columns::price_of_parts},
        {"price_of_stock", &t_final_stats_1d_columns::price_of_stock},
        {"count_parts", &t_final_stats_1d_columns::count_parts},
        {"running_time", &t_final_stats_1d_columns::running_time},
    };
    return table;
}

// 8 entries in member order, with no waste entries. Unlike the 2D and 1D totals, the percentage
// already follows size_of_parts here, and the set has no written_columns().
std::span<const column_member<t_final_stats_any_columns>> t_final_stats_any_columns::columns()
{
    static constexpr column_member<t_final_stats_any_columns> table[] = {
        {"index", &t_final_stats_any_columns::index},
        {"size_of_parts", &t_final_stats_any_columns::size_of_parts},
        {"size_of_parts_percent", &t_final_stats_any_columns::size_of_parts_percent},
        {"size_of_stock", &t_final_stats_any_columns::size_of_stock},
        {"price_of_parts", &t_final_stats_any_columns::price_of_parts},
        {"price_of_stock", &t_final_stats_any_columns::price_of_stock},
        {"count_parts", &t_final_stats_any_columns::count_parts},
        {"running_time", &t_final_stats_any_columns::running_time},
    };
    return table;
}

// 11 entries in member order, from index to cuts_relative. There is no written_columns() for this
// set.
std::span<const column_member<t_summary_2d_columns>> t_summary_2d_columns::columns()
{
    static constexpr column_member<t_summary_2d_columns> table[] = {
        {"index", &t_summary_2d_columns::index},
        {"shape", &t_summary_2d_columns::shape},
        {"length", &t_summary_2d_columns::length},
        {"width", &t_summary_2d_columns::width},
        {"quantity", &t_summary_2d_columns::quantity},
        {"material", &t_summary_2d_columns::material},
        {"label", &t_summary_2d_columns::label},
        {"pieces", &t_summary_2d_columns::pieces},
        {"wastes", &t_summary_2d_columns::wastes},
        {"cuts", &t_summary_2d_columns::cuts},
        {"cuts_relative", &t_summary_2d_columns::cuts_relative},
    };
    return table;
}

// 8 bar entries in member order, with label at index 4, after ox, oy and oz.
std::span<const column_member<t_bars_columns>> t_bars_columns::columns()
{
    static constexpr column_member<t_bars_columns> table[] = {
        {"name", &t_bars_columns::name},
        {"ox", &t_bars_columns::ox},
        {"oy", &t_bars_columns::oy},
        {"oz", &t_bars_columns::oz},
        {"label", &t_bars_columns::label},
        {"mass", &t_bars_columns::mass},
        {"area", &t_bars_columns::area},
        {"picture", &t_bars_columns::picture},
    };
    return table;
}

// Same 8 entries with label moved from index 4 to index 1. As a result ox, oy and oz each move one
// place later, while mass, area and picture keep indexes 5 to 7.
std::span<const column_member<t_bars_columns>> t_bars_columns::written_columns()
{
    static constexpr column_member<t_bars_columns> table[] = {
        {"name", &t_bars_columns::name},
        {"label", &t_bars_columns::label},
        {"ox", &t_bars_columns::ox},
        {"oy", &t_bars_columns::oy},
        {"oz", &t_bars_columns::oz},
        {"mass", &t_bars_columns::mass},
        {"area", &t_bars_columns::area},
        {"picture", &t_bars_columns::picture},
    };
    return table;
}

// 5 entries in member order, and no written_columns() for this set.
std::span<const column_member<t_edge_bands_columns>> t_edge_bands_columns::columns()
{
    static constexpr column_member<t_edge_bands_columns> table[] = {
        {"name", &t_edge_bands_columns::name},
        {"thickness", &t_edge_bands_columns::thickness},
        {"price", &t_edge_bands_columns::price},
        {"label", &t_edge_bands_columns::label},
        {"quantity", &t_edge_bands_columns::quantity},
    };
    return table;
}

// 6 entries in member order, with quantity at index 4 before label at 5.
std::span<const column_member<t_extra_components_columns>> t_extra_components_columns::columns()
{
    static constexpr column_member<t_extra_components_columns> table[] = {
        {"name", &t_extra_components_columns::name},
        {"part_no", &t_extra_components_columns::part_no},
        {"unit", &t_extra_components_columns::unit},
        {"price", &t_extra_components_columns::price},
        {"quantity", &t_extra_components_columns::quantity},
        {"label", &t_extra_components_columns::label},
    };
    return table;
}

// Same 6 entries with only the last two swapped: label is at index 4 and quantity at 5.
std::span<const column_member<t_extra_components_columns>> t_extra_components_columns::written_columns()
{
    static constexpr column_member<t_extra_components_columns> table[] = {
        {"name", &t_extra_components_columns::name},
        {"part_no", &t_extra_components_columns::part_no},
        {"unit", &t_extra_components_columns::unit},
        {"price", &t_extra_components_columns::price},
        {"label", &t_extra_components_columns::label},
        {"quantity", &t_extra_components_columns::quantity},
    };
    return table;
}

// 3 entries in member order: index, name, quantity.
std::span<const column_member<t_extra_components_of_parts_columns>> t_extra_components_of_parts_columns::columns()
{
    static constexpr column_member<t_extra_components_of_parts_columns> table[] = {
        {"index", &t_extra_components_of_parts_columns::index},
        {"name", &t_extra_components_of_parts_columns::name},
        {"quantity", &t_extra_components_of_parts_columns::quantity},
    };
    return table;
}

// Same 3 entries with the first two swapped, so name is at index 0 and index at 1. Quantity stays
// last.
std::span<const column_member<t_extra_components_of_parts_columns>> t_extra_components_of_parts_columns::written_columns()
{
    static constexpr column_member<t_extra_components_of_parts_columns> table[] = {
        {"name", &t_extra_components_of_parts_columns::name},
        {"index", &t_extra_components_of_parts_columns::index},
        {"quantity", &t_extra_components_of_parts_columns::quantity},
    };
    return table;
}

// 3 entries in member order, and no written_columns() for this set.
std::span<const column_member<t_sheets_bars_columns>> t_sheets_bars_columns::columns()
{
    static constexpr column_member<t_sheets_bars_columns> table[] = {
        {"name", &t_sheets_bars_columns::name},
        {"thickness", &t_sheets_bars_columns::thickness},
        {"label", &t_sheets_bars_columns::label},
    };
    return table;
}

// 2 entries, name then label, in member order.
std::span<const column_member<t_products_columns>> t_products_columns::columns()
{
    static constexpr column_member<t_products_columns> table[] = {
        {"name", &t_products_columns::name},
        {"label", &t_products_columns::label},
    };
    return table;
}

// 6 entries in member order. The header derives this set from column_set rather than
// stored_column_set, and it has no written_columns().
std::span<const column_member<t_size_utilization_columns>> t_size_utilization_columns::columns()
{
    static constexpr column_member<t_size_utilization_columns> table[] = {
        {"length", &t_size_utilization_columns::length},
        {"width", &t_size_utilization_columns::width},
        {"quantity", &t_size_utilization_columns::quantity},
        {"utilization", &t_size_utilization_columns::utilization},
        {"waste", &t_size_utilization_columns::waste},
        {"waste_percent", &t_size_utilization_columns::waste_percent},
    };
    return table;
}
