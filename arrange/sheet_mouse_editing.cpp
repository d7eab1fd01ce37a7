/*
 * Drives hand editing of the shown sheet with the mouse. Hovering highlights cuts and outlines
 * pieces, a left press picks up a piece, and dragging draws an inverted frame on the drawing or
 * carries a label on the drag panel. A release moves the piece in the model, parks it as a label,
 * or leaves it where it was. Parked labels have their own press, move and release handlers,
 * through which they are turned, dragged and placed on a waste. One event filter on the drawing,
 * the panel and the application feeds every handler and cancels a drag on Esc or on deactivation.
 * held_piece, drag_label, picked_from_sheet and the frame position carry a drag between events;
 * sheet_rewritten, picture_replaced and sheet_replaced tell the editor that what it points at has
 * changed.
 */
#include "arrange/sheet_mouse_editing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "arrange/layout_units.h"
#include "arrange/manual_arrange_2d.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "ui/text_conversion.h"
#include "translations/ui_texts.h"

// The editor is parented to the drawing, so it is destroyed with it.
t_sheet_mouse_editing::t_sheet_mouse_editing(QWidget* drawing, QWidget* drag_panel, t_manual_arrange_2d& model,
                                             t_sheet_editing_host& host)
    : QObject(drawing), drawing_(drawing), drag_panel_(drag_panel), model_(model), host_(host)
{
    // Mouse tracking makes moves arrive with no button held, which the hover highlighting depends
    // on.
    drawing->setMouseTracking(true);
    drawing->installEventFilter(this);
    if (drag_panel)
        drag_panel->installEventFilter(this);
    // Esc and the loss of the focus reach whichever widget has them.
    if (qApp)
        qApp->installEventFilter(this);
}

t_edit_gates t_sheet_mouse_editing::gates() const
{
    t_edit_gates g;
    // The host hands out the sheet only through a non-const call; the cast lets this const method
    // read it.
    const t_solution_fractional_2d* s = const_cast<t_sheet_editing_host&>(host_).shown_sheet();
    g.accepted = s && s->accepted;
    g.results_read_only = host_.results_read_only();
    // Only engine 0 counts as a guillotine layout.
    g.guillotine = host_.parameters_2d().which_optimization_engine == 0;
    g.model_loaded = model_.layout() != nullptr;
    return g;
}

double t_sheet_mouse_editing::sx(int pixel) const
{
    // The view is read on every call, so a change of zoom or margins takes effect at once.
    const t_sheet_view v = host_.sheet_view();
    return screen_to_sheet_x(pixel, v.scale, v.margin_x);
}

double t_sheet_mouse_editing::sy(int pixel) const
{
    const t_sheet_view v = host_.sheet_view();
    // The y conversion also needs the height and mirror flag, because the sheet may be drawn
    // flipped.
    return screen_to_sheet_y(pixel, v.scale, v.margin_y, v.height, v.mirror);
}

// The panel and the drawing are placed by the window's layout, which may
// put a scroll bar between them or start them at different heights; points
// pass between them through the screen, so that the frame and the drop
// stay under the pointer.
QPoint t_sheet_mouse_editing::in_drag_panel(int x, int y) const
{
    return drag_panel_->mapFromGlobal(drawing_->mapToGlobal(QPoint(x, y)));
}

QPoint t_sheet_mouse_editing::in_drawing(const QWidget& label, int x, int y) const
{
    return drawing_->mapFromGlobal(label.mapToGlobal(QPoint(x, y)));
}

bool t_sheet_mouse_editing::over_drag_panel(int x, int y) const
{
    // Without a drag panel, no point is ever over it.
    return drag_panel_ && drag_panel_->rect().contains(in_drag_panel(x, y));
}

