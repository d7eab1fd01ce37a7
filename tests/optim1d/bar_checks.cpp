/*
 * Reads a finished one-dimensional cutting result out of a `t_tovr1d_interface` and checks it
 * against the stock and part records and the job settings. `read_result_1d` copies bars, pieces
 * and per-part placements into plain structs. `check_result_1d` then walks those structs, asks the
 * interface again for stock and part records, and uses `consumption_of_bar` to recompute how much
 * of each bar the pieces and kerfs take. Each problem found becomes one text line, so an empty
 * string means no check failed.
 */
#include "bar_checks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace {

// Angles within this many degrees of 90 count as square, so a near-square end is neither below nor
// above square and never shares a cut.
constexpr double tolerance = 1e-6;
// Reported reals are rounded sums of trigonometric terms.
constexpr double slack = 1e-5;

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
// Maps an end angle onto its acute side, for example 120 becomes 60 and 45 stays 45.
double fold(double a) { return a <= 90 ? a : 180 - a; }
bool below_square(double a) { return a < 90 - tolerance; }
bool above_square(double a) { return a > 90 + tolerance; }

struct t_ends {
    double leading, trailing;
};

// The angles a piece shows along the bar under its turn flags, applied in
// the order X, Y, Z.
t_ends ends_of(double a1, double a2, const unsigned char turned[3])
{
    // Example: a1 45, a2 90 with X and Y set; X mirrors both ends to (135, 90), then Y mirrors and
    // swaps them to (90, 45).
    t_ends e{a1, a2};
    if (turned[0])
        e = {180 - e.leading, 180 - e.trailing};
    if (turned[1])
        e = {180 - e.trailing, 180 - e.leading};
    if (turned[2])
        e = {e.trailing, e.leading};
    return e;
}

} // namespace

t_result_read_1d read_result_1d(const t_tovr1d_interface& f)
{
    // The bar's stock index and id are passed to three getters in turn, so whatever the last call
    // writes is what the bar keeps; each piece's own stock index and id are read into locals and
    // dropped.
    t_result_read_1d r;
    r.placed = f.get_placed_part_count();
    r.total_waste = f.get_total_waste();
    for (int b = 0; b < f.get_bar_count(); ++b) {
        t_bar_read_1d bar;
        int piece_count = 0;
        f.get_bar_stock(b, bar.stock_index, bar.stock_id);
        f.get_bar_piece_count(b, piece_count, bar.stock_index, bar.stock_id);
        f.get_bar_waste_and_angles(b, bar.waste, bar.remnant_angle, bar.stock_angle, bar.stock_index, bar.stock_id);
        for (int i = 0; i < piece_count; ++i) {
            t_piece_read_1d p;
            int stock_index = -1, stock_id = -1;
            f.get_bar_piece(b, i, stock_index, p.part_index, p.turned[0], p.turned[1], p.turned[2], stock_id,
                            p.part_id);
            f.get_bar_piece_position(b, i, p.position[0], p.position[1], p.position[2], p.position[3]);
            bar.pieces.push_back(p);
        }
        r.bars.push_back(bar);
    }
    // Placements are read in part order, so `placements[i]` belongs to part i, as
    // `check_result_1d` relies on.
    for (int i = 0; i < f.get_part_count(); ++i) {
        t_part_placement_1d p;
        f.get_part_placement(i, p.bar, p.id, p.stock_index, p.stock_id);
        r.placements.push_back(p);
    }
    return r;
}

