#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "optim1d/engine_callback.h"
#include "optim2d/layout_records_2d_int.h"
#include "optim2d/parameters_2d_int.h"
#include "optim2d/solution_single_sheet_2d_int.h"
#include "optim2d/stock_2d_int.h"

// The editable model of one optimised sheet, in whole layout units.
//
// A caller loads a sheet by setting the mode, the sheet, the parameters, the
// three counts and every record, then edits it through the operations below.
// Every operation takes its arguments and answers through out-arguments: a
// success byte and the indices of the records it made (-1 for none). A
// refusal is reported by the success byte alone; nothing here shows a
// message. An operation that changes or may change the sheet ends with the
// clean-up of superfluous cuts (adding a cut excepted) and then calls the
// owner callback once, so that the owner can read the model back. Without a
// loaded sheet every edit refuses, changes nothing and does not notify.
//
// Coordinates: x runs along the sheet length, y along its width, (0, 0) is
// where the top trim (y = 0) meets the left trim (x = 0). A cut with line c
// and thickness t takes the band c .. c + t across its direction.
class t_manual_arrange_2d {
public:
    // Editing modes: which edits the loaded layout admits.
    static constexpr int mode_guillotine = 0;
    static constexpr int mode_nested = 1;
    static constexpr int mode_multi_stage = 2;

    // Cut types taken by the operations: 0 lets the operation choose.
    static constexpr uint8_t cut_choose = 0;
    static constexpr uint8_t cut_horizontal = 1;
    static constexpr uint8_t cut_vertical = 2;

    t_manual_arrange_2d();
    ~t_manual_arrange_2d();
    t_manual_arrange_2d(const t_manual_arrange_2d&) = delete;
    t_manual_arrange_2d& operator=(const t_manual_arrange_2d&) = delete;

    // Frees the sheet layout; the model is empty afterwards.
    void destroy();
    void set_owner_window(void* window, void (*callback)(void*));

    // Setters clamp as noted; getters answer nothing for an index outside
    // the list.
    void set_mode(int mode);  // 0, 1 or 2; anything else is ignored
    void get_mode(int& mode) const;
    void set_sheet(int length, int width, int trim_top, int trim_left, int trim_bottom, int trim_right);
    void get_sheet(int& length, int& width, int& trim_top, int& trim_left, int& trim_bottom, int& trim_right) const;
    void set_kerf(int kerf);
    void set_minimal_break_width(int value);
    void set_first_direction(int value);
    void set_size_tolerance(int value);
    void set_maximal_cut_length(int value);
    void set_minimal_useful_size(int value);
    void set_number_of_stages(int value);
    void set_only_same_size_in_strip(uint8_t flag);
    void set_single_piece_strips(uint8_t value);
    void set_cut_count(int n);
    void set_piece_count(int n);
    void set_waste_count(int n);
    void set_cut(int i, int x1, int y1, int x2, int y2, int thickness);
    void set_piece(int i, int x1, int y1, int x2, int y2, uint8_t rotated, int part_id);
    void set_waste(int i, int x1, int y1, int x2, int y2, int trim_top, int trim_left, int trim_bottom,
                   int trim_right, int is_trim);
    void get_cut_count(int& n) const;
    void get_piece_count(int& n) const;
    void get_waste_count(int& n) const;
    void get_cut(int i, int& x1, int& y1, int& x2, int& y2, int& thickness) const;
    void get_piece(int i, int& x1, int& y1, int& x2, int& y2, uint8_t& rotated, int& part_id) const;
    void get_waste(int i, int& x1, int& y1, int& x2, int& y2, int& trim_top, int& trim_left, int& trim_bottom,
                   int& trim_right, int& is_trim) const;
    void get_used_area(double& area) const;

    // Placing a piece. The requested rectangle's first corner picks the free
    // rectangle; the piece is snapped into one of its corners.
    void piece_fits_at(int x1, int y1, int x2, int y2, uint8_t cut_type, uint8_t& ok);
    void place_piece(int x1, int y1, int x2, int y2, uint8_t rotated, uint8_t cut_type, int part_id,
                     int& used_waste, int& first_waste, int& second_waste, int& first_cut, int& second_cut,
                     uint8_t& ok);
    void place_piece_multi_stage(int x1, int y1, int x2, int y2, uint8_t rotated, int part_id, bool& ok,
                                 int& used_waste, int& first_waste, int& second_waste, int& first_cut,
                                 int& second_cut);
    // Whether a cut of the kerf is needed beside a piece of extent p in a
    // free extent w along one axis (1 the y axis, 2 the x axis), given the
    // sheet trims at the low and high end of that extent (0 where the end is
    // not a sheet edge) and whether the piece lies at the high end.
    bool cut_beside_piece_needed(int p, int w, int trim_low, int trim_high, bool piece_at_high_end,
                                 int axis) const;
    // Whether a free rectangle spans a whole strip between first-stage cuts.
    bool is_bounded_by_strip_cuts(const t_waste_2d_int& free_rectangle) const;

