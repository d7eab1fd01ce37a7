/*
 * Builds the bottom button row. A stretch pushes both buttons to the right, each button is created
 * with its modal result (mrOk, mrCancel), and both are returned to the caller through the
 * reference arguments.
 */
#include "ui/ok_cancel_panel.h"

#include <QHBoxLayout>

QWidget* make_ok_cancel_panel(QWidget* parent, TButton*& ok, TButton*& cancel)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName("p_bottom");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 4, 0, 0);
    ok = new TButton(QStringLiteral("OK"), panel, mrOk);
    ok->setDefault(true);
    cancel = new TButton(QStringLiteral("Cancel"), panel, mrCancel);
    cancel->Cancel = true;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return panel;
}
