/*
 * Builds the rectangular settings window, fills it from a 2D fractional parameter block and writes
 * the block back, and hands the multi-stage part of the block to a second window. show_parameters
 * stores the block twice: working_parameters collects the changes taken from the multi-stage
 * window through Advanced, and saved_parameters is what Cancel puts back into that window.
 * read_parameters starts from working_parameters, overwrites the fields this window shows and
 * copies the whole result out. Each size edit is checked when it is left and all five again on OK,
 * which keeps the window open through close_allowed until every check passes.
 */
#include "dialogs/technical_settings_2d_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/base/text_to_fractional.h"
#include "dialogs/size_edit_checks.h"
#include "dialogs/technical_settings_multi_stages_2d_window.h"
#include "ui/ok_cancel_panel.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "storage/number_texts.h"

// Starts null; nothing in this file creates the window.
Tf_technical_settings_2D_window* f_technical_settings_2D_window = nullptr;

namespace {

QLineEdit* size_edit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QString text_of(const fractional_double& value)
{
    return to_qstring(fractional_to_text(value));
}

fractional_double fraction_of(const QLineEdit* edit)
{
    // The text is trimmed before parsing, so leading or trailing spaces never reach the converter.
    return text_to_fractional(to_w_string(edit->text().trimmed()).c_str());
}

}  // namespace

Tf_technical_settings_2D_window::Tf_technical_settings_2D_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_technical_settings_2D_window");

    lGrosimeaTaieturii2D = new QLabel(this);
    eGrosimeaTaieturii2D = size_edit(this, "eGrosimeaTaieturii2D");
    lLungimeMaximaTaietura = new QLabel(this);
    eLungimeMaximaTaietura = size_edit(this, "eLungimeMaximaTaietura");
    lLatimeRupere = new QLabel(this);
    eLatimeMinimadeRupere = size_edit(this, "eLatimeMinimadeRupere");
    lLatimeUtilizabila2D = new QLabel(this);
    eLatimeMinimaUtilizabila2D = size_edit(this, "eLatimeMinimaUtilizabila2D");
    lTolerantaCant = new QLabel(this);
    eTolerantaCant = size_edit(this, "eTolerantaCant");

    rgWasteType = new TRadioGroup(QString(), this);
    rgWasteType->setColumns(2);
    // Two empty items make buttons 0 and 1 exist now; apply_ui_texts later gives them their texts
    // by index.
    rgWasteType->setItems({QString(), QString()});

    gb_OptimizationType = new QGroupBox(this);
    rbGuillotine = new QRadioButton(gb_OptimizationType);
    rb_nested = new QRadioButton(gb_OptimizationType);
    rb2Stages = new QRadioButton(gb_OptimizationType);
    b_advanced_multi_stages = new QPushButton(gb_OptimizationType);
    b_advanced_multi_stages->setObjectName("b_advanced_multi_stages");
    auto* types = new QGridLayout(gb_OptimizationType);
    types->addWidget(rbGuillotine, 0, 0, 1, 2);
    types->addWidget(rb_nested, 1, 0, 1, 2);
    types->addWidget(rb2Stages, 2, 0);
    // The Advanced button shares the multi-stage row, to its right, and update_enabled_controls
    // enables it only for that choice.
    types->addWidget(b_advanced_multi_stages, 2, 1, Qt::AlignRight);
    types->setColumnStretch(0, 1);

    gbOptimization = new QGroupBox(this);
    tbOptimizare = new QSlider(Qt::Horizontal, gbOptimization);
    tbOptimizare->setObjectName("tbOptimizare");
    // Same 1..300 range and default of 100 as the linear window's slider, but with a tick every
    // 25.
    tbOptimizare->setRange(1, 300);
    tbOptimizare->setValue(100);
    tbOptimizare->setTickPosition(QSlider::TicksBelow);
    tbOptimizare->setTickInterval(25);
    tbOptimizare->setPageStep(10);
    lWeakestOptimization = new QLabel(gbOptimization);
    lShortRunningTime = new QLabel(gbOptimization);
    lStrongOptimization = new QLabel(gbOptimization);
    lLongerRunningTime = new QLabel(gbOptimization);
    auto* level = new QGridLayout(gbOptimization);
    level->addWidget(tbOptimizare, 0, 0, 1, 2);
    level->addWidget(lWeakestOptimization, 1, 0, Qt::AlignLeft);
    level->addWidget(lStrongOptimization, 1, 1, Qt::AlignRight);
    level->addWidget(lShortRunningTime, 2, 0, Qt::AlignLeft);
    level->addWidget(lLongerRunningTime, 2, 1, Qt::AlignRight);

    cbTrimAllEdgesFromTheBeginning = new QCheckBox(this);
    cbScadeCant = new QCheckBox(this);
    cbAddGrindingThicknessToPartSize = new QCheckBox(this);

    // The panel call receives bbOk and bbCancel, which the connects below then use.
    p_bottom = make_ok_cancel_panel(this, bbOk, bbCancel);

    auto* sizes = new QGridLayout;
    const std::pair<QLabel*, QLineEdit*> rows[] = {{lGrosimeaTaieturii2D, eGrosimeaTaieturii2D},
                                                   {lLungimeMaximaTaietura, eLungimeMaximaTaietura},
                                                   {lLatimeRupere, eLatimeMinimadeRupere},
                                                   {lLatimeUtilizabila2D, eLatimeMinimaUtilizabila2D},
                                                   {lTolerantaCant, eTolerantaCant}};
    int row = 0;
    for (const auto& [label, edit] : rows) {
        // As the label's buddy, the edit receives the focus when the label's mnemonic is used.
        label->setBuddy(edit);
        sizes->addWidget(label, row, 0);
        sizes->addWidget(edit, row, 1);
        // Leaving any of the five edits checks it at once with the at-least-zero wording; the
        // lambda holds its own copy of the edit pointer.
        on_edit_exit(edit, [this, edit = edit] { size_editExit(edit); });
        ++row;
    }
    // Column 1, the edits, takes the spare width.
    sizes->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sizes);
    layout->addWidget(rgWasteType);
    layout->addWidget(gb_OptimizationType);
    layout->addWidget(gbOptimization);
    layout->addWidget(cbTrimAllEdgesFromTheBeginning);
    layout->addWidget(cbScadeCant);
    layout->addWidget(cbAddGrindingThicknessToPartSize);
    layout->addWidget(p_bottom);
    // The window ends at the bottom of its buttons, whatever the texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(bbOk, &QPushButton::clicked, this, &Tf_technical_settings_2D_window::bbOkClick);
    connect(bbCancel, &QPushButton::clicked, this, &Tf_technical_settings_2D_window::bbCancelClick);
    connect(b_advanced_multi_stages, &QPushButton::clicked, this,
            &Tf_technical_settings_2D_window::b_advanced_multi_stagesClick);
    // toggled fires for the button that loses the check and for the one that gains it, so one
    // change recomputes the enabled state twice, with the same result.
    for (QRadioButton* type : {rbGuillotine, rb_nested, rb2Stages})
        connect(type, &QRadioButton::toggled, this, &Tf_technical_settings_2D_window::update_enabled_controls);

    apply_ui_texts();
}

