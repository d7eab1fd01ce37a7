/*
 * Fills the shared image lists with simple glyphs drawn in fixed colours. The order of each
 * initializer list is the order of indices that tool bars and menus use, so inserting or
 * reordering an entry shifts every later index. One glyph list feeds both main tool bar lists.
 */
#include "ui/model_cut_vcl_module.h"

#include "ui/simple_icons.h"

// The constructor below does not set this pointer.
Tdm_model_cut_vcl* dm_model_cut_vcl = nullptr;

namespace {

struct t_icon {
    t_glyph glyph;
    QColor colour;
};

const QColor ink(40, 60, 90);
const QColor green(30, 140, 60);
const QColor red(190, 40, 40);
const QColor blue(30, 90, 180);
const QColor brown(150, 100, 40);

// Each glyph is drawn at the list's width, so the 16- and 32-pixel lists each get glyphs of their
// own size.
void fill(TImageList& list, std::initializer_list<t_icon> icons, bool disabled = false)
{
    for (const t_icon& icon : icons)
        list.Add(draw_simple_icon(icon.glyph, list.Width(), icon.colour, disabled));
}

}  // namespace

Tdm_model_cut_vcl::Tdm_model_cut_vcl()
{
    fill(imGrain, {{t_glyph::grain_none, ink}, {t_glyph::grain_lengthwise, brown}, {t_glyph::grain_crosswise, brown}});
    fill(il_parts_stock, {{t_glyph::plus, green},       {t_glyph::cross, red},       {t_glyph::arrow_in, blue},
                          {t_glyph::arrow_out, blue},   {t_glyph::folder, brown},    {t_glyph::printer, ink},
                          {t_glyph::disk, blue},        {t_glyph::eraser, red},      {t_glyph::copy, ink},
                          {t_glyph::table, green},      {t_glyph::arrow_up, ink},    {t_glyph::arrow_down, ink},
                          {t_glyph::magnifier, ink},    {t_glyph::gear, ink},        {t_glyph::sheet, brown},
                          {t_glyph::bar, brown},        {t_glyph::picture, blue},    {t_glyph::tag, brown},
                          {t_glyph::text_lines, ink},   {t_glyph::minus, red},       {t_glyph::check, green},
                          {t_glyph::polyline, blue},    {t_glyph::chart, green}});
    fill(il_others, {{t_glyph::sheet, brown}, {t_glyph::chart, green}, {t_glyph::picture, blue}, {t_glyph::bar, brown},
                     {t_glyph::table, ink}, {t_glyph::text_lines, ink}});
    // Shared by the enabled and disabled lists, so a tool bar button finds its greyed picture at
    // the same index.
    const std::initializer_list<t_icon> main_toolbar = {
        {t_glyph::play, green},    {t_glyph::check, green},  {t_glyph::picture, blue}, {t_glyph::disk, blue},
        {t_glyph::polyline, blue}, {t_glyph::printer, ink},  {t_glyph::table, ink},    {t_glyph::tag, brown}};
    fill(ilMainToolbarEnabled, main_toolbar);
    fill(ilMainToolbarDisabled, main_toolbar, true);
}
