// The rectangular pass: material by material, the enabled rectangular parts
// are laid out on the enabled sheets of their material by the rectangular
// optimiser, and its integer layouts come back as user-unit result sheets.

#include <vector>

#include "core/base/tolerance.h"
#include "core/results/common_multiplier.h"
#include "engine/cutting_engine.h"
#include "engine/pass_support.h"
#include "optim2d/tovr_2d_int_interface.h"

// Handles each material once, at its first part in list order, and cuts all its enabled
// rectangular parts from its enabled rectangular sheets in one optimiser run. relay_2d_solution
// reads the layouts back into sheets_2d, using scale_2d, decimals_2d and material_2d as this
// method leaves them for that material. Error handling follows the same rule as the linear pass:
// code 8 for no common multiplier, code 9 for no sheets or a shortfall, and the last error reset
// wins.
t_error_with_info t_cutting_engine::run_2d(engine_progress_fn progress)
{
    // decimals_2d is the rounding used for piece and waste sizes. Both it and the scale are
    // refilled per material by compute_common_multiplier.
    scale_2d = 1.0;
    decimals_2d = 0;
    progress_callback = progress;
    // Set to 1 by relay_2d_solution whenever a sheet merges into an earlier one.
    layouts_merged_2d = 0;
    placed_2d = 0;
    t_error_with_info result;

    // Keyed by material alone. Unlike the linear pass, width plays no part here.
    std::vector<my_w_string> handled;
    t_parts_fractional_or_true_shape_array selected_parts;
    t_stock_fractional_or_true_shape_array selected_sheets;
    for (int i = 0; i < parts.count(); ++i) {
        report_progress();
        if (stop_flag == 1)
            break;
        last_placed_2d = 0;
        const my_w_string material = parts[i].material;
        // A material already handled counts with no demand of its own, so
        // that its later parts never raise a shortfall.
        if (already_handled(handled, material))
            continue;

        // A material with any free shape belongs to the free-shape pass whole.
        int demand = 0;
        // One enabled free-shape part or stock item of the material excludes all of its parts
        // here. demand stays 0, so no shortfall is raised for it.
        if (!parts.has_enabled_free_shape_part_of_material(material) &&
            !stock.has_enabled_free_shape_item_of_material(material)) {
            demand = select_items(parts, selected_parts, [&](const t_part_fractional_or_true_shape& part) {
                return part.use_it && part.material.equals(material) && part.is_for_rectangular_engine();
            });
        } else {
            // Cleared so that the previous material's selection cannot pass the count test below
            // and be cut again.
            selected_parts.clear();
        }
        if (selected_parts.count() > 0) {
            // Only enabled rectangular sheets of the same material qualify.
            select_items(stock, selected_sheets, [&](const t_stock_fractional_or_true_shape& item) {
                return item.use_it && item.material.equals(material) && item.is_rectangular();
            });
            // The continue skips the shortfall test, so code 9 is set once for this material and
            // the loop goes on.
            if (selected_sheets.count() == 0) {
                result.reset();
                result.error_code = 9;
                continue;
            }
            fractional_double offending;
            int unused_index = 0;
            // On success this fills scale_2d and decimals_2d, which set_parameters_2d, the feed
            // and the relay all read.
            if (!compute_common_multiplier(selected_parts, selected_sheets, parameters, nullptr, 0, 2, scale_2d,
                                           decimals_2d, offending, unused_index)) {
                result.reset();
                result.error_code = 8;
                result.fractional_info[0] = offending;
                continue;
            }
            // Read back by relay_2d_solution to stamp each result sheet with this material.
            material_2d.assign(material);
            set_parameters_2d(scale_2d);
            // Each sheet item gives min(quantity, demand) records.
            feed_and_run_2d_engine(selected_parts, demand, selected_sheets,
                                   count_stock_records(selected_sheets, demand));
            placed_2d += last_placed_2d;
        }
        // Example: a demand of 40 with 38 placed gives code 9, unless an error is already held.
        if (demand > 0 && demand != last_placed_2d && result.error_code == 0)
            result.error_code = 9;
    }

    compute_statistics_2d();
    compute_totals_2d();
    report_progress();
    return result;
}

