/*
 * Tests the DXF drawing of bar layouts. export_bar_layouts_dxf writes a file that checked_dxf_file
 * validates and reads back, while add_bar_layouts_to_dxf fills a TDXFShapeWriter whose stored
 * polygons, texts and file_text are inspected directly. Each test builds a t_list_of_bars from
 * make_bar and add_bar_piece, then compares outline corners, text positions and the *Active
 * viewport figures with numbers worked out by hand. In these expectations the viewport target is
 * the extent sum divided by 2.1, and the view height is 1.2 times the extent height.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../core/scratch_folder.h"
#include "dxf_checks.h"
#include "exchange/dxf_bar_layouts.h"
#include "result_fixtures.h"

namespace {

// Returns the value of the first group with this code after the *Active record, for example the
// view height under code 40. The value runs up to the next CR LF, and the search expects both the
// record and the group to be present.
std::string viewport_group(const std::string& file, const std::string& code)
{
    const std::size_t from = file.find("*Active");
    const std::string needle = "\r\n" + code + "\r\n";
    const std::size_t at = file.find(needle, from) + needle.size();
    return file.substr(at, file.find("\r\n", at) - at);
}

TEST(dxf_bar_layouts, one_linear_bar_with_the_defaults)
{
    t_list_of_bars bars;
    auto bar = make_bar(6000, 0);
    add_bar_piece(*bar, 0, 1000);
    // Starting at 1004 leaves 4 between the pieces, and a piece 2000 long ends at 1004 + 2000 =
    // 3004.
    add_bar_piece(*bar, 1004, 2000);
    // The list takes the raw pointer that the unique owner gives up.
    bars.append_owned(bar.release());
    scratch_folder folder;
    const std::string path = folder.file("bars.dxf");
    ASSERT_TRUE(export_bar_layouts_dxf(my_w_string(path.c_str()), bars, t_dxf_export_options_1d()));
    const t_read_dxf read = checked_dxf_file(path);
    EXPECT_EQ(read.units, 4);
    const auto polylines = read.of_kind("LWPOLYLINE");
    ASSERT_EQ(polylines.size(), 3u);
    // With a width of 0 the bar outline is still drawn 50 high. It runs from the top-left corner
    // down to the base, across, and back up.
    EXPECT_EQ(points(*polylines[0]), (point_list{{0, 50}, {0, 0}, {6000, 0}, {6000, 50}}));
    EXPECT_EQ(points(*polylines[1]), (point_list{{0, 0}, {0, 50}, {1000, 50}, {1000, 0}}));
    EXPECT_EQ(points(*polylines[2]), (point_list{{1004, 0}, {1004, 50}, {3004, 50}, {3004, 0}}));
    const auto texts = read.of_kind("TEXT");
    ASSERT_EQ(texts.size(), 3u);
    // The caption reads length x width, a colon, then the count followed by x. It is centred under
    // the bar at 6000 / 2 = 3000, 60 below the base.
    EXPECT_EQ(texts[0]->text, "6000x0:1x");
    EXPECT_EQ(texts[0]->x, 3000);
    EXPECT_EQ(texts[0]->y, -60);
    EXPECT_EQ(texts[1]->text, "1000");
    EXPECT_EQ(texts[1]->x, 0);
    EXPECT_EQ(texts[1]->y, 0);
    EXPECT_EQ(texts[2]->text, "2000");
    EXPECT_EQ(texts[2]->x, 1004);
    TDXFShapeWriter writer;
    add_bar_layouts_to_dxf(writer, bars, t_dxf_export_options_1d());
    const std::string text = writer.file_text();
    // Extents from 0 to 120 in y give a target of 120 / 2.1 = 57.142857 and a height of 1.2 × 120
    // = 144.
    EXPECT_EQ(viewport_group(text, "27"), "57.142857");  // extents up to 120
    EXPECT_EQ(viewport_group(text, "40"), "144.000000");
}

TEST(dxf_bar_layouts, angled_pieces_are_polygons_with_texts_after_the_slant)
{
    t_list_of_bars bars;
    // The two extra arguments show up in the caption as :Alu:2x.
    auto bar = make_bar(3000, 100, 2, 0, u"Alu");
    add_bar_piece(*bar, 0, 1000, 45, 45);
    add_bar_piece(*bar, 1004, 500, 60, 90);
    bars.append_owned(bar.release());
    scratch_folder folder;
    const std::string path = folder.file("angled.dxf");
    ASSERT_TRUE(export_bar_layouts_dxf(my_w_string(path.c_str()), bars, t_dxf_export_options_1d()));
    const t_read_dxf read = checked_dxf_file(path);
    const auto polylines = read.of_kind("LWPOLYLINE");
    ASSERT_EQ(polylines.size(), 3u);
    // polylines[0] is the bar, so [1] is the first piece. A 45° cut on a bar 100 wide slants 100 /
    // tan 45° = 100, which moves the top corners in to 100 and 1000 − 100 = 900.
    const point_list first = points(*polylines[1]);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], std::make_pair(0.0, 0.0));
    EXPECT_NEAR(first[1].first, 100, 1e-6);
    EXPECT_EQ(first[1].second, 100);
    EXPECT_NEAR(first[2].first, 900, 1e-6);
    EXPECT_EQ(first[3], std::make_pair(1000.0, 0.0));
    const auto texts = read.of_kind("TEXT");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->text, "3000x100:Alu:2x");
    EXPECT_NEAR(texts[1]->x, 100, 1e-6);  // W / tan 45 to the right
    EXPECT_EQ(texts[1]->y, 25);
    // The 60° cut slants 100 / tan 60° ≈ 57.735, so this text sits near 1061.735.
    EXPECT_NEAR(texts[2]->x, 1004 + 100 / std::tan(60 * 3.14159265358979323846 / 180), 1e-6);
}

TEST(dxf_bar_layouts, cut_angles_along_the_bar_give_no_infinite_slant)
{
    t_list_of_bars bars;
    auto bar = make_bar(3000, 100);
    // Setting a1 to 0 and then to 180 must still leave the texts at the piece starts, 0 and 1004,
    // instead of far along the bar.
    add_bar_piece(*bar, 0, 1000, 90, 90).a1 = 0;
    add_bar_piece(*bar, 1004, 500, 90, 90).a1 = 180;
    bars.append_owned(bar.release());
    scratch_folder folder;
    const std::string path = folder.file("flat.dxf");
    ASSERT_TRUE(export_bar_layouts_dxf(my_w_string(path.c_str()), bars, t_dxf_export_options_1d()));
    const t_read_dxf read = checked_dxf_file(path);
    const auto texts = read.of_kind("TEXT");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1]->x, 0);
    EXPECT_EQ(texts[2]->x, 1004);
}

TEST(dxf_bar_layouts, waste_outline_and_size_only_with_waste)
{
    t_dxf_export_options_1d options;
    options.export_waste_contour = 1;
    options.export_waste_size = 1;
    options.waste_layer_name = my_w_string(u"Waste");
    // The values 0 and 1e-7 are below 1 and must draw neither the waste outline nor its size,
    // while 996 must draw both.
    for (double waste : {0.0, 1e-7, 996.0}) {
        t_list_of_bars bars;
        auto bar = make_bar(6000, 80, 1, waste);
        add_bar_piece(*bar, 0, 5000);
        bars.append_owned(bar.release());
        TDXFShapeWriter writer;
        add_bar_layouts_to_dxf(writer, bars, options);
        if (waste < 1) {
            // Only the bar and piece outlines are drawn, with the caption and the piece length as
            // the two texts.
            EXPECT_EQ(writer.polygons().count, 2) << waste;
            EXPECT_EQ(writer.texts().count, 2) << waste;
            continue;
        }
        ASSERT_EQ(writer.polygons().count, 3);
        // The waste outline is the third polygon. It starts where the piece ends plus the gap of
        // 4: 5000 + 4 = 5004.
        const TDXFPolygon* outline = writer.polygons().at(2);
        EXPECT_EQ(outline->layer, "Waste");
        const auto* first = static_cast<const t_dxf_node_info*>(outline->head->item);
        EXPECT_EQ(first->point.x, 5004);
        EXPECT_EQ(first->point.y, 0);
        ASSERT_EQ(writer.texts().count, 3);
        EXPECT_EQ(writer.texts().at(1)->text, "996");
        EXPECT_EQ(writer.texts().at(1)->insertion.x, 5004);
        // For a bar 80 wide the size text sits at 40 − 25 = 15.
        EXPECT_EQ(writer.texts().at(1)->insertion.y, 40 - 25);
    }
}

TEST(dxf_bar_layouts, labels_and_customers_above_the_bar_and_the_step)
{
    t_list_of_bars bars;
    auto top = make_bar(2000, 100);
    add_bar_piece(*top, 0, 500);
    bars.append_owned(top.release());
    auto bottom = make_bar(3000, 100);
    // This piece carries both a label and a customer; the next one has a label and an empty
    // customer.
    add_bar_piece(*bottom, 0, 500, 90, 90, u"Rail", u"ACME");
    add_bar_piece(*bottom, 504, 500, 90, 90, u"Post", u"");
    bars.append_owned(bottom.release());
    t_dxf_export_options_1d options;
    options.export_parts_label = 1;
    options.export_parts_customer = 1;
    scratch_folder folder;
    const std::string path = folder.file("labels.dxf");
    ASSERT_TRUE(export_bar_layouts_dxf(my_w_string(path.c_str()), bars, options));
    const t_read_dxf read = checked_dxf_file(path);
    const auto texts = read.of_kind("TEXT");
    // The last bar first (at y = 0): caption, 500, Rail, ACME, 500, Post;
    // then the first bar: caption, 500.
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[2]->text, "Rail");
    // The label sits at 100 + 10 = 110 and the customer 60 higher, at 170.
    EXPECT_EQ(texts[2]->y, 110);
    EXPECT_EQ(texts[3]->text, "ACME");
    EXPECT_EQ(texts[3]->y, 170);
    EXPECT_EQ(texts[5]->text, "Post");
    EXPECT_EQ(texts[5]->y, 110) << "the next piece starts from the bar's top again";
    // Step: W + 1.4 fh + 2 lines x 1.2 fh = 100 + 70 + 120.
    const auto polylines = read.of_kind("LWPOLYLINE");
    ASSERT_EQ(polylines.size(), 5u);
    // polylines[3] is the top bar's outline. Its vertex 1 is the lower-left corner, which lies on
    // the step of 290.
    EXPECT_EQ(polylines[3]->vertices[1].y, 290);
    EXPECT_EQ(texts[6]->text, "2000x100:1x");
    // The caption sits 60 below the top bar's base: 290 − 60 = 230.
    EXPECT_EQ(texts[6]->y, 230);
    EXPECT_GT(texts[6]->y, texts[3]->y + 50) << "the caption stays clear of the texts below";
    TDXFShapeWriter writer;
    // A view height of 1.2 × 460 gives 552.
    add_bar_layouts_to_dxf(writer, bars, options);
    // Extents up to 290 + 100 + 70 = 460.
    EXPECT_EQ(viewport_group(writer.file_text(), "40"), "552.000000");
}

TEST(dxf_bar_layouts, the_first_bar_of_the_list_is_on_top)
{
    t_list_of_bars bars;
    for (double length : {1000.0, 2000.0, 3000.0})
        bars.append_owned(make_bar(length, 0).release());
    TDXFShapeWriter writer;
    add_bar_layouts_to_dxf(writer, bars, t_dxf_export_options_1d());
    ASSERT_EQ(writer.polygons().count, 3);
    // Vertex 1 of a bar outline is its lower-left corner.
    auto base_of = [&](int i) {
        return static_cast<const t_dxf_node_info*>(writer.polygons().at(i)->head->next->item)->point;
    };
    // Polygons are stored from the bottom up. Polygon 0 is the last bar (3000 long) at y = 0, and
    // each earlier bar sits 120 higher.
    EXPECT_EQ(base_of(0).y, 0);
    EXPECT_EQ(base_of(0).x, 0);
    EXPECT_EQ(static_cast<const t_dxf_node_info*>(writer.polygons().at(0)->tail->item)->point.x, 3000);
    EXPECT_EQ(base_of(1).y, 120);
    EXPECT_EQ(base_of(2).y, 240);
    EXPECT_EQ(static_cast<const t_dxf_node_info*>(writer.polygons().at(2)->tail->item)->point.x, 1000);
    // The target x is (0 + 3000) / 2.1 = 1428.571429.
    EXPECT_EQ(viewport_group(writer.file_text(), "17"), "1428.571429");  // longest bar 3000
}

TEST(dxf_bar_layouts, an_empty_list_writes_a_valid_empty_drawing)
{
    scratch_folder folder;
    const std::string path = folder.file("none.dxf");
    t_list_of_bars bars;
    ASSERT_TRUE(export_bar_layouts_dxf(my_w_string(path.c_str()), bars, t_dxf_export_options_1d()));
    const t_read_dxf read = checked_dxf_file(path);
    // With no bars the extents have no height, so the view falls back to a height of 1 and an
    // aspect of 1.
    EXPECT_TRUE(read.entities.empty());
    const std::string bytes = scratch_folder::read(path);
    EXPECT_EQ(viewport_group(bytes, "40"), "1.000000");
    EXPECT_EQ(viewport_group(bytes, "41"), "1.000000");
}

TEST(dxf_bar_layouts, an_unwritable_path_gives_false)
{
    scratch_folder folder;
    t_list_of_bars bars;
    bars.append_owned(make_bar(1000, 0).release());
    // The folder no/such does not exist, so the file cannot be opened.
    EXPECT_FALSE(export_bar_layouts_dxf(my_w_string(folder.file("no/such/folder.dxf").c_str()), bars,
                                        t_dxf_export_options_1d()));
}

}  // namespace
