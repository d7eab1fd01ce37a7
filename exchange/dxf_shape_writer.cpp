/*
 * Collects polylines, lines and texts in three lists and turns them, with the stored extents and
 * unit code, into the whole text of a DXF file. file_text stitches the constant sections around
 * three computed parts: the $INSUNITS value, the active VPORT record derived from the extents, and
 * the ENTITIES section. add_vertex always appends to the polyline added last, so add_polygon must
 * come before its vertices. write_file builds the text in memory and hands it to
 * write_file_atomically in one piece.
 */
#include "exchange/dxf_shape_writer.h"

#include <cmath>
#include <cstdio>

#include "core/geometry/my_arc.h"
#include "exchange/dxf_fixed_sections.h"
#include "exchange/dxf_file_text.h"
#include "exchange/dxf_names.h"
#include "platform/atomic_file.h"

namespace {

// Handles are written in lower-case hexadecimal.
std::string entity_handle_text(unsigned handle)
{
    // Sixteen bytes hold the hex digits of a 32-bit unsigned plus the terminator; 0x292 becomes
    // "292".
    char text[16];
    std::snprintf(text, sizeof text, "%x", handle);
    return text;
}

constexpr double degrees_to_radians_factor = 3.14159265358979323846 / 180.0;

}  // namespace

double t_dxf_node_info::bulge_to_write() const
{
    // Straight vertices keep a sweep of 0 and fall back to the stored bulge, which add_vertex
    // leaves at 0.
    if (std::fabs(sweep_angle) <= 1e-6)
        return bulge;
    // The bulge is the tangent of a quarter of the sweep. A 180-degree arc gives tan(45°) = 1 and
    // a 90-degree arc about 0.414, and a clockwise arc takes the negative sign.
    const double quarter = sweep_angle / 4 * degrees_to_radians_factor;
    const double tangent = std::sin(quarter) / std::cos(quarter);
    return clockwise ? -tangent : tangent;
}

TDXFPolygon::~TDXFPolygon()
{
    clear();
}

void TDXFPolygon::clear()
{
    // Each item was allocated as a t_dxf_node_info by add_vertex. It is deleted here and its
    // pointer nulled before the base list frees its nodes.
    for (t_node* node = head; node; node = node->next) {
        delete static_cast<t_dxf_node_info*>(node->item);
        node->item = nullptr;
    }
    t_list_double_link::clear();
}

TDXFShapeWriter::~TDXFShapeWriter()
{
    clear();
}

void TDXFShapeWriter::set_extents(double x_min, double y_min, double x_max, double y_max)
{
    x_min_ = x_min;
    y_min_ = y_min;
    x_max_ = x_max;
    y_max_ = y_max;
}

void TDXFShapeWriter::add_line(const my_w_string& layer, double start_x, double start_y, double end_x, double end_y,
                               double thickness)
{
    auto* line = new TDXFSegment();
    line->start.set(start_x, start_y);
    line->end.set(end_x, end_y);
    line->thickness = thickness;
    // The layer name is cleaned once here, so append_entities writes it as stored.
    line->layer = dxf_layer_name(layer);
    lines_.append_owned(line);
}

void TDXFShapeWriter::add_rectangle(const my_w_string& layer, double x1, double y1, double x2, double y2)
{
    // The polyline must exist first, because add_vertex appends to the last polyline. The edge
    // back to (x1, y1) comes from the closed flag that append_entities writes.
    add_polygon(layer, 0);
    add_vertex(x1, y1, false, false, 0, 0);
    add_vertex(x1, y2, false, false, 0, 0);
    add_vertex(x2, y2, false, false, 0, 0);
    add_vertex(x2, y1, false, false, 0, 0);
}

void TDXFShapeWriter::add_polygon(const my_w_string& layer, int color)
{
    auto* polygon = new TDXFPolygon();
    polygon->layer = dxf_layer_name(layer);
    polygon->color = color;
    polygons_.append_owned(polygon);
}

void TDXFShapeWriter::add_vertex(double x, double y, bool is_arc, bool clockwise, double start_angle,
                                 double end_angle)
{
    auto* polygon = static_cast<TDXFPolygon*>(polygons_.last_item());
    // A vertex added while there is no polyline yet is dropped without an error.
    if (!polygon)
        return;
    auto* vertex = new t_dxf_node_info();
    vertex->point.set(x, y);
    vertex->is_arc = is_arc ? 1 : 0;
    vertex->clockwise = clockwise ? 1 : 0;
    if (is_arc) {
        vertex->start_angle = start_angle;
        vertex->end_angle = end_angle;
        t_my_arc arc;
        // The sweep comes from t_my_arc, using the vertex's clockwise flag as its direction, and
        // bulge_to_write later turns it into the written bulge.
        arc.direction = vertex->clockwise;
        arc.start_angle = start_angle;
        arc.end_angle = end_angle;
        arc.compute_sweep();
        vertex->sweep_angle = arc.sweep_angle;
    }
    polygon->append(vertex);
}