void Tf_technical_settings_2D_window::apply_ui_texts()
{
    const t_ui_texts& t = ui_texts;
    setWindowTitle(ui_text(t.technical_settings) + QStringLiteral(" - ") + ui_text(t.rectangular));
    lGrosimeaTaieturii2D->setText(ui_text(t.cut_thickness));
    eGrosimeaTaieturii2D->setToolTip(ui_text(t.saw_thickness_hint));
    lLungimeMaximaTaietura->setText(ui_text(t.maximal_cut_length));
    eLungimeMaximaTaietura->setToolTip(ui_text(t.maximal_cut_length));
    lLatimeRupere->setText(ui_text(t.minimal_break_size));
    eLatimeMinimadeRupere->setToolTip(ui_text(t.both_waste_sizes_hint));
    lLatimeUtilizabila2D->setText(ui_text(t.minimum_waste_added_to_stock));
    eLatimeMinimaUtilizabila2D->setToolTip(ui_text(t.avoid_small_scrap_hint));
    lTolerantaCant->setText(ui_text(t.tolerance_for_edge_bands));
    eTolerantaCant->setToolTip(ui_text(t.edge_band_addition_hint));
    // Runs after the edits' tooltips are set, so each label shows the same hint as its edit.
    for (auto [label, edit] : {std::pair{lGrosimeaTaieturii2D, eGrosimeaTaieturii2D},
                               std::pair{lLungimeMaximaTaietura, eLungimeMaximaTaietura},
                               std::pair{lLatimeRupere, eLatimeMinimadeRupere},
                               std::pair{lLatimeUtilizabila2D, eLatimeMinimaUtilizabila2D},
                               std::pair{lTolerantaCant, eTolerantaCant}})
        label->setToolTip(edit->toolTip());

    rgWasteType->setTitle(ui_text(t.type_of_waste));
    // Button indexes are the waste_type values: 0 for maximal area, 1 for waste at the margin of
    // the sheet.
    rgWasteType->button(0)->setText(ui_text(t.maximal_area));
    rgWasteType->button(1)->setText(ui_text(t.at_margin_of_sheet));

    gb_OptimizationType->setTitle(ui_text(t.optimization_type));
    rbGuillotine->setText(ui_text(t.from_edge_to_edge));
    rbGuillotine->setToolTip(ui_text(t.cuts_from_edge_to_edge_hint));
    rb_nested->setText(ui_text(t.follow_contour));
    rb_nested->setToolTip(ui_text(t.follow_contour_hint));
    rb2Stages->setText(ui_text(t.multiple_stages) + QStringLiteral(" (") + ui_text(t.from_edge_to_edge) +
                       QStringLiteral(")"));
    b_advanced_multi_stages->setText(ui_text(t.advanced) + QStringLiteral(" ..."));

    gbOptimization->setTitle(ui_text(t.optimization));
    lWeakestOptimization->setText(ui_text(t.weakest_optimization));
    lShortRunningTime->setText(ui_text(t.short_running_time));
    lStrongOptimization->setText(ui_text(t.strong_optimization));
    lLongerRunningTime->setText(ui_text(t.longer_running_time));

    cbTrimAllEdgesFromTheBeginning->setText(ui_text(t.trim_all_edges_first));
    cbScadeCant->setText(ui_text(t.subtract_edge_band_thickness));
    cbAddGrindingThicknessToPartSize->setText(ui_text(t.add_grinding_to_piece_size));
    bbCancel->setText(ui_text(t.cancel));
}

