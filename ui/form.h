#pragma once
// The base of every window (Tf_<name>). A window overrides the handlers it
// needs, named as its design names them, and keeps its controls as members.
//
// Showing modally (ShowModal) goes through the dialog responder. In the
// program the window runs its own modal loop: the show handler runs, and
// the window closes when something sets a modal result other than mrNone
// (a TButton that carries one, a key handler, the title bar's close button,
// which sets mrCancel) and the close query then allows it; the close handler
// runs last. A handler may set mrNone again before its event ends to keep
// the window open.
//
// Shown modeless (show_modeless), the window stays above its pop-up parent;
// Close runs the close query and the close handler.

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "ui/keys.h"
#include "ui/modal_result.h"

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    TModalResult ShowModal();
    TModalResult ModalResult() const { return modal_result_; }
    void setModalResult(TModalResult result);
    bool is_showing_modally() const { return modal_running_; }

    void show_modeless(QWidget* popup_parent = nullptr);
    void set_popup_parent(QWidget* popup_parent);
    // The close query, then the close handler; false when the window stays.
    // A window shown modally is closed with mrCancel.
    bool Close();

    // With key preview on, the key handlers see a key before the control
    // that has the focus; a handler that sets the key to 0 keeps it from
    // the control.
    bool KeyPreview() const { return key_preview_; }
    void setKeyPreview(bool on);

    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void setClientWidth(int width);
    void setClientHeight(int height);
    // Bottom and right edge of a control in this window's client
    // coordinates (one past its last row or column).
    int bottom_of(const QWidget* control) const;
    int right_of(const QWidget* control) const;

    // The two ways of running the modal loop, chosen by the responder.
    TModalResult run_modal_loop();
    // A script stands in for the user: the show handler runs, then action
    // (which may change the window and click its buttons), then the window
    // closes with result, or with the result the action left when result
    // is mrNone (mrCancel when that is none either). mrNone comes back when
    // the close query refused.
    TModalResult run_scripted_modal(TModalResult result, const std::function<void(TForm&)>& action);

    void setVisible(bool visible) override;

protected:
    // Runs every time the window is shown.
    virtual void FormShow() {}
    virtual void FormCloseQuery(bool& can_close) { (void)can_close; }
    virtual void FormClose(TCloseAction& action) { (void)action; }
    virtual void FormKeyDown(TKey& key, TShiftState shift)
    {
        (void)key;
        (void)shift;
    }
    virtual void FormKeyPress(char16_t& key) { (void)key; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void accept() override;

private:
    // The key handlers; true when one of them consumed the key.
    bool dispatch_key(QKeyEvent* event);
    void try_end_modal();
    // The close query and the close handler; false when the window stays.
    bool run_close_steps(TCloseAction& action);
    // Ends the modal loop once no other modal window stands above this one.
    void end_when_no_box_above();
    void follow_focus(QWidget* old_focus, QWidget* new_focus);

    TModalResult modal_result_ = mrNone;
    bool modal_running_ = false;
    bool ending_ = false;
    bool end_pending_ = false;
    int end_loop_level_ = 0;
    bool key_preview_ = false;
    QPointer<QWidget> previewed_;
};

// A push button that carries a modal result: clicking it sets the window's
// modal result before the button's own click handlers run. A button marked
// Cancel is clicked by the Escape key; setDefault(true) makes Enter click it.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(const QString& caption = QString(), QWidget* parent = nullptr,
                     TModalResult result = mrNone);

    TModalResult ModalResult = mrNone;
    bool Cancel = false;
};
