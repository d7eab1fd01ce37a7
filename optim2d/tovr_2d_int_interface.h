#pragma once

#include <cstdint>

#include "optim1d/engine_callback.h"
#include "optim2d/layout_records_2d_int.h"
#include "optim2d/optimizer_global_2d_int.h"

// The one entry to the rectangular optimiser. A caller makes one per job:
// callbacks, parameters in integer units, one part record per piece and one
// stock record per sheet, then one run. The run blocks; the result is read
// through the getters inside the solution callback, after which the facade
// holds no parts, stock or result.
//
// Setters are ignored for as long as a run is on (its callbacks and a stop
// request included), so nothing the run still reads changes under it.
class t_tovr_2d_int_interface {
public:
    using t_callback_function = void (*)(void* user_data);

    t_tovr_2d_int_interface();

    void set_callbacks(void* user_data, t_callback_function progress, t_callback_function solution);
    const char* get_version() const { return version; }

    void set_cutter_thickness(int32_t kerf);
    void set_minimal_break_width(int32_t value);
    void set_minimal_break_length(int32_t value);
    void set_optimization_level(int32_t level);
    void set_random_seed(int32_t seed);
    void set_cut_all_strips_first(uint8_t value);
    void set_first_direction(int32_t direction);
    void set_single_piece_strips(uint8_t value);
    void set_waste_type(int32_t waste_type);
    void set_only_same_size_in_strip(int32_t value);
    void set_number_of_stages(int32_t stages);
    void set_size_tolerance(int32_t tolerance);
    void set_maximal_cut_length(int32_t length);
    void set_minimal_useful_size(int32_t size);

    void set_part_count(int32_t n);
    void set_part(int32_t i, int32_t length, int32_t width, uint8_t rotation, uint32_t id);
    void set_part_with_grain(int32_t i, int32_t length, int32_t width, uint8_t grain, uint32_t id);
    void set_stock_count(int32_t n);
    void set_stock(int32_t i, int32_t length, int32_t width, int32_t top_trim, int32_t left_trim, int32_t bottom_trim,
                   int32_t right_trim, uint32_t id, int32_t priority, uint8_t grain, double price);
    int32_t get_part_count() const;
    int32_t get_stock_count() const;
    // The fifth output is always 0.
    void get_part(int32_t i, int32_t& length, int32_t& width, uint8_t& rotation, uint32_t& id, int32_t& unused) const;
    void get_stock(int32_t i, int32_t& length, int32_t& width, int32_t& top_trim, int32_t& left_trim,
                   int32_t& bottom_trim, int32_t& right_trim, uint32_t& id, int32_t& priority, uint8_t& grain,
                   double& price) const;

    void run_guillotine();
    void run_nested();
    void run_n_stages();
    // Meant for the progress callback: the run ends early and still reports
    // the best result found so far.
    void stop();

    // Result getters. Outside the solution callback of a run they answer as
    // the comments say; ids are widened so that -1 and counts fit.
    int32_t get_placed_part_count() const;
    int32_t get_sheet_count() const;
    void get_total_waste_area(double& area) const;
    // An unplaced part reports the stock count as sheet position, stock
    // index and stock id; while running all three are -1.
    void get_part_placement(int32_t i, int32_t& sheet_position, int32_t& stock_index, int64_t& part_id,
                            int64_t& stock_id) const;
    void get_sheet_stock(int32_t s, int32_t& stock_index, int64_t& stock_id);
    void get_sheet_piece_count(int32_t s, int32_t& count, int32_t& stock_index, int64_t& stock_id);
    void get_sheet_cut_count(int32_t s, int32_t& count, int32_t& stock_index, int64_t& stock_id);
    void get_sheet_waste_count(int32_t s, int32_t& count, int32_t& stock_index, int64_t& stock_id);
    void get_sheet_relative_cut_count(int32_t s, int32_t& count, int32_t& stock_index, int64_t& stock_id);
    void get_sheet_waste_surface(int32_t s, double& area, int32_t& stock_index, int64_t& stock_id);
    void get_sheet_cut_length(int32_t s, int32_t& length, int32_t& stock_index, int64_t& stock_id);
    // The piece's rectangle, rotated flag, part index and part id.
    void get_sheet_piece(int32_t s, int32_t i, t_piece_2d_int& piece, int32_t& stock_index, int64_t& stock_id);
    // The cut's line, thickness, level, flag and side.
    void get_sheet_cut(int32_t s, int32_t i, t_cutline_2d_int& cut, int32_t& stock_index, int64_t& stock_id);
    // The waste's rectangle, its four trims and its trim strip flag.
    void get_sheet_waste(int32_t s, int32_t i, t_waste_2d_int& waste, int32_t& stock_index, int64_t& stock_id);
    // The relative cut's line, thickness and level.
    void get_sheet_relative_cut(int32_t s, int32_t i, t_cutline_2d_int& cut, int32_t& stock_index, int64_t& stock_id);

    // The driver, for callers that read the result records directly.
    const t_optimizer_global_2d_int& driver() const { return optimizer; }

private:
    bool accepts_settings() const { return !optimizer.is_running(); }
    template <typename T, typename V>
    void set_parameter(T t_parameters_2d_int::*field, V value)
    {
        if (accepts_settings())
            optimizer.parameters.*field = static_cast<T>(value);
    }
    bool results_readable() const { return !optimizer.is_running() || optimizer.is_reporting(); }
    void run_kind(uint8_t t_optimizer_global_2d_int::*kind);
    // Sheet s of the result, reached through the cursor; null when none.
    const t_solution_single_sheet_2d_int* sheet_at(int32_t s);
    void sheet_origin(const t_solution_single_sheet_2d_int& sheet, int32_t& stock_index, int64_t& stock_id) const;
    template <typename Member>
    void sheet_count(int32_t s, Member count_of, int32_t& count, int32_t& stock_index, int64_t& stock_id);
    template <typename CountMember, typename RecordsMember, typename T>
    void sheet_record(int32_t s, int32_t i, CountMember count_of, RecordsMember records_of, T& record,
                      int32_t& stock_index, int64_t& stock_id);

    char version[21] = "4.7.13.11";
    int32_t cursor_sheet = -1;
    t_list_single_link::t_node* cursor_node = nullptr;
    t_optimizer_global_2d_int optimizer;
    t_engine_callback progress;
    t_engine_callback solution;
};
