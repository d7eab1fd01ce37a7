// Editing the shown sheet with the mouse: moving, parking on the drag
// panel, dropping back, turning, and what a right press offers.

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <optional>

#include "arrange/sheet_mouse_editing.h"
#include "arrange_harness.h"
#include "sheet_fixtures.h"
#include "ui/recording_canvas.h"
#include "views/sheet_layout.h"

namespace {

// A host that shows one sheet at half scale with no margins and records
// what the editor asks of it; the marks are drawn as the main window draws
// them, on a recording canvas.
class fake_host : public t_sheet_editing_host {
public:
    // The sheet handed to the editor by shown_sheet; the fixture points it at its own copy, so the
    // editor and the owner callback work on the same object that the tests inspect.
    t_solution_fractional_2d* sheet = nullptr;
    const t_parameters_2d_fractional* parameters = nullptr;
    const t_parts_fractional_or_true_shape_array* part_list = nullptr;
    bool read_only = false;
    bool grouped = false;
    // popups, errors and status keep every call in order, so tests can compare exact counts and
    // texts; frames counts the dragged-frame drawings, while the canvas keeps what was drawn.
    std::vector<t_popup_choice> popups;
    std::vector<std::string> errors;
    std::vector<std::string> status;
    int frames = 0;
    TRecordingCanvas canvas;

    t_solution_fractional_2d* shown_sheet() override { return sheet; }
    // At scale 0.5 a sheet unit is half a pixel, so the 1000 x 500 sheet fills 500 x 250 pixels
    // from the drawing's top left. Pixel (x, y) stands for sheet point (2x, 2y).
    t_sheet_view sheet_view() const override
    {
        t_sheet_view v;
        v.scale = 0.5;
        v.height = 300;
        return v;
    }
    double layout_multiplier() const override { return 1.0; }
    const t_parameters_2d_fractional& parameters_2d() const override { return *parameters; }
    const t_parts_fractional_or_true_shape_array& parts() const override { return *part_list; }
    bool run_in_progress() const override { return false; }
    bool results_read_only() const override { return read_only; }
    bool results_grouped() const override { return grouped; }
    // Each call draws one inverted frame on the canvas, and frames_of reads those records back.
    // Drawing the same frame a second time is how a frame is taken back.
    void draw_dragged_frame(const t_piece_fractional_2d& piece, int x, int y, bool rotated, int grab_x,
                            int grab_y) override
    {
        ++frames;
        draw_dragged_piece_frame(canvas, piece, x, y, rotated, sheet_view(), grab_x, grab_y);
    }
    // Red marks the hovered piece and black takes that mark back; the index selects from the shown
    // sheet's pieces.
    void draw_piece_outline(int piece, bool red) override
    {
        ::draw_piece_outline(canvas, sheet->pieces[static_cast<size_t>(piece)], red ? clRed : clBlack, sheet_view());
    }
    // Cut highlights come out as rectangles, which marks_of records as kind 1.
    void draw_cut_highlight(int cut, bool highlighted) override
    {
        ::draw_cut_highlight(canvas, sheet->cuts[static_cast<size_t>(cut)], highlighted, sheet_view());
    }
    void show_status_text(const my_w_string& text) override { status.push_back(utf8(text)); }
    void open_popup(const t_popup_choice& choice, int, int) override { popups.push_back(choice); }
    void show_error(const my_w_string& text) override { errors.push_back(utf8(text)); }
};

// The grid holds the two parts of two_piece_sheet, so pieces 0 and 1 find rows labelled "door" and
// "shelf".
class mouse_editing : public sheet_test {
protected:
    mouse_editing()
    {
        // Part ids come from the parts count, so these two get 0 and 1, the ids that
        // two_piece_sheet gives its pieces.
        add_part(400, 500, "door");
        add_part(300, 200, "shelf");
        sheet = two_piece_sheet();
        host.sheet = &sheet;
        host.parameters = &parameters;
        host.part_list = &parts;
        // The drawing spans window x 0..500 and the panel 500..650, both 300 high. Pointer x 520
        // is over the panel, and y 400 is below both.
        window.resize(800, 300);
        drawing = new QWidget(&window);
        drawing->setGeometry(0, 0, 500, 300);
        panel = new QWidget(&window);
        panel->setGeometry(500, 0, 150, 300);
        window.show();
        editor = new t_sheet_mouse_editing(drawing, panel, model, host);
        // Each time the model calls this, the model is written back into sheet and then the editor
        // is told the sheet was rewritten. This is why checks on sheet see each edit the model
        // takes.
        model.set_owner_window(this, [](void* self) {
            auto* t = static_cast<mouse_editing*>(self);
            t->write_back(t->sheet);
            t->editor->sheet_rewritten();
        });
        load(sheet);
    }
    // Runs pending deferred deletions before the members are destroyed, so objects scheduled that
    // way go while the panel and the editor still exist.
    ~mouse_editing() override { flush(); }

