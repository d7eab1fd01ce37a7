#pragma once

#include <vector>

#include "optim1d/bar_piece_1d.h"
#include "optim1d/chromosome_1d.h"
#include "optim1d/part_record_1d_int.h"
#include "optim1d/stock_1d_int.h"

class t_random_generator;

// Called with (user data, context).
using t_single_bar_callback = void (*)(void* user_data, void* context);

// Decides what to cut from one stock bar: an evolutionary search over piece
// orders when some part has an angled end, otherwise an exact subset-sum
// fill (bars up to exact_fill_max_length) or a greedy first-fit fill. The
// pattern found is then repeated on further bars while enough identical
// parts remain free. The caller fills the settings and the part records,
// runs it and reads the result inside the finished callback.
class t_optimizer_single_bar_1d {
public:
    // Bars longer than this never get the exact fill's work arrays (nine
    // bytes per unit of length), whatever exact_fill_max_length says.
    static constexpr int exact_fill_position_cap = 1 << 24;

    t_optimizer_single_bar_1d() = default;
    t_optimizer_single_bar_1d(const t_optimizer_single_bar_1d&) = delete;
    t_optimizer_single_bar_1d& operator=(const t_optimizer_single_bar_1d&) = delete;

    // n fresh part records (n > 0) or none; ignored while a run is active.
    void set_part_count(int n);
    void set_exact_fill_max_length(int n) { exact_fill_max_length = n; }
    void set_callbacks(void* user_data, t_single_bar_callback generation, t_single_bar_callback finished,
                       void* context);

    void run(t_random_generator& generator);
    // Ends the evolutionary search before its next generation.
    void stop() { idle = 1; }

    // Result getters, meant for the finished callback.
    int get_piece_count() const { return running_ ? 0 : piece_count; }
    int get_bar_count() const { return bar_count; }
    // False (out untouched) while a run is active, without part records or
    // for an index out of range.
    bool get_bar_piece(int piece, int bar, t_bar_piece_1d& out) const;
    double get_waste_and_angles(double& remnant_angle, double& stock_angle) const;
    double get_value_sum() const { return running_ ? 0.0 : value_sum; }
    // Sum of the values of the records on one bar. The repetitions of a
    // pattern match its records by length and angles only, so each bar's
    // own records decide its value, not the pattern's.
    double get_bar_value_sum(int bar) const;
    bool get_improved_flag() const { return improved != 0; }

    // True when every part record has both ends square within tolerance.
    bool all_ends_square() const;

    // What the decoders need of each end of a piece: its fold, how far its
    // slant reaches on this profile (0 for a square end) and the kerf along
    // the bar of a cut at that fold. Turning a piece never changes the folds
    // of its ends, so a search works these out once for all its decodings.
    struct t_piece_ends {
        double fold[2];
        double slant[2];
        double kerf_along[2];
        bool can_exist; // its slants do not outreach its length
    };
    t_piece_ends describe_piece_ends(const t_part_1d_int& part) const;

    // Piece-order search and angled ends. parts are indexed by the genes;
    // ends, when given, holds describe_piece_ends of every part.
    void decode(int n, const std::vector<t_part_1d_int>& parts, t_chromosome_1d& chromosome, int& out_piece_count,
                std::vector<t_bar_piece_1d>& out_pattern,
                const std::vector<t_piece_ends>* ends = nullptr) const;
    void decode_turn_xyz(int n, const std::vector<t_part_1d_int>& parts, t_chromosome_1d& chromosome,
                         int& out_piece_count, std::vector<t_bar_piece_1d>& out_pattern,
                const std::vector<t_piece_ends>* ends = nullptr) const;
    void decode_turn_xy(int n, const std::vector<t_part_1d_int>& parts, t_chromosome_1d& chromosome,
                        int& out_piece_count, std::vector<t_bar_piece_1d>& out_pattern,
                const std::vector<t_piece_ends>* ends = nullptr) const;
    void decode_turn_xz(int n, const std::vector<t_part_1d_int>& parts, t_chromosome_1d& chromosome,
                        int& out_piece_count, std::vector<t_bar_piece_1d>& out_pattern,
                const std::vector<t_piece_ends>* ends = nullptr) const;
    void decode_turn_yz(int n, const std::vector<t_part_1d_int>& parts, t_chromosome_1d& chromosome,
                        int& out_piece_count, std::vector<t_bar_piece_1d>& out_pattern,
                const std::vector<t_piece_ends>* ends = nullptr) const;
    void decode_turn_x(int n, const std::vector<t_part_1d_int>& parts, t_chromosome_1d& chromosome,
                       int& out_piece_count, std::vector<t_bar_piece_1d>& out_pattern,
                const std::vector<t_piece_ends>* ends = nullptr) const;
    void decode_turn_y(int n, const std::vector<t_part_1d_int>& parts, t_chromosome_1d& chromosome,
                       int& out_piece_count, std::vector<t_bar_piece_1d>& out_pattern,
                const std::vector<t_piece_ends>* ends = nullptr) const;
    void decode_turn_z(int n, const std::vector<t_part_1d_int>& parts, t_chromosome_1d& chromosome,
                       int& out_piece_count, std::vector<t_bar_piece_1d>& out_pattern,
                const std::vector<t_piece_ends>* ends = nullptr) const;
    void decode_no_turn(int n, const std::vector<t_part_1d_int>& parts, t_chromosome_1d& chromosome,
                        int& out_piece_count, std::vector<t_bar_piece_1d>& out_pattern,
                const std::vector<t_piece_ends>* ends = nullptr) const;

