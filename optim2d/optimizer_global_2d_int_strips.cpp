/*
 * Hands a strip job to the linear optimiser and turns its bars back into two-dimensional sheets in
 * best. run_strips configures the linear engine with facade parts and stock under matching
 * indices, then runs it. During the run, strip_progress_relay forwards progress and applies stop
 * requests, and strip_finished_relay fills best from the linear result before run_strips releases
 * the engine.
 */
#include "optim1d/tovr1d_interface.h"
#include "optim2d/optimizer_global_2d_int.h"

namespace {

// Does nothing, so the fourth callback of the linear engine has no effect here.
void ignore_length_step(void*) {}

}  // namespace

void t_optimizer_global_2d_int::run_strips()
{
    linear = std::make_unique<t_tovr1d_interface>();
    t_tovr1d_interface& l = *linear;
    // The optimiser itself is the driver pointer the static relays cast back; the progress relay
    // is registered in two slots.
    l.set_callbacks(this, &strip_progress_relay, &strip_finished_relay, &strip_progress_relay, &ignore_length_step);
    l.set_cutter_thickness(parameters.kerf);
    l.set_optimization_level(parameters.level);
    l.set_random_seed(parameters.random_seed);
    l.set_waste_greater_equal_to(parameters.minimal_break_width);
    l.set_waste_less_equal_to(0);
    l.set_max_pieces_per_bar(0);
    l.set_optimization_type(0);
    l.set_ox_rotation_allowed(0);
    l.set_oy_rotation_allowed(0);
    l.set_oz_rotation_allowed(0);

    // Part i and stock record i of the linear job are facade part i and
    // facade stock record i.
    const bool along_x = strip_kind == strip_kind_common_width;
    // For a common-width job the strip width is the first part's width and each piece is a part
    // length; otherwise width and length swap roles.
    l.set_bar_width(along_x ? facade_parts[0].width : facade_parts[0].length);
    l.set_part_count(facade_parts.count);
    for (int32_t i = 0; i < facade_parts.count; ++i) {
        const t_part_2d_int& part = facade_parts[i];
        l.set_part_with_details(i, along_x ? part.length : part.width, 90.0, 90.0, 0.0, 0,
                                static_cast<int>(part.id));
    }
    l.set_stock_count(facade_stock.count);
    for (int32_t i = 0; i < facade_stock.count; ++i) {
        const t_stock_2d_int& sheet = facade_stock[i];
        // Usable length is the side along the strip less both trims, e.g. length 2000 with trims
        // 10 and 15 gives 1975.
        const int32_t usable = along_x ? sheet.length - sheet.trims.left - sheet.trims.right
                                       : sheet.width - sheet.trims.top - sheet.trims.bottom;
        l.set_stock(i, usable, sheet.price, sheet.priority, static_cast<int>(sheet.id));
    }
    l.run();
    // Released only after run returns, because take_strip_result reads linear from inside the
    // finished callback.
    linear.reset();
}

void t_optimizer_global_2d_int::strip_progress_relay(void* driver)
{
    auto& self = *static_cast<t_optimizer_global_2d_int*>(driver);
    // A set idle flag means a stop was requested, so the linear engine is told to stop; progress
    // is still forwarded.
    if (self.idle)
        self.linear->stop();
    self.progress();
}

void t_optimizer_global_2d_int::strip_finished_relay(void* driver)
{
    static_cast<t_optimizer_global_2d_int*>(driver)->take_strip_result();
}

void t_optimizer_global_2d_int::take_strip_result()
{
    const t_solution_global_1d& result = linear->optimizer.best;
    // An empty result leaves best as it was.
    if (result.bar_count() == 0)
        return;
    best.part_count = facade_parts.count;
    best.stock_count = facade_stock.count;
    best.reset_for_attempt();
    const int32_t strip_width = linear->get_bar_width();
    // nested takes precedence over n_stages; with neither, saw cuts are used.
    const t_strip_cuts cuts = nested ? t_strip_cuts::nested : n_stages ? t_strip_cuts::n_stages : t_strip_cuts::saw;
    for (int b = 0; b < result.bar_count(); ++b) {
        const t_solution_single_bar_1d& bar = result.bar(b);
        t_strip_bar strip;
        strip.stock_index = bar.stock_index;
        strip.length = bar.length;
        strip.waste = bar.closing.waste;
        double position = 0.0;
        for (int i = 0; i < bar.piece_count(); ++i) {
            const int part = bar.pieces[static_cast<size_t>(i)].part_index;
            const t_part_2d_int& record = facade_parts[part];
            double start = position;
            double end = position + (strip_kind == strip_kind_common_width ? record.length : record.width);
            // Without stored positions, pieces are laid end to end with a kerf gap: lengths 300
            // and 200 with kerf 4 give 0–300 and 304–504.
            if (bar.has_positions()) {
                start = bar.start_bottom[static_cast<size_t>(i)];
                end = bar.end_bottom[static_cast<size_t>(i)];
            }
            strip.pieces.push_back({part, start, end});
            position = end + parameters.kerf;
            best.part_placement[static_cast<size_t>(part)] = bar.stock_index;
        }
        // The stock record maps to the value best.count has before this sheet is appended.
        best.stock_use[static_cast<size_t>(bar.stock_index)] = best.count;
        best.append_sheet(build_strip_sheet(strip_kind, strip, facade_stock[bar.stock_index], facade_parts,
                                            strip_width, parameters.kerf, cuts));
    }
}
