/*
 * Carries one result sheet between its fractional records and the integer editing model.
 * load_sheet_into_model scales the board, trims, job limits, pieces, wastes and cuts into layout
 * units, and fills the model only when every value converted. write_back_sheet_from_model reads
 * the model back into the sheet, completing each piece from its part's grid row or from its
 * earlier record. When trims are cut first, the model works inside the trim strips: coordinates
 * lose the left and top trim on load, and the trims are added back on write-back. Relative cuts
 * are measured again only on multi-stage layouts, unless the cuts came back unchanged.
 */
#include "arrange/sheet_transfer.h"

#include <cmath>
#include <vector>

#include "arrange/layout_units.h"
#include "arrange/relative_cuts.h"
#include "core/base/text_to_fractional.h"
#include "core/job/edge_bands_fractional_array.h"
#include "core/job/stock_fractional_or_true_shape_array.h"
#include "grids/grid_cells.h"
#include "ui/prof_grid.h"

// Engine 0 is guillotine and 1 is nested; any other value, negatives included, is multi-stage.
int editing_mode_of_engine(int which_optimization_engine)
{
    switch (which_optimization_engine) {
    case 0:
        return t_manual_arrange_2d::mode_guillotine;
    case 1:
        return t_manual_arrange_2d::mode_nested;
    default:
        return t_manual_arrange_2d::mode_multi_stage;
    }
}

// Counts trim sides thicker than 1e-6, so 0 to 4; top 10, left 0, bottom 10, right 5 give 3. The
// load leaves out that many leading cuts, and leading wastes, taking them as the trim strips.
int trim_entry_count_of(const t_solution_fractional_2d& sheet, const t_parameters_2d_fractional& parameters)
{
    if (!parameters.trim_everything_from_beginning)
        return 0;
    const t_trim_rect_fractional& t = sheet.sheet.trim;
    return int(t.top_thick > 1e-6) + int(t.left_thick > 1e-6) + int(t.bottom_thick > 1e-6) +
           int(t.right_thick > 1e-6);
}

namespace {

// Scales values one by one and remembers whether any of them failed, so
// that a load can convert everything first and touch the model only when
// all of it fits.
class t_scaler {
public:
    explicit t_scaler(double multiplier) : multiplier_(multiplier) {}
    // A failed value yields 0 and clears ok_ for good; later successes never set it back.
    int operator()(const fractional_double& value)
    {
        int out = 0;
        if (!to_layout_units(value, multiplier_, out))
            ok_ = false;
        return out;
    }
    // Moves the value into the frame inside the trims before scaling: a top_x of 25 with a left
    // trim of 10 scales 15.
    int operator()(const fractional_double& value, const fractional_double& shift)
    {
        return (*this)(value - shift);
    }
    bool ok() const { return ok_; }

private:
    double multiplier_;
    bool ok_ = true;
};

struct t_int_rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The waste's own trim thicknesses stay 0 when trims are cut first, since the model then gets no
// trims.
struct t_loaded_waste {
    t_int_rect r;
    int top = 0, left = 0, bottom = 0, right = 0;
    int is_trim = 0;
};

// Corners map as top to x1,y1 and bottom to x2,y2; any record with top_x, top_y, bottom_x and
// bottom_y fits.
template <typename R>
t_int_rect scaled_corners(t_scaler& R_, const R& record, const fractional_double& dx, const fractional_double& dy)
{
    return {R_(record.top_x, dx), R_(record.top_y, dy), R_(record.bottom_x, dx), R_(record.bottom_y, dy)};
}

}  // namespace

