#pragma once

#include <cstdint>
#include <vector>

#include "core/base/list_single_link.h"
#include "optim2d/solution_single_sheet_2d_int.h"

// How two multi-sheet solutions are told apart beyond placed area, waste and
// sheet area: the run's waste type and layout kind decide which extents of the
// last sheet count.
struct t_solution_comparison_2d_int {
    int32_t waste_type = 0;
    bool n_stages = false;
    int32_t first_direction = 0;
};

// A whole rectangular result: the list owns its single-sheet solutions, in
// sheet order.
class t_solution_global_2d_int : public t_list_single_link {
public:
    t_solution_global_2d_int() = default;
    ~t_solution_global_2d_int() override;

    // Deletes every sheet, zeroes every value, frees both arrays.
    void clear() override;
    void copy_from(const t_solution_global_2d_int& source);
    // Deletes every sheet; both arrays sized by the two counts and filled
    // with -1; every value 0.
    void reset_for_attempt();
    // Deletes the sheets from list position first on.
    void delete_sheets_from(int first);
    // Takes ownership of the sheet and appends it.
    void append_sheet(t_solution_single_sheet_2d_int* sheet);
    t_solution_single_sheet_2d_int* sheet_at(int position) const;
    static t_solution_single_sheet_2d_int* sheet_of_node(const t_node* node);

    // Sums the sheets into the totals and recomputes each sheet's waste,
    // garbage and cut figures from its rectangles and cuts.
    void compute_totals(int32_t minimal_useful_size);
    // Whether this candidate beats best; a tie keeps best.
    bool is_better_than(const t_solution_global_2d_int& best, const t_solution_comparison_2d_int& rules) const;

    double total_waste_area = 0.0;
    double largest_waste = 0.0;
    int32_t waste_count = 0;
    int32_t placed_count = 0;
    int32_t cut_count = 0;
    // Per facade part: the facade stock index of the sheet holding it, -1 unplaced.
    std::vector<int32_t> part_placement;
    // Per facade stock record: list position of the sheet cut from it, -1 none.
    std::vector<int32_t> stock_use;
    int32_t stock_count = 0;
    int32_t part_count = 0;
    double placed_area = 0.0;
    double utilisation = 0.0;
    double sheet_area = 0.0;
    double waste_area = 0.0;  // as the layouts delivered it
    int32_t last_used_length = 0;
    int32_t last_used_width = 0;
    int32_t last_length = 0;
    int32_t last_width = 0;

private:
    void delete_sheets();
    void zero_values();
};
