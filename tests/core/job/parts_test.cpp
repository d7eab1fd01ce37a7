/*
 * Tests the part record that can be rectangular, linear or a free shape, together with its list.
 * For the record it covers the reader rules: the older height/width form, grain against rotation
 * permission, rotation step, end angles that make a part linear, and enable flags. It also covers
 * rotation tables, copies that derive a rotation, equality, kind tests, and a row round trip that
 * drops shape data. For the list it covers grouping, adding and appending, the saved flag,
 * converting kinds, counts that stop at the int limits, and reading rows that renumber ids.
 * read_part and rectangle build records through the shared row helpers.
 */
#include <gtest/gtest.h>

#include "fraction_values.h"

#include <limits>
#include <string>

#include "core/job/part_fractional_or_true_shape.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "data_rows.h"
#include "tests/support/text_checks.h"
#include "xml_checks.h"

namespace {

// Reads one row from the inner XML of a row element.
t_part_fractional_or_true_shape read_part(const char* inner_xml)
{
    return read_row<t_part_fractional_or_true_shape>(inner_xml);
}

// Builds a part from length and width texts and an optional label.
t_part_fractional_or_true_shape rectangle(const char* length, const char* width, const char16_t* label = u"")
{
    return sized_row<t_part_fractional_or_true_shape>(length, width, label);
}

TEST(PartRecord, ReaderAppliesTheStoredFormatsRules)
{
    struct Case {
        const char* xml;
        double length, width;
        int grain, allow_rotation, kind, quantity, use_it;
    };
    // When an element is missing, the reader gives grain -1 (none), allow_rotation 1, kind 2
    // (rectangular), quantity 1 and use_it 1; the cases below show each rule that changes one of
    // these.
    const Case cases[] = {
        // The older form: "height" is the width and "width" the length.
        {"<height>300</height><width>500</width>", 500, 300, -1, 1, 2, 1, 1},
        {"<length>600</length><width>400</width><quantity>3</quantity>", 600, 400, -1, 1, 2, 3, 1},
        // A grain leaves the rotation permission unset, whatever the row says.
        {"<length>1</length><grain>0</grain><allow_rotation>1</allow_rotation>", 1, 0, 0, -1, 2, 1, 1},
        {"<grain>2</grain><allow_rotation>0</allow_rotation>", 0, 0, 2, -1, 2, 1, 1},
        // An empty grain means none, so the permission is read.
        {"<grain></grain><allow_rotation>0</allow_rotation>", 0, 0, -1, 0, 2, 1, 1},
        {"<grain>-1</grain>", 0, 0, -1, 1, 2, 1, 1},
        // A rotation step of 90 allows turning even against the row.
        {"<allow_rotation>0</allow_rotation><rotation_step>90</rotation_step>", 0, 0, -1, 1, 2, 1, 1},
        {"<allow_rotation>0</allow_rotation><rotation_step>90.7</rotation_step>", 0, 0, -1, 1, 2, 1, 1},
        // With a grain the step does not: the permission stays unset, as the
        // saved row (which drops the step) reads back.
        {"<grain>1</grain><allow_rotation>0</allow_rotation><rotation_step>90</rotation_step>", 0, 0, 1, -1, 2, 1,
         1},
        // An end angle makes the part linear.
        {"<length>900</length><width>40</width><angle_1>45</angle_1>", 900, 40, -1, 1, 1, 1, 1},
        {"<angle_2>90</angle_2>", 0, 0, -1, 1, 1, 1, 1},
        // use_it, or the older useit: a flag, set by any value above 0;
        // an empty text enables the part as a missing one does.
        {"<use_it>0</use_it><useit>1</useit>", 0, 0, -1, 1, 2, 1, 0},
        {"<useit>0</useit>", 0, 0, -1, 1, 2, 1, 0},
        {"<useit>1</useit>", 0, 0, -1, 1, 2, 1, 1},
        {"<use_it></use_it>", 0, 0, -1, 1, 2, 1, 1},
        {"<use_it>1</use_it>", 0, 0, -1, 1, 2, 1, 1},
        {"<use_it>2</use_it>", 0, 0, -1, 1, 2, 1, 1},
        {"<use_it>10</use_it>", 0, 0, -1, 1, 2, 1, 1},
        {"<use_it>-1</use_it>", 0, 0, -1, 1, 2, 1, 0},
        {"<use_it>x</use_it>", 0, 0, -1, 1, 2, 1, 0},
        {"<length>12 3/4</length><width>0 5/16</width>", 12.75, 0.3125, -1, 1, 2, 1, 1},
    };
    // SCOPED_TRACE names the fragment in every failure inside this iteration.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        const t_part_fractional_or_true_shape part = read_part(c.xml);
        EXPECT_DOUBLE_EQ(part.length.to_double(), c.length);
        EXPECT_DOUBLE_EQ(part.width.to_double(), c.width);
        EXPECT_EQ(part.grain, c.grain);
        EXPECT_EQ(part.allow_rotation, c.allow_rotation);
        EXPECT_EQ(part.kind, c.kind);
        EXPECT_EQ(part.quantity, c.quantity);
        EXPECT_EQ(part.use_it, c.use_it);
    }
}

