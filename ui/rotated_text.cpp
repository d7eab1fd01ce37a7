/*
 * Turns the canvas font by whole degrees (Orientation takes tenths), writes, then restores the
 * whole font.
 */
#include "ui/rotated_text.h"

void draw_rotated_text(int x, int y, const my_w_string& text, TCanvas& canvas, int angle)
{
    const TCanvasFont saved = canvas.Font;
    canvas.Font.Orientation = angle * 10;
    canvas.TextOut(x, y, text);
    canvas.Font = saved;
}
