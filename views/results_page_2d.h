#pragma once
// The page of the main window that shows one rectangular result sheet at a
// time: one tab per entry of the engine's sheet list, the sheet drawn into
// the image at a zoom of 100 % to 500 %, scroll bars that pan a magnified
// drawing, the display switches of the option bar and its pop-up menu, the
// grouping of identical layouts and the hint with a tab's repeat count.
//
// The page reads the engine's results and parameters (cutting_engine) and
// the display settings (app_settings) when it acts. It owns no controls:
// the main window builds them and hands them over, with the view state the
// hand editing shares.

#include <QObject>
#include <QString>
#include <functional>

#include "views/sheet_layout.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPoint;
class QStatusBar;
class QTabBar;
class QTimer;
class TImage;
class TScrollBar;
class t_solution_fractional_2d;
class t_list_of_sheets_2d;

// What the drawing of the shown sheet stands on; the hand editing reads and
// changes it too.
struct t_sheet_view_state {
    // Percent, 25 to 500; 100 after every change of the shown sheet.
    double sheet_zoom = 100.0;
    // Pixels per sheet unit.
    double sheet_scale = 1.0;
    // The drawing margin less the scroll position (negative when scrolled).
    int sheet_margin_x = 5;
    int sheet_margin_y = 5;
    // The power of ten that makes the shown sheet's values whole.
    double layout_multiplier = 1.0;
    int layout_multiplier_digits = 3;
    int hovered_cut = -1;
    int outlined_piece = -1;
};

// The figures of a new scale: the image's size, the height of "A" in the
// drawing font, the sheet's size and the zoom selector's text give the
// margin, the fit, the zoom, the scale and both scroll bars' maximum and
// large change (their page size is 10).
struct t_sheet_scale_figures {
    int margin = 0;
    double fit = 0.0;
    double zoom = 100.0;
    double scale = 0.0;
    int horizontal_max = 0;
    int horizontal_large_change = 0;
    int vertical_max = 0;
    int vertical_large_change = 0;
};
constexpr int sheet_scroll_page_size = 10;
t_sheet_scale_figures compute_sheet_scale(int image_width, int image_height, int text_height, double sheet_length,
                                          double sheet_width, const QString& zoom_text);

// The caption of tab index (0-based) for an entry with the repeat count:
// "#3", or "#3 (x2)".
QString sheet_tab_caption(int index, int repeat_count);
// The hint of a tab: "Quantity=4" in the current language.
QString sheet_quantity_hint_text(int repeat_count);

struct t_results_page_2d_controls {
    QTabBar* tc_sheets = nullptr;
    TImage* im_sheet = nullptr;
    TScrollBar* sb_horizontal = nullptr;
    TScrollBar* sb_vertical = nullptr;
    QComboBox* scale_cb = nullptr;
    QStatusBar* status_bar = nullptr;
    QAbstractButton* mirror_b = nullptr;
    QCheckBox* show_piece_sizes_cb = nullptr;
    QCheckBox* show_piece_label_cb = nullptr;
    QAction* show_cut_index_mi = nullptr;
    QAction* total_cutting_length_mi = nullptr;
    QAction* show_waste_sizes_mi = nullptr;
    QAction* show_material_mi = nullptr;
    QAction* show_label_sheet_mi = nullptr;
    QAction* show_utilization_percent_mi = nullptr;
    QAction* show_sheet_index_mi = nullptr;
    QAction* show_utilization_mi = nullptr;
    QAction* show_customer_name_mi = nullptr;
    QAction* group_similar_layouts_mi = nullptr;
    QAction* show_piece_index_only_mi = nullptr;
    QAction* show_cant_mi = nullptr;
    QAction* show_waste_label_mi = nullptr;
    QLabel* hint_window = nullptr;
    QTimer* timer_quantity_hint = nullptr;
};

class t_results_page_2d : public QObject {
public:
    // load_sheet_into_arranger gets whether the shown sheet's multiplier
    // could be found; fill_statistics_2d refills the statistics pages after
    // a grouping. support_address goes into the message of a drawing that
    // fails at 100 %.
    t_results_page_2d(const t_results_page_2d_controls& controls, t_sheet_view_state& state,
                      std::function<void(bool multiplier_ok)> load_sheet_into_arranger,
                      std::function<void()> fill_statistics_2d, QString support_address);

    // Connects the controls' signals to the handlers below.
    void connect_controls();

    // The sheet of the selected tab (null when none or when the list lacks
    // it).
    t_solution_fractional_2d* selected_sheet() const;

    // The drawing as the page's switches, mirror and the display settings
    // set it, for the selected sheet; scale and margins are left to the
    // caller (pictures and prints of the layouts look like the page).
    t_sheet_layout_drawing display_drawing() const;

    void show_sheet();
    void set_sheet_scale();
    void redraw_sheet();
    // One tab per entry of the engine's list, tab 0 selected, without
    // showing a sheet; no tabs for no list.
    void rebuild_tabs();

    // Handlers.
    void tc_sheetsChange();
    void tc_sheetsResize();
    // pos in the tab bar's coordinates, global_pos on the screen.
    void tc_sheetsMouseMove(const QPoint& pos, const QPoint& global_pos);
    void tc_sheetsMouseLeave();
    void timer_quantity_hintTimer();
    void sbHorizontalChange();
    void sbVerticalChange();
    void results_2D_scale_cbChange();
    void results_2D_mirror_bClick();
    void results_2D_GroupSimilarLayouts_miClick();
    void results_2D_show_piece_index_only_miClick();
    // Sizes, labels, customer names and edge bands.
    void results_2D_show_piece_sizes_cbClick();
    // The switches that only redraw.
    void results_2D_ShowWasteSizes_miClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    t_results_page_2d_controls c_;
    t_sheet_view_state& state_;
    std::function<void(bool)> load_sheet_into_arranger_;
    std::function<void()> fill_statistics_2d_;
    QString support_address_;
    // The drawing margin: the height of "A" in the drawing font.
    int drawing_margin() const;
    bool rebuilding_tabs_ = false;
};
