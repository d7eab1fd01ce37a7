#pragma once

#include <QWidget>

#include "ui/form.h"

// The bottom panel "p_bottom" of the small dialogs: OK (the default
// button) and Cancel (clicked by Escape) at its right.
QWidget* make_ok_cancel_panel(QWidget* parent, TButton*& ok, TButton*& cancel);
