// Laying a piece order onto one bar: the eight decoders (one per set of turn
// permissions) and the closing cut.
#include <algorithm>
#include <cmath>

#include "optim1d/end_angles_1d.h"
#include "optim1d/optimizer_single_bar_1d.h"

namespace {

// Flags for turning a piece about each axis; the seven combinations below are the ones the rules
// use.
struct t_turn {
    bool x, y, z;
};

constexpr t_turn no_turn{false, false, false};
constexpr t_turn turn_x{true, false, false};
constexpr t_turn turn_y{false, true, false};
constexpr t_turn turn_z{false, false, true};
constexpr t_turn turn_xy{true, true, false};
constexpr t_turn turn_xz{true, false, true};
constexpr t_turn turn_yz{false, true, true};

enum class t_first_rule {
    squarer_end_keeps_tie, // as stored when fold(a1) >= fold(a2), else turned
    squarer_end_turns_tie, // as stored when fold(a1) > fold(a2), else turned
    by_gene,               // turned when the first-piece gene is set
};

// Whether a second candidate, led by the angle_2 end, is weighed against the first: never, only
// when the two folds differ by more than tolerance, or always.
enum class t_second_orientation {
    never,
    when_folds_differ,
    always,
};

// One way of leading a piece after another. With shared_always the decoder
// can always make the cut parallel: when_parallel is used when the raw end
// already is, when_not otherwise. Without it the turn is when_parallel and
// the cut is shared only if the result happens to be parallel.
struct t_orientation {
    bool shared_always;
    t_turn when_parallel;
    t_turn when_not;
};

} // namespace

// A decoder's full recipe: how the first piece is turned, the orientation tried for every later
// piece led by angle_1, and when and how a second orientation led by angle_2 is tried.
struct t_optimizer_single_bar_1d::t_decoder_rule {
    t_first_rule first_rule;
    t_turn first_turn;
    t_orientation orientation_1;
    t_second_orientation second;
    t_orientation orientation_2;
};

namespace {

using t_rule = t_optimizer_single_bar_1d::t_decoder_rule;

} // namespace

// Picks by the three turn permissions. Each of the eight cases runs decode_by with its own fixed
// rule, and having all three permitted selects xyz before any pair.
void t_optimizer_single_bar_1d::decode(int n, const std::vector<t_part_1d_int>& parts, t_chromosome_1d& chromosome,
                                       int& out_piece_count, std::vector<t_bar_piece_1d>& out_pattern,
                                 const std::vector<t_piece_ends>* ends) const
{
    const bool x = turn_x_allowed != 0;
    const bool y = turn_y_allowed != 0;
    const bool z = turn_z_allowed != 0;
    if (x && y && z)
        decode_turn_xyz(n, parts, chromosome, out_piece_count, out_pattern, ends);
    else if (x && y)
        decode_turn_xy(n, parts, chromosome, out_piece_count, out_pattern, ends);
    else if (x && z)
        decode_turn_xz(n, parts, chromosome, out_piece_count, out_pattern, ends);
    else if (y && z)
        decode_turn_yz(n, parts, chromosome, out_piece_count, out_pattern, ends);
    else if (x)
        decode_turn_x(n, parts, chromosome, out_piece_count, out_pattern, ends);
    else if (y)
        decode_turn_y(n, parts, chromosome, out_piece_count, out_pattern, ends);
    else if (z)
        decode_turn_z(n, parts, chromosome, out_piece_count, out_pattern, ends);
    else
        decode_no_turn(n, parts, chromosome, out_piece_count, out_pattern, ends);
}

