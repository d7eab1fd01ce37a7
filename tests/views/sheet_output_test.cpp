// A sheet layout on its final media: the image control of the results page
// and printed pages several layouts to a page (a PDF file here).

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <new>
#include <vector>

#include "../engine/engine_jobs.h"
#include "drawing_fixtures.h"
#include "scripted_responder.h"
#include "translations/ui_language.h"
#include "views/sheet_image.h"
#include "views/sheet_print.h"

namespace {

// A real two-sheet run: parts on a 2800 x 2070 board with the parts
// reaching only part of it.
class SheetOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        load_ui_language("English");
        make_quick(engine);
        engine.parameters.rectangular.cutter_thickness = frac("4");
        add_part(engine, "Oak 18", "900", "450", 6, "Door");
        add_part(engine, "Oak 18", "600", "300", 4, "Shelf");
        add_stock(engine, "Oak 18", "2800", "2070", 3, "Board");
        ASSERT_EQ(engine.run_all_materials(nullptr, 0, 0).error_code, 0);
        ASSERT_GE(engine.sheets_2d->count, 1);
        sheet = *engine.sheets_2d->at(0);
        drawing.waste_sizes = true;
        drawing.material = true;
        drawing.utilization_percent = true;
        drawing.waste_fill = waste_fill_hatch_brush;
        font.name = my_w_string(u"DejaVu Sans");
        font.size = 8;
    }

    t_cutting_engine engine;
    t_solution_fractional_2d sheet;
    t_sheet_layout_drawing drawing;
    t_cad_font font;
};

