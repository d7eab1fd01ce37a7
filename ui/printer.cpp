/*
 * Owns one high-resolution QPrinter and, during a job, one QPainter on it. Whether that painter
 * exists is what Printing reports and what NewPage and EndDoc check, and the destructor ends a
 * running job.
 */
#include "ui/printer.h"

TPrinter::TPrinter() : printer_(QPrinter::HighResolution) {}

TPrinter::~TPrinter()
{
    EndDoc();
}

void TPrinter::set_output_file(const QString& path)
{
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(path);
}

int TPrinter::PageWidth() const
{
    return printer_.width();
}

int TPrinter::PageHeight() const
{
    return printer_.height();
}

bool TPrinter::BeginDoc()
{
    if (painter_)
        return false;
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer_))
        return false;
    // Kept only once begin has succeeded, so a refused job leaves Printing false.
    painter_ = std::move(painter);
    return true;
}

bool TPrinter::NewPage()
{
    return painter_ && printer_.newPage();
}

void TPrinter::EndDoc()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QPainter& TPrinter::printer_canvas::painter()
{
    if (owner_.painter_) {
        // Each painter of a job is prepared once, tracked by its address.
        if (prepared_ != owner_.painter_.get()) {
            prepare_painter(*owner_.painter_);
            prepared_ = owner_.painter_.get();
        }
        return *owner_.painter_;
    }
    if (!owner_.idle_painter_)
        owner_.idle_painter_ = std::make_unique<QPainter>(&owner_.idle_image_);
    return *owner_.idle_painter_;
}
