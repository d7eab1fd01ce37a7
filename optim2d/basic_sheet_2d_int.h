#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "optim2d/layout_records_2d_int.h"

// The layout of one sheet. Each array may hold more records than its count
// says are in use (a working layout is allocated to the most it can need).
class t_basic_sheet_2d_int {
public:
    virtual ~t_basic_sheet_2d_int() = default;

    // Frees the three arrays; all counts and the part count become 0.
    void destroy();
    // Deep copy; each array of the target is sized to the source's count.
    void copy_from(const t_basic_sheet_2d_int& source);
    // Exchanges the three arrays with the caller's (the counts stay).
    void swap_arrays(std::vector<t_waste_2d_int>& other_wastes, std::vector<t_cutline_2d_int>& other_cuts,
                     std::vector<t_piece_2d_int>& other_pieces);

    int32_t length = 0;
    int32_t width = 0;
    int32_t part_count = 0;  // parts offered for the sheet
    std::vector<t_piece_2d_int> pieces;
    int32_t piece_count = 0;
    std::vector<t_cutline_2d_int> cuts;
    int32_t cut_count = 0;
    std::vector<t_waste_2d_int> wastes;
    int32_t waste_count = 0;
};

// The first count records of source, as an array of exactly that size.
template <typename T>
std::vector<T> copy_leading(const std::vector<T>& source, int32_t count)
{
    if (count <= 0)
        return {};
    return std::vector<T>(source.begin(), source.begin() + count);
}
