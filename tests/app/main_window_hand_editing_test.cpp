// Hand editing on the real main window after a run: a piece dragged to a
// free area, one parked beside the drawing and dragged back, and the
// pop-up of a waste.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>

#include "ui/image_control.h"
#include "../engine/engine_jobs.h"
#include "app/main_window.h"
#include "app/optimization_progress_window.h"
#include "arrange/dragged_piece_labels.h"
#include "arrange/manual_arrange_2d.h"
#include "arrange/sheet_mouse_editing.h"
#include "main_window_fixture.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/panel.h"

namespace {

class main_window_hand_editing : public main_window_fixture {
protected:
    main_window_hand_editing()
    {
        make_quick(engine_);
        f_optimization_progress_window = &progress_;
        add_part(engine_, "Oak", "600", "400", 1);
        add_part(engine_, "Oak", "300", "200", 1);
        add_stock(engine_, "Oak", "1500", "1000", 1);
        Tf_main_window& w = window();
        f_main_window = &w;
        w.start_tbClick();
        w.pcMain->setCurrentWidget(w.tsResults);
        w.pTmp->show();
        QApplication::processEvents();
        w.show_sheet();
    }
    ~main_window_hand_editing() override
    {
        f_optimization_progress_window = nullptr;
        f_main_window = nullptr;
    }

    t_solution_fractional_2d& sheet() { return *window().shown_sheet(); }

    // The drawing's pixel of a sheet position.
    QPoint pixel(double x, double y)
    {
        const t_sheet_view_state& v = window().sheet_view;
        const double s = v.sheet_scale;
        return QPoint(v.sheet_margin_x + static_cast<int>(x * s), v.sheet_margin_y + static_cast<int>(y * s));
    }
    QPoint middle_of_piece(int i)
    {
        const t_piece_fractional_2d& p = sheet().pieces[static_cast<size_t>(i)];
        return pixel((p.top_x.to_double() + p.bottom_x.to_double()) / 2,
                     (p.top_y.to_double() + p.bottom_y.to_double()) / 2);
    }
    // The largest waste.
    int largest_waste()
    {
        int best = -1;
        double area = 0;
        for (int i = 0; i < sheet().num_wastes(); ++i) {
            const t_waste_fractional_2d& w = sheet().wastes[static_cast<size_t>(i)];
            const double a = w.length.to_double() * w.width.to_double();
            if (a > area && !w.is_trim) {
                area = a;
                best = i;
            }
        }
        return best;
    }

    static void send(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button,
                          type == QEvent::MouseMove ? Qt::MouseButtons(Qt::LeftButton) : held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    std::vector<t_dragged_piece_label*> labels()
    {
        std::vector<t_dragged_piece_label*> out;
        for (auto* l : window().pTmp->findChildren<t_dragged_piece_label*>(Qt::FindDirectChildrenOnly))
            out.push_back(l);
        return out;
    }
    // The model holds what the sheet shows.
    void expect_model_follows_sheet()
    {
        const t_solution_single_sheet_2d_int* layout = window().arrange_model().layout();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->piece_count, sheet().num_pieces());
    }