    // Only direct children of the panel that are labels count. A label scheduled for deletion
    // still counts until flush runs, which is why tests flush before checking for none.
    std::vector<t_dragged_piece_label*> labels() const
    {
        std::vector<t_dragged_piece_label*> out;
        for (auto* l : panel->findChildren<t_dragged_piece_label*>(Qt::FindDirectChildrenOnly))
            out.push_back(l);
        return out;
    }
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Drags piece 1 (300 x 200 at (404, 0)) from its middle onto the panel
    // and releases it there.
    t_dragged_piece_label* park_second_piece()
    {
        // Pixel (277, 50) is sheet point (554, 100), the middle of piece 1. Moving to x 520
        // crosses onto the panel, where the release parks the piece.
        editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
        editor->on_sheet_mouse_move(Qt::LeftButton, 520, 50);
        editor->on_sheet_mouse_up(Qt::LeftButton, 520, 50);
        const auto l = labels();
        // Null unless exactly one label is on the panel, so a refused park gives null.
        return l.size() == 1 ? l[0] : nullptr;
    }

    // Drags a label by its (5, 5) to the drawing's pixel (x, y) and
    // releases it there.
    void drop_label(t_dragged_piece_label& label, int x, int y)
    {
        // The label is taken at its own point (5, 5); the frame hangs from the pointer by that
        // grab, and the pointer is what arrives at (x, y).
        editor->on_parked_piece_mouse_down(label, Qt::LeftButton, 5, 5);
        // The panel adjoins the drawing at the window's top, so drawing pixel x is x - drawing
        // width - label.x() in the label's coordinates. For example, with the label at (20, 20),
        // drawing (300, 150) becomes label point (-220, 130).
        const int lx = x - drawing->width() - label.x();
        const int ly = y - label.y();
        editor->on_parked_piece_mouse_move(label, Qt::LeftButton, lx, ly);
        editor->on_parked_piece_mouse_up(label, Qt::LeftButton, lx, ly);
    }

