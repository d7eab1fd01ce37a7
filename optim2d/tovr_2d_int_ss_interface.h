#pragma once

#include <cstdint>

#include "core/base/random_generator.h"
#include "optim1d/engine_callback.h"
#include "optim2d/augumented_sheet_2d_int.h"
#include "optim2d/factorization_array.h"
#include "optim2d/layout_records_2d_int.h"
#include "optim2d/optimizer_ss_2d_int.h"
#include "optim2d/parameters_2d_int.h"

// The single-sheet layer's facade: settings and parts go in through setters
// that are ignored while a run is active, a run lays out the current sheet,
// and the result is read through the getters inside the solution callback.
class t_tovr_2d_int_ss_interface {
public:
    t_tovr_2d_int_ss_interface() = default;

    void set_callbacks(void* user_data, void (*progress)(void*), void (*solution)(void*));
    void set_parameters(const t_parameters_2d_int& parameters);
    void set_level(int32_t level);
    void set_minimal_break_width(int32_t value);
    void set_minimal_break_length(int32_t value);
    void set_mutation_rate(double rate);
    void set_stagnation_limit(int32_t limit);
    void set_sheet_length(int32_t length);
    void set_sheet_width(int32_t width);
    void set_top_trim(int32_t value);
    void set_left_trim(int32_t value);
    void set_bottom_trim(int32_t value);
    void set_right_trim(int32_t value);
    void set_part_count(int32_t n);
    void set_part_count_only(int32_t n);
    void set_part(int32_t i, int32_t length, int32_t width, uint8_t rotation, uint32_t id, int32_t fit_count,
                  uint8_t transposed);

    int32_t get_sheet_length() const { return optimizer.sheet.length; }
    int32_t get_sheet_width() const { return optimizer.sheet.width; }
    int32_t get_part_count() const { return optimizer.part_count; }
    int32_t get_copies() const { return optimizer.copies; }
    int32_t get_cut_count() const;
    int32_t get_piece_count() const;
    int32_t get_waste_count() const;
    void get_used_extents(int32_t& used_length, int32_t& used_width) const;
    // Each getter fills the record and reports true, or reports false (and
    // leaves the record) for an index out of range or while a run is active.
    bool get_cut(int32_t i, t_cutline_2d_int& cut) const;
    bool get_waste(int32_t i, t_waste_2d_int& waste) const;
    // Piece i of the layout, with the rotated byte, part index and part id
    // of the part that takes its place in copy k.
    bool get_piece(int32_t i, int32_t copy, t_piece_2d_int& piece) const;
    // The copy in which offered part i is placed, -1 when it is not.
    int32_t get_part_layer(int32_t i) const;
    const t_augumented_sheet_2d_int& result() const { return optimizer.result; }

    void run_guillotine(int32_t order_kind, t_factorization_array& divisors, t_random_generator& rng);
    void run_n_stages(int32_t order_kind, t_factorization_array& divisors, t_random_generator& rng);
    void run_nested(int32_t order_kind, t_factorization_array& divisors, t_random_generator& rng);
    void stop() { optimizer.stop(); }

    t_optimizer_ss_2d_int optimizer;
    t_engine_callback progress;
    t_engine_callback solution;

private:
    bool idle() const { return optimizer.idle == 1; }
    void run(t_layout_kind_2d kind, int32_t order_kind, t_factorization_array& divisors, t_random_generator& rng);
};
