#pragma once
// The whole life of the program on the UI thread: one running copy per
// user, the objects that live for the run, the working folder, the data
// files and the interface texts, the windows, the first run or the project
// named on the command line, the message loop until the main window
// closes, and the data files written back.
//
// main creates the application object and calls run_program; tests call it
// in-process on their own application object, with a scripted dialog
// responder and the store, Documents and temporary folders redirected, and
// close the main window from a timer.
//
// Nothing is saved when the run ends before the loop: a second copy, no
// usable working folder, or the terms of use refused on the first run.

#include <QStringList>

#include "core/base/my_w_string.h"

class TApplication;

// arguments: the command line without the program's name; the first, when
// present, names a project file to open (not on a first run). Returns the
// program's exit code, 0.
int run_program(TApplication& application, const QStringList& arguments);

// The objects of one run.
extern my_w_string current_language;
// True when the working folder had no stock file at start-up.
extern bool first_run;

// The message of a second copy, and of a working folder that cannot be
// made (with the folder's path).
QString second_instance_message();
QString working_folder_failure_message(const QString& folder);

// The project named on the command line: its job, catalogues and results
// come in, the catalogues keeping every entry they had; false, nothing
// changed, when the file cannot be read.
bool open_command_line_project(const my_w_string& path);