    // Taking pieces off.
    void delete_piece(int i);
    void move_piece(int i, int x1, int y1, int x2, int y2, uint8_t rotated, uint8_t cut_type, uint8_t& ok);

    // Editing cuts.
    void can_cut_at(int x, int y, uint8_t cut_type, int thickness, uint8_t& ok) const;
    void add_cut(int x, int y, uint8_t cut_type, int thickness, uint8_t& ok, int& new_cut, int& cut_waste,
                 int& first_waste, int& second_waste);
    void relink_cuts(int a, int b, int c, int& through_cut, int& first_part, int& second_part, uint8_t& ok);
    void change_cut_orientation(int i, int px, int py, uint8_t& ok);
    void can_change_cut_orientation(int i, int px, int py, uint8_t& ok) const;
    void can_remove_cut(int i, uint8_t& ok);
    void remove_cut(int i);

    // Consistency machinery, open for the tests and the loader.
    bool is_cut_removable(int cut_index) const;
    void merge_free_rectangles_across_cut(const t_cutline_2d_int& cut);
    void clean_up_cuts();

    // Read access for the owner and the tests; null until a sheet is loaded.
    const t_solution_single_sheet_2d_int* layout() const { return sheet_layout.get(); }
    const t_parameters_2d_int& parameters() const { return params; }
    const t_stock_2d_int& sheet() const { return sheet_record; }

private:
    // Which side of a cut a rectangle lies against.
    enum class t_side { none, below, left, above, right };

    template <typename R>
    static t_side touching_side(const R& rect, const t_cutline_2d_int& cut);
    template <typename R>
    static bool within_span(const R& rect, const t_cutline_2d_int& cut);
    bool piece_touches(const t_piece_2d_int& piece, const t_cutline_2d_int& cut) const;
    bool ends_on(const t_cutline_2d_int& a, const t_cutline_2d_int& b) const;
    bool touched_by_a_piece(const t_cutline_2d_int& cut) const;
    bool band_can_be_freed(const t_cutline_2d_int& cut) const;
    // The candidates in the order they may go: each after every candidate
    // that ends on it; candidates caught in a cycle are left out.
    std::vector<int> removal_order(const std::vector<int>& candidates) const;
    // Removes the marked cuts, keeping the order of the others.
    void drop_marked_cuts();
    void take_in_free_rectangle(int into, int other, bool side_by_side);
    void join_free_rectangles_without_a_cut_between();
    bool cut_along(bool horizontal, int line, int from, int to) const;
    void remove_in_order(const std::vector<int>& order);
    void append_trim_strip(const t_waste_2d_int& source, int x1, int y1, int x2, int y2);
    void remove_piece_record(int k);
    void remove_waste_record(int k);
    int append_waste(const t_waste_2d_int& w);
    int append_cut(int x1, int y1, int x2, int y2, int thickness);
    int containing_waste(int x, int y) const;
    // A cut of the kerf beside the piece on its far side across the given
    // axis, running from..to, with the free rectangle beyond it up to the
    // region's edge; answers the cut's index and, in new_waste, the
    // rectangle's.
    int placement_cut(bool horizontal, const t_piece_2d_int& piece, bool piece_at_low_side, int from, int to,
                      int region_low, int region_high, int& new_waste);
    void set_edge_trims(t_waste_2d_int& w) const;
    int allowance(int trim, int minimal_break) const;
    void settle_maximal_cut_length();
    void normalise_request(int& x1, int& y1, int& x2, int& y2);
    t_piece_2d_int append_piece(int x1, int y1, int length, int width, uint8_t rotated, int part_id);
    uint8_t chosen_cut_type(const t_waste_2d_int& r, uint8_t requested) const;
    bool fits_in_corner(const t_waste_2d_int& r, int x, int y, int length, int width) const;
    bool admitted_in_mode_2(const t_waste_2d_int& r, int length, int width) const;
    bool cut_fits(const t_waste_2d_int& r, int x, int y, uint8_t cut_type, int thickness) const;
    bool thin_band_backed_beyond(const t_cutline_2d_int& thin, const t_cutline_2d_int& cut,
                                 bool band_before_cut) const;
    bool junction_search(int i, int px, int py, int& a, int& b, int& add_x, int& add_y, uint8_t& add_type) const;
    bool relink_records(int a, int b, int c, int& through_cut, int& first_part, int& second_part);
    // Whether a guillotine saw can cut every piece and every free rectangle
    // out of the sheet: every part of it that holds two or more of them is
    // parted by a listed cut running from edge to edge of that part.
    bool falls_apart_by_through_cuts() const;
    // The turn at cut i carried out on a copy of the sheet: whether it would
    // be made.
    bool turn_would_be_made(int i, int px, int py) const;
    void notify();

    std::unique_ptr<t_solution_single_sheet_2d_int> sheet_layout;
    uint8_t notify_flag = 1;
    std::vector<uint8_t> cut_marks;
    char version[23] = {};
    t_parameters_2d_int params;
    int editing_mode = mode_guillotine;
    t_stock_2d_int sheet_record;
    t_engine_callback owner_callback;
};
