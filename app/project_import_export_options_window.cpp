/*
 * Lets the person choose which sections of the job a project export carries, and write its
 * comment. set_up enables and checks a box for each available section and keeps the offer in
 * offered_sections. apply_results_rule then locks the other four boxes while Results is checked,
 * and unlocks them from that kept offer when Results is cleared. read_selection copies the check
 * marks and the trimmed comment back into the caller's flags. The rule runs from set_up and from
 * each click on the Results box.
 */
#include "app/project_import_export_options_window.h"

#include <QVBoxLayout>

#include "ui/ok_cancel_panel.h"
#include "app/project_about_window.h"
#include "ui/application.h"
#include "ui/silent_setters.h"
#include "ui/text_conversion.h"
#include "translations/ui_texts.h"

Tf_project_import_export_options_window* f_project_import_export_options_window = nullptr;

Tf_project_import_export_options_window::Tf_project_import_export_options_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_project_import_export_options_window");
    setMinimumWidth(250);
    // offered_sections starts with every flag cleared, so the rule run before set_up would leave
    // the four boxes disabled.
    clear_project_section_flags(offered_sections);
    auto* layout = new QVBoxLayout(this);
    cb_parts = new QCheckBox(this);
    cb_stock = new QCheckBox(this);
    cb_settings = new QCheckBox(this);
    cb_materials = new QCheckBox(this);
    cb_results = new QCheckBox(this);
    st_comment = new QLabel(this);
    m_comment = new QPlainTextEdit(this);
    m_comment->setMinimumHeight(100);
    // The boxes go top to bottom as Parts, Stock, Settings, Materials, Results, then the comment
    // label; the memo gets stretch 1, so it takes any extra height.
    for (QWidget* control : std::initializer_list<QWidget*>{cb_parts, cb_stock, cb_settings, cb_materials,
                                                            cb_results, st_comment})
        layout->addWidget(control);
    layout->addWidget(m_comment, 1);
    layout->addWidget(make_ok_cancel_panel(this, bb_ok, bb_cancel));
    // Only a click by the person runs the rule here; set_up runs it itself after checking the
    // boxes in code.
    connect(cb_results, &QCheckBox::clicked, this, guarded([this] { cb_resultsClick(); }));
    apply_language();
}

void Tf_project_import_export_options_window::apply_language()
{
    setWindowTitle(qstring_from_utf8(ui_texts.options));
    cb_parts->setText(qstring_from_utf8(ui_texts.pieces_upper));
    cb_stock->setText(qstring_from_utf8(ui_texts.stock_upper));
    // The settings box shows the settings text followed by the technical text in brackets.
    cb_settings->setText(qstring_from_utf8(ui_texts.settings) + QStringLiteral(" (") +
                         qstring_from_utf8(ui_texts.technical) + QStringLiteral(")"));
    cb_results->setText(qstring_from_utf8(ui_texts.results));
    cb_materials->setText(qstring_from_utf8(ui_texts.materials));
    st_comment->setText(qstring_from_utf8(ui_texts.comment));
}

void Tf_project_import_export_options_window::FormShow()
{
    apply_language();
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
}

void Tf_project_import_export_options_window::set_up(const t_project_section_flags& flags)
{
    // Each box is enabled and checked exactly when its section is available, so a missing section
    // can never be chosen. The comment memo is only enabled or disabled; its text is left alone.
    cb_parts->setEnabled(flags.parts_available);
    cb_stock->setEnabled(flags.stock_available);
    cb_settings->setEnabled(flags.technical_parameters_available);
    cb_results->setEnabled(flags.results_available);
    cb_materials->setEnabled(flags.materials_available);
    m_comment->setEnabled(flags.comment_available);
    set_checkbox_silently(cb_parts, flags.parts_available);
    set_checkbox_silently(cb_stock, flags.stock_available);
    set_checkbox_silently(cb_settings, flags.technical_parameters_available);
    set_checkbox_silently(cb_results, flags.results_available);
    set_checkbox_silently(cb_materials, flags.materials_available);
    // Kept before the rule runs, because clearing Results later restores the enabled states from
    // this copy.
    offered_sections = flags;
    apply_results_rule();
}

void Tf_project_import_export_options_window::apply_results_rule()
{
    QCheckBox* const carried[] = {cb_parts, cb_stock, cb_settings, cb_materials};
    // With Results checked, a box that is enabled at this moment gets a check mark and a disabled
    // one loses it, and then all four are locked. For example, with stock unavailable, Stock ends
    // unchecked and disabled while Parts ends checked and disabled.
    if (cb_results->isChecked()) {
        for (QCheckBox* box : carried) {
            set_checkbox_silently(box, box->isEnabled());
            box->setEnabled(false);
        }
        return;
    }
    // Clearing Results unlocks the four boxes as offered but keeps their check marks, so the boxes
    // Results ticked stay ticked until the person clears them.
    cb_parts->setEnabled(offered_sections.parts_available);
    cb_stock->setEnabled(offered_sections.stock_available);
    cb_settings->setEnabled(offered_sections.technical_parameters_available);
    cb_materials->setEnabled(offered_sections.materials_available);
}

void Tf_project_import_export_options_window::read_selection(t_project_section_flags& flags,
                                                             my_w_string& comment) const
{
    // Locked boxes count with their marks, so under Results every available section comes back as
    // selected.
    flags.parts_selected = cb_parts->isChecked();
    flags.stock_selected = cb_stock->isChecked();
    flags.technical_parameters_selected = cb_settings->isChecked();
    flags.results_selected = cb_results->isChecked();
    flags.material_types_selected = cb_materials->isChecked();
    assign_trimmed_comment(m_comment->toPlainText(), comment);
}
