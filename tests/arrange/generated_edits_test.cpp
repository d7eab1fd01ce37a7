// Random edits of the kinds the program offers, on guillotine sheets laid
// out by the rectangular optimiser, each followed by the model's invariants
// and a guillotine judge of its own. New pieces are sized, and drops and cuts
// aimed, to leave remainders of none to two kerfs, with a minimal break now
// and then.
// KW_ARRANGE_EDIT_ROUNDS multiplies the number of sheets (default 1);
// KW_ARRANGE_SEED runs only the sheet of that seed (with KW_ARRANGE_TRACE
// printing every state, that is how a failure found in a long run is read).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "arrange_harness.h"
#include "core/base/random_generator.h"
#include "layer_harness.h"
#include "layout_kind_checks.h"

namespace {

// Size and part of a deleted piece, kept so that a later placement can put it back, possibly
// turned.
struct parked_piece {
    int length, width, part_id;
};

// The first fault of the sheet: of the model's records, of the material's
// coverage, or of cutting it out with a guillotine saw (free rectangles
// counted as pieces); empty when it is sound.
std::string sheet_fault(const t_manual_arrange_2d& model)
{
    // Each check runs only if the ones before it passed, so the message names the earliest kind of
    // fault.
    std::string fault = check_model(model);
    if (fault.empty())
        fault = check_coverage(model);
    if (fault.empty())
        fault = check_guillotine(model, true);
    return fault;
}

// One sheet per seed, holding its own model, random stream and callback counter. load must succeed
// before run_edit is called. clean_ is false right after loading and after each added cut. While
// it is false, a refused deletion, turn or removal need not leave the state unchanged, and no
// placement is undone to compare shapes.
class edit_session {
public:
    edit_session(int32_t seed) : seed_(seed)
    {
        // The generator seed is derived from the sheet seed; seed 1, for example, gives 10.
        rng_.seed(seed * 7 + 3);
        // Every owner callback the model makes from here on is counted per edit.
        counter_.attach(model_);
    }

    // Loads the optimiser's layout of a generated job, as the editor does:
    // kerf and trims as optimised, minimal breaks of 0. False when the
    // optimiser placed nothing.
    bool load()
    {
        sheet_job job = generate_sheet_job(seed_);
        job.parameters.minimal_break_length = 0;
        job.parameters.minimal_break_width = 0;
        // Now and then a minimal break as well, up to two kerfs: remainders
        // between a kerf and a kerf plus the break get no cut.
        const int minimal_break = draw(0, 2) == 0 ? draw(0, 2 * job.parameters.kerf + 1) : 0;
        t_optimizer_ss_2d_int layer;
        layer.parameters = job.parameters;
        // The layer starts from the job's parameters with both minimal breaks cleared.
        const layer_outcome outcome = run_layer(layer, job.sheet, job.parts, 0, seed_);
        if (outcome.layout.piece_count == 0)
            return false;
        load_layout(model_, outcome.layout, job.sheet, job.parameters.kerf);
        model_.set_minimal_break_width(minimal_break);
        kerf_ = job.parameters.kerf;
        description_ = describe_job(job) + ", minimal break width " + std::to_string(minimal_break);
        if (std::getenv("KW_ARRANGE_TRACE"))
            std::printf("loaded seed %d\n%s", seed_, describe(state_of(model_)).c_str());
        return true;
    }

