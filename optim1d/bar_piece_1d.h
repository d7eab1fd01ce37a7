#pragma once

// One piece of a bar pattern: how it is turned and which part record it is.
struct t_bar_piece_1d {
    unsigned char turned_x = 0;
    unsigned char turned_y = 0;
    unsigned char turned_z = 0;
    int part_index = -1;
};

// The closing cut after a bar's last piece.
struct t_bar_closing_1d {
    double waste = 0.0;
    double remnant_angle = 90.0; // end angle the remnant is left with
    double stock_angle = 90.0;   // the bar's own trailing end angle
};

// Remnant acceptance under the waste limits L (less or equal) and G
// (greater or equal): any remnant when both are 0, otherwise one not
// strictly between them.
inline bool waste_acceptable(double waste, int waste_max, int waste_min)
{
    return (waste_max == 0 && waste_min == 0) || waste <= waste_max || waste >= waste_min;
}