TEST(PartRecord, ReaderDefaultsAndRotationTable)
{
    // A bare row reads as white, id -1, angle_1 90, no rotation step, an empty rotation table and
    // no mirroring.
    const t_part_fractional_or_true_shape bare = read_part("");
    EXPECT_EQ(bare.color, 0xFFFFFF);
    EXPECT_EQ(bare.id, -1);
    EXPECT_EQ(bare.angle_1, 90.0);
    EXPECT_EQ(bare.rotation_step, 0.0);
    EXPECT_EQ(bare.rotation_table_count(), 0);
    EXPECT_EQ(bare.allow_mirror, 0);

    // The rotation table is read as numbers separated by blanks.
    const t_part_fractional_or_true_shape four = read_part("<rotation_table>0 90 180 270</rotation_table>");
    EXPECT_EQ(four.rotation_table, (std::vector<double>{0, 90, 180, 270}));
    EXPECT_EQ(read_part("<rotation_table></rotation_table>").rotation_table_count(), 0);
    // Reading stops at the first piece that is not a number.
    EXPECT_EQ(read_part("<rotation_table>15.5 30 x 45</rotation_table>").rotation_table,
              (std::vector<double>{15.5, 30}));
    // After each number the reading goes on past the next blank.
    EXPECT_EQ(read_part("<rotation_table>0 90deg 180</rotation_table>").rotation_table,
              (std::vector<double>{0, 90, 180}));

    // A flag as the others: set by a value above 0, whatever a hand-edited
    // file holds.
    for (const t_flag_text& c : {t_flag_text{"0", 0}, {"1", 1}, {"2", 1}, {"10", 1}, {"-1", 0}, {"x", 0}, {"", 0}}) {
        // Here an empty text gives 0, whereas an empty use_it and an empty bar rotation flag both
        // give 1.
        const std::string xml = std::string("<allow_mirror>") + c.text + "</allow_mirror>";
        EXPECT_EQ(read_part(xml.c_str()).allow_mirror, c.flag) << c.text;
    }
    EXPECT_EQ(read_part("<color>255</color><id>7</id>").color, 255);
}

TEST(PartRecord, CopyDerivesAFreeShapesRotationFromItsStep)
{
    struct Case {
        uint8_t kind;
        double step;
        int8_t allow_rotation, copied;
    };
    // For kind 0 the copy sets the permission from the step: 90 and 270 allow turning, while 180
    // and 45 do not, whatever the source held. Kinds 2 and 1 copy the value as it is. The copy
    // constructor and assignment must agree.
    const Case cases[] = {
        {0, 180, 1, 0}, {0, 270, 0, 1}, {0, 90, 0, 1}, {0, 45, 1, 0}, {2, 180, 1, 1}, {1, 0, -1, -1},
    };
    for (const Case& c : cases) {
        t_part_fractional_or_true_shape part = rectangle("10", "20");
        part.kind = c.kind;
        part.rotation_step = c.step;
        part.allow_rotation = c.allow_rotation;
        const t_part_fractional_or_true_shape copy(part);
        EXPECT_EQ(copy.allow_rotation, c.copied) << int(c.kind) << " " << c.step;
        t_part_fractional_or_true_shape assigned;
        assigned = part;
        EXPECT_EQ(assigned.allow_rotation, c.copied);
    }
}

