/*
 * Builds the start layout of the grid column settings: column positions, start visible flags, and
 * the copies that the product and statistics grids take from the parts and stock sets. Small
 * templates take lists of pointer-to-member and value pairs, so each set's table names only the
 * columns that matter. place first resets all positions and show first sets every flag, so a list
 * states the whole result. init_grid_column_tables lays out positions and copies sets.
 * set_default_grid_columns_visibility sets start flags. enforce_fixed_columns_visibility runs over
 * the flags read from settings and overrides those the user may not change.
 */
#include "storage/grid_column_layouts.h"

#include <initializer_list>
#include <utility>

namespace {

// Each pair holds a pointer to one column_entry member of Set and an int, used as a position by
// place and as a visible flag by show.
template <typename Set>
using t_column_values = std::initializer_list<std::pair<column_entry Set::*, int>>;

// Positions of the listed columns; every other column is not in the table.
template <typename Set>
void place(Set& set, t_column_values<Set> positions)
{
    set.reset_positions();
    for (const auto& [entry, position] : positions)
        (set.*entry).position = position;
}

// Visible flags: the listed columns get theirs, every other column all_others.
template <typename Set>
void show(Set& set, int all_others, t_column_values<Set> flags)
{
    // Set::columns() reaches every column, so the all_others pass also covers columns the list
    // leaves out; the listed flags are applied second and so win.
    for (const column_member<Set>& column : Set::columns())
        (set.*column.entry).visible = static_cast<std::uint8_t>(all_others);
    for (const auto& [entry, visible] : flags)
        (set.*entry).visible = static_cast<std::uint8_t>(visible);
}

// Unlike show, this leaves every unlisted column as it is.
template <typename Set>
void set_visible(Set& set, std::initializer_list<column_entry Set::*> entries, bool visible)
{
    for (column_entry Set::*entry : entries)
        (set.*entry).visible = visible ? 1 : 0;
}

using P = t_parts_columns;
using S = t_stock_columns;
using R = t_results_1d_columns;

void place_parts(t_parts_columns& set)
{
    // index and use_it share position 0, and the data columns follow from 1.
    place<P>(set, {{&P::index, 0}, {&P::use_it, 0}, {&P::length, 1}, {&P::width, 2}, {&P::quantity, 3},
                   {&P::material, 4}, {&P::allow_rotation, 5}, {&P::grain, 6}, {&P::label, 7},
                   {&P::edge_band_top, 8}, {&P::edge_band_left, 9}, {&P::edge_band_bottom, 10},
                   {&P::edge_band_right, 11}, {&P::grinding_top, 12}, {&P::grinding_left, 13},
                   {&P::grinding_bottom, 14}, {&P::grinding_right, 15}, {&P::customer, 16}});
}

void place_stock(t_stock_columns& set)
{
    place<S>(set, {{&S::index, 0}, {&S::use_it, 0}, {&S::length, 1}, {&S::width, 2}, {&S::quantity, 3},
                   {&S::material, 4}, {&S::grain, 5}, {&S::label, 6}, {&S::price, 7}, {&S::trim_top, 8},
                   {&S::trim_left, 9}, {&S::trim_bottom, 10}, {&S::trim_right, 11}, {&S::priority, 12}});
}

void place_results_1d(t_results_1d_columns& set)
{
    place<R>(set, {{&R::index, 0}, {&R::length, 1}, {&R::material, 2}, {&R::quantity, 3}, {&R::label, 4},
                   {&R::waste, 5}, {&R::waste_percent, 6}, {&R::price, 7}, {&R::pieces, 8}});
}

void place_pieces_2d(t_pieces_2d_columns& set)
{
    using T = t_pieces_2d_columns;
    place<T>(set, {{&T::index, 0}, {&T::length, 1}, {&T::height, 2}, {&T::top, 3}, {&T::left, 4},
                   {&T::bottom, 5}, {&T::right, 6}, {&T::rotated, 7}, {&T::label, 8}, {&T::edge_band_top, 9},
                   {&T::edge_band_left, 10}, {&T::edge_band_bottom, 11}, {&T::edge_band_right, 12},
                   {&T::grinding_top, 13}, {&T::grinding_left, 14}, {&T::grinding_bottom, 15},
                   {&T::grinding_right, 16}, {&T::customer, 17}});
}

void place_pieces_1d(t_pieces_1d_columns& set)
{
    using T = t_pieces_1d_columns;
    place<T>(set, {{&T::index, 0}, {&T::length, 1}, {&T::start_bottom, 2}, {&T::end_bottom, 3}, {&T::label, 4},
                   {&T::customer, 5}});
}

// The relative cuts have a level column at the end; the plain cuts do not.
void place_cuts_2d(t_cuts_2d_columns& set, bool with_level)
{
    using T = t_cuts_2d_columns;
    // When with_level is false, level gets position -1; cuts_2d is placed with false and
    // cuts_relative_2d with true.
    place<T>(set, {{&T::index, 0}, {&T::top, 1}, {&T::left, 2}, {&T::bottom, 3}, {&T::right, 4},
                   {&T::thickness, 5}, {&T::level, with_level ? 6 : -1}});
}

void place_wastes_2d(t_wastes_2d_columns& set)
{
    using T = t_wastes_2d_columns;
    place<T>(set, {{&T::index, 0}, {&T::length, 1}, {&T::width, 2}, {&T::top, 3}, {&T::left, 4},
                   {&T::bottom, 5}, {&T::right, 6}});
}

void show_parts_at_start(t_parts_columns& set)
{
    show<P>(set, 0, {{&P::index, 1}, {&P::use_it, 1}, {&P::length, 1}, {&P::width, 1}, {&P::quantity, 1},
                     {&P::material, 1}, {&P::label, 1}, {&P::customer, 1}, {&P::grain, 1}});
}

void show_stock_at_start(t_stock_columns& set)
{
    show<S>(set, 0, {{&S::index, 1}, {&S::use_it, 1}, {&S::length, 1}, {&S::width, 1}, {&S::quantity, 1},
                     {&S::material, 1}, {&S::label, 1}, {&S::price, 1}, {&S::grain, 1}});
}

void show_results_1d_at_start(t_results_1d_columns& set)
{
    show<R>(set, 0, {{&R::length, 1}, {&R::quantity, 1}, {&R::material, 1}, {&R::pieces, 1}, {&R::waste, 1}});
}

// The statistics and pieces sets whose flags the file never decides.
void show_statistics_and_pieces_at_start(t_columns_settings& columns)
{
    using W2 = t_waste_2d_columns;
    show<W2>(columns.waste_2d, 0,
             {{&W2::index, 1}, {&W2::length, 1}, {&W2::width, 1}, {&W2::quantity, 1}, {&W2::material, 1}});
    using W1 = t_waste_1d_columns;
    show<W1>(columns.waste_1d, 0, {{&W1::index, 1}, {&W1::length, 1}, {&W1::quantity, 1}, {&W1::material, 1}});
    // An empty list with all_others 1 shows every pieces-2D column.
    show<t_pieces_2d_columns>(columns.pieces_2d, 1, {});
    using T = t_pieces_1d_columns;
    // Every pieces-1D column is shown except angle1 and angle2.
    show<T>(columns.pieces_1d, 1, {{&T::angle1, 0}, {&T::angle2, 0}});
}

// The product and statistics grids show what the parts and stock grids
// show, less the columns that mean nothing for bars.
void copy_parts_and_stock_layouts(t_columns_settings& columns)
{
    // Whole sets are copied, positions and flags alike, so this must run after parts and stock
    // hold their final flags. The 1D copies then hide the columns that depend on width, grinding
    // of the long edges, grain or rotation.
    columns.product_parts = columns.parts;
    columns.utilized_parts_2d = columns.parts;
    columns.utilized_parts_1d = columns.parts;
    set_visible<P>(columns.utilized_parts_1d,
                   {&P::width, &P::grinding_top, &P::grinding_bottom, &P::grain, &P::allow_rotation}, false);

    columns.utilized_stock_2d = columns.stock;
    columns.utilized_stock_1d = columns.stock;
    set_visible<S>(columns.utilized_stock_1d, {&S::width, &S::grain, &S::trim_top, &S::trim_bottom}, false);
}

}  // namespace