void t_optimizer_single_bar_1d::decode_turn_xyz(int n, const std::vector<t_part_1d_int>& parts,
                                                t_chromosome_1d& chromosome, int& out_piece_count,
                                                std::vector<t_bar_piece_1d>& out_pattern,
                                 const std::vector<t_piece_ends>* ends) const
{
    // The first piece is turned about Y when its angle_1 end has the smaller fold. A later piece
    // keeps its raw orientation when that already cuts parallel, else turns about X. A piece with
    // unequal folds also tries leading with the angle_2 end, turned about Z when parallel and
    // about Y otherwise.
    static const t_rule rule{t_first_rule::squarer_end_keeps_tie, turn_y, {true, no_turn, turn_x},
                             t_second_orientation::when_folds_differ, {true, turn_z, turn_y}};
    decode_by(rule, n, parts, chromosome, out_piece_count, out_pattern, ends);
}

void t_optimizer_single_bar_1d::decode_turn_xy(int n, const std::vector<t_part_1d_int>& parts,
                                               t_chromosome_1d& chromosome, int& out_piece_count,
                                               std::vector<t_bar_piece_1d>& out_pattern,
                                 const std::vector<t_piece_ends>* ends) const
{
    // Same as xyz, except that equal folds turn the first piece and the parallel second
    // orientation turns about X and Y instead of Z.
    static const t_rule rule{t_first_rule::squarer_end_turns_tie, turn_y, {true, no_turn, turn_x},
                             t_second_orientation::when_folds_differ, {true, turn_xy, turn_y}};
    decode_by(rule, n, parts, chromosome, out_piece_count, out_pattern, ends);
}

void t_optimizer_single_bar_1d::decode_turn_xz(int n, const std::vector<t_part_1d_int>& parts,
                                               t_chromosome_1d& chromosome, int& out_piece_count,
                                               std::vector<t_bar_piece_1d>& out_pattern,
                                 const std::vector<t_piece_ends>* ends) const
{
    // Without Y alone, the first turn and the non-parallel second orientation use X and Z
    // together.
    static const t_rule rule{t_first_rule::squarer_end_turns_tie, turn_xz, {true, no_turn, turn_x},
                             t_second_orientation::when_folds_differ, {true, turn_z, turn_xz}};
    decode_by(rule, n, parts, chromosome, out_piece_count, out_pattern, ends);
}

void t_optimizer_single_bar_1d::decode_turn_yz(int n, const std::vector<t_part_1d_int>& parts,
                                               t_chromosome_1d& chromosome, int& out_piece_count,
                                               std::vector<t_bar_piece_1d>& out_pattern,
                                 const std::vector<t_piece_ends>* ends) const
{
    // Turning about Y and Z together swaps no ends, so it takes the place of X in the first
    // orientation.
    static const t_rule rule{t_first_rule::squarer_end_turns_tie, turn_y, {true, no_turn, turn_yz},
                             t_second_orientation::when_folds_differ, {true, turn_z, turn_y}};
    decode_by(rule, n, parts, chromosome, out_piece_count, out_pattern, ends);
}

void t_optimizer_single_bar_1d::decode_turn_x(int n, const std::vector<t_part_1d_int>& parts,
                                              t_chromosome_1d& chromosome, int& out_piece_count,
                                              std::vector<t_bar_piece_1d>& out_pattern,
                                 const std::vector<t_piece_ends>* ends) const
{
    // The first piece turns by its gene; later pieces lead with the angle_1 end, turned about X
    // when needed to make the cut parallel, and no second orientation is tried.
    static const t_rule rule{t_first_rule::by_gene, turn_x, {true, no_turn, turn_x},
                             t_second_orientation::never, {}};
    decode_by(rule, n, parts, chromosome, out_piece_count, out_pattern, ends);
}

void t_optimizer_single_bar_1d::decode_turn_y(int n, const std::vector<t_part_1d_int>& parts,
                                              t_chromosome_1d& chromosome, int& out_piece_count,
                                              std::vector<t_bar_piece_1d>& out_pattern,
                                 const std::vector<t_piece_ends>* ends) const
{
    // The first orientation never turns and shares the cut only if it happens to be parallel; the
    // second always turns about Y, leading with the angle_2 end.
    static const t_rule rule{t_first_rule::by_gene, turn_y, {false, no_turn, no_turn},
                             t_second_orientation::always, {false, turn_y, turn_y}};
    decode_by(rule, n, parts, chromosome, out_piece_count, out_pattern, ends);
}

