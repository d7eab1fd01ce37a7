#pragma once
// The rectangular (2D) technical-settings window: the saw-blade thickness,
// the maximal cut length, the minimal break size, the minimal useful size,
// the edge band tolerance, the waste type, the optimisation type, three
// part-size switches and the optimisation level of the job's rectangular
// block; its Advanced button opens the multi-stage window.
//
// show_parameters copies the whole block (fields not shown too) and fills
// the controls, and also the multi-stage window's; read_parameters reads the
// controls into that copy and hands the whole copy out, with the
// multi-stage values as Advanced last left them. The job changes only
// through read_parameters, which the caller runs after an OK result.
//
// OK checks every size edit in the order blade thickness, minimal useful
// size, minimal break size, edge band tolerance, maximal cut length; each
// refusal shows its message and takes the focus, and the window stays open.
// Cancel puts the multi-stage window back as it was when this window was
// loaded.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <cstdint>

#include "core/job/parameters_2d_fractional.h"
#include "ui/form.h"
#include "ui/radio_group.h"

class Tf_technical_settings_2D_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_technical_settings_2D_window(QWidget* parent = nullptr);

    void show_parameters(const t_parameters_2d_fractional& parameters);
    void read_parameters(t_parameters_2d_fractional& parameters);

    void apply_ui_texts();
    void update_enabled_controls();
    void bbOkClick();
    void bbCancelClick();
    void b_advanced_multi_stagesClick();
    // Leaving one of the five size edits checks its text.
    void size_editExit(QLineEdit* edit);

    QLabel* lGrosimeaTaieturii2D;
    QLineEdit* eGrosimeaTaieturii2D;
    QLabel* lLungimeMaximaTaietura;
    QLineEdit* eLungimeMaximaTaietura;
    QLabel* lLatimeRupere;
    QLineEdit* eLatimeMinimadeRupere;
    QLabel* lLatimeUtilizabila2D;
    QLineEdit* eLatimeMinimaUtilizabila2D;
    QLabel* lTolerantaCant;
    QLineEdit* eTolerantaCant;
    TRadioGroup* rgWasteType;
    QGroupBox* gb_OptimizationType;
    QRadioButton* rbGuillotine;
    QRadioButton* rb_nested;
    QRadioButton* rb2Stages;
    QPushButton* b_advanced_multi_stages;
    QGroupBox* gbOptimization;
    QSlider* tbOptimizare;
    QLabel* lWeakestOptimization;
    QLabel* lShortRunningTime;
    QLabel* lStrongOptimization;
    QLabel* lLongerRunningTime;
    QCheckBox* cbTrimAllEdgesFromTheBeginning;
    QCheckBox* cbScadeCant;
    QCheckBox* cbAddGrindingThicknessToPartSize;
    QWidget* p_bottom;
    TButton* bbOk;
    TButton* bbCancel;

    // The copy the window edits and hands out.
    t_parameters_2d_fractional working_parameters;
    // The block as it was last loaded; Cancel puts its multi-stage values
    // back into the multi-stage window.
    t_parameters_2d_fractional saved_parameters;
    // 1 lets the window close, 0 keeps it open.
    std::uint8_t close_allowed = 1;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;
};

extern Tf_technical_settings_2D_window* f_technical_settings_2D_window;
