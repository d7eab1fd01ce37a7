/*
 * Each drawing call becomes one record that holds its coordinates together with the pen, brush and
 * font in force at that moment, kept in call order for tests to read back.
 */
#include "platform/ui/recording_canvas.h"

void TRecordingCanvas::record(t_canvas_record::kind what, int x1, int y1, int x2, int y2, const QString& text)
{
    records_.push_back({what, x1, y1, x2, y2, text, Pen, Brush, Font});
}

void TRecordingCanvas::draw_line(QPoint from, QPoint to)
{
    record(t_canvas_record::kind::line, from.x(), from.y(), to.x(), to.y());
}

void TRecordingCanvas::draw_rectangle(int x1, int y1, int x2, int y2)
{
    record(t_canvas_record::kind::rectangle, x1, y1, x2, y2);
}

void TRecordingCanvas::fill_rect(int x1, int y1, int x2, int y2)
{
    record(t_canvas_record::kind::fill_rect, x1, y1, x2, y2);
}

void TRecordingCanvas::draw_text(int x, int y, const QString& text)
{
    // The text's box runs from the anchor by the fixed measures: "abc" at (10, 20) with the
    // defaults is recorded as (10, 20) to (31, 34).
    record(t_canvas_record::kind::text, x, y, x + TextWidth(text), y + TextHeight(text), text);
}

void TRecordingCanvas::clip_to(int x1, int y1, int x2, int y2)
{
    record(t_canvas_record::kind::clip, x1, y1, x2, y2);
}

void TRecordingCanvas::clear_clip_rect()
{
    record(t_canvas_record::kind::unclip, 0, 0, 0, 0);
}