    QWidget window;
    QWidget* drawing;
    QWidget* panel;
    fake_host host;
    t_sheet_mouse_editing* editor;
    t_solution_fractional_2d sheet;
};

TEST_F(mouse_editing, a_piece_dragged_to_a_free_area_moves_there)
{
    editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
    // Pressing inside piece 1 holds it as a pointer into sheet.pieces.
    ASSERT_EQ(editor->held_piece, &sheet.pieces[1]);
    // 300 lower: into the lower left corner of the area the piece frees.
    editor->on_sheet_mouse_move(Qt::LeftButton, 277, 200);
    editor->on_sheet_mouse_up(Qt::LeftButton, 277, 200);
    EXPECT_EQ(editor->held_piece, nullptr);
    ASSERT_EQ(sheet.num_pieces(), 2);
    // 150 pixels down is 300 units, so top_y goes from 0 to 300. Then 300 + 200 = 500 meets the
    // sheet's bottom edge, while top_x stays 404.
    EXPECT_DOUBLE_EQ(d(sheet.pieces[1].top_y), 300);
    EXPECT_DOUBLE_EQ(d(sheet.pieces[1].top_x), 404);
    EXPECT_EQ(check_model(model), "");
    EXPECT_EQ(check_coverage(model), "");
}

TEST_F(mouse_editing, a_parked_piece_waits_on_the_panel_and_can_be_dropped_back)
{
    t_dragged_piece_label* label = park_second_piece();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(sheet.num_pieces(), 1);
    // The label shows the piece's length and width on two lines, in sheet units.
    EXPECT_EQ(label->text().toStdString(), "300x\n200");
    // The parked piece keeps its size, but its corner moves to the origin: it now runs from 0 to
    // 300.
    EXPECT_DOUBLE_EQ(d(label->piece->top_x), 0);
    EXPECT_DOUBLE_EQ(d(label->piece->bottom_x), 300);
    EXPECT_EQ(editor->held_piece, nullptr);
    EXPECT_EQ(check_model(model), "");

    // Drawing point (300, 150) is sheet point (600, 300), inside waste 1 (404..1000 by 204..500),
    // where a 300 x 200 piece fits.
    drop_label(*label, 300, 150);
    flush();
    EXPECT_TRUE(labels().empty());
    ASSERT_EQ(sheet.num_pieces(), 2);
    // The id and the "shelf" label come back through the owner callback's write-back from the
    // part's grid row.
    EXPECT_EQ(sheet.pieces[1].id, 1);
    EXPECT_EQ(utf8(sheet.pieces[1].label), "shelf");
    EXPECT_EQ(editor->held_piece, nullptr);
    EXPECT_EQ(check_model(model), "");
    EXPECT_EQ(check_coverage(model), "");
}

TEST_F(mouse_editing, a_label_dropped_outside_every_waste_or_moved_right_goes_home)
{
    t_dragged_piece_label* label = park_second_piece();
    ASSERT_NE(label, nullptr);
    const QPoint home = label->pos();
    // Sheet point (200, 200) lies inside piece 0, so there is no free place there.
    drop_label(*label, 100, 100);  // over piece 0
    EXPECT_EQ(label->pos(), home);
    EXPECT_FALSE(label->carried());
    ASSERT_NE(label->piece, nullptr);

    // Label points (5, 5) to (30, 40) keep the pointer over the panel and off the drawing, so the
    // release only puts the label back home.
    editor->on_parked_piece_mouse_down(*label, Qt::LeftButton, 5, 5);
    editor->on_parked_piece_mouse_move(*label, Qt::LeftButton, 30, 40);
    editor->on_parked_piece_mouse_up(*label, Qt::LeftButton, 30, 40);
    EXPECT_EQ(label->pos(), home);
    EXPECT_EQ(sheet.num_pieces(), 1);
}

TEST_F(mouse_editing, a_parked_piece_of_another_material_or_unknown_part_is_refused)
{
    t_dragged_piece_label* label = park_second_piece();
    ASSERT_NE(label, nullptr);
    // The first drop goes onto a sheet whose material differs from the piece's Oak.
    sheet.sheet.material = my_w_string(u"Birch");
    drop_label(*label, 300, 150);
    sheet.sheet.material = my_w_string(u"Oak");
    // Id 9 matches neither of the two parts. This refusal gives the same material message, as the
    // two equal errors below show.
    label->piece->id = 9;
    drop_label(*label, 300, 150);
    EXPECT_EQ(host.errors, std::vector<std::string>(2, "Cannot move parts between sheets of different materials!"));
    EXPECT_EQ(sheet.num_pieces(), 1);
    ASSERT_EQ(labels().size(), 1u);
    EXPECT_NE(label->piece, nullptr);
}

TEST_F(mouse_editing, a_release_over_the_panel_without_a_label_is_a_release_elsewhere)
{
    // There is no move between press and release, so no label is ever made. The release at x 520
    // counts as a move of 243 pixels (486 units), which would put top_x at 890, past the sheet's
    // edge.
    editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
    editor->on_sheet_mouse_up(Qt::LeftButton, 520, 50);
    // Taken as a move to the right, which the model settles in the corner
    // of the area the piece frees; nothing is parked.
    EXPECT_TRUE(labels().empty());
    ASSERT_EQ(sheet.num_pieces(), 2);
    // 700 + 300 ends exactly at the sheet's right edge, 1000.
    EXPECT_DOUBLE_EQ(d(sheet.pieces[1].top_x), 700);
    EXPECT_EQ(editor->held_piece, nullptr);
    EXPECT_EQ(check_model(model), "");
}

TEST_F(mouse_editing, a_drag_that_left_a_label_and_ends_off_both_leaves_no_label)
{
    editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
    editor->on_sheet_mouse_move(Qt::LeftButton, 520, 50);
    ASSERT_EQ(labels().size(), 1u);
    // y 400 is below both the drawing and the panel, which are 300 high.
    editor->on_sheet_mouse_move(Qt::LeftButton, 520, 400);
    editor->on_sheet_mouse_up(Qt::LeftButton, 520, 400);
    flush();
    // Releasing off both widgets discards the label and leaves piece 1 on the sheet.
    EXPECT_TRUE(labels().empty());
    EXPECT_EQ(sheet.num_pieces(), 2);
}

TEST_F(mouse_editing, back_over_the_drawing_the_label_made_on_the_way_goes)
{
    editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
    editor->on_sheet_mouse_move(Qt::LeftButton, 520, 50);
    ASSERT_EQ(labels().size(), 1u);
    editor->on_sheet_mouse_move(Qt::LeftButton, 300, 50);
    flush();
    EXPECT_TRUE(labels().empty());
    // Leaving the panel discards the label but does not end the drag: the piece is still held.
    EXPECT_EQ(editor->held_piece, &sheet.pieces[1]);
}

TEST_F(mouse_editing, with_grouped_sheets_parking_is_refused_and_the_piece_stays)
{
    host.grouped = true;
    park_second_piece();
    flush();
    EXPECT_TRUE(labels().empty());
    EXPECT_EQ(sheet.num_pieces(), 2);
    // One error for the whole drag, from the move onto the panel through the release.
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0],
              "Cannot move parts between sheets when identical sheets are grouped! Please ungroup them first!");
}

