// Runs the linear optimiser's facade on generated jobs (fixed seeds) and
// prints, per job and optimisation level, the time, the bars used, the total
// waste, a lower bound on the bars (the total piece length over the longest
// bar length, rounded up) and the stock length used, which is what the
// optimiser minimises once every piece is placed. For square jobs the
// pattern-based solver (the portfolio's column-generation slot) is also run
// on its own, to show what that slot contributes and costs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/base/random_generator.h"
#include "optim1d/optimizer_global_1d.h"
#include "optim1d/pattern_solver_1d.h"
#include "optim1d/tovr1d_interface.h"

namespace {

struct t_bench_job {
    const char* name;
    int pieces;
    int distinct_lengths;
    bool angled;
    std::vector<int> bar_lengths;
    int seed;
};

struct t_piece {
    int length;
    double a1, a2;
};

struct t_outcome {
    int bars = 0;
    int placed = 0;
    double waste = 0;
    long long used = 0; // stock length of the bars used
};

// Units of 0.1 mm: bars of 4 to 6 m, pieces of 0.2 to 2.5 m, a 4 mm blade
// and a 60 mm profile.
constexpr int kerf = 40;
constexpr int width = 600;

std::vector<t_piece> make_pieces(const t_bench_job& job)
{
    t_random_generator g;
    g.seed(job.seed);
    const double ends[] = {90, 90, 45, 135, 60, 120};
    std::vector<t_piece> kinds;
    for (int k = 0; k < job.distinct_lengths; ++k) {
        t_piece p{static_cast<int>(g.next_in_range(2000, 25000)), 90, 90};
        if (job.angled) {
            p.a1 = ends[g.next_in_range(0, 6)];
            p.a2 = ends[g.next_in_range(0, 6)];
        }
        kinds.push_back(p);
    }
    std::vector<t_piece> pieces;
    for (int i = 0; i < job.pieces; ++i)
        pieces.push_back(kinds[g.next_in_range(0, static_cast<uint32_t>(kinds.size()))]);
    return pieces;
}

struct t_runner {
    t_tovr1d_interface f;
    t_outcome outcome;

    static void finished(void* user)
    {
        auto* r = static_cast<t_runner*>(user);
        r->outcome.bars = r->f.get_bar_count();
        r->outcome.placed = r->f.get_placed_part_count();
        r->outcome.waste = r->f.get_total_waste();
        r->outcome.used = r->f.optimizer.best.used_length;
    }
};

// The pattern-based solver alone, on the arrays as the portfolio hands them
// over: pieces longest first, stock shortest first, prices equal to lengths.
t_outcome run_pattern_solver(const std::vector<t_piece>& pieces, const std::vector<int>& bar_lengths,
                             int per_length, int level, int seed, double& seconds)
{
    t_part_1d_int_array a;
    for (size_t i = 0; i < pieces.size(); ++i) {
        t_part_1d_int p;
        p.length = pieces[i].length;
        p.index = p.id = static_cast<int>(i);
        a.items.push_back(p);
    }
    t_stock_1d_int_array d;
    for (int l : bar_lengths)
        for (int k = 0; k < per_length && k < static_cast<int>(pieces.size()); ++k) {
            t_stock_1d_int s;
            s.length = l;
            s.price = l;
            s.index = s.id = d.count();
            d.items.push_back(s);
        }
    a.sort_by_priority_length();
    d.sort_by_priority_length_up();
    t_optimizer_global_1d optimizer;
    optimizer.kerf = kerf;
    optimizer.level = level;
    optimizer.idle = 0; // as inside a run: the fill strategies stop on an idle optimiser
    t_random_generator generator;
    generator.seed(seed);
    t_solution_global_1d solution;
    solution.prepare(a.count(), d.count());
    const auto start = std::chrono::steady_clock::now();
    TPatternSolver1D::run(solution, a, d, kerf, level, 0, 0, optimizer, generator);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    t_outcome o;
    o.bars = solution.bar_count();
    o.waste = solution.waste;
    o.used = solution.used_length;
    for (int i = 0; i < solution.bar_count(); ++i)
        o.placed += solution.bar(i).piece_count();
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    // An optional argument limits the jobs to those with at most that many pieces.
    const int max_pieces = argc > 1 ? std::atoi(argv[1]) : 1 << 30;
    const std::vector<t_bench_job> jobs = {
        {"square-50", 50, 12, false, {60000, 50000}, 1},
        {"angled-50", 50, 12, true, {60000, 50000}, 2},
        {"square-500", 500, 25, false, {60000, 50000, 40000}, 3},
        {"angled-500", 500, 25, true, {60000, 50000, 40000}, 4},
        {"square-5000", 5000, 40, false, {60000, 50000}, 5},
        {"angled-5000", 5000, 40, true, {60000, 50000}, 6},
    };
    std::printf("%-12s %6s %6s %10s %6s %8s %14s %12s %6s | %10s %6s %12s\n", "job", "level", "pieces",
                "time [s]", "bars", "bound", "waste", "used", "placed", "cg [s]", "cg bars", "cg used");
    for (const t_bench_job& job : jobs) {
        if (job.pieces > max_pieces)
            continue;
        const std::vector<t_piece> pieces = make_pieces(job);
        long long total = 0;
        for (const t_piece& p : pieces)
            total += p.length;
        int longest = 0;
        for (int l : job.bar_lengths)
            longest = std::max(longest, l);
        const long long bound = (total + longest - 1) / longest;
        for (int level : {1, 100}) {
            t_runner r;
            r.f.set_callbacks(&r, nullptr, &t_runner::finished, nullptr, nullptr);
            r.f.set_cutter_thickness(kerf);
            r.f.set_bar_width(width);
            r.f.set_optimization_level(level);
            r.f.set_random_seed(job.seed);
            r.f.set_part_count(static_cast<int>(pieces.size()));
            for (size_t i = 0; i < pieces.size(); ++i)
                r.f.set_part(static_cast<int>(i), pieces[i].length, pieces[i].a1, pieces[i].a2, static_cast<int>(i));
            // Enough bars of every length to take the whole job.
            const int per_length = static_cast<int>(total / job.bar_lengths.back()) + 2;
            r.f.set_stock_count(per_length * static_cast<int>(job.bar_lengths.size()));
            int s = 0;
            for (int l : job.bar_lengths)
                for (int k = 0; k < per_length; ++k, ++s)
                    r.f.set_stock(s, l, 1.0, 0, s);
            const auto start = std::chrono::steady_clock::now();
            r.f.run();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%-12s %6d %6d %10.3f %6d %8lld %14.1f %12lld %6d |", job.name, level, job.pieces,
                        seconds, r.outcome.bars, bound, r.outcome.waste, r.outcome.used, r.outcome.placed);
            if (job.angled) {
                std::printf(" %10s %6s %12s\n", "-", "-", "-");
            } else {
                double cg_seconds = 0;
                const t_outcome cg =
                    run_pattern_solver(pieces, job.bar_lengths, per_length, level, job.seed, cg_seconds);
                std::printf(" %10.3f %6d %12lld\n", cg_seconds, cg.bars, cg.used);
            }
            std::fflush(stdout);
        }
    }
    return 0;
}
