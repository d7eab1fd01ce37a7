#pragma once
// Text turned about its anchor: written with the canvas's TextOut in the
// canvas's font turned by the angle (whole degrees, counter-clockwise), then
// the canvas gets its font back. At 90 degrees the text reads upward from
// (x, y), which is its lower-left corner, and extends to the right by its
// height.

#include "ui/canvas.h"

void draw_rotated_text(int x, int y, const my_w_string& text, TCanvas& canvas, int angle);