double t_sheet_mouse_editing::trim_shift_x() const
{
    t_solution_fractional_2d* s = const_cast<t_sheet_editing_host&>(host_).shown_sheet();
    // Sheet positions count from the board's edge, while the model counts from inside the trims
    // when trims are cut first; this shift is subtracted before scaling into layout units.
    return s && host_.parameters_2d().trim_everything_from_beginning ? s->sheet.trim.left_thick.to_double() : 0.0;
}

double t_sheet_mouse_editing::trim_shift_y() const
{
    t_solution_fractional_2d* s = const_cast<t_sheet_editing_host&>(host_).shown_sheet();
    return s && host_.parameters_2d().trim_everything_from_beginning ? s->sheet.trim.top_thick.to_double() : 0.0;
}

int t_sheet_mouse_editing::index_of_held_piece() const
{
    t_solution_fractional_2d* s = const_cast<t_sheet_editing_host&>(host_).shown_sheet();
    if (!s || !held_piece)
        return -1;
    // held_piece points either into the sheet's piece array or into a parked label's piece; only
    // the first case yields an index, found by comparing addresses.
    for (int i = 0; i < s->num_pieces(); ++i)
        if (&s->pieces[static_cast<size_t>(i)] == held_piece)
            return i;
    return -1;
}

bool t_sheet_mouse_editing::inside_drawing(int x, int y) const
{
    // Half-open bounds: x equal to the width is already outside.
    return x >= 0 && x < drawing_->width() && y >= 0 && y < drawing_->height();
}

bool t_sheet_mouse_editing::frame_may_show() const
{
    if (!held_piece || host_.run_in_progress() || !const_cast<t_sheet_editing_host&>(host_).shown_sheet())
        return false;
    // A piece picked up on the sheet was picked up under the same gates; a
    // parked one is taken only by a sheet that takes edits and stands for
    // no more than itself.
    return picked_from_sheet == 1 || (gates().editable() && !host_.results_grouped());
}

// The frame is an inverted one: drawn again at the same place with the same
// turn, it is gone. So it is taken back exactly as it was drawn, before the
// piece turns or the pointer moves on.
void t_sheet_mouse_editing::erase_frame()
{
    // drag_frame_x of -1 means no frame position is held.
    if (drag_frame_x == -1 || !held_piece)
        return;
    if (frame_drawn_)
        host_.draw_dragged_frame(*held_piece, drag_frame_x, drag_frame_y, held_piece->manually_rotated, drag_grab_x,
                                 drag_grab_y);
    // Both values are cleared even when nothing was drawn, so a later draw does not try to erase
    // anything.
    frame_drawn_ = false;
    drag_frame_x = -1;
}

void t_sheet_mouse_editing::draw_frame_at(int x, int y)
{
    if (frame_drawn_)
        erase_frame();
    drag_frame_x = x;
    drag_frame_y = y;
    // The frame is drawn only when frame_may_show allows it; frame_drawn_ then tells erase_frame
    // there is something to take back.
    if (frame_may_show()) {
        host_.draw_dragged_frame(*held_piece, x, y, held_piece->manually_rotated, drag_grab_x, drag_grab_y);
        frame_drawn_ = true;
    }
}

t_dragged_piece_label* t_sheet_mouse_editing::make_label(int left, int top)
{
    // The label is a child of the drag panel and carries the piece in its piece member; its three
    // mouse callbacks lead back into this editor.
    auto* label = new t_dragged_piece_label(drag_panel_, *held_piece);
    label->setFont(drawing_->font());
    label->setText(to_qstring(parked_piece_caption(*label->piece)));
    label->on_mouse_down = [this](t_dragged_piece_label& l, Qt::MouseButton b, int x, int y) {
        on_parked_piece_mouse_down(l, b, x, y);
    };
    label->on_mouse_move = [this](t_dragged_piece_label& l, Qt::MouseButtons b, int x, int y) {
        on_parked_piece_mouse_move(l, b, x, y);
    };
    label->on_mouse_up = [this](t_dragged_piece_label& l, Qt::MouseButton b, int x, int y) {
        on_parked_piece_mouse_up(l, b, x, y);
    };
    // The label is sized to its caption before it is placed at the pointer.
    label->adjustSize();
    label->move(left, top);
    label->show();
    return label;
}

