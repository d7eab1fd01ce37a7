/*
 * Builds the linear settings window in Qt layouts, fills it from a 1D fractional parameter block
 * and writes the block back. Sizes travel as text: show_parameters turns each fractional value
 * into edit text and read_parameters parses the edits again, while the pieces-per-bar count goes
 * through an up-down that clamps what is typed. Two checks share close_allowed and checking_: OK
 * checks all four size edits at once, and an application-wide focus signal queues a check of a
 * size edit that the user leaves for another control of the window. FormClose hides the window
 * only while close_allowed is nonzero.
 */
#include "dialogs/technical_settings_1d_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/size_edit_checks.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/ok_cancel_panel.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "storage/number_texts.h"

// Starts null; nothing in this file creates the window.
Tf_technical_settings_1D_window* f_technical_settings_1D_window = nullptr;

namespace {

// Upper end of the pieces-per-bar range; the lower end, 0, stands for any number of pieces, as the
// up-down's tooltip says.
constexpr int max_pieces_per_bar_limit = 10000;
constexpr int optimization_level_min = 1;
// Slider range for the optimisation level; the constructor shows 100 until show_parameters sets
// the stored level.
constexpr int optimization_level_max = 300;

// An up-down that lets a number beyond its range be typed and then takes
// it at the nearest limit, instead of refusing the keystroke.
class t_up_down_to_nearest_limit : public TUpDown {
public:
    using TUpDown::TUpDown;

    // Lets a whole number through as Intermediate when the base refuses it: with the range
    // 0..10000, typing 25000 stays in the edit instead of being blocked. Text that is not a whole
    // number stays Invalid.
    QValidator::State validate(QString& input, int& pos) const override
    {
        const QValidator::State state = TUpDown::validate(input, pos);
        if (state != QValidator::Invalid)
            return state;
        bool whole = false;
        input.trimmed().toLongLong(&whole);
        return whole ? QValidator::Intermediate : state;
    }

    // Rewrites a whole number to the nearest limit: 25000 becomes 10000, -3 becomes 0 and 42 stays
    // 42. Any other text is left to the base fixup.
    void fixup(QString& input) const override
    {
        bool whole = false;
        const qlonglong typed = input.trimmed().toLongLong(&whole);
        if (whole)
            input = QString::number(std::clamp<qlonglong>(typed, minimum(), maximum()));
        else
            TUpDown::fixup(input);
    }
};

// The error text for a size fault; the flag only picks how a negative value is worded, above zero
// or at least zero.
QString size_message(t_size_text_fault fault, bool negative_must_be_above_zero)
{
    return qstring_from_utf8(size_fault_message(fault, negative_must_be_above_zero ? t_negative_size_wording::above_zero
                                                                         : t_negative_size_wording::at_least_zero));
}

t_size_text_fault verdict_of(const QLineEdit* edit)
{
    return size_text_fault(edit->text().toStdU16String());
}

void show_fraction(QLineEdit* edit, const fractional_double& value)
{
    edit->setText(to_qstring(fractional_to_text(value)));
}

// Parses through a u16 copy held in a local, so the pointer from c_str stays valid for the whole
// conversion.
fractional_double fraction_of(const QLineEdit* edit)
{
    const std::u16string text = edit->text().toStdU16String();
    return text_to_fractional(text.c_str());
}

}  // namespace

