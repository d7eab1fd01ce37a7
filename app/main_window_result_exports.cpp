// The results toolbar's exports of layouts and result lists: the sheet
// pictures (the Save button and its menu on the 2D page), the layout print,
// and the results as tables (the second Save button). The work is in
// exchange/; these hand it the engine's lists and the page's state.

#include <QTabBar>
#include <QToolButton>

#include "app/main_window.h"
#include "app/product_identity.h"
#include "engine/cutting_engine.h"
#include "exchange/image_size_window.h"
#include "exchange/result_tables.h"
#include "exchange/sheet_layouts_print.h"
#include "exchange/sheet_pictures.h"
#include "reports/print_options_2d_window.h"
#include "storage/app_settings.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/printer.h"
#include "views/results_page_2d.h"

namespace {

// Null without an engine; the engine's own sheet list may also be null.
t_list_of_sheets_2d* engine_sheets()
{
    return cutting_engine ? cutting_engine->sheets_2d.get() : nullptr;
}

// Null without an engine. Otherwise it points at the engine's edge bands, which the pictures and
// the layout print use for drawing.
const t_edge_bands_fractional_array* engine_edge_bands()
{
    return cutting_engine ? &cutting_engine->edge_bands : nullptr;
}

}  // namespace

void Tf_main_window::connect_result_exports()
{
    connect(results_2d_SaveAllImages_mi, &QAction::triggered, this, [this] { results_2d_SaveAllImages_miClick(); });
    // The item says what the Save button does on the 2D page.
    connect(results_2d_SaveCurrentImage_mi, &QAction::triggered, this, [this] { save_sheet_image(); });
    connect(results_save_as_table_tb, &QToolButton::clicked, this, [this] { results_save_as_table_tbClick(); });
}

// Saving all pictures works only while the 2D page is on screen.
void Tf_main_window::results_2d_SaveAllImages_miClick()
{
    if (pc_results->ActivePage() == ts_results_2d)
        save_all_sheet_images();
}

// Table export covers the 2D and 1D pages only. Any other page leaves the button without effect.
void Tf_main_window::results_save_as_table_tbClick()
{
    TTabSheet* page = pc_results->ActivePage();
    if (page == ts_results_2d)
        save_results_2d_as_table();
    else if (page == ts_results_1d)
        save_results_1d_as_table();
}

// Nullopt when the size window does not exist or is closed without OK. Otherwise the largest
// picture side entered there is returned.
std::optional<int> Tf_main_window::choose_picture_largest_side()
{
    if (!f_image_size_window || f_image_size_window->ShowModal() != mrOk)
        return std::nullopt;
    return f_image_size_window->image_largest_size();
}

// The job is rebuilt on each save. Font, drawing and edge band changes made since the last save
// are therefore picked up.
t_sheet_picture_job Tf_main_window::sheet_picture_job() const
{
    t_sheet_picture_job job;
    job.print_font = app_settings.show_results.font_print;
    job.font = app_settings.show_results.font;
    job.drawing = results_page_2d->display_drawing();
    job.edge_bands = engine_edge_bands();
    job.support_address = QString::fromUtf8(maker_support_email);
    return job;
}

// The sheet saved is the one whose tab is selected.
void Tf_main_window::save_sheet_image()
{
    ::save_sheet_image(spd_results, engine_sheets(), tc_sheets->currentIndex(),
                       [this] { return choose_picture_largest_side(); }, sheet_picture_job());
}

void Tf_main_window::save_all_sheet_images()
{
    ::save_all_sheet_images(spd_results, engine_sheets(), [this] { return choose_picture_largest_side(); },
                            sheet_picture_job());
}

void Tf_main_window::save_results_2d_as_table()
{
    ::save_results_2d_as_table(sd_statistics, engine_sheets(), app_settings.ui_settings.columns);
}

void Tf_main_window::save_results_1d_as_table()
{
    ::save_results_1d_as_table(sd_statistics, cutting_engine ? cutting_engine->bars_1d.get() : nullptr,
                               app_settings.ui_settings.columns);
}

// The print options window is asked for through the callback. A missing window counts as a cancel.
void Tf_main_window::print_sheet_layouts()
{
    t_sheet_layouts_print_look look;
    look.drawing = results_page_2d->display_drawing();
    look.edge_bands = engine_edge_bands();
    ::print_sheet_layouts(
        *PrintDialog1, engine_sheets(), tc_sheets->currentIndex(),
        [] { return f_print_options_2d_window && f_print_options_2d_window->ShowModal() == mrOk; },
        app_settings.show_results.print_options, app_settings.show_results.font_print, look);
}
