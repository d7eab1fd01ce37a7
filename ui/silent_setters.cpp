/*
 * Sets check states while the object's signals are blocked, so handlers connected to them do not
 * run.
 */
#include "ui/silent_setters.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "ui/menu_item.h"

void set_checkbox_silently(QCheckBox* check_box, bool checked)
{
    const QSignalBlocker blocker(check_box);
    check_box->setChecked(checked);
}

void set_menu_item_checked_silently(QAction* menu_item, bool checked)
{
    const QSignalBlocker blocker(menu_item);
    // For a program menu item, checking a radio item first unchecks the other radio items of its
    // group under the same parent, each under its own blocker; any other action is made checkable
    // and set directly.
    if (auto* item = dynamic_cast<TMenuItem*>(menu_item)) {
        // The siblings it unchecks stay silent too.
        if (checked && item->RadioItem() && item->parent_item())
            for (int i = 0; i < item->parent_item()->Count(); ++i) {
                TMenuItem* sibling = item->parent_item()->Items(i);
                if (sibling && sibling != item && sibling->RadioItem() && sibling->GroupIndex() == item->GroupIndex()) {
                    const QSignalBlocker sibling_blocker(sibling);
                    sibling->setChecked(false);
                }
            }
        item->set_checked(checked);
        return;
    }
    menu_item->setCheckable(true);
    menu_item->setChecked(checked);
}
