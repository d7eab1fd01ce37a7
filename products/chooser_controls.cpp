/*
 * Builds the widgets both product choosers share and sets their shared captions. Each make_
 * function creates a small widget tree under the given parent and hands back raw pointers, in a
 * struct or through reference parameters, for the caller to place, fill and caption.
 * set_shared_chooser_captions then writes the translated texts through those kept pointers.
 */
#include "products/chooser_controls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "products/product_choose_rules.h"
#include "ui/combo_box.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/prof_grid_view.h"
#include "ui/up_down.h"
#include "ui/ui_text.h"
#include "translations/ui_texts.h"

// Zero margins and spacing put the title flush on the view. The view's stretch of 1 gives it all
// the spare height while the title keeps its natural height. The caption is left empty here.
t_titled_grid make_titled_grid(TProfGrid& grid, QWidget* parent, const char* grid_name, const char* title_name)
{
    t_titled_grid made;
    made.pane = new QWidget(parent);
    auto* column = new QVBoxLayout(made.pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    made.title = new TPanel(made.pane);
    made.title->setObjectName(title_name);
    made.title->setFrameShape(QFrame::StyledPanel);
    auto* title_row = new QHBoxLayout(made.title);
    title_row->setContentsMargins(4, 3, 4, 3);
    made.caption = new QLabel(made.title);
    made.caption->setAlignment(Qt::AlignCenter);
    title_row->addWidget(made.caption);
    made.view = new TProfGridView(grid, made.pane);
    made.view->setObjectName(grid_name);
    column->addWidget(made.title);
    column->addWidget(made.view, 1);
    return made;
}

// Same shape as the titled grid, but with a bare label and 2 pixels between the label and the
// view.
t_labelled_grid make_labelled_grid(TProfGrid& grid, QWidget* parent, const char* grid_name, const char* label_name)
{
    t_labelled_grid made;
    made.pane = new QWidget(parent);
    auto* column = new QVBoxLayout(made.pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    made.label = new QLabel(made.pane);
    made.label->setObjectName(label_name);
    made.view = new TProfGridView(grid, made.pane);
    made.view->setObjectName(grid_name);
    column->addWidget(made.label);
    column->addWidget(made.view, 1);
    return made;
}

// Hidden at once, so it takes no room in the parent's layout until something shows it.
TComboBox* make_hidden_combo(QWidget* parent, const char* name)
{
    auto* combo = new TComboBox(parent);
    combo->setObjectName(name);
    combo->hide();
    return combo;
}

void set_up_quantity(TUpDown& quantity)
{
    quantity.setRange(chooser_quantity_min, chooser_quantity_max);
    quantity.setIncrement(1);
    quantity.setPosition(1);
    quantity.setMinimumWidth(80);
}

// The quantity is moved into the panel, and the label and check box come back through the
// reference parameters so they can be captioned later. The buddy lets the label's shortcut focus
// the quantity, and the trailing stretch keeps the row packed to the left.
QWidget* make_settings_panel(QWidget* parent, TUpDown& quantity, QLabel*& quantity_label, QCheckBox*& append_name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName("p_settings");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 4, 0, 0);
    quantity_label = new QLabel(panel);
    quantity_label->setObjectName("l_quantity");
    quantity_label->setBuddy(&quantity);
    quantity.setParent(panel);
    append_name = new QCheckBox(panel);
    append_name->setObjectName("cbAppendNameToLabel");
    row->addWidget(quantity_label);
    row->addWidget(&quantity);
    row->addSpacing(24);
    row->addWidget(append_name);
    row->addStretch(1);
    return panel;
}

// Every pointer in the struct is dereferenced, so all of them must be set before the call.
void set_shared_chooser_captions(const t_chooser_texts& c)
{
    const t_ui_texts& t = ui_texts;
    c.window->setWindowTitle(ui_text(t.choose_product));
    c.append_name->setText(ui_text(t.append_product_name_to_label));
    c.quantity_label->setText(ui_text(t.quantity));
    c.materials_title->setText(ui_text(t.redefine_types_of_materials));
    c.edge_bands_title->setText(ui_text(t.redefine_types_of_edge_band));
    set_substitution_headers(*c.materials);
    set_substitution_headers(*c.edge_bands);
    c.cancel->setText(ui_text(t.cancel));
}
