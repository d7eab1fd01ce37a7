#pragma once
// Independent checks of the DXF files the tests write.
//
// dxf_structure_problems is our own: lines in pairs with CR LF on every line
// and none after the final "EOF", integer group codes, sections, tables and
// blocks opened and closed, unique handles, no handle of the constant
// sections at or above hexadecimal 292 (the first entity handle), and no
// "nan" or "inf" in a number.
//
// read_dxf_file runs the independent reader (ezdxf) on the file: its audit
// must report no error and no fix, and it returns what the reader read of
// every entity, for a test to compare with what it drew.

#include <string>
#include <utility>
#include <vector>

std::vector<std::string> dxf_structure_problems(const std::string& bytes);

struct t_read_vertex {
    double x = 0;
    double y = 0;
    double bulge = 0;
};

struct t_read_entity {
    std::string kind;  // LWPOLYLINE, LINE or TEXT
    std::string handle;
    std::string layer;
    int color = 0;
    bool closed = false;
    std::vector<t_read_vertex> vertices;  // polylines
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, thickness = 0;  // lines
    double x = 0, y = 0, height = 0, rotation = 0;  // texts
    std::string text;
};

struct t_read_dxf {
    bool ran = false;  // the reader ran and read the file
    std::string reader_version;
    int audit_errors = -1;
    int audit_fixes = -1;
    std::vector<std::string> audit_messages;
    int units = -1;
    std::vector<t_read_entity> entities;
    std::string raw_output;

    std::vector<const t_read_entity*> of_kind(const std::string& kind) const;
};

t_read_dxf read_dxf_file(const std::string& path);

// Both checks with gtest expectations; returns what the reader read.
t_read_dxf checked_dxf_file(const std::string& path);

std::string read_file_bytes(const std::string& path);

// The corners of a polyline the reader read, for comparing with a drawing.
using point_list = std::vector<std::pair<double, double>>;

inline point_list points(const t_read_entity& polyline)
{
    point_list found;
    for (const t_read_vertex& v : polyline.vertices)
        found.emplace_back(v.x, v.y);
    return found;
}