TEST(PartRecord, EqualityIgnoresKindQuantityIdAndBandThicknesses)
{
    // b differs from a only in kind, quantity, id, a band thickness, and a length 5e-7 away, all
    // of which equality ignores.
    t_part_fractional_or_true_shape a = rectangle("600", "400", u"Door");
    a.edge_band = t_edge_bands_4_edges_type(u"Oak", u"", u"", u"");
    t_part_fractional_or_true_shape b(a);
    b.kind = 255;
    b.quantity = 9;
    b.id = 4;
    b.edge_band.top_thick = frac("2");
    b.length = frac("600.0000005");
    EXPECT_TRUE(a.equals(b));

    // Copies a, applies one change, and reports whether the copy now differs.
    const auto differs = [&](auto change) {
        t_part_fractional_or_true_shape c(a);
        change(c);
        return a.differs_from(c);
    };
    // Label case, a band name and a grinding thickness all count. A width 1e-5 away counts as
    // different, so the size tolerance lies between 5e-7 and 1e-5.
    EXPECT_TRUE(differs([](auto& p) { p.label = my_w_string(u"door"); }));
    EXPECT_TRUE(differs([](auto& p) { p.edge_band.left_name = my_w_string(u"Oak"); }));
    EXPECT_TRUE(differs([](auto& p) { p.grinding.left_thick = frac("0.001"); }));
    EXPECT_TRUE(differs([](auto& p) { p.angle_2 = 45; }));
    EXPECT_TRUE(differs([](auto& p) { p.rotation_table = {90}; }));
    EXPECT_TRUE(differs([](auto& p) { p.width = frac("400.00001"); }));
    EXPECT_TRUE(differs([](auto& p) { p.color = 0; }));
}