// Two neighbours share one saw cut only when their facing ends are parallel,
// that is on opposite sides of square; then the second piece slides under
// the first by the width over the tangent of the steeper fold, and the saw
// crosses the bar along the slant.
t_consumption_1d consumption_of_bar(const t_tovr1d_interface& f, const t_job_settings_1d& s, const t_bar_read_1d& bar)
{
    t_consumption_1d c;
    double trailing = 90;
    for (size_t i = 0; i < bar.pieces.size(); ++i) {
        int length = 0, id = 0;
        double a1 = 90, a2 = 90;
        f.get_part(bar.pieces[i].part_index, length, a1, a2, id);
        const t_ends e = ends_of(a1, a2, bar.pieces[i].turned);
        // The first piece costs only its length: no kerf is counted before it.
        if (i == 0) {
            c.consumed += length;
        } else {
            // Example: trailing 120 and leading 60 share a cut; both fold to 60, so overlap is
            // width / tan 60° ≈ 0.577 width and the kerf grows to kerf / cos 30° ≈ 1.155 kerf.
            const bool shared = (above_square(trailing) && below_square(e.leading)) ||
                                (below_square(trailing) && above_square(e.leading));
            double overlap = 0, kerf = s.kerf;
            if (shared) {
                const double steeper = std::max(fold(trailing), fold(e.leading));
                if (std::abs(steeper - 90) > tolerance)
                    overlap = s.bar_width / std::tan(radians(steeper));
                // The widened kerf follows only the trailing end of the piece before, not the new
                // piece's leading end.
                kerf = s.kerf / std::cos(radians(90 - fold(trailing)));
            }
            c.consumed += kerf + length - overlap;
        }
        trailing = e.trailing;
    }
    // With cut sharing the remnant keeps the mirror of the last trailing end and pays a slanted
    // closing kerf; a square last end gives cos 0 = 1, the plain kerf.
    if (s.angled_cut_sharing && !bar.pieces.empty()) {
        c.remnant_angle = 180 - trailing;
        c.closing_kerf = s.kerf / std::cos(radians(90 - fold(trailing)));
    } else {
        c.closing_kerf = s.kerf;
    }
    return c;
}

