/*
 * Gives a caller index-based access to the optimizer: it sets part and sheet counts, defines each
 * shape with its vertices, arcs and holes, sets parameters, calls run, then reads result layouts
 * and pieces. Setters other than stop, and most result getters, do nothing unless idle(), which
 * needs both run flags set; run clears them for its length. Bad indices are ignored: setters
 * return silently and most getters leave their outputs as they were. layout_at walks the result
 * list with a cached cursor so reading layouts in order costs one step each, and run resets that
 * cursor since it replaces the layouts.
 */
#include "nesting/morvane_interface.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/base/tolerance.h"
#include "core/geometry/hole_any.h"
#include "core/geometry/my_polygon.h"
#include "nesting/piece_with_offset_any.h"
#include "nesting/rectangle_pass.h"
#include "nesting/solution_single_sheet_any.h"

namespace {

template <typename T>
bool in_range(int i, const std::vector<T>& list)
{
    return i >= 0 && std::size_t(i) < list.size();
}

bool in_polygon(const t_my_polygon* polygon, int v)
{
    // A null polygon makes the vertex and arc helpers below do nothing.
    return polygon && v >= 0 && v < polygon->count();
}

// Also makes the edge from v straight, so an arc for v has to be set after its vertex or this call
// undoes it.
void set_vertex(t_my_polygon* polygon, int v, double x, double y, int marker)
{
    if (!in_polygon(polygon, v))
        return;
    polygon->vertices[std::size_t(v)].set(x, y, marker);
    t_my_arc& edge = polygon->edges[std::size_t(v)];
    edge.is_arc = 0;
    edge.bulge = 0;
}

// The rest of the arc is derived when the run prepares its outlines.
void set_arc(t_my_polygon* polygon, int v, double center_x, double center_y, std::uint8_t direction, int marker)
{
    if (!in_polygon(polygon, v))
        return;
    t_my_arc& edge = polygon->edges[std::size_t(v)];
    edge.is_arc = 1;
    edge.bulge = 0;
    edge.center.set(center_x, center_y);
    edge.direction = direction;
    edge.index = marker;
}

// Outputs stay as they were when v is out of range or the polygon is null.
void read_vertex(const t_my_polygon* polygon, int v, double& x, double& y, int& marker)
{
    if (!in_polygon(polygon, v))
        return;
    const t_polygon_vertex& vertex = polygon->vertices[std::size_t(v)];
    x = vertex.x;
    y = vertex.y;
    marker = vertex.index;
}

void read_arc(const t_my_polygon* polygon, int v, std::uint8_t& is_arc, double& center_x, double& center_y,
              std::uint8_t& direction, int& marker)
{
    if (!in_polygon(polygon, v))
        return;
    const t_my_arc& edge = polygon->edges[std::size_t(v)];
    is_arc = edge.is_arc;
    center_x = edge.center.x;
    center_y = edge.center.y;
    direction = edge.direction;
    marker = edge.index;
}

// Null for a bad hole index or a hole without a polygon, so the vertex helpers then do nothing.
t_my_polygon* hole_polygon(std::vector<t_hole_any>& holes, int h)
{
    return in_range(h, holes) ? holes[std::size_t(h)].shape.polygon.get() : nullptr;
}

const t_my_polygon* hole_polygon(const std::vector<t_hole_any>& holes, int h)
{
    return in_range(h, holes) ? holes[std::size_t(h)].shape.polygon.get() : nullptr;
}

// Replaces the shape of a hole; false when the call is to be ignored.
bool define_hole_shape(t_hole_any& hole, int circle_flag, int vertex_count, double center_x, double center_y,
                       double radius)
{
    // A circle is built whatever vertex_count says; only a polygon needs a count of 0 or more. The
    // old shape is released only once the call is accepted.
    if (circle_flag == 0 && vertex_count < 0)
        return false;
    hole.shape.release();
    if (circle_flag != 0) {
        hole.shape.circle = std::make_unique<t_my_circle>();
        hole.shape.circle->center.set(center_x, center_y);
        hole.shape.circle->radius = radius;
    } else {
        hole.shape.polygon = std::make_unique<t_my_polygon>(vertex_count);
    }
    return true;
}

std::unique_ptr<t_my_circle> circle_of(double center_x, double center_y, double radius)
{
    auto circle = std::make_unique<t_my_circle>();
    circle->center.set(center_x, center_y);
    circle->radius = radius;
    return circle;
}

// An orientation count past the cap ends the run's preparation with
// nothing placed; one past it is enough for that, whatever was asked.
int capped_orientation_count(double count)
{
    // count arrives truncated, so the cast drops nothing; twice the cap comes back as the cap plus
    // one.
    return count > max_part_orientations ? max_part_orientations + 1 : static_cast<int>(count);
}

// The angles of a rotation step: 0, s, 2s, ... below a full turn; a single
// 0 for a step not above 0 or above a full turn.
std::vector<double> step_angles(double step, double precision)
{
    // A step of 90 gives 0, 90, 180, 270; a step of 7 gives trunc(360 / 7) = 51 angles up to 350;
    // a step of 400 gives a count of 0 and so {0}.
    if (compare_within(step, 0.0, precision) <= 0)
        return {0.0};
    const double count = std::trunc(360.0 / step);
    // This also catches a NaN count.
    if (!(count >= 1))
        return {0.0};
    const int n = capped_orientation_count(count);
    std::vector<double> angles(std::size_t(n), 0.0);
    for (int i = 0; i < n; ++i)
        angles[std::size_t(i)] = i * step;
    return angles;
}

bool single_orientation_shape(const t_part_any& part)
{
    return part.kind == t_part_any::kind_circle && part.holes.empty();
}

void set_orientations(t_part_any& part, std::vector<double> angles)
{
    // Such a shape keeps only angle 0 whatever was asked, and orientation_count follows the list's
    // size.
    if (single_orientation_shape(part))
        angles.assign(1, 0.0);
    part.angles = std::move(angles);
    part.orientation_count = static_cast<int>(part.angles.size());
}

}  // namespace