void t_sheet_mouse_editing::discard_label(t_dragged_piece_label* label)
{
    if (!label)
        return;
    // held_piece may point at this label's piece; it is cleared before the piece is released so it
    // does not point at nothing.
    if (held_piece == label->piece.get())
        held_piece = nullptr;
    label->piece.reset();
    label->on_mouse_down = nullptr;
    label->on_mouse_move = nullptr;
    label->on_mouse_up = nullptr;
    label->hide();
    // It may be inside its own event handler: it leaves the panel now and
    // goes once the event has been handled.
    label->setParent(nullptr);
    label->deleteLater();
    if (drag_label == label)
        drag_label = nullptr;
}

void t_sheet_mouse_editing::send_label_home(t_dragged_piece_label& label)
{
    // A turn during the drag stays with the piece; the caption follows it.
    if (label.piece) {
        label.setText(to_qstring(parked_piece_caption(*label.piece)));
        label.adjustSize();
    }
    // The home position was recorded when the label was pressed in on_parked_piece_mouse_down.
    label.move(label_home_left, label_home_top);
    label.set_carried(false);
    label.setCursor(Qt::ArrowCursor);
    label.show();
}

void t_sheet_mouse_editing::show_position(int x, int y)
{
    const t_solution_fractional_2d* s = host_.shown_sheet();
    // Without a shown sheet, the status text is left unchanged.
    if (s)
        host_.show_status_text(sheet_position_text(sx(x), sy(y), s->sheet));
}

int t_sheet_mouse_editing::cut_under(int x, int y) const
{
    t_solution_fractional_2d* s = const_cast<t_sheet_editing_host&>(host_).shown_sheet();
    if (!s)
        return -1;
    const t_sheet_view v = host_.sheet_view();
    // The first cut hit wins; callers test cuts before pieces, so a cut drawn over a piece takes
    // the pointer.
    for (int i = 0; i < s->num_cuts(); ++i)
        if (hit_test_cut(x, y, s->cuts[static_cast<size_t>(i)], v.scale, v.margin_x, v.margin_y, v.height, v.mirror))
            return i;
    return -1;
}

int t_sheet_mouse_editing::piece_under(int x, int y) const
{
    t_solution_fractional_2d* s = const_cast<t_sheet_editing_host&>(host_).shown_sheet();
    if (!s)
        return -1;
    const t_sheet_view v = host_.sheet_view();
    for (int i = 0; i < s->num_pieces(); ++i)
        if (hit_test_piece(x, y, s->pieces[static_cast<size_t>(i)], v.scale, v.margin_x, v.margin_y, v.height,
                           v.mirror))
            return i;
    return -1;
}

int t_sheet_mouse_editing::waste_under(int x, int y, bool skip_trim_strips) const
{
    t_solution_fractional_2d* s = const_cast<t_sheet_editing_host&>(host_).shown_sheet();
    if (!s)
        return -1;
    const t_sheet_view v = host_.sheet_view();
    for (int i = 0; i < s->num_wastes(); ++i) {
        const t_waste_fractional_2d& w = s->wastes[static_cast<size_t>(i)];
        // The pop-up passes true, so trim strips never become a pop-up target.
        if (skip_trim_strips && w.is_trim != 0)
            continue;
        if (hit_test_waste(x, y, w, v.scale, v.margin_x, v.margin_y, v.height, v.mirror))
            return i;
    }
    return -1;
}