void TDXFShapeWriter::add_text(const my_w_string& layer, std::string_view utf8_text, double x, double y,
                               double height, double rotation)
{
    auto* text = new TDXFText();
    text->layer = dxf_layer_name(layer);
    // Control characters are replaced so the text stays on its one DXF value line.
    text->text = dxf_text_value(utf8_text);
    text->insertion.set(x, y);
    text->height = height;
    text->rotation = rotation;
    texts_.append_owned(text);
}

void TDXFShapeWriter::clear()
{
    // Only the added records go; the extents and unit code stay as they were set.
    lines_.clear();
    polygons_.clear();
    texts_.clear();
}

void TDXFShapeWriter::append_viewport_table(std::string& out) const
{
    // A drawing without height has no aspect: a unit square is shown.
    const double height = y_max_ - y_min_;
    // Zero, negative, NaN and infinite heights all fail this test. Without set_extents every bound
    // is 0, giving a view height of 1 and an aspect of 1.
    const bool has_height = height > 0 && std::isfinite(height);
    // Extents 0..2100 by 0..1000 give a view height of 1200 and an aspect of 2.1.
    const double view_height = has_height ? height * 1.2 : 1.0;
    const double aspect = has_height ? (x_max_ - x_min_) / height : 1.0;
    constexpr double centre_factor = 1 / 2.1;

    append_dxf_group(out, 0, "TABLE");
    append_dxf_group(out, 2, "VPORT");
    // The table has handle 8 and its one record has handle EA, owned by 8 through group 330. Both
    // handles lie below 292, where entity handles start.
    append_dxf_group(out, 5, "8");
    append_dxf_group(out, 330, "0");
    append_dxf_group(out, 100, "AcDbSymbolTable");
    append_dxf_group(out, 70, 1);
    append_dxf_group(out, 0, "VPORT");
    append_dxf_group(out, 5, "EA");
    append_dxf_group(out, 330, "8");
    append_dxf_group(out, 100, "AcDbSymbolTableRecord");
    append_dxf_group(out, 100, "AcDbViewportTableRecord");
    append_dxf_group(out, 2, "*Active");
    append_dxf_group(out, 70, 0);
    struct t_fixed {
        int code;
        const char* value;
    };
    for (const t_fixed& group : {t_fixed{10, "0.0"}, {20, "0.0"}, {11, "1.0"}, {21, "1.0"}, {12, "0.0"},
                                 {22, "0.0"}, {13, "0.0"}, {23, "0.0"}, {14, "10.0"}, {24, "10.0"},
                                 {15, "10.0"}, {25, "10.0"}, {16, "0.0"}, {26, "0.0"}, {36, "1.0"}})
        append_dxf_group(out, group.code, group.value);
    // Groups 17 and 27 take the sum of the bounds divided by 2.1; for extents 0..2100 by 0..1000
    // that is 1000 and about 476.19.
    append_dxf_group_double(out, 17, (x_max_ + x_min_) * centre_factor);
    append_dxf_group_double(out, 27, (y_max_ + y_min_) * centre_factor);
    append_dxf_group(out, 37, "0.0");
    append_dxf_group_double(out, 40, view_height);
    append_dxf_group_double(out, 41, aspect);
    for (const t_fixed& group :
         {t_fixed{42, "50.0"}, {43, "0.0"}, {44, "0.0"}, {50, "0.0"}, {51, "0.0"}, {71, "0"}, {72, "1000"},
          {73, "1"}, {74, "3"}, {75, "0"}, {76, "1"}, {77, "0"}, {78, "0"}, {281, "0"}, {65, "1"}, {110, "0.0"},
          {120, "0.0"}, {130, "0.0"}, {111, "1.0"}, {121, "0.0"}, {131, "0.0"}, {112, "0.0"}, {122, "1.0"},
          {132, "0.0"}, {79, "0"}, {146, "0.0"}, {1001, "ACAD_NAV_VCDISPLAY"}, {1070, "3"}})
        append_dxf_group(out, group.code, group.value);
    append_dxf_group(out, 0, "ENDTAB");
}

