/*
 * Shows the project's file name, taken from extra_info, above an editable comment, centred on the
 * parent each time it is shown. The comment goes in through set_comment and comes back through
 * get_comment, trimmed by assign_trimmed_comment, which the export options window uses too.
 */
#include "app/project_about_window.h"

#include <QVBoxLayout>

#include "ui/ok_cancel_panel.h"
#include "core/base/text_to_fractional.h"
#include "ui/text_conversion.h"
#include "storage/extra_info.h"
#include "translations/ui_texts.h"

Tf_project_about_window* f_project_about_window = nullptr;

void assign_trimmed_comment(const QString& text, my_w_string& comment)
{
    // Only the two ends are trimmed, in UTF-16, so line breaks inside the comment stay.
    const std::u16string trimmed = trim_blanks_and_controls(to_w_string(text).str());
    comment.assign_wide(trimmed.c_str());
}

Tf_project_about_window::Tf_project_about_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_project_about_window");
    auto* layout = new QVBoxLayout(this);
    l_project_name = new QLabel(this);
    m_comment = new QPlainTextEdit(this);
    m_comment->setMinimumSize(200, 200);
    layout->addWidget(l_project_name);
    layout->addWidget(m_comment, 1);
    layout->addWidget(make_ok_cancel_panel(this, bb_ok, bb_cancel));
    m_comment->setFocus();
}

void Tf_project_about_window::apply_language()
{
    // The title is rebuilt from the current language's texts on every show, so a language change
    // between shows takes effect.
    setWindowTitle(qstring_from_utf8(ui_texts.about) + QStringLiteral(" / ") + qstring_from_utf8(ui_texts.project));
}

void Tf_project_about_window::FormShow()
{
    apply_language();
    l_project_name->setText(qstring_from_utf8(extra_info.project_file_name.c_str()));
    // Centred by matching the window's centre to the parent's; without a parent the window keeps
    // its place.
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    m_comment->setFocus();
}

void Tf_project_about_window::set_comment(const my_w_string& comment)
{
    m_comment->setPlainText(to_qstring(comment));
}

void Tf_project_about_window::get_comment(my_w_string& comment) const
{
    assign_trimmed_comment(m_comment->toPlainText(), comment);
}
