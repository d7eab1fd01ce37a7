/*
 * Builds the two messages that stop a run as UTF-8 strings from the current UI text table. Each
 * public function writes a header line, then one line per offending value through place_line.
 * place_line decodes a place with t_place_counts: a negative place names a setting through
 * parameter_name, and the non-negative places run through parts rows, the extra components of
 * parts, stock rows and then extra components, in that order.
 */
#include "translations/run_outcome_texts.h"

#include <algorithm>
#include <cstdio>

#include "translations/ui_texts.h"

namespace {

// With "%lg", 0.1234567 prints as "0.123457", six significant digits; 64 bytes holds any double in
// this format.
std::string decimal_text(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%lg", value);
    return text;
}

// The parameters' places name their setting.
const char* parameter_name(int place, bool fractional)
{
    // A place with no case here gives nullptr, and place_line then writes no line for it.
    switch (place) {
    case -1:
    case -11:
        return ui_texts.cut_thickness;
    case -2:
        return ui_texts.maximal_cut_length;
    case -3:
        return ui_texts.minimal_break_size;
    case -4:
    case -12:
        return ui_texts.minimal_useful_size;
    case -5:
        return ui_texts.tolerance_for_height;
    case -6:
        return ui_texts.tolerance_for_edge_bands;
    case -13:
    case -14:
        return ui_texts.range_for_waste;
    case -35:
        return fractional ? ui_texts.parameter_is_fractional : ui_texts.parameter_is_real;
    default:
        return nullptr;
    }
}

std::string row_line(const char* list_name, int row, const std::string& value)
{
    return std::string(list_name) + "; " + ui_texts.row + "=" + std::to_string(row) + "; " + ui_texts.value + "=" +
           value + "\n";
}

// One place's line. value_text is the value as the place's list shows it;
// the extra components of parts always show theirs as a decimal.
std::string place_line(int place, const std::string& value_text, double value, bool fractional,
                       const t_place_counts& counts)
{
    const int p = counts.parts;
    const int e = counts.extra_components_of_parts;
    const int s = counts.stock;
    if (place < 0) {
        const char* name = parameter_name(place, fractional);
        return name ? std::string(name) + "=" + value_text + "\n" : std::string();
    }
    // With 5 parts, 2 extra components of parts and 3 stock entries: places 0–4 are parts rows
    // 1–5, 5–6 the extra components of parts, 7–9 stock rows 1–3, and 10 is extra components row
    // 1.
    if (place < p)
        return row_line(ui_texts.pieces_upper, place + 1, value_text);
    if (place < p + e)
        return std::string(ui_texts.extra_components_of_parts) + " [" + ui_texts.quantity + "]=" +
               decimal_text(value) + "\n";
    if (place < p + e + s)
        return row_line(ui_texts.stock_upper, place - p - e + 1, value_text);
    return row_line(ui_texts.extra_components, place - p - e - s + 1, value_text);
}

std::string fraction_text(const fractional_double& value)
{
    return value.to_utf8_string().c_str();
}

}  // namespace

std::string make_mixed_number_error_text(int decimal_place, double decimal_value, int fraction_place,
                                         const fractional_double& fraction_value, const t_place_counts& counts)
{
    return std::string(ui_texts.cannot_mix_fractions_and_reals) + "\n" +
           place_line(decimal_place, decimal_text(decimal_value), decimal_value, false, counts) +
           place_line(fraction_place, fraction_text(fraction_value), fraction_value.to_double(), true, counts);
}

std::string make_fraction_rounding_error_text(int place, const fractional_double& value,
                                              const t_place_counts& counts, int step_exponent)
{
    // The clamp keeps the shift inside a positive long long: exponent 3 gives "1/8", and a
    // negative exponent gives "1/1".
    const long long step = 1LL << std::clamp(step_exponent, 0, 62);
    return std::string(ui_texts.round_fractions_to) + ": 1/" + std::to_string(step) + "\n" +
           place_line(place, fraction_text(value), value.to_double(), true, counts);
}
