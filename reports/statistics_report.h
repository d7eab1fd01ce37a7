#pragma once
// Statistics as a report: the sections the user picks in the options
// windows, printed one below the other in one print job or stacked into a
// hidden report grid that is saved as a workbook or a delimited text file;
// and the single grids of the extra components, edge bands and price pages
// printed or saved as they stand.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "reports/statistics_texts.h"

class TPrinter;
class TProfGrid;
class TSaveDialog;
class TTabSheet;
class TfPrintStatisticsOptions1D;
class TfPrintStatisticsOptions2D;

// One section: the tab whose caption titles it and its grid.
struct t_report_section {
    const TTabSheet* tab = nullptr;
    const TProfGrid* grid = nullptr;
};

// The checked sections in the order of a printed report (2D: the summary
// last) or of a saved one (2D: the summary before the other statistics).
// The 1D results section is the results page's grid as it stands.
enum class t_report_order { print, save };
std::vector<t_report_section> checked_sections_2d(const t_statistics_controls& controls,
                                                  const TfPrintStatisticsOptions2D& window, t_report_order order);
std::vector<t_report_section> checked_sections_1d(const t_statistics_controls& controls,
                                                  const TfPrintStatisticsOptions1D& window);

// The print dialog of the statistics prints: one page, the selection
// chosen, printing to a file offered, page numbers not.
void prepare_statistics_print_dialog(TPrinter& printer);

// One section prints alone, without a title; several print in one job,
// each under a title line with its tab's caption, 1/30 of the page below
// the previous grid. Nothing is printed for no section.
void print_report_sections(TPrinter& printer, const std::vector<t_report_section>& sections);

// The print commands of the statistics pages. The options window, the
// title, the print dialog, then the report; a cancelled window or dialog,
// or no section, prints nothing.
void print_statistics_2d(const t_statistics_controls& controls, TfPrintStatisticsOptions2D& window,
                         TPrinter& printer);
void print_statistics_1d(const t_statistics_controls& controls, TfPrintStatisticsOptions1D& window,
                         TPrinter& printer);
// The print dialog with the title, then the grid as it stands.
void print_statistics_grid(TPrinter& printer, const TProfGrid& grid, const QString& title);

// Fills a grid laid out like the 1D results grid with one text row per bar.
using t_fill_results_1d_text = std::function<void(TProfGrid& grid)>;

// The report grid of the checked sections: each under a title row with its
// tab's caption, its header rows in bold italic, then two empty rows.
// Nothing when the options window was cancelled or nothing is checked.
std::unique_ptr<TProfGrid> build_statistics_report_2d(const t_statistics_controls& controls,
                                                      TfPrintStatisticsOptions2D& window);
// The results section is built afresh in text form (never the bar
// pictures), by fill_text, under headers like the results page's grid.
std::unique_ptr<TProfGrid> build_statistics_report_1d(const t_statistics_controls& controls,
                                                      TfPrintStatisticsOptions1D& window,
                                                      const t_fill_results_1d_text& fill_text);
std::unique_ptr<TProfGrid> report_grid_of(const std::vector<t_report_section>& sections,
                                          const t_fill_results_1d_text& fill_text = nullptr,
                                          const TProfGrid* results_1d = nullptr);

// The save dialog set up for statistics: name_text + stamp as the name,
// workbook or CSV. False when cancelled.
bool choose_statistics_file(TSaveDialog& dialog, const QString& default_name);
// A ".csv" name (any case) as delimited text with the list separator, any
// other as a workbook under the fitted extension; failures are shown.
void write_statistics_file(const TProfGrid& grid, const QString& path);

// The save commands of the statistics pages.
void save_statistics_2d(const t_statistics_controls& controls, TfPrintStatisticsOptions2D& window,
                        TSaveDialog& dialog);
void save_statistics_1d(const t_statistics_controls& controls, TfPrintStatisticsOptions1D& window,
                        TSaveDialog& dialog, const t_fill_results_1d_text& fill_text);
// A single grid as it stands, offered as name_text + "_" + stamp.
void save_statistics_grid(const TProfGrid& grid, TSaveDialog& dialog, const QString& name_text);
