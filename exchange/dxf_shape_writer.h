#pragma once
// One drawing written as one ASCII DXF file (AutoCAD 2007, AC1021). The
// caller creates a writer, declares the drawing unit (set_units) and the
// drawing's extents (set_extents, from which the active viewport is
// computed), adds closed polylines, lines and texts, each on a named layer,
// writes the file once with write_file and destroys the writer. Coordinates
// are used as given: the writer never scales or moves anything. It knows
// nothing of sheets or bars; the exports decide what is drawn.
//
// The file holds the constant sections of an empty metric drawing, then
// the entities grouped by kind (every polyline, every line, every text,
// each kind in the order of addition) with handles counted from hexadecimal
// 292 in that writing order. Texts and layer names are written as UTF-8;
// control characters in them become blanks and a layer name loses the
// characters a layer name may not hold (exchange/dxf_names.h). Numbers are
// "%lf" with a decimal point whatever the locale, and never "nan" or "inf".
//
// Qt-free.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/list_double_link.h"
#include "core/base/my_w_string.h"
#include "core/base/owning_list.h"
#include "core/geometry/real_point.h"

// A straight line.
class TDXFSegment {
public:
    t_real_point start;
    t_real_point end;
    double thickness = 0;  // written as group 39
    std::string layer;     // UTF-8
};

// One vertex of a closed polyline; an arc vertex bends the edge to the next
// vertex.
class t_dxf_node_info {
public:
    std::uint8_t is_arc = 0;
    t_real_point point;
    std::uint8_t clockwise = 0;
    double start_angle = 0;  // degrees, read for an arc only
    double end_angle = 0;
    double sweep_angle = 0;
    double bulge = 0;

    // tan(sweep / 4), negative for a clockwise arc; the stored bulge (0 for
    // a straight vertex) when the sweep is within 1e-6 of 0.
    double bulge_to_write() const;
};

// A closed polyline: a list of t_dxf_node_info vertices that it owns.
class TDXFPolygon : public t_list_double_link {
public:
    TDXFPolygon() = default;
    ~TDXFPolygon() override;
    void clear() override;

    std::string layer;  // UTF-8
    int color = 0;      // written as group 62
};

class TDXFText {
public:
    std::string layer;  // UTF-8
    std::string text;   // UTF-8
    t_real_point insertion;
    double height = 0;
    double rotation = 0;  // degrees
};

class TDXFShapeWriter {
public:
    TDXFShapeWriter() = default;
    ~TDXFShapeWriter();
    TDXFShapeWriter(const TDXFShapeWriter&) = delete;
    TDXFShapeWriter& operator=(const TDXFShapeWriter&) = delete;

    // The drawing-units code written as $INSUNITS.
    void set_units(int unit_code) { units_ = unit_code; }
    // A drawing without height (y_max not above y_min) gets a viewport of
    // height 1 and aspect 1.
    void set_extents(double x_min, double y_min, double x_max, double y_max);

    void add_line(const my_w_string& layer, double start_x, double start_y, double end_x, double end_y,
                  double thickness);
    // A closed polyline of colour 0 through (x1, y1), (x1, y2), (x2, y2),
    // (x2, y1).
    void add_rectangle(const my_w_string& layer, double x1, double y1, double x2, double y2);
    // An empty closed polyline for add_vertex.
    void add_polygon(const my_w_string& layer, int color);
    // Appends a vertex to the polyline added last (ignored when there is
    // none). The angles are read for an arc only; the sweep follows the
    // arc-edge rule.
    void add_vertex(double x, double y, bool is_arc, bool clockwise, double start_angle, double end_angle);
    void add_text(const my_w_string& layer, std::string_view utf8_text, double x, double y, double height,
                  double rotation);

    // The whole file as it is written.
    std::string file_text() const;
    // Writes the file through a temporary file beside it that replaces the
    // target only when every byte reached the disk; false when the file
    // could not be created, written or closed, and then nothing of it is
    // left. The user's locale is never touched.
    bool write_file(const my_w_string& path) const;

    // Deletes every record.
    void clear();

    const t_owning_list<TDXFPolygon>& polygons() const { return polygons_; }
    const t_owning_list<TDXFSegment>& lines() const { return lines_; }
    const t_owning_list<TDXFText>& texts() const { return texts_; }

    // The first entity handle; hexadecimal 292, above every handle of the
    // constant sections.
    static constexpr unsigned first_entity_handle = 0x292;

private:
    void append_viewport_table(std::string& out) const;
    void append_entities(std::string& out) const;

    t_owning_list<TDXFSegment> lines_;
    t_owning_list<TDXFPolygon> polygons_;
    t_owning_list<TDXFText> texts_;
    double x_min_ = 0;
    double y_min_ = 0;
    double x_max_ = 0;
    double y_max_ = 0;
    int units_ = 0;
};
