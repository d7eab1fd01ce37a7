// The free-shape pass: material by material, every material with an enabled
// free-shape part or sheet has all its enabled non-linear parts (rectangles
// included) nested on all its enabled sheets by the nesting optimiser, in
// user units, and its layouts come back as result sheets with their pieces
// in place.

#include <functional>
#include <memory>
#include <vector>

#include "core/geometry/base_shape.h"
#include "core/geometry/my_polygon.h"
#include "core/geometry/shape_with_list_of_holes.h"
#include "engine/cutting_engine.h"
#include "engine/pass_support.h"
#include "nesting/morvane_interface.h"

namespace {

// A part the nesting can be given an outline for: its shape, or a plain
// rectangle of its sizes. A part without a shape whose sizes make no
// rectangle has nothing to nest.
bool has_outline_to_give(const t_part_fractional_or_true_shape& part)
{
    // The counting of pieces in run_free_shape and the feeding loop use this same test, so the
    // facade parts numbered while feeding match the count declared with set_part_count.
    return part.has_shape() || part.is_rectangle();
}

// The list is owned by the shape and may be null when the shape has no holes. Callers must check
// it before walking it.
const t_list_of_base_shapes* holes_of(const t_shape_with_list_of_holes& shape)
{
    return shape.holes.get();
}

// The holes are collected in list order. Nodes whose shape_of_node gives null are left out, so a
// hole's position in the vector, which later becomes its hole number for the facade, counts only
// the non-null holes.
std::vector<const TBaseShape*> hole_shapes(const t_shape_with_list_of_holes& shape)
{
    std::vector<const TBaseShape*> holes;
    // A shape without a hole list yields an empty vector.
    if (const t_list_of_base_shapes* list = holes_of(shape))
        for (const t_list_single_link::t_node* node = list->head; node; node = node->next)
            if (const TBaseShape* hole = t_list_of_base_shapes::shape_of_node(node))
                holes.push_back(hole);
    return holes;
}

// Writes a polygon's vertices and arc edges through the facade's setters.
void give_polygon(const t_my_polygon& polygon, const std::function<void(int, const t_polygon_vertex&)>& vertex,
                  const std::function<void(int, const t_my_arc&)>& arc)
{
    // Edge v is paired with vertex v. Straight edges get no call; only arc edges reach the arc
    // setter, after their vertex.
    for (int v = 0; v < polygon.count(); ++v) {
        vertex(v, polygon.vertices[std::size_t(v)]);
        if (polygon.edges[std::size_t(v)].is_arc)
            arc(v, polygon.edges[std::size_t(v)]);
    }
}

// A plain rectangle of the given sizes as the polygon (0, 0), (length, 0),
// (length, width), (0, width), its vertex numbers as index values.
void give_box(const fractional_double& length, const fractional_double& width,
              const std::function<void(int, double, double)>& vertex)
{
    // For a 600 by 500 part this gives (0,0), (600,0), (600,500), (0,500).
    const double l = length.to_double();
    const double w = width.to_double();
    const double corners[4][2] = {{0, 0}, {l, 0}, {l, w}, {0, w}};
    for (int v = 0; v < 4; ++v)
        vertex(v, corners[v][0], corners[v][1]);
}

// The facade's arguments for an outline: kind (0 polygon, 1 circle, 255
// none), vertex count and circle.
struct t_outline_arguments {
    // A null shape, or one with neither a polygon nor a circle, keeps kind 255 and zero counts.
    int kind = 255;
    int vertex_count = 0;
    double center_x = 0;
    double center_y = 0;
    double radius = 0;
};

t_outline_arguments outline_arguments(const TBaseShape* shape)
{
    t_outline_arguments a;
    // The polygon is tested first, so a shape holding both a polygon and a circle is given as a
    // polygon.
    if (shape && shape->polygon) {
        a.kind = 0;
        a.vertex_count = shape->polygon->count();
    } else if (shape && shape->circle) {
        a.kind = 1;
        a.center_x = shape->circle->center.x;
        a.center_y = shape->circle->center.y;
        a.radius = shape->circle->radius;
    }
    return a;
}

// An outline read back from the facade: arcs completed from their centres
// and the vertices, bounds and a positive area.
void complete_outline(TBaseShape& shape, double precision)
{
    if (shape.polygon) {
        // The arcs are rebuilt before the bounds and area, so both are computed on the completed
        // arcs.
        shape.polygon->recompute_arcs(precision);
        shape.polygon->compute_bounds();
        shape.polygon->compute_area();
        // The sign of the computed area follows the vertex order. Negating it keeps the area
        // positive whichever winding the facade returned.
        if (shape.polygon->area < 0)
            shape.polygon->area = -shape.polygon->area;
    } else if (shape.circle) {
        shape.circle->compute_bounds();
        shape.circle->compute_area();
    }
}

// Reads a polygon of n vertices through a getter of (v → arc flag, x, y,
// arc centre, direction, marker).
using t_vertex_reader =
    std::function<void(int, uint8_t&, double&, double&, double&, double&, uint8_t&, int&)>;

std::unique_ptr<t_my_polygon> read_polygon(int n, const t_vertex_reader& read)
{
    // A negative count is clamped, so n = -3 makes an empty polygon and the reader is never
    // called.
    auto polygon = std::make_unique<t_my_polygon>(n > 0 ? n : 0);
    for (int v = 0; v < polygon->count(); ++v) {
        uint8_t is_arc = 0, direction = 0;
        double x = 0, y = 0, cx = 0, cy = 0;
        int marker = 0;
        read(v, is_arc, x, y, cx, cy, direction, marker);
        // The marker is stored on the vertex and again as the edge index.
        polygon->vertices[std::size_t(v)].set(x, y, marker);
        t_my_arc& edge = polygon->edges[std::size_t(v)];
        edge.is_arc = is_arc;
        edge.direction = direction;
        edge.center.set(cx, cy);
        edge.index = marker;
    }
    return polygon;
}

std::unique_ptr<t_my_circle> circle_of(double cx, double cy, double radius)
{
    // Only the centre and radius are set here; bounds and area are left to complete_outline.
    auto circle = std::make_unique<t_my_circle>();
    circle->center.set(cx, cy);
    circle->radius = radius;
    return circle;
}

} // namespace

