/*
 * Keeps the combo box's items in case-insensitive order. add_item inserts at the sorted position,
 * and a handler on the model's row insertions re-sorts after any other insertion. The sorting_
 * flag marks insertions made by the class itself, so the handler skips them and does not re-enter
 * sort_items while the list is being filled.
 */
#include "ui/combo_box.h"

#include <QAbstractItemModel>
#include <algorithm>
#include <vector>

int compare_item_texts(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (sorted_ && !sorting_)
            sort_items();
    });
}

void TComboBox::setSorted(bool on)
{
    sorted_ = on;
    if (on)
        sort_items();
}

int TComboBox::add_item(const QString& text)
{
    int at = count();
    if (sorted_) {
        at = 0;
        // Moves past every item that compares equal or smaller, so equal texts keep their arrival
        // order; e.g. adding "b" to a, B, c stops at index 2.
        while (at < count() && compare_item_texts(itemText(at), text) <= 0)
            ++at;
    }
    sorting_ = true;
    insertItem(at, text);
    sorting_ = false;
    return at;
}

int TComboBox::index_of(const QString& text) const
{
    for (int i = 0; i < count(); ++i)
        if (compare_item_texts(itemText(i), text) == 0)
            return i;
    return -1;
}

void TComboBox::sort_items()
{
    struct item {
        QString text;
        QIcon icon;
        QVariant data;
    };
    std::vector<item> items;
    for (int i = 0; i < count(); ++i)
        items.push_back({itemText(i), itemIcon(i), itemData(i)});
    const auto in_order = [](const item& a, const item& b) { return compare_item_texts(a.text, b.text) < 0; };
    // A list that is already in order is not rebuilt.
    if (std::is_sorted(items.begin(), items.end(), in_order))
        return;
    std::stable_sort(items.begin(), items.end(), in_order);
    const QString current = currentText();
    // Blocking signals keeps the clear and refill from reporting changes of the current item; the
    // earlier blocking state is put back at the end.
    const bool blocked = blockSignals(true);
    sorting_ = true;
    clear();
    for (const item& entry : items)
        addItem(entry.icon, entry.text, entry.data);
    sorting_ = false;
    // An editable box gets its typed text back instead of a chosen item; a non-editable one
    // selects the item with the old text, or none when findText finds it nowhere.
    setCurrentIndex(isEditable() ? -1 : findText(current));
    if (isEditable())
        setEditText(current);
    blockSignals(blocked);
}
