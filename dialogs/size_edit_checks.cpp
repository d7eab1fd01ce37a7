/*
 * Checks size texts, maps a fault to its UI message, and watches size edits for the moment the
 * user leaves them. check_size_edit shows a refusal and takes the focus back with
 * handing_focus_back set, which the exit watch reads so that the edit losing the focus then does
 * not start its own check. Each watch, owned by its edit, filters focus-out events and runs its
 * callback from a timer once the mouse is released.
 */
#include "dialogs/size_edit_checks.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <string>

#include "core/base/fractional_double.h"
#include "ui/dialog_responder.h"
#include "ui/form.h"
#include "ui/text_conversion.h"
#include "storage/number_texts.h"
#include "translations/ui_texts.h"

namespace {

// Set while a refused edit takes the focus back: the edit it takes it from
// is not being left by the user, so its own check waits. Without this two
// refused edits would hand the focus to each other for ever.
bool handing_focus_back = false;

}  // namespace

t_size_text_fault size_text_fault(std::u16string_view text)
{
    // A string_view need not end in a terminator, so the parser gets a zero-terminated copy.
    const std::u16string zero_terminated(text);
    fractional_double value;
    if (!parse_fractional_text(zero_terminated.c_str(), value))
        return t_size_text_fault::not_a_number;
    if (value < 0.0)
        return t_size_text_fault::negative;
    return t_size_text_fault::none;
}

const char* size_fault_message(t_size_text_fault fault, t_negative_size_wording wording)
{
    switch (fault) {
    case t_size_text_fault::none:
        return nullptr;
    case t_size_text_fault::not_a_number:
        return ui_texts.value_must_be_real_or_fraction;
    case t_size_text_fault::negative:
        return wording == t_negative_size_wording::above_zero ? ui_texts.value_above_zero
                                                              : ui_texts.value_at_least_zero;
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

bool check_size_edit(QLineEdit* edit, t_negative_size_wording wording)
{
    const QString text = edit->text();
    // QString holds UTF-16, so its data is viewed as char16_t without conversion.
    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<std::size_t>(text.size()));
    const char* message = size_fault_message(size_text_fault(view), wording);
    if (!message)
        return true;
    MessageDlg(qstring_from_utf8(message), mtError, mbOK);
    // The flag is set only across setFocus, during which the focus-out of the edit being left
    // arrives.
    handing_focus_back = true;
    edit->setFocus(Qt::OtherFocusReason);
    handing_focus_back = false;
    return false;
}

namespace {

class t_edit_exit_watch : public QObject {
public:
    // With the edit as its QObject parent the watch is deleted together with the edit.
    t_edit_exit_watch(QLineEdit* edit, std::function<void()> on_exit)
        : QObject(edit), edit_(edit), on_exit_(std::move(on_exit))
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == edit_ && event->type() == QEvent::FocusOut && counts(static_cast<QFocusEvent*>(event)))
            run_when_released(0);
        // Returning false lets the edit handle its own focus-out as usual.
        return false;
    }

private:
    bool counts(const QFocusEvent* event) const
    {
        // Window switches and popups, such as a menu or a combo's list, move the focus without the
        // user leaving the edit for another control of its window.
        if (handing_focus_back || event->reason() == Qt::ActiveWindowFocusReason ||
            event->reason() == Qt::PopupFocusReason)
            return false;
        QWidget* to = QApplication::focusWidget();
        if (!to || to->window() != edit_->window())
            return false;
        const auto* button = dynamic_cast<const TButton*>(to);
        // An ordinary button has ModalResult mrNone and counts; a button with a modal result does
        // not.
        return !button || button->ModalResult == mrNone;
    }

    void run_when_released(int delay_ms)
    {
        // The QPointer turns null if the watch is deleted before the timer fires; a retry
        // reschedules through it.
        QPointer<t_edit_exit_watch> self(this);
        QTimer::singleShot(delay_ms, this, [self] {
            if (!self)
                return;
            if (QApplication::mouseButtons() != Qt::NoButton) {
                // Retried every 20 ms while any mouse button is held, so the click that moved the
                // focus completes first.
                self->run_when_released(20);
                return;
            }
            QWidget* active = QApplication::activeWindow();
            // With no active window at all the callback still runs; it is skipped only when the
            // edit is hidden or another window is active.
            if (!self->edit_->isVisible() || (active && active != self->edit_->window()))
                return;
            self->on_exit_();
        });
    }

    QLineEdit* edit_;
    std::function<void()> on_exit_;
};

}  // namespace

void on_edit_exit(QLineEdit* edit, std::function<void()> on_exit)
{
    // The watch needs no keeping here: its parent edit deletes it.
    new t_edit_exit_watch(edit, std::move(on_exit));
}