bool t_Morvane_interface::idle() const
{
    // Both flags must be set: run clears both at start and sets them again before its finished
    // callback, while stop sets only stop_flag.
    return optimizer.stop_flag.load() == run_flag_set && optimizer.idle_flag.load() == run_flag_set;
}

void t_Morvane_interface::run(void (*poll)(), void (*end)())
{
    // A call while a run is going is ignored.
    if (!idle())
        return;
    // The cursor is cleared before the run as well, so reads from the finished callback start from
    // the list head.
    cursor_index = -1;
    cursor_node = nullptr;
    optimizer.run(poll, end, progress_callback, finished_callback, prepared_callback);
    // The layouts the cursor pointed into are gone.
    cursor_index = -1;
    cursor_node = nullptr;
}

void t_Morvane_interface::stop()
{
    // Only stop_flag is set; run clears it when it starts, so a stop sent before run has no effect
    // on that run.
    optimizer.stop_flag = run_flag_set;
}

void t_Morvane_interface::set_optimization_level(int level)
{
    // Levels of 0 or less become 1; above 1 the level is also the second pass's population.
    if (idle())
        optimizer.parameters.optimization_level = level <= 0 ? 1 : level;
}

void t_Morvane_interface::set_precision(double precision)
{
    // A precision of 1e-8 or less, or a NaN, becomes 1e-6.
    if (idle())
        optimizer.parameters.precision = precision > 1e-8 ? precision : 1e-6;
}

double t_Morvane_interface::get_precision() const
{
    // Read without the idle check, so it answers during a run too.
    return optimizer.parameters.precision;
}

void t_Morvane_interface::set_cutter_diameter(double diameter)
{
    if (idle())
        optimizer.parameters.cutter_diameter = diameter;
}

