/*
 * Wraps the facade for the tests. load feeds a job_recipe through the setters with fixed ids: part
 * i gets 1000 + i and stock record i gets 500 + i. harness routes the facade's progress and
 * solution callbacks to optional hooks, and the solution callback first copies every getter's
 * output into a run_result with read_result. check_result rebuilds each sheet in the form the
 * layout checks read, then checks the geometry of each sheet and the bookkeeping across sheets
 * against the recipe. result_key flattens a result into comparable tuples, and generated_job makes
 * a repeatable random job from a seed.
 */
#include "facade_harness.h"

#include <set>

#include "core/base/random_generator.h"
#include "layout_checks.h"


// Everything a sheet of the result says, in a form that compares.
static auto sheet_key(const sheet_result& s)
{
    // Each record becomes seven ints; the last field, and for wastes also the sixth, tags the kind
    // (-1 cut, -2 waste, -3 relative cut) where pieces carry their part id, so records of
    // different kinds cannot compare equal. Record order is kept, so equal keys also need the same
    // order.
    std::vector<std::tuple<int, int, int, int, int, int, int>> records;
    for (const t_piece_2d_int& p : s.pieces)
        records.emplace_back(p.x1, p.y1, p.x2, p.y2, p.rotated, p.part_index, static_cast<int>(p.part_id));
    for (const t_cutline_2d_int& c : s.cuts)
        records.emplace_back(c.x1, c.y1, c.x2, c.y2, c.thickness, c.level, -1);
    for (const t_waste_2d_int& w : s.wastes)
        records.emplace_back(w.x1, w.y1, w.x2, w.y2, w.trim_strip, -2, -2);
    for (const t_cutline_2d_int& c : s.relative_cuts)
        records.emplace_back(c.x1, c.y1, c.x2, c.y2, c.thickness, c.level, -3);
    return std::make_pair(s.stock_index, records);
}

t_result_key result_key(const run_result& r)
{
    // One entry per sheet in result order, each paired with its stock index.
    t_result_key sheets;
    for (const sheet_result& s : r.sheets)
        sheets.push_back(sheet_key(s));
    return sheets;
}

void load(t_tovr_2d_int_interface& f, const job_recipe& job)
{
    // Parameters first, then for parts and stock the count before the records filled by index.
    f.set_cutter_thickness(job.kerf);
    f.set_optimization_level(job.level);
    f.set_random_seed(job.seed);
    f.set_part_count(static_cast<int32_t>(job.parts.size()));
    for (size_t i = 0; i < job.parts.size(); ++i) {
        const part_recipe& p = job.parts[i];
        const auto id = static_cast<uint32_t>(1000 + i);
        // Grain 255 means no grain rules: the part goes in with its rotation flag; otherwise
        // set_part_with_grain passes the grain instead of the rotation.
        if (p.grain == 255)
            f.set_part(static_cast<int32_t>(i), p.length, p.width, p.rotation, id);
        else
            f.set_part_with_grain(static_cast<int32_t>(i), p.length, p.width, p.grain, id);
    }
    f.set_stock_count(static_cast<int32_t>(job.stock.size()));
    for (size_t i = 0; i < job.stock.size(); ++i) {
        const stock_recipe& s = job.stock[i];
        // Every stock record gets id 500 + i and price 1.0.
        f.set_stock(static_cast<int32_t>(i), s.length, s.width, s.trims.top, s.trims.left, s.trims.bottom,
                    s.trims.right, static_cast<uint32_t>(500 + i), s.priority, s.grain, 1.0);
    }
}