// The pass runs the nesting once per material, collects result sheets into sheets_free_shape, and
// then builds the statistics. The returned error is 9 when a material has no usable sheet or not
// all of its demanded pieces were placed.
t_error_with_info t_cutting_engine::run_free_shape(engine_progress_fn progress)
{
    // The callback is kept on the engine so that report_progress can use it during the loop.
    progress_callback = progress;
    layouts_merged_free_shape = 0;
    placed_free_shape = 0;
    t_error_with_info result;

    // Materials already dealt with are tracked here, so each material is nested at most once even
    // though the loop walks over parts.
    std::vector<my_w_string> handled;
    t_parts_fractional_or_true_shape_array selected_parts;
    t_stock_fractional_or_true_shape_array selected_sheets;
    for (int i = 0; i < parts.count(); ++i) {
        report_progress();
        // A stop ends the loop early, but the statistics below are still computed for the sheets
        // produced so far.
        if (stop_flag == 1)
            break;
        // The count is reset per material. The demand check at the end of the iteration then
        // compares only this material's placements, since the relay callback overwrites the value
        // during a run.
        last_placed_free_shape = 0;
        const my_w_string material = parts[i].material;
        // A material without any free shape is the rectangular pass's; its
        // later parts are passed over like those of a handled material.
        if (already_handled(handled, material) ||
            (!parts.has_enabled_free_shape_part_of_material(material) &&
             !stock.has_enabled_free_shape_item_of_material(material)))
            continue;

        // The return value, kept as demand, is compared after the run with the number of pieces
        // the facade placed.
        const int demand = select_items(parts, selected_parts, [&](const t_part_fractional_or_true_shape& part) {
            return part.use_it && part.material.equals(material) && part.is_for_any_shape_engine();
        });
        if (selected_parts.count() > 0) {
            select_items(stock, selected_sheets, [&](const t_stock_fractional_or_true_shape& item) {
                return item.use_it && item.material.equals(material) && item.is_for_any_shape_engine();
            });
            // With parts but no sheets the material cannot be nested. The result is reset before
            // error 9 is set, and the demand check is skipped by the continue.
            if (selected_sheets.count() == 0) {
                result.reset();
                result.error_code = 9;
                continue;
            }
            // Only parts with an outline count, and negative quantities count as zero. Quantities
            // 3 and 5 plus a part of 7 without an outline give 8 pieces.
            int pieces = 0;
            for (const t_part_fractional_or_true_shape& part : selected_parts.items)
                if (has_outline_to_give(part))
                    pieces += part.quantity > 0 ? part.quantity : 0;
            // The material is stored before the run because relay_free_shape_solutions stamps it
            // on every result sheet it builds.
            material_free_shape.assign(material);
            // The parameters are given again for each material before its parts and sheets are
            // fed.
            set_parameters_free_shape();
            feed_and_run_free_shape_engine(selected_parts, pieces, selected_sheets,
                                           count_stock_records(selected_sheets, pieces));
            // last_placed_free_shape is filled by relay_free_shape_solutions while this material's
            // run is in progress.
            placed_free_shape += last_placed_free_shape;
        }
        // For example, a demand of 30 with 28 placed sets error 9, but only if no earlier error is
        // already recorded.
        if (demand > 0 && demand != last_placed_free_shape && result.error_code == 0)
            result.error_code = 9;
    }

    // This runs even after a stop, over every sheet collected for all materials.
    compute_statistics_free_shape();
    report_progress();
    return result;
}