void t_Morvane_interface::set_cutter_type(std::uint8_t type)
{
    // Only 0 and 1 are taken; any other type leaves the setting as it was. Type 1 also makes the
    // search keep a second, plain set of memos.
    if (idle() && type <= 1)
        optimizer.parameters.cutter_type = static_cast<std::int8_t>(type);
}

void t_Morvane_interface::set_rotation_center(std::uint8_t)
{
    // The argument is not read: the centre setting is always 1.
    if (idle())
        optimizer.parameters.rotation_center = 1;
}

void t_Morvane_interface::set_resolution(double resolution)
{
    // Zero, negative or NaN becomes 1.0; the value is the row pitch of each decode.
    if (idle())
        optimizer.parameters.resolution = resolution > 0 ? resolution : 1.0;
}

void t_Morvane_interface::set_starting_corner(std::uint8_t corner)
{
    // Corners 0 to 3 are kept and anything else becomes 0; corner and direction are used when
    // results are turned back to the sheet frame.
    if (idle())
        optimizer.parameters.starting_corner = static_cast<std::int8_t>(corner <= 3 ? corner : 0);
}

void t_Morvane_interface::set_starting_direction(std::uint8_t direction)
{
    // Directions above 1 become 0.
    if (idle())
        optimizer.parameters.starting_direction = static_cast<std::int8_t>(direction <= 1 ? direction : 0);
}

void t_Morvane_interface::set_random_seed(int seed)
{
    if (idle())
        optimizer.parameters.random_seed = seed;
}

void t_Morvane_interface::set_num_threads(int count)
{
    // Stored as given; the search passes it to the worker count and the parallel evaluation.
    if (idle())
        optimizer.parameters.num_threads = count;
}

t_part_any* t_Morvane_interface::part_at(int p)
{
    // Null while a run is going or for a bad index, which makes every part setter do nothing then.
    return idle() && in_range(p, optimizer.parts.parts) ? &optimizer.parts[p] : nullptr;
}

t_stock_any* t_Morvane_interface::sheet_at(int s)
{
    return idle() && in_range(s, optimizer.sheets.items) ? &optimizer.sheets[s] : nullptr;
}

// The const overload skips the idle check, so get_sheet_outline, get_sheet_vertex and
// get_sheet_area answer during a run too.
const t_stock_any* t_Morvane_interface::sheet_at(int s) const
{
    return in_range(s, optimizer.sheets.items) ? &optimizer.sheets[s] : nullptr;
}

void t_Morvane_interface::set_part_count(int n)
{
    if (!idle())
        return;
    t_parts_any_array& parts = optimizer.parts;
    // Every old part goes first, then n fresh ones default to polygon kind with index i and group
    // id 0; define_part has to follow for each.
    parts.clear();
    if (n <= 0)
        return;
    parts.parts.resize(std::size_t(n));
    parts.group_ids.assign(std::size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        t_part_any& part = parts[i];
        part.kind = t_part_any::kind_polygon;
        part.index = i;
    }
}

t_part_any* t_Morvane_interface::define_part(int p, int kind, int vertex_count, double center_x, double center_y,
                                             double radius, int hole_count, double reference_x, double reference_y,
                                             std::uint8_t allow_mirror, int id)
{
    t_part_any* part = part_at(p);
    // A negative vertex_count is refused for every kind, circles included.
    if (!part || vertex_count < 0)
        return nullptr;
    part->release();
    // A kind other than polygon or circle gets neither an outline nor a circle.
    part->kind = static_cast<std::uint8_t>(kind);
    if (kind == t_part_any::kind_polygon) {
        // set_part_vertex and set_part_arc write only outline; working_outline is just sized here.
        part->outline = std::make_unique<t_my_polygon>(vertex_count);
        part->working_outline = std::make_unique<t_my_polygon>(vertex_count);
    } else if (kind == t_part_any::kind_circle) {
        part->circle = circle_of(center_x, center_y, radius);
        part->working_circle = circle_of(center_x, center_y, radius);
    }
    // Holes exist only for a positive count, and define_part_hole can only fill these slots.
    if (hole_count > 0)
        part->holes.resize(std::size_t(hole_count));
    part->allow_mirror = allow_mirror;
    part->id = id;
    part->index = p;
    part->reference_point.set(reference_x, reference_y);
    return part;
}