    Tf_optimization_progress_window progress_;
};

TEST_F(main_window_hand_editing, move_park_and_drop_back_with_the_mouse)
{
    Tf_main_window& w = window();
    ASSERT_NE(w.shown_sheet(), nullptr);
    ASSERT_EQ(sheet().num_pieces(), 2);
    ASSERT_GT(w.sheet_view.sheet_scale, 0.0);
    QWidget* image = w.im_sheet;

    // Move the small piece to the corner of the largest waste.
    const int small = sheet().pieces[0].length.to_double() < 400 ? 0 : 1;
    const int k = largest_waste();
    ASSERT_GE(k, 0);
    const t_waste_fractional_2d target = sheet().wastes[static_cast<size_t>(k)];
    const t_piece_fractional_2d before = sheet().pieces[static_cast<size_t>(small)];
    const QPoint grab = middle_of_piece(small);
    const QPoint shift = pixel(target.top_x.to_double(), target.top_y.to_double()) -
                         pixel(before.top_x.to_double(), before.top_y.to_double());
    const QPoint drop = grab + shift + QPoint(2, 2);
    send(image, QEvent::MouseButtonPress, Qt::LeftButton, grab);
    send(image, QEvent::MouseMove, Qt::NoButton, drop);
    send(image, QEvent::MouseButtonRelease, Qt::LeftButton, drop);
    ASSERT_EQ(sheet().num_pieces(), 2);
    bool moved = false;
    for (const t_piece_fractional_2d& p : sheet().pieces)
        moved = moved || (p.id == before.id && p.top_x.to_double() >= target.top_x.to_double() - 1e-6 &&
                          p.top_y.to_double() >= target.top_y.to_double() - 1e-6 &&
                          (p.top_x.to_double() != before.top_x.to_double() ||
                           p.top_y.to_double() != before.top_y.to_double()));
    EXPECT_TRUE(moved);
    expect_model_follows_sheet();

    // Park a piece beside the drawing: a label appears, the sheet loses it.
    const QPoint over_panel = image->mapFromGlobal(w.pTmp->mapToGlobal(QPoint(10, 30)));
    send(image, QEvent::MouseButtonPress, Qt::LeftButton, middle_of_piece(0));
    send(image, QEvent::MouseMove, Qt::NoButton, over_panel);
    send(image, QEvent::MouseButtonRelease, Qt::LeftButton, over_panel);
    ASSERT_EQ(labels().size(), 1u);
    EXPECT_EQ(sheet().num_pieces(), 1);
    expect_model_follows_sheet();
    // A picture of the edited sheet with its parked piece, for a person to
    // look at.
    w.redraw_sheet();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(KW_TEST_OUTPUT_DIR "/edited-sheet-with-parked-piece.png")));

    // Drag the label back onto the largest waste: the piece is placed.
    t_dragged_piece_label* label = labels()[0];
    const t_waste_fractional_2d free = sheet().wastes[static_cast<size_t>(largest_waste())];
    const QPoint onto = pixel(free.top_x.to_double() + 10, free.top_y.to_double() + 10);
    // The label's coordinates of that drawing pixel.
    const QPoint in_label = label->mapFromGlobal(image->mapToGlobal(onto));
    send(label, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(0, 0));
    send(label, QEvent::MouseMove, Qt::NoButton, in_label);
    send(label, QEvent::MouseButtonRelease, Qt::LeftButton, in_label);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(labels().empty()) << free.top_x.to_double() << "," << free.top_y.to_double() << " "
                                  << free.length.to_double() << "x" << free.width.to_double() << " scale " << w.sheet_view.sheet_scale
                                  << " " << dialogs_.texts().join("|").toStdString();
    EXPECT_EQ(sheet().num_pieces(), 2);
    expect_model_follows_sheet();
    EXPECT_TRUE(dialogs_.records().empty()) << dialogs_.texts().join("|").toStdString();
}

namespace {

// The box around the pixels where two pictures differ; empty when none do.
QRect changed_area(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

TEST_F(main_window_hand_editing, the_frame_of_a_dragged_piece_shows_on_the_picture_until_the_drop)
{
    Tf_main_window& w = window();
    TImage* image = w.im_sheet;
    const int small = sheet().pieces[0].length.to_double() < 400 ? 0 : 1;
    const t_piece_fractional_2d piece = sheet().pieces[static_cast<size_t>(small)];
    const QRect shown(pixel(piece.top_x.to_double(), piece.top_y.to_double()),
                      pixel(piece.bottom_x.to_double(), piece.bottom_y.to_double()) - QPoint(1, 1));
    const QPoint grab = middle_of_piece(small);
    const int k = largest_waste();
    ASSERT_GE(k, 0);
    const t_waste_fractional_2d target = sheet().wastes[static_cast<size_t>(k)];
    const QPoint way = pixel(target.top_x.to_double(), target.top_y.to_double()) -
                       pixel(piece.top_x.to_double(), piece.top_y.to_double()) + QPoint(2, 2);

    // Over the piece it is outlined; picked up, its frame comes on top.
    send(image, QEvent::MouseMove, Qt::NoButton, grab);
    const QImage outlined = image->picture().copy();
    send(image, QEvent::MouseButtonPress, Qt::LeftButton, grab);
    EXPECT_TRUE(w.sheet_editor()->frame_drawn());
    // Half way: the frame alone has moved over the picture, as large as the
    // piece shows, the grab point where it was on the piece.
    const QPoint half = grab + way / 2;
    send(image, QEvent::MouseMove, Qt::NoButton, half);
    QApplication::processEvents();
    const QRect frame = changed_area(outlined, image->picture());
    EXPECT_EQ(frame, shown.translated(way / 2)) << "frame " << frame.x() << "," << frame.y() << " "
                                                 << frame.width() << "x" << frame.height();
    // A picture of the drag, for a person to look at.
    EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(KW_TEST_OUTPUT_DIR "/dragging-a-piece.png")));

