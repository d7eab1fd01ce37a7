#pragma once
// An up-down value: a whole number between a minimum and a maximum, stepped
// by an increment, typed or changed with the arrows.

#include <QSpinBox>

class TUpDown : public QSpinBox {
public:
    explicit TUpDown(QWidget* parent = nullptr) : QSpinBox(parent) {}

    int Position() const { return value(); }
    // Clamped to the range.
    void setPosition(int position) { setValue(position); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    void setRange(int min, int max) { QSpinBox::setRange(min, max); }
    int Increment() const { return singleStep(); }
    void setIncrement(int step) { setSingleStep(step); }
};
