#pragma once
// Printing grids. A print job lays grids out one below the other on the
// pages of a printer (or, for tests, of any page source): each grid starts
// a given distance below what the job printed before, with its print header
// (a title in the header font) and its header rows, then its data rows
// down the pages; a page that a grid runs over into starts again with the
// grid's header rows when they repeat. Shown columns only; a grid wider
// than the space between the margins is shrunk to fit, text included.
//
// Lengths of the settings that are fractions (margins, distances) are
// fractions of the page: of its width for the left and right margins, of
// its height for everything up and down. Pixel sizes (column widths, row
// heights, the header height) are the screen's and grow with the printer's
// resolution. A grid with multi-line cells prints them word-wrapped to
// their columns, each data row as tall as its most lines; a data row with
// pictures is as tall as its tallest picture grown with the page.

#include <QString>

#include "ui/canvas.h"

class QImage;
class TPrinter;
class TProfGrid;

struct t_grid_print_settings {
    // The title above the grid; nothing when empty.
    QString header;
    // Between the title and the grid.
    double header_distance = 0.0;
    // Empty: the application's font family.
    QString header_font_name = QStringLiteral("Arial");
    bool header_font_bold = true;
    // Height of the title's line, in screen pixels.
    int header_height = 21;
    double margin_left = 0.05;
    double margin_top = 0.05;
    double margin_right = 0.05;
    double margin_bottom = 0.05;
    bool repeat_header_rows = true;
    bool grid_lines = true;
    bool cell_colors = true;
    bool font_colors = true;
    TColor grid_line_color = clSilver;
    // Background of header rows and fixed columns without a colour of their
    // own.
    TColor fixed_color = 0xF0F0F0;
    TColor border_color = clBlack;
};

// Where a print job draws: a canvas and its pages.
class t_print_pages {
public:
    virtual ~t_print_pages() = default;
    virtual TCanvas& canvas() = 0;
    virtual int page_width() = 0;
    virtual int page_height() = 0;
    // Device pixels per inch (the screen has 96).
    virtual int resolution() = 0;
    // Starts the document on its first page; false when it cannot start.
    virtual bool begin() = 0;
    virtual bool new_page() = 0;
    virtual void end() = 0;
    // A cell's picture scaled into the rectangle; pages that cannot show
    // pictures leave it out.
    virtual void draw_picture(const TRect& target, const QImage& picture)
    {
        (void)target;
        (void)picture;
    }
};

// The pages of a printer.
class t_printer_pages : public t_print_pages {
public:
    explicit t_printer_pages(TPrinter& printer) : printer_(printer) {}
    TCanvas& canvas() override;
    int page_width() override;
    int page_height() override;
    int resolution() override;
    bool begin() override;
    bool new_page() override;
    void end() override;
    void draw_picture(const TRect& target, const QImage& picture) override;

private:
    TPrinter& printer_;
};

class t_grid_print_job {
public:
    explicit t_grid_print_job(t_print_pages& pages) : pages_(pages) {}
    ~t_grid_print_job() { end(); }
    t_grid_print_job(const t_grid_print_job&) = delete;
    t_grid_print_job& operator=(const t_grid_print_job&) = delete;

    // Starts the document; false when the printer refused it.
    bool begin();
    // Prints the grid below what came before, distance (a fraction of the
    // page height) further down; the first grid starts at the top margin.
    // Ignored outside a started job.
    void print(const TProfGrid& grid, const t_grid_print_settings& settings, double distance = 0.0);
    // Ends the document (once; the job's end does it too).
    void end();
    // Pages started so far.
    int pages() const { return pages_started_; }
    // Below the last grid printed, in device pixels of its page (the top of
    // the page before anything was printed).
    int position() const { return y_; }

private:
    t_print_pages& pages_;
    bool running_ = false;
    bool printed_ = false;
    int pages_started_ = 0;
    // Where the next thing goes on the current page.
    int y_ = 0;
};

// One grid as one print job; false when the job could not start.
bool print_grid(TPrinter& printer, const TProfGrid& grid, const t_grid_print_settings& settings);
