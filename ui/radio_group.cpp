/*
 * A captioned radio group whose buttons are rebuilt from scratch whenever the items or the column
 * count change, keeping the selected index across the rebuild. The button group numbers each
 * button by its item index, so the checked id is the selected item. User clicks reach OnClick
 * through the group's idClicked signal.
 */
#include "ui/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), grid_(new QGridLayout(this))
{
    connect(group_, &QButtonGroup::idClicked, this, [this] {
        if (OnClick)
            OnClick();
    });
}

void TRadioGroup::setItems(const QStringList& items)
{
    items_ = items;
    rebuild();
}

void TRadioGroup::setColumns(int columns)
{
    // Fewer than one column counts as one, which also keeps the row division in rebuild from
    // dividing by zero.
    columns_ = columns < 1 ? 1 : columns;
    rebuild();
}

void TRadioGroup::rebuild()
{
    // Read before the old buttons go; an index past the new item count then selects nothing.
    const int selected = ItemIndex();
    for (QRadioButton* button : buttons_)
        delete button;
    buttons_.clear();
    const int count = static_cast<int>(items_.size());
    // Rows per column, rounded up: 5 items in 2 columns give 3 rows, so items 0 to 2 fill column 0
    // and 3 to 4 column 1. With no items, rows is 0 and the loop never divides.
    const int rows = (count + columns_ - 1) / columns_;
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(items_[i], this);
        group_->addButton(button, i);
        grid_->addWidget(button, i % rows, i / rows);
        buttons_.push_back(button);
    }
    setItemIndex(selected);
}

int TRadioGroup::ItemIndex() const
{
    return group_->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(buttons_.size())) {
        buttons_[static_cast<size_t>(index)]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; lift that to clear it.
    group_->setExclusive(false);
    for (QRadioButton* button : buttons_)
        button->setChecked(false);
    group_->setExclusive(true);
}
