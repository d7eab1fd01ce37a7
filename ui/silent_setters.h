#pragma once
// Restoring settings into check boxes and menu check marks must never run
// the commands behind them: these set the state with the control's signals
// held back, so no click or toggle handler runs.

class QAction;
class QCheckBox;

void set_checkbox_silently(QCheckBox* check_box, bool checked);
// A radio item still unchecks the rest of its group.
void set_menu_item_checked_silently(QAction* menu_item, bool checked);