void t_Morvane_interface::define_part_with_rotation_step(int p, int kind, int vertex_count, double center_x,
                                                         double center_y, double radius, int hole_count,
                                                         double rotation_step, double reference_x,
                                                         double reference_y, std::uint8_t allow_mirror, int,
                                                         int id)
{
    // The unnamed int argument is not read. The angles come from the step, so 45 gives 8 angles.
    t_part_any* part = define_part(p, kind, vertex_count, center_x, center_y, radius, hole_count, reference_x,
                                   reference_y, allow_mirror, id);
    if (!part)
        return;
    part->rotation_step = rotation_step;
    set_orientations(*part, step_angles(rotation_step, optimizer.parameters.precision));
}

void t_Morvane_interface::define_part_with_rotation_list(int p, int kind, int vertex_count, double center_x,
                                                         double center_y, double radius, int hole_count,
                                                         int angle_count, double reference_x, double reference_y,
                                                         std::uint8_t allow_mirror, int, int id)
{
    t_part_any* part = define_part(p, kind, vertex_count, center_x, center_y, radius, hole_count, reference_x,
                                   reference_y, allow_mirror, id);
    if (!part)
        return;
    // The unnamed int argument is not read. An angle_count of 0 or less still gives one angle.
    part->rotation_step = 0;
    // Angles the caller leaves unset read as 0.
    set_orientations(*part, std::vector<double>(std::size_t(capped_orientation_count(angle_count <= 0 ? 1 : angle_count)),
                                                0.0));
}

void t_Morvane_interface::set_part_rotation_angle(int p, int k, double angle)
{
    // A circle without holes looks the same at every angle: it keeps 0.
    t_part_any* part = part_at(p);
    // k has to lie below both orientation_count and the list's size.
    if (part && !single_orientation_shape(*part) && k < part->orientation_count && in_range(k, part->angles))
        part->angles[std::size_t(k)] = angle;
}

void t_Morvane_interface::set_part_vertex(int p, int v, double x, double y, int marker)
{
    if (t_part_any* part = part_at(p))
        set_vertex(part->outline.get(), v, x, y, marker);
}

void t_Morvane_interface::set_part_arc(int p, int v, double center_x, double center_y, std::uint8_t direction,
                                       int marker)
{
    if (t_part_any* part = part_at(p))
        set_arc(part->outline.get(), v, center_x, center_y, direction, marker);
}

void t_Morvane_interface::define_part_hole(int p, int h, int circle_flag, int vertex_count, double center_x,
                                           double center_y, double radius, std::uint8_t allow_part_in_part,
                                           int index_value)
{
    t_part_any* part = part_at(p);
    if (!part || !in_range(h, part->holes))
        return;
    t_hole_any& hole = part->holes[std::size_t(h)];
    if (!define_hole_shape(hole, circle_flag, vertex_count, center_x, center_y, radius))
        return;
    // The one allow flag is stored in both allow_parts_inside and second_flag.
    hole.allow_parts_inside = allow_part_in_part;
    hole.second_flag = allow_part_in_part;
    hole.index = index_value;
}

void t_Morvane_interface::set_part_hole_vertex(int p, int h, int v, double x, double y, int marker)
{
    if (t_part_any* part = part_at(p))
        set_vertex(hole_polygon(part->holes, h), v, x, y, marker);
}

void t_Morvane_interface::set_part_hole_arc(int p, int h, int v, double center_x, double center_y,
                                            std::uint8_t direction, int marker)
{
    if (t_part_any* part = part_at(p))
        set_arc(hole_polygon(part->holes, h), v, center_x, center_y, direction, marker);
}