TEST_F(mouse_editing, a_right_press_while_dragging_turns_the_piece_and_opens_no_menu)
{
    editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
    // The right press lands inside the held piece. The turn shows only in manually_rotated until
    // the release.
    editor->on_sheet_mouse_down(Qt::RightButton, 280, 60);
    EXPECT_EQ(sheet.pieces[1].manually_rotated, 1);
    EXPECT_TRUE(host.popups.empty());
    // Turned, 200 x 300, it fits where it was.
    editor->on_sheet_mouse_up(Qt::LeftButton, 277, 50);
    ASSERT_EQ(sheet.num_pieces(), 2);
    // After the turn the length is 200, rotated is set, and the release clears the manual mark.
    EXPECT_DOUBLE_EQ(d(sheet.pieces[1].length), 200);
    EXPECT_EQ(sheet.pieces[1].rotated, 1);
    EXPECT_EQ(sheet.pieces[1].manually_rotated, 0);
    EXPECT_EQ(check_model(model), "");
}

TEST_F(mouse_editing, a_piece_that_may_not_turn_stays_as_it_is)
{
    // With grain on both the sheet and the piece and rotation forbidden, the right press leaves
    // manually_rotated at 0.
    sheet.sheet.grain = 1;
    sheet.pieces[1].grain = 1;
    sheet.pieces[1].allow_rotation = 0;
    editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
    editor->on_sheet_mouse_down(Qt::RightButton, 280, 60);
    EXPECT_EQ(sheet.pieces[1].manually_rotated, 0);
}

