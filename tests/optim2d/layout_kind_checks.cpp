/*
 * Builds seeded one-sheet jobs with their description and a fixed trimmed fill job, and checks a
 * finished layout beyond the shared layout checks: rotated flags against part records, the stage
 * count needed by the pieces, the levels and guillotine order of the cut records, and the placed
 * area, part layers and waste measures. Each check returns an empty string when the layout agrees,
 * else text naming the first fault, or for check_totals every fault. The same seed always yields
 * the same job, so a failing seed can be rerun.
 */
#include "layout_kind_checks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include "core/base/random_generator.h"
#include "layer_harness.h"
#include "layout_checks.h"
#include "stage_count.h"

sheet_job generate_sheet_job(int32_t seed)
{
    t_random_generator rng;
    rng.seed(seed);
    // The upper bound passed is hi + 1, so every job setting below is written as an inclusive
    // range.
    auto draw = [&](uint32_t lo, uint32_t hi) { return static_cast<int32_t>(rng.next_in_range(lo, hi + 1)); };
    sheet_job job;
    const int32_t length = draw(200, 2000);
    const int32_t width = draw(200, 1500);
    // Zero is listed twice, so untrimmed sides are drawn twice as often as any single nonzero
    // trim.
    const int32_t trim_choices[] = {0, 0, 2, 10, 25};
    job.sheet.length = length;
    job.sheet.width = width;
    job.sheet.trims = t_trim_2d_int(trim_choices[draw(0, 4)], trim_choices[draw(0, 4)], trim_choices[draw(0, 4)],
                                    trim_choices[draw(0, 4)]);
    const int32_t kerfs[] = {0, 3, 6};
    job.parameters.kerf = kerfs[draw(0, 2)];
    const int32_t levels[] = {1, 2, 7};
    job.parameters.level = levels[draw(0, 2)];
    job.parameters.waste_type = draw(0, 1);
    // Break sizes are set in only one draw of four; otherwise they keep their defaults.
    if (draw(0, 3) == 0) {
        job.parameters.minimal_break_length = draw(0, 30);
        job.parameters.minimal_break_width = draw(0, 30);
    }
    job.parameters.minimal_useful_size = draw(0, 150);
    const int32_t groups = draw(1, 10);
    for (int32_t g = 0; g < groups; ++g) {
        // Sides lie between 15 and half the sheet side; the sheet is at least 200 by 200, so each
        // upper bound is at least 100.
        const int32_t part_length = draw(15, length / 2);
        const int32_t part_width = draw(15, width / 2);
        const uint8_t rotation = static_cast<uint8_t>(draw(0, 1));
        const int32_t fit = draw(1, 3);
        const int32_t count = draw(1, 6);
        for (int32_t c = 0; c < count; ++c) {
            t_part_2d_int part;
            part.length = part_length;
            part.width = part_width;
            part.rotation = rotation;
            part.transposed = 0;
            // Every part in a group shares size, rotation and fit count, while index follows the
            // part's position in job.parts, which check_totals and the part_index checks rely on.
            part.index = static_cast<int32_t>(job.parts.size());
            part.id = 500u + static_cast<uint32_t>(part.index);
            part.fit_count = fit;
            job.parts.push_back(part);
        }
    }
    return job;
}

std::string describe_job(const sheet_job& job)
{
    const t_parameters_2d_int& p = job.parameters;
    std::ostringstream out;
    // All settings go on one line so a SCOPED_TRACE shows the whole failing job; an r after a
    // part's size marks a part that may turn.
    out << "sheet " << job.sheet.length << " x " << job.sheet.width << ", trims " << job.sheet.trims.top << " "
        << job.sheet.trims.left << " " << job.sheet.trims.bottom << " " << job.sheet.trims.right << ", kerf " << p.kerf
        << ", level " << p.level << ", waste type " << p.waste_type << ", breaks " << p.minimal_break_length << " "
        << p.minimal_break_width << ", stages " << p.number_of_stages << ", first direction " << p.first_direction
        << ", same size " << int(p.only_same_size_in_a_strip) << " within " << p.size_tolerance << ", single "
        << p.single_piece_strips << ", cut limit " << p.maximal_cut_length << ", parts";
    for (const t_part_2d_int& part : job.parts)
        out << " " << part.length << "x" << part.width << (part.rotation ? "r" : "");
    return out.str();
}

