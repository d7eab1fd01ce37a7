/*
 * Builds in-memory 2D sheet results and 1D bar results from plain doubles, converting every size
 * and coordinate through fd. make_sheet and make_bar create an owned result. add_piece and
 * add_bar_piece then append one piece to it and return the stored copy so a test can set more
 * fields on it. A bar's width must be set before its angled pieces are added, because the slant of
 * each end is computed from it.
 */
#pragma once
// Small result sheets and bars for the DXF export tests.

#include <cmath>
#include <memory>

#include "core/results/list_of_sheets_2d.h"
#include "core/results/solution_fractional_1d.h"

// Every number the fixtures store goes through set_decimal here, so tests state sizes as ordinary
// decimals.
inline fractional_double fd(double x)
{
    fractional_double value;
    value.set_decimal(x);
    return value;
}

// Length and width come from the corners: (10, 20) to (110, 70) gives length 100 and width 50.
// Nothing orders the corners, so x2 < x1 yields a negative length.
inline void set_rect(t_rect_fractional& rect, double x1, double y1, double x2, double y2)
{
    rect.top_x = fd(x1);
    rect.top_y = fd(y1);
    rect.bottom_x = fd(x2);
    rect.bottom_y = fd(y2);
    rect.length = fd(x2 - x1);
    rect.width = fd(y2 - y1);
}

// Only size, label and quantity are set; the rest of the solution keeps its default state.
inline std::unique_ptr<t_solution_fractional_2d> make_sheet(double length, double width, int quantity = 1,
                                                            const char16_t* label = u"")
{
    auto sheet = std::make_unique<t_solution_fractional_2d>();
    sheet->sheet.length = fd(length);
    sheet->sheet.width = fd(width);
    sheet->sheet.label = my_w_string(label);
    sheet->quantity = quantity;
    return sheet;
}

// The piece is copied into sheet.pieces, and the reference returned points at that copy, not at
// the local.
inline t_piece_fractional_2d& add_piece(t_solution_fractional_2d& sheet, double x1, double y1, double x2, double y2,
                                        const char16_t* label = u"", const char16_t* customer = u"")
{
    t_piece_fractional_2d piece;
    set_rect(piece, x1, y1, x2, y2);
    piece.label = my_w_string(label);
    piece.customer = my_w_string(customer);
    sheet.pieces.push_back(piece);
    return sheet.pieces.back();
}

// Waste is stored as a fractional value like the sizes, in the same units as length.
inline std::unique_ptr<t_solution_fractional_1d> make_bar(double length, double width, int quantity = 1,
                                                          double waste = 0, const char16_t* label = u"")
{
    auto bar = std::make_unique<t_solution_fractional_1d>();
    bar->length = fd(length);
    bar->width = fd(width);
    bar->quantity = quantity;
    bar->waste = fd(waste);
    bar->label = my_w_string(label);
    return bar;
}

// A piece from start along the bar; with angled ends the top edge is
// shifted by the slant of each end (width / tan(angle)).
inline t_piece_fractional_1d& add_bar_piece(t_solution_fractional_1d& bar, double start, double length,
                                            double a1 = 90, double a2 = 90, const char16_t* label = u"",
                                            const char16_t* customer = u"")
{
    t_piece_fractional_1d piece;
    piece.length = fd(length);
    piece.a1 = a1;
    piece.a2 = a2;
    piece.start_bottom_x = fd(start);
    piece.end_bottom_x = fd(start + length);
    // The width is read from the bar as it stands, so a bar made with width 0 gives every end a
    // zero slant.
    const double w = bar.width.to_double();
    constexpr double pi = 3.14159265358979323846;
    // A right angle is matched exactly and skips tan, which at 90 degrees would give a huge finite
    // value rather than a zero shift. With width 30 and a1 = 45, s1 = 30, so a piece from 0 of
    // length 500 has its top start at 30.
    const double s1 = a1 == 90 ? 0 : w / std::tan(a1 * pi / 180);
    const double s2 = a2 == 90 ? 0 : w / std::tan(a2 * pi / 180);
    piece.start_top_x = fd(start + s1);
    piece.end_top_x = fd(start + length - s2);
    piece.label = my_w_string(label);
    piece.customer = my_w_string(customer);
    bar.pieces.push_back(piece);
    return bar.pieces.back();
}
