/*
 * Wraps the optimiser object behind index-based setters and getters. Setters validate or clamp
 * their input and do nothing unless accepts_settings() holds; parts and stock must be counted with
 * set_part_count and set_stock_count first, since record setters reject indices outside the
 * arrays. run starts a plain or stock-length-range run and relays the finished and length-step
 * callbacks through this object so the result cursor is cleared first. Result getters read
 * optimizer.best and answer only while optimizer.idle is set.
 */
#include "optim1d/tovr1d_interface.h"

#include <cstring>

t_tovr1d_interface::t_tovr1d_interface()
{
    std::strcpy(version, "3.11.4.4");
}

void t_tovr1d_interface::set_callbacks(void* user_data, t_callback_function progress_function,
                                       t_callback_function finished_function,
                                       t_callback_function strategy_progress_function,
                                       t_callback_function length_step_function)
{
    // All four callbacks carry the same user_data pointer.
    progress = {progress_function, user_data};
    finished = {finished_function, user_data};
    strategy_progress = {strategy_progress_function, user_data};
    length_step = {length_step_function, user_data};
}

void t_tovr1d_interface::set_cutter_thickness(int kerf)
{
    if (accepts_settings())
        optimizer.kerf = kerf < 0 ? 0 : kerf;
}

void t_tovr1d_interface::set_bar_width(int width)
{
    if (accepts_settings())
        optimizer.bar_width = width <= 0 ? 0 : width;
}

void t_tovr1d_interface::set_optimization_level(int level)
{
    // Zero or negative levels keep the previous level; larger ones are capped, e.g. 350 becomes
    // 200.
    if (accepts_settings() && level > 0)
        optimizer.level = level > 200 ? 200 : level;
}

void t_tovr1d_interface::set_random_seed(int seed)
{
    if (accepts_settings())
        optimizer.random_seed = seed;
}

void t_tovr1d_interface::set_optimization_type(int type)
{
    // Any type outside 0..2 falls back to 0, e.g. 5 gives 0.
    if (accepts_settings())
        optimizer.optimization_type = type >= 0 && type <= 2 ? type : 0;
}

void t_tovr1d_interface::set_angled_cut_sharing(int sharing)
{
    // Only exactly 1 turns sharing on; 2 or -1 turn it off.
    if (accepts_settings())
        optimizer.angled_cut_sharing = sharing == 1 ? 1 : 0;
}

void t_tovr1d_interface::set_max_pieces_per_bar(int pieces)
{
    if (accepts_settings())
        optimizer.max_pieces = pieces < 0 ? 0 : pieces;
}

void t_tovr1d_interface::set_waste_less_equal_to(int waste)
{
    if (accepts_settings())
        optimizer.waste_max = waste < 0 ? 0 : waste;
}

void t_tovr1d_interface::set_waste_greater_equal_to(int waste)
{
    if (accepts_settings())
        optimizer.waste_min = waste < 0 ? 0 : waste;
}

static unsigned char turn_permission(int allowed)
{
    // Any nonzero value allows turning, e.g. -3 gives 1.
    return allowed == 0 ? 0 : 1;
}

void t_tovr1d_interface::set_ox_rotation_allowed(int allowed)
{
    if (accepts_settings())
        optimizer.turn_x_allowed = turn_permission(allowed);
}

void t_tovr1d_interface::set_oy_rotation_allowed(int allowed)
{
    if (accepts_settings())
        optimizer.turn_y_allowed = turn_permission(allowed);
}

void t_tovr1d_interface::set_oz_rotation_allowed(int allowed)
{
    if (accepts_settings())
        optimizer.turn_z_allowed = turn_permission(allowed);
}

void t_tovr1d_interface::set_stock_length_range(int minimum, int maximum, int step)
{
    // An inconsistent triple keeps all three previous values; a minimum of 0 is stored, but run()
    // uses the range only when range_minimum is positive.
    if (!accepts_settings() || minimum < 0 || maximum < minimum || step <= 0)
        return;
    optimizer.range_minimum = minimum;
    optimizer.range_maximum = maximum;
    optimizer.range_step = step;
}

void t_tovr1d_interface::set_part_count(int n)
{
    if (!accepts_settings())
        return;
    // Clearing before resizing returns every record to its defaults even when n equals the old
    // count; n of 0 or less leaves no parts.
    optimizer.parts.items.clear();
    if (n > 0)
        optimizer.parts.items.resize(static_cast<size_t>(n));
}

void t_tovr1d_interface::set_stock_count(int n)
{
    if (!accepts_settings())
        return;
    optimizer.stock.items.clear();
    if (n > 0)
        optimizer.stock.items.resize(static_cast<size_t>(n));
}

