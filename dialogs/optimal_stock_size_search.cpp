/*
 * Prepares and runs the search for the stock size that wastes least. The free functions list the
 * materials, propose default range texts, check the texts and build a t_stock_size_plan whose
 * scale turns every size into a whole number. t_stock_size_search::run feeds the engine's parts,
 * scaled by that factor, to the linear or the rectangular optimiser. It turns each optimiser
 * callback into a t_stock_size_row for the caller's events. The plan and event pointers are set
 * only for the length of run, and the static callbacks reach the search through the pointer passed
 * to set_callbacks. stop_requested is polled inside the callbacks and after each sheet size.
 */
#include "dialogs/optimal_stock_size_search.h"

#include <algorithm>
#include <cmath>

#include "core/results/common_multiplier.h"
#include "engine/cutting_engine.h"
#include "engine/pass_support.h"
#include "optim1d/tovr1d_interface.h"
#include "optim2d/tovr_2d_int_interface.h"
#include "storage/number_texts.h"
#include "translations/run_outcome_texts.h"
#include "translations/ui_texts.h"

namespace {

// Only space, tab, CR and LF count as blanks here.
bool is_blank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// An all-blank or empty text gives an empty string, because first runs up to last.
std::u16string trimmed(const my_w_string& text)
{
    const std::u16string& s = text.str();
    std::size_t first = 0;
    std::size_t last = s.size();
    while (first < last && is_blank(s[first]))
        ++first;
    while (last > first && is_blank(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

fractional_double range_value(const my_w_string& text)
{
    return text_to_fractional(trimmed(text).c_str());
}

// A disabled part never counts as part of any material.
bool of_material(const t_part_fractional_or_true_shape& part, const my_w_string& material)
{
    return part.use_it && part.material == material;
}

// Percent figures of a row keep three decimals, cut rather than rounded.
double truncated_3(double x)
{
    // For example, 12.34567 becomes 12345.67, is cut to 12345 and comes back as 12.345 (up to
    // floating-point error); negative values are cut toward zero.
    return std::trunc(x * 1000.0) * 0.001;
}

// A share in percent; nothing to share gives 0 rather than a division by 0.
double percent_of(double part, double whole)
{
    // For example, 750 placed of 1000 gives 75.0.
    return whole > 0.0 ? truncated_3(part * 100.0 / whole) : 0.0;
}

int progress_maximum(double tries, int fallback)
{
    // Tries at or past the wrap point give the caller's fallback instead of a count the progress
    // bar cannot hold.
    return tries < stock_size_progress_wrap ? static_cast<int>(tries) : fallback;
}

// The counts of parts, extra components and stock items that the error texts use to name where an
// offending value sits.
t_place_counts place_counts(const t_cutting_engine& engine)
{
    t_place_counts counts;
    counts.parts = engine.parts.count();
    counts.extra_components_of_parts = engine.extra_components_of_parts.count();
    counts.stock = engine.stock.count();
    return counts;
}

}  // namespace

// Each material is listed once, in the order of its first enabled part, with the kind of that
// part; the any_of search makes this quadratic in the number of materials.
std::vector<t_stock_size_material> stock_size_materials(const t_parts_fractional_or_true_shape_array& parts)
{
    std::vector<t_stock_size_material> materials;
    for (const t_part_fractional_or_true_shape& part : parts.items) {
        if (!part.use_it)
            continue;
        const bool listed = std::any_of(materials.begin(), materials.end(),
                                        [&](const t_stock_size_material& m) { return m.name == part.material; });
        if (!listed)
            materials.push_back({part.material, part.is_linear() ? stock_material_linear : stock_material_rectangular});
    }
    return materials;
}

// For example, enabled parts of 120 x 40 and 80 x 60 give lengths 120, 121, 1 and widths 60, 61,
// 1.
t_range_texts default_stock_size_ranges(const t_parts_fractional_or_true_shape_array& parts,
                                        const my_w_string& material)
{
    fractional_double longest;
    fractional_double widest;
    for (const t_part_fractional_or_true_shape& part : parts.items) {
        if (!of_material(part, material))
            continue;
        if (part.length > longest)
            longest = part.length;
        if (part.width > widest)
            widest = part.width;
    }
    t_range_texts texts;
    texts[min_length_edit] = fractional_to_text(longest);
    texts[max_length_edit] = fractional_to_text(longest + 1);
    texts[length_step_edit] = my_w_string(u"1");
    // When no part of the material has a width above 0, the width range becomes 0, 0, 1.
    if (widest > 0.0) {
        texts[min_width_edit] = fractional_to_text(widest);
        texts[max_width_edit] = fractional_to_text(widest + 1);
    } else {
        texts[min_width_edit] = my_w_string(u"0");
        texts[max_width_edit] = my_w_string(u"0");
    }
    texts[width_step_edit] = my_w_string(u"1");
    return texts;
}

// The parse is checked first, so a text that is not a number gets the format message rather than
// the range one.
const char* range_text_fault(const my_w_string& text)
{
    fractional_double value;
    if (!parse_fractional_text(trimmed(text).c_str(), value))
        return ui_texts.value_must_be_real_or_fraction;
    // Written as a negated comparison, so 0, negative values and anything not strictly above
    // 0.000001 are refused; for example, "0.0000005" parses but is refused.
    if (!(value > 0.000001))
        return ui_texts.value_above_zero;
    return nullptr;
}

// Only a trimmed text of exactly "0" is replaced; "00" or "0.0" stay and later fail
// range_text_fault.
bool replace_zero_steps(t_range_texts& texts)
{
    bool changed = false;
    for (int edit : {length_step_edit, width_step_edit}) {
        if (trimmed(texts[edit]) == u"0") {
            texts[edit] = my_w_string(u"1");
            changed = true;
        }
    }
    return changed;
}

bool check_stock_size_start(t_cutting_engine& engine, const t_range_texts& texts, const t_stock_size_material& material,
                            t_stock_size_plan& plan, t_stock_size_refusal& refusal)
{
    // The edit order in t_range_edit matters: a linear material checks edits 0 to 2, the length
    // texts, and a rectangular one checks all six.
    const int last_checked = material.kind == stock_material_linear ? length_step_edit : width_step_edit;
    for (int edit = min_length_edit; edit <= last_checked; ++edit) {
        if (const char* fault = range_text_fault(texts[edit])) {
            refusal = {fault, edit};
            return false;
        }
    }
    // The plan is reset first, so nothing from an earlier Start survives into this one.
    plan = t_stock_size_plan();
    plan.material = material.name;
    plan.kind = material.kind;
    // All six texts are parsed, including the width texts that are never checked for a linear
    // material.
    for (int edit = 0; edit < range_edit_count; ++edit)
        plan.range[edit] = range_value(texts[edit]);

    // Equal minimum and maximum pass and give a single size; only a minimum above the maximum is
    // refused.
    if (plan.range[min_length_edit] > plan.range[max_length_edit]) {
        refusal = {ui_texts.incorrect_value, max_length_edit};
        return false;
    }
    if (plan.range[min_width_edit] > plan.range[max_width_edit]) {
        refusal = {ui_texts.incorrect_value, max_width_edit};
        return false;
    }

    // The range values are passed as extra values, so the engine's number checks cover them
    // together with the parts and parameters.
    const fractional_double* extra = plan.range.data();
    double decimal_value = 0.0;
    fractional_double fraction_value;
    plan.decimal_mode = engine.find_non_whole_value_in_parts_and_parameters(extra, range_edit_count, decimal_value);
    plan.fractions_found = engine.find_fraction_in_parts_and_parameters(extra, range_edit_count, fraction_value);
    // A job whose values mix plain decimals and fractions is refused, with no edit to focus.
    if (plan.decimal_mode && plan.fractions_found) {
        refusal = {make_mixed_number_error_text(engine.whole_check_index, decimal_value, engine.fraction_check_index,
                                                fraction_value, place_counts(engine)),
                   -1};
        return false;
    }
    // The fraction-step check runs only when the engine's fraction_check_index differs from -100;
    // the exponent is the rounding parameter's index plus one.
    if (engine.fraction_check_index != -100) {
        const int exponent = engine.parameters.round_to_fractional_power_of_2_index + 1;
        fractional_double misfit;
        int place = -100;
        if (!engine.fractions_fit_step_in_parts_and_parameters(extra, range_edit_count, exponent, misfit, place)) {
            refusal = {make_fraction_rounding_error_text(place, misfit, place_counts(engine), exponent), -1};
            return false;
        }
    }

    fractional_double offending;
    int index = 0;
    // The dimension count is 2 for a rectangular material and 1 for a linear one; on success the
    // call fills plan.scale and plan.scale_digits.
    if (!compute_common_multiplier(engine.parts, engine.stock, engine.parameters, extra, range_edit_count,
                                   material.kind == stock_material_rectangular ? 2 : 1, plan.scale, plan.scale_digits,
                                   offending, index)) {
        refusal = {ui_texts.number_too_big_or_too_precise, -1};
        return false;
    }
    return true;
}

int linear_progress_maximum(const t_range_values& range)
{
    // For example, lengths 100 to 200 in steps of 10 give 10 tries plus 1 for the first length, so
    // 11; above the wrap point the maximum is 536870913.
    const double tries = (range[max_length_edit] - range[min_length_edit]).to_double() / range[length_step_edit].to_double();
    return tries < stock_size_progress_wrap ? static_cast<int>(tries) + 1 : 536870913;
}

int rectangular_progress_maximum(const t_range_values& range)
{
    // Each axis counts its endpoints. For example, lengths 100 to 120 step 10 give 3 and widths 50
    // to 60 step 5 give 3, so 9. These counts start from the typed minima, even when the search
    // later starts higher.
    const double lengths =
        (range[max_length_edit] - range[min_length_edit]).to_double() / range[length_step_edit].to_double() + 1.0;
    const double widths =
        (range[max_width_edit] - range[min_width_edit]).to_double() / range[width_step_edit].to_double() + 1.0;
    return progress_maximum(lengths * widths, 536870912);
}

// The optimiser's integer size is divided back into user units. For example, with scale 100, 12550
// becomes 125.5; outside decimal mode it is then rounded to a fraction on scale.
fractional_double stock_size_value(double scaled, const t_stock_size_plan& plan)
{
    fractional_double value;
    value.set_decimal(scaled / plan.scale);
    if (!plan.decimal_mode)
        value.round_to_fraction(plan.scale);
    return value;
}

namespace {

// A decimal-mode size is a plain value; its text comes out the same way.
my_w_string size_text(const fractional_double& value, const t_stock_size_plan&)
{
    return fractional_to_text(value);
}

}  // namespace

my_w_string stock_size_number_text(double x)
{
    fractional_double value;
    value.set_decimal(x);
    return fractional_to_text(value);
}

// Only references are kept, so both optimisers must outlive the search.
t_stock_size_search::t_stock_size_search(t_tovr1d_interface& linear, t_tovr_2d_int_interface& rectangular)
    : linear_(linear), rectangular_(rectangular)
{
}

// The position and the stop flag are reset at the start, so a Stop left over from an earlier run
// does not end this one.
void t_stock_size_search::run(const t_cutting_engine& engine, const t_stock_size_plan& plan, const t_events& events)
{
    plan_ = &plan;
    events_ = &events;
    position_ = 0;
    stop_requested = 0;
    if (plan.kind == stock_material_linear)
        run_linear(engine);
    else
        run_rectangular(engine);
    plan_ = nullptr;
    events_ = nullptr;
}

// The position wraps to 0 at stock_size_progress_wrap, the same limit the maxima are checked
// against.
void t_stock_size_search::step_progress()
{
    if (++position_ >= stock_size_progress_wrap)
        position_ = 0;
    if (events_->progress)
        events_->progress(position_);
}

// Each event is optional; an empty std::function is skipped.
void t_stock_size_search::process_messages()
{
    if (events_->process_messages)
        events_->process_messages();
}

void t_stock_size_search::run_linear(const t_cutting_engine& engine)
{
    const t_stock_size_plan& plan = *plan_;
    if (events_->begin)
        events_->begin(linear_progress_maximum(plan.range));

    // A part with quantity 2 at index 3 adds {3, 3}; a negative quantity adds nothing.
    std::vector<int> pieces;  // the part index of every piece
    for (int i = 0; i < engine.parts.count(); ++i) {
        const t_part_fractional_or_true_shape& part = engine.parts[i];
        if (of_material(part, plan.material) && part.is_linear())
            pieces.insert(pieces.end(), static_cast<std::size_t>(std::max(part.quantity, 0)), i);
    }
    const double scale = plan.scale;
    // The search itself is the user data. Only the last callback slot does any work; the other
    // three are no-ops.
    linear_.set_callbacks(this, nothing, nothing, nothing, linear_length_step);
    linear_.set_part_count(static_cast<int>(pieces.size()));
    // The whole length range goes to the optimiser in one call, scaled to integers. The optimiser
    // then steps through the lengths itself and calls linear_length_step for each.
    linear_.set_stock_length_range(scaled_size(plan.range[min_length_edit], scale),
                                   scaled_size(plan.range[max_length_edit], scale),
                                   scaled_size(plan.range[length_step_edit], scale));
    for (std::size_t k = 0; k < pieces.size(); ++k)
        linear_.set_part(static_cast<int>(k), scaled_size(engine.parts[pieces[k]].length, scale), 90.0, 90.0,
                         pieces[k]);
    const t_parameters_1d_fractional& p = engine.parameters.linear;
    linear_.set_cutter_thickness(scaled_size(p.cutter_thickness, scale));
    linear_.set_max_pieces_per_bar(p.max_pieces_per_bar);
    linear_.set_waste_greater_equal_to(scaled_size(p.waste_greater_equal_to, scale));
    linear_.set_waste_less_equal_to(scaled_size(p.waste_less_equal_to, scale));
    linear_.set_optimization_level(p.optimization_level);
    // Blocks until the optimiser has finished or stopped; every row is produced inside this call.
    linear_.run();
}

void t_stock_size_search::linear_length_step(void* user_data)
{
    auto& self = *static_cast<t_stock_size_search*>(user_data);
    t_tovr1d_interface& o = self.linear_;
    const t_stock_size_plan& plan = *self.plan_;

    double total = 0.0;
    double placed = 0.0;
    // Sums the scaled lengths of all pieces and of those placed on a bar (bar >= 0); the scale
    // cancels out in the percentage.
    for (int i = 0; i < o.get_part_count(); ++i) {
        int length = 0;
        double angle_1 = 0.0;
        double angle_2 = 0.0;
        int id = 0;
        o.get_part(i, length, angle_1, angle_2, id);
        int bar = -1;
        int stock_index = 0;
        int stock_id = 0;
        o.get_part_placement(i, bar, id, stock_index, stock_id);
        total += length;
        if (bar >= 0)
            placed += length;
    }
    int length = 0;
    int stock_id = 0;
    // The length of stock entry 0 is taken as the length this row reports.
    o.get_stock_length(0, length, stock_id);
    const int bars = o.get_bar_count();
    const double waste = o.get_total_waste();

    t_stock_size_row row;
    row.length = stock_size_value(length, plan);
    row.quantity = bars;
    // For example, 900 placed of 1000 gives 90.0 percent.
    row.utilization = percent_of(placed, total);
    // Waste is a length here, so it is divided by the scale once; the sheet rows divide an area by
    // the square of the scale.
    row.waste = waste / plan.scale;
    // For example, 3 bars of 600 with 90 of waste give 5.0 percent.
    row.waste_percent = percent_of(waste, static_cast<double>(bars) * length);
    row.length_text = size_text(row.length, plan);
    // The width is left at its default, and its text is made from that value.
    row.width_text = size_text(row.width, plan);
    if (self.events_->row)
        self.events_->row(row);

    // The stop is checked after the row has been delivered, so the length that was just computed
    // still appears in the grid.
    if (self.stop_requested)
        o.stop();
    self.step_progress();
    self.process_messages();
}

void t_stock_size_search::load_rectangular_parameters(const t_cutting_engine& engine)
{
    const t_parameters_2d_fractional& p = engine.parameters.rectangular;
    const double scale = plan_->scale;
    // Optimisation engine kind 1 gets 0 for the maximal cut length and the minimal break width;
    // the other kinds get the scaled parameter values.
    if (p.which_optimization_engine == 1) {
        rectangular_.set_maximal_cut_length(0);
        rectangular_.set_minimal_break_width(0);
    } else {
        rectangular_.set_maximal_cut_length(scaled_size(p.maximal_cut_length, scale));
        rectangular_.set_minimal_break_width(scaled_size(p.minimal_break_width, scale));
    }
    rectangular_.set_cutter_thickness(scaled_size(p.cutter_thickness, scale));
    rectangular_.set_size_tolerance(scaled_size(p.size_tolerance, scale));
    rectangular_.set_minimal_useful_size(scaled_size(p.minimal_useful_size, scale));
    rectangular_.set_first_direction(p.first_direction_multi_stages);
    rectangular_.set_number_of_stages(p.number_of_stages);
    rectangular_.set_only_same_size_in_strip(p.only_pieces_of_the_same_size_in_a_strip);
    rectangular_.set_optimization_level(p.optimization_level);
    rectangular_.set_single_piece_strips(p.single_piece_strips);
    rectangular_.set_waste_type(p.waste_type);
}

void t_stock_size_search::run_rectangular(const t_cutting_engine& engine)
{
    const t_stock_size_plan& plan = *plan_;
    if (events_->begin)
        events_->begin(rectangular_progress_maximum(plan.range));

    std::vector<int> parts;  // the part indices that give pieces
    int piece_count = 0;
    fractional_double smallest;
    bool first = true;
    for (int i = 0; i < engine.parts.count(); ++i) {
        const t_part_fractional_or_true_shape& part = engine.parts[i];
        if (!of_material(part, plan.material) || !part.is_for_rectangular_engine())
            continue;
        parts.push_back(i);
        piece_count += std::max(part.quantity, 0);
        // The smaller side of each part is kept, and the smallest of these over all parts sets
        // where both size loops start.
        const fractional_double& side = part.width < part.length ? part.width : part.length;
        if (first || side < smallest)
            smallest = side;
        first = false;
    }
    // With no pieces, no run happens, although begin has already set the progress maximum.
    if (piece_count == 0)
        return;

    const double scale = plan.scale;
    const bool subtract_bands = engine.parameters.rectangular.subtract_band_thickness_from_part_size != 0;
    const int kind = engine.parameters.rectangular.which_optimization_engine;
    rectangular_.set_callbacks(this, rectangular_progress, rectangular_solution);

    const fractional_double& min_length = plan.range[min_length_edit];
    const fractional_double& min_width = plan.range[min_width_edit];
    // Sizes below the smallest part side are skipped. For example, a minimum length of 50 with a
    // smallest side of 60 starts at 60 and steps 60, 70, and so on when the step is 10.
    for (fractional_double length = smallest > min_length ? smallest : min_length;
         length <= plan.range[max_length_edit]; length += plan.range[length_step_edit]) {
        for (fractional_double width = smallest > min_width ? smallest : min_width;
             width <= plan.range[max_width_edit]; width += plan.range[width_step_edit]) {
            // Counts, parameters, parts and stock are all set afresh for each candidate size
            // before its run.
            rectangular_.set_part_count(piece_count);
            rectangular_.set_stock_count(piece_count);
            load_rectangular_parameters(engine);
            int index = 0;
            for (int i : parts) {
                const t_part_fractional_or_true_shape& part = engine.parts[i];
                fractional_double piece_length = part.length;
                fractional_double piece_width = part.width;
                // When band thickness is subtracted, left and right bands shorten the length and
                // top and bottom bands shorten the width.
                if (subtract_bands) {
                    piece_length -= part.edge_band.left_thick;
                    piece_length -= part.edge_band.right_thick;
                    piece_width -= part.edge_band.top_thick;
                    piece_width -= part.edge_band.bottom_thick;
                }
                // One entry per unit of quantity, each with a count of 1 and the part index as its
                // id; a negative quantity loops zero times, matching the piece_count sum.
                for (int q = 0; q < part.quantity; ++q)
                    rectangular_.set_part(index++, scaled_size(piece_length, scale), scaled_size(piece_width, scale), 1,
                                          static_cast<uint32_t>(i));
            }
            rectangular_.set_stock_count(piece_count);
            const int32_t sheet_length = scaled_size(length, scale);
            const int32_t sheet_width = scaled_size(width, scale);
            // As many sheets of the candidate size as there are pieces, so that there is a sheet
            // for every piece.
            for (int s = 0; s < piece_count; ++s)
                rectangular_.set_stock(s, sheet_length, sheet_width, 0, 0, 0, 0, static_cast<uint32_t>(s), 0, 0, 0.0);
            // Optimisation engine kind 1 runs nested, 2 runs n-stages, and any other value runs
            // guillotine.
            if (kind == 1)
                rectangular_.run_nested();
            else if (kind == 2)
                rectangular_.run_n_stages();
            else
                rectangular_.run_guillotine();
            // A stop ends the whole search once the current size's run has returned.
            if (stop_requested)
                return;
        }
    }
}

// Called during a sheet run so the window can handle a Stop; the optimiser is then asked to stop.
void t_stock_size_search::rectangular_progress(void* user_data)
{
    auto& self = *static_cast<t_stock_size_search*>(user_data);
    self.process_messages();
    if (self.stop_requested)
        self.rectangular_.stop();
}

void t_stock_size_search::rectangular_solution(void* user_data)
{
    auto& self = *static_cast<t_stock_size_search*>(user_data);
    // No row is made for a run that was asked to stop.
    if (self.stop_requested)
        return;
    t_tovr_2d_int_interface& o = self.rectangular_;
    const t_stock_size_plan& plan = *self.plan_;

    const int sheets = o.get_sheet_count();
    const int stock_count = o.get_stock_count();
    double total = 0.0;
    double placed = 0.0;
    for (int i = 0; i < o.get_part_count(); ++i) {
        int32_t length = 0;
        int32_t width = 0;
        uint8_t rotation = 0;
        uint32_t id = 0;
        int32_t unused = 0;
        o.get_part(i, length, width, rotation, id, unused);
        int32_t sheet = -1;
        int32_t stock_index = 0;
        int64_t part_id = 0;
        int64_t stock_id = 0;
        o.get_part_placement(i, sheet, stock_index, part_id, stock_id);
        const double area = static_cast<double>(length) * width;
        total += area;
        // A part counts as placed only when its sheet is neither -1 nor stock_count.
        if (sheet != -1 && sheet != stock_count)
            placed += area;
    }
    int32_t length = 0;
    int32_t width = 0;
    int32_t trims[4] = {0, 0, 0, 0};
    uint32_t id = 0;
    int32_t priority = 0;
    uint8_t grain = 0;
    double price = 0.0;
    // Stock entry 0 gives the candidate size, because every stock entry was set to the same size.
    o.get_stock(0, length, width, trims[0], trims[1], trims[2], trims[3], id, priority, grain, price);
    double waste = 0.0;
    o.get_total_waste_area(waste);

    t_stock_size_row row;
    row.length = stock_size_value(length, plan);
    row.width = stock_size_value(width, plan);
    row.quantity = sheets;
    row.utilization = percent_of(placed, total);
    // The waste area is divided by the square of the scale. For example, scale 10 turns 250000
    // into 2500.
    row.waste = waste / (plan.scale * plan.scale);
    // For example, 2 sheets of 100 x 50 with 1000 of waste give 10.0 percent.
    row.waste_percent = percent_of(waste, static_cast<double>(sheets) * length * width);
    row.length_text = size_text(row.length, plan);
    row.width_text = size_text(row.width, plan);
    if (self.events_->row)
        self.events_->row(row);
    self.step_progress();
    self.process_messages();
}
