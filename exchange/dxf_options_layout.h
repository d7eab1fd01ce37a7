#pragma once
// Building blocks of the two DXF options windows' forms: controls stacked
// from the top, a group box of check boxes, and rows of a label and a box.

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <initializer_list>

QGroupBox* make_check_group(QWidget* parent, QVBoxLayout* column, const char* name,
                            std::initializer_list<QCheckBox**> boxes, std::initializer_list<const char*> names);

// The measurement units, fixed in the form: item index = DXF unit code.
QComboBox* make_measurement_unit_box(QWidget* parent);

void add_labelled_box(QFormLayout* form, QWidget* parent, QLabel*& label, const char* label_name, QLineEdit*& box,
                      const char* box_name);
