/*
 * Routes the program's dialog functions to a replaceable responder: the installed one when set,
 * otherwise a single Qt-based responder created on first use. Each free function only forwards its
 * arguments, so how message boxes, queries, folder choosers, printing, menus and opened URLs
 * behave depends on whichever responder is current at the moment of the call.
 */
#include "ui/dialog_responder.h"

#include "ui/qt_dialog_responder.h"

namespace {

// Not owned here; whoever installs a responder must keep it alive until it is replaced, as
// t_scoped_dialog_responder does.
t_dialog_responder* installed_responder = nullptr;

t_dialog_responder& program_responder()
{
    // A function-local static, so the Qt responder is built on the first call that needs it and
    // shared afterwards.
    static t_qt_dialog_responder responder;
    return responder;
}

}  // namespace

TModalResult modal_result_of_button(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbClose: return mrClose;
    }
    // Reached for any value that is not a single listed button, such as a combined set like
    // mbYesNo.
    return mrNone;
}

t_dialog_responder& dialog_responder()
{
    return installed_responder ? *installed_responder : program_responder();
}

t_dialog_responder* set_dialog_responder(t_dialog_responder* responder)
{
    t_dialog_responder* previous = installed_responder;
    // Null makes dialog_responder fall back to the program's own responder.
    installed_responder = responder;
    return previous;
}

TModalResult MessageDlg(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons)
{
    return dialog_responder().message_dialog(text, kind, buttons);
}

void ShowMessage(const QString& text)
{
    dialog_responder().show_message(text);
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    return dialog_responder().input_query(caption, prompt, value);
}

bool SelectDirectory(const QString& caption, QString& folder, bool allow_create)
{
    return dialog_responder().choose_folder(caption, folder, allow_create);
}

bool open_web_page(const QString& address)
{
    return dialog_responder().open_url(QUrl(address));
}

bool open_document(const QString& path)
{
    // fromLocalFile turns the path into a file URL, so characters such as '#' or spaces are not
    // read as URL syntax.
    return dialog_responder().open_url(QUrl::fromLocalFile(path));
}

bool run_print_dialog(TPrinter& printer)
{
    return dialog_responder().print_dialog(printer);
}

void popup_menu_at(QMenu& menu, const QPoint& screen_point)
{
    dialog_responder().popup_menu(menu, screen_point);
}