// Sizes are scaled and rounded half up. For example, at scale 100 a size tolerance of 0.25 becomes
// 25. Levels, flags and counts pass through unchanged.
void t_cutting_engine::set_parameters_2d(double scale)
{
    const t_parameters_2d_fractional& p = parameters.rectangular;
    t_tovr_2d_int_interface& e = *engine_2d;
    e.set_cutter_thickness(scaled_size(p.cutter_thickness, scale));
    e.set_minimal_break_width(scaled_size(p.minimal_break_width, scale));
    e.set_minimal_break_length(scaled_size(p.minimal_break_length_2d, scale));
    e.set_optimization_level(p.optimization_level);
    e.set_random_seed(p.random_seed);
    e.set_cut_all_strips_first(p.cut_all_strips_first);
    e.set_first_direction(p.first_direction_multi_stages);
    e.set_single_piece_strips(p.single_piece_strips);
    e.set_waste_type(p.waste_type);
    e.set_only_same_size_in_strip(p.only_pieces_of_the_same_size_in_a_strip);
    e.set_number_of_stages(p.number_of_stages);
    e.set_size_tolerance(scaled_size(p.size_tolerance, scale));
    e.set_maximal_cut_length(scaled_size(p.maximal_cut_length, scale));
    e.set_minimal_useful_size(scaled_size(p.minimal_useful_size, scale));
}

// Writes one record per piece and one per sheet, numbered densely from 0, and then runs the
// optimiser chosen by which_optimization_engine.
void t_cutting_engine::feed_and_run_2d_engine(const t_parts_fractional_or_true_shape_array& selected_parts,
                                              int piece_count,
                                              const t_stock_fractional_or_true_shape_array& selected_sheets,
                                              int sheet_count)
{
    if (piece_count <= 0 || sheet_count <= 0 || selected_parts.count() == 0)
        return;
    const t_parameters_2d_fractional& p = parameters.rectangular;
    t_tovr_2d_int_interface& e = *engine_2d;
    const double scale = scale_2d;
    // The first part decides for the whole material: with no rotation
    // permission set, the parts and sheets go with their grain.
    const bool grain_mode = selected_parts[0].allow_rotation == -1;

    e.set_part_count(piece_count);
    int number = 0;
    for (const t_part_fractional_or_true_shape& part : selected_parts.items) {
        fractional_double length = part.length;
        fractional_double width = part.width;
        // Bands are subtracted first and grinding added after. For example, a length of 600 with
        // bands of 1 and 1 and grinding of 0.5 and 0.5 is fed as 599.
        if (p.subtract_band_thickness_from_part_size) {
            length -= part.edge_band.left_thick + part.edge_band.right_thick;
            width -= part.edge_band.top_thick + part.edge_band.bottom_thick;
        }
        if (p.add_grinding_thickness_to_part_size) {
            length += part.grinding.left_thick + part.grinding.right_thick;
            width += part.grinding.top_thick + part.grinding.bottom_thick;
        }
        for (int q = 0; q < part.quantity && number < piece_count; ++q, ++number) {
            const uint32_t id = static_cast<uint32_t>(part.id);
            // In grain mode the part's grain is sent; otherwise its allow_rotation value is sent
            // as a byte.
            if (grain_mode)
                e.set_part_with_grain(number, scaled_size(length, scale), scaled_size(width, scale),
                                      static_cast<uint8_t>(part.grain), id);
            else
                e.set_part(number, scaled_size(length, scale), scaled_size(width, scale),
                           static_cast<uint8_t>(part.allow_rotation), id);
        }
    }

    e.set_stock_count(sheet_count);
    number = 0;
    for (const t_stock_fractional_or_true_shape& item : selected_sheets.items) {
        const int n = std::min(item.quantity, piece_count);
        // With price_per_what 1 the price is per unit of area over the full sheet; otherwise it is
        // the item's price as it stands.
        const double price =
            parameters.price_per_what == 1 ? item.length.to_double() * item.width.to_double() * item.price : item.price;
        // 255 is sent as the grain of every sheet when not in grain mode.
        const uint8_t grain = grain_mode ? static_cast<uint8_t>(item.grain) : 255;
        const t_trim_rect_fractional& t = item.trim;
        for (int k = 0; k < n && number < sheet_count; ++k, ++number) {
            // Trimming up front feeds the net sheet with zero trims. For example, 2800 × 2070 with
            // trims of 10 becomes 2780 × 2050. Otherwise the full sheet and its trims go to the
            // optimiser.
            if (p.trim_everything_from_beginning)
                e.set_stock(number, scaled_size(item.length - t.left_thick - t.right_thick, scale),
                            scaled_size(item.width - t.top_thick - t.bottom_thick, scale), 0, 0, 0, 0,
                            static_cast<uint32_t>(item.id), item.priority, grain, price);
            else
                e.set_stock(number, scaled_size(item.length, scale), scaled_size(item.width, scale),
                            scaled_size(t.top_thick, scale), scaled_size(t.left_thick, scale),
                            scaled_size(t.bottom_thick, scale), scaled_size(t.right_thick, scale),
                            static_cast<uint32_t>(item.id), item.priority, grain, price);
        }
    }

    // Any other value runs no optimiser.
    switch (p.which_optimization_engine) {
    case 0:
        e.run_guillotine();
        break;
    case 1:
        e.run_nested();
        break;
    case 2:
        e.run_n_stages();
        break;
    default:
        break;
    }
}