// A cut under the pointer takes precedence: the piece outline is cleared and only the cut is
// highlighted. Highlights are redrawn only when the target changes, so repeated moves over the
// same cut or piece draw nothing.
void t_sheet_mouse_editing::hover(int x, int y)
{
    const int cut = cut_under(x, y);
    if (cut >= 0) {
        if (outlined_piece >= 0)
            host_.draw_piece_outline(outlined_piece, false);
        outlined_piece = -1;
        if (cut != hovered_cut) {
            if (hovered_cut >= 0)
                host_.draw_cut_highlight(hovered_cut, false);
            host_.draw_cut_highlight(cut, true);
            hovered_cut = cut;
        }
        return;
    }
    const int piece = piece_under(x, y);
    if (piece != outlined_piece) {
        if (outlined_piece >= 0)
            host_.draw_piece_outline(outlined_piece, false);
        if (piece >= 0)
            host_.draw_piece_outline(piece, true);
        outlined_piece = piece;
    }
    if (hovered_cut >= 0)
        host_.draw_cut_highlight(hovered_cut, false);
    hovered_cut = -1;
}

void t_sheet_mouse_editing::on_sheet_mouse_move(Qt::MouseButtons buttons, int x, int y)
{
    (void)buttons;
    // Nothing reacts while a run is in progress.
    if (host_.run_in_progress() || !host_.shown_sheet())
        return;
    show_position(x, y);
    if (!held_piece) {
        hover(x, y);
        return;
    }
    // On the first move over the panel the drag becomes a label, which then follows the pointer;
    // the frame on the drawing is taken away and its position forgotten.
    if (over_drag_panel(x, y)) {
        const QPoint at = in_drag_panel(x, y);
        if (drag_label) {
            drag_label->move(at);
        } else {
            drag_label = make_label(at.x(), at.y());
            erase_frame();
        }
        drag_frame_x = -1;
    } else if (inside_drawing(x, y)) {
        erase_frame();
        draw_frame_at(x, y);
        // Back from the panel: the piece is still on the sheet, so its
        // label goes.
        discard_label(drag_label);
    } else {
        // Outside both the drawing and the panel, no frame is shown, and no position is held for
        // it.
        erase_frame();
        drag_frame_x = -1;
    }
}

void t_sheet_mouse_editing::on_sheet_mouse_down(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::RightButton) {
        open_sheet_popup_at(x, y);
    } else if (button == Qt::LeftButton) {
        const t_edit_gates g = gates();
        // Only the accepted and read-only gates are checked here; pick_up_at checks the rest.
        if (!g.accepted && !g.results_read_only)
            pick_up_at(x, y);
    }
}

void t_sheet_mouse_editing::pick_up_at(int x, int y)
{
    t_solution_fractional_2d* s = host_.shown_sheet();
    if (!s || host_.run_in_progress() || !gates().editable())
        return;
    // A press on a cut never picks up the piece beneath it.
    if (cut_under(x, y) >= 0)
        return;
    const int piece = piece_under(x, y);
    if (piece < 0)
        return;
    // held_piece points into the sheet's piece array; sheet_rewritten clears it when that array is
    // rewritten.
    held_piece = &s->pieces[static_cast<size_t>(piece)];
    drag_label = nullptr;
    // The press point is the grab point: the drop offset is measured from it when the button is
    // released.
    drag_grab_x = x;
    drag_grab_y = y;
    draw_frame_at(x, y);
    picked_from_sheet = 1;
}

// A right press while a piece is held turns the piece instead of opening the menu; the frame is
// erased before the turn so it is taken back with the turn it was drawn with.
void t_sheet_mouse_editing::turn_held_piece(int x, int y)
{
    const t_solution_fractional_2d* s = host_.shown_sheet();
    const uint8_t board_grain = s ? s->sheet.grain : 0;
    if (!piece_may_turn(*held_piece, board_grain))
        return;
    erase_frame();
    held_piece->manually_rotated = held_piece->manually_rotated ? 0 : 1;
    draw_frame_at(x, y);
}