Tf_technical_settings_1D_window::Tf_technical_settings_1D_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_technical_settings_1D_window");
    auto* layout = new QVBoxLayout(this);
    // With a fixed-size constraint the window takes the size its contents ask for and cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* sizes = new QGridLayout();
    // Column 0, the labels, takes the spare width, so the edits stay at the right.
    sizes->setColumnStretch(0, 1);
    lGrosimeaTaieturii1D = new QLabel(this);
    eGrosimeaTaieturii1D = new QLineEdit(this);
    lLatimeUtilizabila1D = new QLabel(this);
    eLatimeMinimaUtilizabila1D = new QLineEdit(this);
    lMaxPiecesPerBar = new QLabel(this);
    udMaxPiecesPerBar = new t_up_down_to_nearest_limit(this);
    udMaxPiecesPerBar->setRange(0, max_pieces_per_bar_limit);
    // Out-of-range values end at the nearest limit, which matches the clamping fixup of the
    // up-down class above.
    udMaxPiecesPerBar->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    sizes->addWidget(lGrosimeaTaieturii1D, 0, 0);
    sizes->addWidget(eGrosimeaTaieturii1D, 0, 1);
    sizes->addWidget(lLatimeUtilizabila1D, 1, 0);
    sizes->addWidget(eLatimeMinimaUtilizabila1D, 1, 1);
    sizes->addWidget(lMaxPiecesPerBar, 2, 0);
    sizes->addWidget(udMaxPiecesPerBar, 2, 1);
    // The three input controls share one width, so they line up in column 1.
    for (QWidget* edit : {static_cast<QWidget*>(eGrosimeaTaieturii1D), static_cast<QWidget*>(eLatimeMinimaUtilizabila1D),
                          static_cast<QWidget*>(udMaxPiecesPerBar)})
        edit->setFixedWidth(110);
    layout->addLayout(sizes);

    gbWasteLimits = new QGroupBox(this);
    auto* limits = new QGridLayout(gbWasteLimits);
    limits->setColumnStretch(0, 1);
    lWasteGreaterThan = new QLabel(gbWasteLimits);
    eWasteGreaterThan = new QLineEdit(gbWasteLimits);
    lOr = new QLabel(gbWasteLimits);
    lWasteSmallerThan = new QLabel(gbWasteLimits);
    eWasteSmallerThan = new QLineEdit(gbWasteLimits);
    eWasteGreaterThan->setFixedWidth(110);
    eWasteSmallerThan->setFixedWidth(110);
    limits->addWidget(lWasteGreaterThan, 0, 0);
    limits->addWidget(eWasteGreaterThan, 0, 1);
    // The "or" label spans both columns, centred between the two waste limits.
    limits->addWidget(lOr, 1, 0, 1, 2, Qt::AlignHCenter);
    limits->addWidget(lWasteSmallerThan, 2, 0);
    limits->addWidget(eWasteSmallerThan, 2, 1);
    layout->addWidget(gbWasteLimits);

    gbOptimization = new QGroupBox(this);
    auto* optimization = new QGridLayout(gbOptimization);
    tbOptimizare = new QSlider(Qt::Horizontal, gbOptimization);
    tbOptimizare->setRange(optimization_level_min, optimization_level_max);
    tbOptimizare->setValue(100);
    tbOptimizare->setTickPosition(QSlider::TicksBelow);
    tbOptimizare->setTickInterval(10);
    tbOptimizare->setPageStep(10);
    lWeakestOptimization = new QLabel(gbOptimization);
    lShortRunningTime = new QLabel(gbOptimization);
    lStrongOptimization = new QLabel(gbOptimization);
    lLongerRunningTime = new QLabel(gbOptimization);
    // The slider spans both columns. Under it, the weak and short-time labels sit on the left and
    // the strong and longer-time labels on the right, matching the low and high ends of the range.
    optimization->addWidget(tbOptimizare, 0, 0, 1, 2);
    optimization->addWidget(lWeakestOptimization, 1, 0, Qt::AlignLeft);
    optimization->addWidget(lStrongOptimization, 1, 1, Qt::AlignRight);
    optimization->addWidget(lShortRunningTime, 2, 0, Qt::AlignLeft);
    optimization->addWidget(lLongerRunningTime, 2, 1, Qt::AlignRight);
    layout->addWidget(gbOptimization);

    cbScadeCant = new QCheckBox(this);
    cbAddGrindingThicknessToPartSize = new QCheckBox(this);
    layout->addWidget(cbScadeCant);
    layout->addWidget(cbAddGrindingThicknessToPartSize);
    // The panel call receives bOK and bCancel, which the connects below then use.
    layout->addWidget(make_ok_cancel_panel(this, bOK, bCancel));

    connect(bOK, &QPushButton::clicked, this, guarded([this] { bOKClick(); }));
    connect(bCancel, &QPushButton::clicked, this, guarded([this] { bCancelClick(); }));
    // Every focus move in the application reaches focus_changed, which ignores all of them except
    // leaving a size edit of this window.
    connect(qApp, &QApplication::focusChanged, this, &Tf_technical_settings_1D_window::focus_changed);

    apply_ui_texts();
    eGrosimeaTaieturii1D->setFocus();
}