    std::string run_edit(int number)
    {
        // Kinds: 0 deletes, 1 moves, 2 places a parked piece, 3 turns a cut, 4 removes a cut, 6
        // places a new piece, and 5 falls to the default, which adds a cut.
        const int kind = draw(0, 6);
        const model_state before = state_of(model_);
        const int calls_before = counter_.calls;
        std::string what;
        // Each edit is expected to call the owner once, refused ones included, except a refused
        // move (none) and a placement undone by deletion (two).
        int expected_calls = 1;
        bool must_be_unchanged = false;
        int piece_count = 0;
        model_.get_piece_count(piece_count);
        int cut_count = 0;
        model_.get_cut_count(cut_count);
        switch (kind) {
        case 0: {
            // Deleting index piece_count tests an out-of-range index, after which the count must
            // stay the same.
            const int i = draw(0, piece_count);  // one past the end now and then
            what = "delete piece " + std::to_string(i);
            if (i < piece_count) {
                int x1, y1, x2, y2, part_id;
                uint8_t rotated;
                model_.get_piece(i, x1, y1, x2, y2, rotated, part_id);
                // The piece is parked before deletion, with its size taken from its corners.
                parked_.push_back({x2 - x1, y2 - y1, part_id});
            } else {
                must_be_unchanged = clean_;
            }
            model_.delete_piece(i);
            int after = 0;
            model_.get_piece_count(after);
            if (after != piece_count - (i < piece_count ? 1 : 0))
                return what + ": piece count " + std::to_string(after);
            clean_ = true;
            break;
        }
        case 1: {
            if (piece_count == 0)
                return {};
            const int i = draw(0, piece_count - 1);
            int x1, y1, x2, y2, part_id;
            uint8_t rotated;
            model_.get_piece(i, x1, y1, x2, y2, rotated, part_id);
            int length = x2 - x1;
            int width = y2 - y1;
            if (draw(0, 1))
                std::swap(length, width);
            int px, py;
            target_point(px, py);
            const uint8_t type = static_cast<uint8_t>(draw(0, 2));
            uint8_t ok = 0;
            model_.move_piece(i, px, py, px + length, py + width, 0, type, ok);
            what = "move piece " + std::to_string(i) + " to (" + std::to_string(px) + "," + std::to_string(py) +
                   ") size " + std::to_string(length) + "x" + std::to_string(width) + " type " +
                   std::to_string(type);
            // A successful move must leave the piece last in the list, with its part and its
            // possibly swapped size.
            if (ok) {
                clean_ = true;
                int last_part = 0;
                model_.get_piece(piece_count - 1, x1, y1, x2, y2, rotated, last_part);
                if (last_part != part_id || x2 - x1 != length || y2 - y1 != width)
                    return what + ": the moved piece is not last with its size and part";
            } else {
                expected_calls = 0;
                must_be_unchanged = true;
            }
            break;
        }
        case 2: {
            if (parked_.empty())
                return {};
            const size_t which = static_cast<size_t>(draw(0, static_cast<int>(parked_.size()) - 1));
            parked_piece p = parked_[which];
            if (draw(0, 1))
                std::swap(p.length, p.width);
            int px, py;
            target_point(px, py);
            const uint8_t type = static_cast<uint8_t>(draw(0, 2));
            what = "place " + std::to_string(p.length) + "x" + std::to_string(p.width) + " at (" +
                   std::to_string(px) + "," + std::to_string(py) + ") type " + std::to_string(type);
            uint8_t fits = 0;
            // The fit test is asked first; the placement must succeed exactly when it said the
            // piece fits.
            model_.piece_fits_at(px, py, px + p.length, py + p.width, type, fits);
            int used, first_waste, second_waste, first_cut, second_cut;
            uint8_t ok = 0;
            const layout_shape shape_before = shape_of(model_);
            const bool was_clean = clean_;
            model_.place_piece(px, py, px + p.length, py + p.width, 0, type, p.part_id, used, first_waste,
                               second_waste, first_cut, second_cut, ok);
            if (ok != fits)
                return what + ": the fit test and the placement disagree";
            if (!ok) {
                must_be_unchanged = true;
                break;
            }
            clean_ = true;
            parked_.erase(parked_.begin() + static_cast<long>(which));
            // Only from a clean state, one time in three: the placed piece is last, so deleting it
            // must restore the corner sets of the earlier shape, and it goes back to the parked
            // list.
            if (was_clean && draw(0, 2) == 0) {
                // Taking the piece off again gives back the sheet as it was.
                const std::string placed = check_model(model_);
                if (!placed.empty())
                    return what + ": " + placed + "\nbefore:\n" + describe(before) + "after:\n" +
                           describe(state_of(model_));
                int count = 0;
                model_.get_piece_count(count);
                model_.delete_piece(count - 1);
                expected_calls = 2;
                parked_.push_back(p);
                if (!(shape_of(model_) == shape_before))
                    return what + ", then deleting it: the sheet is not as before\n" + describe(before) +
                           "after:\n" + describe(state_of(model_));
            }
            break;
        }
        case 3: {
            if (cut_count == 0)
                return {};
            const int i = draw(0, cut_count - 1);
            int x1, y1, x2, y2, thickness;
            model_.get_cut(i, x1, y1, x2, y2, thickness);
            // The pivot point is drawn within the cut's own corner span.
            const int px = draw(x1, x2);
            const int py = draw(y1, y2);
            uint8_t allowed = 0;
            model_.can_change_cut_orientation(i, px, py, allowed);
            uint8_t ok = 0;
            model_.change_cut_orientation(i, px, py, ok);
            what = "turn cut " + std::to_string(i) + " at (" + std::to_string(px) + "," + std::to_string(py) + ")";
            // turns_ counts only turns that actually changed the state, so the final check can
            // tell real turns from refusals.
            if (!ok)
                must_be_unchanged = clean_;
            else if (state_of(model_) != before)
                ++turns_;
            // The turn must succeed exactly when can_change_cut_orientation allowed it.
            if (ok != allowed)
                return what + ": the turn test and the turn disagree";
            clean_ = true;
            break;
        }
        case 4: {
            if (cut_count == 0)
                return {};
            const int i = draw(0, cut_count - 1);
            uint8_t removable = 0;
            model_.can_remove_cut(i, removable);
            model_.remove_cut(i);
            what = "remove cut " + std::to_string(i);
            int after = 0;
            model_.get_cut_count(after);
            // A cut reported removable must leave the list; one not removable must leave the state
            // unchanged when clean.
            if (removable && after >= cut_count)
                return what + ": a removable cut stayed";
            if (!removable)
                must_be_unchanged = clean_;
            clean_ = true;
            break;
        }
        case 6: {
            // A new piece that leaves thin remainders in a free rectangle:
            // none, thinner than the kerf, or up to two kerfs.
            const t_solution_single_sheet_2d_int* s = model_.layout();
            if (s->waste_count == 0)
                return {};
            const t_waste_2d_int w = s->wastes[static_cast<size_t>(draw(0, s->waste_count - 1))];
            // thin is 2 * max(kerf, 1), so even kerf 0 allows remainders of up to 2. A free
            // rectangle of 300 x 200 with kerf 4 gives a piece of 292..300 by 192..200.
            const int thin = 2 * std::max(kerf_, 1);
            const int length = w.length - draw(0, thin);
            const int width = w.width - draw(0, thin);
            if (length <= 0 || width <= 0)
                return {};
            const int px = draw(w.x1, w.x2);
            const int py = draw(w.y1, w.y2);
            const uint8_t type = static_cast<uint8_t>(draw(0, 2));
            what = "place new " + std::to_string(length) + "x" + std::to_string(width) + " at (" +
                   std::to_string(px) + "," + std::to_string(py) + ") type " + std::to_string(type);
            uint8_t fits = 0;
            model_.piece_fits_at(px, py, px + length, py + width, type, fits);
            int used, first_waste, second_waste, first_cut, second_cut;
            uint8_t ok = 0;
            model_.place_piece(px, py, px + length, py + width, 0, type, next_part_id_, used, first_waste,
                               second_waste, first_cut, second_cut, ok);
            if (ok != fits)
                return what + ": the fit test and the placement disagree";
            if (ok) {
                // New part ids count up from the session's start value, one per successful
                // placement.
                ++next_part_id_;
                clean_ = true;
            } else {
                must_be_unchanged = true;
            }
            break;
        }
        default: {
            int px, py;
            target_point(px, py);
            // Added cuts use only types 1 and 2, each as thick as the kerf.
            const uint8_t type = static_cast<uint8_t>(draw(1, 2));
            uint8_t allowed = 0;
            model_.can_cut_at(px, py, type, kerf_, allowed);
            uint8_t ok = 0;
            int new_cut, cut_waste, first_waste, second_waste;
            model_.add_cut(px, py, type, kerf_, ok, new_cut, cut_waste, first_waste, second_waste);
            what = "add cut at (" + std::to_string(px) + "," + std::to_string(py) + ") type " +
                   std::to_string(type);
            if (ok != allowed)
                return what + ": the cut test and the addition disagree";
            // A successful cut makes the state unclean, which relaxes the next refusals.
            if (ok)
                clean_ = false;
            else
                must_be_unchanged = true;
            break;
        }
        }
        // The callback count is checked first, then whether a refused edit changed anything, then
        // the whole sheet.
        if (counter_.calls - calls_before != expected_calls)
            return what + ": " + std::to_string(counter_.calls - calls_before) + " callback calls";
        if (must_be_unchanged && !(state_of(model_) == before))
            return what + ": a refused edit changed the sheet\n" + describe(before) + "after:\n" +
                   describe(state_of(model_));
        if (std::getenv("KW_ARRANGE_TRACE"))
            std::printf("%s\n%s", what.c_str(), describe(state_of(model_)).c_str());
        if (const std::string broken = sheet_fault(model_); !broken.empty())
            return what + " (edit " + std::to_string(number) + "): " + broken + "\nbefore:\n" + describe(before) +
                   "after:\n" + describe(state_of(model_));
        return {};
    }

