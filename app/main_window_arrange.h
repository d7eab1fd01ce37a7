#pragma once
// The main window's side of the hand editing: the host the mouse editing
// asks about the shown sheet, and the neighbours the write-back refreshes.

#include "arrange/sheet_editing_neighbours.h"
#include "arrange/sheet_mouse_editing.h"

class Tf_main_window;

class t_main_window_editing_host : public t_sheet_editing_host {
public:
    explicit t_main_window_editing_host(Tf_main_window& window) : w_(window) {}
    t_solution_fractional_2d* shown_sheet() override;
    t_sheet_view sheet_view() const override;
    double layout_multiplier() const override;
    const t_parameters_2d_fractional& parameters_2d() const override;
    const t_parts_fractional_or_true_shape_array& parts() const override;
    bool run_in_progress() const override;
    bool results_read_only() const override;
    bool results_grouped() const override;
    void draw_dragged_frame(const t_piece_fractional_2d& piece, int x, int y, bool rotated, int grab_x,
                            int grab_y) override;
    void draw_piece_outline(int piece, bool red) override;
    void draw_cut_highlight(int cut, bool highlighted) override;
    void show_status_text(const my_w_string& text) override;
    void open_popup(const t_popup_choice& choice, int x, int y) override;
    void show_error(const my_w_string& text) override;

private:
    Tf_main_window& w_;
};

// The results page, the statistics, the unplaced marks and the sticker
// printing of the main window.
class t_main_window_editing_neighbours : public t_sheet_editing_neighbours {
public:
    explicit t_main_window_editing_neighbours(Tf_main_window& window) : w_(window) {}
    void redraw_sheet() override;
    void mark_unplaced_parts() override;
    void fill_statistics_2d() override;
    void fill_edge_bands_statistics() override;
    void fill_extra_components_statistics() override;
    void fill_price_summary() override;
    void print_piece_stickers(const t_piece_fractional_2d& piece, int count, const my_w_string& material) override;

private:
    Tf_main_window& w_;
};
