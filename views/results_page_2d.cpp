/*
 * Runs the 2D results page: one tab per sheet in the engine's list, a sheet image with two scroll
 * bars, a zoom combo box and the display switches. A tab change leads to show_sheet, which resets
 * zoom and hover state and calls set_sheet_scale; that computes scale, margins and scroll figures
 * into the shared t_sheet_view_state and calls redraw_sheet. Scrolling only moves the margins and
 * redraws. The text height stored in app_settings by set_sheet_scale is the margin that
 * drawing_margin later reads. connect_controls must run before the page reacts to anything.
 */
#include "views/results_page_2d.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "core/results/common_multiplier.h"
#include "engine/cutting_engine.h"
#include "ui/application.h"
#include "ui/bitmap.h"
#include "ui/hint_window.h"
#include "ui/image_control.h"
#include "ui/prof_grid.h"
#include "ui/scroll_bar.h"
#include "ui/silent_setters.h"
#include "ui/ui_text.h"
#include "storage/app_settings.h"
#include "views/percent_text.h"
#include "views/sheet_image.h"

namespace {

// The zoom percentage is clamped into this range.
constexpr double min_zoom = 25.0;
constexpr double max_zoom = 500.0;
constexpr int hint_max_width = 200;

t_list_of_sheets_2d* engine_sheets()
{
    // Null while no engine exists; callers then do nothing.
    return cutting_engine ? cutting_engine->sheets_2d.get() : nullptr;
}

bool checked(const QAction* item)
{
    // A missing control reads as unchecked.
    return item && item->isChecked();
}

bool checked(const QAbstractButton* box)
{
    return box && box->isChecked();
}

// One scroll bar's maximum for the image's extent at the zoom.
int scroll_max(int extent, double zoom)
{
    // The scroll range grows with the zoom: an extent of 800 at 150 % gives 800 * 0.5 plus the
    // page size, and at 100 % only the page size remains.
    return static_cast<int>(std::trunc(extent * (0.01 * zoom - 1.0) + sheet_scroll_page_size));
}

}  // namespace

t_sheet_scale_figures compute_sheet_scale(int image_width, int image_height, int text_height, double sheet_length,
                                          double sheet_width, const QString& zoom_text)
{
    t_sheet_scale_figures f;
    f.margin = text_height;
    // The fit scale leaves one text height on each side. For example, an image of 1000 by 600, a
    // text height of 20 and a sheet of 2800 by 2070 give min(960/2800, 560/2070) = min(0.343,
    // 0.271) = 0.271; "150%" then gives a scale of 0.406.
    f.fit = std::min((image_width - 2.0 * text_height) / sheet_length, (image_height - 2.0 * text_height) / sheet_width);
    // "1000%" becomes 500, and empty or unreadable text becomes 100.
    f.zoom = std::clamp(parse_percent_text(zoom_text), min_zoom, max_zoom);
    f.scale = f.fit * f.zoom * 0.01;
    f.horizontal_max = scroll_max(image_width, f.zoom);
    // A large change is a tenth of the range, rounded down.
    f.horizontal_large_change = f.horizontal_max / 10;
    f.vertical_max = scroll_max(image_height, f.zoom);
    f.vertical_large_change = f.vertical_max / 10;
    return f;
}

QString sheet_tab_caption(int index, int repeat_count)
{
    // For example, index 2 with repeat count 3 gives "#3 (x3)"; a count of 1 or less gives "#3".
    QString caption = QStringLiteral("#") + QString::number(index + 1);
    if (repeat_count > 1)
        caption += QStringLiteral(" (x") + QString::number(repeat_count) + QStringLiteral(")");
    return caption;
}

QString sheet_quantity_hint_text(int repeat_count)
{
    return ui_text(ui_texts.quantity) + QStringLiteral("=") + QString::number(repeat_count);
}