bool load_sheet_into_model(t_manual_arrange_2d& model, t_solution_fractional_2d& sheet,
                           const t_parameters_2d_fractional& parameters, double multiplier)
{
    const bool trims_first = parameters.trim_everything_from_beginning != 0;
    const int q = trim_entry_count_of(sheet, parameters);
    // The count is written into the sheet on every load, before any conversion can fail.
    sheet.num_trims = q;

    t_scaler R(multiplier);
    const t_sheet_fractional_2d& board = sheet.sheet;
    const t_trim_rect_fractional& bt = board.trim;
    const fractional_double zero;
    const fractional_double& dx = trims_first ? bt.left_thick : zero;
    const fractional_double& dy = trims_first ? bt.top_thick : zero;

    // With trims first the model sheet is the area inside them and the model's trims are 0: a 2800
    // by 2070 board with 10 on each side becomes 2780 by 2050. Otherwise the full board and its
    // trims go in.
    int length, width, trim_top = 0, trim_left = 0, trim_bottom = 0, trim_right = 0;
    if (trims_first) {
        length = R(board.length - bt.left_thick - bt.right_thick);
        width = R(board.width - bt.top_thick - bt.bottom_thick);
    } else {
        length = R(board.length);
        width = R(board.width);
        trim_top = R(bt.top_thick);
        trim_left = R(bt.left_thick);
        trim_bottom = R(bt.bottom_thick);
        trim_right = R(bt.right_thick);
    }

    const bool guillotine = parameters.which_optimization_engine == 0;
    // These two limits reach the model only off the guillotine engine; for engine 0 they are 0.
    const int maximal_cut_length = guillotine ? 0 : R(parameters.maximal_cut_length);
    const int minimal_break_width = guillotine ? 0 : R(parameters.minimal_break_width);
    const int kerf = R(parameters.cutter_thickness);
    const int size_tolerance = R(parameters.size_tolerance);
    const int minimal_useful_size = R(parameters.minimal_useful_size);

    std::vector<t_int_rect> pieces;
    for (const t_piece_fractional_2d& p : sheet.pieces)
        pieces.push_back(scaled_corners(R, p, dx, dy));

    const int n = sheet.num_wastes();
    std::vector<t_loaded_waste> wastes;
    const auto shifted_waste = [&](const t_waste_fractional_2d& w, int is_trim) {
        wastes.push_back({scaled_corners(R, w, dx, dy), 0, 0, 0, 0, is_trim});
    };
    // A single waste would be skipped by the loop from q whenever q is at least 1, losing the free
    // area; this case keeps it and marks it no trim.
    if (trims_first && n == 1 &&
        fractional_double::equals_within(sheet.wastes[0].length, board.length - bt.left_thick - bt.right_thick,
                                         1e-6) &&
        fractional_double::equals_within(sheet.wastes[0].width, board.width - bt.top_thick - bt.bottom_thick,
                                         1e-6)) {
        // The whole usable area is free: that one waste is no trim strip
        // even when trims were cut.
        shifted_waste(sheet.wastes[0], 0);
    } else if (trims_first) {
        // Also for a single waste that is not the whole usable area: the
        // rectangles after the trim strips, as with several wastes.
        for (int i = q; i < n; ++i)
            shifted_waste(sheet.wastes[static_cast<size_t>(i)], sheet.wastes[static_cast<size_t>(i)].is_trim);
    } else {
        // Nothing is skipped or shifted here, and each waste brings its own trim thicknesses.
        for (const t_waste_fractional_2d& w : sheet.wastes)
            wastes.push_back({scaled_corners(R, w, zero, zero), R(w.trim.top_thick), R(w.trim.left_thick),
                              R(w.trim.bottom_thick), R(w.trim.right_thick), w.is_trim});
    }

    std::vector<std::pair<t_int_rect, int>> cuts;
    // The first q cuts, the trim cuts, are left out and the rest shift like the pieces; with q 0
    // every cut is kept.
    for (int i = q; i < sheet.num_cuts(); ++i) {
        const t_cut_fractional& c = sheet.cuts[static_cast<size_t>(i)];
        cuts.emplace_back(scaled_corners(R, c, dx, dy), R(c.thickness));
    }

    // Checked only after every conversion, so a failure never leaves a half-filled model; the
    // model is destroyed instead.
    if (!R.ok()) {
        model.destroy();
        return false;
    }

    model.set_mode(editing_mode_of_engine(parameters.which_optimization_engine));
    model.set_sheet(length, width, trim_top, trim_left, trim_bottom, trim_right);
    model.set_maximal_cut_length(maximal_cut_length);
    model.set_minimal_break_width(minimal_break_width);
    model.set_kerf(kerf);
    model.set_size_tolerance(size_tolerance);
    model.set_minimal_useful_size(minimal_useful_size);
    model.set_first_direction(parameters.first_direction_multi_stages);
    model.set_number_of_stages(parameters.number_of_stages);
    model.set_only_same_size_in_strip(parameters.only_pieces_of_the_same_size_in_a_strip);
    model.set_single_piece_strips(parameters.single_piece_strips);

    // Each list is sized by its count before its records are set by index; model piece i is
    // sheet.pieces[i], with its rotation and part id.
    model.set_piece_count(static_cast<int>(pieces.size()));
    for (size_t i = 0; i < pieces.size(); ++i) {
        const t_piece_fractional_2d& p = sheet.pieces[i];
        const t_int_rect& r = pieces[i];
        model.set_piece(static_cast<int>(i), r.x1, r.y1, r.x2, r.y2, p.rotated, p.id);
    }
    model.set_waste_count(static_cast<int>(wastes.size()));
    for (size_t i = 0; i < wastes.size(); ++i) {
        const t_loaded_waste& w = wastes[i];
        model.set_waste(static_cast<int>(i), w.r.x1, w.r.y1, w.r.x2, w.r.y2, w.top, w.left, w.bottom, w.right,
                        w.is_trim);
    }
    // Model cut i is sheet cut q + i, since the trim cuts were left out.
    model.set_cut_count(static_cast<int>(cuts.size()));
    for (size_t i = 0; i < cuts.size(); ++i) {
        const t_int_rect& r = cuts[i].first;
        model.set_cut(static_cast<int>(i), r.x1, r.y1, r.x2, r.y2, cuts[i].second);
    }
    return true;
}

