// Runs the rectangular optimiser's facade on generated jobs and prints, per
// job and level, the time, the sheets used, the utilisation of those sheets,
// the area lower bound on the sheet count, the share of the sheets lost to
// the saw and the largest offcut as a share of its sheet. With the sheets and
// the parts placed the same, the utilisation cannot move: the last two show
// how two results of a job still differ. N-stage rows also show the most
// stages any of their sheets needs, counted from the pieces as they lie.
// Fixed seeds: the figures only change when the optimiser does.
//
// Usage: bench_rectangular [--kinds=guillotine,nested,n_stages] [--levels=1,100] [--max-parts=N]
//                          [--stages=N]
// (all three layout kinds, both levels and the facade's number of stages by default)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/base/random_generator.h"
#include "optim2d/tovr_2d_int_interface.h"
#include "tests/optim2d/stage_count.h"

namespace {

struct sheet_size {
    int32_t length, width;
};

struct job {
    std::string name;
    int32_t part_count;
    std::vector<sheet_size> sheets;
    int32_t kerf;
    int32_t trim;
    bool rotation;
    int32_t seed;
};

struct generated {
    std::vector<std::pair<int32_t, int32_t>> parts;  // one record per piece
    std::vector<sheet_size> stock;                   // one record per sheet
};

// Parts come in rows of 1 to 6 equal pieces, sizes spread between small
// fillers and pieces a third of the sheet, as workshop lists do.
generated generate(const job& j)
{
    t_random_generator rng;
    rng.seed(j.seed);
    generated g;
    const sheet_size& small = *std::min_element(j.sheets.begin(), j.sheets.end(), [](auto a, auto b) {
        return static_cast<int64_t>(a.length) * a.width < static_cast<int64_t>(b.length) * b.width;
    });
    const int32_t max_length = (small.length - 2 * j.trim) / 3;
    const int32_t max_width = (small.width - 2 * j.trim) / 2;
    while (static_cast<int32_t>(g.parts.size()) < j.part_count) {
        const int32_t length = static_cast<int32_t>(rng.next_in_range(60, static_cast<uint32_t>(max_length)));
        const int32_t width = static_cast<int32_t>(rng.next_in_range(40, static_cast<uint32_t>(max_width)));
        const int32_t quantity = static_cast<int32_t>(rng.next_in_range(1, 7));
        for (int32_t q = 0; q < quantity && static_cast<int32_t>(g.parts.size()) < j.part_count; ++q)
            g.parts.emplace_back(length, width);
    }
    // Enough sheets of every size for the whole job on the smallest one.
    double part_area = 0.0;
    for (auto [l, w] : g.parts)
        part_area += static_cast<double>(l) * w;
    const int32_t per_size =
        static_cast<int32_t>(std::ceil(part_area / (static_cast<double>(small.length - 2 * j.trim) *
                                                     (small.width - 2 * j.trim)) * 1.6)) + 2;
    for (const sheet_size& s : j.sheets)
        for (int32_t i = 0; i < per_size; ++i)
            g.stock.push_back(s);
    return g;
}

struct outcome {
    int32_t sheets = 0;
    int32_t placed = 0;
    double placed_area = 0.0;
    double used_sheet_area = 0.0;
    double waste_area = 0.0;
    double largest_offcut = 0.0;  // share of its sheet, in percent
    int most_stages = 0;          // -1 when a sheet is no guillotine layout
};

struct context {
    t_tovr_2d_int_interface* facade;
    const generated* input;
    outcome* result;
    int32_t kerf;
    bool first_horizontal;
};

void on_solution(void* data)
{
    auto& c = *static_cast<context*>(data);
    t_tovr_2d_int_interface& f = *c.facade;
    c.result->sheets = f.get_sheet_count();
    c.result->placed = f.get_placed_part_count();
    f.get_total_waste_area(c.result->waste_area);
    for (int32_t s = 0; s < c.result->sheets; ++s) {
        int32_t stock_index = -1;
        int64_t stock_id = -1;
        int32_t pieces = 0;
        f.get_sheet_piece_count(s, pieces, stock_index, stock_id);
        const sheet_size& size = c.input->stock[static_cast<size_t>(stock_index)];
        const double sheet_area = static_cast<double>(size.length) * size.width;
        c.result->used_sheet_area += sheet_area;
        int32_t wastes = 0;
        f.get_sheet_waste_count(s, wastes, stock_index, stock_id);
        for (int32_t i = 0; i < wastes; ++i) {
            t_waste_2d_int waste;
            f.get_sheet_waste(s, i, waste, stock_index, stock_id);
            if (!waste.trim_strip && sheet_area > 0.0)
                c.result->largest_offcut = std::max(
                    c.result->largest_offcut, static_cast<double>(waste.length) * waste.width * 100.0 / sheet_area);
        }
        std::vector<t_piece_2d_int> placed(static_cast<size_t>(pieces));
        for (int32_t i = 0; i < pieces; ++i) {
            t_piece_2d_int& piece = placed[static_cast<size_t>(i)];
            f.get_sheet_piece(s, i, piece, stock_index, stock_id);
            c.result->placed_area += static_cast<double>(piece.length) * piece.width;
        }
        const int stages = minimal_stages(placed, c.kerf, c.first_horizontal);
        if (c.result->most_stages >= 0)
            c.result->most_stages = stages < 0 ? -1 : std::max(c.result->most_stages, stages);
    }
}

void on_progress(void*) {}

outcome run(const job& j, const generated& g, const std::string& kind, int32_t level, int32_t stages,
            double& seconds)
{
    t_tovr_2d_int_interface f;
    outcome result;
    // The facade's first direction is 0: the first stage cuts across y.
    context c{&f, &g, &result, j.kerf, true};
    f.set_callbacks(&c, on_progress, on_solution);
    if (stages > 0)
        f.set_number_of_stages(stages);
    f.set_cutter_thickness(j.kerf);
    f.set_optimization_level(level);
    f.set_random_seed(j.seed);
    f.set_part_count(static_cast<int32_t>(g.parts.size()));
    for (size_t i = 0; i < g.parts.size(); ++i)
        f.set_part(static_cast<int32_t>(i), g.parts[i].first, g.parts[i].second, j.rotation ? 1 : 0,
                   static_cast<uint32_t>(i));
    f.set_stock_count(static_cast<int32_t>(g.stock.size()));
    for (size_t i = 0; i < g.stock.size(); ++i)
        f.set_stock(static_cast<int32_t>(i), g.stock[i].length, g.stock[i].width, j.trim, j.trim, j.trim, j.trim,
                    static_cast<uint32_t>(i), 0, 255, 1.0);
    const auto start = std::chrono::steady_clock::now();
    if (kind == "nested")
        f.run_nested();
    else if (kind == "n_stages")
        f.run_n_stages();
    else
        f.run_guillotine();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

// Sheets needed at least: the part area over the largest usable sheet area.
int32_t area_lower_bound(const job& j, const generated& g)
{
    double part_area = 0.0;
    for (auto [l, w] : g.parts)
        part_area += static_cast<double>(l) * w;
    double largest = 0.0;
    for (const sheet_size& s : j.sheets)
        largest = std::max(largest, static_cast<double>(s.length - 2 * j.trim) * (s.width - 2 * j.trim));
    return static_cast<int32_t>(std::ceil(part_area / largest - 1e-9));
}

std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> kinds{"guillotine", "nested", "n_stages"};
    std::vector<int32_t> levels{1, 100};
    int32_t max_parts = 1000000;
    int32_t stages = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--kinds=", 0) == 0)
            kinds = split(arg.substr(8));
        else if (arg.rfind("--levels=", 0) == 0) {
            levels.clear();
            for (const std::string& l : split(arg.substr(9)))
                levels.push_back(std::atoi(l.c_str()));
        } else if (arg.rfind("--max-parts=", 0) == 0)
            max_parts = std::atoi(arg.c_str() + 12);
        else if (arg.rfind("--stages=", 0) == 0)
            stages = std::atoi(arg.c_str() + 9);
        else {
            std::fprintf(stderr, "usage: %s [--kinds=guillotine,nested,n_stages] [--levels=1,100] [--max-parts=N] "
                         "[--stages=N]\n",
                         argv[0]);
            return 2;
        }
    }