// Every callback may be empty; each is tested before it is called.
t_results_page_2d::t_results_page_2d(const t_results_page_2d_controls& controls, t_sheet_view_state& state,
                                     std::function<void(bool)> load_sheet_into_arranger,
                                     std::function<void()> fill_statistics_2d, QString support_address)
    : c_(controls),
      state_(state),
      load_sheet_into_arranger_(std::move(load_sheet_into_arranger)),
      fill_statistics_2d_(std::move(fill_statistics_2d)),
      support_address_(std::move(support_address))
{
}

void t_results_page_2d::connect_controls()
{
    connect(c_.tc_sheets, &QTabBar::currentChanged, this, guarded([this] {
        // While rebuild_tabs is removing and adding tabs, tab changes do not show a sheet.
        if (!rebuilding_tabs_)
            tc_sheetsChange();
    }));
    // Mouse tracking delivers move events without a pressed button, which the quantity hint needs;
    // the event filter routes those events.
    c_.tc_sheets->setMouseTracking(true);
    c_.tc_sheets->installEventFilter(this);
    c_.im_sheet->installEventFilter(this);
    connect(c_.timer_quantity_hint, &QTimer::timeout, this, guarded([this] { timer_quantity_hintTimer(); }));
    // The scroll bars report through OnChange functions rather than signals, which lets
    // set_sheet_scale detach them while it sets the figures.
    c_.sb_horizontal->OnChange = [this] { sbHorizontalChange(); };
    c_.sb_vertical->OnChange = [this] { sbVerticalChange(); };
    connect(c_.scale_cb, &QComboBox::currentIndexChanged, this, guarded([this] { results_2D_scale_cbChange(); }));
    connect(c_.mirror_b, &QAbstractButton::clicked, this, guarded([this] { results_2D_mirror_bClick(); }));
    connect(c_.group_similar_layouts_mi, &QAction::triggered, this,
            guarded([this] { results_2D_GroupSimilarLayouts_miClick(); }));
    connect(c_.show_piece_index_only_mi, &QAction::triggered, this,
            guarded([this] { results_2D_show_piece_index_only_miClick(); }));
    // The sizes and label boxes, and the customer and band items, share one handler that clears
    // the index-only item before redrawing.
    for (QAbstractButton* box : {static_cast<QAbstractButton*>(c_.show_piece_sizes_cb),
                                 static_cast<QAbstractButton*>(c_.show_piece_label_cb)})
        connect(box, &QAbstractButton::clicked, this, guarded([this] { results_2D_show_piece_sizes_cbClick(); }));
    for (QAction* item : {c_.show_customer_name_mi, c_.show_cant_mi})
        connect(item, &QAction::triggered, this, guarded([this] { results_2D_show_piece_sizes_cbClick(); }));
    // Sheet-level switches only redraw.
    for (QAction* item : {c_.show_waste_sizes_mi, c_.show_waste_label_mi, c_.total_cutting_length_mi,
                          c_.show_material_mi, c_.show_label_sheet_mi, c_.show_utilization_mi,
                          c_.show_utilization_percent_mi, c_.show_sheet_index_mi, c_.show_cut_index_mi})
        connect(item, &QAction::triggered, this, guarded([this] { results_2D_ShowWasteSizes_miClick(); }));
}

t_solution_fractional_2d* t_results_page_2d::selected_sheet() const
{
    t_list_of_sheets_2d* sheets = engine_sheets();
    const int index = c_.tc_sheets->currentIndex();
    // The tab index is the sheet's index in the list; out of range, or no list, gives null.
    if (!sheets || index < 0 || index >= sheets->count)
        return nullptr;
    return sheets->at(index);
}

int t_results_page_2d::drawing_margin() const
{
    // The text height that set_sheet_scale last measured; before the first measure it is whatever
    // the settings held.
    return app_settings.show_results.show_info_2d.text_height;
}