void init_grid_column_tables(t_columns_settings& columns)
{
    place_parts(columns.parts);
    place_stock(columns.stock);
    place_results_1d(columns.results_1d);
    place_pieces_1d(columns.pieces_1d);
    place_pieces_2d(columns.pieces_2d);
    place_cuts_2d(columns.cuts_2d, false);
    place_cuts_2d(columns.cuts_relative_2d, true);
    place_wastes_2d(columns.wastes_2d);

    // At this point the copies carry positions only. set_default_grid_columns_visibility copies
    // again once the flags are set.
    columns.product_parts = columns.parts;
    columns.utilized_parts_1d = columns.parts;
    columns.utilized_parts_2d = columns.parts;
    columns.utilized_stock_1d = columns.stock;
    columns.utilized_stock_2d = columns.stock;

    // Parts field 5 has no column of its own in the import table.
    columns.import_parts_order = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    columns.import_stock_order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    columns.statistics_index_column = 1;
}

void set_default_grid_columns_visibility(t_columns_settings& columns)
{
    // Parts and stock flags must be set before copy_parts_and_stock_layouts, which copies them
    // into the product and statistics sets.
    show_parts_at_start(columns.parts);
    show_stock_at_start(columns.stock);
    show_results_1d_at_start(columns.results_1d);
    show_statistics_and_pieces_at_start(columns);
    copy_parts_and_stock_layouts(columns);
}

void enforce_fixed_columns_visibility(t_columns_settings& columns)
{
    // Applied over whatever the settings file held: columns the grids cannot show are hidden and
    // the required ones shown, whatever was stored.
    set_visible<P>(columns.parts, {&P::shape, &P::allow_mirror, &P::color, &P::a1, &P::a2}, false);
    set_visible<P>(columns.parts, {&P::length, &P::width, &P::material, &P::label}, true);
    // One of the two is shown: the grain column where grain is kept, else
    // the rotation switch.
    columns.parts.allow_rotation.visible = columns.parts.grain.visible ? 0 : 1;

    set_visible<S>(columns.stock, {&S::shape, &S::a1, &S::a2}, false);
    set_visible<S>(columns.stock, {&S::length, &S::width, &S::material, &S::label, &S::price}, true);

    // In 1D results, index, image, width, mass and area are always hidden; length and pieces are
    // always shown.
    set_visible<R>(columns.results_1d, {&R::index, &R::image, &R::width, &R::mass, &R::area}, false);
    set_visible<R>(columns.results_1d, {&R::length, &R::pieces}, true);

    // Copying after the fixed flags keeps the product and statistics sets in step with them. The
    // waste and pieces sets are then set back to their start flags, so flags stored for those sets
    // do not survive.
    copy_parts_and_stock_layouts(columns);
    show_statistics_and_pieces_at_start(columns);
}