void t_sheet_mouse_editing::open_sheet_popup_at(int x, int y)
{
    if (held_piece) {
        turn_held_piece(x, y);
        return;
    }
    t_solution_fractional_2d* s = host_.shown_sheet();
    if (host_.run_in_progress() || !s)
        return;
    t_popup_target target;
    // The target is looked up in order: a cut, then a piece, then a waste that is not a trim
    // strip.
    if ((target.index = cut_under(x, y)) >= 0)
        target.kind = t_popup_target_kind::cut;
    else if ((target.index = piece_under(x, y)) >= 0)
        target.kind = t_popup_target_kind::piece;
    else if ((target.index = waste_under(x, y, true)) >= 0)
        target.kind = t_popup_target_kind::waste;
    if (target.kind == t_popup_target_kind::nothing)
        return;

    const t_edit_gates g = gates();
    bool can_remove = false, can_turn = false;
    if (target.kind == t_popup_target_kind::cut && g.editable()) {
        // Trim cuts have no counterpart in the model, so they can be neither removed nor turned.
        const int model_cut = model_cut_index(target.index, s->num_trims);
        uint8_t ok = 0;
        if (model_cut >= 0) {
            model_.can_remove_cut(model_cut, ok);
            can_remove = ok != 0;
            int px = 0, py = 0;
            const double m = host_.layout_multiplier();
            // The pointer is turned into model units inside the trims; if either value does not
            // scale into an int, turning stays refused.
            if (to_layout_units(sx(x) - trim_shift_x(), m, px) && to_layout_units(sy(y) - trim_shift_y(), m, py)) {
                // ok still holds the removal answer from can_remove_cut, so it is reset before the
                // turning query.
                ok = 0;
                model_.can_change_cut_orientation(model_cut, px, py, ok);
                can_turn = ok != 0;
            }
        }
    }
    const t_popup_choice choice = choose_popup_items(target, g, can_remove, can_turn);
    popup_piece = choice.popup_piece;
    popup_cut = choice.popup_cut;
    popup_waste = choice.popup_waste;
    // drag_frame_x and drag_frame_y also serve to keep the press point for the pop-up's command.
    if (choice.keep_press_point) {
        drag_frame_x = x;
        drag_frame_y = y;
    }
    if (choice.opens)
        host_.open_popup(choice, x, y);
}

void t_sheet_mouse_editing::on_sheet_mouse_up(Qt::MouseButton button, int x, int y)
{
    t_solution_fractional_2d* s = host_.shown_sheet();
    if (!s || button != Qt::LeftButton || host_.run_in_progress() || !held_piece)
        return;
    const t_edit_gates g = gates();
    // The read-only gate is not checked on release; a piece is held only if pick_up_at or a label
    // allowed it.
    if (g.accepted || !g.guillotine)
        return;

    // A release over the panel with a label parks the piece there.
    if (over_drag_panel(x, y) && drag_label) {
        // Grouped results refuse parking: the label is dropped and an error is shown.
        if (host_.results_grouped()) {
            discard_label(drag_label);
            my_w_string text;
            ui_text_to_unicode(ui_texts.cannot_move_parts_between_grouped_sheets, text);
            held_piece = nullptr;
            host_.show_error(text);
        } else {
            // The parked piece's corners are made relative to its own origin; for example, top
            // 100,50 and bottom 400,250 become 0,0 and 300,200.
            t_piece_fractional_2d& copy = *drag_label->piece;
            copy.bottom_x -= copy.top_x;
            copy.top_x = fractional_double();
            copy.bottom_y -= copy.top_y;
            copy.top_y = fractional_double();
            // Forgetting the label leaves it on the panel as a parked piece.
            drag_label = nullptr;
            const int index = index_of_held_piece();
            // Only a piece picked up on the sheet is removed from the model; a parked piece
            // dragged back is simply parked again.
            if (picked_from_sheet == 1 && index >= 0)
                model_.delete_piece(index);
        }
        held_piece = nullptr;
        return;
    }

    // A label made on the way is dropped: the piece stays on the sheet.
    discard_label(drag_label);
    erase_frame();
    const int index = index_of_held_piece();
    uint8_t moved = 0;
    // sheet_rewritten increments write_backs; if the count changes during the move, held_piece no
    // longer points at a piece that should be reset.
    const int before = write_backs;
    t_drop_rectangle r;
    if (picked_from_sheet == 1 && index >= 0 &&
        drop_rectangle(*held_piece, sx(x) - sx(drag_grab_x), sy(y) - sy(drag_grab_y), trim_shift_x(),
                       trim_shift_y(), host_.layout_multiplier(), r)) {
        // The model's turn is the optimiser's turn combined with the hand turn; for example,
        // rotated 1 turned by hand gives 0.
        const uint8_t rotated = held_piece->rotated ^ held_piece->manually_rotated;
        model_.move_piece(index, r.x1, r.y1, r.x2, r.y2, rotated, 0, moved);
    }
    if (!moved) {
        drag_label = nullptr;
        // After a refused move with no rewrite in between, the hand turn is undone and the piece's
        // outline is cleared.
        if (write_backs == before && held_piece) {
            held_piece->manually_rotated = 0;
            if (index >= 0) {
                host_.draw_piece_outline(index, false);
                if (outlined_piece == index)
                    outlined_piece = -1;
            }
        }
    }
    held_piece = nullptr;
}

