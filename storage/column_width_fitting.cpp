/*
 * Sets default widths for the grid and result-list column sets from the width of each column's
 * header caption, measured by the caller's function. fit_column_widths_to_headers hands each set
 * to its own routine, which builds a set_fitter from that set, its wide-heading function, the
 * measuring function and the margin. The fitter looks each caption up on a copy of the set and
 * writes the width into the caller's set through its reference. Only widths change; positions,
 * visibility and unlisted columns keep their values.
 */
#include "storage/column_width_fitting.h"

#include <initializer_list>

#include "translations/column_headings.h"

namespace {

// Measures on behalf of one set: the caption of an entry as its own set
// names it, whatever position the entry has (some fitted entries have none).
template <class Set, class Heading>
class set_fitter {
public:
    // Keeps references to the set and to the measuring function, so both must outlive the fitter;
    // here each fitter lives only inside one fit_* call.
    set_fitter(Set& set, Heading heading, const t_text_width& text_width, int margins)
        : set_(set), heading_(heading), text_width_(text_width), margins_(margins)
    {
    }

    my_w_string caption(column_entry Set::*entry) const
    {
        // The work is done on a copy, so resetting positions never reaches the caller's set; each
        // caption costs one copy of the whole set. With every position reset and only this entry
        // at 0, the heading for position 0 can only be this entry's, even when it has no position
        // in the real set.
        Set alone = set_;
        alone.reset_positions();
        (alone.*entry).position = 0;
        return heading_(alone, 0);
    }

    int caption_width(column_entry Set::*entry) const { return text_width_(caption(entry)); }

    // W(caption) + M + 1 for each entry.
    void fit(std::initializer_list<column_entry Set::*> entries) const
    {
        // Each entry is measured on its own copy, so the order of the list does not matter.
        // Example: a caption 40 pixels wide with margins 6 gives 40 + 6 + 1 = 47.
        for (column_entry Set::*entry : entries)
            (set_.*entry).width = caption_width(entry) + margins_ + 1;
    }

    // k x W("A") + M + 1.
    void fit_row_number(column_entry Set::*entry, int letters) const
    {
        (set_.*entry).width = letters * letter_width() + margins_ + 1;
    }