TEST_F(mouse_editing, a_right_press_on_a_waste_offers_the_label_and_insertion)
{
    // Pixel (450, 50) is sheet point (900, 100), inside waste 0 (708..1000 by 0..200).
    editor->on_sheet_mouse_down(Qt::RightButton, 450, 50);  // waste 0
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_TRUE(host.popups[0].items.waste_label);
    EXPECT_TRUE(host.popups[0].items.insert_piece);
    EXPECT_FALSE(host.popups[0].items.delete_piece);
    // popup_waste keeps the index of the waste the menu was opened for.
    EXPECT_EQ(editor->popup_waste, 0);

    // Once the sheet is accepted, the same press opens no second menu.
    sheet.accepted = 1;
    editor->on_sheet_mouse_down(Qt::RightButton, 450, 50);
    EXPECT_EQ(host.popups.size(), 1u);
}

TEST_F(mouse_editing, a_right_press_on_a_cut_asks_the_model)
{
    // The first cut, at x = 400, bounds piece 0: it can neither go nor
    // turn, so the menu opens with nothing to offer.
    editor->on_sheet_mouse_down(Qt::RightButton, 200, 120);
    // Pixel (200, 120) is sheet point (400, 240), on the cut at x = 400. The menu still opens
    // once, yet popup_cut stays -1.
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_EQ(editor->popup_cut, -1);
    EXPECT_FALSE(host.popups[0].items.remove_cut);
    EXPECT_FALSE(host.popups[0].items.change_cut_orientation);
    EXPECT_FALSE(host.popups[0].items.delete_piece);
}

TEST_F(mouse_editing, read_only_results_and_cuts_pick_nothing_up)
{
    // With read-only results, nothing can be picked up.
    host.read_only = true;
    editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
    EXPECT_EQ(editor->held_piece, nullptr);
    host.read_only = false;
    // Sheet point (402, 100) falls between piece 0's end at 400 and piece 1's start at 404, on the
    // cut's 4-wide band.
    editor->on_sheet_mouse_down(Qt::LeftButton, 201, 50);  // on the first cut's band
    EXPECT_EQ(editor->held_piece, nullptr);
}

TEST_F(mouse_editing, a_sheet_the_model_could_not_hold_is_not_edited)
{
    // Once the model is emptied, both left and right presses do nothing, even though the host
    // still shows the sheet.
    model.destroy();
    editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
    EXPECT_EQ(editor->held_piece, nullptr);
    editor->on_sheet_mouse_down(Qt::RightButton, 450, 50);
    EXPECT_TRUE(host.popups.empty());
}

TEST_F(mouse_editing, hovering_shows_the_position_in_sheet_units)
{
    // (101, 51) doubles to (202, 102). (499, 299) gives (998, 598), which is beyond the sheet's
    // width of 500, so the position shows as dashes.
    editor->on_sheet_mouse_move(Qt::NoButton, 101, 51);
    editor->on_sheet_mouse_move(Qt::NoButton, 499, 299);
    EXPECT_EQ(host.status, (std::vector<std::string>{"(202, 102)", "(-, -)"}));
}

TEST_F(mouse_editing, clearing_the_results_frees_the_parked_pieces)
{
    ASSERT_NE(park_second_piece(), nullptr);
    // No flush is needed here: the labels are gone from the panel as soon as this returns.
    editor->destroy_dragged_piece_labels();
    EXPECT_TRUE(labels().empty());
}

using frame = std::tuple<int, int, int, int>;

// Keeps only the inverted frames, in the order drawn, each as its two corners.
std::vector<frame> frames_of(const TRecordingCanvas& canvas)
{
    std::vector<frame> out;
    for (const t_canvas_record& r : canvas.records())
        if (r.what == t_canvas_record::kind::focus_rect)
            out.emplace_back(r.x1, r.y1, r.x2, r.y2);
    return out;
}

// Reads the inverted frames as the screen shows them: each one drawn where
// none is shown, or drawn again where it is shown, which takes it back.
// Empty when that holds and no frame is left; else what went wrong.
std::string frames_taken_back(const TRecordingCanvas& canvas)
{
    // The frame now on the picture, if there is one.
    std::optional<frame> shown;
    for (const frame& f : frames_of(canvas)) {
        // The same frame drawn twice cancels out. Any other frame drawn while one is shown means
        // the earlier frame was never taken back.
        if (shown == f)
            shown.reset();
        else if (shown)
            return "a frame drawn before the one shown was taken back";
        else
            shown = f;
    }
    return shown ? "a frame is left on the picture" : "";
}