void t_sheet_mouse_editing::pTmpMouseMove(Qt::MouseButtons buttons, int x, int y)
{
    // Panel moves with the left button held carry the dragged label to the pointer in the panel's
    // coordinates.
    if ((buttons & Qt::LeftButton) && held_piece && drag_label)
        drag_label->move(x, y);
}

void t_sheet_mouse_editing::on_parked_piece_mouse_down(t_dragged_piece_label& label, Qt::MouseButton button, int x,
                                                       int y)
{
    const t_solution_fractional_2d* s = host_.shown_sheet();
    const uint8_t board_grain = s ? s->sheet.grain : 0;
    // Any press other than a right press starts a label drag, recording the grab point and the
    // label's home position.
    if (button != Qt::RightButton) {
        drag_label = &label;
        label_grab_x = x;
        label_grab_y = y;
        label_home_left = label.x();
        label_home_top = label.y();
        picked_from_sheet = 0;
        label.setCursor(Qt::ArrowCursor);
        return;
    }
    // While a piece is held, a right press turns it only when the pointer is off the panel; the
    // frame is then drawn again in drawing pixels.
    if (held_piece) {
        const QPoint in_panel = label.pos() + QPoint(x, y);
        if (!piece_may_turn(*held_piece, board_grain) || drag_panel_->rect().contains(in_panel))
            return;
        const QPoint a = in_drawing(label, x, y);
        erase_frame();
        held_piece->manually_rotated = held_piece->manually_rotated ? 0 : 1;
        draw_frame_at(a.x(), a.y());
        return;
    }
    // Otherwise the right press turns the label's own piece and updates its caption.
    if (!label.piece || !piece_may_turn(*label.piece, board_grain))
        return;
    label.piece->manually_rotated = label.piece->manually_rotated ? 0 : 1;
    label.setText(to_qstring(parked_piece_caption(*label.piece)));
    label.adjustSize();
}