void t_optimizer_single_bar_1d::decode_turn_z(int n, const std::vector<t_part_1d_int>& parts,
                                              t_chromosome_1d& chromosome, int& out_piece_count,
                                              std::vector<t_bar_piece_1d>& out_pattern,
                                 const std::vector<t_piece_ends>* ends) const
{
    static const t_rule rule{t_first_rule::by_gene, turn_z, {false, no_turn, no_turn},
                             t_second_orientation::always, {false, turn_z, turn_z}};
    decode_by(rule, n, parts, chromosome, out_piece_count, out_pattern, ends);
}

void t_optimizer_single_bar_1d::decode_no_turn(int n, const std::vector<t_part_1d_int>& parts,
                                               t_chromosome_1d& chromosome, int& out_piece_count,
                                               std::vector<t_bar_piece_1d>& out_pattern,
                                 const std::vector<t_piece_ends>* ends) const
{
    // Pieces are laid as stored, sharing a cut only where the ends happen to be parallel.
    static const t_rule rule{t_first_rule::by_gene, no_turn, {false, no_turn, no_turn},
                             t_second_orientation::never, {}};
    decode_by(rule, n, parts, chromosome, out_piece_count, out_pattern, ends);
}

t_optimizer_single_bar_1d::t_piece_ends t_optimizer_single_bar_1d::describe_piece_ends(const t_part_1d_int& part) const
{
    t_piece_ends e{};
    const double angles[2] = {part.angle_1, part.angle_2};
    for (int k = 0; k < 2; ++k) {
        e.fold[k] = fold_angle(angles[k]);
        // Slant is zeroed for a fold within tolerance of 90, so square ends add no overlap; the
        // kerf along the bar is kept per end because a shared cut uses the kerf of the end it
        // shares.
        e.slant[k] = std::fabs(e.fold[k] - 90.0) > tolerance ? slant_length(bar_width, e.fold[k]) : 0.0;
        e.kerf_along[k] = kerf_along_bar(kerf, e.fold[k]);
    }
    // A piece whose slants outreach its length would consume a negative
    // length and let any number of pieces fit; it cannot be cut at all.
    e.can_exist = shorter_face(part.angle_1, part.angle_2, part.length, bar_width) >= -tolerance;
    return e;
}

namespace {

struct t_candidate {
    bool fits = false;
    t_turn turn = no_turn;
    double consumption = 0.0;
};

// The end of a piece that leads once it is turned: Y and Z each swap ends.
int leading_end(const t_turn& turn)
{
    return turn.y != turn.z ? 1 : 0;
}

// The end a placed piece leaves for its successor.
struct t_trailing_end {
    double angle = 90.0; // as turned
    double fold = 90.0;
    double slant = 0.0;
    double kerf_along = 0.0;
};

// Consumption of a piece led by raw_leading after the trailing end h.
t_candidate evaluate(const t_orientation& o, const t_part_1d_int& part,
                     const t_optimizer_single_bar_1d::t_piece_ends& ends, double raw_leading,
                     const t_trailing_end& h, double consumed, int bar_length, int kerf)
{
    t_candidate c;
    bool shared;
    // With shared_always the turn follows the parallel test on the raw leading angle and the cut
    // is always shared; otherwise the fixed turn is applied, and the parallel test on the turned
    // leading angle decides sharing.
    if (o.shared_always) {
        c.turn = cuts_parallel(h.angle, raw_leading) ? o.when_parallel : o.when_not;
        shared = true;
    } else {
        c.turn = o.when_parallel;
        shared = cuts_parallel(h.angle, part.leading_angle(c.turn.x, c.turn.y, c.turn.z));
    }
    double overlap = 0.0;
    double kerf_along = kerf;
    if (shared) {
        // The overlap is the slant of the wider of the two folds.
        const int lead = leading_end(c.turn);
        overlap = h.fold >= ends.fold[lead] ? h.slant : ends.slant[lead];
        kerf_along = h.kerf_along;
    }
    // Shared cut: a kerf along the bar of 4.2, length 500 and overlap 30 consume 474.2; an
    // unshared cut consumes the plain kerf plus the full length.
    c.consumption = kerf_along + part.length - overlap;
    c.fits = consumed + c.consumption <= bar_length;
    return c;
}

double closing_waste(int bar_length, double consumed, double closing_kerf)
{
    // Remnant after the closing cut, never negative.
    return std::max(bar_length - consumed - closing_kerf, 0.0);
}

} // namespace