TEST(PartRecord, KindTestsWithoutShape)
{
    struct Case {
        const char* length;
        const char* width;
        uint8_t kind;
        double step;
        bool linear, for_rectangular, rectangle, free_shape;
    };
    // A zero width makes a kind 2 part linear. Step 45 makes it a free shape that still counts as
    // a rectangle but not for the rectangular engine, while step 270 keeps it there. A width of
    // 1e-7 is neither linear nor rectangular.
    const Case cases[] = {
        {"600", "0", 2, 0, true, false, false, false},
        {"600", "400", 2, 0, false, true, true, false},
        {"600", "400", 2, 45, false, false, true, true},
        {"600", "400", 2, 270, false, true, true, false},
        {"600", "400", 1, 0, true, false, false, false},
        // Below the tolerance a size is not positive.
        {"600", "0.0000001", 2, 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        t_part_fractional_or_true_shape part = rectangle(c.length, c.width);
        part.kind = c.kind;
        part.rotation_step = c.step;
        SCOPED_TRACE(std::string(c.length) + " x " + c.width + " step " + std::to_string(c.step));
        EXPECT_EQ(part.is_linear(), c.linear);
        EXPECT_EQ(part.is_rectangle(), c.rectangle);
        EXPECT_EQ(part.is_free_shape(), c.free_shape);
        EXPECT_EQ(part.is_for_rectangular_engine(), c.for_rectangular);
        // In every case, the any-shape engine takes exactly the parts that are free shapes or go
        // to the rectangular engine.
        EXPECT_EQ(part.is_for_any_shape_engine(), part.is_free_shape() || part.is_for_rectangular_engine());
    }
}

TEST(PartRecord, RowRoundTripKeepsTextsAndDropsShapeData)
{
    // The texts hold XML special characters, quotes, separators, a tab, leading blanks and
    // non-ASCII letters, so writing must escape them and reading must return them unchanged.
    t_part_fractional_or_true_shape part = rectangle("1200 1/2", "0.35", u"Tür <A&B> \"x\" 'y' 木");
    part.material = my_w_string(u"MDF ;, 18mm\tÖl");
    part.customer = my_w_string(u"  leading blanks");
    part.quantity = 0;
    part.grain = 1;
    part.allow_rotation = 0;
    part.color = 0x123456;
    part.id = 3;
    part.use_it = 0;
    part.edge_band = t_edge_bands_4_edges_type(u"Ahorn", u"", u"Œ", u"");
    part.edge_band.top_thick = frac("0 1/16");
    part.grinding.right_thick = frac("1.5");
    // The kind, rotation step, table and mirror flag are all dropped on writing, so back reads
    // kind 2, step 0, an empty table and mirroring off.
    part.kind = 0;
    part.rotation_step = 90;
    part.rotation_table = {0, 90};
    part.allow_mirror = 1;

    pugi::xml_document doc;
    pugi::xml_node row = doc.append_child("row");
    {
        // Writing and reading both run under a neutral locale.
        t_neutral_locale_scope neutral;
        part.write_xml(row);
    }
    // Collects the child names, separated by spaces, to check both the set of thirteen elements
    // and their order.
    std::string order;
    for (pugi::xml_node child : row.children())
        order += std::string(child.name()) + " ";
    EXPECT_EQ(order,
              "length width quantity grain allow_rotation label material customer edge_band grinding color id use_it ");

    t_part_fractional_or_true_shape back;
    {
        t_neutral_locale_scope neutral;
        back.read_xml(row);
    }
    EXPECT_EQ(back.kind, 2);
    EXPECT_EQ(text_of(back.length), "1200 1/2");
    EXPECT_EQ(text_of(back.width), "0.35");
    EXPECT_EQ(utf8(back.label), utf8(part.label));
    EXPECT_EQ(utf8(back.material), utf8(part.material));
    EXPECT_EQ(utf8(back.customer), utf8(part.customer));
    EXPECT_EQ(back.quantity, 0);
    EXPECT_EQ(back.grain, 1);
    EXPECT_EQ(back.allow_rotation, -1); // a grain leaves it unset
    EXPECT_EQ(back.color, 0x123456);
    EXPECT_EQ(back.id, 3);
    EXPECT_EQ(back.use_it, 0);
    EXPECT_TRUE(back.edge_band.same_names(part.edge_band));
    EXPECT_EQ(text_of(back.edge_band.top_thick), "0 1/16");
    EXPECT_TRUE(back.grinding.equals(part.grinding));
    EXPECT_EQ(back.rotation_step, 0.0);
    EXPECT_EQ(back.rotation_table_count(), 0);
    EXPECT_EQ(back.allow_mirror, 0);

    // No grain and an unset permission are stored as -1.
    t_part_fractional_or_true_shape plain = rectangle("5", "6");
    pugi::xml_node other = doc.append_child("row");
    plain.write_xml(other);
    EXPECT_STREQ(other.child("grain").text().get(), "-1");
    EXPECT_STREQ(other.child("allow_rotation").text().get(), "-1");
    // An empty label is not written at all.
    EXPECT_FALSE(other.child("label"));
}

TEST(PartsList, GroupingKeepsFirstOccurrencesAndRenumbers)
{
    t_parts_fractional_or_true_shape_array list;
    // A and B alternate, with quantities 1 to 5 and ids 10 to 14.
    list.items = {rectangle("1", "1", u"A"), rectangle("2", "2", u"B"), rectangle("1", "1", u"A"),
                  rectangle("2", "2", u"B"), rectangle("1", "1", u"A")};
    for (int i = 0; i < list.count(); ++i) {
        list[i].quantity = i + 1;
        list[i].id = 10 + i;
    }
    list.saved = 1;
    // Each later equal part folds into the first of its kind: A gets 1 + 3 + 5 = 9 and B gets 2 +
    // 4 = 6. The ids are renumbered to 0 and 1, and saved is cleared.
    EXPECT_TRUE(list.group_equal_parts());
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(utf8(list[0].label), "A");
    EXPECT_EQ(list[0].quantity, 1 + 3 + 5);
    EXPECT_EQ(utf8(list[1].label), "B");
    EXPECT_EQ(list[1].quantity, 2 + 4);
    EXPECT_EQ(list[0].id, 0);
    EXPECT_EQ(list[1].id, 1);
    EXPECT_EQ(list.saved, 0);

    list.saved = 1;
    list[0].id = 5;
    // With nothing to fold the call returns false, leaving ids and saved untouched.
    EXPECT_FALSE(list.group_equal_parts());
    EXPECT_EQ(list[0].id, 5);
    EXPECT_EQ(list.saved, 1);
}

TEST(PartsList, GroupingKeepsPartsOfOtherGrainApart)
{
    t_parts_fractional_or_true_shape_array list;
    list.items = {rectangle("1", "1", u"A"), rectangle("1", "1", u"A"), rectangle("1", "1", u"A")};
    // Grain takes part in equality, so only the two grain 1 parts fold and their quantity doubles
    // that of the grain 2 part.
    list[0].grain = 1;
    list[1].grain = 2;
    list[2].grain = 1;
    EXPECT_TRUE(list.group_equal_parts());
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list[0].grain, 1);
    EXPECT_EQ(list[0].quantity, 2 * list[1].quantity);
    EXPECT_EQ(list[1].grain, 2);
}

