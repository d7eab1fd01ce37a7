/*
 * Builds the four fraction edits shared by the grinding and trim dialogs and keeps the window open
 * after a refused OK. Each edit's text reaches values_ through side_changed, OK then checks
 * values_, and show_side_text writes texts back into the edits without signals. close_allowed, set
 * by the button handlers and FormShow, is what FormClose turns into hiding or staying open.
 */
#include "dialogs/per_side_edits_dialog.h"

#include <QSignalBlocker>

#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/text_conversion.h"

Tf_per_side_edits_dialog::Tf_per_side_edits_dialog(QWidget* parent)
    : Tf_per_side_dialog(t_same_for_all_source::first_side_only, parent)
{
    std::array<QWidget*, t_per_side_values::side_count> sides{};
    QLineEdit** const edits[] = {&eEdge1, &eEdge2, &eEdge3, &eEdge4};
    for (int side = 0; side < t_per_side_values::side_count; ++side) {
        // Each edit starts at "0", the same text values_ is filled with below, so the widgets and
        // the values agree before any fill.
        auto* box = new QLineEdit(QStringLiteral("0"), this);
        box->setObjectName(QStringLiteral("eEdge%1").arg(side + 1));
        box->setFixedWidth(90);
        connect(box, &QLineEdit::textChanged, this, guarded([this, side](const QString&) { eEdge1Change(side); }));
        *edits[side] = box;
        sides[static_cast<std::size_t>(side)] = box;
    }
    lay_out(sides);
    // The design text of every side, until a caller fills them.
    values_.fill({my_w_string(u"0"), my_w_string(u"0"), my_w_string(u"0"), my_w_string(u"0")});
    // bbOk and bbCancel are built by lay_out, so they can only be connected after it.
    connect(bbOk, &QPushButton::clicked, this, guarded([this] { bbOkClick(); }));
    connect(bbCancel, &QPushButton::clicked, this, guarded([this] { bbCancelClick(); }));
}

QLineEdit* Tf_per_side_edits_dialog::edit(int side) const
{
    // The cast holds because every side control was made as a QLineEdit in the constructor.
    return static_cast<QLineEdit*>(side_control(side));
}

void Tf_per_side_edits_dialog::eEdge1Change(int side)
{
    side_changed(side, edit(side)->text());
}

void Tf_per_side_edits_dialog::show_side_text(int side, const QString& text)
{
    QLineEdit* box = edit(side);
    // An edit that already shows the text is left alone, so an edit the user is typing in is not
    // reset.
    if (box->text() == text)
        return;
    // Without the blocker the edit's own textChanged would feed the shown text back through
    // side_changed.
    const QSignalBlocker quiet(box);
    box->setText(text);
}

void Tf_per_side_edits_dialog::bbOkClick()
{
    close_allowed = 1;
    // The check reads values_, not the edits, so it relies on every change having reached values_
    // through eEdge1Change.
    const t_refused_side refused = first_refused_side(values_.sides());
    if (refused.side == t_per_side_values::no_side)
        return;
    // Refused before the message box runs its own event loop, in which the
    // window would otherwise already close with the OK it was given.
    close_allowed = 0;
    MessageDlg(qstring_from_utf8(side_value_fault_message(refused.fault)), mtError, mbOK);
    side_control(refused.side)->setFocus();
}

void Tf_per_side_edits_dialog::bbCancelClick()
{
    close_allowed = 1;
}

void Tf_per_side_edits_dialog::FormShow()
{
    // Each showing starts closable, whatever a refused OK left behind.
    close_allowed = 1;
    Tf_per_side_dialog::FormShow();
}

void Tf_per_side_edits_dialog::FormClose(TCloseAction& action)
{
    // caNone cancels the close, the title bar's button included, while a refused OK holds
    // close_allowed at 0.
    action = close_allowed ? caHide : caNone;
}
