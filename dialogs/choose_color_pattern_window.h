#pragma once
// The small dialog that asks whether a catalogue type's look is a plain
// colour or a picture. The choice stays as the user left it from one use
// to the next. It is centred on its owner at every show.

#include <QRadioButton>

#include "ui/form.h"

class TfChooseColorPattern_window : public TForm {
    Q_OBJECT
public:
    explicit TfChooseColorPattern_window(QWidget* parent = nullptr);

    void set_captions();

    static constexpr int bottom_panel_height = 35;

    QWidget* p_data;
    QRadioButton* rbColor;
    QRadioButton* rbPattern;
    QWidget* p_bottom;
    TButton* bbOk;
    TButton* bbCancel;

protected:
    void FormShow() override;
};

extern TfChooseColorPattern_window* fChooseColorPattern_window;