    const std::string& description() const { return description_; }
    const t_manual_arrange_2d& model() const { return model_; }
    int turns() const { return turns_; }

private:
    // Draws from lo to hi with both ends included, passing the range width hi - lo + 1 to the
    // generator; an empty or reversed range yields lo.
    int draw(int lo, int hi)
    {
        if (hi <= lo)
            return lo;
        return lo + static_cast<int>(rng_.next_in_range(0, static_cast<uint32_t>(hi - lo + 1)));
    }

    // Mostly a point inside a free rectangle, sometimes anywhere on the sheet.
    void target_point(int& x, int& y)
    {
        const t_solution_single_sheet_2d_int* s = model_.layout();
        // Four times in five the point falls in a random free rectangle, as long as there is one.
        if (s->waste_count > 0 && draw(0, 4) != 0) {
            const t_waste_2d_int& w = s->wastes[static_cast<size_t>(draw(0, s->waste_count - 1))];
            x = draw(std::min(w.x1, w.x2), std::max(w.x1, w.x2));
            y = draw(std::min(w.y1, w.y2), std::max(w.y1, w.y2));
            // Or within two kerfs of one of its edges, where a cut leaves a
            // thin remainder.
            const int thin = 2 * std::max(kerf_, 1);
            // Cases 0 to 3 pull one coordinate to within thin of an edge; cases 4 and 5 keep the
            // inner point.
            switch (draw(0, 5)) {
            case 0: x = std::min(w.x1, w.x2) + draw(0, thin); break;
            case 1: x = std::max(w.x1, w.x2) - draw(0, thin); break;
            case 2: y = std::min(w.y1, w.y2) + draw(0, thin); break;
            case 3: y = std::max(w.y1, w.y2) - draw(0, thin); break;
            default: break;
            }
            return;
        }
        // Anywhere on the sheet, both edges included.
        x = draw(0, s->length);
        y = draw(0, s->width);
    }

