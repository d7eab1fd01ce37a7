#include "ui/application.h"

#include <exception>

#include "ui/dialog_responder.h"

namespace {

// The text of the exception being handled.
QString current_exception_message()
{
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QString();
    }
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void TApplication::setTitle(const QString& title)
{
    setApplicationDisplayName(title);
}

QString TApplication::Title() const
{
    return applicationDisplayName();
}

int TApplication::Run()
{
    // Each loop consumes the request to end it, so that a program driven
    // twice in one process (tests) runs its second loop afresh.
    if (terminated_) {
        terminated_ = false;
        return 0;
    }
    const int result = exec();
    terminated_ = false;
    return result;
}

void TApplication::Terminate()
{
    terminated_ = true;
    quit();
}

void TApplication::ShowException(const QString& message)
{
    MessageDlg(message, mtError, mbOK);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        show_current_exception();
        return false;
    }
}

void show_current_exception()
{
    const QString message = current_exception_message();
    try {
        if (TApplication* app = Application())
            app->ShowException(message);
        else
            MessageDlg(message, mtError, mbOK);
    } catch (...) {
        // Nothing may leave an event handler; an error box that fails is
        // dropped.
    }
}

TApplication* Application()
{
    return dynamic_cast<TApplication*>(QCoreApplication::instance());
}

int run_start_up(const std::function<int()>& steps)
{
    try {
        return steps();
    } catch (...) {
        show_current_exception();
        return 0;
    }
}

void process_messages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

t_busy_cursor::t_busy_cursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

t_busy_cursor::~t_busy_cursor()
{
    QApplication::restoreOverrideCursor();
}
