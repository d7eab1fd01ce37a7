// The linear pass: group by group (one material with one exact part width),
// the enabled linear parts are cut from the enabled bars of that group by
// the linear optimiser, and its bars come back in user units, equal bars
// merged.

#include <cmath>
#include <vector>

#include "core/results/common_multiplier.h"
#include "engine/cutting_engine.h"
#include "engine/pass_support.h"
#include "optim1d/end_angles_1d.h"
#include "optim1d/tovr1d_interface.h"

namespace {

// Parts share one linear optimiser run only when both keys match: equal material strings and
// exactly equal widths as doubles. For example, widths 25 and 25.0000001 form two groups.
struct t_linear_group {
    my_w_string material;
    double width = 0.0;
    // Used by already_handled to recognise a group seen before. The width test is exact, with no
    // tolerance.
    bool operator==(const t_linear_group& other) const
    {
        return material.equals(other.material) && width == other.width;
    }
};

} // namespace

// Walks the parts in list order, and the first part of each group not yet seen starts one
// optimiser run over every enabled linear part and bar of that group. relay_1d_solutions is the
// method that fills bars_1d and last_placed_1d from the facade. Errors are kept in one result:
// code 8 when no common multiplier exists, with the offending value, and code 9 for a group with
// no bars or a shortfall. An error reset here drops any earlier one, so the last such group's
// error is the one returned.
t_error_with_info t_cutting_engine::run_1d(engine_progress_fn progress)
{
    // Stays 1 when no group reaches compute_common_multiplier, which overwrites it group by group.
    scale_1d = 1.0;
    progress_callback = progress;
    placed_1d = 0;
    t_error_with_info result;

    std::vector<t_linear_group> handled;
    t_parts_fractional_or_true_shape_array selected_parts;
    t_stock_fractional_or_true_shape_array selected_bars;
    for (int i = 0; i < parts.count(); ++i) {
        // The stop flag is checked once per part, so a stop ends the loop between groups.
        // Statistics and totals are still computed from the bars collected so far.
        report_progress();
        if (stop_flag == 1)
            break;
        // Zeroed per part so that a group which runs nothing cannot inherit the previous group's
        // placed count in the shortfall test below.
        last_placed_1d = 0;
        const t_linear_group group{parts[i].material, parts[i].width.to_double()};
        // A group already handled counts with no demand of its own.
        if (already_handled(handled, group))
            continue;

        // demand is the summed quantity of the parts that pass the test: enabled, same material,
        // exactly the group's width, and linear. Disabled parts of the group add nothing.
        const int demand = select_items(parts, selected_parts, [&](const t_part_fractional_or_true_shape& part) {
            return part.use_it && part.material.equals(group.material) && part.width.to_double() == group.width &&
                   part.is_linear();
        });
        // When no enabled linear part matches, demand is 0: nothing runs and no shortfall can be
        // raised.
        if (selected_parts.count() > 0) {
            select_items(stock, selected_bars, [&](const t_stock_fractional_or_true_shape& item) {
                return item.use_it && item.material.equals(group.material) && item.width.to_double() == group.width &&
                       item.is_linear();
            });
            // The continue also skips the shortfall test, so this group reports only code 9, once,
            // and later groups still run.
            if (selected_bars.count() == 0) {
                result.reset();
                result.error_code = 9;
                continue;
            }
            fractional_double offending;
            int decimals = 0;
            int unused_index = 0;
            // The group is skipped and its offending value is kept in fractional_info[0]. scale_1d
            // then holds whatever the failed call left in it.
            if (!compute_common_multiplier(selected_parts, selected_bars, parameters, nullptr, 0, 1, scale_1d, decimals,
                                           offending, unused_index)) {
                result.reset();
                result.error_code = 8;
                result.fractional_info[0] = offending;
                continue;
            }
            // collect_1d_results stamps every bar of this run with material_1d, so it must be set
            // before the run.
            material_1d.assign(group.material);
            // Parameters use the same scale as the sizes, so the optimiser works in one integer
            // unit throughout. For example, at scale 10 a cutter of 3.5 becomes floor(35 + 0.5) =
            // 35.
            set_parameters_1d(scale_1d);
            // Each selected bar item gives min(quantity, demand) records. For example, an item of
            // 50 bars with a demand of 12 gives 12 records.
            feed_and_run_1d_engine(selected_parts, demand, selected_bars, count_stock_records(selected_bars, demand));
            placed_1d += last_placed_1d;
        }
        // Example: a demand of 10 with 7 placed sets code 9, but only when no error is held yet,
        // so an earlier code 8 is never overwritten by a shortfall.
        if (demand > 0 && demand != last_placed_1d && result.error_code == 0)
            result.error_code = 9;
    }

    // Built from every bar collected across all groups, with merged bars counted by their
    // quantity.
    compute_statistics_1d();
    compute_totals_1d();
    report_progress();
    return result;
}