void t_results_page_2d::show_sheet()
{
    // Outline and hover marks refer to the previous sheet, so they are cleared.
    state_.outlined_piece = -1;
    state_.hovered_cut = -1;
    state_.sheet_margin_x = drawing_margin();
    state_.sheet_margin_y = drawing_margin();
    c_.status_bar->showMessage(QStringLiteral("(-, -)"));
    {
        // Blocking keeps the index change from running set_sheet_scale on its own; the call below
        // does it once.
        const QSignalBlocker quiet(c_.scale_cb);
        c_.scale_cb->setCurrentIndex(0);
    }
    state_.sheet_zoom = 100.0;
    set_sheet_scale();
    // The drawing reaches the screen before the sheet is loaded for editing;
    // only the image is painted, so that no other event (a click, a timer)
    // runs in the middle of showing the results.
    c_.im_sheet->repaint();
    t_solution_fractional_2d* sheet = selected_sheet();
    if (!sheet || !cutting_engine)
        return;
    fractional_double offending;
    // Whether a common multiplier was found is passed to the arranger callback.
    const bool multiplier_ok =
        compute_common_multiplier_for_sheet_2d(*sheet, cutting_engine->parameters.rectangular,
                                               state_.layout_multiplier, state_.layout_multiplier_digits, offending);
    if (load_sheet_into_arranger_)
        load_sheet_into_arranger_(multiplier_ok);
}

void t_results_page_2d::set_sheet_scale()
{
    const t_solution_fractional_2d* sheet = selected_sheet();
    // With no tab or no sheet nothing changes, and the scroll bars keep their figures.
    if (c_.tc_sheets->currentIndex() == -1 || !sheet)
        return;
    c_.im_sheet->Canvas().Font.assign_cad_font(app_settings.show_results.font);
    // Measured on a bitmap in the same font: the image has nothing to
    // measure with before its first picture.
    TBitmap measure(1, 1);
    measure.Canvas().Font.assign_cad_font(app_settings.show_results.font);
    const int text_height = measure.Canvas().TextHeight(u"A");
    // Stored in the settings for drawing_margin and the scroll handlers.
    app_settings.show_results.show_info_2d.text_height = text_height;
    const t_sheet_scale_figures f =
        compute_sheet_scale(c_.im_sheet->width(), c_.im_sheet->height(), text_height,
                            sheet->sheet.length.to_double(), sheet->sheet.width.to_double(), c_.scale_cb->currentText());
    state_.sheet_margin_x = f.margin;
    state_.sheet_margin_y = f.margin;
    state_.sheet_zoom = f.zoom;
    state_.sheet_scale = f.scale;
    {
        // Setting the figures must not redraw.
        t_detached_event<std::function<void()>> h(c_.sb_horizontal->OnChange);
        t_detached_event<std::function<void()>> v(c_.sb_vertical->OnChange);
        // Both ranges start at 0 and share the page size.
        c_.sb_horizontal->set_params(0, f.horizontal_max, sheet_scroll_page_size, f.horizontal_large_change);
        c_.sb_vertical->set_params(0, f.vertical_max, sheet_scroll_page_size, f.vertical_large_change);
    }
    redraw_sheet();
}

t_sheet_layout_drawing t_results_page_2d::display_drawing() const
{
    t_sheet_layout_drawing d;
    // With no engine the drawing keeps its defaults.
    if (!cutting_engine)
        return d;
    const t_parameters_2d_fractional& p = cutting_engine->parameters.rectangular;
    const t_show_info_solution_2d& info = app_settings.show_results.show_info_2d;
    d.minimal_useful_size = p.minimal_useful_size;
    d.precision = p.precision;
    d.mirror = checked(c_.mirror_b);
    d.waste_sizes = checked(c_.show_waste_sizes_mi);
    d.cut_numbers = checked(c_.show_cut_index_mi);
    d.edge_bands = checked(c_.show_cant_mi);
    d.waste_labels = checked(c_.show_waste_label_mi);
    // Bands are drawn as text unless the settings ask for them as lines.
    d.edge_bands_as_text = !info.show_edge_band_as_line;
    d.piece_sizes = checked(c_.show_piece_sizes_cb);
    d.piece_labels = checked(c_.show_piece_label_cb);
    d.custom_text_on = info.show_custom_text_for_parts != 0;
    d.custom_text = info.custom_text_for_parts;
    d.customer_names = checked(c_.show_customer_name_mi);
    d.piece_numbers_only = checked(c_.show_piece_index_only_mi);
    d.frame_pen_width = info.line_thickness_cuts;
    d.optimization_type = p.which_optimization_engine;
    d.waste_fill = waste_fill_hatch_brush;
    d.small_waste_sizes = info.display_the_size_for_small_waste != 0;
    d.cut_length = checked(c_.total_cutting_length_mi);
    d.material = checked(c_.show_material_mi);
    d.sheet_label = checked(c_.show_label_sheet_mi);
    d.utilization = checked(c_.show_utilization_mi);
    d.utilization_percent = checked(c_.show_utilization_percent_mi);
    d.sheet_number = checked(c_.show_sheet_index_mi);
    d.sheet_index = c_.tc_sheets->currentIndex();
    d.sheet_count = engine_sheets() ? engine_sheets()->count : 0;
    return d;
}

