// The results views on the results page: the selected sheet drawn to fit
// its area, and the 1D results grid.

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

#include "app/main_window.h"
#include "engine/cutting_engine.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/panel.h"
#include "platform/ui/prof_grid.h"
#include "storage/app_settings.h"
#include "views/interim_results_view.h"

namespace {

// The drawing area's size follows the window: the sheet is drawn again
// whenever the area changes size.
class t_redraw_on_resize : public QObject {
public:
    // Parented to the area, so the filter is deleted along with it.
    t_redraw_on_resize(Tf_main_window& window, QWidget* area) : QObject(area), window_(window)
    {
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only resizes of the area itself trigger a redraw; returning false still lets the area
        // handle every event normally.
        if (event->type() == QEvent::Resize && watched == parent())
            window_.redraw_sheet();
        return false;
    }

private:
    Tf_main_window& window_;
};

// A flag set on the sheet area so that the one-time setup in show_sheet runs once per area and
// only one resize filter is ever installed.
constexpr const char* redraw_watch_property = "redraws_sheet_on_resize";

// Gathers the check states of the 2D results menu items and boxes, plus two engine parameters,
// into one set of drawing options; it reads cutting_engine without checking it, so the engine must
// exist.
t_sheet_layout_drawing drawing_switches(const Tf_main_window& w, int index, int count)
{
    t_sheet_layout_drawing d;
    d.piece_sizes = w.results_2D_show_piece_sizes_cb->isChecked();
    d.piece_labels = w.results_2D_show_piece_label_cb->isChecked();
    d.mirror = w.results_2D_mirror_b->isChecked();
    d.waste_sizes = w.results_2D_ShowWasteSizes_mi->isChecked();
    d.cut_numbers = w.results_2D_show_cut_index_mi->isChecked();
    d.edge_bands = w.results_2D_ShowCant_mi->isChecked();
    d.waste_labels = w.results_2D_ShowWasteLabel_mi->isChecked();
    d.customer_names = w.results_2D_ShowCustomerName_mi->isChecked();
    d.piece_numbers_only = w.results_2D_show_piece_index_only_mi->isChecked();
    d.cut_length = w.results_2D_TotalCuttingLength_mi->isChecked();
    d.material = w.results_2D_show_material_mi->isChecked();
    d.sheet_label = w.results_2D_show_label_sheet_mi->isChecked();
    d.utilization = w.results_2D_show_utilization_mi->isChecked();
    d.utilization_percent = w.results_2D_show_utilization_percent_mi->isChecked();
    d.sheet_number = w.results_2D_show_sheet_index_mi->isChecked();
    d.minimal_useful_size = cutting_engine->parameters.rectangular.minimal_useful_size;
    d.optimization_type = cutting_engine->parameters.rectangular.which_optimization_engine;
    d.sheet_index = index;
    d.sheet_count = count;
    return d;
}

}  // namespace

void Tf_main_window::show_sheet()
{
    // No drawing while the engine is still running; the hover markers, status text and zoom are
    // left as they are.
    if (run_in_progress)
        return;
    hovered_piece = -1;
    hovered_cut = -1;
    hovered_waste = -1;
    StatusBar1->showMessage(QStringLiteral("(-, -)"));
    zoom_percent = 100;
    // The first call hides the scroll bars and lets the picture shrink to any size, so the area,
    // not the picture, sets the size that the sheet is fitted to.
    if (!p_sheet_area->property(redraw_watch_property).toBool()) {
        p_sheet_area->setProperty(redraw_watch_property, true);
        // The picture must not decide the area's size.
        im_sheet->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        im_sheet->setMinimumSize(1, 1);
        // The sheet is drawn to fit: nothing to scroll.
        sb_sheet_horizontal->hide();
        sb_sheet_vertical->hide();
        new t_redraw_on_resize(*this, p_sheet_area);
    }
    redraw_sheet();
}

void Tf_main_window::redraw_sheet()
{
    // The picture is cleared when there is no engine, no 2D sheets or no valid tab; for example,
    // tab index 3 with 3 sheets gives 3 >= count and a blank picture.
    const t_list_of_sheets_2d* sheets = cutting_engine ? cutting_engine->sheets_2d.get() : nullptr;
    const int index = tc_sheets->currentIndex();
    if (!sheets || index < 0 || index >= sheets->count) {
        im_sheet->clear();
        return;
    }
    // The usable size is the area minus whichever side controls are visible; for example, an
    // 800x600 area with pTmp visible and 200 wide leaves 600x600 to fit the sheet into.
    QSize area = p_sheet_area->size();
    if (sb_sheet_vertical->isVisible())
        area.rwidth() -= sb_sheet_vertical->width();
    if (pTmp->isVisible())
        area.rwidth() -= pTmp->width();
    if (sb_sheet_horizontal->isVisible())
        area.rheight() -= sb_sheet_horizontal->height();
    // The returned scale is kept on the window.
    scale = draw_sheet_into_label(*im_sheet, area, *sheets->at(index), drawing_switches(*this, index, sheets->count),
                                  app_settings.show_results.font, cutting_engine->edge_bands);
}

void Tf_main_window::fill_results_1d_as_text()
{
    // With no 1D bars the grid is left untouched; cutting_engine itself is dereferenced unchecked.
    if (!cutting_engine->bars_1d)
        return;
    fill_results_1d_rows(*g_results_1d, *cutting_engine->bars_1d, app_settings.ui_settings.columns.results_1d,
                         results_1D_GroupIdentical_pieces_mi->isChecked(), results_1D_show_piece_label_cb->isChecked(),
                         results_1D_ShowCustomerName_mi->isChecked(), results_1D_ShowWasteSize_mi->isChecked(),
                         app_settings.show_results.num_digits);
}

void Tf_main_window::fill_results_1d_graphic()
{
    // The bar pictures come with the full 1D view; until then both forms
    // show the bar's summary.
    fill_results_1d_as_text();
}
