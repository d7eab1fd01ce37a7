/*
 * Edits the six multi-stage settings of the rectangular optimiser: first cut direction, number of
 * stages, single-piece strips, cutting all strips first, same height in the last stage and its
 * height tolerance. The constructor fills the controls with built-in values and then with the
 * per-user store's; the destructor writes the controls back to the store. show_parameters and
 * read_parameters move values between the controls and a job block, while controls_values and
 * show_values do the same for the store's record. FormShow snapshots the controls for Cancel, and
 * OK and FormClose share close_allowed to keep the window open after a refused tolerance.
 */
#include "dialogs/technical_settings_multi_stages_2d_window.h"

#include <QHBoxLayout>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/text_to_fractional.h"
#include "dialogs/size_edit_checks.h"
#include "ui/ok_cancel_panel.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "storage/number_texts.h"
#include "storage/project_files.h"

Tf_technical_settings_multi_stages_2D_window* f_technical_settings_multi_stages_2D_window = nullptr;

namespace {

// Digits only. A number outside the range may be typed and is taken at the
// nearest limit when the text is read; an emptied text keeps the value.
class t_stages_up_down : public TUpDown {
public:
    // Out-of-range text is corrected toward the range rather than back to the previous value.
    explicit t_stages_up_down(QWidget* parent) : TUpDown(parent) { setCorrectionMode(CorrectToNearestValue); }

protected:
    // This runs while typing. An empty text is Intermediate so the box may be cleared, and any
    // non-digit, a minus sign included, is refused outright. Digits outside the range stay
    // Intermediate and are left for fixup.
    QValidator::State validate(QString& text, int& pos) const override
    {
        (void)pos;
        if (text.isEmpty())
            return QValidator::Intermediate;
        for (const QChar c : text)
            if (c < u'0' || c > u'9')
                return QValidator::Invalid;
        bool ok = false;
        const int n = text.toInt(&ok);
        return ok && n >= minimum() && n <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }

    // Were the range 2 to 9, "12" would become "9", "0" would become "2", and an emptied text
    // would become the current value again.
    void fixup(QString& text) const override
    {
        if (text.isEmpty()) {
            text = QString::number(value());
            return;
        }
        bool ok = false;
        const int n = text.toInt(&ok);
        // Only digits get here: a number too long for an int is past the top.
        text = QString::number(ok ? std::clamp(n, minimum(), maximum()) : maximum());
    }
};

// Surrounding spaces are dropped before a size text is parsed, so " 12 " reads as 12.
my_w_string trimmed_text(const QLineEdit* edit)
{
    return to_w_string(edit->text().trimmed());
}

}  // namespace

