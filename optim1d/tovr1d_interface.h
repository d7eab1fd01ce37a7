#pragma once

#include "optim1d/engine_callback.h"
#include "optim1d/optimizer_global_1d.h"

// The one door into the linear optimiser. A caller installs its callbacks,
// sets the settings, fills one part record per demanded piece and one stock
// record per stock bar (whole numbers in the engine's integer units) and
// calls run(), which blocks until the optimisation has ended. Results are
// read through the getters inside the finished callback (in a stock-length
// search also inside the length-step callback); when it returns the result
// bars are gone.
//
// While run() is active, callbacks included, every setter that changes
// records or settings is ignored, so nothing the optimiser still reads can
// be freed or changed under it; a stop request does not reopen them.
class t_tovr1d_interface {
public:
    using t_callback_function = void (*)(void* user_data);

    t_tovr1d_interface();

    void set_callbacks(void* user_data, t_callback_function progress, t_callback_function finished,
                       t_callback_function strategy_progress, t_callback_function length_step);
    const char* get_version() const { return version; }

    void set_cutter_thickness(int kerf);
    void set_bar_width(int width);
    void set_optimization_level(int level);
    void set_random_seed(int seed);
    void set_optimization_type(int type);
    void set_angled_cut_sharing(int sharing);
    void set_max_pieces_per_bar(int pieces);
    void set_waste_less_equal_to(int waste);
    void set_waste_greater_equal_to(int waste);
    void set_ox_rotation_allowed(int allowed);
    void set_oy_rotation_allowed(int allowed);
    void set_oz_rotation_allowed(int allowed);
    void set_stock_length_range(int minimum, int maximum, int step);
    int get_bar_width() const { return optimizer.bar_width; }

    void set_part_count(int n);
    void set_stock_count(int n);
    void set_part_with_details(int i, int length, double angle_1, double angle_2, double value, int priority, int id);
    void set_part(int i, int length, double angle_1, double angle_2, int id);
    void set_stock_with_angles(int i, int length, double price, int priority, double angle_1, double angle_2, int id);
    void set_stock(int i, int length, double price, int priority, int id);

    // The getters below return false, leaving their outputs as they were,
    // when they have nothing to answer.
    int get_part_count() const { return optimizer.parts.count(); }
    bool get_part(int i, int& length, double& angle_1, double& angle_2, int& id) const;
    bool get_stock(int i, int& length, double& price, int& priority, double& angle_1, double& angle_2, int& id) const;
    bool get_stock_length(int i, int& length, int& id) const;

    void run();
    // Ends the run early; the best result so far still reaches the finished
    // callback. Meant for the callbacks.
    void stop() { optimizer.stop(); }

    int get_bar_count() const;
    int get_placed_part_count() const;
    double get_total_waste() const;
    bool get_part_placement(int i, int& bar, int& id, int& stock_index, int& stock_id) const;
    bool get_bar_stock(int b, int& stock_index, int& stock_id) const;
    bool get_bar_piece_count(int b, int& piece_count, int& stock_index, int& stock_id) const;
    bool get_bar_waste_and_angles(int b, double& waste, double& remnant_angle, double& stock_angle, int& stock_index,
                                  int& stock_id) const;
    bool get_bar_piece(int b, int i, int& stock_index, int& part_index, unsigned char& turned_x,
                       unsigned char& turned_y, unsigned char& turned_z, int& stock_id, int& part_id) const;
    bool get_bar_piece_position(int b, int i, double& start_bottom, double& end_bottom, double& start_top,
                                double& end_top) const;

    // The bar getters find their bar through a cursor on the bar read last,
    // so reading the bars in order, or one bar field by field, costs one
    // step per bar. The cursor is dropped whenever the optimiser replaces
    // its bars (before every length-step and finished callback) and when a
    // run starts or ends, so it never names a bar of an earlier result.
    // -1 and null when it names none. Callers may also read the embedded
    // optimiser's bars directly, as the strip path does.
    int get_cursor_bar() const { return cursor_bar; }
    const t_solution_single_bar_1d* get_cursor_node() const { return cursor_node; }

    // The embedded optimiser; the strip path reads its best solution
    // directly inside the finished callback.
    t_optimizer_global_1d optimizer;

private:
    const t_solution_single_bar_1d* result_bar(int b) const;
    void reset_cursor() const;
    // Handed to the optimiser in place of the caller's records: they drop
    // the cursor before the caller reads the new bars.
    static void relay_length_step(void* facade);
    static void relay_finished(void* facade);
    int stock_id_of(int stock_index) const;
    bool accepts_settings() const { return !running_; }

    char version[100];
    mutable int cursor_bar = -1;
    mutable const t_solution_single_bar_1d* cursor_node = nullptr;
    t_engine_callback progress;
    t_engine_callback strategy_progress;
    t_engine_callback finished;
    t_engine_callback length_step;
    bool running_ = false;
};
