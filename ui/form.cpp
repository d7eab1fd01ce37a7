#include "ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QThread>
#include <QTimer>

#include "ui/dialog_responder.h"

TForm::TForm(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    connect(qApp, &QApplication::focusChanged, this, &TForm::follow_focus);
}

TForm::~TForm()
{
    // The widgets go after this part of the object: a focus change while
    // they are destroyed must not reach a window that is no longer one.
    if (qApp)
        disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

TModalResult TForm::ShowModal()
{
    return dialog_responder().show_modal(*this);
}

void TForm::setModalResult(TModalResult result)
{
    modal_result_ = result;
    if (!modal_running_ || result == mrNone || end_pending_)
        return;
    // The window closes once the present event has been handled, so that a
    // handler that runs after the one that set the result can still take it
    // back.
    end_pending_ = true;
    end_loop_level_ = QThread::currentThread()->loopLevel();
    QMetaObject::invokeMethod(this, [this] { end_when_no_box_above(); }, Qt::QueuedConnection);
}

void TForm::end_when_no_box_above()
{
    // A handler that shows a message box runs that box's event loop, which
    // would otherwise end this window behind the box before the handler has
    // had its say (an OK check refuses only after its message). So the
    // window waits until nothing modal stands above it. A box that has just
    // closed may still be inside its own event loop, which can run this check
    // in the same pass before the handler gets control back; so the window
    // also waits until the loop that set the result is the one running.
    QWidget* above = QApplication::activeModalWidget();
    bool nested = QThread::currentThread()->loopLevel() > end_loop_level_;
    if (modal_running_ && ((above && above != this) || nested)) {
        QTimer::singleShot(20, this, [this] { end_when_no_box_above(); });
        return;
    }
    end_pending_ = false;
    try_end_modal();
}

void TForm::try_end_modal()
{
    if (!modal_running_ || ending_ || modal_result_ == mrNone)
        return;
    TCloseAction action = caHide;
    if (!run_close_steps(action)) {
        modal_result_ = mrNone;
        return;
    }
    ending_ = true;
    done(modal_result_);
    if (action == caFree)
        deleteLater();
}

bool TForm::run_close_steps(TCloseAction& action)
{
    bool can_close = true;
    FormCloseQuery(can_close);
    if (!can_close)
        return false;
    action = caHide;
    FormClose(action);
    return action != caNone;
}

TModalResult TForm::run_modal_loop()
{
    modal_result_ = mrNone;
    modal_running_ = true;
    ending_ = false;
    QPointer<TForm> self(this);
    exec();
    if (!self)
        return mrCancel;
    modal_running_ = false;
    ending_ = false;
    return modal_result_ == mrNone ? mrCancel : modal_result_;
}

TModalResult TForm::run_scripted_modal(TModalResult result, const std::function<void(TForm&)>& action)
{
    modal_result_ = mrNone;
    modal_running_ = true;
    ending_ = false;
    FormShow();
    if (action)
        action(*this);
    if (result != mrNone)
        modal_result_ = result;
    if (modal_result_ == mrNone)
        modal_result_ = mrCancel;
    TCloseAction close_action = caHide;
    const bool closed = run_close_steps(close_action);
    modal_running_ = false;
    if (!closed) {
        modal_result_ = mrNone;
        return mrNone;
    }
    if (close_action == caFree)
        deleteLater();
    return modal_result_;
}

void TForm::show_modeless(QWidget* popup_parent)
{
    if (popup_parent)
        set_popup_parent(popup_parent);
    show();
    raise();
    activateWindow();
}

void TForm::set_popup_parent(QWidget* popup_parent)
{
    if (parentWidget() == popup_parent)
        return;
    const Qt::WindowFlags flags = windowFlags();
    setParent(popup_parent, flags);
}

bool TForm::Close()
{
    if (modal_running_) {
        setModalResult(mrCancel);
        return true;
    }
    TCloseAction action = caHide;
    if (!run_close_steps(action))
        return false;
    hide();
    if (action == caFree)
        deleteLater();
    return true;
}

void TForm::setKeyPreview(bool on)
{
    key_preview_ = on;
    follow_focus(previewed_, QApplication::focusWidget());
}

void TForm::setClientWidth(int width)
{
    resize(width, height());
}

void TForm::setClientHeight(int height)
{
    resize(width(), height);
}

int TForm::bottom_of(const QWidget* control) const
{
    return control->mapTo(this, QPoint(0, control->height())).y();
}

int TForm::right_of(const QWidget* control) const
{
    return control->mapTo(this, QPoint(control->width(), 0)).x();
}

void TForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm::closeEvent(QCloseEvent* event)
{
    if (modal_running_) {
        if (!ending_) {
            // The title bar's close button of a modal window answers Cancel.
            setModalResult(mrCancel);
            event->ignore();
        } else {
            event->accept();
        }
        return;
    }
    TCloseAction action = caHide;
    if (!run_close_steps(action)) {
        event->ignore();
        return;
    }
    event->accept();
    if (action == caFree)
        deleteLater();
}

void TForm::setVisible(bool visible)
{
    // Hiding a modal window ends its loop; without a result that counts as
    // Cancel.
    if (!visible && modal_running_ && !ending_) {
        ending_ = true;
        if (modal_result_ == mrNone)
            modal_result_ = mrCancel;
        setResult(modal_result_);
    }
    QDialog::setVisible(visible);
}

void TForm::reject()
{
    if (modal_running_)
        setModalResult(mrCancel);
    else
        Close();
}

void TForm::accept()
{
    if (modal_running_)
        setModalResult(mrOk);
}

bool TForm::dispatch_key(QKeyEvent* event)
{
    TKey key = virtual_key_of(event->key());
    if (key != 0) {
        FormKeyDown(key, TShiftState::of(event->modifiers()));
        if (key == 0)
            return true;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text[0].unicode() >= 0x20) {
        char16_t c = text[0].unicode();
        FormKeyPress(c);
        if (c == 0)
            return true;
    }
    return false;
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    QWidget* focus = QApplication::focusWidget();
    const bool previewed = key_preview_ && focus && focus != this && isAncestorOf(focus);
    if (!previewed && dispatch_key(event))
        return;
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        for (TButton* button : findChildren<TButton*>()) {
            if (button->Cancel && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == previewed_ && event->type() == QEvent::KeyPress && key_preview_)
        return dispatch_key(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void TForm::follow_focus(QWidget* old_focus, QWidget* new_focus)
{
    (void)old_focus;
    if (previewed_)
        previewed_->removeEventFilter(this);
    previewed_ = nullptr;
    if (key_preview_ && new_focus && new_focus != this && isAncestorOf(new_focus)) {
        previewed_ = new_focus;
        new_focus->installEventFilter(this);
    }
}

TButton::TButton(const QString& caption, QWidget* parent, TModalResult result)
    : QPushButton(caption, parent), ModalResult(result)
{
    // Connected first, so the button's own click handlers run after the
    // result is set and may still change it.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (ModalResult == mrNone)
            return;
        if (auto* form = dynamic_cast<TForm*>(window()))
            form->setModalResult(ModalResult);
    });
}
