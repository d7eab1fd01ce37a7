#pragma once
// A canvas that draws nothing and keeps a list of what it was asked to
// draw, in normalised coordinates, each with the pen, brush, background
// mode and font in force. Text is measured by functions a test may set;
// without them every character is char_width wide and every line
// line_height high, so that tests of drawing code do not depend on the
// fonts of the machine. No Qt here: drawing code is tested without it.

#include <functional>
#include <vector>

#include "ui/canvas.h"

struct t_canvas_record {
    enum class kind { line, polyline, rectangle, fill_rect, text, clip, unclip, flood_fill, focus_rect };

    kind what = kind::line;
    // Lines: from (x1, y1) to (x2, y2). Boxes, clips and focus frames: the
    // corners, x2 and y2 exclusive. Text: the pixels its box covers, turned
    // with the font (x2 and y2 exclusive). Flood fill: the point.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Polylines: the points.
    std::vector<TPoint> points;
    // Text: the anchor as given, the text and whether its box was opaque.
    TPoint anchor;
    my_w_string text;
    bool opaque = false;
    // Flood fill: the surface colour.
    TColor surface_color = 0;
    TPen pen;
    TBrush brush;
    TBackgroundMode background = bmOpaque;
    TCanvasFont font;
};

class TRecordingCanvas : public TCanvas {
public:
    int char_width = 7;
    int line_height = 14;
    // Measures in the font given, when set.
    std::function<int(const TCanvasFont&, const my_w_string&)> measure_width;
    std::function<int(const TCanvasFont&, const my_w_string&)> measure_height;

    const std::vector<t_canvas_record>& records() const { return records_; }
    void clear_records() { records_.clear(); }


protected:
    int text_width(const my_w_string& text) override;
    int text_height(const my_w_string& text) override;
    void draw_line(TPoint from, TPoint to) override;
    void draw_polyline(std::span<const TPoint> points) override;
    void draw_rectangle(int x1, int y1, int x2, int y2) override;
    void fill_rect(int x1, int y1, int x2, int y2) override;
    void draw_text(int x, int y, const my_w_string& text, bool opaque) override;
    void clip_to(int x1, int y1, int x2, int y2) override;
    void unclip() override;
    void flood_fill(int x, int y, TColor surface_color) override;
    void draw_focus_rect(int x1, int y1, int x2, int y2) override;

private:
    t_canvas_record& record(t_canvas_record::kind what, int x1, int y1, int x2, int y2);

    std::vector<t_canvas_record> records_;
};

// The pixels a text of the given size covers when anchored at (x, y) and
// turned by the orientation (tenths of a degree; quarter turns exactly,
// other angles by their bounding box). At 90 degrees: x..x+height-1 by
// y-width..y-1.
TRect text_box(int x, int y, int width, int height, int orientation);
