/*
 * Declares the Qt-backed responder, each method overriding one request of t_dialog_responder, so
 * callers ask for dialogs through that interface.
 */
#pragma once
// The program's responder: real Qt dialogs, and the desktop's default
// programs for web pages and files.

#include "ui/dialog_responder.h"

// Holds no state: each call builds its dialog, runs it and returns.
class t_qt_dialog_responder : public t_dialog_responder {
public:
    TModalResult message_dialog(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons) override;
    void show_message(const QString& text) override;
    bool input_query(const QString& caption, const QString& prompt, QString& value) override;
    bool run_file_dialog(t_file_dialog& dialog) override;
    bool choose_folder(const QString& caption, QString& folder, bool allow_create) override;
    TModalResult show_modal(TForm& form) override;
    bool open_url(const QUrl& url) override;
    bool print_dialog(TPrinter& printer) override;
    void popup_menu(QMenu& menu, const QPoint& screen_point) override;
    bool font_dialog(QFont& font) override;
    bool color_dialog(int& color) override;
};