void t_optimizer_single_bar_1d::decode_by(const t_decoder_rule& rule, int n, const std::vector<t_part_1d_int>& parts,
                                          t_chromosome_1d& chromosome, int& out_piece_count,
                                          std::vector<t_bar_piece_1d>& out_pattern,
                                          const std::vector<t_piece_ends>* ends) const
{
    const int bar_length = stock.length;
    const bool limits = waste_max != 0 || waste_min != 0;
    // Genes beyond n or the chromosome are ignored; out_pattern grows to hold every gene but never
    // shrinks.
    const int genes = std::min(n, static_cast<int>(chromosome.genes.size()));
    if (static_cast<int>(out_pattern.size()) < genes)
        out_pattern.resize(static_cast<size_t>(genes));
    // Without precomputed ends, only the parts named by genes up to the first negative one are
    // described, into scratch indexed by part, which is all the loop reads.
    if (!ends) {
        if (ends_scratch_.size() < parts.size())
            ends_scratch_.resize(parts.size());
        for (int g = 0; g < genes && chromosome.genes[static_cast<size_t>(g)] >= 0; ++g) {
            const size_t i = static_cast<size_t>(chromosome.genes[static_cast<size_t>(g)]);
            ends_scratch_[i] = describe_piece_ends(parts[i]);
        }
        ends = &ends_scratch_;
    }

    int count = 0;
    int64_t placed = 0;
    double consumed = 0.0;
    // The saved values mark the last prefix whose remnant passed the waste limits; the result is
    // cut back to it.
    int saved_count = 0;
    int64_t saved_placed = 0;
    double saved_consumed = 0.0;
    t_trailing_end h;

    for (int g = 0; g < genes; ++g) {
        const int i = chromosome.genes[static_cast<size_t>(g)];
        if (i < 0)
            break;
        const t_part_1d_int& part = parts[static_cast<size_t>(i)];
        const t_piece_ends& e = (*ends)[static_cast<size_t>(i)];
        // A negative gene ends the order, while a piece that cannot exist, does not fit or exceeds
        // max_pieces is skipped, and later genes are still tried.
        if (!e.can_exist)
            continue;
        t_turn turn = no_turn;
        if (count == 0) {
            // Callers offer only pieces that fit the bar; one that does not
            // cannot be cut from it at all.
            if (part.length > bar_length || part.length <= 0)
                continue;
            // The first piece's turn comes from the rule alone; it consumes its whole length, with
            // no kerf before it.
            switch (rule.first_rule) {
            case t_first_rule::squarer_end_keeps_tie:
                turn = e.fold[0] >= e.fold[1] ? no_turn : rule.first_turn;
                break;
            case t_first_rule::squarer_end_turns_tie:
                turn = e.fold[0] > e.fold[1] ? no_turn : rule.first_turn;
                break;
            case t_first_rule::by_gene:
                turn = chromosome.first_piece_gene ? rule.first_turn : no_turn;
                break;
            }
            consumed += part.length;
        } else {
            // Once max_pieces are placed, every remaining gene is skipped, so the loop simply runs
            // out.
            if (max_pieces > 0 && count >= max_pieces)
                continue;
            const t_candidate c1 =
                evaluate(rule.orientation_1, part, e, part.angle_1, h, consumed, bar_length, kerf);
            // Left at its default, c2 never fits, so when no second orientation is evaluated, c1
            // alone decides.
            t_candidate c2;
            const bool second = rule.second == t_second_orientation::always ||
                                (rule.second == t_second_orientation::when_folds_differ &&
                                 std::fabs(e.fold[0] - e.fold[1]) > tolerance);
            if (second)
                c2 = evaluate(rule.orientation_2, part, e, part.angle_2, h, consumed, bar_length, kerf);
            const t_candidate* chosen = nullptr;
            // The smaller consumption wins; consumptions within tolerance go to the angle_2-led
            // candidate when its fold is the larger, else to c1; if neither fits, the piece is
            // skipped.
            if (c1.fits && c2.fits) {
                if (c1.consumption < c2.consumption)
                    chosen = &c1;
                else if (std::fabs(c1.consumption - c2.consumption) <= tolerance)
                    chosen = e.fold[1] > e.fold[0] ? &c2 : &c1;
                else
                    chosen = &c2;
            } else if (c1.fits) {
                chosen = &c1;
            } else if (c2.fits) {
                chosen = &c2;
            } else {
                continue;
            }
            turn = chosen->turn;
            consumed += chosen->consumption;
        }
        out_pattern[static_cast<size_t>(count)] = {static_cast<unsigned char>(turn.x), static_cast<unsigned char>(turn.y),
                                                   static_cast<unsigned char>(turn.z), i};
        ++count;
        placed += part.length;
        // The trailing end is the one not leading after the turn; its fold, slant and kerf are
        // what the next piece's evaluation and the closing cut need.
        const int trailing = 1 - leading_end(turn);
        h = {part.trailing_angle(turn.x, turn.y, turn.z), e.fold[trailing], e.slant[trailing],
             e.kerf_along[trailing]};

        // The closing cut shares the last trailing angle when angled_cut_sharing is 1, so its kerf
        // is measured along the bar; without waste limits every prefix is saved.
        const double waste = closing_waste(bar_length, consumed, angled_cut_sharing == 1 ? h.kerf_along : kerf);
        if (!limits || waste_acceptable(waste, waste_max, waste_min)) {
            saved_count = count;
            saved_placed = placed;
            saved_consumed = consumed;
        }
    }
    // When no prefix passes the limits, the bar comes out empty with zero placed and consumed
    // lengths.
    out_piece_count = saved_count;
    chromosome.placed_length = saved_placed;
    chromosome.consumed_length = saved_consumed;
}