// Reads the whole result through the getters, as the cutting engine does.
void read_result(t_tovr_2d_int_interface& f, run_result& r)
{
    // Counts solution callbacks so tests can demand exactly one result per run.
    ++r.calls;
    r.placed = f.get_placed_part_count();
    f.get_total_waste_area(r.total_waste);
    // assign replaces any sheets from an earlier call rather than appending to them.
    r.sheets.assign(static_cast<size_t>(f.get_sheet_count()), {});
    for (int32_t s = 0; s < static_cast<int32_t>(r.sheets.size()); ++s) {
        sheet_result& sheet = r.sheets[static_cast<size_t>(s)];
        f.get_sheet_stock(s, sheet.stock_index, sheet.stock_id);
        // Each record kind: its count getter, then each record.
        auto read = [&](auto count_of, auto record_of, auto& records) {
            // Each count and record getter also writes the sheet's stock index and id; they go
            // into these locals and are not used.
            int32_t count = 0, stock_index = -1;
            int64_t stock_id = -1;
            (f.*count_of)(s, count, stock_index, stock_id);
            // Sized from the count getter, then filled record by record through the matching
            // pointer-to-member getter.
            records.resize(static_cast<size_t>(count));
            for (int32_t i = 0; i < count; ++i)
                (f.*record_of)(s, i, records[static_cast<size_t>(i)], stock_index, stock_id);
        };
        using t_facade = t_tovr_2d_int_interface;
        read(&t_facade::get_sheet_piece_count, &t_facade::get_sheet_piece, sheet.pieces);
        read(&t_facade::get_sheet_cut_count, &t_facade::get_sheet_cut, sheet.cuts);
        read(&t_facade::get_sheet_waste_count, &t_facade::get_sheet_waste, sheet.wastes);
        read(&t_facade::get_sheet_relative_cut_count, &t_facade::get_sheet_relative_cut, sheet.relative_cuts);
    }
    // One placement per part, placed or not, so check_result can check unplaced parts too.
    r.placements.resize(static_cast<size_t>(f.get_part_count()));
    for (int32_t i = 0; i < f.get_part_count(); ++i) {
        placement& p = r.placements[static_cast<size_t>(i)];
        f.get_part_placement(i, p.sheet, p.stock_index, p.part_id, p.stock_id);
    }
}

harness::harness()
{
    // The callbacks get this pointer back as h; the lambdas capture nothing, so they convert to
    // plain function pointers and cast h back to the harness.
    facade.set_callbacks(
        this,
        [](void* h) {
            auto& self = *static_cast<harness*>(h);
            if (self.on_progress)
                self.on_progress();
        },
        [](void* h) {
            auto& self = *static_cast<harness*>(h);
            // The result is read before on_solution runs, so a hook may already use h.result.
            read_result(self.facade, self.result);
            if (self.on_solution)
                self.on_solution();
        });
}

// Any kind other than nested and n_stages runs guillotine.
void run_kind(t_tovr_2d_int_interface& f, layout_kind k)
{
    if (k == layout_kind::nested)
        f.run_nested();
    else if (k == layout_kind::n_stages)
        f.run_n_stages();
    else
        f.run_guillotine();
}

// A fresh harness per call; the result is returned by value.
run_result run_job(const job_recipe& job, layout_kind k)
{
    harness h;
    load(h.facade, job);
    run_kind(h.facade, k);
    return h.result;
}

// Only length, width and trims are copied; the layout checks need no more from the stock record.
t_stock_2d_int stock_of(const stock_recipe& recipe)
{
    t_stock_2d_int stock;
    stock.length = recipe.length;
    stock.width = recipe.width;
    stock.trims = recipe.trims;
    return stock;
}

// Relative cuts are left out; the checks read only pieces, cuts and wastes with their counts.
t_basic_sheet_2d_int layout_of(const sheet_result& sheet, const stock_recipe& recipe)
{
    t_basic_sheet_2d_int layout;
    layout.length = recipe.length;
    layout.width = recipe.width;
    layout.pieces = sheet.pieces;
    layout.piece_count = static_cast<int32_t>(sheet.pieces.size());
    layout.cuts = sheet.cuts;
    layout.cut_count = static_cast<int32_t>(sheet.cuts.size());
    layout.wastes = sheet.wastes;
    layout.waste_count = static_cast<int32_t>(sheet.wastes.size());
    return layout;
}

