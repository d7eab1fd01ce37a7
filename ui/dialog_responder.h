#pragma once
// Every message box, input query, file or folder dialog and modal window of
// the program goes through one responder. The program's responder shows
// real Qt dialogs; a test installs one that records each text and answers
// from a script, so that no test ever waits for a person.
//
// The free functions below are what the windows call; they ask whichever
// responder is installed.

#include <QPoint>
#include <QString>
#include <QUrl>

#include "ui/modal_result.h"

class QFont;
class QMenu;
class TForm;
class TPrinter;
class t_file_dialog;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// A set of message-dialog buttons: mbYes | mbNo | mbCancel.
enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbClose = 1u << 10,
};
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// The modal result that a button of a message dialog gives.
TModalResult modal_result_of_button(TMsgDlgBtn button);

class t_dialog_responder {
public:
    virtual ~t_dialog_responder() = default;

    // A message with an icon by kind and a set of buttons; the result is the
    // pressed button's modal result (mrCancel when the box was closed
    // otherwise).
    virtual TModalResult message_dialog(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons) = 0;
    // The plain message box: the text and an OK button, titled with the
    // application's title.
    virtual void show_message(const QString& text) = 0;
    // One line of text; value holds the starting text and, on true, the
    // entered one.
    virtual bool input_query(const QString& caption, const QString& prompt, QString& value) = 0;
    // An open or save dialog; on true the dialog's file name and filter
    // index hold the choice.
    virtual bool run_file_dialog(t_file_dialog& dialog) = 0;
    // A folder chooser starting at folder; on true folder holds the choice.
    // allow_create lets the user type a new folder and create it.
    virtual bool choose_folder(const QString& caption, QString& folder, bool allow_create) = 0;
    // Shows the window modally and returns how it was closed.
    virtual TModalResult show_modal(TForm& form) = 0;
    // Opens a web page, or a file with its default program.
    virtual bool open_url(const QUrl& url) = 0;
    // The print dialog for the printer; on true the printer is set up as
    // chosen (device, pages, copies, or a PDF file).
    virtual bool print_dialog(TPrinter& printer) = 0;
    // Pops the menu up at a point of the screen and returns once it is
    // closed, after the chosen item (if any) ran.
    virtual void popup_menu(QMenu& menu, const QPoint& screen_point) = 0;
    // The font dialog starting at font; on true font holds the choice.
    virtual bool font_dialog(QFont& font) = 0;
    // The colour dialog starting at color (0x00BBGGRR); on true color holds
    // the choice.
    virtual bool color_dialog(int& color) = 0;
};

// The responder in use; the program's own until another one is installed.
t_dialog_responder& dialog_responder();
// Installs a responder (null puts the program's own back) and returns the
// one installed before.
t_dialog_responder* set_dialog_responder(t_dialog_responder* responder);

// Installs a responder for the life of the object.
class t_scoped_dialog_responder {
public:
    explicit t_scoped_dialog_responder(t_dialog_responder& responder)
        : previous_(set_dialog_responder(&responder))
    {
    }
    ~t_scoped_dialog_responder() { set_dialog_responder(previous_); }
    t_scoped_dialog_responder(const t_scoped_dialog_responder&) = delete;
    t_scoped_dialog_responder& operator=(const t_scoped_dialog_responder&) = delete;

private:
    t_dialog_responder* previous_;
};

TModalResult MessageDlg(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons);
void ShowMessage(const QString& text);
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
bool SelectDirectory(const QString& caption, QString& folder, bool allow_create);
bool open_web_page(const QString& address);
// The print dialog of a command (the windows' print dialog controls).
bool run_print_dialog(TPrinter& printer);
void popup_menu_at(QMenu& menu, const QPoint& screen_point);
bool open_document(const QString& path);
