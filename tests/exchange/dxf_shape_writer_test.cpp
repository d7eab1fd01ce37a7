/*
 * Tests TDXFShapeWriter, which collects polylines, lines and texts with their layers and writes
 * them into a complete DXF file with fixed header, table and object sections. Where a file is
 * written, it goes through checked_dxf_file, so both the structure walk and the external reader
 * must accept it; other tests compare exact bytes of file_text. Entity handles are given at
 * writing time from 0x292 on, in the order polylines, lines, texts, whatever order the shapes were
 * added in. The tested inputs are mended, not refused: non-finite numbers become 0, bad layer
 * characters become _, control characters in texts become spaces, and blank layers become 0.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>

#include "../core/comma_locale.h"
#include "../core/scratch_folder.h"
#include "dxf_checks.h"
#include "exchange/dxf_fixed_sections.h"
#include "exchange/dxf_shape_writer.h"

namespace {

// Layer 0 is used for shapes whose layer does not matter to the test.
const my_w_string layer_0(u"0");

// The value lines that follow code lines equal to code inside the named
// table record, e.g. the groups of VPORT *Active.
std::string group_after(const std::string& file, const std::string& anchor, const std::string& code)
{
    // A marker text is returned in place of a value when the anchor or the group is missing, so a
    // failed comparison shows what was missing.
    const std::size_t from = file.find(anchor);
    if (from == std::string::npos)
        return "<no " + anchor + ">";
    const std::string needle = "\r\n" + code + "\r\n";
    const std::size_t at = file.find(needle, from);
    if (at == std::string::npos)
        return "<no group " + code + ">";
    const std::size_t value = at + needle.size();
    return file.substr(value, file.find("\r\n", value) - value);
}

std::string entities_of(const std::string& file)
{
    // The result runs from the ENTITIES name up to just before ENDSEC. An empty section therefore
    // leaves only the 0 code line of the closing pair.
    const std::size_t from = file.find("ENTITIES\r\n");
    return file.substr(from, file.find("ENDSEC", from) - from);
}

TEST(dxf_shape_writer, empty_drawing_is_a_complete_file)
{
    scratch_folder folder;
    TDXFShapeWriter writer;
    writer.set_units(4);
    writer.set_extents(0, 0, 100, 50);
    const std::string path = folder.file("empty.dxf");
    ASSERT_TRUE(writer.write_file(my_w_string(path.c_str())));
    const t_read_dxf read = checked_dxf_file(path);
    EXPECT_TRUE(read.entities.empty());
    EXPECT_EQ(read.units, 4);
    const std::string bytes = scratch_folder::read(path);
    EXPECT_EQ(entities_of(bytes), "ENTITIES\r\n0\r\n");
    // The file ends with EOF and no line end.
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "0\r\nEOF");
    EXPECT_NE(bytes.find("$ACADVER\r\n\t1\r\nAC1021\r\n"), std::string::npos);
    // Code lines in the header are indented with tabs, and the units value 4 set through set_units
    // appears as the $INSUNITS value.
    EXPECT_NE(bytes.find("\r\n\t9\r\n$INSUNITS\r\n\t\t70\r\n\t\t4\r\n\t\t9\r\n$HYPERLINKBASE\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("$HANDSEED\r\n\t5\r\n100000\r\n"), std::string::npos);
    // No CLASSES section is written at all.
    EXPECT_EQ(bytes.find("CLASSES"), std::string::npos);
}

TEST(dxf_shape_writer, header_holds_its_variables_in_order)
{
    const auto names = dxf_header_variable_names();
    const auto insunits = std::find(names.begin(), names.end(), "$INSUNITS");
    ASSERT_NE(insunits, names.end());
    // $INSUNITS sits at index 188, between $LWDISPLAY and $HYPERLINKBASE.
    EXPECT_EQ(insunits - names.begin(), 188);
    EXPECT_EQ(names.front(), "$ACADVER");
    EXPECT_EQ(*(insunits - 1), "$LWDISPLAY");
    EXPECT_EQ(*(insunits + 1), "$HYPERLINKBASE");
    EXPECT_EQ(names.back(), "$OLESTARTUP");
    const std::string& head = dxf_header_head();
    std::size_t at = 0;
    // dxf_header_head must hold every name before $INSUNITS in list order. Each search starts one
    // past the previous match, so a name out of order is not found.
    for (auto name = names.begin(); name != insunits; ++name) {
        const std::size_t found = head.find("\r\n" + *name + "\r\n", at);
        ASSERT_NE(found, std::string::npos) << *name;
        at = found + 1;
    }
}

TEST(dxf_shape_writer, objects_use_handles_from_c_to_28e)
{
    const std::string& objects = dxf_objects_section();
    int count = 0;
    int dictionaries = 0;
    unsigned lowest = ~0u;
    unsigned highest = 0;
    std::size_t at = 0;
    // Each object record starts with a tab-indented 0 code. SECTION and ENDSEC mark the section
    // and are not counted as objects.
    while ((at = objects.find("\t0\r\n", at)) != std::string::npos) {
        const std::size_t type_start = at + 4;
        const std::string type = objects.substr(type_start, objects.find("\r\n", type_start) - type_start);
        at = type_start;
        if (type == "ENDSEC" || type == "SECTION")
            continue;
        ++count;
        dictionaries += type == "DICTIONARY";
        // The first tab-indented 5 after the type line is taken as that object's handle.
        const std::size_t handle_start = objects.find("\t5\r\n", type_start) + 4;
        const unsigned handle = std::stoul(objects.substr(handle_start, objects.find("\r\n", handle_start)), nullptr, 16);
        lowest = std::min(lowest, handle);
        highest = std::max(highest, handle);
    }
    EXPECT_EQ(count, 133);
    EXPECT_EQ(dictionaries, 54);
    EXPECT_EQ(lowest, 0xCu);
    // Every object handle stays below 0x292, where entity handles begin.
    EXPECT_EQ(highest, 0x28Eu);
}

TEST(dxf_shape_writer, handles_count_from_292_in_writing_order)
{
    scratch_folder folder;
    TDXFShapeWriter writer;
    writer.set_extents(0, 0, 10, 10);
    // Added out of writing order: texts, then a line, then polylines.
    writer.add_text(layer_0, "t", 0, 0, 1, 0);
    writer.add_line(layer_0, 0, 0, 1, 1, 0);
    // The 15 rectangles take handles 0x292 to 0x292 + 14 = 0x2A0, then the line gets 0x2A1 and the
    // text 0x2A2.
    for (int i = 0; i < 15; ++i)
        writer.add_rectangle(layer_0, i, 0, i + 1, 1);
    const std::string path = folder.file("handles.dxf");
    ASSERT_TRUE(writer.write_file(my_w_string(path.c_str())));
    const t_read_dxf read = checked_dxf_file(path);
    ASSERT_EQ(read.entities.size(), 17u);
    EXPECT_EQ(read.entities[0].kind, "LWPOLYLINE");
    EXPECT_EQ(read.entities[0].handle, "292");
    EXPECT_EQ(read.entities[14].handle, "2a0");
    EXPECT_EQ(read.entities[15].kind, "LINE");
    EXPECT_EQ(read.entities[15].handle, "2a1");
    EXPECT_EQ(read.entities[16].kind, "TEXT");
    EXPECT_EQ(read.entities[16].handle, "2a2");
    // In the entities section handles are written in lower case and code lines are not indented.
    EXPECT_NE(scratch_folder::read(path).find("\r\n5\r\n2a0\r\n"), std::string::npos);
}

TEST(dxf_shape_writer, two_polylines_a_line_and_a_text_get_292_to_295)
{
    TDXFShapeWriter writer;
    writer.add_rectangle(layer_0, 0, 0, 1, 1);
    writer.add_text(layer_0, "t", 0, 0, 1, 0);
    writer.add_line(layer_0, 0, 0, 1, 1, 0);
    // A second polyline added after the text and the line still gets 293, ahead of both.
    writer.add_rectangle(layer_0, 0, 0, 2, 2);
    const std::string entities = entities_of(writer.file_text());
    const std::size_t p1 = entities.find("LWPOLYLINE\r\n5\r\n292\r\n");
    const std::size_t p2 = entities.find("LWPOLYLINE\r\n5\r\n293\r\n");
    // The LWPOLYLINE name ends in LINE, and searching from p2 keeps the match after the second
    // polyline.
    const std::size_t line = entities.find("LINE\r\n5\r\n294\r\n", p2);
    const std::size_t text = entities.find("TEXT\r\n5\r\n295\r\n");
    EXPECT_LT(p1, p2);
    EXPECT_LT(p2, line);
    EXPECT_LT(line, text);
    EXPECT_NE(text, std::string::npos);
}

TEST(dxf_shape_writer, entity_records_keep_their_group_order)
{
    TDXFShapeWriter writer;
    writer.add_rectangle(my_w_string(u"P"), 1, 2, 3, 4);
    writer.add_line(my_w_string(u"C"), 1, 2, 3, 4, 4.5);
    writer.add_text(my_w_string(u"T"), "abc", 1.5, 2.5, 50, 0);
    const std::string entities = entities_of(writer.file_text());
    // These are the exact group sequences of each kind. The rectangle starts at its first corner
    // (1, 2) and moves to the second y, (1, 4), next.
    EXPECT_NE(entities.find("0\r\nLWPOLYLINE\r\n5\r\n292\r\n8\r\nP\r\n62\r\n0\r\n370\r\n-1\r\n6\r\nBYLAYER\r\n"
                            "100\r\nAcDbEntity\r\n100\r\nAcDbPolyline\r\n90\r\n4\r\n70\r\n1\r\n"
                            "10\r\n1.000000\r\n20\r\n2.000000\r\n30\r\n0.000000\r\n42\r\n0.000000\r\n"
                            "10\r\n1.000000\r\n20\r\n4.000000\r\n"),
              std::string::npos);
    // The z values of a line are written as 0.0, not with six decimals.
    EXPECT_NE(entities.find("0\r\nLINE\r\n5\r\n293\r\n100\r\nAcDbEntity\r\n100\r\nAcDbLine\r\n8\r\nC\r\n"
                            "39\r\n4.500000\r\n6\r\nBYLAYER\r\n10\r\n1.000000\r\n20\r\n2.000000\r\n30\r\n0.0\r\n"
                            "11\r\n3.000000\r\n21\r\n4.000000\r\n31\r\n0.0\r\n"),
              std::string::npos);
    EXPECT_NE(entities.find("0\r\nTEXT\r\n5\r\n294\r\n100\r\nAcDbEntity\r\n8\r\nT\r\n100\r\nAcDbText\r\n"
                            "10\r\n1.500000\r\n20\r\n2.500000\r\n30\r\n0.0\r\n40\r\n50.000000\r\n1\r\nabc\r\n"
                            "50\r\n0.000000\r\n100\r\nAcDbText\r\n"),
              std::string::npos);
}

// Describes one arc vertex: start and end angles in degrees, the direction, and the expected sweep
// and bulge.
struct arc_case {
    double start;
    double end;
    bool clockwise;
    double sweep;
    double bulge;
};

class dxf_arc_vertex : public ::testing::TestWithParam<arc_case> {};

TEST_P(dxf_arc_vertex, sweep_and_bulge)
{
    const arc_case& c = GetParam();
    scratch_folder folder;
    TDXFShapeWriter writer;
    writer.set_extents(0, 0, 10, 10);
    writer.add_polygon(layer_0, 0);
    // The first vertex starts an arc. The second is straight, so its angles of 123 and 456 must be
    // ignored.
    writer.add_vertex(0, 0, true, c.clockwise, c.start, c.end);
    writer.add_vertex(10, 0, false, false, 123, 456);
    const auto* polygon = writer.polygons().at(0);
    const auto* arc = static_cast<const t_dxf_node_info*>(polygon->head->item);
    const auto* straight = static_cast<const t_dxf_node_info*>(polygon->tail->item);
    EXPECT_NEAR(arc->sweep_angle, c.sweep, 1e-9);
    EXPECT_EQ(straight->sweep_angle, 0);
    const std::string path = folder.file("arc.dxf");
    ASSERT_TRUE(writer.write_file(my_w_string(path.c_str())));
    const t_read_dxf read = checked_dxf_file(path);
    ASSERT_EQ(read.entities.size(), 1u);
    ASSERT_EQ(read.entities[0].vertices.size(), 2u);
    // The reader sees a bulge of tan(sweep / 4), negative for clockwise arcs.
    EXPECT_NEAR(read.entities[0].vertices[0].bulge, c.bulge, 1e-6);
    EXPECT_EQ(read.entities[0].vertices[1].bulge, 0.0);
}

constexpr double pi = 3.14159265358979323846;

// From 350 to 10, counter-clockwise sweeps 20° (bulge tan 5°) and clockwise sweeps 340° (−tan
// 85°). Equal angles give a full 360°, and a clockwise half circle gives −tan 45° = −1.
INSTANTIATE_TEST_SUITE_P(
    cases, dxf_arc_vertex,
    ::testing::Values(arc_case{350, 10, false, 20, std::tan(5 * pi / 180)},
                      arc_case{350, 10, true, 340, -std::tan(85 * pi / 180)},
                      arc_case{0, 90, false, 90, std::tan(22.5 * pi / 180)},
                      arc_case{90, 0, true, 90, -std::tan(22.5 * pi / 180)},
                      arc_case{30, 30, false, 360, std::tan(90 * pi / 180)},
                      arc_case{0, 180, true, 180, -1.0}));

// Holds the extents, together with the expected texts of groups 17, 27, 40 and 41 of *Active.
struct viewport_case {
    double x_min, y_min, x_max, y_max;
    const char* target_x;
    const char* target_y;
    const char* height;
    const char* aspect;
};

class dxf_viewport : public ::testing::TestWithParam<viewport_case> {};

TEST_P(dxf_viewport, figures_from_the_extents)
{
    const viewport_case& c = GetParam();
    TDXFShapeWriter writer;
    writer.set_extents(c.x_min, c.y_min, c.x_max, c.y_max);
    const std::string file = writer.file_text();
    EXPECT_EQ(group_after(file, "*Active", "17"), c.target_x);
    EXPECT_EQ(group_after(file, "*Active", "27"), c.target_y);
    EXPECT_EQ(group_after(file, "*Active", "40"), c.height);
    EXPECT_EQ(group_after(file, "*Active", "41"), c.aspect);
    EXPECT_TRUE(dxf_structure_problems(file).empty());
}

// Expected target = (min + max) / 2.1, height = 1.2 × (y_max − y_min), aspect = width / height.
// For 2800 by 2070: 1333.333333, 985.714286, 2484 and 1.352657. Where y_max is not above y_min, as
// with 5 and 1, the height and aspect fall back to 1 while the target y stays (5 + 1) / 2.1. An
// infinite x_max makes the target x and the aspect non-finite, so they are written as 0.
INSTANTIATE_TEST_SUITE_P(
    cases, dxf_viewport,
    ::testing::Values(viewport_case{0, 0, 2800, 2070, "1333.333333", "985.714286", "2484.000000", "1.352657"},
                      viewport_case{0, 0, 6000, 120, "2857.142857", "57.142857", "144.000000", "50.000000"},
                      // No height: a unit view instead of a division by zero.
                      viewport_case{0, 0, 6000, 0, "2857.142857", "0.000000", "1.000000", "1.000000"},
                      viewport_case{0, 0, 0, 0, "0.000000", "0.000000", "1.000000", "1.000000"},
                      viewport_case{0, 5, 10, 1, "4.761905", "2.857143", "1.000000", "1.000000"},
                      viewport_case{0, 0, INFINITY, 10, "0.000000", "4.761905", "12.000000", "0.000000"}));

TEST(dxf_shape_writer, utf8_texts_and_layer_names_are_written_as_their_bytes)
{
    scratch_folder folder;
    TDXFShapeWriter writer;
    writer.set_extents(0, 0, 10, 10);
    // The layer is given as a my_w_string and the text as a narrow string. The file must hold
    // these UTF-8 bytes, and the reader must read back the same text.
    writer.add_rectangle(my_w_string(u"Pi\u00e8ces \u677f"), 0, 0, 1, 1);
    writer.add_text(my_w_string(u"Texte \u00e9"), "Ch\u00eane \u6a61\u6728 \U0001F600", 0, 0, 1, 0);
    const std::string path = folder.file("utf8.dxf");
    ASSERT_TRUE(writer.write_file(my_w_string(path.c_str())));
    const std::string bytes = scratch_folder::read(path);
    EXPECT_NE(bytes.find("\r\n8\r\nPi\xc3\xa8" "ces \xe6\x9d\xbf\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n1\r\nCh\xc3\xaane \xe6\xa9\xa1\xe6\x9c\xa8 \xf0\x9f\x98\x80\r\n"), std::string::npos);
    const t_read_dxf read = checked_dxf_file(path);
    ASSERT_EQ(read.entities.size(), 2u);
    EXPECT_EQ(read.entities[0].layer, "Pi\u00e8ces \u677f");
    EXPECT_EQ(read.entities[1].layer, "Texte \u00e9");
    EXPECT_EQ(read.entities[1].text, "Ch\u00eane \u6a61\u6728 \U0001F600");
}

TEST(dxf_shape_writer, numbers_have_a_decimal_point_under_a_comma_locale)
{
    comma_locale_scope comma;
    // Under this locale, locale-dependent number formatting would write a comma, but the writer
    // must still write a point.
    ASSERT_TRUE(comma.active()) << "no locale with a decimal comma could be built";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    scratch_folder folder;
    TDXFShapeWriter writer;
    writer.set_extents(0, 0, 2800.5, 2070.25);
    writer.add_rectangle(layer_0, 0.5, 0.25, 12.125, 3);
    writer.add_text(layer_0, "12,5", 1.5, 2.5, 12.5, 0);
    const std::string path = folder.file("comma.dxf");
    ASSERT_TRUE(writer.write_file(my_w_string(path.c_str())));
    // Writing must leave the C locale as it found it.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the thread's locale changed";
    const std::string bytes = scratch_folder::read(path);
    EXPECT_NE(bytes.find("\r\n10\r\n12.125000\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n40\r\n12.500000\r\n"), std::string::npos);
    // The aspect is 2800.5 / 2070.25 = 1.352735.
    EXPECT_EQ(group_after(bytes, "*Active", "41"), "1.352735");
    const t_read_dxf read = checked_dxf_file(path);
    ASSERT_EQ(read.entities.size(), 2u);
    EXPECT_EQ(read.entities[0].vertices[2].x, 12.125);
    EXPECT_EQ(read.entities[1].height, 12.5);
    // Text values are written as given, comma included.
    EXPECT_EQ(read.entities[1].text, "12,5");
}

TEST(dxf_shape_writer, a_folder_that_cannot_be_written_gives_false_and_no_file)
{
    scratch_folder folder;
    TDXFShapeWriter writer;
    writer.add_rectangle(layer_0, 0, 0, 1, 1);
    // A folder that does not exist, and a "folder" that is a file.
    EXPECT_FALSE(writer.write_file(my_w_string(folder.file("missing/plan.dxf").c_str())));
    scratch_folder::write(folder.file("plain"), "x");
    EXPECT_FALSE(writer.write_file(my_w_string(folder.file("plain/plan.dxf").c_str())));
    // Neither failed write left a file behind, so only plain remains in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(dxf_shape_writer, a_full_device_gives_false_and_leaves_nothing)
{
    // /dev/full opens but fails writes for lack of space, so the failure must be caught while
    // writing or closing.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    const auto entries_before = std::distance(std::filesystem::directory_iterator("/dev"), {});
    TDXFShapeWriter writer;
    writer.add_rectangle(layer_0, 0, 0, 1, 1);
    EXPECT_FALSE(writer.write_file(my_w_string(u"/dev/full")));
    // The entry count of /dev is unchanged, so no extra file was left next to the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("/dev"), {}), entries_before);
}

TEST(dxf_shape_writer, control_characters_and_bad_layer_characters_are_mended)
{
    scratch_folder folder;
    TDXFShapeWriter writer;
    writer.set_extents(0, 0, 10, 10);
    writer.add_rectangle(my_w_string(u"a<b>c/d\\e\"f:g;h?i*j|k=l`m\nn"), 0, 0, 1, 1);
    // A blank layer, an empty layer and a layer of only CR LF all end up as layer 0.
    writer.add_rectangle(my_w_string(u"   "), 0, 0, 1, 1);
    writer.add_rectangle(my_w_string(u""), 0, 0, 1, 1);
    writer.add_line(my_w_string(u"\r\n"), 0, 0, 1, 1, 0);
    // The layer is trimmed to Cuts. In the text, CR, LF, tab and DEL each become one space.
    writer.add_text(my_w_string(u" Cuts "), "Oak\r\nline two\tand\x7f" "end\xc2\x85x", 0, 0, 1, 0);
    const std::string path = folder.file("mended.dxf");
    ASSERT_TRUE(writer.write_file(my_w_string(path.c_str())));
    const t_read_dxf read = checked_dxf_file(path);
    ASSERT_EQ(read.entities.size(), 5u);
    EXPECT_EQ(read.entities[0].layer, "a_b_c_d_e_f_g_h_i_j_k_l_m n");
    EXPECT_EQ(read.entities[1].layer, "0");
    EXPECT_EQ(read.entities[2].layer, "0");
    EXPECT_EQ(read.entities[3].layer, "0");
    EXPECT_EQ(read.entities[4].layer, "Cuts");
    EXPECT_EQ(read.entities[4].text, "Oak  line two and end x");
}

TEST(dxf_shape_writer, numbers_that_are_not_finite_are_written_as_zero)
{
    scratch_folder folder;
    TDXFShapeWriter writer;
    writer.set_extents(0, NAN, INFINITY, 10);
    // The NaN x and the −∞ y2 give 0 at vertex 0's x and at vertex 1's y, since vertex 1 is (x1,
    // y2).
    writer.add_rectangle(layer_0, NAN, 0, INFINITY, -INFINITY);
    writer.add_line(layer_0, 0, NAN, 1, 1, INFINITY);
    // The infinite height and the NaN rotation are both written as 0.
    writer.add_text(layer_0, "t", 0, 0, INFINITY, NAN);
    const std::string path = folder.file("finite.dxf");
    ASSERT_TRUE(writer.write_file(my_w_string(path.c_str())));
    const t_read_dxf read = checked_dxf_file(path);
    ASSERT_EQ(read.entities.size(), 3u);
    EXPECT_EQ(read.entities[0].vertices[0].x, 0.0);
    EXPECT_EQ(read.entities[0].vertices[1].y, 0.0);
    EXPECT_EQ(read.entities[1].thickness, 0.0);
    EXPECT_EQ(read.entities[2].height, 0.0);
}

TEST(dxf_shape_writer, a_vertex_without_a_polyline_is_ignored_and_clear_empties)
{
    TDXFShapeWriter writer;
    // With no polygon started, the vertex has nowhere to go and is dropped.
    writer.add_vertex(1, 2, false, false, 0, 0);
    EXPECT_EQ(writer.polygons().count, 0);
    writer.add_rectangle(layer_0, 0, 0, 1, 1);
    writer.add_line(layer_0, 0, 0, 1, 1, 0);
    writer.add_text(layer_0, "t", 0, 0, 1, 0);
    // clear empties all three lists, after which file_text writes an empty entities section.
    writer.clear();
    EXPECT_EQ(writer.polygons().count + writer.lines().count + writer.texts().count, 0);
    EXPECT_EQ(entities_of(writer.file_text()), "ENTITIES\r\n0\r\n");
}

TEST(dxf_structure_check, catches_spoiled_files)
{
    TDXFShapeWriter writer;
    writer.add_rectangle(layer_0, 0, 0, 1, 1);
    const std::string good = writer.file_text();
    ASSERT_TRUE(dxf_structure_problems(good).empty()) << dxf_structure_problems(good).front();
    auto spoiled = [&](const std::string& from, const std::string& to) {
        std::string bad = good;
        const std::size_t at = bad.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        bad.replace(at, from.size(), to);
        return dxf_structure_problems(bad);
    };
    // Each spoil changes one spot of a good file and must give at least one problem. Here a bulge
    // becomes nan, and the entity handle 292 becomes EA, below 292.
    EXPECT_FALSE(spoiled("\r\n42\r\n0.000000", "\r\n42\r\nnan").empty());
    EXPECT_FALSE(spoiled("\r\n5\r\n292\r\n", "\r\n5\r\nEA\r\n").empty());
    // The good file passed the check, so its handle EA lies outside the entities section. Changing
    // it to 300 puts a constant handle at or above 292.
    EXPECT_FALSE(spoiled("\r\n5\r\nEA\r\n", "\r\n5\r\n300\r\n").empty());
    // Further spoils add a line end after EOF, remove the first ENDSEC so the sections no longer
    // close, make a code that is not an integer, and leave an LF without its CR.
    EXPECT_FALSE(spoiled("\r\n0\r\nEOF", "\r\n0\r\nEOF\r\n").empty());
    EXPECT_FALSE(spoiled("0\r\nENDSEC\r\n", "").empty());
    EXPECT_FALSE(spoiled("\r\n62\r\n", "\r\nx62\r\n").empty());
    EXPECT_FALSE(spoiled("LWPOLYLINE\r\n", "LWPOLYLINE\n").empty());
}

}  // namespace