namespace {

// Corners of an optimiser rectangle into a user-unit one; length and width
// rounded to the scale's decimals.
template <typename IntRect>
void set_rect(t_rect_fractional& rect, const IntRect& from, double scale, int decimals)
{
    // The corners are unscaled as they are, while length and width are rounded. For example, x1 0
    // and x2 12345 at scale 100 with 2 decimals give a length of 123.45.
    rect.top_x = unscaled(from.x1, scale);
    rect.top_y = unscaled(from.y1, scale);
    rect.bottom_x = unscaled(from.x2, scale);
    rect.bottom_y = unscaled(from.y2, scale);
    rect.length.set_decimal(round_to_decimals((from.x2 - from.x1) / scale, decimals));
    rect.width.set_decimal(round_to_decimals((from.y2 - from.y1) / scale, decimals));
}

void set_cut(t_cut_fractional& cut, const t_cutline_2d_int& from, double scale)
{
    cut.top_x = unscaled(from.x1, scale);
    cut.top_y = unscaled(from.y1, scale);
    cut.bottom_x = unscaled(from.x2, scale);
    cut.bottom_y = unscaled(from.y2, scale);
    cut.thickness = unscaled(from.thickness, scale);
    cut.level = from.level;
}

void set_trims(t_trim_rect_fractional& trim, const t_trim_2d_int& from, double scale)
{
    trim.top_thick = unscaled(from.top, scale);
    trim.left_thick = unscaled(from.left, scale);
    trim.bottom_thick = unscaled(from.bottom, scale);
    trim.right_thick = unscaled(from.right, scale);
}

} // namespace