// Part ids map straight to rows after the fixed rows: part 3 with one fixed row is row 4. A null
// grid, a negative id or a row that is not a data row gives -1.
int t_parts_grid_source::row_of_part(int part_id) const
{
    if (!grid || part_id < 0)
        return -1;
    const int row = grid->FixedRows() + part_id;
    return grid->is_data_row(row) ? row : -1;
}

// No row or no column map gives default bands. Thicknesses come from the catalogue only when one
// is given, and the bands are turned when rotated.
t_edge_bands_4_edges_type part_edge_bands_as_placed(const t_parts_grid_source& parts, int part_id, bool rotated)
{
    const int row = parts.row_of_part(part_id);
    if (row < 0 || !parts.columns)
        return t_edge_bands_4_edges_type();
    const TProfGrid& g = *parts.grid;
    const t_parts_columns& c = *parts.columns;
    t_edge_bands_4_edges_type bands(cell_w_text(g, c.edge_band_top.position, row).c_str(),
                                    cell_w_text(g, c.edge_band_left.position, row).c_str(),
                                    cell_w_text(g, c.edge_band_bottom.position, row).c_str(),
                                    cell_w_text(g, c.edge_band_right.position, row).c_str());
    if (parts.catalogue)
        bands.set_thicknesses_from_catalogue(*parts.catalogue);
    return t_edge_bands_4_edges_type(bands, rotated);
}