void t_Morvane_interface::set_sheet_count(int n)
{
    if (!idle())
        return;
    t_stock_any_array& sheets = optimizer.sheets;
    // As with parts, the old sheets go and n fresh ones default to polygon kind, index i and group
    // id 0.
    sheets.clear();
    if (n <= 0)
        return;
    sheets.items.resize(std::size_t(n));
    sheets.group_ids.assign(std::size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        t_stock_any& sheet = sheets[i];
        sheet.kind = t_stock_any::kind_polygon;
        sheet.index = i;
    }
}

void t_Morvane_interface::define_sheet(int s, int kind, int vertex_count, double center_x, double center_y,
                                       double radius, int hole_count, double edge_margin, int caller_value, int id)
{
    t_stock_any* sheet = sheet_at(s);
    if (!sheet || vertex_count < 0)
        return;
    sheet->release();
    sheet->kind = static_cast<std::uint8_t>(kind);
    if (kind == t_stock_any::kind_polygon) {
        sheet->outline = std::make_unique<t_my_polygon>(vertex_count);
        sheet->working_outline = std::make_unique<t_my_polygon>(vertex_count);
    } else if (kind == t_stock_any::kind_circle) {
        sheet->circle = circle_of(center_x, center_y, radius);
        sheet->working_circle = circle_of(center_x, center_y, radius);
    }
    // defects hold the sheet's holes; define_sheet_hole can only fill these slots.
    if (hole_count > 0)
        sheet->defects.resize(std::size_t(hole_count));
    sheet->edge_margin = edge_margin;
    sheet->caller_value = caller_value;
    sheet->id = id;
    sheet->index = s;
}

void t_Morvane_interface::set_sheet_vertex(int s, int v, double x, double y, int marker)
{
    if (t_stock_any* sheet = sheet_at(s))
        set_vertex(sheet->outline.get(), v, x, y, marker);
}

void t_Morvane_interface::set_sheet_arc(int s, int v, double center_x, double center_y, std::uint8_t direction,
                                        int marker)
{
    if (t_stock_any* sheet = sheet_at(s))
        set_arc(sheet->outline.get(), v, center_x, center_y, direction, marker);
}

void t_Morvane_interface::define_sheet_hole(int s, int h, int circle_flag, int vertex_count, double center_x,
                                            double center_y, double radius, int value_a, int value_b,
                                            int index_value)
{
    t_stock_any* sheet = sheet_at(s);
    if (!sheet || !in_range(h, sheet->defects))
        return;
    t_hole_any& hole = sheet->defects[std::size_t(h)];
    if (!define_hole_shape(hole, circle_flag, vertex_count, center_x, center_y, radius))
        return;
    // Sheet defects never take parts inside: both flags are cleared whatever they held before.
    hole.allow_parts_inside = 0;
    hole.second_flag = 0;
    hole.value_a = value_a;
    hole.value_b = value_b;
    hole.index = index_value;
}

void t_Morvane_interface::set_sheet_hole_vertex(int s, int h, int v, double x, double y, int marker)
{
    if (t_stock_any* sheet = sheet_at(s))
        set_vertex(hole_polygon(sheet->defects, h), v, x, y, marker);
}

void t_Morvane_interface::set_sheet_hole_arc(int s, int h, int v, double center_x, double center_y,
                                             std::uint8_t direction, int marker)
{
    if (t_stock_any* sheet = sheet_at(s))
        set_arc(hole_polygon(sheet->defects, h), v, center_x, center_y, direction, marker);
}

void t_Morvane_interface::get_sheet_outline(int s, int& kind, int& vertex_count, double& center_x,
                                            double& center_y, double& radius, int& hole_count, double& edge_margin,
                                            int& caller_value, int& id) const
{
    const t_stock_any* sheet = sheet_at(s);
    if (!sheet)
        return;
    kind = sheet->kind;
    // Zeroed before reading, so a polygon sheet reports centre and radius 0 and a circle sheet
    // vertex_count 0.
    vertex_count = 0;
    center_x = center_y = radius = 0;
    if (sheet->outline)
        vertex_count = sheet->outline->count();
    else if (sheet->circle) {
        center_x = sheet->circle->center.x;
        center_y = sheet->circle->center.y;
        radius = sheet->circle->radius;
    }
    hole_count = sheet->number_of_defects();
    edge_margin = sheet->edge_margin;
    caller_value = sheet->caller_value;
    id = sheet->id;
}