void Tf_technical_settings_1D_window::apply_ui_texts()
{
    setWindowTitle(ui_text(ui_texts.technical_settings) + QStringLiteral(" - ") + ui_text(ui_texts.linear));
    lGrosimeaTaieturii1D->setText(ui_text(ui_texts.cut_thickness));
    eGrosimeaTaieturii1D->setToolTip(ui_text(ui_texts.saw_thickness_linear_hint));
    lLatimeUtilizabila1D->setText(ui_text(ui_texts.minimum_waste_added_to_stock));
    eLatimeMinimaUtilizabila1D->setToolTip(ui_text(ui_texts.waste_added_to_stock_hint));
    lMaxPiecesPerBar->setText(ui_text(ui_texts.maximum_number_pieces_per_bar));
    udMaxPiecesPerBar->setToolTip(ui_text(ui_texts.zero_means_any_number));
    gbWasteLimits->setTitle(ui_text(ui_texts.range_for_waste));
    lWasteGreaterThan->setText(ui_text(ui_texts.waste_at_least));
    lOr->setText(ui_text(ui_texts.or_word));
    lWasteSmallerThan->setText(ui_text(ui_texts.waste_at_most));
    cbScadeCant->setText(ui_text(ui_texts.subtract_edge_band_thickness));
    cbAddGrindingThicknessToPartSize->setText(ui_text(ui_texts.add_grinding_to_piece_size));
    gbOptimization->setTitle(ui_text(ui_texts.optimization));
    lWeakestOptimization->setText(ui_text(ui_texts.weakest_optimization));
    lShortRunningTime->setText(ui_text(ui_texts.short_running_time));
    lStrongOptimization->setText(ui_text(ui_texts.strong_optimization));
    lLongerRunningTime->setText(ui_text(ui_texts.longer_running_time));
    bCancel->setText(ui_text(ui_texts.cancel));
}

// Flag fields count as checked when nonzero; the slider and the up-down take the stored numbers as
// they are.
void Tf_technical_settings_1D_window::show_parameters(const t_parameters_1d_fractional& parameters)
{
    show_fraction(eGrosimeaTaieturii1D, parameters.cutter_thickness);
    show_fraction(eLatimeMinimaUtilizabila1D, parameters.minimal_useful_size);
    show_fraction(eWasteSmallerThan, parameters.waste_less_equal_to);
    show_fraction(eWasteGreaterThan, parameters.waste_greater_equal_to);
    udMaxPiecesPerBar->setPosition(parameters.max_pieces_per_bar);
    cbScadeCant->setChecked(parameters.subtract_band_thickness_from_part_size != 0);
    cbAddGrindingThicknessToPartSize->setChecked(parameters.add_grinding_thickness_to_part_size != 0);
    tbOptimizare->setValue(parameters.optimization_level);
}

void Tf_technical_settings_1D_window::read_parameters(t_parameters_1d_fractional& parameters)
{
    // A number still being typed counts as it will once the edit is left.
    udMaxPiecesPerBar->interpretText();
    parameters.cutter_thickness = fraction_of(eGrosimeaTaieturii1D);
    parameters.minimal_useful_size = fraction_of(eLatimeMinimaUtilizabila1D);
    parameters.waste_less_equal_to = fraction_of(eWasteSmallerThan);
    parameters.waste_greater_equal_to = fraction_of(eWasteGreaterThan);
    parameters.max_pieces_per_bar = udMaxPiecesPerBar->Position();
    // Checkbox states go back as 1 or 0, whatever nonzero value the block held before.
    parameters.subtract_band_thickness_from_part_size = cbScadeCant->isChecked() ? 1 : 0;
    parameters.add_grinding_thickness_to_part_size = cbAddGrindingThicknessToPartSize->isChecked() ? 1 : 0;
    parameters.optimization_level = tbOptimizare->value();
}

