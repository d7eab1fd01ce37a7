// The two panel layouts (two tab pages, or data and results side by side)
// and the resize rules of the split panels.

#include "app/main_window.h"
#include "app/split_resize_rule.h"
#include "ui/align.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/panel.h"

#include <QMenuBar>
#include <QToolBar>
#include <algorithm>

namespace {

// The panel's halves as the rule sees them, along the splitter's
// orientation.
t_split_panel split_of(const TPanel* panel, const TSplitter* splitter, int panel_size)
{
    const QList<int> sizes = splitter->sizes();
    t_split_panel split;
    split.visible = !panel->isHidden();
    split.size = panel_size;
    split.first = sizes.value(0);
    split.second = sizes.value(1);
    split.splitter = splitter->bar_size();
    split.min_size = splitter->MinSize();
    return split;
}

}  // namespace

void Tf_main_window::apply_panel_layout()
{
    if (settings_2_panels_mi->isChecked()) {
        pBasic->hide();
        set_align(pData, tsData, TAlign::alClient);
        set_align(pc_results, tsResults, TAlign::alClient);
        pcMain->show();
        set_align(pcMain, this, TAlign::alClient);
        pcMain->setCurrentWidget(tsData);
        set_align(tb_results_menu, this, TAlign::alTop);
    } else {
        pcMain->hide();
        set_align(pcMain, this, TAlign::alNone);
        pBasic->show();
        set_align(pBasic, this, TAlign::alClient);
        set_align(pData, pBasicData, TAlign::alClient);
        pBasicData->show();
        pBasicSplitter->show();
        pBasicResults->show();
        set_align(tb_results_menu, pBasicResults, TAlign::alTop);
        set_align(pc_results, pBasicResults, TAlign::alClient);
    }
    update_results_toolbar();
    fit_minimum_height();
}

void Tf_main_window::fit_minimum_height()
{
    // Below this the data panel's resize rule refuses every new size, and
    // the panel stays as it was: the stock panel would hang past the
    // window's bottom edge and a narrower window would cut the panels on
    // the right.
    const int data_height = 2 * spt_parts_stock->MinSize() + spt_parts_stock->bar_size() + 1;
    int above_data = MainMenu1->sizeHint().height();
    if (settings_2_panels_mi->isChecked())
        above_data += tb_results_menu->sizeHint().height() + pcMain->minimumSizeHint().height();
    setMinimumHeight(std::max(designed_minimum_height, above_data + data_height));
}

void Tf_main_window::cbTwoPanelsClick()
{
    apply_panel_layout();
}

bool Tf_main_window::pBasicCanResize(int& new_width, int& new_height)
{
    (void)new_height;
    const t_split_panel split = split_of(pBasic, pBasicSplitter, pBasic->width());
    const t_split_resize resize = split_panel_can_resize(split, new_width);
    if (resize.allowed && (resize.first != split.first || resize.second != split.second))
        apply_split(pBasicSplitter, resize.first, resize.second);
    return resize.allowed;
}

bool Tf_main_window::pDataCanResize(int& new_width, int& new_height)
{
    (void)new_width;
    const t_split_panel split = split_of(pData, spt_parts_stock, pData->height());
    const t_split_resize resize = split_panel_can_resize(split, new_height);
    if (resize.allowed && (resize.first != split.first || resize.second != split.second))
        apply_split(spt_parts_stock, resize.first, resize.second);
    return resize.allowed;
}

void Tf_main_window::apply_split(TSplitter* splitter, int first, int second)
{
    // The splitter takes its new length first, so that the panel's own
    // resize that follows finds it at that length and keeps the halves.
    const int length = first + second + splitter->bar_size();
    if (splitter->orientation() == Qt::Horizontal)
        splitter->resize(length, splitter->height());
    else
        splitter->resize(splitter->width(), length);
    splitter->setSizes({first, second});
}
