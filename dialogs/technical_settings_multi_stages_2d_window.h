#pragma once
// The multi-stage settings of the rectangular optimiser, opened from the
// Advanced button of the rectangular technical-settings window.
//
// The window also keeps its six values in the per-user store. Created once
// at start-up, after the data files have been loaded: it starts from the
// built-in values, takes those the store holds, and its creator then reads
// them into the job's rectangular block (read_parameters), so the store's
// values replace those of the settings file. Destroyed at exit, it writes
// the values its controls hold back to the store.
//
// show_parameters fills the controls from a block; read_parameters writes
// the six multi-stage fields of a block and nothing else. OK refuses a
// tolerance that is not a number or is negative and keeps the window open;
// Cancel puts back what the controls held when the window was shown.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdint>

#include "core/job/parameters_2d_fractional.h"
#include "dialogs/multi_stage_settings.h"
#include "ui/form.h"
#include "ui/up_down.h"

class Tf_technical_settings_multi_stages_2D_window : public TForm {
    Q_OBJECT
public:
    // Reads the store's values into the controls.
    explicit Tf_technical_settings_multi_stages_2D_window(QWidget* parent = nullptr);
    // Writes the controls' values to the store.
    ~Tf_technical_settings_multi_stages_2D_window() override;

    void show_parameters(const t_parameters_2d_fractional& parameters);
    void read_parameters(t_parameters_2d_fractional& parameters);

    void set_default_values();
    void load_registry_settings();
    void save_registry_settings();

    void apply_ui_texts();
    void bbOkClick();
    void bbCancelClick();
    void cbOnlyPiecesOfTheSameHeightOnTheLastStageClick();
    // Leaving the tolerance edit checks its text.
    void eHeightToleranceExit();

    QLabel* lNumberOfStages;
    TUpDown* udNumberOfStages;
    // The up-down's own text: what the user types.
    QLineEdit* eNumberOfStages;
    QGroupBox* gb2StageFirstCut;
    QRadioButton* rbHorizontal;
    QRadioButton* rbVertical;
    QCheckBox* cbSinglePieceStrips;
    QCheckBox* cb_cut_all_strips_first;
    QCheckBox* cbOnlyPiecesOfTheSameHeightOnTheLastStage;
    QLabel* lHeightTolerance;
    QLineEdit* eHeightTolerance;
    QWidget* p_bottom;
    TButton* bbOk;
    TButton* bbCancel;

    // 1 lets the window close, 0 keeps it open.
    std::uint8_t close_allowed = 1;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    t_multi_stage_values controls_values();
    void show_values(const t_multi_stage_values& values);
    void update_tolerance_enabled();

    // The controls as they were when the window was last shown.
    struct t_snapshot {
        fractional_double size_tolerance;
        int number_of_stages = 2;
        bool horizontal_first = true;
        bool same_height_in_last_stage = false;
        bool single_piece_strips = false;
        bool cut_all_strips_first = false;
    } multi_stage_snapshot;
};

extern Tf_technical_settings_multi_stages_2D_window* f_technical_settings_multi_stages_2D_window;
