#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "optim2d/tovr_2d_int_interface.h"

// Jobs fed to the rectangular facade the way the cutting engine feeds them,
// and their results read back through the getters.

struct part_recipe {
    int32_t length, width;
    uint8_t rotation = 1;
    uint8_t grain = 255;  // 255: set without grain rules
};

struct stock_recipe {
    int32_t length, width;
    t_trim_2d_int trims{};
    int32_t priority = 0;
    uint8_t grain = 255;
};

struct job_recipe {
    std::vector<part_recipe> parts;
    std::vector<stock_recipe> stock;
    int32_t kerf = 0;
    int32_t level = 1;
    int32_t seed = 1;
};

struct sheet_result {
    int32_t stock_index = -1;
    int64_t stock_id = -1;
    std::vector<t_piece_2d_int> pieces;
    std::vector<t_cutline_2d_int> cuts;
    std::vector<t_waste_2d_int> wastes;
    std::vector<t_cutline_2d_int> relative_cuts;
};

struct placement {
    int32_t sheet = 0, stock_index = 0;
    int64_t part_id = 0, stock_id = 0;
    bool operator==(const placement&) const = default;
};

struct run_result {
    int calls = 0;
    int32_t placed = 0;
    double total_waste = 0.0;
    std::vector<sheet_result> sheets;
    std::vector<placement> placements;
};

// Part i gets id 1000 + i, stock record i id 500 + i.
void load(t_tovr_2d_int_interface& f, const job_recipe& job);
void read_result(t_tovr_2d_int_interface& f, run_result& r);

// A facade whose solution callback reads the whole result; the two hooks
// run inside the callbacks.
struct harness {
    t_tovr_2d_int_interface facade;
    run_result result;
    std::function<void()> on_progress;
    std::function<void()> on_solution;
    harness();
};

enum class layout_kind { guillotine, nested, n_stages };

// Parameterised test names show the kind by name.
inline void PrintTo(layout_kind kind, std::ostream* os)
{
    *os << (kind == layout_kind::guillotine ? "guillotine" : kind == layout_kind::nested ? "nested" : "n_stages");
}
// Runs the facade with that layout kind.
void run_kind(t_tovr_2d_int_interface& f, layout_kind kind);
run_result run_job(const job_recipe& job, layout_kind kind = layout_kind::guillotine);

// The stock record and a sheet of the result as the layout checks read them.
t_stock_2d_int stock_of(const stock_recipe& recipe);
t_basic_sheet_2d_int layout_of(const sheet_result& sheet, const stock_recipe& recipe);

// Every sheet holds: each stock record cut at most once, each piece a part of
// the job placed once with its own size, inside the usable sheet, apart by
// the kerf, crossed by no cut, (with saw_cuts) the cuts in an order a saw can
// follow, no waste over a piece; and the placements agree with the sheets.
// Empty when all hold, else what is wrong.
std::string check_result(const job_recipe& job, const run_result& r, bool saw_cuts);

using t_result_key = std::vector<std::pair<int32_t, std::vector<std::tuple<int, int, int, int, int, int, int>>>>;
// Everything the result says, in a form that compares.
t_result_key result_key(const run_result& r);

// Jobs of mixed part sizes on one to three sheet sizes, with and without
// kerf, trims (also a lone top trim) and rotation.
job_recipe generated_job(int seed);
