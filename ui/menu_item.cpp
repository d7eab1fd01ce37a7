/*
 * Builds menu items that create their sub-menu on first use and record their parent item, so a
 * radio item can find its group among its siblings. The triggered handler is connected in the
 * constructor and adjusts Qt's automatic toggle to the auto-check and radio rules. The destructor
 * deletes the sub-items the item owns and takes the item out of its parent's menu.
 */
#include "ui/menu_item.h"

TMenuItem::TMenuItem(const QString& caption, QObject* parent) : QAction(caption, parent)
{
    // Connected first, so the mark is right when the click handlers run.
    connect(this, &QAction::triggered, this, &TMenuItem::on_triggered);
}

TMenuItem::~TMenuItem()
{
    Clear();
    if (parent_item_ && parent_item_->menu_)
        parent_item_->menu_->removeAction(this);
}

void TMenuItem::setRadioItem(bool on)
{
    radio_item_ = on;
    if (on)
        setCheckable(true);
}

void TMenuItem::setAutoCheck(bool on)
{
    auto_check_ = on;
    if (on)
        setCheckable(true);
}

void TMenuItem::set_checked(bool checked)
{
    if (checked)
        setCheckable(true);
    if (checked && radio_item_)
        uncheck_group();
    setChecked(checked);
}

void TMenuItem::uncheck_group()
{
    if (!parent_item_)
        return;
    for (int i = 0; i < parent_item_->Count(); ++i) {
        TMenuItem* sibling = parent_item_->Items(i);
        if (sibling && sibling != this && sibling->radio_item_ && sibling->group_index_ == group_index_)
            sibling->setChecked(false);
    }
}

void TMenuItem::on_triggered(bool checked)
{
    if (!isCheckable())
        return;
    // Qt has already toggled a checkable item.
    if (!auto_check_) {
        // checked is the state after Qt's toggle, so setting its opposite restores the mark the
        // item had before the click.
        setChecked(!checked);
        return;
    }
    // Qt has just turned off a checked radio item that was clicked again; set_checked(true) checks
    // it again and unchecks its group.
    if (radio_item_)
        set_checked(true);
}

int TMenuItem::Count() const
{
    return menu_ ? static_cast<int>(menu_->actions().size()) : 0;
}

TMenuItem* TMenuItem::Items(int index) const
{
    return dynamic_cast<TMenuItem*>(menu_->actions().at(index));
}

void TMenuItem::ensure_menu()
{
    if (menu_)
        return;
    menu_ = std::make_unique<QMenu>();
    setMenu(menu_.get());
}

void TMenuItem::Add(TMenuItem* item)
{
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item)
{
    ensure_menu();
    item->setParent(this);
    item->parent_item_ = this;
    const QList<QAction*> actions = menu_->actions();
    // An index at or past the end passes null, which appends the item.
    menu_->insertAction(index < actions.size() ? actions.at(index) : nullptr, item);
}

void TMenuItem::Delete(int index)
{
    QAction* action = menu_->actions().at(index);
    menu_->removeAction(action);
    if (auto* item = dynamic_cast<TMenuItem*>(action))
        item->parent_item_ = nullptr;
    // Only actions this item is parent of are deleted; any other action is only taken out of the
    // menu.
    if (action->parent() == this)
        delete action;
}

void TMenuItem::Clear()
{
    while (Count() > 0)
        Delete(Count() - 1);
}
