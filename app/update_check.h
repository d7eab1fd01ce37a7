#pragma once
// The Updates command: asks the web server for the newest version, compares
// it with the installed one and either says that the installed version is
// the newest or shows the updates window with both numbers and a Download
// button that opens the product page of the settings (never an address from
// the answer).
//
// The request waits at most the settings' time-out; meanwhile main_window
// is disabled (and re-enabled afterwards, if it was enabled), so that no
// command can start until the answer is in. Every failure ends in one error
// message with an OK button and changes nothing:
// - no connection, or the time-out: the UI text "Cannot connect to the
//   Internet! ...";
// - the server answered with an error or broke off: "Cannot read the
//   web-page! Please contact us at " + the support address;
// - an empty answer: "Cannot retrieve version info! Please contact us at "
//   + the support address;
// - a text without four numbers: "Incomplete version number! Please contact
//   us at " + the support address.
// The last three are fixed English texts.
//
// The updates window is created (as a child of main_window) when
// updates_window is null.

#include <QWidget>

#include "ui/dialog_responder.h"
#include "storage/update_check_settings.h"

class Tf_updates_window;

// How the check ended.
enum class t_update_check_outcome {
    cannot_connect,
    cannot_read,
    empty_answer,
    incomplete_version,
    latest_installed,
    newer_shown,
};

t_update_check_outcome check_for_updates(const char* current_version, const t_update_check_settings& settings,
                                         t_dialog_responder& responder, Tf_updates_window*& updates_window,
                                         QWidget* main_window);