// Works through the engine passed as user_data. Each optimiser sheet becomes a user-unit result
// that is merged into an equal earlier layout, when grouping is on, or appended.
void t_cutting_engine::relay_2d_solution(void* user_data)
{
    t_cutting_engine& engine = *static_cast<t_cutting_engine*>(user_data);
    t_tovr_2d_int_interface& e = *engine.engine_2d;
    const t_parameters_2d_fractional& p = engine.parameters.rectangular;
    const bool per_area = engine.parameters.price_per_what == 1;
    const double scale = engine.scale_2d;
    const int decimals = engine.decimals_2d;
    engine.last_sheet_count_2d = e.get_sheet_count();
    engine.last_placed_2d = e.get_placed_part_count();

    for (int s = 0; s < engine.last_sheet_count_2d; ++s) {
        auto sheet = std::make_unique<t_solution_fractional_2d>();
        sheet->quantity = 1;
        int32_t stock_index = -1;
        int64_t stock_id = -1;
        e.get_sheet_stock(s, stock_index, stock_id);
        int32_t length = 0, width = 0, priority = 0;
        t_trim_2d_int trims;
        uint32_t record_id = 0;
        uint8_t grain = 255;
        double price = 0.0;
        // Returns the record as fed, so with trimming up front the length and width are net and
        // the trims are 0.
        e.get_stock(stock_index, length, width, trims.top, trims.left, trims.bottom, trims.right, record_id, priority,
                    grain, price);
        const t_stock_fractional_or_true_shape* item = record_of_id(engine.stock, stock_id);

        t_sheet_fractional_2d& record = sheet->sheet;
        record.id = static_cast<int>(stock_id);
        record.length = unscaled(length, scale);
        record.width = unscaled(width, scale);
        // The sheet's far corner is its own length and width.
        record.bottom_x = record.length;
        record.bottom_y = record.width;
        // With trimming up front the trims are left unset here and added by add_trims below.
        if (!p.trim_everything_from_beginning)
            set_trims(record.trim, trims, scale);
        record.priority = priority;
        record.grain = grain;
        record.sheet_price = price;
        // Label, grain and material are the sheet's own before it is compared
        // with earlier sheets, so that it never merges into another material.
        record.material.assign(engine.material_2d);
        // The job record's grain replaces the one echoed by the facade, which is 255 outside grain
        // mode.
        if (item) {
            record.label.assign(item->label);
            record.grain = static_cast<uint8_t>(item->grain);
        }
        const double item_price = item ? item->price : 0.0;
        // A non-per-area price is spread over the sheet area as the optimiser saw it, which is net
        // when trimmed up front.
        const double rate =
            per_area ? item_price : price_per_unit(item_price, record.length.to_double() * record.width.to_double());

        int32_t count = 0;
        e.get_sheet_piece_count(s, count, stock_index, stock_id);
        for (int i = 0; i < count; ++i) {
            t_piece_2d_int from;
            e.get_sheet_piece(s, i, from, stock_index, stock_id);
            t_piece_fractional_2d& piece = sheet->pieces.emplace_back();
            set_rect(piece, from, scale, decimals);
            piece.rotated = from.rotated;
            piece.id = static_cast<int>(from.part_id);
            // Summed from rounded sizes and also for pieces whose part id is unknown.
            sheet->size_of_parts += piece.length * piece.width;
            const t_part_fractional_or_true_shape* part = record_of_id(engine.parts, from.part_id);
            // An unknown id keeps only the geometry: no label, bands or price.
            if (!part)
                continue;
            piece.label.assign(part->label);
            piece.customer.assign(part->customer);
            piece.color = part->color;
            piece.allow_rotation = static_cast<uint8_t>(part->allow_rotation);
            piece.grain = static_cast<uint8_t>(part->grain);
            piece.edge_band.assign(part->edge_band);
            piece.grinding.assign(part->grinding);
            // Bands and grinding are turned with the piece so that they stay on the same physical
            // edges.
            if (piece.rotated) {
                piece.edge_band.rotate_right_to_top(true);
                piece.grinding.rotate_right_to_top(true);
            }
            if (item)
                piece.price = piece.length.to_double() * piece.width.to_double() * rate;
        }

        int32_t cut_length = 0;
        e.get_sheet_cut_length(s, cut_length, stock_index, stock_id);
        sheet->cut_length = unscaled(cut_length, scale);
        double waste_area = 0.0;
        e.get_sheet_waste_surface(s, waste_area, stock_index, stock_id);
        // An area carries the scale twice. For example, 4,000,000 at scale 100 gives 400.
        sheet->waste_surface.set_decimal(waste_area / scale / scale);
        sheet->solution_cost = sheet->size_of_parts.to_double() * rate;

        // count is reused for each kind of list that follows.
        e.get_sheet_waste_count(s, count, stock_index, stock_id);
        for (int i = 0; i < count; ++i) {
            t_waste_2d_int from;
            e.get_sheet_waste(s, i, from, stock_index, stock_id);
            t_waste_fractional_2d& waste = sheet->wastes.emplace_back();
            set_rect(waste, from, scale, decimals);
            waste.is_trim = from.trim_strip;
            if (!p.trim_everything_from_beginning)
                set_trims(waste.trim, from.trims, scale);
        }
        e.get_sheet_cut_count(s, count, stock_index, stock_id);
        for (int i = 0; i < count; ++i) {
            t_cutline_2d_int from;
            e.get_sheet_cut(s, i, from, stock_index, stock_id);
            t_cut_fractional& cut = sheet->cuts.emplace_back();
            set_cut(cut, from, scale);
            cut.position = from.side;
        }
        e.get_sheet_relative_cut_count(s, count, stock_index, stock_id);
        for (int i = 0; i < count; ++i) {
            t_cutline_2d_int from;
            e.get_sheet_relative_cut(s, i, from, stock_index, stock_id);
            set_cut(sheet->cuts_relative.emplace_back(), from, scale);
        }

        // Values become fractions only when the input checks found a fraction, since -100 is their
        // no-place marker.
        if (engine.fraction_check_index != -100)
            sheet->round_values(scale);
        // The trims stripped before the run are put back on the sheet, together with the cutter
        // thickness.
        if (p.trim_everything_from_beginning && item)
            sheet->add_trims(item->trim, p.cutter_thickness);
        sheet->compute_garbage_waste(p.minimal_useful_size);

        // A merge with an earlier layout, at a tolerance of 1e-6, raises its quantity and frees
        // this sheet.
        if (engine.group_layouts_2d) {
            for (t_list_single_link::t_node* node = engine.sheets_2d->head; node; node = node->next) {
                t_solution_fractional_2d* earlier = t_list_of_sheets_2d::item(node);
                if (earlier->same_layout(*sheet, 1e-6)) {
                    ++earlier->quantity;
                    engine.layouts_merged_2d = 1;
                    sheet.reset();
                    break;
                }
            }
        }
        if (sheet)
            engine.sheets_2d->append_owned(sheet.release());
    }
}

