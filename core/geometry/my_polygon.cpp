/*
 * Implements the outline ring as vertices and edge records kept in parallel vectors, where edge i
 * joins vertex i to vertex i + 1, wrapping at the end. The measures come from both the chords and
 * the arc records, so recompute_arcs must bring the arc records in line with the vertices before
 * compute_bounds, compute_area or centroid give sound results, as read_xml does. Transforms move
 * vertices and arc data together but leave the caches alone, apart from translate, which also
 * shifts the bounds. Orientation is judged from the signed area, and reversing a ring rebuilds
 * both vectors so each edge record still matches its vertices.
 */
#include "core/geometry/my_polygon.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/base/tolerance.h"
#include "core/base/xml_value.h"

t_my_polygon::t_my_polygon(int n)
{
    // A zero or negative n leaves both vectors empty.
    if (n > 0) {
        vertices.resize(size_t(n));
        edges.resize(size_t(n));
    }
}

void t_my_polygon::assign(const t_my_polygon& other)
{
    if (this != &other)
        *this = other;
}

void t_my_polygon::release()
{
    vertices.clear();
    edges.clear();
    bounds.reset();
}

void t_my_polygon::remove_vertex(int i)
{
    // Edge i goes with vertex i. Edge i - 1 now reaches the old vertex i + 1 but keeps its old arc
    // data until recompute_arcs runs.
    vertices.erase(vertices.begin() + i);
    edges.erase(edges.begin() + i);
}

t_bounding_box t_my_polygon::outline_bounds() const
{
    t_bounding_box box;
    const int n = count();
    // An empty ring gives a zero box rather than an inverted one.
    if (n <= 0) {
        box.set_zero();
        return box;
    }
    box.min_corner = vertices[0];
    box.max_corner = vertices[0];
    for (const t_polygon_vertex& v : vertices) {
        if (v.x < box.min_corner.x)
            box.min_corner.x = v.x;
        if (v.x > box.max_corner.x)
            box.max_corner.x = v.x;
        if (v.y < box.min_corner.y)
            box.min_corner.y = v.y;
        if (v.y > box.max_corner.y)
            box.max_corner.y = v.y;
    }
    for (int i = 0; i < n; ++i) {
        const t_my_arc& e = edges[size_t(i)];
        if (!e.is_arc)
            continue;
        double min_x, min_y, max_x, max_y;
        // vertex(i + 1) wraps, so the last edge closes on vertex 0.
        e.extreme_bounds(vertex(i), vertex(i + 1), min_x, min_y, max_x, max_y);
        if (min_x < box.min_corner.x)
            box.min_corner.x = min_x;
        if (max_x > box.max_corner.x)
            box.max_corner.x = max_x;
        if (min_y < box.min_corner.y)
            box.min_corner.y = min_y;
        if (max_y > box.max_corner.y)
            box.max_corner.y = max_y;
    }
    box.recompute_size();
    return box;
}

void t_my_polygon::compute_bounds()
{
    bounds = outline_bounds();
}

// The arc segments count outward for a counter-clockwise arc and inward for
// a clockwise one, whatever the orientation of the ring.
static double arc_segment_signed(const t_my_arc& e)
{
    if (!e.is_arc)
        return 0;
    return e.direction == 1 ? -e.segment_area() : e.segment_area();
}

double t_my_polygon::signed_area() const
{
    const int n = count();
    double twice = 0;
    double segments = 0;
    for (int i = 0; i < n; ++i) {
        const t_polygon_vertex& a = vertices[size_t(i)];
        const t_polygon_vertex& b = vertex(i + 1);
        // The shoelace sum: a counter-clockwise unit square gives 2, for an area of 1. A ring of
        // two vertices, (0, 0) and (2, 0), with two counter-clockwise half arcs of radius 1 has
        // chord terms of 0 and segments of pi / 2 each, for an area of pi.
        twice += a.x * b.y - a.y * b.x;
        segments += arc_segment_signed(edges[size_t(i)]);
    }
    return twice / 2 + segments;
}

void t_my_polygon::compute_area()
{
    const double a = signed_area();
    area = a;
    // A clockwise square of area 1 gives -1, so area becomes 1 and counter_clockwise becomes 0.
    // The flag is never set back to 1 here, and values within 1e-6 of zero keep their sign.
    if (a < -1e-6) {
        counter_clockwise = 0;
        area = -a;
    }
}

void t_my_polygon::compute_perimeter()
{
    const int n = count();
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const t_my_arc& e = edges[size_t(i)];
        // Arcs count their length; straight edges count their chord.
        sum += e.is_arc ? e.length() : point_distance(vertices[size_t(i)], vertex(i + 1));
    }
    perimeter = sum;
}