    // Row-number widths are multiples of this width. Example: W("A") = 8, 4 letters and margins 6
    // give 4 x 8 + 6 + 1 = 39.
    int letter_width() const { return text_width_(my_w_string(u"A")); }

private:
    // A reference: fit and fit_row_number are const, yet they write widths into the caller's set
    // through it.
    Set& set_;
    Heading heading_;
    const t_text_width& text_width_;
    int margins_;
};

// Deduces Set and Heading, so a lambda's unnamed type can serve as Heading.
template <class Set, class Heading>
set_fitter<Set, Heading> fitter(Set& set, Heading heading, const t_text_width& text_width, int margins)
{
    return set_fitter<Set, Heading>(set, heading, text_width, margins);
}

using P = t_parts_columns;
using S = t_stock_columns;

auto parts_heading = [](const P& set, int position) { return parts_grid_column_heading_wide(set, position, true); };
auto stock_heading = [](const S& set, int position) { return stock_grid_column_heading_wide(set, position, true); };

// The caller chooses the row-number letters; grain and rotation are fitted only when with_grain is
// set, otherwise they keep their widths.
void fit_parts_set(t_parts_columns& set, int row_number_letters, bool with_grain, const t_text_width& w, int m)
{
    const auto f = fitter(set, parts_heading, w, m);
    f.fit_row_number(&P::index, row_number_letters);
    f.fit({&P::length, &P::width, &P::quantity, &P::label, &P::material, &P::customer});
    if (with_grain)
        f.fit({&P::grain, &P::allow_rotation});
}

void fit_stock_set(t_stock_columns& set, int row_number_letters, bool with_grain, const t_text_width& w, int m)
{
    const auto f = fitter(set, stock_heading, w, m);
    f.fit_row_number(&S::index, row_number_letters);
    f.fit({&S::length, &S::width, &S::quantity, &S::label, &S::material, &S::priority, &S::price});
    if (with_grain)
        f.fit({&S::grain});
}

void fit_results_1d(t_results_1d_columns& set, const t_text_width& w, int m)
{
    using R = t_results_1d_columns;
    const auto f = fitter(set, [](const R& s, int p) { return results_1d_column_heading_wide(s, p); }, w, m);
    f.fit_row_number(&R::index, 3);
    f.fit({&R::length, &R::material, &R::quantity, &R::label, &R::waste, &R::waste_percent});
    // The pieces column is not measured from its caption: 50 letter widths with no margins and no
    // + 1, for example 50 x 7 = 350 when W("A") is 7.
    set.pieces.width = 50 * f.letter_width();
}

void fit_waste_1d(t_waste_1d_columns& set, const t_text_width& w, int m)
{
    using T = t_waste_1d_columns;
    const auto f = fitter(set, [](const T& s, int p) { return waste_1d_column_heading_wide(s, p); }, w, m);
    f.fit_row_number(&T::index, 3);
    f.fit({&T::length, &T::width, &T::quantity, &T::material, &T::label, &T::price});
}

void fit_waste_2d(t_waste_2d_columns& set, const t_text_width& w, int m)
{
    using T = t_waste_2d_columns;
    const auto f = fitter(set, [](const T& s, int p) { return waste_2d_column_heading_wide(s, p); }, w, m);
    f.fit_row_number(&T::index, 3);
    f.fit({&T::length, &T::width, &T::quantity, &T::material, &T::label, &T::price});
}

void fit_materials_stats_1d(t_materials_stats_1d_columns& set, const t_text_width& w, int m)
{
    using T = t_materials_stats_1d_columns;
    const auto f = fitter(set, [](const T& s, int p) { return materials_stats_1d_column_heading_wide(s, p); }, w, m);
    f.fit_row_number(&T::index, 3);
    f.fit({&T::material, &T::height, &T::size_of_parts, &T::size_of_parts_percent, &T::reused_waste,
           &T::garbage_waste, &T::reused_waste_percent, &T::garbage_waste_percent, &T::size_of_stock,
           &T::price_of_parts, &T::price_of_stock, &T::count_parts});
}

// The row number and the eleven columns after it; the count of parts, last,
// keeps its width.
void fit_materials_stats_2d(t_materials_stats_2d_columns& set, const t_text_width& w, int m)
{
    using T = t_materials_stats_2d_columns;
    const auto f = fitter(set, [](const T& s, int p) { return materials_stats_2d_column_heading_wide(s, p); }, w, m);
    f.fit_row_number(&T::index, 3);
    f.fit({&T::material, &T::size_of_parts, &T::size_of_parts_percent, &T::reused_waste, &T::garbage_waste,
           &T::reused_waste_percent, &T::garbage_waste_percent, &T::size_of_stock, &T::length_of_cuts,
           &T::price_of_parts, &T::price_of_stock});
}

void fit_pieces_1d(t_pieces_1d_columns& set, const t_text_width& w, int m)
{
    using T = t_pieces_1d_columns;
    const auto f = fitter(set, [](const T& s, int p) { return pieces_1d_column_heading_wide(s, p); }, w, m);
    f.fit_row_number(&T::index, 3);
    f.fit({&T::length, &T::height, &T::start_bottom, &T::end_bottom, &T::label, &T::customer});
}

void fit_pieces_2d(t_pieces_2d_columns& set, const t_text_width& w, int m)
{
    using T = t_pieces_2d_columns;
    const auto f =
        fitter(set, [](const T& s, int p) { return pieces_2d_column_heading_wide(s, p, true); }, w, m);
    f.fit_row_number(&T::index, 3);
    f.fit({&T::length, &T::height, &T::top, &T::left, &T::bottom, &T::right, &T::label, &T::customer});
}

// The bars catalogue measures without margins: the name column leaves room
// for the bar's picture.
void fit_bars(t_bars_columns& set, const t_text_width& w)
{
    using T = t_bars_columns;
    // caption_width adds no margin, so the name column gets caption width + 32 and the label
    // exactly its caption width, without the + 1 the other sets add.
    const auto f = fitter(set, [](const T& s, int p) { return bars_column_heading_wide(s, p); }, w, 0);
    set.name.width = f.caption_width(&T::name) + 32;
    set.label.width = f.caption_width(&T::label);
}

void fit_size_utilization(t_size_utilization_columns& set, const t_text_width& w, int m)
{
    using T = t_size_utilization_columns;
    const auto f = fitter(set, [](const T& s, int p) { return size_utilization_column_heading_wide(s, p); }, w, m);
    // This set has no row-number column; only the five listed entries are fitted.
    f.fit({&T::length, &T::quantity, &T::utilization, &T::waste, &T::waste_percent});
}

}  // namespace

void fit_column_widths_to_headers(t_columns_settings& columns, const t_text_width& text_width, int cell_margins)
{
    const t_text_width& w = text_width;
    const int m = cell_margins;

    // The editing grids use 4 row-number letters and fit grain columns; the utilized sets use 3,
    // and among them only the 2D utilized parts fit grain.
    fit_parts_set(columns.parts, 4, true, w, m);
    fit_stock_set(columns.stock, 4, true, w, m);

    fit_results_1d(columns.results_1d, w, m);

    fit_parts_set(columns.utilized_parts_1d, 3, false, w, m);
    fit_stock_set(columns.utilized_stock_1d, 3, false, w, m);
    fit_waste_1d(columns.waste_1d, w, m);
    fit_materials_stats_1d(columns.materials_stats_1d, w, m);

    fit_pieces_1d(columns.pieces_1d, w, m);

    fit_parts_set(columns.utilized_parts_2d, 3, true, w, m);
    fit_stock_set(columns.utilized_stock_2d, 3, false, w, m);
    fit_waste_2d(columns.waste_2d, w, m);
    fit_materials_stats_2d(columns.materials_stats_2d, w, m);

    fit_pieces_2d(columns.pieces_2d, w, m);

    fit_bars(columns.bars, w);
    fit_size_utilization(columns.size_utilization, w, m);
}
