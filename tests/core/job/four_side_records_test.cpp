/*
 * Tests the three four-side thickness records, covering edge bands (which also carry names),
 * grinding and trim: quarter turns, comparisons, XML writing and reading, rounding to fractions,
 * and filling band thicknesses from a catalogue. The sample records hold thicknesses 1, 2, 3 and 4
 * on top, left, bottom and right, so every turn shows as a shift in the "%g" text from thicks.
 * Band names are printed slash-joined in the same side order. The XML tests write into an
 * in-memory pugixml document and read back from the same nodes.
 */
#include <gtest/gtest.h>

#include "fraction_values.h"

#include <cstdio>
#include <string>

#include "core/job/edge_bands_4_edges_type.h"
#include "core/job/edge_bands_fractional_array.h"
#include "core/job/grinding_4_edges.h"
#include "core/job/trim_rect_fractional.h"

namespace {

// Joins the four band names with '/' and converts the result to UTF-8 so it can be compared as a
// std::string; a record with no names prints as "///".
std::string names(const t_edge_bands_4_edges_type& e)
{
    return format_edge_bands_text(e, u'/').to_utf8().str();
}

// The four thicknesses, top, left, bottom, right, as "%g" texts.
template <typename R>
std::string thicks(const R& r)
{
    // snprintf truncates rather than overflowing, and four "%g" values fit easily in 128 bytes;
    // "%g" drops trailing zeros, so 4 prints as "4" and one half as "0.5".
    char text[128];
    std::snprintf(text, sizeof text, "%g %g %g %g", r.top_thick.to_double(), r.left_thick.to_double(),
                  r.bottom_thick.to_double(), r.right_thick.to_double());
    return text;
}

// Every side gets a distinct name and thickness, so a side moved to the wrong place shows up in
// either text.
t_edge_bands_4_edges_type sample_bands()
{
    t_edge_bands_4_edges_type e(u"T", u"L", u"B", u"R");
    e.top_thick = frac("1");
    e.left_thick = frac("2");
    e.bottom_thick = frac("3");
    e.right_thick = frac("4");
    return e;
}

// The grinding sample uses the same thickness pattern but has no names.
t_grinding_4_edges sample_grinding()
{
    t_grinding_4_edges g;
    g.top_thick = frac("1");
    g.left_thick = frac("2");
    g.bottom_thick = frac("3");
    g.right_thick = frac("4");
    return g;
}

TEST(EdgeBands4Edges, QuarterTurnsMoveNamesWithTheirThicknesses)
{
    t_edge_bands_4_edges_type e = sample_bands();
    // A right-to-top turn moves the right side (R, 4) to the top and shifts every other side one
    // place on, giving R/T/L/B and 4 1 2 3; the true flag sets rotated to 1.
    e.rotate_right_to_top(true);
    EXPECT_EQ(names(e), "R/T/L/B");
    EXPECT_EQ(thicks(e), "4 1 2 3");
    EXPECT_EQ(e.rotated, 1);

    // The opposite turn puts every side back where it started.
    e.rotate_left_to_top(true);
    EXPECT_EQ(names(e), "T/L/B/R");
    EXPECT_EQ(thicks(e), "1 2 3 4");

    // The two-argument constructor copies the record; with true it also applies one right-to-top
    // turn and sets rotated, and with false the copy is unchanged and unrotated.
    t_edge_bands_4_edges_type turned(sample_bands(), true);
    EXPECT_EQ(names(turned), "R/T/L/B");
    EXPECT_EQ(turned.rotated, 1);
    t_edge_bands_4_edges_type copy(sample_bands(), false);
    EXPECT_EQ(names(copy), "T/L/B/R");
    EXPECT_EQ(copy.rotated, 0);

    // Four right turns make a full circle, so names and thicknesses are back in their starting
    // order.
    for (int i = 0; i < 4; ++i)
        e.rotate_right_to_top(true);
    EXPECT_EQ(names(e), "T/L/B/R");
    EXPECT_EQ(thicks(e), "1 2 3 4");

    // A clear flag only marks the record as not turned.
    e.rotate_left_to_top(false);
    EXPECT_EQ(names(e), "T/L/B/R");
    EXPECT_EQ(e.rotated, 0);
}

TEST(Grinding4Edges, QuarterTurnsAndTheirInverse)
{
    t_grinding_4_edges g = sample_grinding();
    g.rotate_right_to_top(true);
    EXPECT_EQ(thicks(g), "4 1 2 3");
    EXPECT_EQ(g.rotated, 1);
    g.rotate_left_to_top(true);
    EXPECT_EQ(thicks(g), "1 2 3 4");
    // Starting from the original order, a left-to-top turn brings the left side (2) to the top,
    // giving 2 3 4 1.
    g.rotate_left_to_top(true);
    EXPECT_EQ(thicks(g), "2 3 4 1");

    // With rotated forced to 1, a turn with a false flag moves nothing and only clears rotated, as
    // it does for edge bands.
    g.rotated = 1;
    g.rotate_right_to_top(false);
    EXPECT_EQ(thicks(g), "2 3 4 1");
    EXPECT_EQ(g.rotated, 0);
}

TEST(FourSideRecords, ComparisonsIgnoreWhatTheyShould)
{
    t_edge_bands_4_edges_type a = sample_bands();
    t_edge_bands_4_edges_type b(u"T", u"L", u"B", u"R");
    b.rotated = 1;
    EXPECT_TRUE(a.same_names(b));  // thicknesses and rotated ignored
    b.right_name = my_w_string(u"r");
    EXPECT_TRUE(a.names_differ(b));  // names are case-sensitive

    t_grinding_4_edges g = sample_grinding();
    t_grinding_4_edges near = g;
    // Grinding equality uses a tolerance and ignores rotated: an offset of 1e-7 still counts as
    // equal and 1e-5 counts as different, so the limit lies between the two.
    near.left_thick.set_decimal(2 + 1e-7);
    near.rotated = 1;
    EXPECT_TRUE(g.equals(near));
    near.left_thick.set_decimal(2 + 1e-5);
    EXPECT_TRUE(g.differs_from(near));

    t_trim_rect_fractional t(frac("1"), frac("2"), frac("3"), frac("4"));
    t_trim_rect_fractional u = t;
    // The text "3 0/2" has a zero numerator and compares equal to plain 3, while adding 1/64 makes
    // the trims differ.
    u.bottom_thick = frac("3 0/2");
    EXPECT_TRUE(t.equals(u));
    u.bottom_thick = frac("3 1/64");
    EXPECT_TRUE(t.differs_from(u));
    // set_all gives all four sides one value.
    u.set_all(frac("0 1/2"));
    EXPECT_EQ(thicks(u), "0.5 0.5 0.5 0.5");
}

TEST(FourSideRecords, XmlRoundTripKeepsFractions)
{
    pugi::xml_document document;
    pugi::xml_node part = document.append_child("part");

    // One empty name and one non-ASCII name check that both survive writing and reading.
    t_edge_bands_4_edges_type bands(u"Oak 2mm", u"", u"Bd\u00FC", u"Oak 2mm");
    bands.top_thick = frac("0 1/8");
    bands.bottom_thick = frac("1.5");
    bands.write_xml(part.append_child("edge_band"));
    t_grinding_4_edges grinding;
    grinding.right_thick = frac("0 3/16");
    grinding.write_xml(part.append_child("grinding"));
    t_trim_rect_fractional trim(frac("5"), frac("0 1/4"), frac("0"), frac("12.25"));
    trim.write_xml(part.append_child("trim"));

    // Each side is written as a name element followed by a thickness element, in top, left,
    // bottom, right order; i counts the children to prove there are exactly eight.
    const char* expected_order[] = {"top_name",    "top_thick",   "left_name",  "left_thick",
                                    "bottom_name", "bottom_thick", "right_name", "right_thick"};
    int i = 0;
    for (pugi::xml_node child : part.child("edge_band").children())
        EXPECT_STREQ(child.name(), expected_order[i++]);
    EXPECT_EQ(i, 8);
    // A fraction is written as its "whole numerator/denominator" text, so 1/8 stays exact instead
    // of becoming 0.125.
    EXPECT_STREQ(part.child("edge_band").child("top_thick").text().get(), "0 1/8");
    // Grinding has no names, so its first child is the top thickness.
    EXPECT_STREQ(part.child("grinding").first_child().name(), "top_thick");

    t_edge_bands_4_edges_type bands_back;
    // The band and grinding readers return 1 on success; the trim reader's result is only checked
    // for truth.
    EXPECT_EQ(bands_back.read_xml(part.child("edge_band")), 1);
    EXPECT_TRUE(bands_back.same_names(bands));
    // The thickness reads back as 1 over 8, not as a decimal.
    EXPECT_EQ(bands_back.top_thick.numerator, 1);
    EXPECT_EQ(bands_back.top_thick.denominator, 8);
    EXPECT_EQ(bands_back.bottom_thick.to_double(), 1.5);
    t_grinding_4_edges grinding_back;
    EXPECT_EQ(grinding_back.read_xml(part.child("grinding")), 1);
    EXPECT_TRUE(grinding_back.equals(grinding));
    t_trim_rect_fractional trim_back;
    EXPECT_TRUE(trim_back.read_xml(part.child("trim")));
    EXPECT_TRUE(trim_back.equals(trim));
    // The trim keeps its denominator of 4 through the round trip.
    EXPECT_EQ(trim_back.left_thick.denominator, 4);
}

TEST(FourSideRecords, ReadingAnEmptyElementZeroesThicknessesAndKeepsNames)
{
    pugi::xml_document document;
    pugi::xml_node empty = document.append_child("edge_band");

    // A fresh record reading an element with no children has empty names.
    t_edge_bands_4_edges_type fresh;
    fresh.read_xml(empty);
    EXPECT_EQ(names(fresh), "///");

    // A record that was in use keeps its names when the element holds none, but its thicknesses
    // are reset to zero, so missing names and missing thicknesses follow different rules.
    t_edge_bands_4_edges_type used = sample_bands();
    used.read_xml(empty);
    EXPECT_EQ(names(used), "T/L/B/R");
    EXPECT_EQ(thicks(used), "0 0 0 0");

    // A trim of ones reads back as a default-constructed trim.
    t_trim_rect_fractional trim(frac("1"), frac("1"), frac("1"), frac("1"));
    trim.read_xml(empty);
    EXPECT_TRUE(trim.equals(t_trim_rect_fractional()));
}

TEST(FourSideRecords, RoundToFractionTurnsDecimalsIntoSteps)
{
    t_grinding_4_edges g;
    // round_to_fraction(16) takes the nearest sixteenth: 2.37 × 16 = 37.92, which rounds to 38
    // sixteenths, or 2 6/16, and is reduced to 2 3/8.
    g.top_thick.set_decimal(2.37);
    g.right_thick = frac("0 1/3");  // already a fraction: kept
    g.round_to_fraction(16);
    EXPECT_EQ(g.top_thick.whole, 2);
    EXPECT_EQ(g.top_thick.numerator, 3);
    EXPECT_EQ(g.top_thick.denominator, 8);
    // The existing third stays as it is, even though 3 does not divide 16.
    EXPECT_EQ(g.right_thick.denominator, 3);

    t_trim_rect_fractional t;
    // 2.99 × 16 = 47.84, which rounds to 48 sixteenths, exactly 3, so the carry ends up in the
    // whole part with a zero numerator.
    t.set_all(frac("2.99"));
    t.round_to_fraction(16);
    EXPECT_EQ(t.left_thick.whole, 3);
    EXPECT_EQ(t.left_thick.numerator, 0);
}

TEST(EdgeBands4Edges, ThicknessesComeFromTheFirstCatalogueBandOfTheName)
{
    // The catalogue holds two bands named Oak with different thicknesses; only the first one is
    // used.
    t_edge_bands_fractional_array catalogue;
    t_edge_band_fractional oak(u"Oak");
    oak.thickness = frac("0 1/16");
    t_edge_band_fractional oak_again(u"Oak");
    oak_again.thickness = frac("9");
    t_edge_band_fractional pvc(u"PVC");
    pvc.thickness = frac("2");
    catalogue.items = {oak, oak_again, pvc};

    // Top (Oak) gets 1/16 = 0.0625 and right (PVC) gets 2. The empty left name and the lower-case
    // "oak" match nothing, so those sides become 0, which overwrites the left value of 5. Names
    // and rotated are not changed.
    t_edge_bands_4_edges_type e(u"Oak", u"", u"oak", u"PVC");
    e.left_thick = frac("5");
    e.rotated = 1;
    e.set_thicknesses_from_catalogue(catalogue);
    EXPECT_EQ(thicks(e), "0.0625 0 0 2");
    EXPECT_EQ(e.rotated, 1);
    EXPECT_EQ(names(e), "Oak//oak/PVC");
}

}  // namespace
