/*
 * Tests the two-way conversion between a Qt font and a t_cad_font description: a QFont copied into
 * a description, a description copied into a QFont, and a round trip through both that must give
 * the description back.
 */
#include <gtest/gtest.h>

#include "ui/cad_font_conversion.h"
#include "ui/text_conversion.h"
#include "qt_printers.h"

TEST(CadFontConversion, WindowFontIntoADescription)
{
    QFont font(QStringLiteral("DejaVu Sans"), 14);
    font.setBold(true);
    t_cad_font description;
    // Italic is set before the call so that the expected 0 shows the conversion overwrites every
    // style field, not only the ones that are true in the font.
    description.italic = 1;
    set_cad_font_from_tfont(description, font);
    EXPECT_EQ(to_qstring(description.name), "DejaVu Sans");
    EXPECT_EQ(description.size, 14);
    EXPECT_EQ(description.bold, 1);
    EXPECT_EQ(description.italic, 0);
    EXPECT_EQ(description.pixels_per_inch, screen_pixels_per_inch());
    EXPECT_GT(description.pixels_per_inch, 0);
    EXPECT_EQ(description.is_set, 0);

    // A font sized in pixels is described in points at the screen's density.
    QFont pixel_font(QStringLiteral("DejaVu Serif"));
    // Worked example: a pixel size of ppi / 6 is one sixth of an inch, which is 72 / 6 = 12 points
    // on any screen.
    pixel_font.setPixelSize(screen_pixels_per_inch() / 6);
    set_cad_font_from_tfont(description, pixel_font);
    EXPECT_EQ(description.size, 12);
}

TEST(CadFontConversion, DescriptionIntoAWindowFontSetsExactlyItsStyles)
{
    // The target font starts with bold, underline and strike out, but the description asks only
    // for italic, so the checks below show the other styles are cleared.
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setBold(true);
    font.setUnderline(true);
    font.setStrikeOut(true);
    t_cad_font description;
    description.name = my_w_string(u"Liberation Serif");
    description.size = 16;
    description.italic = 1;
    set_tfont_from_cad_font(font, description);
    EXPECT_EQ(font.family(), "Liberation Serif");
    EXPECT_EQ(font.pointSize(), 16);
    EXPECT_FALSE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_FALSE(font.strikeOut());

    // A size of zero leaves the font's previous point size, 16, in place.
    description.size = 0;
    set_tfont_from_cad_font(font, description);
    EXPECT_EQ(font.pointSize(), 16);
}

TEST(CadFontConversion, RoundTripKeepsTheDescription)
{
    t_cad_font original;
    original.name = my_w_string(u"DejaVu Sans Mono");
    original.size = 11;
    original.bold = 1;
    QFont font;
    set_tfont_from_cad_font(font, original);
    t_cad_font back;
    set_cad_font_from_tfont(back, font);
    EXPECT_EQ(back.name, original.name);
    EXPECT_EQ(back.size, 11);
    EXPECT_EQ(back.bold, 1);
    EXPECT_EQ(back.italic, 0);
}