t_real_point t_my_polygon::centroid() const
{
    const double a = signed_area();
    const t_bounding_box box = outline_bounds();
    // The zero-area test scales with the squared diagonal, so it does not depend on the units of
    // the outline.
    const double scale = box.width * box.width + box.height * box.height;
    if (!(std::fabs(a) > 1e-12 * scale))
        return box.center();

    // Chord polygon moments, plus the moment of every arc segment about its
    // own centroid on the arc's bisector.
    const int n = count();
    double mx = 0;
    double my = 0;
    for (int i = 0; i < n; ++i) {
        const t_polygon_vertex& p = vertices[size_t(i)];
        const t_polygon_vertex& q = vertex(i + 1);
        const double cross = p.x * q.y - p.y * q.x;
        // First moments of the chord polygon; dividing by the signed area at the end keeps the
        // result right for either turn.
        mx += cross * (p.x + q.x) / 6;
        my += cross * (p.y + q.y) / 6;
        const t_my_arc& e = edges[size_t(i)];
        if (!e.is_arc)
            continue;
        const double t = degrees_to_radians(e.sweep_angle);
        const double denominator = 3 * (t - std::sin(t));
        if (!(denominator > 0))
            continue;
        const double half = std::sin(t / 2);
        // The distance from the circle centre to a segment's centroid; a half circle (t = pi)
        // gives 4r / (3 pi).
        const double distance = 4 * std::fabs(e.radius) * half * half * half / denominator;
        // The bisector angle: it lies below start_angle for clockwise arcs and above it for
        // counter-clockwise ones.
        const double middle = degrees_to_radians(e.direction == 1 ? e.start_angle - e.sweep_angle / 2
                                                                  : e.start_angle + e.sweep_angle / 2);
        const double segment = arc_segment_signed(e);
        // Segment area times segment centroid, with the same sign the segment takes in
        // signed_area.
        mx += segment * (e.center.x + distance * std::cos(middle));
        my += segment * (e.center.y + distance * std::sin(middle));
    }
    return t_real_point(mx / a, my / a);
}

t_real_point t_my_polygon::bounds_center() const
{
    return bounds.center();
}

t_real_point t_my_polygon::get_reference_point(int kind, const t_real_point& point) const
{
    switch (kind) {
    case 1:
        return bounds_center();
    case 2:
        return centroid();
    default:
        return point;
    }
}

bool t_my_polygon::equals_within(const t_my_polygon& other, double tolerance) const
{
    const int n = count();
    // The cheap checks come first; the area cache must be current on both sides.
    if (n != other.count() || !equal_within(area, other.area, tolerance))
        return false;
    if (n == 0)
        return true;
    int s = -1;
    // Finds the first vertex of other that matches this polygon's vertex 0; later matches are not
    // tried.
    for (int i = 0; i < n; ++i) {
        if (equal_within(other.vertices[size_t(i)].x, vertices[0].x, tolerance) &&
            equal_within(other.vertices[size_t(i)].y, vertices[0].y, tolerance)) {
            s = i;
            break;
        }
    }
    if (s < 0)
        return false;
    // Same order and same turn are required, so a reversed copy of the ring compares unequal.
    for (int j = 0; j < n; ++j) {
        const t_polygon_vertex& o = other.vertex(s + j);
        if (!equal_within(vertices[size_t(j)].x, o.x, tolerance) ||
            !equal_within(vertices[size_t(j)].y, o.y, tolerance))
            return false;
    }
    for (int k = 0; k < n; ++k) {
        const t_my_arc& mine = edges[size_t(k)];
        const t_my_arc& theirs = other.edge(s + k);
        if (mine.is_arc != theirs.is_arc)
            return false;
        // For arcs only the flag and the centre are compared; radius, direction and angles are
        // not.
        if (mine.is_arc && (!equal_within(mine.center.x, theirs.center.x, tolerance) ||
                            !equal_within(mine.center.y, theirs.center.y, tolerance)))
            return false;
    }
    return true;
}

// Brings an angle that a rotation pushed out of [0, 360) back once.
static double bring_back(double a)
{
    // Example: 350 + 30 gives 20, and -30 gives 330; angles in [-1e-6, 0) stay as they are.
    if (a >= 360)
        return a - 360;
    if (a < -1e-6)
        return a + 360;
    return a;
}

void t_my_polygon::rotate(const t_real_point& point, double angle)
{
    for (t_polygon_vertex& v : vertices)
        rotate_point_about(v, point, angle);
    const int n = count();
    for (int i = 0; i < n; ++i) {
        t_my_arc& e = edges[size_t(i)];
        if (!e.is_arc)
            continue;
        rotate_point_about(e.center, point, angle);
        // Radius and sweep survive a rotation; the angles shift by the rotation angle, in degrees.
        e.start_angle = bring_back(e.start_angle + angle);
        e.end_angle = bring_back(e.end_angle + angle);
        // Arc end points follow the rotated vertices, while straight edges keep their old end
        // points, and the bounds are not recomputed.
        e.start_point = vertices[size_t(i)];
        e.end_point = vertex(i + 1);
    }
}