void t_Morvane_interface::get_sheet_vertex(int s, int v, double& x, double& y, int& marker) const
{
    if (const t_stock_any* sheet = sheet_at(s))
        read_vertex(sheet->outline.get(), v, x, y, marker);
}

void t_Morvane_interface::get_sheet_arc(int s, int v, std::uint8_t& is_arc, double& center_x, double& center_y,
                                        std::uint8_t& direction, int& marker) const
{
    // Unlike get_sheet_vertex this also requires idle.
    if (const t_stock_any* sheet = idle() ? sheet_at(s) : nullptr)
        read_arc(sheet->outline.get(), v, is_arc, center_x, center_y, direction, marker);
}

void t_Morvane_interface::get_sheet_hole(int s, int h, int& circle_flag, int& vertex_count, double& center_x,
                                         double& center_y, double& radius, int& value_a, int& value_b,
                                         int& index_value) const
{
    const t_stock_any* sheet = idle() ? sheet_at(s) : nullptr;
    if (!sheet || !in_range(h, sheet->defects))
        return;
    const t_hole_any& hole = sheet->defects[std::size_t(h)];
    // circle_flag reads 1 whenever there is no polygon, even with no circle; centre and radius
    // then keep their old values.
    circle_flag = hole.shape.polygon ? 0 : 1;
    vertex_count = hole.shape.polygon ? hole.shape.polygon->count() : 0;
    if (!hole.shape.polygon && hole.shape.circle) {
        center_x = hole.shape.circle->center.x;
        center_y = hole.shape.circle->center.y;
        radius = hole.shape.circle->radius;
    }
    value_a = hole.value_a;
    value_b = hole.value_b;
    index_value = hole.index;
}

void t_Morvane_interface::get_sheet_hole_vertex(int s, int h, int v, double& x, double& y, int& marker) const
{
    if (const t_stock_any* sheet = idle() ? sheet_at(s) : nullptr)
        read_vertex(hole_polygon(sheet->defects, h), v, x, y, marker);
}

void t_Morvane_interface::get_sheet_hole_arc(int s, int h, int v, std::uint8_t& is_arc, double& center_x,
                                             double& center_y, std::uint8_t& direction, int& marker) const
{
    if (const t_stock_any* sheet = idle() ? sheet_at(s) : nullptr)
        read_arc(hole_polygon(sheet->defects, h), v, is_arc, center_x, center_y, direction, marker);
}

double t_Morvane_interface::get_sheet_area(int s) const
{
    const t_stock_any* sheet = sheet_at(s);
    // A bad index gives 0.
    return sheet ? sheet->net_area : 0.0;
}

int t_Morvane_interface::get_placed_part_count() const
{
    // Neither count checks idle.
    return optimizer.best_solution.placed_count;
}

int t_Morvane_interface::get_result_sheet_count() const
{
    return optimizer.best_solution.layout_count();
}

const t_solution_single_sheet_any* t_Morvane_interface::layout_at(int r)
{
    const t_solution_global_any& solution = optimizer.best_solution;
    if (r < 0 || r >= solution.layout_count())
        return nullptr;
    // Reading 0, 1, 2 in order steps one node each; asking for 2 again reuses the node; jumping to
    // 5 or going back walks from the head.
    const t_list_single_link_node* node = nullptr;
    if (cursor_node && r == cursor_index)
        node = cursor_node;
    else if (cursor_node && r == cursor_index + 1)
        node = cursor_node->next;
    else {
        node = solution.layouts.head;
        for (int i = 0; i < r && node; ++i)
            node = node->next;
    }
    if (!node)
        return nullptr;
    cursor_index = r;
    cursor_node = node;
    return solution.layouts.item(node);
}

