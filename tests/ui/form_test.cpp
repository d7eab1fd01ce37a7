/*
 * Tests TForm's modal loop, close handling, key preview and client size with a probe window. The
 * probe window counts how often its show, close-query and close handlers run, and it logs every
 * key handler call. ShowModal blocks until the window closes, so the tests queue clicks and keys
 * on timers that fire once its event loop is running. A scripted responder can answer a ShowModal
 * call with an action run on the form and a result, and it records what it was shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/form.h"
#include "qt_printers.h"
#include "scripted_responder.h"

namespace {

// A form with an edit and three buttons whose modal results are mrOk, mrCancel and 100. Its public
// counters and flags let each test steer the handlers and check how often they ran.
class Tf_probe_window : public TForm {
public:
    Tf_probe_window()
    {
        auto* layout = new QVBoxLayout(this);
        e_name = new QLineEdit(this);
        bb_ok = new TButton("OK", this, mrOk);
        bb_cancel = new TButton("Cancel", this, mrCancel);
        // Marked as the cancel button. The plain Escape case below expects mrCancel when no
        // handler takes the key.
        bb_cancel->Cancel = true;
        bb_custom = new TButton("Append", this, TModalResult(100));
        layout->addWidget(e_name);
        layout->addWidget(bb_ok);
        layout->addWidget(bb_cancel);
        layout->addWidget(bb_custom);
    }

    QLineEdit* e_name;
    TButton* bb_ok;
    TButton* bb_cancel;
    TButton* bb_custom;

    int shows = 0;
    int close_queries = 0;
    int closes = 0;
    // How many of the next close queries to refuse. Each refusal uses one up, so a value of 1
    // refuses only the first close attempt.
    int refusals_left = 0;
    // When set, FormKeyDown answers Escape itself: it sets mrAbort, hides the window and clears
    // the key.
    bool escape_aborts = false;
    // A log of handler calls such as "down:88 " and "press:b ", with "ctrl+" before the code when
    // Ctrl is held. The key tests compare the whole string.
    QString keys_seen;

protected:
    void FormShow() override { ++shows; }
    void FormCloseQuery(bool& can_close) override
    {
        ++close_queries;
        if (refusals_left > 0) {
            --refusals_left;
            can_close = false;
        }
    }
    void FormClose(TCloseAction&) override { ++closes; }
    // Records every key; takes X, F9 and Ctrl+I for itself.
    void FormKeyDown(TKey& key, TShiftState shift) override
    {
        keys_seen += QString("down:%1%2 ").arg(shift.ctrl ? "ctrl+" : "").arg(key);
        if (key == VK_ESCAPE && escape_aborts) {
            setModalResult(mrAbort);
            hide();
            // The key is cleared so it goes no further, and the form's own Escape handling cannot
            // replace mrAbort with mrCancel.
            key = 0;
        }
        if (key == 'X' || key == VK_F9 || (key == 'I' && shift.ctrl))
            key = 0;
    }
    void FormKeyPress(char16_t& key) override { keys_seen += QString("press:") + QChar(key) + " "; }
};

// Presses the buttons one after the other, each once the modal loop runs.
void click_later(std::initializer_list<QAbstractButton*> buttons)
{
    // The delays grow 5, 10, 15 ms, so the clicks fire in the listed order. With the button as the
    // context object, a click is dropped if the button is destroyed first.
    int delay = 0;
    for (QAbstractButton* button : buttons)
        QTimer::singleShot(delay += 5, button, [button] { button->click(); });
}

void send_key(QWidget* to, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Only a key press is sent, never a release. The text is the character the edit would insert.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &press);
}

}  // namespace

TEST(Form, ModalLoopEndsWithTheResultOfTheButton)
{
    struct row {
        int button;
        TModalResult expected;
    };
    // Row 0 clicks OK, row 1 Cancel and row 2 the custom button with result 100. A fresh window
    // for each row starts every counter at zero.
    for (const row& r : {row{0, mrOk}, row{1, mrCancel}, row{2, TModalResult(100)}}) {
        Tf_probe_window window;
        QAbstractButton* buttons[] = {window.bb_ok, window.bb_cancel, window.bb_custom};
        // The click has to be queued before ShowModal, which returns only after the loop has
        // ended.
        click_later({buttons[r.button]});
        EXPECT_EQ(window.ShowModal(), r.expected);
        EXPECT_EQ(window.shows, 1);
        EXPECT_EQ(window.close_queries, 1);
        EXPECT_EQ(window.closes, 1);
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(window.is_showing_modally());
    }
}

TEST(Form, ModalWindowClosedWithoutItsButtons)
{
    enum class way { title_bar, escape, escape_handler };
    struct row {
        way how;
        TModalResult expected;
    };
    // Closing by the title bar and plain Escape both end with mrCancel. Only the Escape handler
    // case gets mrAbort.
    for (const row& r : {row{way::title_bar, mrCancel}, row{way::escape, mrCancel}, row{way::escape_handler, mrAbort}}) {
        Tf_probe_window window;
        window.escape_aborts = r.how == way::escape_handler;
        // The lambda captures r and window by reference. Both are still alive when it runs,
        // because ShowModal returns only after the window has closed.
        QTimer::singleShot(5, &window, [&] {
            if (r.how == way::title_bar)
                window.close();
            else
                send_key(&window, Qt::Key_Escape, Qt::NoModifier, QString());
        });
        EXPECT_EQ(window.ShowModal(), r.expected);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(Form, RefusedCloseQueryKeepsTheWindowOpen)
{
    Tf_probe_window window;
    window.refusals_left = 1;
    bool open_after_refusal = false;
    // Starts as mrOk, so the later check shows that the refused close put the result back to
    // mrNone.
    TModalResult result_after_refusal = mrOk;
    // The second look is queued behind the first click's close attempt, so a
    // slow machine that fires both timers in one pass cannot reorder them.
    QTimer::singleShot(5, window.bb_ok, [&] {
        window.bb_ok->click();
        QMetaObject::invokeMethod(
            &window,
            [&] {
                open_after_refusal = window.isVisible();
                result_after_refusal = window.ModalResult();
                window.bb_ok->click();
            },
            Qt::QueuedConnection);
    });
    EXPECT_EQ(window.ShowModal(), mrOk);
    EXPECT_TRUE(open_after_refusal);
    EXPECT_EQ(result_after_refusal, mrNone);
    // Two clicks gave two close queries, but only the accepted one ran FormClose.
    EXPECT_EQ(window.close_queries, 2);
    EXPECT_EQ(window.closes, 1);
}

TEST(Form, ClickHandlerCanTakeTheResultBack)
{
    Tf_probe_window window;
    bool first = true;
    // On the first OK click this handler puts the result back to mrNone. The close_queries count
    // of 1 shows that no close was even asked for that click, and the custom click 5 ms later ends
    // the loop with 100.
    QObject::connect(window.bb_ok, &QAbstractButton::clicked, &window, [&] {
        if (first)
            window.setModalResult(mrNone);
        first = false;
    });
    click_later({window.bb_ok, window.bb_custom});
    EXPECT_EQ(window.ShowModal(), TModalResult(100));
    EXPECT_EQ(window.close_queries, 1);
}

// An OK check shows its message in a box with an event loop of its own and
// refuses only after the box is gone: the window must still be there then.
TEST(Form, ResultTakenBackAfterAMessageBoxKeepsTheWindowOpen)
{
    Tf_probe_window window;
    bool first = true;
    bool open_after_box = false;
    QObject::connect(window.bb_ok, &QAbstractButton::clicked, &window, [&] {
        if (!first)
            return;
        first = false;
        // A nested modal dialog that its own timer accepts after 60 ms. exec runs a second event
        // loop while the outer modal loop waits beneath it.
        QDialog box(&window);
        box.setModal(true);
        QTimer::singleShot(60, &box, [&box] { box.accept(); });
        box.exec();
        open_after_box = window.isVisible();
        window.setModalResult(mrNone);
        // Queued after the result has been reset, so this click ends the loop with 100.
        QTimer::singleShot(5, window.bb_custom, [&window] { window.bb_custom->click(); });
    });
    click_later({window.bb_ok});
    EXPECT_EQ(window.run_modal_loop(), TModalResult(100));
    EXPECT_TRUE(open_after_box);
    EXPECT_EQ(window.close_queries, 1);
}

TEST(Form, ShowHandlerRunsAtEveryShowing)
{
    Tf_probe_window window;
    // Hiding and showing again runs FormShow once more, which brings the count to 2.
    window.show_modeless();
    window.hide();
    window.show_modeless();
    EXPECT_EQ(window.shows, 2);
    window.refusals_left = 1;
    // Close returns false while FormCloseQuery refuses. The second call finds no refusals left, so
    // it hides the window and runs FormClose once.
    EXPECT_FALSE(window.Close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.closes, 1);
}

TEST(Form, ModelessWindowStaysOverItsPopupParent)
{
    Tf_probe_window owner;
    Tf_probe_window progress;
    owner.show();
    // Given an owner, the modeless window becomes its child widget but stays a separate top-level
    // window.
    progress.show_modeless(&owner);
    EXPECT_EQ(progress.parentWidget(), &owner);
    EXPECT_TRUE(progress.isWindow());
    EXPECT_TRUE(progress.isVisible());
    owner.setEnabled(false);
    EXPECT_FALSE(owner.isEnabled());
    progress.hide();
    owner.hide();
}

TEST(Form, ScriptedModalRunsShowActionAndClose)
{
    t_scripted_responder dialogs;
    // The first ShowModal runs this action after FormShow. mrNone is scripted, and the result
    // comes from the custom click, which gives 100.
    dialogs.expect_modal(mrNone, [](TForm& form) {
        auto& window = static_cast<Tf_probe_window&>(form);
        EXPECT_EQ(window.shows, 1);
        window.e_name->setText("Oak");
        window.bb_custom->click();
    });
    // The second ShowModal only returns mrOk, yet FormShow and FormClose still run, so both
    // counters reach 2.
    dialogs.expect_modal(mrOk);
    Tf_probe_window window;
    window.setWindowTitle("Probe");
    EXPECT_EQ(window.ShowModal(), TModalResult(100));
    EXPECT_EQ(window.e_name->text(), "Oak");
    EXPECT_EQ(window.ShowModal(), mrOk);
    EXPECT_EQ(window.shows, 2);
    EXPECT_EQ(window.closes, 2);
    // The responder records the window title as the caption.
    EXPECT_EQ(dialogs.records().at(0).caption, "Probe");
}

TEST(Form, KeyPreviewSeesKeysBeforeTheFocusedControl)
{
    Tf_probe_window window;
    window.show();
    window.activateWindow();
    window.e_name->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), window.e_name);

    // Without preview the edit takes the letter and the window sees nothing.
    send_key(window.e_name, Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_EQ(window.keys_seen, "");
    EXPECT_EQ(window.e_name->text(), "x");

    // With it the window sees each key first and may keep it.
    window.setKeyPreview(true);
    send_key(window.e_name, Qt::Key_X, Qt::NoModifier, "x");
    send_key(window.e_name, Qt::Key_B, Qt::NoModifier, "b");
    // X (88) reaches FormKeyDown and is cleared there, so neither FormKeyPress nor the edit sees
    // it. B (66) goes on to FormKeyPress and then into the edit.
    EXPECT_EQ(window.keys_seen, "down:88 down:66 press:b ");
    EXPECT_EQ(window.e_name->text(), "xb");
    window.hide();
}

TEST(Form, KeysTheControlLeavesReachTheWindowOnce)
{
    Tf_probe_window window;
    window.show();
    window.activateWindow();
    window.e_name->setFocus();
    QApplication::processEvents();
    // The edit has no use for F9, so it reaches the window; with preview on
    // the window sees it before the edit and not again after it.
    send_key(window.e_name, Qt::Key_F9, Qt::NoModifier, QString());
    window.setKeyPreview(true);
    send_key(window.e_name, Qt::Key_F1, Qt::NoModifier, QString());
    // 120 is F9, sent without preview and reaching the window after the edit. 112 is F1, sent with
    // preview on. Each is logged exactly once.
    EXPECT_EQ(window.keys_seen, "down:120 down:112 ");
    window.hide();
}

TEST(Form, ClientSizeFollowsTheControls)
{
    TForm window;
    auto* button = new TButton("Download", &window, mrOk);
    button->setGeometry(10, 30, 80, 25);
    // bottom_of gives 30 + 25 = 55, so the client height becomes 65. right_of gives 10 + 80 = 90.
    window.setClientHeight(window.bottom_of(button) + 10);
    EXPECT_EQ(window.ClientHeight(), 65);
    EXPECT_EQ(window.right_of(button), 90);
}