void t_sheet_mouse_editing::on_parked_piece_mouse_move(t_dragged_piece_label& label, Qt::MouseButtons buttons, int x,
                                                       int y)
{
    // Only the label being dragged reacts, and only while the left button is held.
    if (drag_label != &label || !(buttons & Qt::LeftButton) || !label.piece)
        return;
    const QPoint in_panel = label.pos() + QPoint(x, y);
    // Inside the panel the label stops being a held piece and follows the pointer by its grab
    // offset.
    if (drag_panel_->rect().contains(in_panel)) {
        if (held_piece) {
            erase_frame();
            held_piece = nullptr;
            label.setCursor(Qt::ArrowCursor);
        }
        label.set_carried(false);
        label.move(label.x() + x - label_grab_x, label.y() + y - label_grab_y);
        return;
    }
    label.setCursor(Qt::CrossCursor);
    if (held_piece) {
        erase_frame();
    } else {
        // On first leaving the panel, the grab point inside the label becomes the drag grab point.
        drag_grab_x = label_grab_x;
        drag_grab_y = label_grab_y;
    }
    // From here on the label's piece is the held piece, and the frame on the drawing follows the
    // pointer.
    held_piece = label.piece.get();
    // The pointer over the drawing, in the drawing's pixels.
    const QPoint a = in_drawing(label, x, y);
    const int ax = a.x();
    const int ay = a.y();
    draw_frame_at(ax, ay);
    label.set_carried(true);
    show_position(ax, ay);
}

void t_sheet_mouse_editing::on_parked_piece_mouse_up(t_dragged_piece_label& label, Qt::MouseButton button, int x,
                                                     int y)
{
    if (button != Qt::LeftButton || drag_label != &label)
        return;
    const auto finish = [this] {
        drag_label = nullptr;
        held_piece = nullptr;
    };
    // A release at or to the right of the grab point, or a label with no piece, sends the label
    // home.
    if (x - label_grab_x >= 0 || !label.piece) {
        erase_frame();
        send_label_home(label);
        finish();
        return;
    }
    erase_frame();
    t_solution_fractional_2d* s = host_.shown_sheet();
    const t_parts_fractional_or_true_shape_array& parts = host_.parts();
    const int part_id = label.piece->id;
    if (!s) {
        send_label_home(label);
        finish();
        return;
    }
    // A piece whose part is not in the job cannot be matched to any sheet.
    if (part_id < 0 || part_id >= parts.count() || parts[part_id].material.not_equals(s->sheet.material)) {
        send_label_home(label);
        finish();
        my_w_string text;
        ui_text_to_unicode(ui_texts.cannot_move_parts_between_materials, text);
        host_.show_error(text);
        return;
    }
    const QPoint a = in_drawing(label, x, y);
    const int ax = a.x();
    const int ay = a.y();
    const t_sheet_view v = host_.sheet_view();
    bool over_waste = false;
    // A parked piece can only be dropped with the pointer over a waste.
    for (const t_waste_fractional_2d& w : s->wastes)
        if (hit_test_waste(ax, ay, w, v.scale, v.margin_x, v.margin_y, v.height, v.mirror)) {
            over_waste = true;
            break;
        }
    uint8_t placed = 0;
    t_drop_rectangle r;
    int mode = -1;
    model_.get_mode(mode);
    // Placing also requires an editable sheet, ungrouped results and the model in guillotine mode.
    if (over_waste && gates().editable() && !host_.results_grouped() && mode == t_manual_arrange_2d::mode_guillotine &&
        drop_rectangle(*label.piece, sx(ax) - sx(drag_grab_x), sy(ay) - sy(drag_grab_y), trim_shift_x(),
                       trim_shift_y(), host_.layout_multiplier(), r)) {
        uint8_t fits = 0;
        // cut_choose is passed both when testing the fit and when placing, so the model picks the
        // cuts.
        model_.piece_fits_at(r.x1, r.y1, r.x2, r.y2, t_manual_arrange_2d::cut_choose, fits);
        if (fits) {
            held_piece = label.piece.get();
            const uint8_t rotated = label.piece->rotated ^ label.piece->manually_rotated;
            int used, first, second, first_cut, second_cut;
            model_.place_piece(r.x1, r.y1, r.x2, r.y2, rotated, t_manual_arrange_2d::cut_choose, part_id, used,
                               first, second, first_cut, second_cut, placed);
        }
    }
    // A placed piece lives on the sheet now, so its label goes; a refused one returns home.
    if (placed)
        discard_label(&label);
    else
        send_label_home(label);
    finish();
}

