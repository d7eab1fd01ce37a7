// The number checks before a run. A job is in decimals or in fractions: the
// optimisers scale every size of a material by one power of ten, which a
// fraction beside a decimal that is not whole does not allow, and a fraction
// finer than the rounding step cannot come back as a result size.

#include <array>
#include <cmath>

#include "engine/cutting_engine.h"

namespace {

constexpr int no_place = -100;
constexpr int extra_value_place = -35;

// The values of a part in the order of the fraction and step checks.
std::array<const fractional_double*, 10> part_values(const t_part_fractional_or_true_shape& part)
{
    const t_edge_bands_4_edges_type& b = part.edge_band;
    const t_grinding_4_edges& g = part.grinding;
    return {&part.length,   &part.width,  &b.top_thick,  &b.left_thick,   &b.bottom_thick,
            &b.right_thick, &g.top_thick, &g.left_thick, &g.bottom_thick, &g.right_thick};
}

// The whole-number search takes the right side before the bottom one.
std::array<const fractional_double*, 10> part_values_whole_order(const t_part_fractional_or_true_shape& part)
{
    const t_edge_bands_4_edges_type& b = part.edge_band;
    const t_grinding_4_edges& g = part.grinding;
    return {&part.length,    &part.width,  &b.top_thick,  &b.left_thick,  &b.right_thick,
            &b.bottom_thick, &g.top_thick, &g.left_thick, &g.right_thick, &g.bottom_thick};
}

std::array<const fractional_double*, 6> stock_values(const t_stock_fractional_or_true_shape& item)
{
    const t_trim_rect_fractional& t = item.trim;
    return {&item.length, &item.width, &t.top_thick, &t.left_thick, &t.bottom_thick, &t.right_thick};
}

std::array<const fractional_double*, 6> stock_values_whole_order(const t_stock_fractional_or_true_shape& item)
{
    const t_trim_rect_fractional& t = item.trim;
    return {&item.length, &item.width, &t.top_thick, &t.left_thick, &t.right_thick, &t.bottom_thick};
}

struct t_placed_value {
    int place;
    const fractional_double* value;
};

std::array<t_placed_value, 10> parameter_values(const t_technical_parameters_fractional& p)
{
    const t_parameters_2d_fractional& r = p.rectangular;
    const t_parameters_1d_fractional& l = p.linear;
    return {{{-1, &r.cutter_thickness},
             {-2, &r.maximal_cut_length},
             {-3, &r.minimal_break_width},
             {-4, &r.minimal_useful_size},
             {-5, &r.size_tolerance},
             {-6, &r.edge_band_tollerance},
             {-11, &l.cutter_thickness},
             {-12, &l.minimal_useful_size},
             {-13, &l.waste_less_equal_to},
             {-14, &l.waste_greater_equal_to}}};
}

// The whole member compared with its truncation, as doubles, so that no
// size is squeezed into a 32-bit integer; a value within 1e-6 of a whole
// number on either side counts as whole.
bool is_not_whole(const fractional_double& value)
{
    const double gap = std::fabs(value.whole - std::trunc(value.whole));
    return gap > 1e-6 && 1.0 - gap > 1e-6;
}

bool carries_fraction(const fractional_double& value) { return value.numerator != 0; }

// Visitors that stop at the first value of their kind, noting its place.
auto non_whole_finder(int& place, double& out)
{
    return [&place, &out](int at, const fractional_double& v) {
        if (!is_not_whole(v))
            return false;
        place = at;
        out = v.whole;
        return true;
    };
}

auto fraction_finder(int& place, fractional_double& out)
{
    return [&place, &out](int at, const fractional_double& v) {
        if (!carries_fraction(v))
            return false;
        place = at;
        out = v;
        return true;
    };
}

auto step_misfit_finder(int exponent, int& place, fractional_double& out)
{
    return [exponent, &place, &out](int at, const fractional_double& v) {
        if (!carries_fraction(v) || v.fits_binary_fraction(exponent))
            return false;
        place = at;
        out = v;
        return true;
    };
}

// Calls visit(place, value) on the parts, the extra components of parts,
// the parameters and the caller's values, in that order, until it returns
// true; true when it did.
template <typename PartValues, typename Visit>
bool visit_parts_and_parameters(const t_cutting_engine& engine, PartValues values_of, const fractional_double* extra,
                                int extra_count, Visit visit)
{
    for (int i = 0; i < engine.parts.count(); ++i) {
        for (const fractional_double* value : values_of(engine.parts[i])) {
            if (visit(i, *value))
                return true;
        }
    }
    const int p = engine.parts.count();
    for (int j = 0; j < engine.extra_components_of_parts.count(); ++j) {
        if (visit(p + j, engine.extra_components_of_parts.items[static_cast<std::size_t>(j)].quantity))
            return true;
    }
    for (const t_placed_value& parameter : parameter_values(engine.parameters)) {
        if (visit(parameter.place, *parameter.value))
            return true;
    }
    for (int k = 0; k < extra_count; ++k) {
        if (visit(extra_value_place, extra[k]))
            return true;
    }
    return false;
}

template <typename StockValues, typename Visit>
bool visit_stock(const t_cutting_engine& engine, StockValues values_of, Visit visit)
{
    const int first = engine.parts.count() + engine.extra_components_of_parts.count();
    for (int i = 0; i < engine.stock.count(); ++i) {
        for (const fractional_double* value : values_of(engine.stock[i])) {
            if (visit(first + i, *value))
                return true;
        }
    }
    return false;
}

} // namespace