TEST(PartsList, AddingAndAppendingGrowTheList)
{
    t_parts_fractional_or_true_shape_array list;
    // add_part_grouped returns the row index. On an empty list the part gets id 0 and the given
    // quantity, and saved is cleared; an equal part later only raises that row's quantity.
    EXPECT_EQ(list.add_part_grouped(rectangle("1", "1", u"A"), 2), 0);
    EXPECT_EQ(list[0].id, 0);
    EXPECT_EQ(list[0].quantity, 2);
    EXPECT_EQ(list.saved, 0);
    EXPECT_EQ(list.add_part_grouped(rectangle("1", "1", u"A"), 3), 0);
    EXPECT_EQ(list[0].quantity, 5);
    // Far more parts than any caller reserves room for.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(list.add_part_grouped(rectangle("1", std::to_string(i + 2).c_str()), 1), i + 1);
    EXPECT_EQ(list.count(), 201);
    EXPECT_EQ(list[200].id, 200);

    // A part of the list itself, added while the list grows.
    list.saved = 1;
    list[3].id = 77;
    // The argument refers to a row in the list itself; the appended copy keeps id 77 and takes
    // quantity 4, and append_part does not clear saved.
    list.append_part(list[3], 4);
    EXPECT_EQ(list.count(), 202);
    EXPECT_EQ(list[201].id, 77);
    EXPECT_EQ(list[201].quantity, 4);
    EXPECT_EQ(list.saved, 1);

    t_parts_fractional_or_true_shape_array two;
    // Appending an empty list leaves saved at 1. Appending list and then two itself doubles 202
    // rows to 404, renumbers ids to row indices and clears saved.
    two.append_parts(t_parts_fractional_or_true_shape_array());
    EXPECT_EQ(two.saved, 1);
    two.append_parts(list);
    two.append_parts(two);
    ASSERT_EQ(two.count(), 404);
    EXPECT_EQ(two[403].id, 403);
    EXPECT_EQ(two.saved, 0);
}

TEST(PartsList, SavedFlagOnClearAndAssign)
{
    t_parts_fractional_or_true_shape_array list;
    // Clearing an empty list leaves saved at 1, while clearing rows clears it.
    list.clear();
    EXPECT_EQ(list.saved, 1);
    list.items.push_back(rectangle("1", "1"));
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.saved, 0);

    t_parts_fractional_or_true_shape_array copy;
    // Assigning to itself leaves saved at 1, while assigning from a list with rows clears it.
    copy.assign(copy);
    EXPECT_EQ(copy.saved, 1);
    list.items.push_back(rectangle("1", "1"));
    copy.assign(list);
    EXPECT_EQ(copy.count(), 1);
    EXPECT_EQ(copy.saved, 0);
}

TEST(PartsList, ConvertKindsOnlyWhereAllowed)
{
    struct Case {
        uint8_t kind;
        double angle_2, step;
        uint8_t mirror;
        uint8_t converted;
    };
    // Towards kind 2, kinds 255 and 1 with angle_2 90 convert, while a linear part with a 45 angle
    // stays 1. Kind 0 converts with step 90 but stays with mirroring or step 45.
    const Case cases[] = {
        {255, 90, 0, 0, 2}, {1, 90, 0, 0, 2}, {1, 45, 0, 0, 1},  {0, 90, 90, 0, 2},
        {0, 90, 0, 1, 0},   {0, 90, 45, 0, 0}, {2, 90, 0, 0, 2},
    };
    t_parts_fractional_or_true_shape_array list;
    for (const Case& c : cases) {
        t_part_fractional_or_true_shape part = rectangle("1", "1");
        part.kind = c.kind;
        part.angle_2 = c.angle_2;
        part.rotation_step = c.step;
        part.allow_mirror = c.mirror;
        list.items.push_back(part);
    }
    list.convert_kinds(2);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(list.items[i].kind, cases[i].converted) << i;

    // Towards linear only a rectangular part converts.
    list.convert_kinds(1);
    // Row 0, now kind 2, turns linear, while row 4 (kind 0) stays.
    EXPECT_EQ(list.items[0].kind, 1);
    EXPECT_EQ(list.items[4].kind, 0);
}