void t_sheet_mouse_editing::destroy_dragged_piece_labels()
{
    // The drag state is cleared only when the panel is visible, before the labels it may point
    // into are destroyed.
    if (drag_panel_ && !drag_panel_->isHidden()) {
        held_piece = nullptr;
        drag_label = nullptr;
    }
    ::destroy_dragged_piece_labels(drag_panel_);
}

// Pointers and indexes into the old sheet are dropped; write_backs lets on_sheet_mouse_up see that
// a rewrite happened during a move.
void t_sheet_mouse_editing::sheet_rewritten()
{
    held_piece = nullptr;
    hovered_cut = -1;
    outlined_piece = -1;
    ++write_backs;
}

// A new picture has no highlights and no inverted frame; a frame that was showing is drawn again
// at the same place.
void t_sheet_mouse_editing::picture_replaced()
{
    hovered_cut = -1;
    outlined_piece = -1;
    const bool was_drawn = frame_drawn_;
    // The flag is cleared first, so that draw_frame_at does not invert a frame the new picture
    // does not have.
    frame_drawn_ = false;
    if (was_drawn && held_piece && drag_frame_x != -1)
        draw_frame_at(drag_frame_x, drag_frame_y);
}

// A parked label goes back home, while a label made from a sheet piece is thrown away, since that
// piece is still on the sheet.
void t_sheet_mouse_editing::end_drag()
{
    if (drag_label) {
        if (picked_from_sheet == 0)
            send_label_home(*drag_label);
        else
            discard_label(drag_label);
    }
    // Only a piece from the sheet loses its hand turn; a parked piece keeps it.
    if (held_piece && picked_from_sheet == 1)
        held_piece->manually_rotated = 0;
    held_piece = nullptr;
    drag_label = nullptr;
    drag_frame_x = -1;
}

void t_sheet_mouse_editing::sheet_replaced()
{
    // The frame went with the old picture.
    frame_drawn_ = false;
    hovered_cut = -1;
    outlined_piece = -1;
    end_drag();
}

void t_sheet_mouse_editing::cancel_drag()
{
    if (!drag_in_progress())
        return;
    erase_frame();
    end_drag();
}

bool t_sheet_mouse_editing::eventFilter(QObject* watched, QEvent* event)
{
    if (drag_in_progress()) {
        const QEvent::Type type = event->type();
        // Esc cancels the drag and is consumed, so no other widget sees it.
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            cancel_drag();
            return true;
        }
        // Deactivation cancels the drag, but the event still goes on to its target.
        if (type == QEvent::ApplicationDeactivate || (type == QEvent::WindowDeactivate && watched == drawing_->window()))
            cancel_drag();
    }
    // The filter also sees application-wide events; only mouse events of the drawing and the panel
    // are handled here.
    if (watched != drawing_ && watched != drag_panel_)
        return QObject::eventFilter(watched, event);
    // The cast leaves out every event that is not a mouse event.
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return QObject::eventFilter(watched, event);
    const QPoint p = mouse->position().toPoint();
    if (watched == drawing_) {
        switch (event->type()) {
        case QEvent::MouseMove:
            on_sheet_mouse_move(mouse->buttons(), p.x(), p.y());
            break;
        case QEvent::MouseButtonPress:
            on_sheet_mouse_down(mouse->button(), p.x(), p.y());
            break;
        case QEvent::MouseButtonRelease:
            on_sheet_mouse_up(mouse->button(), p.x(), p.y());
            break;
        default:
            break;
        }
    } else if (watched == drag_panel_ && event->type() == QEvent::MouseMove) {
        pTmpMouseMove(mouse->buttons(), p.x(), p.y());
    }
    // Mouse events are passed on after handling, so the widgets still receive them.
    return QObject::eventFilter(watched, event);
}
