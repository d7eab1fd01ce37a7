#pragma once
// The ranges that layout printing keeps its print options in. Values come
// from the registry and the settings file unchecked, and a print with 0
// sheets across divides by zero, margins above 50 percent each leave a
// negative printable area; so they are taken into range when imported and
// again before every print.

#include "storage/print_options.h"

inline constexpr int min_sheets_per_page = 1;
inline constexpr int max_sheets_per_page = 9;
inline constexpr int min_print_margin_percent = 0;
inline constexpr int max_print_margin_percent = 50;

// Sheets per page across and down within 1..9, the four margin percentages
// within 0..50. Other values stay as they are.
void clamp_print_options_2d(t_print_options& options);

// The magnification a print uses: the stored one, or 100 where that is below
// 0.01 or not a number (the rule by which the options window reads it).
double printable_magnification(double magnification);