void Tf_technical_settings_1D_window::FormShow()
{
    apply_ui_texts();
    // Each showing starts closable, whatever the last OK or Cancel left in close_allowed.
    close_allowed = 1;
}

void Tf_technical_settings_1D_window::FormClose(TCloseAction& action)
{
    // caNone keeps the window open after a refused OK, and caHide only hides it.
    action = close_allowed ? caHide : caNone;
}

void Tf_technical_settings_1D_window::bOKClick()
{
    // Every edit is checked, so that one OK names every wrong value.
    const struct {
        QLineEdit* edit;
        bool negative_must_be_above_zero;
    } checked[] = {
        {eGrosimeaTaieturii1D, false},
        {eLatimeMinimaUtilizabila1D, false},
        {eWasteGreaterThan, true},
        {eWasteSmallerThan, true},
    };
    // Starts closable; any refused edit below sets close_allowed to 0.
    close_allowed = 1;
    // Held for the whole loop, so neither the message boxes nor the setFocus calls queue
    // leave-checks of their own.
    checking_ = true;
    // The checks go on after a refusal. With the cut thickness and the upper waste limit both
    // wrong, two messages show and the focus ends on the upper waste limit, the last in the table.
    for (const auto& [edit, above_zero] : checked) {
        const t_size_text_fault verdict = verdict_of(edit);
        if (verdict == t_size_text_fault::none)
            continue;
        // The waste limits use the above-zero wording for a negative value, and the other two use
        // the at-least-zero wording.
        MessageDlg(size_message(verdict, above_zero), mtError, mbOK);
        close_allowed = 0;
        edit->setFocus();
    }
    checking_ = false;
}

// Cancel checks nothing; it only makes the window closable again.
void Tf_technical_settings_1D_window::bCancelClick()
{
    close_allowed = 1;
}

void Tf_technical_settings_1D_window::size_edit_exit(QLineEdit* edit)
{
    const t_size_text_fault verdict = verdict_of(edit);
    if (verdict == t_size_text_fault::none)
        return;
    // The setFocus back to the edit is also inside the guard, so returning to the refused edit
    // does not count as leaving another one.
    checking_ = true;
    MessageDlg(size_message(verdict, false), mtError, mbOK);
    edit->setFocus();
    checking_ = false;
}

bool Tf_technical_settings_1D_window::is_size_edit(const QWidget* control) const
{
    // The up-down is not among these; its value is held in range by clamping, not by a message.
    return control && (control == eGrosimeaTaieturii1D || control == eLatimeMinimaUtilizabila1D ||
                       control == eWasteGreaterThan || control == eWasteSmallerThan);
}

void Tf_technical_settings_1D_window::focus_changed(QWidget* old_focus, QWidget* new_focus)
{
    // Only a move to another control of this window counts as leaving: the
    // window losing the focus or closing does not, and OK and Cancel have
    // their own handling, so that Cancel always closes.
    if (checking_ || !is_size_edit(old_focus) || !new_focus || !isVisible() || !isAncestorOf(new_focus) ||
        new_focus == bOK || new_focus == bCancel)
        return;
    // The cast holds because is_size_edit matched old_focus to one of the four line edits. The
    // QPointer becomes null if that edit is destroyed before the queued call runs.
    QPointer<QLineEdit> edit(static_cast<QLineEdit*>(old_focus));
    // After the focus change has been handled, not inside it.
    QMetaObject::invokeMethod(
        this,
        [this, edit] {
            // Checked again when the call runs: the window may have been hidden, or another check
            // may have begun, after the call was queued.
            if (edit && isVisible() && !checking_)
                size_edit_exit(edit);
        },
        Qt::QueuedConnection);
}
