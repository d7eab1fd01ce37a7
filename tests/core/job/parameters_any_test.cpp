/*
 * Tests how t_parameters_any reads and writes its nesting settings inside a true_shape element. It
 * checks which values fall back to reader defaults when an element is missing, empty or out of
 * range. It also checks that writing and then reading returns every stored field, while
 * offset_tolerance is neither written nor read. parse_true_shape wraps an inner fragment in a
 * true_shape element and returns that element.
 */
#include "core/job/parameters_any.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The document is passed in by reference because the returned node belongs to it, so the caller's
// document must outlive the node; a parse failure is reported together with the fragment.
pugi::xml_node parse_true_shape(pugi::xml_document& document, const std::string& inner)
{
    EXPECT_TRUE(document.load_string(("<true_shape>" + inner + "</true_shape>").c_str())) << inner;
    return document.first_child();
}

TEST(NestingSettings, ReaderFallbacks)
{
    // Each row gives one fragment and the four values expected after reading it.
    const struct {
        const char* xml;
        int num_threads;
        int starting_corner;
        int rotation_center;
        int allow_part_in_part;
    } cases[] = {
        {"", 2, 0, 1, 1},
        {"<num_threads>0</num_threads>", 2, 0, 1, 1},
        {"<num_threads>-3</num_threads>", 2, 0, 1, 1},
        {"<num_threads>6</num_threads>", 6, 0, 1, 1},
        {"<starting_corner>3</starting_corner>", 2, 3, 1, 1},
        {"<starting_corner>12</starting_corner>", 2, 1, 1, 1},
        // An empty code keeps what the record had (set to 2 below).
        {"<starting_corner></starting_corner><rotation_center/>", 2, 2, 0, 1},
        {"<allow_part_in_part>0</allow_part_in_part>", 2, 0, 1, 0},
        {"<allow_part_in_part>7</allow_part_in_part>", 2, 0, 1, 1},
        {"<allow_part_in_part>-1</allow_part_in_part>", 2, 0, 1, 0},
    };
    // Each case starts with a fresh record with starting_corner 2, rotation_center 0 and
    // num_threads 9, so a kept value can be told from a default. With no element, num_threads
    // becomes 2 (also when the value is 0 or negative), starting_corner becomes 0 (and 12 becomes
    // 1), and rotation_center becomes 1. allow_part_in_part reads 7 as 1 and -1 as 0.
    for (const auto& c : cases) {
        t_parameters_any p;
        p.starting_corner = 2;
        p.rotation_center = 0;
        p.num_threads = 9;
        pugi::xml_document document;
        EXPECT_TRUE(p.read_xml(parse_true_shape(document, c.xml)));
        EXPECT_EQ(p.num_threads, c.num_threads) << c.xml;
        EXPECT_EQ(p.starting_corner, c.starting_corner) << c.xml;
        EXPECT_EQ(p.rotation_center, c.rotation_center) << c.xml;
        EXPECT_EQ(p.allow_part_in_part, c.allow_part_in_part) << c.xml;
    }
    // The constructor starts with 4 threads, while the reader falls back to 2.
    EXPECT_EQ(t_parameters_any().num_threads, 4);
}

TEST(NestingSettings, MissingElementsTakeTheReaderDefaults)
{
    // Every field is set away from its reader default so that each fallback is visible.
    t_parameters_any p;
    p.optimization_level = 50;
    p.precision = 0.01;
    p.cutter_diameter = 3;
    p.resolution = 0.25;
    p.starting_direction = 1;
    p.cutter_type = 1;
    p.random_seed = 5;
    p.allow_part_in_part = 0;
    pugi::xml_document document;
    p.read_xml(parse_true_shape(document, ""));
    EXPECT_EQ(p.optimization_level, 1);
    // Exact comparisons hold here because each fallback is a fixed constant.
    EXPECT_EQ(p.precision, 1e-6);
    EXPECT_EQ(p.cutter_diameter, 0);
    EXPECT_EQ(p.resolution, 1.0);
    EXPECT_EQ(p.starting_direction, 0);
    EXPECT_EQ(p.cutter_type, 0);
    EXPECT_EQ(p.random_seed, 0);
    EXPECT_EQ(p.allow_part_in_part, 1);
}

TEST(NestingSettings, RoundTripKeepsEveryStoredValueExactly)
{
    t_parameters_any p;
    p.optimization_level = 77;
    p.precision = 0.000123456789;
    p.cutter_diameter = 3.1415926;  // seven significant digits come back whole
    p.rotation_center = 2;
    p.resolution = 0.3;
    p.starting_corner = 3;
    p.starting_direction = 1;
    p.cutter_type = 1;
    p.random_seed = -42;
    p.allow_part_in_part = 0;
    p.num_threads = 8;
    // offset_tolerance is set but must not appear in the written element.
    p.offset_tolerance = 0.5;
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("true_shape");
    p.write_xml(element);
    EXPECT_FALSE(element.child("offset_tolerance"));

    t_parameters_any back;
    // The reader does not touch this preset, so it still holds 0.25 afterwards instead of the 0.5
    // that was set before writing.
    back.offset_tolerance = 0.25;
    back.read_xml(element);
    EXPECT_EQ(back.optimization_level, 77);
    // The comparison is exact, so the written text must carry enough digits to restore the same
    // double.
    EXPECT_EQ(back.precision, p.precision);
    EXPECT_EQ(back.cutter_diameter, p.cutter_diameter);
    EXPECT_EQ(back.rotation_center, 2);
    EXPECT_EQ(back.resolution, 0.3);
    EXPECT_EQ(back.starting_corner, 3);
    EXPECT_EQ(back.starting_direction, 1);
    EXPECT_EQ(back.cutter_type, 1);
    EXPECT_EQ(back.random_seed, -42);
    EXPECT_EQ(back.allow_part_in_part, 0);
    EXPECT_EQ(back.num_threads, 8);
    EXPECT_EQ(back.offset_tolerance, 0.25);
}

}  // namespace