int t_Morvane_interface::sheet_id_of(int sheet_index) const
{
    // -1 for an index outside the sheets, and likewise for parts below.
    return in_range(sheet_index, optimizer.sheets.items) ? optimizer.sheets[sheet_index].id : -1;
}

int t_Morvane_interface::part_id_of(int part_index) const
{
    return in_range(part_index, optimizer.parts.parts) ? optimizer.parts[part_index].id : -1;
}

void t_Morvane_interface::get_result_sheet_stock(int r, int& kind, int& sheet_index, int& sheet_id)
{
    if (!idle())
        return;
    const t_solution_single_sheet_any* layout = layout_at(r);
    if (!layout) {
        // sheets.count() is one past the last index, so the caller can tell that no layout r
        // exists.
        sheet_index = optimizer.sheets.count();
        return;
    }
    sheet_index = layout->sheet_index;
    sheet_id = sheet_id_of(layout->sheet_index);
    const t_stock_any* sheet = sheet_at(layout->sheet_index);
    if (sheet)
        kind = sheet->kind;
}

void t_Morvane_interface::get_result_piece_count(int r, int& piece_count, int& sheet_index, int& sheet_id)
{
    if (!idle())
        return;
    const t_solution_single_sheet_any* layout = layout_at(r);
    if (!layout) {
        // A bad r gives 0 pieces and leaves the sheet outputs alone.
        piece_count = 0;
        return;
    }
    piece_count = layout->piece_count;
    sheet_index = layout->sheet_index;
    sheet_id = sheet_id_of(layout->sheet_index);
}

void t_Morvane_interface::get_result_sheet_coverage(int r, double& covered_area, double& coverage, int& sheet_index,
                                                    int& sheet_id)
{
    const t_solution_single_sheet_any* layout = layout_at(r);
    if (!layout) {
        covered_area = 0;
        return;
    }
    // Coverage is covered over net area, e.g. 30 on 120 gives 0.25.
    covered_area = layout->covered_area;
    // Here sheet_at is the non-const overload, which gives null outside idle, so coverage is 0
    // then.
    const t_stock_any* sheet = sheet_at(layout->sheet_index);
    // A sheet without area holds no layout; the guard keeps a division by
    // zero out of any other case.
    coverage = sheet && sheet->net_area > 0 ? layout->covered_area / sheet->net_area : 0.0;
    sheet_index = layout->sheet_index;
    sheet_id = sheet_id_of(layout->sheet_index);
}

bool t_Morvane_interface::piece_at(int r, int i, t_piece_lookup& found)
{
    // Shared by the piece getters: false when not idle, r has no layout or i is out of range;
    // otherwise found holds the layout, piece and both ids, each -1 for a bad index.
    if (!idle())
        return false;
    const t_solution_single_sheet_any* layout = layout_at(r);
    // piece_count and the vector's size both bound i.
    if (!layout || i < 0 || i >= layout->piece_count || !in_range(i, layout->pieces))
        return false;
    found.layout = layout;
    found.piece = &layout->pieces[std::size_t(i)];
    found.sheet_id = sheet_id_of(layout->sheet_index);
    found.part_id = part_id_of(found.piece->part_index);
    return true;
}

void t_Morvane_interface::get_result_piece(int r, int i, int& kind, int& vertex_count, double& center_x,
                                           double& center_y, double& radius, double& angle, std::uint8_t& mirrored,
                                           int& hole_count, double& position_x, double& position_y,
                                           int& sheet_index, int& part_index, int& sheet_id, int& part_id)
{
    t_piece_lookup found;
    if (!piece_at(r, i, found))
        return;
    const t_piece_with_offset_any& piece = *found.piece;
    const t_part_any* part =
        in_range(piece.part_index, optimizer.parts.parts) ? &optimizer.parts[piece.part_index] : nullptr;
    // The part's kind, angle and hole count are used when piece.part_index is valid, the piece's
    // own otherwise; the angle falls to 0 without a part.
    kind = part ? part->kind : piece.kind;
    vertex_count = 0;
    center_x = center_y = radius = 0;
    if (piece.outline)
        vertex_count = piece.outline->count();
    else if (piece.circle) {
        center_x = piece.circle->center.x;
        center_y = piece.circle->center.y;
        radius = piece.circle->radius;
    }
    angle = part ? reported_orientation_angle(*part, piece) : 0.0;
    mirrored = piece.mirrored;
    hole_count = part ? part->number_of_holes() : piece.number_of_holes();
    position_x = piece.position.x;
    position_y = piece.position.y;
    sheet_index = found.layout->sheet_index;
    part_index = piece.part_index;
    sheet_id = found.sheet_id;
    part_id = found.part_id;
}

