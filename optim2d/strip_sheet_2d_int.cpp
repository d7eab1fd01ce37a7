#include "optim2d/strip_sheet_2d_int.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The usable size of a sheet across the strip, for each kind.
int32_t usable_width(const t_stock_2d_int& s) { return s.width - s.trims.top - s.trims.bottom; }
int32_t usable_length(const t_stock_2d_int& s) { return s.length - s.trims.left - s.trims.right; }

bool strips_fit(const t_parts_array_2d_int& parts, const t_stock_array_2d_int& stock,
                int32_t (*part_size)(const t_part_2d_int&), int32_t (*usable)(const t_stock_2d_int&))
{
    const int32_t size = part_size(parts[0]);
    if (size <= 0)
        return false;
    for (int i = 0; i < parts.count; ++i)
        if (part_size(parts[i]) != size)
            return false;
    // Every record, not just the first: a sheet with other trims would put
    // pieces over its trim.
    for (int i = 0; i < stock.count; ++i)
        if (usable(stock[i]) != size)
            return false;
    return true;
}

int32_t round_position(double x) { return static_cast<int32_t>(std::floor(x + 0.5)); }

// The sheet seen along the strip: u runs along it, v across it. For strips
// along y the two axes are exchanged when records are written.
struct t_strip_frame {
    bool transposed = false;
    int32_t length_u = 0, length_v = 0;       // full sheet
    int32_t start_u = 0, end_u = 0;           // trims at u = 0 and u = length_u
    int32_t start_v = 0, end_v = 0;           // trims at v = 0 and v = length_v

    void rectangle(int32_t u1, int32_t v1, int32_t u2, int32_t v2, int32_t& x1, int32_t& y1, int32_t& x2,
                   int32_t& y2) const
    {
        if (transposed) {
            x1 = v1, y1 = u1, x2 = v2, y2 = u2;
        } else {
            x1 = u1, y1 = v1, x2 = u2, y2 = v2;
        }
    }
};

struct t_strip_builder {
    const t_strip_frame& frame;
    t_solution_single_sheet_2d_int& sheet;

    void add_waste(int32_t u1, int32_t v1, int32_t u2, int32_t v2, bool trim_strip)
    {
        t_waste_2d_int w;
        frame.rectangle(u1, v1, u2, v2, w.x1, w.y1, w.x2, w.y2);
        w.length = w.x2 - w.x1;
        w.width = w.y2 - w.y1;
        if (w.length < 1 || w.width < 1)
            return;
        w.trim_strip = trim_strip ? 1 : 0;
        sheet.wastes.push_back(w);
    }

    // A cut from (u1, v1) to (u2, v2) in strip coordinates.
    static t_cutline_2d_int line(const t_strip_frame& f, int32_t u1, int32_t v1, int32_t u2, int32_t v2,
                                 int32_t thickness, int32_t level)
    {
        t_cutline_2d_int c;
        f.rectangle(u1, v1, u2, v2, c.x1, c.y1, c.x2, c.y2);
        c.thickness = thickness;
        c.level = level;
        return c;
    }
    // A cut across the strip at u (from v1 to v2), or along it at v (from u1 to u2).
    static t_cutline_2d_int across(const t_strip_frame& f, int32_t u, int32_t v1, int32_t v2, int32_t thickness,
                                   int32_t level)
    {
        return line(f, u, v1, u, v2, thickness, level);
    }
    static t_cutline_2d_int along(const t_strip_frame& f, int32_t v, int32_t u1, int32_t u2, int32_t thickness,
                                  int32_t level)
    {
        return line(f, u1, v, u2, v, thickness, level);
    }
};

void measure_sheet(t_solution_single_sheet_2d_int& sheet)
{
    sheet.placed_area = 0.0;
    sheet.used_length = 0;
    sheet.used_width = 0;
    for (const t_piece_2d_int& p : sheet.pieces) {
        sheet.placed_area += static_cast<double>(p.length) * p.width;
        sheet.used_length = std::max(sheet.used_length, p.x2);
        sheet.used_width = std::max(sheet.used_width, p.y2);
    }
    const double sheet_area = static_cast<double>(sheet.length) * sheet.width;
    sheet.utilisation = sheet_area > 0.0 ? sheet.placed_area * 100.0 / sheet_area : 0.0;

    std::vector<double> areas;
    sheet.waste_area = 0.0;
    for (const t_waste_2d_int& w : sheet.wastes) {
        areas.push_back(static_cast<double>(w.length) * w.width);
        sheet.waste_area += areas.back();
    }
    std::sort(areas.begin(), areas.end(), std::greater<double>());
    areas.resize(std::max<size_t>(areas.size(), 3), 0.0);
    sheet.largest_waste = areas[0];
    sheet.second_waste = areas[1];
    sheet.third_waste = areas[2];
}

}  // namespace

t_strip_kind_2d_int find_common_strip_size(const t_parts_array_2d_int& parts, const t_stock_array_2d_int& stock)
{
    if (parts.count <= 0 || stock.count <= 0)
        return strip_kind_none;
    if (strips_fit(parts, stock, [](const t_part_2d_int& p) { return p.width; }, usable_width))
        return strip_kind_common_width;
    if (strips_fit(parts, stock, [](const t_part_2d_int& p) { return p.length; }, usable_length))
        return strip_kind_common_length;
    return strip_kind_none;
}

