#include "arrange/sheet_mouse_editing.h"

#include <QMouseEvent>
#include <QWidget>

t_sheet_mouse_editing::t_sheet_mouse_editing(QWidget* drawing, const bool* run_in_progress,
                                             const bool* results_from_file)
    : QObject(drawing), run_in_progress_(run_in_progress), results_from_file_(results_from_file)
{
    drawing->setMouseTracking(true);
    drawing->installEventFilter(this);
}

bool t_sheet_mouse_editing::editing_allowed() const
{
    return !*run_in_progress_ && !*results_from_file_;
}

void t_sheet_mouse_editing::mouse_move(int x, int y)
{
    (void)x;
    (void)y;
}

void t_sheet_mouse_editing::mouse_down(int x, int y)
{
    (void)x;
    (void)y;
}

void t_sheet_mouse_editing::mouse_up(int x, int y)
{
    (void)x;
    (void)y;
}

bool t_sheet_mouse_editing::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        mouse_move(p.x(), p.y());
        break;
    }
    case QEvent::MouseButtonPress: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        mouse_down(p.x(), p.y());
        break;
    }
    case QEvent::MouseButtonRelease: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        mouse_up(p.x(), p.y());
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