int pdf_page_count(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST_F(SheetOutput, ImageFillsTheControlAndShowsTheSheet)
{
    TImage image;
    image.resize(500, 400);
    drawing.scale = 0.15;
    drawing.margin_x = 20;
    drawing.margin_y = 20;
    t_scripted_responder dialogs;
    ASSERT_TRUE(render_sheet_to_image(image, sheet, drawing, 100, font, engine.edge_bands, QString()));
    const QImage& picture = image.picture();
    ASSERT_EQ(picture.size(), QSize(500, 400));
    // The frame's corners: 2800 x 0.15 = 420, 2070 x 0.15 = 310 (and a bit).
    EXPECT_EQ(picture.pixelColor(20, 20), Qt::black);
    EXPECT_EQ(picture.pixelColor(20 + 420 - 1, 20 + 310 - 1), Qt::black);
    // Cuts are lime in images.
    bool lime = false;
    for (int y = 20; y < 330 && !lime; ++y)
        for (int x = 20; x < 440 && !lime; ++x)
            lime = picture.pixelColor(x, y) == QColor(0, 255, 0);
    EXPECT_TRUE(lime);
    if (const char* keep = std::getenv("KERFWISE_KEEP_SHEET_IMAGE"))
        picture.save(QString::fromLocal8Bit(keep));
}

TEST_F(SheetOutput, ImageRefusesSilently)
{
    // No scale, or a control not more than twice as high (or wide) as an
    // "A": false, no message, the control's picture as it was.
    t_scripted_responder dialogs;
    TBitmap probe(1, 1);
    probe.Canvas().Font.assign_cad_font(font);
    const int a = probe.Canvas().TextHeight(u"A");
    ASSERT_GT(a, 5);

    TImage image;
    image.resize(300, 200);
    drawing.scale = 0;
    EXPECT_FALSE(render_sheet_to_image(image, sheet, drawing, 100, font, engine.edge_bands, QString()));
    EXPECT_TRUE(image.picture().isNull());

    // A control that shows nothing yet measures the same "A".
    drawing.scale = 0.01;
    image.resize(300, 2 * a);
    EXPECT_FALSE(render_sheet_to_image(image, sheet, drawing, 100, font, engine.edge_bands, QString()));
    EXPECT_TRUE(image.picture().isNull());
    image.resize(2 * a, 300);
    EXPECT_FALSE(render_sheet_to_image(image, sheet, drawing, 100, font, engine.edge_bands, QString()));

    image.resize(2 * a + 1, 2 * a + 1);
    ASSERT_TRUE(render_sheet_to_image(image, sheet, drawing, 100, font, engine.edge_bands, QString()));
    const QImage before = image.picture().copy();
    image.resize(300, 2 * a);
    EXPECT_FALSE(render_sheet_to_image(image, sheet, drawing, 100, font, engine.edge_bands, QString()));
    EXPECT_EQ(image.picture(), before);
    EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(SheetOutput, AFailedImageTellsWhyAndWhatHappensNext)
{
    struct failure_case {
        double magnification;
        QString second;
    };
    const QString address = QStringLiteral("help@example.org");
    for (const failure_case& c :
         {failure_case{100, "Image too big ! Please contact us at help@example.org if you get this error !"},
          failure_case{150, "Image too big ! Scaled back to 100% !"}}) {
        SCOPED_TRACE(c.magnification);
        TImage image;
        image.resize(300, 200);
        drawing.scale = 0.05;
        t_scripted_responder dialogs;
        dialogs.expect_message(mrOk);
        dialogs.expect_message(mrOk);
        EXPECT_FALSE(render_sheet_to_image(image, sheet, drawing, c.magnification, font, engine.edge_bands, address,
                                           [](TBitmap&, int, int) { throw std::bad_alloc(); }));
        ASSERT_EQ(dialogs.records().size(), 2u);
        EXPECT_EQ(dialogs.records()[0].text, "std::bad_alloc" + QString::fromUtf8(std::bad_alloc().what()));
        EXPECT_EQ(dialogs.records()[0].message_kind, mtError);
        EXPECT_EQ(dialogs.records()[0].buttons, TMsgDlgButtons(mbOK));
        EXPECT_EQ(dialogs.records()[1].text, c.second);
        EXPECT_TRUE(image.picture().isNull());
    }
}

TEST_F(SheetOutput, APictureThatCannotBeMadeIsAFailedImage)
{
    // A null picture (its memory refused) fails the drawing, naming why.
    TBitmap bitmap;
    try {
        size_bitmap_or_throw(bitmap, 10, 10);
    } catch (...) {
        ADD_FAILURE() << "a small picture is made";
    }
    TImage image;
    image.resize(300, 200);
    drawing.scale = 0.05;
    t_scripted_responder dialogs;
    dialogs.expect_message(mrOk);
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(render_sheet_to_image(image, sheet, drawing, 100, font, engine.edge_bands, QString(),
                                       [](TBitmap& b, int, int) {
                                           b.set_size(0, 0);
                                           throw t_bitmap_error("A picture of 300 x 200 pixels cannot be made.");
                                       }));
    ASSERT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(dialogs.records()[0].text, "t_bitmap_errorA picture of 300 x 200 pixels cannot be made.");
}

TEST(PrintedExtent, UsablePartIsWhatPiecesAndCutsReach)
{
    t_solution_fractional_2d sheet;
    sheet.sheet.length = frac("2800");
    sheet.sheet.width = frac("2070");
    sheet.pieces.push_back(make_piece("0", "0", "1200", "900"));
    sheet.pieces.push_back(make_piece("1204", "0", "1800", "450"));
    sheet.cuts.push_back(make_cut("1200", "0", "1200", "900", "4"));
    double p = 0, q = 0;
    printed_extent(sheet, true, p, q);
    EXPECT_EQ(p, 1800);
    EXPECT_EQ(q, 900);
    printed_extent(sheet, false, p, q);
    EXPECT_EQ(p, 2800);
    EXPECT_EQ(q, 2070);
}

TEST(PrintedExtent, AnEmptySheetPrintsWhole)
{
    // Nothing reaches beyond 0: the usable part is the sheet, not a frame of
    // no size that the scale would be divided by.
    t_solution_fractional_2d sheet;
    sheet.sheet.length = frac("2800");
    sheet.sheet.width = frac("2070");
    double p = 0, q = 0;
    printed_extent(sheet, true, p, q);
    EXPECT_EQ(p, 2800);
    EXPECT_EQ(q, 2070);
    // A cut along y = 0 reaches x only.
    sheet.cuts.push_back(make_cut("0", "0", "1500", "0", "4"));
    printed_extent(sheet, true, p, q);
    EXPECT_EQ(p, 1500);
    EXPECT_EQ(q, 2070);
}

// A print job into a PDF file of a temporary folder.
struct pdf_print {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("layouts.pdf"));
    TPrinter printer;
    t_print_margins margins;
    int counter = 0;

    pdf_print() { printer.set_output_file(path); }
};

TEST_F(SheetOutput, LayoutsFillTheirCellsPageByPage)
{
    // After each layout: the cell counter and whether the job still runs.
    struct step {
        int counter;
        bool printing;
    };
    struct page_case {
        const char* name;
        int across, down;
        std::vector<step> steps;
        int pages;
    };
    // Two across: cells 0 and 1 of page 1, a new page, cell 0 of page 2,
    // and the job ends with the last layout although its page is not full.
    // One per page: a page for each, the last ending the job. Two by two:
    // three layouts share one page.
    const page_case cases[] = {
        {"two across", 2, 1, {{1, true}, {0, true}, {1, false}}, 2},
        {"one per page", 1, 1, {{0, true}, {0, true}, {0, false}}, 3},
        {"two by two", 2, 2, {{1, true}, {2, true}, {3, false}}, 1},
    };
    // The middle layout has nothing on it and prints its whole sheet.
    t_solution_fractional_2d empty;
    empty.sheet.length = frac("2800");
    empty.sheet.width = frac("2070");
    for (const page_case& c : cases) {
        SCOPED_TRACE(c.name);
        pdf_print print;
        ASSERT_TRUE(print.folder.isValid());
        t_sheet_print_job job;
        job.layout_count = 3;
        job.across = c.across;
        job.down = c.down;
        job.only_usable_part = true;
        const t_solution_fractional_2d kept = sheet;
        for (int i = 0; i < 3; ++i) {
            job.index = i;
            print_sheet_layout(print.printer, i == 1 ? empty : sheet, job, print.counter, print.margins, font, drawing,
                               engine.edge_bands);
            EXPECT_EQ(print.counter, c.steps[i].counter) << i;
            EXPECT_EQ(print.printer.Printing(), c.steps[i].printing) << i;
        }
        EXPECT_EQ(pdf_page_count(print.path), c.pages);
        // The margins were worked out from the page; the result keeps its
        // sheet.
        EXPECT_EQ(print.margins.left, print.printer.PageWidth() * 5 / 100);
        EXPECT_EQ(print.margins.top, print.printer.PageHeight() * 5 / 100);
        EXPECT_TRUE(sheet.sheet.length == kept.sheet.length);
        EXPECT_TRUE(sheet.sheet.width == kept.sheet.width);
    }
}

TEST_F(SheetOutput, APrintedLayoutCanBeKeptToLookAt)
{
    pdf_print print;
    ASSERT_TRUE(print.folder.isValid());
    t_sheet_print_job job;
    job.only_usable_part = true;
    print_sheet_layout(print.printer, sheet, job, print.counter, print.margins, font, drawing, engine.edge_bands);
    EXPECT_FALSE(print.printer.Printing());
    EXPECT_EQ(pdf_page_count(print.path), 1);
    if (const char* keep = std::getenv("KERFWISE_KEEP_PRINT"))
        QFile::copy(print.path, QString::fromLocal8Bit(keep));
}

}  // namespace