// The free-shape settings are copied into the facade, with the enumerated values narrowed to
// bytes.
void t_cutting_engine::set_parameters_free_shape()
{
    const t_parameters_any& p = parameters.true_shape;
    t_Morvane_interface& f = *engine_free_shape;
    // set_cutter_diameter is the first of the facade setters called for this material.
    f.set_cutter_diameter(p.cutter_diameter);
    f.set_cutter_type(static_cast<uint8_t>(p.cutter_type));
    f.set_optimization_level(p.optimization_level);
    f.set_starting_corner(static_cast<uint8_t>(p.starting_corner));
    f.set_starting_direction(static_cast<uint8_t>(p.starting_direction));
    f.set_precision(p.precision);
    f.set_random_seed(p.random_seed);
    f.set_resolution(p.resolution);
    f.set_rotation_center(static_cast<uint8_t>(p.rotation_center));
    f.set_num_threads(p.num_threads);
}

void t_cutting_engine::feed_and_run_free_shape_engine(const t_parts_fractional_or_true_shape_array& selected_parts,
                                                      int piece_count,
                                                      const t_stock_fractional_or_true_shape_array& selected_sheets,
                                                      int sheet_count)
{
    // With nothing to give, the facade is not run at all, so last_placed_free_shape stays at its
    // reset value of zero.
    if (piece_count <= 0 || sheet_count <= 0)
        return;
    t_Morvane_interface& f = *engine_free_shape;
    const uint8_t allow_part_in_part = parameters.true_shape.allow_part_in_part;

    // The part count is declared before any part is defined. Parts are then numbered from 0 up to
    // piece_count - 1.
    f.set_part_count(piece_count);
    int number = 0;
    for (const t_part_fractional_or_true_shape& part : selected_parts.items) {
        if (!has_outline_to_give(part))
            continue;
        const bool shaped = part.has_shape();
        const TBaseShape* outline = shaped ? part.shape->main_shape.get() : nullptr;
        // Holes are read only from real shapes; a rectangle fed from its sizes has none.
        const std::vector<const TBaseShape*> holes = shaped ? hole_shapes(*part.shape) : std::vector<const TBaseShape*>{};
        t_outline_arguments a = outline_arguments(outline);
        // A part without a shape is given as a four-vertex polygon and is filled in later by
        // give_box.
        if (!shaped)
            a.kind = 0, a.vertex_count = 4;
        const int hole_count = static_cast<int>(holes.size());
        // Each unit of quantity becomes its own facade part sharing the same outline. The number <
        // piece_count guard keeps the definitions within the declared count.
        for (int q = 0; q < part.quantity && number < piece_count; ++q, ++number) {
            const int p = number;
            // A rotation table takes precedence over the rotation step. When the table is present,
            // each angle is set after the part is defined with the table's length.
            if (part.rotation_table_count() > 0) {
                f.define_part_with_rotation_list(p, a.kind, a.vertex_count, a.center_x, a.center_y, a.radius,
                                                 hole_count, part.rotation_table_count(), 0, 0, part.allow_mirror, 0,
                                                 part.id);
                for (int k = 0; k < part.rotation_table_count(); ++k)
                    f.set_part_rotation_angle(p, k, part.rotation_table[std::size_t(k)]);
            } else {
                f.define_part_with_rotation_step(p, a.kind, a.vertex_count, a.center_x, a.center_y, a.radius,
                                                 hole_count, part.rotation_step, 0, 0, part.allow_mirror, 0, part.id);
            }
            // The box vertices complete the part, and the continue skips the outline and hole
            // code, which need a shape.
            if (!shaped) {
                give_box(part.length, part.width, [&](int v, double x, double y) { f.set_part_vertex(p, v, x, y, v); });
                continue;
            }
            // A circular outline needs no vertex calls; its centre and radius already went in with
            // the definition.
            if (outline && outline->polygon)
                give_polygon(
                    *outline->polygon,
                    [&](int v, const t_polygon_vertex& at) { f.set_part_vertex(p, v, at.x, at.y, v); },
                    [&](int v, const t_my_arc& arc) {
                        f.set_part_arc(p, v, arc.center.x, arc.center.y, arc.direction, v);
                    });
            for (int h = 0; h < hole_count; ++h) {
                const t_outline_arguments ha = outline_arguments(holes[std::size_t(h)]);
                // Any hole that is not a circle, including one whose kind is 255, is declared as a
                // polygon. allow_part_in_part is passed with every hole.
                f.define_part_hole(p, h, ha.kind == 1 ? 1 : 0, ha.vertex_count, ha.center_x, ha.center_y, ha.radius,
                                   allow_part_in_part, h);
                if (holes[std::size_t(h)]->polygon)
                    give_polygon(
                        *holes[std::size_t(h)]->polygon,
                        [&](int v, const t_polygon_vertex& at) { f.set_part_hole_vertex(p, h, v, at.x, at.y, v); },
                        [&](int v, const t_my_arc& arc) {
                            f.set_part_hole_arc(p, h, v, arc.center.x, arc.center.y, arc.direction, v);
                        });
            }
        }
    }

    f.set_sheet_count(sheet_count);
    number = 0;
    for (const t_stock_fractional_or_true_shape& item : selected_sheets.items) {
        // Each stock record gives at most piece_count sheets, and the number < sheet_count guard
        // below caps the total.
        const int n = std::min(item.quantity, piece_count);
        const bool shaped = item.has_shape();
        const TBaseShape* outline = shaped ? item.shape->main_shape.get() : nullptr;
        const std::vector<const TBaseShape*> defects =
            shaped ? hole_shapes(*item.shape) : std::vector<const TBaseShape*>{};
        t_outline_arguments a = outline_arguments(outline);
        if (!shaped)
            a.kind = 0, a.vertex_count = 4;
        const int defect_count = static_cast<int>(defects.size());
        for (int k = 0; k < n && number < sheet_count; ++k, ++number) {
            const int s = number;
            // The stock id goes with each sheet so that result sheets can be traced back to their
            // stock record.
            f.define_sheet(s, a.kind, a.vertex_count, a.center_x, a.center_y, a.radius, defect_count, 0, 0, item.id);
            if (!shaped) {
                give_box(item.length, item.width, [&](int v, double x, double y) { f.set_sheet_vertex(s, v, x, y, v); });
                continue;
            }
            if (outline && outline->polygon)
                give_polygon(
                    *outline->polygon, [&](int v, const t_polygon_vertex& at) { f.set_sheet_vertex(s, v, at.x, at.y, s); },
                    [&](int v, const t_my_arc& arc) { f.set_sheet_arc(s, v, arc.center.x, arc.center.y, arc.direction, s); });
            for (int h = 0; h < defect_count; ++h) {
                const t_outline_arguments ha = outline_arguments(defects[std::size_t(h)]);
                // Sheet holes carry the stock item's id, and their vertices and arcs carry it too.
                f.define_sheet_hole(s, h, ha.kind == 1 ? 1 : 0, ha.vertex_count, ha.center_x, ha.center_y, ha.radius,
                                    0, 0, item.id);
                if (defects[std::size_t(h)]->polygon)
                    give_polygon(
                        *defects[std::size_t(h)]->polygon,
                        [&](int v, const t_polygon_vertex& at) { f.set_sheet_hole_vertex(s, h, v, at.x, at.y, item.id); },
                        [&](int v, const t_my_arc& arc) {
                            f.set_sheet_hole_arc(s, h, v, arc.center.x, arc.center.y, arc.direction, item.id);
                        });
            }
        }
    }

    f.run(relay_free_shape_progress_2, nullptr);
}