    int32_t seed_;
    t_random_generator rng_;
    t_manual_arrange_2d model_;
    callback_counter counter_;
    std::vector<parked_piece> parked_;
    int kerf_ = 0;
    bool clean_ = false;
    int turns_ = 0;
    int next_part_id_ = 100000;
    std::string description_;
};

// An unset, unparsable or non-positive value counts as 1.
int rounds()
{
    const char* text = std::getenv("KW_ARRANGE_EDIT_ROUNDS");
    const int n = text ? std::atoi(text) : 1;
    return n > 0 ? n : 1;
}

}  // namespace

TEST(GeneratedEdits, EveryEditKeepsTheSheetConsistent)
{
    // 40 sheets per round, with 100 edits on each sheet that loads.
    const int sheets = 40 * rounds();
    const int edits_per_sheet = 100;
    int edits = 0;
    int turns = 0;
    const char* only = std::getenv("KW_ARRANGE_SEED");
    // A given seed limits the run to that one sheet, and the totals below are then not checked.
    const int32_t first = only ? std::atoi(only) : 1;
    const int32_t last = only ? first : sheets;
    for (int32_t seed = first; seed <= last; ++seed) {
        edit_session session(seed);
        // Sheets where the optimiser placed nothing are skipped, and their edits are not counted.
        if (!session.load())
            continue;
        ASSERT_EQ(sheet_fault(session.model()), "") << "seed " << seed << ", as loaded: " << session.description();
        for (int e = 0; e < edits_per_sheet; ++e, ++edits) {
            const std::string broken = session.run_edit(e);
            ASSERT_EQ(broken, "") << "seed " << seed << ": " << session.description();
        }
        turns += session.turns();
    }
    if (!only) {
        // At least half the 40 sheets per round must have loaded for the edit total to reach this
        // bound.
        EXPECT_GE(edits, 20 * edits_per_sheet);
        // Refusing every turn would keep the sheets sound too.
        EXPECT_GT(turns, 0);
    }
    RecordProperty("edits", edits);
    RecordProperty("turns", turns);
}
