#pragma once
// The options of printing sheet layouts: the print font, hatched waste,
// sheets across and down a page, the magnification (shown, not edited),
// only the utilized area, and the page margins in percent. It edits the
// print options of the application settings, which reach them only on OK;
// at creation it takes over the values earlier versions kept in the
// per-user store.

#include <QString>

#include "ui/font_dialog.h"
#include "ui/form.h"
#include "ui/up_down.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

class Tf_print_options_2d_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_print_options_2d_window(QWidget* parent = nullptr);

    void bbFontClick();
    // Any change of the sheets across or down: the magnification goes back
    // to 100%, as several sheets to a page and a magnification exclude each
    // other.
    void eHorizontalChange();
    void udHorizontalClick();
    // The counterpart, out of reach while the combo is disabled.
    void cbScaleChange();
    void udTopPrinterMarginClick() {}
    void bbOkClick();

    QPushButton* bbFont;
    QCheckBox* cbFillWastes;
    QLabel* lColiPerPage;
    QLabel* lHorizontal;
    TUpDown* udHorizontal;  // with its edit eHorizontal
    QLabel* lVertical;
    TUpDown* udVertical;  // with its edit eVertical
    QLabel* lMagnify;
    QComboBox* cbScale;
    QCheckBox* cbPrintOnlyUsablePart;
    QGroupBox* gbStickerMargins;
    TUpDown* udTopPrinterMargin;  // each with its edit e...PrinterMargin
    TUpDown* udLeftPrinterMargin;
    TUpDown* udRightPrinterMargin;
    TUpDown* udBottomPrinterMargin;
    QWidget* p_bottom;
    TButton* bbOk;
    TButton* bbCancel;
    TFontDialog FontDialog1;

protected:
    void FormShow() override;
};

extern Tf_print_options_2d_window* f_print_options_2d_window;

// The magnification as the window's combo shows it: a plain number in the
// user's number format, without "%".
QString magnification_text(double magnification);
