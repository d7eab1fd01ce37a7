/*
 * Builds the small progress window and the progress function the engine calls during a run. The
 * constructor lays out the bar and Stop button at a fixed height, show_over places the window
 * above another before showing it modeless, and Stop asks the engine to stop and hides it.
 * report_run_progress works through the global window pointers, so it does nothing until the main
 * window exists.
 */
#include "app/optimization_progress_window.h"

#include <QCoreApplication>
#include <algorithm>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>
#include <atomic>

#include "app/main_window.h"
#include "engine/cutting_engine.h"
#include "ui/application.h"
#include "ui/text_conversion.h"
#include "translations/ui_texts.h"

Tf_optimization_progress_window* f_optimization_progress_window = nullptr;

namespace {

// Relaxed ordering is enough because the value is only a count and publishes no other data.
std::atomic<int> off_thread_calls{0};

bool on_ui_thread()
{
    // Also false before an application object exists, so such calls are counted as off-thread.
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace

Tf_optimization_progress_window::Tf_optimization_progress_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_optimization_progress_window");
    setWindowTitle(QStringLiteral("Optimizing..."));
    // No border icons: the run ends by itself or by Stop.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setMinimumWidth(200);

    pb_optimization_progress = new QProgressBar(this);
    pb_optimization_progress->setObjectName("pb_optimization_progress");
    pb_optimization_progress->setRange(0, 100);
    pb_optimization_progress->setValue(0);
    pb_optimization_progress->setTextVisible(false);
    bbStop = new TButton(qstring_from_utf8(ui_texts.stop), this);
    bbStop->setObjectName("bbStop");
    QObject::connect(bbStop, &QPushButton::clicked, this, guarded([this] { bbStopClick(); }));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(pb_optimization_progress);
    layout->addWidget(bbStop, 0, Qt::AlignHCenter);
    resize(std::max(sizeHint().width(), 260), sizeHint().height());
    layout->activate();
    // The layout is activated first so that the button has its final position; the height then
    // ends 20 below it, matching the bottom margin.
    setFixedHeight(bottom_of(bbStop) + 20);
}

void Tf_optimization_progress_window::show_over(QWidget* window)
{
    bbStop->setText(qstring_from_utf8(ui_texts.stop));
    if (window) {
        // A pop-up kept above the main window without being its child, so
        // that disabling the main window leaves Stop working.
        winId();
        if (QWindow* handle = windowHandle())
            handle->setTransientParent(window->windowHandle());
        move(window->geometry().center() - rect().center());
    }
    show_modeless();
}

void Tf_optimization_progress_window::bbStopClick()
{
    if (cutting_engine)
        cutting_engine->request_stop();
    hide();
}

void report_run_progress()
{
    if (!on_ui_thread()) {
        off_thread_calls.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    if (!f_main_window)
        return;
    ++f_main_window->run_counter;
    if (f_optimization_progress_window) {
        QProgressBar* bar = f_optimization_progress_window->pb_optimization_progress;
        // Taking max with 1 keeps the modulo from dividing by zero; with the range 0..100, a
        // counter of 250 puts the bar at 50, so it fills and starts again.
        const int maximum = std::max(bar->maximum(), 1);
        bar->setValue(f_main_window->run_counter % maximum);
    }
    // Running pending messages here is what lets a click on Stop be handled while the engine is
    // still working.
    process_messages();
}

int progress_calls_off_ui_thread()
{
    return off_thread_calls.load(std::memory_order_relaxed);
}