// Sizes go through scaled_size, which rounds half up after scaling. Counts, levels, seeds and
// flags pass through unchanged.
void t_cutting_engine::set_parameters_1d(double scale)
{
    const t_parameters_1d_fractional& p = parameters.linear;
    t_tovr1d_interface& e = *engine_1d;
    e.set_cutter_thickness(scaled_size(p.cutter_thickness, scale));
    e.set_optimization_level(p.optimization_level);
    e.set_random_seed(p.random_seed);
    e.set_waste_greater_equal_to(scaled_size(p.waste_greater_equal_to, scale));
    e.set_waste_less_equal_to(scaled_size(p.waste_less_equal_to, scale));
    e.set_max_pieces_per_bar(p.max_pieces_per_bar);
    e.set_optimization_type(p.optimization_type);
    e.set_angled_cut_sharing(0);
    // Without the global switch the facade keeps the permissions it has.
    if (p.use_global_rotation_for_all_materials) {
        e.set_ox_rotation_allowed(p.ox_rotation_allowed);
        e.set_oy_rotation_allowed(p.oy_rotation_allowed);
        e.set_oz_rotation_allowed(p.oz_rotation_allowed);
    }
}

// Parts and bars are both expanded to one record per piece or bar. The running number shared
// across items keeps the records dense, from 0 up to the counts announced to the facade.
void t_cutting_engine::feed_and_run_1d_engine(const t_parts_fractional_or_true_shape_array& selected_parts,
                                              int piece_count,
                                              const t_stock_fractional_or_true_shape_array& selected_bars,
                                              int bar_count)
{
    // Nothing is fed and no run happens. last_placed_1d keeps the 0 set by run_1d, so a positive
    // demand then shows as a shortfall.
    if (piece_count <= 0 || bar_count <= 0 || selected_parts.count() == 0)
        return;
    t_tovr1d_interface& e = *engine_1d;
    const double scale = scale_1d;
    // Every selected part has the group's exact width, so the first part stands for all of them.
    e.set_bar_width(scaled_size(selected_parts[0].width, scale));

    e.set_part_count(piece_count);
    int number = 0;
    for (const t_part_fractional_or_true_shape& part : selected_parts.items) {
        fractional_double length = part.length;
        // Only the left and right grinding, the ends along the bar, are added. For example, 500
        // with 1 and 1 gives 502 before scaling.
        if (parameters.linear.add_grinding_thickness_to_part_size)
            length += part.grinding.left_thick + part.grinding.right_thick;
        for (int q = 0; q < part.quantity && number < piece_count; ++q, ++number)
            e.set_part_with_details(number, scaled_size(length, scale), part.angle_1, part.angle_2, 0.0, 0, part.id);
    }

    e.set_stock_count(bar_count);
    number = 0;
    for (const t_stock_fractional_or_true_shape& item : selected_bars.items) {
        // Capped like count_stock_records, so the records written match the count set above. A
        // negative quantity writes none.
        const int n = std::min(item.quantity, piece_count);
        // The optimiser cuts from the net length. With price_per_what 1 the price is per unit of
        // length; otherwise the item price is spread over the full length. For example, a bar of
        // 6000 with trims of 10 and 10 and a price of 60 gives a net of 5980 and a price of 59.8.
        const fractional_double net = item.length - item.trim.left_thick - item.trim.right_thick;
        const double price = parameters.price_per_what == 1 ? net.to_double() * item.price
                                                            : net.to_double() * price_per_unit(item.price, item.length.to_double());
        for (int k = 0; k < n && number < bar_count; ++k, ++number)
            e.set_stock_with_angles(number, scaled_size(net, scale), price, item.priority, item.angle_1, item.angle_2,
                                    item.id);
    }
    e.run();
}

// Reads everything through the engine passed as user_data and collects into bars_1d with the
// current group's scale. fraction_check_index decides whether results become fractions.
void t_cutting_engine::relay_1d_solutions(void* user_data)
{
    t_cutting_engine& engine = *static_cast<t_cutting_engine*>(user_data);
    t_tovr1d_interface& e = *engine.engine_1d;
    engine.last_bar_count_1d = e.get_bar_count();
    engine.last_placed_1d = e.get_placed_part_count();
    engine.collect_1d_results(e, *engine.bars_1d, engine.parts, engine.stock, engine.scale_1d,
                              engine.fraction_check_index, engine.parameters);
}

