/*
 * Checks the application layer's error handling and event-loop helpers. Exceptions thrown by
 * queued calls, timer callbacks, start-up code and guarded click handlers are each shown as one
 * message while processing continues. Busy-cursor guards nest, process_messages runs queued calls,
 * and Terminate ends a single Run. A t_scripted_responder is told in advance how many messages to
 * answer with mrOk and records each one, so tests check the texts and the count of messages shown.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <utility>
#include <stdexcept>

#include "ui/application.h"
#include "scripted_responder.h"

namespace {

// Runs the event loop until the events posted so far and a short timer have
// been handled.
void run_loop_briefly()
{
    QEventLoop loop;
    // 20 ms is longer than the 5 ms timer in the exception test, so that timer fires before the
    // loop quits.
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

TEST(Application, ExceptionInAHandlerIsShownAndTheLoopGoesOn)
{
    t_scripted_responder dialogs;
    // One answer is queued for each of the two throwing handlers.
    dialogs.expect_message(mrOk);
    dialogs.expect_message(mrOk);
    QObject receiver;
    int later_handlers_run = 0;
    QMetaObject::invokeMethod(
        &receiver, [] { throw std::runtime_error("Cannot read the picture"); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&receiver, [&] { ++later_handlers_run; }, Qt::QueuedConnection);
    // Throws an int, which is not a std::exception.
    QTimer::singleShot(0, &receiver, [] { throw 42; });
    QTimer::singleShot(5, &receiver, [&] { ++later_handlers_run; });
    run_loop_briefly();

    ASSERT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(dialogs.records()[0].text, "Cannot read the picture");
    EXPECT_EQ(dialogs.records()[0].message_kind, mtError);
    EXPECT_EQ(dialogs.records()[0].buttons, TMsgDlgButtons(mbOK));
    // Not a std::exception: shown with an empty message.
    EXPECT_EQ(dialogs.records()[1].text, "");
    // Both non-throwing handlers ran, so neither exception stopped the loop.
    EXPECT_EQ(later_handlers_run, 2);
}

TEST(Application, StartUpExceptionIsShownAndEndsWithZero)
{
    t_scripted_responder dialogs;
    dialogs.expect_message(mrOk);
    int steps_after = 0;
    // The throw comes first, so the increment and return 3 never run, and run_start_up returns 0
    // instead.
    const int code = run_start_up([&]() -> int {
        throw std::runtime_error("Cannot create working folder");
        ++steps_after;
        return 3;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(steps_after, 0);
    EXPECT_EQ(dialogs.texts(), QStringList{"Cannot create working folder"});

    // Without an exception, the body's return value passes through unchanged.
    EXPECT_EQ(run_start_up([] { return 7; }), 7);
}

TEST(Application, BusyCursorGuardsNestAndRestore)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        // Two guards are active at once: ending the inner one must keep the wait cursor, and only
        // ending the outer one clears it.
        t_busy_cursor outer;
        {
            t_busy_cursor inner;
            ASSERT_NE(QApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Application, ProcessMessagesRunsPendingEvents)
{
    QObject receiver;
    bool ran = false;
    QMetaObject::invokeMethod(&receiver, [&] { ran = true; }, Qt::QueuedConnection);
    // Called without a running loop, it must still handle the queued call.
    process_messages();
    EXPECT_TRUE(ran);
}

TEST(Application, GuardedClickHandlerShowsItsException)
{
    t_scripted_responder dialogs;
    dialogs.expect_message(mrOk);
    QPushButton button("Load");
    button.resize(80, 30);
    button.show();
    int clicks_after = 0;
    bool first = true;
    // guarded wraps the handler so its exception is shown; std::exchange makes only the first
    // click throw.
    QObject::connect(&button, &QPushButton::clicked, &button, guarded([&] {
                         if (std::exchange(first, false))
                             throw std::runtime_error("Cannot read the picture");
                         ++clicks_after;
                     }));
    const QPointF centre(40, 15);
    QMouseEvent press(QEvent::MouseButtonPress, centre, button.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, button.mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // Two press/release pairs make two clicks: the first throws, and the second counts.
    for (int i = 0; i < 2; ++i) {
        QApplication::sendEvent(&button, &press);
        QApplication::sendEvent(&button, &release);
    }
    EXPECT_EQ(dialogs.texts(), QStringList{"Cannot read the picture"});
    // The throwing click must not leave the button pressed.
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(clicks_after, 1);
}

TEST(Application, TerminateEndsOneLoopOnly)
{
    TApplication* application = Application();
    ASSERT_NE(application, nullptr);
    // Terminate before Run: that Run returns 0 before the zero-delay timer fires and clears the
    // flag for the next loop.
    application->Terminate();
    bool ran = false;
    QTimer::singleShot(0, application, [&] { ran = true; });
    EXPECT_EQ(application->Run(), 0);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(application->Terminated());
    // The next loop runs until it is told to end.
    QTimer::singleShot(0, application, [&] {
        ran = true;
        application->Terminate();
    });
    // This Run handles the pending timers and ends when the callback calls Terminate.
    application->Run();
    EXPECT_TRUE(ran);
}
