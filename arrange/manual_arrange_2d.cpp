/*
 * Covers the model's lifetime, owner notification, and the loader's setters and getters. The sheet
 * record and parameters are plain fields; the count setters create the layout on first use and
 * replace its lists with default records, which the per-index setters then fill. The sheet must be
 * set before the counts, because the count setters and set_piece copy its length and width into
 * the layout. The piece count must come before the pieces, because it zeroes the used area that
 * set_piece adds to.
 */
#include "arrange/manual_arrange_2d.h"

#include <algorithm>
#include <cstring>
#include <utility>

t_manual_arrange_2d::t_manual_arrange_2d()
{
    // Copies at most one byte less than the array, so the zero-filled last byte always ends the
    // text.
    std::strncpy(version, "2025.2.23.0", sizeof version - 1);
    params.set_defaults();
    // The defaults are applied first; two stages then override whatever they chose.
    params.number_of_stages = 2;
    sheet_record.id = 0;
}

t_manual_arrange_2d::~t_manual_arrange_2d() { destroy(); }

void t_manual_arrange_2d::destroy()
{
    sheet_layout.reset();
    // The cut marks are cleared along with the layout, so no stale mark refers to a cut of a freed
    // layout.
    cut_marks.clear();
}

void t_manual_arrange_2d::set_owner_window(void* window, void (*callback)(void*))
{
    owner_callback.user_data = window;
    owner_callback.function = callback;
}

void t_manual_arrange_2d::notify()
{
    // Notifies only while notify_flag is 1 and a callback has been set.
    if (notify_flag == 1 && !owner_callback.empty())
        owner_callback();
}

void t_manual_arrange_2d::set_mode(int mode)
{
    if (mode == mode_guillotine || mode == mode_nested || mode == mode_multi_stage)
        editing_mode = mode;
}

void t_manual_arrange_2d::get_mode(int& mode) const { mode = editing_mode; }

void t_manual_arrange_2d::set_sheet(int length, int width, int trim_top, int trim_left, int trim_bottom,
                                    int trim_right)
{
    sheet_record.length = length;
    sheet_record.width = width;
    sheet_record.trims = t_trim_2d_int(trim_top, trim_left, trim_bottom, trim_right);
}

void t_manual_arrange_2d::get_sheet(int& length, int& width, int& trim_top, int& trim_left, int& trim_bottom,
                                    int& trim_right) const
{
    length = sheet_record.length;
    width = sheet_record.width;
    trim_top = sheet_record.trims.top;
    trim_left = sheet_record.trims.left;
    trim_bottom = sheet_record.trims.bottom;
    trim_right = sheet_record.trims.right;
}

void t_manual_arrange_2d::set_kerf(int kerf) { params.kerf = std::max(kerf, 0); }
void t_manual_arrange_2d::set_minimal_break_width(int value) { params.minimal_break_width = std::max(value, 0); }
void t_manual_arrange_2d::set_first_direction(int value)
{
    // Any value outside 0..2 becomes 2.
    params.first_direction = value >= 0 && value <= 2 ? value : 2;
}
void t_manual_arrange_2d::set_size_tolerance(int value) { params.size_tolerance = std::max(value, 0); }
void t_manual_arrange_2d::set_maximal_cut_length(int value) { params.maximal_cut_length = std::max(value, 0); }
// Unlike the neighbouring setters, this value is stored without clamping.
void t_manual_arrange_2d::set_minimal_useful_size(int value) { params.minimal_useful_size = value; }
// A stage count below 1 becomes 2.
void t_manual_arrange_2d::set_number_of_stages(int value) { params.number_of_stages = value < 1 ? 2 : value; }
void t_manual_arrange_2d::set_only_same_size_in_strip(uint8_t flag) { params.only_same_size_in_a_strip = flag; }
void t_manual_arrange_2d::set_single_piece_strips(uint8_t value) { params.single_piece_strips = value; }

namespace {

t_solution_single_sheet_2d_int& ensure_layout(std::unique_ptr<t_solution_single_sheet_2d_int>& layout)
{
    // Created on the first count setter, with stock index 0.
    if (!layout) {
        layout = std::make_unique<t_solution_single_sheet_2d_int>();
        layout->stock_index = 0;
    }
    return *layout;
}

}  // namespace

void t_manual_arrange_2d::set_cut_count(int n)
{
    t_solution_single_sheet_2d_int& s = ensure_layout(sheet_layout);
    // Replaces every cut with a default record. A negative count gives an empty list, and the
    // stored count matches the list size.
    s.cuts.assign(static_cast<size_t>(std::max(n, 0)), t_cutline_2d_int{});
    s.cut_count = std::max(n, 0);
    s.length = sheet_record.length;
    s.width = sheet_record.width;
}

void t_manual_arrange_2d::set_piece_count(int n)
{
    t_solution_single_sheet_2d_int& s = ensure_layout(sheet_layout);
    s.pieces.assign(static_cast<size_t>(std::max(n, 0)), t_piece_2d_int{});
    s.piece_count = std::max(n, 0);
    // The used area restarts at 0, because set_piece adds each piece's area to it.
    s.placed_area = 0.0;
}

