#pragma once
// The program's own small pictures, drawn at run time: a glyph in one
// colour on a transparent ground, at any square size. Tool bars, menus and
// tabs take them through the shared image lists (model_cut_vcl_module.h).

#include <QColor>
#include <QPixmap>

enum class t_glyph {
    plus,
    minus,
    cross,
    arrow_in,     // import
    arrow_out,    // export
    folder,       // open
    disk,         // save
    printer,
    eraser,       // clear
    copy,
    table,
    arrow_up,
    arrow_down,
    magnifier,
    gear,
    play,         // start
    check,        // accept
    picture,
    tag,          // labels
    polyline,     // drawing export
    text_lines,
    sheet,
    bar,
    chart,
    grain_none,
    grain_lengthwise,
    grain_crosswise,
};

// The glyph drawn in colour; a disabled look greys it out.
QPixmap draw_simple_icon(t_glyph glyph, int size, const QColor& colour, bool disabled = false);
