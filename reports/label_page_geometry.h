#pragma once
// How a page of label stock is divided: the page margins, the cells of the
// labels, the inner margin of every label and the pitch of its lines, in
// printer pixels. One unit of a margin value is half of one percent of the
// page side.

#include "storage/adhesive_labels_settings.h"

struct t_label_page_geometry {
    int top = 0;           // T
    int left = 0;          // L
    int bottom = 0;        // B
    int right = 0;         // R
    int cell_width = 0;    // CW
    int cell_height = 0;   // CH
    int margin_x = 0;      // MX, across on the page width
    int margin_y = 0;      // MY, down on the page height
    int line_pitch = 0;    // P
};

// The page division values of a layout taken into the label windows'
// ranges (rows 1..20, columns 1..5, page margins 0..20 and a label margin
// 0..10, margins cut to whole numbers), so that a layout that never passed
// through a window cannot divide by zero or reach beyond the page.
struct t_label_page_values {
    int rows = 1;
    int cols = 1;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int label_margin = 0;
};
t_label_page_values label_page_values(const t_adhesive_labels_settings& layout);

// For a printable page of width by height pixels and the height of the
// text "A" in the label font.
t_label_page_geometry compute_label_page_geometry(int width, int height, const t_label_page_values& values,
                                                  int height_of_a);