bool t_cutting_engine::find_non_whole_value_in_parts_and_parameters(const fractional_double* extra, int extra_count,
                                                                    double& value)
{
    whole_check_index = no_place;
    return visit_parts_and_parameters(*this, part_values_whole_order, extra, extra_count,
                                      non_whole_finder(whole_check_index, value));
}

bool t_cutting_engine::find_non_whole_value_in_input(double& value)
{
    whole_check_index = no_place;
    return find_non_whole_value_in_parts_and_parameters(nullptr, 0, value) ||
           visit_stock(*this, stock_values_whole_order, non_whole_finder(whole_check_index, value));
}

bool t_cutting_engine::find_fraction_in_parts_and_parameters(const fractional_double* extra, int extra_count,
                                                             fractional_double& value)
{
    fraction_check_index = no_place;
    return visit_parts_and_parameters(*this, part_values, extra, extra_count,
                                      fraction_finder(fraction_check_index, value));
}

bool t_cutting_engine::find_fraction_in_input(fractional_double& value)
{
    fraction_check_index = no_place;
    if (find_fraction_in_parts_and_parameters(nullptr, 0, value))
        return true;
    auto found = fraction_finder(fraction_check_index, value);
    if (visit_stock(*this, stock_values, found))
        return true;
    // The catalogue's quantities count for mixing, not for the step.
    const int first = parts.count() + extra_components_of_parts.count() + stock.count();
    for (int j = 0; j < extra_components.count(); ++j) {
        if (found(first + j, extra_components.items[static_cast<std::size_t>(j)].quantity))
            return true;
    }
    return false;
}

bool t_cutting_engine::fractions_fit_step_in_parts_and_parameters(const fractional_double* extra, int extra_count,
                                                                  int exponent, fractional_double& value,
                                                                  int& place) const
{
    place = no_place;
    return !visit_parts_and_parameters(*this, part_values, extra, extra_count,
                                       step_misfit_finder(exponent, place, value));
}

bool t_cutting_engine::fractions_fit_step_in_input(int exponent, fractional_double& value, int& place) const
{
    return fractions_fit_step_in_parts_and_parameters(nullptr, 0, exponent, value, place) &&
           !visit_stock(*this, stock_values, step_misfit_finder(exponent, place, value));
}
