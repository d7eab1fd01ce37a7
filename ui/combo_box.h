#pragma once
// A combo box whose items can be kept sorted, without regard to letter case
// (Qt's case-insensitive comparison, which folds non-ASCII letters too),
// and which finds an item the same way. Items added through Qt's own
// addItem or insertItem are moved into order as well.

#include <QComboBox>

class TComboBox : public QComboBox {
public:
    explicit TComboBox(QWidget* parent = nullptr);

    bool Sorted() const { return sorted_; }
    void setSorted(bool on);

    // Adds an item and returns its index (its place in the order when
    // sorted, else the end). Equal names keep the order they came in.
    int add_item(const QString& text);
    // The index of the first item equal to text regardless of case, or -1.
    int index_of(const QString& text) const;

private:
    void sort_items();

    bool sorted_ = false;
    bool sorting_ = false;
};

// Three-way comparison of item texts, case folded.
int compare_item_texts(const QString& a, const QString& b);
