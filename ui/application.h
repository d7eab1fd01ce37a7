#pragma once
// The application object and its message loop.
//
// An exception that escapes an event handler is shown in an error box and
// the loop goes on; an exception that escapes a start-up step is shown and
// the program ends (run_start_up). An exception that is not a
// std::exception is shown with an empty message.
//
// Qt's widget code is built without exception support: an exception that
// unwinds through it (a click handler called from a mouse event) still
// reaches the loop and is shown, but skips Qt's own clean-up on the way.
// Handlers connected to widget signals are therefore wrapped in guarded(),
// which shows the exception before it leaves the handler.

#include <QApplication>
#include <QString>
#include <functional>
#include <utility>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    // The name shown in the task bar and in the title of plain message
    // boxes.
    void setTitle(const QString& title);
    QString Title() const;

    // The message loop; returns at once when Terminate came first. The
    // request to terminate ends with the loop it ended.
    int Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // The error box of an exception that reached the loop.
    void ShowException(const QString& message);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool terminated_ = false;
};

// Shows the exception being handled (call it inside a catch block) in the
// error box.
void show_current_exception();

template <typename Handler>
class t_guarded_handler {
public:
    explicit t_guarded_handler(Handler handler) : handler_(std::move(handler)) {}

    template <typename... Args>
    auto operator()(Args&&... args) -> decltype(std::declval<Handler&>()(std::forward<Args>(args)...), void())
    {
        try {
            handler_(std::forward<Args>(args)...);
        } catch (...) {
            show_current_exception();
        }
    }

private:
    Handler handler_;
};

// An event handler whose exceptions are shown where they are raised:
// connect(button, &QPushButton::clicked, this, guarded([this] { ... })).
template <typename Handler>
t_guarded_handler<Handler> guarded(Handler handler)
{
    return t_guarded_handler<Handler>(std::move(handler));
}

// The application object, or null before it exists.
TApplication* Application();

// Runs the start-up steps; an exception that escapes them is shown and the
// result is 0, the program's exit code.
int run_start_up(const std::function<int()>& steps);

// Lets the windows handle every pending event (repaints, a click on Stop)
// in the middle of a long command.
void process_messages();

// The hourglass cursor for the life of the object; guards nest.
class t_busy_cursor {
public:
    t_busy_cursor();
    ~t_busy_cursor();
    t_busy_cursor(const t_busy_cursor&) = delete;
    t_busy_cursor& operator=(const t_busy_cursor&) = delete;
};