void TDXFShapeWriter::append_entities(std::string& out) const
{
    // Handles run on across all three kinds in writing order, so two polylines and one line get
    // 292, 293 and 294.
    unsigned handle = first_entity_handle;
    for (auto* node = polygons_.head; node; node = node->next) {
        const auto* polygon = t_owning_list<TDXFPolygon>::item(node);
        append_dxf_group(out, 0, "LWPOLYLINE");
        append_dxf_group(out, 5, entity_handle_text(handle++));
        append_dxf_group(out, 8, polygon->layer);
        append_dxf_group(out, 62, polygon->color);
        append_dxf_group(out, 370, "-1");
        append_dxf_group(out, 6, "BYLAYER");
        append_dxf_group(out, 100, "AcDbEntity");
        append_dxf_group(out, 100, "AcDbPolyline");
        // Group 90 is the vertex count, and 70 = 1 marks the polyline closed, so no vertex repeats
        // the first point.
        append_dxf_group(out, 90, polygon->count);
        append_dxf_group(out, 70, 1);
        for (auto* vertex_node = polygon->head; vertex_node; vertex_node = vertex_node->next) {
            const auto* vertex = static_cast<const t_dxf_node_info*>(vertex_node->item);
            append_dxf_group_double(out, 10, vertex->point.x);
            append_dxf_group_double(out, 20, vertex->point.y);
            append_dxf_group_double(out, 30, 0.0);
            // Every vertex carries its bulge, which is 0 for a straight edge.
            append_dxf_group_double(out, 42, vertex->bulge_to_write());
        }
    }
    for (auto* node = lines_.head; node; node = node->next) {
        const auto* line = t_owning_list<TDXFSegment>::item(node);
        append_dxf_group(out, 0, "LINE");
        append_dxf_group(out, 5, entity_handle_text(handle++));
        append_dxf_group(out, 100, "AcDbEntity");
        append_dxf_group(out, 100, "AcDbLine");
        append_dxf_group(out, 8, line->layer);
        append_dxf_group_double(out, 39, line->thickness);
        append_dxf_group(out, 6, "BYLAYER");
        append_dxf_group_double(out, 10, line->start.x);
        append_dxf_group_double(out, 20, line->start.y);
        append_dxf_group(out, 30, "0.0");
        append_dxf_group_double(out, 11, line->end.x);
        append_dxf_group_double(out, 21, line->end.y);
        append_dxf_group(out, 31, "0.0");
    }
    for (auto* node = texts_.head; node; node = node->next) {
        const auto* text = t_owning_list<TDXFText>::item(node);
        append_dxf_group(out, 0, "TEXT");
        append_dxf_group(out, 5, entity_handle_text(handle++));
        append_dxf_group(out, 100, "AcDbEntity");
        append_dxf_group(out, 8, text->layer);
        append_dxf_group(out, 100, "AcDbText");
        append_dxf_group_double(out, 10, text->insertion.x);
        append_dxf_group_double(out, 20, text->insertion.y);
        append_dxf_group(out, 30, "0.0");
        append_dxf_group_double(out, 40, text->height);
        append_dxf_group(out, 1, text->text);
        append_dxf_group_double(out, 50, text->rotation);
        append_dxf_group(out, 100, "AcDbText");
    }
}

std::string TDXFShapeWriter::file_text() const
{
    std::string out = dxf_header_head();
    append_dxf_line(out, "$INSUNITS");
    append_dxf_line(out, "\t\t70");
    append_dxf_line(out, "\t\t" + std::to_string(units_));
    append_dxf_line(out, "\t\t9");
    out += dxf_header_tail();
    // The tail ends by opening TABLES, so this VPORT table is written before the remaining
    // constant tables and the BLOCKS section.
    append_viewport_table(out);
    out += dxf_tables_rest_and_blocks();
    append_dxf_group(out, 0, "SECTION");
    append_dxf_group(out, 2, "ENTITIES");
    append_entities(out);
    append_dxf_group(out, 0, "ENDSEC");
    // The entities sit between BLOCKS and OBJECTS, and the objects' fixed handles all stay below
    // 292.
    out += dxf_objects_section();
    append_dxf_line(out, "0");
    out += "EOF";
    return out;
}

bool TDXFShapeWriter::write_file(const my_w_string& path) const
{
    // The path is passed on as UTF-8, and the result is whatever write_file_atomically returns.
    return write_file_atomically(path.to_utf8().c_str(), file_text());
}