void t_tovr1d_interface::set_part_with_details(int i, int length, double angle_1, double angle_2, double value,
                                               int priority, int id)
{
    if (!accepts_settings() || i < 0 || i >= optimizer.parts.count())
        return;
    t_part_1d_int& p = optimizer.parts[i];
    p.length = length;
    // Both angles must lie strictly between 0 and 180 with a 1e-6 margin; if either fails both
    // become 90, e.g. (45, 180) gives (90, 90).
    auto valid = [](double a) { return a > 1e-6 && a < 179.999999; };
    if (valid(angle_1) && valid(angle_2)) {
        p.angle_1 = angle_1;
        p.angle_2 = angle_2;
    } else {
        p.angle_1 = 90.0;
        p.angle_2 = 90.0;
    }
    // Negative values become 0; the length is stored without a check.
    p.value = value >= 0 ? value : 0.0;
    p.priority = priority;
    p.id = id;
    // index records the part's position in the facade's part array.
    p.index = i;
}

void t_tovr1d_interface::set_part(int i, int length, double angle_1, double angle_2, int id)
{
    // A plain part has value 0 and priority 0.
    set_part_with_details(i, length, angle_1, angle_2, 0.0, 0, id);
}

void t_tovr1d_interface::set_stock_with_angles(int i, int length, double price, int priority, double angle_1,
                                               double angle_2, int id)
{
    // A negative length is refused and the old record stays.
    if (!accepts_settings() || i < 0 || i >= optimizer.stock.count() || length < 0)
        return;
    // The record is replaced whole, with its index set to i; stock angles, unlike part angles, are
    // stored without a range check.
    optimizer.stock[i] = t_stock_1d_int{length, priority, id, i, price, angle_1, angle_2};
}

void t_tovr1d_interface::set_stock(int i, int length, double price, int priority, int id)
{
    set_stock_with_angles(i, length, price, priority, 90.0, 90.0, id);
}

bool t_tovr1d_interface::get_part(int i, int& length, double& angle_1, double& angle_2, int& id) const
{
    // On a false return the outputs are left untouched.
    if (i < 0 || i >= optimizer.parts.count())
        return false;
    const t_part_1d_int& p = optimizer.parts[i];
    length = p.length;
    angle_1 = p.angle_1;
    angle_2 = p.angle_2;
    id = p.id;
    return true;
}

bool t_tovr1d_interface::get_stock(int i, int& length, double& price, int& priority, double& angle_1,
                                   double& angle_2, int& id) const
{
    if (i < 0 || i >= optimizer.stock.count())
        return false;
    const t_stock_1d_int& s = optimizer.stock[i];
    length = s.length;
    price = s.price;
    priority = s.priority;
    angle_1 = s.angle_1;
    angle_2 = s.angle_2;
    id = s.id;
    return true;
}

bool t_tovr1d_interface::get_stock_length(int i, int& length, int& id) const
{
    if (i < 0 || i >= optimizer.stock.count())
        return false;
    length = optimizer.stock[i].length;
    id = optimizer.stock[i].id;
    return true;
}

void t_tovr1d_interface::run()
{
    // A run asked for from inside one of this run's callbacks is refused.
    if (running_)
        return;
    running_ = true;
    // Cleared before the run, so no pointer into an earlier result survives into it.
    reset_cursor();
    // Only the length-step and finished callbacks pass through relays that clear the cursor;
    // progress and strategy progress go straight to the client.
    const t_engine_callback length_step_relay{&relay_length_step, this};
    const t_engine_callback finished_relay{&relay_finished, this};
    t_optimizer_global_1d& o = optimizer;
    // A positive minimum not above the maximum selects the length-range run; otherwise the plain
    // run works on the stock array.
    if (o.range_minimum > 0 && o.range_minimum <= o.range_maximum)
        o.run_length_range(progress, strategy_progress, length_step_relay, finished_relay);
    else
        o.run(progress, strategy_progress, finished_relay);
    // The bars are freed by now.
    reset_cursor();
    // Cleared last, so callbacks issued during the run still meet the guard.
    running_ = false;
}

// const so that read-only getters, through result_bar, can move the cursor.
void t_tovr1d_interface::reset_cursor() const
{
    cursor_bar = -1;
    cursor_node = nullptr;
}

void t_tovr1d_interface::relay_length_step(void* facade)
{
    // facade is the this pointer run() placed in the relay.
    t_tovr1d_interface& f = *static_cast<t_tovr1d_interface*>(facade);
    f.reset_cursor();
    f.length_step();
}

void t_tovr1d_interface::relay_finished(void* facade)
{
    t_tovr1d_interface& f = *static_cast<t_tovr1d_interface*>(facade);
    f.reset_cursor();
    f.finished();
}

int t_tovr1d_interface::get_bar_count() const
{
    // Without idle set, 0 is reported, as by the other result getters.
    return optimizer.idle ? optimizer.best.bar_count() : 0;
}

int t_tovr1d_interface::get_placed_part_count() const
{
    return optimizer.idle ? optimizer.placed_count : 0;
}