// Mirrors the ring across one axis: the coordinate named by `axis` is
// negated and every arc turns the other way.
static void mirror_ring(t_my_polygon& p, double t_real_point::*axis, double (*mirror_angle)(double))
{
    for (t_polygon_vertex& v : p.vertices)
        v.*axis = -(v.*axis);
    for (t_my_arc& e : p.edges) {
        if (!e.is_arc)
            continue;
        // A reflection reverses the turn of each arc. The vertex order stays, so the ring's own
        // turn reverses too, while counter_clockwise is left as it was.
        e.direction = uint8_t(1 - e.direction);
        e.center.*axis = -(e.center.*axis);
        e.start_point.*axis = -(e.start_point.*axis);
        e.end_point.*axis = -(e.end_point.*axis);
        e.start_angle = mirror_angle(e.start_angle);
        e.end_angle = mirror_angle(e.end_angle);
    }
}

void t_my_polygon::mirror_x()
{
    // Negating x reflects across the y axis, and the angles are mirrored to match.
    mirror_ring(*this, &t_real_point::x, mirror_angle_about_y_axis);
}

void t_my_polygon::mirror_y()
{
    mirror_ring(*this, &t_real_point::y, mirror_angle_about_x_axis);
}

void t_my_polygon::translate(double dx, double dy)
{
    for (t_polygon_vertex& v : vertices) {
        v.x += dx;
        v.y += dy;
    }
    for (t_my_arc& e : edges) {
        // Straight edges are shifted too, so their stored end points stay with the vertices.
        e.center.x += dx;
        e.center.y += dy;
        e.start_point.x += dx;
        e.start_point.y += dy;
        e.end_point.x += dx;
        e.end_point.y += dy;
    }
    // The box moves with the ring, so no compute_bounds call is needed after a translation.
    bounds.min_corner.x += dx;
    bounds.min_corner.y += dy;
    bounds.max_corner.x += dx;
    bounds.max_corner.y += dy;
}

bool t_my_polygon::is_clockwise(double tolerance) const
{
    // Twice the signed area, arc segments included: a ring of two half
    // circles has chords that cancel, and only its arcs tell its turn.
    return compare_within(2 * signed_area(), 0, tolerance) <= 0;
}

void t_my_polygon::reverse_ring()
{
    const int n = count();
    std::vector<t_polygon_vertex> new_vertices(static_cast<size_t>(n));
    std::vector<t_my_arc> new_edges(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) {
        new_vertices[size_t(j)] = vertices[size_t(n - 1 - j)];
        // New edge j joins old vertex n-1-j to old vertex n-2-j, which is old edge n-2-j walked
        // backwards. For n = 3, the new edges come from old edges 1 and 0, and then from old edge
        // 2 through the wrap of -1.
        t_my_arc e = edge(n - 2 - j);
        if (e.is_arc)
            e.direction = uint8_t(1 - e.direction);
        // Swapped on straight edges too; the sweep is unchanged, since the same arc is walked the
        // other way.
        std::swap(e.start_angle, e.end_angle);
        std::swap(e.start_point, e.end_point);
        e.bulge = -e.bulge;
        new_edges[size_t(j)] = e;
    }
    vertices = std::move(new_vertices);
    edges = std::move(new_edges);
}

void t_my_polygon::make_counter_clockwise(double tolerance)
{
    // A ring that is already counter-clockwise keeps its flag as it is; only a reversal sets the
    // flag.
    if (count() == 0 || !is_clockwise(tolerance))
        return;
    reverse_ring();
    counter_clockwise = 1;
}

bool t_my_polygon::is_axis_parallel_rectangle(double tolerance) const
{
    if (count() != 4)
        return false;
    for (const t_my_arc& e : edges)
        if (e.is_arc)
            return false;
    auto eq = [tolerance](double a, double b) { return equal_within(a, b, tolerance); };
    const t_polygon_vertex* v = vertices.data();
    // Either order of sides: vertical first, as in (0,0) (0,2) (3,2) (3,0), or horizontal first.
    return (eq(v[0].x, v[1].x) && eq(v[1].y, v[2].y) && eq(v[2].x, v[3].x) && eq(v[3].y, v[0].y)) ||
           (eq(v[0].y, v[1].y) && eq(v[1].x, v[2].x) && eq(v[2].y, v[3].y) && eq(v[3].x, v[0].x));
}

