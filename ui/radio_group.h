#pragma once
// A captioned group of radio buttons laid out in columns: the items fill
// the first column from the top, then the next, each column holding as many
// rows as the item count divided by the columns, rounded up.

#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class TRadioGroup : public QGroupBox {
public:
    explicit TRadioGroup(const QString& caption = QString(), QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    QStringList Items() const { return items_; }
    int Columns() const { return columns_; }
    void setColumns(int columns);

    // The selected item, or -1; an index out of range selects nothing.
    int ItemIndex() const;
    void setItemIndex(int index);
    QRadioButton* button(int index) const { return buttons_.at(static_cast<size_t>(index)); }

    // Runs when the user picks an item.
    std::function<void()> OnClick;

private:
    void rebuild();

    QStringList items_;
    int columns_ = 1;
    QButtonGroup* group_;
    QGridLayout* grid_;
    std::vector<QRadioButton*> buttons_;
};
