#pragma once
// The linear (1D) technical-settings window. The caller shows it a 1D
// parameter block (show_parameters), shows it modally and, only on OK,
// reads the block back (read_parameters); reading writes the window's
// fields and leaves every other field of the block as it was.
//
// OK checks the four size edits in order and refuses every one that is not
// a number or is negative, each with its own message; the focus ends on
// the last refused edit and the window stays open (close_allowed is 0)
// until an OK passes or Cancel is pressed. Leaving a size edit for another
// control of the window checks it the same way, the negative message then
// being "greater or equal to zero" for all four.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <cstdint>

#include "core/job/parameters_1d_fractional.h"
#include "ui/form.h"
#include "ui/up_down.h"

class Tf_technical_settings_1D_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_technical_settings_1D_window(QWidget* parent = nullptr);

    void show_parameters(const t_parameters_1d_fractional& parameters);
    void read_parameters(t_parameters_1d_fractional& parameters);
    void apply_ui_texts();

    void bOKClick();
    void bCancelClick();
    // The check of a size edit that lost the focus.
    void size_edit_exit(QLineEdit* edit);

    // The close action of FormClose: 1 closes, 0 keeps the window open.
    std::uint8_t close_allowed = 1;

    QLabel* lGrosimeaTaieturii1D;
    QLineEdit* eGrosimeaTaieturii1D;
    QLabel* lLatimeUtilizabila1D;
    QLineEdit* eLatimeMinimaUtilizabila1D;
    QLabel* lMaxPiecesPerBar;
    // The digits-only edit and its arrows in one control; a typed number
    // outside 0..10000 is taken at the nearest limit.
    TUpDown* udMaxPiecesPerBar;
    QGroupBox* gbWasteLimits;
    QLabel* lWasteGreaterThan;
    QLineEdit* eWasteGreaterThan;
    QLabel* lOr;
    QLabel* lWasteSmallerThan;
    QLineEdit* eWasteSmallerThan;
    QGroupBox* gbOptimization;
    QSlider* tbOptimizare;
    QLabel* lWeakestOptimization;
    QLabel* lShortRunningTime;
    QLabel* lStrongOptimization;
    QLabel* lLongerRunningTime;
    QCheckBox* cbScadeCant;
    QCheckBox* cbAddGrindingThicknessToPartSize;
    TButton* bOK;
    TButton* bCancel;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    void focus_changed(QWidget* old_focus, QWidget* new_focus);
    bool is_size_edit(const QWidget* control) const;

    // Set while a check shows its message, so that the message box taking
    // the focus starts no second check.
    bool checking_ = false;
};

extern Tf_technical_settings_1D_window* f_technical_settings_1D_window;