Tf_technical_settings_multi_stages_2D_window::Tf_technical_settings_multi_stages_2D_window(QWidget* parent)
    : TForm(parent)
{
    setObjectName("f_technical_settings_multi_stages_2D_window");

    lNumberOfStages = new QLabel(this);
    udNumberOfStages = new t_stages_up_down(this);
    udNumberOfStages->setObjectName("udNumberOfStages");
    udNumberOfStages->setRange(min_number_of_stages, max_number_of_stages);
    // The up-down's own editor, the first QLineEdit among its children.
    eNumberOfStages = udNumberOfStages->findChild<QLineEdit*>();
    // The label's mnemonic moves the focus to the up-down.
    lNumberOfStages->setBuddy(udNumberOfStages);

    gb2StageFirstCut = new QGroupBox(this);
    rbHorizontal = new QRadioButton(gb2StageFirstCut);
    rbVertical = new QRadioButton(gb2StageFirstCut);
    auto* directions = new QVBoxLayout(gb2StageFirstCut);
    directions->addWidget(rbHorizontal);
    directions->addWidget(rbVertical);

    cbSinglePieceStrips = new QCheckBox(this);
    cb_cut_all_strips_first = new QCheckBox(this);
    cbOnlyPiecesOfTheSameHeightOnTheLastStage = new QCheckBox(this);
    lHeightTolerance = new QLabel(this);
    eHeightTolerance = new QLineEdit(this);
    eHeightTolerance->setObjectName("eHeightTolerance");
    lHeightTolerance->setBuddy(eHeightTolerance);

    p_bottom = make_ok_cancel_panel(this, bbOk, bbCancel);
    connect(bbOk, &QPushButton::clicked, this, &Tf_technical_settings_multi_stages_2D_window::bbOkClick);
    connect(bbCancel, &QPushButton::clicked, this, &Tf_technical_settings_multi_stages_2D_window::bbCancelClick);
    connect(cbOnlyPiecesOfTheSameHeightOnTheLastStage, &QCheckBox::toggled, this,
            &Tf_technical_settings_multi_stages_2D_window::cbOnlyPiecesOfTheSameHeightOnTheLastStageClick);
    // Leaving the tolerance edit runs its check at once, not only at OK.
    on_edit_exit(eHeightTolerance, [this] { eHeightToleranceExit(); });

    auto* stages = new QHBoxLayout;
    stages->addWidget(lNumberOfStages);
    stages->addWidget(udNumberOfStages);
    stages->addStretch(1);
    auto* tolerance = new QHBoxLayout;
    tolerance->addWidget(lHeightTolerance);
    tolerance->addWidget(eHeightTolerance, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(stages);
    layout->addWidget(gb2StageFirstCut);
    layout->addWidget(cbSinglePieceStrips);
    layout->addWidget(cb_cut_all_strips_first);
    layout->addWidget(cbOnlyPiecesOfTheSameHeightOnTheLastStage);
    layout->addLayout(tolerance);
    layout->addWidget(p_bottom);
    // The window ends at the bottom of its buttons, whatever the texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Order matters: texts first, then the built-in values, then the store, because
    // load_registry_settings starts from what the controls already hold.
    apply_ui_texts();
    set_default_values();
    load_registry_settings();
}

Tf_technical_settings_multi_stages_2D_window::~Tf_technical_settings_multi_stages_2D_window()
{
    // The tolerance goes to the store as its raw text, without a check.
    save_registry_settings();
}

void Tf_technical_settings_multi_stages_2D_window::apply_ui_texts()
{
    const t_ui_texts& t = ui_texts;
    setWindowTitle(ui_text(t.technical_settings) + QStringLiteral(" - ") + ui_text(t.multiple_stages));
    lNumberOfStages->setText(ui_text(t.number_of_stages));
    lNumberOfStages->setToolTip(ui_text(t.number_of_stages_hint));
    udNumberOfStages->setToolTip(ui_text(t.number_of_stages_hint));
    gb2StageFirstCut->setTitle(ui_text(t.first_cut_direction_multistage));
    rbHorizontal->setText(ui_text(t.horizontal));
    rbHorizontal->setToolTip(ui_text(t.first_cut_horizontal));
    rbVertical->setText(ui_text(t.vertical));
    rbVertical->setToolTip(ui_text(t.first_cut_vertical));
    cbSinglePieceStrips->setText(ui_text(t.stripes_of_one_piece));
    cb_cut_all_strips_first->setText(ui_text(t.cut_higher_level_strips_first));
    cbOnlyPiecesOfTheSameHeightOnTheLastStage->setText(ui_text(t.same_height_in_last_stage));
    cbOnlyPiecesOfTheSameHeightOnTheLastStage->setToolTip(ui_text(t.last_stage_same_hint));
    lHeightTolerance->setText(ui_text(t.tolerance_for_height));
    lHeightTolerance->setToolTip(ui_text(t.last_stage_difference_hint));
    eHeightTolerance->setToolTip(ui_text(t.last_stage_difference_hint));
    bbCancel->setText(ui_text(t.cancel));
}

void Tf_technical_settings_multi_stages_2D_window::show_parameters(const t_parameters_2d_fractional& parameters)
{
    (parameters.first_direction_multi_stages == 0 ? rbHorizontal : rbVertical)->setChecked(true);
    eHeightTolerance->setText(to_qstring(fractional_to_text(parameters.size_tolerance)));
    udNumberOfStages->setPosition(parameters.number_of_stages);
    cbOnlyPiecesOfTheSameHeightOnTheLastStage->setChecked(parameters.only_pieces_of_the_same_size_in_a_strip != 0);
    cbSinglePieceStrips->setChecked(parameters.single_piece_strips != 0);
    cb_cut_all_strips_first->setChecked(parameters.cut_all_strips_first != 0);
}

void Tf_technical_settings_multi_stages_2D_window::read_parameters(t_parameters_2d_fractional& parameters)
{
    // A number still being typed counts.
    udNumberOfStages->interpretText();
    // Horizontal writes 0 and vertical writes 1, matching the test in show_parameters.
    parameters.first_direction_multi_stages = rbHorizontal->isChecked() ? 0 : 1;
    // The tolerance is read even while its edit is disabled, so the block keeps a tolerance with
    // the last-stage option off.
    parameters.size_tolerance = text_to_fractional(trimmed_text(eHeightTolerance).c_str());
    parameters.number_of_stages = udNumberOfStages->Position();
    parameters.only_pieces_of_the_same_size_in_a_strip = cbOnlyPiecesOfTheSameHeightOnTheLastStage->isChecked() ? 1 : 0;
    parameters.single_piece_strips = cbSinglePieceStrips->isChecked() ? 1 : 0;
    parameters.cut_all_strips_first = cb_cut_all_strips_first->isChecked() ? 1 : 0;
}

t_multi_stage_values Tf_technical_settings_multi_stages_2D_window::controls_values()
{
    udNumberOfStages->interpretText();
    t_multi_stage_values values;
    // Unlike read_parameters, this keeps the tolerance as raw, untrimmed text rather than a parsed
    // number, so the store gives back exactly what was typed.
    values.height_tolerance_text = to_w_string(eHeightTolerance->text()).str();
    values.number_of_stages = udNumberOfStages->Position();
    values.horizontal_first = rbHorizontal->isChecked();
    values.same_height_in_last_stage = cbOnlyPiecesOfTheSameHeightOnTheLastStage->isChecked();
    values.single_piece_strips = cbSinglePieceStrips->isChecked();
    values.cut_all_strips_first = cb_cut_all_strips_first->isChecked();
    return values;
}

void Tf_technical_settings_multi_stages_2D_window::show_values(const t_multi_stage_values& values)
{
    eHeightTolerance->setText(to_qstring(values.height_tolerance_text.c_str()));
    udNumberOfStages->setPosition(values.number_of_stages);
    (values.horizontal_first ? rbHorizontal : rbVertical)->setChecked(true);
    cbOnlyPiecesOfTheSameHeightOnTheLastStage->setChecked(values.same_height_in_last_stage);
    cbSinglePieceStrips->setChecked(values.single_piece_strips);
    cb_cut_all_strips_first->setChecked(values.cut_all_strips_first);
}

void Tf_technical_settings_multi_stages_2D_window::set_default_values()
{
    // A default-constructed record supplies the built-in values, so the defaults live in
    // t_multi_stage_values.
    show_values(t_multi_stage_values());
}

void Tf_technical_settings_multi_stages_2D_window::load_registry_settings()
{
    // The record starts as the controls' current values, which read_multi_stage_values may then
    // overwrite.
    t_multi_stage_values values = controls_values();
    read_multi_stage_values(values, program_registry_key);
    show_values(values);
}

void Tf_technical_settings_multi_stages_2D_window::save_registry_settings()
{
    // Writes under the same program key the constructor read from.
    write_multi_stage_values(controls_values(), program_registry_key);
}

void Tf_technical_settings_multi_stages_2D_window::FormShow()
{
    // Commits any half-typed stage count, so the snapshot holds a settled number.
    udNumberOfStages->interpretText();
    // The tolerance is kept parsed, so Cancel shows fractional_to_text's form of it, which need
    // not match the text that was typed.
    multi_stage_snapshot.size_tolerance = text_to_fractional(trimmed_text(eHeightTolerance).c_str());
    multi_stage_snapshot.number_of_stages = udNumberOfStages->Position();
    multi_stage_snapshot.horizontal_first = rbHorizontal->isChecked();
    multi_stage_snapshot.same_height_in_last_stage = cbOnlyPiecesOfTheSameHeightOnTheLastStage->isChecked();
    multi_stage_snapshot.single_piece_strips = cbSinglePieceStrips->isChecked();
    multi_stage_snapshot.cut_all_strips_first = cb_cut_all_strips_first->isChecked();
    apply_ui_texts();
    // Brings the tolerance edit in line with the checkbox before the user sees the window.
    update_tolerance_enabled();
    // A refusal during an earlier showing must not keep this showing from closing.
    close_allowed = 1;
    adjustSize();
    udNumberOfStages->setFocus();
}

// The tolerance edit and its label are usable only while the same-height box is ticked.
void Tf_technical_settings_multi_stages_2D_window::update_tolerance_enabled()
{
    const bool same_height = cbOnlyPiecesOfTheSameHeightOnTheLastStage->isChecked();
    eHeightTolerance->setEnabled(same_height);
    lHeightTolerance->setEnabled(same_height);
}

void Tf_technical_settings_multi_stages_2D_window::cbOnlyPiecesOfTheSameHeightOnTheLastStageClick()
{
    update_tolerance_enabled();
}

void Tf_technical_settings_multi_stages_2D_window::eHeightToleranceExit()
{
    // On leaving the edit, the check uses the at-least-zero wording; OK checks the same edit with
    // the above-zero wording.
    check_size_edit(eHeightTolerance, t_negative_size_wording::at_least_zero);
}

void Tf_technical_settings_multi_stages_2D_window::bbOkClick()
{
    // The flag is reset first, so a passing check after an earlier refusal lets the window close;
    // FormClose reads the flag.
    close_allowed = 1;
    if (!check_size_edit(eHeightTolerance, t_negative_size_wording::above_zero))
        close_allowed = 0;
}

void Tf_technical_settings_multi_stages_2D_window::bbCancelClick()
{
    // Cancel always closes, and the controls return to the snapshot FormShow took.
    close_allowed = 1;
    const t_snapshot& s = multi_stage_snapshot;
    (s.horizontal_first ? rbHorizontal : rbVertical)->setChecked(true);
    udNumberOfStages->setPosition(s.number_of_stages);
    eHeightTolerance->setText(to_qstring(fractional_to_text(s.size_tolerance)));
    // Setting the same-height box emits toggled when its state changes, which also brings the
    // tolerance edit's enabled state back in line.
    cbOnlyPiecesOfTheSameHeightOnTheLastStage->setChecked(s.same_height_in_last_stage);
    cbSinglePieceStrips->setChecked(s.single_piece_strips);
    cb_cut_all_strips_first->setChecked(s.cut_all_strips_first);
}

void Tf_technical_settings_multi_stages_2D_window::FormClose(TCloseAction& action)
{
    // caHide hides the window and caNone leaves it open; only the value 1 allows closing.
    action = close_allowed == 1 ? caHide : caNone;
}
