/*
 * Runs the single-sheet layer on copies of a sheet and its parts, and records what its callbacks
 * report. run_layer hands both callbacks a context pointing at the layer and at a local
 * layer_outcome. Progress callbacks only count. The solution callback counts and copies the
 * layer's result, copies and idle flag as they stand at that moment, so a later solution
 * overwrites an earlier one.
 */
#include "layer_harness.h"

namespace {

struct context {
    t_optimizer_ss_2d_int* layer = nullptr;
    layer_outcome* outcome = nullptr;
};

void on_progress(void* data)
{
    static_cast<context*>(data)->outcome->progress_calls += 1;
}

void on_solution(void* data)
{
    context* c = static_cast<context*>(data);
    c->outcome->solution_calls += 1;
    // Copies the layout as it stands during the callback; if several solutions are reported, the
    // last one is kept.
    c->outcome->layout = c->layer->result;
    c->outcome->copies = c->layer->copies;
    c->outcome->idle_in_callback = c->layer->idle;
}

}  // namespace

layer_outcome run_layer(t_optimizer_ss_2d_int& layer, const t_stock_2d_int& sheet,
                        const std::vector<t_part_2d_int>& parts, int32_t order_kind, int32_t seed,
                        t_layout_kind_2d kind)
{
    layer.sheet = sheet;
    layer.part_count = static_cast<int32_t>(parts.size());
    layer.parts.reset(layer.part_count);
    for (int32_t i = 0; i < layer.part_count; ++i)
        layer.parts[i] = parts[static_cast<size_t>(i)];
    layer_outcome outcome;
    context c{&layer, &outcome};
    t_factorization_array divisors;
    t_random_generator rng;
    // The generator is seeded here, so equal seeds give the run equal random streams.
    rng.seed(seed);
    layer.run(kind, order_kind, divisors, rng, on_progress, &c, on_solution, &c);
    return outcome;
}

t_parts_array_2d_int parts_array_of(const std::vector<t_part_2d_int>& parts)
{
    t_parts_array_2d_int array(static_cast<int32_t>(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i)
        array[static_cast<int32_t>(i)] = parts[i];
    return array;
}

rect_set pieces_of(const t_basic_sheet_2d_int& layout)
{
    rect_set rects;
    for (int i = 0; i < layout.piece_count; ++i)
        rects.insert({layout.pieces[i].x1, layout.pieces[i].y1, layout.pieces[i].x2, layout.pieces[i].y2});
    return rects;
}

rect_set wastes_of(const t_basic_sheet_2d_int& layout)
{
    rect_set rects;
    for (int i = 0; i < layout.waste_count; ++i)
        rects.insert({layout.wastes[i].x1, layout.wastes[i].y1, layout.wastes[i].x2, layout.wastes[i].y2});
    return rects;
}
