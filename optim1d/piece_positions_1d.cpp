// Where each piece of a finished bar lies along the bar's bottom and top
// faces, for drawing. An end angle below 90 shortens the top face, one above
// 90 the bottom face.
#include <algorithm>
#include <cmath>

#include "optim1d/end_angles_1d.h"
#include "optim1d/optimizer_single_bar_1d.h"

namespace {

// Angles within a millionth of a degree of 90, bounds included, count as square.
constexpr double square_low = 89.999999;
constexpr double square_high = 90.000001;

bool is_square(double a)
{
    return a >= square_low && a <= square_high;
}

// The slant of an end, 0 for ends in the square band.
double slant(double width, double angle)
{
    return is_square(angle) ? 0.0 : slant_length(width, angle);
}

// width / sin(angle), kept finite near 0.
double width_across(double width, double angle)
{
    // Clamping the angle to at least 1e-6 keeps the sine positive, so an angle at or below 0 gives
    // a large finite width instead of a division by zero.
    const double s = sin_degrees(std::max(angle, 1e-6));
    return width / s;
}

} // namespace

void t_optimizer_single_bar_1d::compute_piece_positions(int n, const std::vector<t_part_1d_int>& parts,
                                                        const t_chromosome_1d& chromosome, int& piece_count,
                                                        std::vector<t_bar_piece_1d>& pattern,
                                                        std::vector<double>& start_bottom,
                                                        std::vector<double>& end_bottom,
                                                        std::vector<double>& start_top,
                                                        std::vector<double>& end_top) const
{
    const double w = bar_width;
    // Taking the smallest of the count and all six sizes keeps every index below in range.
    const int pieces = std::min({n, piece_count, static_cast<int>(chromosome.genes.size()),
                                 static_cast<int>(pattern.size()), static_cast<int>(start_bottom.size()),
                                 static_cast<int>(end_bottom.size()), static_cast<int>(start_top.size()),
                                 static_cast<int>(end_top.size())});
    double p1 = 0.0; // running position on the bottom face
    double p2 = 0.0; // and on the top face
    double consumed = 0.0;
    double previous_trailing = 90.0;
    int positioned = 0;

    for (int i = 0; i < pieces; ++i) {
        const int index = chromosome.genes[static_cast<size_t>(i)];
        if (index < 0)
            break;
        t_bar_piece_1d& entry = pattern[static_cast<size_t>(i)];
        const t_part_1d_int& part = parts[static_cast<size_t>(index)];
        const double lambda = part.leading_angle(entry.turned_x, entry.turned_y, entry.turned_z);
        const double tau = part.trailing_angle(entry.turned_x, entry.turned_y, entry.turned_z);
        const double lambda_fold = fold_angle(lambda);

        // l2 is the piece's extent on the top face and l1 its extent on the bottom face; each
        // takes the slant of every end whose angle lies on its side of the square band.
        double l2 = part.length;
        if (lambda < square_low)
            l2 -= slant(w, lambda);
        if (tau < square_low)
            l2 -= slant(w, tau);
        double l1 = part.length;
        if (lambda > square_high)
            l1 += slant(w, lambda);
        if (tau > square_high)
            l1 += slant(w, tau);

        // The first piece starts at 0, shifted on one face by its own leading slant, and consumes
        // its whole length with no kerf before it.
        if (positioned == 0) {
            if (lambda > square_high)
                p1 -= slant(w, lambda);
            else if (lambda < square_low)
                p2 += slant(w, lambda);
            consumed += part.length;
        } else {
            if (max_pieces > 0 && positioned >= max_pieces)
                break;
            const double a = previous_trailing;
            const double b = fold_angle(a);
            // Opposite leans of the previous trailing end and this leading end mean one angled cut
            // makes both: the pieces overlap by the slant of the wider fold, and the kerf is taken
            // along the bar.
            const bool shared = (a > square_high && lambda < square_low) || (a < square_low && lambda > square_high);
            double overlap = 0.0;
            double k = kerf;
            if (shared) {
                const double widest = std::max(lambda_fold, b);
                if (std::fabs(widest - 90.0) > tolerance)
                    overlap = slant_length(w, widest);
                k = kerf_along_bar(kerf, b);
            }
            // A piece that would run past the stock ends the layout, so piece_count can come back
            // smaller than passed.
            if (consumed + k + part.length - overlap > stock.length)
                break;
            if (shared && std::fabs(b - lambda_fold) <= 0.000001) {
                p1 += k;
                p2 += k;
            } else if (shared) {
                // Unequal folds: the law of cosines on the two slanted widths and the angle
                // between them gives the gap x, which only one face takes, chosen by which fold is
                // wider and which way the previous end leans.
                const double q1 = width_across(w, lambda_fold);
                const double q2 = width_across(w, b);
                const double x =
                    std::sqrt(std::max(0.0, q1 * q1 + q2 * q2 - 2.0 * q1 * q2 * cos_degrees(std::fabs(b - lambda_fold))));
                const bool bottom_gains = (b > lambda_fold) == (a <= 90.0);
                p1 += k + (bottom_gains ? x : 0.0);
                p2 += k + (bottom_gains ? 0.0 : x);
            } else {
                // Separate cuts: both facing slants are added to the top position when the
                // previous end is acute, or square before an acute lead; otherwise they are
                // subtracted from the bottom position. Both faces then take a full kerf.
                if (a < square_low || (is_square(a) && lambda < square_low))
                    p2 += slant(w, a) + slant(w, lambda);
                else
                    p1 += -slant(w, a) - slant(w, lambda);
                p1 += kerf;
                p2 += kerf;
            }
            consumed += k + part.length - overlap;
        }
        start_bottom[static_cast<size_t>(i)] = p1;
        start_top[static_cast<size_t>(i)] = p2;
        p1 += l1;
        p2 += l2;
        end_bottom[static_cast<size_t>(i)] = p1;
        end_top[static_cast<size_t>(i)] = p2;
        entry.part_index = index;
        previous_trailing = tau;
        ++positioned;
    }
    piece_count = positioned;
}