void t_my_polygon::recompute_arcs(double /*tolerance*/)
{
    const int n = count();
    for (int i = 0; i < n; ++i) {
        t_my_arc& e = edges[size_t(i)];
        // The radius comes from the start vertex, then the angles and sweep follow in that order;
        // an existing bulge is kept.
        if (e.is_arc) {
            e.start_point = vertices[size_t(i)];
            e.end_point = vertex(i + 1);
            e.compute_radius();
            e.compute_angles();
            if (std::fabs(e.bulge) <= 1e-6)
                e.compute_bulge();
        } else if (std::fabs(e.bulge) > 1e-6) {
            e.start_point = vertices[size_t(i)];
            e.end_point = vertex(i + 1);
            // A straight edge with a bulge becomes a full arc record here.
            e.compute_from_bulge();
        }
    }
}

void t_my_polygon::recompute_arc_radii(double /*tolerance*/)
{
    const int n = count();
    for (int i = 0; i < n; ++i) {
        t_my_arc& e = edges[size_t(i)];
        if (!e.is_arc)
            continue;
        // The radius is taken from the centre to vertex i. The angles use the stored start and end
        // points, which this loop does not refresh.
        e.radius = point_distance(e.center, vertices[size_t(i)]);
        e.compute_angles();
    }
}

void t_my_polygon::write_xml(pugi::xml_node element) const
{
    const int n = count();
    xml_append_int(element, "num_vertices", n);
    for (int i = 0; i < n; ++i) {
        const t_polygon_vertex& v = vertices[size_t(i)];
        const t_my_arc& e = edges[size_t(i)];
        pugi::xml_node node = element.append_child("vertex");
        xml_append_double(node, "x", v.x);
        xml_append_double(node, "y", v.y);
        // The bulge is written for any edge that has one. The arc element is written only for
        // arcs, so is_arc is absent for straight edges and reads back as 0.
        if (e.bulge > 1e-6 || e.bulge < -1e-6)
            xml_append_double(node, "bulge", e.bulge);
        if (!e.is_arc)
            continue;
        xml_append_int(node, "is_arc", e.is_arc);
        pugi::xml_node arc = node.append_child("arc");
        xml_append_int(arc, "direction", e.direction);
        xml_append_double(arc, "center_x", e.center.x);
        xml_append_double(arc, "center_y", e.center.y);
        xml_append_double(arc, "radius", e.radius);
        xml_append_double(arc, "start_angle", e.start_angle);
        xml_append_double(arc, "end_angle", e.end_angle);
        xml_append_double(arc, "sweep_angle", e.sweep_angle);
    }
}

bool t_my_polygon::read_xml(pugi::xml_node element)
{
    // Cleared first, so a failure before sizing leaves an empty ring.
    vertices.clear();
    edges.clear();
    long long n = 0;
    xml_read_int(element, "num_vertices", n);

    // The count only confirms the vertex elements present: a negative count,
    // or one that promises more vertices than the file holds, reads as an
    // empty polygon instead of sizing arrays after it.
    long long present = 0;
    for (pugi::xml_node v = element.child("vertex"); v; v = v.next_sibling("vertex"))
        ++present;
    if (n < 0 || n > present)
        return false;

    // n is at most present, so node stays valid through the whole loop.
    vertices.resize(size_t(n));
    edges.resize(size_t(n));
    pugi::xml_node node = element.child("vertex");
    for (size_t i = 0; i < size_t(n); ++i, node = node.next_sibling("vertex")) {
        t_polygon_vertex& v = vertices[i];
        t_my_arc& e = edges[i];
        // On failure the vectors stay sized to n, filled up to this vertex, with no measures
        // computed.
        if (!xml_read_double(node, "x", v.x) || !xml_read_double(node, "y", v.y))
            return false;
        if (!xml_read_flag(node, "is_arc", e.is_arc))
            e.is_arc = 0;
        if (e.is_arc) {
            pugi::xml_node arc = node.child("arc");
            if (!arc || !xml_read_flag(arc, "direction", e.direction) ||
                !xml_read_double(arc, "center_x", e.center.x) || !xml_read_double(arc, "center_y", e.center.y) ||
                !xml_read_double(arc, "radius", e.radius) || !xml_read_double(arc, "start_angle", e.start_angle) ||
                !xml_read_double(arc, "end_angle", e.end_angle) ||
                !xml_read_double(arc, "sweep_angle", e.sweep_angle))
                return false;
        }
        // A missing bulge reads as 0, which matches an edge written without one.
        if (!xml_read_double(node, "bulge", e.bulge))
            e.bulge = 0;
    }
    // Arc data first: the file's radii and angles give way to those of the
    // vertices and centres, and the measures must use the same arcs.
    recompute_arcs(1e-6);
    compute_bounds();
    compute_area();
    return true;
}
