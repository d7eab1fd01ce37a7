#pragma once
// Which sections of the job a project export carries, and its comment.
// The caller fills a t_project_section_flags with what is available,
// calls set_up, shows the window and, on OK, reads the choice back with
// read_selection. Choosing Results carries every available other section
// with it: their boxes are then checked and locked.

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/base/my_w_string.h"
#include "ui/form.h"
#include "storage/extra_info.h"

class Tf_project_import_export_options_window : public TForm {
public:
    explicit Tf_project_import_export_options_window(QWidget* parent = nullptr);

    void apply_language();
    void set_up(const t_project_section_flags& flags);
    // Sets the five *_selected flags from the boxes (a disabled box counts
    // with its check mark) and the comment from the memo, trimmed; leaves
    // the other flags alone.
    void read_selection(t_project_section_flags& flags, my_w_string& comment) const;
    void apply_results_rule();
    void cb_resultsClick() { apply_results_rule(); }

    QCheckBox* cb_parts;
    QCheckBox* cb_stock;
    QCheckBox* cb_settings;
    QCheckBox* cb_materials;
    QCheckBox* cb_results;
    QLabel* st_comment;
    QPlainTextEdit* m_comment;
    TButton* bb_ok;
    TButton* bb_cancel;

    t_project_section_flags offered_sections;

protected:
    void FormShow() override;
};

extern Tf_project_import_export_options_window* f_project_import_export_options_window;
