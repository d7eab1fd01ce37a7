/*
 * Tests the drawing devices built on the canvas: a TBitmap that starts white, is painted and saved
 * as PNG; a TImage that shows its own copy of a picture and keeps marks on it until the next
 * picture is set; and a TPrinter that writes a two-page job to a PDF file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "ui/bitmap.h"
#include "ui/image_control.h"
#include "ui/printer.h"

namespace {

// Counts pages by scanning the raw PDF bytes for "/Type /Page" and skipping each "/Type /Pages",
// the page tree node; it returns -1 if the file cannot be read.
int count_pdf_pages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    int pages = 0;
    for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0; at = bytes.indexOf("/Type /Page", at + 1))
        if (bytes.mid(at, 12) != "/Type /Pages")
            ++pages;
    return pages;
}

}  // namespace

TEST(Bitmap, StartsWhiteAndSavesWhatWasDrawn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TBitmap bitmap(40, 30);
    // The alpha byte is masked off, so only the colour is compared with white.
    EXPECT_EQ(bitmap.image().pixel(39, 29) & 0xFFFFFF, 0xFFFFFFu);
    bitmap.Canvas().Brush.set_color(clRed);
    bitmap.Canvas().FillRect(0, 0, 10, 10);
    EXPECT_EQ(to_tcolor(bitmap.image().pixelColor(9, 9)), clRed);
    // Drawing goes on after the picture was looked at.
    bitmap.Canvas().Brush.set_color(clBlue);
    bitmap.Canvas().FillRect(20, 20, 22, 22);
    const QString path = folder.filePath("sheet.png");
    ASSERT_TRUE(bitmap.SaveToFile(path));
    const QImage saved = QImageReader(path).read();
    EXPECT_EQ(to_tcolor(saved.pixelColor(5, 5)), clRed);
    EXPECT_EQ(to_tcolor(saved.pixelColor(21, 21)), clBlue);
    // Saving to a .gif name returns false.
    EXPECT_FALSE(bitmap.SaveToFile(folder.filePath("sheet.gif")));
    // Resizing gives a white picture again.
    bitmap.set_size(5, 5);
    EXPECT_EQ(bitmap.image().pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(ImageControl, ShowsACopyAndKeepsMarksUntilTheNextPicture)
{
    TBitmap bitmap(30, 20);
    bitmap.Canvas().Brush.set_color(clYellow);
    bitmap.Canvas().FillRect(0, 0, 30, 20);
    TImage control;
    control.set_picture(bitmap.image());
    EXPECT_EQ(control.size(), QSize(30, 20));
    control.Canvas().Pen.Color = clRed;
    control.Canvas().Rectangle(2, 2, 10, 10);
    EXPECT_EQ(to_tcolor(control.picture().pixelColor(2, 2)), clRed);
    // set_picture copied the image, so marks drawn on the control leave the bitmap yellow.
    EXPECT_EQ(to_tcolor(bitmap.image().pixelColor(2, 2)), clYellow) << "the bitmap is not the shown picture";
    // The shown widget paints the marked picture.
    const QImage shown = control.grab().toImage();
    EXPECT_EQ(to_tcolor(shown.pixelColor(2, 2)), clRed);
    // Setting the picture again discards the red marks.
    control.set_picture(bitmap.image());
    EXPECT_EQ(to_tcolor(control.picture().pixelColor(2, 2)), clYellow);
}

TEST(Printer, PrintsAJobOfTwoPagesToAPdfFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("layouts.pdf");
    TPrinter printer;
    printer.set_output_file(path);
    printer.set_title("Layouts");
    EXPECT_EQ(printer.Title(), "Layouts");
    EXPECT_FALSE(printer.Printing());
    // NewPage fails when no job has begun, and BeginDoc fails while a job is running.
    EXPECT_FALSE(printer.NewPage());
    ASSERT_TRUE(printer.BeginDoc());
    EXPECT_TRUE(printer.Printing());
    EXPECT_FALSE(printer.BeginDoc()) << "one job at a time";
    EXPECT_GT(printer.PageWidth(), 1000);
    // The page is taller than it is wide, in printer pixels.
    EXPECT_GT(printer.PageHeight(), printer.PageWidth());
    TCanvas& canvas = printer.Canvas();
    canvas.Rectangle(100, 100, printer.PageWidth() / 2, printer.PageHeight() / 2);
    canvas.TextOut(100, 50, u"Sheet 1");
    // The text is measured in printer pixels, so a 30-pixel height means a higher resolution than
    // a screen's.
    EXPECT_GT(canvas.TextHeight(u"Sheet 1"), 30) << "measured at the printer's resolution";
    ASSERT_TRUE(printer.NewPage());
    canvas.TextOut(100, 50, u"Sheet 2");
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(count_pdf_pages(path), 2);
}
