#pragma once
// The cut-list templates window: the texts around a sheet's cuts, the
// coordinate prefixes, the separator and the same-line switch, with a
// preview of the cut list of one result sheet. The templates live in the
// application settings; OK writes the window's values there and into the
// per-user store, from which they replace the settings file's templates at
// every start. Cancel changes nothing stored, but the controls keep what
// they hold until the next showing.
//
// The header, footer, the texts around the start and end coordinates and
// both suffixes are edited and kept, yet no cut list uses them.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QCheckBox>

#include "storage/export_cuts_settings.h"
#include "ui/form.h"

class TPanel;
class TSplitter;
class t_solution_fractional_2d;

class Tf_export_cuts_options_advanced_window : public TForm {
    Q_OBJECT
public:
    // Reads the stored templates into the application settings and shows
    // them: made once, after the settings file has been loaded.
    explicit Tf_export_cuts_options_advanced_window(QWidget* parent = nullptr);
    ~Tf_export_cuts_options_advanced_window() override;

    // The sheet whose cuts the preview shows (borrowed from the current
    // result; null shows nothing) and the kind of cut list, 0 the sheet's
    // cuts, 1 its relative cuts. Set before every showing.
    void set_preview_source(const t_solution_fractional_2d* sheet, int kind);
    const t_solution_fractional_2d* preview_sheet() const { return preview_sheet_; }
    int preview_kind() const { return preview_kind_; }

    void load_settings();
    void settings_to_controls(const t_export_cuts_settings& settings);
    // The typed texts lose their blanks and line breaks at both ends; the
    // separator is taken as typed, so one blank is a separator.
    void controls_to_settings(t_export_cuts_settings& settings) const;
    void generate_preview(int kind);
    void save_settings();

    void m_before_start_cutChange();
    void cb_start_cut_end_cut_on_the_same_lineClick();
    void bb_generateClick();
    void bb_defaultClick();
    void bb_okClick();
    void p_bottomAlignPosition();

    TSplitter* Splitter1;
    TSplitter* Splitter2;

    TPanel* p_file_sheet;
    TPanel* p_file;
    QLabel* l_file;
    QLabel* l_header;
    QPlainTextEdit* m_header;
    QLabel* l_footer;
    QPlainTextEdit* m_footer;
    TPanel* p_xy;
    QLabel* l_X_coord_prefix;
    QLineEdit* e_X_coord_prefix;
    QLabel* l_Y_coord_prefix;
    QLineEdit* e_Y_coord_prefix;
    QLabel* l_separator;
    QLineEdit* e_separator;
    TPanel* p_sheet;
    QLabel* l_sheet;
    QLabel* l_before_new_sheet;
    QPlainTextEdit* m_before_new_sheet;
    QLabel* l_after_sheet_end;
    QPlainTextEdit* m_after_sheet_end;

    TPanel* p_cuts;
    TPanel* p_start_cut;
    QLabel* l_before_start_cut;
    QPlainTextEdit* m_before_start_cut;
    QLabel* l_start_cut_prefix;
    QLineEdit* e_start_cut_prefix;
    QLabel* l_start_cut_suffix;
    QLineEdit* e_start_cut_suffix;
    QLabel* l_after_start_cut;
    QPlainTextEdit* m_after_start_cut;
    QCheckBox* cb_start_cut_end_cut_on_the_same_line;
    TPanel* p_end_cut;
    QLabel* l_before_end_cut;
    QPlainTextEdit* m_before_end_cut;
    QLabel* l_end_cut_prefix;
    QLineEdit* e_end_cut_prefix;
    QLabel* l_end_cut_suffix;
    QLineEdit* e_end_cut_suffix;
    QLabel* l_after_end_cut;
    QPlainTextEdit* m_after_end_cut;

    TPanel* p_right;
    TPanel* p_preview;
    QLabel* l_preview;
    QPushButton* bb_generate;
    QPlainTextEdit* m_preview;

    TPanel* p_bottom;
    TButton* bb_ok;
    TButton* bb_default;
    TButton* bb_cancel;

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const t_solution_fractional_2d* preview_sheet_ = nullptr;
    int preview_kind_ = 0;
};

extern Tf_export_cuts_options_advanced_window* f_export_cuts_options_advanced_window;

// Shows the window for the sheet and the kind of cut list; true when it
// closed with OK, the new templates then stored.
bool run_cut_list_templates_window(Tf_export_cuts_options_advanced_window& window,
                                   const t_solution_fractional_2d& sheet, int kind);
