#pragma once

#include <string>
#include <vector>

#include "optim1d/tovr1d_interface.h"

// Physical checks of finished linear results, read through the facade the
// way a caller reads them. The snapshot is taken inside the finished
// callback (the bars are gone once it returns); the checks run afterwards.

struct t_job_settings_1d {
    int kerf = 0;
    int bar_width = 0;
    int angled_cut_sharing = 0;
    int max_pieces = 0;
    int waste_le = 0; // L
    int waste_ge = 0; // G
    bool turn_x = true, turn_y = true, turn_z = true;
};

struct t_piece_read_1d {
    int part_index = -1, part_id = -1;
    unsigned char turned[3] = {0, 0, 0};
    double position[4] = {0, 0, 0, 0}; // start/end bottom, start/end top
};

struct t_bar_read_1d {
    int stock_index = -1, stock_id = -1;
    double waste = -1, remnant_angle = 0, stock_angle = 0;
    std::vector<t_piece_read_1d> pieces;
};

struct t_part_placement_1d {
    int bar = -2, id = -2, stock_index = -2, stock_id = -2;
};

struct t_result_read_1d {
    int finished_calls = 0;
    int placed = -1;
    double total_waste = -1;
    std::vector<t_bar_read_1d> bars;
    std::vector<t_part_placement_1d> placements; // per part record
};

// Everything the finished callback can read about the result.
t_result_read_1d read_result_1d(const t_tovr1d_interface& f);

// Length of bar used by the pieces in their order, kerfs and shared-cut
// overlaps included, and the closing cut's kerf along the bar.
struct t_consumption_1d {
    double consumed = 0;
    double closing_kerf = 0;
    double remnant_angle = 90;
};
t_consumption_1d consumption_of_bar(const t_tovr1d_interface& f, const t_job_settings_1d& s, const t_bar_read_1d& bar);

// Empty when the result holds physically and its answers agree with each
// other, else a description of every fault found.
std::string check_result_1d(const t_tovr1d_interface& f, const t_job_settings_1d& s, const t_result_read_1d& r);
