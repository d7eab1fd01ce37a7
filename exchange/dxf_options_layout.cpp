/*
 * Creates the Qt widgets of the DXF options forms, each with a parent so that Qt owns it, and
 * hands the new widgets back through return values or output arguments.
 */
#include "exchange/dxf_options_layout.h"

QGroupBox* make_check_group(QWidget* parent, QVBoxLayout* column, const char* name,
                            std::initializer_list<QCheckBox**> boxes, std::initializer_list<const char*> names)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(name);
    auto* inside = new QVBoxLayout(group);
    auto box_name = names.begin();
    // Boxes and names are paired in order, so names must hold at least as many entries as boxes,
    // since its iterator is advanced without a check.
    for (QCheckBox** box : boxes) {
        *box = new QCheckBox(group);
        (*box)->setObjectName(*box_name++);
        inside->addWidget(*box);
    }
    column->addWidget(group);
    return group;
}

QComboBox* make_measurement_unit_box(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName("cb_measurement_unit");
    box->addItems({"Unitless", "Inches", "Feet", "Miles", "Millimeters", "Centimeters", "Meters"});
    // Index 4, Millimeters, is the default and matches $INSUNITS code 4.
    box->setCurrentIndex(4);
    return box;
}

void add_labelled_box(QFormLayout* form, QWidget* parent, QLabel*& label, const char* label_name, QLineEdit*& box,
                      const char* box_name)
{
    label = new QLabel(parent);
    label->setObjectName(label_name);
    box = new QLineEdit(parent);
    box->setObjectName(box_name);
    form->addRow(label, box);
}