// A mark's kind and colour with its first corner: enough to tell which item was marked and whether
// it was marked or taken back.
struct outline_mark {
    int kind;  // 0 piece outline, 1 cut band
    TColor color;
    int x1, y1;
    bool operator==(const outline_mark&) const = default;
};

// Polylines are piece outlines, kept by their first point, and rectangles are cut bands. Frames
// and every other record are skipped.
std::vector<outline_mark> marks_of(const TRecordingCanvas& canvas)
{
    std::vector<outline_mark> out;
    for (const t_canvas_record& r : canvas.records()) {
        if (r.what == t_canvas_record::kind::polyline)
            out.push_back({0, r.pen.Color, r.points.front().x, r.points.front().y});
        else if (r.what == t_canvas_record::kind::rectangle)
            out.push_back({1, r.pen.Color, r.x1, r.y1});
    }
    return out;
}

TEST_F(mouse_editing, the_dragged_frame_follows_the_pointer_turns_and_is_gone_after_the_drop)
{
    // Piece 1, 300 x 200 at (404, 0), shows as 150 x 100 pixels at (202, 0);
    // it is taken at (277, 50).
    editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
    EXPECT_TRUE(editor->frame_drawn());
    editor->on_sheet_mouse_move(Qt::LeftButton, 277, 200);
    editor->on_sheet_mouse_down(Qt::RightButton, 277, 200);  // turned
    editor->on_sheet_mouse_move(Qt::LeftButton, 260, 210);
    // Each place appears twice, drawn and then taken back: the press at (202, 0), then the move
    // 150 pixels down to (202, 150). The turn draws 100 x 150 at the same corner. The move by
    // (-17, +10) gives (185, 160), which is not yet taken back.
    const std::vector<frame> expected = {
        {202, 0, 352, 100},   {202, 0, 352, 100},  {202, 150, 352, 250}, {202, 150, 352, 250},
        {202, 150, 302, 300}, {202, 150, 302, 300}, {185, 160, 285, 310},
    };
    EXPECT_EQ(frames_of(host.canvas), expected);
    editor->on_sheet_mouse_up(Qt::LeftButton, 260, 210);
    // The release takes back that last frame, leaving none drawn.
    EXPECT_EQ(frames_taken_back(host.canvas), "");
    EXPECT_FALSE(editor->frame_drawn());
    EXPECT_EQ(editor->held_piece, nullptr);
}

TEST_F(mouse_editing, a_refused_drop_takes_the_frame_back_and_outlines_the_piece_in_black)
{
    editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
    // The move by (-177, +10) puts the frame at (25, 10). Clearing the records keeps only what the
    // release draws.
    editor->on_sheet_mouse_move(Qt::LeftButton, 100, 60);
    host.canvas.clear_records();
    const t_solution_fractional_2d before = sheet;
    // Onto piece 0: no free place there.
    editor->on_sheet_mouse_up(Qt::LeftButton, 100, 60);
    // The release redraws only that frame, to take it back, then outlines piece 1 in black at its
    // old place (202, 0).
    const std::vector<frame> erased = {{25, 10, 175, 110}};
    EXPECT_EQ(frames_of(host.canvas), erased);
    EXPECT_EQ(marks_of(host.canvas), std::vector<outline_mark>({{0, clBlack, 202, 0}}));
    EXPECT_TRUE(sheet.same_layout(before, 1e-9));
    EXPECT_EQ(editor->held_piece, nullptr);
}