// Builds the used parts, used stock, wastes and utilization entries from sheets_2d, with each
// sheet counted by its quantity. It then fills edge band use and the totals.
void t_cutting_engine::compute_statistics_2d()
{
    const t_parameters_2d_fractional& p = parameters.rectangular;
    used_stock_2d.clear();
    used_stock_2d.items.reserve(static_cast<std::size_t>(stock.count()));
    used_parts_2d.clear();
    used_parts_2d.items.reserve(static_cast<std::size_t>(parts.count()));
    // Wastes are counted first only to reserve room in both waste lists.
    int waste_count = 0;
    for (const t_list_single_link::t_node* node = sheets_2d->head; node; node = node->next)
        waste_count += t_list_of_sheets_2d::item(node)->num_wastes();
    reusable_waste_2d.reserve(waste_count);
    garbage_waste_2d.reserve(waste_count);
    utilization_2d.reserve(sheets_2d->count);

    for (const t_list_single_link::t_node* node = sheets_2d->head; node; node = node->next) {
        const t_solution_fractional_2d& sheet = *t_list_of_sheets_2d::item(node);
        const t_stock_fractional_or_true_shape* item = record_of_id(stock, sheet.sheet.id);
        double rate = 0.0;
        if (item)
            rate = parameters.price_per_what == 1
                       ? item->price
                       : price_per_unit(item->price, sheet.sheet.length.to_double() * sheet.sheet.width.to_double());
        for (const t_piece_fractional_2d& piece : sheet.pieces) {
            t_part_fractional_or_true_shape part;
            // Given the same two flags that shaped the part sizes fed to the optimiser.
            piece.to_part(part, p.subtract_band_thickness_from_part_size, p.add_grinding_thickness_to_part_size);
            part.material.assign(sheet.sheet.material);
            used_parts_2d.add_part_grouped(part, sheet.quantity);
        }
        for (const t_waste_fractional_2d& waste : sheet.wastes) {
            // Wastes with no positive length or width are skipped.
            if (!(waste.length > 0.0 && waste.width > 0.0))
                continue;
            // One side below the minimum is enough to make a waste garbage.
            const bool garbage = waste.length < p.minimal_useful_size || waste.width < p.minimal_useful_size;
            (garbage ? garbage_waste_2d : reusable_waste_2d)
                .add_waste(waste, sheet.sheet.material, sheet.sheet.grain, static_cast<unsigned>(sheet.quantity),
                           rate);
        }
        t_stock_fractional_or_true_shape used;
        sheet.sheet.to_stock_item(used);
        used_stock_2d.add_item_grouped(used, sheet.quantity);
        utilization_2d.add_sheet(sheet);
    }
    // Edge band use comes before the totals, and the totals come last.
    compute_edge_band_use_2d();
    compute_totals_2d();
}

void t_cutting_engine::compute_edge_band_use_2d()
{
    used_edge_bands.clear();
    used_edge_bands.items.reserve(static_cast<std::size_t>(edge_bands.count()));
    for (const t_list_single_link::t_node* node = sheets_2d->head; node; node = node->next) {
        const t_solution_fractional_2d& sheet = *t_list_of_sheets_2d::item(node);
        for (const t_piece_fractional_2d& piece : sheet.pieces)
            used_edge_bands.add_edge_band_consumption(piece.edge_band, piece.length, piece.width, sheet.quantity,
                                                      parameters.rectangular.edge_band_tollerance);
    }
    // Counting gives each band its length only; the cost comes from the
    // catalogue's price per unit of length, in the job's units as the length.
    used_edge_bands.set_costs_from_catalogue(edge_bands);
}

void t_cutting_engine::compute_totals_2d()
{
    // Percentages are computed before the totals are summed from the same entries.
    utilization_2d.compute_percentages();
    totals_2d.sum_entries(utilization_2d);
}
