#pragma once
// The label commands: the layout passes through its settings window, the
// print dialog picks a printer, the job is titled and printed. Used by the
// Labels button of the results page, the sticker of the sheet drawing, and
// the Label buttons of the parts and stock grids.

#include <QString>
#include <functional>

#include "core/results/list_of_sheets_2d.h"
#include "core/results/solution_fractional_1d.h"
#include "core/results/solution_fractional_2d.h"
#include "reports/label_printing.h"
#include "storage/adhesive_labels_settings.h"

class TPrinter;
class t_adhesive_labels_settings_window;

// The pages of a printer for a label job.
class t_printer_label_pages : public t_label_pages {
public:
    explicit t_printer_label_pages(TPrinter& printer) : printer_(printer) {}
    TCanvas& canvas() override;
    int page_width() override;
    int page_height() override;
    bool begin() override;
    bool new_page() override;
    void end() override;
    bool printing() override;

private:
    TPrinter& printer_;
};

// Today's date without time in the user's short date format.
my_w_string label_date_text();

// The window filled from the layout and shown; on OK read back into it.
bool edit_label_settings(t_adhesive_labels_settings_window& window, t_adhesive_labels_settings& layout);

// One label command: the counts and print boxes preset, the window, the
// kinds it prints, the print dialog (of the given printer, or of a fresh one
// for this command), the title, the print.
struct t_label_command {
    int count_1d = 0;
    int count_2d = 0;
    bool print_1d = false;
    bool print_2d = false;
    // The kinds the command prints: it ends when all their boxes are clear.
    bool prints_1d = false;
    bool prints_2d = false;
    QString title;
    TPrinter* printer = nullptr;
    std::function<void(t_label_pages& pages, const t_label_context& context)> print;
};

// False when the window, the boxes or the print dialog ended it.
bool run_label_command(const t_label_command& command, t_adhesive_labels_settings& layout,
                       t_adhesive_labels_settings_window& window, const my_w_string& company);

// The labels of a layout printed on the printer as it is set up.
void print_labels_on(TPrinter& printer, const t_adhesive_labels_settings& layout, const my_w_string& company,
                     const std::function<void(t_label_pages&, const t_label_context&)>& print);

// The commands of the results page and of the sheet drawing, all with the
// demand layout and its window. A missing list prints nothing; an index
// outside the list does nothing.
struct t_result_labels {
    t_adhesive_labels_settings& layout;
    t_adhesive_labels_settings_window& window;
    my_w_string company;
};
void print_labels_all_bars_1d(const t_list_of_bars* bars, const t_result_labels& labels);
void print_labels_one_bar_1d(const t_list_of_bars* bars, int index, const t_result_labels& labels);
void print_labels_all_sheets_2d(const t_list_of_sheets_2d* sheets, const t_result_labels& labels);
void print_labels_one_sheet_2d(const t_list_of_sheets_2d* sheets, int index, const t_result_labels& labels);
void print_piece_stickers(const t_piece_fractional_2d& piece, int count, const my_w_string& material,
                          const t_result_labels& labels);