void Tf_technical_settings_2D_window::show_parameters(const t_parameters_2d_fractional& parameters)
{
    // Two copies: working_parameters takes the Advanced changes during this showing, while
    // saved_parameters stays as given, for Cancel.
    working_parameters = parameters;
    saved_parameters = parameters;
    eGrosimeaTaieturii2D->setText(text_of(parameters.cutter_thickness));
    eLatimeMinimadeRupere->setText(text_of(parameters.minimal_break_width));
    eLungimeMaximaTaietura->setText(text_of(parameters.maximal_cut_length));
    eLatimeMinimaUtilizabila2D->setText(text_of(parameters.minimal_useful_size));
    eTolerantaCant->setText(text_of(parameters.edge_band_tollerance));
    rgWasteType->setItemIndex(parameters.waste_type);
    cbTrimAllEdgesFromTheBeginning->setChecked(parameters.trim_everything_from_beginning != 0);
    cbScadeCant->setChecked(parameters.subtract_band_thickness_from_part_size != 0);
    cbAddGrindingThicknessToPartSize->setChecked(parameters.add_grinding_thickness_to_part_size != 0);
    tbOptimizare->setValue(parameters.optimization_level);
    // 0 selects guillotine, 1 nested and 2 multi-stage; any other value leaves the radio buttons
    // as they were.
    switch (parameters.which_optimization_engine) {
    case 0:
        rbGuillotine->setChecked(true);
        break;
    case 1:
        rb_nested->setChecked(true);
        break;
    case 2:
        rb2Stages->setChecked(true);
        break;
    default:
        break;
    }
    // When the multi-stage window exists, it is shown the same block, so both windows start from
    // one state.
    if (f_technical_settings_multi_stages_2D_window)
        f_technical_settings_multi_stages_2D_window->show_parameters(parameters);
}