// Every sheet holds: each stock record cut at most once, each piece a part of
// the job placed once with its own size, inside the usable sheet, apart by
// the kerf, crossed by no cut, the cuts in an order a saw can follow, no waste
// over a piece; and the placements agree with the sheets.
std::string check_result(const job_recipe& job, const run_result& r, bool saw_cuts)
{
    // Rebuilds the parts with the same ids load gave them, so check_parts_used can match each
    // piece to its part.
    t_parts_array_2d_int parts(static_cast<int>(job.parts.size()));
    for (int i = 0; i < parts.count; ++i) {
        parts[i].length = job.parts[static_cast<size_t>(i)].length;
        parts[i].width = job.parts[static_cast<size_t>(i)].width;
        parts[i].rotation = job.parts[static_cast<size_t>(i)].rotation;
        parts[i].id = static_cast<uint32_t>(1000 + i);
    }
    // stock_used catches a stock record cut on two sheets; part_on_sheet holds each part's sheet
    // index, or -1 while the part is unseen.
    std::set<int32_t> stock_used;
    std::vector<int> part_on_sheet(job.parts.size(), -1);
    int32_t pieces = 0;
    for (size_t s = 0; s < r.sheets.size(); ++s) {
        const sheet_result& sheet = r.sheets[s];
        const std::string where = "sheet " + std::to_string(s) + ": ";
        if (sheet.stock_index < 0 || sheet.stock_index >= static_cast<int32_t>(job.stock.size()))
            return where + "no stock record";
        if (!stock_used.insert(sheet.stock_index).second)
            return where + "stock record cut twice";
        // The id must be the 500 + index that load set for that record.
        if (sheet.stock_id != 500 + sheet.stock_index)
            return where + "wrong stock id";
        const stock_recipe& recipe = job.stock[static_cast<size_t>(sheet.stock_index)];
        const t_stock_2d_int stock = stock_of(recipe);
        const t_basic_sheet_2d_int layout = layout_of(sheet, recipe);
        // All four messages are built first; the first non-empty one is returned with its sheet.
        // The cut-order check runs only when saw_cuts is set.
        for (std::string problem : {check_pieces_and_cuts(layout, stock, job.kerf), check_parts_used(layout, parts),
                                    check_wastes(layout), saw_cuts ? check_cut_order(layout) : std::string()})
            if (!problem.empty())
                return where + problem;
        for (const t_piece_2d_int& p : sheet.pieces) {
            // A second sighting, on this sheet or an earlier one, means the part was placed twice.
            if (part_on_sheet[static_cast<size_t>(p.part_index)] != -1)
                return where + "part " + std::to_string(p.part_index) + " placed twice";
            part_on_sheet[static_cast<size_t>(p.part_index)] = static_cast<int>(s);
        }
        pieces += static_cast<int32_t>(sheet.pieces.size());
    }
    // The facade's placed count must equal the pieces read from the sheets.
    if (r.placed != pieces)
        return "placed count " + std::to_string(r.placed) + " but " + std::to_string(pieces) + " pieces";
    const auto stock_count = static_cast<int32_t>(job.stock.size());
    for (size_t i = 0; i < r.placements.size(); ++i) {
        const placement& p = r.placements[i];
        const int on = part_on_sheet[i];
        // Without any sheet there is no placement at all: -1 everywhere.
        const int32_t none = r.sheets.empty() ? -1 : stock_count;
        // An unplaced part expects the stock count in all three positions, e.g. with 7 records
        // part 1 expects {7, 7, 1001, 7}; a placed part expects its sheet, that sheet's stock
        // index and id, and its own id.
        const placement expected = on < 0 ? placement{none, none, static_cast<int64_t>(1000 + i), none}
                                          : placement{on, r.sheets[static_cast<size_t>(on)].stock_index,
                                                      static_cast<int64_t>(1000 + i),
                                                      r.sheets[static_cast<size_t>(on)].stock_id};
        if (!(p == expected))
            return "placement of part " + std::to_string(i) + " disagrees with the sheets";
    }
    return {};
}

// Jobs of mixed part sizes on one to three sheet sizes, with and without
// kerf, trims (also a lone top or left trim) and rotation.
job_recipe generated_job(int seed)
{
    // Seeded from seed, so each seed yields the same job every time.
    t_random_generator rng;
    rng.seed(seed);
    job_recipe job;
    job.seed = seed;
    // The kerf is 4 times a draw starting at 0, so some jobs have no kerf.
    job.kerf = static_cast<int32_t>(rng.next_in_range(0, 2)) * 4;
    // Drawn once per job: either every part may turn or none may.
    const bool rotation = rng.next_bit() != 0;
    const int sizes = static_cast<int>(rng.next_in_range(1, 4));
    for (int s = 0; s < sizes; ++s) {
        stock_recipe sheet{static_cast<int32_t>(rng.next_in_range(600, 1200)),
                         static_cast<int32_t>(rng.next_in_range(400, 900))};
        // Four trim patterns: none, equal trims on every side, a single nonzero trim, and two
        // unequal nonzero trims.
        switch (rng.next_in_range(0, 4)) {
        case 0: break;
        case 1: sheet.trims = {10, 10, 10, 10}; break;
        case 2: sheet.trims = {15, 0, 0, 0}; break;
        default: sheet.trims = {0, 2, 7, 0}; break;
        }
        // Four identical records per sheet size, so a layout can repeat on identical sheets.
        for (int q = 0; q < 4; ++q)
            job.stock.push_back(sheet);
    }
    const int rows = static_cast<int>(rng.next_in_range(4, 10));
    for (int r = 0; r < rows; ++r) {
        // Each row is one part size, pushed quantity times as identical copies.
        const part_recipe part{static_cast<int32_t>(rng.next_in_range(50, 450)),
                             static_cast<int32_t>(rng.next_in_range(40, 350)), static_cast<uint8_t>(rotation ? 1 : 0)};
        const int quantity = static_cast<int>(rng.next_in_range(1, 5));
        for (int q = 0; q < quantity; ++q)
            job.parts.push_back(part);
    }
    return job;
}

