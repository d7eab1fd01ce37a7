#pragma once
// The window's way out of a data grid: the export writers, the error box
// of a workbook export and one printer for the grid prints. Base is the
// interface a list's commands take (the grid output itself or a host that
// extends it).

#include "grids/grid_export.h"
#include "grids/grid_output.h"
#include "ui/dialog_responder.h"
#include "ui/printer.h"
#include "ui/prof_grid_print.h"

template <typename Base>
class t_window_grid_output : public Base {
public:
    bool export_grid_to_text_file(TProfGrid& grid, const QString& path, char separator) override
    {
        return ::export_grid_to_text_file(grid, path, QChar(separator));
    }
    int export_grid_to_excel(TProfGrid& grid, const QString& path) override
    {
        return ::export_grid_to_excel(grid, path);
    }
    void show_grid_export_error(int code, const QString& path) override { ::show_grid_export_error(code, path); }
    bool choose_grid_printer() override { return run_print_dialog(printer_); }
    void print_grid(TProfGrid& grid, const QString& title) override
    {
        printer_.set_title(title);
        ::print_grid(printer_, grid, titled(title));
    }
    void print_grid_and_next(TProfGrid& grid, const QString& title, const TProfGrid& next,
                             const QString& next_header, double distance) override
    {
        printer_.set_title(title);
        t_printer_pages pages(printer_);
        t_grid_print_job job(pages);
        if (!job.begin())
            return;
        job.print(grid, titled(title));
        job.print(next, titled(next_header), distance);
    }

private:
    static t_grid_print_settings titled(const QString& header)
    {
        t_grid_print_settings settings;
        settings.header = header;
        settings.header_distance = 0.01;
        return settings;
    }

    TPrinter printer_;
};