void t_optimizer_single_bar_1d::close_bar(const t_chromosome_1d& chromosome, int angled_cut_sharing, int bar_length,
                                          double stock_angle_2, int kerf, const std::vector<t_bar_piece_1d>& pattern,
                                          int piece_count, const t_part_1d_int& last_part, t_bar_closing_1d& out)
{
    out.stock_angle = stock_angle_2;
    // An empty bar is all waste with a square remnant end; a negative length gives 0.
    if (piece_count <= 0) {
        out.remnant_angle = 90.0;
        out.waste = std::max(0, bar_length);
        return;
    }
    const t_bar_piece_1d& last = pattern[static_cast<size_t>(piece_count - 1)];
    const double d = last_part.trailing_angle(last.turned_x, last.turned_y, last.turned_z);
    // The remnant end comes from the same cut as the last piece's trailing end, so with sharing
    // its angle is the supplement (45 gives 135) and the kerf follows that fold; consumed_length
    // is the value decode_by left in the chromosome.
    if (angled_cut_sharing == 1) {
        out.remnant_angle = 180.0 - d;
        out.waste = closing_waste(bar_length, chromosome.consumed_length, kerf_along_bar(kerf, fold_angle(d)));
    } else {
        out.remnant_angle = 90.0;
        out.waste = closing_waste(bar_length, chromosome.consumed_length, kerf);
    }
}