TEST_F(mouse_editing, escape_ends_a_drag_where_it_began)
{
    editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
    editor->on_sheet_mouse_down(Qt::RightButton, 277, 50);
    editor->on_sheet_mouse_move(Qt::LeftButton, 277, 200);
    const t_solution_fractional_2d before = sheet;
    // Escape is sent to the drawing widget itself; the accepted flag shows the editor handled it
    // there.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(drawing, &escape);
    EXPECT_TRUE(escape.isAccepted());
    EXPECT_EQ(frames_taken_back(host.canvas), "");
    EXPECT_EQ(editor->held_piece, nullptr);
    // Escape also undoes the pending turn.
    EXPECT_EQ(sheet.pieces[1].manually_rotated, 0);
    // The release that follows moves nothing.
    editor->on_sheet_mouse_up(Qt::LeftButton, 277, 200);
    EXPECT_TRUE(sheet.same_layout(before, 1e-9));
    EXPECT_EQ(check_model(model), "");

    // From a parked piece: the label goes back to its place.
    t_dragged_piece_label* label = park_second_piece();
    ASSERT_NE(label, nullptr);
    const QPoint home = label->pos();
    host.canvas.clear_records();
    editor->on_parked_piece_mouse_down(*label, Qt::LeftButton, 5, 5);
    // Label point (-300, 100) is over the drawing, so exactly one frame is drawn there.
    editor->on_parked_piece_mouse_move(*label, Qt::LeftButton, -300, 100);
    ASSERT_EQ(frames_of(host.canvas).size(), 1u);
    QCoreApplication::sendEvent(drawing, &escape);
    EXPECT_EQ(frames_taken_back(host.canvas), "");
    // Escape puts the label back home, and the piece stays parked.
    EXPECT_EQ(label->pos(), home);
    EXPECT_FALSE(label->carried());
    editor->on_parked_piece_mouse_up(*label, Qt::LeftButton, -300, 100);
    EXPECT_EQ(sheet.num_pieces(), 1);
    EXPECT_NE(label->piece, nullptr);
}

TEST_F(mouse_editing, a_new_picture_during_a_drag_gets_the_frame_again_and_a_new_sheet_ends_the_drag)
{
    editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
    editor->on_sheet_mouse_move(Qt::LeftButton, 277, 200);
    host.canvas.clear_records();  // the picture drawn anew
    // picture_replaced draws the frame once at its current place without taking one back, because
    // the fresh picture holds none.
    editor->picture_replaced();
    EXPECT_EQ(frames_of(host.canvas), std::vector<frame>({{202, 150, 352, 250}}));
    editor->on_sheet_mouse_move(Qt::LeftButton, 277, 210);
    // The move adds two records: the frame taken back and the frame drawn anew.
    EXPECT_EQ(frames_of(host.canvas).size(), 3u);

    const t_solution_fractional_2d before = sheet;
    host.canvas.clear_records();
    // sheet_replaced ends the drag without drawing anything.
    editor->sheet_replaced();
    EXPECT_TRUE(frames_of(host.canvas).empty());
    EXPECT_EQ(editor->held_piece, nullptr);
    EXPECT_FALSE(editor->frame_drawn());
    // A release after the drag has ended changes nothing.
    editor->on_sheet_mouse_up(Qt::LeftButton, 277, 210);
    EXPECT_TRUE(sheet.same_layout(before, 1e-9));

    // A label made on the way is dropped with the drag; the piece stays.
    editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
    editor->on_sheet_mouse_move(Qt::LeftButton, 520, 50);
    ASSERT_EQ(labels().size(), 1u);
    // sheet_replaced also discards a label made during the drag, once deferred deletions run.
    editor->sheet_replaced();
    flush();
    EXPECT_TRUE(labels().empty());
    editor->on_sheet_mouse_up(Qt::LeftButton, 520, 50);
    EXPECT_EQ(sheet.num_pieces(), 2);
}

TEST_F(mouse_editing, over_a_sheet_that_takes_no_edits_a_parked_piece_shows_no_frame_and_is_not_dropped)
{
    t_dragged_piece_label* label = park_second_piece();
    ASSERT_NE(label, nullptr);
    // Gate 0 marks the sheet accepted, gate 1 makes results read-only and gate 2 groups the
    // sheets. Each one alone must stop the drop.
    for (const int gate : {0, 1, 2}) {
        SCOPED_TRACE(gate);
        sheet.accepted = gate == 0;
        host.read_only = gate == 1;
        host.grouped = gate == 2;
        host.canvas.clear_records();
        drop_label(*label, 300, 150);
        EXPECT_TRUE(frames_of(host.canvas).empty());
        EXPECT_EQ(sheet.num_pieces(), 1);
        ASSERT_EQ(labels().size(), 1u);
        EXPECT_FALSE(label->carried());
    }
}

