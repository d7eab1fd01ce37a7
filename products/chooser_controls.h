#pragma once
// The controls both product choosers build alike: a grid under a title, the
// hidden combo boxes that edit the requested types, the settings panel with
// the quantity and the check box, and the OK and Cancel buttons.

#include <QString>

class QCheckBox;
class QLabel;
class QWidget;
class TButton;
class TComboBox;
class TPanel;
class TProfGrid;
class TProfGridView;
class TUpDown;

// A pane holding a title panel (a centred label) above a view of the grid.
struct t_titled_grid {
    QWidget* pane = nullptr;
    TPanel* title = nullptr;
    QLabel* caption = nullptr;
    TProfGridView* view = nullptr;
};
t_titled_grid make_titled_grid(TProfGrid& grid, QWidget* parent, const char* grid_name, const char* title_name);

// A pane holding a label above a view of the grid.
struct t_labelled_grid {
    QWidget* pane = nullptr;
    QLabel* label = nullptr;
    TProfGridView* view = nullptr;
};
t_labelled_grid make_labelled_grid(TProfGrid& grid, QWidget* parent, const char* grid_name, const char* label_name);

// A combo box that only ever shows as a cell editor.
TComboBox* make_hidden_combo(QWidget* parent, const char* name);

// The quantity, from 1 to 30000, starting at 1, digits only.
void set_up_quantity(TUpDown& quantity);

// The settings panel: the quantity's label, the quantity and the check box.
QWidget* make_settings_panel(QWidget* parent, TUpDown& quantity, QLabel*& quantity_label, QCheckBox*& append_name);

// The texts both choosers share: the window caption, the check box, the
// quantity's label, the substitution titles and headers, and Cancel.
struct t_chooser_texts {
    QWidget* window = nullptr;
    QCheckBox* append_name = nullptr;
    QLabel* quantity_label = nullptr;
    QLabel* materials_title = nullptr;
    QLabel* edge_bands_title = nullptr;
    TProfGrid* materials = nullptr;
    TProfGrid* edge_bands = nullptr;
    TButton* cancel = nullptr;
};
void set_shared_chooser_captions(const t_chooser_texts& controls);
