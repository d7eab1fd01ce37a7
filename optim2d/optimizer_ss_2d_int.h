#pragma once

#include <cstdint>
#include <vector>

#include "core/base/random_generator.h"
#include "optim2d/augumented_sheet_2d_int.h"
#include "optim2d/factorization_array.h"
#include "optim2d/guillotine_optimizer_2d_int.h"
#include "optim2d/layout_records_2d_int.h"
#include "optim2d/n_stages_optimizer_2d_int.h"
#include "optim2d/nested_optimizer_2d_int.h"
#include "optim2d/parameters_2d_int.h"
#include "optim2d/part_record_2d_int.h"
#include "optim2d/stock_2d_int.h"

// The layout kinds a sheet can be laid out in.
enum t_layout_kind_2d : int32_t {
    layout_guillotine = 0,
    layout_n_stages = 1,
    layout_nested = 2,
};

// The single-sheet optimiser: selects the offered parts that can go on the
// current sheet, has a layout optimiser lay them out, tidies the layout and
// counts how many identical copies of it the offered parts allow.
class t_optimizer_ss_2d_int {
public:
    t_optimizer_ss_2d_int();

    // Lays out the current sheet; the solution callback is called with the
    // result in place (idle byte 1), after which the result is freed.
    // Each callback is a function and its user data; a null function is not called.
    void run(t_layout_kind_2d kind, int32_t order_kind, t_factorization_array& divisors, t_random_generator& rng,
             void (*progress)(void*), void* progress_data, void (*solution)(void*), void* solution_data);

    // Picks the parts that fit the whole-sheet rectangle (turned where that
    // is needed and allowed) and estimates how many pieces the sheet can
    // hold at most. Returns the estimate.
    int32_t select_parts(const t_waste_2d_int& whole_sheet, t_parts_array_2d_int& selected) const;
    // How many copies of the result's layout the offered parts allow; fills
    // the part layers and the pieces of the further copies.
    void count_copies();

    // Ends a run early: the layout optimisers stop at their next test.
    void stop();

    t_parameters_2d_int parameters;
    t_guillotine_optimizer_2d_int guillotine;
    t_n_stages_optimizer_2d_int n_stages;
    t_nested_optimizer_2d_int nested;
    t_stock_2d_int sheet;
    double mutation_rate = 0.1;
    int32_t copies = 0;
    uint8_t idle = 1;
    uint8_t running_n_stages = 0;
    uint8_t running_nested = 0;
    uint8_t running_guillotine = 0;
    t_augumented_sheet_2d_int result;
    int32_t part_count = 0;
    t_parts_array_2d_int parts;
    int32_t stagnation_limit = 1;

private:
    uint8_t& running_byte(t_layout_kind_2d kind);
    void lay_out(t_layout_kind_2d kind, const t_parts_array_2d_int& selected, int32_t estimate,
                 const t_waste_2d_int& whole_sheet, int32_t order_kind, t_factorization_array& divisors,
                 t_random_generator& rng, void (*progress)(void*), void* progress_data);
};
