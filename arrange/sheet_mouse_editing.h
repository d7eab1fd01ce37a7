#pragma once
// Editing the shown sheet with the mouse: the pointer's sheet position and
// the highlighted cut or piece while hovering; a left press picks a piece
// up, which follows the pointer as an outline and is dropped on the sheet
// (a move) or on the drag panel beside the drawing, where it waits as a
// label until it is dragged back onto a free area; a right press turns the
// piece being dragged, or opens the pop-up menu with the commands that apply
// under the pointer. Every change goes through the editing model, whose
// owner writes it back into the sheet (sheet_rewritten follows).
//
// The drawing and the drag panel are widgets; what the editor needs of the
// window that shows them is the host below.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <cstdint>

#include "arrange/dragged_piece_labels.h"
#include "arrange/sheet_editing_rules.h"
#include "arrange/sheet_popup_items.h"
#include "core/job/parameters_2d_fractional.h"
#include "core/results/solution_fractional_2d.h"
#include "views/sheet_coordinates.h"

class QWidget;
class t_manual_arrange_2d;
class t_parts_fractional_or_true_shape_array;

class t_sheet_editing_host {
public:
    virtual ~t_sheet_editing_host() = default;
    // The sheet of the selected tab; null when none is shown.
    virtual t_solution_fractional_2d* shown_sheet() = 0;
    virtual t_sheet_view sheet_view() const = 0;
    virtual double layout_multiplier() const = 0;
    virtual const t_parameters_2d_fractional& parameters_2d() const = 0;
    virtual const t_parts_fractional_or_true_shape_array& parts() const = 0;
    virtual bool run_in_progress() const = 0;
    virtual bool results_read_only() const = 0;
    // Identical layouts are merged into one with a repeat count.
    virtual bool results_grouped() const = 0;
    // Marks over the drawing, which the host repaints.
    virtual void draw_dragged_frame(const t_piece_fractional_2d& piece, int x, int y, bool rotated, int grab_x,
                                    int grab_y) = 0;
    virtual void draw_piece_outline(int piece, bool red) = 0;
    virtual void draw_cut_highlight(int cut, bool highlighted) = 0;
    virtual void show_status_text(const my_w_string& text) = 0;
    // Opens the pop-up menu at the pointer with the chosen items.
    virtual void open_popup(const t_popup_choice& choice, int x, int y) = 0;
    virtual void show_error(const my_w_string& text) = 0;
};

class t_sheet_mouse_editing : public QObject {
public:
    // Watches the drawing's mouse events; labels are made on drag_panel.
    t_sheet_mouse_editing(QWidget* drawing, QWidget* drag_panel, t_manual_arrange_2d& model,
                          t_sheet_editing_host& host);

    // The gates of the shown sheet.
    t_edit_gates gates() const;

    void on_sheet_mouse_move(Qt::MouseButtons buttons, int x, int y);
    void on_sheet_mouse_down(Qt::MouseButton button, int x, int y);
    void on_sheet_mouse_up(Qt::MouseButton button, int x, int y);
    void pick_up_at(int x, int y);
    void open_sheet_popup_at(int x, int y);
    void pTmpMouseMove(Qt::MouseButtons buttons, int x, int y);
    void on_parked_piece_mouse_down(t_dragged_piece_label& label, Qt::MouseButton button, int x, int y);
    void on_parked_piece_mouse_move(t_dragged_piece_label& label, Qt::MouseButtons buttons, int x, int y);
    void on_parked_piece_mouse_up(t_dragged_piece_label& label, Qt::MouseButton button, int x, int y);
    void destroy_dragged_piece_labels();

    // The write-back replaced the sheet's records: pointers and indices
    // into them are gone.
    void sheet_rewritten();
    // The drawing got a new picture of the same sheet: the marks drawn on
    // the old one are gone with it, and the frame of a drag still going on
    // is drawn again at the pointer.
    void picture_replaced();
    // Another sheet is shown, or the same one anew (a new run, another tab):
    // a drag going on ends without moving anything.
    void sheet_replaced();
    // Esc, or the window losing the focus: the drag ends where it began,
    // its frame taken back, a parked piece back at its place.
    void cancel_drag();
    bool drag_in_progress() const { return held_piece != nullptr || drag_label != nullptr; }
    // Whether the dragged piece's frame is on the picture now.
    bool frame_drawn() const { return frame_drawn_; }

    // Editing state, -1 or null when idle.
    t_piece_fractional_2d* held_piece = nullptr;
    uint8_t picked_from_sheet = 0;
    int drag_frame_x = -1;
    int drag_frame_y = -1;
    int drag_grab_x = -1;
    int drag_grab_y = -1;
    QPointer<t_dragged_piece_label> drag_label;
    int label_grab_x = 0;
    int label_grab_y = 0;
    int label_home_left = 0;
    int label_home_top = 0;
    int hovered_cut = -1;
    int outlined_piece = -1;
    int popup_piece = -1;
    int popup_cut = -1;
    int popup_waste = -1;
    // How many write-backs ran; an edit that did not add one changed nothing.
    int write_backs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double sx(int pixel) const;
    double sy(int pixel) const;
    bool over_drag_panel(int x, int y) const;
    QPoint in_drag_panel(int x, int y) const;
    QPoint in_drawing(const QWidget& label, int x, int y) const;
    double trim_shift_x() const;
    double trim_shift_y() const;
    int index_of_held_piece() const;
    void erase_frame();
    void draw_frame_at(int x, int y);
    // A frame is drawn only where the piece could be dropped.
    bool frame_may_show() const;
    bool inside_drawing(int x, int y) const;
    void end_drag();
    t_dragged_piece_label* make_label(int left, int top);
    void discard_label(t_dragged_piece_label* label);
    void send_label_home(t_dragged_piece_label& label);
    void show_position(int x, int y);
    void hover(int x, int y);
    void turn_held_piece(int x, int y);
    int cut_under(int x, int y) const;
    int piece_under(int x, int y) const;
    int waste_under(int x, int y, bool skip_trim_strips) const;

    bool frame_drawn_ = false;
    QWidget* drawing_;
    QWidget* drag_panel_;
    t_manual_arrange_2d& model_;
    t_sheet_editing_host& host_;
};