void t_results_page_2d::redraw_sheet()
{
    const t_solution_fractional_2d* sheet = selected_sheet();
    if (!sheet || !cutting_engine)
        return;
    t_sheet_layout_drawing d = display_drawing();
    // display_drawing leaves scale and margins unset; they come from the state that
    // set_sheet_scale and the scroll handlers keep.
    d.scale = state_.sheet_scale;
    d.margin_x = state_.sheet_margin_x;
    d.margin_y = state_.sheet_margin_y;
    const bool drawn = render_sheet_to_image(*c_.im_sheet, *sheet, d, state_.sheet_zoom, app_settings.show_results.font,
                                             cutting_engine->edge_bands, support_address_);
    // On a failed draw away from 100 %, the combo goes back to its first entry and
    // set_sheet_scale, which calls back here, recomputes the figures from its text.
    if (!drawn && std::fabs(state_.sheet_zoom - 100.0) > 1e-6) {
        // Back to the whole sheet; a failure at 100 % leaves the page.
        {
            const QSignalBlocker quiet(c_.scale_cb);
            c_.scale_cb->setCurrentIndex(0);
        }
        set_sheet_scale();
    }
}

void t_results_page_2d::rebuild_tabs()
{
    // Removing tabs and selecting the first one both emit currentChanged; the flag keeps those
    // from showing a sheet, so the caller must show it afterwards.
    rebuilding_tabs_ = true;
    // Tabs are removed from the last one, so the indexes of the remaining tabs do not shift.
    while (c_.tc_sheets->count() > 0)
        c_.tc_sheets->removeTab(c_.tc_sheets->count() - 1);
    if (t_list_of_sheets_2d* sheets = engine_sheets())
        for (int i = 0; i < sheets->count; ++i)
            c_.tc_sheets->addTab(sheet_tab_caption(i, sheets->at(i)->quantity));
    if (c_.tc_sheets->count() > 0)
        c_.tc_sheets->setCurrentIndex(0);
    rebuilding_tabs_ = false;
}

void t_results_page_2d::tc_sheetsChange()
{
    show_sheet();
}

void t_results_page_2d::tc_sheetsResize()
{
    if (c_.tc_sheets->currentIndex() != -1)
        set_sheet_scale();
}

void t_results_page_2d::tc_sheetsMouseMove(const QPoint& pos, const QPoint& global_pos)
{
    // The timer is stopped on every move and restarted after the hint is shown, so it fires only
    // once the pointer has rested for its interval, and its handler hides the hint.
    c_.timer_quantity_hint->stop();
    const int tab = c_.tc_sheets->tabAt(pos);
    t_list_of_sheets_2d* sheets = engine_sheets();
    // A pointer outside any tab, or over a tab with no sheet, hides the hint.
    if (tab < 0 || !sheets || tab >= sheets->count) {
        c_.hint_window->hide();
        return;
    }
    const QString text = sheet_quantity_hint_text(sheets->at(tab)->quantity);
    const QRect size = calc_hint_rect(*c_.hint_window, text, hint_max_width);
    // The hint's lower-left corner at the pointer.
    const QRect at(global_pos.x(), global_pos.y() - size.height(), size.width(), size.height());
    activate_hint(*c_.hint_window, at, text);
    c_.timer_quantity_hint->start();
}

