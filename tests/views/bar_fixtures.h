#pragma once
// Linear result bars made from their texts, for the bar picture tests.

#include <utility>
#include <vector>

#include "../core/fraction_values.h"
#include "core/results/solution_fractional_1d.h"

inline t_piece_fractional_1d make_bar_piece(const char* length, double a1 = 90, double a2 = 90, const char* label = "",
                                            const char* customer = "")
{
    t_piece_fractional_1d p;
    p.length = frac(length);
    p.a1 = a1;
    p.a2 = a2;
    p.label.assign_utf8(label);
    p.customer.assign_utf8(customer);
    return p;
}

// The picture tests compile together and share these: the margin, in
// pixels, that a bar picture leaves around the bar, and a shorter name for
// a piece.
inline constexpr int m = 4;

inline t_piece_fractional_1d piece(const char* length, double a1 = 90, double a2 = 90, const char* label = "",
                                   const char* customer = "")
{
    return make_bar_piece(length, a1, a2, label, customer);
}

// One bar cut once; width "0" is a bar without a width (no nesting).
inline t_solution_fractional_1d make_bar(const char* length, std::vector<t_piece_fractional_1d> pieces,
                                         const char* waste, const char* width = "0")
{
    t_solution_fractional_1d bar;
    bar.length = frac(length);
    bar.width = frac(width);
    bar.waste = frac(waste);
    bar.quantity = 1;
    bar.pieces = std::move(pieces);
    return bar;
}
