// Bar pictures drawn into bitmaps through QPainter: the pixels of the
// bar's outline, its cuts and its silver waste.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <vector>

#include "bar_fixtures.h"
#include "translations/ui_language.h"
#include "views/bar_bitmap.h"

namespace {

t_bar_picture_options picture_options(bool grouped)
{
    t_bar_picture_options o;
    o.scale = 0.125;
    o.kerf = frac("4");
    o.width = 500;
    o.font.name = my_w_string(u"DejaVu Sans");
    o.font.size = 8;
    o.show_labels = true;
    o.show_waste_size = true;
    o.grouped = grouped;
    return o;
}

QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Pictures kept for a person to look at, stacked.
void keep(const std::vector<QImage>& pictures)
{
    const char* path = std::getenv("KERFWISE_KEEP_BARS");
    if (!path)
        return;
    int height = 0;
    for (const QImage& p : pictures)
        height += p.height() + 6;
    QImage sheet(500, height, QImage::Format_RGB32);
    sheet.fill(QColor(230, 230, 250));
    QPainter painter(&sheet);
    int y = 0;
    for (const QImage& p : pictures) {
        painter.drawImage(0, y, p);
        y += p.height() + 6;
    }
    painter.end();
    sheet.save(QString::fromLocal8Bit(path));
}

}  // namespace

TEST(BarBitmap, BarCutsAndSilverWaste)
{
    load_ui_language("English");
    std::vector<QImage> kept;

    // Square ends, and ends within the precision of flat drawn square.
    const t_solution_fractional_1d square =
        make_bar("3200", {piece("1200", 90, 90, "Post"), piece("800", 0, 180, "Rail")}, "1192", "0");
    TBitmap bitmap;
    draw_bar_1d(bitmap, square, picture_options(false));
    const QImage& image = bitmap.image();
    ASSERT_EQ(image.width(), 500);
    // Outline: 3200 / 8 = 400 pixels long.
    EXPECT_EQ(at(image, m, m + 1), Qt::black);
    EXPECT_EQ(at(image, m + 399, m + 1), Qt::black);
    // The second piece runs from 150.5 to 250.5: both its ends are
    // vertical lines the full height of the bar.
    for (int y = m + 1; y < m + 10; ++y) {
        EXPECT_EQ(at(image, m + 150, y), Qt::black) << y;
        EXPECT_EQ(at(image, m + 250, y), Qt::black) << y;
    }
    // The waste at the right end is silver, the pieces stay white.
    // (its size is written in the middle, around m + 325).
    EXPECT_EQ(at(image, m + 390, m + 3), QColor(192, 192, 192));
    EXPECT_EQ(at(image, m + 260, m + 3), QColor(192, 192, 192));
    EXPECT_EQ(at(image, m + 252, m + 3), QColor(192, 192, 192));
    EXPECT_EQ(at(image, m + 100, m + 3), Qt::white);
    kept.push_back(image.copy());

    // Turned ends nesting on a bar with a width.
    const t_solution_fractional_1d angled = make_bar(
        "3200", {piece("1000", 45, 135, "Frame"), piece("1000", 45, 135, "Frame"), piece("600", 60, 90, "Brace")},
        "588", "40");
    draw_bar_1d(bitmap, angled, picture_options(false));
    const QImage angled_image = bitmap.image().copy();
    // The first start cut leans: no vertical line just inside the left end.
    EXPECT_EQ(at(angled_image, m + 2, m + 1), Qt::white) << "no vertical line at an angled start";
    kept.push_back(angled_image);

    // Grouped runs.
    const t_solution_fractional_1d runs = make_bar(
        "6000", {piece("500", 90, 90, "A"), piece("500", 90, 90, "A"), piece("750", 45, 90, "B"), piece("200", 90, 90)},
        "4038", "0");
    draw_bar_1d(bitmap, runs, picture_options(true));
    kept.push_back(bitmap.image().copy());
    t_bar_picture_options narrow = picture_options(true);
    narrow.width = 160;
    draw_bar_1d(bitmap, runs, narrow);
    EXPECT_EQ(bitmap.Width(), 160);
    kept.push_back(bitmap.image().copy());
    keep(kept);
}