// The engine arrives through user_data. Each result sheet is converted, priced and labelled, and
// it is either merged into an identical earlier layout or appended to sheets_free_shape.
void t_cutting_engine::relay_free_shape_solutions(void* user_data)
{
    t_cutting_engine& engine = *static_cast<t_cutting_engine*>(user_data);
    t_Morvane_interface& f = *engine.engine_free_shape;
    // A value of 1 means prices are per unit of area.
    const bool per_area = engine.parameters.price_per_what == 1;
    engine.last_sheet_count_free_shape = f.get_result_sheet_count();
    // This count is what run_free_shape adds to placed_free_shape and compares with the material's
    // demand.
    engine.last_placed_free_shape = f.get_placed_part_count();

    for (int r = 0; r < engine.last_sheet_count_free_shape; ++r) {
        auto sheet = std::make_unique<t_solution_any>();
        // before_result_read is called before each result sheet is read.
        f.before_result_read();
        engine.convert_free_shape_solution(r, *sheet);
        // A new sheet stands for one copy; merging raises an earlier sheet's quantity instead.
        sheet->quantity = 1;
        const t_stock_fractional_or_true_shape* item = record_of_id(engine.stock, sheet->id);
        // A stock id with no record gives a price of 0, so the sheet costs nothing.
        const double price = item ? item->price : 0.0;
        // With a per-area price of 2 and 1000 units covered, the cost is 2000. Otherwise the
        // covered area is charged at price_per_unit of the price over the sheet's area.
        sheet->solution_cost =
            per_area ? sheet->area_covered * price : sheet->area_covered * price_per_unit(price, sheet->sheet_area);
        // Material and label are the sheet's own before it is compared with
        // earlier sheets, so that it never merges into another material's.
        sheet->material.assign(engine.material_free_shape);
        if (item)
            sheet->label.assign(item->label);

        if (engine.group_layouts_free_shape) {
            for (t_list_single_link::t_node* node = engine.sheets_free_shape->head; node; node = node->next) {
                t_solution_any* earlier = t_list_of_sheets_any::item(node);
                // Layouts are compared with a 1e-6 tolerance. The first match takes the copy, and
                // the new sheet is dropped before the merge flag is checked again.
                if (earlier->same_layout(*sheet, 1e-6)) {
                    ++earlier->quantity;
                    engine.layouts_merged_free_shape = 1;
                    sheet.reset();
                    break;
                }
            }
        }
        // Only sheets that were not merged are counted and appended; release hands ownership to
        // the list.
        if (sheet) {
            sheet->count_pieces_inside_holes(f.get_precision());
            engine.sheets_free_shape->append_owned(sheet.release());
        }
    }
}

