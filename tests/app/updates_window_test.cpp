/*
 * Tests the updates window: its English captions, the two version labels, closing by Escape and by
 * the download button, and its shown layout. The fixture loads the English texts before the window
 * is built, then gives it versions and a download address. Dialog-driven tests hand the modal
 * window to a scripted responder, whose callback acts on it and which records every address the
 * window asks to open. The layout test shows the window for real and reads its pixels to check
 * that only the new version is drawn in red.
 */
#include "app/updates_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>

#include "scripted_responder.h"
#include "translations/ui_language.h"

namespace {

// The window takes its captions when it is made, so the texts come first.
struct EnglishTexts {
    EnglishTexts() { load_ui_language("English"); }
};

// The private base is built before the member window, because bases are initialized before
// members, so the window reads English captions when it is made.
class UpdatesWindow : public ::testing::Test, private EnglishTexts {
protected:
    UpdatesWindow()
    {
        window.set_versions(5, 19, 0, 2, 5, 18, 21, 4);
        window.set_download_url("https://www.example.com/kerfwise");
    }

    Tf_updates_window window;
};

// Pixels of the control's area in the window's picture that are clearly red.
int red_pixels(const QImage& shot, const QWidget* control)
{
    int count = 0;
    // The control's top-left corner is mapped into window coordinates because the picture is of
    // the whole window; the loops below also stop at the picture's edges.
    const QRect area(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    for (int y = area.top(); y <= area.bottom() && y < shot.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // A pixel counts as red with red above 180 and both green and blue below 90, so dark
            // or grey text never counts.
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                ++count;
        }
    return count;
}

TEST_F(UpdatesWindow, ShowsBothVersionsWithTheirCaptions)
{
    EXPECT_EQ(window.windowTitle(), "Updates");
    EXPECT_EQ(window.bb_download_version->text(), "Download");
    EXPECT_EQ(window.l_current_version->text(), "Current version: 5.18.21.4");
    EXPECT_EQ(window.l_new_version->text(), "New version: 5.19.0.2");
    // A second call relabels the already built window; each part is printed as a signed number, so
    // -1 and 2147483647 show as they are.
    window.set_versions(-1, 2147483647, 0, 10, 6, 0, 0, 0);
    EXPECT_EQ(window.l_current_version->text(), "Current version: 6.0.0.0");
    EXPECT_EQ(window.l_new_version->text(), "New version: -1.2147483647.0.10");
}

TEST_F(UpdatesWindow, EscapeClosesWithAbortAndOpensNothing)
{
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrNone, [](TForm& form) {
        QWidget* focus = QApplication::focusWidget();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The key goes to the focused control only when it lies inside the form; otherwise the
        // form itself gets it.
        QApplication::sendEvent(focus && form.isAncestorOf(focus) ? focus : &form, &escape);
    });
    EXPECT_EQ(window.ShowModal(), mrAbort);
    // Closing by Escape must not ask for any address to be opened.
    EXPECT_TRUE(dialogs.opened_urls().empty());
}

TEST_F(UpdatesWindow, EscapeEndsTheModalLoop)
{
    // The program's own modal loop, with the key sent to the control that
    // has the focus.
    QTimer::singleShot(20, &window, [this] {
        QWidget* focus = QApplication::focusWidget();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(focus ? focus : &window, &escape);
    });
    EXPECT_EQ(window.ShowModal(), mrAbort);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(UpdatesWindow, DownloadOpensTheProductPageAndCloses)
{
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrNone, [this](TForm&) { window.bb_download_version->click(); });
    EXPECT_EQ(window.ShowModal(), mrOk);
    ASSERT_EQ(dialogs.opened_urls().size(), 1u);
    EXPECT_EQ(dialogs.opened_urls()[0], QUrl("https://www.example.com/kerfwise"));
}

TEST_F(UpdatesWindow, ShownWindowEndsBelowTheButtonWithTheNewVersionInRed)
{
    window.show();
    QApplication::processEvents();
    // The client area must end exactly 10 pixels below the download button's bottom edge.
    EXPECT_EQ(window.ClientHeight(), window.bottom_of(window.bb_download_version) + 10);
    EXPECT_GE(window.ClientWidth(), window.l_new_version->sizeHint().width());
    const QImage shot = window.grab().toImage();
    // When KW_SCREENSHOT_DIR is set, the picture is also saved there for inspection.
    if (const QByteArray folder = qgetenv("KW_SCREENSHOT_DIR"); !folder.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(folder)).filePath("updates_window.png"));
    // More than 10 red pixels must fall inside the new version label, and none inside the current
    // one.
    EXPECT_GT(red_pixels(shot, window.l_new_version), 10);
    EXPECT_EQ(red_pixels(shot, window.l_current_version), 0);
    window.hide();
}

}  // namespace