namespace {

fractional_double fraction_cell(const TProfGrid& grid, int col, int row)
{
    return text_to_fractional(cell_w_text(grid, col, row).c_str());
}

t_grinding_4_edges part_grinding(const TProfGrid& grid, const t_parts_columns& c, int row)
{
    t_grinding_4_edges g;
    g.top_thick = fraction_cell(grid, c.grinding_top.position, row);
    g.left_thick = fraction_cell(grid, c.grinding_left.position, row);
    g.bottom_thick = fraction_cell(grid, c.grinding_bottom.position, row);
    g.right_thick = fraction_cell(grid, c.grinding_right.position, row);
    return g;
}

// Returns the first piece of that part, so with several pieces of one part each new piece takes
// the first one's color, price, mass and texts.
const t_piece_fractional_2d* piece_of_part(const std::vector<t_piece_fractional_2d>& pieces, int part_id)
{
    for (const t_piece_fractional_2d& p : pieces)
        if (p.id == part_id)
            return &p;
    return nullptr;
}

// The part's data as its grid row gives them: texts, bands and grinding
// turned with the piece, grain or rotation by the Grain box. A piece is
// turned when its length is not its part's length as placed (bands taken
// off and grinding added as the job does).
void complete_piece_from_row(t_piece_fractional_2d& piece, const t_parts_grid_source& parts, int row,
                             const t_parameters_2d_fractional& parameters)
{
    const TProfGrid& g = *parts.grid;
    const t_parts_columns& c = *parts.columns;
    piece.label = cell_w_text(g, c.label.position, row);
    piece.customer = cell_w_text(g, c.customer.position, row);

    const t_edge_bands_4_edges_type bands = part_edge_bands_as_placed(parts, piece.id, false);
    t_grinding_4_edges grinding = part_grinding(g, c, row);
    fractional_double placed_length = fraction_cell(g, c.length.position, row);
    // A part 600 long with 1 mm bands on left and right and band subtraction on places as 598; a
    // piece 598 long is not turned, one 400 long is.
    if (parameters.subtract_band_thickness_from_part_size)
        placed_length = placed_length - bands.left_thick - bands.right_thick;
    if (parameters.add_grinding_thickness_to_part_size)
        placed_length = placed_length + grinding.left_thick + grinding.right_thick;
    const bool rotated = std::fabs(piece.length.to_double() - placed_length.to_double()) > 1e-6;
    piece.rotated = rotated ? 1 : 0;
    piece.edge_band = t_edge_bands_4_edges_type(bands, rotated);
    grinding.rotate_right_to_top(rotated);
    piece.grinding = grinding;

    // With the grain column, a negative grain reads as 0 and allow_rotation is 255; without it,
    // the check box decides, false when its column is missing, and grain is 255.
    if (parts.use_grain_column) {
        const int grain = grain_of_custom_data(g, c.grain.position, row);
        piece.grain = static_cast<uint8_t>(grain < 0 ? 0 : grain);
        piece.allow_rotation = 255;
    } else {
        piece.allow_rotation = c.allow_rotation.position >= 0 && g.checked(c.allow_rotation.position, row) ? 1 : 0;
        piece.grain = 255;
    }
}

}  // namespace

namespace {

// Compares by index, so the same cuts in another order count as different.
bool same_cuts(const std::vector<t_cut_fractional>& a, const std::vector<t_cut_fractional>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!fractional_double::equals_within(a[i].top_x, b[i].top_x, 1e-6) ||
            !fractional_double::equals_within(a[i].top_y, b[i].top_y, 1e-6) ||
            !fractional_double::equals_within(a[i].bottom_x, b[i].bottom_x, 1e-6) ||
            !fractional_double::equals_within(a[i].bottom_y, b[i].bottom_y, 1e-6) ||
            !fractional_double::equals_within(a[i].thickness, b[i].thickness, 1e-6))
            return false;
    return true;
}