void t_cutting_engine::convert_free_shape_solution(int r, t_solution_any& sheet)
{
    t_Morvane_interface& f = *engine_free_shape;
    const double precision = f.get_precision();
    const bool per_area = parameters.price_per_what == 1;

    int kind = 0, number = -1, stock_id = -1;
    // number is the facade's own sheet number, which is used for all outline and hole reads below.
    // stock_id becomes the sheet's id.
    f.get_result_sheet_stock(r, kind, number, stock_id);
    sheet.id = stock_id;
    const t_stock_fractional_or_true_shape* item = record_of_id(stock, stock_id);
    const double price = item ? item->price : 0.0;

    int vertex_count = 0, hole_count = 0, caller_value = 0, id = 0;
    double cx = 0, cy = 0, radius = 0, margin = 0;
    f.get_sheet_outline(number, kind, vertex_count, cx, cy, radius, hole_count, margin, caller_value, id);
    // The previous outline is released before a new polygon or circle is set on it.
    sheet.main_shape.release();
    // Kind 0 is a polygon; any other kind is read as a circle.
    if (kind == 0) {
        sheet.main_shape.polygon = read_polygon(vertex_count, [&](int v, uint8_t& is_arc, double& x, double& y,
                                                                  double& ax, double& ay, uint8_t& direction,
                                                                  int& marker) {
            f.get_sheet_vertex(number, v, x, y, marker);
            int edge_marker = 0;
            // The edge's own marker is discarded; the vertex marker read just before is kept.
            f.get_sheet_arc(number, v, is_arc, ax, ay, direction, edge_marker);
        });
    } else {
        sheet.main_shape.circle = circle_of(cx, cy, radius);
    }
    complete_outline(sheet.main_shape, precision);

    // The holes are cleared and rebuilt in the facade's order, with their index and the two values
    // stored on each.
    sheet.holes.clear();
    for (int h = 0; h < hole_count; ++h) {
        int circle_flag = 1, hole_vertices = 0, value_a = 0, value_b = 0, index = 0;
        double hx = 0, hy = 0, hr = 0;
        f.get_sheet_hole(number, h, circle_flag, hole_vertices, hx, hy, hr, value_a, value_b, index);
        t_hole_any& hole = sheet.holes.emplace_back();
        hole.index = index;
        hole.value_a = value_a;
        hole.value_b = value_b;
        if (circle_flag)
            hole.shape.circle = circle_of(hx, hy, hr);
        else
            hole.shape.polygon = read_polygon(hole_vertices, [&](int v, uint8_t& is_arc, double& x, double& y,
                                                                  double& ax, double& ay, uint8_t& direction,
                                                                  int& marker) {
                f.get_sheet_hole_vertex(number, h, v, x, y, marker);
                int edge_marker = 0;
                f.get_sheet_hole_arc(number, h, v, is_arc, ax, ay, direction, edge_marker);
            });
        complete_outline(hole.shape, precision);
    }

    // The sheet's area comes from the facade, while a per-area sheet price uses the outline's
    // area. A price of 2 on an outline of 6,000,000 gives 12,000,000.
    sheet.sheet_area = f.get_sheet_area(number);
    // A price per unit of area makes the sheet worth its area's price.
    sheet.sheet_price = per_area ? price * outline_area(sheet.main_shape) : price;
    double coverage = 0;
    int sheet_index = 0, sheet_id = 0, piece_count = 0;
    f.get_result_sheet_coverage(r, sheet.area_covered, coverage, sheet_index, sheet_id);
    f.get_result_piece_count(r, piece_count, sheet_index, sheet_id);
    // The same rate prices every piece on this sheet, so piece prices follow the same rule as the
    // sheet cost in the relay.
    const double rate = per_area ? price : price_per_unit(price, sheet.sheet_area);

    sheet.pieces.clear();
    for (int i = 0; i < piece_count; ++i) {
        int piece_kind = 0, vertices = 0, holes = 0, part_index = 0, part_id = -1;
        double pcx = 0, pcy = 0, pr = 0, angle = 0, px = 0, py = 0;
        uint8_t mirrored = 0;
        f.get_result_piece(r, i, piece_kind, vertices, pcx, pcy, pr, angle, mirrored, holes, px, py, sheet_index,
                           part_index, sheet_id, part_id);
        TPieceAny& piece = sheet.pieces.emplace_back();
        piece.rotated_angle = angle;
        piece.mirrored = mirrored;
        piece.offset_x = px;
        piece.offset_y = py;
        piece.id = part_id;
        // When no part record matches the id, the label, customer, colour and rotation step keep
        // their defaults.
        if (const t_part_fractional_or_true_shape* part = record_of_id(parts, part_id)) {
            piece.label.assign(part->label);
            piece.customer.assign(part->customer);
            piece.color = part->color;
            piece.rotation_step = part->rotation_step;
        }
        if (piece_kind == 0)
            piece.shape.polygon = read_polygon(vertices, [&](int v, uint8_t& is_arc, double& x, double& y, double& ax,
                                                             double& ay, uint8_t& direction, int& marker) {
                // The sheet and part numbers echoed per vertex are not used.
                int si, pi, sid, pid;
                f.get_result_piece_vertex(r, i, v, is_arc, x, y, ax, ay, direction, si, pi, sid, pid, marker);
            });
        else
            piece.shape.circle = circle_of(pcx, pcy, pr);
        complete_outline(piece.shape, precision);
        for (int h = 0; h < holes; ++h) {
            int circle_flag = 1, hole_vertices = 0, index = 0, si, pi, sid, pid;
            double hx = 0, hy = 0, hr = 0;
            f.get_result_piece_hole(r, i, h, circle_flag, hole_vertices, hx, hy, hr, si, pi, sid, pid, index);
            t_hole_any& hole = piece.holes.emplace_back();
            hole.index = index;
            if (circle_flag)
                hole.shape.circle = circle_of(hx, hy, hr);
            else
                hole.shape.polygon = read_polygon(hole_vertices, [&](int v, uint8_t& is_arc, double& x, double& y,
                                                                      double& ax, double& ay, uint8_t& direction,
                                                                      int& marker) {
                    int hole_index = 0;
                    f.get_result_piece_hole_vertex(r, i, h, v, is_arc, x, y, ax, ay, direction, si, pi, sid, pid,
                                                   marker, hole_index);
                });
            complete_outline(hole.shape, precision);
        }
        // The net area is taken only after the outline and all holes are complete. It sets the
        // price, which is zero when the stock record was not found.
        compute_net_area_of_shape_with_holes(piece);
        piece.price = item ? piece.net_area * rate : 0.0;
    }
}

