#pragma once
// The printer: one print job at a time, drawn page by page through its
// canvas. BeginDoc starts the job on the first page, NewPage moves to the
// next, EndDoc sends it. The page size is in device pixels of the printer's
// resolution. Where the job goes (a printer, a PDF file) is set on the
// underlying QPrinter before BeginDoc; tests print to a PDF file.

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

#include "ui/painter_canvas.h"

// The pages a print dialog prints: all of them, the selection, or the
// page numbers from..to.
enum TPrintRange { prAllPages, prSelection, prPageNums };

// What the next print dialog offers and, once it is confirmed, what was
// chosen: a command sets it up before it runs the dialog and reads the
// range and pages back after it.
struct TPrintDialogSetup {
    int min_page = 0;
    int max_page = 0;
    int from_page = 0;
    int to_page = 0;
    // The range chosen when the dialog opens; after it, the range chosen.
    TPrintRange print_range = prAllPages;
    // The choices offered: print to a file, the selection, page numbers
    // (the system dialog's own offer unless a command says otherwise).
    bool print_to_file = true;
    bool selection = false;
    bool page_numbers = true;
    // After the dialog: whether the job goes to a file.
    bool printed_to_file = false;
};

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    QPrinter& device() { return printer_; }
    TPrintDialogSetup dialog_setup;
    // The job's name in the print queue.
    QString Title() const { return printer_.docName(); }
    void set_title(const QString& title) { printer_.setDocName(title); }
    // Sends the job to a PDF file instead of a printer.
    void set_output_file(const QString& path);

    int PageWidth() const;
    int PageHeight() const;
    bool Printing() const { return painter_ != nullptr; }
    // False when the job cannot start (the device refused it) or one is
    // already running.
    bool BeginDoc();
    // False outside a job or when the device cannot start a page.
    bool NewPage();
    void EndDoc();
    // The canvas of the current page; outside a job it draws nowhere and
    // measures text at screen resolution.
    TPainterCanvas& Canvas() { return canvas_; }

private:
    class printer_canvas : public TPainterCanvas {
    public:
        explicit printer_canvas(TPrinter& owner) : owner_(owner) {}

    protected:
        QPainter& painter() override;

    private:
        TPrinter& owner_;
        const QPainter* prepared_ = nullptr;
    };

    QPrinter printer_;
    std::unique_ptr<QPainter> painter_;
    // Stands in outside a job, so that stray drawing goes nowhere.
    QImage idle_image_{1, 1, QImage::Format_RGB32};
    std::unique_ptr<QPainter> idle_painter_;
    printer_canvas canvas_{*this};
};
