#pragma once
// The search for the stock size that cuts one material's demand with the
// least waste: a bar length over a range (one length-range run of the
// linear optimiser) or a sheet size over a range of lengths and widths (one
// run of the rectangular optimiser per candidate). The window supplies the
// material, the six range texts and two optimisers of its own; the search
// reads the job from the engine and changes nothing in it.
//
// Everything runs on the caller's thread. The optimisers call back from
// inside their runs; each callback hands a finished row to the caller and
// lets it process its pending events, so a Stop can be asked for between two
// bar lengths or during a sheet run. Qt-free.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "core/job/parts_fractional_or_true_shape_array.h"

class t_cutting_engine;
class t_tovr1d_interface;
class t_tovr_2d_int_interface;

enum t_stock_material_kind { stock_material_linear = 1, stock_material_rectangular = 2 };

struct t_stock_size_material {
    my_w_string name;
    int kind = stock_material_linear;
};

// One entry per material of the enabled parts, in part order; the first
// enabled part of a material decides its kind (free shapes count as
// rectangular).
std::vector<t_stock_size_material> stock_size_materials(const t_parts_fractional_or_true_shape_array& parts);

// The six range edits, in the order of the range values.
enum t_range_edit {
    min_length_edit,
    max_length_edit,
    length_step_edit,
    min_width_edit,
    max_width_edit,
    width_step_edit,
    range_edit_count
};
using t_range_texts = std::array<my_w_string, range_edit_count>;
using t_range_values = std::array<fractional_double, range_edit_count>;

// The largest length L and width W of the material's enabled parts: L, L+1
// and 1 for the lengths; W, W+1 and 1 for the widths, or 0, 0 and 1 when W
// is 0.
t_range_texts default_stock_size_ranges(const t_parts_fractional_or_true_shape_array& parts,
                                        const my_w_string& material);

// The UI text that refuses a range text (read as a decimal or a mixed
// fraction, blanks around it ignored, greater than 0.000001); null when it
// passes.
const char* range_text_fault(const my_w_string& text);

// A step of exactly "0" (blanks around it ignored) means the default step;
// "0.0" does not and is refused later. True when a text changed.
bool replace_zero_steps(t_range_texts& texts);

// What a search needs after the Start checks passed.
struct t_stock_size_plan {
    my_w_string material;
    int kind = stock_material_linear;
    t_range_values range;
    // Every user-unit value times scale is whole (scale = 10^scale_digits).
    double scale = 1.0;
    int scale_digits = 0;
    // Some value has a decimal part: sizes are shown as plain numbers.
    bool decimal_mode = false;
    bool fractions_found = false;
};

// A refused Start: the message (UTF-8) and the edit to focus (-1: none).
struct t_stock_size_refusal {
    std::string message;
    int focus_edit = -1;
};

// The Start checks after the step replacement, in their order: the three
// length texts, for a rectangular material the three width texts; minimal
// above maximal length, then width (also for a linear material); decimals
// mixed with fractions; fractions finer than the rounding step; no common
// power of ten. False with the refusal, or true with the plan filled.
bool check_stock_size_start(t_cutting_engine& engine, const t_range_texts& texts, const t_stock_size_material& material,
                            t_stock_size_plan& plan, t_stock_size_refusal& refusal);

// One tried size. The sizes are kept as values for the stock item the row
// may become, and as the texts the grid shows.
struct t_stock_size_row {
    fractional_double length;
    fractional_double width;  // 0 for a bar
    int quantity = 0;         // bars or sheets used for the whole demand
    double utilization = 0.0; // percent of the demand placed, to 3 decimals
    double waste = 0.0;       // user units: a length, or an area
    double waste_percent = 0.0;
    my_w_string length_text;
    my_w_string width_text;
};

// The progress bar's maximum and the point at which its position wraps.
constexpr int stock_size_progress_wrap = 1073741824;
int linear_progress_maximum(const t_range_values& range);
int rectangular_progress_maximum(const t_range_values& range);

// An integer size of the optimisers as the row shows and keeps it: a plain
// number in decimal mode, else rounded to the denominator scale so that an
// inch size comes back as an exact mixed fraction.
fractional_double stock_size_value(double scaled, const t_stock_size_plan& plan);

// A figure of a row as the grid shows it: a whole number without an
// exponent, otherwise the shortest decimal that reads back, with the user's
// decimal separator.
my_w_string stock_size_number_text(double x);

class t_stock_size_search {
public:
    struct t_events {
        // The progress bar's maximum, once before the first size.
        std::function<void(int maximum)> begin;
        std::function<void(const t_stock_size_row& row)> row;
        // The progress bar's new position.
        std::function<void(int position)> progress;
        // Lets the window run its pending events (a Stop among them).
        std::function<void()> process_messages;
    };

    t_stock_size_search(t_tovr1d_interface& linear, t_tovr_2d_int_interface& rectangular);

    // Blocks until every size was tried or a stop was seen; rows in the
    // order the sizes were tried.
    void run(const t_cutting_engine& engine, const t_stock_size_plan& plan, const t_events& events);

    // Set by the window's Stop; cleared by run().
    unsigned char stop_requested = 0;

private:
    void run_linear(const t_cutting_engine& engine);
    void run_rectangular(const t_cutting_engine& engine);
    void load_rectangular_parameters(const t_cutting_engine& engine);
    void step_progress();
    void process_messages();

    static void linear_length_step(void* self);
    static void rectangular_progress(void* self);
    static void rectangular_solution(void* self);
    static void nothing(void*) {}

    t_tovr1d_interface& linear_;
    t_tovr_2d_int_interface& rectangular_;
    const t_stock_size_plan* plan_ = nullptr;
    const t_events* events_ = nullptr;
    int position_ = 0;
};
