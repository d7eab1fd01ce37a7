#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "arrange/manual_arrange_2d.h"
#include "optim2d/basic_sheet_2d_int.h"
#include "optim2d/stock_2d_int.h"

// Loading sheets into the model, whole snapshots of it, and the invariants
// every edit must keep, judged from the records alone.

// Counts the owner callback's calls.
struct callback_counter {
    int calls = 0;
    static void on_change(void* data) { static_cast<callback_counter*>(data)->calls += 1; }
    void attach(t_manual_arrange_2d& model) { model.set_owner_window(this, &callback_counter::on_change); }
};

struct piece_spec {
    int x1, y1, x2, y2;
    int part_id = 0;
};
struct cut_spec {
    int x1, y1, x2, y2, thickness;
};
struct waste_spec {
    int x1, y1, x2, y2;
    int top = 0, left = 0, bottom = 0, right = 0;
    int is_trim = 0;
};

// Loads a sheet as the results page does: sheet, kerf, counts, records.
void load_sheet(t_manual_arrange_2d& model, int length, int width, t_trim_2d_int trims, int kerf,
                const std::vector<piece_spec>& pieces, const std::vector<cut_spec>& cuts,
                const std::vector<waste_spec>& wastes);
// Loads an optimiser layout of the sheet.
void load_layout(t_manual_arrange_2d& model, const t_basic_sheet_2d_int& layout, const t_stock_2d_int& sheet,
                 int kerf);

// Everything an edit can change, in list order.
struct model_state {
    std::vector<std::tuple<int, int, int, int, int, int, int, int, int>> pieces;
    std::vector<std::tuple<int, int, int, int, int>> cuts;
    std::vector<std::tuple<int, int, int, int, int, int, int, int, int, int, int>> wastes;
    int piece_count = 0, cut_count = 0, waste_count = 0;
    double area = 0.0;
    bool operator==(const model_state&) const = default;
};
model_state state_of(const t_manual_arrange_2d& model);
std::string describe(const model_state& state);

// The same records as sets of corners, ignoring order and the free
// rectangles' own trims: what a placement followed by a deletion restores.
struct layout_shape {
    std::vector<std::tuple<int, int, int, int, int>> pieces;
    std::vector<std::tuple<int, int, int, int, int>> cuts;
    std::vector<std::tuple<int, int, int, int>> wastes;
    bool operator==(const layout_shape&) const = default;
};
layout_shape shape_of(const t_manual_arrange_2d& model);

// Pieces on the usable sheet, apart by at least the kerf, no cut band on a
// piece or off the sheet, free rectangles of positive size overlapping no
// piece and no other free rectangle, counts equal to the lists, piece
// indices equal to their positions, the used area equal to the sum.
std::string check_model(const t_manual_arrange_2d& model);

// The pieces, the cut bands and the free rectangles together cover the
// whole sheet: no edit loses material.
std::string check_coverage(const t_manual_arrange_2d& model);

// A guillotine saw can cut the sheet: starting from the whole sheet, each
// piece of material holding two or more pieces is split by a listed cut
// whose band runs from edge to edge of it and crosses no piece, down to one
// piece per part. Judged from the sheet size, the pieces and the cuts
// alone; with free_rectangles_too, the free rectangles of positive size
// count as pieces, since a piece laid into one must come out as well.
std::string check_guillotine(const t_manual_arrange_2d& model, bool free_rectangles_too = false);

// The free rectangle with these corners, -1 when there is none.
int find_waste(const t_manual_arrange_2d& model, int x1, int y1, int x2, int y2);
int find_cut(const t_manual_arrange_2d& model, int x1, int y1, int x2, int y2);