t_parts_array_2d_int offered_parts(const sheet_job& job)
{
    return parts_array_of(job.parts);
}

sheet_job trimmed_fill_job()
{
    sheet_job job;
    // Two parts and one kerf fill each usable side exactly: 488 + 4 + 488 = 980 = 1000 - 2 * 10,
    // and 288 + 4 + 288 = 580 = 600 - 2 * 10.
    job.parameters.kerf = 4;
    for (int32_t i = 0; i < 4; ++i)
        job.parts.push_back(make_part_2d(488, 288, 0, i));
    t_trim_2d_int trims;
    trims.set_all(10);
    job.sheet = make_sheet_2d(1000, 600, trims);
    return job;
}

std::string check_rotated_flags(const t_basic_sheet_2d_int& sheet, const t_parts_array_2d_int& parts)
{
    for (int32_t i = 0; i < sheet.piece_count; ++i) {
        const t_piece_2d_int& p = sheet.pieces[static_cast<size_t>(i)];
        // part_index is used unchecked, so check_parts_used should pass first.
        const t_part_2d_int& part = parts[p.part_index];
        // A square part has the same length either way, so its flag cannot be judged.
        if (part.length == part.width)
            continue;
        // A piece counts as turned when its length differs from its part's, e.g. part 300 x 200
        // placed as 200 x 300.
        const bool turned = p.length != part.length;
        if (turned != (p.rotated == 1))
            return "piece " + std::to_string(i) + " of part " + std::to_string(p.part_index) + " has rotated " +
                   std::to_string(p.rotated) + " but lies " + (turned ? "turned" : "as its part");
    }
    return {};
}

std::vector<t_piece_2d_int> placed_pieces(const t_basic_sheet_2d_int& sheet)
{
    // Only the first piece_count entries are placed pieces.
    return {sheet.pieces.begin(), sheet.pieces.begin() + sheet.piece_count};
}

std::string check_stages(const t_basic_sheet_2d_int& sheet, int32_t kerf, bool first_horizontal, int stages)
{
    const int needed = minimal_stages(placed_pieces(sheet), kerf, first_horizontal);
    // A negative count means no sequence of guillotine cuts separates the pieces.
    if (needed < 0)
        return "no guillotine cuts part the pieces";
    if (needed > stages)
        return "the pieces need " + std::to_string(needed) + " stages, more than " + std::to_string(stages);
    return {};
}

