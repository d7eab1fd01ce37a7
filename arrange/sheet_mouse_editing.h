#pragma once
// The mouse handlers of the sheet drawing, through which the user edits a
// layout by hand. They never act while a run is in progress or while the
// results on screen were read from a project file. For now they take the
// mouse events of the drawing and edit nothing; the hand editing fills them.

#include <QObject>

class QWidget;

class t_sheet_mouse_editing : public QObject {
public:
    // Watches the drawing's mouse moves, presses and releases; the two
    // flags belong to the main window and are read at every event.
    t_sheet_mouse_editing(QWidget* drawing, const bool* run_in_progress, const bool* results_from_file);

    // Whether a mouse event may edit the layout now.
    bool editing_allowed() const;

    void mouse_move(int x, int y);
    void mouse_down(int x, int y);
    void mouse_up(int x, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const bool* run_in_progress_;
    const bool* results_from_file_;
};