// Used parts and used stock are rebuilt from all result sheets, each weighted by its sheet
// quantity. If any piece or sheet cannot be converted, both lists are emptied and the totals are
// not computed.
void t_cutting_engine::compute_statistics_free_shape()
{
    used_stock_free_shape.clear();
    used_stock_free_shape.items.reserve(static_cast<std::size_t>(stock.count()));
    used_parts_free_shape.clear();
    used_parts_free_shape.items.reserve(static_cast<std::size_t>(parts.count()));
    utilization_free_shape.reserve(sheets_free_shape->count);

    for (const t_list_single_link::t_node* node = sheets_free_shape->head; node; node = node->next) {
        const t_solution_any& sheet = *t_list_of_sheets_any::item(node);
        for (const TPieceAny& piece : sheet.pieces) {
            t_part_fractional_or_true_shape part;
            if (!piece.to_part(part, parts)) {
                used_parts_free_shape.clear();
                used_stock_free_shape.clear();
                return;
            }
            // The part takes the sheet's material, so parts are grouped per material even when
            // records are shared.
            part.material.assign(sheet.material);
            // A merged layout adds its pieces once per copy through the sheet quantity.
            used_parts_free_shape.add_part_grouped(part, sheet.quantity);
        }
        t_stock_fractional_or_true_shape used;
        if (!sheet.to_stock_item(used, stock)) {
            used_parts_free_shape.clear();
            used_stock_free_shape.clear();
            return;
        }
        used_stock_free_shape.add_item_grouped(used, sheet.quantity);
        utilization_free_shape.add_sheet(sheet);
    }
    // The totals are computed only after every sheet has been added to the utilisation.
    compute_totals_free_shape();
}

void t_cutting_engine::compute_totals_free_shape()
{
    // The percentages are computed before the totals sum the entries that contain them.
    utilization_free_shape.compute_percentages();
    totals_free_shape.sum_entries(utilization_free_shape);
}