void t_cutting_engine::collect_1d_results(t_tovr1d_interface& facade, t_list_of_bars& bars,
                                          const t_parts_fractional_or_true_shape_array& job_parts,
                                          const t_stock_fractional_or_true_shape_array& job_stock, double scale,
                                          int fraction_index, const t_technical_parameters_fractional& job_parameters)
{
    // -100 equals no_place in the input checks, meaning no input value carried a fraction, so
    // results stay decimals.
    const bool fraction_mode = fraction_index != -100;
    // Rounding steps as a power of two: an index of 3 gives 1 << 4 = 16 steps.
    const int steps = 1 << (job_parameters.round_to_fractional_power_of_2_index + 1);
    const bool per_length = job_parameters.price_per_what == 1;
    // A size turned into a fraction on the scale as denominator: always, or
    // for a marked size only when it falls on a step of the rounding.
    auto as_fraction = [&](fractional_double& value, bool marked) {
        if (fraction_mode && (!marked || fractional_double::can_round_to_fraction(value, scale, steps)))
            value.round_to_fraction(scale);
    };
    auto from_int = [&](double value, bool marked) {
        fractional_double result = unscaled(value, scale);
        as_fraction(result, marked);
        return result;
    };

    const int bar_count = facade.get_bar_count();
    for (int b = 0; b < bar_count; ++b) {
        auto bar = std::make_unique<t_solution_fractional_1d>();
        bar->quantity = 1;
        int stock_index = -1;
        int stock_id = -1;
        // stock_id is used by record_of_id as an index into job_stock, and an id out of range
        // leaves item null.
        facade.get_bar_stock(b, stock_index, stock_id);
        bar->id = stock_id;
        int length = 0;
        int record_id = 0;
        // The facade returns the scaled net length. The trims are added back below, so the bar
        // reports the full stock length, for example 5980 + 10 + 10 = 6000.
        facade.get_stock(stock_index, length, bar->bar_price, bar->priority, bar->a1, bar->a2, record_id);
        bar->length = unscaled(length, scale);
        bar->width = unscaled(facade.get_bar_width(), scale);
        // Unmarked, so in fraction mode the width and length are always turned into fractions.
        as_fraction(bar->width, false);
        as_fraction(bar->length, false);
        bar->material.assign(material_1d);
        const t_stock_fractional_or_true_shape* item = record_of_id(job_stock, stock_id);
        if (item) {
            bar->label.assign(item->label);
            bar->trim.left_thick = item->trim.left_thick;
            bar->trim.right_thick = item->trim.right_thick;
            bar->length += item->trim.left_thick + item->trim.right_thick;
        }
        // Includes the trims when the record was found. It is the length that a non-per-length
        // price is spread over.
        const double full_length = bar->length.to_double();

        int piece_count = 0;
        facade.get_bar_piece_count(b, piece_count, stock_index, stock_id);
        for (int i = 0; i < piece_count; ++i) {
            int part_index = -1;
            int part_id = -1;
            unsigned char about_x = 0, about_y = 0, about_z = 0;
            facade.get_bar_piece(b, i, stock_index, part_index, about_x, about_y, about_z, stock_id, part_id);
            double positions[4] = {};
            facade.get_bar_piece_position(b, i, positions[0], positions[1], positions[2], positions[3]);
            int piece_length = 0;
            double a1 = 90.0, a2 = 90.0;
            int unused_id = 0;
            facade.get_part(part_index, piece_length, a1, a2, unused_id);

            t_piece_fractional_1d& piece = bar->pieces.emplace_back();
            piece.id = part_id;
            piece.rotated_ox = about_x;
            piece.rotated_oy = about_y;
            piece.rotated_oz = about_z;
            piece.original_a1 = a1;
            piece.original_a2 = a2;
            // The ends as cut: turned about X, then Y, then Z.
            piece.a1 = piece_leading_angle(a1, a2, about_x, about_y, about_z);
            piece.a2 = piece_trailing_angle(a1, a2, about_x, about_y, about_z);
            // The piece length is unmarked, so in fraction mode it is always a fraction. The
            // positions are marked and become fractions only when they land on a rounding step.
            piece.length = from_int(piece_length, false);
            piece.start_bottom_x = from_int(positions[0], true);
            piece.end_bottom_x = from_int(positions[1], true);
            piece.start_top_x = from_int(positions[2], true);
            piece.end_top_x = from_int(positions[3], true);
            // Details are copied only for a part id that indexes the job's parts. Otherwise the
            // piece keeps only its geometry.
            if (const t_part_fractional_or_true_shape* part = record_of_id(job_parts, part_id)) {
                piece.label.assign(part->label);
                piece.customer.assign(part->customer);
                piece.color = part->color;
            }
            // Priced only when the bar's stock record was found, by the same rule as the stock
            // price fed to the optimiser.
            if (item)
                piece.price = per_length ? piece.length.to_double() * item->price
                                         : piece.length.to_double() * price_per_unit(item->price, full_length);
        }

        double waste = 0.0, remnant_angle = 90.0, stock_angle = 90.0;
        facade.get_bar_waste_and_angles(b, waste, remnant_angle, stock_angle, stock_index, stock_id);
        bar->waste = from_int(waste, true);
        // Whatever is not waste counts as parts, trims included when the record was found. For
        // example, 6000 − 180 gives 5820.
        bar->size_of_parts = bar->length - bar->waste;
        as_fraction(bar->size_of_parts, true);
        if (item)
            bar->solution_cost = per_length ? bar->size_of_parts.to_double() * item->price
                                            : bar->size_of_parts.to_double() * price_per_unit(item->price, item->length.to_double());
        // A remnant shorter than the minimal useful size is also recorded as garbage_waste.
        if (bar->waste < job_parameters.linear.minimal_useful_size)
            bar->garbage_waste = bar->waste;

        // Equal bars are always merged; the material is already the bar's,
        // so bars of different materials never merge.
        t_solution_fractional_1d* same = nullptr;
        // The first earlier bar with the same layout takes the new one. The new bar is then freed
        // when the unique_ptr goes out of scope.
        for (t_list_single_link::t_node* node = bars.head; node && !same; node = node->next) {
            if (t_list_of_bars::item(node)->same_layout(*bar))
                same = t_list_of_bars::item(node);
        }
        if (same)
            ++same->quantity;
        else
            bars.append_owned(bar.release());
    }
}

