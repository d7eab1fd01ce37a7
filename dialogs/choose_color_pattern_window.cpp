/*
 * Builds the colour-or-picture dialog from an upper panel holding two radio buttons at fixed
 * places and a bottom OK and Cancel panel. At each show it sizes itself from those places. The
 * colour button is checked only here, at construction, so each later show keeps the last choice.
 */
#include "dialogs/choose_color_pattern_window.h"

#include <QLayout>
#include <QVBoxLayout>

#include "dialogs/catalogue_editor.h"
#include "ui/ok_cancel_panel.h"
#include "ui/ui_text.h"
#include "translations/ui_texts.h"

TfChooseColorPattern_window* fChooseColorPattern_window = nullptr;

TfChooseColorPattern_window::TfChooseColorPattern_window(QWidget* parent) : TForm(parent)
{
    setObjectName("fChooseColorPattern_window");
    auto* layout = new QVBoxLayout(this);
    // The panels fill the client area edge to edge, as designed, so that
    // the client size below holds them exactly.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    p_data = new QWidget(this);
    p_data->setObjectName("p_data");
    rbColor = new QRadioButton(p_data);
    rbColor->setObjectName("rbColor");
    rbPattern = new QRadioButton(p_data);
    rbPattern->setObjectName("rbPattern");
    // The designed places: 113 x 17 at (24, 32) and (200, 32).
    rbColor->setGeometry(24, 32, 113, 17);
    rbPattern->setGeometry(200, 32, 113, 17);
    rbColor->setChecked(true);
    // The radio row's bottom (32 + 17) plus 30 below it gives a minimum height of 79.
    p_data->setMinimumHeight(32 + 17 + 30);
    layout->addWidget(p_data, 1);
    p_bottom = make_ok_cancel_panel(this, bbOk, bbCancel);
    p_bottom->setFixedHeight(bottom_panel_height);
    // The inner margins apply only when the panel's buttons sit in a layout.
    if (QLayout* row = p_bottom->layout())
        row->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(p_bottom);
}

void TfChooseColorPattern_window::set_captions()
{
    setWindowTitle(ui_text(ui_texts.choose));
    rbColor->setText(ui_text(ui_texts.color));
    rbPattern->setText(ui_text(ui_texts.image));
    bbCancel->setText(ui_text(ui_texts.cancel));
}

void TfChooseColorPattern_window::FormShow()
{
    // Captions are set before the size is fixed; the width then leaves rbPattern the same 24 right
    // margin that rbColor has on its left.
    set_captions();
    // 337 x 114 with the designed places.
    setFixedSize(rbPattern->x() + rbPattern->width() + rbColor->x(),
                 rbPattern->y() + rbPattern->height() + bottom_panel_height + 30);
    centre_on_owner(*this);
}