void t_results_page_2d::tc_sheetsMouseLeave()
{
    c_.hint_window->hide();
}

void t_results_page_2d::timer_quantity_hintTimer()
{
    c_.hint_window->hide();
    c_.timer_quantity_hint->stop();
}

void t_results_page_2d::sbHorizontalChange()
{
    // A scroll position moves the sheet by that many pixels: position 0 keeps the margin at the
    // text height, and position 150 shifts the drawing 150 pixels left.
    state_.sheet_margin_x = drawing_margin() - c_.sb_horizontal->Position();
    redraw_sheet();
}

void t_results_page_2d::sbVerticalChange()
{
    state_.sheet_margin_y = drawing_margin() - c_.sb_vertical->Position();
    redraw_sheet();
}

void t_results_page_2d::results_2D_scale_cbChange()
{
    set_sheet_scale();
}

void t_results_page_2d::results_2D_mirror_bClick()
{
    // Mirroring goes through show_sheet, so zoom returns to 100 % and the sheet is loaded into the
    // arranger again.
    show_sheet();
}

void t_results_page_2d::results_2D_GroupSimilarLayouts_miClick()
{
    t_list_of_sheets_2d* sheets = engine_sheets();
    if (!sheets)
        return;
    bool changed = false;
    {
        t_busy_cursor busy;
        if (c_.group_similar_layouts_mi->isChecked()) {
            // Only merged layouts change the list.
            const int before = sheets->count;
            sheets->group_identical_sheets();
            // Grouping reports a change through the count; expanding reports it through its return
            // value.
            changed = sheets->count != before;
        } else {
            changed = sheets->expand_repeated_sheets();
        }
    }
    // With no change, tabs, statistics and the drawing stay as they were.
    if (!changed)
        return;
    // The tabs are rebuilt first, since the statistics and the shown sheet follow the new list;
    // show_sheet is called here because rebuild_tabs suppresses the tab change.
    rebuild_tabs();
    {
        t_busy_cursor busy;
        if (fill_statistics_2d_)
            fill_statistics_2d_();
    }
    show_sheet();
}

void t_results_page_2d::results_2D_show_piece_index_only_miClick()
{
    // Index-only clears every other piece switch silently, so none of their handlers runs. The
    // custom text is turned off in the settings themselves, not only for this drawing.
    set_menu_item_checked_silently(c_.show_customer_name_mi, false);
    set_menu_item_checked_silently(c_.show_cant_mi, false);
    set_checkbox_silently(c_.show_piece_sizes_cb, false);
    set_checkbox_silently(c_.show_piece_label_cb, false);
    app_settings.show_results.show_info_2d.show_custom_text_for_parts = 0;
    redraw_sheet();
}

void t_results_page_2d::results_2D_show_piece_sizes_cbClick()
{
    // Any piece switch ends index-only mode, silently so that its handler does not clear the
    // others.
    set_menu_item_checked_silently(c_.show_piece_index_only_mi, false);
    redraw_sheet();
}

void t_results_page_2d::results_2D_ShowWasteSizes_miClick()
{
    redraw_sheet();
}

bool t_results_page_2d::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == c_.tc_sheets) {
        if (event->type() == QEvent::MouseMove) {
            auto* move = static_cast<QMouseEvent*>(event);
            // The local position finds the tab; the global one places the hint on screen.
            tc_sheetsMouseMove(move->position().toPoint(), move->globalPosition().toPoint());
        } else if (event->type() == QEvent::Leave) {
            tc_sheetsMouseLeave();
        }
    } else if (watched == c_.im_sheet && event->type() == QEvent::Resize) {
        // The image follows the page's size; the drawing follows the image.
        tc_sheetsResize();
    }
    // The base result is returned, so the watched widgets still receive their events.
    return QObject::eventFilter(watched, event);
}