double t_tovr1d_interface::get_total_waste() const
{
    return optimizer.idle ? optimizer.best.waste : 0.0;
}

int t_tovr1d_interface::stock_id_of(int stock_index) const
{
    if (stock_index < 0 || stock_index >= optimizer.stock.count())
        return -1;
    return optimizer.stock[stock_index].id;
}

bool t_tovr1d_interface::get_part_placement(int i, int& bar, int& id, int& stock_index, int& stock_id) const
{
    // Only a bad part index gives false; an unplaced part still returns true with stock_index, bar
    // and stock_id set to -1.
    if (i < 0 || i >= optimizer.parts.count())
        return false;
    const t_solution_global_1d& best = optimizer.best;
    id = optimizer.parts[i].id;
    stock_index = best.stock_of_part(i);
    // A stock index outside the stock_bar table is reported as unplaced too.
    if (stock_index == -1 || static_cast<size_t>(stock_index) >= best.stock_bar.size()) {
        stock_index = -1;
        bar = -1;
        stock_id = -1;
        return true;
    }
    stock_id = stock_id_of(stock_index);
    // bar may still be -1 when the stock's table entry was never set.
    bar = best.stock_bar[static_cast<size_t>(stock_index)];
    return true;
}

const t_solution_single_bar_1d* t_tovr1d_interface::result_bar(int b) const
{
    // No bar while the optimiser is not idle or for an index outside the best result's bars.
    if (!optimizer.idle || b < 0 || b >= optimizer.best.bar_count())
        return nullptr;
    // The bars are held in an array, so the next bar and a bar read out of
    // order are both one step away; the cursor only has to follow the reads.
    if (b != cursor_bar || !cursor_node) {
        cursor_node = &optimizer.best.bar(b);
        cursor_bar = b;
    }
    return cursor_node;
}

bool t_tovr1d_interface::get_bar_stock(int b, int& stock_index, int& stock_id) const
{
    const t_solution_single_bar_1d* bar = result_bar(b);
    if (!bar)
        return false;
    stock_index = bar->stock_index;
    stock_id = stock_id_of(bar->stock_index);
    return true;
}

bool t_tovr1d_interface::get_bar_piece_count(int b, int& piece_count, int& stock_index, int& stock_id) const
{
    if (!get_bar_stock(b, stock_index, stock_id))
        return false;
    // get_bar_stock already checked b through result_bar, so bar(b) is in range.
    piece_count = optimizer.best.bar(b).piece_count();
    return true;
}

bool t_tovr1d_interface::get_bar_waste_and_angles(int b, double& waste, double& remnant_angle, double& stock_angle,
                                                  int& stock_index, int& stock_id) const
{
    if (!get_bar_stock(b, stock_index, stock_id))
        return false;
    const t_bar_closing_1d& closing = optimizer.best.bar(b).closing;
    waste = closing.waste;
    remnant_angle = closing.remnant_angle;
    stock_angle = closing.stock_angle;
    return true;
}

bool t_tovr1d_interface::get_bar_piece(int b, int i, int& stock_index, int& part_index, unsigned char& turned_x,
                                       unsigned char& turned_y, unsigned char& turned_z, int& stock_id,
                                       int& part_id) const
{
    const t_solution_single_bar_1d* bar = result_bar(b);
    // Also fails when the part array is empty, even if the bar holds pieces.
    if (!bar || optimizer.parts.empty() || i < 0 || i >= bar->piece_count())
        return false;
    const t_bar_piece_1d& piece = bar->pieces[static_cast<size_t>(i)];
    stock_index = bar->stock_index;
    stock_id = stock_id_of(bar->stock_index);
    part_index = piece.part_index;
    turned_x = piece.turned_x;
    turned_y = piece.turned_y;
    turned_z = piece.turned_z;
    // A part index outside the part array gives part_id -1.
    part_id = piece.part_index >= 0 && piece.part_index < optimizer.parts.count()
                  ? optimizer.parts[piece.part_index].id
                  : -1;
    return true;
}

bool t_tovr1d_interface::get_bar_piece_position(int b, int i, double& start_bottom, double& end_bottom,
                                                double& start_top, double& end_top) const
{
    // Outputs are zeroed first, so every false return leaves zeros.
    start_bottom = end_bottom = start_top = end_top = 0.0;
    const t_solution_single_bar_1d* bar = result_bar(b);
    // Positions exist only on a finished run's bars; an index past the filled table fails.
    if (!bar || i < 0 || i >= bar->piece_count() || static_cast<size_t>(i) >= bar->start_bottom.size())
        return false;
    const size_t k = static_cast<size_t>(i);
    start_bottom = bar->start_bottom[k];
    end_bottom = bar->end_bottom[k];
    start_top = bar->start_top[k];
    end_top = bar->end_top[k];
    return true;
}