void t_manual_arrange_2d::set_waste_count(int n)
{
    t_solution_single_sheet_2d_int& s = ensure_layout(sheet_layout);
    s.wastes.assign(static_cast<size_t>(std::max(n, 0)), t_waste_2d_int{});
    s.waste_count = std::max(n, 0);
    s.length = sheet_record.length;
    s.width = sheet_record.width;
}

void t_manual_arrange_2d::set_cut(int i, int x1, int y1, int x2, int y2, int thickness)
{
    if (!sheet_layout || i < 0 || i >= sheet_layout->cut_count)
        return;
    // If either end is reversed, both coordinates are swapped. Example: (10, 5)-(10, 0) becomes
    // (10, 0)-(10, 5); the equal x values do not change.
    if (x2 < x1 || y2 < y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    t_cutline_2d_int& c = sheet_layout->cuts[static_cast<size_t>(i)];
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.thickness = thickness;
}

void t_manual_arrange_2d::set_piece(int i, int x1, int y1, int x2, int y2, uint8_t rotated, int part_id)
{
    if (!sheet_layout)
        return;
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    if (i >= 0 && i < s.piece_count) {
        // Here the swap happens only when both coordinates are reversed.
        if (x2 < x1 && y2 < y1) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        t_piece_2d_int& p = s.pieces[static_cast<size_t>(i)];
        // The area of a record already set at this index is taken off first, so setting it again
        // does not count it twice.
        if (p.length > 0 || p.width > 0)
            s.placed_area -= double(p.length) * double(p.width);
        p.x1 = x1;
        p.y1 = y1;
        p.x2 = x2;
        p.y2 = y2;
        p.length = x2 - x1;
        p.width = y2 - y1;
        // The part index is the slot index itself.
        p.part_index = i;
        p.part_id = static_cast<uint32_t>(part_id);
        p.rotated = rotated;
        s.placed_area += double(p.length) * double(p.width);
    }
    // The sheet size is copied even when the index is outside the list.
    s.length = sheet_record.length;
    s.width = sheet_record.width;
}

void t_manual_arrange_2d::set_waste(int i, int x1, int y1, int x2, int y2, int trim_top, int trim_left,
                                    int trim_bottom, int trim_right, int is_trim)
{
    if (!sheet_layout || i < 0 || i >= sheet_layout->waste_count)
        return;
    if (x2 < x1 && y2 < y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    t_waste_2d_int& w = sheet_layout->wastes[static_cast<size_t>(i)];
    w.x1 = x1;
    w.y1 = y1;
    w.x2 = x2;
    w.y2 = y2;
    w.length = x2 - x1;
    w.width = y2 - y1;
    w.trims = t_trim_2d_int(trim_top, trim_left, trim_bottom, trim_right);
    // Any nonzero flag is stored as 1.
    w.trim_strip = is_trim != 0 ? 1 : 0;
}

// Answers 0 while no sheet layout exists.
void t_manual_arrange_2d::get_cut_count(int& n) const { n = sheet_layout ? sheet_layout->cut_count : 0; }
void t_manual_arrange_2d::get_piece_count(int& n) const { n = sheet_layout ? sheet_layout->piece_count : 0; }
void t_manual_arrange_2d::get_waste_count(int& n) const { n = sheet_layout ? sheet_layout->waste_count : 0; }

void t_manual_arrange_2d::get_cut(int i, int& x1, int& y1, int& x2, int& y2, int& thickness) const
{
    // An index outside the list leaves every out-argument as the caller had it.
    if (!sheet_layout || i < 0 || i >= sheet_layout->cut_count)
        return;
    const t_cutline_2d_int& c = sheet_layout->cuts[static_cast<size_t>(i)];
    x1 = c.x1;
    y1 = c.y1;
    x2 = c.x2;
    y2 = c.y2;
    thickness = c.thickness;
}

void t_manual_arrange_2d::get_piece(int i, int& x1, int& y1, int& x2, int& y2, uint8_t& rotated,
                                    int& part_id) const
{
    if (!sheet_layout || i < 0 || i >= sheet_layout->piece_count)
        return;
    const t_piece_2d_int& p = sheet_layout->pieces[static_cast<size_t>(i)];
    x1 = p.x1;
    y1 = p.y1;
    x2 = p.x2;
    y2 = p.y2;
    rotated = p.rotated;
    // part_id is stored unsigned and read back as int.
    part_id = static_cast<int>(p.part_id);
}

void t_manual_arrange_2d::get_waste(int i, int& x1, int& y1, int& x2, int& y2, int& trim_top, int& trim_left,
                                    int& trim_bottom, int& trim_right, int& is_trim) const
{
    if (!sheet_layout || i < 0 || i >= sheet_layout->waste_count)
        return;
    const t_waste_2d_int& w = sheet_layout->wastes[static_cast<size_t>(i)];
    x1 = w.x1;
    y1 = w.y1;
    x2 = w.x2;
    y2 = w.y2;
    trim_top = w.trims.top;
    trim_left = w.trims.left;
    trim_bottom = w.trims.bottom;
    trim_right = w.trims.right;
    is_trim = w.trim_strip ? 1 : 0;
}

void t_manual_arrange_2d::get_used_area(double& area) const { area = sheet_layout ? sheet_layout->placed_area : 0.0; }
