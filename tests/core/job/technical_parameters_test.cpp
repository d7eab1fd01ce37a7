/*
 * Checks how t_technical_parameters_fractional and its blocks are built, read from XML, written,
 * reloaded and imported from legacy registry values. Reading an element applies reader defaults
 * and range rules that differ from the constructor defaults. It accepts older element names only
 * when the current one is absent, and it leaves the true_shape and dxf blocks alone when their
 * children are missing. all_changed builds a record with every compared field set, and expect_same
 * compares two records field by field; together they drive the round-trip test and the tests that
 * a failed load or a missing registry key changes nothing. The LegacyImport fixture reads registry
 * values from an XML file in a scratch folder named through an environment variable.
 */
#include "core/job/technical_parameters_fractional.h"

#include <gtest/gtest.h>

#include "fraction_values.h"

#include <string>
#include <vector>

#include "../platform/scoped_env.h"
#include "comma_locale.h"
#include "core/base/text_to_fractional.h"
#include "scratch_folder.h"
#include "xml_checks.h"

namespace {

// Returns the direct child element names in document order, so a comparison with an expected
// vector catches a reordered element as well as a missing or extra one.
std::vector<std::string> child_names(pugi::xml_node element)
{
    std::vector<std::string> names;
    for (pugi::xml_node child : element.children())
        names.push_back(child.name());
    return names;
}

// These are constructor values, not reader values: optimization_level starts at 100 here, but
// reading an empty element in the next test sets it to 1, and number_of_stages goes from 0 to 3.
TEST(TechnicalParameters, ConstructorDefaults)
{
    t_technical_parameters_fractional p;
    EXPECT_EQ(p.rectangular.optimization_level, 100);
    EXPECT_EQ(p.rectangular.number_of_stages, 0);
    EXPECT_EQ(p.rectangular.max_digits_after_comma, 3);
    EXPECT_EQ(p.rectangular.add_grinding_thickness_to_part_size, 1);
    EXPECT_EQ(p.rectangular.use_the_same_cutter_thickness_for_all_materials, 1);
    EXPECT_EQ(p.linear.optimization_level, 100);
    EXPECT_EQ(p.linear.precision, 0.001);
    EXPECT_EQ(p.linear.add_grinding_thickness_to_part_size, 1);
    EXPECT_EQ(p.true_shape.num_threads, 4);
    EXPECT_EQ(p.true_shape.offset_tolerance, 0.1);
    EXPECT_EQ(p.dxf.linking_distance, 0.01);
    EXPECT_EQ(p.round_to_fractional_power_of_2_index, 4);
    EXPECT_EQ(p.price_per_what, 0);
}

// Each field is first moved off its expected result so the assertions prove read_xml replaced it:
// cutter_thickness 3 comes back as zero and ox_rotation_allowed 0 comes back as 1, while
// true_shape and dxf, which have no child element here, keep 9 and 5.
TEST(TechnicalParameters, EmptyElementGivesTheReaderDefaults)
{
    t_technical_parameters_fractional p;
    p.rectangular.cutter_thickness = frac("3");
    p.linear.ox_rotation_allowed = 0;
    p.true_shape.num_threads = 9;  // no true_shape child: kept
    p.dxf.linking_distance = 5;
    pugi::xml_document document;
    // An element with no children still counts as a successful read.
    EXPECT_TRUE(p.read_xml(parse(document, "<technical_parameters/>")));

    EXPECT_EQ(p.rectangular.optimization_level, 1);
    EXPECT_EQ(p.linear.optimization_level, 1);
    EXPECT_EQ(p.rectangular.number_of_stages, 3);
    EXPECT_EQ(p.rectangular.max_digits_after_comma, 1);
    EXPECT_EQ(p.rectangular.add_grinding_thickness_to_part_size, 0);
    EXPECT_EQ(p.linear.add_grinding_thickness_to_part_size, 0);
    // The two blocks have different reader defaults for precision: 1e-6 for rectangular, 0.001 for
    // linear.
    EXPECT_EQ(p.rectangular.precision, 1e-6);
    EXPECT_EQ(p.linear.precision, 0.001);
    EXPECT_EQ(p.linear.ox_rotation_allowed, 1);
    EXPECT_EQ(p.linear.oy_rotation_allowed, 1);
    EXPECT_EQ(p.linear.oz_rotation_allowed, 1);
    EXPECT_EQ(p.rectangular.use_the_same_cutter_thickness_for_all_materials, 1);
    EXPECT_TRUE(p.rectangular.cutter_thickness.is_zero());
    EXPECT_EQ(p.rectangular.num_threads, 2);
    EXPECT_EQ(p.round_to_fractional_power_of_2_index, 4);
    EXPECT_EQ(p.true_shape.num_threads, 9);
    EXPECT_EQ(p.dxf.linking_distance, 5);
}

// Under the older name, 3 reads as 4 and -1 as 0, and both 5 and a number too large for an int
// give 4. Under the current name, 7 and -1 give 4 while 0 and 2 are kept, so out-of-range values
// fall back to 4 instead of being clamped to an end. With both names present the current one wins,
// 2 beating the older 0.
TEST(TechnicalParameters, RoundingIndexAndItsOlderName)
{
    const struct {
        const char* elements;
        int expected;
    } cases[] = {
        {"<round_to_fractional_index>3</round_to_fractional_index>", 4},
        {"<round_to_fractional_index>-1</round_to_fractional_index>", 0},
        {"<round_to_fractional_index>5</round_to_fractional_index>", 4},
        {"<round_to_fractional_index>99999999999999999999</round_to_fractional_index>", 4},
        {"<round_to_fractional_power_of_2_index>7</round_to_fractional_power_of_2_index>", 4},
        {"<round_to_fractional_power_of_2_index>-1</round_to_fractional_power_of_2_index>", 4},
        {"<round_to_fractional_power_of_2_index>2</round_to_fractional_power_of_2_index>"
         "<round_to_fractional_index>0</round_to_fractional_index>",
         2},
        {"<round_to_fractional_power_of_2_index>0</round_to_fractional_power_of_2_index>", 0},
    };
    for (const auto& c : cases) {
        t_technical_parameters_fractional p;
        // Preset to 1, which no case expects, so every row proves the reader wrote the field.
        p.round_to_fractional_power_of_2_index = 1;
        pugi::xml_document document;
        p.read_xml(parse(document, ("<technical_parameters>" + std::string(c.elements) + "</technical_parameters>")
                                       .c_str()));
        EXPECT_EQ(p.round_to_fractional_power_of_2_index, c.expected) << c.elements;
    }
}

// The flat layout puts the _2d and _1d fields straight under technical_parameters, and one
// optimization_level feeds both blocks, giving 20 in each. Fractional text such as 0 1/8 comes
// back exactly as written.
TEST(TechnicalParameters, OlderFilesKeptBothBlocksInTheElementItself)
{
    t_technical_parameters_fractional p;
    pugi::xml_document document;
    p.read_xml(parse(document,
                     "<technical_parameters>"
                     "<price_per_what>1</price_per_what>"
                     "<cutter_thickness_2d>4</cutter_thickness_2d>"
                     "<cutter_thickness_1d>0 1/8</cutter_thickness_1d>"
                     "<minimal_useful_size_2d>100</minimal_useful_size_2d>"
                     "<minimal_useful_size_1d>250</minimal_useful_size_1d>"
                     "<waste_less_equal_to_1d>5</waste_less_equal_to_1d>"
                     "<waste_greater_equal_to_1d>300</waste_greater_equal_to_1d>"
                     "<optimization_level>20</optimization_level>"
                     "</technical_parameters>"));
    EXPECT_EQ(p.price_per_what, 1);
    EXPECT_EQ(text_of(p.rectangular.cutter_thickness), "4");
    EXPECT_EQ(text_of(p.linear.cutter_thickness), "0 1/8");
    EXPECT_EQ(text_of(p.rectangular.minimal_useful_size), "100");
    EXPECT_EQ(text_of(p.linear.minimal_useful_size), "250");
    EXPECT_EQ(text_of(p.linear.waste_less_equal_to), "5");
    EXPECT_EQ(text_of(p.linear.waste_greater_equal_to), "300");
    EXPECT_EQ(p.rectangular.optimization_level, 20);
    EXPECT_EQ(p.linear.optimization_level, 20);

    // The older name serves only when the current one is absent.
    pugi::xml_document current;
    // Read again on the same object: inside linear, the current cutter_thickness 2 beats
    // cutter_thickness_1d 9. rectangular.cutter_thickness, which was 4 after the first read,
    // returns to zero because nothing in this element sets it.
    p.read_xml(parse(current,
                     "<technical_parameters><linear><cutter_thickness>2</cutter_thickness>"
                     "<cutter_thickness_1d>9</cutter_thickness_1d></linear></technical_parameters>"));
    EXPECT_EQ(text_of(p.linear.cutter_thickness), "2");
    EXPECT_TRUE(p.rectangular.cutter_thickness.is_zero());
}

// Each row feeds one text to each of three fields. number_of_stages below 1 or not a number
// becomes 1, and 4 is kept. waste_type is 1 for any value above 0 (12 gives 1) and 0 for empty or
// negative text. optimization_type keeps 1 and 2 and gives 0 for -3 or x.
TEST(TechnicalParameters, ReaderRangeRules)
{
    const struct {
        const char* stages;
        const char* waste;
        const char* type;
        int expected_stages;
        int expected_waste;
        int expected_type;
    } cases[] = {
        {"0", "1", "-3", 1, 1, 0},
        {"-2", "", "2", 1, 0, 2},
        {"4", "12", "1", 4, 1, 1},
        {"abc", "-1", "x", 1, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string xml = std::string("<technical_parameters><rectangular><number_of_stages>") + c.stages +
                                "</number_of_stages><waste_type>" + c.waste +
                                "</waste_type></rectangular><linear><optimization_type>" + c.type +
                                "</optimization_type></linear></technical_parameters>";
        t_technical_parameters_fractional p;
        pugi::xml_document document;
        p.read_xml(parse(document, xml.c_str()));
        EXPECT_EQ(p.rectangular.number_of_stages, c.expected_stages) << xml;
        EXPECT_EQ(p.rectangular.waste_type, c.expected_waste) << xml;
        EXPECT_EQ(p.linear.optimization_type, c.expected_type) << xml;
    }
}

// Sets every field that expect_same compares, mixing whole, decimal, mixed-fraction and negative
// values, so the round-trip and no-change tests would notice any field that is lost or reset.
t_technical_parameters_fractional all_changed()
{
    t_technical_parameters_fractional p;
    t_parameters_2d_fractional& r = p.rectangular;
    r.cutter_thickness = frac("0 1/8");
    r.use_the_same_cutter_thickness_for_all_materials = 0;
    r.minimal_break_width = frac("10.5");
    r.minimal_break_length_2d = frac("11 3/4");
    r.optimization_level = 7;
    r.cut_all_strips_first = 1;
    r.first_direction_multi_stages = 1;
    r.size_tolerance = frac("0.25");
    r.maximal_cut_length = frac("2800");
    r.minimal_useful_size = frac("150");
    r.number_of_stages = 4;
    r.only_pieces_of_the_same_size_in_a_strip = 1;
    r.single_piece_strips = 1;
    r.waste_type = 1;
    // Written as 1.5e-07, which the round-trip test looks for in the file text.
    r.precision = 1.5e-7;
    r.num_threads = 6;
    r.which_optimization_engine = 2;
    r.max_digits_after_comma = 2;
    r.subtract_band_thickness_from_part_size = 1;
    r.add_grinding_thickness_to_part_size = 0;
    r.edge_band_tollerance = frac("0 1/32");
    r.trim_everything_from_beginning = 1;
    // A negative seed checks that the sign survives writing and reading.
    r.random_seed = -17;
    t_parameters_1d_fractional& l = p.linear;
    l.optimization_level = 3;
    l.cutter_thickness = frac("4.2");
    l.space_between_cuts = frac("1 1/2");
    l.use_the_same_cutter_thickness_for_all_materials = 0;
    l.max_pieces_per_bar = 12;
    l.minimal_useful_size = frac("300");
    l.waste_less_equal_to = frac("20");
    l.waste_greater_equal_to = frac("500");
    l.precision = 0.0001;
    l.subtract_band_thickness_from_part_size = 1;
    l.add_grinding_thickness_to_part_size = 0;
    l.optimization_type = 2;
    l.random_seed = 99;
    l.ox_rotation_allowed = 0;
    l.oy_rotation_allowed = 0;
    l.oz_rotation_allowed = 0;
    l.use_global_rotation_for_all_materials = 1;
    l.num_threads = 3;
    p.true_shape.optimization_level = 5;
    p.true_shape.precision = 0.001;
    p.true_shape.cutter_diameter = 6.35;
    p.true_shape.rotation_center = 2;
    p.true_shape.resolution = 0.5;
    p.true_shape.starting_corner = 3;
    p.true_shape.starting_direction = 1;
    p.true_shape.cutter_type = 2;
    p.true_shape.random_seed = 8;
    p.true_shape.allow_part_in_part = 0;
    p.true_shape.num_threads = 8;
    p.price_per_what = 1;
    p.round_to_fractional_power_of_2_index = 2;
    p.dxf.allow_mix_layers = 0;
    p.dxf.linking_distance = 0.125;
    return p;
}

// Fractional fields are compared through text_of, so the stored text must match and not only the
// value. Doubles are compared exactly, so the writer must emit enough digits for values like
// 1.5e-7 or 6.35 to reread as the same double.
void expect_same(const t_technical_parameters_fractional& a, const t_technical_parameters_fractional& b)
{
    const t_parameters_2d_fractional& r = a.rectangular;
    const t_parameters_2d_fractional& s = b.rectangular;
    EXPECT_EQ(text_of(r.cutter_thickness), text_of(s.cutter_thickness));
    EXPECT_EQ(r.use_the_same_cutter_thickness_for_all_materials, s.use_the_same_cutter_thickness_for_all_materials);
    EXPECT_EQ(text_of(r.minimal_break_width), text_of(s.minimal_break_width));
    EXPECT_EQ(text_of(r.minimal_break_length_2d), text_of(s.minimal_break_length_2d));
    EXPECT_EQ(r.optimization_level, s.optimization_level);
    EXPECT_EQ(r.cut_all_strips_first, s.cut_all_strips_first);
    EXPECT_EQ(r.first_direction_multi_stages, s.first_direction_multi_stages);
    EXPECT_EQ(text_of(r.size_tolerance), text_of(s.size_tolerance));
    EXPECT_EQ(text_of(r.maximal_cut_length), text_of(s.maximal_cut_length));
    EXPECT_EQ(text_of(r.minimal_useful_size), text_of(s.minimal_useful_size));
    EXPECT_EQ(r.number_of_stages, s.number_of_stages);
    EXPECT_EQ(r.only_pieces_of_the_same_size_in_a_strip, s.only_pieces_of_the_same_size_in_a_strip);
    EXPECT_EQ(r.single_piece_strips, s.single_piece_strips);
    EXPECT_EQ(r.waste_type, s.waste_type);
    EXPECT_EQ(r.precision, s.precision);
    EXPECT_EQ(r.num_threads, s.num_threads);
    EXPECT_EQ(r.which_optimization_engine, s.which_optimization_engine);
    EXPECT_EQ(r.max_digits_after_comma, s.max_digits_after_comma);
    EXPECT_EQ(r.subtract_band_thickness_from_part_size, s.subtract_band_thickness_from_part_size);
    EXPECT_EQ(r.add_grinding_thickness_to_part_size, s.add_grinding_thickness_to_part_size);
    EXPECT_EQ(text_of(r.edge_band_tollerance), text_of(s.edge_band_tollerance));
    EXPECT_EQ(r.trim_everything_from_beginning, s.trim_everything_from_beginning);
    EXPECT_EQ(r.random_seed, s.random_seed);
    const t_parameters_1d_fractional& l = a.linear;
    const t_parameters_1d_fractional& m = b.linear;
    EXPECT_EQ(l.optimization_level, m.optimization_level);
    EXPECT_EQ(text_of(l.cutter_thickness), text_of(m.cutter_thickness));
    EXPECT_EQ(text_of(l.space_between_cuts), text_of(m.space_between_cuts));
    EXPECT_EQ(l.use_the_same_cutter_thickness_for_all_materials, m.use_the_same_cutter_thickness_for_all_materials);
    EXPECT_EQ(l.max_pieces_per_bar, m.max_pieces_per_bar);
    EXPECT_EQ(text_of(l.minimal_useful_size), text_of(m.minimal_useful_size));
    EXPECT_EQ(text_of(l.waste_less_equal_to), text_of(m.waste_less_equal_to));
    EXPECT_EQ(text_of(l.waste_greater_equal_to), text_of(m.waste_greater_equal_to));
    EXPECT_EQ(l.precision, m.precision);
    EXPECT_EQ(l.subtract_band_thickness_from_part_size, m.subtract_band_thickness_from_part_size);
    EXPECT_EQ(l.add_grinding_thickness_to_part_size, m.add_grinding_thickness_to_part_size);
    EXPECT_EQ(l.optimization_type, m.optimization_type);
    EXPECT_EQ(l.random_seed, m.random_seed);
    EXPECT_EQ(l.ox_rotation_allowed, m.ox_rotation_allowed);
    EXPECT_EQ(l.oy_rotation_allowed, m.oy_rotation_allowed);
    EXPECT_EQ(l.oz_rotation_allowed, m.oz_rotation_allowed);
    EXPECT_EQ(l.use_global_rotation_for_all_materials, m.use_global_rotation_for_all_materials);
    EXPECT_EQ(l.num_threads, m.num_threads);
    const t_parameters_any& t = a.true_shape;
    const t_parameters_any& u = b.true_shape;
    EXPECT_EQ(t.optimization_level, u.optimization_level);
    EXPECT_EQ(t.precision, u.precision);
    EXPECT_EQ(t.cutter_diameter, u.cutter_diameter);
    EXPECT_EQ(t.rotation_center, u.rotation_center);
    EXPECT_EQ(t.resolution, u.resolution);
    EXPECT_EQ(t.starting_corner, u.starting_corner);
    EXPECT_EQ(t.starting_direction, u.starting_direction);
    EXPECT_EQ(t.cutter_type, u.cutter_type);
    EXPECT_EQ(t.random_seed, u.random_seed);
    EXPECT_EQ(t.allow_part_in_part, u.allow_part_in_part);
    EXPECT_EQ(t.num_threads, u.num_threads);
    EXPECT_EQ(a.price_per_what, b.price_per_what);
    EXPECT_EQ(a.round_to_fractional_power_of_2_index, b.round_to_fractional_power_of_2_index);
    EXPECT_EQ(a.dxf.allow_mix_layers, b.dxf.allow_mix_layers);
    EXPECT_EQ(a.dxf.linking_distance, b.dxf.linking_distance);
}

TEST(TechnicalParameters, FileRoundTripKeepsEveryFieldUnderADecimalCommaLocale)
{
    scratch_folder folder;
    const std::string file = folder.file("technical.xml");
    comma_locale_scope comma;

    const t_technical_parameters_fractional written = all_changed();
    ASSERT_TRUE(written.save_file(my_w_string(file.c_str()), true, true, true));
    const std::string text = scratch_folder::read(file);
    // A mixed fraction is written as its text, not converted to a decimal.
    EXPECT_NE(text.find("<cutter_thickness>0 1/8</cutter_thickness>"), std::string::npos) << text;
    EXPECT_NE(text.find("<cutter_thickness>4.2</cutter_thickness>"), std::string::npos) << text;
    EXPECT_NE(text.find("<precision>1.5e-07</precision>"), std::string::npos) << text;

    t_technical_parameters_fractional read;
    ASSERT_TRUE(read.load_file(my_w_string(file.c_str())));
    expect_same(written, read);
}

// The three flags select the blocks: true, true, false writes rectangular and linear, and false,
// false, true writes true_shape and dxf. price_per_what and the rounding index lead in both cases,
// and the expected vectors fix the exact child order of each block.
TEST(TechnicalParameters, ElementOrderAndTheAskedForBlocks)
{
    const t_technical_parameters_fractional p = all_changed();
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("technical_parameters");
    p.write_xml(element, true, true, false);
    EXPECT_EQ(child_names(element),
              (std::vector<std::string>{"price_per_what", "round_to_fractional_power_of_2_index", "rectangular",
                                        "linear"}));
    EXPECT_EQ(child_names(element.child("rectangular")),
              (std::vector<std::string>{"random_seed",
                                        "precision",
                                        "cutter_thickness",
                                        "use_the_same_cutter_thickness_for_all_materials",
                                        "minimal_break_width",
                                        "minimal_break_length_2d",
                                        "size_tolerance",
                                        "maximal_cut_length",
                                        "minimal_useful_size",
                                        "optimization_level",
                                        "cut_all_strips_first",
                                        "first_direction_multi_stages",
                                        "number_of_stages",
                                        "only_pieces_of_the_same_size_in_a_strip",
                                        "single_piece_strips",
                                        "waste_type",
                                        "which_optimization_engine",
                                        "subtract_band_thickness_from_part_size",
                                        "add_grinding_thickness_to_part_size",
                                        "edge_band_tollerance",
                                        "trim_everything_from_beginning",
                                        "max_digits_after_comma",
                                        "num_threads"}));
    EXPECT_EQ(child_names(element.child("linear")),
              (std::vector<std::string>{"random_seed",
                                        "precision",
                                        "optimization_level",
                                        "optimization_type",
                                        "cutter_thickness",
                                        "use_the_same_cutter_thickness_for_all_materials",
                                        "minimal_useful_size",
                                        "waste_less_equal_to",
                                        "waste_greater_equal_to",
                                        "max_pieces_per_bar",
                                        "subtract_band_thickness_from_part_size",
                                        "add_grinding_thickness_to_part_size",
                                        "use_global_rotation_for_all_materials",
                                        "ox_rotation_allowed",
                                        "oy_rotation_allowed",
                                        "oz_rotation_allowed",
                                        "space_between_cuts",
                                        "num_threads"}));

    // A second element in the same document keeps the two writes apart.
    pugi::xml_node shapes = document.append_child("with_shapes");
    p.write_xml(shapes, false, false, true);
    EXPECT_EQ(child_names(shapes), (std::vector<std::string>{"price_per_what", "round_to_fractional_power_of_2_index",
                                                              "true_shape", "dxf"}));
    EXPECT_EQ(child_names(shapes.child("true_shape")),
              (std::vector<std::string>{"optimization_level", "rotation_center", "starting_corner",
                                        "starting_direction", "cutter_type", "precision", "resolution",
                                        "cutter_diameter", "random_seed", "allow_part_in_part", "num_threads"}));
    EXPECT_EQ(child_names(shapes.child("dxf")), (std::vector<std::string>{"linking_distance", "allow_mix_layers"}));
}

// Covers a missing file, malformed XML, a data root without technical_parameters, and
// technical_parameters under a different root. Each load returns false and every field stays as
// all_changed set it, so a failed load does not reset the record to defaults.
TEST(TechnicalParameters, UnreadableFilesLeaveTheRecordAlone)
{
    scratch_folder folder;
    scratch_folder::write(folder.file("broken.xml"), "<data><technical_parameters>");
    scratch_folder::write(folder.file("no_element.xml"), "<data><rectangular/></data>");
    scratch_folder::write(folder.file("other_root.xml"), "<project><technical_parameters/></project>");
    for (const char* name : {"missing.xml", "broken.xml", "no_element.xml", "other_root.xml"}) {
        t_technical_parameters_fractional p = all_changed();
        EXPECT_FALSE(p.load_file(my_w_string(folder.file(name).c_str()))) << name;
        expect_same(p, all_changed());
    }
}

// Text 2x reads as 2, and num_threads 0 becomes 2 while allow_part_in_part 0 is kept. Children
// that are absent take reader defaults, such as 1 for optimization_level and rotation_center.
TEST(FreeShapeParameters, ReaderDefaultsAndCodes)
{
    t_parameters_any p;
    p.starting_corner = 3;
    pugi::xml_document document;
    p.read_xml(parse(document,
                     "<true_shape><starting_corner></starting_corner><cutter_type>2x</cutter_type>"
                     "<num_threads>0</num_threads><allow_part_in_part>0</allow_part_in_part></true_shape>"));
    EXPECT_EQ(p.starting_corner, 3);  // an empty text keeps the code
    EXPECT_EQ(p.cutter_type, 2);
    EXPECT_EQ(p.num_threads, 2);
    EXPECT_EQ(p.allow_part_in_part, 0);
    EXPECT_EQ(p.optimization_level, 1);
    EXPECT_EQ(p.rotation_center, 1);
    EXPECT_EQ(p.resolution, 1.0);
    EXPECT_EQ(p.precision, 1e-6);

    // A second read of an element with no children shows that an absent child differs from empty
    // text: starting_corner, kept at 3 above, now drops to 0, and allow_part_in_part returns to 1.
    pugi::xml_document empty;
    p.read_xml(parse(empty, "<true_shape/>"));
    EXPECT_EQ(p.num_threads, 2);
    EXPECT_EQ(p.starting_corner, 0);
    EXPECT_EQ(p.allow_part_in_part, 1);
}

// Leading and trailing blanks and control characters are dropped. Empty, blank, non-numeric and
// null input give zero rather than an error, and the denominator stays positive. The numerator is
// that of the fraction part, 1 for 1 1/2 and 3 for 0 3/8, while decimal text such as 12.5 leaves
// it at 0.
TEST(TextToFractional, TrimsAndNeverFails)
{
    const struct {
        const char16_t* text;
        double value;
        long long numerator;
    } cases[] = {
        {u"  1 1/2\t", 1.5, 1},
        {u"\u0001 12.5 \r\n", 12.5, 0},
        {u"", 0.0, 0},
        {u" \t ", 0.0, 0},
        {u"abc", 0.0, 0},
        {u"0 3/8", 0.375, 3},
    };
    for (const auto& c : cases) {
        fractional_double value = text_to_fractional(c.text);
        EXPECT_EQ(value.to_double(), c.value) << value.to_utf8_string().str();
        EXPECT_EQ(value.numerator, c.numerator);
        EXPECT_GT(value.denominator, 0);
    }
    EXPECT_TRUE(text_to_fractional(nullptr).is_zero());
}

// Legacy values are read from registry.xml in the folder named by KERFWISE_CONFIG_HOME. Members
// are built in declaration order, so the folder exists before redirect points the variable at it,
// and redirect is destroyed before the folder.
class LegacyImport : public ::testing::Test {
protected:
    scratch_folder folder;
    scoped_env redirect{"KERFWISE_CONFIG_HOME", folder.path().c_str()};
    static constexpr const char* key = "Software\\Maker\\Old";

    // Rewrites the whole file with a single key holding the given values, so each call replaces
    // everything an earlier call stored.
    void store(const std::string& values)
    {
        scratch_folder::write(folder.file("registry.xml"),
                              std::string("<registry><key path=\"") + key + "\">" + values + "</key></registry>");
    }
    // Builds a value typed integer; the import treats a value of the wrong type as missing, as the
    // last test shows.
    static std::string integer(const char* name, int value)
    {
        return std::string("<value name=\"") + name + "\" type=\"integer\">" + std::to_string(value) + "</value>";
    }
    // Builds a value typed string; the text goes in as given, so sizes can carry blanks, decimal
    // commas or fractions.
    static std::string text(const char* name, const char* value)
    {
        return std::string("<value name=\"") + name + "\" type=\"string\">" + value + "</value>";
    }
};

// Stores a value under each legacy name checked below and checks where each lands. Some names feed
// two fields: MinimalBreakingSize gives both break sizes, and OptimizationLevel,
// AddGrindingThicknessToPartSize and SubstractEdgeBandThickness set both blocks. Size text is
// trimmed, so 10 1/2 loses its surrounding blanks.
TEST_F(LegacyImport, TakesEveryValue)
{
    store(integer("RoundFractionsTo", 2) + integer("InventoryPrice", 1) + text("MinimalUsefulSize2D", "150") +
          text("MinimalBreakingSize", " 10 1/2 ") + text("CutterThickness2D", "3,2") +
          text("EdgeBandTolerance", "0 1/32") + text("HeightTolerance", "0.5") + text("MaximalCutLength", "2800") +
          integer("Guillotine", 0) + integer("Nested", 1) + integer("Horizontal2Stages", 0) +
          integer("PieceOfTheSameHeightInTheLastStage", 1) + integer("NumberOfStages", 4) +
          integer("WasteType", 1) + integer("SinglePieceStrips", 1) + integer("TrimAllEdgesFromTheBeginning", 1) +
          integer("OptimizationLevel", 7) + integer("AddGrindingThicknessToPartSize", 0) +
          integer("SubstractEdgeBandThickness", 1) + text("MinimalUsefulSize1D", "300") +
          text("CutterThickness1D", "0 1/8") + text("WasteGreaterThan", "500") + text("WasteSmallerThan", "20") +
          integer("MaxPiecesPerBar", 12));
    t_technical_parameters_fractional p;
    p.import_legacy_registry_settings(key);

    EXPECT_EQ(p.round_to_fractional_power_of_2_index, 2);
    EXPECT_EQ(p.price_per_what, 1);
    const t_parameters_2d_fractional& r = p.rectangular;
    EXPECT_EQ(text_of(r.minimal_useful_size), "150");
    EXPECT_EQ(text_of(r.minimal_break_width), "10 1/2");
    EXPECT_EQ(text_of(r.minimal_break_length_2d), "10 1/2");
    EXPECT_EQ(text_of(r.cutter_thickness), "3.2");  // typed with a decimal comma
    EXPECT_EQ(text_of(r.edge_band_tollerance), "0 1/32");
    EXPECT_EQ(text_of(r.size_tolerance), "0.5");
    EXPECT_EQ(text_of(r.maximal_cut_length), "2800");
    // With Guillotine 0 and Nested 1 the engine is 1. The later tests give 0 when Guillotine is
    // absent and Nested is 0, and 2 when both are stored as 0.
    EXPECT_EQ(r.which_optimization_engine, 1);
    // Horizontal2Stages stored as 0 sets this field to 1.
    EXPECT_EQ(r.first_direction_multi_stages, 1);
    EXPECT_EQ(r.only_pieces_of_the_same_size_in_a_strip, 1);
    EXPECT_EQ(r.number_of_stages, 4);
    EXPECT_EQ(r.waste_type, 1);
    EXPECT_EQ(r.single_piece_strips, 1);
    EXPECT_EQ(r.trim_everything_from_beginning, 1);
    EXPECT_EQ(r.optimization_level, 7);
    EXPECT_EQ(r.add_grinding_thickness_to_part_size, 0);
    EXPECT_EQ(r.subtract_band_thickness_from_part_size, 1);
    const t_parameters_1d_fractional& l = p.linear;
    EXPECT_EQ(text_of(l.minimal_useful_size), "300");
    EXPECT_EQ(text_of(l.cutter_thickness), "0 1/8");
    // WasteGreaterThan and WasteSmallerThan map to the greater-equal and less-equal fields.
    EXPECT_EQ(text_of(l.waste_greater_equal_to), "500");
    EXPECT_EQ(text_of(l.waste_less_equal_to), "20");
    EXPECT_EQ(l.max_pieces_per_bar, 12);
    EXPECT_EQ(l.optimization_level, 7);
    EXPECT_EQ(l.add_grinding_thickness_to_part_size, 0);
    EXPECT_EQ(l.subtract_band_thickness_from_part_size, 1);
}

// The same record is imported three times, and each store replaces the file, so only that call's
// values are present. RoundFractionsTo 9 and -1 both give 4, NumberOfStages 0 and -2 give 1, and
// WasteType gives 0 for -1 and 1 for 17. These are the same results the file reader gives.
TEST_F(LegacyImport, ValuesPassTheFileReadersRangeRules)
{
    store(integer("RoundFractionsTo", 9) + integer("NumberOfStages", 0) + integer("WasteType", -1));
    t_technical_parameters_fractional p;
    // Preset to 1 so the result 4 shows the import replaced it.
    p.round_to_fractional_power_of_2_index = 1;
    p.import_legacy_registry_settings(key);
    EXPECT_EQ(p.round_to_fractional_power_of_2_index, 4);
    EXPECT_EQ(p.rectangular.number_of_stages, 1);
    EXPECT_EQ(p.rectangular.waste_type, 0);

    store(integer("RoundFractionsTo", -1) + integer("NumberOfStages", -2) + integer("WasteType", 17));
    p.import_legacy_registry_settings(key);
    EXPECT_EQ(p.round_to_fractional_power_of_2_index, 4);
    EXPECT_EQ(p.rectangular.number_of_stages, 1);
    EXPECT_EQ(p.rectangular.waste_type, 1);

    // Flags are set only by values above 0, as the file reader sets them.
    store(integer("SinglePieceStrips", -1) + integer("AddGrindingThicknessToPartSize", -1));
    // Preset to 1 so the 0 results show that -1 cleared the flags instead of leaving them.
    p.rectangular.single_piece_strips = 1;
    p.linear.add_grinding_thickness_to_part_size = 1;
    p.import_legacy_registry_settings(key);
    EXPECT_EQ(p.rectangular.single_piece_strips, 0);
    EXPECT_EQ(p.linear.add_grinding_thickness_to_part_size, 0);
}

TEST_F(LegacyImport, MissingValuesAndTheEngineChoice)
{
    // Only Nested is stored, so every other name is missing.
    store(integer("Nested", 0));
    t_technical_parameters_fractional p;
    p.rectangular.cutter_thickness = frac("3");
    p.linear.waste_less_equal_to = frac("7");
    p.rectangular.first_direction_multi_stages = 1;
    p.rectangular.which_optimization_engine = 2;
    // These presets mark which fields a missing value leaves alone.
    p.linear.optimization_level = 55;
    p.import_legacy_registry_settings(key);
    // Missing sizes count as "0"; missing switches keep the field.
    EXPECT_TRUE(p.rectangular.cutter_thickness.is_zero());
    EXPECT_TRUE(p.linear.waste_less_equal_to.is_zero());
    EXPECT_EQ(p.rectangular.first_direction_multi_stages, 1);
    EXPECT_EQ(p.linear.optimization_level, 55);
    EXPECT_EQ(p.rectangular.which_optimization_engine, 0);  // Guillotine absent: true

    // With Guillotine also stored as 0, the engine becomes 2.
    store(integer("Guillotine", 0) + integer("Nested", 0));
    p.import_legacy_registry_settings(key);
    EXPECT_EQ(p.rectangular.which_optimization_engine, 2);
}

// An integer stored under a size name counts as missing, so cutter_thickness becomes zero like any
// missing size. Text under NumberOfStages leaves the field at 2, like a missing switch. Text under
// Guillotine counts as absent, giving engine 0.
TEST_F(LegacyImport, WrongTypesCountAsMissingAndAMissingKeyChangesNothing)
{
    store(integer("CutterThickness2D", 4) + text("NumberOfStages", "5") + text("Guillotine", "0"));
    t_technical_parameters_fractional p;
    p.rectangular.cutter_thickness = frac("3");
    p.rectangular.number_of_stages = 2;
    p.import_legacy_registry_settings(key);
    EXPECT_TRUE(p.rectangular.cutter_thickness.is_zero());
    EXPECT_EQ(p.rectangular.number_of_stages, 2);
    EXPECT_EQ(p.rectangular.which_optimization_engine, 0);

    t_technical_parameters_fractional untouched = all_changed();
    // registry.xml still holds the key stored above, but not this path. The import finds no key,
    // and every field of all_changed survives, sizes included.
    untouched.import_legacy_registry_settings("Software\\Maker\\Nothing");
    expect_same(untouched, all_changed());
}

}  // namespace