// The relative cuts of the model's cuts, in the model's frame (the trims are
// put back with the cuts): measured again by the optimiser's rule on a
// multi-stage layout whose cuts can all be put in cutting order; none on
// any other sheet, so that a relative cut program is empty rather than
// wrong.
bool edited_relative_cuts(const t_manual_arrange_2d& model, const t_parameters_2d_fractional& p, double multiplier,
                          std::vector<t_cut_fractional>& out)
{
    out.clear();
    // Also false when relative_cuts_of_layout cannot order the cuts; out stays empty then, as it
    // was cleared first.
    if (editing_mode_of_engine(p.which_optimization_engine) != t_manual_arrange_2d::mode_multi_stage)
        return false;
    int n = 0;
    model.get_cut_count(n);
    std::vector<t_cutline_2d_int> cuts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        t_cutline_2d_int& c = cuts[static_cast<size_t>(i)];
        model.get_cut(i, c.x1, c.y1, c.x2, c.y2, c.thickness);
    }
    int length, width, tt, tl, tb, tr;
    // Only length and width are used; the trims read here are dropped.
    model.get_sheet(length, width, tt, tl, tb, tr);
    std::vector<t_cutline_2d_int> relative;
    if (!relative_cuts_of_layout(cuts, length, width, p.first_direction_multi_stages, relative))
        return false;
    out.resize(relative.size());
    for (size_t i = 0; i < relative.size(); ++i) {
        const t_cutline_2d_int& from = relative[i];
        t_cut_fractional& cut = out[i];
        cut.top_x = from_layout_units(from.x1, multiplier);
        cut.top_y = from_layout_units(from.y1, multiplier);
        cut.bottom_x = from_layout_units(from.x2, multiplier);
        cut.bottom_y = from_layout_units(from.y2, multiplier);
        cut.thickness = from_layout_units(from.thickness, multiplier);
        cut.level = from.level;
    }
    return true;
}

}  // namespace