void t_Morvane_interface::get_result_piece_vertex(int r, int i, int v, std::uint8_t& is_arc, double& x, double& y,
                                                  double& arc_x, double& arc_y, std::uint8_t& direction,
                                                  int& sheet_index, int& part_index, int& sheet_id, int& part_id,
                                                  int& marker)
{
    t_piece_lookup found;
    if (!piece_at(r, i, found) || !in_polygon(found.piece->outline.get(), v))
        return;
    const t_my_polygon& outline = *found.piece->outline;
    // Both reads write marker; read_vertex runs last, so the vertex's marker is the one returned.
    read_arc(&outline, v, is_arc, arc_x, arc_y, direction, marker);
    read_vertex(&outline, v, x, y, marker);
    sheet_index = found.layout->sheet_index;
    part_index = found.piece->part_index;
    sheet_id = found.sheet_id;
    part_id = found.part_id;
}

void t_Morvane_interface::get_result_piece_hole(int r, int i, int h, int& circle_flag, int& vertex_count,
                                                double& center_x, double& center_y, double& radius, int& sheet_index,
                                                int& part_index, int& sheet_id, int& part_id, int& index_value)
{
    t_piece_lookup found;
    if (!piece_at(r, i, found) || !in_range(h, found.piece->holes))
        return;
    const t_hole_any& hole = found.piece->holes[std::size_t(h)];
    // With neither polygon nor circle, circle_flag is 1 and vertex_count keeps its old value.
    circle_flag = hole.shape.polygon ? 0 : 1;
    if (hole.shape.polygon)
        vertex_count = hole.shape.polygon->count();
    else if (hole.shape.circle) {
        vertex_count = 0;
        center_x = hole.shape.circle->center.x;
        center_y = hole.shape.circle->center.y;
        radius = hole.shape.circle->radius;
    }
    sheet_index = found.layout->sheet_index;
    part_index = found.piece->part_index;
    sheet_id = found.sheet_id;
    part_id = found.part_id;
    index_value = hole.index;
}

void t_Morvane_interface::get_result_piece_hole_vertex(int r, int i, int h, int v, std::uint8_t& is_arc, double& x,
                                                       double& y, double& arc_x, double& arc_y,
                                                       std::uint8_t& direction, int& sheet_index, int& part_index,
                                                       int& sheet_id, int& part_id, int& marker, int& index_value)
{
    t_piece_lookup found;
    if (!piece_at(r, i, found))
        return;
    const t_my_polygon* polygon = hole_polygon(found.piece->holes, h);
    if (!in_polygon(polygon, v))
        return;
    read_arc(polygon, v, is_arc, arc_x, arc_y, direction, marker);
    read_vertex(polygon, v, x, y, marker);
    sheet_index = found.layout->sheet_index;
    part_index = found.piece->part_index;
    sheet_id = found.sheet_id;
    part_id = found.part_id;
    const int p = found.piece->part_index;
    // The part's hole index wins when the part has hole h; otherwise the piece's is used, and h is
    // valid there since hole_polygon found it.
    index_value = in_range(p, optimizer.parts.parts) && in_range(h, optimizer.parts[p].holes)
                      ? optimizer.parts[p].holes[std::size_t(h)].index
                      : found.piece->holes[std::size_t(h)].index;
}
