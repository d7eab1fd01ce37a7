#pragma once
// The "Tabular" window: one result layout as tables. A rectangular sheet
// shows its placed pieces with their places, its waste rectangles, its cuts
// and, for multi-stage layouts, its relative cuts; a linear bar its pieces
// with their places along the bar. The pieces tables are exported to CSV
// or a workbook and printed, and Export and Print are offered on their
// pages only; the cuts are written as a cut program through the cut-list
// templates.
//
// The window is made once and reused: set_source chooses the layout before
// each showing, and each showing refills the tables of its mode. The
// layout belongs to the engine's result list; the window only reads it,
// and is shown only while those results exist.

#include <QString>
#include <functional>

#include "ui/file_dialogs.h"
#include "ui/form.h"

class QToolBar;
class QToolButton;
class TPageControl;
class TProfGrid;
class TTabSheet;
class t_solution_fractional_1d;
class t_solution_fractional_2d;

// What the window asks of the grid exports, the printing and the
// cut-program options window. Left unset, an action does nothing.
struct t_tabular_view_services {
    // The grid as delimited text; false when the file cannot be written.
    std::function<bool(const TProfGrid& grid, const QString& path, char separator)> export_grid_to_text_file;
    // The grid as a workbook: 0 done, 1 not saved, 3 no spreadsheet
    // program, 4 the old file could not be deleted.
    std::function<int(const TProfGrid& grid, const QString& path)> export_grid_to_excel;
    // The error box of a workbook export's result (nothing for 0).
    std::function<void(int result, const QString& path)> show_grid_export_error;
    // The print dialog; false when cancelled.
    std::function<bool()> run_print_dialog;
    // Prints the grid as one job named title, under the header text at the
    // header distance.
    std::function<void(TProfGrid& grid, const QString& title, const QString& header, double header_distance)>
        print_grid;
    // The cut-program options window for the sheet and the list kind (0
    // absolute cuts, 1 relative cuts), shown modally; true after OK.
    std::function<bool(const t_solution_fractional_2d& sheet, int list_kind)> run_cut_program_options;
};

// The modes of a source.
constexpr int tabular_mode_bar_1d = 0;
constexpr int tabular_mode_guillotine = 1;
constexpr int tabular_mode_nested = 2;
constexpr int tabular_mode_multi_stage = 3;

class Tf_tabular_view_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_tabular_view_window(QWidget* parent = nullptr);
    ~Tf_tabular_view_window() override;

    // Mode 0 shows the bar, modes 1 to 3 the sheet (guillotine, nested,
    // multi-stage) with or without the edge-band and grinding columns;
    // index counts from 0 in its result list. Both sources are cleared
    // first; another mode shows nothing new.
    void set_source(int mode, const t_solution_fractional_2d* sheet, const t_solution_fractional_1d* bar, int index,
                    bool show_edge_bands, bool show_grinding);

    // Handlers.
    void tb_exportClick();
    void tb_printClick();
    void tb_advanced_exportClick();
    void pc_mainChange();

    t_tabular_view_services services;

    // Source.
    int source_mode = -1;
    const t_solution_fractional_2d* source_sheet = nullptr;
    const t_solution_fractional_1d* source_bar = nullptr;
    int source_index = -1;
    bool show_edge_bands = false;
    bool show_grinding = false;

    // Controls.
    QToolBar* toolbar;
    QToolButton* tb_export;
    QToolButton* tb_print;
    QToolButton* tb_advanced_export;
    TButton* bb_ok;
    TButton* bb_cancel;
    TPageControl* pc_main;
    TTabSheet* ts_pieces_2d;
    TTabSheet* ts_wastes_2d;
    TTabSheet* ts_cuts_2d;
    TTabSheet* ts_cuts_relative_2d;
    TTabSheet* ts_pieces_1d;
    TProfGrid* g_pieces_2d;
    TProfGrid* g_wastes_2d;
    TProfGrid* g_cuts_2d;
    TProfGrid* g_cuts_relative_2d;
    TProfGrid* g_pieces_1d;
    TSaveDialog sdExcel;
    TSaveDialog sd_export;

protected:
    void FormShow() override;

private:
    void set_captions();
    void set_column_widths();
    void fill_pieces_2d();
    void fill_wastes_2d();
    void fill_cuts_2d(TProfGrid& grid, bool relative);
    void fill_pieces_1d();
    // The pieces table of the active page, or null on the other pages.
    TProfGrid* active_pieces_grid() const;
};

// The cut-program text as the file holds it: every line ends with CR LF.
std::string cut_program_file_bytes(const std::string& text);

extern Tf_tabular_view_window* f_tabular_view_window;