void write_back_sheet_from_model(const t_manual_arrange_2d& model, t_solution_fractional_2d& sheet,
                                 const t_parts_grid_source& parts, const t_write_back_job& job)
{
    const t_parameters_2d_fractional& p = *job.parameters;
    const double m = job.multiplier;
    const bool trims_first = p.trim_everything_from_beginning != 0;

    // Trims to put back come from the stock record of the sheet's id when it is in range, else
    // from the sheet's own trim.
    const t_trim_rect_fractional stock_trims =
        job.stock && sheet.sheet.id >= 0 && sheet.sheet.id < job.stock->count() ? (*job.stock)[sheet.sheet.id].trim
                                                                                  : sheet.sheet.trim;
    // Copies are taken before any record is overwritten, since pieces, waste labels and unchanged
    // relative cuts are matched against them below.
    const std::vector<t_waste_fractional_2d> old_wastes = sheet.wastes;
    const std::vector<t_piece_fractional_2d> old_pieces = sheet.pieces;
    const std::vector<t_cut_fractional> old_cuts = sheet.cuts;
    const std::vector<t_cut_fractional> old_relative_cuts = sheet.cuts_relative;
    const auto back = [m](int v) { return from_layout_units(v, m); };

    int length, width, tt, tl, tb, tr;
    model.get_sheet(length, width, tt, tl, tb, tr);
    sheet.sheet.length = back(length);
    sheet.sheet.width = back(width);

    int n = 0;
    model.get_cut_count(n);
    sheet.cuts.assign(static_cast<size_t>(n), t_cut_fractional());
    // Reset so the sum covers only the model's cuts.
    sheet.cut_length = fractional_double();
    for (int i = 0; i < n; ++i) {
        int x1, y1, x2, y2, thickness;
        model.get_cut(i, x1, y1, x2, y2, thickness);
        t_cut_fractional& cut = sheet.cuts[static_cast<size_t>(i)];
        cut.top_x = back(x1);
        cut.top_y = back(y1);
        cut.bottom_x = back(x2);
        cut.bottom_y = back(y2);
        cut.thickness = back(thickness);
        sheet.cut_length += (cut.bottom_y - cut.top_y) + (cut.bottom_x - cut.top_x);
    }
    // Measured while the cuts are still in the model's frame, before add_trims; false leaves
    // cuts_relative empty.
    const bool measured = edited_relative_cuts(model, p, m, sheet.cuts_relative);

    model.get_piece_count(n);
    sheet.pieces.assign(static_cast<size_t>(n), t_piece_fractional_2d());
    for (int i = 0; i < n; ++i) {
        int x1, y1, x2, y2, part_id;
        uint8_t model_rotated;
        model.get_piece(i, x1, y1, x2, y2, model_rotated, part_id);
        t_piece_fractional_2d& piece = sheet.pieces[static_cast<size_t>(i)];
        piece.top_x = back(x1);
        piece.top_y = back(y1);
        piece.bottom_x = back(x2);
        piece.bottom_y = back(y2);
        // Length and width come from the corners, so complete_piece_from_row tells a turned piece
        // by comparing them with the part's placed length.
        piece.length = piece.bottom_x - piece.top_x;
        piece.width = piece.bottom_y - piece.top_y;
        piece.id = part_id;
        const t_piece_fractional_2d* before = piece_of_part(old_pieces, part_id);
        if (before) {
            piece.color = before->color;
            piece.price = before->price;
            piece.mass = before->mass;
        }
        // A piece with neither a row nor an earlier piece of its part keeps the default texts and
        // flags besides its corners and id.
        const int row = parts.columns ? parts.row_of_part(part_id) : -1;
        if (row >= 0) {
            complete_piece_from_row(piece, parts, row, p);
        } else if (before) {
            // No row to read: the piece keeps what it had.
            piece.label = before->label;
            piece.customer = before->customer;
            piece.edge_band = before->edge_band;
            piece.grinding = before->grinding;
            piece.grain = before->grain;
            piece.allow_rotation = before->allow_rotation;
            piece.rotated = model_rotated;
        }
        // Every written piece is marked not turned by hand.
        piece.manually_rotated = 0;
    }

    sheet.garbage_waste = fractional_double();

    model.get_waste_count(n);
    sheet.wastes.assign(static_cast<size_t>(n), t_waste_fractional_2d());
    for (int i = 0; i < n; ++i) {
        int x1, y1, x2, y2, wt, wl, wb, wr, is_trim;
        model.get_waste(i, x1, y1, x2, y2, wt, wl, wb, wr, is_trim);
        t_waste_fractional_2d& w = sheet.wastes[static_cast<size_t>(i)];
        w.top_x = back(x1);
        w.top_y = back(y1);
        w.bottom_x = back(x2);
        w.bottom_y = back(y2);
        // With trims first the waste trims stay at the defaults just assigned, as the trims go
        // back onto the sheet instead.
        if (!trims_first)
            w.trim = t_trim_rect_fractional(back(wt), back(wl), back(wb), back(wr));
        w.is_trim = is_trim;
        w.length = w.bottom_x - w.top_x;
        w.width = w.bottom_y - w.top_y;
    }

    double area = 0.0;
    model.get_used_area(area);
    // The model's area is in squared layout units: with m 10, an area of 1,000,000 gives 10,000.
    sheet.size_of_parts.set_decimal(area / (m * m));

    // A fraction_index of -100 skips rounding.
    if (job.fraction_index != -100)
        sheet.round_values(m);
    // Added after rounding, with the kerf as cut thickness.
    if (trims_first)
        sheet.add_trims(stock_trims, p.cutter_thickness);
    // Putting the trims back gives every sheet the trim cuts in relative
    // form too; alone they would be a wrong program.
    if (!measured)
        sheet.cuts_relative.clear();
    // The garbage waste zeroed above is computed only now, with the trims back.
    sheet.compute_garbage_waste(p.minimal_useful_size);
    // Cuts as they were (a refused edit, or one that moved no cut) keep the
    // relative cuts the optimiser measured, to the last digit.
    if (same_cuts(sheet.cuts, old_cuts))
        sheet.cuts_relative = old_relative_cuts;

    // A waste keeps an old label only when its four corners match an old waste's within 1e-6, the
    // first match winning; new or moved wastes get none.
    for (t_waste_fractional_2d& w : sheet.wastes) {
        for (const t_waste_fractional_2d& old : old_wastes) {
            if (fractional_double::equals_within(w.top_x, old.top_x, 1e-6) &&
                fractional_double::equals_within(w.top_y, old.top_y, 1e-6) &&
                fractional_double::equals_within(w.bottom_x, old.bottom_x, 1e-6) &&
                fractional_double::equals_within(w.bottom_y, old.bottom_y, 1e-6)) {
                w.label = old.label;
                break;
            }
        }
    }
}