TEST(PartsList, CountsAndListOperations)
{
    t_parts_fractional_or_true_shape_array list;
    // The rows are rectangular (3), linear with zero width (4), disabled (5), and a free shape of
    // Glass with step 45 (2).
    list.items = {rectangle("600", "400"), rectangle("600", "0"), rectangle("600", "400"), rectangle("5", "5")};
    list[0].quantity = 3;
    list[1].quantity = 4;
    list[2].quantity = 5;
    list[2].use_it = 0;
    list[3].rotation_step = 45;
    list[3].material = my_w_string(u"Glass");
    list[3].quantity = 2;
    // The disabled 5 is skipped, and the free-shape 2 is counted as enabled but neither as linear
    // nor as rectangular; the material lookup is case-sensitive.
    EXPECT_EQ(list.count_enabled_parts(), 3 + 4 + 2);
    EXPECT_EQ(list.count_enabled_linear_parts(), 4);
    EXPECT_EQ(list.count_enabled_rectangular_parts(), 3);
    EXPECT_TRUE(list.has_enabled_free_shape_part_of_material(my_w_string(u"Glass")));
    EXPECT_FALSE(list.has_enabled_free_shape_part_of_material(my_w_string(u"glass")));

    // On this four-row list the call returns 4, and each quantity is tripled (3 becomes 9).
    EXPECT_EQ(list.multiply_quantities(3), 4);
    EXPECT_EQ(list[0].quantity, 9);

    // With both end angles at 90 nothing changes and the call returns false; one angle of 45 makes
    // it return true and set both angles back to 90.
    EXPECT_FALSE(list.reset_end_angles());
    list[1].angle_1 = 45;
    EXPECT_TRUE(list.reset_end_angles());
    EXPECT_EQ(list[1].angle_1, 90.0);
    EXPECT_EQ(list[1].angle_2, 90.0);
    EXPECT_FALSE(list.remove_true_shapes());
}

TEST(PartsList, QuantitiesStopAtTheEndsOfTheIntRange)
{
    constexpr int most = std::numeric_limits<int>::max();
    t_parts_fractional_or_true_shape_array list;
    list.items = {rectangle("1", "1", u"A"), rectangle("1", "1", u"A"), rectangle("600", "0")};
    list[0].quantity = most;
    list[1].quantity = most;
    list[2].quantity = most;
    // The sum saturates at the int maximum instead of wrapping around.
    EXPECT_EQ(list.count_enabled_parts(), most);
    EXPECT_EQ(list.count_enabled_rectangular_parts(), most);
    // use_it 9 counts as enabled, and the sum max + max/2 again stops at the maximum.
    list[2].use_it = 9;
    list[2].quantity = most / 2;
    EXPECT_EQ(list.count_enabled_parts(), most);
    EXPECT_EQ(list.count_enabled_linear_parts(), most / 2);

    // Folding max into max, and then adding max more, both stop at the maximum; multiplying by -3
    // stops at the int minimum.
    EXPECT_TRUE(list.group_equal_parts());
    EXPECT_EQ(list[0].quantity, most);
    EXPECT_EQ(list.add_part_grouped(list[0], most), 0);
    EXPECT_EQ(list[0].quantity, most);
    list.multiply_quantities(-3);
    EXPECT_EQ(list[0].quantity, std::numeric_limits<int>::min());
    EXPECT_EQ(list[1].quantity, std::numeric_limits<int>::min());
}

TEST(PartsList, RowsReadBackWithRowIndexIds)
{
    pugi::xml_document doc;
    // The rows repeat id 7 and skip the other element, and the item already in the list must be
    // replaced by the rows read.
    ASSERT_TRUE(doc.load_string("<parts><row><id>7</id><label>a</label></row><other/>"
                                "<row><id>7</id></row><row><id>3</id><quantity>0</quantity></row></parts>"));
    t_parts_fractional_or_true_shape_array list;
    list.items.push_back(rectangle("1", "1"));
    EXPECT_EQ(list.read_xml(doc.child("parts")), 1);
    ASSERT_EQ(list.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list[i].id, i);
    // A quantity of 0 in the file is kept as it is.
    EXPECT_EQ(list[2].quantity, 0);

    pugi::xml_document written;
    pugi::xml_node parts = written.append_child("parts");
    // Each written row reads back equal to its source.
    list.write_xml(parts);
    t_parts_fractional_or_true_shape_array back;
    back.read_xml(parts);
    ASSERT_EQ(back.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(back[i].equals(list[i])) << i;

    // Reading from a missing child returns 1 and leaves the list empty.
    EXPECT_EQ(list.read_xml(doc.child("none")), 1);
    EXPECT_EQ(list.count(), 0);
}

} // namespace
