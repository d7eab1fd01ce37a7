// A sheet from a real run, drawn into a picture through QPainter and onto
// the recording canvas with the same font measures: an independent model
// of the canvas rules, fed with the recorded primitives in order, must
// predict every pixel of the picture that it can know.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImageReader>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "../engine/engine_jobs.h"
#include "drawing_fixtures.h"
#include "ui/bitmap.h"
#include "ui/painter_canvas.h"
#include "storage/cad_font.h"
#include "translations/ui_language.h"
#include "views/sheet_layout.h"

namespace {

// What the model knows of a pixel.
struct expected_pixel {
    // Known pixels must match exactly, and unknown ones are skipped. A text_ink pixel may take any
    // colour between box and ink on each channel, which allows for smoothed glyph edges.
    enum class state { known, unknown, text_ink } what = state::known;
    TColor color = clWhite;  // known: the colour; text_ink: the box colour
    TColor ink = clBlack;    // text_ink: the font colour
};

// A grid of expected pixels the size of the canvas, each starting as known white. Records are
// applied in drawing order, so a later primitive overwrites what an earlier one predicted, as
// paint covers paint.
class pixel_model {
public:
    pixel_model(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {}

    // Only the kinds that the sheet drawing is expected to emit are modelled; any other kind fails
    // the test.
    void apply(const t_canvas_record& r)
    {
        using kind = t_canvas_record::kind;
        switch (r.what) {
        case kind::rectangle: rectangle(r); break;
        case kind::fill_rect: fill(r.x1, r.y1, r.x2, r.y2, r.brush); break;
        case kind::line: line(r, TPoint{r.x1, r.y1}, TPoint{r.x2, r.y2}); break;
        case kind::polyline:
            // A polyline is modelled as its segments in order; each segment leaves its end pixel
            // to the next.
            for (size_t i = 1; i < r.points.size(); ++i)
                line(r, r.points[i - 1], r.points[i]);
            break;
        case kind::text: text(r); break;
        default: ADD_FAILURE() << "no drawing of this kind expected"; break;
        }
    }

    // Compares; returns the number of pixels checked.
    int check(const QImage& image) const
    {
        // The first ten wrong pixels are reported one by one, and the total count of wrong pixels
        // must be zero.
        int checked = 0, wrong = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const expected_pixel& e = at(x, y);
                const TColor actual = to_tcolor(image.pixelColor(x, y));
                if (e.what == expected_pixel::state::unknown)
                    continue;
                ++checked;
                const bool ok = e.what == expected_pixel::state::known ? actual == e.color : between(actual, e.color, e.ink);
                if (!ok && ++wrong <= 10)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << actual << ", expected "
                                  << e.color << (e.what == expected_pixel::state::text_ink ? " or ink" : "");
            }
        EXPECT_EQ(wrong, 0);
        return checked;
    }

private:
    // Row-major, with one entry per pixel.
    expected_pixel& at(int x, int y) { return pixels_[size_t(y) * width_ + x]; }
    const expected_pixel& at(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Writes outside the canvas are dropped, as the painting is clipped there.
    void set(int x, int y, expected_pixel p)
    {
        if (inside(x, y))
            at(x, y) = p;
    }

    void known(int x, int y, TColor color) { set(x, y, {expected_pixel::state::known, color, 0}); }

    // The box is half-open, x1..x2-1 by y1..y2-1, the same convention as fill.
    void unknown_box(int x1, int y1, int x2, int y2)
    {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                set(x, y, {expected_pixel::state::unknown, 0, 0});
    }

    // Each of the three low bytes of the colour is tested separately; with a white box and black
    // ink, for example, any grey passes.
    static bool between(TColor actual, TColor a, TColor b)
    {
        for (int shift : {0, 8, 16}) {
            const int va = (actual >> shift) & 0xFF, lo = std::min((a >> shift) & 0xFF, (b >> shift) & 0xFF),
                      hi = std::max((a >> shift) & 0xFF, (b >> shift) & 0xFF);
            if (va < lo || va > hi)
                return false;
        }
        return true;
    }

    void fill(int x1, int y1, int x2, int y2, const TBrush& brush)
    {
        // A clear brush paints nothing, so the model keeps what lay beneath.
        if (brush.Style() == bsClear)
            return;
        if (brush.Style() != bsSolid) {
            // A hatch paints some of these pixels and leaves the others.
            unknown_box(x1, y1, x2, y2);
            return;
        }
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                known(x, y, brush.Color());
    }

    void rectangle(const t_canvas_record& r)
    {
        // The fill covers the outline's pixels too; the outline then overwrites them.
        fill(r.x1, r.y1, r.x2, r.y2, r.brush);
        ASSERT_EQ(r.pen.Style, psSolid);
        // For a wide pen the model does not predict how the width spreads around an edge, so a
        // band w pixels to each side of every edge is left unknown.
        if (r.pen.Width > 1) {
            const int w = r.pen.Width;
            unknown_box(r.x1 - w, r.y1 - w, r.x2 + w, r.y1 + w);
            unknown_box(r.x1 - w, r.y2 - 1 - w, r.x2 + w, r.y2 + w);
            unknown_box(r.x1 - w, r.y1 - w, r.x1 + w, r.y2 + w);
            unknown_box(r.x2 - 1 - w, r.y1 - w, r.x2 + w, r.y2 + w);
            return;
        }
        // The outline from x1 to x2 - 1 and y1 to y2 - 1, nothing beyond.
        for (int x = r.x1; x < r.x2; ++x) {
            known(x, r.y1, r.pen.Color);
            known(x, r.y2 - 1, r.pen.Color);
        }
        for (int y = r.y1; y < r.y2; ++y) {
            known(r.x1, y, r.pen.Color);
            known(r.x2 - 1, y, r.pen.Color);
        }
    }

    void line(const t_canvas_record& r, TPoint from, TPoint to)
    {
        ASSERT_EQ(r.pen.Style, psSolid);
        // A wide line is likewise left unknown over its whole bounding box, widened by w on every
        // side.
        if (r.pen.Width > 1) {
            const int w = r.pen.Width;
            unknown_box(std::min(from.x, to.x) - w, std::min(from.y, to.y) - w, std::max(from.x, to.x) + w,
                        std::max(from.y, to.y) + w);
            return;
        }
        const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
        // Only horizontal, vertical and 45-degree lines put every step exactly on one pixel. Other
        // slopes may round either way, so a 3 by 3 box around each point is left unknown.
        const bool exact = dx == 0 || dy == 0 || dx == dy;
        // Every pixel from the start up to, not including, the end.
        const int steps = std::max(dx, dy);
        for (int i = 0; i < steps; ++i) {
            // Integer division gives the points; from (0, 0) to (4, 2) they are (0, 0), (1, 0),
            // (2, 1) and (3, 1), and (4, 2) itself is not modelled.
            const int x = from.x + (to.x - from.x) * i / steps;
            const int y = from.y + (to.y - from.y) * i / steps;
            if (exact)
                known(x, y, r.pen.Color);
            else
                unknown_box(x - 1, y - 1, x + 2, y + 2);
        }
    }

    void text(const t_canvas_record& r)
    {
        // Glyphs may reach a pixel past their box; the box itself is either
        // ink or, when opaque, the brush colour.
        unknown_box(r.x1 - 1, r.y1 - 1, r.x2 + 1, r.y2 + 1);
        // A transparent text leaves its box unknown, since what shows between the glyphs is
        // whatever lay beneath.
        if (!r.opaque)
            return;
        for (int y = r.y1; y < r.y2; ++y)
            for (int x = r.x1; x < r.x2; ++x)
                set(x, y, {expected_pixel::state::text_ink, r.brush.Color(), r.font.Color});
    }

    int width_, height_;
    std::vector<expected_pixel> pixels_;
};

}  // namespace

TEST(SheetImage, PictureFollowsTheRecordedPrimitives)
{
    load_ui_language("English");
    t_cutting_engine engine;
    make_quick(engine);
    // A cutter thickness gives the cuts a width, so they are drawn as bands.
    engine.parameters.rectangular.cutter_thickness = frac("4");
    engine.parameters.rectangular.which_optimization_engine = 0;
    t_part_fractional_or_true_shape& door = add_part(engine, "Oak 18", "700", "400", 3, "Door");
    // Bands on some edges of the parts make the drawing emit band lines in the catalogue colours
    // set below.
    door.edge_band = t_edge_bands_4_edges_type(u"Oak", u"Glass", u"", u"Snow");
    add_part(engine, "Oak 18", "500", "300", 2, "Shelf");
    add_part(engine, "Oak 18", "1200", "150", 1, "Rail").edge_band = t_edge_bands_4_edges_type(u"", u"", u"Oak", u"");
    // A trim of 10 on every side gives the sheet the trim that the assertion on top_thick
    // requires.
    add_stock(engine, "Oak 18", "2440", "1220", 2, "Board").trim =
        t_trim_rect_fractional(frac("10"), frac("10"), frac("10"), frac("10"));
    // The catalogue has a coloured band, a textured one with a file name and a white one, so band
    // lines of several kinds are drawn.
    t_edge_band_fractional oak(u"Oak"), glass(u"Glass"), snow(u"Snow");
    oak.color = 0x00206090;
    glass.filename = my_w_string(u"glass.png");
    snow.color = clWhite;
    engine.edge_bands.items = {oak, glass, snow};
    ASSERT_EQ(engine.run_all_materials(nullptr, 0, 0).error_code, 0);
    const t_solution_fractional_2d& sheet = *engine.sheets_2d->at(0);
    // These checks make sure that the first sheet has several pieces, cuts and wastes, plus a
    // trim, so every layer of the drawing is exercised.
    ASSERT_GT(sheet.num_pieces(), 2);
    ASSERT_GT(sheet.num_cuts(), 2);
    ASSERT_GT(sheet.num_wastes(), 1);
    ASSERT_GT(sheet.sheet.trim.top_thick, 0.0);

    t_sheet_layout_drawing d;
    d.canvas_width = 820;
    d.canvas_height = 460;
    d.margin_x = 40;
    d.margin_y = 30;
    d.scale = 0.3;
    d.cuts_in_lime = true;
    d.waste_sizes = true;
    d.cut_numbers = true;
    d.edge_bands = true;
    d.waste_labels = true;
    d.piece_sizes = true;
    d.piece_labels = true;
    d.waste_fill = waste_fill_hatch_brush;
    d.cut_length = true;
    d.material = true;
    d.sheet_label = true;
    d.utilization = true;
    d.utilization_percent = true;
    d.sheet_number = true;
    d.sheet_count = engine.sheets_2d->count;
    // A copy leaves the engine's result as it was; the label on its last waste makes waste labels
    // appear.
    t_solution_fractional_2d labelled = sheet;
    labelled.wastes.back().label = my_w_string(u"Offcut A");

    t_cad_font font;
    font.name = my_w_string(u"DejaVu Sans");
    font.size = 7;

    // The same sheet is drawn once through QPainter into a bitmap and once onto the recording
    // canvas. Both get the same font, so the texts take the same boxes.
    TBitmap bitmap(d.canvas_width, d.canvas_height);
    bitmap.Canvas().Font.assign_cad_font(font);
    draw_sheet_layout(bitmap.Canvas(), labelled, d, engine.edge_bands);

    TRecordingCanvas recording;
    recording.Font.assign_cad_font(font);
    QImage measure_device(1, 1, QImage::Format_RGB32);
    // The recording canvas measures texts with QFontMetrics for the painted font, on a 1 by 1
    // image as paint device. So its recorded text boxes match the painted ones.
    recording.measure_width = [&](const TCanvasFont& f, const my_w_string& text) {
        return QFontMetrics(to_qfont(f), &measure_device).horizontalAdvance(QString::fromStdU16String(text.str()));
    };
    recording.measure_height = [&](const TCanvasFont& f, const my_w_string&) {
        return QFontMetrics(to_qfont(f), &measure_device).height();
    };
    draw_sheet_layout(recording, labelled, d, engine.edge_bands);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("sheet.png");
    // The picture is checked after a PNG save and reload, so the comparison covers what is written
    // to the file.
    ASSERT_TRUE(bitmap.SaveToFile(path));
    // Setting this environment variable to a path keeps a copy of the drawing for inspection.
    if (const char* keep = std::getenv("KERFWISE_KEEP_DRAWING"))
        bitmap.SaveToFile(QString::fromLocal8Bit(keep));
    // RGB32 gives opaque pixel colours to compare with the model.
    const QImage picture = QImageReader(path).read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(d.canvas_width, d.canvas_height));

    pixel_model model(d.canvas_width, d.canvas_height);
    int opaque_texts = 0, band_lines = 0;
    for (const t_canvas_record& r : recording.records()) {
        // The records are replayed in the order they were drawn.
        model.apply(r);
        opaque_texts += r.what == t_canvas_record::kind::text && r.opaque;
        // Lines with a 3-pixel pen are counted as band lines, the width the layout tests expect
        // for edge bands.
        band_lines += r.what == t_canvas_record::kind::line && r.pen.Width == 3;
    }
    EXPECT_GT(opaque_texts, 5);
    EXPECT_GT(band_lines, 3);
    const int checked = model.check(picture);
    // More than half of the 820 by 460 pixels must be predicted, so the model cannot pass by
    // marking nearly everything unknown.
    EXPECT_GT(checked, d.canvas_width * d.canvas_height / 2) << "most of the picture is predictable";
}
