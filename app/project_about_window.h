#pragma once
// The project's name and comment. The caller puts the comment in with
// set_comment, shows the window and, on OK, takes it back with get_comment,
// trimmed.

#include <QLabel>
#include <QPlainTextEdit>

#include "core/base/my_w_string.h"
#include "ui/form.h"

class Tf_project_about_window : public TForm {
public:
    explicit Tf_project_about_window(QWidget* parent = nullptr);

    void apply_language();
    void set_comment(const my_w_string& comment);
    // The memo's text without blanks and control characters at either end;
    // a blank memo gives an empty comment.
    void get_comment(my_w_string& comment) const;

    QLabel* l_project_name;
    QPlainTextEdit* m_comment;
    TButton* bb_ok;
    TButton* bb_cancel;

protected:
    void FormShow() override;
};

extern Tf_project_about_window* f_project_about_window;

// The memo text as a comment: trimmed at both ends, stored whole.
void assign_trimmed_comment(const QString& text, my_w_string& comment);
