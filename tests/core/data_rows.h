#pragma once
// Rows and outlines for tests, in the XML form the data files hold.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"
#include "fraction_values.h"

inline std::string polygon_xml(std::initializer_list<std::pair<double, double>> points)
{
    std::string xml = "<polygon><num_vertices>" + std::to_string(points.size()) + "</num_vertices>";
    for (const auto& [x, y] : points)
        xml += "<vertex><x>" + std::to_string(x) + "</x><y>" + std::to_string(y) + "</y></vertex>";
    return xml + "</polygon>";
}

// An axis-parallel rectangle, counter-clockwise from its lower left corner.
inline std::string rectangle_xml(double x1, double y1, double x2, double y2)
{
    return polygon_xml({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

inline std::string circle_xml(double x, double y, double radius)
{
    return "<circle><center_x>" + std::to_string(x) + "</center_x><center_y>" + std::to_string(y) +
           "</center_y><radius>" + std::to_string(radius) + "</radius></circle>";
}

// A "shape" element of a part or stock row: the outline, then the holes.
inline std::string shape_xml(const std::string& outline, std::initializer_list<std::string> holes = {})
{
    std::string xml = "<shape><main_shape>" + outline + "</main_shape>";
    if (holes.size() > 0) {
        xml += "<holes>";
        for (const std::string& hole : holes)
            xml += "<hole>" + hole + "</hole>";
        xml += "</holes>";
    }
    return xml + "</shape>";
}

// A "shape" element whose outline cannot be read whole: its second vertex
// is an arc without its centre, as in a file cut off while it was written.
inline std::string shape_cut_short_xml()
{
    return "<shape><main_shape><polygon><num_vertices>3</num_vertices><vertex><x>0</x><y>0</y></vertex>"
           "<vertex><x>300</x><y>0</y><is_arc>1</is_arc><arc><direction>1</direction></arc></vertex>"
           "<vertex><x>150</x><y>200</y></vertex></polygon></main_shape></shape>";
}

// The element named name of a parsed document of xml.
inline pugi::xml_node parse_element(pugi::xml_document& doc, const std::string& xml, const char* name)
{
    EXPECT_TRUE(doc.load_string(xml.c_str())) << xml;
    return doc.child(name);
}

// A record read from <row>inner_xml</row>.
template <typename Record>
Record read_row(const std::string& inner_xml)
{
    pugi::xml_document doc;
    Record record;
    EXPECT_TRUE(record.read_xml(parse_element(doc, "<row>" + inner_xml + "</row>", "row")));
    return record;
}

// A part or stock row of the given size and label, of the rectangular kind.
template <typename Record>
Record sized_row(const char* length, const char* width, const char16_t* label = u"")
{
    Record record;
    record.kind = 2;
    record.length = frac(length);
    record.width = frac(width);
    record.label = my_w_string(label);
    return record;
}