std::string check_cut_levels(const t_basic_sheet_2d_int& sheet, const t_stock_2d_int& stock, int32_t kerf,
                             bool first_horizontal, int stages)
{
    std::vector<t_cutline_2d_int> cuts(sheet.cuts.begin(), sheet.cuts.begin() + sheet.cut_count);
    for (const t_cutline_2d_int& c : cuts) {
        const std::string where = "a cut at (" + std::to_string(c.x1) + "," + std::to_string(c.y1) + ")";
        // Even levels cut in the first direction and odd ones across it: with first_horizontal,
        // level 0 is horizontal and level 1 vertical.
        const bool horizontal_level = (c.level % 2 == 0) == first_horizontal;
        if (c.level < 0 || is_cut_horizontal(c) != horizontal_level)
            return where + " runs against level " + std::to_string(c.level);
        // The top and left trims are cut off each piece on its own, one
        // level below the stages at most.
        const bool in_top_trim = is_cut_horizontal(c) && c.y1 + c.thickness <= std::max(stock.trims.top, kerf);
        const bool in_left_trim = is_cut_vertical(c) && c.x1 + c.thickness <= std::max(stock.trims.left, kerf);
        if (c.level > stages && !(c.level == stages + 1 && (in_top_trim || in_left_trim)))
            return where + " lies on level " + std::to_string(c.level) + ", beyond the stages";
    }
    // A saw cuts stage by stage: replayed level by level, every cut must
    // still run from edge to edge.
    std::stable_sort(cuts.begin(), cuts.end(),
                     [](const t_cutline_2d_int& a, const t_cutline_2d_int& b) { return a.level < b.level; });
    std::vector<material_region> material;
    if (std::string fault = replay_cuts(cuts, sheet.length, sheet.width, material); !fault.empty())
        return "level by level: " + fault;
    // The cuts of the stages set must already part every piece; deeper ones
    // only trim waste.
    cuts.erase(std::find_if(cuts.begin(), cuts.end(), [&](const t_cutline_2d_int& c) { return c.level >= stages; }),
               cuts.end());
    // The result is ignored, since a prefix of the level-sorted cuts that all replayed without
    // fault cannot fail.
    replay_cuts(cuts, sheet.length, sheet.width, material);
    for (const material_region& m : material) {
        int inside = 0;
        for (int32_t i = 0; i < sheet.piece_count; ++i) {
            const t_piece_2d_int& p = sheet.pieces[static_cast<size_t>(i)];
            // A piece counts toward a region only when it lies wholly inside it.
            inside += m.xa <= p.x1 && p.x2 <= m.xb && m.ya <= p.y1 && p.y2 <= m.yb;
        }
        // Two pieces sharing a region means the stage cuts alone did not separate them.
        if (inside > 1)
            return "the cuts below level " + std::to_string(stages) + " leave " + std::to_string(inside) +
                   " pieces in (" + std::to_string(m.xa) + "," + std::to_string(m.ya) + ")-(" + std::to_string(m.xb) +
                   "," + std::to_string(m.yb) + ")";
    }
    return {};
}

// Every mismatch is appended with a trailing "; ", so the result is empty only when all totals
// agree.
std::string check_totals(const t_augumented_sheet_2d_int& layout, int32_t offered_count, bool count_trim_strips)
{
    std::ostringstream out;
    double placed_area = 0.0;
    std::set<int32_t> placed;
    for (int32_t i = 0; i < layout.piece_count; ++i) {
        const t_piece_2d_int& p = layout.pieces[static_cast<size_t>(i)];
        placed_area += static_cast<double>(p.length) * p.width;
        placed.insert(p.part_index);
    }
    // Piece areas are summed in double and compared within 1e-6.
    if (std::fabs(placed_area - layout.placed_area) > 1e-6)
        out << "placed area " << layout.placed_area << " but the pieces cover " << placed_area << "; ";
    for (int32_t j = 0; j < offered_count; ++j) {
        // Layers above 0 name the further copies of the layout.
        const bool layer_placed = layout.part_layers[static_cast<size_t>(j)] == 0;
        if (layer_placed != (placed.count(j) > 0))
            out << "part " << j << " has layer " << layout.part_layers[static_cast<size_t>(j)] << "; ";
    }
    std::vector<double> areas;
    double waste_area = 0.0;
    for (int32_t i = 0; i < layout.waste_count; ++i) {
        const t_waste_2d_int& w = layout.wastes[static_cast<size_t>(i)];
        if (w.trim_strip && !count_trim_strips)
            continue;
        areas.push_back(static_cast<double>(w.length) * w.width);
        waste_area += areas.back();
    }
    std::sort(areas.rbegin(), areas.rend());
    // Padding to three zeros keeps areas[0] valid with no wastes, where the largest waste must
    // then be 0.
    areas.resize(3, 0.0);
    if (std::fabs(waste_area - layout.waste_area) > 1e-6)
        out << "waste area " << layout.waste_area << " but the wastes cover " << waste_area << "; ";
    // The largest waste is compared within 0.01, a looser tolerance than the area sums.
    if (std::fabs(areas[0] - layout.largest_waste) > 0.01)
        out << "largest waste " << layout.largest_waste << " but the largest is " << areas[0] << "; ";
    return out.str();
}