    // The cut after the last of piece_count pieces (last_part being its record).
    static void close_bar(const t_chromosome_1d& chromosome, int angled_cut_sharing, int bar_length,
                          double stock_angle_2, int kerf, const std::vector<t_bar_piece_1d>& pattern,
                          int piece_count, const t_part_1d_int& last_part, t_bar_closing_1d& out);

    void run_evolutionary_search(std::vector<t_part_1d_int>& working, std::vector<t_bar_piece_1d>& out_pattern,
                                 int& out_piece_count, t_random_generator& generator);

    // Where each piece lies along the bottom and top faces of a bar of
    // stock.length. The genes give the part indices in order, the pattern
    // their turn flags; piece_count comes in as the number of pieces and
    // goes out as the number that got positions. Entries not computed are
    // left as the caller set them (-1.0).
    void compute_piece_positions(int n, const std::vector<t_part_1d_int>& parts, const t_chromosome_1d& chromosome,
                                 int& piece_count, std::vector<t_bar_piece_1d>& pattern,
                                 std::vector<double>& start_bottom, std::vector<double>& end_bottom,
                                 std::vector<double>& start_top, std::vector<double>& end_top) const;

    static void identity_permutation(t_chromosome_1d& chromosome, int n);
    static void random_permutation(t_chromosome_1d& chromosome, int n, t_random_generator& generator);
    static void mutate(const t_chromosome_1d& parent, t_chromosome_1d& child, int n, t_random_generator& generator);

    // Steps of a run, callable on their own.
    void select_fitting_parts(std::vector<t_part_1d_int>& working, std::vector<int>& record_of) const;
    void fill_greedy(std::vector<t_part_1d_int>& working);
    // False when the bar is too long for the work arrays (or they cannot be
    // had): the caller then fills greedily.
    bool fill_exact(std::vector<t_part_1d_int>& working);
    void group_repeated_bars();

    // Exact fill work arrays, kept between runs on bars of equal length.
    std::vector<unsigned char> reached;
    std::vector<int> reached_by;
    std::vector<int> reached_list;
    int reached_count = 0;
    int sized_for_length = -1;

    int bar_count = 0;
    int piece_count = 0;
    int exact_fill_max_length = 200000;
    std::vector<t_bar_piece_1d> pattern;
    std::vector<std::vector<t_bar_piece_1d>> bar_patterns;
    unsigned char improved = 0;
    std::vector<t_chromosome_1d> population;
    unsigned char idle = 1;
    t_bar_closing_1d closing;
    double value_sum = 0.0;

    // Settings the caller writes before a run.
    unsigned char group_repeated_bars_enabled = 1;
    int angled_cut_sharing = 0;
    t_part_1d_int_array parts;
    double stock_price = 0.0;
    int population_size = 1;
    unsigned char turn_x_allowed = 1;
    unsigned char turn_y_allowed = 1;
    unsigned char turn_z_allowed = 1;
    double tolerance = 1e-6;
    int max_pieces = 0;
    t_stock_1d_int stock;
    int bar_width = 0;
    int kerf = 0;
    int waste_max = 0; // L
    int waste_min = 0; // G

    void* callback_user_data = nullptr;
    void* callback_context = nullptr;
    t_single_bar_callback generation_callback = nullptr;
    t_single_bar_callback finished_callback = nullptr;

    // How one of the eight decoders turns the first and the later pieces.
    struct t_decoder_rule;

private:
    void decode_by(const t_decoder_rule& rule, int n, const std::vector<t_part_1d_int>& parts,
                   t_chromosome_1d& chromosome, int& out_piece_count, std::vector<t_bar_piece_1d>& out_pattern,
                   const std::vector<t_piece_ends>* ends) const;
    // Piece ends of the genes being decoded when the caller gave none.
    mutable std::vector<t_piece_ends> ends_scratch_;
    void clear_result();
    void place_piece(t_part_1d_int& part, int working_index);

    // Set for the whole of run(); stop() only touches idle.
    bool running_ = false;
};