void Tf_technical_settings_2D_window::read_parameters(t_parameters_2d_fractional& parameters)
{
    // p is working_parameters itself, so reading also updates the working copy.
    t_parameters_2d_fractional& p = working_parameters;
    p.cutter_thickness = fraction_of(eGrosimeaTaieturii2D);
    p.maximal_cut_length = fraction_of(eLungimeMaximaTaietura);
    p.minimal_break_width = fraction_of(eLatimeMinimadeRupere);
    // The one break-size edit sets both break fields, so they always leave the window equal.
    p.minimal_break_length_2d = fraction_of(eLatimeMinimadeRupere);
    p.minimal_useful_size = fraction_of(eLatimeMinimaUtilizabila2D);
    p.edge_band_tollerance = fraction_of(eTolerantaCant);
    // A waste type the window has no button for shows none selected; it is
    // kept rather than handed out as -1.
    if (rgWasteType->ItemIndex() >= 0)
        p.waste_type = rgWasteType->ItemIndex();
    p.trim_everything_from_beginning = cbTrimAllEdgesFromTheBeginning->isChecked() ? 1 : 0;
    p.subtract_band_thickness_from_part_size = cbScadeCant->isChecked() ? 1 : 0;
    p.add_grinding_thickness_to_part_size = cbAddGrindingThicknessToPartSize->isChecked() ? 1 : 0;
    p.optimization_level = tbOptimizare->value();
    // Multi-stage is the fallback: the result is 2 whenever neither of the first two buttons is
    // checked.
    p.which_optimization_engine = rbGuillotine->isChecked() ? 0 : rb_nested->isChecked() ? 1 : 2;
    // Copies the whole working block, so the multi-stage fields taken through Advanced and the
    // fields this window never shows go out as well.
    parameters = p;
}

void Tf_technical_settings_2D_window::update_enabled_controls()
{
    // Guillotine and multi-stage both count as edge to edge here; only the nested type disables
    // break size and maximum cut length.
    const bool cuts_from_edge_to_edge = !rb_nested->isChecked();
    eLatimeMinimadeRupere->setEnabled(cuts_from_edge_to_edge);
    eLungimeMaximaTaietura->setEnabled(cuts_from_edge_to_edge);
    b_advanced_multi_stages->setEnabled(rb2Stages->isChecked());
}

void Tf_technical_settings_2D_window::FormShow()
{
    eGrosimeaTaieturii2D->setFocus();
    apply_ui_texts();
    // The enabled states follow the engine choice on every showing, not only when a radio button
    // toggles.
    update_enabled_controls();
    close_allowed = 1;
}

void Tf_technical_settings_2D_window::size_editExit(QLineEdit* edit)
{
    // The pass or fail result is dropped here; only OK turns a failed check into a window that
    // stays open.
    check_size_edit(edit, t_negative_size_wording::at_least_zero);
}

void Tf_technical_settings_2D_window::bbOkClick()
{
    close_allowed = 1;
    using w = t_negative_size_wording;
    // The edits are checked in this order, not the grid's; only the maximum cut length must be
    // above zero, and the rest at least zero.
    const std::pair<QLineEdit*, w> checks[] = {{eGrosimeaTaieturii2D, w::at_least_zero},
                                               {eLatimeMinimaUtilizabila2D, w::at_least_zero},
                                               {eLatimeMinimadeRupere, w::at_least_zero},
                                               {eTolerantaCant, w::at_least_zero},
                                               {eLungimeMaximaTaietura, w::above_zero}};
    // There is no early exit: every edit is checked on one OK, disabled ones included, and a
    // single failure keeps the window open.
    for (const auto& [edit, wording] : checks)
        if (!check_size_edit(edit, wording))
            close_allowed = 0;
}

void Tf_technical_settings_2D_window::bbCancelClick()
{
    close_allowed = 1;
    // Puts the multi-stage window back to the block given to show_parameters, dropping whatever
    // Advanced took in during this showing.
    if (f_technical_settings_multi_stages_2D_window)
        f_technical_settings_multi_stages_2D_window->show_parameters(saved_parameters);
}

void Tf_technical_settings_2D_window::b_advanced_multi_stagesClick()
{
    Tf_technical_settings_multi_stages_2D_window* multi_stages = f_technical_settings_multi_stages_2D_window;
    if (!multi_stages)
        return;
    // The multi-stage window starts from the working block, so a second Advanced visit shows the
    // changes accepted on the first.
    multi_stages->show_parameters(working_parameters);
    // Only OK in that window writes back into working_parameters; those changes leave this window
    // only through read_parameters.
    if (multi_stages->ShowModal() == mrOk)
        multi_stages->read_parameters(working_parameters);
}

void Tf_technical_settings_2D_window::FormClose(TCloseAction& action)
{
    // Only exactly 1 hides the window; any other value keeps it open.
    action = close_allowed == 1 ? caHide : caNone;
}