    const std::vector<sheet_size> one{{2800, 2070}};
    const std::vector<sheet_size> several{{2800, 2070}, {2440, 1220}, {3050, 1830}};
    const std::vector<job> jobs{
        {"20 one size rot", 20, one, 4, 10, true, 11},
        {"20 sizes norot", 20, several, 4, 0, false, 12},
        {"200 one size rot", 200, one, 4, 10, true, 21},
        {"200 sizes rot", 200, several, 3, 5, true, 22},
        {"200 sizes norot", 200, several, 4, 10, false, 23},
        {"1000 one size rot", 1000, one, 4, 10, true, 31},
        {"1000 sizes norot", 1000, several, 4, 10, false, 32},
    };

    std::printf("%-20s %-10s %5s %9s %6s %6s %9s %8s %7s %8s %6s\n", "job", "kind", "level", "seconds", "sheets",
                "bound", "placed", "util %", "cut %", "offcut %", "stages");
    for (const job& j : jobs) {
        if (j.part_count > max_parts)
            continue;
        const generated g = generate(j);
        const int32_t bound = area_lower_bound(j, g);
        for (const std::string& kind : kinds)
            for (int32_t level : levels) {
                double seconds = 0.0;
                const outcome o = run(j, g, kind, level, stages, seconds);
                const double per_cent = o.used_sheet_area > 0.0 ? 100.0 / o.used_sheet_area : 0.0;
                const double utilisation = o.placed_area * per_cent;
                const double cut_loss = (o.used_sheet_area - o.placed_area - o.waste_area) * per_cent;
                const std::string most = kind != "n_stages" ? "-"
                                         : o.most_stages < 0 ? "none"
                                                             : std::to_string(o.most_stages);
                std::printf("%-20s %-10s %5d %9.3f %6d %6d %4d/%-4d %8.2f %7.3f %8.2f %6s\n", j.name.c_str(),
                            kind.c_str(), level, seconds, o.sheets, bound, o.placed, j.part_count, utilisation,
                            cut_loss, o.largest_offcut, most.c_str());
                std::fflush(stdout);
            }
    }
    return 0;
}