void t_cutting_engine::compute_statistics_1d()
{
    // A first pass counts bars and pieces, each times its quantity, only to reserve room.
    int bar_total = 0;
    int piece_total = 0;
    for (const t_list_single_link::t_node* node = bars_1d->head; node; node = node->next) {
        const t_solution_fractional_1d& bar = *t_list_of_bars::item(node);
        bar_total += bar.quantity;
        piece_total += bar.num_pieces() * bar.quantity;
    }
    used_stock_1d.clear();
    used_stock_1d.items.reserve(static_cast<std::size_t>(std::max(stock.count(), bar_total)));
    used_parts_1d.clear();
    used_parts_1d.items.reserve(static_cast<std::size_t>(std::max(parts.count(), piece_total)));
    reusable_waste_1d.reserve(bars_1d->count);
    garbage_waste_1d.reserve(bars_1d->count);
    utilization_1d.reserve(bars_1d->count);

    const t_parameters_1d_fractional& p = parameters.linear;
    for (const t_list_single_link::t_node* node = bars_1d->head; node; node = node->next) {
        const t_solution_fractional_1d& bar = *t_list_of_bars::item(node);
        const t_stock_fractional_or_true_shape* item = record_of_id(stock, bar.id);
        double rate = 0.0;
        if (item)
            rate = parameters.price_per_what == 1 ? item->price : price_per_unit(item->price, bar.length.to_double());
        for (const t_piece_fractional_1d& piece : bar.pieces) {
            t_part_fractional_or_true_shape part;
            // Pieces carry neither width nor material, so both are taken from their bar.
            piece.to_part(part);
            part.width = bar.width;
            part.material.assign(bar.material);
            // Grouped with the bar's quantity, so every copy of a merged bar counts.
            used_parts_1d.add_part_grouped(part, bar.quantity);
        }
        // Remnants below precision are dropped. The rest are sorted by minimal_useful_size: with a
        // precision of 0.1 and a minimum of 300, a remnant of 250 is garbage and one of 300 is
        // reusable.
        if (bar.waste >= p.precision) {
            // The result bar keeps no angles of its remnant: its ends are
            // taken as the bar's own.
            (bar.waste < p.minimal_useful_size ? garbage_waste_1d : reusable_waste_1d)
                .add_waste(bar.waste, bar.a1, bar.a2, my_w_string(), bar.material,
                           static_cast<unsigned>(bar.quantity), bar.width, rate);
        }
        t_stock_fractional_or_true_shape used;
        bar.to_stock_item(used);
        used_stock_1d.add_item_grouped(used, bar.quantity);
        utilization_1d.add_bar(bar);
    }
    // Also called by run_1d right after this method. Each call recomputes the percentages and then
    // the totals from the same utilization entries.
    compute_totals_1d();
}

void t_cutting_engine::compute_totals_1d()
{
    utilization_1d.compute_percentages();
    totals_1d.sum_entries(utilization_1d);
}