std::string check_result_1d(const t_tovr1d_interface& f, const t_job_settings_1d& s, const t_result_read_1d& r)
{
    std::ostringstream out;
    const int parts = f.get_part_count();
    // Bar each part was found on, -1 if none; a part met twice is reported and then keeps the
    // later bar.
    std::vector<int> bar_of_part(static_cast<size_t>(parts), -1);
    // Count of bars cut from each stock record, grown on demand; any count above one is reported.
    std::vector<int> bars_of_stock;
    int pieces = 0;
    double waste_sum = 0;

    for (size_t b = 0; b < r.bars.size(); ++b) {
        const t_bar_read_1d& bar = r.bars[b];
        int length = -1, priority = 0, id = 0;
        double price = 0, a1 = 0, a2 = 0;
        // Without a stock record the bar's pieces, consumption and waste are not checked or
        // summed.
        if (!f.get_stock(bar.stock_index, length, price, priority, a1, a2, id)) {
            out << "bar " << b << ": no stock record " << bar.stock_index << "\n";
            continue;
        }
        if (id != bar.stock_id)
            out << "bar " << b << ": stock id " << bar.stock_id << ", record says " << id << "\n";
        if (static_cast<size_t>(bar.stock_index) >= bars_of_stock.size())
            bars_of_stock.resize(static_cast<size_t>(bar.stock_index) + 1, 0);
        if (++bars_of_stock[static_cast<size_t>(bar.stock_index)] > 1)
            out << "bar " << b << ": stock record " << bar.stock_index << " cut again\n";
        if (bar.pieces.empty())
            out << "bar " << b << ": no pieces\n";
        if (s.max_pieces > 0 && static_cast<int>(bar.pieces.size()) > s.max_pieces)
            out << "bar " << b << ": " << bar.pieces.size() << " pieces, limit " << s.max_pieces << "\n";

        for (size_t i = 0; i < bar.pieces.size(); ++i) {
            const t_piece_read_1d& p = bar.pieces[i];
            int plen = 0, pid = 0;
            double pa1 = 0, pa2 = 0;
            if (!f.get_part(p.part_index, plen, pa1, pa2, pid)) {
                out << "bar " << b << " piece " << i << ": no part record " << p.part_index << "\n";
                continue;
            }
            if (pid != p.part_id)
                out << "bar " << b << " piece " << i << ": part id " << p.part_id << ", record says " << pid << "\n";
            if ((p.turned[0] && !s.turn_x) || (p.turned[1] && !s.turn_y) || (p.turned[2] && !s.turn_z))
                out << "bar " << b << " piece " << i << ": turned without permission\n";
            int& placed_on = bar_of_part[static_cast<size_t>(p.part_index)];
            if (placed_on >= 0)
                out << "part " << p.part_index << " placed on bars " << placed_on << " and " << b << "\n";
            placed_on = static_cast<int>(b);
            // The drawing positions are worked out by the same geometry; a
            // piece left at -1 is one the geometry found not to fit.
            for (double v : p.position)
                if (v < -slack || v > length + slack)
                    out << "bar " << b << " piece " << i << ": position " << v << " off the bar of " << length
                        << "\n";
            // On both faces a piece starts at least one kerf after the one
            // before it ends: the saw needs its room, and slanted ends that
            // cannot share a cut leave a wedge between them.
            if (i > 0) {
                const t_piece_read_1d& q = bar.pieces[i - 1];
                // Positions hold start and end per face: indices 0 and 1 for the bottom, 2 and 3
                // for the top; a piece must start at least one kerf after the previous piece's end
                // on the same face.
                for (int face = 0; face < 2; ++face)
                    if (p.position[2 * face] < q.position[2 * face + 1] + s.kerf - slack)
                        out << "bar " << b << " piece " << i << ": starts at " << p.position[2 * face] << " on the "
                            << (face ? "top" : "bottom") << " face, the piece before ends at "
                            << q.position[2 * face + 1] << "\n";
            }
            ++pieces;
        }

        const t_consumption_1d c = consumption_of_bar(f, s, bar);
        if (c.consumed > length + slack)
            out << "bar " << b << ": pieces take " << c.consumed << " of " << length << "\n";
        // Clamped at zero so an overfull bar, already reported above, does not also demand
        // negative waste.
        const double remnant = std::max(0.0, length - c.consumed - c.closing_kerf);
        if (bar.waste > remnant + slack)
            out << "bar " << b << ": waste " << bar.waste << " but only " << remnant << " is left\n";
        // Both limits zero turns the check off; otherwise waste must be at most `waste_le` or at
        // least `waste_ge`, and anything strictly between is reported.
        if (s.waste_le != 0 || s.waste_ge != 0) {
            if (bar.waste > s.waste_le + slack && bar.waste < s.waste_ge - slack)
                out << "bar " << b << ": waste " << bar.waste << " between the limits " << s.waste_le << " and "
                    << s.waste_ge << "\n";
        }
        waste_sum += bar.waste;
    }

    if (pieces != r.placed)
        out << "placed count " << r.placed << " but the bars hold " << pieces << "\n";
    // The allowed gap grows with the bar count, since each bar's rounded waste can add its own
    // error to the sum.
    if (std::abs(waste_sum - r.total_waste) > slack * (1 + static_cast<double>(r.bars.size())))
        out << "total waste " << r.total_waste << " but the bars sum to " << waste_sum << "\n";
    if (static_cast<int>(r.placements.size()) != parts)
        out << "placements for " << r.placements.size() << " of " << parts << " parts\n";
    // A part found on no bar has -1 here, so its placement must also say bar -1 and then stock -1.
    for (size_t i = 0; i < r.placements.size() && i < bar_of_part.size(); ++i) {
        const t_part_placement_1d& p = r.placements[i];
        const int bar = bar_of_part[i];
        if (p.bar != bar) {
            out << "part " << i << ": placement says bar " << p.bar << ", found on bar " << bar << "\n";
            continue;
        }
        const int stock = bar >= 0 ? r.bars[static_cast<size_t>(bar)].stock_index : -1;
        if (p.stock_index != stock)
            out << "part " << i << ": placement says stock " << p.stock_index << ", bar is cut from " << stock
                << "\n";
    }
    return out.str();
}
