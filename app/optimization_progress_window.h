#pragma once
// The small modeless window shown while a run goes on: a progress bar that
// only tells that work goes on (it fills and starts again), and a Stop
// button that asks the engine to stop and hides the window. The main
// window stays disabled until the engine has returned.
//
// report_run_progress is the engine's progress function. On the thread
// that runs the message loop it advances the main window's run counter,
// moves the bar and lets pending window messages run (repaints, a click on
// Stop). Called on any other thread it touches no widget: it only counts
// the call, atomically.

#include <QProgressBar>

#include "ui/form.h"

class Tf_optimization_progress_window : public TForm {
public:
    explicit Tf_optimization_progress_window(QWidget* parent = nullptr);

    // Centred on the window and kept above it.
    void show_over(QWidget* window);

    void bbStopClick();

    QProgressBar* pb_optimization_progress;
    TButton* bbStop;
};

// Made by start-up; one for the whole run of the program.
extern Tf_optimization_progress_window* f_optimization_progress_window;

void report_run_progress();

// The progress calls that arrived on threads other than the UI thread
// since the program started.
int progress_calls_off_ui_thread();