    // Dropped on the way's end: the piece is moved and no frame is left.
    send(image, QEvent::MouseMove, Qt::NoButton, grab + way);
    send(image, QEvent::MouseButtonRelease, Qt::LeftButton, grab + way);
    EXPECT_FALSE(w.sheet_editor()->frame_drawn());
    EXPECT_EQ(w.sheet_editor()->held_piece, nullptr);
    const QImage dropped = image->picture().copy();
    w.redraw_sheet();
    EXPECT_EQ(changed_area(dropped, image->picture()), QRect());
    expect_model_follows_sheet();

    // From a parked piece: its frame shows over the drawing, and is gone
    // when it is dropped.
    const QPoint over_panel = image->mapFromGlobal(w.pTmp->mapToGlobal(QPoint(10, 30)));
    send(image, QEvent::MouseButtonPress, Qt::LeftButton, middle_of_piece(0));
    send(image, QEvent::MouseMove, Qt::NoButton, over_panel);
    send(image, QEvent::MouseButtonRelease, Qt::LeftButton, over_panel);
    ASSERT_EQ(labels().size(), 1u);
    w.redraw_sheet();
    const QImage before = image->picture().copy();
    t_dragged_piece_label* label = labels()[0];
    const t_waste_fractional_2d free = sheet().wastes[static_cast<size_t>(largest_waste())];
    const QPoint onto = pixel(free.top_x.to_double() + 10, free.top_y.to_double() + 10);
    const QPoint in_label = label->mapFromGlobal(image->mapToGlobal(onto));
    send(label, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(0, 0));
    send(label, QEvent::MouseMove, Qt::NoButton, in_label);
    EXPECT_TRUE(w.sheet_editor()->frame_drawn());
    const QRect parked_frame = changed_area(before, image->picture());
    // The label was taken at its corner, which stands for the piece's: the
    // frame lies where the piece would land, its corner as far from the
    // pointer as the sheet's corner is from the drawing's.
    EXPECT_EQ(parked_frame.topLeft(), onto + QPoint(w.sheet_view.sheet_margin_x, w.sheet_view.sheet_margin_y));
    send(label, QEvent::MouseButtonRelease, Qt::LeftButton, in_label);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(labels().empty());
    EXPECT_FALSE(w.sheet_editor()->frame_drawn());
    EXPECT_EQ(sheet().num_pieces(), 2);
    expect_model_follows_sheet();
    EXPECT_TRUE(dialogs_.records().empty()) << dialogs_.texts().join("|").toStdString();
}

TEST_F(main_window_hand_editing, a_right_press_on_a_waste_offers_label_and_insertion)
{
    Tf_main_window& w = window();
    const int k = largest_waste();
    ASSERT_GE(k, 0);
    const t_waste_fractional_2d& waste = sheet().wastes[static_cast<size_t>(k)];
    const QPoint at = pixel((waste.top_x.to_double() + waste.bottom_x.to_double()) / 2,
                            (waste.top_y.to_double() + waste.bottom_y.to_double()) / 2);
    send(w.im_sheet, QEvent::MouseButtonPress, Qt::RightButton, at);
    EXPECT_TRUE(w.pm_layout->isVisible());
    EXPECT_TRUE(w.WasteLabel_mi->isEnabled());
    EXPECT_TRUE(w.insert_piece_mi->isEnabled());
    EXPECT_FALSE(w.delete_piece_mi->isEnabled());
    w.pm_layout->hide();
}

}  // namespace