TEST_F(mouse_editing, hover_marks_are_drawn_and_taken_back_once)
{
    editor->on_sheet_mouse_move(Qt::NoButton, 277, 50);   // piece 1
    editor->on_sheet_mouse_move(Qt::NoButton, 280, 60);   // still piece 1
    editor->on_sheet_mouse_move(Qt::NoButton, 450, 50);   // a waste
    editor->on_sheet_mouse_move(Qt::NoButton, 100, 100);  // piece 0
    editor->on_sheet_mouse_move(Qt::NoButton, 200, 120);  // the cut at x = 400
    editor->on_sheet_mouse_move(Qt::NoButton, 201, 130);  // still that cut
    editor->on_sheet_mouse_move(Qt::NoButton, 450, 50);   // a waste
    // Six marks for seven moves. Piece 1 is marked red and taken back in black at the waste. Piece
    // 0 is red, then black at the cut. The cut is red, then lime back at the waste. Moves within
    // the same item draw nothing.
    const std::vector<outline_mark> expected = {
        {0, clRed, 202, 0},   {0, clBlack, 202, 0}, {0, clRed, 0, 0},
        {0, clBlack, 0, 0},   {1, clRed, 200, 0},   {1, clLime, 200, 0},
    };
    EXPECT_EQ(marks_of(host.canvas), expected);
    // Over a waste, nothing stays marked.
    EXPECT_EQ(editor->hovered_cut, -1);
    EXPECT_EQ(editor->outlined_piece, -1);
}

TEST_F(mouse_editing, a_panel_set_apart_from_the_drawing_still_works_under_the_pointer)
{
    // A scroll bar's width to the right of the drawing, and lower down.
    panel->setGeometry(520, 40, 150, 260);
    editor->on_sheet_mouse_down(Qt::LeftButton, 277, 50);
    // x 510 falls in the 20-pixel gap between the drawing and the panel, so no label is made.
    editor->on_sheet_mouse_move(Qt::LeftButton, 510, 50);  // over the gap
    EXPECT_TRUE(labels().empty());
    editor->on_sheet_mouse_move(Qt::LeftButton, 540, 60);
    ASSERT_EQ(labels().size(), 1u);
    // The label sits at the pointer in panel coordinates: (540 - 520, 60 - 40) = (20, 20).
    EXPECT_EQ(labels()[0]->pos(), QPoint(20, 20));
    editor->on_sheet_mouse_up(Qt::LeftButton, 540, 60);
    ASSERT_EQ(sheet.num_pieces(), 1);

    // Taken at (5, 5) and brought over the drawing's (300, 150): the frame
    // hangs from the pointer by that grab, and the piece lands there.
    t_dragged_piece_label* label = labels()[0];
    host.canvas.clear_records();
    editor->on_parked_piece_mouse_down(*label, Qt::LeftButton, 5, 5);
    // Maps through global coordinates, because drop_label assumes the panel adjoins the drawing at
    // the top.
    const QPoint at = label->mapFromGlobal(drawing->mapToGlobal(QPoint(300, 150)));
    editor->on_parked_piece_mouse_move(*label, Qt::LeftButton, at.x(), at.y());
    // The frame's corner is the pointer minus the grab, (295, 145), and 300 x 200 units show as
    // 150 x 100 pixels.
    EXPECT_EQ(frames_of(host.canvas), std::vector<frame>({{295, 145, 445, 245}}));
    editor->on_parked_piece_mouse_up(*label, Qt::LeftButton, at.x(), at.y());
    EXPECT_EQ(frames_taken_back(host.canvas), "");
    EXPECT_EQ(sheet.num_pieces(), 2);
    EXPECT_EQ(check_model(model), "");
}

}  // namespace
