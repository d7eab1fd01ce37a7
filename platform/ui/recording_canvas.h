#pragma once
// A canvas that draws nothing and keeps a list of what it was asked to
// draw, with the pen, brush and font of each drawing, in normalised
// coordinates. Text is measured with fixed sizes (char_width per
// character, line_height per line), so that tests of drawing code do not
// depend on the fonts of the machine.

#include <vector>

#include "platform/ui/canvas.h"

struct t_canvas_record {
    enum class kind { line, rectangle, fill_rect, text, clip, unclip };

    kind what = kind::line;
    // Lines: from and to; boxes: x1, y1, x2, y2; text: the anchor in x1, y1.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString text;
    TPen pen;
    TBrush brush;
    TCanvasFont font;
};

class TRecordingCanvas : public TCanvas {
public:
    int char_width = 7;
    int line_height = 14;

    const std::vector<t_canvas_record>& records() const { return records_; }
    void clear_records() { records_.clear(); }

    int TextWidth(const QString& text) override { return char_width * static_cast<int>(text.size()); }
    int TextHeight(const QString&) override { return line_height; }
    void clear_clip_rect() override;

protected:
    void draw_line(QPoint from, QPoint to) override;
    void draw_rectangle(int x1, int y1, int x2, int y2) override;
    void fill_rect(int x1, int y1, int x2, int y2) override;
    void draw_text(int x, int y, const QString& text) override;
    void clip_to(int x1, int y1, int x2, int y2) override;

private:
    void record(t_canvas_record::kind what, int x1, int y1, int x2, int y2, const QString& text = QString());

    std::vector<t_canvas_record> records_;
};