t_solution_single_sheet_2d_int* build_strip_sheet(t_strip_kind_2d_int kind, const t_strip_bar& bar,
                                                  const t_stock_2d_int& stock, const t_parts_array_2d_int& parts,
                                                  int32_t strip_width, int32_t kerf, t_strip_cuts cuts)
{
    t_strip_frame f;
    f.transposed = kind == strip_kind_common_length;
    if (f.transposed) {
        f.length_u = stock.width, f.length_v = stock.length;
        f.start_u = stock.trims.top, f.end_u = stock.trims.bottom;
        f.start_v = stock.trims.left, f.end_v = stock.trims.right;
    } else {
        f.length_u = stock.length, f.length_v = stock.width;
        f.start_u = stock.trims.left, f.end_u = stock.trims.right;
        f.start_v = stock.trims.top, f.end_v = stock.trims.bottom;
    }
    auto part_length_along = [&](int32_t part_index) {
        const t_part_2d_int& p = parts[part_index];
        return f.transposed ? p.width : p.length;
    };

    auto* sheet = new t_solution_single_sheet_2d_int;
    sheet->stock_index = bar.stock_index;
    sheet->length = stock.length;
    sheet->width = stock.width;
    const int32_t n = static_cast<int32_t>(bar.pieces.size());
    sheet->part_count = n;
    sheet->piece_count = n;

    const int32_t k = kerf;
    const int32_t a = strip_width;
    const int32_t su = f.start_u, sv = f.start_v;
    const double last_end = n > 0 ? bar.pieces.back().end : 0.0;
    const int32_t e = round_position(last_end);
    const bool end_waste = f.end_u + bar.length - 1e-6 > k + last_end;
    const bool end_cut = f.end_u + bar.length - 1e-6 > last_end;

    for (const t_strip_bar_piece& bp : bar.pieces) {
        t_piece_2d_int p;
        f.rectangle(round_position(bp.start) + su, sv, round_position(bp.end) + su, a + sv, p.x1, p.y1, p.x2, p.y2);
        p.length = p.x2 - p.x1;
        p.width = p.y2 - p.y1;
        p.rotated = 0;
        p.part_index = bp.part_index;
        p.part_id = parts[bp.part_index].id;
        sheet->pieces.push_back(p);
    }

    t_strip_builder b{f, *sheet};
    if (su - k > 0)
        b.add_waste(0, 0, su - k, f.length_v, true);
    if (end_waste)
        b.add_waste(e + su + k, 0, f.length_u, f.length_v, bar.waste < 1e-6 && f.end_u > 0);
    if (sv - k > 0)
        b.add_waste(su, 0, e + su, sv - k, true);
    if (f.end_v - k > 0)
        b.add_waste(su, f.length_v + k - f.end_v, e + su, f.length_v, true);
    sheet->waste_count = static_cast<int32_t>(sheet->wastes.size());

    // A trim narrower than the kerf is cut off whole from the sheet edge; a
    // cut at the far edges never reaches past the sheet.
    const int32_t start_u_cut = std::min(k, su);
    const int32_t start_v_cut = std::min(k, sv);
    const int32_t end_v_cut = std::min(k, f.end_v);
    const int32_t end_cut_thickness = std::min(k, f.length_u - (e + su));

    measure_sheet(*sheet);
    if (cuts == t_strip_cuts::nested)
        return sheet;  // the driver builds the cuts around each piece

    // Saw cuts in the order the saw takes them: the two cuts across the whole
    // sheet, then the trims along the strip, then the cuts between pieces.
    auto& c = sheet->cuts;
    if (su >= 1)
        c.push_back(t_strip_builder::across(f, su - start_u_cut, 0, f.length_v, start_u_cut, 0));
    if (end_cut)
        c.push_back(t_strip_builder::across(f, e + su, 0, f.length_v, end_cut_thickness, 0));
    if (sv > 0)
        c.push_back(t_strip_builder::along(f, sv - start_v_cut, su, e + su, start_v_cut, 0));
    if (f.end_v > 0)
        c.push_back(t_strip_builder::along(f, a + sv, su, e + su, end_v_cut, 0));
    for (int32_t i = 0; i + 1 < n; ++i)
        c.push_back(t_strip_builder::across(f, round_position(bar.pieces[static_cast<size_t>(i)].end) + su, sv,
                                            a + sv, k, 0));
    sheet->cut_count = static_cast<int32_t>(c.size());

    if (cuts == t_strip_cuts::n_stages) {
        // Each cut measured from the start of the material it cuts.
        auto& r = sheet->relative_cuts;
        if (su >= 1)
            r.push_back(t_strip_builder::across(f, su - start_u_cut, 0, f.length_v, start_u_cut, 0));
        for (int32_t i = 0; i + 1 < n; ++i)
            r.push_back(t_strip_builder::across(f, part_length_along(bar.pieces[static_cast<size_t>(i)].part_index),
                                                sv, a + sv, k, 2));
        if (end_cut && n > 0)
            r.push_back(t_strip_builder::across(f, part_length_along(bar.pieces.back().part_index), 0, f.length_v,
                                                end_cut_thickness, 0));
        if (sv > 0)
            r.push_back(t_strip_builder::along(f, sv - start_v_cut, su, e, start_v_cut, 1));
        if (f.end_v >= 1)
            r.push_back(t_strip_builder::along(f, a + sv, su, e, end_v_cut, 1));
        sheet->relative_cut_count = static_cast<int32_t>(r.size());
    }
    return sheet;
}
